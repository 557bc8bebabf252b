#pragma once
// FIRSTCHOI: the list of initial evaluation committees, from which one is
// chosen for modification ("MODIFY") or deletion ("DELETE"), or which is
// only shown ("SHOW").
#include <QPointer>
#include <vector>

#include "admin/initial_committee_store.h"
#include "ui/list_chooser.h"

namespace lanshan::admin {

class Firstmod;

class Firstchoi : public ui::ListChooser {
  Q_OBJECT
 public:
  Firstchoi(ui::Context& ctx, const QString& mode, QWidget* parent = nullptr);
  ~Firstchoi() override;

  static QString captionFor(const QString& mode);
  const std::vector<InitialCommittee>& committees() const { return committees_; }
  // The modification form last opened by "确认" in mode "MODIFY", while it
  // is open.
  Firstmod* modification() const;

  void rebuild();
  // Closing the list leaves its open modification forms open, with their
  // edits: they go on as windows of their own.
  void done(int result) override;

 protected:
  bool event(QEvent* e) override;
  void confirmed(std::size_t row) override;

 private:
  void modify(const InitialCommittee& committee);
  void keep(Firstmod* form);
  void releaseModifications();

  ui::Context& ctx_;
  InitialCommitteeStore store_;
  std::vector<InitialCommittee> committees_;
  std::vector<QPointer<Firstmod>> modifications_;
};

}  // namespace lanshan::admin
