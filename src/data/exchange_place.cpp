/*
 * Maps an exchange place to its folder path or to its wording in operator messages, without state;
 * a place other than DriveA counts as the EMAIL folder.
 */
#include "data/exchange_place.h"

namespace lanshan::data {

std::string ExchangePlaces::folder(ExchangePlace place, const FolderSettings& folders) {
  return place == ExchangePlace::DriveA ? "A:\\" : folders.email_path;
}

std::string ExchangePlaces::phrase(ExchangePlace place, PlacePhrase use) {
  const bool a = place == ExchangePlace::DriveA;
  // The EMAIL wordings of EndMessage and UploadEndMessage differ by one character, 的, so the two
  // cannot share a case.
  switch (use) {
    case PlacePhrase::Question:
      return a ? "软盘A:\\内" : "本系统所在目录下EMAIL文件夹内";
    case PlacePhrase::EndMessage:
      return a ? "软盘A:\\内。" : "本系统所在目录下EMAIL文件夹内。";
    case PlacePhrase::UploadEndMessage:
      return a ? "软盘A:\\内。" : "本系统所在目录下的EMAIL文件夹内。";
    case PlacePhrase::DistributionEnd:
      return a ? " A:\\盘。" : "本系统所在目录下的 EMAIL\\ 文件夹内！";
  }
  return {};
}

}  // namespace lanshan::data
