#pragma once
// DGINPUT: the entry (mode "INPUT", one person after the other) and the
// modification (mode "MODIFY", the one record `recnum`) of recognised
// persons. The form gathers and shows; the draft, the cascades, the save
// checks, the record composition and the tables are the plain classes
// data::RecognitionDraft, RecognitionCascade, RecognitionChecks,
// RecognitionRecord, data::RecognitionStore and RecognitionFormData.
//
// Where each part is: the boxes, their places and the Tab order in
// dginput_layout.cpp; what entering and leaving the fields sets off in
// dginput_cascades.cpp; the loading, the save and the resets in
// dginput.cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "applicants/applicant_form_pickers.h"
#include "data/recognition_draft.h"
#include "recognition/recognition_form_data.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

namespace lanshan::ui {
class FieldEditor;
}

namespace lanshan::recognition {

class Dginput : public ui::SystemForm {
  Q_OBJECT
 public:
  enum class Mode { Input, Modify };
  // A mode word beginning with "MODIFY" selects the modification.
  static Mode modeOf(std::string_view keystr);

  // `recnum`: the record the modification edits. `pickers` answers the
  // course picker; null for the dialog itself.
  Dginput(ui::Context& ctx, Mode mode, std::uint32_t recnum = 0,
          std::shared_ptr<applicants::ApplicantFormPickers> pickers = nullptr,
          QWidget* parent = nullptr);
  ~Dginput() override;

  Mode mode() const { return mode_; }
  // The form's values as the save reads them.
  data::RecognitionDraft draft() const;

 private:
  struct Widgets;
  void build();
  void layOut();
  void bind();
  void hook();
  void loadLists();
  void startEmpty();
  void loadRecord();
  void showCodes();

  void leaveClass();
  void enterLevel();
  void leaveLevel();
  void enterSeries();
  void leaveSeries();
  void enterQualification();
  void enterSpecialty();
  void leaveSpecialty();
  void enterDetail();
  void leaveId();
  void toggleSecondEducation(bool on);
  void applyClass();
  void fillSeriesList();
  void photoLookup();
  void removePhoto();
  QString photoMessage() const;

  void save();
  void clearForm();
  void resetForNext(bool keepUnit);
  void complain(const char* text, ui::FieldEditor* focusTo);
  void say(const char* text);
  bool tables(const std::function<void()>& work);

  Mode mode_;
  std::uint32_t recnum_;
  std::shared_ptr<applicants::ApplicantFormPickers> pickers_;
  std::unique_ptr<Widgets> w_;
  ui::DraftBinding<data::RecognitionDraft> binding_;
  RecognitionFormData data_;
  RecognitionLists lists_;
  // The chosen codes, kept while a list shows none.
  data::RecognitionDraft draft_;
  std::string loadedId_;  // the modification's record's ID when loaded
  std::string unitPart_;
};

}  // namespace lanshan::recognition
