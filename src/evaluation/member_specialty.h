#pragma once
// The three specialties of a member with their detail texts. A detail is
// kept only for the specialties "411", "432" (offered also as "其他(录入)")
// and "716". Under the school-teacher stage rule a detail is a stage mark
// ("1" 高中, "2" 初中) followed by the subject, and its field shows the
// subject followed by "(高中)" or "(初中)"; the forms offer no choice of
// stage, so a mark is only ever one that a stored detail brought with it.
// The mark is held apart from the subject, so leaving a field again never
// turns the subject's first character into a mark.
#include <string>
#include <string_view>

namespace lanshan::evaluation {

struct MemberDetail {
  std::string mark;     // "", "1" or "2"
  std::string subject;  // the rest: what was typed, cut under the stage rule

  // The text stored in DSPEC1, DSPEC2 or DSPEC3.
  std::string stored() const { return mark + subject; }
  // A stored detail: under the stage rule a leading "1" or "2" is its mark.
  static MemberDetail fromStored(std::string_view stored, bool stageRule);
  bool operator==(const MemberDetail&) const = default;
};

struct MemberSpecialty {
  static constexpr const char* kOtherCode = "432";
  static constexpr const char* kOtherName = "其他(录入)";
  static constexpr const char* kNoneName = "（空）";
  static constexpr const char* kTeacherCommittee = "123";

  // Whether the specialty of this code takes a detail text.
  static bool takesDetail(std::string_view specialty);
  // The stage rule for one specialty's field: the title "149" at the
  // committee "123", or the title "249", and the field's own specialty "716".
  static bool stageRule(std::string_view title, std::string_view committee,
                        std::string_view specialty);

  // What the detail field shows for a detail.
  static std::string shown(const MemberDetail& detail, bool stageRule);
  // Leaving the detail field with `typed` in it, the detail held so far
  // being `held`: the new detail (the field then shows shown() of it).
  static MemberDetail left(std::string_view typed, const MemberDetail& held, bool stageRule);
};

}  // namespace lanshan::evaluation
