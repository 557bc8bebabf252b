/*
 * Hands the dbcheck design to ResultNavigator, which does all the work on the condition and total
 * it is given.
 */
#include "evaluation/dbcheck.h"

#include "evaluation/navigator_designs.h"

namespace lanshan::evaluation {

Dbcheck::Dbcheck(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
                 QWidget* parent)
    : ResultNavigator(ctx, NavigatorDesigns::dbcheck(), condition, total, parent) {}

}  // namespace lanshan::evaluation
