/*
 * Turns an exchange place into native paths and tests whether it takes files. The two require
 * functions wrap the optional results of `of` and `file`, so callers get either a usable path or
 * an ExchangeStop carrying the operator's message. Whether a folder is writable is found by
 * creating a file in it, not by reading permissions.
 */
#include "data/exchange_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <system_error>

#include "data/exchange_stop.h"
#include "platform/received_path.h"

namespace lanshan::data {

std::optional<std::filesystem::path> ExchangeFolder::of(const platform::Places& places,
                                                        const FolderSettings& folders,
                                                        ExchangePlace place) {
  return places.resolve(ExchangePlaces::folder(place, folders));
}

std::optional<std::filesystem::path> ExchangeFolder::file(const platform::Places& places,
                                                          const FolderSettings& folders,
                                                          ExchangePlace place,
                                                          std::string_view name) {
  // The name is joined without a separator, so the folder text must already end in one, as "A:\"
  // does.
  return platform::receivedPath(places, ExchangePlaces::folder(place, folders) + std::string(name));
}

bool ExchangeFolder::writable(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error_code form turns a failed check, such as an unreadable medium, into false instead of
  // an exception.
  if (!std::filesystem::is_directory(folder, ec)) return false;
  // The process number keeps running programs apart and the counter keeps calls within one apart,
  // so probes do not meet under one name.
  static std::atomic<unsigned> counter{0};
  const auto probe = folder / (".lanshan-probe-" + std::to_string(::getpid()) + "-" +
                               std::to_string(counter++));
  // O_EXCL makes the call fail when the name exists, so the probe never opens or empties a file
  // already there.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  // A failed removal is ignored: the file could be made, which is all the answer depends on.
  std::filesystem::remove(probe, ec);
  return true;
}

std::string ExchangeFolder::unwritableMessage(ExchangePlace place) {
  if (place == ExchangePlace::DriveA)
    return ExchangePlaces::phrase(place, PlacePhrase::Question) +
           "无法写入数据！\n\n请确认软盘已经插入，并且没有写保护。";
  return ExchangePlaces::phrase(place, PlacePhrase::Question) +
         "无法写入数据！\n\n请确认该文件夹存在，并且可以写入。";
}

std::filesystem::path ExchangeFolder::requireWritable(const platform::Places& places,
                                                     const FolderSettings& folders,
                                                     ExchangePlace place) {
  auto folder = of(places, folders, place);
  // The missing path is tested first, since the probe needs a real folder. The answer holds for
  // this moment only; a later write can still fail and needs its own check.
  if (!folder || !writable(*folder)) throw ExchangeStop{unwritableMessage(place)};
  return *folder;
}

std::filesystem::path ExchangeFolder::requireFile(const platform::Places& places,
                                                 const FolderSettings& folders,
                                                 ExchangePlace place, std::string_view name) {
  auto path = file(places, folders, place, name);
  // Only a path that cannot be made stops here; the folder itself is not probed, though the
  // message is the same.
  if (!path) throw ExchangeStop{unwritableMessage(place)};
  return *path;
}

}  // namespace lanshan::data
