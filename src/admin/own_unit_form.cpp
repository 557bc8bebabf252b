#include "admin/own_unit_form.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "admin/unit_code.h"
#include "ui/gbk_limit_validator.h"
#include "ui/messshow.h"

namespace lanshan::admin {
namespace {

using Kind = ui::GbkLimitValidator::Kind;

constexpr const char* kPromptList = "请在列表中选择本主管部门的名称！";
constexpr const char* kPromptAddress = "请输入本主管部门的地址（最多可输入20个汉字）！";
constexpr const char* kPromptPost = "请输入本主管部门的邮政编码（6位数字）！";
constexpr const char* kPromptTel = "请输入本主管部门从事职称工作的部门联系电话（最多可输入20个字符）！";
constexpr const char* kPromptPerson = "请输入本主管部门从事职称工作的联系人（最多可输入8个汉字）！";

QLineEdit* makeEdit(QWidget* parent, const char* name, int bytes, Kind kind, const char* prompt) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setValidator(new ui::GbkLimitValidator(bytes, kind, e));
  e->setProperty("prompt", QString::fromUtf8(prompt));
  return e;
}

}  // namespace

OwnUnitForm::OwnUnitForm(ui::Context& ctx, OwnUnitKind kind, MenuBarSwitch menuBar, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      kind_(kind),
      menuBar_(std::move(menuBar)) {
  setModal(true);
  // Maximised however the form is opened (run() or exec()).
  setWindowState(windowState() | Qt::WindowMaximized);
  build(kind);
}

void OwnUnitForm::build(OwnUnitKind kind) {
  const bool entry = kind == OwnUnitKind::Entry;
  setObjectName(entry ? "CINPUT" : "CMODIFY");
  setWindowTitle(entry ? QStringLiteral("主管部门数据录入") : QStringLiteral("部门(单位)数据修改"));

  list_ = new QComboBox(this);
  list_->setObjectName("DEPART");
  list_->setEditable(false);
  list_->setProperty("prompt", QString::fromUtf8(kPromptList));
  address_ = makeEdit(this, "ADDRESS", kAddressWidth, Kind::Text, kPromptAddress);
  post_ = makeEdit(this, "POST", kPostWidth, Kind::Digits, kPromptPost);
  tel_ = makeEdit(this, "TEL", kTelWidth, Kind::Text, kPromptTel);
  person_ = makeEdit(this, "PERSON", kPersonWidth, Kind::Text, kPromptPerson);

  auto* grid = new QGridLayout;
  const QString labels[] = {entry ? QStringLiteral("主管部门") : QStringLiteral("部门(单位)"),
                            QStringLiteral("地　　址"), QStringLiteral("邮政编码"),
                            QStringLiteral("联系电话"), QStringLiteral("联  系  人")};
  QWidget* fields[] = {list_, address_, post_, tel_, person_};
  for (int i = 0; i < 5; ++i) {
    grid->addWidget(new QLabel(labels[i], this), i, 0);
    grid->addWidget(fields[i], i, 1);
    fields[i]->installEventFilter(this);
  }

  auto* box = new QGroupBox(QStringLiteral("系统提示"), this);
  panel_ = new QPlainTextEdit(box);
  panel_->setObjectName("MESSAGE");
  panel_->setReadOnly(true);
  panel_->setFocusPolicy(Qt::NoFocus);
  auto* boxLayout = new QVBoxLayout(box);
  boxLayout->addWidget(panel_);

  ok_ = new QPushButton(QStringLiteral("确认"), this);
  ok_->setObjectName("cmdOk");
  ok_->setEnabled(false);
  cancel_ = new QPushButton(QStringLiteral("取消"), this);
  cancel_->setObjectName("cmdCancel");
  ok_->setAutoDefault(false);
  cancel_->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(box);
  layout->addLayout(buttons);

  for (QLineEdit* e : {address_, post_, tel_, person_})
    connect(e, &QLineEdit::textEdited, this, &OwnUnitForm::enableConfirm);
  connect(list_, &QComboBox::activated, this, &OwnUnitForm::onRowChosen);
  connect(ok_, &QPushButton::clicked, this, &OwnUnitForm::onConfirm);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    closing_ = true;
    QDialog::reject();
  });
}

void OwnUnitForm::setRows(std::vector<UnitRow> rows) {
  rows_ = std::move(rows);
  list_->clear();
  for (const auto& r : rows_) list_->addItem(QString::fromStdString(r.name).trimmed());
  list_->setCurrentIndex(-1);
}

int OwnUnitForm::run() {
  setWindowState(windowState() | Qt::WindowMaximized);
  return exec();
}

void OwnUnitForm::reject() {}  // Esc does nothing: the form has no close box

void OwnUnitForm::showEvent(QShowEvent* event) {
  if (menuBar_ && !menuOff_) {
    menuBar_(false);
    menuOff_ = true;
  }
  QDialog::showEvent(event);
}

void OwnUnitForm::done(int result) {
  closing_ = true;
  if (menuBar_ && menuOff_) {
    menuBar_(true);
    menuOff_ = false;
  }
  QDialog::done(result);
}

void OwnUnitForm::enableConfirm() { ok_->setEnabled(true); }

void OwnUnitForm::onRowChosen(int index) {
  enableConfirm();
  if (index < 0 || index >= static_cast<int>(rows_.size())) return;
  // The row the operator chose, not the first row of an equal name: two
  // units of one name must not stand for each other.
  chosenCode_ = rows_[index].code;
  chosenName_ = rows_[index].name;
}

bool OwnUnitForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // The focus sent back after a complaint leaves the complaint in view.
    if (!refocusing_) panel_->setPlainText(watched->property("prompt").toString());
  } else if (event->type() == QEvent::FocusOut && watched == post_ && !closing_) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
      QTimer::singleShot(0, this, &OwnUnitForm::checkPostcode);
  }
  return QDialog::eventFilter(watched, event);
}

void OwnUnitForm::checkPostcode() {
  if (closing_ || postcodeComplete(post_->text().toStdString())) return;
  panel_->setPlainText(QString::fromUtf8(kPostcodeIncomplete));
  ctx_.interaction.pause(1.0, false);
  refocusing_ = true;
  post_->setFocus(Qt::OtherFocusReason);
  refocusing_ = false;
}

void OwnUnitForm::onConfirm() {
  OwnUnitInput input;
  input.unitChosen = list_->currentIndex() >= 0 || !chosenCode_.empty();
  input.address = address_->text().toStdString();
  input.post = post_->text().toStdString();
  input.tel = tel_->text().toStdString();
  input.person = person_->text().toStdString();
  const auto lines = ownUnitErrors(input, kind_);
  if (!lines.empty()) {
    ui::Messshow::show(ctx_.interaction, this, QString::fromStdString(joinErrorLines(lines)),
                       QStringLiteral("错误信息"));
    return;
  }
  closing_ = true;
  if (save())
    accept();
  else
    closing_ = false;
}

}  // namespace lanshan::admin
