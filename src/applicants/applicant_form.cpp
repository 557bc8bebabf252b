#include "applicants/applicant_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "applicants/applicant_form_internal.h"
#include "applicants/applicant_form_policy.h"
#include "applicants/applicant_form_widgets.h"
#include "applicants/eligibility.h"
#include "applicants/eligibility_loader.h"
#include "applicants/entry_checks.h"
#include "applicants/entry_save.h"
#include "applicants/entry_save_store.h"
#include "data/initial_committee_tables.h"
#include "data/perbase.h"
#include "data/table_paths.h"
#include "table/table.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "ui/messshow.h"

namespace lanshan::applicants {
using namespace applicant_form_internal;
namespace {

std::string s(const QString& t) { return t.toStdString(); }

}  // namespace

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
