#pragma once
// ABOUT, the about box: the icon, the product title and "退出".
#include <QDialog>

#include "ui/context.h"

class QPushButton;

namespace lanshan::ui {

class About : public QDialog {
  Q_OBJECT
 public:
  explicit About(const Context& ctx, QWidget* parent = nullptr);

  QPushButton* quitButton() const { return quit_; }

  // Shows the box modally until "退出".
  static void run(const Context& ctx, QWidget* parent);

 public slots:
  void reject() override {}  // only "退出" closes it

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* quit_;
};

}  // namespace lanshan::ui
