#pragma once
// SYSHELP, the help window: the topic of syshelpcode from SYSHELP.DBF.
// It reads the table through a handle of its own, so the tables of the form
// below (and the numbered work areas) stay as they were.
#include <QDialog>
#include <QString>
#include <optional>
#include <string_view>

#include "ui/context.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {

struct HelpTopic {
  QString heading;  // HTOPIC without surrounding blanks
  QString body;     // HCONTENT, a line feed and the closing line
};

// The closing line under every topic.
QString helpClosingLine();

// The first record of SYSHELP.DBF (CODE folder) whose topic code equals
// `code`; nullopt when there is none. Throws table::TableError when the
// table cannot be read.
std::optional<HelpTopic> findHelpTopic(const platform::Places& places,
                                       const data::FolderSettings& folders,
                                       std::string_view code);

class Syshelp : public QDialog {
  Q_OBJECT
 public:
  Syshelp(const Context& ctx, const HelpTopic& topic, QWidget* parent = nullptr);
  ~Syshelp() override;

  // Opening the help window: sysh becomes 1, the topic of syshelpcode is
  // looked up and shown (modeless; the caller goes on at once), and
  // syshelpcode becomes "001". A missing topic shows nothing and sets sysh
  // back to 0; a table that cannot be read is reported in a box.
  // Returns the window, or nullptr when none was shown.
  static Syshelp* open(const Context& ctx, QWidget* parent);

  QLabel* headingLabel() const { return heading_; }
  QPlainTextEdit* bodyBox() const { return body_; }
  QPushButton* returnButton() const { return back_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void markClosed();

  Context ctx_;
  bool closed_ = false;
  QLabel* heading_;
  QPlainTextEdit* body_;
  QPushButton* back_;
};

}  // namespace lanshan::ui
