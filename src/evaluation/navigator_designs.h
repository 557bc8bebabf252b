#pragma once
// What the four result navigators show: their names and captions, the
// boxes that name the applicant, the result and the order they step in.
// The ability test's navigators step in the order DBMDSTR (maintenance)
// and in record order (audit); the exceptional review's both in record
// order.
#include "evaluation/result_navigator.h"

namespace lanshan::evaluation {

struct NavigatorDesigns {
  static ResultNavigator::Design dbinput();
  static ResultNavigator::Design dbcheck();
  static ResultNavigator::Design pginput();
  static ResultNavigator::Design pgcheck();
};

}  // namespace lanshan::evaluation
