#pragma once
#include <stdexcept>
#include <string>

namespace lanshan::kit {

// A fault in a table source: names the file and the line (0 when the fault
// is not on one line, e.g. a file that cannot be read).
class SourceError : public std::runtime_error {
 public:
  SourceError(std::string file, int line, const std::string& problem)
      : std::runtime_error(describe(file, line, problem)), file_(std::move(file)), line_(line) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }

 private:
  static std::string describe(const std::string& file, int line, const std::string& problem) {
    if (line <= 0) return file + ": " + problem;
    return file + ":" + std::to_string(line) + ": " + problem;
  }
  std::string file_;
  int line_;
};

}  // namespace lanshan::kit
