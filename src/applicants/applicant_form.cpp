#include "applicants/applicant_form.h"

#include <QPixmap>

#include "text/gbk.h"
#include "text/strings.h"

#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/entry_checks.h"
#include "ui/table_error.h"

namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

const ApplicantFormWording& wordingOf(data::ApplicantCascade::Mode mode) {
  return mode == data::ApplicantCascade::Mode::Entry ? entryWording() : modifyWording();
}

ui::SystemForm::Options optionsOf(data::ApplicantCascade::Mode mode) {
  const ApplicantFormWording& w = wordingOf(mode);
  ui::SystemForm::Behaviour b;
  b.menuBarOff = true;
  b.helpTopic = w.helpTopic;
  b.maximised = mode == data::ApplicantCascade::Mode::Modify;
  return {w.name, QString::fromUtf8(w.title), b};
}

}  // namespace

ApplicantForm::ApplicantForm(ui::Context& ctx, Mode mode,
                             std::shared_ptr<ApplicantFormPickers> pickers, QWidget* parent)
    : SystemForm(ctx, optionsOf(mode), parent),
      mode_(mode),
      wording_(wordingOf(mode)),
      pickers_(pickers ? std::move(pickers) : std::make_shared<ApplicantFormPickers>()),
      w_(std::make_unique<Widgets>()),
      binding_(data::ApplicantDraft::fields()),
      data_(ctx.places, ctx.state.folders) {
  build();
  layOut();
  bind();
  hook();
  load();
  if (loaded()) startState();
}

ApplicantForm::~ApplicantForm() = default;

void ApplicantForm::say(const QString& text) { fields().say(text); }

void ApplicantForm::complain(const char* text, ui::FieldEditor* focusBack) {
  fields().complain(q(text), focusBack);
}

bool ApplicantForm::tables(const std::function<void()>& work) {
  return ui::guarded(context().interaction, this, work);
}

std::string& ApplicantForm::qualifier() { return context().state.dspec_1; }

// ---------------------------------------------------------------- loading

void ApplicantForm::load() {
  setLoaded(tables([this] { lists_ = data_.load(); }));
  if (!loaded()) return;
  w_->dspec->fitNames(lists_.specialtyNameWidth);
  w_->nproff->fitNames(lists_.titleNameWidth);
  w_->nproff1->fitNames(lists_.secondTitleNameWidth);
  int committeeWidth = 0;
  for (const auto& l : lists_.committees) committeeWidth = std::max(committeeWidth, l.nameWidth());
  w_->specgrp->fitNames(committeeWidth);
}

void ApplicantForm::startState() {
  auto& w = *w_;
  w.policy->setEnabled(false);
  qualifier().clear();
  w.owner->setList(lists_.owners);
  w.level->setList(lists_.levels);
  w.klass->setList(lists_.classes);
  w.educ1->setList(lists_.educs);
  w.educ2->setList(lists_.educs);
  w.english->setList(Rules::resultList(lists_.languages, true));
  w.computer->setList(Rules::resultList(lists_.computers, true));
  resetForNext(false);
  for (auto* g : {w.grad1, w.grad2}) g->year()->clear();
  w.company->clear();
  if (mode_ != Mode::Entry) return;
  // The company and unit nature of the last applicant entered.
  tables([this] {
    if (const auto last = data_.lastApplicant()) {
      w_->company->setValue(last->company);
      if (w_->owner->chooseCode(last->ownercode)) draft_.ownercode = w_->owner->chosenCode();
      ownerCaptions();
    }
  });
}

// ---------------------------------------------------------------- resets

void ApplicantForm::resetForNext(bool afterSave) {
  auto& w = *w_;
  const std::string ownercode = draft_.ownercode;
  draft_ = data::ApplicantDraft{};
  draft_.ownercode = ownercode;
  specgrpName_.clear();
  members_.clear();
  qualifier().clear();
  w.reeduc->setValue("F");
  w.fenliu->setChecked(false);
  w.educ2Tick->setQuietly(false);
  w.post2Tick->setQuietly(false);
  setSecondEducation(false);
  setEarlierPost(false);
  clearSecondTitle();
  for (ui::TextEditor* t : {w.name, w.id, w.sex, w.birthdate, w.college1, w.sspec1, w.dspec1,
                            w.dage, w.oproff1, w.total1, w.position})
    t->clear();
  w.grad1->month()->clear();
  w.level->clearChoice();
  w.specgrp->clearAll();
  w.klass->setList(lists_.classes);
  w.educ1->clearChoice();
  w.educ2->clearChoice();
  binding_.clear({"DSPEC", "NPROFF"});
  w.english->clearChoice();
  w.computer->clearChoice();
  w.noeduc->clearAll();
  w.noeduc->setEnabled(afterSave);
  w.dspec1->setEnabled(false);
  w.dspec1Caption->clear();
  w.dageCaption->setText(q("专业年限"));
  for (ui::YearMonthEditor* g : {w.grad1, w.grad2})
    g->year()->setText(afterSave ? q(kPrefilledYear) : QString());
  for (ui::TextEditor* t : {w.excellent, w.good, w.pass}) t->setText(q("0"));
  w.photo->clear();
  if (isMaximized() && mode_ == Mode::Entry) ui::showNormalSize(this);
}

void ApplicantForm::disablePolicy() { w_->policy->setEnabled(false); }

// ---------------------------------------------------------------- buttons

void ApplicantForm::save() {
  if (store(draft())) stored();
}

void ApplicantForm::clearForm() {
  resetForNext(false);
  say({});
}

void ApplicantForm::policy() {
  const auto d = draft();
  std::string text;
  if (!tables([&] { text = data_.policy(d.nproffcode, d.specgrpcode, wording_.policyHeading); }))
    return;
  pickers_->policy(context(), q(text), this);
}

void ApplicantForm::photoLookup(bool afterName) {
  const std::string name = text::trim(w_->name->value());
  const std::string id = text::trim(w_->id->value());
  if (text::gbkWidth(name) < 4 || id.size() != 18) return;
  const auto photo = data_.photo(id, name);
  if (photo.exists && photo.path) {
    w_->photo->setPixmap(QPixmap(QString::fromStdString(photo.path->string())));
    ui::coverScreen(this);
    return;
  }
  w_->photo->clear();
  context().interaction.stop(this, photoMessage(afterName), q(kSystemInfo));
}

QString ApplicantForm::photoMessage(bool afterName) const {
  QStringList lines{
      q("    该系统\\EMAIL\\照片库\\文件夹内，未发现与此人基本数据匹配的电子照片！"),
      q("  电子照片规格为彩色登记照1张，尺寸为358*441，格式为JPG，")};
  if (mode_ == Mode::Modify) {
    lines << q("  电子照片命名规则为本人身份证号+本人姓名，例如： 420106198001011234张三.JPG ");
    return lines.join(QLatin1Char('\n'));
  }
  lines << q("  电子照片命名规则为本人身份证号+本人姓名，例如： 420106198001011234张三.JPG ");
  lines << (afterName ? q("    请在录入数据信息存盘退出后按规则存入收集来的电子照片，再通过数据修改界面查阅此人照片检索情况。")
                      : q("  请在录入数据信息存盘退出后按规则存入收集来的电子照片，再通过数据修改界面查阅此人照片检索情况 "));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace lanshan::applicants
