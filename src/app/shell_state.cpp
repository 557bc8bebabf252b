/*
 * Resets the login state and reads the unit's code; the reset comes first, because the reading
 * needs the folder settings it restores.
 */
#include "app/shell_state.h"

#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/strings.h"

namespace lanshan::app {

void resetForStartup(data::LoginState& state) {
  state.areas.closeAll();
  state.folders = data::FolderSettings{};
  state.rcvlock_token = data::kReceivingLocked;
  state.menu_token = false;
  state.syshelpcode = "001";
  state.sysh = 0;
  state.position_1 = 1;
  state.tt = 1;
}

std::string readCompanyCode(const platform::Places& places, const data::FolderSettings& folders) {
  auto company = data::TableCatalogue::open(places, folders, data::TableCatalogue::kCompany,
                                            table::Access::Shared);
  // Checked before any record is read, so a table without the field fails even when it is empty.
  if (!company.hasField("DEPART")) {
    throw table::TableError(table::ErrorKind::NoSuchField, company.path(),
                            "表文件 " + company.path().filename().string() +
                                " 缺少字段 DEPART。");
  }
  std::string code;
  // Returning false stops after the first record; without a record the code stays empty.
  company.forEachWhile([&](const table::Record& r) {
    code = text::trimRight(r.text("DEPART"));
    return false;
  });
  return code;
}

}  // namespace lanshan::app
