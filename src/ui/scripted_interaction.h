#pragma once
// The interaction service of the tests: records every box, pause and
// printer dialog and answers from a script, never waiting for a person.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "ui/interaction.h"

namespace lanshan::ui {

struct ShownMessage {
  QString text;
  QString title;
  Icon icon;
  Buttons buttons;
  Answer answer;
  bool messshow = false;  // the message window MESSSHOW, not a box
};

class ScriptedInteraction : public Interaction {
 public:
  // Answers given to the next questions, in order. When the script is empty
  // a box is answered with its first button (Ok or Yes).
  void answerNext(Answer a) { answers_.push_back(a); }
  // Whether the next printer dialogs are confirmed (default: yes).
  void confirmPrinting(bool yes) { printAnswer_ = yes; }
  // Called when a box is shown, after it is recorded (e.g. to act as the
  // operator would while the box is up).
  std::function<void(const ShownMessage&)> onMessage;

  Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                 Buttons buttons) override;
  // Recorded as a message without icon, with `messshow` set.
  void messshow(QWidget* parent, const QString& text, const QString& title) override;
  void pause(double seconds, bool bell) override;
  bool printDialog(QWidget* parent, QPrinter& printer) override;
  void bell() override { ++bells_; }

  const std::vector<ShownMessage>& messages() const { return messages_; }
  const ShownMessage* lastMessage() const {
    return messages_.empty() ? nullptr : &messages_.back();
  }
  QStringList texts() const;
  void clear() { messages_.clear(); pauses_.clear(); bells_ = 0; printDialogs_ = 0; }
  const std::vector<double>& pauses() const { return pauses_; }
  int bells() const { return bells_; }
  int printDialogs() const { return printDialogs_; }

 private:
  std::deque<Answer> answers_;
  std::vector<ShownMessage> messages_;
  std::vector<double> pauses_;
  int bells_ = 0;
  int printDialogs_ = 0;
  bool printAnswer_ = true;
};

}  // namespace lanshan::ui
