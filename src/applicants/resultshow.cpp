#include "applicants/resultshow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "applicants/applicant_form_data.h"
#include "data/perbase.h"
#include "data/perbase_store.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::applicants {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.menuBarOff = true;
  b.maximised = true;
  return {"RESULTSHOW", q("申报人员评审结果显示"), b};
}

}  // namespace

Resultshow::Resultshow(ui::Context& ctx, std::uint32_t recno, QWidget* parent)
    : SystemForm(ctx, options(), parent) {
  const ApplicantFormData data(ctx.places, ctx.state.folders);
  std::optional<table::Record> record;
  setLoaded(ui::guarded(ctx.interaction, this, [&] {
    record = data::PerbaseStore(ctx.places, ctx.state.folders).live(recno);
    if (record) shown_ = ResultShow::of(*record, ctx.state.mycompcode, data.resultNames());
  }));
  if (loaded() && !record) {
    ctx.interaction.stop(this, q("该申报人员已被删除或改变，请重新选择！"), q(ui::kSystemInfo));
    setLoaded(false);
  }
  build();
}

void Resultshow::build() {
  const ResultShown& s = shown_;
  const table::Structure& perbase = data::Perbase::structure();
  using Kind = ui::TextEditor::Kind;
  auto field = [&](const char* name, const std::string& value) {
    auto* box = new ui::TextEditor(perbase, name, Kind::Text, this);
    box->setValue(value);
    box->setEnabled(false);
    return box;
  };
  // Boxes that show a name rather than a field of the record.
  auto named = [&](const char* name, int bytes, const std::string& value) {
    auto* box = new ui::TextEditor(q(name), bytes, Kind::Text, this);
    box->setValue(value);
    box->setEnabled(false);
    return box;
  };
  auto label = [this](const char* caption) { return new QLabel(q(caption), this); };
  constexpr int kUserName = 8;   // PASS2.DBF NAME
  constexpr int kUnitName = 24;  // COMPNAME.DBF and SUBCOMP.DBF NAME

  auto* grid = new QGridLayout;
  int row = 0;
  auto put = [&](std::initializer_list<QWidget*> cells) {
    int column = 0;
    for (QWidget* cell : cells) {
      if (cell) grid->addWidget(cell, row, column);
      ++column;
    }
    ++row;
  };
  put({label("编　号"), field("CODE", s.code), label("姓名"), field("NAME", s.name)});
  put({label("身份证号"), field("ID", s.id), label("工作单位"), field("COMPANY", s.company)});
  put({label("主管部门"), named("DEPARTMENT", kUnitName, s.department)});
  put({label("签收人"), named("RECEIVER", kUserName, s.receiver), label("签收日期"),
       named("RCVDATE", 8, s.receiptDate)});
  auto* place = label("签收地点");
  place->setEnabled(false);
  put({label("签收时间"), field("RCVTIME", s.receiptTime), place, named("PLACE", kUnitName, "")});
  put({label("破格结论"), named("PGRESULT", 6, s.exceptional), label("破格维护"),
       named("PGINPUT", kUserName, s.exceptionalBy)});
  put({label("破格审核"), named("PGCHECK", kUserName, s.exceptionalAuditedBy)});
  put({label("测试结果"), named("DBRESULT", 10, s.test), label("测试维护"),
       named("DBINPUT", kUserName, s.testBy)});
  put({label("测试审核"), named("DBCHECK", kUserName, s.testAuditedBy)});
  put({label("评审结果"), named("TPRESULT", 6, s.vote), label("总票数"), field("PWNO", s.votes)});
  put({label("赞成数"), field("PASSNO", s.votesFor), label("反对数"), field("FAILNO", s.votesAgainst)});
  put({label("弃权数"), field("NONENO", s.abstentions)});
  put({label("投票维护"), named("TPINPUT", kUserName, s.voteBy), label("投票审核"),
       named("TPCHECK", kUserName, s.voteAuditedBy)});

  auto* quit = new QPushButton(q("退出"), this);
  quit->setObjectName("cmdQuit");
  quit->setAutoDefault(false);
  connect(quit, &QPushButton::clicked, this, [this] { leave(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(quit);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addStretch();
  layout->addLayout(buttons);
  quit->setFocus();
}

}  // namespace lanshan::applicants
