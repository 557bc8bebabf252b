#pragma once
// SCRLCK, the screen lock: a modal window with no button and no input,
// opened and closed only by Ctrl+S. It covers every screen whole, its text
// and picture on the first and a plain cover on each other one, above the
// program's windows, so that nothing of the work beneath can be read.
#include <QDialog>
#include <QPointer>
#include <vector>

#include "ui/context.h"

class QScreen;

namespace lanshan::ui {

class Scrlck : public QDialog {
  Q_OBJECT
 public:
  explicit Scrlck(const Context& ctx, QWidget* parent = nullptr);

  // Closes the lock; the only way it closes.
  void unlock();

  // The windows that cover the screens other than the lock's own.
  std::vector<QWidget*> covers() const;

 public slots:
  void reject() override {}  // Esc does not unlock

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void coverScreens();
  static void fillScreen(QWidget* window, QScreen* screen);

  bool unlocking_ = false;
  std::vector<QPointer<QWidget>> covers_;
};

}  // namespace lanshan::ui
