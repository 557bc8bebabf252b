#pragma once
// The base of the system's forms: a window with a title and nothing else
// (no close box, no minimise or maximise box), named as the system names
// the form; it may switch the main menu bar off while it is open and set a
// help topic, and it is left by one path only, leave(), which switches the
// menu bar on again, sets the help topic back to "001" and stops the
// form's fields. Esc and the window manager's close do nothing: a form is
// left by its own buttons. A form that opens maximised covers the screen
// also where no window manager maximises it. When it closes, the focus goes
// back to where it was in the window beneath.
//
//   class Pshow : public ui::SystemForm {
//     Pshow(ui::Context& ctx, QWidget* parent)
//         : SystemForm(ctx, {"PSHOW", "…", {.menuBarOff = true}}, parent) {}
//   };
#include <QDialog>
#include <QPointer>
#include <string>

#include "ui/context.h"
#include "ui/field_focus.h"

namespace lanshan::ui {

class SystemForm : public QDialog {
  Q_OBJECT
 public:
  struct Behaviour {
    bool menuBarOff = false;  // the main menu bar is off while the form is open
    std::string helpTopic{};  // set while the form is open; empty: left alone
    bool maximised = false;
    bool modal = true;
    // A modeless form that works on tables of its own: a procedure that
    // closes every table asks it to leave first (FormRunner::leaveTableHolders).
    bool holdsTables = false;
  };
  struct Options {
    const char* name;  // the form's name, its objectName
    QString title;
    Behaviour behaviour;
  };

  SystemForm(Context& ctx, const Options& options, QWidget* parent = nullptr);
  ~SystemForm() override;

  Context& context() const { return ctx_; }
  FieldFocus& fields() { return *fields_; }

  // False when the form could not read what it shows (the operator has
  // been told); such a form is never shown.
  bool loaded() const { return loaded_; }
  // Modal: shows the form and returns when it is left; Rejected at once
  // when it did not load.
  int run();

  // The one way a form is left.
  void leave(int result = QDialog::Accepted);
  bool leaving() const { return leaving_; }
  // Asked by a procedure that needs the form gone: the form leaves as its
  // own way out leaves, asking what that asks about unsaved input; false
  // when the operator keeps it open. Leaves at once unless a form says more.
  virtual bool leaveOnRequest();
  bool holdsTables() const { return behaviour_.holdsTables; }

 public slots:
  void reject() override {}  // Esc does nothing

 protected:
  void setLoaded(bool loaded) { loaded_ = loaded; }
  // Called once by leave(), before the window closes.
  virtual void aboutToLeave(int result) { (void)result; }
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  void opened();
  void restore();
  void giveFocusBack();

  Context& ctx_;
  Behaviour behaviour_;
  FieldFocus* fields_;
  bool loaded_ = true;
  bool leaving_ = false;
  bool menuOff_ = false;
  bool topicSet_ = false;
  bool shownOnce_ = false;
  QPointer<QWidget> returnTo_;  // the focus in the window beneath, when shown
};

// Fits a window to the available area of its screen (what maximising does,
// also without a window manager).
void coverScreen(QWidget* window);
// Returns a window that covered the screen to the size it had before.
void showNormalSize(QWidget* window);
void centreOnScreen(QWidget* window);
// Centres a window (a form, a box) over the window it belongs to: the
// nearest shown window among `owner` and the windows below it, else the
// active window, else the screen; within the screen, and below the main
// window's menu bar where it fits there. Also where no window manager
// places windows.
void centreOver(QWidget* window, QWidget* owner);

}  // namespace lanshan::ui
