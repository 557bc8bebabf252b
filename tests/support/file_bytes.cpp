/*
 * Reads a whole file in binary mode; a stream that could not open yields an empty string.
 */
#include "support/file_bytes.h"

#include <fstream>
#include <iterator>

namespace lanshan::testing {

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace lanshan::testing
