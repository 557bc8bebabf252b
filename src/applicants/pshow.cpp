#include "applicants/pshow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "applicants/applicant_form_data.h"
#include "data/perbase.h"
#include "data/perbase_store.h"
#include "ui/code_list_editor.h"
#include "ui/option_editor.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"
#include "ui/year_month_editor.h"

namespace lanshan::applicants {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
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
  const ApplicantShown& s = shown_;
  const table::Structure& perbase = data::Perbase::structure();
  using Kind = ui::TextEditor::Kind;
  auto text = [&](const char* field, const std::string& value) {
    auto* box = new ui::TextEditor(perbase, field, Kind::Text, this);
    box->setValue(value);
    box->setEnabled(false);
    return box;
  };
  auto sized = [&](const char* name, int bytes, const std::string& value) {
    auto* box = new ui::TextEditor(q(name), bytes, Kind::Text, this);
    box->setValue(value);
    box->setEnabled(false);
    return box;
  };
  auto list = [&](const char* name, const std::string& value) {
    auto* box = new ui::CodeListEditor(q(name), this);
    box->fitNames(24);
    box->showText(q(value));
    box->setEnabled(false);
    return box;
  };
  auto tick = [&](const char* name, const char* caption, bool on) {
    auto* t = new ui::TickEditor(q(name), q(caption), this);
    t->setChecked(on);
    t->setEnabled(false);
    return t;
  };
  auto date = [&](const char* name, const ShownEducation& e) {
    auto* d = new ui::YearMonthEditor(q(name), false, this);
    d->year()->setValue(e.year);
    d->month()->setValue(e.month);
    d->setBoxesEnabled(false);
    return d;
  };
  auto label = [this](const std::string& caption) { return new QLabel(q(caption), this); };

  auto* company = text("COMPANY", s.company);
  QFont f = company->font();
  f.setPointSize(s.smallCompanyFont ? 8 : 12);
  company->setFont(f);
  auto* birth = new ui::YearMonthEditor(QStringLiteral("BIRTHDATE"), true, this);
  birth->year()->setValue(s.birthYear);
  birth->month()->setValue(s.birthMonth);
  birth->day()->setValue(s.birthDay);
  birth->setBoxesEnabled(false);
  auto* reeduc = new ui::OptionEditor(
      QStringLiteral("REEDUC"),
      {{QStringLiteral("REEDUC_YES"), q("合格"), "T", {}},
       {QStringLiteral("REEDUC_NO"), q("不合格"), "F", {}}},
      this);
  reeduc->setValue(s.reeduc ? "T" : "F");
  reeduc->setEnabled(false);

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
  put({label("姓名"), text("NAME", s.name), label("身份证号"), text("ID", s.id)});
  put({label("性别"), sized("SEX", 2, s.sex), label("出生日期"), birth});
  put({label("工作单位"), company, label("单位性质"), list("OWNER", s.owner)});
  put({label("申报级别"), list("LEVEL", s.level), label("申报评委会"), list("SPECGRP", s.committee)});
  put({label("申报类型"), list("CLASS", s.klass), label("需否测试"), list("NOEDUC", s.abilityTest)});
  put({nullptr, tick("FENLIU", "是否机关分流人员", s.fenliu)});
  put({tick("EDUC1_TICK", "第一学历", true), nullptr, label("毕业时间"), date("GRADDATE1", s.educ1)});
  put({label("毕业学校"), text("COLLEGE1", s.educ1.college), label("所学专业"),
       text("SSPEC1", s.educ1.subject)});
  put({label("学　　历"), list("EDUC1", s.educ1.education)});
  put({tick("EDUC2_TICK", "第二学历", s.educ2.ticked), nullptr, label("毕业时间"),
       date("GRADDATE2", s.educ2)});
  put({label("毕业学校"), text("COLLEGE2", s.educ2.college), label("所学专业"),
       text("SSPEC2", s.educ2.subject)});
  put({label("学　　历"), list("EDUC2", s.educ2.education)});
  auto* nameCaption = label(s.specialtyNameCaption);
  nameCaption->setObjectName("DSPEC1_CAPTION");
  put({label("从事专业"), list("DSPEC", s.specialty), nameCaption,
       sized("DSPEC1", static_cast<int>(ApplicantShow::kSpecialtyNameWidth), s.specialtyName)});
  auto* yearsCaption = label(s.yearsCaption);
  yearsCaption->setObjectName("DAGE_CAPTION");
  put({yearsCaption, text("DAGE", s.years)});
  auto* postCaption = label(s.postCaption);
  postCaption->setObjectName("OPROFF1_CAPTION");
  auto* postYears = label(s.postYearsCaption);
  postYears->setObjectName("TOTAL1_CAPTION");
  put({postCaption, text("OPROFF1", s.post1.post), postYears, text("TOTAL1", s.post1.years),
       label("年"), tick("OPROFF1_TICK", "现任", true)});
  put({label("原受聘职务"), text("OPROFF2", s.post2.post), label("受聘年限"),
       text("TOTAL2", s.post2.years), nullptr, tick("OPROFF2_TICK", "曾任", s.post2.ticked)});
  put({label("申报职务"), list("NPROFF", s.title), label("兼报"), list("NPROFF1", s.secondTitle)});
  put({label("行政职务"), text("POSITION", s.position)});
  grid->addWidget(label("近五年考核情况"), row++, 0, 1, 2);
  put({label("  优　秀"), text("EXCELLENT", s.excellent), label("  称　职"), text("GOOD", s.good)});
  put({label("基本称职"), text("PASS", s.pass)});
  put({label("外　语"), list("ENGLISH", s.english), label("计算机"), list("COMPUTER", s.computer)});
  put({label("继续教育"), reeduc});
  put({label("编号"), text("CODE", s.code), label("接收日期"), sized("RCVDATE", 8, s.receiptDate)});
  put({label("接收时间"), text("RCVTIME", s.receiptTime)});

  auto* quit = new QPushButton(QStringLiteral("退    出"), this);
  quit->setObjectName("cmdQuit");
  quit->setAutoDefault(false);
  connect(quit, &QPushButton::clicked, this, [this] { leave(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(quit);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  quit->setFocus();
}

}  // namespace lanshan::applicants
