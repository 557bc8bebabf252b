/*
 * Keeps the chosen codes of an applicant draft consistent while the operator moves through the
 * form: entering a field drops the choices that hang on it. Each entering function changes the
 * draft and returns the names of what it cleared, so that the form can empty the matching editors;
 * the leaving and ticking functions return no such list. The draft is the sole state, so the order
 * of calls matters: enteringCommittee tests the level code that leavingLevel stores.
 */
#include "data/applicant_cascade.h"

#include "text/strings.h"

namespace lanshan::data {
namespace {

// Tick and code are dropped together because ApplicantDraft::writeTo stores the code only while
// the tick is set.
void clearSecondTitle(ApplicantDraft& d, ClearedFields& cleared) {
  d.secondTitle = false;
  d.nproff1code.clear();
  cleared.insert(cleared.end(), {"NPROFF1_TICK", "NPROFF1"});
}

void clearAbilityTest(ApplicantDraft& d, ClearedFields& cleared) {
  d.noeduccode.clear();
  d.abilityTestShown = false;
  cleared.push_back("NOEDUC");
}

}  // namespace

ClearedFields ApplicantCascade::enteringLevel(ApplicantDraft& d) {
  ClearedFields cleared{"NPROFF"};
  d.nproffcode.clear();
  clearSecondTitle(d, cleared);
  d.classcode.clear();
  d.specgrpcode.clear();
  d.dspeccode.clear();
  cleared.insert(cleared.end(), {"CLASS", "SPECGRP", "DSPEC"});
  clearAbilityTest(d, cleared);
  return cleared;
}

void ApplicantCascade::leavingLevel(ApplicantDraft& d, std::string_view levelcode) {
  d.levelcode = text::trim(levelcode);
  d.classcode.clear();
}

ClearedFields ApplicantCascade::enteringCommittee(ApplicantDraft& d, Mode mode) {
  // Done before the level test, so the entry gets its two blanks even when no level is chosen and
  // the returned list is empty.
  if (mode == Mode::Entry) d.dspec_1 = "  ";
  if (text::trim(d.levelcode).empty()) return {};
  ClearedFields cleared{"DSPEC", "NPROFF"};
  d.dspeccode.clear();
  d.nproffcode.clear();
  clearSecondTitle(d, cleared);
  return cleared;
}

ClearedFields ApplicantCascade::enteringClass(ApplicantDraft& d, Mode mode) {
  ClearedFields cleared{"NPROFF"};
  d.nproffcode.clear();
  if (mode == Mode::Modify) clearAbilityTest(d, cleared);
  return cleared;
}

ClearedFields ApplicantCascade::enteringId(ApplicantDraft& d) {
  d.englishcode.clear();
  d.computercode.clear();
  d.classcode.clear();
  return {"ENGLISH", "COMPUTER", "CLASS"};
}

ClearedFields ApplicantCascade::enteringTitle(ApplicantDraft& d) {
  ClearedFields cleared;
  clearSecondTitle(d, cleared);
  return cleared;
}

bool ApplicantCascade::tickingSecondTitle(ApplicantDraft& d, bool ticked) {
  d.nproff1code.clear();
  // Blanks do not count as a first title: ticked with nproffcode "  " gives false.
  d.secondTitle = ticked && !text::trim(d.nproffcode).empty();
  return d.secondTitle;
}

void ApplicantCascade::tickingSecondEducation(ApplicantDraft& d, bool ticked) {
  d.secondEducation = ticked;
  // The whole education goes, year and month included, so ticking again starts from empty boxes.
  d.educ2 = {};
}

void ApplicantCascade::tickingEarlierPost(ApplicantDraft& d, bool ticked) {
  d.earlierPost = ticked;
  d.oproff2.clear();
  d.total2.clear();
}

bool ApplicantCascade::asksTrialScope(std::string_view c) { return text::sameIdentity(c, "117"); }
bool ApplicantCascade::martialSpecialty(std::string_view c) { return text::sameIdentity(c, "581"); }
bool ApplicantCascade::courseSpecialty(std::string_view c) { return text::sameIdentity(c, "432"); }
bool ApplicantCascade::heldQualification(std::string_view c) { return text::sameIdentity(c, "04"); }
bool ApplicantCascade::lawCommittee(std::string_view c) {
  return text::sameIdentity(c, "236") || text::sameIdentity(c, "237");
}
bool ApplicantCascade::collegeEducation(std::string_view c) { return text::sameIdentity(c, "07"); }

bool ApplicantCascade::postIsQualification(const ApplicantDraft& d) {
  return heldQualification(d.ownercode) || d.fenliu;
}

}  // namespace lanshan::data
