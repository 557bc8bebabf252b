/*
 * Lets the operator pick one of two places and hands the file there to
 * `ReceivedRecognition::locate()`, whose verdict decides what follows. A missing or empty file is
 * reported in the form's own label, a faulty one in a message box, and in these cases the form
 * stays open for another try. Only an accepted file sets `chosen_`, just before the form closes.
 */
#include "recognition/rcvdir.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "recognition/received_recognition.h"
#include "ui/place_choice.h"
#include "ui/table_error.h"

namespace lanshan::recognition {

Rcvdir::Rcvdir(ui::Context& ctx, QWidget* parent)
    : SystemForm(ctx, {"RCVDIR", QStringLiteral("上报数据文件路径选择"), {.helpTopic = "999"}},
                 parent) {
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(QStringLiteral("请选择上报数据文件所在位置"), this);
  text_->setObjectName(QStringLiteral("lblText"));
  text_->setWordWrap(true);
  layout->addWidget(text_);
  place_ = new ui::PlaceChoice(
      {QString(), QStringLiteral("A盘"), QStringLiteral("系统的Email文件夹"),
       data::ExchangePlace::DriveA, std::nullopt},
      this);
  layout->addWidget(place_);
  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(QStringLiteral("确定"), this);
  ok_->setObjectName(QStringLiteral("cmdOk"));
  // Stays disabled until `place_` reports a choice, so `confirm()` normally has a place to work
  // with.
  ok_->setEnabled(false);
  auto* cancel = new QPushButton(QStringLiteral("取消"), this);
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(place_, &ui::PlaceChoice::chosen, this, [this] { ok_->setEnabled(true); });
  // Neither option is chosen at the opening: the focus waits on the first,
  // where Space chooses it and the arrow keys move to the other.
  place_->option(1)->setFocus();
  connect(ok_, &QPushButton::clicked, this, &Rcvdir::confirm);
  connect(cancel, &QPushButton::clicked, this, [this] { leave(QDialog::Rejected); });
}

void Rcvdir::complain(const char* text) {
  // Starts from the form's font, not the label's, so repeated complaints do not keep growing: at
  // 10 points the text becomes 13 each time.
  QFont larger = font();
  larger.setPointSizeF(larger.pointSizeF() * 1.3);
  text_->setFont(larger);
  text_->setText(QString::fromUtf8(text));
  context().interaction.bell();
}

void Rcvdir::confirm() {
  const auto place = place_->place();
  if (!place) return;
  const RecognitionLocate found =
      ReceivedRecognition::locate(context().places, context().state, *place);
  using Kind = RecognitionLocate::Kind;
  // Cases that return keep the form open; those that break go on to accept the file. Declining the
  // top-level question counts as a refusal, and another place can then be chosen.
  switch (found.kind) {
    case Kind::NoFile:
      complain(ReceivedRecognition::kNoFile);
      return;
    case Kind::NoPersons:
      complain(ReceivedRecognition::kNoPersons);
      return;
    case Kind::Faulty:
      context().interaction.stop(this, QString::fromStdString(found.message),
                                 QString::fromUtf8(ui::kSystemInfo));
      return;
    case Kind::AskTopLevel:
      if (!context().interaction.confirm(this, QString::fromUtf8(ReceivedRecognition::kTopLevelQuestion),
                                         QStringLiteral("系统提示")))
        return;
      break;
    case Kind::Found:
      break;
  }
  // The only assignment to `chosen_`, so after a cancel the caller finds it empty.
  chosen_ = found.path;
  leave(QDialog::Accepted);
}

}  // namespace lanshan::recognition
