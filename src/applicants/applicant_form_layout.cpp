#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "applicants/applicant_form.h"
#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/entry_checks.h"
#include "text/gbk.h"

// The widgets of the form, their places and the hooks that tie them to the
// cascades and checks.
namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

using Kind = ApplicantFormTextField::Kind;

QString languageGuidance(ApplicantForm::Mode mode) {
  const char* regional = mode == ApplicantForm::Mode::Entry
                             ? "    地域免试--新城区(不含区委区政府所在街道)从事专业工作10年以上申报中级；"
                             : "    地域免试--远城区(不含区委区政府所在街道)从事专业工作10年以上申报中级；";
  return QStringList{
      q("请在列表中选择外语情况！   各选项分述："),
      q("    考试合格--取得了相应级别合格成绩；"),
      q("    水平免试--含取得外语专业大专以上学历、非外语专业相应学历学位、BFT证书；(经市职改办核准的)留学一年以上、外文专著译著等；"),
      q("    年龄免试--男性年满55周岁、女性年满50周岁；"),
      q(regional),
      q("    业绩免试--需经市职改办核准，条件此处略；"),
      q("    本专业无要求--含中小学教师、中医药、艺术、群众文化、工艺美术、文物博物等专业；"),
      q("    无合格成绩--外语“先评后考”对象。")}
      .join(QLatin1Char('\n'));
}

}  // namespace

void ApplicantForm::build() {
  auto& w = *w_;
  auto text = [this](const char* name, int bytes, Kind kind = Kind::Text) {
    auto* f = new ApplicantFormTextField(name, bytes, kind, this);
    wire(f->hooks());
    return f;
  };
  auto code = [this](const char* name) {
    auto* f = new ApplicantFormCodeField(name, this);
    wire(f->hooks());
    return f;
  };
  auto tick = [this](const char* name, const char* caption) {
    auto* c = new QCheckBox(q(caption), this);
    c->setObjectName(name);
    return c;
  };
  auto guide = [](ApplicantFormField* f, const char* t) {
    const QString text = q(t);
    f->guidance = [text] { return text; };
  };

  w.name = text("NAME", 8);
  guide(w.name->hooks(), "请输入申报人员姓名（最多可输入4个汉字），汉字之间不留空格！");
  w.id = text("ID", 18, Kind::Id);
  guide(w.id->hooks(), mode_ == Mode::Entry
                           ? "请用半角方式输入申报人员的身份证号码，15位或18位均可！"
                           : "请用半角方式输入申报人员的身份证号码，15位或18位数字均可！");
  w.sex = text("SEX", 2);
  w.sex->setReadOnly(true);
  w.sex->setFocusPolicy(Qt::NoFocus);
  w.birthdate = text("BIRTHDATE", 10);
  w.birthdate->setReadOnly(true);
  w.birthdate->setFocusPolicy(Qt::NoFocus);
  w.company = text("COMPANY", 40);
  guide(w.company->hooks(), "请输入申报人员目前所在的法人单位的名称（最多可输入20个汉字）！");
  w.owner = code("OWNER");
  guide(w.owner->hooks(), "请在列表中选择申报人员所属法人单位的性质！");
  w.level = code("LEVEL");
  guide(w.level->hooks(), "请在列表中选择申报人员的申报级别！");
  w.specgrp = code("SPECGRP");
  guide(w.specgrp->hooks(), "请在列表中选择申报人员申报的评审委员会名称！");
  w.klass = code("CLASS");
  guide(w.klass->hooks(), "请在列表中选择申报职称的类型！");
  w.noeduc = code("NOEDUC");
  w.noeduc->hooks()->guidance = [this] {
    QString g;
    if (!Rules::abilityTestType(w_->klass->hasChoice() ? w_->klass->chosenCode()
                                                       : chosen_.classcode))
      g = q("'不需测试'意为按政策规定,不属于测试范围对象;") + QLatin1Char('\n');
    return g + q("'应测试'意为无有效的合格成绩;") + QLatin1Char('\n') +
           q("'测试合格'意为具有在有效期内的合格成绩。");
  };
  w.fenliu = tick("FENLIU", "是否机关分流人员");
  w.fenliuHooks = new ApplicantFormField(w.fenliu);
  w.fenliuHooks->onClick = [this] {
    say(q("若是机关分流人员，比照其他同等学历、资历的人员申报评审，请点击此框，将显示‘√’；") +
        QLatin1Char('\n') + q("若不是，请再次点击此框，‘√’消失。"));
  };

  w.educ1Tick = tick("EDUC1_TICK", "");
  w.educ1Tick->setChecked(true);
  w.educ1Tick->setEnabled(false);
  w.educ2Tick = tick("EDUC2_TICK", "");
  auto education = [&](int n, ApplicantFormDateField*& grad, ApplicantFormTextField*& college,
                       ApplicantFormTextField*& sspec, ApplicantFormCodeField*& educ) {
    grad = new ApplicantFormDateField(n == 1 ? "GRADDATE1" : "GRADDATE2", false, this);
    wire(grad->year()->hooks());
    wire(grad->month()->hooks());
    guide(grad->year()->hooks(), "请用半角方式输入申报类型所要求的学历的毕业年份（4位）！");
    guide(grad->month()->hooks(), "请用半角方式输入申报类型所要求的学历的毕业月份（2位）！");
    college = text(n == 1 ? "COLLEGE1" : "COLLEGE2", 24);
    guide(college->hooks(), "请输入申报类型所要求的学历的毕业学校名称（最多可输入12个汉字）！");
    sspec = text(n == 1 ? "SSPEC1" : "SSPEC2", 24);
    guide(sspec->hooks(), "请输入申报类型所要求的学历对应的学习专业名称（最多可输入12个汉字）！");
    educ = code(n == 1 ? "EDUC1" : "EDUC2");
    guide(educ->hooks(), "请在列表中选择申报类型所要求的学历的名称！");
  };
  education(1, w.grad1, w.college1, w.sspec1, w.educ1);
  education(2, w.grad2, w.college2, w.sspec2, w.educ2);

  w.dspec = code("DSPEC");
  guide(w.dspec->hooks(), "请在列表中选择申报人员从事的专业名称！");
  w.dspec1Caption = new QLabel(this);
  w.dspec1Caption->setObjectName("DSPEC1_CAPTION");
  w.dspec1 = text("DSPEC1", static_cast<int>(Rules::kQualifierWidth));
  w.dageCaption = new QLabel(q("专业年限"), this);
  w.dageCaption->setObjectName("DAGE_CAPTION");
  w.dage = text("DAGE", 2, Kind::DigitsOrBlank);
  guide(w.dage->hooks(), "请用半角方式输入申报人员从事目前专业的年数（2位）！");

  w.post1Tick = tick("OPROFF1_TICK", "");
  w.post1Tick->setChecked(true);
  w.post1Tick->setEnabled(false);
  w.post2Tick = tick("OPROFF2_TICK", "");
  w.oproff1Caption = new QLabel(q("现受聘职务"), this);
  w.oproff1Caption->setObjectName("OPROFF1_CAPTION");
  w.total1Caption = new QLabel(q("受聘年限"), this);
  w.total1Caption->setObjectName("TOTAL1_CAPTION");
  auto qualified = [this] {
    return (w_->owner->hasChoice() ? w_->owner->chosenCode() : chosen_.ownercode) == "04" ||
           w_->fenliu->isChecked();
  };
  auto postGuide = [this, qualified] {
    return qualified() ? q("请输入申报人员目前的受聘职务或曾取得的资格名称（最多可输入9个汉字）！")
                       : q("请输入申报人员目前的受聘职务（最多可输入9个汉字）！");
  };
  auto yearsGuide = [this, qualified] {
    return qualified()
               ? q("请用半角方式输入申报人员目前受聘职务的受聘年限或取得资格年限（2位），对分段受聘的，可累加各段时间！")
               : q("请用半角方式输入申报人员目前受聘职务的受聘年限（2位），对分段受聘的，可累加各段时间！");
  };
  w.oproff1 = text("OPROFF1", 18);
  w.oproff1->hooks()->guidance = postGuide;
  w.total1 = text("TOTAL1", 2, Kind::DigitsOrBlank);
  w.total1->hooks()->guidance = yearsGuide;
  w.oproff2 = text("OPROFF2", 18);
  w.oproff2->hooks()->guidance = postGuide;
  w.total2 = text("TOTAL2", 2, Kind::DigitsOrBlank);
  w.total2->hooks()->guidance = yearsGuide;

  w.nproff = code("NPROFF");
  guide(w.nproff->hooks(), "请在列表中选择申报人员申报职务的名称！");
  w.nproff1Tick = tick("NPROFF1_TICK", "");
  w.nproff1 = code("NPROFF1");
  // POSITION holds 20 bytes; the box takes no more than the field keeps.
  w.position = text("POSITION", 20);
  guide(w.position->hooks(), "请输入申报人员的行政职务（最多可输入6个汉字）！");
  w.excellent = text("EXCELLENT", 1, Kind::DigitsOrBlank);
  guide(w.excellent->hooks(), "请用半角方式输入申报人员在近五年的考核中优秀的次数（1位）），如果无，请输入0！");
  w.good = text("GOOD", 1, Kind::DigitsOrBlank);
  guide(w.good->hooks(), "请用半角方式输入申报人员在近五年的考核中称职的次数（1位）），如果无，请输入0！");
  w.pass = text("PASS", 1, Kind::DigitsOrBlank);
  guide(w.pass->hooks(), "请用半角方式输入申报人员在近五年的考核中基本称职的次数（1位），如果无，请输入0！");
  w.english = code("ENGLISH");
  {
    const QString g = languageGuidance(mode_);
    w.english->hooks()->guidance = [g] { return g; };
  }
  w.computer = code("COMPUTER");
  guide(w.computer->hooks(), "请在列表中选择申报人员的计算机考试成绩或免试依据！");
  w.reeducYes = new QRadioButton(q("合格"), this);
  w.reeducYes->setObjectName("REEDUC_YES");
  w.reeducNo = new QRadioButton(q("不合格"), this);
  w.reeducNo->setObjectName("REEDUC_NO");
  w.reeducYesHooks = new ApplicantFormField(w.reeducYes);
  w.reeducNoHooks = new ApplicantFormField(w.reeducNo);
  wire(w.reeducYesHooks);
  wire(w.reeducNoHooks);
  guide(w.reeducYesHooks, "如果申报人员有继续教育证，请选择此项！");
  guide(w.reeducNoHooks, "如果申报人员无继续教育证，请选择此项！");

  w.panel = new QPlainTextEdit(this);
  w.panel->setObjectName("MESSAGE");
  w.panel->setReadOnly(true);
  w.panel->setFocusPolicy(Qt::NoFocus);
  w.photo = new QLabel(this);
  w.photo->setObjectName("PHOTO");
  w.photo->setFixedSize(120, 148);
  w.photo->setScaledContents(true);

  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(q(caption), this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  w.save = button("cmdSave", mode_ == Mode::Entry ? "本条存盘并转入下一条" : "修改确认");
  w.clear = button("cmdClear", "清除");
  w.policy = button("cmdPolicy", "政策查询");
  w.quit = button("cmdQuit", mode_ == Mode::Entry ? "退出" : "取消");

  // Layout: the fields in a grid, the panel and the photo beside them.
  auto* grid = new QGridLayout;
  int row = 0;
  auto put = [&](const QString& caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
    auto* label = new QLabel(caption, this);
    grid->addWidget(label, row, 0);
    grid->addWidget(a, row, 1);
    if (b) grid->addWidget(b, row, 2);
    if (c) grid->addWidget(c, row, 3);
    ++row;
  };
  put(q("姓名"), w.name, new QLabel(q("身份证号"), this), w.id);
  put(q("性别"), w.sex, new QLabel(q("出生日期"), this), w.birthdate);
  put(q("工作单位"), w.company, new QLabel(q("单位性质"), this), w.owner);
  put(q("申报级别"), w.level, new QLabel(q("申报评委会"), this), w.specgrp);
  put(q("申报类型"), w.klass, new QLabel(q("需否测试"), this), w.noeduc);
  put(QString(), w.fenliu);
  put(q("毕业时间"), w.grad1, w.educ1Tick);
  put(q("毕业学校"), w.college1, new QLabel(q("所学专业"), this), w.sspec1);
  put(q("学　　历"), w.educ1);
  put(q("毕业时间"), w.grad2, w.educ2Tick);
  put(q("毕业学校"), w.college2, new QLabel(q("所学专业"), this), w.sspec2);
  put(q("学　　历"), w.educ2);
  put(q("从事专业"), w.dspec, w.dspec1Caption, w.dspec1);
  grid->addWidget(w.dageCaption, row, 0);
  grid->addWidget(w.dage, row++, 1);
  grid->addWidget(w.oproff1Caption, row, 0);
  grid->addWidget(w.oproff1, row, 1);
  grid->addWidget(w.total1Caption, row, 2);
  grid->addWidget(w.total1, row++, 3);
  put(QString(), w.post1Tick);
  put(q("现受聘职务"), w.oproff2, w.post2Tick, w.total2);
  put(q("申报职务"), w.nproff, w.nproff1Tick, w.nproff1);
  put(q("行政职务"), w.position);
  grid->addWidget(new QLabel(q("近五年考核情况"), this), row++, 0, 1, 2);
  put(q("  优　秀"), w.excellent, new QLabel(q("  称　职"), this), w.good);
  put(q("基本称职"), w.pass);
  put(q("外　语"), w.english, new QLabel(q("计算机"), this), w.computer);
  put(q("继续教育"), w.reeducYes, w.reeducNo);

  auto* side = new QVBoxLayout;
  side->addWidget(w.photo);
  side->addWidget(w.panel);
  auto* top = new QHBoxLayout;
  top->addLayout(grid, 3);
  top->addLayout(side, 2);
  auto* buttons = new QHBoxLayout;
  for (auto* b : {w.save, w.clear, w.policy, w.quit}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  // Hooks of the fields with cascades or checks.
  w.level->hooks()->onEnter = [this] { enterLevel(); };
  w.level->hooks()->onLeave = [this] { leaveLevel(); };
  w.specgrp->hooks()->onEnter = [this] { enterCommittee(); };
  w.specgrp->hooks()->onLeave = [this] { leaveCommittee(); };
  w.klass->hooks()->onEnter = [this] { enterClass(); };
  w.klass->hooks()->onLeave = [this] { leaveClass(); };
  w.noeduc->hooks()->onLeave = [this] {
    if (w_->noeduc->hasChoice()) chosen_.noeduccode = w_->noeduc->chosenCode();
  };
  w.dspec->hooks()->onEnter = [this] { enterSpecialty(); };
  w.dspec->hooks()->onLeave = [this] { leaveSpecialty(); };
  w.dspec1->hooks()->onEnter = [this] { enterSpecialtyName(); };
  w.dspec1->hooks()->onLeave = [this] { leaveSpecialtyName(); };
  w.dage->hooks()->onLeave = [this] {
    if (!w_->fromSpecialtyName || mode_ != Mode::Entry) return;
    w_->fromSpecialtyName = false;
    w_->oproff1->setFocus(Qt::OtherFocusReason);
  };
  w.owner->hooks()->onEnter = [this] { enterOwner(); };
  w.owner->hooks()->onLeave = [this] { leaveOwner(); };
  w.nproff->hooks()->onEnter = [this] { enterTitle(); };
  w.nproff->hooks()->onLeave = [this] { leaveTitle(); };
  w.oproff1->hooks()->onLeave = [this] { yearsCaptionRule(); };
  w.nproff1->hooks()->onEnter = [this] { enterSecondTitle(); };
  w.nproff1->hooks()->onLeave = [this] {
    if (w_->nproff1->hasChoice()) chosen_.nproff1code = w_->nproff1->chosenCode();
  };
  w.educ1->hooks()->onLeave = [this] { leaveEducation(1); };
  w.educ2->hooks()->onLeave = [this] { leaveEducation(2); };
  w.position->hooks()->onEnter = [this] { enterPosition(); };
  w.id->hooks()->onEnter = [this] { enterId(); };
  w.id->hooks()->onLeave = [this] { leaveId(); };
  w.name->hooks()->onLeave = [this] { leaveName(); };
  w.english->hooks()->onLeave = [this] { leaveForeignLanguage(); };
  w.computer->hooks()->onLeave = [this] {
    if (w_->computer->hasChoice()) chosen_.computercode = w_->computer->chosenCode();
  };
  w.company->hooks()->onLeave = [this] {
    QFont f = font();
    if (text::gbkWidth(w_->company->value()) > 24) f.setPointSizeF(f.pointSizeF() * 0.8);
    w_->company->setFont(f);
  };
  w.pass->hooks()->onLeave = [this] {
    if (!EntryChecks::basicCompetenceOk(w_->pass->value())) complain(kPassComplaint, w_->pass);
  };
  for (ApplicantFormDateField* grad : {w.grad1, w.grad2}) {
    grad->year()->hooks()->onEnter = [this, grad] {
      if (mode_ != Mode::Entry) return;
      grad->year()->setText(q(kPrefilledYear));
      grad->year()->setCursorPosition(2);
    };
    grad->year()->hooks()->onLeave = [this, grad] {
      if (!EntryChecks::graduationYearOk(grad->year()->value())) complain(kYearComplaint, nullptr);
    };
    grad->month()->hooks()->onLeave = [this, grad] {
      if (!EntryChecks::graduationMonthOk(grad->month()->value()))
        complain(kMonthComplaint, grad->month());
    };
  }
  connect(w.dspec, &QComboBox::activated, this, [this](int) {
    showStageOrEmptyName(w_->dspec->chosenCode());
  });
  connect(w.educ2Tick, &QCheckBox::toggled, this, [this](bool on) { setSecondEducation(on); });
  connect(w.post2Tick, &QCheckBox::toggled, this, [this](bool on) { setEarlierPost(on); });
  connect(w.nproff1Tick, &QCheckBox::toggled, this, [this](bool on) { toggleSecondTitle(on); });
  connect(w.save, &QPushButton::clicked, this, [this] { save(); });
  connect(w.clear, &QPushButton::clicked, this, [this] { clearForm(); });
  connect(w.policy, &QPushButton::clicked, this, [this] { policy(); });
  connect(w.quit, &QPushButton::clicked, this, [this] { quit(); });
}

}  // namespace lanshan::applicants
