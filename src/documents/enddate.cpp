/*
 * Asks for a committee's evaluation date and refuses to close on one that
 * DocumentDates::evaluation() rejects. The result is set only after that check.
 */
#include "documents/enddate.h"

#include "documents/document_dates.h"
#include "ui/year_month_editor.h"

namespace lanshan::documents {

Enddate::Enddate(ui::Context& ctx, const text::Date& today, QWidget* parent)
    : DateDialog(ctx, "ENDDATE", QString(), QStringLiteral("评审日期："), today, parent) {}

void Enddate::confirm() {
  const DateEntry entry = typed();
  const auto date = DocumentDates::evaluation(entry.year, entry.month, entry.day, today_);
  if (!date) {
    ctx_.interaction.stop(this, QString::fromUtf8(DocumentDates::kRefused),
                          QString::fromUtf8(DocumentDates::kTitle));
    // The form stays open with the typed date, and the cursor returns to the year for another try.
    dateField()->year()->setFocus(Qt::OtherFocusReason);
    return;
  }
  result_ = *date;
  leave();
}

}  // namespace lanshan::documents
