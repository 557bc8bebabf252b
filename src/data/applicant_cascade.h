#pragma once
// What the fields of the applicant forms set off in the draft as the
// operator enters and leaves them: which chosen codes a field clears, and
// the codes that change what a form asks or shows. Plain functions over the
// draft; each returns the fields it cleared, by their names in the draft,
// and the form clears its bound editors of those names.
#include <string_view>

#include "data/applicant_draft.h"

namespace lanshan::data {

struct ApplicantCascade {
  enum class Mode { Entry, Modify };

  // Entering the level clears the title, the second title (unticked), the
  // application type, the committee, the specialty and the ability test.
  static ClearedFields enteringLevel(ApplicantDraft& d);
  // Leaving the level stores it and clears the application type.
  static void leavingLevel(ApplicantDraft& d, std::string_view levelcode);
  // Entering the committee: with a level chosen it clears the specialty,
  // the title and the second title, never the committee itself. The entry
  // also sets the qualifier to two blanks; the modification keeps it (it
  // was loaded or given).
  static ClearedFields enteringCommittee(ApplicantDraft& d, Mode mode);
  // Entering the application type clears the title; the modification also
  // clears the ability test.
  static ClearedFields enteringClass(ApplicantDraft& d, Mode mode);
  // Entering the ID clears the foreign-language and computer results and
  // the application type.
  static ClearedFields enteringId(ApplicantDraft& d);
  // Entering the title clears the second title (the list of titles is
  // built anew; the title chosen stays).
  static ClearedFields enteringTitle(ApplicantDraft& d);
  // Ticking the second title without a first title takes the tick back;
  // either way the second title's code is cleared. Returns the tick kept.
  static bool tickingSecondTitle(ApplicantDraft& d, bool ticked);
  // Ticking or unticking the second education or the earlier post empties
  // its fields.
  static void tickingSecondEducation(ApplicantDraft& d, bool ticked);
  static void tickingEarlierPost(ApplicantDraft& d, bool ticked);

  // Committee "117" asks whether the work unit is within the trial scope.
  static bool asksTrialScope(std::string_view specgrpcode);
  // Specialty "581" (actors) asks whether the applicant is a martial actor.
  static bool martialSpecialty(std::string_view dspeccode);
  // Specialty "432" takes its name from the course list.
  static bool courseSpecialty(std::string_view dspeccode);
  // Unit nature "04": the current post is a qualification held.
  static bool heldQualification(std::string_view ownercode);
  // Committees "236" and "237" ask whether a college education is a law major.
  static bool lawCommittee(std::string_view specgrpcode);
  // Education "07" (junior college).
  static bool collegeEducation(std::string_view educcode);
  // Whether the current post is a qualification held: unit nature "04" or a
  // transferred civil servant.
  static bool postIsQualification(const ApplicantDraft& d);
};

}  // namespace lanshan::data
