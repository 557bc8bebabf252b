#pragma once
// The condition of a result dialog over PERBASE.DBF: a conjunction of
// literal tests on single fields (a field equals a code, is blank, is not
// blank), in the order the dialog adds them. The codes are values compared
// as GBK bytes after trimming both sides; nothing of the condition is ever
// read as text to be evaluated.
//
//   ResultCondition condi;
//   condi.equals("LEVEL", "03");
//   condi.notBlank("CODE");
//   auto n = perbase.count(condi.over(perbase));
#include <string>
#include <vector>

#include "table/table.h"

namespace lanshan::evaluation {

class ResultCondition {
 public:
  enum class Kind { Equals, Blank, NotBlank };
  struct Test {
    std::string field;
    Kind kind = Kind::Equals;
    std::string value;  // UTF-8; for Equals only

    bool operator==(const Test&) const = default;
  };

  void equals(std::string field, std::string value);
  void blank(std::string field);
  void notBlank(std::string field);

  const std::vector<Test>& tests() const { return tests_; }
  // Whether the condition holds the test (a test asks for a clause).
  bool has(const Test& test) const;

  // The condition as a predicate over the records of `table`, each field
  // looked up and each value encoded once. Throws table::TableError when
  // the table lacks a field.
  table::Predicate over(const table::Table& table) const;

  bool operator==(const ResultCondition&) const = default;

 private:
  std::vector<Test> tests_;
};

}  // namespace lanshan::evaluation
