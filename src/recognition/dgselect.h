#pragma once
// DGSELECT: the picker of recognised persons for the modification. The
// operator chooses the person whose record DGINPUT then edits, or deletes
// persons one at a time in two steps ("删    除", then "确定删除" or
// "放弃删除"). PERB.DBF is held to the picker, exclusively, while it is
// open; deleted persons carry their delete mark until the pack that every
// way out makes, and the chosen person is found again by NAME and ID after
// that pack, so `recnum()` names him in the packed table.
#include <cstdint>
#include <optional>

#include "data/class_level_lists.h"
#include "data/perb.h"
#include "table/table.h"
#include "ui/system_form.h"

class QPlainTextEdit;
class QPushButton;

namespace lanshan::recognition {

class RecognisedGrid;

class Dgselect : public ui::SystemForm {
  Q_OBJECT
 public:
  // `recnum`: the persons in the packed table, as the menu's preparation
  // counted them.
  Dgselect(ui::Context& ctx, data::ClassLevelLists lists, std::uint32_t recnum,
           QWidget* parent = nullptr);

  // After the picker has closed: the record chosen, 0 for nobody. While it
  // is open: the persons left.
  std::uint32_t recnum() const { return recnum_; }
  // DELTOKEN: a deletion waits for its confirmation.
  bool deletionWaiting() const { return deleting_; }

 private:
  void build();
  void showRows();
  void reorder(const data::PerbOrder& order);
  void first();
  void second();
  void third();
  void askDelete();
  void confirmDelete();
  void backToChoosing();
  void choose();
  void quit();
  bool pack();
  void say(bool withHint);
  void setChoosing(bool enabled);

  data::ClassLevelLists lists_;
  std::uint32_t recnum_;
  std::optional<table::Table> perb_;
  data::PerbOrder order_;
  bool deleting_ = false;
  RecognisedGrid* grid_ = nullptr;
  QPlainTextEdit* panel_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* quit_ = nullptr;
};

}  // namespace lanshan::recognition
