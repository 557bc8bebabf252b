#pragma once
// FIRSTMOD: changes one initial evaluation committee: its code, its name
// and its sub-committees.
#include "admin/initial_committee_store.h"
#include "ui/context.h"
#include "ui/system_form.h"

namespace lanshan::admin {

class InitialCommitteeEditor;

class Firstmod : public ui::SystemForm {
  Q_OBJECT
 public:
  // `committee`: its code and name as stored.
  Firstmod(ui::Context& ctx, InitialCommittee committee, QWidget* parent = nullptr);

  InitialCommitteeEditor* editor() const { return editor_; }
  const InitialCommittee& committee() const { return old_; }

  // The modification window open on the committee, if any: one window per
  // committee at a time, so that two never save over each other.
  static Firstmod* openOn(const InitialCommittee& committee);

 signals:
  void closed();

 protected:
  void aboutToLeave(int result) override;

 private:
  void save();

  ui::Context& ctx_;
  InitialCommitteeStore store_;
  InitialCommittee old_;
  InitialCommitteeEditor* editor_;
};

}  // namespace lanshan::admin
