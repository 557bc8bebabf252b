#pragma once
// The list from which one row is chosen for a change or a deletion, or
// which is only shown (USERCHOI, FIRSTCHOI): a captioned list in a fixed
// order, the count of its rows, "确认" (enabled once a row is clicked, never
// in the mode "SHOW") and "退出". The member builds the rows and acts on
// the row confirmed; the row is un-chosen again before it acts.
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "ui/system_form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lanshan::ui {

class ListChooser : public SystemForm {
  Q_OBJECT
 public:
  enum class Mode { Modify, Delete, Show };
  // "MODIFY…", "DELETE…" or anything else (shown only), by the word's beginning.
  static Mode modeOf(const QString& word);

  struct Wording {
    QString listCaption;   // above the list
    QString countCaption;  // before the count
    const char* listName;
    const char* countName;
    const char* okName;
    const char* exitName;
  };

  QListWidget* list() const { return list_; }
  QPushButton* okButton() const { return ok_; }
  QLabel* count() const { return count_; }
  Mode mode() const { return mode_; }

 protected:
  ListChooser(Context& ctx, const Options& options, const Wording& wording, Mode mode,
              QWidget* parent);

  // The rows shown, in their order; nothing chosen afterwards.
  void showRows(const std::vector<QString>& rows);
  // What "确认" does with the row (from 0) chosen.
  virtual void confirmed(std::size_t row) = 0;

 private:
  void confirm();

  Mode mode_;
  QListWidget* list_;
  QLabel* count_;
  QPushButton* ok_;
  std::optional<std::size_t> chosen_;
  std::size_t rows_ = 0;
};

}  // namespace lanshan::ui
