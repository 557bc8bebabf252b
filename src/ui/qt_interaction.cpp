#include "ui/qt_interaction.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "ui/messshow.h"
#include "ui/system_form.h"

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
// operator types meanwhile lands in no field. A key ends the pause, but the
// burst it belongs to is thrown away whole: every key until none has come
// for half a second, with the bell at the first. Otherwise the key after the
// one that ended the pause would land, and a field would hold part of what
// was typed for another (a month of "12" stored as "2"). Keys held with Ctrl
// pass, so that the program's hot keys work during the pause as everywhere.
class PauseWatcher : public QObject {
 public:
  PauseWatcher(QEventLoop& loop, QTimer& pause, QtInteraction& bell)
      : loop_(loop), pause_(pause), bell_(bell) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(QtInteraction::kBurstQuietMs);
    QObject::connect(&quiet_, &QTimer::timeout, &loop_, &QEventLoop::quit);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) return false;
        if (event->type() == QEvent::KeyPress) burstKey();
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
  void burstKey() {
    if (!inBurst_) {
      inBurst_ = true;
      pause_.stop();
      bell_.bell();
    }
    quiet_.start();
  }

  QEventLoop& loop_;
  QTimer& pause_;
  QtInteraction& bell_;
  QTimer quiet_;
  bool inBurst_ = false;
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
  // Over the window the box belongs to, even when that is not shown yet
  // (a received file's fault found before its audit window opens).
  box.ensurePolished();
  box.adjustSize();
  centreOver(&box, parent);
  QTimer::singleShot(0, &box, [&box, parent] { centreOver(&box, parent); });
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
  QTimer pause;
  pause.setSingleShot(true);
  // A coarse timer may end up to 5% early: the pause is a full second.
  pause.setTimerType(Qt::PreciseTimer);
  QObject::connect(&pause, &QTimer::timeout, &loop, &QEventLoop::quit);
  PauseWatcher watcher(loop, pause, *this);
  qApp->installEventFilter(&watcher);
  pause.start(static_cast<int>(seconds * 1000));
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
