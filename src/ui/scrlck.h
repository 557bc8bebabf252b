#pragma once
// SCRLCK, the screen lock: a modal window with no button and no input,
// opened and closed only by Ctrl+S.
#include <QDialog>

#include "ui/context.h"

namespace lanshan::ui {

class Scrlck : public QDialog {
  Q_OBJECT
 public:
  explicit Scrlck(const Context& ctx, QWidget* parent = nullptr);

  // Closes the lock; the only way it closes.
  void unlock();

 public slots:
  void reject() override {}  // Esc does not unlock

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool unlocking_ = false;
};

}  // namespace lanshan::ui
