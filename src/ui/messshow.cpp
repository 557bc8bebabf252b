/*
 * Lays out a read-only text above one button and closes the other ways out: reject() does nothing
 * and a close event is ignored, so the button's click, wired to accept(), ends the dialog. Code
 * that must close the window has to go through accept() or done().
 */
#include "ui/messshow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/system_form.h"


namespace lanshan::ui {
Messshow::Messshow(const QString& content, const QString& title, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("MESSSHOW"));
  setWindowTitle(title);
  // A caption and nothing else: no close box, window menu, maximise or minimise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  content_ = new QPlainTextEdit(this);
  content_->setObjectName(QStringLiteral("CONTENT"));
  content_->setReadOnly(true);
  content_->setPlainText(content);
  // With the text out of the focus chain, the keyboard stays on the button.
  content_->setFocusPolicy(Qt::NoFocus);

  quit_ = new QPushButton(QStringLiteral("退出"), this);
  quit_->setObjectName(QStringLiteral("QUIT"));
  quit_->setDefault(true);
  quit_->setAutoDefault(true);
  connect(quit_, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(quit_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(content_);
  layout->addLayout(buttons);
  setFixedSize(420, 260);
}

void Messshow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Placed on each showing, over the parent where it stands at that moment.
  centreOver(this, parentWidget());
  quit_->setFocus(Qt::OtherFocusReason);
}

void Messshow::closeEvent(QCloseEvent* event) {
  // No close box: the window is left by "退出" only.
  event->ignore();
}

}  // namespace lanshan::ui
