#pragma once
// Runs the tool lanshan-kit of this build as an office runs it, with no
// terminal to type on.
#include <cstdio>
#include <filesystem>
#include <string>

namespace lanshan::testing {

inline const std::filesystem::path& kitTool() {
  static const std::filesystem::path tool = std::filesystem::path(LANSHAN_BINARY_DIR) / "install" / "lanshan-kit";
  return tool;
}

struct Run {
  int status;
  std::string output;  // standard output and error together
};

inline Run runKit(const std::string& arguments) {
  const std::string command = "'" + kitTool().string() + "' " + arguments + " </dev/null 2>&1";
  Run r{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (const auto n = fread(buffer, 1, sizeof buffer, pipe)) r.output.append(buffer, n);
  r.status = pclose(pipe);
  return r;
}

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace lanshan::testing
