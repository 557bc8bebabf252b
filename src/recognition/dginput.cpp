/*
 * Drives the entry form from opening to saving. The constructor builds and binds the widgets,
 * loads the lists, and then either starts an empty person or loads the record to modify. draft_
 * holds the chosen codes, and draft() lays the current field values over a copy of it for the
 * save. Saving checks that the record is still the one loaded, runs the field and duplicate
 * checks, and writes through the store. After a save, entry clears the form for the next person,
 * while modification closes it.
 */
#include "recognition/dginput.h"

#include <QPixmap>

#include "data/id_number.h"
#include "data/recognition_store.h"
#include "recognition/dginput_widgets.h"
#include "recognition/recognition_cascade.h"
#include "recognition/recognition_checks.h"
#include "recognition/recognition_record.h"
#include "text/dates.h"
#include "text/gbk.h"
#include "text/strings.h"
#include "ui/table_error.h"

namespace lanshan::recognition {
namespace {

constexpr const char* kInputTitle = "认定人员数据录入";
constexpr const char* kModifyTitle = "认定人员数据修改";

ui::SystemForm::Options optionsOf(Dginput::Mode mode) {
  ui::SystemForm::Behaviour b;
  b.menuBarOff = true;
  b.helpTopic = "131";
  return {"DGINPUT", q(mode == Dginput::Mode::Input ? kInputTitle : kModifyTitle), b};
}

}  // namespace

// Matching is by prefix and case-sensitive; any other word, including an empty one, means entry.
Dginput::Mode Dginput::modeOf(std::string_view keystr) {
  return keystr.starts_with("MODIFY") ? Mode::Modify : Mode::Input;
}

Dginput::Dginput(ui::Context& ctx, Mode mode, std::uint32_t recnum,
                 std::shared_ptr<applicants::ApplicantFormPickers> pickers, QWidget* parent)
    : SystemForm(ctx, optionsOf(mode), parent),
      mode_(mode),
      recnum_(recnum),
      pickers_(pickers ? std::move(pickers)
                       : std::make_shared<applicants::ApplicantFormPickers>()),
      w_(std::make_unique<Widgets>()),
      binding_(data::RecognitionDraft::fields()),
      data_(ctx.places, ctx.state.folders) {
  // The order matters: loadLists puts lists into the widgets, and loadRecord fills them through
  // the binding, so both need the widgets built and bound first.
  build();
  layOut();
  bind();
  hook();
  loadLists();
  // Without its lists the form cannot offer codes, so it stays unloaded and neither mode is
  // started.
  if (!loaded()) return;
  if (mode_ == Mode::Modify) loadRecord();
  else startEmpty();
}

// Widgets is incomplete in the header, so the destructor must be defined here, where unique_ptr
// can see the full type.
Dginput::~Dginput() = default;

void Dginput::say(const char* text) { fields().say(q(text)); }

void Dginput::complain(const char* text, ui::FieldEditor* focusTo) {
  fields().complain(q(text), focusTo);
}

// Returns false when the work failed; callers that need its results must test this before using
// them.
bool Dginput::tables(const std::function<void()>& work) {
  return ui::guarded(context().interaction, this, work);
}

// Starts from draft_ so that a code kept there survives when its list shows no choice. The
// second-education tick is read separately from the binding.
data::RecognitionDraft Dginput::draft() const {
  data::RecognitionDraft d = draft_;
  binding_.read(d);
  d.secondEducation = w_->educ2Tick->isChecked();
  return d;
}

// ---------------------------------------------------------------- opening

void Dginput::loadLists() {
  const data::RecognitionStore store(context().places, context().state.folders);
  // The lists and unitPart_ load under one guard, so the form counts as loaded only when both
  // succeed.
  setLoaded(tables([&] {
    lists_ = data_.load();
    unitPart_ = store.unitPart();
  }));
  if (!loaded()) return;
  auto& w = *w_;
  w.owner->setList(lists_.owners);
  w.klass->setList(lists_.classes);
  w.educ1->setList(lists_.educs);
  w.educ2->setList(lists_.educs);
  // Widths come from the full lists, since the lists these boxes offer change with the other
  // choices.
  w.level->fitNames(lists_.levels.nameWidth());
  w.specgrp->fitNames(lists_.series.nameWidth());
  w.nproff->fitNames(lists_.qualificationNameWidth);
  w.dspec->fitNames(lists_.specialtyNameWidth);
}

void Dginput::startEmpty() {
  resetForNext(false);
  // The work unit and its nature of the last person stored.
  const data::RecognitionStore store(context().places, context().state.folders);
  // This is a convenience, so its failure does not unload the form. The nature code enters draft_
  // only if the list accepts it, keeping the draft and the display in step.
  tables([&] {
    const auto last = store.lastUnit();
    if (!last) return;
    w_->company->setValue(last->company);
    if (w_->owner->chooseCode(last->ownercode)) draft_.ownercode = last->ownercode;
  });
}

// Loads in dependency order: the record, then the lists that hang on its class and series, then
// the values, then names for codes the lists lack. A record that is no longer live shows the stale
// message and leaves the form unloaded.
void Dginput::loadRecord() {
  const data::RecognitionStore store(context().places, context().state.folders);
  std::optional<table::Record> record;
  setLoaded(tables([&] { record = store.live(recnum_); }));
  if (!loaded()) return;
  if (!record) {
    context().interaction.stop(this, q(data::RecognitionStore::kStale), q(ui::kSystemInfo));
    setLoaded(false);
    return;
  }
  setLoaded(tables([&] { draft_ = data::RecognitionDraft::fromRecord(*record); }));
  if (!loaded()) return;
  // The save compares this ID with the record then found under the same number, so it must hold
  // the stored value and not later edits.
  loadedId_ = draft_.id;
  auto& w = *w_;
  // The dependent lists are set before binding_.load so that the stored codes have entries to be
  // chosen from.
  w.level->setList(RecognitionCascade::levelsOf(lists_.levels, draft_.classcode));
  fillSeriesList();
  tables([&] {
    w.nproff->setList(data_.qualifications(draft_.nspecgrpcode));
    w.dspec->setList(data_.specialties(draft_.nspecgrpcode));
  });
  binding_.load(draft_);
  showCodes();
  toggleSecondEducation(draft_.secondEducation);
  // The typed specialty is open for editing only if the record already has one.
  w.dspec1->setEnabled(!text::trim(draft_.dspec1).empty());
  applyClass();
  // A missing photo is passed over silently here, unlike in photoLookup, which tells the operator.
  const auto photo = data_.photo(text::trim(draft_.id), text::trim(draft_.name));
  if (photo.exists && photo.path) {
    w.photo->setPixmap(QPixmap(QString::fromStdString(photo.path->string())));
    ui::coverScreen(this);
  }
}

// A stored code that its list lacks is shown by its name, the code kept.
void Dginput::showCodes() {
  auto& w = *w_;
  // Acts only where a code is stored but the list made no choice, so a normal selection is not
  // overwritten.
  auto named = [](ui::CodeListEditor* list, const std::string& code, const std::string& name) {
    if (!code.empty() && !list->hasChoice()) list->showText(q(name));
  };
  auto nameIn = [](const data::CodeList& l, const std::string& code) {
    const auto i = l.indexOfCode(code);
    return i ? text::trim(l.nameAt(*i)) : std::string();
  };
  named(w.owner, draft_.ownercode, nameIn(lists_.owners, draft_.ownercode));
  named(w.klass, draft_.classcode, nameIn(lists_.classes, draft_.classcode));
  // The name is sought in the full level list, so a level not offered for the current class is
  // still shown by name.
  named(w.level, draft_.levelcode, nameIn(lists_.levels, draft_.levelcode));
  named(w.specgrp, draft_.nspecgrpcode, nameIn(lists_.series, draft_.nspecgrpcode));
  named(w.educ1, draft_.educ1.code, nameIn(lists_.educs, draft_.educ1.code));
  named(w.educ2, draft_.educ2.code, nameIn(lists_.educs, draft_.educ2.code));
  tables([&] {
    named(w.nproff, draft_.proffcode, data_.qualificationName(draft_.proffcode));
    named(w.dspec, draft_.dspeccode, data_.specialtyName(draft_.dspeccode));
  });
}

// ---------------------------------------------------------------- the save

void Dginput::save() {
  // One snapshot serves the checks and the write, so what was checked is what is stored.
  const data::RecognitionDraft d = draft();
  const data::RecognitionStore store(context().places, context().state.folders);
  // Names the record being modified to the duplicate check and the write; entry passes no number.
  const std::optional<std::uint32_t> own =
      mode_ == Mode::Modify ? std::optional<std::uint32_t>(recnum_) : std::nullopt;
  bool duplicate = false;
  bool moved = false;
  const bool read = tables([&] {
    // A pack elsewhere renumbers the records: the number may now hold
    // another person, or none. That is told first, since the checks would
    // be about another record.
    moved = own && !store.holds(*own, loadedId_);
    if (!moved) duplicate = store.idTaken(d.id, own);
  });
  // The photo goes before any message is shown, whatever the result of the save.
  removePhoto();
  if (!read) return;
  if (moved) {
    context().interaction.stop(this, q(data::RecognitionStore::kStale), q(ui::kSystemInfo));
    return;
  }
  const auto failure =
      RecognitionChecks::report(RecognitionChecks::fieldCheck(d, text::today().year), duplicate);
  // The form stays open with its values, and focus is directed to the field that the failure
  // names.
  if (failure) {
    complain(failure->message.c_str(), binding_.editor(failure->focus));
    return;
  }
  const bool modifying = mode_ == Mode::Modify;
  // The store composes the record through the callback and gets the loaded ID again. It can still
  // answer Duplicate or Stale after the checks above have passed, so each outcome is handled
  // below.
  const auto written = store.write(
      d.id,
      [&](table::Record& r) { RecognitionRecord::compose(r, d, unitPart_, modifying); }, own,
      loadedId_);
  switch (written.kind) {
    case data::RecognitionWrite::Kind::Saved:
      if (modifying) return leave();
      // The next person is likely entered for the same unit, so its name and nature are kept.
      resetForNext(true);
      return;
    case data::RecognitionWrite::Kind::Duplicate:
      complain(RecognitionChecks::kDuplicate, w_->name);
      return;
    // Both outcomes show the store's own message and leave the form open, so the typed values are
    // not lost.
    case data::RecognitionWrite::Kind::Stale:
    case data::RecognitionWrite::Kind::Failed:
      context().interaction.stop(this, q(written.failure), q(ui::kSystemInfo));
      return;
  }
}

// Unlike the reset after a save, this drops the work unit too. The photo is removed separately
// because resetForNext does not touch it.
void Dginput::clearForm() {
  resetForNext(false);
  removePhoto();
}

// Empties the form for the next person; the work unit and its nature stay
// when `keepUnit`.
void Dginput::resetForNext(bool keepUnit) {
  auto& w = *w_;
  setWindowTitle(q(kInputTitle));
  // Both values must be saved before the draft and the boxes are cleared below, or there would be
  // nothing to restore.
  const std::string company = w.company->value();
  const std::string owner = draft_.ownercode;
  draft_ = data::RecognitionDraft{};
  // The tick is changed quietly, so toggleSecondEducation is called explicitly to bring the
  // dependent state along.
  w.educ2Tick->setQuietly(false);
  toggleSecondEducation(false);
  for (ui::TextEditor* t : {w.name, w.id, w.sex, w.company, w.ospecgrp, w.dspec1, w.dage,
                            w.college1, w.sspec1})
    t->clear();
  for (ui::YearMonthEditor* d : {w.birth, w.edate, w.grad1}) d->clear();
  w.owner->clearChoice();
  w.klass->clearChoice();
  w.level->clearAll();
  w.specgrp->clearAll();
  w.nproff->clearAll();
  w.dspec->clearAll();
  w.educ1->clearChoice();
  w.dspec1->setEnabled(false);
  applyClass();
  if (keepUnit) {
    w.company->setValue(company);
    // The fresh draft has no nature code, so it is set again only when the cleared list accepts
    // the old one.
    if (w.owner->chooseCode(owner)) draft_.ownercode = owner;
  }
  // Constraints are reset after all values are in place, and the focus moves to the name last,
  // ready for typing.
  for (ui::FieldEditor* e : fields().editors()) e->resetConstraint();
  fields().moveTo(*w.name);
}

// ---------------------------------------------------------------- the photo

void Dginput::photoLookup() {
  const std::string name = text::trim(w_->name->value());
  const std::string id = text::trim(w_->id->value());
  // A search needs a name at least four GBK bytes wide, such as two Chinese characters, and an
  // 18-character ID. Anything shorter returns without a message and leaves the picture as it is.
  if (text::gbkWidth(name) < 4 || id.size() != 18) return;
  const auto photo = data_.photo(id, name);
  if (photo.exists && photo.path) {
    w_->photo->setPixmap(QPixmap(QString::fromStdString(photo.path->string())));
    ui::coverScreen(this);
    return;
  }
  // The old picture is cleared before the message, so another person's photo does not stand beside
  // the new name.
  w_->photo->clear();
  context().interaction.stop(this, photoMessage(), q(ui::kSystemInfo));
}

void Dginput::removePhoto() {
  w_->photo->clear();
  // A hidden form, or one that is not maximised, keeps its window size.
  if (isVisible() && (windowState() & Qt::WindowMaximized)) ui::showNormalSize(this);
}

QString Dginput::photoMessage() const {
  return QStringList{
      q("    该系统\\EMAIL\\照片库\\文件夹内，未发现与此人基本数据匹配的电子照片！"),
      q("  电子照片规格为彩色登记照1张，尺寸为358*441，格式为JPG，"),
      q("  电子照片命名规则为本人身份证号+本人姓名，例如：390102198503112426林静.JPG")}
      .join(QLatin1Char('\n'));
}

}  // namespace lanshan::recognition
