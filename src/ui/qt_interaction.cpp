#include "ui/qt_interaction.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace lanshan::ui {
namespace {

QMessageBox::Icon toQt(Icon icon) {
  switch (icon) {
    case Icon::Stop: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

Answer fromQt(int button) {
  switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: return Answer::Cancel;
  }
}

// Ends the pause at the first key press anywhere in the program.
class KeyWatcher : public QObject {
 public:
  explicit KeyWatcher(QEventLoop& loop) : loop_(loop) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) loop_.quit();
    return false;
  }

 private:
  QEventLoop& loop_;
};

}  // namespace

Answer QtInteraction::message(QWidget* parent, const QString& text, const QString& title,
                              Icon icon, Buttons buttons) {
  QMessageBox box(toQt(icon), title, text, toQt(buttons), parent);
  if (buttons == Buttons::OkCancel) box.setDefaultButton(QMessageBox::Ok);
  return fromQt(box.exec());
}

void QtInteraction::pause(double seconds, bool ringBell) {
  if (ringBell) bell();
  QEventLoop loop;
  KeyWatcher watcher(loop);
  qApp->installEventFilter(&watcher);
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  qApp->removeEventFilter(&watcher);
}

bool QtInteraction::printDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

void QtInteraction::bell() { QApplication::beep(); }

}  // namespace lanshan::ui
