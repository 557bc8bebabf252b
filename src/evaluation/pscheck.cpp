/*
 * Sets up the shared vote navigator in the audit role; all behaviour comes from the base class.
 */
#include "evaluation/pscheck.h"

namespace lanshan::evaluation {

Pscheck::Pscheck(ui::Context& ctx, const ResultCondition& condition, std::uint32_t total,
                 QWidget* parent)
    : VoteNavigator(ctx, "PSCHECK", "评审结果审核", VoteNavigation::Role::Audit, condition,
                    total, parent) {}

}  // namespace lanshan::evaluation
