#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lanshan::table {

enum class FieldType : char {
  Character = 'C',
  Numeric = 'N',
  Float = 'F',
  Date = 'D',
  Logical = 'L',
  Memo = 'M',
  // Read only:
  Integer = 'I',
  DateTime = 'T',
  Double = 'B',
  Currency = 'Y',
};

// A field as the program declares it when creating a table.
struct FieldSpec {
  std::string name;  // upper case, at most 10 characters
  FieldType type;
  int length;        // bytes; C up to 254, N/F up to 20, D 8, L 1, M 10 (4 in 0x30 tables)
  int decimals = 0;
};

// A field as found in a table's header.
struct Field {
  std::string name;
  FieldType type;
  int length;
  int decimals;
  int offset;  // from the start of the record, the deletion flag being byte 0
};

using Structure = std::vector<FieldSpec>;

}  // namespace lanshan::table
