/*
 * Sets up the shared result navigator with the pginput design; all behaviour comes from the base
 * class.
 */
#include "evaluation/pginput.h"

#include "evaluation/navigator_designs.h"

namespace lanshan::evaluation {

Pginput::Pginput(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
                 QWidget* parent)
    : ResultNavigator(ctx, NavigatorDesigns::pginput(), condition, total, parent) {}

}  // namespace lanshan::evaluation
