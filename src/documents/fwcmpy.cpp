/*
 * Lets the user pick a department and opens the list of its recognised persons who await
 * documents. The constructor fills both lists and wires the guidance panel; confirm() checks that
 * the department has someone waiting, then hides this form while Fwlist runs. The class and the
 * departments are fixed when the form is created, but the persons are searched again at each
 * confirmation.
 */
#include "documents/fwcmpy.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/class_level_lists.h"
#include "documents/fwlist.h"
#include "documents/recognised_awaiting.h"
#include "documents/recognition_class.h"
#include "text/strings.h"
#include "ui/code_list_editor.h"
#include "ui/table_error.h"

namespace lanshan::documents {

Fwcmpy::Fwcmpy(ui::Context& ctx, std::string cls, std::vector<data::SubordinateUnit> departments,
               QWidget* parent)
    : SystemForm(ctx,
                 {"FWCMPY",
                  QStringLiteral("选择待下文人员所在主管部门和认定级别"),
                  {.modal = false, .holdsTables = true}},
                 parent),
      cls_(std::move(cls)),
      departments_(std::move(departments)) {
  department_ = new ui::CodeListEditor(QStringLiteral("DEPARTMENT"), this);
  level_ = new ui::CodeListEditor(QStringLiteral("LEVEL"), this);
  panel_ = new QPlainTextEdit(this);
  panel_->setObjectName(QStringLiteral("HINT"));
  panel_->setReadOnly(true);
  panel_->setFocusPolicy(Qt::NoFocus);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  auto* quit = new QPushButton(QStringLiteral("退出"), this);
  quit->setObjectName(QStringLiteral("cmdQuit"));

  data::CodeList units;
  // Units are added in the order of departments_, because confirm() uses the list index to find
  // the department again.
  for (const auto& u : departments_) units.add(u.code, u.code + " " + u.name);
  units.setNameWidth(6 + 1 + data::SubordinateUnits::kNameWidth);
  department_->setList(units);
  if (!departments_.empty()) department_->setCurrentIndex(0);

  data::CodeList levels;
  // A failed load marks the form as not loaded. Fwselect::recognised() tests this and deletes the
  // form instead of showing it.
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    const auto lists = data::ClassLevelLists::load(ctx.places, ctx.state.folders);
    // Class 1 is not offered the first two levels: its list starts at the third entry, the other
    // classes' lists at the first.
    const std::size_t from = cls_ == "1" ? 2 : 0;
    for (std::size_t i = from; i < lists.levels().size(); ++i)
      levels.add(text::trim(lists.levels()[i].code), text::trim(lists.levels()[i].name));
  }));
  level_->setList(levels);
  level_->chooseName(RecognitionClass::kJuniorName);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("主管部门"), this), 0, 0);
  grid->addWidget(department_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("认定级别"), this), 1, 0);
  grid->addWidget(level_, 1, 1);
  auto* hint = new QHBoxLayout;
  auto* hintLabels = new QVBoxLayout;
  hintLabels->addWidget(new QLabel(QStringLiteral("系统"), this));
  hintLabels->addWidget(new QLabel(QStringLiteral("提示"), this));
  hint->addLayout(hintLabels);
  hint->addWidget(panel_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(quit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(hint);
  layout->addLayout(buttons);

  fields().setPanel(panel_);
  department_->setGuidance(QStringLiteral("请选择待下文人员所在的主管部门。"));
  level_->setGuidance(QStringLiteral("请选择待下文人员的任定级别。"));
  fields().add(*department_);
  fields().add(*level_);
  fields().addPassThrough(ok_);
  fields().addPassThrough(quit);
  connect(ok_, &QPushButton::clicked, this, &Fwcmpy::confirm);
  connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void Fwcmpy::confirm() {
  const int at = department_->currentIndex();
  // Covers both no selection, which gives a negative index, and an empty department list.
  if (at < 0 || static_cast<std::size_t>(at) >= departments_.size()) return;
  const data::SubordinateUnit unit = departments_[static_cast<std::size_t>(at)];
  ui::Context& ctx = context();
  std::vector<RecognisedPerson> persons;
  if (!ui::guarded(ctx.interaction, this, [&] {
        // This list only decides whether there is anyone to show; Fwlist loads its own.
        persons = RecognisedAwaiting(ctx.places, ctx.state.folders).list(cls_, unit.code);
      }))
    return;
  if (persons.empty()) {
    // The empty result is told in the hint panel with a bell, so the user can pick another
    // department without closing a message.
    panel_->setPlainText(QString::fromStdString(RecognitionClass::noneInDepartment(cls_, unit.name)));
    ctx.interaction.bell();
    return;
  }
  hide();
  {
    // The list gets this form's parent, as this form is hidden meanwhile. The inner block destroys
    // the list before the form is shown again.
    Fwlist list(ctx, cls_, unit.code, parentWidget());
    list.run();
  }
  show();
}

}  // namespace lanshan::documents
