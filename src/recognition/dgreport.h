#pragma once
// DGREPORT: the upward report of recognised persons. The operator marks
// persons in the grid (a click on the mark box, "全  选", "撤 消"), chooses
// drive A or the EMAIL folder, and "确  定" writes them through
// RecognitionReport. The marks are the form's own: PERB.DBF is held to the
// form, exclusively, while it is open, and is never written.
#include <cstdint>
#include <optional>
#include <set>

#include "data/class_level_lists.h"
#include "data/perb.h"
#include "recognition/recognition_report.h"
#include "table/table.h"
#include "ui/system_form.h"

class QLineEdit;
class QPushButton;

namespace lanshan::ui {
class PlaceChoice;
}

namespace lanshan::recognition {

class RecognisedGrid;

class Dgreport : public ui::SystemForm {
  Q_OBJECT
 public:
  Dgreport(ui::Context& ctx, data::ClassLevelLists lists, QWidget* parent = nullptr);

  // The clock that names the photo folder (tests fix it).
  void setClock(RecognitionReport::Clock clock) { clock_ = std::move(clock); }
  const std::optional<ReportOutcome>& outcome() const { return outcome_; }
  std::size_t count() const { return marked_.size(); }

 protected:
  void aboutToLeave(int result) override;

 private:
  void build();
  void toggle(std::uint32_t recno);
  void markAll();
  void clearMarks();
  void reorder(const data::PerbOrder& order);
  void update();
  void confirm();

  data::ClassLevelLists lists_;
  std::optional<table::Table> perb_;
  data::PerbOrder order_;
  std::set<std::uint32_t> marked_;
  RecognitionReport::Clock clock_;
  std::optional<ReportOutcome> outcome_;
  RecognisedGrid* grid_ = nullptr;
  QLineEdit* countBox_ = nullptr;
  ui::PlaceChoice* place_ = nullptr;
  QPushButton* all_ = nullptr;
  QPushButton* undo_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace lanshan::recognition
