/*
 * Modifies one initial committee. The constructor keeps a copy of it in old_ and fills the editor
 * with its code, name and members. old_ stays unchanged while the operator edits: save() passes it
 * to the store beside the new draft, and openOn() compares it to find a form already open on the
 * same committee. Leaving the form emits closed, on which the list reads its rows again.
 */
#include "admin/firstmod.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/initial_committee_editor.h"

namespace lanshan::admin {

namespace {
const QString kTitle = QStringLiteral("系统提示");
}

namespace {

ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.modal = false;  // the list it was chosen from stays usable
  return {"FIRSTMOD", QStringLiteral("初评会修改"), b};
}

}  // namespace

Firstmod::Firstmod(ui::Context& ctx, InitialCommittee committee, QWidget* parent)
    : SystemForm(ctx, options(), parent),
      ctx_(ctx),
      store_(InitialCommitteeStore::pathsFor(ctx.places, ctx.state.folders)),
      old_(std::move(committee)) {
  auto* layout = new QVBoxLayout(this);
  editor_ = new InitialCommitteeEditor(this);
  for (ui::FieldEditor* e : editor_->editors()) fields().add(*e);
  layout->addWidget(editor_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("确定"), this);
  ok->setObjectName("OK");
  auto* exit = new QPushButton(QStringLiteral("退出"), this);
  exit->setObjectName("EXIT");
  buttons->addWidget(ok);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &Firstmod::save);
  fields().addPassThrough(exit);
  connect(exit, &QPushButton::clicked, this, [this] { leave(); });

  // The editor gets the second and third characters of the code, so "105" is shown as "05". A
  // one-character code gives an empty text, and so does an empty one, for which substr(1, 2) would
  // throw.
  editor_->show({old_.code.size() > 1 ? old_.code.substr(1, 2) : "", old_.name, {}});
  try {
    editor_->setCandidates(store_.candidatesForModify());
    editor_->setChosen(store_.membersOf(old_));
  } catch (const table::TableError& e) {
    // Without its rows the form would save the committee empty.
    ok->setEnabled(false);
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), kTitle);
  }
}

Firstmod* Firstmod::openOn(const InitialCommittee& committee) {
  // The search covers the whole application, because a form can outlive the list that opened it.
  // Forms with a parent are found too, as they are windows.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* form = qobject_cast<Firstmod*>(w);
    if (form && form->isVisible() && form->old_ == committee) return form;
  }
  return nullptr;
}

void Firstmod::save() {
  const CommitteeOutcome outcome = store_.modify(old_, editor_->draft());
  // After a refusal the form stays open with the edits, so the operator can correct them and
  // confirm again.
  if (!outcome.done()) {
    ctx_.interaction.stop(this, QString::fromStdString(outcome.message), kTitle);
    return;
  }
  ctx_.interaction.stop(this, QStringLiteral("修改完成！"), kTitle);
  leave();
}

void Firstmod::aboutToLeave(int) { emit closed(); }

}  // namespace lanshan::admin
