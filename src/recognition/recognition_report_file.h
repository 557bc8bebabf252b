#pragma once
// The file in which a department reports its recognised persons upward
// (named in data/'s catalogue, with its memo file), at drive A or in the
// EMAIL folder. The receipt takes these fields of each
// record and no other; the file must carry them, and nothing more.
#include <string>
#include <vector>

namespace lanshan::recognition {

struct RecognitionReportFile {
  // The fields the receipt copies into PERB.DBF, by name.
  static const std::vector<std::string>& takenFields();
};

}  // namespace lanshan::recognition
