/*
 * Puts people into the applicant and recognised tables, sets the number counter, and reads back
 * what a run has written. A test describes a person with one of the two structs, add stores it and
 * returns the record number, and field uses that number to read the same row later. Tables are
 * opened anew on each call, so a read follows what the forms have written in between. The
 * condition picks the rows that an Applicant with default values produces.
 */
#pragma once
// A kit installation with passed junior applicants of the initial committee
// 401 and recognised persons awaiting documents, for the issuing tests.
#include <string>

#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "evaluation/result_condition.h"
#include "support/installation.h"
#include "table/table.h"

namespace lanshan::documents::testing {

// Filled by position, with code, name and id first. The defaults for specgrp and tpresult match
// condition(), and an empty fileno means the person still awaits a document.
struct Applicant {
  std::string code, name, id, company = "青禾设计院", nproff = "301";
  std::string specgrp = "401", tpresult = "1", fileno{};
};

// Since fileno comes last, a person who already has a document needs all the earlier values
// spelled out.
struct Recognised {
  std::string code, name, id, cls = "2", edate = "2025/06/01", ospecgrp = "青禾市工程系列评委会";
  std::string nproff = "301", company = "青禾设计院", fileno{};
};

class IssueFixture {
 public:
  IssueFixture() {
    // The certificate numbers expected by the form tests, such as A8102026300001, carry this same
    // 810.
    state.usercode = "101";
    state.mycompcode = "810";
  }

  table::Table open(const data::CatalogueTable& t) {
    return data::TableCatalogue::open(inst.places(), state.folders, t);
  }
  std::uint32_t add(const Applicant& a) {
    auto t = open(data::TableCatalogue::kPerbase);
    auto r = t.blank();
    r.setText("CODE", a.code);
    r.setText("NAME", a.name);
    r.setText("ID", a.id);
    r.setText("COMPANY", a.company);
    r.setText("NPROFF", a.nproff);
    r.setText("LEVEL", "03");
    r.setText("SPECGRP", a.specgrp);
    r.setText("TPRESULT", a.tpresult);
    r.setText("ZC_FILENO", a.fileno);
    return t.append(r);
  }
  std::uint32_t add(const Recognised& p) {
    auto t = open(data::TableCatalogue::kPerb);
    auto r = t.blank();
    r.setText("CODE", p.code);
    r.setText("NAME", p.name);
    r.setText("ID", p.id);
    r.setText("CLASS", p.cls);
    r.setText("LEVEL", "4");
    r.setText("EDATE", p.edate);
    r.setText("OSPECGRP", p.ospecgrp);
    r.setText("NPROFF", p.nproff);
    r.setText("COMPANY", p.company);
    r.setText("ZC_FILENO", p.fileno);
    return t.append(r);
  }
  void addDepartment(const std::string& code, const std::string& name) {
    auto t = open(data::TableCatalogue::kSubcomp);
    auto r = t.blank();
    r.setText("CODE", code);
    r.setText("NAME", name);
    t.append(r);
  }
  std::string field(const data::CatalogueTable& t, std::uint32_t recno, const char* name) {
    return open(t).read(recno).text(name);
  }
  // Changes row 1, which must already exist; counter() reads the same row.
  void setCounter(const std::string& next) {
    auto t = open(data::TableCatalogue::kFileno);
    auto r = t.read(1);
    r.setText("FILENO", next);
    t.write(r);
  }
  std::string counter() { return open(data::TableCatalogue::kFileno).read(1).text("FILENO"); }

  // The blank ZC_FILENO drops people from the selection once they have been issued a number.
  static evaluation::ResultCondition condition(const std::string& committee = "401") {
    evaluation::ResultCondition c;
    c.equals("LEVEL", "03");
    c.equals("SPECGRP", committee);
    c.equals("TPRESULT", "1");
    c.blank("ZC_FILENO");
    return c;
  }

  lanshan::testing::Installation inst;
  data::LoginState state;
};

}  // namespace lanshan::documents::testing
