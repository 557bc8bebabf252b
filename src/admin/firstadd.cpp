/*
 * Adds initial committees one after another in a form that stays open. The constructor sets up the
 * editor and the buttons and ends with reset(), which clears the editor and loads the candidates.
 * save() gives the editor's draft to the store: on success reset() prepares the next entry, on
 * failure the entries stay for correction.
 */
#include "admin/firstadd.h"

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
  b.modal = false;  // the operator adds one committee after another beside the menu
  b.helpTopic = "841";
  return {"FIRSTADD", QStringLiteral("初评会增加"), b};
}

}  // namespace

Firstadd::Firstadd(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, options(), parent),
      ctx_(ctx),
      store_(InitialCommitteeStore::pathsFor(ctx.places, ctx.state.folders)) {
  auto* layout = new QVBoxLayout(this);
  editor_ = new InitialCommitteeEditor(this);
  for (ui::FieldEditor* e : editor_->editors()) fields().add(*e);
  layout->addWidget(editor_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(QStringLiteral("  确    定"), this);
  ok->setObjectName("OK");
  auto* help = new QPushButton(QStringLiteral("查看说明"), this);
  help->setObjectName("HELP");
  auto* exit = new QPushButton(QStringLiteral("退   出"), this);
  exit->setObjectName("EXIT");
  buttons->addWidget(ok);
  buttons->addWidget(help);
  buttons->addWidget(exit);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, &Firstadd::save);
  connect(help, &QPushButton::clicked, this, &Firstadd::helpRequested);
  // Lets the operator reach the exit button whatever the fields hold.
  fields().addPassThrough(exit);
  connect(exit, &QPushButton::clicked, this, [this] { leave(); });
  ctx_.state.syshelpcode = "841";
  // Comes last because it needs the editor and the store.
  reset();
}

void Firstadd::reset() {
  editor_->clear();
  try {
    editor_->setCandidates(store_.candidatesForAdd());
  } catch (const table::TableError& e) {
    // After a failed read no candidates are offered, not even those of an earlier load.
    editor_->setCandidates({});
    ctx_.interaction.stop(this, QString::fromUtf8(e.what()), kTitle);
  }
}

void Firstadd::save() {
  const CommitteeOutcome outcome = store_.add(editor_->draft());
  if (!outcome.done()) {
    ctx_.interaction.stop(this, QString::fromStdString(outcome.message), kTitle);
    return;
  }
  reset();
  // The form is not modal, so another window may have set a different help topic in the meantime.
  ctx_.state.syshelpcode = "841";
}


}  // namespace lanshan::admin
