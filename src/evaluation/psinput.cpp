/*
 * Sets up the shared vote navigator in the maintenance role; all behaviour comes from the base
 * class.
 */
#include "evaluation/psinput.h"

namespace lanshan::evaluation {

Psinput::Psinput(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
                 QWidget* parent)
    : VoteNavigator(ctx, "PSINPUT", "评审结果维护", VoteNavigation::Role::Maintain, condition,
                    total, parent) {}

}  // namespace lanshan::evaluation
