/*
 * Composes the receiver's file names from a unit or department code. The methods that give a name
 * pass the code through usable(), by way of byDistrict() where the first three characters are
 * enough, and a code refused there ends as nullopt. isTopLevelReceiver() looks only at length and
 * characters, and ownUpwardFile() chooses its form by it.
 */
#include "data/receive_file_names.h"

#include "platform/safe_names.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

// The trimmed code when it may go into a name.
std::optional<std::string> usable(std::string_view code) {
  std::string c = text::trim(code);
  // The minimum of three lets byDistrict() cut a full district from whatever passes here.
  if (c.size() < 3 || !platform::isSafeCode(c)) return std::nullopt;
  return c;
}

std::optional<std::string> byDistrict(std::string_view code, const char* prefix) {
  const auto c = usable(code);
  if (!c) return std::nullopt;
  return std::string(prefix) + c->substr(0, 3) + ".DBF";
}

}  // namespace

bool ReceiveFileNames::isTopLevelReceiver(std::string_view unitCode) {
  const std::string c = text::trim(unitCode);
  // The length is tested first because compare() throws when its start lies past the end; a code
  // of 4 or 5 characters is not top-level.
  return c.size() == 3 || (c.size() >= 6 && c.compare(3, 3, "000") == 0);
}

std::optional<std::string> ReceiveFileNames::departmentFile(std::string_view departmentCode) {
  const auto c = usable(departmentCode);
  if (!c) return std::nullopt;
  return "P" + *c + ".DBF";
}

// 810000 gives PER810.DBF, 810101 gives P810101.DBF.
std::optional<std::string> ReceiveFileNames::ownUpwardFile(std::string_view unitCode) {
  if (isTopLevelReceiver(unitCode)) return byDistrict(unitCode, "PER");
  return departmentFile(unitCode);
}

std::optional<std::string> ReceiveFileNames::numbersReturn(std::string_view unitCode) {
  return byDistrict(unitCode, "PER");
}

std::optional<std::string> ReceiveFileNames::testReturn(std::string_view unitCode) {
  return byDistrict(unitCode, "TEST");
}

std::optional<std::string> ReceiveFileNames::evaluationReturn(std::string_view unitCode) {
  return byDistrict(unitCode, "TPRE");
}

std::optional<std::string> ReceiveFileNames::authorisedExport(std::string_view unitCode) {
  return byDistrict(unitCode, "SPERB");
}

}  // namespace lanshan::data
