/*
 * Runs the entry and the modification of one committee member. The constructor reads the code
 * lists, creates and lays out the editors, fetches or numbers the member and then shows it. While
 * the form is open the state is split: draft_ holds the loaded record and the specialty codes
 * chosen since, details_ holds the three detail texts with their stage marks apart, and the
 * editors hold the rest. draft() merges the three, and save() passes the result to the store,
 * whose outcome decides whether the form closes.
 */
#include "evaluation/member_form.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/code_lists.h"
#include "data/member_tables.h"
#include "data/table_catalogue.h"
#include "text/strings.h"
#include "ui/code_list_editor.h"
#include "ui/form_parts.h"
#include "ui/memo_editor.h"
#include "ui/option_editor.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::evaluation {
namespace {

using data::TableCatalogue;
using Kind = ui::TextEditor::Kind;

QString q(const std::string& s) { return QString::fromStdString(s); }

// A committee code that CMTSPECGRP.DBF does not list: known by its code alone.
MemberCommittee unlisted(const std::string& code) {
  // The blank CODE1 to CODE3 and PWPROFF stay as they are, and so does the name, which leaves the
  // window title ending after its dash.
  MemberCommittee c;
  c.code = code;
  return c;
}

ui::SystemForm::Options options(MemberForm::Mode mode) {
  ui::SystemForm::Behaviour b;
  b.modal = false;  // the dialog or the list beneath stays in use
  if (mode == MemberForm::Mode::Input) return {"CMTINPUT2", QString(), b};
  return {"CMTMODIFY2", QString(), b};
}

std::string todayText(const text::Date& d) { return text::makeTextDate(d.year, d.month, d.day, '.'); }

}  // namespace

MemberForm::MemberForm(ui::Context& ctx, Mode mode, Opening opening, QWidget* parent)
    : SystemForm(ctx, options(mode), parent),
      mode_(mode),
      opening_(std::move(opening)),
      store_(ctx.places, ctx.state.folders),
      today_(text::today()) {
  // The order is fixed: build() needs the lists to fill the pickers, and loadMember() needs the
  // member pointers that build() puts into specialty_. The editors are made even when the lists
  // failed, but the member is then not looked up.
  const bool listed = loadLists();
  build();
  if (!listed || !loadMember()) {
    setLoaded(false);
    return;
  }
  const std::string head =
      mode_ == Mode::Input ? "评审委员基本情况登记表  ——  " : "评审委员基本情况修改  ——  ";
  setWindowTitle(q(head + committee_.name));
  // The details are shown again after the whole load, because their text depends on the title and
  // on the specialty, whatever order the binding showed those in.
  binding_.load(draft_);
  for (std::size_t i = 0; i < 3; ++i) showDetail(i);
}

bool MemberForm::loadLists() {
  // One guard covers all the tables, so a single failure makes the whole load count as failed.
  return ui::guarded(context().interaction, this, [&] {
    const auto& places = context().places;
    const auto& folders = context().state.folders;
    const auto open = [&](const data::CatalogueTable& t) {
      return TableCatalogue::open(places, folders, t);
    };
    politics_ = data::CodeLists::load(open(TableCatalogue::kPolitic));
    educations_ = data::CodeLists::load(open(TableCatalogue::kEduc));
    // The committee comes before the titles and specialties, which are both worked out from it.
    committee_ = MemberCommittees::find(open(TableCatalogue::kCmtspecgrp), opening_.committee)
                     .value_or(unlisted(opening_.committee));
    const table::Table proff = open(TableCatalogue::kProff);
    // Two lists come from the same table: titles_ is what the committee offers for choice,
    // proffAll_ serves to name a stored title that the committee does not offer.
    proffAll_ = data::CodeLists::load(proff);
    titles_ = MemberCommittees::titles(committee_, proff);
    specialties_ = MemberCommittees::specialties(committee_, open(TableCatalogue::kSpecgrp),
                                                 open(TableCatalogue::kSpefield));
  });
}

bool MemberForm::loadMember() {
  ui::Interaction& interaction = context().interaction;
  const QString title = QString::fromUtf8(MemberStore::kTitle);
  if (mode_ == Mode::Input) {
    std::optional<std::string> code;
    // Two failures are kept apart: a false guard ends the load at once, while an empty code means
    // that no number is left and is reported here. The code is a proposal; save() hands it to the
    // store again and is ready for a Renumbered outcome.
    if (!ui::guarded(interaction, this, [&] { code = store_.nextCode(opening_.committee); }))
      return false;
    if (!code) {
      interaction.stop(this, QString::fromUtf8(MemberStore::kFull), title);
      return false;
    }
    draft_.code = *code;
    draft_.jobdate = todayText(today_);
    return true;
  }
  std::optional<MemberDraft> found;
  if (!ui::guarded(interaction, this, [&] { found = store_.find(opening_.member); })) return false;
  if (!found) {
    interaction.stop(this, QString::fromUtf8(MemberStore::kGoneOnDelete), title);
    return false;
  }
  draft_ = *found;
  // The split has to wait for draft_, since the stage rule looks at the title and the specialty.
  // With title "249" and specialty "716" a stored "2数学" becomes mark "2" and subject "数学"; without
  // the rule the whole text is the subject.
  for (std::size_t i = 0; i < 3; ++i)
    details_[i] = MemberDetail::fromStored(draft_.*specialty_[i].stored, stageRule(i));
  return true;
}

void MemberForm::build() {
  bindFields();
  layOut();
}

void MemberForm::bindFields() {
  const table::Structure& s = data::MemberTables::expert1();
  // Creates an editor, registers it with the form's fields and binds it to the draft member of the
  // same field name.
  auto box = [&](const char* field, Kind kind = Kind::Text) {
    auto* e = new ui::TextEditor(s, field, kind, this);
    fields().add(*e);
    binding_.bind(*e);
    return e;
  };
  // Leaves the binding to the caller, because PROFF and the specialty pickers need their own way
  // of showing a code.
  auto list = [&](const char* field) {
    auto* e = new ui::CodeListEditor(QString::fromLatin1(field), this);
    fields().add(*e);
    return e;
  };
  code_ = new ui::TextEditor(s, "CODE", Kind::Text, this);
  code_->makeDisplay();
  binding_.bind(*code_);
  box("NAME");
  box("ID", Kind::Id);
  auto* leader = new ui::OptionEditor(QStringLiteral("LEADER"),
                                      {{"LEADER1", QStringLiteral("主任委员"), "1", {}},
                                       {"LEADER2", QStringLiteral("副主任委员"), "2", {}},
                                       {"LEADER3", QStringLiteral("委员"), "3", {}}},
                                      this);
  fields().add(*leader);
  binding_.bind(*leader);
  auto* politic = list("POLITIC");
  binding_.bind(*politic);
  box("NATION");
  box("COMPANY");
  box("CTEL", Kind::Digits);
  box("TEL", Kind::Digits);
  box("EMAIL");
  box("PTEL", Kind::Digits);
  box("COLLEGE");
  box("GRADDATE");
  auto* educ = list("EDUC");
  binding_.bind(*educ);
  box("SSPEC1");
  box("EDUC1");
  box("SPECDATE");
  box("JOBDATE");
  box("POSITION");
  proff_ = list("PROFF");
  // When the stored title is not in the picker's list the picker has no choice but shows a text,
  // and stageRule() then falls back on draft_.proff.
  binding_.bind(*proff_, {.show = [this](const MemberDraft& d) {
    if (d.proff.empty() || proff_->chooseCode(d.proff)) {
      if (d.proff.empty()) proff_->clearChoice();
      return;
    }
    // A title outside the committee's list is shown by its name.
    proff_->clearChoice();
    const auto at = proffAll_.indexOfCode(d.proff);
    proff_->showText(q(at ? proffAll_.nameAt(*at) : d.proff));
  }});

  // The four arrays run in parallel, and the field names do not match by suffix: DSPEC goes with
  // DSPEC1, DSPECA with DSPEC2 and DSPECB with DSPEC3.
  const char* pickers[] = {"DSPEC", "DSPECA", "DSPECB"};
  const char* details[] = {"DSPEC1", "DSPEC2", "DSPEC3"};
  std::string MemberDraft::*codes[] = {&MemberDraft::dspec, &MemberDraft::dspeca,
                                       &MemberDraft::dspecb};
  std::string MemberDraft::*stored[] = {&MemberDraft::dspec1, &MemberDraft::dspec2,
                                        &MemberDraft::dspec3};
  for (std::size_t i = 0; i < 3; ++i) {
    Specialty& sp = specialty_[i];
    sp.code = codes[i];
    sp.stored = stored[i];
    sp.picker = list(pickers[i]);
    // "432" is looked up by name because the specialties may hold a row of that code under another
    // name, and the code alone could select that one. A blank second or third specialty shows no
    // entry at all instead of "（空）".
    binding_.bind(*sp.picker, {.show = [this, i](const MemberDraft& d) {
      ui::CodeListEditor& p = *specialty_[i].picker;
      const std::string& code = d.*specialty_[i].code;
      const auto other = p.list().indexOfName(MemberSpecialty::kOtherName);
      if (code == MemberSpecialty::kOtherCode && other) p.setCurrentIndex(static_cast<int>(*other));
      else if (i > 0 && code.empty()) p.setCurrentIndex(-1);
      else p.setValue(code);
    }});
    // activated comes from the user's choice and not from setCurrentIndex, so loading a member
    // does not run this. Choosing moves the cursor into the detail field; merely leaving the
    // picker does not.
    connect(sp.picker, &QComboBox::activated, this, [this, i] { chooseSpecialty(i, true); });
    sp.picker->onLeave = [this, i] { chooseSpecialty(i, false); };
    sp.detail = new ui::TextEditor(QString::fromLatin1(details[i]), data::MemberTables::kDetailTyped,
                                   Kind::Text, this);
    // Room for the stage shown after the subject.
    sp.detail->setMaxLength(data::MemberTables::kDetailTyped + 4);
    fields().add(*sp.detail);
    // The value read is the held detail, not the text on screen: the field shows "数学(初中)" where
    // "2数学" is to be stored. Typed text therefore reaches the draft only through leaveDetail().
    binding_.bind(*sp.detail, {.show = [this, i](const MemberDraft&) { showDetail(i); },
                               .read = [this, i](const ui::FieldEditor&) {
                                 return std::optional<std::string>(details_[i].stored());
                               }});
    sp.detail->onLeave = [this, i] { leaveDetail(i); };
  }
  workage_ = box("WORKAGE", Kind::Digits);
  box("GW");
  auto* academic = new ui::MemoEditor(QStringLiteral("ACADEMIC"), this);
  auto* score = new ui::MemoEditor(QStringLiteral("SCORE"), this);
  for (ui::MemoEditor* m : {academic, score}) {
    fields().add(*m);
    binding_.bind(*m);
    m->onUnencodable = [this] { fields().notice(ui::TextEditor::unencodableComplaint()); };
  }

  // The lists must be in place before the constructor loads the binding, or the stored codes would
  // find no entry to select.
  politic->setList(politics_);
  educ->setList(educations_);
  proff_->setList(titles_);
  specialty_[0].picker->setList(MemberCommittees::firstSpecialtyList(specialties_));
  specialty_[1].picker->setList(MemberCommittees::furtherSpecialtyList(specialties_));
  specialty_[2].picker->setList(MemberCommittees::furtherSpecialtyList(specialties_));
}

void MemberForm::layOut() {
  auto* grid = new QGridLayout;
  int row = 0, column = 0;
  // Each unit of column is a caption and an editor, two grid columns. A span of 2 at column 1 puts
  // the caption in grid column 2 and the editor in 3 to 5, and the next field starts a new row.
  // The editors are found by object name, so bindFields() must have run.
  auto put = [&](const QString& caption, const char* name, int span = 1) {
    QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
    grid->addWidget(new QLabel(caption, this), row, column * 2);
    grid->addWidget(w, row, column * 2 + 1, 1, span * 2 - 1);
    column += span;
    if (column >= 3) {
      column = 0;
      ++row;
    }
  };
  put(QStringLiteral("序号:"), "CODE");
  put(QStringLiteral("姓名"), "NAME");
  put(QStringLiteral("身份证号"), "ID");
  put(QString(), "LEADER", 2);
  put(QStringLiteral("政治面貌"), "POLITIC");
  put(QStringLiteral("民族"), "NATION");
  put(QStringLiteral("工作\n单位"), "COMPANY", 2);
  put(QStringLiteral("单位电话"), "CTEL");
  put(QStringLiteral("手机"), "TEL");
  put(QStringLiteral("EMAIL"), "EMAIL");
  put(QStringLiteral("宅电"), "PTEL");
  put(QStringLiteral("毕业学校"), "COLLEGE", 2);
  put(QStringLiteral("毕业时间"), "GRADDATE");
  put(QStringLiteral("学历"), "EDUC");
  put(QStringLiteral("所学专业"), "SSPEC1");
  put(QStringLiteral("最高学历"), "EDUC1");
  put(QStringLiteral("任职时间"), "SPECDATE");
  put(QStringLiteral("参加工\n作时间"), "JOBDATE");
  put(QStringLiteral("行政职务"), "POSITION");
  put(QStringLiteral("现从事专业"), "DSPEC");
  put(QString(), "DSPEC1", 2);
  put(QStringLiteral("从事专业2"), "DSPECA");
  put(QString(), "DSPEC2", 2);
  put(QStringLiteral("从事专业3"), "DSPECB");
  put(QString(), "DSPEC3", 2);
  put(QStringLiteral("专业年限"), "WORKAGE");
  put(QStringLiteral("现任专技职务"), "PROFF");
  put(QStringLiteral("现任岗\n位级别"), "GW");
  // A memo takes the full width, so a partly filled row is closed first.
  if (column != 0) ++row, column = 0;
  put(QStringLiteral("何时参加何专\n业学会任何职"), "ACADEMIC", 3);
  put(QStringLiteral("主要业绩\n论著成果"), "SCORE", 3);

  const bool input = mode_ == Mode::Input;
  save_ = ui::formButton(QStringLiteral("cmdSave"),
                         input ? QStringLiteral("保存") : QStringLiteral("保  存"), this);
  quit_ = ui::formButton(QStringLiteral("cmdQuit"), QStringLiteral("退出"), this);
  fields().addPassThrough(quit_);
  // The form tests no field; the line tells of a refused key (a character
  // that GBK cannot hold).
  auto* panel = ui::messagePanel(*this);
  panel->setMaximumHeight(panel->fontMetrics().lineSpacing() * 2 + 12);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(panel, 1);
  buttons->addWidget(save_);
  if (input) {
    clear_ = ui::formButton(QStringLiteral("cmdClear"), QStringLiteral("清除"), this);
    buttons->addWidget(clear_);
    connect(clear_, &QPushButton::clicked, this, &MemberForm::clearFields);
  }
  buttons->addWidget(quit_);
  connect(save_, &QPushButton::clicked, this, &MemberForm::save);
  connect(quit_, &QPushButton::clicked, this, [this] { leave(); });
  fields().guardButtons();

  std::vector<QWidget*> order;
  // Names that are not found are skipped, which lets one list serve both modes: "cmdClear" exists
  // in the entry mode alone.
  for (const char* name :
       {"NAME", "ID", "LEADER1", "LEADER2", "LEADER3", "POLITIC", "NATION", "COMPANY", "CTEL",
        "TEL", "EMAIL", "PTEL", "COLLEGE", "GRADDATE", "EDUC", "SSPEC1", "EDUC1", "SPECDATE",
        "JOBDATE", "POSITION", "DSPEC", "DSPEC1", "DSPECA", "DSPEC2", "DSPECB", "DSPEC3",
        "WORKAGE", "PROFF", "GW", "ACADEMIC", "SCORE", "cmdSave", "cmdClear", "cmdQuit"})
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) order.push_back(w);
  ui::FieldFocus::tabOrder(order);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

std::string MemberForm::specialtyCode(std::size_t i) const {
  const ui::CodeListEditor& p = *specialty_[i].picker;
  // Without a choice the code in draft_ stands, so a stored specialty that the committee no longer
  // offers survives a save.
  return p.hasChoice() ? p.chosenCode() : draft_.*specialty_[i].code;
}

// Worked out afresh at each use, since title and specialty can change while the form is open. The
// picker is asked first because choosing a title does not update draft_.proff.
bool MemberForm::stageRule(std::size_t i) const {
  const std::string title = proff_ && proff_->hasChoice() ? proff_->chosenCode() : draft_.proff;
  const std::string code = specialty_[i].picker && specialty_[i].picker->hasChoice()
                               ? specialty_[i].picker->chosenCode()
                               : draft_.*specialty_[i].code;
  return MemberSpecialty::stageRule(title, opening_.committee, code);
}

void MemberForm::showDetail(std::size_t i) {
  ui::TextEditor& box = *specialty_[i].detail;
  // A closed field is emptied on screen only; details_ is left alone here, and draft() blanks the
  // stored text.
  const bool open = MemberSpecialty::takesDetail(specialtyCode(i));
  box.setText(open ? q(MemberSpecialty::shown(details_[i], stageRule(i))) : QString());
  box.setEnabled(open);
}

void MemberForm::chooseSpecialty(std::size_t i, bool moveIn) {
  // No choice means that the stored code is not in the list; code and detail are then left as they
  // were.
  if (!specialty_[i].picker->hasChoice()) return;
  draft_.*specialty_[i].code = specialty_[i].picker->chosenCode();
  if (!MemberSpecialty::takesDetail(specialtyCode(i))) {
    // The detail is dropped for good, so returning to "716" starts empty. A change between two
    // specialties that take a detail, such as "411" to "432", keeps it.
    details_[i] = {};
    showDetail(i);
    return;
  }
  specialty_[i].detail->setEnabled(true);
  if (moveIn) fields().moveTo(*specialty_[i].detail);
}

void MemberForm::leaveDetail(std::size_t i) {
  // With a held mark "2", a typed "语文(高中)" becomes subject "语文" and is shown as "语文(初中)": the
  // bracket typed does not change the stage. Focus then goes to WORKAGE from any of the three
  // details.
  details_[i] = MemberSpecialty::left(specialty_[i].detail->text().toStdString(), details_[i],
                                      stageRule(i));
  showDetail(i);
  fields().moveTo(*workage_);
}

MemberDraft MemberForm::draft() const {
  // Starting from draft_ keeps what no editor supplies. The specialty codes are set after the
  // binding has read, so that unlisted ones are kept, and a detail whose specialty takes none is
  // blanked. draft_ itself does not change.
  MemberDraft d = draft_;
  binding_.read(d);
  for (std::size_t i = 0; i < 3; ++i) {
    d.*specialty_[i].code = specialtyCode(i);
    if (!MemberSpecialty::takesDetail(d.*specialty_[i].code)) d.*specialty_[i].stored = "";
  }
  return d;
}

void MemberForm::clearFields() {
  // Reading the editors first preserves what the list below omits: LEADER, COLLEGE, SSPEC1, EDUC1,
  // SPECDATE and GW keep what was entered, and the proposed code stays.
  MemberDraft d = draft();
  for (std::string MemberDraft::*f :
       {&MemberDraft::name, &MemberDraft::id, &MemberDraft::jobdate, &MemberDraft::politic,
        &MemberDraft::company, &MemberDraft::ctel, &MemberDraft::tel, &MemberDraft::ptel,
        &MemberDraft::nation, &MemberDraft::email, &MemberDraft::graddate, &MemberDraft::educ,
        &MemberDraft::position, &MemberDraft::dspec, &MemberDraft::dspec1, &MemberDraft::dspeca,
        &MemberDraft::dspec2, &MemberDraft::dspecb, &MemberDraft::dspec3, &MemberDraft::workage,
        &MemberDraft::proff, &MemberDraft::academic, &MemberDraft::score})
    d.*f = "";
  draft_ = d;
  // Emptied before the load, because the detail fields are shown from details_ and not from the
  // draft.
  details_ = {};
  binding_.load(draft_);
  for (std::size_t i = 0; i < 3; ++i) {
    specialty_[i].picker->clearChoice();
    showDetail(i);
  }
}

void MemberForm::save() {
  const MemberDraft d = draft();
  ui::Interaction& interaction = context().interaction;
  const QString title = QString::fromUtf8(MemberStore::kTitle);
  MemberOutcome outcome;
  // If the guard fails, the form stays open with its entries and outcome_ still tells of the save
  // before, if there was one.
  if (!ui::guarded(interaction, this, [&] {
        outcome = mode_ == Mode::Input
                      ? store_.add(d, opening_.committee, opening_.level, draft_.code,
                                   context().state.usercode, today_)
                      : store_.rewrite(opening_.member, d, context().state.usercode, today_);
      }))
    return;
  outcome_ = outcome;
  // Full and Busy leave the form open so that nothing typed is lost; the other outcomes close it,
  // Renumbered and Gone after a message.
  switch (outcome.kind) {
    case MemberOutcome::Kind::Done:
      return leave();
    case MemberOutcome::Kind::Renumbered:
    case MemberOutcome::Kind::Gone:
      interaction.stop(this, q(outcome.message), title);
      return leave();
    case MemberOutcome::Kind::Full:
    case MemberOutcome::Kind::Busy:
      interaction.stop(this, q(outcome.message), title);
      return;
  }
}

// The result is ignored, so a listener has to read outcome() to learn whether anything was saved.
void MemberForm::aboutToLeave(int) { emit closed(); }

}  // namespace lanshan::evaluation
