#pragma once
// The tables a notice print run reads and writes: the code tables and
// dates of the CODE folder (opened shared, for reading), the work tables of
// the PRINT folder (CONTENT.DBF and the page tables), and the recognised
// persons of the DEGREE folder with the scratch table of one number.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::data {

class NoticeStore {
 public:
  NoticeStore(const platform::Places& places, const FolderSettings& folders);

  std::filesystem::path path(const CatalogueTable& t) const;
  table::Table open(const CatalogueTable& t, table::Access access = table::Access::Shared) const;

  // CONTENT.DBF: emptied, then one record per notice with its running number.
  void emptyContent() const;
  void storeContent(int serial, const std::string& text) const;
  // The texts in the order stored.
  std::vector<std::string> contents() const;

  // Appends pages (ZD1 to ZD32 each) to RZFILE1.DBF (one-page notices) or
  // RZFILE2.DBF.
  void appendPages(bool onePage, const std::vector<std::array<std::string, 32>>& pages) const;

 private:
  const platform::Places& places_;
  const FolderSettings& folders_;
};

}  // namespace lanshan::data
