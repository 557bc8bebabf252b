#pragma once
// The result dialogs' common form: the condition dialog family's level and
// committee lists (the result lists of ResultDialogLists), a caption and a
// condition by the member's mode, and "确认", which refuses an incomplete
// choice, builds the condition and hands it, with the names of the choice,
// to the member's action. The dialog stays open after each action and is
// left only by "退出", which switches the main menu bar on again.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "evaluation/result_condition.h"
#include "evaluation/result_dialog_lists.h"
#include "evaluation/result_dialog_mode.h"
#include "evaluation/result_lists.h"
#include "evaluation/result_store.h"
#include "report/report_output.h"
#include "report/report_variables.h"
#include "ui/condition_dialog.h"
#include "ui/table_error.h"

class QPrinter;

namespace lanshan::evaluation {

struct ResultChoice {
  ResultCondition condition;
  std::string levelname;
  std::string specgrpname;
};

class ResultCombo : public ui::ConditionDialog {
  Q_OBJECT
 public:
  static constexpr const char* kIncomplete = "条件信息不完整，请重新选择！";
  static constexpr const char* kTitle = "系统提示";

  ResultCombo(ui::Context& ctx, const ResultDialogMode& mode, QWidget* parent = nullptr);

  const ResultDialogMode& mode() const { return mode_; }
  // Where the prints go: the printer dialog's printer, or (tests) this one.
  void setPrinter(QPrinter* printer) { printer_ = printer; }
  // Where the prints with a preview go: the preview, from which the
  // operator prints, or (tests) a PDF file.
  void setPreviewOutput(report::ReportOutput output) { preview_ = std::move(output); }

 protected:
  void confirmed() override;
  // The member's action for a complete choice.
  virtual void act(const ResultChoice& choice) = 0;

  const ResultStore& store() const { return store_; }
  QPrinter* printer() const { return printer_; }
  // The mode's message when nobody meets the condition.
  void tellNobody();
  // Opens a navigator over the choice when somebody meets it.
  template <class Navigator>
  void navigate(const ResultChoice& choice);
  // Fills a print work table (nobody: the mode's message, and no table is
  // touched; held by another operator: says so) and prints it after the
  // printer dialog, without a preview.
  void printFilled(const ResultChoice& choice, const QString& templateName,
                   const std::filesystem::path& workTable, const char* workTableName,
                   const std::function<ListFill()>& fill);
  // The same, shown as a preview from which the operator prints.
  void previewFilled(const ResultChoice& choice, const QString& templateName,
                     const std::filesystem::path& workTable, const char* workTableName,
                     const std::function<ListFill()>& fill);

 private:
  using Output = std::function<void(const table::Table& rows, const report::ReportVariables& vars)>;
  void fillAndRun(const ResultChoice& choice, const std::filesystem::path& workTable,
                  const char* workTableName, const std::function<ListFill()>& fill,
                  const Output& output);

  ResultDialogMode mode_;
  ResultDialogLists lists_;
  ResultStore store_;
  QPrinter* printer_ = nullptr;
  report::ReportOutput preview_ = report::ReportOutput::preview();
};

template <class Navigator>
void ResultCombo::navigate(const ResultChoice& choice) {
  std::uint32_t count = 0;
  if (!ui::guarded(context().interaction, this, [&] { count = store_.count(choice.condition); }))
    return;
  if (count == 0) return tellNobody();
  Navigator form(context(), choice.condition, count, this);
  form.run();
}

}  // namespace lanshan::evaluation
