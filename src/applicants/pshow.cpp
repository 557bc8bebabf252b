#include "applicants/pshow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "applicants/applicant_form_data.h"
#include "applicants/applicant_show_panel.h"
#include "data/perbase_store.h"
#include "ui/table_error.h"

namespace lanshan::applicants {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.menuBarOff = true;  // the help topic stays the caller's
  return {"PSHOW", q("市内评审（含区局自评）申报人员数据显示"), b};
}

}  // namespace

Pshow::Pshow(ui::Context& ctx, std::uint32_t recno, QWidget* parent)
    : SystemForm(ctx, options(), parent) {
  const ApplicantFormData data(ctx.places, ctx.state.folders);
  std::optional<table::Record> record;
  // The applicant table is read and closed before the code tables are.
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    record = data::PerbaseStore(ctx.places, ctx.state.folders).live(recno);
    if (record) shown_ = ApplicantShow::of(*record, data.names());
  }));
  if (loaded() && !record) {
    ctx.interaction.stop(this, q("该申报人员已被删除或改变，请重新选择！"), q(ui::kSystemInfo));
    setLoaded(false);
  }
  build();
}

void Pshow::build() {
  auto* panel = new ApplicantShowPanel({.receiptRows = true}, this);
  panel->fill(shown_);

  auto* quit = new QPushButton(QStringLiteral("退    出"), this);
  quit->setObjectName("cmdQuit");
  quit->setAutoDefault(false);
  connect(quit, &QPushButton::clicked, this, [this] { leave(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(quit);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addLayout(buttons);
  quit->setFocus();
}

}  // namespace lanshan::applicants
