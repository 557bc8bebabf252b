#pragma once
// SETFILE: the administrator's document parameters, beside a sketch of a
// notice that shows where each one is printed. Modeless; left by "确认"
// (which writes) or "取消".
#include <QWidget>

#include "documents/parameter_entry.h"
#include "ui/context.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QCheckBox;
class QPushButton;

namespace lanshan::ui {
class TextEditor;
class TickEditor;
}

namespace lanshan::documents {

class Setfile : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kNote = "（注：若发文机关字数多于22个汉字，需换行。）";

  explicit Setfile(ui::Context& ctx, QWidget* parent = nullptr);

  QPushButton* okButton() const { return ok_; }

 private:
  void load();
  void secondTicked(bool on);
  void confirm();

  ui::Context& ctx_;
  ui::TextEditor* title_;
  ui::TextEditor* foot_;
  QCheckBox* foot1_;
  ui::TickEditor* tick2_;
  ui::TextEditor* foot2_;
  QPushButton* ok_;
  ui::DraftBinding<ParameterEntry> binding_{ParameterEntry::fields()};
};

}  // namespace lanshan::documents
