#include "admin/firstadd.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/initial_committee_editor.h"

namespace lanshan::admin {

namespace {
const QString kTitle = QStringLiteral("系统提示");
}

Firstadd::Firstadd(ui::Context& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      store_(InitialCommitteeStore::pathsFor(ctx.places, ctx.state.folders)) {
  setObjectName("FIRSTADD");
  setWindowTitle(QStringLiteral("初评会增加"));
  auto* layout = new QVBoxLayout(this);
  editor_ = new InitialCommitteeEditor(this);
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
  connect(exit, &QPushButton::clicked, this, &Firstadd::leave);
  ctx_.state.syshelpcode = "841";
  reset();
}

void Firstadd::reset() {
  editor_->clear();
  try {
    editor_->setCandidates(store_.candidatesForAdd());
  } catch (const table::TableError& e) {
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
  ctx_.state.syshelpcode = "841";
}

void Firstadd::leave() {
  ctx_.state.syshelpcode = "001";
  close();
}

}  // namespace lanshan::admin
