/*
 * Turns the PERB records, read in the caller's order, into rows of display text, so that the grids
 * need no code lookups of their own.
 */
#include "recognition/recognised_grid_row.h"

#include "text/strings.h"

namespace lanshan::recognition {

std::vector<RecognisedGridRow> RecognisedGridRow::load(const table::Table& perb,
                                                       const data::PerbOrder& order,
                                                       const data::ClassLevelLists& lists) {
  std::vector<RecognisedGridRow> out;
  const std::vector<table::Record> records = perb.readMany(data::Perb::ordered(perb, order));
  out.reserve(records.size());
  for (const table::Record& r : records) {
    RecognisedGridRow row;
    // The record number leads from a displayed row back to its record, since the position in the
    // grid follows the chosen order.
    row.recno = r.recno();
    row.name = r.text("NAME");
    row.id = r.text("ID");
    // An unset SEX counts as false and shows as 女.
    row.sex = r.logical("SEX").value_or(false) ? "男" : "女";
    row.company = r.text("COMPANY");
    // CHANGECLASS/CHANGELEVEL take the one-character code; a blank code
    // names no class.
    const std::string cls = text::trim(r.text("CLASS"));
    const std::string lvl = text::trim(r.text("LEVEL"));
    if (!cls.empty()) row.className = text::trimRight(lists.changeClass(cls));
    if (!lvl.empty()) row.levelName = text::trimRight(lists.changeLevel(lvl));
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace lanshan::recognition
