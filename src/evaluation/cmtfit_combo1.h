#pragma once
// CMTFIT_COMBO1: a committee picker over CMTSPECGRP.DBF (at most 200
// committees) with a kind word. No bar opens it: the automatic ("AUTO")
// and manual forms its "确认" would lead to are not part of the system, so
// "确认" with a committee chosen closes it with that choice made. Each time
// the window is activated the choice is emptied and the list filled anew.
#include <string>
#include <string_view>

#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class CodeListEditor;
}

namespace lanshan::evaluation {

class CmtfitCombo1 : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr std::size_t kCommittees = 200;

  CmtfitCombo1(ui::Context& ctx, std::string kind, QWidget* parent = nullptr);

  // Whether the kind word asks for the automatic form.
  bool automatic() const { return kind_ == "AUTO"; }
  // The committee chosen; empty while none is (and after "退出").
  const std::string& committeeCode() const { return specgrpcode_; }
  ui::CodeListEditor& committeeList() const { return *committee_; }

  // What activating the window does: the choice emptied, the list filled.
  void refill();

 protected:
  bool event(QEvent* event) override;

 private:
  void confirm();
  void quit();

  std::string kind_;
  std::string specgrpcode_;
  ui::CodeListEditor* committee_;
};

}  // namespace lanshan::evaluation
