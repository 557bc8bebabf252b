#pragma once
// TOFLPY4 ("评委数据上报（本主管部门→市汇总部门）"): the committee members of
// the register, sorted by member code, with the legend of their
// committees; "确定" writes the chosen ones to EXPnnn.DBF of the EMAIL
// folder (there is no place to choose). One confirmation per opening.
#include <memory>
#include <optional>

#include "exchange/toflpy4_upload.h"
#include "ui/system_form.h"

class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {
class MultiSelectList;
}

namespace lanshan::exchange {

class Toflpy4 : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit Toflpy4(ui::Context& ctx, QWidget* parent = nullptr);

  ui::MultiSelectList* selection() const { return list_; }
  QPlainTextEdit* legend() const { return legend_; }
  QPushButton* confirmButton() const { return ok_; }
  const std::optional<MemberUploadOutcome>& outcome() const { return outcome_; }

 private:
  void confirm();

  std::unique_ptr<MemberUpload> upload_;
  std::optional<MemberUploadOutcome> outcome_;
  ui::MultiSelectList* list_ = nullptr;
  QPlainTextEdit* legend_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace lanshan::exchange
