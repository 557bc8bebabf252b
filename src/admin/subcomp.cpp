/*
 * Runs the form in which a subordinate unit is added or an existing one changed. The constructor
 * builds the two editors and binds them before loading them, with a proposed code for a new unit
 * or with the existing unit's own code part and name. Confirming reads both editors and passes
 * them to the store, whose outcome decides the message and whether the form closes. Adding keeps
 * the form open for the next unit, while a completed change closes it.
 */
#include "admin/subcomp.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/unit_code.h"
#include "admin/unit_form_buttons.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::admin {
namespace {

const QString kTitle = QStringLiteral("系统提示");

QString q(const std::string& s) { return QString::fromStdString(s); }

// Only the beginning of the mode counts; text that does not start with "ADD" in capitals means
// modifying.
bool isAdding(const QString& mode) { return mode.startsWith(QStringLiteral("ADD")); }

}  // namespace

QString Subcomp::captionFor(bool levelOne, bool adding) {
  if (levelOne)
    return adding ? QStringLiteral("下一级部门(单位)数据增加")
                  : QStringLiteral("下一级部门(单位)数据修改");
  return adding ? QStringLiteral("下属单位数据增加") : QStringLiteral("下属单位数据修改");
}

Subcomp::Subcomp(ui::Context& ctx, const QString& mode, const data::SubordinateUnit& unit,
                 QWidget* parent)
    : SystemForm(ctx,
                 {"SUBCOMP", captionFor(isLevelOne(ctx.state.mycompcode), isAdding(mode)), {}},
                 parent),
      adding_(isAdding(mode)),
      unit_(unit),
      store_(ctx.places, ctx.state.folders, ctx.state.mycompcode) {
  build();
  if (adding_) {
    std::string proposal;
    // A failure inside the guarded call leaves the proposal empty, and setLoaded() receives the
    // result.
    setLoaded(ui::guarded(ctx.interaction, this, [&] { proposal = store_.proposal(); }, kTitle));
    binding_.load({proposal, ""});
  } else {
    // The editor is only as wide as the unit's own part of the code, so the full code is not
    // loaded into it.
    binding_.load({store_.ownPartOf(unit_.code), unit_.name});
  }
}

void Subcomp::build() {
  using Kind = ui::TextEditor::Kind;
  code_ = new ui::TextEditor(QStringLiteral("CODE"), data::SubordinateUnits::kOwnPartWidth,
                             Kind::Digits, this);
  name_ = new ui::TextEditor(data::SubordinateUnits::structure(store_.list()), "NAME", Kind::Text,
                             this);
  fields().add(*code_);
  fields().add(*name_);
  binding_.bind(*code_);
  binding_.bind(*name_);
  // The code is checked when the operator enters the name field; a refused code brings a message
  // and sends the focus back to the code field.
  name_->onEnter = [this] {
    const auto refusal = SubordinateUnitStore::nameEntryRefusal(code_->value());
    if (!refusal) return;
    context().interaction.message(this, q(*refusal), kTitle, ui::Icon::Stop,
                                  ui::Buttons::OkCancel);
    fields().moveTo(*code_);
  };

  const auto buttons = unitFormButtons(*this, QStringLiteral("确认"));
  ok_ = buttons.ok;
  ui::FieldFocus::tabOrder({code_, name_, ok_, buttons.quit});

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("代码"), this), 0, 0);
  grid->addWidget(code_, 0, 1, Qt::AlignLeft);
  grid->addWidget(new QLabel(QStringLiteral("名称"), this), 1, 0);
  grid->addWidget(name_, 1, 1, Qt::AlignLeft);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons.row);
  connect(ok_, &QPushButton::clicked, this, &Subcomp::confirm);
}

void Subcomp::confirm() {
  SubordinateUnitDraft typed;
  binding_.read(typed);
  if (adding_)
    added(store_.add(typed.ownPart, typed.name));
  else
    modified(store_.modify(unit_, typed.ownPart, typed.name));
}

void Subcomp::added(const UnitOutcome& outcome) {
  // After a refusal the typed values stay for correction; after success the store's next proposal
  // replaces them.
  if (outcome.kind != UnitOutcome::Kind::Done) {
    context().interaction.stop(this, q(outcome.message), kTitle);
    return;
  }
  binding_.load({outcome.proposal, ""});
  code_->setFocus();
}

void Subcomp::modified(const UnitOutcome& outcome) {
  switch (outcome.kind) {
    case UnitOutcome::Kind::Done:
      context().interaction.stop(this, QStringLiteral("修改完成!"), kTitle);
      leave();
      return;
    case UnitOutcome::Kind::Unchanged:
      leave();
      return;
    case UnitOutcome::Kind::Incomplete:
      context().interaction.stop(this, q(outcome.message), kTitle);
      leave();
      return;
    // The remaining outcomes leave the form open with the typed values, unlike Incomplete, which
    // closes it after its message.
    default:
      context().interaction.stop(this, q(outcome.message), kTitle);
      return;
  }
}

}  // namespace lanshan::admin
