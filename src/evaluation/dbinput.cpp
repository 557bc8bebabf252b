/*
 * Hands the dbinput design to ResultNavigator, so the entry form differs from the audit form only
 * in its design.
 */
#include "evaluation/dbinput.h"

#include "evaluation/navigator_designs.h"

namespace lanshan::evaluation {

Dbinput::Dbinput(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
                 QWidget* parent)
    : ResultNavigator(ctx, NavigatorDesigns::dbinput(), condition, total, parent) {}

}  // namespace lanshan::evaluation
