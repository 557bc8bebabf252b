/*
 * Asks for a range of certificate serials, fills a work table for it and sends that table to the
 * report output. The counter is read once on opening and supplies the prefix shown, the proposed
 * range and the basis of each print run. Both buttons go through print(), which differs only in
 * the table filled and the report used. openFromMenu() is the entry that checks first whether
 * there is anything to print.
 */
#include "documents/zsno.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "data/table_catalogue.h"
#include "documents/certificate_counter.h"
#include "documents/certificate_number.h"
#include "documents/certificate_print_run.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::documents {

namespace {

text::Date todayDate() {
  const QDate d = QDate::currentDate();
  return {d.year(), d.month(), d.day()};
}

}  // namespace

Zsno::Zsno(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"ZSNO", QStringLiteral("打印青禾市2011版初级证书--号段设定"), {}}, parent),
      ctx_(ctx),
      today_(todayDate()) {
  // counter_ stays empty when the counter has no last number or the read fails; the code below
  // still builds the form from it.
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    counter_ = CertificateCounter(ctx.places, ctx.state.folders).last().value_or("");
  }));
  // The X stands in the label for the level digit, which varies by certificate; the boxes take
  // only the serial.
  const QString prefix = QString::fromStdString(CertificateNumber::prefix(counter_)) + "X";
  using Kind = ui::TextEditor::Kind;
  first_ = new ui::TextEditor(QStringLiteral("BZSNO_TEXT"), 5, Kind::Digits, this);
  last_ = new ui::TextEditor(QStringLiteral("EZSNO_TEXT"), 5, Kind::Digits, this);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  roster_ = new QPushButton(QStringLiteral("查看名册"), this);
  roster_->setObjectName(QStringLiteral("cmdRoster"));
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral("起始证书号：") + prefix, this), 0, 0);
  boxes->addWidget(first_, 0, 1);
  boxes->addWidget(new QLabel(QStringLiteral("终止证书号：") + prefix, this), 1, 0);
  boxes->addWidget(last_, 1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(roster_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(boxes);
  layout->addWidget(new QLabel(QStringLiteral("（注：X为级别代码，可为4或5）"), this));
  layout->addLayout(buttons);

  binding_.bind(*first_);
  binding_.bind(*last_);
  fields().add(*first_);
  fields().add(*last_);
  fields().addPassThrough(ok_);
  fields().addPassThrough(roster_);
  fields().addPassThrough(cancel);
  ui::FieldFocus::tabOrder({first_, last_, ok_, roster_, cancel});

  // Proposes everything from serial 1 to the counter's serial. A counter without a readable serial
  // gives 0 as the end.
  ZsnoEntry entry;
  entry.first = CertificateNumber::serialText(1);
  entry.last = CertificateNumber::serialText(CertificateNumber::serial(counter_).value_or(0));
  binding_.load(entry);
  connect(ok_, &QPushButton::clicked, this, [this] {
    // Disabled before printing starts, and nothing in this class enables it again, so certificates
    // are printed once per opening. The roster button stays enabled.
    ok_->setEnabled(false);
    print(false);
  });
  connect(roster_, &QPushButton::clicked, this, [this] { print(true); });
  connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

// Works in two guarded steps, filling the table and then opening it, and a failure in either ends
// the run before any output.
void Zsno::print(bool roster) {
  ZsnoEntry entry;
  binding_.read(entry);
  const CertificatePrintRun run(ctx_.places, ctx_.state.folders, counter_);
  CertificatePrintRun::Filled filled;
  if (!ui::guarded(ctx_.interaction, this, [&] {
        filled = run.fill(roster ? CertificatePrintRun::Table::Roster
                                 : CertificatePrintRun::Table::Certificates,
                          ZsnoEntry::valueOf(entry.first), ZsnoEntry::valueOf(entry.last), today_);
      }))
    return;
  // An empty range ends here, without a message or a preview.
  if (filled.rows == 0) return;
  // Shared warnings are shown together, one to a line, and do not stop the printing.
  if (!filled.sharedWarnings.empty()) {
    QStringList lines;
    for (const auto& w : filled.sharedWarnings) lines << QString::fromStdString(w);
    ctx_.interaction.message(this, lines.join('\n'), QString::fromUtf8(kTitle),
                             ui::Icon::Exclamation, ui::Buttons::Ok);
  }
  // Optional because the table is opened inside the guarded lambda but must live on until the
  // output has run.
  std::optional<table::Table> rows;
  if (!ui::guarded(ctx_.interaction, this, [&] {
        // Must be the table that fill() has just written: kPrzs3 for the roster, kPrzs1 for the
        // certificates.
        rows.emplace(data::TableCatalogue::open(
            ctx_.places, ctx_.state.folders,
            roster ? data::TableCatalogue::kPrzs3 : data::TableCatalogue::kPrzs1));
      }))
    return;
  output_.run(ctx_.interaction, QString::fromUtf8(roster ? kRoster : kCertificates),
              ctx_.places.installation(), *rows, report::ReportVariables::programWide(ctx_.state),
              this);
}

void Zsno::openFromMenu(ui::Context& ctx, QWidget* parent) {
  // Refusal by an open form that holds tables cancels the menu command before any table is opened
  // here.
  if (!ctx.forms().leaveTableHolders()) return;
  std::uint32_t issued = 0;
  if (!ui::guarded(ctx.interaction, parent, [&] {
        issued = data::TableCatalogue::open(ctx.places, ctx.state.folders,
                                            data::TableCatalogue::kPrzc1)
                     .count();
      }))
    return;
  // Zero rows means nothing has been issued, so the form is not even built.
  if (issued == 0) {
    ctx.interaction.message(parent, QString::fromUtf8(kNone), QString::fromUtf8(kTitle),
                            ui::Icon::None, ui::Buttons::Ok);
    return;
  }
  Zsno form(ctx, parent);
  form.run();
}

}  // namespace lanshan::documents
