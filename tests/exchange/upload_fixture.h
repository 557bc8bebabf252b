#pragma once
// What the tests of the upward files start from: a kit installation with
// its own unit set up, applicants put straight into PERBASE.DBF, photos in
// the photo library, the scripted interaction, and the places read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "support/file_bytes.h"
#include "support/installation.h"
#include "support/office_session.h"
#include "support/qt_app.h"
#include "table/table.h"
#include "ui/context.h"
#include "ui/scripted_interaction.h"

namespace lanshan::exchange {

using lanshan::testing::fileBytes;

// Makes `folder` a place that takes no file. A root process writes into a
// read-only folder all the same, so there the folder is replaced by a link
// to a file system that makes no files.
inline void makeUnwritable(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
  std::ofstream probe(folder / "probe");
  if (!probe) return;
  probe.close();
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directory_symlink("/proc", folder);
}

class UploadTest : public ::testing::Test, protected lanshan::testing::OfficeSession {
 protected:
  UploadTest() {
    state.usercode = "000";
    state.mycompcode = "123";
    setOwnUnit("123");
  }
  ~UploadTest() override {
    // A folder made read-only must be removable again.
    std::error_code ec;
    for (const char* f : {"A", "EMAIL"})
      if (!std::filesystem::is_symlink(inst.root() / f, ec))
        std::filesystem::permissions(inst.root() / f, std::filesystem::perms::owner_all, ec);
  }

  std::filesystem::path driveA(const std::string& file = {}) { return inst.root() / "A" / file; }
  std::filesystem::path email(const std::string& file = {}) {
    return inst.root() / "EMAIL" / file;
  }

  void setOwnUnit(const std::string& depart) {
    auto t = table::Table::open(
        data::TableCatalogue::path(inst.places(), state.folders, data::TableCatalogue::kCompany));
    auto r = t.recordCount() ? t.read(1) : t.blank();
    r.setText("DEPART", depart);
    r.setText("ADDRESS", "东城区北大街1号");
    r.setText("POST", "100010");
    r.setText("TEL", "010-12345678");
    r.setText("PERSON", "王主任");
    if (t.recordCount())
      t.write(r);
    else
      t.append(r);
  }

  // An applicant straight into PERBASE.DBF; a blank code is an unnumbered one.
  std::uint32_t add(const std::string& name, const std::string& id,
                    const std::string& company = "东城区建筑设计院",
                    const std::string& level = "03", const std::string& code = "") {
    auto t = table::Table::open(perbase());
    auto r = t.blank();
    r.setText("NAME", name);
    r.setText("ID", id);
    r.setText("COMPANY", company);
    r.setText("LEVEL", level);
    r.setText("CODE", code);
    return t.append(r);
  }

  void addPhoto(const std::string& id, const std::string& name, const std::string& bytes) {
    std::ofstream(inst.root() / "EMAIL" / "照片库" / (id + name + ".JPG"), std::ios::binary)
        << bytes;
  }

  // The IDs of a table's live records, in file order.
  static std::vector<std::string> ids(const std::filesystem::path& file) {
    std::vector<std::string> out;
    table::Table::open(file).forEach([&](const table::Record& r) { out.push_back(r.text("ID")); });
    return out;
  }

};

}  // namespace lanshan::exchange
