#pragma once
#include "ui/interaction.h"

namespace lanshan::ui {

// The real message boxes, pause and printer dialog.
class QtInteraction : public Interaction {
 public:
  // A burst of keys ends when no key has come for this long.
  static constexpr int kBurstQuietMs = 500;

  Answer message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                 Buttons buttons) override;
  void messshow(QWidget* parent, const QString& text, const QString& title) override;
  void pause(double seconds, bool bell) override;
  bool printDialog(QWidget* parent, QPrinter& printer) override;
  void bell() override;
};

}  // namespace lanshan::ui
