#include "applicants/applicant_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "applicants/applicant_form_policy.h"
#include "applicants/applicant_form_rules.h"
#include "applicants/eligibility.h"
#include "applicants/eligibility_loader.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "applicants/entry_save_store.h"
#include "data/initial_committee_tables.h"
#include "data/perbase.h"
#include "data/photo_lookup.h"
#include "data/table_paths.h"
#include "table/table.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"
#include "ui/messshow.h"

namespace lanshan::applicants {
namespace {

using Rules = ApplicantFormRules;
using Kind = ApplicantFormTextField::Kind;

constexpr const char* kSystemInfo = "系统信息";
constexpr const char* kNoLevel = "申报人员的申报级别没有选择，请先选择！";
constexpr const char* kNoCommittee = "申报人员申报的评委会没有选择，请先选择！";
constexpr const char* kNoClass = "申报人员的申报类型没有选择，请先选择！";
constexpr const char* kNoCompany = "申报人员的所属的法人单位名称没有输入，请先输入！";
constexpr const char* kPrefilledYear = "19";

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const char* s) { return QString::fromUtf8(s); }
std::string s(const QString& t) { return t.toStdString(); }
bool beginsWith(std::string_view v, std::string_view p) { return v.substr(0, p.size()) == p; }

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

QString photoMessage(bool afterName) {
  QStringList lines{
      q("    该系统\\EMAIL\\照片库\\文件夹内，未发现与此人基本数据匹配的电子照片！"),
      q("  电子照片规格为彩色登记照1张，尺寸为358*441，格式为JPG，"),
      q("  电子照片命名规则为本人身份证号+本人姓名，例如： 420106198001011234张三.JPG ")};
  lines << (afterName ? q("    请在录入数据信息存盘退出后按规则存入收集来的电子照片，再通过数据修改界面查阅此人照片检索情况。")
                      : q("  请在录入数据信息存盘退出后按规则存入收集来的电子照片，再通过数据修改界面查阅此人照片检索情况 "));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

struct ApplicantForm::Widgets {
  ApplicantFormTextField *name, *id, *sex, *birthdate, *company;
  ApplicantFormCodeField *owner, *level, *specgrp, *klass, *noeduc;
  QCheckBox* fenliu;
  QCheckBox *educ1Tick, *educ2Tick;
  ApplicantFormDateField *grad1, *grad2;
  ApplicantFormTextField *college1, *sspec1, *college2, *sspec2;
  ApplicantFormCodeField *educ1, *educ2;
  ApplicantFormCodeField* dspec;
  QLabel* dspec1Caption;
  ApplicantFormTextField* dspec1;
  QLabel* dageCaption;
  ApplicantFormTextField* dage;
  QCheckBox *post1Tick, *post2Tick;
  QLabel *oproff1Caption, *total1Caption;
  ApplicantFormTextField *oproff1, *total1, *oproff2, *total2;
  ApplicantFormCodeField* nproff;
  QCheckBox* nproff1Tick;
  ApplicantFormCodeField* nproff1;
  ApplicantFormTextField* position;
  ApplicantFormTextField *excellent, *good, *pass;
  ApplicantFormCodeField *english, *computer;
  QRadioButton *reeducYes, *reeducNo;
  ApplicantFormField *reeducYesHooks, *reeducNoHooks, *fenliuHooks;
  QPlainTextEdit* panel;
  QLabel* photo;
  QPushButton *save, *clear, *policy, *quit;
  bool fromSpecialtyName = false;
};

ApplicantForm::ApplicantForm(ui::Context& ctx, Mode mode,
                             std::shared_ptr<ApplicantFormPickers> pickers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      mode_(mode),
      pickers_(pickers ? std::move(pickers) : std::make_shared<ApplicantFormPickers>()),
      w_(std::make_unique<Widgets>()) {
  setModal(true);
  build();
  load();
  if (!loaded_) return;
  ctx_.state.syshelpcode = mode_ == Mode::Entry ? "101" : "102";
  ctx_.menuBar(false);
  menuOff_ = true;
  startState();
}

ApplicantForm::~ApplicantForm() = default;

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

void ApplicantForm::wire(ApplicantFormField* field) {
  connect(field, &ApplicantFormField::entered, this, &ApplicantForm::entered,
          Qt::QueuedConnection);
  connect(field, &ApplicantFormField::left, this, &ApplicantForm::left, Qt::QueuedConnection);
}

void ApplicantForm::entered(ApplicantFormField* field) {
  // An entry that a later move of the focus has overtaken is not run.
  if (closing_ || !field->widget()->hasFocus()) return;
  if (refusedEntry_ == field) refusedEntry_ = nullptr;
  if (keepComplaint_) {
    keepComplaint_ = false;
  } else if (field->guidance) {
    say(field->guidance());
  }
  entering_ = field;
  if (field->onEnter) field->onEnter();
  entering_ = nullptr;
}

void ApplicantForm::left(ApplicantFormField* field) {
  if (closing_) return;
  // A list that refused the focus for a missing prerequisite was never
  // really entered, so leaving it runs nothing.
  if (refusedEntry_ == field) {
    refusedEntry_ = nullptr;
    return;
  }
  if (field->onLeave) field->onLeave();
}

void ApplicantForm::say(const QString& text) { w_->panel->setPlainText(text); }

void ApplicantForm::complain(const char* text, QWidget* focusBack) {
  say(q(text));
  ctx_.interaction.pause(1.0, false);
  if (!focusBack) return;
  keepComplaint_ = true;
  focusBack->setFocus(Qt::OtherFocusReason);
  if (entering_ && !entering_->widget()->hasFocus()) refusedEntry_ = entering_;
}

// ---------------------------------------------------------------- loading

void ApplicantForm::load() {
  auto codeTable = [this](const char* file) {
    return table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders, file));
  };
  try {
    thresholds_ = loadThresholds(codeTable("CHECK.DBF"));
    owners_ = data::CodeLists::load(codeTable("OWNER.DBF"));
    levels_ = data::CodeLists::load(codeTable("LEVEL.DBF"));
    const auto specgrp = codeTable("SPECGRP.DBF");
    const auto pointer = codeTable(data::InitialCommitteeTables::kPointer);
    for (int g = 0; g < 4; ++g)
      committees_[g] = data::CodeLists::committees(specgrp, "0" + std::to_string(g), &pointer);
    classes_ = data::CodeLists::load(codeTable("CLASS.DBF"));
    educs_ = data::CodeLists::load(codeTable("EDUC.DBF"));
    languages_ = data::CodeLists::languages(codeTable("ENGLISH.DBF"));
    computers_ = data::CodeLists::computers(codeTable("COMPUTER.DBF"));
    noans_ = data::CodeLists::load(codeTable("NOANS.DBF"));
    courses_.clear();
    codeTable("2021中职专业表.DBF").forEach([this](const table::Record& r) {
      courses_.push_back({text::fromGbk(r.raw("CODE1")).value_or(""),
                          text::fromGbk(r.raw("NAME")).value_or("")});
    });
    loaded_ = true;
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
}

void ApplicantForm::startState() {
  auto& w = *w_;
  w.policy->setEnabled(false);
  ctx_.state.dspec_1.clear();
  w.owner->setList(owners_);
  w.level->setList(levels_);
  w.klass->setList(classes_);
  w.educ1->setList(educs_);
  w.educ2->setList(educs_);
  w.english->setList(Rules::resultList(languages_, true));
  w.computer->setList(Rules::resultList(computers_, true));
  resetForNext(false);
  for (auto* g : {w.grad1, w.grad2}) g->year()->clear();
  w.company->clear();
  // The company and unit nature of the last applicant entered.
  try {
    const auto perbase = table::Table::open(
        data::TablePaths::dbf(ctx_.places, ctx_.state.folders, data::Perbase::kFileName));
    const auto live = perbase.select();
    if (!live.empty()) {
      const auto last = perbase.read(live.back());
      w.company->setValue(last.text("COMPANY"));
      if (w.owner->chooseCode(last.text("OWNER"))) chosen_.ownercode = w.owner->chosenCode();
    }
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
}

// ---------------------------------------------------------------- resets

void ApplicantForm::clearTitle() {
  w_->nproff->clearAll();
  chosen_.nproffcode.clear();
}

void ApplicantForm::clearSecondTitle() {
  w_->nproff1Tick->blockSignals(true);
  w_->nproff1Tick->setChecked(false);
  w_->nproff1Tick->blockSignals(false);
  w_->nproff1->clearAll();
  w_->nproff1->setEnabled(false);
  chosen_.nproff1code.clear();
}

void ApplicantForm::clearSpecialty() {
  w_->dspec->clearAll();
  chosen_.dspeccode.clear();
}

void ApplicantForm::clearAbilityTest() {
  w_->noeduc->clearAll();
  w_->noeduc->setEnabled(false);
  chosen_.noeduccode.clear();
}

void ApplicantForm::setSecondEducation(bool on) {
  auto& w = *w_;
  w.grad2->clear();
  w.college2->clear();
  w.sspec2->clear();
  w.educ2->clearChoice();
  w.educ2->showText({});
  chosen_.educ2code.clear();
  w.grad2->setBoxesEnabled(on);
  for (QWidget* x : {static_cast<QWidget*>(w.college2), static_cast<QWidget*>(w.sspec2),
                     static_cast<QWidget*>(w.educ2)})
    x->setEnabled(on);
}

void ApplicantForm::setEarlierPost(bool on) {
  w_->oproff2->clear();
  w_->total2->clear();
  w_->oproff2->setEnabled(on);
  w_->total2->setEnabled(on);
}

void ApplicantForm::toggleSecondTitle(bool on) {
  if (on && chosen_.nproffcode.empty() && !w_->nproff->hasChoice()) {
    clearSecondTitle();
    return;
  }
  w_->nproff1->clearAll();
  chosen_.nproff1code.clear();
  w_->nproff1->setEnabled(on);
}

void ApplicantForm::resetForNext(bool afterSave) {
  auto& w = *w_;
  const std::string ownercode = chosen_.ownercode;
  chosen_ = Chosen{};
  chosen_.ownercode = ownercode;
  ctx_.state.dspec_1.clear();
  w.reeducNo->setChecked(true);
  for (QCheckBox* c : {w.fenliu, w.educ2Tick, w.post2Tick}) c->setChecked(false);
  setSecondEducation(false);
  setEarlierPost(false);
  clearSecondTitle();
  for (ApplicantFormTextField* t : {w.name, w.id, w.sex, w.birthdate, w.college1, w.sspec1,
                                    w.dspec1, w.dage, w.oproff1, w.total1, w.position})
    t->clear();
  w.grad1->month()->clear();
  w.level->clearChoice();
  w.specgrp->clearAll();
  w.klass->setList(classes_);
  w.educ1->clearChoice();
  w.educ1->showText({});
  w.educ2->showText({});
  clearSpecialty();
  clearTitle();
  w.english->clearChoice();
  w.computer->clearChoice();
  w.noeduc->clearAll();
  w.noeduc->setEnabled(afterSave);
  w.dspec1->setEnabled(false);
  w.dspec1Caption->clear();
  w.dageCaption->setText(q("专业年限"));
  for (ApplicantFormDateField* g : {w.grad1, w.grad2})
    g->year()->setText(afterSave ? q(kPrefilledYear) : QString());
  for (ApplicantFormTextField* t : {w.excellent, w.good, w.pass}) t->setText(q("0"));
  w.photo->clear();
  if (isMaximized()) showNormal();
}

// ---------------------------------------------------------------- cascades

void ApplicantForm::enterLevel() {
  clearTitle();
  clearSecondTitle();
  w_->klass->clearChoice();
  chosen_.classcode.clear();
  w_->specgrp->clearAll();
  chosen_.specgrpcode.clear();
  chosen_.specgrp_name.clear();
  clearSpecialty();
  clearAbilityTest();
}

void ApplicantForm::leaveLevel() {
  if (w_->level->hasChoice()) chosen_.levelcode = w_->level->chosenCode();
  w_->klass->setList(classes_);
  chosen_.classcode.clear();
}

void ApplicantForm::fillCommitteeList() {
  const std::string level = chosen_.levelcode;
  const int group = level.size() >= 2 ? level[1] - '0' : -1;
  w_->specgrp->setList(group >= 0 && group < 4 ? committees_[group] : data::CodeList{});
}

void ApplicantForm::enterCommittee() {
  if (mode_ == Mode::Entry) ctx_.state.dspec_1 = "  ";
  w_->dspec1->clear();
  w_->dspec1Caption->clear();
  if (chosen_.levelcode.empty()) {
    complain(kNoLevel, w_->level);
    return;
  }
  fillCommitteeList();
  clearSpecialty();
  clearTitle();
  clearSecondTitle();
}

std::string ApplicantForm::committeeName() const { return chosen_.specgrp_name; }

void ApplicantForm::leaveCommittee() {
  if (!w_->specgrp->hasChoice()) return;
  chosen_.specgrpcode = w_->specgrp->chosenCode();
  chosen_.specgrp_name = w_->specgrp->chosenName();
  chosen_.members.clear();
  try {
    if (Rules::initialCommittee(chosen_.specgrpcode))
      chosen_.members = data::InitialCommitteeTables::members(
          table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders,
                                                    data::InitialCommitteeTables::kFirstgrp)),
          chosen_.specgrpcode);
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
  if (chosen_.specgrpcode == "117")
    ctx_.interaction.message(this, q("请确认该申报人员的工作单位是否属于“基卫高”试行范围？"),
                             q("系统提示"), ui::Icon::None, ui::Buttons::Ok);
}

void ApplicantForm::enterClass() { clearTitle(); }

void ApplicantForm::leaveClass() {
  if (w_->klass->hasChoice()) chosen_.classcode = w_->klass->chosenCode();
  const auto ability = Rules::abilityTest(noans_, chosen_.classcode, chosen_.noeduccode);
  w_->noeduc->setList(ability.list);
  if (ability.preset) {
    w_->noeduc->setCurrentIndex(static_cast<int>(*ability.preset));
    chosen_.noeduccode = ability.presetCode;
  }
  w_->noeduc->setEnabled(true);
}

void ApplicantForm::enterSpecialty() {
  if (chosen_.levelcode.empty()) return complain(kNoLevel, w_->level);
  if (chosen_.specgrpcode.empty()) return complain(kNoCommittee, w_->specgrp);
  auto codeTable = [this](const char* file) {
    return table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders, file));
  };
  const std::string code = chosen_.specgrpcode;
  const std::string name = committeeName();
  data::CodeList list;
  try {
    const auto specgrp = codeTable("SPECGRP.DBF");
    const auto spefield = codeTable("SPEFIELD.DBF");
    switch (Rules::specialtySource(code, name)) {
      case SpecialtySource::InitialCommittee:
        list = data::CodeLists::initialCommitteeSpecialties(
            codeTable(data::InitialCommitteeTables::kFirstgrp), specgrp, spefield, code);
        break;
      case SpecialtySource::Range:
        list = data::CodeLists::specialties(specgrp, spefield, code);
        break;
      case SpecialtySource::Stage: {
        pickers_->stage(ctx_, this);
        const std::string stage = ctx_.state.dspec_1;
        w_->dspec1->setValue(Rules::stageSuffix(stage));
        const char digit = stage.empty() ? '0' : stage[0];
        list = data::CodeLists::load(spefield, [digit](const table::Record& r) {
          return Rules::fitsStage(r.text("XUEDUAN"), digit);
        });
        break;
      }
      case SpecialtySource::None:
        break;  // no list of its own: never the previous committee's
    }
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
  w_->dspec->setList(std::move(list));
  chosen_.dspeccode.clear();
  if (Rules::vocational(name)) w_->dspec1->setEnabled(true);
}

void ApplicantForm::leaveSpecialty() {
  auto& w = *w_;
  if (w.dspec->hasChoice()) chosen_.dspeccode = w.dspec->chosenCode();
  const std::string specialty = chosen_.dspeccode;
  const std::string name = committeeName();
  const bool fifth = beginsWith(chosen_.specgrpcode, "5");
  if (specialty == "581") {
    pickers_->qualifier(ctx_, {chosen_.nproffcode, chosen_.specgrpcode, specialty}, this);
    w.dspec1->setValue(beginsWith(ctx_.state.dspec_1, "1") ? "(武功类)" : "(非武功类)");
  } else {
    showStageOrEmptyName(specialty);
  }
  if (Rules::typedName(specialty)) {
    w.dspec1Caption->setText(q("专业名称"));
    w.dspec1->setEnabled(true);
    w.dspec1->setFocus(Qt::OtherFocusReason);
  } else {
    w.dspec1->setEnabled(false);
    if (!Rules::beginsTeacher(name) && !fifth) w.dspec1Caption->clear();
  }
}

void ApplicantForm::showStageOrEmptyName(const std::string& specialty) {
  const std::string name = committeeName();
  // Both rules apply in turn: a committee whose name holds "中小学教师"
  // further in is shown its stage and then has the box emptied again.
  if (Rules::containsTeacher(name) && specialty != "716") {
    w_->dspec1Caption->setText(q("任教学段"));
    w_->dspec1->setValue(Rules::stageSuffix(ctx_.state.dspec_1));
  }
  if (!Rules::beginsTeacher(name) && !beginsWith(chosen_.specgrpcode, "5")) w_->dspec1->clear();
}

void ApplicantForm::enterSpecialtyName() {
  const std::string name = committeeName();
  const std::string specialty = chosen_.dspeccode;
  const std::string& dspec_1 = ctx_.state.dspec_1;
  if (Rules::containsTeacher(name) && specialty == "716" && !Rules::stageWord(dspec_1).empty())
    say(q("请在“从事专业”栏目下方的“专业名称”栏目内输入具体名称（最多可输入5个汉字）！") +
        QLatin1Char('\n') + q("输入后，软件系统将在其后自动添加学段＂（") +
        q(Rules::stageWord(dspec_1)) + q("）＂。"));
  else
    say(q("请在“从事专业”栏目下方的“专业名称”栏目内输入具体名称（最多可输入8个汉字）！"));
  if (specialty == "432") {
    if (courses_.empty()) return;  // an empty list could not be left
    if (pickers_->course(ctx_, courses_, dspec432_token, dspec432_token1, this)) {
      w_->dspec1->setValue(text::trim(dspec432_token));
      ctx_.state.dspec_1 = dspec432_token1;
      QFont f = font();
      if (text::gbkWidth(text::trim(dspec432_token)) > 22) f.setPointSizeF(f.pointSizeF() * 0.8);
      w_->dspec1->setFont(f);
      w_->dspec1->setEnabled(false);
    }
    return;
  }
  if (Rules::vocational(name)) w_->dspec1->setEnabled(false);
}

void ApplicantForm::leaveSpecialtyName() {
  const std::string specialty = chosen_.dspeccode;
  if (specialty != "432") {
    const auto qualifier =
        Rules::typedQualifier(Rules::containsTeacher(committeeName()), specialty, ctx_.state.dspec_1,
                              w_->dspec1->value());
    ctx_.state.dspec_1 = qualifier.dspec_1;
    w_->dspec1->setValue(qualifier.shown);
  }
  w_->fromSpecialtyName = true;
  w_->dage->setFocus(Qt::OtherFocusReason);
}

void ApplicantForm::enterOwner() {
  if (text::trim(w_->company->value()).empty()) complain(kNoCompany, w_->company);
}

void ApplicantForm::leaveOwner() {
  if (w_->owner->hasChoice()) chosen_.ownercode = w_->owner->chosenCode();
  const bool held = chosen_.ownercode == "04";
  w_->oproff1Caption->setText(held ? q(" 现有资格") : q("现受聘职务"));
  w_->total1Caption->setText(held ? q("取得年限") : q("受聘年限"));
}

void ApplicantForm::enterTitle() {
  if (chosen_.levelcode.empty()) return complain(kNoLevel, w_->level);
  if (chosen_.specgrpcode.empty()) return complain(kNoCommittee, w_->specgrp);
  if (chosen_.classcode.empty()) return complain(kNoClass, w_->klass);
  clearSecondTitle();
  auto codeTable = [this](const char* file) {
    return table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders, file));
  };
  data::CodeList list;
  try {
    const auto specgrp = codeTable("SPECGRP.DBF");
    const auto proff = codeTable("PROFF.DBF");
    list = Rules::initialCommittee(chosen_.specgrpcode)
               ? data::CodeLists::initialCommitteeTitles(
                     codeTable(data::InitialCommitteeTables::kFirstgrp), specgrp, proff,
                     chosen_.specgrpcode)
               : data::CodeLists::titles(specgrp, proff, chosen_.specgrpcode);
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
  w_->nproff->setList(std::move(list));
  chosen_.nproffcode.clear();
}

void ApplicantForm::leaveTitle() {
  auto& w = *w_;
  if (w.nproff->hasChoice()) chosen_.nproffcode = w.nproff->chosenCode();
  // The qualifier stays: a name typed for 411 is saved though the box empties.
  if (chosen_.dspeccode != "432" && mode_ == Mode::Entry) w.dspec1->clear();
  yearsCaptionRule();
  const std::string e1 = w.educ1->hasChoice() ? w.educ1->chosenCode() : chosen_.educ1code;
  const std::string e2 = w.educ2->hasChoice() ? w.educ2->chosenCode() : chosen_.educ2code;
  if (Rules::collegeLengthTitle(chosen_.nproffcode) && (e1 == "07" || e2 == "07")) {
    pickers_->qualifier(ctx_, {chosen_.nproffcode, chosen_.specgrpcode, chosen_.dspeccode}, this);
    if (w.educ1->hasChoice())
      w.educ1->showText(q(Rules::collegeEducationText(w.educ1->chosenName(), e1, ctx_.state.dspec_1)));
    if (w.educ2->hasChoice())
      w.educ2->showText(q(Rules::collegeEducationText(w.educ2->chosenName(), e2, ctx_.state.dspec_1)));
  }
  w.policy->setEnabled(true);
}

void ApplicantForm::yearsCaptionRule() {
  const QString caption = q(Rules::yearsCaption(chosen_.nproffcode, w_->oproff1->value()));
  if (caption == w_->dageCaption->text()) return;
  w_->dageCaption->setText(caption);
  w_->dage->clear();
  w_->dage->setFocus(Qt::OtherFocusReason);
}

void ApplicantForm::enterSecondTitle() {
  try {
    w_->nproff1->setList(data::CodeLists::secondTitles(
        table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders, "PROFF1.DBF")),
        chosen_.nproffcode));
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
  chosen_.nproff1code.clear();
}

void ApplicantForm::leaveEducation(int which) {
  ApplicantFormCodeField* educ = which == 1 ? w_->educ1 : w_->educ2;
  ApplicantFormTextField* subject = which == 1 ? w_->sspec1 : w_->sspec2;
  std::string& code = which == 1 ? chosen_.educ1code : chosen_.educ2code;
  if (educ->hasChoice()) code = educ->chosenCode();
  const bool lawCommittee = chosen_.specgrpcode == "236" || chosen_.specgrpcode == "237";
  if (!lawCommittee || code != "07") return;
  if (which == 2 && beginsWith(ctx_.state.dspec_1, "1")) return;
  pickers_->qualifier(ctx_, {chosen_.nproffcode, chosen_.specgrpcode, chosen_.dspeccode}, this);
  subject->setValue(Rules::lawSubject(subject->value(), beginsWith(ctx_.state.dspec_1, "1")));
}

void ApplicantForm::enterPosition() {
  if (!EntrySave::needsSchoolPosition(chosen_.nproffcode)) return;
  pickers_->position(ctx_, this);
  w_->position->setValue(Rules::positionText(ctx_.state.position_1));
}

void ApplicantForm::enterId() {
  w_->english->clearChoice();
  w_->computer->clearChoice();
  w_->klass->clearChoice();
  chosen_.englishcode.clear();
  chosen_.computercode.clear();
  chosen_.classcode.clear();
}

void ApplicantForm::leaveName() {
  w_->name->setValue(EntryChecks::cleanName(w_->name->value()));
  photoLookup(true);
}

void ApplicantForm::resultLists(bool male, int age) {
  const std::string& unit = ctx_.state.mycompcode;
  w_->english->setList(
      Rules::resultList(languages_, EntryChecks::languageAgeExemptionOffered(male, age, unit)));
  w_->computer->setList(
      Rules::resultList(computers_, EntryChecks::computerAgeExemptionOffered(male, age, unit)));
  chosen_.englishcode.clear();
  chosen_.computercode.clear();
}

void ApplicantForm::leaveId() {
  const IdReading id = EntryChecks::readId(w_->id->value());
  if (id.fault == IdReading::Fault::Length) {
    complain(mode_ == Mode::Entry ? kIdLengthComplaint : kIdLengthComplaintModify, w_->id);
    return photoLookup(false);
  }
  if (id.fault == IdReading::Fault::BirthDate) {
    complain(kIdBirthDateComplaint, w_->id);
    return photoLookup(false);
  }
  const EntrySaveStore store(ctx_.places, ctx_.state, thresholds_);
  if (store.idTaken(id.id)) complain(kIdDuplicateComplaint, w_->id);
  w_->birthdate->setValue(id.birthDate);
  w_->sex->setText(id.male ? q("男") : q("女"));
  chosen_.sex_input = id.male;
  chosen_.birthYear = id.birthYear;
  const int age = text::today().year - id.birthYear;
  if (EntryChecks::tooOld(age, ctx_.state.mycompcode))
    ctx_.interaction.stop(this, q(kTooOldMessage), q(kSystemInfo));
  resultLists(id.male, age);
  photoLookup(false);
}

void ApplicantForm::leaveForeignLanguage() {
  if (w_->english->hasChoice()) chosen_.englishcode = w_->english->chosenCode();
  if (chosen_.englishcode != "05") return;
  const std::string level = w_->level->hasChoice() ? w_->level->chosenCode() : chosen_.levelcode;
  const int birthYear = text::readTextDate(w_->birthdate->value()).year;
  if (EntryChecks::regionalExemptionOk(ctx_.state.mycompcode, level,
                                       chosen_.sex_input.value_or(false), birthYear,
                                       text::today().year))
    return;
  ctx_.interaction.stop(this, q(kRegionalMessage), q(kSystemInfo));
  w_->english->setFocus(Qt::OtherFocusReason);
}

void ApplicantForm::photoLookup(bool afterName) {
  const std::string name = text::trim(w_->name->value());
  const std::string id = text::trim(w_->id->value());
  if (text::gbkWidth(name) < 4 || id.size() != 18) return;
  const auto photo = data::PhotoLookup::find(ctx_.places, ctx_.state.folders, id, name);
  if (photo.exists && photo.path) {
    w_->photo->setPixmap(QPixmap(QString::fromStdString(photo.path->string())));
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  w_->photo->clear();
  ctx_.interaction.stop(this, photoMessage(afterName), q(kSystemInfo));
}

// ---------------------------------------------------------------- buttons

EntrySaveInput ApplicantForm::input() const {
  const auto& w = *w_;
  auto pick = [](const ApplicantFormCodeField* f, const std::string& kept) {
    return f->hasChoice() ? f->chosenCode() : kept;
  };
  auto year = [](const ApplicantFormTextField* f) {
    const QString y = f->text();
    return y.isEmpty() ? std::string() : s(y.leftJustified(4, QLatin1Char(' ')));
  };
  EntrySaveInput in;
  in.name = EntryChecks::cleanName(w.name->value());
  in.id = w.id->value();
  in.company = w.company->value();
  in.ownercode = pick(w.owner, chosen_.ownercode);
  in.levelcode = pick(w.level, chosen_.levelcode);
  in.specgrpcode = pick(w.specgrp, chosen_.specgrpcode);
  in.classcode = pick(w.klass, chosen_.classcode);
  in.fenliu = w.fenliu->isChecked();
  in.educ1 = {year(w.grad1->year()), w.grad1->month()->value(), w.college1->value(),
              w.sspec1->value(), pick(w.educ1, chosen_.educ1code)};
  in.secondEducation = w.educ2Tick->isChecked();
  in.educ2 = {year(w.grad2->year()), w.grad2->month()->value(), w.college2->value(),
              w.sspec2->value(), in.secondEducation ? pick(w.educ2, chosen_.educ2code) : ""};
  in.dspeccode = pick(w.dspec, chosen_.dspeccode);
  in.dspec_1 = ctx_.state.dspec_1;
  in.dage = w.dage->value();
  in.oproff1 = w.oproff1->value();
  in.total1 = w.total1->value();
  in.earlierPost = w.post2Tick->isChecked();
  in.oproff2 = w.oproff2->value();
  in.total2 = w.total2->value();
  in.nproffcode = pick(w.nproff, chosen_.nproffcode);
  in.secondTitle = w.nproff1Tick->isChecked();
  in.nproff1code = pick(w.nproff1, chosen_.nproff1code);
  in.excellent = w.excellent->value();
  in.good = w.good->value();
  in.pass = w.pass->value();
  in.englishcode = pick(w.english, chosen_.englishcode);
  in.computercode = pick(w.computer, chosen_.computercode);
  in.abilityTestShown = !w.noeduc->currentText().isEmpty();
  in.noeduccode = pick(w.noeduc, chosen_.noeduccode);
  in.reeduc = w.reeducYes->isChecked();
  in.position = w.position->value();
  return in;
}

void ApplicantForm::save() {
  const EntrySaveStore store(ctx_.places, ctx_.state, thresholds_);
  const auto out = store.append(input(), text::today().year);
  switch (out.kind) {
    case EntrySaveOutcome::Kind::FieldErrors:
      ui::Messshow::show(ctx_.interaction, this, q(EntrySave::joined(out.lines)),
                         q(kSaveErrorTitle));
      return;
    case EntrySaveOutcome::Kind::NotEligible:
      ctx_.interaction.stop(this, q(kNotEligibleMessage), q(kNotEligibleTitle));
      return;
    case EntrySaveOutcome::Kind::WriteFailed:
      // Nothing was stored: every value stays for the next attempt.
      ctx_.interaction.stop(this, q(out.failure), q(kSystemInfo));
      return;
    case EntrySaveOutcome::Kind::Saved:
      resetForNext(true);
      return;
  }
}

void ApplicantForm::clearForm() { resetForNext(false); }

void ApplicantForm::policy() {
  auto codeTable = [this](const char* file) {
    return table::Table::open(data::TablePaths::code(ctx_.places, ctx_.state.folders, file));
  };
  try {
    const std::string text = ApplicantFormPolicy::text(
        codeTable("PROFF.DBF"), codeTable("TJ1.DBF"), codeTable("TJ2.DBF"),
        input().nproffcode, input().specgrpcode,
        mode_ == Mode::Entry ? ApplicantFormPolicy::kEntryHeading
                             : ApplicantFormPolicy::kModifyHeading);
    pickers_->policy(ctx_, q(text), this);
  } catch (const table::TableError& e) {
    ctx_.interaction.stop(this, q(e.what()), q(kSystemInfo));
  }
}

void ApplicantForm::quit() {
  closing_ = true;
  accept();
}

int ApplicantForm::run() {
  if (!loaded_) return QDialog::Rejected;
  return exec();
}

void ApplicantForm::reject() {}

void ApplicantForm::done(int result) {
  closing_ = true;
  if (menuOff_) {
    ctx_.menuBar(true);
    menuOff_ = false;
  }
  ctx_.state.syshelpcode = "001";
  QDialog::done(result);
}

}  // namespace lanshan::applicants
