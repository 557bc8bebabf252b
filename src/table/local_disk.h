#pragma once
// Whether a file lies on a filesystem of a local disk, where whatever
// another process does to it is seen at once: a read sees what was written,
// a watch of a folder hears of each change. On a network filesystem
// neither holds without asking the server again.
#include <filesystem>

namespace lanshan::table {

bool onLocalDisk(int fd);
bool onLocalDisk(const std::filesystem::path& path);

}  // namespace lanshan::table
