/*
 * Runs the choice of a committee and its panel and opens the member form that fits the mode. The
 * committees are read once, in the constructor; entering the committee field empties both choices,
 * and entering the panel field fills the panel list from the committee chosen. The two code
 * strings are the shared state: follow() enables the confirm button from them, and confirm()
 * passes them to the form it opens.
 */
#include "evaluation/cmt_combo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "data/table_catalogue.h"
#include "evaluation/cmtchoice.h"
#include "evaluation/cmtinput2.h"
#include "text/strings.h"
#include "ui/code_list_editor.h"
#include "ui/condition_frame.h"
#include "ui/table_error.h"

namespace lanshan::evaluation {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// Trailing blanks are cut and the comparison is case-sensitive: "MODIFY2 " gives Modify, "modify"
// gives nullopt.
std::optional<MemberMode> CmtCombo::modeOf(std::string_view word) {
  const std::string w = text::trim(word);
  if (w.starts_with("INPUT")) return MemberMode::Input;
  if (w.starts_with("MODIFY")) return MemberMode::Modify;
  if (w.starts_with("DELETE")) return MemberMode::Delete;
  return std::nullopt;
}

CmtCombo::CmtCombo(ui::Context& ctx, MemberMode mode, QWidget* parent)
    : SystemForm(ctx, {"CMT_COMBO", QString(), {}}, parent), mode_(mode) {
  // The result of guarded becomes the loaded state, so a table that cannot be read shows in
  // loaded() and committees_ stays empty.
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    committees_ = MemberCommittees::load(
        data::TableCatalogue::open(ctx.places, ctx.state.folders, data::TableCatalogue::kCmtspecgrp));
  }));
  committee_ = new ui::CodeListEditor(QStringLiteral("SPECGRP"), this);
  committee_->setGuidance(u(kCommitteeGuidance));
  committee_->onEnter = [this] { enterCommittee(); };
  committee_->onLeave = [this] { chooseCommittee(); };
  data::CodeList list = MemberCommittees::list(committees_);
  list.setNameWidth(30);
  committee_->setList(list);
  level_ = new ui::CodeListEditor(QStringLiteral("LEVEL"), this);
  level_->onEnter = [this] { enterLevel(); };
  level_->onLeave = [this] { chooseLevel(); };
  level_->fitNames(6);
  fields().add(*committee_);
  fields().add(*level_);
  // A pick in the list is taken over at once, so the confirm button follows without waiting for
  // onLeave; the same method runs again on leaving and just copies the code once more.
  connect(committee_, &QComboBox::activated, this, [this] { chooseCommittee(); });
  connect(level_, &QComboBox::activated, this, [this] { chooseLevel(); });

  const ui::ConditionFrame frame = ui::ConditionFrame::make(*this);
  panel_ = frame.panel;
  confirm_ = frame.confirm;
  quit_ = frame.quit;
  confirm_->setEnabled(false);
  fields().guardButtons();
  connect(confirm_, &QPushButton::clicked, this, &CmtCombo::confirm);
  connect(quit_, &QPushButton::clicked, this, &CmtCombo::quit);
  ui::FieldFocus::tabOrder({committee_, level_, confirm_, quit_});

  auto* rows = new QGridLayout;
  rows->addWidget(new QLabel(QStringLiteral("评委会名称"), this), 0, 0);
  rows->addWidget(committee_, 0, 1, Qt::AlignLeft);
  rows->addWidget(new QLabel(QStringLiteral("级别"), this), 1, 0);
  rows->addWidget(level_, 1, 1, Qt::AlignLeft);
  rows->setRowStretch(2, 1);
  frame.layOut(*this, rows);
}

// The panel goes together with the committee because its list was built from the old one.
// specgrpcode_ has to be emptied too: chooseCommittee() leaves it alone when nothing is chosen, so
// the old code would otherwise survive.
void CmtCombo::enterCommittee() {
  level_->clearAll();
  levelcode_.clear();
  committee_->clearChoice();
  specgrpcode_.clear();
  follow();
}

void CmtCombo::chooseCommittee() {
  if (committee_->hasChoice()) specgrpcode_ = committee_->chosenCode();
  follow();
}

void CmtCombo::enterLevel() {
  if (specgrpcode_.empty()) {
    fields().complain(u(kNoCommittee), committee_);
    return;
  }
  fields().say(u(kLevelGuidance));
  for (const MemberCommittee& c : committees_)
    if (c.code == specgrpcode_) {
      // A list already filled is kept when the clerk comes back to the field. The clearAll() in
      // enterCommittee() brings the count to zero, and that is what lets the panels of a new
      // committee in.
      if (!level_->count()) level_->setList(c.panels());
      break;
    }
  follow();
}

void CmtCombo::chooseLevel() {
  if (level_->hasChoice()) levelcode_ = level_->chosenCode();
  follow();
}

void CmtCombo::follow() { confirm_->setEnabled(!specgrpcode_.empty() && !levelcode_.empty()); }

// findChildren searches the whole tree below the dialog. Visibility is tested as well, since a
// hidden form can still exist as a child object.
bool CmtCombo::memberFormOpen() const {
  for (const MemberForm* f : findChildren<MemberForm*>())
    if (f->isVisible()) return true;
  for (const Cmtchoice* c : findChildren<Cmtchoice*>())
    if (c->isVisible()) return true;
  return false;
}

void CmtCombo::confirm() {
  if (specgrpcode_.empty() || levelcode_.empty()) {
    context().interaction.stop(this, u(kIncomplete), u(kTitle));
    return;
  }
  if (mode_ == MemberMode::Input) {
    auto* form = new Cmtinput2(context(), specgrpcode_, levelcode_, this);
    // A form that did not load is never shown, so it is deleted here; a loaded one is handed to
    // forms().
    if (!form->loaded()) {
      delete form;
      return;
    }
    context().forms().show(form);
    return;
  }
  // The list lives on the stack for the length of run(), unlike the entry form above. Its flag is
  // true for Delete and false for Modify.
  Cmtchoice list(context(), mode_ == MemberMode::Delete, specgrpcode_, levelcode_, this);
  list.run();
}

// Member forms are children of this dialog, so it refuses to leave while one is visible; the menu
// bar is switched on only after a real exit.
void CmtCombo::quit() {
  if (memberFormOpen()) {
    context().interaction.stop(this, u(kFormsOpen), u(kTitle));
    return;
  }
  leave(QDialog::Rejected);
  context().menuBar(true);
}

}  // namespace lanshan::evaluation
