/*
 * Asks for confirmation and sets the delete mark on one record of a table held by the caller. The
 * constructor reads the person's name for the question, and confirm acts on the radio choice and
 * closes the form. The form keeps a reference to the table, so the table must outlive it.
 */
#include "recognition/dgdelete.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "text/strings.h"
#include "ui/table_error.h"

namespace lanshan::recognition {

Dgdelete::Dgdelete(ui::Context& ctx, table::Table& table, std::uint32_t recno, QWidget* parent)
    : SystemForm(ctx, {"DGDELETE", QStringLiteral("Form1"), {.modal = false}}, parent),
      table_(table),
      recno_(recno) {
  std::string name;
  // If reading fails the name stays empty and the form counts as not loaded, which also suppresses
  // the bells below.
  setLoaded(ui::guarded(ctx.interaction, this,
                        [&] { name = text::trim(table_.read(recno_).text("NAME")); }));
  auto* question = new QLabel(QStringLiteral("真要删除<") + QString::fromStdString(name) +
                                  QStringLiteral(">的记录吗？"),
                              this);
  question->setObjectName("lblQuestion");
  auto* no = new QRadioButton(QStringLiteral("否"), this);
  no->setObjectName("optNo");
  yes_ = new QRadioButton(QStringLiteral("是"), this);
  yes_->setObjectName("optYes");
  auto* group = new QButtonGroup(this);
  group->addButton(no, 1);
  group->addButton(yes_, 2);
  // Starting on "否" means that pressing the button without choosing deletes nothing.
  no->setChecked(true);
  auto* ok = new QPushButton(QStringLiteral("确    定"), this);
  ok->setObjectName("cmdOk");
  ok->setAutoDefault(false);

  auto* options = new QHBoxLayout;
  options->addWidget(no);
  options->addWidget(yes_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question);
  layout->addLayout(options);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, &Dgdelete::confirm);
  if (loaded()) {
    ctx.interaction.bell();
    ctx.interaction.bell();
  }
}

// deleted_ becomes true only when "是" is chosen and the mark was set without error. The form
// closes in every case, so the caller must ask deleted() for the result.
void Dgdelete::confirm() {
  if (yes_->isChecked() &&
      ui::guarded(context().interaction, this, [&] { table_.setDeleted(recno_, true); }))
    deleted_ = true;
  leave();
}

}  // namespace lanshan::recognition
