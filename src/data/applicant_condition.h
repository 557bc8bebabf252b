#pragma once
// The applicant condition: a conjunction of tests on one record of
// PERBASE.DBF, each asking whether a text field begins with a given text,
// and the test of the applicant number (numbered, unnumbered, or either).
// The texts are values, compared as GBK bytes: whatever the operator typed
// (quotes, operators, anything) is looked for as it stands and is never
// read as part of the condition.
//
//   data::ApplicantCondition condi;
//   condi.requirePrefix("NAME", "张");
//   condi.setNumbering(data::ApplicantCondition::Numbering::Unnumbered);
//   auto order = perbase.order(data::Perbase::indexStr(), condi.over(perbase));
#include <string>
#include <vector>

#include "table/table.h"

namespace lanshan::data {

class ApplicantCondition {
 public:
  enum class Numbering { Either, Numbered, Unnumbered };

  struct PrefixTest {
    std::string field;
    std::string text;  // UTF-8, as given

    bool operator==(const PrefixTest&) const = default;
  };

  // The condition every applicant meets.
  ApplicantCondition() = default;

  // The field begins with `text`; an empty text holds for every record.
  void requirePrefix(std::string field, std::string text);
  void setNumbering(Numbering numbering) { numbering_ = numbering; }

  const std::vector<PrefixTest>& tests() const { return tests_; }
  Numbering numbering() const { return numbering_; }

  // The condition as a predicate over the records of `perbase`: each text
  // encoded once and each field looked up once. Throws table::TableError
  // when the table lacks a field or a text cannot be written in GBK.
  table::Predicate over(const table::Table& perbase) const;

  // Whether a record's CODE, trimmed, is not empty.
  static bool numbered(const table::Record& record);

  bool operator==(const ApplicantCondition&) const = default;

 private:
  std::vector<PrefixTest> tests_;
  Numbering numbering_ = Numbering::Either;
};

}  // namespace lanshan::data
