/*
 * Derives file and folder names from a unit code, returning nullopt when the code does not fit.
 * Person, companion and photo names go through usable(), which trims the code and checks its
 * characters and length; isTopLevel() then picks the short or the long form. byFirstThree() has
 * its own, looser test and does not look at the total length.
 */
#include "data/upload_file_names.h"

#include <cstdio>
#include <ctime>

#include "platform/safe_names.h"
#include "text/strings.h"

namespace lanshan::data {
namespace {

std::optional<std::string> usable(std::string_view unitCode) {
  std::string code = text::trim(unitCode);
  if (!platform::isSafeCode(code)) return std::nullopt;
  if (code.size() != 3 && code.size() != 6 && code.size() != 9) return std::nullopt;
  return code;
}

std::string twoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

}  // namespace

// The tm structure counts years from 1900 and months from 0, hence the two corrections.
ClockReading ClockReading::now() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// "123" and "123000" are top-level; "123456" and "123000000" are not. Only the length and the
// zeros are tested, so callers check the code itself separately.
bool UploadFileNames::isTopLevel(std::string_view unitCode) {
  const std::string code = text::trim(unitCode);
  if (code.size() == 3) return true;
  return code.size() == 6 && code.compare(3, 3, "000") == 0;
}

std::optional<std::string> UploadFileNames::byFirstThree(std::string_view stem,
                                                        std::string_view unitCode) {
  const std::string code = text::trim(unitCode);
  if (code.size() < 3) return std::nullopt;
  for (std::size_t i = 0; i < 3; ++i)
    if (code[i] < '0' || code[i] > '9') return std::nullopt;
  // The stem "EDATE" with code "123456" gives EDATE123.DBF.
  return std::string(stem) + code.substr(0, 3) + ".DBF";
}

std::optional<std::string> UploadFileNames::memberFile(std::string_view unitCode) {
  return byFirstThree("EXP", unitCode);
}

bool UploadFileNames::isUsable(std::string_view unitCode) { return usable(unitCode).has_value(); }

std::optional<std::string> UploadFileNames::personFile(std::string_view unitCode) {
  auto code = usable(unitCode);
  if (!code) return std::nullopt;
  // "123000" gives PER123.DBF, while "123456" gives P123456.DBF.
  return isTopLevel(*code) ? "PER" + code->substr(0, 3) + ".DBF" : "P" + *code + ".DBF";
}

std::optional<std::string> UploadFileNames::companionFile(std::string_view unitCode) {
  auto code = usable(unitCode);
  if (!code) return std::nullopt;
  return isTopLevel(*code) ? "COMP" + code->substr(0, 3) + ".DBF" : "C" + *code + ".DBF";
}

std::optional<std::string> UploadFileNames::photoFolder(std::string_view unitCode,
                                                        const ClockReading& now) {
  auto code = usable(unitCode);
  if (!code) return std::nullopt;
  // Code "123456" on 7 March 2024 at 09:05:02 gives "123_202437090502选照片".
  return code->substr(0, 3) + "_" + std::to_string(now.year) + std::to_string(now.month) +
         std::to_string(now.day) + twoDigits(now.hour) + twoDigits(now.minute) +
         twoDigits(now.second) + "选照片";
}

}  // namespace lanshan::data
