/*
 * Finds a report file, judges whether it can be received, and reads its records into memory.
 * `locate()` checks the structure, counts the persons and turns table errors into a result the
 * form can show; `read()` repeats the structure check, since it opens the file anew, but throws
 * instead. Each record passes through `person()`, which collects faults rather than stopping, so
 * one bad record does not keep the others from being read.
 */
#include "recognition/received_recognition.h"

#include <algorithm>
#include <cmath>

#include "data/received_value.h"
#include "data/recognition_tables.h"
#include "data/table_catalogue.h"
#include "exchange/place_file.h"
#include "exchange/received_file_check.h"
#include "exchange/received_file_fault.h"
#include "recognition/recognition_report_file.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

// Throws `logic_error` because an unknown name means the list of taken fields and the table
// definition disagree, not that the received file is bad.
const table::FieldSpec& perbField(const std::string& name) {
  for (const auto& f : data::RecognitionTables::perb())
    if (f.name == name) return f;
  throw std::logic_error("PERB.DBF has no field " + name);
}

// Only the first character counts; anything outside the T/Y and F/N letters, a blank included,
// gives an empty text.
std::string logicalText(const std::string& raw) {
  const char c = raw.empty() ? ' ' : raw[0];
  if (c == 'T' || c == 't' || c == 'Y' || c == 'y') return "T";
  if (c == 'F' || c == 'f' || c == 'N' || c == 'n') return "F";
  return "";  // unknown
}

std::string fileName(const std::filesystem::path& file) { return file.filename().string(); }

// Every taken field but CODE, whose width is checked once it is repaired.
std::vector<std::string> checkedFields() {
  std::vector<std::string> out;
  for (const auto& f : RecognitionReportFile::takenFields())
    if (f != "CODE") out.push_back(f);
  return out;
}

// Fills `values` for every taken field, with "" where a value is missing or faulty, and adds a
// message to `faults` for each value refused.
ReceivedPerson person(const table::Record& r, const std::string& name) {
  ReceivedPerson p;
  p.recno = r.recno();
  static const std::vector<std::string> fields = checkedFields();
  std::vector<int> faulty;
  for (auto& fault : exchange::ReceivedFileCheck::recordFaults(
           r, name, fields, data::RecognitionTables::perb())) {
    faulty.push_back(fault.index);
    p.faults.push_back(std::move(fault.message));
  }
  const auto isFaulty = [&](int index) {
    return std::find(faulty.begin(), faulty.end(), index) != faulty.end();
  };
  for (const std::string& field : RecognitionReportFile::takenFields()) {
    const int index = r.fieldIndex(field);
    if (index < 0 || isFaulty(index)) {
      p.values[field] = "";
      continue;
    }
    const table::FieldSpec& ours = perbField(field);
    if (ours.type == table::FieldType::Logical) {
      p.values[field] = logicalText(std::string(r.raw(index)));
    } else if (ours.type == table::FieldType::Numeric) {
      // Numbers are rounded to whole ones: 45.6 becomes "46". A value the checked reader refuses
      // becomes "".
      const auto v = r.checkedNumber(index);
      p.values[field] = v ? std::to_string(static_cast<long long>(std::llround(*v))) : "";
    } else if (field == "CODE") {
      // CODE was left out of the general check, so its text is tested here and its width below.
      if (auto what = data::ReceivedValue::textFault(r, index)) {
        p.faults.push_back("接收的数据文件“" + name + "”第" + std::to_string(r.recno()) +
                           "条记录的字段CODE" + *what + "，不能接收！");
        p.values[field] = "";
      } else {
        p.values[field] = r.text(index);
      }
    } else {
      p.values[field] = r.text(index);
    }
  }
  // The repaired form is only measured here; `values` keeps CODE as received. A 10-character code
  // that shrinks to 8 is thus judged by its 8. A CODE already refused is empty and raises no
  // second fault.
  const std::string code =
      ReceivedRecognition::repairedCode(p.values["CODE"], p.values["LEVEL"]);
  const auto width = static_cast<std::size_t>(perbField("CODE").length);
  if (text::gbkWidth(code) > width)
    p.faults.push_back("接收的数据文件“" + name + "”第" + std::to_string(r.recno()) +
                       "条记录的字段CODE超出本系统" + std::to_string(width) + "个字节的宽度，不能接收！");
  return p;
}

}  // namespace

const std::string& ReceivedPerson::operator[](const std::string& field) const {
  // Static, so the reference returned for an absent field stays valid after the call.
  static const std::string none;
  const auto it = values.find(field);
  return it == values.end() ? none : it->second;
}

bool ReceivedRecognition::fromTopLevel(std::string_view code) {
  // Positions past the end count as blanks, so "110" is top-level just like "110000"; "110105" is
  // not.
  const auto at = [&](std::size_t i) { return i < code.size() ? code[i] : ' '; };
  return (at(3) == ' ' && at(4) == ' ') || (at(3) == '0' && at(4) == '0' && at(5) == '0');
}

std::string ReceivedRecognition::repairedCode(std::string_view code, std::string_view level) {
  // The length is tested first so that positions 6 and 9 can be read. For example "110105 002"
  // with level " 3" becomes "11010523"; any other code is returned unchanged.
  if (code.size() >= 10 && code[6] == ' ' && (code[9] == '1' || code[9] == '2' || code[9] == '3'))
    return std::string(code.substr(0, 6)) + code[9] + text::trim(level);
  return std::string(code);
}

RecognitionLocate ReceivedRecognition::locate(const platform::Places& places,
                                              const data::LoginState& state,
                                              data::ExchangePlace place) {
  RecognitionLocate out;
  exchange::PlaceFile file;
  try {
    file = exchange::PlaceFile::at(places, state.folders, place,
                                   data::TableCatalogue::kRecognitionReportFile);
  } catch (const exchange::ReceivedFileFault& fault) {
    out.kind = RecognitionLocate::Kind::Faulty;
    out.message = fault.what();
    return out;
  }
  out.path = file.path;
  // `kind` starts as NoFile, so this result needs no assignment, though it already carries the
  // path.
  if (!file.exists()) return out;  // NoFile
  try {
    const auto t = data::TableCatalogue::openFile(file.path);
    // Must come before the records are read, because the loop below uses the index of CODE without
    // testing it.
    if (auto fault = exchange::ReceivedFileCheck::structureFault(
            t, RecognitionReportFile::takenFields(), data::RecognitionTables::perb())) {
      out.kind = RecognitionLocate::Kind::Faulty;
      out.message = *fault;
      return out;
    }
    std::uint32_t persons = 0, topLevel = 0;
    const int code = t.fieldIndex("CODE");
    t.forEach([&](const table::Record& r) {
      ++persons;
      // The raw text keeps its blanks in place, which the test by position relies on.
      if (fromTopLevel(r.raw(code))) ++topLevel;
    });
    if (persons == 0) {
      out.kind = RecognitionLocate::Kind::NoPersons;
      return out;
    }
    const std::string unit = text::trim(state.mycompcode);
    // The unit's own code is tested more strictly than a person's: exactly three characters, or at
    // least six with "000" at 4-6. "110" and "110000" qualify, "11000" does not.
    const bool weAreTopLevel =
        unit.size() == 3 || (unit.size() >= 6 && unit.compare(3, 3, "000") == 0);
    // One top-level person in the file is enough to ask; an installation that is not top-level is
    // never asked.
    out.kind = topLevel > 0 && weAreTopLevel ? RecognitionLocate::Kind::AskTopLevel
                                             : RecognitionLocate::Kind::Found;
  } catch (const table::TableError& e) {
    out.kind = RecognitionLocate::Kind::Faulty;
    out.message = e.what();
  }
  return out;
}

// Records with faults are returned too, so the caller must look at `faults` before storing a
// person. Table errors pass through to the caller.
std::vector<ReceivedPerson> ReceivedRecognition::read(const std::filesystem::path& file) {
  const auto t = data::TableCatalogue::openFile(file);
  if (auto fault = exchange::ReceivedFileCheck::structureFault(
          t, RecognitionReportFile::takenFields(), data::RecognitionTables::perb()))
    throw exchange::ReceivedFileFault(*fault);
  std::vector<ReceivedPerson> out;
  const std::string name = fileName(file);
  t.forEach([&](const table::Record& r) { out.push_back(person(r, name)); });
  return out;
}

}  // namespace lanshan::recognition
