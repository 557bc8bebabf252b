#pragma once
// A temporary installation made by the installation kit from install/tables
// (and install/demo when asked), as an office's would be, removed with its
// contents when the object goes. No password is set: a test that logs in
// sets the ones it needs.
//
//   lanshan::testing::Installation inst;            // the sample tables
//   auto t = table::Table::open(inst.path(".\\CODE\\COMPANY.DBF"));
//   MyForm form(lanshan::ui::Context{state, inst.places(), interaction});
#include <filesystem>
#include <string_view>

#include "platform/places.h"
#include "support/temp_dir.h"

namespace lanshan::testing {

class Installation {
 public:
  enum class Tables { Sample, Demo };
  explicit Installation(Tables tables = Tables::Sample);

  const std::filesystem::path& root() const { return dir_.path(); }
  platform::Places& places() { return places_; }
  // A logical path of the system (".\CODE\PASS1.DBF", "A:\PER000.DBF") as
  // the native path inside this installation.
  std::filesystem::path path(std::string_view logical) const { return places_.native(logical); }

 private:
  TempDir dir_;
  platform::Places places_;
};

}  // namespace lanshan::testing
