#pragma once
// The member forms CMTINPUT2 (entry) and CMTMODIFY2 (modification): one
// form of the member's fields bound to a member draft, with the three
// specialty pickers and their detail fields, in one of two modes. Both are
// modeless and work on the committee, the panel and the member they were
// opened with, whatever the dialog or the list beneath them shows later.
#include <array>
#include <string>

#include "data/code_list.h"
#include "evaluation/member_committees.h"
#include "evaluation/member_draft.h"
#include "evaluation/member_specialty.h"
#include "evaluation/member_store.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class CodeListEditor;
class MemoEditor;
class OptionEditor;
class TextEditor;
}  // namespace lanshan::ui

namespace lanshan::evaluation {

class MemberForm : public ui::SystemForm {
  Q_OBJECT
 public:
  enum class Mode { Input, Modify };
  // What the form opens on: the committee and the panel chosen in the
  // dialog, and for the modification the member chosen in the list.
  struct Opening {
    std::string committee;
    std::string level;
    std::string member;
  };

  Mode mode() const { return mode_; }
  const Opening& opening() const { return opening_; }
  // The member code shown after "序号:".
  const std::string& shownCode() const { return draft_.code; }
  // What the last save did; nullopt before one.
  const std::optional<MemberOutcome>& outcome() const { return outcome_; }
  // The day the form writes (tests fix it).
  void setToday(const text::Date& today) { today_ = today; }

  // The draft as the fields hold it now.
  MemberDraft draft() const;

 signals:
  void closed();

 protected:
  MemberForm(ui::Context& ctx, Mode mode, Opening opening, QWidget* parent);
  void aboutToLeave(int result) override;

 private:
  struct Specialty {
    ui::CodeListEditor* picker = nullptr;
    ui::TextEditor* detail = nullptr;
    std::string MemberDraft::*code = nullptr;
    std::string MemberDraft::*stored = nullptr;
  };

  bool loadLists();
  bool loadMember();
  void build();
  void bindFields();
  void layOut();
  void showDetail(std::size_t i);
  void chooseSpecialty(std::size_t i, bool moveIn);
  void leaveDetail(std::size_t i);
  std::string specialtyCode(std::size_t i) const;
  bool stageRule(std::size_t i) const;
  void clearFields();
  void save();

  Mode mode_;
  Opening opening_;
  MemberStore store_;
  text::Date today_;
  MemberCommittee committee_;
  data::CodeList politics_, educations_, titles_, proffAll_, specialties_;
  MemberDraft draft_;
  std::array<MemberDetail, 3> details_;
  std::array<Specialty, 3> specialty_;
  std::optional<MemberOutcome> outcome_;
  ui::DraftBinding<MemberDraft> binding_{MemberDraft::fields()};

  ui::TextEditor* code_ = nullptr;
  ui::TextEditor* workage_ = nullptr;
  ui::CodeListEditor* proff_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* quit_ = nullptr;
};

}  // namespace lanshan::evaluation
