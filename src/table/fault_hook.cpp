/*
 * Keeps one process-wide hook, which setFaultHook replaces and faultPoint calls with the point's
 * name when one is set.
 */
#include "table/fault_hook.h"

#include <utility>

namespace lanshan::table {
namespace {

FaultHook& hook() {
  static FaultHook h;
  return h;
}

}  // namespace

void setFaultHook(FaultHook h) { hook() = std::move(h); }

namespace detail {

void faultPoint(std::string_view point) {
  if (const FaultHook& h = hook()) h(point);
}

}  // namespace detail
}  // namespace lanshan::table
