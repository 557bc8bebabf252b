#pragma once
// How the dispatcher hands a received applicant file to the receipt audit
// (PCHECK): the sender, "NONE" for a basic unit's file and for the unit's
// own upward file, else the trimmed code of the sending department; and the
// file's full path (perb_name). The audit opens, checks and counts the file
// itself, and returns when it has closed; it changes nothing of the
// dispatcher's.
#include <filesystem>
#include <functional>
#include <string>

#include "exchange/receipt_numbering.h"  // kSenderNone

namespace lanshan::exchange {

using ReceiptHandOver =
    std::function<void(const std::string& sender, const std::filesystem::path& perbName)>;

}  // namespace lanshan::exchange
