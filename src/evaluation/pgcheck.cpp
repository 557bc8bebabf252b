/*
 * Sets up the shared result navigator with the pgcheck design; all behaviour comes from the base
 * class.
 */
#include "evaluation/pgcheck.h"

#include "evaluation/navigator_designs.h"

namespace lanshan::evaluation {

Pgcheck::Pgcheck(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
                 QWidget* parent)
    : ResultNavigator(ctx, NavigatorDesigns::pgcheck(), condition, total, parent) {}

}  // namespace lanshan::evaluation
