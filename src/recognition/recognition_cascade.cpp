/*
 * Works out how a choice in one list of the recognition form affects the rest, from codes and the
 * draft alone, with no state kept between calls. The filters build shorter lists. The change
 * methods store the new value, empty what depends on it in the draft and return the names of the
 * emptied fields, so that the caller can clear the matching boxes.
 */
#include "recognition/recognition_cascade.h"

#include <algorithm>

#include "text/strings.h"

namespace lanshan::recognition {
namespace {

// Names the fields that classChanged() empties in the draft; the two must be kept in step.
const data::ClearedFields kDateAndCommittee = {"EDATE_YEAR", "EDATE_MONTH", "EDATE_DAY",
                                               "OSPECGRP"};
// What hangs on the series: the qualification, the date, the committee,
// the specialty with its detail and the years.
const data::ClearedFields kBelowSeries = {"NPROFF",   "EDATE_YEAR", "EDATE_MONTH", "EDATE_DAY",
                                          "OSPECGRP", "DSPEC",      "DSPEC1",      "DAGE"};

// Empties the draft's side of kBelowSeries: proffcode goes with NPROFF, dspeccode with DSPEC. A
// field added to one belongs in the other too.
void clearBelowSeries(data::RecognitionDraft& d) {
  d.proffcode.clear();
  d.dateYear.clear();
  d.dateMonth.clear();
  d.dateDay.clear();
  d.ospecgrp.clear();
  d.dspeccode.clear();
  d.dspec1.clear();
  d.dage.clear();
}

}  // namespace

data::CodeList RecognitionCascade::levelsOf(const data::CodeList& levels,
                                            std::string_view classcode) {
  const bool graduates = text::trim(classcode) == "1";
  data::CodeList out;
  out.setNameWidth(levels.nameWidth());
  // Codes are compared as text. For class "1", of the codes "1" to "5" the last three stay, while
  // a code "10" would sort below "2" and drop out.
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (!graduates || text::trim(levels.codeAt(i)) > "2") out.add(levels.codeAt(i), levels.nameAt(i));
  return out;
}

std::vector<char> RecognitionCascade::seriesFirsts(std::string_view levelcode) {
  const std::string level = text::trim(levelcode);
  if (level == "1") return {'0'};
  if (level == "2") return {'1'};
  if (level == "3") return {'2', '5'};
  if (level == "4" || level == "5") return {'3'};
  return {};
}

data::CodeList RecognitionCascade::seriesOf(const data::CodeList& series,
                                            std::string_view levelcode) {
  const auto firsts = seriesFirsts(levelcode);
  data::CodeList out;
  out.setNameWidth(series.nameWidth());
  for (std::size_t i = 0; i < series.size(); ++i) {
    const std::string code = text::trim(series.codeAt(i));
    // The first character decides: level "3" gives '2' and '5', so a series "201" or "512" stays
    // and "301" goes. An unknown level has no first characters and leaves the list empty.
    if (!code.empty() && std::find(firsts.begin(), firsts.end(), code[0]) != firsts.end())
      out.add(series.codeAt(i), series.nameAt(i));
  }
  return out;
}

ClassCaptions RecognitionCascade::captions(std::string_view classcode) {
  const std::string c = text::trim(classcode);
  if (c == "1") return {"待认定资格", "", "", false};
  if (c == "4") return {"待认定资格", "何时入选", "何高层次人才", true};
  // A blank or unknown class also ends here, with the boxes enabled.
  return {"已取得资格", "评审时间", "原评委会名称", true};
}

data::ClearedFields RecognitionCascade::classChanged(data::RecognitionDraft& d,
                                                     const std::string& classcode) {
  d.classcode = text::trim(classcode);
  // Other classes keep the date and committee already entered, so a change from "2" to "3" loses
  // nothing.
  if (d.classcode != "1" && d.classcode != "4") return {};
  d.dateYear.clear();
  d.dateMonth.clear();
  d.dateDay.clear();
  d.ospecgrp.clear();
  return kDateAndCommittee;
}

data::ClearedFields RecognitionCascade::levelChanged(data::RecognitionDraft& d,
                                                     const std::string& levelcode) {
  d.levelcode = text::trim(levelcode);
  d.nspecgrpcode.clear();
  clearBelowSeries(d);
  // SPECGRP is added here because kBelowSeries leaves out the series itself, which a series change
  // must not clear.
  data::ClearedFields cleared = {"SPECGRP"};
  cleared.insert(cleared.end(), kBelowSeries.begin(), kBelowSeries.end());
  return cleared;
}

data::ClearedFields RecognitionCascade::seriesChanged(data::RecognitionDraft& d,
                                                      const std::string& seriescode) {
  d.nspecgrpcode = text::trim(seriescode);
  clearBelowSeries(d);
  return kBelowSeries;
}

data::ClearedFields RecognitionCascade::secondEducationClicked(data::RecognitionDraft& d,
                                                               bool ticked) {
  d.secondEducation = ticked;
  // The reset covers year, month, college, subject and code together, matching the five names
  // returned.
  d.educ2 = {};
  return {"GRADDATE2_YEAR", "GRADDATE2_MONTH", "COLLEGE2", "SSPEC2", "EDUC2"};
}

bool RecognitionCascade::detailTaken(std::string_view specialty) {
  const std::string s = text::trim(specialty);
  return s == "411" || s == "432" || s == "716";
}

bool RecognitionCascade::vocationalSeries(std::string_view series) {
  const std::string s = text::trim(series);
  // The length test comes first because substr(1, 2) throws on an empty string. A series "1220"
  // matches, "2210" does not, as its characters 2-3 are "21".
  return s.size() >= 3 && s.substr(1, 2) == "22";
}

const char* RecognitionCascade::levelHint(std::string_view classcode) {
  return text::trim(classcode).empty() ? "请先选择认定类型，再选择认定级别！"
                                       : "请在列表中选择认定级别！";
}

const char* RecognitionCascade::qualificationHint(std::string_view classcode) {
  return text::trim(classcode) == "1" ? "请在列表中选择该毕业生应该考核认定的职务！"
                                      : "请在列表中选择认定人员的现有职务或职称！";
}

const char* RecognitionCascade::dateHint(std::string_view classcode) {
  // Class "1" gets the general text too, but captions() disables its date box.
  return text::trim(classcode) == "4" ? "请输入认定人员入选高层次人才的时间！"
                                      : "请输入认定人员现任职务或职称的评审时间！";
}

const char* RecognitionCascade::committeeHint(std::string_view classcode) {
  return text::trim(classcode) == "4"
             ? "请输入认定人员入选何种高层次人才！如_千人计划_"
             : "请输入授予认定人员现任职务或资格的原评审委员会名称，最多可输入40个汉字！";
}

}  // namespace lanshan::recognition
