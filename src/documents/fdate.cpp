/*
 * Takes the signing date as typed and closes at once, leaving the check for a blank date to the
 * caller, as Fwlist::issue() does.
 */
#include "documents/fdate.h"

#include "documents/document_dates.h"

namespace lanshan::documents {

Fdate::Fdate(ui::Context& ctx, const text::Date& today, QWidget* parent)
    : DateDialog(ctx, "FDATE", QStringLiteral("文件签发时间"), QString(), today, parent) {}

void Fdate::confirm() {
  const DateEntry entry = typed();
  result_ = DocumentDates::signing(entry.year, entry.month, entry.day);
  leave();
}

}  // namespace lanshan::documents
