/*
 * Runs the applicant condition dialog: it loads the code lists, lays out the boxes and turns what
 * was set into one condition. The choices depend on each other from level to committee to
 * specialty, so entering a box higher up clears what was chosen below it. Chosen specialty and
 * type codes are copied into members when their box is left, and confirming reads those copies.
 * The specialty list is fetched only when its box is entered, from the committee and the members
 * gathered when the committee was left.
 */
#include "applicants/f_combo.h"

#include <QLabel>
#include <QPushButton>

#include "applicants/f_combo_choices.h"
#include "data/perbase.h"
#include "ui/code_list_editor.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::applicants {
namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

ui::SystemForm::Options options(const ApplicantMode& mode) {
  return {"F_COMBO", QString::fromStdString(mode.caption()), {}};
}

}  // namespace

// The base class is built before mode_ exists, so the caption needs a temporary ApplicantMode of
// its own.
Fcombo::Fcombo(ui::Context& ctx, const std::string& mode, QWidget* parent)
    : ConditionDialog(ctx, options(ApplicantMode(mode)), {}, parent),
      mode_(mode),
      data_(ctx.places, ctx.state.folders) {
  // Loading comes before build, which sizes the specialty box from lists_. If loading fails, the
  // dialog is still built, and setLoaded keeps the result.
  setLoaded(ui::guarded(ctx.interaction, this, [&] { lists_ = data_.load(mode_); }));
  build();
  setLevels(lists_.levels);
  // The callback hands out references into lists_, so that member must stay in place as long as
  // the base class may ask for committees.
  setCommittees([this](const std::string& level) -> const data::CodeList& {
    return lists_.committeesOf(level);
  });
  class_->setList(lists_.classes);
}

void Fcombo::build() {
  using Kind = ui::TextEditor::Kind;
  name_ = new ui::TextEditor(data::Perbase::structure(), "NAME", Kind::Text, this);
  name_->setGuidance(q("请输入申报人员姓名（最多可输入4个汉字），汉字之间不留空格！"));
  company_ = new ui::TextEditor(QStringLiteral("COMPANY"), kCompanyBytes, Kind::Text, this);
  company_->setGuidance(q("请输入申报人员目前所在的法人单位的名称（最多可输入11个汉字）！"));
  dspec_ = new ui::CodeListEditor(QStringLiteral("DSPEC"), this);
  // The width is fixed now because the list itself arrives only when the box is entered.
  dspec_->fitNames(lists_.specialtyNameWidth);
  dspec_->setGuidance(q(kSpecialtyGuidance));
  dspec_->onEnter = [this] { enterSpecialty(); };
  // Leaving without a choice keeps the earlier code; clearing it is the work of clearSpecialty and
  // enterSpecialty.
  dspec_->onLeave = [this] {
    if (dspec_->hasChoice()) dspeccode_ = dspec_->chosenCode();
  };
  class_ = new ui::CodeListEditor(QStringLiteral("CLASS"), this);
  class_->setGuidance(q("请在列表中选择申报职称的类型！"));
  class_->onLeave = [this] {
    if (class_->hasChoice()) classcode_ = class_->chosenCode();
  };
  for (ui::FieldEditor* e :
       std::initializer_list<ui::FieldEditor*>{name_, company_, dspec_, class_})
    fields().add(*e);

  auto* note = new QLabel(
      q("　　可设定全部或部分条件。没有任何输入和选择时，系统则将列举所有的申报人员！"), this);
  note->setObjectName(QStringLiteral("NOTE"));
  note->setWordWrap(true);

  addRow(q("姓名"), name_);
  addRow(q("工作单位"), company_);
  addLevelRows();
  addRow(q("从事专业"), dspec_);
  addRow(q("申报类型"), class_);
  addRow(q("说明:"), note);
  finishLayout();
  ui::FieldFocus::tabOrder({name_, company_, &levelList(), &committeeList(), dspec_, class_,
                            confirmButton(), quitButton()});
  name_->setFocus();  // the dialog opens in its first box
}

// Resetting the flag makes the next entry fetch the list again, as the committee may be a
// different one by then.
void Fcombo::clearSpecialty() {
  dspec_->clearAll();
  dspeccode_.clear();
  specialtiesOffered_ = false;
}

// The type list is set once in the constructor and depends on no other box, so the choice goes and
// the list stays.
void Fcombo::clearClass() {
  class_->clearChoice();
  classcode_.clear();
}

// Happens on entry, before it is known whether the level will change, so merely visiting the level
// box drops the specialty, the type and the members.
void Fcombo::levelEntered() {
  clearSpecialty();
  clearClass();
  members_.clear();
}

void Fcombo::levelLeft() { clearClass(); }

void Fcombo::committeeEntered() { clearSpecialty(); }

// Members matter only at the junior level, whose code has '3' as its second character, as in "03";
// at other levels this does nothing.
void Fcombo::committeeLeft() {
  const std::string& level = levelCode();
  if (level.size() < 2 || level[1] != '3') return;
  // Rebuilt from scratch each time the committee is left.
  members_.clear();
  if (committeeCode().empty()) return;
  // If the read fails, members_ stays empty from the clearing above and holds nothing of the
  // committee chosen before.
  ui::guarded(context().interaction, this, [&] { members_ = data_.members(committeeCode()); });
}

// The level is asked for before the committee, and each complaint names the list to go to. Once a
// list has been offered, coming back to the box does not rebuild it, so the choice survives.
void Fcombo::enterSpecialty() {
  if (levelCode().empty()) return fields().complain(q(kNoLevel), &levelList());
  if (committeeCode().empty()) return fields().complain(q(kNoCommittee), &committeeList());
  if (specialtiesOffered_) return;
  data::CodeList list;
  // On failure the flag stays false, so the next entry tries again.
  if (!ui::guarded(context().interaction, this,
                   [&] { list = data_.specialties(committeeCode(), members_); }))
    return;
  dspec_->setList(std::move(list));
  dspeccode_.clear();
  specialtiesOffered_ = true;
}

// Name and work unit are read from their boxes now, while specialty and type come from the codes
// kept on leaving. The condition must be stored before leave, since the opener reads it once the
// dialog has closed.
void Fcombo::confirmed() {
  FcomboChoices choices;
  choices.name = name_->value();
  choices.company = company_->value();
  choices.levelcode = levelCode();
  choices.specgrpcode = committeeCode();
  choices.dspeccode = dspeccode_;
  choices.classcode = classcode_;
  condition_ = choices.condition(mode_);
  leave(QDialog::Accepted);
}

}  // namespace lanshan::applicants
