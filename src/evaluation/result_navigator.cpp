#include "evaluation/result_navigator.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/display_boxes.h"
#include "ui/grid_rows.h"
#include "ui/option_editor.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"

namespace lanshan::evaluation {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

std::string thisYear() {
  return QDate::currentDate().toString(QStringLiteral("yyyy")).toStdString();
}

QPushButton* button(QWidget* form, const char* caption, const char* name) {
  auto* b = new QPushButton(q(caption), form);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

ResultNavigator::ResultNavigator(ui::Context& ctx, const Design& design,
                                 const ResultCondition& condition, std::uint32_t total,
                                 QWidget* parent)
    : SystemForm(ctx, {design.formName, q(design.title), {}}, parent),
      design_(design),
      store_(ctx.places, ctx.state.folders) {
  navigation_ = std::make_unique<ResultNavigation>(
      store_, ResultNavigation::Setup{design.rule, design.role, design.order, condition, total,
                                      ctx.state.usercode, thisYear});
  build();
  bool any = false;
  setLoaded(ui::guarded(ctx.interaction, this, [&] { any = navigation_->open(); }) && any);
  if (loaded()) showApplicant();
}

ResultNavigator::~ResultNavigator() = default;

void ResultNavigator::build() {
  const ui::DisplayBoxes box(this);
  auto* grid = new QGridLayout;
  ui::GridRows rows(grid);

  serial_ = box.sized("SERIALNO", 4, "");
  binding_.bind(*serial_);
  total_ = new QLabel(this);
  total_->setObjectName(QStringLiteral("TOTAL"));
  auto* serialRow = new QWidget(this);
  auto* serialLayout = new QHBoxLayout(serialRow);
  serialLayout->setContentsMargins(0, 0, 0, 0);
  serialLayout->addWidget(serial_);
  serialLayout->addWidget(total_);
  serialLayout->addStretch();
  rows.put({box.label("序号"), serialRow});

  for (const Identity& id : design_.identity) {
    auto* b = box.sized(id.name, id.bytes, "");
    binding_.bind(*b);
    rows.put({box.label(id.caption), b});
  }

  const ResultRule& rule = *design_.rule;
  const std::string field = rule.resultField();
  result_ = new ui::OptionEditor(
      QString::fromLatin1(rule.resultField()),
      {{QString::fromStdString(field + "1"), q(rule.firstCaption()), "1", {}},
       {QString::fromStdString(field + "2"), q(rule.secondCaption()), "2", {}}},
      this);
  fields().add(*result_);
  // Neither option shows as no button checked, which an exclusive group
  // cannot be set to by a value.
  ui::DraftBinding<ShownResult>::Hooks options;
  options.show = [this](const ShownResult& d) {
    result_->clear();
    result_->setValue(d.option);
  };
  binding_.bind(*result_, "RESULT", std::move(options));
  rows.put({box.label(design_.resultCaption), result_});

  audited_ = box.tick("AUDITED", "", false);
  binding_.bind(*audited_);
  rows.put({box.label("是否已审核"), audited_});
  rows.end();

  previous_ = button(this, "前一位", "cmdPrev");
  next_ = button(this, "后一位", "cmdNext");
  quit_ = button(this, "退出", "cmdQuit");
  fields().addPassThrough(quit_);
  connect(previous_, &QPushButton::clicked, this, &ResultNavigator::back);
  connect(next_, &QPushButton::clicked, this, &ResultNavigator::forward);
  connect(quit_, &QPushButton::clicked, this, &ResultNavigator::quit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(previous_);
  buttons->addWidget(next_);
  if (design_.role == ResultNavigation::Role::Audit) {
    audit_ = button(this, "审核确认", "cmdCheck");
    connect(audit_, &QPushButton::clicked, this, &ResultNavigator::toggleAudit);
    buttons->addWidget(audit_);
  }
  buttons->addWidget(quit_);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  std::vector<QWidget*> order{result_->button(0), result_->button(1), previous_, next_};
  if (audit_) order.push_back(audit_);
  order.push_back(quit_);
  ui::FieldFocus::tabOrder(order);
}

bool ResultNavigator::showsSpecialty() const {
  for (const Identity& id : design_.identity)
    if (std::string_view(id.name) == "DSPEC") return true;
  return false;
}

void ResultNavigator::showApplicant() {
  const ResultNavigation& nav = *navigation_;
  ShownResult shown;
  ui::guarded(context().interaction, this,
              [&] { shown = ShownResult::of(nav, store_, showsSpecialty()); });
  binding_.load(shown);
  total_->setText(QStringLiteral("/ ") + QString::number(nav.total()));
  const bool editable = nav.editable();
  for (std::size_t i = 0; i < result_->size(); ++i) result_->button(i)->setEnabled(editable);
  previous_->setEnabled(nav.canGoBack());
  if (audit_) audit_->setText(q(nav.audited() ? "消除审核" : "审核确认"));
  QWidget* focus = focusWidget();
  if (!focus || !focus->isEnabled()) {
    if (editable)
      result_->button(nav.chosen() == ResultOption::Second ? 1 : 0)->setFocus();
    else
      next_->setFocus();
  }
}

void ResultNavigator::readChoice() {
  ShownResult chosen;
  binding_.read(chosen);
  if (chosen.option == "1") navigation_->choose(ResultOption::First);
  if (chosen.option == "2") navigation_->choose(ResultOption::Second);
}

template <class Step>
void ResultNavigator::step(Step&& work) {
  if (!ui::guarded(context().interaction, this, std::forward<Step>(work))) {
    leave(QDialog::Rejected);
    return;
  }
  if (navigation_->closed())
    leave(QDialog::Accepted);
  else
    showApplicant();
}

void ResultNavigator::forward() {
  step([&] {
    readChoice();
    navigation_->forward();
  });
}

void ResultNavigator::back() {
  step([&] {
    readChoice();
    navigation_->back();
  });
}

void ResultNavigator::quit() {
  step([&] {
    readChoice();
    navigation_->quit();
  });
}

void ResultNavigator::toggleAudit() {
  step([&] { navigation_->toggleAudit(); });
}

}  // namespace lanshan::evaluation
