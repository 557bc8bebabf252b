/*
 * Sets up the applicant form in two steps that must run in this order: build() creates the
 * editors, captions and buttons and keeps them in w_, and layOut() then places those same widgets.
 * Fixed guidance is set once as text. Guidance that depends on other boxes is a function that
 * looks at the widgets when it is called, falling back on draft_ where a list has no choice. Texts
 * that differ between forms come from wording_.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "data/applicant_fields.h"
#include "data/perbase.h"
#include "ui/form_parts.h"
#include "ui/grid_rows.h"

// The widgets of the form with their guidance, and their places on the
// screen, row by row, which is also the order of the Tab key.
namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

using Kind = ui::TextEditor::Kind;

// Gives one line for each kind of language result below a heading line. Only the regional line
// comes from the wording; the others are the same for every form.
QString languageGuidance(const ApplicantFormWording& wording) {
  return QStringList{
      q("请在列表中选择外语情况！   各选项分述："),
      q("    考试合格--取得了相应级别合格成绩；"),
      q("    水平免试--含取得外语专业大专以上学历、非外语专业相应学历学位、BFT证书；(经市职改办核准的)留学一年以上、外文专著译著等；"),
      q("    年龄免试--男性年满55周岁、女性年满50周岁；"),
      q(wording.regionalLine),
      q("    业绩免试--需经市职改办核准，条件此处略；"),
      q("    本专业无要求--含中小学教师、中医药、艺术、群众文化、工艺美术、文物博物等专业；"),
      q("    无合格成绩--外语“先评后考”对象。")}
      .join(QLatin1Char('\n'));
}

}  // namespace

// Creates the widgets and sets their guidance, but gives them no place yet. The local helpers make
// an editor and register it with fields() in one go, so a box made without them has to be
// registered by hand, as the date boxes and REEDUC are.
void ApplicantForm::build() {
  auto& w = *w_;
  const table::Structure& perbase = data::Perbase::structure();
  // Each box takes its kind of input and its width from its field.
  auto text = [&](const char* field) {
    auto* f = new ui::TextEditor(perbase, data::ApplicantFields::of(field), this);
    fields().add(*f);
    return f;
  };
  auto code = [this](const char* name) {
    auto* f = new ui::CodeListEditor(QString::fromLatin1(name), this);
    fields().add(*f);
    return f;
  };
  auto tick = [this](const char* name, const char* caption) {
    auto* t = new ui::TickEditor(QString::fromLatin1(name), q(caption), this);
    fields().add(*t);
    return t;
  };

  w.name = text("NAME");
  w.name->setGuidance(q("请输入申报人员姓名（最多可输入4个汉字），汉字之间不留空格！"));
  w.id = text("ID");
  w.id->setGuidance(q(wording_.idGuidance));
  // Sex and birth date are shown, never typed: "男"/"女" and YYYY.MM.DD.
  w.sex = new ui::TextEditor(QStringLiteral("SEX"), 2, Kind::Text, this);
  // The two displays are created directly and not through text(), so they are not registered with
  // fields().
  w.sex->makeDisplay();
  w.birthdate = new ui::TextEditor(perbase, "BIRTHDATE", Kind::Text, this);
  w.birthdate->makeDisplay();
  w.company = text("COMPANY");
  w.company->setGuidance(q("请输入申报人员目前所在的法人单位的名称（最多可输入20个汉字）！"));
  w.owner = code("OWNER");
  w.owner->setGuidance(q(wording_.ownerGuidance));
  w.level = code("LEVEL");
  w.level->setGuidance(q("请在列表中选择申报人员的申报级别！"));
  w.specgrp = code("SPECGRP");
  w.specgrp->setGuidance(q("请在列表中选择申报人员申报的评审委员会名称！"));
  w.klass = code("CLASS");
  w.klass->setGuidance(q("请在列表中选择申报职称的类型！"));
  w.noeduc = code("NOEDUC");
  // A function, because the text depends on the applicant's class at that moment: the list's
  // choice if there is one, else the class code in the draft. The line on being outside the test
  // is put first only when the class is not an ability test type; otherwise two lines remain.
  w.noeduc->guidance = [this] {
    QString g;
    if (!Rules::abilityTestType(w_->klass->hasChoice() ? w_->klass->chosenCode()
                                                       : draft_.classcode))
      g = q("'不需测试'意为按政策规定,不属于测试范围对象;") + QLatin1Char('\n');
    return g + q("'应测试'意为无有效的合格成绩;") + QLatin1Char('\n') +
           q("'测试合格'意为具有在有效期内的合格成绩。");
  };
  w.fenliu = tick("FENLIU", "是否机关分流人员");
  w.fenliu->onClick = [this] {
    say(q("若是机关分流人员，比照其他同等学历、资历的人员申报评审，请点击此框，将显示‘√’；") +
        QLatin1Char('\n') + q("若不是，请再次点击此框，‘√’消失。"));
  };

  w.educ1Tick = tick("EDUC1_TICK", "第一学历");
  // The first education always applies, so its tick is set and cannot be changed; only the second
  // one can be switched.
  w.educ1Tick->setChecked(true);
  w.educ1Tick->setEnabled(false);
  w.educ2Tick = tick("EDUC2_TICK", "第二学历");
  // Makes one set of education boxes and stores them through the references, so both sets share
  // their guidance. With n = 2 the boxes are GRADDATE2, COLLEGE2, SSPEC2 and EDUC2.
  auto education = [&](int n, ui::YearMonthEditor*& grad, ui::TextEditor*& college,
                       ui::TextEditor*& sspec, ui::CodeListEditor*& educ) {
    const std::string d = std::to_string(n);
    grad = new ui::YearMonthEditor(q("GRADDATE" + d), false, this);
    // Year and month are registered one by one, because each is a box with guidance of its own.
    fields().add(*grad->year());
    fields().add(*grad->month());
    grad->year()->setGuidance(q("请用半角方式输入申报类型所要求的学历的毕业年份（4位）！"));
    grad->month()->setGuidance(q("请用半角方式输入申报类型所要求的学历的毕业月份（2位）！"));
    college = text(("COLLEGE" + d).c_str());
    college->setGuidance(q("请输入申报类型所要求的学历的毕业学校名称（最多可输入12个汉字）！"));
    sspec = text(("SSPEC" + d).c_str());
    sspec->setGuidance(q("请输入申报类型所要求的学历对应的学习专业名称（最多可输入12个汉字）！"));
    educ = code(("EDUC" + d).c_str());
    educ->setGuidance(q("请在列表中选择申报类型所要求的学历的名称！"));
  };
  education(1, w.grad1, w.college1, w.sspec1, w.educ1);
  education(2, w.grad2, w.college2, w.sspec2, w.educ2);

  w.dspec = code("DSPEC");
  w.dspec->setGuidance(q("请在列表中选择申报人员从事的专业名称！"));
  // Left without text here, since the caption depends on the specialty and the committee;
  // showQualifierAtOpening() sets it to 专业名称 or 任教学段, or clears it.
  w.dspec1Caption = new QLabel(this);
  w.dspec1Caption->setObjectName("DSPEC1_CAPTION");
  w.dspec1 = text("DSPEC1");
  w.dageCaption = new QLabel(q("专业年限"), this);
  w.dageCaption->setObjectName("DAGE_CAPTION");
  w.dage = text("DAGE");
  const QString yearsGuidance = q("请用半角方式输入申报人员从事目前专业的年数（2位）！");
  // The wording decides whether this guidance follows a click or the focus. The click function
  // holds its own copy of the text, because the local variable ends with build().
  if (wording_.yearsGuidanceOnClick)
    w.dage->onClick = [this, yearsGuidance] { say(yearsGuidance); };
  else
    w.dage->setGuidance(yearsGuidance);

  w.post1Tick = tick("OPROFF1_TICK", "现任");
  // As with the first education, the present post is always ticked and fixed.
  w.post1Tick->setChecked(true);
  w.post1Tick->setEnabled(false);
  w.post2Tick = tick("OPROFF2_TICK", "曾任");
  w.oproff1Caption = new QLabel(q("现受聘职务"), this);
  w.oproff1Caption->setObjectName("OPROFF1_CAPTION");
  w.total1Caption = new QLabel(q("受聘年限"), this);
  w.total1Caption->setObjectName("TOTAL1_CAPTION");
  // Tells whether a post counts as a held qualification, from the owner and the FENLIU tick as
  // they stand now. Only those two values go into a temporary draft, so draft_ itself is not
  // changed. The guidance functions below take a copy of this function, since they run long after
  // build() has returned.
  auto held = [this] {
    data::ApplicantDraft d;
    d.ownercode = w_->owner->hasChoice() ? w_->owner->chosenCode() : draft_.ownercode;
    d.fenliu = w_->fenliu->isChecked();
    return Cascade::postIsQualification(d);
  };
  w.oproff1 = text("OPROFF1");
  w.oproff1->guidance = [this, held] {
    return q(held() ? wording_.postGuidanceHeld : wording_.postGuidance);
  };
  // Shared by both boxes for years in post; the longer text also allows the years since the
  // qualification was obtained.
  const auto yearsInPost = [held] {
    return held()
               ? q("请用半角方式输入申报人员目前受聘职务的受聘年限或取得资格年限（2位），对分段受聘的，可累加各段时间！")
               : q("请用半角方式输入申报人员目前受聘职务的受聘年限（2位），对分段受聘的，可累加各段时间！");
  };
  w.total1 = text("TOTAL1");
  w.total1->guidance = yearsInPost;
  w.oproff2 = text("OPROFF2");
  w.oproff2->guidance = [this, held] {
    return q(held() ? wording_.earlierPostGuidanceHeld : wording_.earlierPostGuidance);
  };
  w.total2 = text("TOTAL2");
  w.total2->guidance = yearsInPost;

  w.nproff = code("NPROFF");
  w.nproff->setGuidance(q("请在列表中选择申报人员申报职务的名称！"));
  w.nproff1Tick = tick("NPROFF1_TICK", "兼报");
  w.nproff1 = code("NPROFF1");
  w.position = text("POSITION");
  w.position->setGuidance(q("请输入申报人员的行政职务（最多可输入6个汉字）！"));
  w.excellent = text("EXCELLENT");
  w.excellent->setGuidance(q(wording_.excellentGuidance));
  w.good = text("GOOD");
  w.good->setGuidance(q(wording_.goodGuidance));
  w.pass = text("PASS");
  w.pass->setGuidance(q("请用半角方式输入申报人员在近五年的考核中基本称职的次数（1位），如果无，请输入0！"));
  w.english = code("ENGLISH");
  w.english->setGuidance(languageGuidance(wording_));
  w.computer = code("COMPUTER");
  w.computer->setGuidance(q("请在列表中选择申报人员的计算机考试成绩或免试依据！"));
  // These lists are built when they are entered; clearing their field
  // empties them.
  for (ui::CodeListEditor* l : {w.specgrp, w.noeduc, w.dspec, w.nproff, w.nproff1})
    l->setRowsBuiltOnEntry(true);
  // The order of the options matters to layOut(), which puts button 0 (REEDUC_YES) before button 1
  // (REEDUC_NO) in the tab order.
  w.reeduc = new ui::OptionEditor(
      QStringLiteral("REEDUC"),
      {{QStringLiteral("REEDUC_YES"), q("合格"), "T", q("如果申报人员有继续教育证，请选择此项！")},
       {QStringLiteral("REEDUC_NO"), q("不合格"), "F", q("如果申报人员无继续教育证，请选择此项！")}},
      this);
  fields().add(*w.reeduc);

  w.panel = ui::messagePanel(*this);
  w.photo = ui::photoBox(this);

  auto button = [this](const char* name, const char* caption) {
    return ui::formButton(QString::fromUtf8(name), q(caption), this);
  };
  w.save = button("cmdSave", wording_.saveCaption);
  w.clear = button("cmdClear", "清除");
  // The button is made even for a form that does not offer clearing and is only hidden, so
  // layOut() can place it without a test for null.
  w.clear->setVisible(wording_.clears);
  w.policy = button("cmdPolicy", "政策查询");
  w.quit = button("cmdQuit", wording_.quitCaption);
  fields().addPassThrough(w.quit);
}

// Needs the widgets of build(). The grid of fields stands on the left, the photo above the message
// panel on the right, and the buttons in a row below both.
void ApplicantForm::layOut() {
  auto& w = *w_;
  auto* grid = new QGridLayout;
  ui::GridRows rows(grid);
  auto label = [this](const char* caption) { return new QLabel(q(caption), this); };
  auto put = [&](std::initializer_list<QWidget*> cells) { rows.put(cells); };
  put({label("姓名"), w.name, label("身份证号"), w.id});
  put({label("性别"), w.sex, label("出生日期"), w.birthdate});
  put({label("工作单位"), w.company, label("单位性质"), w.owner});
  put({label("申报级别"), w.level, label("申报评委会"), w.specgrp});
  put({label("申报类型"), w.klass, label("需否测试"), w.noeduc});
  // A null pointer stands for a place in the row without a widget, here the caption.
  put({nullptr, w.fenliu});
  put({w.educ1Tick, nullptr, label("毕业时间"), w.grad1});
  put({label("毕业学校"), w.college1, label("所学专业"), w.sspec1});
  put({label("学　　历"), w.educ1});
  put({w.educ2Tick, nullptr, label("毕业时间"), w.grad2});
  put({label("毕业学校"), w.college2, label("所学专业"), w.sspec2});
  put({label("学　　历"), w.educ2});
  put({label("从事专业"), w.dspec, w.dspec1Caption, w.dspec1});
  put({w.dageCaption, w.dage});
  // The post rows begin with their tick box, before the caption.
  auto ticked = [this](QWidget* tick, QWidget* caption) {
    // Wraps the tick box and caption in one widget, so that together they take a single place in
    // the grid and the post rows keep the columns of the others. Adding them to this layout makes
    // them children of the new cell, and the stretch keeps them at its left edge.
    auto* cell = new QWidget(this);
    auto* h = new QHBoxLayout(cell);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(tick);
    h->addWidget(caption);
    h->addStretch();
    return cell;
  };
  put({ticked(w.post1Tick, w.oproff1Caption), w.oproff1, w.total1Caption, w.total1});
  put({ticked(w.post2Tick, label("原受聘职务")), w.oproff2, label("受聘年限"), w.total2});
  put({label("申报职务"), w.nproff, w.nproff1Tick, w.nproff1});
  put({label("行政职务"), w.position});
  rows.span(label("近五年考核情况"), 2);
  put({label("  优　秀"), w.excellent, label("  称　职"), w.good});
  put({label("基本称职"), w.pass});
  put({label("外　语"), w.english, label("计算机"), w.computer});
  put({label("继续教育"), w.reeduc});
  rows.end();

  auto* side = new QVBoxLayout;
  side->addWidget(w.photo);
  side->addWidget(w.panel);
  auto* top = new QHBoxLayout;
  // The fields get three parts of the width and the photo and panel two.
  top->addLayout(grid, 3);
  top->addLayout(side, 2);
  auto* buttons = new QHBoxLayout;
  for (auto* b : {w.save, w.clear, w.policy, w.quit}) buttons->addWidget(b);
  // The inner layouts are made without a parent; adding them here hands them to this layout, which
  // belongs to the form.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  // Follows the rows placed above, so a field moved or added there needs the same change here.
  // Composite editors are entered by their parts, such as the year and then the month. The sex and
  // birth date displays, the photo and the panel are left out, as nothing is typed in them.
  ui::FieldFocus::tabOrder({w.name, w.id, w.company, w.owner, w.level, w.specgrp, w.klass,
                            w.noeduc, w.fenliu, w.educ1Tick, w.grad1->year(), w.grad1->month(),
                            w.college1, w.sspec1, w.educ1, w.educ2Tick, w.grad2->year(),
                            w.grad2->month(), w.college2, w.sspec2, w.educ2, w.dspec, w.dspec1,
                            w.dage, w.post1Tick, w.oproff1, w.total1, w.post2Tick, w.oproff2,
                            w.total2, w.nproff, w.nproff1Tick, w.nproff1, w.position,
                            w.excellent, w.good, w.pass, w.english, w.computer,
                            w.reeduc->button(0), w.reeduc->button(1), w.save, w.clear,
                            w.policy, w.quit});
}

}  // namespace lanshan::applicants
