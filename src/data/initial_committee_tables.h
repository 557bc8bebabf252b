#pragma once
// The initial evaluation committees of a district or bureau: FIRSTGRP.DBF
// (one row per member sub-committee) and POINTER.DBF (one row per committee
// with its counter of bag numbers). Committee codes are "4" and the two
// typed digits (one typed digit makes a two-character code) and are
// compared exactly.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/table.h"

namespace lanshan::data {

struct InitialCommitteeTables {
  static constexpr const char* kFirstgrpIndex = "FIRSTGRP.CDX";
  static constexpr int kNameWidth = 24;
  static constexpr int kCounterWidth = 4;

  static const table::Structure& firstgrpStructure();  // CODE, NAME, SUBCODE
  static const table::Structure& pointerStructure();   // CODE, NAME, POINTER

  // "4" followed by one or two digits.
  static bool isCommitteeCode(std::string_view code);

  // The SUBCODE values of the committee's rows in FIRSTGRP.DBF, in record order.
  static std::vector<std::string> members(const table::Table& firstgrp, std::string_view code);
  // The first POINTER.DBF row of the committee, by exact code.
  static std::optional<std::uint32_t> pointerRow(const table::Table& pointer,
                                                 std::string_view code);
  // The committee's counter; nullopt when it has no row.
  static std::optional<int> counter(const table::Table& pointer, std::string_view code);
};

}  // namespace lanshan::data
