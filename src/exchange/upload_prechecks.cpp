/*
 * Reads the unit and applicant tables anew at each call and turns what is absent from them into a
 * refusal text, while a table::TableError is left to the caller.
 */
#include "exchange/upload_prechecks.h"

#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

table::Table open(const std::filesystem::path& path) {
  return data::TableCatalogue::openFile(path, table::Access::Shared);
}

}  // namespace

std::optional<std::string> UploadPrechecks::department(const platform::Places& places,
                                                       const data::FolderSettings& folders) {
  const table::Table company =
      open(data::TableCatalogue::path(places, folders, data::TableCatalogue::kCompany));
  const auto first = company.locate([](const table::Record&) { return true; });
  if (!first) return "主管部门数据还没有输入，不能进行上报！";
  {
    // Looked at before DEPART, so a unit that lacks both gets this refusal and not the one about
    // incomplete data.
    const table::Table perbase =
        open(data::TableCatalogue::path(places, folders, data::TableCatalogue::kPerbase));
    if (!perbase.locate([](const table::Record& r) { return r.isBlank("CODE"); }))
      return "系统中没有个人数据上报！";
  }
  // A DEPART of nothing but spaces trims to empty and is refused too.
  if (text::trim(company.read(*first).text("DEPART")).empty())
    return "主管部门数据不全，不能进行上报！";
  return std::nullopt;
}

std::optional<std::string> UploadPrechecks::basicUnit(const platform::Places& places,
                                                      const data::FolderSettings& folders) {
  const table::Table perbase =
      open(data::TableCatalogue::path(places, folders, data::TableCatalogue::kPerbase));
  // CODE plays no part here, unlike in department(): a table of 5 applicants who all have a CODE
  // passes here and is refused there.
  if (perbase.count() == 0) return "个人数据还没有输入，不能进行上报！";
  return std::nullopt;
}

}  // namespace lanshan::exchange
