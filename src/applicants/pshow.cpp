#include "applicants/pshow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "applicants/applicant_form_data.h"
#include "data/perbase.h"
#include "applicants/shown_applicant.h"
#include "data/installation_tables.h"
#include "ui/code_list_editor.h"
#include "ui/display_boxes.h"
#include "ui/grid_rows.h"
#include "ui/option_editor.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"
#include "ui/year_month_editor.h"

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
  bool read = false;
  // The applicant table is read and closed before the code tables are.
  const auto record = readShownApplicant(ctx, this, recno, read);
  if (record) {
    const ApplicantFormData data(ctx.places, ctx.state.folders);
    read = ui::guarded(ctx.interaction, this, [&] { shown_ = ApplicantShow::of(*record, data.names()); });
  }
  setLoaded(read);
  build();
}

void Pshow::build() {
  const ApplicantShown& s = shown_;
  const table::Structure& perbase = data::Perbase::structure();
  const ui::DisplayBoxes box(this);
  const auto text = [&](const char* field, const std::string& value) {
    return box.field(perbase, field, value);
  };
  // The lists show names of code tables whose NAME holds 24 bytes at most.
  const auto list = [&](const char* name, const std::string& value) {
    return box.list(name, ui::fieldWidth(data::InstallationTables::compname(), "NAME"), value);
  };
  const auto date = [&](const char* name, const ShownEducation& e) {
    auto* d = new ui::YearMonthEditor(q(name), false, this);
    d->year()->setValue(e.year);
    d->month()->setValue(e.month);
    d->setBoxesEnabled(false);
    return d;
  };
  const auto label = [&](const std::string& caption) { return box.label(caption); };
  const auto named = [&](const char* name, const std::string& caption) {
    QLabel* l = box.label(caption);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };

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
  ui::GridRows rows(grid);
  rows.put({label("姓名"), text("NAME", s.name), label("身份证号"), text("ID", s.id)});
  rows.put({label("性别"), box.sized("SEX", 2, s.sex), label("出生日期"), birth});
  rows.put({label("工作单位"), company, label("单位性质"), list("OWNER", s.owner)});
  rows.put({label("申报级别"), list("LEVEL", s.level), label("申报评委会"), list("SPECGRP", s.committee)});
  rows.put({label("申报类型"), list("CLASS", s.klass), label("需否测试"), list("NOEDUC", s.abilityTest)});
  rows.put({nullptr, box.tick("FENLIU", "是否机关分流人员", s.fenliu)});
  rows.put({box.tick("EDUC1_TICK", "第一学历", true), nullptr, label("毕业时间"), date("GRADDATE1", s.educ1)});
  rows.put({label("毕业学校"), text("COLLEGE1", s.educ1.college), label("所学专业"),
            text("SSPEC1", s.educ1.subject)});
  rows.put({label("学　　历"), list("EDUC1", s.educ1.education)});
  rows.put({box.tick("EDUC2_TICK", "第二学历", s.educ2.ticked), nullptr, label("毕业时间"),
            date("GRADDATE2", s.educ2)});
  rows.put({label("毕业学校"), text("COLLEGE2", s.educ2.college), label("所学专业"),
            text("SSPEC2", s.educ2.subject)});
  rows.put({label("学　　历"), list("EDUC2", s.educ2.education)});
  rows.put({label("从事专业"), list("DSPEC", s.specialty), named("DSPEC1_CAPTION", s.specialtyNameCaption),
            box.sized("DSPEC1", static_cast<int>(ApplicantShow::kSpecialtyNameWidth), s.specialtyName)});
  rows.put({named("DAGE_CAPTION", s.yearsCaption), text("DAGE", s.years)});
  rows.put({named("OPROFF1_CAPTION", s.postCaption), text("OPROFF1", s.post1.post),
            named("TOTAL1_CAPTION", s.postYearsCaption), text("TOTAL1", s.post1.years), label("年"),
            box.tick("OPROFF1_TICK", "现任", true)});
  rows.put({label("原受聘职务"), text("OPROFF2", s.post2.post), label("受聘年限"),
            text("TOTAL2", s.post2.years), nullptr, box.tick("OPROFF2_TICK", "曾任", s.post2.ticked)});
  rows.put({label("申报职务"), list("NPROFF", s.title), label("兼报"), list("NPROFF1", s.secondTitle)});
  rows.put({label("行政职务"), text("POSITION", s.position)});
  rows.span(label("近五年考核情况"), 2);
  rows.put({label("  优　秀"), text("EXCELLENT", s.excellent), label("  称　职"), text("GOOD", s.good)});
  rows.put({label("基本称职"), text("PASS", s.pass)});
  rows.put({label("外　语"), list("ENGLISH", s.english), label("计算机"), list("COMPUTER", s.computer)});
  rows.put({label("继续教育"), reeduc});
  rows.put({label("编号"), text("CODE", s.code), label("接收日期"), box.sized("RCVDATE", 8, s.receiptDate)});
  rows.put({label("接收时间"), text("RCVTIME", s.receiptTime)});
  rows.end();

  ui::DisplayBoxes::layOut(this, grid, QStringLiteral("退    出"));
}

}  // namespace lanshan::applicants
