#pragma once
// A file's bytes, to show that a refusal changed nothing or that two ways of
// writing leave the same file; empty for a file that is not there.
#include <filesystem>
#include <string>

namespace lanshan::testing {

std::string fileBytes(const std::filesystem::path& file);

}  // namespace lanshan::testing
