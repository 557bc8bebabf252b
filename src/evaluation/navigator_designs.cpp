/*
 * Builds the four descriptions from which a ResultNavigator is set up, pairing a result rule with
 * a role, a stepping order and the boxes that identify the applicant. The test designs share one
 * set of boxes and the review designs another, so a change to either set shows in both maintenance
 * and audit.
 */
#include "evaluation/navigator_designs.h"

#include "data/perbase.h"

namespace lanshan::evaluation {
namespace {

using Identity = ResultNavigator::Identity;
using Role = ResultNavigation::Role;

// The width comes from PERBASE's own field, so the box follows the table's definition.
Identity stored(const char* name, const char* caption) {
  return {name, caption, data::Perbase::width(name)};
}

std::vector<Identity> testIdentity() {
  // The specialty's name is 24 bytes in SPEFIELD.DBF.
  return {stored("CODE", "编号"),
          stored("COMPANY", "单位"),
          stored("NAME", "姓名"),
          {"DSPEC", "专业", 24}};
}

// BAGNO has its width written out here instead of being looked up through stored().
std::vector<Identity> reviewIdentity() { return {{"BAGNO", "袋号", 4}, stored("NAME", "姓名")}; }

}  // namespace

ResultNavigator::Design NavigatorDesigns::dbinput() {
  return {"DBINPUT",      "水平能力测试结果维护",  &ResultRule::abilityTest(),
          Role::Maintain, ApplicantOrder::Dbmdstr, "测试结果",
          testIdentity()};
}

ResultNavigator::Design NavigatorDesigns::dbcheck() {
  return {"DBCHECK",     "水平能力测试结果审核", &ResultRule::abilityTest(),
          Role::Audit,   ApplicantOrder::Record, "测试结果",
          testIdentity()};
}

ResultNavigator::Design NavigatorDesigns::pginput() {
  return {"PGINPUT",       "破格评议结果维护",     &ResultRule::exceptionalReview(),
          Role::Maintain,  ApplicantOrder::Record, "结论",
          reviewIdentity()};
}

ResultNavigator::Design NavigatorDesigns::pgcheck() {
  return {"PGCHECK",       "破格评议结果审核",     &ResultRule::exceptionalReview(),
          Role::Audit,     ApplicantOrder::Record, "结论",
          reviewIdentity()};
}

}  // namespace lanshan::evaluation
