#pragma once
// The applicant form: every field of the 35-field set as a text box, a code
// list, a tick box or an option group, the cascades of the lists, the
// pickers, the field checks when a field is left, the photo and the policy
// lookup. The entry PINPUT shows it empty, one applicant after the other;
// the modification PMODIFY shows it over one stored applicant. The form
// gathers and shows; the draft, the checks, the save and the tables are the
// plain classes data::ApplicantDraft, data::ApplicantCascade, EntryChecks,
// EntrySave, EntrySaveStore and ApplicantFormData.
//
// Where each part is: the boxes, their places and the Tab order in
// applicant_form_layout.cpp; what loading and reading do with each field
// (the binding to the draft and its hooks) in applicant_form_binding.cpp;
// what entering and leaving the lists sets off in applicant_form_cascades.cpp;
// the checks of the name, the ID and the foreign language in
// applicant_form_checks.cpp; the photo in applicant_form_photo.cpp; the save
// and the resets after it in applicant_form_save.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "applicants/applicant_form_data.h"
#include "applicants/applicant_form_pickers.h"
#include "applicants/applicant_form_wording.h"
#include "data/applicant_cascade.h"
#include "data/applicant_draft.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

namespace lanshan::ui {
class CodeListEditor;
class FieldEditor;
class TextEditor;
}  // namespace lanshan::ui

namespace lanshan::applicants {

class ApplicantForm : public ui::SystemForm {
  Q_OBJECT
 public:
  using Mode = data::ApplicantCascade::Mode;

  ~ApplicantForm() override;

  // The form's values as the save reads them: the boxes as they stand, the
  // lists' chosen codes (or the code kept while a box shows none).
  data::ApplicantDraft draft() const;

 protected:
  // `pickers` answers the pickers and shows the policy text; null for the
  // dialogs themselves.
  ApplicantForm(ui::Context& ctx, Mode mode, std::shared_ptr<ApplicantFormPickers> pickers,
                QWidget* parent);

  Mode mode() const { return mode_; }
  const ApplicantFormWording& wording() const { return wording_; }
  const ApplicantLists& lists() const { return lists_; }
  ApplicantFormData& data() { return data_; }
  data::ApplicantDraft& kept() { return draft_; }

  // The save of the form's kind: true when the applicant was stored.
  virtual bool store(const data::ApplicantDraft& draft) = 0;
  // After a store: the entry readies itself for the next applicant, the
  // modification closes.
  virtual void stored() = 0;

  void say(const QString& text);
  void showDraft(const data::ApplicantDraft& d);  // the modification's loading
  void showPhotoAtOpening();
  void resetForNext(bool afterSave);
  void disablePolicy();
  // The modification's record: its ID at opening is searched for duplicates
  // only once the box holds another, and the record itself never counts.
  void editing(std::string idAtOpening, std::uint32_t recno);

 private:
  struct Widgets;
  void build();
  void layOut();
  void bind();
  void hook();
  void load();
  void startState();

  // Cascades, on entering and leaving.
  void enterLevel();
  void leaveLevel();
  void enterCommittee();
  void leaveCommittee();
  void enterClass();
  void leaveClass();
  void enterSpecialty();
  void leaveSpecialty();
  void showStageOrEmptyName(const std::string& specialty);
  void enterSpecialtyName();
  void leaveSpecialtyName();
  void chooseCourse();
  void enterOwner();
  void leaveOwner();
  void ownerCaptions();
  void enterTitle();
  void leaveTitle();
  void collegeLengthTexts();
  void yearsCaptionRule();
  void enterSecondTitle();
  void leaveEducation(int which);
  void enterPosition();
  void enterId();
  void leaveName();
  void leaveId();
  void leaveForeignLanguage();
  void photoLookup(bool afterName);
  void showQualifierAtOpening();
  void showAbilityTest(const data::ApplicantDraft& d);
  QString photoMessage(bool afterName) const;

  void clearSecondTitle();
  void setSecondEducation(bool on);
  void setEarlierPost(bool on);
  void toggleSecondTitle(bool on);
  void resultLists(bool male, int age);
  void fillCommitteeList();
  void complain(const char* text, ui::FieldEditor* focusBack);
  bool tables(const std::function<void()>& work);
  // The qualifier lives in the login state while a picker answers in it.
  std::string& qualifier();

  void save();
  void clearForm();
  void policy();

  Mode mode_;
  const ApplicantFormWording& wording_;
  std::shared_ptr<ApplicantFormPickers> pickers_;
  std::unique_ptr<Widgets> w_;
  ui::DraftBinding<data::ApplicantDraft> binding_;
  ApplicantFormData data_;
  ApplicantLists lists_;
  // The chosen codes kept while a box shows none, and the sex from the ID.
  data::ApplicantDraft draft_;
  std::string specgrpName_;
  std::vector<std::string> members_;  // of a chosen initial committee
  std::string dspec432_token, dspec432_token1;
  std::optional<std::string> idAtOpening_;
  std::optional<std::uint32_t> ownRecord_;
};

}  // namespace lanshan::applicants
