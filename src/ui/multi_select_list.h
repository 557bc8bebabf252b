#pragma once
// The multi-select list of the forms that choose persons from a list: the
// candidates in a fixed order (a click with Ctrl held adds or removes a
// row; the keyboard moves with the arrows and Ctrl+Space), the chosen rows
// beside them in list order, each followed by a line feed, the counter of
// chosen rows, and "全选". The form's confirming button is enabled by the
// family's rule of the member: once a row is chosen, and, for some members,
// disabled again when the last chosen row is unchosen. The confirming walk
// of each member finds the chosen rows again by their positions (chosen()).
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace lanshan::ui {

class MultiSelectList : public QWidget {
  Q_OBJECT
 public:
  enum class Counter { OfTotal, ChosenOnly };  // "n/total", or "n"
  struct Member {
    QString listCaption = QStringLiteral("被选人员:");
    Counter counter = Counter::OfTotal;
    // Whether the confirming button stays enabled once a row has been
    // chosen, even after every row is unchosen again.
    bool confirmStaysEnabled = false;
  };

  MultiSelectList(const Member& member, QWidget* parent);

  // The candidates, in candidate order; nothing chosen afterwards. An empty
  // list disables "全选" and the confirming button.
  void setRows(const std::vector<QString>& rows);
  std::size_t size() const { return rows_.size(); }

  // The form's confirming button, enabled and disabled by the family's rule.
  void setConfirmButton(QPushButton* confirm);

  // Positions (from 0) of the chosen rows, in candidate order.
  std::vector<std::size_t> chosen() const;
  bool isChosen(std::size_t position) const;
  void chooseAll();
  // After the confirmation: the list, the chosen box and "全选" take no
  // more input.
  void freeze();

  QListWidget* list() const { return list_; }
  QPlainTextEdit* chosenBox() const { return chosenBox_; }
  QLabel* counter() const { return counter_; }
  QPushButton* allButton() const { return all_; }

 signals:
  void choiceChanged();

 private:
  void selectionChanged();
  void refresh();

  Member member_;
  std::vector<QString> rows_;
  std::vector<bool> flags_;  // tmpno: true while the row is chosen
  bool everChosen_ = false;
  QListWidget* list_;
  QPlainTextEdit* chosenBox_;
  QLabel* counter_;
  QPushButton* all_;
  QPushButton* confirm_ = nullptr;
};

}  // namespace lanshan::ui
