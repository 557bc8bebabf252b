#pragma once
// What a result navigator shows of the applicant it stands on, as a draft
// whose fields its boxes are bound to by name: the position, the number,
// unit, name, specialty (the name of DSPEC in SPEFIELD.DBF, empty for a
// code it does not hold) and bag number, the option the result shows
// ("1" the first, "2" the second, empty for neither) and whether the
// result is audited.
#include <string>

#include "data/draft_fields.h"

namespace lanshan::evaluation {

class ResultNavigation;
class ResultStore;

struct ShownResult {
  std::string serialno;
  std::string code;
  std::string company;
  std::string name;
  std::string specialty;
  std::string bagno;
  std::string option;
  bool audited = false;

  // The specialty is looked up only when asked for (the ability test's
  // navigators show it); throws table::TableError when SPEFIELD.DBF cannot
  // be read.
  static ShownResult of(const ResultNavigation& navigation, const ResultStore& store,
                        bool withSpecialty);
  static const data::DraftFields<ShownResult>& fields();
};

}  // namespace lanshan::evaluation
