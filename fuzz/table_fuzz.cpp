// Feeds arbitrary bytes to the table reader as a .DBF and, after the
// marker "FPT!", as its .FPT; every field of every record is read. The
// reader may refuse the file with a TableError, never crash.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "table/table.h"

namespace {

const std::filesystem::path& folder() {
  static const std::filesystem::path dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "table-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return dir;
}

void put(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void walk(const lanshan::table::Table& t) {
  using namespace lanshan::table;
  const auto& fields = t.fields();
  std::uint32_t n = t.recordCount();
  for (std::uint32_t recno = 1; recno <= n && recno <= 2000; ++recno) {
    Record r = t.read(recno);
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
      try {
        (void)r.raw(i);
        (void)r.text(i);
        (void)r.isBlank(i);
        switch (fields[static_cast<std::size_t>(i)].type) {
          case FieldType::Date: case FieldType::DateTime: (void)r.date(fields[i].name); break;
          case FieldType::Logical: (void)r.logical(fields[i].name); break;
          case FieldType::Character: case FieldType::Memo: break;
          default: (void)r.number(i); break;
        }
      } catch (const TableError&) {
      }
    }
  }
  (void)t.count([](const Record& r) { return !r.raw(0).empty(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string_view dbf = bytes;
  std::string_view fpt;
  bool withMemo = false;
  if (auto at = bytes.find("FPT!"); at != std::string_view::npos) {
    dbf = bytes.substr(0, at);
    fpt = bytes.substr(at + 4);
    withMemo = true;
  }
  const auto table = folder() / "FUZZ.DBF";
  const auto memo = folder() / "FUZZ.FPT";
  const auto dbt = folder() / "FUZZ.DBT";
  put(table, dbf);
  std::error_code ec;
  std::filesystem::remove(memo, ec);
  std::filesystem::remove(dbt, ec);
  if (withMemo) {
    put(memo, fpt);
    put(dbt, fpt);
  }
  const int mode = dbf.empty() ? 0 : static_cast<unsigned char>(dbf.back()) & 3;
  try {
    using lanshan::table::Access;
    auto t = lanshan::table::Table::open(table, mode == 2 ? Access::Exclusive : Access::Shared);
    walk(t);
    if (mode == 1) {
      t.copyTo(folder() / "COPY.DBF");
      walk(lanshan::table::Table::open(folder() / "COPY.DBF"));
    } else if (mode == 2) {
      // Changes on a damaged table: append with memo text, delete, pack.
      auto r = t.blank();
      for (const auto& f : t.fields())
        if (f.type == lanshan::table::FieldType::Memo || f.type == lanshan::table::FieldType::Character)
          r.setText(f.name, "备注 text");
      t.append(r);
      t.setDeleted(1, true);
      t.pack();
      walk(t);
    }
  } catch (const lanshan::table::TableError&) {
  }
  return 0;
}
