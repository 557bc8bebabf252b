#pragma once
// FIRSTCHOI: the list of initial evaluation committees, from which one is
// chosen for modification ("MODIFY") or deletion ("DELETE"), or which is
// only shown ("SHOW").
#include <QDialog>
#include <QPointer>
#include <optional>
#include <vector>

#include "admin/initial_committee_store.h"
#include "ui/context.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace lanshan::admin {

class Firstmod;

class Firstchoi : public QDialog {
  Q_OBJECT
 public:
  Firstchoi(ui::Context& ctx, const QString& mode, QWidget* parent = nullptr);

  static QString captionFor(const QString& mode);
  const std::vector<InitialCommittee>& committees() const { return committees_; }
  // The modification form opened by "确认" in mode "MODIFY", while it is open.
  Firstmod* modification() const;

  void rebuild();

 protected:
  bool event(QEvent* e) override;

 private:
  enum class Mode { Modify, Delete, Show };
  void confirm();
  void removeChosen();

  ui::Context& ctx_;
  Mode mode_;
  InitialCommitteeStore store_;
  std::vector<InitialCommittee> committees_;
  std::optional<InitialCommittee> chosen_;
  QListWidget* list_;
  QLabel* count_;
  QPushButton* ok_;
  QPointer<Firstmod> modification_;
};

}  // namespace lanshan::admin
