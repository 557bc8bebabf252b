#pragma once
// The condition dialogs of the applicant selection and of the results: a
// level first ("申报级别"), then a committee of that level ("申报评委会"),
// the read-only panel labelled "系统" and "提示" for the hints, and the
// buttons "确认" and "退出". This is the part every member shares; a member
// adds its own rows, captions, clauses and its action on "确认".
//
// Entering the level list empties the committee (text and code), so every
// visit to the level list asks for the committee again; leaving it with a
// row chosen takes that row's code as the level. Entering the committee list
// before a level is chosen sends the focus back to the level list with
// "申报级别没有选择，请先选择！" after the one-second pause; otherwise it
// offers the committee list of the chosen level (the list and the row chosen
// in it stay as they are while the level stays the same). Leaving it with a
// row chosen takes that row's code as the committee. "退出" leaves the
// dialog and switches the main menu bar on again.
//
//   class DbCombo : public ui::ConditionDialog {
//     DbCombo(ui::Context& ctx, QWidget* parent)
//         : ConditionDialog(ctx, {"DB_COMBO", caption, {}}, {}, parent) {
//       setLevels(levels);
//       setCommittees([this](const std::string& level) -> const data::CodeList& { … });
//       addLevelRows();
//       finishLayout();
//     }
//     void confirmed() override { … levelCode(), committeeCode() … }
//   };
#include <QString>
#include <functional>
#include <string>

#include "data/code_list.h"
#include "ui/condition_frame.h"
#include "ui/system_form.h"

class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {

class CodeListEditor;

class ConditionDialog : public SystemForm {
  Q_OBJECT
 public:
  static constexpr const char* kNoLevel = "申报级别没有选择，请先选择！";
  static constexpr const char* kLevelGuidance = "请在列表中选择申报人员的申报级别！";
  static constexpr const char* kCommitteeGuidance = "请在列表中选择评审委员会名称！";

  struct Captions {
    QString level = QStringLiteral("申报级别");
    QString committee = QStringLiteral("申报评委会");
  };
  // The committee list a level offers (empty for a level without one).
  using CommitteeSource = std::function<const data::CodeList&(const std::string& level)>;

  ConditionDialog(Context& ctx, const Options& options, const Captions& captions,
                  QWidget* parent = nullptr);

  // Blank until chosen.
  const std::string& levelCode() const { return levelcode_; }
  const std::string& committeeCode() const { return specgrpcode_; }
  // The name of the committee chosen in the list; empty when none is.
  std::string committeeName() const;

  CodeListEditor& levelList() const { return *level_; }
  CodeListEditor& committeeList() const { return *committee_; }
  QPlainTextEdit* panel() const { return frame_.panel; }
  QPushButton* confirmButton() const { return frame_.confirm; }
  QPushButton* quitButton() const { return frame_.quit; }

 protected:
  void setLevels(data::CodeList levels);
  void setCommittees(CommitteeSource source) { committees_ = std::move(source); }

  // The rows of the form, top to bottom: a member's own rows (a caption and
  // a field), the level and committee rows where it calls addLevelRows(),
  // then finishLayout() with the panel beside them and the buttons below.
  void addRow(const QString& caption, QWidget* field);
  void addLevelRows();
  void finishLayout();

  // What a member does beyond the family when a list is entered or left.
  virtual void levelEntered() {}
  virtual void levelLeft() {}
  virtual void committeeEntered() {}
  virtual void committeeLeft() {}
  // "确认".
  virtual void confirmed() = 0;

 private:
  void enterLevel();
  void leaveLevel();
  void enterCommittee();
  void leaveCommittee();
  void quit();

  Captions captions_;
  CommitteeSource committees_;
  CodeListEditor* level_;
  CodeListEditor* committee_;
  ConditionFrame frame_{};
  QGridLayout* rows_;
  int rowCount_ = 0;
  std::string levelcode_;
  std::string specgrpcode_;
  std::string offeredFor_;  // the level whose committee list the box holds
  bool offered_ = false;
};

}  // namespace lanshan::ui
