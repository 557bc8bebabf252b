/*
 * Maps one applicant record to the ballot's fields, shortening the number to a bag number and
 * putting the two results into words.
 */
#include "evaluation/ps_ballot.h"

#include "evaluation/bag_number.h"
#include "evaluation/result_wording.h"

namespace lanshan::evaluation {

PsBallot::Row PsBallot::row(const table::Record& a) {
  return {{"BAGNO", bagNumber(a.raw("CODE"))},
          {"NAME", a.text("NAME")},
          {"PGRESULT", ResultWording::printedVerdict().words(a.text("PGRESULT"))},
          {"DBRESULT", ResultWording::ballotTest().words(a.text("DBRESULT"))}};
}

}  // namespace lanshan::evaluation
