/*
 * Records each interaction and returns at once, opening no window; message() takes its answer from
 * the front of a queue.
 */
#include "ui/scripted_interaction.h"

namespace lanshan::ui {
namespace {

Answer firstButton(Buttons buttons) {
  switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::RetryCancel: return Answer::Retry;
    default: return Answer::Ok;
  }
}

}  // namespace

Answer ScriptedInteraction::message(QWidget*, const QString& text, const QString& title,
                                    Icon icon, Buttons buttons) {
  // Fallback for an empty queue; OkCancel reaches Ok through the default case.
  Answer answer = firstButton(buttons);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  // Recorded before the callback runs, so an answer queued by onMessage serves the next box, not
  // this one.
  messages_.push_back(ShownMessage{text, title, icon, buttons, answer});
  if (onMessage) onMessage(messages_.back());
  return answer;
}

void ScriptedInteraction::messshow(QWidget*, const QString& text, const QString& title) {
  // Takes nothing from answers_: a queued answer waits for the next message().
  messages_.push_back(ShownMessage{text, title, Icon::None, Buttons::Ok, Answer::Ok, true});
  if (onMessage) onMessage(messages_.back());
}

void ScriptedInteraction::pause(double seconds, bool ringBell) {
  if (ringBell) ++bells_;
  pauses_.push_back(seconds);
}

bool ScriptedInteraction::printDialog(QWidget*, QPrinter&) {
  ++printDialogs_;
  return printAnswer_;
}

QStringList ScriptedInteraction::texts() const {
  QStringList out;
  for (const auto& m : messages_) out << m.text;
  return out;
}

}  // namespace lanshan::ui
