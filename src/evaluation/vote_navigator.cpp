/*
 * Builds the form around a VoteNavigation and sends each button through step(), which makes the
 * move, reports a refusal, and then closes the form or refreshes it with showApplicant(). Typed
 * text goes into the navigation as it is entered and the widgets are loaded back from it, so the
 * navigation holds the state. The order in the constructor matters: navigation_ must exist before
 * build() reads its role, and the widgets must exist before showApplicant() fills them.
 */
#include "evaluation/vote_navigator.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "data/perbase.h"
#include "evaluation/navigator_frame.h"
#include "ui/display_boxes.h"
#include "ui/grid_rows.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"

namespace lanshan::evaluation {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

constexpr std::array<const char*, 4> kCountCaptions = {"评委会总人数", "赞成人数", "反对人数",
                                                       "弃权人数"};

}  // namespace

VoteNavigator::VoteNavigator(ui::Context& ctx, const char* formName, const char* title,
                             VoteNavigation::Role role, const ResultCondition& condition,
                             std::uint32_t total, QWidget* parent)
    : SystemForm(ctx, {formName, q(title), {}}, parent), store_(ctx.places, ctx.state.folders) {
  // The navigation keeps a reference to store_. store_ is declared before navigation_, so it is
  // built first and destroyed last.
  navigation_ = std::make_unique<VoteNavigation>(
      store_, VoteNavigation::Setup{role, condition, total, ctx.state.usercode});
  build();
  bool any = false;
  // guarded runs open() before `any` is read. The form counts as loaded only when the read
  // succeeded and somebody meets the condition.
  setLoaded(ui::guarded(ctx.interaction, this, [&] { any = navigation_->open(); }) && any);
  if (loaded()) showApplicant();
}

VoteNavigator::~VoteNavigator() = default;

void VoteNavigator::build() {
  const bool audit = navigation_->role() == VoteNavigation::Role::Audit;
  const ui::DisplayBoxes box(this);
  auto* grid = new QGridLayout;
  ui::GridRows rows(grid);

  frame_.putSerialRow(*this, box, rows);
  binding_.bind(*frame_.serial);

  struct Shown {
    const char* name;
    const char* caption;
    int bytes;
  };
  for (const Shown& s : {Shown{"BAGNO", "袋号", 4}, Shown{"NAME", "姓名", data::Perbase::width("NAME")},
                         Shown{"PGRESULT", "破格结论", 6}, Shown{"DBRESULT", "测试成绩", 10}}) {
    auto* b = box.sized(s.name, s.bytes, "");
    binding_.bind(*b);
    rows.put({box.label(s.caption), b});
  }
  audited_ = box.tick("AUDITED", "", false);
  binding_.bind(*audited_);
  rows.put({box.label("是否已审核"), audited_});

  // The index i ties together the field name, the caption, the widget and the navigation's box, so
  // all four arrays must keep the same order.
  for (std::size_t i = 0; i < counts_.size(); ++i) {
    const char* count = VoteNavigation::kCountFields[i];
    ui::TextEditor* b = nullptr;
    if (audit) {
      b = box.sized(count, data::Perbase::width(count), "");
    } else {
      b = new ui::TextEditor(data::Perbase::structure(), count, ui::TextEditor::Kind::Digits, this);
      fields().add(*b);
      // textEdited is emitted for the operator's typing but not for setText, so filling the boxes
      // from code does not mark the applicant as changed. The index is captured by value because
      // the loop variable ends with its pass.
      connect(b, &QLineEdit::textEdited, this,
              [this, i](const QString& text) { navigation_->type(i, text.toStdString()); });
    }
    binding_.bind(*b);
    counts_[i] = b;
    rows.put({box.label(kCountCaptions[i]), b});
  }
  if (audit) {
    auto* verdict = box.sized("TPRESULT", 6, "");
    binding_.bind(*verdict);
    rows.put({box.label("评审结论"), verdict});
  }
  rows.end();

  frame_.makeButtons(*this, audit);
  connect(frame_.previous, &QPushButton::clicked, this,
          [this] { step([this] { return navigation_->back(); }); });
  connect(frame_.next, &QPushButton::clicked, this,
          [this] { step([this] { return navigation_->forward(); }); });
  connect(frame_.quit, &QPushButton::clicked, this,
          [this] { step([this] { return navigation_->quit(); }); });
  if (audit) {
    connect(frame_.audit, &QPushButton::clicked, this, [this] {
      // toggleAudit() returns nothing, so Shown is reported to make step() call showApplicant(),
      // which brings the tick and the frame up to date.
      step([this] {
        navigation_->toggleAudit();
        return VoteNavigation::Step::Shown;
      });
    });
  }
  frame_.layOut(*this, grid);

  std::vector<QWidget*> order;
  if (!audit)
    for (auto* b : counts_) order.push_back(b);
  order.push_back(frame_.previous);
  order.push_back(frame_.next);
  // The audit button is null in maintenance and must not enter the tab order there.
  if (frame_.audit) order.push_back(frame_.audit);
  order.push_back(frame_.quit);
  ui::FieldFocus::tabOrder(order);
}

// Called on opening and after each step that neither closed the form nor was refused. It reloads
// all bound widgets from the navigation, then settles which are enabled and where the focus goes.
void VoteNavigator::showApplicant() {
  const VoteNavigation& nav = *navigation_;
  binding_.load(ShownVote::of(nav));
  const bool editable = nav.editable();
  if (nav.role() == VoteNavigation::Role::Maintain)
    for (auto* b : counts_) b->setEnabled(editable);
  frame_.show(nav.total(), nav.canGoBack(), nav.audited());
  // The counts of each applicant are typed from the total on; past an
  // applicant whose counts cannot be changed the focus stays on the buttons.
  QWidget* focus = focusWidget();
  if (editable)
    counts_[0]->setFocus();
  else if (!focus || !focus->isEnabled() || std::find(counts_.begin(), counts_.end(), focus) !=
                                                 counts_.end())
    frame_.next->setFocus();
}

// The refusal message comes before the test for closed(), because a refused quit() returns Refused
// with the navigator already closed: the operator sees the message and the form then closes as
// accepted. A failure caught by guarded closes it as rejected.
template <class Step>
void VoteNavigator::step(Step&& work) {
  VoteNavigation::Step result = VoteNavigation::Step::Shown;
  if (!ui::guarded(context().interaction, this, [&] { result = work(); })) {
    leave(QDialog::Rejected);
    return;
  }
  if (result == VoteNavigation::Step::Refused)
    context().interaction.stop(this, q(kWrongCounts), QStringLiteral("系统提示"));
  if (navigation_->closed()) {
    leave(QDialog::Accepted);
    return;
  }
  if (result == VoteNavigation::Step::Refused) {
    // An audited applicant can be refused too, but its boxes are disabled, so the focus is left
    // where it is.
    if (navigation_->editable()) counts_[0]->setFocus();
    return;  // the typed values stay
  }
  showApplicant();
}

}  // namespace lanshan::evaluation
