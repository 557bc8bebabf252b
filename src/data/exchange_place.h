#pragma once
// The two places where exchange files travel between installations: drive
// "A:\" (on Linux the folder A of the installation, which may be a link to
// a removable medium) and the installation's EMAIL folder; and the phrases
// with which questions and end messages name the chosen place.
#include <string>

#include "data/login_state.h"

namespace lanshan::data {

enum class ExchangePlace { DriveA, Email };

// Where a text names the place.
enum class PlacePhrase {
  Question,          // overwrite questions: "软盘A:\内" / "本系统所在目录下EMAIL文件夹内"
  EndMessage,        // end messages of most uploads and the export
  UploadEndMessage,  // the end message of the basic unit's upload
  DistributionEnd,   // the end messages of the unit distribution
};

struct ExchangePlaces {
  // The logical folder of the place: "A:\" or the EMAIL folder setting.
  static std::string folder(ExchangePlace place, const FolderSettings& folders);
  static std::string phrase(ExchangePlace place, PlacePhrase use);
};

}  // namespace lanshan::data
