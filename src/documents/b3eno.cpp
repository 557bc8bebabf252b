/*
 * Builds the range form, fills its two boxes from the document counter and starts a print run at
 * each confirmation. Typed text travels from the editors through the binding into a B3enoEntry,
 * whose values become the bounds of a B3enoRun. The outcome is kept in last_ for the caller to
 * look at.
 */
#include "documents/b3eno.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "documents/document_counter.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::documents {

B3eno::B3eno(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"B3ENO", QStringLiteral("待打印文号段设定"), {}}, parent), ctx_(ctx) {
  using Kind = ui::TextEditor::Kind;
  first_ = new ui::TextEditor(QStringLiteral("BFILENO_TEXT"), 8, Kind::Digits, this);
  lastBox_ = new ui::TextEditor(QStringLiteral("EFILENO_TEXT"), 8, Kind::Digits, this);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral("起始文号"), this), 0, 0);
  boxes->addWidget(first_, 0, 1);
  boxes->addWidget(new QLabel(QStringLiteral("终止文号"), this), 1, 0);
  boxes->addWidget(lastBox_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addLayout(buttons);

  // Both editors are bound before the binding loads the opening values into them further down.
  binding_.bind(*first_);
  binding_.bind(*lastBox_);
  fields().add(*first_);
  fields().add(*lastBox_);
  fields().addPassThrough(ok_);
  fields().addPassThrough(cancel);
  ui::FieldFocus::tabOrder({first_, lastBox_, ok_, cancel});

  B3enoEntry entry;
  // The counter is read under the guard, and its success is passed on to setLoaded. If reading
  // fails, the entry stays empty and the boxes are loaded blank.
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    entry.first = entry.last =
        B3enoEntry::lastIssued(DocumentCounter(ctx.places, ctx.state.folders).next());
  }));
  binding_.load(entry);
  connect(ok_, &QPushButton::clicked, this, &B3eno::confirm);
  connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void B3eno::confirm() {
  B3enoEntry entry;
  binding_.read(entry);
  // Each press makes a new run with its own copy of output_, so an output set between two presses
  // counts from the next one.
  B3enoRun run(NoticeContext{ctx_.places, ctx_.state.folders, ctx_.state.mycompcode,
                             ctx_.interaction, this},
               output_);
  // An empty box counts as 0. With 20020001 in the first box and nothing in the last, the range is
  // reversed: no number is visited and nothing is printed, yet the work and page tables are still
  // emptied.
  last_ = run.run(B3enoEntry::valueOf(entry.first), B3enoEntry::valueOf(entry.last));
}

}  // namespace lanshan::documents
