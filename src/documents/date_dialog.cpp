/*
 * Builds the date form that the concrete dialogs share: three boxes bound to a DateEntry and one
 * button that hands over to the derived class's confirm.
 */
#include "documents/date_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/year_month_editor.h"

namespace lanshan::documents {

DateDialog::DateDialog(ui::Context& ctx, const char* name, const QString& title,
                       const QString& caption, const text::Date& today, QWidget* parent)
    : SystemForm(ctx, {name, title, {}}, parent), ctx_(ctx), today_(today) {
  date_ = new ui::YearMonthEditor(QStringLiteral("DATE"), true, this);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));

  auto* row = new QHBoxLayout;
  if (!caption.isEmpty()) row->addWidget(new QLabel(caption, this));
  row->addWidget(date_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(ok_);

  // The boxes have to be bound before load below can preset them.
  for (ui::TextEditor* box : {date_->year(), date_->month(), date_->day()}) {
    binding_.bind(*box);
    fields().add(*box);
  }
  fields().addPassThrough(ok_);
  binding_.load(DateEntry::of(today));
  // The virtual call happens at the click, after construction, so it reaches the derived class's
  // confirm.
  connect(ok_, &QPushButton::clicked, this, [this] { confirm(); });
}

// Returns the texts as typed; nothing is checked here and result_ is not set.
DateEntry DateDialog::typed() {
  DateEntry entry;
  binding_.read(entry);
  return entry;
}

}  // namespace lanshan::documents
