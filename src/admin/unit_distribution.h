#pragma once
// The distribution of the units downward: the list the installation
// administers (SUBCOMP.DBF at a level-1 installation, SSUBCOMP.DBF at any
// other), FIRSTGRP.DBF and POINTER.DBF, each a whole copy under its own
// name at the chosen place, replacing what is there without asking. The
// place is tried before anything is written; an empty list is never
// distributed.
#include <cstdint>
#include <string>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "data/subordinate_units.h"
#include "platform/places.h"

namespace lanshan::admin {

struct DistributionOutcome {
  bool done = false;
  std::string message;  // the end message, or why nothing (more) was written
};

class UnitDistribution {
 public:
  UnitDistribution(const platform::Places& places, const data::FolderSettings& folders,
                   std::string ownUnitCode);

  data::SubordinateList list() const { return list_; }
  // The units of the list; throws table::TableError.
  std::uint32_t count() const;
  // "下属部门(单位)个数：" at a level-1 installation, "下属单位个数：" otherwise.
  std::string countCaption() const;

  DistributionOutcome distribute(data::ExchangePlace place) const;
  static std::string endMessage(data::SubordinateList list, data::ExchangePlace place);

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
  data::SubordinateList list_;
};

}  // namespace lanshan::admin
