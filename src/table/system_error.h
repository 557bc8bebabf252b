#pragma once
// What the operating system's error code means, as a clause for the
// operator's messages ("磁盘空间不足"). The common causes are told in words;
// any other keeps its number beside a general sentence, so that it can
// still be looked up.
#include <string>

namespace lanshan::table {

std::string systemErrorText(int errnum);

}  // namespace lanshan::table
