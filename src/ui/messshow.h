#pragma once
// MESSSHOW, the message window: a text of one or more lines under a title,
// closed only by its button "退出".
#include <QDialog>
#include <QString>

#include "ui/interaction.h"

class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {

class Messshow : public QDialog {
  Q_OBJECT
 public:
  Messshow(const QString& content, const QString& title, QWidget* parent = nullptr);

  QPlainTextEdit* contentBox() const { return content_; }
  QPushButton* quitButton() const { return quit_; }

  // Shows the window through the interaction service (the real one shows
  // this window modally and returns when "退出" is pressed).
  static void show(Interaction& interaction, QWidget* parent, const QString& content,
                   const QString& title) {
    interaction.messshow(parent, content, title);
  }

 public slots:
  void reject() override {}  // Esc does not close it; only "退出" does

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPlainTextEdit* content_;
  QPushButton* quit_;
};

}  // namespace lanshan::ui
