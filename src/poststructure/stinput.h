#pragma once
// STINPUT: one unit's post-structure figures, a grid of 13 categories by
// 25 series shown five series at a time, with the unit's type, funding
// kind, date and head counts. "存  盘" tests the record and stores it;
// "放  弃" leaves without storing. Opened from STLIST only.
#include <array>
#include <vector>

#include "poststructure/series_names.h"
#include "poststructure/structure_rules.h"
#include "poststructure/structure_draft.h"
#include "poststructure/unit_choice.h"
#include "ui/draft_binding.h"
#include "ui/system_form.h"

class QLabel;
class QPushButton;

namespace lanshan::ui {
class CodeListEditor;
class TextEditor;
}  // namespace lanshan::ui

namespace lanshan::poststructure {

class Stinput : public ui::SystemForm {
  Q_OBJECT
 public:
  Stinput(ui::Context& ctx, const UnitChoice& unit, QWidget* parent = nullptr);
  ~Stinput() override;

  int firstShown() const { return first_; }  // 1, 6, 11, 16 or 21
  bool stored() const { return stored_; }
  // The grid box of category `category` (1-13) in shown column `column` (1-5).
  ui::TextEditor* gridBox(int category, int column) const;

 private:
  void build();
  void load();
  void showPage();
  void takeBox(int category, int column);
  void refreshTotals();
  void save();
  void focusOn(RuleFocus focus);
  long long appointedOfSeries(int s) const;

  UnitChoice unit_;
  std::vector<std::string> series_;
  std::vector<UnitType> types_;
  StructureDraft draft_;
  ui::DraftBinding<StructureDraft> binding_;
  std::vector<std::array<long long, kCategoryCount>> figures_;  // per series
  int first_ = 1;
  bool stored_ = false;

  std::array<std::array<ui::TextEditor*, 5>, kCategoryCount> grid_{};
  std::array<QLabel*, 5> headings_{};
  std::array<QLabel*, kCategoryCount> totals_{};
  std::array<QLabel*, 5> appointed_{};
  QLabel* appointedAll_ = nullptr;
  ui::TextEditor* year_ = nullptr;
  ui::TextEditor* month_ = nullptr;
  ui::TextEditor* day_ = nullptr;
  std::array<ui::TextEditor*, 3> pcount_{};
  std::array<ui::TextEditor*, 5> tel_{};
  ui::CodeListEditor* compclass_ = nullptr;
  ui::CodeListEditor* fund_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* left_ = nullptr;
  QPushButton* right_ = nullptr;
};

}  // namespace lanshan::poststructure
