#pragma once
// The file in which a department reports its recognised persons upward,
// PERBRT.DBF (with PERBRT.FPT), at drive A or in the EMAIL folder: the same
// name at every installation. The receipt takes these fields of each
// record and no other; the file must carry them, and nothing more.
#include <string>
#include <vector>

namespace lanshan::recognition {

struct RecognitionReportFile {
  static constexpr const char* kName = "PERBRT.DBF";
  // The fields the receipt copies into PERB.DBF, by name.
  static const std::vector<std::string>& takenFields();
};

}  // namespace lanshan::recognition
