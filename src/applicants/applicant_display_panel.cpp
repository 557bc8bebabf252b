/*
 * Builds the disabled boxes of an applicant display and fills them from an ApplicantShown. The
 * small helpers create each box and enter it under its name in a map as the constructor lays out
 * the rows; bind() then walks those maps and ties the boxes to the binding, and fill() loads the
 * binding. Captions that change with the applicant are kept in a map of their own, which the
 * binding does not cover, and fill() sets them by name.
 */
#include "applicants/applicant_display_panel.h"

#include <QGridLayout>
#include <QLabel>

#include "data/installation_tables.h"
#include "data/perbase.h"
#include "ui/code_list_editor.h"
#include "ui/display_boxes.h"
#include "ui/grid_rows.h"
#include "ui/option_editor.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"
#include "ui/year_month_editor.h"

namespace lanshan::applicants {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const char* s) { return QString::fromUtf8(s); }

}  // namespace

ApplicantDisplayPanel::ApplicantDisplayPanel(const Layout& layout, QWidget* parent)
    : QWidget(parent), layout_(layout) {
  reeduc_ = new ui::OptionEditor(QStringLiteral("REEDUC"),
                                 {{QStringLiteral("REEDUC_YES"), q("合格"), "T", {}},
                                  {QStringLiteral("REEDUC_NO"), q("不合格"), "F", {}}},
                                 this);
  // This editor is created directly and is in none of the maps, so it is disabled here and bound
  // by its own line in bind().
  reeduc_->setEnabled(false);
  const ui::DisplayBoxes box(this);
  auto label = [&](const char* text) { return box.label(text); };

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  ui::GridRows rows(grid);
  rows.put({label("姓名"), text("NAME"), label("身份证号"), text("ID")});
  rows.put({label("性别"), sized("SEX", 2), label("出生日期"), date("BIRTHDATE", true)});
  rows.put({label("工作单位"), text("COMPANY"), label("单位性质"), list("OWNER")});
  rows.put({label("申报级别"), list("LEVEL"), label("申报评委会"), list("SPECGRP")});
  rows.put({label("申报类型"), list("CLASS"), label("需否测试"), list("NOEDUC")});
  rows.put({nullptr, tick("FENLIU", "是否机关分流人员")});
  rows.put({tick("EDUC1_TICK", "第一学历"), nullptr, label("毕业时间"), date("GRADDATE1", false)});
  rows.put({label("毕业学校"), text("COLLEGE1"), label("所学专业"), text("SSPEC1")});
  rows.put({label("学　　历"), list("EDUC1")});
  rows.put({tick("EDUC2_TICK", "第二学历"), nullptr, label("毕业时间"), date("GRADDATE2", false)});
  rows.put({label("毕业学校"), text("COLLEGE2"), label("所学专业"), text("SSPEC2")});
  rows.put({label("学　　历"), list("EDUC2")});
  // The caption starts empty because its wording depends on the applicant; fill() supplies it.
  rows.put({label("从事专业"), list("DSPEC"), caption("DSPEC1_CAPTION", ""),
            sized("DSPEC1", static_cast<int>(ApplicantTexts::kQualifierWidth))});
  rows.put({caption("DAGE_CAPTION", "专业年限"), text("DAGE")});
  rows.put({caption("OPROFF1_CAPTION", "现受聘职务"), text("OPROFF1"),
            caption("TOTAL1_CAPTION", "受聘年限"), text("TOTAL1"), label("年"),
            tick("OPROFF1_TICK", "现任")});
  rows.put({label("原受聘职务"), text("OPROFF2"), label("受聘年限"), text("TOTAL2"), nullptr,
            tick("OPROFF2_TICK", "曾任")});
  rows.put({label("申报职务"), list("NPROFF"), label("兼报"), list("NPROFF1")});
  rows.put({label("行政职务"), text("POSITION")});
  rows.span(label("近五年考核情况"), 2);
  rows.put({label("  优　秀"), text("EXCELLENT"), label("  称　职"), text("GOOD")});
  rows.put({label("基本称职"), text("PASS")});
  rows.put({label("外　语"), list("ENGLISH"), label("计算机"), list("COMPUTER")});
  rows.put({label("继续教育"), reeduc_});
  // Without these rows CODE, RCVDATE and RCVTIME never enter texts_, so bind() passes over them;
  // code that looks them up must not assume they exist.
  if (layout_.receiptRows) {
    rows.put({label("编号"), text("CODE"), label("接收日期"), sized("RCVDATE", 8)});
    rows.put({label("接收时间"), text("RCVTIME")});
  }
  rows.end();
  // The order is fixed: bind() finds only boxes already in the maps, and fill() reaches only boxes
  // already bound. The first fill with a default ApplicantShown also gives the changing captions
  // their initial wording.
  bind();
  fill(ApplicantShown{});
}

void ApplicantDisplayPanel::bind() {
  for (const auto& [name, box] : texts_) binding_.bind(*box);
  // A list shows the name it is given; it holds no rows.
  for (const auto& [name, box] : lists_)
    binding_.bind(*box, {.show = [list = box, field = name](const ApplicantShown& s) {
                    // The lambda runs at each load, long after the loop, so it holds its own
                    // copies of the box pointer and the field name. That name must be a field of
                    // ApplicantShown.
                    list->showText(QString::fromStdString(ApplicantShown::fields().get(s, field)));
                  }});
  for (const auto& [name, box] : ticks_) binding_.bind(*box);
  // A date is bound as separate boxes, and a part that is null is skipped: BIRTHDATE is made with
  // a day, GRADDATE1 and GRADDATE2 without one.
  for (const auto& [name, date] : dates_)
    for (ui::TextEditor* part : {date->year(), date->month(), date->day()})
      if (part) binding_.bind(*part);
  binding_.bind(*reeduc_);
}

// The name is the key in texts_, which sized() shares. A second box under the same name would
// replace the first in the map, and the first would then never be bound or filled.
ui::TextEditor* ApplicantDisplayPanel::text(const char* field) {
  return texts_[field] = ui::DisplayBoxes(this).field(data::Perbase::structure(), field, {});
}

// For boxes whose width is given in bytes by the caller instead of being taken from the PERBASE
// structure, such as SEX with 2.
ui::TextEditor* ApplicantDisplayPanel::sized(const char* name, int bytes) {
  return texts_[name] = ui::DisplayBoxes(this).sized(name, bytes, {});
}

// The lists show names of code tables whose NAME holds 24 bytes at most.
ui::CodeListEditor* ApplicantDisplayPanel::list(const char* name) {
  const int nameBytes = ui::fieldWidth(data::InstallationTables::compname(), "NAME");
  return lists_[name] = ui::DisplayBoxes(this).list(name, nameBytes, {});
}

ui::TickEditor* ApplicantDisplayPanel::tick(const char* name, const char* caption) {
  return ticks_[name] = ui::DisplayBoxes(this).tick(name, caption, false);
}

// Created without DisplayBoxes, so its boxes have to be disabled here.
ui::YearMonthEditor* ApplicantDisplayPanel::date(const char* name, bool withDay) {
  auto* d = new ui::YearMonthEditor(q(name), withDay, this);
  d->setBoxesEnabled(false);
  dates_[name] = d;
  return d;
}

// Only captions made here can be changed by fill(); plain labels are not recorded.
QLabel* ApplicantDisplayPanel::caption(const char* name, const char* text) {
  QLabel* l = ui::DisplayBoxes(this).label(text);
  l->setObjectName(QString::fromLatin1(name));
  captions_[name] = l;
  return l;
}

// Keeps a copy for shown(), loads the bound boxes, then sets what the binding leaves out. The
// lookups use at(), which throws for a missing key, so a box or caption renamed in the constructor
// must be renamed here too.
void ApplicantDisplayPanel::fill(const ApplicantShown& s) {
  shown_ = s;
  binding_.load(s);
  ui::TextEditor* company = texts_.at("COMPANY");
  QFont f = company->font();
  // The size is set on every fill, so the 8 points used for one applicant go back to 12 for the
  // next.
  f.setPointSize(s.smallCompanyFont ? 8 : 12);
  company->setFont(f);
  captions_.at("DSPEC1_CAPTION")->setText(q(s.specialtyNameCaption));
  captions_.at("DAGE_CAPTION")->setText(q(s.yearsCaption));
  captions_.at("OPROFF1_CAPTION")->setText(q(s.postCaption));
  captions_.at("TOTAL1_CAPTION")->setText(q(s.postYearsCaption));
}

}  // namespace lanshan::applicants
