/*
 * Lets the user pick one committee and keeps its code for the caller to read after the dialog
 * closes. refill() empties the code and loads the list, first from the constructor and then at
 * each activation of the window; the two handlers of the list set the code again. confirm() closes
 * with the code kept, quit() with it emptied.
 */
#include "evaluation/cmtfit_combo1.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/table_catalogue.h"
#include "evaluation/cmt_combo.h"
#include "evaluation/member_committees.h"
#include "text/strings.h"
#include "ui/code_list_editor.h"
#include "ui/form_parts.h"
#include "ui/table_error.h"

namespace lanshan::evaluation {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

}  // namespace

CmtfitCombo1::CmtfitCombo1(ui::Context& ctx, std::string kind, QWidget* parent)
    : SystemForm(ctx, {"CMTFIT_COMBO1", QString(), {}}, parent), kind_(text::trim(kind)) {
  committee_ = new ui::CodeListEditor(QStringLiteral("SPECGRP"), this);
  committee_->setGuidance(u(CmtCombo::kCommitteeGuidance));
  committee_->fitNames(30);
  // The code is copied only when something is chosen, so leaving the field without a choice does
  // not overwrite specgrpcode_. The activated signal below does the same at the moment of the
  // pick.
  committee_->onLeave = [this] {
    if (committee_->hasChoice()) specgrpcode_ = committee_->chosenCode();
  };
  connect(committee_, &QComboBox::activated, this, [this] {
    if (committee_->hasChoice()) specgrpcode_ = committee_->chosenCode();
  });
  fields().add(*committee_);
  auto* panel = ui::messagePanel(*this);
  auto* ok = ui::formButton(QStringLiteral("cmdOk"), QStringLiteral("确认"), this);
  auto* quit = ui::formButton(QStringLiteral("cmdQuit"), QStringLiteral("退出"), this);
  fields().addPassThrough(quit);
  fields().guardButtons();
  connect(ok, &QPushButton::clicked, this, &CmtfitCombo1::confirm);
  connect(quit, &QPushButton::clicked, this, &CmtfitCombo1::quit);
  ui::FieldFocus::tabOrder({committee_, ok, quit});

  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("评委会名称"), this));
  row->addWidget(committee_);
  row->addWidget(panel);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(quit);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addLayout(buttons);
  refill();
}

// An activation that arrives while the dialog is leaving must not refill it, since that would
// empty the code confirm() has just accepted. The event goes on to the base class in either case.
bool CmtfitCombo1::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !leaving()) refill();
  return SystemForm::event(e);
}

// The local vector starts empty, so a failed read ends in an empty list instead of leaving the
// earlier committees on show.
void CmtfitCombo1::refill() {
  specgrpcode_.clear();
  std::vector<MemberCommittee> committees;
  ui::guarded(context().interaction, this, [&] {
    committees = MemberCommittees::load(data::TableCatalogue::open(
        context().places, context().state.folders, data::TableCatalogue::kCmtspecgrp));
  });
  // Only the first kCommittees in table order are offered: of 230 committees the last 30 are cut,
  // while 200 or fewer stay as they are.
  if (committees.size() > kCommittees) committees.resize(kCommittees);
  committee_->setList(MemberCommittees::list(committees));
}

// Without a committee the dialog stays open, so an accepted result goes with a code that is not
// empty.
void CmtfitCombo1::confirm() {
  if (specgrpcode_.empty()) {
    context().interaction.stop(this, u(CmtCombo::kIncomplete), u(CmtCombo::kTitle));
    return;
  }
  leave(QDialog::Accepted);
}

// The code is emptied before leaving, so a caller reading committeeCode() after a rejection gets
// no committee.
void CmtfitCombo1::quit() {
  specgrpcode_.clear();
  leave(QDialog::Rejected);
  context().menuBar(true);
}

}  // namespace lanshan::evaluation
