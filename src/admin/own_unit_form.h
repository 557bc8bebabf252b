#pragma once
// What CINPUT and CMODIFY share: the unit list, the four text boxes with
// their prompts in the panel "系统提示", the postcode check on leaving it,
// and the save checks shown together in MESSSHOW.
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "admin/own_unit_checks.h"
#include "ui/context.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lanshan::admin {

class OwnUnitForm : public QDialog {
  Q_OBJECT
 public:
  // Switches the main menu bar on (true) or off (false).
  using MenuBarSwitch = std::function<void(bool on)>;

  QComboBox* unitList() const { return list_; }
  QLineEdit* address() const { return address_; }
  QLineEdit* post() const { return post_; }
  QLineEdit* tel() const { return tel_; }
  QLineEdit* person() const { return person_; }
  QPushButton* confirmButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPlainTextEdit* panel() const { return panel_; }

  // Opens the form modally and maximised; returns when it closes.
  int run();

 public slots:
  void reject() override;  // only "取消" closes the form without writing

 protected:
  OwnUnitForm(ui::Context& ctx, OwnUnitKind kind, MenuBarSwitch menuBar, QWidget* parent);

  // Fills the list from rows; the codes stay beside the names.
  void setRows(std::vector<UnitRow> rows);
  const std::vector<UnitRow>& rows() const { return rows_; }
  // The chosen code and name (set when a row is chosen; a form may preset them).
  std::string chosenCode_;
  std::string chosenName_;

  // Writes the checked input; false when the write failed (the form stays).
  virtual bool save() = 0;

  ui::Context& ctx_;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void build(OwnUnitKind kind);
  void onConfirm();
  void onRowChosen(int index);
  void checkPostcode();
  void enableConfirm();

  OwnUnitKind kind_;
  MenuBarSwitch menuBar_;
  std::vector<UnitRow> rows_;
  QComboBox* list_ = nullptr;
  QLineEdit* address_ = nullptr;
  QLineEdit* post_ = nullptr;
  QLineEdit* tel_ = nullptr;
  QLineEdit* person_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPlainTextEdit* panel_ = nullptr;
  bool closing_ = false;
  bool refocusing_ = false;
  bool menuOff_ = false;
};

}  // namespace lanshan::admin
