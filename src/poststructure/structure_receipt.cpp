/*
 * Tests the four files of a received report and merges them into the system's own tables. check()
 * stops at the first fault and keeps the unit records, the level-3 rows and its result in members;
 * receive() writes from these and does not read the files again. A passed check() must therefore
 * come first, and a completed receive() uses it up. Refusals come back from check() as messages,
 * whereas exceptions other than ReceivedFileFault pass through to the caller.
 */
#include "poststructure/structure_receipt.h"

#include <algorithm>
#include <set>
#include <variant>

#include "data/post_structure_tables.h"
#include "data/received_value.h"
#include "data/subordinate_units.h"
#include "data/table_catalogue.h"
#include "exchange/place_file.h"
#include "exchange/received_file_fault.h"
#include "table/error.h"
#include "text/strings.h"

namespace lanshan::poststructure {

using data::TableCatalogue;
using Tables = data::PostStructureTables;

namespace {

// A code shorter than the prefix does not match: "001" does not begin with "001002". An empty
// prefix matches every code.
bool beginsWith(const std::string& code, const std::string& prefix) {
  return code.compare(0, prefix.size(), prefix) == 0;
}

// Works on a copy of the result so far, so a reporter code and name already found go back together
// with the message.
ReceiptCheck refused(ReceiptCheck c, std::string message) {
  c.passed = false;
  c.message = std::move(message);
  return c;
}

// The live records of a received report file, read once and checked.
std::variant<std::vector<StructureRecord>, std::string> readReport(const exchange::PlaceFile& f) {
  const auto t = data::TableCatalogue::openFile(f.path);
  if (auto fault = StructureRecordIo::structureFault(t, f.logical)) return *fault;
  std::vector<StructureRecord> out;
  std::optional<std::string> fault;
  // Returning false ends the loop at the first faulty record. The caller then gets the message
  // alone, never a partly filled list.
  t.forEachWhile([&](const table::Record& r) {
    StructureRecord rec;
    fault = StructureRecordIo::read(r, f.logical, rec);
    if (!fault) out.push_back(std::move(rec));
    return !fault;
  });
  if (fault) return *fault;
  return out;
}

// Gives 0 for anything but one or two digits, and the test for 1 to 13 in check() refuses that:
// "7" and "07" give 7, "114" and "A1" give 0.
long long typeValue(const std::string& compclass) {
  const std::string v = text::trim(compclass);
  if (v.empty() || v.size() > 2 || !text::isAllDigits(v)) return 0;
  return std::stoll(v);
}

}  // namespace

std::string StructureReceipt::earlierQuestion(const std::string& name) {
  return "<" + name + ">单位的数据已接收过，是否删除原接收数据？";
}

std::string StructureReceipt::keptEarlier(const std::string& name) {
  return "本次已放弃接收，保持<" + name + ">单位的数据为原接收过的数据。";
}

ReceiptCheck StructureReceipt::check() {
  ReceiptCheck c;
  // The level-3 rows are added one by one further down, so rows left from an earlier check would
  // mix with the new ones.
  units_.clear();
  ssubcomp_.clear();
  const auto& folders = state_.folders;
  const std::string own = text::trim(state_.mycompcode);
  try {
    const auto file = [&](const char* name) {
      return exchange::PlaceFile::at(places_, folders, place_, name);
    };
    const auto units = file(Tables::kReportUnits);
    const auto sums = file(Tables::kReportSums);
    const auto subcomp = file(data::TableCatalogue::kSubcomp.file);
    const auto ssubcomp = file(data::TableCatalogue::kSsubcomp.file);
    // All four files must be present before the first is opened.
    if (!units.exists() || !sums.exists() || !subcomp.exists() || !ssubcomp.exists())
      return refused(c, kNoFiles);

    auto unitRead = readReport(units);
    if (auto* fault = std::get_if<std::string>(&unitRead)) return refused(c, *fault);
    units_ = std::move(std::get<std::vector<StructureRecord>>(unitRead));
    if (units_.empty()) return refused(c, kNoData);
    auto sumRead = readReport(sums);
    if (auto* fault = std::get_if<std::string>(&sumRead)) return refused(c, *fault);
    const auto& summary = std::get<std::vector<StructureRecord>>(sumRead);
    // The sums file must hold exactly three records, and the first one's code tells who reports.
    if (summary.size() != 3) return refused(c, kNoData);

    c.reporterCode = summary.front().compcode;
    // The sender must stand exactly one level, that is three characters, below the own unit: own
    // "001" accepts "001002", but neither "001" nor "001002003".
    if (c.reporterCode.size() != own.size() + 3 || !beginsWith(c.reporterCode, own))
      return refused(c, kBadCode);
    // The length of the code picks the table that holds the name. Any other length, such as 12
    // under an own code of 9, leaves `list` null and ends in kUnknownCode.
    const data::CatalogueTable* list = nullptr;
    if (c.reporterCode.size() == 3) list = &TableCatalogue::kCompname;
    if (c.reporterCode.size() == 6) list = &TableCatalogue::kSubcomp;
    if (c.reporterCode.size() == 9) list = &TableCatalogue::kSsubcomp;
    std::optional<std::string> name;
    if (list) {
      const auto t = TableCatalogue::open(places_, folders, *list);
      t.forEachWhile([&](const table::Record& r) {
        if (text::trim(r.text("CODE")) == c.reporterCode) name = text::trim(r.text("NAME"));
        return !name;
      });
    }
    if (!name) return refused(c, kUnknownCode);
    c.reporterName = *name;

    // The stored mark is not enough: the sums of each record are tested again, and one bad record
    // refuses the whole report.
    for (const auto& r : units_)
      if (!r.correct || r.firstSumFault()) return refused(c, kWrongData);
    // A set of files mixed from two senders would leave records that no
    // later receipt of either removes.
    for (const auto& r : units_)
      if (!beginsWith(r.compcode, c.reporterCode))
        return refused(c, "上报数据中含有不属于<" + c.reporterName + ">单位的代码" + r.compcode +
                              "，不能接收。");
    for (const auto& r : units_) {
      const long long k = typeValue(r.compclass);
      if (k < 1 || k > 13)
        return refused(c, "上报数据中单位" + r.compcode + "的单位类型代码(" + r.compclass +
                              ")不正确，不能接收。");
    }

    // Every row of the received level-3 units, deleted ones included.
    {
      const auto t = data::TableCatalogue::openFile(ssubcomp.path);
      // Both columns are found by name, so their position in the file does not matter, but they
      // must be character fields because they are read as text below.
      const int codeAt = t.fieldIndex("CODE");
      const int nameAt = t.fieldIndex("NAME");
      if (codeAt < 0 || nameAt < 0 || t.fields()[codeAt].type != table::FieldType::Character ||
          t.fields()[nameAt].type != table::FieldType::Character)
        return refused(c, ssubcomp.logical + "的结构不正确，不能接收。");
      const std::uint32_t n = t.recordCount();
      // Record numbers start at 1, and the message names the same number.
      for (std::uint32_t i = 1; i <= n; ++i) {
        const table::Record r = t.read(i);
        for (int at : {codeAt, nameAt})
          if (auto fault = data::ReceivedValue::textFault(r, at))
            return refused(c, ssubcomp.logical + "中第" + std::to_string(i) + "条记录的字段" +
                                  t.fields()[at].name + *fault);
        ssubcomp_.push_back({text::trim(r.text(codeAt)), text::trim(r.text(nameAt))});
      }
    }

    const auto data = TableCatalogue::open(places_, folders, TableCatalogue::kStData);
    // Only records whether earlier data exists, so that the caller can ask. receive() does not
    // look at this flag and removes such records in any case.
    c.earlierData = data.locate([&](const table::Record& r) {
                          return beginsWith(StructureRecordIo::code(r).value_or(""), c.reporterCode);
                        }).has_value();
  } catch (const exchange::ReceivedFileFault& e) {
    return refused(c, e.what());
  }
  c.passed = true;
  c.message = kPassed;
  // Stored only after every test has passed; receive() takes the reporter's code from it.
  checked_ = c;
  return c;
}

std::string StructureReceipt::receive() {
  if (!checked_.passed) throw std::logic_error("receipt without a passed check");
  const auto& folders = state_.folders;
  const std::string reporter = checked_.reporterCode;
  {
    // Opened exclusively because pack() below renumbers the records, which would upset anyone else
    // using the table. The block closes the table before the unit list is opened.
    auto data = TableCatalogue::open(places_, folders, TableCatalogue::kStData,
                                     table::Access::Exclusive);
    std::vector<table::Record> fresh;
    // Every record is built before the first is appended, so a value too wide for its field stops
    // the receipt while the table is still unchanged.
    for (const auto& u : units_) {
      table::Record r = data.blank();
      if (auto fault = StructureRecordIo::write(u, r))
        throw exchange::ReceivedFileFault("上报数据中单位" + u.compcode + "的字段" + *fault +
                                          "超出宽度，不能接收。");
      fresh.push_back(std::move(r));
    }
    // The earlier data goes in the step that brings the new: the new
    // records are appended first, then the earlier ones are removed.
    const auto earlier = data.select([&](const table::Record& r) {
      return beginsWith(StructureRecordIo::code(r).value_or(""), reporter);
    });
    data.appendMany(fresh);
    if (!earlier.empty()) {
      for (auto recno : earlier) data.setDeleted(recno, true);
      data.pack();
    }
  }
  int duplicates = 0, surplus = 0;
  {
    auto own = TableCatalogue::open(places_, folders, TableCatalogue::kSsubcomp);
    std::set<std::string> known;
    own.forEach([&](const table::Record& r) { known.insert(text::trim(r.text("CODE"))); });
    std::vector<table::Record> taken;
    // For reporter "001002" the row "001002005" is taken, unless its code is known, and
    // "001003001" counts as surplus. `known` grows with each row taken, so a code that comes twice
    // in the file is added once and counted as a duplicate the second time.
    for (const auto& row : ssubcomp_) {
      if (!beginsWith(row.code, reporter)) {
        ++surplus;
      } else if (known.count(row.code)) {
        ++duplicates;
      } else {
        table::Record r = own.blank();
        r.setText("CODE", row.code);
        r.setText("NAME", row.name);
        taken.push_back(std::move(r));
        known.insert(row.code);
      }
    }
    own.appendMany(taken);
  }
  // Ends the validity of this check: another receive() throws until a new check has passed.
  checked_.passed = false;
  // Duplicates come first: with 2 duplicates and 1 surplus code the text mentions only the 2.
  if (duplicates > 0)
    return "上报数据已接收。\n\n报来单位代码中有" + std::to_string(duplicates) +
           "个已存在于本系统内，系统已剔除重复代码。";
  if (surplus > 0)
    return "上报数据已接收。\n\n报来单位代码多余" + std::to_string(surplus) + "个，系统已剔除多余代码。";
  return "数据接收完毕！";
}

}  // namespace lanshan::poststructure
