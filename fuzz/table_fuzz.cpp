// Feeds arbitrary bytes to the table engine: the bytes up to the marker
// "FPT!" are a .DBF, those after it (up to "OPS!") its .FPT (and .DBT), and
// those after "OPS!" a script of operations run on the opened table: reads,
// searches with TextMatch, orders, sorts, writes through every setter,
// appends, deletions, pack, zap, copies (whole, with a field subset and a
// condition, of the structure), append-from, records of another table
// appended and written, tables created from a structure the script
// declares, and work files left beside the table as a process that died
// in a copy would leave them. Every operation may be refused with a
// TableError; any other exception, a crash or a sanitizer report is a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "table/table.h"
#include "table/text_match.h"

namespace {

using namespace lanshan::table;
namespace fs = std::filesystem;

const fs::path& folder() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "table-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

void put(const fs::path& p, std::string_view bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The script: bytes taken one by one, zero once it is used up.
class Script {
 public:
  explicit Script(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return at_ >= bytes_.size(); }
  std::uint8_t byte() { return done() ? 0 : static_cast<std::uint8_t>(bytes_[at_++]); }
  std::uint32_t number() {
    std::uint32_t v = byte();
    return v | (std::uint32_t(byte()) << 8);
  }
  // A text of up to 15 bytes: any bytes (often not UTF-8), or a GBK-able
  // sample when the length byte's top bit is set.
  std::string text() {
    static const char* samples[] = {"", "1", "11", "中华", "张三", " 11 ", "a\tb", "3201",
                                    "高级工程师", "１２", "99999999999", "-1.5", "20240229",
                                    "T", "?", "江苏省澜杉职称评审委员会办公室"};
    std::uint8_t n = byte();
    if (n & 0x80) return samples[n & 0x0F];
    std::string out;
    for (int i = 0; i < (n & 0x0F); ++i) out.push_back(static_cast<char>(byte()));
    return out;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Reads every field of every record through each accessor of its type.
void walk(const Table& t) {
  const auto& fields = t.fields();
  std::uint32_t n = t.recordCount();
  for (std::uint32_t recno = 1; recno <= n && recno <= 500; ++recno) {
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
  (void)t.structure();
  (void)t.format();
  (void)t.codePageMark();
}

const Field& pick(const Table& t, Script& s) { return t.fields()[s.byte() % t.fields().size()]; }

const Field* pickText(const Table& t, Script& s) {
  std::vector<const Field*> texts;
  for (const Field& f : t.fields())
    if (f.type == FieldType::Character) texts.push_back(&f);
  return texts.empty() ? nullptr : texts[s.byte() % texts.size()];
}

// Changes one field of the record through one of the setters.
void change(Record& r, const Field& f, Script& s) {
  switch (s.byte() % 6) {
    case 0: r.setText(f.name, s.text()); break;
    case 1: r.setNumber(f.name, static_cast<std::int32_t>(s.number() | (s.number() << 16)) /
                                    static_cast<double>(1 + s.byte())); break;
    case 2: r.setDate(f.name, lanshan::text::Date{1900 + s.byte(), s.byte() % 14, s.byte() % 33});
      break;
    case 3: r.setLogical(f.name, s.byte() % 3 == 0 ? std::nullopt : std::optional<bool>(s.byte() & 1));
      break;
    case 4: r.setRaw(f.name, s.text()); break;
    default: {
      const Record before = r;
      r.copyMatchingFields(before);
      break;
    }
  }
}

Record filled(const Table& t, Script& s) {
  Record r = t.blank();
  for (int i = 0, n = s.byte() % 4; i < n; ++i) {
    try {
      change(r, pick(t, s), s);
    } catch (const TableError&) {
    }
  }
  return r;
}

KeyFunction keyOf(const Table& t, Script& s) {
  const int index = t.fieldIndex(pick(t, s).name);
  return [index](const Record& r) { return std::string(r.raw(index)); };
}

Predicate conditionOf(const Table& t, Script& s) {
  const Field* f = pickText(t, s);
  if (!f || s.byte() % 4 == 0) return {};
  std::string text = s.text();
  return s.byte() & 1 ? Predicate(TextMatch::prefix(t, f->name, text))
                      : Predicate(TextMatch::exact(t, f->name, text));
}

std::vector<std::string> subsetOf(const Table& t, Script& s) {
  std::vector<std::string> names;
  const std::uint32_t mask = s.number();
  for (std::size_t i = 0; i < t.fields().size() && i < 16; ++i)
    if (mask & (1u << i)) names.push_back(t.fields()[i].name);
  if (s.byte() % 8 == 0) names.push_back("NO_SUCH");
  return names;
}

// A structure declared by the script: names, types and widths as given,
// often invalid (refused by create).
Structure declared(Script& s) {
  static const FieldType types[] = {FieldType::Character, FieldType::Numeric, FieldType::Float,
                                    FieldType::Date,      FieldType::Logical, FieldType::Memo,
                                    FieldType::Integer};
  Structure out;
  for (int i = 0, n = 1 + s.byte() % 5; i < n; ++i) {
    std::string name = s.byte() % 8 == 0 ? s.text() : "F" + std::to_string(i);
    out.push_back({name, types[s.byte() % 7], s.byte(), s.byte() % 12});
  }
  return out;
}

void check(const fs::path& p) { walk(Table::open(p)); }

// A work file beside the table, named as a replacement names it: the
// bytes of the table or its memo file, or of the other table or its memo
// file, with a pair mark from the script where one goes.
void leaveWorkFile(Script& s, const fs::path& table) {
  const fs::path other = folder() / "OTHER.DBF";
  const int what = s.byte() % 4;
  fs::path from = what < 2 ? table : other;
  if (what % 2) from.replace_extension(".FPT");
  std::ifstream in(from, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (s.byte() & 1) {
    const std::size_t at = what % 2 ? 500 : 16;
    const std::string mark = "LSP1" + std::string(1, static_cast<char>(s.byte())) + "1234567";
    if (bytes.size() >= at + mark.size()) bytes.replace(at, mark.size(), mark);
  }
  fs::path work = table;
  if (what % 2) work.replace_extension(".FPT");
  work.replace_filename("." + work.filename().string() + ".new-1-" + std::to_string(s.byte()) + "-0");
  put(work, bytes);
}

void step(Table& t, Script& s, const fs::path& table) {
  const fs::path other = folder() / "OTHER.DBF";
  switch (s.byte() % 21) {
    case 0: walk(t); break;
    case 1: {
      const Field* f = pickText(t, s);
      if (f) (void)t.locate(TextMatch::exact(t, f->name, s.text()), s.number());
      break;
    }
    case 2: {
      const Field* f = pickText(t, s);
      if (f) (void)t.count(TextMatch::prefix(t, f->name, s.text()));
      break;
    }
    case 3: (void)t.order(keyOf(t, s), conditionOf(t, s)); break;
    case 4: t.sortTo(other, keyOf(t, s), conditionOf(t, s)); check(other); break;
    case 5: {
      std::uint32_t n = t.recordCount();
      if (n == 0) break;
      Record r = t.read(1 + s.number() % n);
      change(r, pick(t, s), s);
      t.write(r);
      break;
    }
    case 6: t.append(filled(t, s)); break;
    case 7: {
      std::uint32_t n = t.recordCount();
      if (n) t.setDeleted(1 + s.number() % n, s.byte() & 1);
      break;
    }
    case 8: t.pack(); break;
    case 9: t.zap(); break;
    case 10: t.copyTo(other); check(other); break;
    case 11: {
      CopyOptions options;
      options.fields = subsetOf(t, s);
      options.where = conditionOf(t, s);
      t.copyTo(other, options);
      check(other);
      break;
    }
    case 12: t.copyStructureTo(other, s.byte() & 1 ? subsetOf(t, s) : std::vector<std::string>{});
      check(other);
      break;
    case 13: {
      // Into a table of another structure, and from one.
      Table made = Table::create(other, declared(s));
      made.append(filled(made, s));
      made.appendFrom(t, conditionOf(t, s));
      if (s.byte() & 1) t.appendFrom(made);
      walk(made);
      break;
    }
    case 14: {
      Table made = Table::create(other, declared(s));
      for (int i = 0, n = s.byte() % 3; i < n; ++i) made.append(filled(made, s));
      made.close();
      check(other);
      break;
    }
    case 15: (void)t.select(conditionOf(t, s)); break;
    case 16: t.append(t.read(1 + s.number() % std::max<std::uint32_t>(1, t.recordCount()))); break;
    case 17: {
      // A record of another table: of the same layout (a copy) or another.
      if (s.byte() & 1) t.copyStructureTo(other);
      else Table::create(other, declared(s)).close();
      Table from = Table::open(other, Access::Exclusive);
      from.append(filled(from, s));
      Record r = from.read(1);  // record 1 of the other table: written over this one's first
      if (s.byte() & 1) t.append(r);
      else t.write(r);
      break;
    }
    case 18: leaveWorkFile(s, table); break;
    case 19: {
      // Another table made over this one's memo file, as an office's program
      // might leave it; then this one opened again.
      Table::open(other).copyTo(folder() / "THIRD.DBF");
      std::error_code ec;
      fs::copy_file(folder() / "THIRD.FPT", fs::path(table).replace_extension(".FPT"),
                    fs::copy_options::overwrite_existing, ec);
      const Access access = t.access();
      t.close();
      t = Table::open(table, access);
      walk(t);
      break;
    }
    default: {
      // Closed and opened again, so that what was written is read anew.
      const Access access = t.access();
      t.close();
      t = Table::open(table, access);
      walk(t);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string_view script;
  if (auto at = bytes.find("OPS!"); at != std::string_view::npos) {
    script = bytes.substr(at + 4);
    bytes = bytes.substr(0, at);
  }
  std::string_view dbf = bytes;
  std::string_view fpt;
  bool withMemo = false;
  if (auto at = bytes.find("FPT!"); at != std::string_view::npos) {
    dbf = bytes.substr(0, at);
    fpt = bytes.substr(at + 4);
    withMemo = true;
  }
  const fs::path table = folder() / "FUZZ.DBF";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder(), ec)) fs::remove(e.path(), ec);
  put(table, dbf);
  if (withMemo) {
    put(folder() / "FUZZ.FPT", fpt);
    put(folder() / "FUZZ.DBT", fpt);
  }
  Script s(script);
  try {
    Table t = Table::open(table, s.byte() & 1 ? Access::Exclusive : Access::Shared);
    walk(t);
    for (int i = 0; i < 12 && !s.done(); ++i) {
      try {
        step(t, s, table);
      } catch (const TableError&) {
      }
      if (!t.isOpen()) break;
    }
  } catch (const TableError&) {
  }
  return 0;
}
