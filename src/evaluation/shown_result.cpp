/*
 * Gathers what the navigator displays into plain strings and names each one for the bound boxes.
 * of() takes the position, record, option and audit state from the navigation, and goes to the
 * store only for the specialty name.
 */
#include "evaluation/shown_result.h"

#include "evaluation/bag_number.h"
#include "evaluation/result_navigation.h"
#include "evaluation/result_store.h"
#include "text/strings.h"

namespace lanshan::evaluation {

ShownResult ShownResult::of(const ResultNavigation& navigation, const ResultStore& store,
                            bool withSpecialty) {
  ShownResult s;
  s.serialno = std::to_string(navigation.serial());
  const table::Record* r = navigation.shown();
  // Without a record only the position is filled; the texts stay empty and the tick stays off.
  if (!r) return s;
  s.code = text::trimRight(r->text("CODE"));
  s.company = text::trimRight(r->text("COMPANY"));
  s.name = text::trimRight(r->text("NAME"));
  s.bagno = bagNumber(r->text("CODE"));
  if (withSpecialty)
    s.specialty = store.specialtyName(text::trim(r->text("DSPEC"))).value_or(std::string());
  // These texts must match the values of the form's two option buttons. None leaves the option
  // empty, which checks neither.
  switch (navigation.chosen()) {
    case ResultOption::First:
      s.option = "1";
      break;
    case ResultOption::Second:
      s.option = "2";
      break;
    case ResultOption::None:
      break;
  }
  s.audited = navigation.audited();
  return s;
}

const data::DraftFields<ShownResult>& ShownResult::fields() {
  using F = data::DraftFields<ShownResult>;
  // The list is built once, on first use, and its names are the keys by which boxes find their
  // values.
  static const F fields{
      F::text("SERIALNO", &ShownResult::serialno), F::text("CODE", &ShownResult::code),
      F::text("COMPANY", &ShownResult::company),   F::text("NAME", &ShownResult::name),
      F::text("DSPEC", &ShownResult::specialty),   F::text("BAGNO", &ShownResult::bagno),
      F::text("RESULT", &ShownResult::option),     F::tick("AUDITED", &ShownResult::audited),
  };
  return fields;
}

}  // namespace lanshan::evaluation
