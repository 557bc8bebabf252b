#pragma once
// The register of recognised persons PERB.DBF: its five orders and the
// duplicate test of identity numbers.
//
// The orders PBNAME, PBID, PBCMPY, PBCLASS and PBLEVEL are computed from
// the table when asked for (no index file is written, so none can be
// stale): each sorts the live records by the full, blank-padded bytes of
// one field, equal keys in record order. PBNAME is the initial order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/table.h"

namespace lanshan::data {

struct PerbOrder {
  const char* name;   // "PBNAME"
  const char* field;  // "NAME"
};

struct Perb {
  // The five orders, PBNAME first.
  static const std::vector<PerbOrder>& orders();
  // The order of that name; nullopt for a name that is none of the five.
  static std::optional<PerbOrder> order(std::string_view name);
  static table::KeyFunction key(const PerbOrder& order);
  // The record numbers of the live records in that order.
  static std::vector<std::uint32_t> ordered(const table::Table& perb, const PerbOrder& order);

  // The form an 18-character identity number had before it was lengthened:
  // characters 1-6, then 9-17. Empty for a number of another length.
  static std::string fifteenForm(std::string_view id);

  // Whether a live record other than `except` holds the identity number
  // (both trimmed, compared exactly), or, for an 18-character number, its
  // fifteen-character form. A stored 18-character number never makes a
  // typed 15-character one a duplicate. An empty number is never taken.
  static bool idTaken(const table::Table& perb, std::string_view id,
                      std::optional<std::uint32_t> except = std::nullopt);
};

}  // namespace lanshan::data
