/*
 * Turns a received person into display texts keyed by box name. `ReceiptCodeNames` loads its code
 * tables into memory once, and `ReceivedPersonView::of()` then looks names up there without
 * opening a table. Fields missing from the person read as empty strings, so the code cuts and
 * joins them without testing for presence.
 */
#include "recognition/received_person_view.h"

#include "data/table_catalogue.h"
#include "table/table.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::recognition {
namespace {

// `substr` throws when it starts past the end, so a short value gives an empty part instead:
// part("2001", 5, 2) is "".
std::string part(const std::string& s, std::size_t from, std::size_t count) {
  return from < s.size() ? s.substr(from, count) : std::string();
}
std::string lastTwo(const std::string& s) { return s.size() >= 2 ? s.substr(s.size() - 2) : s; }

}  // namespace

ReceiptCodeNames::ReceiptCodeNames(const platform::Places& places,
                                   const data::FolderSettings& folders) {
  using C = data::TableCatalogue;
  const std::pair<const char*, const data::CatalogueTable*> tables[] = {
      {"OWNER", &C::kOwner},     {"PROFF", &C::kProff},     {"SPEFIELD", &C::kSpefield},
      {"EDUC", &C::kEduc},       {"DGCLASS", &C::kDgclass}, {"DGLEVEL", &C::kDglevel},
      {"DGGRP", &C::kDggrp}};
  for (const auto& [name, table] : tables)
    C::open(places, folders, *table).forEach([&, n = name](const table::Record& r) {
      add(n, text::trim(r.text("CODE")), text::trimRight(r.text("NAME")));
    });
}

void ReceiptCodeNames::add(const std::string& table, const std::string& code,
                           const std::string& name) {
  names_[table].emplace(code, name);  // the first row of a code holds
}

std::string ReceiptCodeNames::name(const std::string& table, const std::string& code) const {
  const auto t = names_.find(table);
  if (t == names_.end()) return {};
  const auto n = t->second.find(text::trim(code));
  return n == t->second.end() ? std::string() : n->second;
}

ReceivedPersonView ReceivedPersonView::of(const ReceivedPerson& p, const ReceiptCodeNames& names) {
  ReceivedPersonView v;
  auto& b = v.boxes;
  b["NAME"] = p["NAME"];
  b["ID"] = p["ID"];
  b["SEX"] = p["SEX"] == "T" ? "男" : "女";
  // The year is cut at 0 and the month at 5, past a one-character separator; the day is the last
  // two characters. "1970-03-09" gives "1970", "03" and "09".
  const std::string& birth = p["BIRTHDATE"];
  b["BIRTHYEAR"] = part(birth, 0, 4);
  b["BIRTHMONTH"] = part(birth, 5, 2);
  b["BIRTHDAY"] = lastTwo(birth);
  b["COMPANY"] = p["COMPANY"];
  // A Chinese character takes two bytes in GBK, so 12 of them make 24 and still fit, while 13 make
  // 26 and set the flag.
  v.smallCompany = text::gbkWidth(text::trim(p["COMPANY"])) > 24;
  b["OWNER"] = names.name("OWNER", p["OWNER"]);
  b["CLASS"] = names.name("DGCLASS", p["CLASS"]);
  b["LEVEL"] = names.name("DGLEVEL", p["LEVEL"]);
  b["SPECGRP"] = names.name("DGGRP", p["SPECGRP"]);
  b["NPROFF"] = names.name("PROFF", p["NPROFF"]);
  const bool first = text::trim(p["CLASS"]) == "1";
  v.qualificationLabel = first ? "认定资格" : "取得资格名称";
  const std::string& edate = p["EDATE"];
  b["EDATE"] = text::trim(edate).empty()
                   ? std::string()
                   : part(edate, 0, 4) + "年" + part(edate, 5, 2) + "月" + lastTwo(edate) + "日";
  b["OSPECGRP"] = p["OSPECGRP"];
  // The texts stay in `boxes`; `hidden` only tells the form which of them not to show.
  if (first) v.hidden = {"EDATE", "OSPECGRP"};
  b["DSPEC"] = names.name("SPEFIELD", p["DSPEC"]);
  b["DSPEC1"] = p["DSPEC1"];
  std::string age = p["DAGE"];
  // Padded on the left to two characters: "7" becomes " 7", and an empty age becomes two blanks.
  if (age.size() < 2) age.insert(0, 2 - age.size(), ' ');
  b["DAGE"] = age;
  for (const char* n : {"1", "2"}) {
    // Year and month come from the two ends, so "200107" and "2001.07" both show as "2001年07月".
    const std::string grad = p[std::string("GRADDATE") + n];
    // A second education not held shows nothing, not a bare "年月".
    b[std::string("GRADDATE") + n] =
        text::trim(grad).size() < 6 ? std::string() : part(grad, 0, 4) + "年" + lastTwo(grad) + "月";
    b[std::string("COLLEGE") + n] = p[std::string("COLLEGE") + n];
    b[std::string("SSPEC") + n] = p[std::string("SSPEC") + n];
    b[std::string("EDUC") + n] = names.name("EDUC", p[std::string("EDUC") + n]);
  }
  return v;
}

}  // namespace lanshan::recognition
