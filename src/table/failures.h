#pragma once
// The engine's failures, each a sentence for the operator that names the file.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "table/error.h"

namespace lanshan::table::detail {

std::string fileLabel(const std::filesystem::path& file);  // the file name, as UTF-8

[[noreturn]] void failNotFound(const std::filesystem::path& file);
[[noreturn]] void failMemoMissing(const std::filesystem::path& table,
                                  const std::filesystem::path& memo);
// "表文件“X.DBF”已损坏：<why>。"
[[noreturn]] void failCorrupt(const std::filesystem::path& file, std::string_view why);
[[noreturn]] void failMemoCorrupt(const std::filesystem::path& memo, std::string_view why);
// The table and its memo file carry the marks of two different pairs.
[[noreturn]] void failNotAPair(const std::filesystem::path& table, const std::filesystem::path& memo);
[[noreturn]] void failMemoTooLong(const std::filesystem::path& memo);
// errnum from the failed call.
[[noreturn]] void failIo(const std::filesystem::path& file, std::string_view doing, int errnum);
[[noreturn]] void failLockedByOthers(const std::filesystem::path& file);
[[noreturn]] void failLockedExclusive(const std::filesystem::path& file);
// A byte range of the table stayed locked by another program for `waited`:
// "表文件“X.DBF”正被其他程序使用（<holder>锁定了其中的数据），…". `holder` names
// the holding process when the system tells it, else empty.
[[noreturn]] void failRangeBusy(const std::filesystem::path& file, std::string_view doing,
                                const std::string& holder, std::chrono::milliseconds waited);
[[noreturn]] void failNoSuchField(const std::filesystem::path& file, std::string_view field);
// recno 0: a record not yet stored, which the message does not name.
[[noreturn]] void failNotGbkStored(const std::filesystem::path& file, std::string_view field,
                                   std::uint32_t recno);
[[noreturn]] void failNotGbkValue(const std::filesystem::path& file, std::string_view field);
[[noreturn]] void failWrongType(const std::filesystem::path& file, std::string_view field,
                                std::string_view why);
[[noreturn]] void failOutOfRange(const std::filesystem::path& file, std::uint32_t recno);
[[noreturn]] void failNotExclusive(const std::filesystem::path& file, std::string_view doing);
[[noreturn]] void failClosed(const std::filesystem::path& file);

}  // namespace lanshan::table::detail
