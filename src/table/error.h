#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace lanshan::table {

enum class ErrorKind {
  NotFound,     // the file does not exist
  Locked,       // an exclusive open met another handle, or the reverse
  Corrupt,      // the file's bytes do not make a valid table
  Io,           // the operating system refused a read or write
  Encoding,     // text that GBK cannot hold, or bytes that are not GBK
  NoSuchField,  // a field name the table does not have
  WrongType,    // a value of the wrong kind for the field
  OutOfRange,   // a record number past the end
  NotExclusive  // pack or zap on a table not opened exclusively
};

// Every failure of the engine. what() is a complete sentence for the
// operator, in Chinese, that names the file.
class TableError : public std::runtime_error {
 public:
  TableError(ErrorKind kind, std::filesystem::path file, const std::string& message)
      : std::runtime_error(message), kind_(kind), file_(std::move(file)) {}
  ErrorKind kind() const { return kind_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  ErrorKind kind_;
  std::filesystem::path file_;
};

}  // namespace lanshan::table
