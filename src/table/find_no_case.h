#pragma once
#include <filesystem>
#include <optional>

namespace lanshan::table::detail {

// The existing file at `file`, or the one in the same folder whose name
// differs only in the case of ASCII letters (files made on other systems
// may carry lower-case names); nullopt when there is none.
std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& file);

// `file` with its extension replaced, found whatever its case, or the
// upper-case form when none exists.
std::filesystem::path siblingNoCase(const std::filesystem::path& file, const char* upperExt);

}  // namespace lanshan::table::detail
