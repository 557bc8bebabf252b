/*
 * Opens the tables of a notice print run through the catalogue and moves texts and pages in and
 * out of them. Each operation opens its table afresh and lets it go on return. Texts and pages are
 * appended, so what an earlier run left stays in front until it is emptied.
 */
#include "data/notice_store.h"


namespace lanshan::data {

// Only references are kept, so both arguments must outlive the store.
NoticeStore::NoticeStore(const platform::Places& places, const FolderSettings& folders)
    : places_(places), folders_(folders) {}

std::filesystem::path NoticeStore::path(const CatalogueTable& t) const {
  return TableCatalogue::path(places_, folders_, t);
}

table::Table NoticeStore::open(const CatalogueTable& t, table::Access access) const {
  return TableCatalogue::open(places_, folders_, t, access);
}

void NoticeStore::emptyContent() const {
  // Zapping discards every record at once, so nobody else may have the table open.
  auto t = open(TableCatalogue::kContent, table::Access::Exclusive);
  t.zap();
}

void NoticeStore::storeContent(int serial, const std::string& text) const {
  auto t = open(TableCatalogue::kContent);
  auto r = t.blank();
  r.setText("CONTENT", text);
  r.setNumber("SERIALNO", serial);
  t.append(r);
}

std::vector<std::string> NoticeStore::contents() const {
  auto t = open(TableCatalogue::kContent);
  std::vector<std::string> out;
  // Record order decides the sequence; SERIALNO is not consulted.
  t.forEach([&](const table::Record& r) { out.push_back(r.text("CONTENT")); });
  return out;
}

void NoticeStore::appendPages(bool onePage,
                              const std::vector<std::array<std::string, 32>>& pages) const {
  auto t = open(onePage ? TableCatalogue::kRzfile1 : TableCatalogue::kRzfile2);
  for (const auto& page : pages) {
    auto r = t.blank();
    // Fields count from 1 and the array from 0: page[0] goes to ZD1, page[31] to ZD32.
    for (int i = 0; i < 32; ++i) r.setText("ZD" + std::to_string(i + 1), page[i]);
    t.append(r);
  }
}

}  // namespace lanshan::data
