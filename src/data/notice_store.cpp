#include "data/notice_store.h"

#include "data/notice_tables.h"

namespace lanshan::data {

NoticeStore::NoticeStore(const platform::Places& places, const FolderSettings& folders)
    : places_(places), folders_(folders) {}

std::filesystem::path NoticeStore::codePath(std::string_view file) const {
  return places_.native(folders_.code_path + std::string(file));
}

std::filesystem::path NoticeStore::printPath(std::string_view file) const {
  return places_.native(folders_.print_path + std::string(file));
}

std::filesystem::path NoticeStore::degreePath(std::string_view file) const {
  return places_.native(folders_.degree_path + std::string(file));
}

table::Table NoticeStore::openCode(std::string_view file) const {
  return table::Table::open(codePath(file), table::Access::Shared);
}

table::Table NoticeStore::openPrint(std::string_view file, table::Access access) const {
  return table::Table::open(printPath(file), access);
}

void NoticeStore::emptyContent() const {
  auto t = openPrint(NoticeTables::kContent, table::Access::Exclusive);
  t.zap();
}

void NoticeStore::storeContent(int serial, const std::string& text) const {
  auto t = openPrint(NoticeTables::kContent, table::Access::Shared);
  auto r = t.blank();
  r.setText("CONTENT", text);
  r.setNumber("SERIALNO", serial);
  t.append(r);
}

std::vector<std::string> NoticeStore::contents() const {
  auto t = openPrint(NoticeTables::kContent, table::Access::Shared);
  std::vector<std::string> out;
  t.forEach([&](const table::Record& r) { out.push_back(r.text("CONTENT")); });
  return out;
}

void NoticeStore::appendPages(bool onePage,
                              const std::vector<std::array<std::string, 32>>& pages) const {
  auto t = openPrint(onePage ? NoticeTables::kRzfile1 : NoticeTables::kRzfile2,
                     table::Access::Shared);
  for (const auto& page : pages) {
    auto r = t.blank();
    for (int i = 0; i < 32; ++i) r.setText("ZD" + std::to_string(i + 1), page[i]);
    t.append(r);
  }
}

}  // namespace lanshan::data
