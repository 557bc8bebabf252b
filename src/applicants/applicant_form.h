#pragma once
// The applicant form: every field of the 35-field set as a text box, a
// code drop-down or a tick box, the cascades of the lists, the pickers, the
// field checks when a field is left, the photo and the policy lookup. The
// entry PINPUT uses it in its mode Entry; the modification reuses it in its
// mode Modify over one stored record. The form gathers and shows; the
// checks, the save and the record are the plain classes EntryChecks,
// EntrySave and EntrySaveStore.
#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "applicants/applicant_form_code_field.h"
#include "applicants/applicant_form_date_field.h"
#include "applicants/applicant_form_pickers.h"
#include "applicants/applicant_form_text_field.h"
#include "applicants/dspec432list.h"
#include "applicants/eligibility_thresholds.h"
#include "applicants/entry_save_input.h"
#include "data/code_lists.h"
#include "ui/context.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace lanshan::applicants {

class ApplicantForm : public QDialog {
  Q_OBJECT
 public:
  enum class Mode { Entry, Modify };

  // The chosen codes of the lists and what the ID gave.
  struct Chosen {
    std::string levelcode, specgrpcode, specgrp_name, classcode, ownercode;
    std::string educ1code, educ2code, dspeccode, nproffcode, nproff1code;
    std::string englishcode, computercode, noeduccode;
    std::optional<bool> sex_input;
    int birthYear = 0;
    std::vector<std::string> members;  // of a chosen initial committee
  };

  // `pickers` answers the pickers and shows the policy text; null for the
  // dialogs themselves.
  ApplicantForm(ui::Context& ctx, Mode mode, std::shared_ptr<ApplicantFormPickers> pickers,
                QWidget* parent = nullptr);
  ~ApplicantForm() override;

  // False when a table of the form could not be read (the operator was told).
  bool loaded() const { return loaded_; }
  // Opens the form modally; returns when it is left.
  int run();

  const Chosen& chosen() const { return chosen_; }
  // The form's values as the save reads them.
  EntrySaveInput input() const;

 public slots:
  void reject() override;  // no close box: only "退出" leaves

 protected:
  void done(int result) override;

 private:
  struct Widgets;
  void build();
  void load();
  void startState();
  void wire(ApplicantFormField* field);
  void entered(ApplicantFormField* field);
  void left(ApplicantFormField* field);
  void complain(const char* text, QWidget* focusBack);
  void say(const QString& text);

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
  void enterOwner();
  void leaveOwner();
  void enterTitle();
  void leaveTitle();
  void yearsCaptionRule();
  void enterSecondTitle();
  void leaveEducation(int which);
  void enterPosition();
  void enterId();
  void leaveName();
  void leaveId();
  void leaveForeignLanguage();
  void photoLookup(bool afterName);

  void clearTitle();
  void clearSecondTitle();
  void clearSpecialty();
  void clearAbilityTest();
  void setSecondEducation(bool on);
  void setEarlierPost(bool on);
  void toggleSecondTitle(bool on);
  void resultLists(bool male, int age);
  void fillCommitteeList();
  std::string committeeName() const;

  void save();
  void clearForm();
  void resetForNext(bool afterSave);
  void policy();
  void quit();

  ui::Context& ctx_;
  Mode mode_;
  std::shared_ptr<ApplicantFormPickers> pickers_;
  std::unique_ptr<Widgets> w_;
  Chosen chosen_;
  Thresholds thresholds_;
  bool loaded_ = false;
  bool keepComplaint_ = false;
  ApplicantFormField* entering_ = nullptr;      // the field whose entry is running
  ApplicantFormField* refusedEntry_ = nullptr;  // a field whose entry was refused
  bool closing_ = false;
  bool menuOff_ = false;

  // Lists loaded at the start.
  data::CodeList owners_, levels_, classes_, educs_, noans_;
  data::CodeList committees_[4];
  data::ResultList languages_, computers_;
  std::vector<Dspec432List::Course> courses_;
  std::string dspec432_token, dspec432_token1;
};

}  // namespace lanshan::applicants
