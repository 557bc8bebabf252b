#pragma once
// The record a display was opened on: read shared through the applicant
// store, or, when the number no longer holds a live record (a pack
// elsewhere since the list was read), nothing, with the operator told.
#include <cstdint>
#include <optional>

#include "table/record.h"
#include "ui/context.h"

class QWidget;

namespace lanshan::applicants {

// `loaded` becomes false when the record cannot be shown (the operator has
// been told why).
std::optional<table::Record> readDisplayedRecord(ui::Context& ctx, QWidget* parent,
                                                std::uint32_t recno, bool& loaded);

}  // namespace lanshan::applicants
