#include "ui/field_focus.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include "ui/field_editor.h"
#include "ui/interaction.h"
#include "ui/text_editor.h"

namespace lanshan::ui {
namespace {

// More moves than this in one settling are a loop of hooks sending the
// focus back and forth; the focus then stays where it is.
constexpr int kMaxMoves = 16;

bool movesOn(const QKeyEvent* key) {
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  return !(key->modifiers() & ~Qt::KeypadModifier);
}

}  // namespace

FieldFocus::FieldFocus(QWidget* form, Interaction& interaction)
    : QObject(form), form_(form), interaction_(interaction) {
  connect(qApp, &QApplication::focusChanged, this, &FieldFocus::focusChanged);
}

FieldFocus::~FieldFocus() { stopped_ = true; }

void FieldFocus::setPanel(QPlainTextEdit* panel) { panel_ = panel; }

void FieldFocus::add(FieldEditor& editor) {
  editors_.push_back(&editor);
  editor.widget()->installEventFilter(this);
  for (QWidget* child : editor.widget()->findChildren<QWidget*>()) child->installEventFilter(this);
  if (auto* text = dynamic_cast<TextEditor*>(&editor)) {
    if (!text->onUnencodable)
      text->onUnencodable = [this] { notice(TextEditor::unencodableComplaint()); };
    if (!text->onCut) text->onCut = [this, text] { notice(text->cutComplaint()); };
  }
}

void FieldFocus::addPassThrough(QWidget* button) {
  passThrough_.emplace_back(button);
  button->installEventFilter(this);
}

void FieldFocus::tabOrder(const std::vector<QWidget*>& widgets) {
  for (std::size_t i = 1; i < widgets.size(); ++i)
    QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void FieldFocus::say(const QString& text) {
  if (panel_) panel_->setPlainText(text);
}

QString FieldFocus::panelText() const { return panel_ ? panel_->toPlainText() : QString(); }

void FieldFocus::complain(const QString& text, FieldEditor* focusTo) {
  // The field being left complains, or, where a field is refused on
  // entering, the one the complaint names (its prerequisite).
  if (FieldEditor* about = entering_ || !leaving_ ? focusTo : leaving_)
    about->setConstraint(FieldEditor::Constraint::Complains);
  say(text);
  heldComplaint_ = text;
  holder_ = nullptr;
  const bool wasBusy = busy_;
  busy_ = true;
  interaction_.pause(1.0, true);
  busy_ = wasBusy;
  if (stopped_ || !focusTo) return;
  setFocusQuietly(focusTo->widget());
  if (leaving_ && focusTo == leaving_) {
    // The field was never left; its complaint stays until the operator
    // moves on again.
    sentBack_ = true;
    heldComplaint_.clear();
  } else if (entering_ && focusTo != entering_) {
    refused_ = entering_;
  } else if (!busy_) {
    current_ = focusTo;
    currentWidget_ = focusTo->widget();
    heldComplaint_.clear();
  }
}

void FieldFocus::notice(const QString& text) {
  say(text);
  interaction_.bell();
}

void FieldFocus::keepFocus() {
  if (!leaving_) return;
  setFocusQuietly(leaving_->widget());
  sentBack_ = true;
}

void FieldFocus::moveTo(FieldEditor& editor) {
  if (busy_) {
    setFocusQuietly(editor.widget());
    return;
  }
  editor.widget()->setFocus(Qt::OtherFocusReason);
}

void FieldFocus::guardButtons() {
  for (QPushButton* b : form_->findChildren<QPushButton*>()) {
    if (passesThrough(b) || b->window() != form_) continue;
    bool known = false;
    for (const auto& g : guarded_) known = known || g == b;
    if (known) continue;
    guarded_.emplace_back(b);
    b->setFocusPolicy(Qt::TabFocus);
    b->installEventFilter(this);
  }
}

bool FieldFocus::leaveCurrent() {
  if (busy_ || stopped_) return true;
  FieldEditor* leaving = current_;
  if (!leaving || form_->focusWidget() != currentWidget_) return true;
  if (refused_ == leaving) return true;
  busy_ = true;
  sentBack_ = false;
  leaving_ = leaving;
  runLeave(leaving);
  leaving_ = nullptr;
  const bool kept = sentBack_;
  sentBack_ = false;
  // A leave hook may have sent the focus on; the field it reached is entered.
  if (!kept && !stopped_ && form_->focusWidget() != currentWidget_) settle();
  busy_ = false;
  return !kept && !stopped_;
}

void FieldFocus::stop() { stopped_ = true; }

void FieldFocus::setFocusQuietly(QWidget* w) {
  const bool wasBusy = busy_;
  busy_ = true;
  w->setFocus(Qt::OtherFocusReason);
  busy_ = wasBusy;
}

void FieldFocus::focusChanged(QWidget*, QWidget* now) {
  if (busy_ || stopped_ || !now || now->window() != form_) return;
  busy_ = true;
  settle();
  busy_ = false;
}

void FieldFocus::settle() {
  for (int moves = 0; moves < kMaxMoves && !stopped_; ++moves) {
    QWidget* focused = form_->focusWidget();
    if (passesThrough(focused)) return;  // the field left stays pending
    FieldEditor* now = editorAt(focused);
    if (now == current_) {
      // Another button of the same option group: its own guidance.
      if (now && focused != currentWidget_) {
        currentWidget_ = focused;
        if (now->guidance) say(now->guidance());
      }
      return;
    }
    if (FieldEditor* leaving = current_) {
      if (refused_ == leaving) {
        refused_ = nullptr;
      } else {
        const bool tabbed =
            lastReason_ == Qt::TabFocusReason || lastReason_ == Qt::BacktabFocusReason;
        const bool forward = lastReason_ == Qt::TabFocusReason;
        QWidget* const reached = form_->focusWidget();
        const bool onTheNextStop = tabbed && reached == nextStop(leaving, forward);
        sentBack_ = false;
        leaving_ = leaving;
        runLeave(leaving);
        leaving_ = nullptr;
        if (stopped_) return;
        if (sentBack_) {
          sentBack_ = false;
          currentWidget_ = form_->focusWidget();
          return;
        }
        // The leaving enabled a field between the two: the Tab stops there.
        if (onTheNextStop && form_->focusWidget() == reached) {
          QWidget* next = nextStop(leaving, forward);
          if (next && next != reached) setFocusQuietly(next);
        }
      }
    }
    current_ = editorAt(form_->focusWidget());
    currentWidget_ = form_->focusWidget();
    if (!current_) {
      // On a button: the panel shows the complaint, and no field entered
      // later brings it back.
      heldComplaint_.clear();
      return;
    }
    entering_ = current_;
    runEnter(current_);
    entering_ = nullptr;
  }
}

void FieldFocus::runEnter(FieldEditor* editor) {
  const QString guidance = editor->guidance ? editor->guidance() : QString();
  if (!heldComplaint_.isEmpty() && holder_ && holder_ != editor) {
    // The field entered after the complaint has been left: the complaint
    // has been before the operator long enough.
    heldComplaint_.clear();
    holder_ = nullptr;
  }
  if (keepPanel_) {
    keepPanel_ = false;
  } else if (!heldComplaint_.isEmpty()) {
    // The complaint stays; the guidance of the field entered goes beneath.
    holder_ = editor;
    say(guidance.isEmpty() ? heldComplaint_ : heldComplaint_ + QLatin1Char('\n') + guidance);
  } else if (!guidance.isEmpty()) {
    say(guidance);
  }
  if (editor->onEnter) editor->onEnter();
}

void FieldFocus::runLeave(FieldEditor* editor) {
  editor->setConstraint(FieldEditor::Constraint::Holds);
  if (editor->check) {
    if (const auto complaint = editor->check()) {
      complain(*complaint, editor);
      return;
    }
  }
  if (editor->onLeave) editor->onLeave();
}

QWidget* FieldFocus::nextStop(FieldEditor* from, bool forward) const {
  QWidget* start = from->widget();
  QWidget* w = start;
  for (int guard = 0; guard < 1000; ++guard) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (!w || w == start) return nullptr;
    if (start->isAncestorOf(w)) continue;  // a box's own parts
    if (w->window() == form_ && w->isEnabled() && w->isVisible() &&
        (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
      return w;
  }
  return nullptr;
}

FieldEditor* FieldFocus::editorAt(QWidget* w) const {
  for (; w && w != form_; w = w->parentWidget())
    for (FieldEditor* e : editors_)
      if (e->widget() == w) return e;
  return nullptr;
}

bool FieldFocus::passesThrough(QWidget* w) const {
  for (const auto& p : passThrough_)
    if (p && p == w) return true;
  return false;
}

bool FieldFocus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !stopped_ && movesOn(static_cast<QKeyEvent*>(event))) {
    // Enter on a button of the form presses it; Enter in a field moves on
    // as Tab does, whatever the dialog's default button would make of it.
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
      if (button->isEnabled() && button->isVisible()) button->click();
      return true;
    }
    QWidget* focused = QApplication::focusWidget();
    const auto* box = qobject_cast<TextEditor*>(focused);
    if (focused && focused->window() == form_ && !(box && box->answersEnter())) {
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QCoreApplication::sendEvent(focused, &tab);
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonRelease && !stopped_) {
    for (const auto& g : guarded_) {
      if (g != watched) continue;
      auto* button = static_cast<QPushButton*>(g.data());
      if (!button->isDown() || !button->rect().contains(
                                   static_cast<QMouseEvent*>(event)->position().toPoint()))
        return false;
      // A field whose check sends the focus back keeps it; its complaint is
      // the whole of its force, and the click goes on (the save checks
      // again what matters).
      if (!leaveCurrent()) return false;
      // The field is left, as a click on the button leaves it: the button
      // has the focus.
      if (!stopped_ && button->isVisible() && button->isEnabled()) {
        setFocusQuietly(button);
        current_ = nullptr;
        currentWidget_ = button;
      }
      return false;
    }
  }
  if (event->type() == QEvent::FocusIn)
    lastReason_ = static_cast<QFocusEvent*>(event)->reason();
  if (event->type() == QEvent::MouseButtonPress && !stopped_) {
    // Only the editor's own widget, so that a click heard by a child and
    // then by its parent counts once.
    auto* w = qobject_cast<QWidget*>(watched);
    if (FieldEditor* e = editorAt(w); e && e->widget() == w && e->onClick) e->onClick();
  }
  return false;
}

}  // namespace lanshan::ui
