/*
 * Finds recognised persons who still lack a document number and offers them by department and as
 * an ordered list. One test decides who is waiting, and both the department choice and the list
 * use it, so the two agree. Both also rely on the first six characters of CODE, which is why the
 * code repair has to run before them. The listed persons carry their record's bytes along, so that
 * a later issue can tell whether the record has changed.
 */
#include "documents/recognised_awaiting.h"

#include <set>

#include "data/class_level_lists.h"
#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "documents/recognition_class.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;

namespace {

std::string department(const table::Record& r) { return text::trim(r.text("CODE")).substr(0, 6); }

bool awaiting(const table::Record& r, std::string_view cls) {
  return text::trim(r.text("CLASS")) == cls &&
         text::trim(r.text("LEVEL")) == RecognitionClass::kJuniorLevel &&
         r.isBlank("ZC_FILENO");
}

// Text already as wide as the column or wider is returned uncut.
std::string padLeft(std::string s, std::size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

}  // namespace

RecognisedAwaiting::RecognisedAwaiting(const platform::Places& places,
                                       const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

// "101001   1" with LEVEL "4" becomes "10100114". A second run leaves that record alone, since its
// seventh character is then the class and no longer a blank.
int RecognisedAwaiting::repairShiftedCodes() const {
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "修复认定人员编码");
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kPerb);
  // Changed records are gathered during the scan and written together after it, so the table is
  // not altered while it is being walked.
  std::vector<table::Record> changed;
  t.forEach([&](const table::Record& r) {
    const std::string_view code = r.raw("CODE");
    if (code.size() < 10 || code[6] != ' ') return;
    const char cls = code[9];
    if (cls != '1' && cls != '2' && cls != '3') return;
    table::Record out = r;
    out.setRaw("CODE", std::string(code.substr(0, 6)) + cls + text::trim(r.text("LEVEL")));
    changed.push_back(std::move(out));
  });
  t.writeMany(changed);
  return static_cast<int>(changed.size());
}

// The result follows the unit table, so a department code found only on persons is not offered.
// The walk stops once kMostDepartments units have been taken.
std::vector<data::SubordinateUnit> RecognisedAwaiting::departments(std::string_view cls) const {
  const auto perb = TableCatalogue::open(places_, folders_, TableCatalogue::kPerb);
  std::set<std::string> withPersons;
  perb.forEach([&](const table::Record& r) {
    if (awaiting(r, cls)) withPersons.insert(department(r));
  });
  const auto list = TableCatalogue::open(places_, folders_, TableCatalogue::kSubcomp);
  std::vector<data::SubordinateUnit> out;
  for (const auto& unit : data::SubordinateUnits::rows(list)) {
    if (out.size() >= kMostDepartments) break;
    if (!unit.code.empty() && withPersons.count(unit.code)) out.push_back(unit);
  }
  return out;
}

std::vector<RecognisedPerson> RecognisedAwaiting::list(std::string_view cls,
                                                       std::string_view dept) const {
  const auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kPerb);
  const std::string code = text::trim(dept);
  // The stored fields have a fixed width, so comparing the joined text compares EDATE first and
  // OSPECGRP only where the dates are equal.
  const auto order = t.order(
      [](const table::Record& r) {
        return std::string(r.raw("EDATE")) + std::string(r.raw("OSPECGRP"));
      },
      [&](const table::Record& r) { return awaiting(r, cls) && department(r) == code; });
  std::vector<RecognisedPerson> out;
  for (const table::Record& r : t.readMany(order)) {
    RecognisedPerson p;
    p.recno = r.recno();
    p.id = text::trim(r.text("ID"));
    p.code = text::trim(r.text("CODE"));
    p.name = text::trim(r.text("NAME"));
    // These two keys are kept as stored because the certificate order compares them byte by byte;
    // the trimmed title beside them serves to look up its level digit.
    p.companyKey = std::string(r.raw("COMPANY"));
    p.nproffKey = std::string(r.raw("NPROFF"));
    p.nproff = text::trim(r.text("NPROFF"));
    p.edate = r.text("EDATE");
    p.ospecgrp = text::trim(r.text("OSPECGRP"));
    p.seen = r.bytes();
    out.push_back(std::move(p));
  }
  return out;
}

// A code shorter than six characters is filled with blanks so that the names stay in one column.
// Number 7 is shown as three blanks and "7".
std::string RecognisedAwaiting::row(int number, const RecognisedPerson& p) {
  std::string unit = p.code.substr(0, 6);
  unit.resize(6, ' ');
  return padLeft(std::to_string(number), 4) + "    " + unit + "    " + p.name;
}

// Decided by the class's name in the installation's own list, not by its code, so renaming the
// class there changes the answer.
bool RecognisedAwaiting::graduates(std::string_view cls) const {
  const auto lists = data::ClassLevelLists::load(places_, folders_);
  return text::trim(lists.changeClass(cls)) == RecognitionClass::kGraduatesName;
}

}  // namespace lanshan::documents
