/*
 * Chains keyed lookups through three tables: the title code finds its row, that row's policy year
 * picks the layout, and its CHECKID or the committee key finds the texts. A lookup that fails
 * leaves a "not found" message in place of the missing part.
 */
#include "applicants/applicant_form_policy.h"

#include <optional>

#include "table/table.h"
#include "text/strings.h"

namespace lanshan::applicants {
namespace {

// Both sides are trimmed, so padded table fields still match. The callback returns false to stop
// at the first match, so later duplicates are ignored.
std::optional<table::Record> firstWhere(const table::Table& t, std::string_view field,
                                        std::string_view value) {
  std::optional<table::Record> found;
  const std::string wanted = text::trim(value);
  t.forEachWhile([&](const table::Record& r) {
    if (text::trim(r.text(field)) != wanted) return true;
    found = r;
    return false;
  });
  return found;
}

}  // namespace

// The title is tested first: title "249" gives "223" even for committee "316", which otherwise
// becomes "314". Codes under three characters come back trimmed.
std::string ApplicantFormPolicy::committeeKey(std::string_view specgrpcode,
                                              std::string_view nproffcode) {
  const std::string code = text::trim(specgrpcode);
  const std::string title = text::trim(nproffcode);
  if (title == "249" || title == "250") return "223";
  if (code.size() >= 3 && code.substr(1, 2) == "16") return code.substr(0, 1) + "14";
  return code;
}

std::string ApplicantFormPolicy::text(const table::Table& proff, const table::Table& tj1,
                                      const table::Table& tj2, std::string_view nproffcode,
                                      std::string_view specgrpcode, const char* heading) {
  std::string out = "  未查到正常申报学历、资历条件！ ";
  if (text::trim(nproffcode).empty()) return out;
  const auto title = firstWhere(proff, "CODE", nproffcode);
  if (!title) return out;
  const std::string checkId = text::trim(title->text("CHECKID"));
  const std::string year = text::trim(title->text("TJNIAN"));
  const auto committee = firstWhere(tj2, "CODE", committeeKey(specgrpcode, nproffcode));
  // A blank CHECKID is not searched, as it would match a row whose PROFFCODE is blank.
  if (year == "2000") {
    const auto normal = checkId.empty() ? std::nullopt : firstWhere(tj1, "PROFFCODE", checkId);
    if (normal)
      out = std::string(heading) + text::trim(title->text("NAME")) + "学历、资历条件：" + "\n" +
            normal->text("TJ");
    else
      out = "    未查到正常申报学历、资历条件！\n";
    // The committee's texts are appended even when the normal conditions were not found.
    if (committee) out += committee->text("PGTJ") + committee->text("PSTJ");
  } else if (year == "2013") {
    // Here the committee text replaces the message; without a committee row, or for another year,
    // the message stays.
    if (committee) out = committee->text("TJ2013");
  }
  return out;
}

}  // namespace lanshan::applicants
