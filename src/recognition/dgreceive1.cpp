/*
 * Leads the operator through a batch of received persons, one decision at a time. The receipt
 * holds the batch and its counts; the form shows its current person and hands each decision back.
 * pending_ is the state of the dialogue: firstStep sets it, cancelStep and confirmStep reset it,
 * and the three buttons change their meaning with it. After a confirmed decision showCurrent draws
 * whatever the receipt now gives as current, until there is nobody left and only the end button
 * works.
 */
#include "recognition/dgreceive1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/display_boxes.h"
#include "ui/table_error.h"
#include "ui/text_editor.h"

namespace lanshan::recognition {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
QString u(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kAccept = "接  收";
constexpr const char* kRefuse = "拒  绝";
constexpr const char* kEnd = "结  束";
constexpr const char* kCancel = "取  消";
constexpr const char* kConfirm = "确  认";

// Box, caption before it, width in bytes, grid row and column.
struct Box {
  const char* name;
  const char* caption;
  int bytes;
  int row, column;
};

// The column is that of the caption, and the box goes into the next one: ID at row 0, column 2 has
// its box in column 3. Captions therefore use columns 0, 2 and 4. The names are the keys under
// which the boxes are found later, so they must match those of the person's view.
const Box kBoxes[] = {
    {"NAME", "姓  名", 8, 0, 0},          {"ID", "身份证号", 18, 0, 2},
    {"SEX", "性别", 2, 0, 4},             {"BIRTHYEAR", "出生日期", 4, 1, 0},
    {"BIRTHMONTH", "", 2, 1, 2},          {"BIRTHDAY", "", 2, 1, 4},
    {"COMPANY", "工作单位", 40, 2, 0},     {"OWNER", "单位性质", 30, 2, 4},
    {"CLASS", "认定类型", 30, 3, 0},       {"LEVEL", "认定级别", 10, 3, 2},
    {"SPECGRP", "系列", 24, 3, 4},         {"NPROFF", "认定资格", 30, 4, 0},
    {"EDATE", "评审时间", 16, 4, 2},       {"OSPECGRP", "原评委会名称", 80, 5, 0},
    {"DSPEC", "从事专业", 30, 6, 0},       {"DSPEC1", "明细", 36, 6, 2},
    {"DAGE", "专业年限", 2, 6, 4},         {"GRADDATE1", "毕业时间", 10, 7, 0},
    {"COLLEGE1", "毕业学校", 24, 7, 2},    {"SSPEC1", "所学专业", 24, 7, 4},
    {"EDUC1", "学　　历", 20, 8, 0},       {"GRADDATE2", "毕业时间", 10, 9, 0},
    {"COLLEGE2", "毕业学校", 24, 9, 2},    {"SSPEC2", "所学专业", 24, 9, 4},
    {"EDUC2", "学　　历", 20, 10, 0},      {"DEPARTMENT", "记录来自", 24, 11, 0},
};

// Pads on the left to the width of the counter boxes: 7 becomes two blanks and 7, 42 one blank and
// 42. A longer number is not cut.
QString threeDigits(std::size_t n) { return QString::number(n).rightJustified(3, QLatin1Char(' ')); }

}  // namespace

// Takes over the receipt, which must not be null, as it is used at once. The boxes have to be
// built before the first person can be shown.
Dgreceive1::Dgreceive1(ui::Context& ctx, std::unique_ptr<RecognitionReceipt> receipt,
                       ReceiptCodeNames names, QWidget* parent)
    : SystemForm(ctx,
                 {"DGRECEIVE1", QStringLiteral("认定人员数据接收"),
                  {.menuBarOff = true, .helpTopic = "999"}},
                 parent),
      receipt_(std::move(receipt)),
      names_(std::move(names)) {
  build();
  showCurrent();
}

Dgreceive1::~Dgreceive1() = default;

void Dgreceive1::build() {
  const ui::DisplayBoxes boxes(this);
  auto* grid = new QGridLayout;
  for (const Box& b : kBoxes) {
    auto* label = boxes.label(b.caption);
    grid->addWidget(label, b.row, b.column);
    // Labels are kept by name because showCurrent rewrites the caption of NPROFF for each person.
    labels_[b.name] = label;
    auto* box = boxes.sized(b.name, b.bytes, "");
    boxes_[b.name] = box;
    grid->addWidget(box, b.row, b.column + 1);
  }
  // Captions and boxes read as one sentence, each caption closing the number before it: 总计 5 人，已接收
  // 3 人，已拒绝 1 人.
  auto* counters = new QHBoxLayout;
  for (const auto& [name, caption] :
       {std::pair{"TOTAL", "总计"}, std::pair{"ACCEPTED", "人，已接收"}, std::pair{"REFUSED", "人，已拒绝"}}) {
    counters->addWidget(boxes.label(caption));
    auto* box = boxes.sized(name, 3, "");
    boxes_[name] = box;
    counters->addWidget(box);
  }
  counters->addWidget(boxes.label("人"));
  counters->addStretch();

  auto* panel = new QGroupBox(QStringLiteral("系统提示"), this);
  auto* panelLayout = new QVBoxLayout(panel);
  message_ = new QLabel(panel);
  message_->setObjectName(QStringLiteral("lblMessage"));
  message_->setWordWrap(true);
  panelLayout->addWidget(message_);

  accept_ = new QPushButton(u(kAccept), this);
  accept_->setObjectName(QStringLiteral("cmdAccept"));
  refuse_ = new QPushButton(u(kRefuse), this);
  refuse_->setObjectName(QStringLiteral("cmdRefuse"));
  end_ = new QPushButton(u(kEnd), this);
  end_->setObjectName(QStringLiteral("cmdEnd"));
  for (QPushButton* b : {accept_, refuse_, end_}) fields().addPassThrough(b);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(accept_);
  buttons->addWidget(refuse_);
  buttons->addWidget(end_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(counters);
  layout->addWidget(panel);
  layout->addLayout(buttons);

  // The same button starts the step and takes it back. While a step is pending the other button is
  // hidden, so a click here can only mean cancel.
  connect(accept_, &QPushButton::clicked, this, [this] {
    if (pending_ == Pending::None) firstStep(Pending::Accept); else cancelStep();
  });
  connect(refuse_, &QPushButton::clicked, this, [this] {
    if (pending_ == Pending::None) firstStep(Pending::Refuse); else cancelStep();
  });
  // A pending step makes this the confirm button. Otherwise it ends the form, and only when the
  // receipt has no one left to decide.
  connect(end_, &QPushButton::clicked, this, [this] {
    if (pending_ != Pending::None) {
      confirmStep();
    } else if (receipt_->finished()) {
      leave();
    }
  });
}

void Dgreceive1::setMessage(const QString& text) { message_->setText(text); }

void Dgreceive1::showCounters() {
  // The names must be those used in build(): looking up an unknown one in the map would insert a
  // null pointer, which is then used.
  boxes_["TOTAL"]->setValue(threeDigits(receipt_->total()).toStdString());
  boxes_["ACCEPTED"]->setValue(threeDigits(receipt_->accepted()).toStdString());
  boxes_["REFUSED"]->setValue(threeDigits(receipt_->refused()).toStdString());
}

void Dgreceive1::showCurrent() {
  showCounters();
  // Puts the buttons back to their first state whatever came before, since firstStep changed two
  // captions and hid one button. pending_ is not touched here; confirmStep resets it before
  // calling.
  accept_->setText(u(kAccept));
  refuse_->setText(u(kRefuse));
  end_->setText(u(kEnd));
  accept_->show();
  refuse_->show();
  const ReceivedPerson* p = receipt_->current();
  if (!p) {
    // Enabled before it is given the focus further down, as a disabled button cannot take it.
    end_->setEnabled(true);
    accept_->setEnabled(false);
    refuse_->setEnabled(false);
    setMessage(u("接收完毕，请按“结束”键"));
    context().interaction.bell();
    end_->setFocus();
    return;
  }
  // Closed while a person is undecided; firstStep opens it as the confirm button.
  end_->setEnabled(false);
  // Names without a box are passed over. A box that the view does not name would keep the previous
  // person's text, so the view has to give empty values too.
  const ReceivedPersonView view = ReceivedPersonView::of(*p, names_);
  for (const auto& [name, text] : view.boxes)
    if (auto it = boxes_.find(name); it != boxes_.end()) it->second->setValue(text);
  // Set in both directions, so that a box hidden for one person comes back for the next.
  for (const char* name : {"EDATE", "OSPECGRP"}) boxes_[name]->setVisible(!view.hidden.count(name));
  labels_["NPROFF"]->setText(u(view.qualificationLabel));
  // Taken from the form, not from the box, so the reduction does not add up over several persons:
  // 10 points become 8, never 6.4.
  QFont f = font();
  if (view.smallCompany) f.setPointSizeF(f.pointSizeF() * 0.8);
  boxes_["COMPANY"]->setFont(f);

  const PersonCheck check = receipt_->check();
  boxes_["DEPARTMENT"]->setValue(check.department);
  // Remembered so that cancelStep can restore the accept button without repeating the check.
  acceptable_ = check.acceptable;
  accept_->setEnabled(acceptable_);
  refuse_->setEnabled(true);
  // One bell for each failed check, so three failures are heard as three.
  for (int i = 0; i < check.failures; ++i) context().interaction.bell();
  setMessage(u(check.message));
  (acceptable_ ? accept_ : refuse_)->setFocus();
}

void Dgreceive1::firstStep(Pending what) {
  pending_ = what;
  QPushButton* chosen = what == Pending::Accept ? accept_ : refuse_;
  QPushButton* other = what == Pending::Accept ? refuse_ : accept_;
  chosen->setText(u(kCancel));
  // With the other button gone, the only ways on are to cancel or to confirm.
  other->hide();
  end_->setText(u(kConfirm));
  end_->setEnabled(true);
  setMessage(what == Pending::Accept ? u("请按“确认”按钮接收该数据。")
                                     : u("请按“确认”按钮拒绝接收该数据。"));
  context().interaction.bell();
  end_->setFocus();
}

void Dgreceive1::cancelStep() {
  // Must be read before pending_ is reset, or the focus would go to the refuse button after a
  // cancelled acceptance.
  QPushButton* chosen = pending_ == Pending::Accept ? accept_ : refuse_;
  pending_ = Pending::None;
  accept_->setText(u(kAccept));
  refuse_->setText(u(kRefuse));
  end_->setText(u(kEnd));
  accept_->show();
  refuse_->show();
  // A person who failed the check can be refused but not accepted, and cancelling a refusal must
  // not open the accept button.
  accept_->setEnabled(acceptable_);
  end_->setEnabled(false);
  setMessage(QString());
  chosen->setFocus();
}

void Dgreceive1::confirmStep() {
  // The step is over whichever way it turns out, so the state is reset first. A failed acceptance
  // then starts again from the first step.
  const Pending what = pending_;
  pending_ = Pending::None;
  if (what == Pending::Accept) {
    if (!ui::guarded(context().interaction, this, [&] { receipt_->accept(); })) {
      // Nothing was written: the person stays shown and undecided.
      showCurrent();
      return;
    }
  } else {
    receipt_->refuse();
  }
  // Reached after an acceptance that succeeded or a refusal, but not after a failed write, which
  // has returned above.
  context().state.syshelpcode = "001";
  showCurrent();
}

}  // namespace lanshan::recognition
