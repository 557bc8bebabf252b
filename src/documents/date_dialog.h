#pragma once
// The one-date dialogs of an issuing run (ENDDATE, FDATE): year, month and
// day boxes preset with today's date and one button "确认"; there is no
// other way out. Each dialog says what "确认" accepts.
#include <QWidget>

#include "documents/date_entry.h"
#include "text/dates.h"
#include "ui/context.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QPushButton;

namespace lanshan::ui {
class YearMonthEditor;
}

namespace lanshan::documents {

class DateDialog : public ui::SystemForm {
  Q_OBJECT
 public:
  ui::YearMonthEditor* dateField() const { return date_; }
  QPushButton* okButton() const { return ok_; }
  // The date accepted; blank until "确认" gave one (enddatetmp).
  const text::Date& result() const { return result_; }

 protected:
  DateDialog(ui::Context& ctx, const char* name, const QString& title, const QString& caption,
             const text::Date& today, QWidget* parent);

  DateEntry typed();
  virtual void confirm() = 0;

  ui::Context& ctx_;
  text::Date today_;
  text::Date result_;

 private:
  ui::YearMonthEditor* date_;
  QPushButton* ok_;
  ui::DraftBinding<DateEntry> binding_{DateEntry::fields()};
};

}  // namespace lanshan::documents
