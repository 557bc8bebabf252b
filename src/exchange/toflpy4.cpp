/*
 * Shows the committee members that can be uploaded and has the chosen ones written. The
 * constructor lets upload_ make its work copy and fills the list and legend from the result;
 * confirm() hands the chosen positions back to the same upload_. Those positions refer to that
 * copy, so the object must live from opening to confirmation.
 */
#include "exchange/toflpy4.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/choice_buttons.h"
#include "ui/multi_select_list.h"
#include "ui/table_error.h"

namespace lanshan::exchange {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Toflpy4::Toflpy4(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"TOFLPY4", QStringLiteral("评委数据上报（本主管部门→市汇总部门）"), {}}, parent),
      upload_(std::make_unique<MemberUpload>(ctx.places, ctx.state.folders, ctx.state.mycompcode)) {
  MemberUploadList shown;
  // If open() throws, shown stays empty and the form is still built, with no rows and a blank
  // legend.
  setLoaded(ui::guarded(ctx.interaction, this, [&] { shown = upload_->open(); }));

  list_ = new ui::MultiSelectList(ui::MultiSelectList::Member{}, this);
  legend_ = new QPlainTextEdit(this);
  legend_->setObjectName(QStringLiteral("LEGEND"));
  legend_->setReadOnly(true);
  legend_->setFocusPolicy(Qt::NoFocus);
  legend_->setPlainText(q(shown.legend));
  const ui::ChoiceButtons buttons = ui::ChoiceButtons::make(this);
  ok_ = buttons.ok;
  QPushButton* quit = buttons.quit;
  fields().addPassThrough(quit);

  std::vector<QString> rows;
  for (const std::string& r : shown.rows) rows.push_back(q(r));
  list_->setRows(rows);
  list_->setConfirmButton(ok_);

  buttons.layOut(this, {list_, legend_});
  connect(ok_, &QPushButton::clicked, this, &Toflpy4::confirm);
  connect(quit, &QPushButton::clicked, this, [this] { leave(); });
}

void Toflpy4::confirm() {
  list_->freeze();
  ui::Interaction& interaction = context().interaction;
  const QString title = QString::fromUtf8(ui::kSystemInfo);
  MemberUploadOutcome outcome;
  const bool ran = ui::guarded(interaction, this, [&] {
    // Any answer other than Ok counts as a no to the question.
    outcome = upload_->confirm(list_->chosen(), [&](const std::string& question) {
      return interaction.message(this, q(question), title, ui::Icon::None,
                                 ui::Buttons::OkCancel) == ui::Answer::Ok;
    });
  });
  // A run that ended in an error leaves outcome_ empty. A cancelled one is recorded but shows no
  // message, since the operator has just made that choice.
  if (ran) {
    outcome_ = outcome;
    if (outcome.kind != MemberUploadOutcome::Kind::Cancelled)
      interaction.stop(this, q(outcome.message), title);
  }
  // Reached after every ending, also a cancel or an error, so another attempt needs a newly opened
  // form.
  ok_->setEnabled(false);
}

}  // namespace lanshan::exchange
