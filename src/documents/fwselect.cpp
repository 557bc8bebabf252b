/*
 * Offers the classes of persons that can receive junior documents and starts the work for the one
 * chosen. confirm() closes the form first, then calls the supplied function, goes to recognised()
 * or shows a notice. recognised() is static and works from its arguments alone, so it does not
 * need the closed form. It repairs codes, collects the departments with persons waiting and shows
 * Fwcmpy for them.
 */
#include "documents/fwselect.h"

#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/installation_busy.h"
#include "documents/fwcmpy.h"
#include "documents/recognised_awaiting.h"
#include "documents/recognition_class.h"
#include "ui/option_editor.h"
#include "ui/table_error.h"

namespace lanshan::documents {
namespace {

const QString kTitle = QStringLiteral("系统提示");

}  // namespace

Fwselect::Fwselect(ui::Context& ctx, std::function<void()> passedApplicants, QWidget* parent)
    : SystemForm(ctx, {"FWSELECT", QString(), {.modal = false}}, parent),
      passedApplicants_(std::move(passedApplicants)) {
  options_ = new ui::OptionEditor(
      QStringLiteral("OPTION"),
      {{QStringLiteral("optApplicants"), QStringLiteral("区局评审人员"), "1", {}},
       {QStringLiteral("optGraduates"), QStringLiteral("考核认定毕业生"), "2", {}},
       {QStringLiteral("optMilitary"), QStringLiteral("军转人员"), "3", {}},
       {QStringLiteral("optTransferred"), QStringLiteral("外地调入人员"), "4", {}},
       {QStringLiteral("optProvince"), QStringLiteral("省评审人员"), "5", {}}},
      this);
  options_->setValue("1");
  ok_ = new QPushButton(QStringLiteral("确  定"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  auto* quit = new QPushButton(QStringLiteral("放  弃"), this);
  quit->setObjectName(QStringLiteral("cmdQuit"));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(quit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("选择初级发文对象类别"), this));
  layout->addWidget(options_);
  layout->addLayout(buttons);

  fields().add(*options_);
  fields().addPassThrough(ok_);
  fields().addPassThrough(quit);
  connect(ok_, &QPushButton::clicked, this, &Fwselect::confirm);
  connect(quit, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void Fwselect::confirm() {
  ui::Context& ctx = context();
  QWidget* over = parentWidget();
  const std::string option = options_->value();
  // Everything needed later is copied to locals before leave(), and no member is used after it, so
  // the rest works even if closing destroys the form.
  auto passed = passedApplicants_;
  leave();
  if (option == "1") {
    // An empty function is allowed and makes this choice do nothing.
    if (passed) passed();
  } else if (option == "2" || option == "3" || option == "4") {
    // Options 2, 3 and 4 stand for classes 1, 2 and 3, so the digit is lowered by one: option 3
    // passes class 2.
    recognised(ctx, std::string(1, static_cast<char>(option[0] - 1)), over);
  } else if (option == "5") {
    ctx.interaction.message(over, QStringLiteral("暂未启用"), QStringLiteral(" "), ui::Icon::Information);
  }
}

void Fwselect::recognised(ui::Context& ctx, const std::string& cls, QWidget* over) {
  std::vector<data::SubordinateUnit> departments;
  try {
    if (!ui::guarded(ctx.interaction, over, [&] {
          const RecognisedAwaiting awaiting(ctx.places, ctx.state.folders);
          // The repair must come before the departments are collected, so that the search works on
          // the corrected codes.
          awaiting.repairShiftedCodes();
          departments = awaiting.departments(cls);
        }))
      return;
  } catch (const data::InstallationBusy& busy) {
    ctx.interaction.stop(over, QString::fromStdString(busy.what()), QString::fromUtf8(ui::kSystemInfo));
    return;
  }
  if (departments.empty()) {
    ctx.interaction.message(over, QString::fromStdString(RecognitionClass::noneMessage(cls)), kTitle,
                            ui::Icon::Information);
    return;
  }
  auto* form = new Fwcmpy(ctx, cls, std::move(departments), over);
  // Until the form is handed to forms() it belongs to this function, which must delete it when its
  // lists could not be loaded.
  if (!form->loaded()) {
    delete form;
    return;
  }
  ctx.forms().show(form);
}

}  // namespace lanshan::documents
