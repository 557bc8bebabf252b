/*
 * Runs a command line through popen and gathers its standard output in blocks of up to 4096 bytes
 * until the pipe ends; pclose then waits for the command and gives the status.
 */
#include "support/command.h"

#include <cstdio>

namespace lanshan::testing {

std::string runCommand(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) {
    *status = -1;
    return out;
  }
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
  *status = ::pclose(pipe);
  return out;
}

std::string shellQuoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace lanshan::testing
