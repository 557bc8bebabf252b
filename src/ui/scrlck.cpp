/*
 * Builds a dark, application-modal window and lays it over the primary screen, with a separate
 * cover on each other screen. The covers are made anew at every show and whenever the screens
 * change while the lock is visible. A close event is ignored until unlock() has set unlocking_.
 */
#include "ui/scrlck.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace lanshan::ui {

namespace {
constexpr auto kCoverFlags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

void paintDark(QWidget* w) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, QColor(32, 32, 32));
  p.setColor(QPalette::WindowText, Qt::white);
  w->setPalette(p);
}
}  // namespace

Scrlck::Scrlck(const Context& ctx, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SCRLCK"));
  setWindowTitle(QStringLiteral("屏幕锁定"));
  setWindowFlags(Qt::Dialog | kCoverFlags);
  setWindowModality(Qt::ApplicationModal);
  setAttribute(Qt::WA_DeleteOnClose);
  paintDark(this);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("PICTURE"));
  picture->setAlignment(Qt::AlignCenter);
  // With no file found or an image that does not load, the label stays empty and the lock shows
  // its text alone.
  if (auto file = ctx.places.resolve(ctx.state.folders.program_path + "scrlck.bmp")) {
    QPixmap pixmap(QString::fromStdString(file->string()));
    if (!pixmap.isNull()) picture->setPixmap(pixmap);
  }

  auto* text = new QLabel(QStringLiteral("屏幕已锁定，请解开锁定！"), this);
  text->setObjectName(QStringLiteral("LABEL"));
  text->setAlignment(Qt::AlignCenter);

  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  layout->addWidget(picture);
  layout->addWidget(text);
  layout->addStretch();
  setFocusPolicy(Qt::StrongFocus);

  QScreen* own = QGuiApplication::primaryScreen();
  if (own) setGeometry(own->geometry());
  setWindowState(Qt::WindowFullScreen);

  // A screen plugged in or out while the lock is shown is covered anew.
  auto recover = [this] {
    // While the lock is hidden nothing needs covering: showEvent() does it at the next show.
    if (isVisible()) coverScreens();
  };
  connect(qGuiApp, &QGuiApplication::screenAdded, this, recover);
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, recover);
  connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, recover);
}

void Scrlck::fillScreen(QWidget* window, QScreen* screen) {
  window->setGeometry(screen->geometry());
  // winId() forces the native window into being; before that windowHandle() can be null and the
  // screen could not be set.
  window->winId();
  if (QWindow* handle = window->windowHandle()) handle->setScreen(screen);
  window->setGeometry(screen->geometry());
}

// The lock's own screen is the primary one; every other screen gets a cover.
void Scrlck::coverScreens() {
  // deleteLater() removes the old covers only once the event loop runs again; clearing the list
  // keeps covers() from returning them meanwhile.
  for (auto& cover : covers_)
    if (cover) cover->deleteLater();
  covers_.clear();
  QScreen* own = QGuiApplication::primaryScreen();
  if (own) fillScreen(this, own);
  // Three screens give two covers, a single screen none.
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen == own) continue;
    auto* cover = new QWidget(this, kCoverFlags);
    cover->setObjectName(QStringLiteral("SCRLCK_COVER"));
    cover->setWindowTitle(windowTitle());
    paintDark(cover);
    fillScreen(cover, screen);
    cover->showFullScreen();
    covers_.emplace_back(cover);
  }
}

std::vector<QWidget*> Scrlck::covers() const {
  std::vector<QWidget*> out;
  for (const auto& cover : covers_)
    if (cover) out.push_back(cover.data());
  return out;
}

void Scrlck::unlock() {
  // Must be set before done() and close(), as closeEvent() refuses to close without it.
  unlocking_ = true;
  done(QDialog::Accepted);
  close();
}

void Scrlck::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The covers are shown first; raising and activating the lock afterwards gives the keyboard to
  // it and not to a cover.
  coverScreens();
  raise();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void Scrlck::closeEvent(QCloseEvent* event) {
  if (unlocking_) {
    // Hidden here because the covers are the lock's children and would otherwise wait for its
    // deferred deletion.
    for (auto& cover : covers_)
      if (cover) cover->hide();
    QDialog::closeEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace lanshan::ui
