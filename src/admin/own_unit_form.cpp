/*
 * Builds the window shared by the two own-unit forms and moves data between its boxes and an
 * OwnUnitRecord. The four text boxes go through the binding directly, while the unit code comes
 * from chosenCode_ or, failing that, from the row shown. Typing in a box or choosing a row enables
 * the confirm button. Confirming collects the record, runs ownUnitErrors and, if nothing is
 * missing, calls the derived form's save(), closing only when that succeeds.
 */
#include "admin/own_unit_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/unit_code.h"
#include "data/installation_tables.h"
#include "ui/code_list_editor.h"
#include "ui/form_parts.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::admin {
namespace {

using Kind = ui::TextEditor::Kind;

constexpr const char* kPromptList = "请在列表中选择本主管部门的名称！";
constexpr const char* kPromptAddress = "请输入本主管部门的地址（最多可输入20个汉字）！";
constexpr const char* kPromptPost = "请输入本主管部门的邮政编码（6位数字）！";
constexpr const char* kPromptTel = "请输入本主管部门从事职称工作的部门联系电话（最多可输入20个字符）！";
constexpr const char* kPromptPerson = "请输入本主管部门从事职称工作的联系人（最多可输入8个汉字）！";

ui::SystemForm::Options optionsOf(OwnUnitKind kind) {
  ui::SystemForm::Behaviour b;
  b.menuBarOff = true;
  b.maximised = true;
  return kind == OwnUnitKind::Entry
             ? ui::SystemForm::Options{"CINPUT", QStringLiteral("主管部门数据录入"), b}
             : ui::SystemForm::Options{"CMODIFY", QStringLiteral("部门(单位)数据修改"), b};
}

}  // namespace

// The store keeps references to the places and folders inside ctx, so ctx must outlive the form.
OwnUnitForm::OwnUnitForm(ui::Context& ctx, OwnUnitKind kind, QWidget* parent)
    : SystemForm(ctx, optionsOf(kind), parent),
      ctx_(ctx),
      store_(ctx.places, ctx.state.folders),
      kind_(kind) {
  // build must run before bind, which dereferences the editors that are still null until then.
  build(kind);
  bind();
}

// These four are defined here because the header only forward-declares TextEditor; the conversion
// to QLineEdit* needs the full class.
QLineEdit* OwnUnitForm::address() const { return address_; }
QLineEdit* OwnUnitForm::post() const { return post_; }
QLineEdit* OwnUnitForm::tel() const { return tel_; }
QLineEdit* OwnUnitForm::person() const { return person_; }

void OwnUnitForm::build(OwnUnitKind kind) {
  const bool entry = kind == OwnUnitKind::Entry;
  const table::Structure& company = data::InstallationTables::company();
  auto box = [&](const char* field, Kind k, const char* prompt) {
    auto* e = new ui::TextEditor(company, field, k, this);
    e->setGuidance(QString::fromUtf8(prompt));
    fields().add(*e);
    // textEdited is sent for typing, not for setText, so filling a box from code does not by
    // itself enable the confirm button.
    connect(e, &QLineEdit::textEdited, this, &OwnUnitForm::enableConfirm);
    return e;
  };
  auto* list = new ui::CodeListEditor(QStringLiteral("DEPART"), this);
  list->fitNames(ui::fieldWidth(data::InstallationTables::compname(), "NAME"));
  list->setGuidance(QString::fromUtf8(kPromptList));
  fields().add(*list);
  list_ = list;
  address_ = box("ADDRESS", Kind::Text, kPromptAddress);
  post_ = box("POST", Kind::Digits, kPromptPost);
  tel_ = box("TEL", Kind::Text, kPromptTel);
  person_ = box("PERSON", Kind::Text, kPromptPerson);
  // Returning nullopt accepts the text; otherwise the returned string is the message. The box is
  // read at the time of the check, not when the lambda is made.
  post_->check = [this]() -> std::optional<QString> {
    if (postcodeComplete(post_->text().toStdString())) return std::nullopt;
    return QString::fromUtf8(kPostcodeIncomplete);
  };

  auto* grid = new QGridLayout;
  const QString labels[] = {entry ? QStringLiteral("主管部门") : QStringLiteral("部门(单位)"),
                            QStringLiteral("地　　址"), QStringLiteral("邮政编码"),
                            QStringLiteral("联系电话"), QStringLiteral("联  系  人")};
  // Labels and boxes are paired by index, so both arrays must keep the same order and length as
  // the loop bound.
  QWidget* boxes[] = {list_, address_, post_, tel_, person_};
  for (int i = 0; i < 5; ++i) {
    grid->addWidget(new QLabel(labels[i], this), i, 0);
    grid->addWidget(boxes[i], i, 1);
  }

  auto* group = new QGroupBox(QStringLiteral("系统提示"), this);
  panel_ = ui::messagePanel(*this);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(panel_);

  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName("cmdOk");
  ok_->setEnabled(false);
  cancel_ = new QPushButton(QStringLiteral("取消"), this);
  cancel_->setObjectName("cmdCancel");
  // In a dialog, Enter pressed in a field can trigger an auto-default button; with this off on
  // both, Enter neither saves nor cancels.
  ok_->setAutoDefault(false);
  cancel_->setAutoDefault(false);
  fields().addPassThrough(cancel_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(group);
  layout->addLayout(buttons);

  // activated is sent only when the operator picks a row. Setting the current index from code
  // leaves chosenCode_ alone, so a form can preset both.
  connect(list_, &QComboBox::activated, this, &OwnUnitForm::onRowChosen);
  connect(ok_, &QPushButton::clicked, this, &OwnUnitForm::onConfirm);
  connect(cancel_, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

// Indexes of the combo box are used directly as indexes into rows_, so the list has to be filled
// from every row in the same order. A code chosen earlier is not cleared here.
void OwnUnitForm::setRows(std::vector<UnitRow> rows) {
  rows_ = std::move(rows);
  data::CodeList list;
  for (const auto& r : rows_) list.add(r.code, r.name);
  // list_ is declared as a QComboBox, but build always creates a CodeListEditor, which makes this
  // cast valid.
  static_cast<ui::CodeListEditor*>(list_)->setList(std::move(list));
}

void OwnUnitForm::bind() {
  // The list is filled and its row chosen by each form; the code it gives
  // is the one chosen or kept.
  binding_.bind(*static_cast<ui::CodeListEditor*>(list_),
                {.show = [](const OwnUnitRecord&) {},
                 .read = [this](const ui::FieldEditor&) -> std::optional<std::string> {
                   // A chosen or preset code wins over the row shown. With none set, index 1 gives
                   // the code of rows_[1].
                   if (!chosenCode_.empty()) return chosenCode_;
                   const int index = list_->currentIndex();
                   // No row selected (index -1) gives an empty code, not nullopt.
                   if (index < 0 || index >= static_cast<int>(rows_.size())) return std::string();
                   return rows_[static_cast<std::size_t>(index)].code;
                 }});
  for (ui::TextEditor* box : {address_, post_, tel_, person_}) binding_.bind(*box);
}

OwnUnitRecord OwnUnitForm::record() const {
  OwnUnitRecord r;
  binding_.read(r);
  return r;
}

// Fills only the text boxes, since the list's show function does nothing; the derived form has to
// select the row and preset the code itself.
void OwnUnitForm::showRecord(const OwnUnitRecord& unit) { binding_.load(unit); }

void OwnUnitForm::enableConfirm() { ok_->setEnabled(true); }

void OwnUnitForm::onRowChosen(int index) {
  enableConfirm();
  // The index comes from the widget, so it is checked against rows_ before use; outside the range
  // the earlier choice stays.
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  // The row the operator chose, not the first row of an equal name: two
  // units of one name must not stand for each other.
  chosenCode_ = rows_[static_cast<std::size_t>(index)].code;
  chosenName_ = rows_[static_cast<std::size_t>(index)].name;
}

void OwnUnitForm::onConfirm() {
  const OwnUnitRecord r = record();
  OwnUnitInput input;
  // A preset code counts as a choice even when the list shows no row, for instance when the stored
  // unit is not among the rows.
  input.unitChosen = list_->currentIndex() >= 0 || !chosenCode_.empty();
  input.address = r.address;
  input.post = r.post;
  input.tel = r.tel;
  input.person = r.person;
  const auto lines = ownUnitErrors(input, kind_);
  if (!lines.empty()) {
    // All missing inputs are shown in one message, and the form stays open with what was typed.
    ctx_.interaction.messshow(this, QString::fromStdString(joinErrorLines(lines)),
                              QStringLiteral("错误信息"));
    return;
  }
  if (save()) leave(QDialog::Accepted);
}

}  // namespace lanshan::admin
