#pragma once
// What the save of the applicant forms reads: the form's draft.
#include "data/applicant_draft.h"

namespace lanshan::applicants {

using EntrySaveInput = data::ApplicantDraft;
using EntryEducation = data::ApplicantEducation;

}  // namespace lanshan::applicants
