#pragma once
// The upward applicant files. A department, district or bureau writes the
// chosen unnumbered applicants to its person file (PERnnn.DBF or
// Pdddddd.DBF) beside a copy of its own-unit table (COMPnnn.DBF or
// Cdddddd.DBF) and copies their photos into a new folder of the EMAIL
// folder; a basic unit writes them to PER000.DBF. The person file has the
// structure of PERBASE.DBF with the 35-field set filled and every other
// field empty; nothing is written into PERBASE.DBF.
//
// Nothing is written before the place has been tried, and each file is
// written whole under another name and put in place when complete, so a
// failed upload never leaves a half-written file under the real name. An
// applicant whose ID or name cannot make a safe file name goes without
// his photo.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "data/upload_file_names.h"
#include "exchange/upload_candidates.h"
#include "platform/places.h"

namespace lanshan::exchange {

enum class UploadKind {
  Department,  // TOFLPY1: to the level above, with the companion file and photos
  BasicUnit,   // TOFLPY2: PER000.DBF
};

struct UploadRequest {
  UploadKind kind = UploadKind::BasicUnit;
  data::ExchangePlace place = data::ExchangePlace::DriveA;
  std::vector<UploadCandidate> shown;  // the list as it was shown
  std::vector<std::size_t> chosen;     // positions in it, in list order
};

struct UploadOutcome {
  enum class Kind {
    Written,    // the person file is in place: `message` is the end message
    Cancelled,  // the overwrite question was answered Cancel
    Failed,     // nothing more was written: `message` says why
  };
  Kind kind = Kind::Failed;
  std::string message;
  std::string personFile;
  std::string companionFile;  // the department's upload only
  std::optional<std::filesystem::path> photoFolder;
  std::size_t records = 0;
  std::size_t photos = 0;
};

class UpwardUpload {
 public:
  // Asked when the person file exists at the place; true to overwrite.
  using Ask = std::function<bool(const std::string& question)>;
  using Clock = std::function<data::ClockReading()>;

  UpwardUpload(const platform::Places& places, const data::FolderSettings& folders,
               std::string unitCode, Clock clock = systemClock);

  UploadOutcome run(const UploadRequest& request, const Ask& overwrite) const;

  static data::ClockReading systemClock();
  static std::string overwriteQuestion(UploadKind kind, data::ExchangePlace place,
                                       const std::string& personFile);
  static std::string endMessage(UploadKind kind, data::ExchangePlace place,
                                const std::string& companionFile, const std::string& personFile);

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
  std::string unitCode_;
  Clock clock_;
};

}  // namespace lanshan::exchange
