#include "ui/scrlck.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace lanshan::ui {

Scrlck::Scrlck(const Context& ctx, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SCRLCK"));
  setWindowTitle(QStringLiteral("屏幕锁定"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("PICTURE"));
  picture->setAlignment(Qt::AlignCenter);
  if (auto file = ctx.places.resolve(ctx.state.folders.program_path + "scrlck.bmp")) {
    QPixmap pixmap(QString::fromStdString(file->string()));
    if (!pixmap.isNull()) picture->setPixmap(pixmap);
  }

  auto* text = new QLabel(QStringLiteral("屏幕已锁定，请解开锁定！"), this);
  text->setObjectName(QStringLiteral("LABEL"));
  text->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(picture);
  layout->addWidget(text);
  setFocusPolicy(Qt::StrongFocus);
  adjustSize();
  setFixedSize(sizeHint().expandedTo(QSize(320, 160)));
}

void Scrlck::unlock() {
  unlocking_ = true;
  done(QDialog::Accepted);
  close();
}

void Scrlck::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (auto* s = screen()) move(s->availableGeometry().center() - rect().center());
  setFocus(Qt::OtherFocusReason);
}

void Scrlck::closeEvent(QCloseEvent* event) {
  if (unlocking_) {
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace lanshan::ui
