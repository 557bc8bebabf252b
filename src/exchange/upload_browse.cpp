/*
 * Turns the records of a person file into display rows and level counts in one pass, with each row
 * built by line().
 */
#include "exchange/upload_browse.h"

#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

std::string levelWord(const std::string& level) {
  if (level == "01") return "高级";
  if (level == "02") return "中级";
  if (level == "03") return "初级";
  return " ";
}

}  // namespace

std::string UploadBrowse::line(const table::Record& r) {
  return levelWord(r.text("LEVEL")) + "  " + text::padToWidth(r.text("NAME"), 8) +
         text::padToWidth(r.text("ID"), 18) + "  " + text::padToWidth(r.text("COMPANY"), 30) +
         "\n";
}

BrowsedUpload UploadBrowse::read(const std::filesystem::path& file) {
  const table::Table t = data::TableCatalogue::openFile(file, table::Access::Shared);
  BrowsedUpload out;
  t.forEach([&](const table::Record& r) {
    out.lines.push_back(line(r));
    ++out.total;
    const std::string level = r.text("LEVEL");
    // A record with any other LEVEL still counts in total, so the three counts can add up to less:
    // levels 01, 03 and blank give total 3, senior 1, intermediate 0, junior 1.
    if (level == "01") ++out.senior;
    if (level == "02") ++out.intermediate;
    if (level == "03") ++out.junior;
  });
  return out;
}

}  // namespace lanshan::exchange
