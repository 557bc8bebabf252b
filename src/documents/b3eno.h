#pragma once
// B3ENO: prints the notices of a range of document numbers. Both boxes open
// on the last number issued; "确认" prints the range and the form stays
// open, the boxes as typed, for another range; "取消" leaves.
#include <QWidget>

#include "documents/b3eno_entry.h"
#include "documents/b3eno_run.h"
#include "report/report_output.h"
#include "ui/context.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class TextEditor;
}

namespace lanshan::documents {

class B3eno : public ui::SystemForm {
  Q_OBJECT
 public:
  explicit B3eno(ui::Context& ctx, QWidget* parent = nullptr);

  // Where the notices go: the preview, then the printer (tests: PDF files).
  void setOutput(report::ReportOutput output) { output_ = std::move(output); }
  const report::ReportOutput& output() const { return output_; }
  // What the last "确认" collected.
  const B3enoRun::Collected& lastRun() const { return last_; }

  ui::TextEditor* firstField() const { return first_; }
  ui::TextEditor* lastField() const { return lastBox_; }
  QPushButton* okButton() const { return ok_; }

 private:
  void confirm();

  ui::Context& ctx_;
  ui::TextEditor* first_;
  ui::TextEditor* lastBox_;
  QPushButton* ok_;
  report::ReportOutput output_ = report::ReportOutput::previewThenPrint();
  B3enoRun::Collected last_;
  ui::DraftBinding<B3enoEntry> binding_{B3enoEntry::fields()};
};

}  // namespace lanshan::documents
