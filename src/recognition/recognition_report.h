#pragma once
// The upward report of recognised persons: the chosen persons of PERB.DBF,
// in the order of the grid, copied whole into the recognition report file
// (with its memo file) at drive A or in the EMAIL folder, and their photos copied
// into a new folder "nnn_YYYYMDhhmmss认定照片" of the EMAIL folder, wherever
// the file went. At a top-level unit every CODE's unit part becomes the
// unit's three digits and "000"; elsewhere the records are exact copies.
//
// The choice lives in memory: PERB.DBF is never marked or changed by a
// report, so a report broken off anywhere loses nobody. The report file is
// composed under a work name beside its place (codes rewritten there) and
// put in place whole; the end message is given only when the file and
// every photo found are written.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "data/upload_file_names.h"
#include "platform/places.h"
#include "table/table.h"

namespace lanshan::recognition {

struct ReportOutcome {
  enum class Kind {
    Written,    // file, codes and photos written: `message` is the end message
    Cancelled,  // the overwrite question was answered Cancel; nothing written
    Failed,     // `message` says why: nothing was put in place, or the file
                // was and a photo could not be copied
  };
  Kind kind = Kind::Failed;
  std::string message;
  std::filesystem::path reportFile;
  std::optional<std::filesystem::path> photoFolder;
  std::size_t records = 0;
  std::size_t photos = 0;
};

class RecognitionReport {
 public:

  using Ask = std::function<bool(const std::string& question)>;
  using Clock = std::function<data::ClockReading()>;

  RecognitionReport(const platform::Places& places, const data::FolderSettings& folders,
                    std::string unitCode, Clock clock);

  // Writes the records `recnos` of `perb`, in that order, to the place.
  ReportOutcome write(const table::Table& perb, const std::vector<std::uint32_t>& recnos,
                      data::ExchangePlace place, const Ask& overwrite) const;

  // A unit whose code has three characters, or "000" as characters 4-6.
  static bool isTopLevel(std::string_view unitCode);
  // The CODE a top-level unit reports: its three digits, "000", then
  // characters 7 on as stored.
  static std::string reportedCode(std::string_view code, std::string_view unitCode);
  // "nnn_" + year + month + day (no leading zeros) + hhmmss + "认定照片";
  // nullopt for a unit code whose first three characters are not digits.
  static std::optional<std::string> photoFolderName(std::string_view unitCode,
                                                    const data::ClockReading& now);
  static data::ClockReading systemClock();
  static std::string overwriteQuestion(data::ExchangePlace place);
  static std::string endMessage();

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
  std::string unitCode_;
  Clock clock_;
};

}  // namespace lanshan::recognition
