/*
 * Copies the CODE and NAME columns of two code tables into memory and answers name lookups from
 * those copies. The load step reads each table through readCodeNames and hands both lists to the
 * constructor; changeClass and changeLevel then scan their own list with firstNameByCode. The
 * lists are not refreshed afterwards, so a change to either table shows only in an object loaded
 * later.
 */
#include "data/class_level_lists.h"

#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

// The field's text filled out to its stored width, so that a name keeps the
// trailing blanks it has in the table.
std::string asStored(const table::Record& r, int index) {
  const auto& field = r.fields()[index];
  return text::padToWidth(r.text(index), static_cast<std::size_t>(field.length));
}

// Checked before any record is walked, so a table of the wrong layout stops with the file and
// field named, even when it has no rows.
int requireField(const table::Table& t, std::string_view name) {
  int index = t.fieldIndex(name);
  if (index < 0) {
    throw table::TableError(table::ErrorKind::NoSuchField, t.path(),
                            "表文件 " + t.path().filename().string() + " 缺少字段 " +
                                std::string(name) + "。");
  }
  return index;
}

}  // namespace

std::string firstNameByCode(const std::vector<CodeName>& list, std::string_view code) {
  for (const auto& entry : list) {
    // List order settles a shared beginning: with "12" stored before "1", asking for "1" gives the
    // name of "12".
    if (text::prefixEquals(entry.code, code)) return entry.name;
  }
  return {};
}

std::vector<CodeName> readCodeNames(const std::filesystem::path& file) {
  const auto t = TableCatalogue::openFile(file, table::Access::Shared);
  const int code = requireField(t, "CODE");
  const int name = requireField(t, "NAME");
  std::vector<CodeName> out;
  t.forEach([&](const table::Record& r) { out.push_back({asStored(r, code), asStored(r, name)}); });
  return out;
}

ClassLevelLists::ClassLevelLists(std::vector<CodeName> classes, std::vector<CodeName> levels)
    : classes_(std::move(classes)), levels_(std::move(levels)) {}

ClassLevelLists ClassLevelLists::load(const platform::Places& places,
                                      const FolderSettings& folders) {
  auto classes = readCodeNames(TableCatalogue::path(places, folders, TableCatalogue::kDgclass));
  auto levels = readCodeNames(TableCatalogue::path(places, folders, TableCatalogue::kDglevel));
  // Reached only when both tables were read; an error in either leaves no half-filled object.
  return ClassLevelLists(std::move(classes), std::move(levels));
}

std::string ClassLevelLists::changeClass(std::string_view code) const {
  return firstNameByCode(classes_, code);
}

std::string ClassLevelLists::changeLevel(std::string_view code) const {
  return firstNameByCode(levels_, code);
}

}  // namespace lanshan::data
