/*
 * Shows one applicant at a time and turns each button press into a step of the ResultNavigation it
 * owns. The constructor creates the navigation, builds the widgets and then opens the walk. From
 * then on the button handlers go through step(), which closes the form or repaints it with
 * showApplicant(). Data reaches the screen as a ShownResult loaded into the binding, and the
 * operator's option goes back through readChoice(), which has to run before the navigation moves.
 */
#include "evaluation/result_navigator.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "evaluation/navigator_frame.h"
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

}  // namespace

ResultNavigator::ResultNavigator(ui::Context& ctx, const Design& design,
                                 const ResultCondition& condition, std::uint32_t total,
                                 QWidget* parent)
    : SystemForm(ctx, {design.formName, q(design.title), {}}, parent),
      design_(design),
      store_(ctx.places, ctx.state.folders) {
  // The year goes in as a function, not as a string, so it can be asked for when it is needed and
  // a form left open over New Year need not keep the old one.
  navigation_ = std::make_unique<ResultNavigation>(
      store_, ResultNavigation::Setup{design.rule, design.role, design.order, condition, total,
                                      ctx.state.usercode, thisYear});
  build();
  bool any = false;
  // Loading fails in two ways: the guarded call reports an error, or open() returns false. In both
  // cases the boxes are never filled.
  setLoaded(ui::guarded(ctx.interaction, this, [&] { any = navigation_->open(); }) && any);
  if (loaded()) showApplicant();
}

ResultNavigator::~ResultNavigator() = default;

void ResultNavigator::build() {
  const ui::DisplayBoxes box(this);
  auto* grid = new QGridLayout;
  ui::GridRows rows(grid);

  frame_.putSerialRow(*this, box, rows);
  binding_.bind(*frame_.serial);

  for (const Identity& id : design_.identity) {
    auto* b = box.sized(id.name, id.bytes, "");
    binding_.bind(*b);
    rows.put({box.label(id.caption), b});
  }

  const ResultRule& rule = *design_.rule;
  // The field name prefixes both button names, giving "DBRESULT1" and "DBRESULT2" for the ability
  // test. The values "1" and "2" are what ShownResult::option carries.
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
  // The draft field is named explicitly because the editor bears the name of the table field, such
  // as "PGRESULT", while the draft calls it "RESULT" for both rules.
  binding_.bind(*result_, "RESULT", std::move(options));
  rows.put({box.label(design_.resultCaption), result_});

  audited_ = box.tick("AUDITED", "", false);
  binding_.bind(*audited_);
  rows.put({box.label("是否已审核"), audited_});
  rows.end();

  frame_.makeButtons(*this, design_.role == ResultNavigation::Role::Audit);
  connect(frame_.previous, &QPushButton::clicked, this, &ResultNavigator::back);
  connect(frame_.next, &QPushButton::clicked, this, &ResultNavigator::forward);
  connect(frame_.quit, &QPushButton::clicked, this, &ResultNavigator::quit);
  if (frame_.audit)
    connect(frame_.audit, &QPushButton::clicked, this, &ResultNavigator::toggleAudit);
  frame_.layOut(*this, grid);

  // Tab goes from the two options to the stepping buttons, then to the audit button where there is
  // one, and ends at quit.
  std::vector<QWidget*> order{result_->button(0), result_->button(1), frame_.previous,
                              frame_.next};
  if (frame_.audit) order.push_back(frame_.audit);
  order.push_back(frame_.quit);
  ui::FieldFocus::tabOrder(order);
}

bool ResultNavigator::showsSpecialty() const {
  // The names are plain char pointers, so one side is made a string_view to compare the text and
  // not the addresses.
  for (const Identity& id : design_.identity)
    if (std::string_view(id.name) == "DSPEC") return true;
  return false;
}

void ResultNavigator::showApplicant() {
  const ResultNavigation& nav = *navigation_;
  ShownResult shown;
  // If the specialty lookup throws, the assignment never happens and the empty draft is loaded
  // instead.
  ui::guarded(context().interaction, this,
              [&] { shown = ShownResult::of(nav, store_, showsSpecialty()); });
  binding_.load(shown);
  const bool editable = nav.editable();
  for (std::size_t i = 0; i < result_->size(); ++i) result_->button(i)->setEnabled(editable);
  frame_.show(nav.total(), nav.canGoBack(), nav.audited());
  QWidget* focus = focusWidget();
  // Focus stays where it is while its widget is enabled, so pressing the same button repeatedly
  // steps through applicants. Otherwise it goes to the chosen option, to the first one when there
  // is no result, or to the next button when the result cannot be edited.
  if (!focus || !focus->isEnabled()) {
    if (editable)
      result_->button(nav.chosen() == ResultOption::Second ? 1 : 0)->setFocus();
    else
      frame_.next->setFocus();
  }
}

void ResultNavigator::readChoice() {
  ShownResult chosen;
  binding_.read(chosen);
  // With no button checked the option is empty, neither line applies, and the navigation keeps the
  // choice it had.
  if (chosen.option == "1") navigation_->choose(ResultOption::First);
  if (chosen.option == "2") navigation_->choose(ResultOption::Second);
}

template <class Step>
void ResultNavigator::step(Step&& work) {
  // A failed step ends the form as rejected without repainting. A step that closed the navigation
  // ends it as accepted.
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
  // The buttons' state is not handed over here, so the repaint afterwards shows the choice the
  // navigation holds.
  step([&] { navigation_->toggleAudit(); });
}

}  // namespace lanshan::evaluation
