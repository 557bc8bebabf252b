#pragma once
// The part FIRSTADD and FIRSTMOD share: the code "4" with its two typed
// digits, the name, and the two lists with ">>" and "<<" between them.
#include <QWidget>
#include <string>
#include <vector>

#include "admin/initial_committee_mover.h"
#include "admin/initial_committee_store.h"
#include "ui/draft_binding.h"

class QListWidget;
class QPushButton;

namespace lanshan::ui {
class FieldEditor;
class TextEditor;
}

namespace lanshan::admin {

class InitialCommitteeEditor : public QWidget {
  Q_OBJECT
 public:
  explicit InitialCommitteeEditor(QWidget* parent = nullptr);

  void setCandidates(std::vector<SubCommitteeRow> rows);
  void setChosen(std::vector<SubCommitteeRow> rows);
  // The code's digits and the name of a committee; its members are shown by
  // setChosen, which names them.
  void show(const CommitteeDraft& d);
  void clear();  // digits, name and chosen list empty; candidates kept

  CommitteeDraft draft() const;
  // The typed fields, for the form's field focus.
  std::vector<ui::FieldEditor*> editors() const;
  const std::vector<SubCommitteeRow>& candidates() const { return candidates_; }
  const std::vector<SubCommitteeRow>& chosen() const { return chosen_; }

 private:
  void moveRow(QListWidget* from, std::vector<SubCommitteeRow>& fromRows, QListWidget* to,
               std::vector<SubCommitteeRow>& toRows, QPushButton* used);
  static void fill(QListWidget* list, const std::vector<SubCommitteeRow>& rows);
  static void showTenRows(QListWidget* list);
  void limitName();

  ui::TextEditor* digits_;
  ui::TextEditor* name_;
  QListWidget* candidateList_;
  QListWidget* chosenList_;
  QPushButton* toChosen_;
  QPushButton* toCandidates_;
  std::vector<SubCommitteeRow> candidates_;
  std::vector<SubCommitteeRow> chosen_;
  ui::DraftBinding<CommitteeDraft> binding_{CommitteeDraft::fields()};
};

}  // namespace lanshan::admin
