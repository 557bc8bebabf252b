#include "app/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

namespace lanshan::app {
namespace {

const QColor kBackground(192, 192, 192);

// The work surface: the grey background with the wallpaper tiled over it.
class Surface : public QWidget {
 public:
  Surface(const QImage* wallpaper, QWidget* parent) : QWidget(parent), wallpaper_(wallpaper) {
    setObjectName(QStringLiteral("SURFACE"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kBackground);
    setPalette(p);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (!wallpaper_->isNull()) painter.drawTiledPixmap(rect(), QPixmap::fromImage(*wallpaper_));
  }

 private:
  const QImage* wallpaper_;
};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("SCREEN"));
  clearContents();
}

void MainWindow::clearContents() { setCentralWidget(new Surface(&wallpaper_, this)); }

void MainWindow::dress(const std::optional<std::filesystem::path>& wallpaper) {
  setWindowTitle(QStringLiteral("澜杉"));
  menuBar()->clear();
  statusBar()->hide();

  QPalette p = palette();
  p.setColor(QPalette::Window, kBackground);
  setPalette(p);
  // Closed pads stay readable on the grey bar: darker than the style's own
  // disabled text, which nearly vanishes on this background.
  QPalette bar = menuBar()->palette();
  bar.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(112, 112, 112));
  bar.setColor(QPalette::Disabled, QPalette::WindowText, QColor(112, 112, 112));
  bar.setColor(QPalette::Disabled, QPalette::Text, QColor(112, 112, 112));
  menuBar()->setPalette(bar);

  closable_ = false;
  // Only a maximise box: no close box, no minimise box, no window menu. A
  // maximised window with a fixed border is not moved by the window manager.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMaximizeButtonHint);

  wallpaper_ = QImage();
  if (wallpaper) wallpaper_.load(QString::fromStdString(wallpaper->string()));
  if (centralWidget()) centralWidget()->update();

  // The geometry covers the screen also where no window manager maximises.
  if (auto* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  showMaximized();
}

void MainWindow::menuBarOff() { menuBar()->setEnabled(false); }
void MainWindow::menuBarOn() { menuBar()->setEnabled(true); }
bool MainWindow::menuBarIsOn() const { return menuBar()->isEnabled(); }

void MainWindow::removeMaximiseBox() {
  const bool maximised = isMaximized();
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  if (maximised) showMaximized();
}

void MainWindow::max() {
  closable_ = true;
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  showMaximized();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Without a close box the window is not closed by the window manager
  // either; the program ends through "退出系统" or Ctrl+Q.
  if (closable_) {
    QMainWindow::closeEvent(event);
  } else {
    event->ignore();
  }
}

}  // namespace lanshan::app
