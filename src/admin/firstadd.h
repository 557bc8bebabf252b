/*
 * Declares the form that joins a committee editor with the committee store; after a successful
 * save() it is reset for the next entry.
 */
#pragma once
// FIRSTADD: adds initial evaluation committees, one after another.
#include "admin/initial_committee_store.h"
#include "ui/context.h"
#include "ui/system_form.h"

namespace lanshan::admin {

class InitialCommitteeEditor;

class Firstadd : public ui::SystemForm {
  Q_OBJECT
 public:
  Firstadd(ui::Context& ctx, QWidget* parent = nullptr);

  InitialCommitteeEditor* editor() const { return editor_; }

 signals:
  // Emitted by the help button; the form opens no help itself.
  void helpRequested();

 private:
  void reset();
  void save();

  ui::Context& ctx_;
  InitialCommitteeStore store_;
  InitialCommitteeEditor* editor_;
};

}  // namespace lanshan::admin
