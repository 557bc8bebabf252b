/*
 * Walks the operator through one received file. The constructor opens the audit and marks the form
 * as not loaded when there is nothing to walk through; otherwise the first show event leads to
 * showCurrent, and each acceptance or refusal passes through next until end reports and prints.
 * The position, the count and the shown record belong to ReceiptAudit, which moves on by itself
 * inside accept and refuse, so the form calls next only after one of them has done so.
 */
#include "exchange/pcheck.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "applicants/applicant_display_panel.h"
#include "exchange/receipt_list_print.h"
#include "exchange/received_file_fault.h"
#include "table/table.h"
#include "ui/table_error.h"

namespace lanshan::exchange {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const char* s) { return QString::fromUtf8(s); }

constexpr const char* kPromptTitle = "系统提示";

ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.menuBarOff = true;
  b.maximised = true;
  return {"PCHECK", q("申报人员数据审核"), b};
}

QString joined(const std::vector<std::string>& lines) {
  QStringList out;
  for (const auto& l : lines) out << q(l);
  return out.join('\n');
}

}  // namespace

void auditReceivedFile(ui::Context& ctx, const std::string& sender,
                       const std::filesystem::path& perbName, QWidget* parent) {
  // The form is a local and is destroyed as soon as run returns.
  Pcheck form(ctx, sender, perbName, parent);
  form.run();
}

Pcheck::Pcheck(ui::Context& ctx, const std::string& sender, const std::filesystem::path& perbName,
               QWidget* parent)
    : SystemForm(ctx, options(), parent), audit_(ctx.places, ctx.state, sender, perbName) {
  build();
  const AuditOpening opening = audit_.open();
  if (opening.kind == AuditOpening::Kind::Failed) {
    ctx.interaction.stop(this, q(opening.message), q(ui::kSystemInfo));
    setLoaded(false);
  } else if (opening.kind == AuditOpening::Kind::Empty) {
    // Nothing left to audit after the first activation: the audit ends as
    // after the last record, having received nobody.
    ctx.interaction.stop(this, q(audit_.endMessage()), q(ui::kSystemInfo));
    setLoaded(false);
  }
}

void Pcheck::build() {
  // The widgets are children of the form, so Qt deletes them with it; the member pointers own
  // nothing.
  panel_ = new applicants::ApplicantDisplayPanel({}, this);
  photo_ = new QLabel(this);
  photo_->setObjectName("PHOTO");
  photo_->setFixedSize(120, 148);
  photo_->setScaledContents(true);

  auto named = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    return l;
  };
  progress_ = named("PROGRESS");
  verdict_ = named("VERDICT");
  received_ = named("RECEIVED");
  received_->setText("0");
  auto* counters = new QGridLayout;
  counters->addWidget(new QLabel(q("当前审核进程："), this), 0, 0);
  counters->addWidget(progress_, 0, 1);
  counters->addWidget(new QLabel(q("自动审核结果："), this), 1, 0);
  counters->addWidget(verdict_, 1, 1);
  counters->addWidget(new QLabel(q("已接收人数："), this), 2, 0);
  counters->addWidget(received_, 2, 1);

  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(q(caption), this);
    b->setObjectName(name);
    // In a dialog an auto-default button answers the Enter key; switched off, a stray Enter does
    // not press one that way.
    b->setAutoDefault(false);
    return b;
  };
  accept_ = button("cmdAccept", "接收");
  refuse_ = button("cmdRefuse", "拒绝");
  quit_ = button("cmdQuit", "退出");
  connect(accept_, &QPushButton::clicked, this, [this] { acceptShown(); });
  connect(refuse_, &QPushButton::clicked, this, [this] { refuseShown(); });
  connect(quit_, &QPushButton::clicked, this, [this] { leave(); });

  auto* side = new QVBoxLayout;
  side->addWidget(photo_);
  side->addLayout(counters);
  side->addStretch();
  side->addWidget(accept_);
  side->addWidget(refuse_);
  side->addWidget(quit_);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(panel_, 1);
  layout->addLayout(side);
}

void Pcheck::showEvent(QShowEvent* event) {
  SystemForm::showEvent(event);
  // A window can get several show events. Only the first may start the walk, or the current record
  // would be judged again and its messages repeated.
  if (activated_) return;
  activated_ = true;
  // Record 1 once the window is up, so that its messages stand over it.
  QTimer::singleShot(0, this, [this] {
    // The form may already be closing when the queued call runs.
    if (!leaving()) showCurrent();
  });
}

void Pcheck::setVerdict(const QString& verdict, bool canAccept) {
  verdict_->setText(verdict);
  accept_->setEnabled(canAccept);
}

void Pcheck::showCurrent() {
  ui::Interaction& says = context().interaction;
  // Points into the audit's own display record, which is gone once the audit shows again or steps;
  // do not keep it beyond this method.
  const AuditedRecord* record = nullptr;
  try {
    record = &audit_.show();
  } catch (const ReceivedFileFault& e) {
    says.stop(this, q(e.what()), q(ui::kSystemInfo));
  } catch (const table::TableError& e) {
    ui::reportTableError(says, this, e);
  }
  // A record that cannot be read or judged ends the whole audit after its message; it is not
  // skipped.
  if (!record) return leave();

  panel_->fill(record->shown);
  if (record->photo)
    photo_->setPixmap(QPixmap(QString::fromStdString(record->photo->string())));
  else
    photo_->clear();
  progress_->setText(QString("%1/%2").arg(audit_.current()).arg(audit_.total()));
  accept_->setEnabled(true);
  // Lines come from the checks or from values that cannot be received, and the audit then leaves
  // eligibility unjudged. The verdict is set before the message, so it already stands in the form
  // while the operator reads.
  if (!record->lines.empty()) {
    setVerdict(q(kNotEligibleVerdict), false);
    says.messshow(this, joined(record->lines), q(ui::kSystemInfo));
    return;
  }
  setVerdict(q(record->eligible ? kEligibleVerdict : kNotEligibleVerdict), record->eligible);
}

// Only Received moves the audit on; every other outcome keeps the same record on display. Three of
// them also shut the accept button, which leaves the operator to refuse or quit.
void Pcheck::acceptShown() {
  ui::Interaction& says = context().interaction;
  const ReceiptOutcome out = audit_.accept(ReceiptMoment::now());
  switch (out.kind) {
    case ReceiptOutcome::Kind::NotEligible:
      says.stop(this, q(kNotEligibleRefusal), q(ui::kSystemInfo));
      accept_->setEnabled(false);
      return;
    case ReceiptOutcome::Kind::DuplicateId:
      says.stop(this, q(kDuplicateIdMessage), q(kDuplicateIdTitle));
      accept_->setEnabled(false);
      return;
    case ReceiptOutcome::Kind::BagNumberFull:
      says.stop(this, q(ReceiptOutcome::kFullMessage), q(ui::kSystemInfo));
      accept_->setEnabled(false);
      return;
    case ReceiptOutcome::Kind::Failed:
      // Nothing was written; the operator may try again.
      says.stop(this, q(out.failure), q(ui::kSystemInfo));
      return;
    case ReceiptOutcome::Kind::Received:
      break;
  }
  // The audit has already stepped past the accepted record, so nothing from here on may rely on
  // it. A missing counter is only told: the receipt stands and the walk goes on.
  received_->setText(QString::number(audit_.received()));
  if (out.counterMissing) says.stop(this, q(ReceiptOutcome::kCounterMissingMessage), q(kPromptTitle));
  next();
}

void Pcheck::refuseShown() {
  verdict_->clear();
  accept_->setEnabled(true);
  // Refusing stores nothing; it only steps the audit.
  audit_.refuse();
  next();
}

void Pcheck::next() {
  if (audit_.finished()) return end();
  showCurrent();
}

void Pcheck::end() {
  ui::Interaction& says = context().interaction;
  says.stop(this, q(audit_.endMessage()), q(ui::kSystemInfo));
  // There is no fill when nobody was received. A fill without rows prints nothing and says
  // nothing, while a failed one is told; in each case the form then leaves.
  if (const auto fill = audit_.fillList()) {
    if (fill->kind == ReceiptListFill::Kind::Filled) {
      if (fill->rows > 0) printList();
    } else {
      says.stop(this, q(fill->message), q(ui::kSystemInfo));
    }
  }
  leave();
}

// Opens the list that end has just had filled, so it must not run before fillList. printer_ stays
// null unless setPrinter was called.
void Pcheck::printList() {
  ui::Context& ctx = context();
  const ReceiptList list(ctx.places, ctx.state);
  const ReceiptListPrint print(ctx.places, ctx.state);
  ui::guarded(ctx.interaction, this, [&] {
    const auto table = list.open();
    const auto vars = print.variables(table, print.departmentOfSender(audit_.sender()));
    print.print(ctx.interaction, table, vars, this, printer_);
  });
}

}  // namespace lanshan::exchange
