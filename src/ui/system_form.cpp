#include "ui/system_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <optional>
#include <QGuiApplication>
#include <QScreen>
#include <QVariant>

namespace lanshan::ui {

namespace {
// The geometry a window had before it covered the screen.
constexpr const char* kNormalGeometry = "lanshanNormalGeometry";
}  // namespace

void coverScreen(QWidget* window) {
  if (!(window->windowState() & Qt::WindowMaximized))
    window->setProperty(kNormalGeometry, window->geometry());
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen) window->setGeometry(screen->availableGeometry());
  window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void showNormalSize(QWidget* window) {
  window->showNormal();
  // Sized to the screen before it was maximised, the window would keep
  // the whole screen as its normal size.
  const QVariant normal = window->property(kNormalGeometry);
  if (normal.isValid()) window->setGeometry(normal.toRect());
}

void centreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
}

namespace {

// The shown window `owner` belongs to, or the one below it.
QWidget* shownOwner(QWidget* owner, const QWidget* window) {
  for (QWidget* w = owner ? owner->window() : nullptr; w;
       w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
    if (w != window && w->isVisible()) return w;
  QWidget* active = QApplication::activeWindow();
  return active && active != window && active->isVisible() ? active : nullptr;
}

// The lower edge of the shown main window's menu bar, in screen
// coordinates; none when there is no such bar.
std::optional<int> menuBarBottom() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* main = qobject_cast<QMainWindow*>(w);
    if (!main || !main->isVisible() || !main->menuWidget() || !main->menuWidget()->isVisible())
      continue;
    const QWidget* bar = main->menuWidget();
    return bar->mapToGlobal(QPoint(0, bar->height())).y();
  }
  return std::nullopt;
}

}  // namespace

void centreOver(QWidget* window, QWidget* owner) {
  QWidget* over = shownOwner(owner, window);
  QScreen* screen = over && over->screen() ? over->screen()
                    : window->screen()     ? window->screen()
                                           : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameGeometry().size();
  const QPoint centre = over ? over->frameGeometry().center() : area.center();
  int x = centre.x() - size.width() / 2;
  int y = centre.y() - size.height() / 2;
  x = std::max(area.left(), std::min(x, area.right() + 1 - size.width()));
  y = std::max(area.top(), std::min(y, area.bottom() + 1 - size.height()));
  if (const auto bar = menuBarBottom(); bar && y < *bar && *bar + size.height() <= area.bottom() + 1)
    y = *bar;
  window->move(x, y);
}

SystemForm::SystemForm(Context& ctx, const Options& options, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      behaviour_(options.behaviour),
      fields_(new FieldFocus(this, ctx.interaction)) {
  setObjectName(QString::fromLatin1(options.name));
  setWindowTitle(options.title);
  setModal(behaviour_.modal);
  if (!behaviour_.modal) setAttribute(Qt::WA_DeleteOnClose);
  // Maximised however it is shown; the geometry follows when it is shown.
  if (behaviour_.maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

SystemForm::~SystemForm() {
  fields_->stop();
  restore();
}

int SystemForm::run() {
  if (!loaded_) return QDialog::Rejected;
  return ctx_.forms().run(*this);
}

void SystemForm::showEvent(QShowEvent* event) {
  if (!returnTo_ && !shownOnce_) {
    QWidget* beneath = QApplication::focusWidget();
    if (beneath && beneath->window() != this) returnTo_ = beneath;
  }
  shownOnce_ = true;
  if (behaviour_.maximised)
    coverScreen(this);
  else
    centreOver(this, parentWidget());
  fields_->guardButtons();
  QDialog::showEvent(event);
  opened();
}

void SystemForm::opened() {
  if (behaviour_.menuBarOff && !menuOff_) {
    ctx_.menuBar(false);
    menuOff_ = true;
  }
  if (!behaviour_.helpTopic.empty() && !topicSet_) {
    ctx_.state.syshelpcode = behaviour_.helpTopic;
    topicSet_ = true;
  }
}

void SystemForm::restore() {
  if (menuOff_) {
    menuOff_ = false;
    ctx_.menuBar(true);
  }
  if (topicSet_) {
    topicSet_ = false;
    ctx_.state.syshelpcode = "001";
  }
}

void SystemForm::leave(int result) {
  if (leaving_) return;
  leaving_ = true;
  fields_->stop();
  aboutToLeave(result);
  done(result);
}

bool SystemForm::leaveOnRequest() {
  leave(QDialog::Rejected);
  return true;
}

void SystemForm::done(int result) {
  // Whatever closes the window (leave(), or the program ending the
  // operator's session) closes it the same way.
  leaving_ = true;
  fields_->stop();
  restore();
  QDialog::done(result);
  giveFocusBack();
}

void SystemForm::giveFocusBack() {
  // Where the operator was in the window beneath (a row of a list, not its
  // first button), also where no window manager gives the focus back.
  QPointer<QWidget> to = returnTo_;
  returnTo_ = nullptr;
  if (!to || !to->isVisible() || !to->isEnabled()) return;
  QWidget* window = to->window();
  if (!window->isVisible()) return;
  window->activateWindow();
  to->setFocus(Qt::OtherFocusReason);
}

void SystemForm::closeEvent(QCloseEvent* event) {
  if (leaving_) {
    QDialog::closeEvent(event);
    return;
  }
  event->ignore();  // no close box: the form is left by its buttons
}

}  // namespace lanshan::ui
