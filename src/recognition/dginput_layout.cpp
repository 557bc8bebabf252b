/*
 * Creates the form's editors, arranges them and ties them to the draft. build() comes first,
 * because layOut() and bind() use the pointers it stores in the shared widget structure. Guidance
 * is either a fixed text or a function; the functions read the draft or the tick when asked, so
 * those hints follow the class without being set again. The form is the Qt parent of the editors
 * and deletes them, which is why the structure can hold bare pointers.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "data/recognition_fields.h"
#include "data/recognition_tables.h"
#include "recognition/dginput.h"
#include "recognition/recognition_cascade.h"
#include "recognition/dginput_widgets.h"
#include "ui/form_parts.h"
#include "ui/grid_rows.h"

// The widgets of the form with their guidance, their places on the screen
// row by row (also the order of the Tab key), and their binding to the
// draft by name.
namespace lanshan::recognition {
namespace {
using Kind = ui::TextEditor::Kind;
}

void Dginput::build() {
  auto& w = *w_;
  const table::Structure& perb = data::RecognitionTables::perb();
  // Each box takes its kind of input and its width from its field.
  auto text = [&](const char* field, const char* guidance) {
    auto* f = new ui::TextEditor(perb, data::RecognitionFields::of(field), this);
    fields().add(*f);
    // A null guidance means that the caller installs a function instead, as for OSPECGRP, whose
    // hint depends on the class.
    if (guidance) f->setGuidance(q(guidance));
    return f;
  };
  auto code = [this](const char* name, const char* guidance) {
    auto* f = new ui::CodeListEditor(QString::fromLatin1(name), this);
    fields().add(*f);
    if (guidance) f->setGuidance(q(guidance));
    return f;
  };
  auto date = [this](const char* name, bool withDay) {
    // One date is two or three separate fields for the focus. The day is registered only when
    // asked for: EDATE has one, GRADDATE1 and GRADDATE2 stop at the month.
    auto* d = new ui::YearMonthEditor(QString::fromLatin1(name), withDay, this);
    fields().add(*d->year());
    fields().add(*d->month());
    if (withDay) fields().add(*d->day());
    return d;
  };

  w.name = text("NAME",
                "请输入认定人员姓名，最少2个汉字，最多可输入4个汉字，汉字之间不留空格！");
  w.id = text("ID", "请用半角方式输入认定人员的身份证号码，15位或18位均可！");
  // Sex and birth date are made directly, not through the helpers above, so they are not
  // registered as fields to be entered. leaveId fills them from the identity number.
  w.sex = new ui::TextEditor(QStringLiteral("SEX"), 2, Kind::Text, this);
  w.sex->makeDisplay();
  w.birth = new ui::YearMonthEditor(QStringLiteral("BIRTHDATE"), true, this);
  w.birth->makeDisplay();
  w.company = text("COMPANY",
                   "请输入认定人员目前所在的工作单位的名称（最多可输入11个汉字）！");
  w.owner = code("OWNER", "请在列表中选择认定人员工作单位的性质！");
  w.klass = code("CLASS", "请在列表中选择认定的类型！");
  w.level = code("LEVEL", nullptr);
  // A function, not a text, because the class can change while the form is open; the hint is
  // worked out from the draft's class at the time it is wanted.
  w.level->guidance = [this] { return q(RecognitionCascade::levelHint(draft_.classcode)); };
  w.specgrp = code("SPECGRP", "请在列表中选择认定职务认定系列(专业)！");
  // Kept as a member because applyClass rewrites it for each class; the text here is only the
  // starting one. The same holds for the captions of the date and the committee.
  w.nproffCaption = new QLabel(q("已取得资格"), this);
  w.nproffCaption->setObjectName("NPROFF_CAPTION");
  w.nproff = code("NPROFF", nullptr);
  w.nproff->guidance = [this] {
    return q(RecognitionCascade::qualificationHint(draft_.classcode));
  };
  w.dateCaption = new QLabel(q("评审时间"), this);
  w.dateCaption->setObjectName("EDATE_CAPTION");
  w.edate = date("EDATE", true);
  // The handlers below take copies of this lambda, as the local one is gone once build() returns.
  // Only the form's pointer is captured, so each copy still reads the current class.
  auto dateHint = [this] { return q(RecognitionCascade::dateHint(draft_.classcode)); };
  // The year writes its hint when clicked, the month and the day when entered.
  w.edate->year()->onClick = [this, dateHint] { fields().say(dateHint()); };
  w.edate->month()->guidance = dateHint;
  w.edate->day()->guidance = dateHint;
  w.ospecgrpCaption = new QLabel(q("原评委会名称"), this);
  w.ospecgrpCaption->setObjectName("OSPECGRP_CAPTION");
  w.ospecgrp = text("OSPECGRP", nullptr);
  w.ospecgrp->guidance = [this] { return q(RecognitionCascade::committeeHint(draft_.classcode)); };
  w.dspec = code("DSPEC", "请在列表中选择认定人员所人事的专业！");
  w.dspec1 = text("DSPEC1", "请输入认定人员从事专业的具体名称（最多可输入8个汉字）！");
  // Closed from the start; leaveSpecialty opens it for a specialty that takes a detail.
  w.dspec1->setEnabled(false);
  w.dage = text("DAGE", "请用半角方式输入认定人员担任现职的年限（2位）！");

  // The first education is not optional: its tick is set, cannot be changed and is not registered
  // as a field.
  w.educ1Tick = new ui::TickEditor(QStringLiteral("EDUC1_TICK"), q("第一学历"), this);
  w.educ1Tick->setChecked(true);
  w.educ1Tick->setEnabled(false);
  w.educ2Tick = new ui::TickEditor(QStringLiteral("EDUC2_TICK"), q("第二学历"), this);
  fields().add(*w.educ2Tick);
  // The hint invites a click, so it is given only while the box is unticked.
  w.educ2Tick->guidance = [this] {
    return w_->educ2Tick->isChecked() ? QString() : q("如果认定人员有第二学历，请点击此框！");
  };
  // With the tick set there is no hint to write, so the message left by the previous field is
  // wiped explicitly.
  w.educ2Tick->onEnter = [this] {
    if (w_->educ2Tick->isChecked()) fields().say({});
  };
  struct EducationTexts {
    const char *year, *month, *college, *subject, *level;
  };
  const EducationTexts first = {"请用半角方式输入认定人员学历的毕业年份（4位）！",
                                "请用半角方式输入认定人员学历的毕业月份（2位）！",
                                "请输入认定人员的毕业学校名称（最多可输入12个汉字）！",
                                "请输入认定人员学习期间所学专业名称（最多可输入12个汉字）！",
                                "请在列表中选择认定人员的学历！"};
  const EducationTexts second = {"请用半角方式输入认定人员第二学历的毕业年份（4位）！",
                                 "请用半角方式输入认定人员第二学历的毕业月份（2位）！",
                                 "请输入认定人员第二学历的毕业学校名称（最多可输入12个汉字）！",
                                 "请输入认定人员第二学历学习期间所学专业名称（最多可输入12个汉字）！",
                                 "请在列表中选择认定人员的第二学历！"};
  // The widgets are passed as references to pointers, so the lambda fills the members of the
  // shared structure itself.
  auto education = [&](int n, const EducationTexts& t, ui::YearMonthEditor*& grad,
                       ui::TextEditor*& college, ui::TextEditor*& subject,
                       ui::CodeListEditor*& educ) {
    const std::string d = std::to_string(n);
    // The number completes the field names: 2 gives GRADDATE2, COLLEGE2, SSPEC2 and EDUC2. The
    // temporary string lives to the end of the statement, and date() has copied the name into a
    // QString by then.
    grad = date(("GRADDATE" + d).c_str(), false);
    grad->year()->setGuidance(q(t.year));
    grad->month()->setGuidance(q(t.month));
    college = text(("COLLEGE" + d).c_str(), t.college);
    subject = text(("SSPEC" + d).c_str(), t.subject);
    educ = code(("EDUC" + d).c_str(), t.level);
  };
  education(1, first, w.grad1, w.college1, w.sspec1, w.educ1);
  education(2, second, w.grad2, w.college2, w.sspec2, w.educ2);
  // The rows of these two depend on the series and are read from the tables in enterQualification
  // and enterSpecialty, so there is nothing to build beforehand.
  for (ui::CodeListEditor* l : {w.nproff, w.dspec}) l->setRowsBuiltOnEntry(true);

  w.panel = ui::messagePanel(*this);
  w.photo = ui::photoBox(this);

  auto button = [this](const char* name, const char* caption) {
    return ui::formButton(QString::fromUtf8(name), q(caption), this);
  };
  const bool input = mode_ == Mode::Input;
  w.save = button("cmdSave", input ? "存  盘" : "确  定");
  w.quit = button("cmdQuit", input ? "退  出" : "放弃修改");
  w.clear = button("cmdClear", "清  除");
  // The button is created in both modes and only hidden outside input, because hook() connects it
  // and layOut() places it without asking for the mode.
  w.clear->setVisible(input);
  fields().addPassThrough(w.quit);
}

void Dginput::layOut() {
  auto& w = *w_;
  // Made without a parent; the form takes it over when the layouts are nested into the outermost
  // one below.
  auto* grid = new QGridLayout;
  ui::GridRows rows(grid);
  auto label = [this](const char* caption) { return new QLabel(q(caption), this); };
  // Each call is one row of the screen, as a rule caption, box, caption, box. Changing the order
  // of the calls moves the rows but not the Tab order, which is listed separately below.
  auto put = [&](std::initializer_list<QWidget*> cells) { rows.put(cells); };
  put({label("姓  名"), w.name, label("身份证号"), w.id});
  put({label("性别"), w.sex, label("出生日期"), w.birth});
  put({label("工作单位"), w.company, label("单位性质"), w.owner});
  put({label("认定类型"), w.klass, label("认定级别"), w.level});
  put({label("系列"), w.specgrp, w.nproffCaption, w.nproff});
  put({w.dateCaption, w.edate, w.ospecgrpCaption, w.ospecgrp});
  put({label("从事专业"), w.dspec, label("明细"), w.dspec1});
  put({label("专业年限"), w.dage});
  // The null holds the place after the tick, so that the caption and the date stay third and
  // fourth as in the other rows.
  put({w.educ1Tick, nullptr, label("毕业时间"), w.grad1});
  put({label("毕业学校"), w.college1, label("所学专业"), w.sspec1});
  put({label("学历学位"), w.educ1});
  put({w.educ2Tick, nullptr, label("毕业时间"), w.grad2});
  put({label("毕业学校"), w.college2, label("所学专业"), w.sspec2});
  put({label("学历学位"), w.educ2});
  rows.end();

  auto* side = new QVBoxLayout;
  side->addWidget(w.photo);
  side->addWidget(label("系统提示"));
  side->addWidget(w.panel);
  auto* top = new QHBoxLayout;
  // Stretch factors 3 and 2 divide the width: of 1000 pixels the grid gets about 600 and the side
  // about 400, as far as minimum sizes allow.
  top->addLayout(grid, 3);
  top->addLayout(side, 2);
  auto* buttons = new QHBoxLayout;
  for (auto* b : {w.save, w.quit, w.clear}) buttons->addWidget(b);
  // Given the form as parent, this becomes the form's own layout, and the layouts added to it are
  // owned through it.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  // The parts of a date are listed singly, since each takes the focus for itself. Sex, birth date
  // and the first education's tick are left out because the operator cannot enter them. A new
  // input field has to be added here as well as to its row.
  ui::FieldFocus::tabOrder({w.name, w.id, w.company, w.owner, w.klass, w.level, w.specgrp,
                            w.nproff, w.edate->year(), w.edate->month(), w.edate->day(),
                            w.ospecgrp, w.dspec, w.dspec1, w.dage, w.grad1->year(),
                            w.grad1->month(), w.college1, w.sspec1, w.educ1, w.educ2Tick,
                            w.grad2->year(), w.grad2->month(), w.college2, w.sspec2, w.educ2,
                            w.save, w.quit, w.clear});
}

void Dginput::bind() {
  auto& w = *w_;
  // Unlike the Tab order, this list includes sex and birth date: they cannot be typed, but their
  // values belong to the draft like the others. Dates are bound part by part. A field missing here
  // would be neither shown from the draft nor emptied through the binding.
  for (ui::FieldEditor* e : std::initializer_list<ui::FieldEditor*>{
           w.name, w.id, w.sex, w.birth->year(), w.birth->month(), w.birth->day(), w.company,
           w.owner, w.klass, w.level, w.specgrp, w.nproff, w.edate->year(), w.edate->month(),
           w.edate->day(), w.ospecgrp, w.dspec, w.dspec1, w.dage, w.grad1->year(),
           w.grad1->month(), w.college1, w.sspec1, w.educ1, w.grad2->year(), w.grad2->month(),
           w.college2, w.sspec2, w.educ2})
    binding_.bind(*e);
  // The tick shows the draft's state without emptying its row.
  binding_.bind(*w.educ2Tick, {.show = [this](const data::RecognitionDraft& d) {
                                 w_->educ2Tick->setQuietly(d.secondEducation);
                               }});
}

}  // namespace lanshan::recognition
