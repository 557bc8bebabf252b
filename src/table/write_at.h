#pragma once
// Writing bytes at a place in an open file for the engine's table, memo and
// new-table files.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace lanshan::table::detail {

// Writes all n bytes at offset, going on after a short or interrupted write;
// a failure names `path`.
void writeAt(int fd, const std::filesystem::path& path, const char* data, std::size_t n,
             std::uint64_t offset);

}  // namespace lanshan::table::detail
