#include "exchange/receive_locator.h"

#include "data/receive_file_names.h"
#include "data/subordinate_units.h"
#include "data/table_catalogue.h"
#include "exchange/received_fields.h"
#include "table/table.h"
#include "table/text_match.h"

namespace lanshan::exchange {

ReceiveLocator::ReceiveLocator(const platform::Places& places, const data::LoginState& state,
                               data::ExchangePlace place)
    : places_(places),
      state_(state),
      place_(place),
      topLevel_(data::ReceiveFileNames::isTopLevelReceiver(state.mycompcode)) {}

std::optional<LocatedFile> ReceiveLocator::lookUp(const std::string& name,
                                                   bool initialCommitteesCount) const {
  LocatedFile r{PlaceFile::at(places_, state_.folders, place_, name)};
  if (!r.file.exists()) return std::nullopt;
  const table::Table t = data::TableCatalogue::openFile(r.file.path);
  if (initialCommitteesCount) {
    r.count = t.count();
  } else {
    ReceivedFields::require(t, r.file.logical, {{"SPECGRP", ReceivedFields::Kind::Text}});
    const auto initial = table::TextMatch::prefix(t, "SPECGRP", "4");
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
  const table::Table list = data::TableCatalogue::openFile(
      SubordinateUnits::path(places_, state_.folders, data::SubordinateList::Subcomp));
  for (const data::SubordinateUnit& unit : SubordinateUnits::rows(list)) {
    scan.noDepartments = false;
    // A code that is not digits names no file.
    const auto name = data::ReceiveFileNames::departmentFile(unit.code);
    if (!name) continue;
    auto received = lookUp(*name, true);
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
