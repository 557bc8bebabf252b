/*
 * Decides which specialties take a detail text and converts that text between its stored, held and
 * shown forms. fromStored() splits off the mark, shown() turns it into a suffix, and left()
 * removes the suffix again while carrying the held mark over.
 */
#include "evaluation/member_specialty.h"

#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

const char* kSenior = "(高中)";
const char* kJunior = "(初中)";

bool isMark(std::string_view s) { return s == "1" || s == "2"; }

}  // namespace

MemberDetail MemberDetail::fromStored(std::string_view stored, bool stageRule) {
  // Without a leading "1" or "2" the text stays whole, with an empty mark.
  if (stageRule && !stored.empty() && isMark(stored.substr(0, 1)))
    return {std::string(stored.substr(0, 1)), std::string(stored.substr(1))};
  return {"", std::string(stored)};
}

bool MemberSpecialty::takesDetail(std::string_view specialty) {
  return text::isOneOf(text::trim(specialty), {"411", "432", "716"});
}

bool MemberSpecialty::stageRule(std::string_view title, std::string_view committee,
                                std::string_view specialty) {
  const std::string t = text::trim(title);
  if (text::trim(specialty) != "716") return false;
  return (t == "149" && text::trim(committee) == kTeacherCommittee) || t == "249";
}

std::string MemberSpecialty::shown(const MemberDetail& detail, bool stageRule) {
  if (!stageRule) return detail.stored();
  // Any mark but "1", the empty one included, shows as "(初中)".
  return detail.subject + (detail.mark == "1" ? kSenior : kJunior);
}

MemberDetail MemberSpecialty::left(std::string_view typed, const MemberDetail& held,
                                   bool stageRule) {
  if (!stageRule) return {"", std::string(typed)};
  std::string cut = text::trim(typed);
  const std::size_t bracket = cut.find('(');
  // Cuts at the first ASCII bracket: "数学 (初中)" gives "数学".
  if (bracket != std::string::npos) cut = text::trim(cut.substr(0, bracket));
  return {held.mark, cut};
}

}  // namespace lanshan::evaluation
