/*
 * Lays out the tables a receiving test needs and records what the tested code hands on. Rows reach
 * disk by two routes: through table::Table, where fill converts string values by field type, or as
 * JSON given to a Python script that writes the table as another program would. overwriteField
 * works below both, patching bytes at a position computed from the file's header and the field's
 * offset. The helpers hold tables only in local scope, so a file is closed again before the test
 * opens it.
 */
#include "exchange/receive_fixture.h"

#include <fstream>
#include <iterator>

#include "data/perbase.h"
#include "support/command.h"
#include "support/temp_dir.h"

namespace lanshan::testing {
namespace {

// Escapes the quote and the backslash alone, so a"b becomes "a\"b"; other bytes pass unchanged,
// which keeps UTF-8 text intact.
std::string json(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Looks at characters and does not parse: "-3" and "2.5" pass, while an empty value does not and
// is therefore sent as text.
bool isNumber(const std::string& v) {
  return !v.empty() && v.find_first_not_of("0123456789.-") == std::string::npos;
}

// The record's own structure picks the conversion. A Numeric value must start with a number, since
// std::stod throws otherwise, and a Logical one is true for "T" alone.
void fill(table::Record& r, const Values& values) {
  for (const auto& [field, value] : values) {
    const auto& f = r.fields()[static_cast<std::size_t>(r.fieldIndex(field))];
    if (f.type == table::FieldType::Numeric)
      r.setNumber(field, std::stod(value));
    else if (f.type == table::FieldType::Logical)
      r.setLogical(field, value == "T");
    else
      r.setText(field, value);
  }
}

}  // namespace

ReceiveTest::ReceiveTest() {
  qtApp();
  state_.usercode = "102";
  state_.right_str = std::array<int, 8>{0, 1, 0, 0, 0, 0, 0, 0};
  state_.rcvlock_token = data::kReceivingOpen;
  state_.mycompcode = "810";
}

exchange::ReceiptHandOver ReceiveTest::recordingAudit() {
  // The callback captures this, so it must not be called after the fixture is gone.
  return [this](const std::string& sender, const std::filesystem::path& file) {
    handedOver_.push_back({sender, file});
  };
}

// With no rows nothing is appended and the result is 0.
std::uint32_t ReceiveTest::addApplicants(const std::vector<Values>& rows) {
  auto t = table::Table::open(perbase());
  std::uint32_t last = 0;
  for (const Values& v : rows) {
    auto r = t.blank();
    fill(r, v);
    last = t.append(r);
  }
  return last;
}

table::Record ReceiveTest::applicant(std::uint32_t recno) const {
  return table::Table::open(perbase()).read(recno);
}

void ReceiveTest::setDepartments(
    const std::vector<std::pair<std::string, std::string>>& codesAndNames) {
  auto t = table::Table::open(path(".\\CODE\\SUBCOMP.DBF"));
  for (const auto& [code, name] : codesAndNames) {
    auto r = t.blank();
    r.setText("CODE", code);
    r.setText("NAME", name);
    t.append(r);
  }
}

void ReceiveTest::writeApplicantFile(const std::string& logical, const std::vector<Values>& rows) {
  auto t = table::Table::create(path(logical), data::Perbase::structure());
  for (const Values& v : rows) {
    auto r = t.blank();
    fill(r, v);
    t.append(r);
  }
}

void ReceiveTest::writeForeign(const std::string& logical, const std::string& layout,
                               const std::string& fields, const std::vector<ForeignRow>& rows) {
  writeForeignTable(path(logical), layout, fields, rows);
}

void writeForeignTable(const std::filesystem::path& file, const std::string& layout,
                       const std::string& fields, const std::vector<ForeignRow>& rows) {
  // A fatal assertion here leaves this function only; the calling test runs on, already marked as
  // failed.
  ASSERT_TRUE(std::filesystem::exists(kSystemPython)) << "no " << kSystemPython;
  // Finds the declaration by text: DAGE counts as numeric when the list holds "DAGE N", as in
  // "DAGE N(2,0)". Exactly one space must stand between name and type.
  const auto declared = [&](const std::string& field, const char* type) {
    return fields.find(field + " " + type) != std::string::npos;
  };
  std::string input = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i) input += ",";
    input += "{\"deleted\":" + std::string(rows[i].deleted ? "true" : "false") + ",\"values\":{";
    bool first = true;
    for (const auto& [field, value] : rows[i].values) {
      if (!first) input += ",";
      first = false;
      // Fields declared N or F take numbers, L takes T or F; every other
      // value is text.
      const bool number = isNumber(value) && (declared(field, "N") || declared(field, "F"));
      if (declared(field, "L") && (value == "T" || value == "F"))
        input += json(field) + ":" + (value == "T" ? "true" : "false");
      else
        input += json(field) + ":" + (number ? value : json(value));
    }
    input += "}}";
  }
  input += "]";
  const TempDir dir;
  const std::filesystem::path rowsFile = dir / "rows.json";
  // The temporary stream closes at the end of this statement, so the rows are complete on disk
  // before the command reads them.
  std::ofstream(rowsFile, std::ios::binary) << input;
  const std::string command =
      std::string(kSystemPython) + " " +
      shellQuoted(std::string(LANSHAN_SOURCE_DIR) + "/tests/exchange/write_city_return.py") + " " +
      shellQuoted(file.string()) + " " + layout + " " + shellQuoted(fields) + " " +
      shellQuoted(rowsFile.string());
  int status = -1;
  const std::string said = runCommand(command + " 2>&1", &status);
  ASSERT_EQ(status, 0) << command << "\n" << input << "\n" << said;
}

void overwriteField(const std::filesystem::path& file, std::uint32_t recno, const std::string& field,
                    const std::string& bytes) {
  std::size_t at = 0, width = 0;
  {
    const auto t = table::Table::open(file);
    const table::Record r = t.read(recno);
    const std::size_t recordLength = r.bytes().size();
    // Bytes 8 and 9 give the length: 0x61 0x01 is 97 + 256 = 353. The casts to unsigned char keep
    // a byte of 0x80 or more from turning negative.
    const std::string head = fileBytes(file).substr(8, 2);  // the header's length, little-endian
    const std::size_t header = static_cast<unsigned char>(head[0]) |
                               (static_cast<std::size_t>(static_cast<unsigned char>(head[1])) << 8);
    const table::Field& f = r.fields()[static_cast<std::size_t>(r.fieldIndex(field))];
    // Record numbers start at 1. With a header of 353, records of 100 bytes and an offset of 11,
    // record 2 gives 353 + 100 + 11 = 464.
    at = header + (recno - 1) * recordLength + static_cast<std::size_t>(f.offset);
    width = static_cast<std::size_t>(f.length);
  }
  // Must come before the padding, where width minus size would wrap round for longer bytes.
  ASSERT_LE(bytes.size(), width) << field;
  // Opening for both reading and writing keeps the existing content; out alone would empty the
  // file.
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  out.seekp(static_cast<std::streamoff>(at));
  const std::string padded = bytes + std::string(width - bytes.size(), ' ');
  out.write(padded.data(), static_cast<std::streamsize>(padded.size()));
}

Shown ReceiveTest::shown() const {
  Shown out;
  for (const auto& m : interaction_.messages())
    out.emplace_back(m.text.toStdString(), m.title.toStdString());
  return out;
}

}  // namespace lanshan::testing
