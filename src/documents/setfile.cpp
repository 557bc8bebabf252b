/*
 * Shows the document parameters inside a mock notice, fills them from DocumentParameters and
 * writes them back on confirmation. The binding carries values between the editors and a
 * ParameterEntry in both directions. The second authority line counts only while its tick is on;
 * otherwise its box is disabled and holds kNote as a hint. ok_ starts disabled and is enabled by
 * typing or by removing the tick.
 */
#include "documents/setfile.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/document_tables.h"
#include "documents/document_parameters.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"
#include "ui/tick_editor.h"

namespace lanshan::documents {

namespace {

// Modeless and marked as holding tables, the kind of form that Zsno::openFromMenu makes leave
// before it opens.
ui::SystemForm::Options options() {
  ui::SystemForm::Behaviour b;
  b.modal = false;
  b.holdsTables = true;
  return {"SETFILE", QStringLiteral("文件参数设定"), b};
}

QLabel* label(QWidget* parent, const char* text) {
  return new QLabel(QString::fromUtf8(text), parent);
}

}  // namespace

Setfile::Setfile(ui::Context& ctx, QWidget* parent) : SystemForm(ctx, options(), parent), ctx_(ctx) {
  const auto& s = data::DocumentTables::setfile();
  using Kind = ui::TextEditor::Kind;
  title_ = new ui::TextEditor(s, "TITLE", Kind::Text, this);
  title_->setObjectName(QStringLiteral("TITLE_TEXT"));
  foot_ = new ui::TextEditor(s, "FOOT", Kind::Text, this);
  foot_->setObjectName(QStringLiteral("FOOT_TEXT"));
  // Built from the FOOT field like foot_, so the object name is what tells the two editors apart.
  foot2_ = new ui::TextEditor(s, "FOOT", Kind::Text, this);
  foot2_->setObjectName(QStringLiteral("FOOT2_TEXT"));
  // The first authority line cannot be switched off: its tick is fixed on, is not bound, and
  // confirm() never reads it.
  foot1_ = new QCheckBox(this);
  foot1_->setObjectName(QStringLiteral("FOOT_CHK1"));
  foot1_->setChecked(true);
  foot1_->setEnabled(false);
  tick2_ = new ui::TickEditor(QStringLiteral("FOOT_CHK2"), QString(), this);
  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));

  auto* layout = new QVBoxLayout(this);
  auto* head = new QHBoxLayout;
  head->addWidget(label(this, "XXXXXXXXXX"));
  head->addWidget(label(this, "XXXXXXXXXX"));
  head->addWidget(label(this, "文件"));
  layout->addLayout(head);
  auto* number = new QHBoxLayout;
  number->addWidget(title_);
  number->addWidget(label(this, "[XXXX]XXXX号"));
  layout->addLayout(number);
  auto* rule = new QFrame(this);
  rule->setFrameShape(QFrame::HLine);
  layout->addWidget(rule);
  for (const char* line : {"关于XXX等XX位同志X级职务", "任职资格的通知", "XXXXXXXX：",
                           "经XXXXXXXXXXXXXX初级职务评审委员会评审通过：",
                           "XXXXXXXXXXXXXXXXXXXXXXXXXXXX", "XXXXXXXXXXXXXXXXXXXXXXXXXXXX",
                           "XXXXXXXXXXXXXXXXXXXXXXXXXXXX", "取得任职资格的时间为XXXX年XX月XX日。"})
    layout->addWidget(label(this, line));
  auto* authority = new QGridLayout;
  authority->addWidget(foot1_, 0, 0);
  authority->addWidget(foot_, 0, 1);
  authority->addWidget(tick2_, 1, 0);
  authority->addWidget(foot2_, 1, 1);
  layout->addLayout(authority);
  layout->addWidget(label(this, "XXXX年XX月XX日"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  binding_.bind(*title_);
  binding_.bind(*foot_);
  binding_.bind(*tick2_);
  binding_.bind(*foot2_);
  fields().add(*title_);
  fields().add(*foot_);
  fields().add(*tick2_);
  fields().add(*foot2_);
  fields().addPassThrough(ok_);
  fields().addPassThrough(cancel);
  ui::FieldFocus::tabOrder({title_, foot_, tick2_, foot2_, ok_, cancel});

  // Must come before the connections below. If loading a ticked second line ran secondTicked(),
  // the stored text would be replaced by blanks.
  load();
  // textEdited fires for the user's typing but not for setText(), so text set by the program does
  // not enable 确认.
  for (ui::TextEditor* e : {title_, foot_, foot2_})
    connect(e, &QLineEdit::textEdited, this, [this] { ok_->setEnabled(true); });
  connect(tick2_, &QCheckBox::toggled, this, &Setfile::secondTicked);
  connect(ok_, &QPushButton::clicked, this, &Setfile::confirm);
  connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

// Also runs to the end when the read fails: the fields are then filled from a default-constructed
// p, and setLoaded() receives the failure.
void Setfile::load() {
  DocumentParameters p;
  setLoaded(ui::guarded(ctx_.interaction, this,
                        [&] { p = DocumentParameters::read(ctx_.places, ctx_.state.folders); }));
  ParameterEntry entry;
  entry.prefixWord = p.present ? p.prefixWord : DocumentParameters::kDefaultPrefix;
  entry.authority = p.present ? p.authority : DocumentParameters::kDefaultAuthority;
  entry.secondTicked = p.secondLine.has_value();
  // Without a stored second line the box shows the note. confirm() drops that text again because
  // the tick is off.
  entry.secondLine = p.secondLine.value_or(kNote);
  binding_.load(entry);
  foot2_->setEnabled(entry.secondTicked);
  ok_->setEnabled(false);
}

void Setfile::secondTicked(bool on) {
  if (on) {
    // A box of blanks to type over; 确认 waits for the typing.
    foot2_->setText(QString(44, QLatin1Char(' ')));
    foot2_->setEnabled(true);
    foot2_->setCursorPosition(0);
  } else {
    // Removing the tick discards what was typed. It is a complete change in itself, and setText()
    // emits no textEdited, so 确认 has to be enabled here.
    foot2_->setText(QString::fromUtf8(kNote));
    foot2_->setEnabled(false);
    ok_->setEnabled(true);
  }
}

void Setfile::confirm() {
  ParameterEntry entry;
  binding_.read(entry);
  const QString info = QStringLiteral("系统信息");
  // Only a result returned by write() can lead to the success message; until then the value stands
  // for failure.
  DocumentParameters::Written written = DocumentParameters::Written::Busy;
  if (!ui::guarded(ctx_.interaction, this, [&] {
        written = DocumentParameters::write(
            ctx_.places, ctx_.state.folders, entry.prefixWord, entry.authority,
            entry.secondTicked ? std::optional<std::string>(entry.secondLine) : std::nullopt);
      }))
    return;
  // The form stays open with the entry intact, so the user can confirm again later.
  if (written == DocumentParameters::Written::Busy) {
    ctx_.interaction.stop(this, QString::fromUtf8(DocumentParameters::kBusy), info);
    return;
  }
  ctx_.interaction.stop(this, QString::fromUtf8(DocumentParameters::kDone), info);
  leave();
}

}  // namespace lanshan::documents
