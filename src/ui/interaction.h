#pragma once
// Every message box, question, pause and printer dialog of the program goes
// through this service, so that tests can answer them without a person.
#include <QString>
#include <QStringList>

class QWidget;
class QPrinter;

namespace lanshan::ui {

enum class Icon { None, Stop, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

class Interaction {
 public:
  virtual ~Interaction() = default;

  // A modal message box. `title` may be empty (a box with no title of its own).
  virtual Answer message(QWidget* parent, const QString& text, const QString& title,
                         Icon icon = Icon::Stop, Buttons buttons = Buttons::Ok) = 0;

  // MESSSHOW: the message window with a text of one or more lines under a
  // title, left by its button "退出".
  virtual void messshow(QWidget* parent, const QString& text, const QString& title) = 0;

  // The timed pause after a field complaint: waits `seconds` or until a key
  // is pressed; rings the bell first when asked. Keys and clicks made during
  // the pause reach no field, nor does the rest of the burst of keys that
  // ended it.
  virtual void pause(double seconds, bool bell) = 0;

  // The printer dialog; false when the operator cancels.
  virtual bool printDialog(QWidget* parent, QPrinter& printer) = 0;

  // The bell alone.
  virtual void bell() = 0;

  // Convenience forms.
  void stop(QWidget* parent, const QString& text, const QString& title) {
    message(parent, text, title, Icon::Stop, Buttons::Ok);
  }
  bool confirm(QWidget* parent, const QString& text, const QString& title) {
    return message(parent, text, title, Icon::Question, Buttons::OkCancel) == Answer::Ok;
  }
};

}  // namespace lanshan::ui
