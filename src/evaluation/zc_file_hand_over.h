#pragma once
// What ZHB_COMBO in the mode "ZC_FILE" hands to the issue of documents for
// passed junior applicants (TOPRN): the condition that chose them, how many
// met it at "确认", the level text and the committee's name.
//
// The condition is LEVEL "03", SPECGRP the chosen committee, TPRESULT "1"
// and ZC_FILENO blank, with no test on CODE (unnumbered applicants take
// part). The receiver reads PERBASE.DBF itself, shared and in record order,
// under this condition, and may apply it again as often as it needs while
// it is open: the dialog holds the condition unchanged until the receiver
// returns. A further "确认" makes a new hand-over, so applicants given a
// document number meanwhile are no longer chosen.
//
// The receiver is given to ZHB_COMBO by whoever opens it in that mode
// (the documents' FWSELECT): openZhbCombo(ctx, "ZC_FILE", parent, receiver).
#include <cstdint>
#include <functional>
#include <string>

#include "evaluation/result_condition.h"

class QWidget;

namespace lanshan::evaluation {

struct ZcFileHandOver {
  ResultCondition condition;
  std::uint32_t count = 0;  // at least 1
  std::string levelname;    // the name of level "03" and "  （所有类，按专业顺序）"
  std::string specgrpname;  // empty when the committee is not found
};

// Opens the receiver modally over the dialog and returns when it closes.
using ZcFileReceiver = std::function<void(const ZcFileHandOver& handOver, QWidget* dialog)>;

}  // namespace lanshan::evaluation
