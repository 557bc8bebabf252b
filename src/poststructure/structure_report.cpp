/*
 * Decides whether a unit's records may go upward and then writes the report files. pretest reads
 * the unit table once into short rows and runs its tests on them, asking the caller about units
 * without data and storing a cleared flag on a sum failure. write does not repeat those tests: it
 * reads the records again, has SummaryRecords add them up, and only then creates files. Both
 * select records by the prefix of the own unit's code, and both report a refusal as a message in
 * the result.
 */
#include "poststructure/structure_report.h"

#include <algorithm>
#include <array>
#include <variant>

#include "data/subordinate_units.h"
#include "data/table_catalogue.h"
#include "exchange/place_file.h"
#include "exchange/received_file_fault.h"
#include "poststructure/series_names.h"
#include "poststructure/structure_record.h"
#include "poststructure/summary_records.h"
#include "text/strings.h"

namespace lanshan::poststructure {

using data::TableCatalogue;

namespace {

// A code shorter than the prefix does not match, because compare then sees only the shorter text:
// "01" does not begin with "011".
bool beginsWith(const std::string& code, const std::string& prefix) {
  return code.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

ReportPretest StructureReport::pretest(
    const std::function<bool(const std::vector<NamedUnit>&)>& reportAnyway) const {
  const auto& folders = state_.folders;
  const std::string own = text::trim(state_.mycompcode);
  auto data = TableCatalogue::open(places_, folders, TableCatalogue::kStData);
  struct Row {
    std::uint32_t recno;
    std::string code;
    bool correct;
    bool sumsHold;
  };
  // The table is read once and the later tests use these rows. The record number is kept so that a
  // failing record can be fetched again for writing.
  std::vector<Row> rows;
  data.forEach([&](const table::Record& r) {
    StructureRecord rec;
    const bool readable = !StructureRecordIo::read(r, TableCatalogue::kStData.file, rec);
    // A record that cannot be read gets sumsHold false, so it is handled like one whose sums fail.
    // The code and flag are taken separately and so survive an unreadable figure.
    rows.push_back({r.recno(), StructureRecordIo::code(r).value_or(""),
                    r.logical("CORRECT").value_or(false), readable && !rec.firstSumFault()});
  });
  const auto under = [&](const Row& row) { return beginsWith(row.code, own); };
  if (std::none_of(rows.begin(), rows.end(), under)) return {false, kNoData};

  std::vector<NamedUnit> missing;
  const auto collect = [&](data::SubordinateList list) {
    const auto t = TableCatalogue::open(places_, folders, data::SubordinateUnits::table(list));
    for (const auto& u : data::SubordinateUnits::rows(t)) {
      if (!beginsWith(u.code, own)) continue;
      // The match is by prefix, so data of a lower unit also covers the units above it: a row with
      // code "011203" counts as data for unit "0112".
      const bool has = std::any_of(rows.begin(), rows.end(),
                                   [&](const Row& row) { return beginsWith(row.code, u.code); });
      if (!has) missing.push_back({u.code, u.name});
    }
  };
  collect(data::SubordinateList::Ssubcomp);
  // Only an own code of three characters has the second list checked as well.
  if (own.size() == 3) collect(data::SubordinateList::Subcomp);
  if (!missing.empty()) {
    // The two lists were collected one after the other; sorting merges them into one code order
    // for the question.
    std::stable_sort(missing.begin(), missing.end(),
                     [](const NamedUnit& a, const NamedUnit& b) { return a.code < b.code; });
    if (!reportAnyway(missing)) return {false, kIncomplete};
  }
  // The stored flag is tested before the sums, so a record flagged earlier stops the report here
  // without another write.
  for (const Row& row : rows)
    if (under(row) && !row.correct) return {false, kWrong};
  for (const Row& row : rows)
    if (!row.sumsHold) {
      // The record is read afresh and only its flag changed, which keeps its other fields as
      // stored. The test ends at the first such record, so one run flags at most one.
      table::Record r = data.read(row.recno);
      r.setLogical("CORRECT", false);
      data.write(r);
      return {false, kWrong};
    }
  return {true, kReady};
}

std::string StructureReport::endMessage(data::ExchangePlace place) {
  return std::string("该单位聘任年报上报数据生成完毕，共有四个文件：\n\n") +
         "SUBCOMP.DBF 、SSUBCOMP.DBF 、ST_RPT81.DBF 和 ST_RPT82.DBF\n\n位于" +
         (place == data::ExchangePlace::DriveA ? "软盘A:\\内。"
                                               : "本系统所在目录下EMAIL文件夹内。请一并上报！");
}

ReportWritten StructureReport::write(data::ExchangePlace place, const text::Date& today) const {
  const auto& folders = state_.folders;
  const std::string own = text::trim(state_.mycompcode);
  // The two vectors run in parallel: `records` holds the decoded figures for adding up, `raw` the
  // rows as stored, which are copied into the units' file without being packed again.
  std::vector<table::Record> raw;
  std::vector<StructureRecord> records;
  {
    const auto data = TableCatalogue::open(places_, folders, TableCatalogue::kStData);
    std::optional<std::string> fault;
    // Returning true goes on to the next record, also for one outside the own code; false ends the
    // walk at the first unreadable record, with `fault` set.
    data.forEachWhile([&](const table::Record& r) {
      if (!beginsWith(StructureRecordIo::code(r).value_or(""), own)) return true;
      StructureRecord rec;
      fault = StructureRecordIo::read(r, TableCatalogue::kStData.file, rec);
      if (fault) return false;
      raw.push_back(r);
      records.push_back(std::move(rec));
      return true;
    });
    if (fault) return {false, *fault};
  }
  const auto names = SeriesNames::load(places_, folders);
  const auto sums = SummaryRecords::make(records, own, state_.mycompname, today, names);
  // The sums are made before any file is created, so a total that is too large leaves the place
  // untouched.
  if (const auto* stop = std::get_if<std::string>(&sums)) return {false, *stop};
  const auto& summary = std::get<std::array<StructureRecord, 3>>(sums);

  try {
    const auto at = [&](const char* name) {
      return exchange::PlaceFile::at(places_, folders, place, name).path;
    };
    // Both lists are copied whole, not cut down to the own code.
    for (auto list : {data::SubordinateList::Subcomp, data::SubordinateList::Ssubcomp}) {
      const auto t = TableCatalogue::open(places_, folders, data::SubordinateUnits::table(list));
      t.copyTo(at(data::SubordinateUnits::fileName(list)));
    }
    {
      auto units = table::Table::create(at(data::PostStructureTables::kReportUnits),
                                        data::PostStructureTables::stData());
      std::vector<table::Record> out;
      for (const auto& r : raw) {
        // Starting from a blank of the new file gives the copy that file's own layout; values are
        // matched by field, not by position.
        table::Record copy = units.blank();
        copy.copyMatchingFields(r);
        out.push_back(std::move(copy));
      }
      units.appendMany(out);
    }
    auto sumsFile = table::Table::create(at(data::PostStructureTables::kReportSums),
                                         data::PostStructureTables::stData());
    std::vector<table::Record> out;
    for (const auto& s : summary) {
      table::Record r = sumsFile.blank();
      // make has already tested the sums; this return carries the name of a field that still does
      // not pack.
      if (auto fault = StructureRecordIo::write(s, r))
        return {false, sumTooLarge(state_.mycompname, *fault)};
      out.push_back(std::move(r));
    }
    sumsFile.appendMany(out);
  } catch (const exchange::ReceivedFileFault& e) {
    // Only this exception becomes a message here; others pass through to the caller.
    return {false, e.what()};
  }
  return {true, endMessage(place)};
}

}  // namespace lanshan::poststructure
