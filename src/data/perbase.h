#pragma once
// The applicant table PERBASE.DBF: its fields with their widths, the field
// sets copied between installations, and its four orders.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/table.h"

namespace lanshan::data {

struct Perbase {
  // Every field in the table's physical order.
  static const table::Structure& structure();
  // The 35 fields the entry writes, the modification rewrites and every
  // upward applicant file carries, in the order of the upward copies.
  static const std::vector<std::string>& entryFields();
  // The 48 fields of the initial-evaluation filing, in their copy order.
  static const std::vector<std::string>& filingFields();
  // Width in bytes of a field of the structure; 0 for an unknown name.
  static int width(std::string_view field);

  // Whether a live record other than `except` holds this ID (exact
  // comparison of trimmed IDs, by their GBK bytes, in one scan): the one
  // duplicate test of the entry, the modification and the receipt. An empty
  // ID is never taken.
  static bool idTaken(const table::Table& perbase, std::string_view id,
                      std::optional<std::uint32_t> except = std::nullopt);

  // Computed orders. Keys are built from the stored bytes; equal keys keep
  // record order.
  static table::KeyFunction indexStr();  // by unit, then level
  static table::KeyFunction dbmdStr();   // by level, then specialty
  static table::KeyFunction codeStr();   // by bag number (characters 7-10 of CODE)
  // The receipt list's order: by level, then committee, then applicant
  // number; receipts alike stay in the order they were received.
  static table::KeyFunction printStr();
};

}  // namespace lanshan::data
