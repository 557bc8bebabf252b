#pragma once
// What TOFLPY1 and TOFLPY2 share: the multi-select list of the unnumbered
// applicants, the place choice "存入：", "确定" and "退出". "确定" writes
// the upload of the form's kind; afterwards only "退出" works, whether or
// not a file was written, and a second file needs a new opening.
#include <vector>

#include "exchange/upload_candidates.h"
#include "exchange/upward_upload.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class MultiSelectList;
class PlaceChoice;
}  // namespace lanshan::ui

namespace lanshan::exchange {

class UploadListForm : public ui::SystemForm {
  Q_OBJECT
 public:
  ui::MultiSelectList* selection() const { return list_; }
  ui::PlaceChoice* place() const { return place_; }
  QPushButton* confirmButton() const { return ok_; }
  const std::vector<UploadCandidate>& candidates() const { return candidates_; }

  // The clock that names the photo folder (tests fix it).
  void setClock(UpwardUpload::Clock clock) { clock_ = std::move(clock); }
  // What the last "确定" did; nullopt before it.
  const std::optional<UploadOutcome>& outcome() const { return outcome_; }

 protected:
  UploadListForm(ui::Context& ctx, const char* name, const QString& title, UploadKind kind,
                 QWidget* parent);

 private:
  void build();
  void confirm();

  UploadKind kind_;
  std::vector<UploadCandidate> candidates_;
  UpwardUpload::Clock clock_ = UpwardUpload::systemClock;
  std::optional<UploadOutcome> outcome_;
  ui::MultiSelectList* list_ = nullptr;
  ui::PlaceChoice* place_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace lanshan::exchange
