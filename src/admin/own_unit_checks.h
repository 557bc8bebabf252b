#pragma once
// The checks of the own-unit forms and the unit lists they offer.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lanshan::admin {

enum class OwnUnitKind { Entry, Modification };  // CINPUT, CMODIFY

struct OwnUnitInput {
  bool unitChosen = false;  // a shown name or a chosen code
  std::string address;
  std::string post;
  std::string tel;
  std::string person;
};

inline constexpr const char* kPostcodeIncomplete = "邮政编码必须为6位数字，请正确输入！";

// The save's failures, one line each, in the order the form checks them.
std::vector<std::string> ownUnitErrors(const OwnUnitInput& input, OwnUnitKind form);
// The lines joined by carriage returns, as MESSSHOW shows them.
std::string joinErrorLines(const std::vector<std::string>& lines);

// A postcode of 6 digits after trimming.
bool postcodeComplete(std::string_view post);

struct UnitRow {
  std::string code;  // trimmed
  std::string name;  // as stored, trailing blanks kept
};

// The rows of a unit list in record order. A missing table is an empty
// list; other table failures throw table::TableError.
std::vector<UnitRow> loadUnitRows(const std::filesystem::path& list);

// The index of the row shown for a stored code: the first whose code the
// stored code begins with; -1 for none.
int rowForCode(const std::vector<UnitRow>& rows, std::string_view storedCode);

}  // namespace lanshan::admin
