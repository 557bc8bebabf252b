/*
 * Copies the administered unit list and two further tables to an exchange place for the units
 * below. The place is tested first, then the list is counted, and only then are replacements
 * filled from the installation's own tables. Nothing is committed until all the copies are
 * complete, and one commit covers them together. Each way out carries a message, and the done flag
 * is set only after that commit.
 */
#include "admin/unit_distribution.h"

#include <vector>

#include "admin/subordinate_unit_store.h"
#include "data/exchange_folder.h"
#include "data/initial_committee_tables.h"
#include "data/table_catalogue.h"
#include "data/table_replacement.h"
#include "table/table.h"

namespace lanshan::admin {

UnitDistribution::UnitDistribution(const platform::Places& places,
                                   const data::FolderSettings& folders, std::string ownUnitCode)
    : places_(places), folders_(folders), list_(administeredList(ownUnitCode)) {}

std::uint32_t UnitDistribution::count() const {
  return data::TableCatalogue::openFile(data::SubordinateUnits::path(places_, folders_, list_))
      .count();
}

std::string UnitDistribution::countCaption() const {
  return list_ == data::SubordinateList::Subcomp ? "下属部门(单位)个数：" : "下属单位个数：";
}

std::string UnitDistribution::endMessage(data::SubordinateList list, data::ExchangePlace place) {
  const std::string files = list == data::SubordinateList::Subcomp
                                ? "共有三个文件，名为：‘ SUBCOMP．DBF ’、‘ FIRSTGRP．DBF ’、‘ POINTER．DBF ’"
                                : "共有三个文件，名为：‘ SSUBCOMP．DBF ’、‘ FIRSTGRP．DBF ’、‘ POINTER．DBF ’";
  return "下一级部门(单位)数据已分发至" +
         data::ExchangePlaces::phrase(place, data::PlacePhrase::DistributionEnd) + "\n" + files +
         "\n" + "可拷贝，或用 EMAIL 附件方式发给下一级部门(单位)。";
}

DistributionOutcome UnitDistribution::distribute(data::ExchangePlace place) const {
  DistributionOutcome outcome;
  const auto folder = data::ExchangeFolder::of(places_, folders_, place);
  // A place without a folder and one that cannot be written to give the same message.
  if (!folder || !data::ExchangeFolder::writable(*folder)) {
    outcome.message = data::ExchangeFolder::unwritableMessage(place);
    return outcome;
  }
  const data::CatalogueTable files[] = {data::SubordinateUnits::table(list_),
                                        data::TableCatalogue::kFirstgrp,
                                        data::TableCatalogue::kPointer};
  try {
    // Counted here as well as at the menu, because the list may have changed while the form was
    // open; inside the try, since opening the table can throw.
    if (count() == 0) {
      outcome.message = "无下属部门(单位)数据，不能进行数据分发！";
      return outcome;
    }
    // The three files go to the place together or not at all.
    std::vector<data::TableReplacement> copies;
    copies.reserve(std::size(files));
    for (const data::CatalogueTable& file : files) {
      const auto dest = data::ExchangeFolder::file(places_, folders_, place, file.file);
      if (!dest) {
        outcome.message = data::ExchangeFolder::unwritableMessage(place);
        // Leaves before the commit, so copies already filled are dropped.
        return outcome;
      }
      const auto own = data::TableCatalogue::open(places_, folders_, file);
      // Each copy takes its structure from the installation's own table, not from a file already
      // at the destination.
      copies.push_back(data::TableReplacement::withStructure(*dest, own.structure()));
      own.forEach([&](const table::Record& r) { copies.back().add(r); });
    }
    // The pointers are collected only once the vector is full, as growth could move its elements
    // and leave them dangling.
    std::vector<data::TableReplacement*> all;
    for (auto& c : copies) all.push_back(&c);
    data::TableReplacement::commit(all);
  } catch (const table::TableError& e) {
    outcome.message = e.what();
    return outcome;
  }
  outcome.done = true;
  outcome.message = endMessage(list_, place);
  return outcome;
}

}  // namespace lanshan::admin
