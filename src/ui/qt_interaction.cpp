#include "ui/qt_interaction.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "ui/messshow.h"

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

// During the pause every key and click is swallowed, so that what the
// operator types meanwhile lands in no field; the first key press ends the
// pause. Keys held with Ctrl pass, so that the program's hot keys work
// during the pause as everywhere.
class PauseWatcher : public QObject {
 public:
  explicit PauseWatcher(QEventLoop& loop) : loop_(loop) {}
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) return false;
        if (event->type() == QEvent::KeyPress) loop_.quit();
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }

 private:
  QEventLoop& loop_;
};

// A closed box gives the keyboard back to the window it was shown over,
// also where no window manager does so.
void giveBackTo(QWidget* parent) {
  if (!parent) return;
  QWidget* window = parent->window();
  if (window && window->isVisible()) window->activateWindow();
}

}  // namespace

Answer QtInteraction::message(QWidget* parent, const QString& text, const QString& title,
                              Icon icon, Buttons buttons) {
  QMessageBox box(toQt(icon), title, text, toQt(buttons), parent);
  if (buttons == Buttons::OkCancel) box.setDefaultButton(QMessageBox::Ok);
  const Answer answer = fromQt(box.exec());
  giveBackTo(parent);
  return answer;
}

void QtInteraction::messshow(QWidget* parent, const QString& text, const QString& title) {
  Messshow window(text, title, parent);
  window.exec();
  giveBackTo(parent);
}

void QtInteraction::pause(double seconds, bool ringBell) {
  if (ringBell) bell();
  QEventLoop loop;
  PauseWatcher watcher(loop);
  qApp->installEventFilter(&watcher);
  QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
  loop.exec();
  qApp->removeEventFilter(&watcher);
}

bool QtInteraction::printDialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  giveBackTo(parent);
  return accepted;
}

void QtInteraction::bell() { QApplication::beep(); }

}  // namespace lanshan::ui
