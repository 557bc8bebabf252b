#include "terminal_password.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace lanshan::kit {
namespace {

std::optional<std::string> readLine(const std::string& prompt, bool terminal) {
  termios saved{};
  if (terminal) {
    std::cerr << prompt << std::flush;
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  const bool got = static_cast<bool>(std::getline(std::cin, line));
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    std::cerr << '\n';
  }
  if (!got) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::optional<std::string> askPassword(const std::string& prompt) {
  const bool terminal = isatty(STDIN_FILENO) != 0;
  auto first = readLine(prompt + ": ", terminal);
  if (!first || !terminal) return first;
  auto again = readLine("Again: ", terminal);
  if (!again || *again != *first) {
    std::cerr << "The two entries differ.\n";
    return std::nullopt;
  }
  return first;
}

}  // namespace lanshan::kit
