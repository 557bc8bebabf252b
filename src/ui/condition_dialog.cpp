/*
 * Ties two code lists to the focus handling of the form, so that moving into or out of a list
 * updates the stored codes. Each private enter or leave step changes the codes first and then
 * calls the virtual hook of the subclass, which therefore sees the new state. A subclass adds its
 * rows and then calls finishLayout(), which puts the grid into the form.
 */
#include "ui/condition_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/code_list_editor.h"

namespace lanshan::ui {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

ConditionDialog::ConditionDialog(Context& ctx, const Options& options, const Captions& captions,
                                 QWidget* parent)
    : SystemForm(ctx, options, parent), captions_(captions) {
  level_ = new CodeListEditor(QStringLiteral("LEVEL"), this);
  level_->setGuidance(q(kLevelGuidance));
  level_->onEnter = [this] { enterLevel(); };
  level_->onLeave = [this] { leaveLevel(); };
  committee_ = new CodeListEditor(QStringLiteral("SPECGRP"), this);
  committee_->setGuidance(q(kCommitteeGuidance));
  committee_->onEnter = [this] { enterCommittee(); };
  committee_->onLeave = [this] { leaveCommittee(); };
  fields().add(*level_);
  fields().add(*committee_);

  frame_ = ConditionFrame::make(*this);
  // The lambda delays the virtual call until a click, when the subclass that implements
  // confirmed() has been constructed.
  connect(frame_.confirm, &QPushButton::clicked, this, [this] { confirmed(); });
  connect(frame_.quit, &QPushButton::clicked, this, &ConditionDialog::quit);

  rows_ = new QGridLayout;
}

std::string ConditionDialog::committeeName() const { return committee_->chosenName(); }

void ConditionDialog::setLevels(data::CodeList levels) { level_->setList(std::move(levels)); }

void ConditionDialog::addRow(const QString& caption, QWidget* field) {
  rows_->addWidget(new QLabel(caption, this), rowCount_, 0);
  rows_->addWidget(field, rowCount_, 1, Qt::AlignLeft);
  ++rowCount_;
}

void ConditionDialog::addLevelRows() {
  addRow(captions_.level, level_);
  addRow(captions_.committee, committee_);
}

void ConditionDialog::finishLayout() { frame_.layOut(*this, rows_); }

void ConditionDialog::enterLevel() {
  committee_->clearAll();
  specgrpcode_.clear();
  // Choosing the same level again would otherwise match offeredFor_ and skip setList() for the box
  // just cleared.
  offered_ = false;
  levelEntered();
}

void ConditionDialog::leaveLevel() {
  // With nothing chosen the earlier code stays, so levelCode() may still return the level of a
  // previous visit.
  if (level_->hasChoice()) levelcode_ = level_->chosenCode();
  levelLeft();
}

void ConditionDialog::enterCommittee() {
  if (levelcode_.empty()) {
    // complain() marks this entry as refused, so leaveCommittee() does not run for it.
    fields().complain(q(kNoLevel), level_);
    return;
  }
  if (!offered_ || offeredFor_ != levelcode_) {
    static const data::CodeList none;
    // Calling an empty std::function throws, so a dialog without a source offers an empty list.
    committee_->setList(committees_ ? committees_(levelcode_) : none);
    specgrpcode_.clear();
    offeredFor_ = levelcode_;
    offered_ = true;
  }
  committeeEntered();
}

void ConditionDialog::leaveCommittee() {
  if (committee_->hasChoice()) specgrpcode_ = committee_->chosenCode();
  committeeLeft();
}

void ConditionDialog::quit() {
  leave(QDialog::Rejected);
  context().menuBar(true);
}

}  // namespace lanshan::ui
