/*
 * Shows a modal box of fixed size that the operator leaves by its button. The static run holds the
 * box on the stack and blocks in exec until the button's click calls accept. The other ways out
 * are shut: reject does nothing and close events are ignored. Centring and focus are left to
 * showEvent.
 */
#include "ui/about.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace lanshan::ui {

About::About(const Context& ctx, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ABOUT"));
  setWindowTitle(QStringLiteral("关于"));
  // CustomizeWindowHint drops the default title bar controls, so only the title is asked for, with
  // no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("ICON"));
  // When the file is not found or gives no picture, the label stays empty and the box still opens.
  if (auto file = ctx.places.resolve(ctx.state.folders.program_path + "disk08.ico")) {
    QIcon picture(QString::fromStdString(file->string()));
    if (!picture.isNull()) icon->setPixmap(picture.pixmap(48, 48));
  }

  auto* title = new QLabel(QStringLiteral("澜杉"), this);
  title->setObjectName(QStringLiteral("TITLE"));
  QFont font = title->font();
  font.setPointSize(font.pointSize() * 2);
  font.setBold(true);
  title->setFont(font);

  quit_ = new QPushButton(QStringLiteral("退出"), this);
  quit_->setObjectName(QStringLiteral("QUIT"));
  quit_->setDefault(true);
  // accept must be the target here: the overridden reject would leave exec running.
  connect(quit_, &QPushButton::clicked, this, &QDialog::accept);

  auto* top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(title, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(quit_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(bottom);
  adjustSize();
  // The box takes the size its layout wants, but at least 300 by 140, and cannot be resized.
  setFixedSize(sizeHint().expandedTo(QSize(300, 140)));
}

void About::run(const Context& ctx, QWidget* parent) {
  About box(ctx, parent);
  box.exec();
}

void About::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Subtracting the box's own centre turns the screen's centre into the top left corner that move
  // expects.
  if (auto* s = screen()) move(s->availableGeometry().center() - rect().center());
  quit_->setFocus(Qt::OtherFocusReason);
}

void About::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace lanshan::ui
