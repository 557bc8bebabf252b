#pragma once
// The boxes of a read-only applicant display, laid out as the entry form
// lays them out and named after their fields: PSHOW shows one applicant in
// it, the receipt audit PCHECK one received record after the other. Every
// box is disabled; fill() fills them all from what ApplicantTexts made.
#include <QString>
#include <QWidget>
#include <map>
#include <string>

#include "applicants/applicant_texts.h"
#include "ui/draft_binding.h"

class QLabel;

namespace lanshan::ui {
class CodeListEditor;
class OptionEditor;
class TextEditor;
class TickEditor;
class YearMonthEditor;
}  // namespace lanshan::ui

namespace lanshan::applicants {

class ApplicantDisplayPanel : public QWidget {
  Q_OBJECT
 public:
  struct Layout {
    bool receiptRows = false;  // 编号, 接收日期, 接收时间 (PSHOW)
  };
  ApplicantDisplayPanel(const Layout& layout, QWidget* parent);

  void fill(const ApplicantShown& shown);
  const ApplicantShown& shown() const { return shown_; }

 private:
  ui::TextEditor* text(const char* field);
  ui::TextEditor* sized(const char* name, int bytes);
  ui::CodeListEditor* list(const char* name);
  ui::TickEditor* tick(const char* name, const char* caption);
  ui::YearMonthEditor* date(const char* name, bool withDay);
  QLabel* caption(const char* name, const char* text);


  Layout layout_;
  void bind();

  ApplicantShown shown_;
  std::map<std::string, ui::TextEditor*> texts_;
  std::map<std::string, ui::CodeListEditor*> lists_;
  std::map<std::string, ui::TickEditor*> ticks_;
  std::map<std::string, ui::YearMonthEditor*> dates_;
  std::map<std::string, QLabel*> captions_;
  ui::OptionEditor* reeduc_ = nullptr;
  ui::DraftBinding<ApplicantShown> binding_{ApplicantShown::fields()};
};

}  // namespace lanshan::applicants
