/*
 * Lets the operator narrow the print list by level and series, then fills the print table and
 * opens the print form. The constructor loads both code lists under the error guard and hands the
 * base dialog a callback into seriesOf, so the series offered follow the level. On confirmation
 * the trimmed codes go to DegreePrintRows::fill, and the same codes are turned into names for the
 * report variables.
 */
#include "recognition/db_combo_degree.h"

#include "applicants/prnout.h"
#include "data/class_level_lists.h"
#include "data/table_catalogue.h"
#include "recognition/degree_print_rows.h"
#include "text/strings.h"
#include "ui/table_error.h"

namespace lanshan::recognition {
namespace {

using C = data::TableCatalogue;
constexpr std::size_t kMostSeries = 200;

ui::ConditionDialog::Captions captions() {
  ui::ConditionDialog::Captions c;
  c.level = QStringLiteral("认定级别");
  c.committee = QStringLiteral("　认定系列");
  return c;
}

// An empty or unlisted code gives an empty name, so a condition left open prints as nothing.
std::string nameIn(const data::CodeList& list, const std::string& code) {
  if (code.empty()) return {};
  const auto i = list.indexOfCode(code);
  return i ? text::trimRight(list.nameAt(*i)) : std::string();
}

}  // namespace

DbComboDegree::DbComboDegree(ui::Context& ctx, QWidget* parent)
    : ConditionDialog(ctx, {"DB_COMBO", QStringLiteral("认定对象选择条件(打印名单)"), {}}, captions(),
                      parent) {
  setLoaded(ui::guarded(ctx.interaction, this, [&] { loadLists(); }));
  setLevels(levels_);
  setCommittees([this](const std::string& level) -> const data::CodeList& { return seriesOf(level); });
  addLevelRows();
  finishLayout();
  openPrint_ = [this](const report::ReportVariables& names) {
    applicants::Prnout form(context(), applicants::PrnoutRoad::recognised(names), this);
    form.run();
  };
}

void DbComboDegree::loadLists() {
  for (const data::CodeName& e : data::readCodeNames(C::path(context().places, context().state.folders, C::kDglevel)))
    levels_.add(e.code, e.name);
  for (const data::CodeName& e : data::readCodeNames(C::path(context().places, context().state.folders, C::kDggrp))) {
    // The first character becomes the array index below, so anything outside 0 to 3 must be
    // dropped here.
    if (e.code.empty() || e.code[0] < '0' || e.code[0] > '3') continue;
    data::CodeList& list = series_[static_cast<std::size_t>(e.code[0] - '0')];
    // Each of the four lists stops at 200 entries; later ones are ignored.
    if (list.size() < kMostSeries) list.add(e.code, e.name);
  }
}

// Level codes start at 1 and the array at 0: level "3" gives series_[2], the series beginning with
// "2". The result is a reference, so the fallback is the member none_ and not a temporary.
const data::CodeList& DbComboDegree::seriesOf(const std::string& level) const {
  const std::string code = text::trim(level);
  if (code.size() == 1 && code[0] >= '1' && code[0] <= '4')
    return series_[static_cast<std::size_t>(code[0] - '1')];
  return none_;
}

void DbComboDegree::confirmed() {
  const std::string level = text::trim(levelCode());
  // A series counts only under a level; without one, a leftover series choice is ignored.
  const std::string series = level.empty() ? std::string() : text::trim(committeeCode());
  DegreeFill filled;
  if (!ui::guarded(context().interaction, this, [&] {
        filled = DegreePrintRows::fill(context().places, context().state.folders, level, series);
      }))
    return;
  const QString title = QString::fromUtf8(kTitle);
  if (filled.kind == DegreeFill::Kind::Nobody) {
    context().interaction.stop(this, QString::fromUtf8(DegreePrintRows::kNobody), title);
    return;
  }
  if (filled.kind == DegreeFill::Kind::Busy) {
    context().interaction.stop(this, QString::fromUtf8(DegreePrintRows::kBusy), title);
    return;
  }
  report::ReportVariables names;
  names.set(QStringLiteral("LEVELNAME"), QString::fromStdString(nameIn(levels_, level)));
  names.set(QStringLiteral("SPECGRPNAME"),
            QString::fromStdString(nameIn(seriesOf(level), series)));
  // Calling an empty std::function would throw, so an unset opener is skipped.
  if (openPrint_) openPrint_(names);
}

}  // namespace lanshan::recognition
