#pragma once
// The focus of a form's fields, and the one complaint path of every form.
//
// When the focus moves from one field to another (Tab, a click, or a move
// the form makes), FieldFocus runs at once, in this order, the check and
// the leave hook of the field left and then the guidance and the enter
// hook of the field that holds the focus afterwards (a leave hook may have
// sent it elsewhere: the field the focus was passing to is then not
// entered at all).
//
// A complaint goes into the message panel, the bell sounds, the form pauses
// one second (a key ends the pause; keys and clicks during the pause, and
// the rest of the burst that ended it, are swallowed, so that none lands in
// any field) and the focus goes to the field the complaint names. A
// complaint that lets the focus go on stays in the panel until the field
// entered next is left, that field's guidance shown beneath it. A field whose check sends the focus back
// was never left. A field whose entry sends the focus elsewhere (a list
// whose prerequisite is missing) was never entered, so leaving it runs
// nothing.
//
// A Tab out of a field whose leaving enables the next field (the ability
// test after the application type) goes to that field, as the screen's
// order says, and not past it.
//
// Enter in a field moves on as Tab does (unless the form gives Enter in that
// box a meaning of its own), and Enter on a button of the form presses it.
//
// Buttons that leave the form ("退出", "取消") take the focus without the
// field being left, so that a form can always be left.
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QPlainTextEdit;
class QWidget;

namespace lanshan::ui {

class FieldEditor;
class Interaction;

class FieldFocus : public QObject {
  Q_OBJECT
 public:
  FieldFocus(QWidget* form, Interaction& interaction);
  ~FieldFocus() override;

  void setPanel(QPlainTextEdit* panel);
  void add(FieldEditor& editor);
  void addPassThrough(QWidget* button);
  // The Tab order, as the fields stand on the screen, row by row.
  static void tabOrder(const std::vector<QWidget*>& widgets);

  void say(const QString& text);
  QString panelText() const;
  // The next field entered keeps the panel as it is (a text the form put
  // there on opening).
  void holdPanel() { keepPanel_ = true; }

  // The complaint path; `focusTo` null leaves the focus where it is.
  void complain(const QString& text, FieldEditor* focusTo);
  // The panel and the bell, without a pause or a move (a refused key).
  void notice(const QString& text);
  // From a leave hook: the focus stays in the field being left (after a
  // message box of the hook's own).
  void keepFocus();
  // From a hook, or from the form: the focus goes to `editor`, which is
  // entered.
  void moveTo(FieldEditor& editor);

  // A click on a button of the form leaves the field first, as Tab would,
  // and then clicks (a field whose check sends the focus back keeps the
  // focus, its complaint shown). The buttons take the focus by Tab only, so
  // that a box of the field's never opens while the mouse button is held
  // and the click lands under it. The leave buttons click at once.
  void guardButtons();
  // Runs the leaving of the field the focus is in, without moving the focus;
  // false when the field kept the focus.
  bool leaveCurrent();

  // The form is closing: nothing runs any more.
  void stop();
  FieldEditor* current() const { return current_; }
  const std::vector<FieldEditor*>& editors() const { return editors_; }

 private:
  void focusChanged(QWidget* old, QWidget* now);
  void settle();
  void runEnter(FieldEditor* editor);
  void runLeave(FieldEditor* editor);
  void setFocusQuietly(QWidget* w);
  FieldEditor* editorAt(QWidget* w) const;
  // The field Tab (or Shift+Tab) would reach from `from` now.
  QWidget* nextStop(FieldEditor* from, bool forward) const;
  bool passesThrough(QWidget* w) const;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QWidget* form_;
  Interaction& interaction_;
  QPointer<QPlainTextEdit> panel_;
  std::vector<FieldEditor*> editors_;
  std::vector<QPointer<QWidget>> passThrough_;
  std::vector<QPointer<QWidget>> guarded_;

  FieldEditor* current_ = nullptr;   // the field the focus is in
  QWidget* currentWidget_ = nullptr;
  FieldEditor* leaving_ = nullptr;   // while its leave runs
  FieldEditor* entering_ = nullptr;  // while its entry runs
  FieldEditor* refused_ = nullptr;   // entered and refused: its leaving runs nothing
  bool sentBack_ = false;            // the leaving field got the focus back
  bool keepPanel_ = false;
  QString heldComplaint_;             // a complaint that sent the focus on
  FieldEditor* holder_ = nullptr;     // the field entered under it
  bool busy_ = false;
  bool stopped_ = false;
  Qt::FocusReason lastReason_ = Qt::OtherFocusReason;  // of the latest move into a field
};

}  // namespace lanshan::ui
