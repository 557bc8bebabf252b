#pragma once
// Runs a shell command, for the tests that call programs no one here wrote
// (the Python readers and writers of dBASE files).
#include <string>

namespace lanshan::testing {

// The system's Python, where python3-dbf and python3-dbfread are installed.
inline constexpr const char* kSystemPython = "/usr/bin/python3";

// The command's standard output; its exit status in *status (-1 when it
// could not be started).
std::string runCommand(const std::string& command, int* status);

// A path quoted for the shell (paths of the tests hold no quote).
std::string shellQuoted(const std::string& path);

}  // namespace lanshan::testing
