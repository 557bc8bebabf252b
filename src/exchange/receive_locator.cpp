/*
 * Looks for applicant files by name at the chosen exchange place and counts their records, without
 * the initial committees' where the receiver will not take them. The three searches share lookUp,
 * which gives nullopt for an absent file and lets the faults of an unusable one out as exceptions.
 * departments() catches these for one department at a time; the other two searches pass them to
 * the caller.
 */
#include "exchange/receive_locator.h"

#include "data/receive_file_names.h"
#include "data/subordinate_units.h"
#include "data/table_catalogue.h"
#include "exchange/received_fields.h"
#include "exchange/received_file_fault.h"
#include "table/table.h"
#include "table/text_match.h"

namespace lanshan::exchange {
namespace {

std::string unreadable(const std::string& department, const std::string& why) {
  return "下一级部门(单位)“" + department + "”报来的数据文件不能读取，本次不能接收：\n\n" + why;
}

}  // namespace

ReceiveLocator::ReceiveLocator(const platform::Places& places, const data::LoginState& state,
                               data::ExchangePlace place)
    : places_(places),
      state_(state),
      place_(place),
      topLevel_(data::ReceiveFileNames::isTopLevelReceiver(state.mycompcode)) {}

std::optional<LocatedFile> ReceiveLocator::lookUp(const std::string& name,
                                                   bool initialCommitteesCount) const {
  LocatedFile r{PlaceFile::at(places_, state_.folders, place_, name)};
  // Tested before the open, so that an absent file is nullopt and not a table error.
  if (!r.file.exists()) return std::nullopt;
  const table::Table t = data::TableCatalogue::openFile(r.file.path);
  if (initialCommitteesCount) {
    r.count = t.count();
  } else {
    // The prefix test below reads SPECGRP, so the field must first be known to be there as text.
    ReceivedFields::require(t, r.file.logical, {{"SPECGRP", ReceivedFields::Kind::Text}});
    const auto initial = table::TextMatch::prefix(t, "SPECGRP", "4");
    // Of 10 records, 3 of them with a committee beginning with "4", 7 count.
    r.count = t.count([&](const table::Record& rec) { return !initial(rec); });
  }
  return r;
}

std::optional<LocatedFile> ReceiveLocator::basicUnitFile() const {
  return lookUp(data::ReceiveFileNames::kBasicUnitFile, !topLevel_);
}

DepartmentScan ReceiveLocator::departments() const {
  DepartmentScan scan;
  using data::SubordinateUnits;
  // Opened outside the try below: without the list there is nothing to scan, so its error ends the
  // whole call.
  const table::Table list = data::TableCatalogue::openFile(
      SubordinateUnits::path(places_, state_.folders, data::SubordinateList::Subcomp));
  for (const data::SubordinateUnit& unit : SubordinateUnits::rows(list)) {
    // Set before the name is tested, so a list whose codes make no file names still counts as
    // having departments.
    scan.noDepartments = false;
    // A code that is not digits names no file.
    const auto name = data::ReceiveFileNames::departmentFile(unit.code);
    if (!name) continue;
    std::optional<LocatedFile> received;
    try {
      received = lookUp(*name, true);
    } catch (const table::TableError& e) {
      scan.unreadable.push_back(unreadable(unit.name, e.what()));
      continue;
    } catch (const ReceivedFileFault& e) {
      scan.unreadable.push_back(unreadable(unit.name, e.what()));
      continue;
    }
    if (!received || received->count == 0) continue;
    scan.found.push_back({unit.code, unit.name, std::move(*received)});
  }
  return scan;
}

std::optional<LocatedFile> ReceiveLocator::ownUpwardFile() const {
  const auto name = data::ReceiveFileNames::ownUpwardFile(state_.mycompcode);
  if (!name) return std::nullopt;
  return lookUp(*name, !topLevel_);
}

}  // namespace lanshan::exchange
