/*
 * Reads a password from standard input; on a terminal the echo is off and the entry is asked for
 * twice. askPassword tests once whether the input is a terminal and passes the answer to readLine,
 * which saves the terminal settings, reads one line and puts them back. The saved settings sit at
 * file scope because the signal handler needs them too.
 */
#include "terminal_password.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace lanshan::kit {
namespace {

termios savedTerminal{};

// An interrupt while the echo is off must not leave the terminal silent.
extern "C" void restoreAndQuit(int) {
  tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
  // 130 is 128 plus 2, the number of SIGINT, as shells report it.
  _exit(130);
}

std::optional<std::string> readLine(const std::string& prompt, bool terminal) {
  if (terminal) {
    std::cerr << prompt << std::flush;
    tcgetattr(STDIN_FILENO, &savedTerminal);
    std::signal(SIGINT, restoreAndQuit);
    termios quiet = savedTerminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string line;
  const bool got = static_cast<bool>(std::getline(std::cin, line));
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
    std::signal(SIGINT, SIG_DFL);
    std::cerr << '\n';
  }
  if (!got) return std::nullopt;
  // Input with CRLF line ends arrives as "abc\r"; the password is "abc".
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
