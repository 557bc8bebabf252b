#pragma once
// What the applicant forms show after a save: the error lines in MESSSHOW
// "错误信息", the eligibility refusal, or the table's failure; nothing when
// the applicant was stored.
#include "applicants/entry_save_store.h"
#include "ui/interaction.h"

class QWidget;

namespace lanshan::applicants {

// True when the applicant was stored.
bool showSaveOutcome(ui::Interaction& interaction, QWidget* parent, const EntrySaveOutcome& out);

}  // namespace lanshan::applicants
