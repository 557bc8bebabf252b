#pragma once
// CMT_COMBO: the member dialog. The committee is chosen first
// ("评委会名称", every committee of CMTSPECGRP.DBF), then one of its panels
// ("级别"). It builds no condition and counts nobody: "确认" opens the form
// of its mode on the choice, CMTINPUT2 beside it for "INPUT", the member
// list CMTCHOICE for "MODIFY" and "DELETE", and the dialog stays open with
// its choice for the next member. "确认" is enabled only while both are
// chosen; every new committee needs its panel chosen again.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/member_committees.h"
#include "ui/system_form.h"

class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {
class CodeListEditor;
}

namespace lanshan::evaluation {

enum class MemberMode { Input, Modify, Delete };

class CmtCombo : public ui::SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kCommitteeGuidance = "请在列表中选择评审委员会名称！";
  static constexpr const char* kLevelGuidance = "请在列表中选择级别！";
  static constexpr const char* kNoCommittee = "评委会没有选择，请先选择！";
  static constexpr const char* kIncomplete = "信息不完整，请重新选择！";
  static constexpr const char* kFormsOpen = "请先退出打开的评委信息窗口！";
  static constexpr const char* kTitle = "系统提示";

  // The mode of a mode word, known by its beginning ("INPUT2" is "INPUT");
  // nullopt for a word the dialog does not know.
  static std::optional<MemberMode> modeOf(std::string_view word);

  CmtCombo(ui::Context& ctx, MemberMode mode, QWidget* parent = nullptr);

  MemberMode mode() const { return mode_; }
  const std::string& committeeCode() const { return specgrpcode_; }
  const std::string& levelCode() const { return levelcode_; }
  ui::CodeListEditor& committeeList() const { return *committee_; }
  ui::CodeListEditor& levelList() const { return *level_; }
  QPushButton* confirmButton() const { return confirm_; }
  QPlainTextEdit* panel() const { return panel_; }

 private:
  void enterCommittee();
  void chooseCommittee();
  void enterLevel();
  void chooseLevel();
  void follow();
  void confirm();
  void quit();
  bool memberFormOpen() const;

  MemberMode mode_;
  std::vector<MemberCommittee> committees_;
  ui::CodeListEditor* committee_;
  ui::CodeListEditor* level_;
  QPlainTextEdit* panel_;
  QPushButton* confirm_;
  QPushButton* quit_;
  std::string specgrpcode_;
  std::string levelcode_;
};

}  // namespace lanshan::evaluation
