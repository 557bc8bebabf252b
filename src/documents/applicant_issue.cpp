/*
 * Takes applicants from a list of candidates to issued documents. pending() reads them with a
 * snapshot of their bytes, fillWorkTable() stores the chosen ones, plan() groups them by
 * department and assigns document numbers, and markWorkTable() copies those numbers into the work
 * table. issue() then takes the lock, compares each record with its snapshot and writes persons
 * and counters. The snapshot and record number carried in PassedApplicant connect the steps, so a
 * plan has to be built from applicants that pending() returned.
 */
#include "documents/applicant_issue.h"

#include <algorithm>

#include "data/installation_lock.h"
#include "data/table_catalogue.h"
#include "documents/certificate_counter.h"
#include "documents/certificate_number.h"
#include "documents/document_counter.h"
#include "documents/document_number_use.h"
#include "documents/title_level_digits.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;

namespace {

// Unnumbered applicants share one key that no department's code gives.
std::string departmentKey(const PassedApplicant& a) {
  if (a.code.empty()) return std::string();
  return a.codeKey.substr(0, std::min<std::size_t>(3, a.codeKey.size()));
}

// Pads with spaces up to the width, counted in bytes; longer text is returned uncut.
std::string padded(std::string s, std::size_t width, bool left) {
  if (s.size() < width) s.insert(left ? s.begin() : s.end(), width - s.size(), ' ');
  return s;
}

}  // namespace

int ApplicantIssue::Plan::persons() const {
  int n = 0;
  for (const auto& d : departments) n += static_cast<int>(d.members.size());
  return n;
}

// Places and folder settings are held by reference and must outlive this object; the condition is
// the object's own.
ApplicantIssue::ApplicantIssue(const platform::Places& places,
                               const data::FolderSettings& folders,
                               evaluation::ResultCondition condi)
    : places_(places), folders_(folders), condi_(std::move(condi)) {}

std::vector<PassedApplicant> ApplicantIssue::pending() const {
  const auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kPerbase);
  std::vector<PassedApplicant> out;
  for (const table::Record& r : t.readMany(t.select(condi_.over(t)))) {
    PassedApplicant a;
    a.recno = r.recno();
    a.id = text::trim(r.text("ID"));
    a.code = text::trim(r.text("CODE"));
    a.codeKey = std::string(r.raw("CODE"));
    a.name = text::trim(r.text("NAME"));
    a.company = text::trim(r.text("COMPANY"));
    a.nproff = text::trim(r.text("NPROFF"));
    // The whole record as listed; issue() compares it to detect any change made since.
    a.seen = r.bytes();
    out.push_back(std::move(a));
  }
  return out;
}

std::string ApplicantIssue::row(int number, const PassedApplicant& a) {
  return padded(std::to_string(number), 3, true) + "    " + padded(a.code, 10, false) + "    " +
         a.name;
}

void ApplicantIssue::fillWorkTable(const std::vector<PassedApplicant>& chosen) const {
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kFileChk, table::Access::Exclusive);
  t.zap();
  std::vector<table::Record> rows;
  for (const PassedApplicant& a : chosen) {
    auto r = t.blank();
    r.setText("CODE", a.code);
    r.setText("NAME", a.name);
    r.setText("COMPANY", a.company);
    r.setText("PROFF", a.nproff);
    r.setText("ID", a.id);
    // Together with ID, this leads markWorkTable() back from the row to its applicant.
    r.setNumber("PERBRECNO", a.recno);
    rows.push_back(std::move(r));
  }
  t.appendMany(rows);
}

std::optional<ApplicantIssue::Plan> ApplicantIssue::plan(const std::vector<PassedApplicant>& chosen,
                                                         std::string_view start) {
  auto number = DocumentCounter::value(start);
  if (!number || chosen.empty()) return std::nullopt;
  // The work table's order: CODE as stored, ties in the order chosen.
  std::vector<PassedApplicant> ordered = chosen;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.codeKey < b.codeKey; });
  Plan p;
  for (const PassedApplicant& a : ordered) {
    // Sorting by the stored CODE puts equal three-character prefixes next to each other, so
    // comparing with the department opened last is enough to find a new one.
    if (p.departments.empty() || departmentKey(p.departments.back().members.front()) != departmentKey(a)) {
      // The first department keeps the start as typed, apart from trimming; later ones count up
      // from its value. A start of "120" with three departments gives 120, 121 and 122.
      const std::string fileno =
          p.departments.empty() ? text::trim(start) : std::to_string(++*number);
      p.departments.push_back({fileno, {}});
    }
    p.departments.back().members.push_back(a);
  }
  p.first = p.departments.front().fileno;
  p.last = p.departments.back().fileno;
  return p;
}

void ApplicantIssue::markWorkTable(const Plan& plan) const {
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kFileChk);
  std::vector<table::Record> rows;
  t.forEach([&](const table::Record& r) {
    // Record number and ID must both agree, so a row that belongs to another person gets no
    // number.
    const auto recno = static_cast<std::uint32_t>(r.number("PERBRECNO"));
    for (const Department& d : plan.departments)
      for (const PassedApplicant& a : d.members)
        if (a.recno == recno && a.id == text::trim(r.text("ID"))) {
          table::Record out = r;
          out.setText("FILENO", d.fileno);
          rows.push_back(std::move(out));
        }
  });
  // Changed rows are collected during the scan and written after it, so the table is not modified
  // while it is being read.
  t.writeMany(rows);
}

bool ApplicantIssue::duplicate(const Plan& plan) const {
  return DocumentNumberUse(places_, folders_)
      .anyTaken(DocumentNumberUse::range(plan.first, plan.last));
}

std::string ApplicantIssue::announcement(const Plan& plan) {
  return "将要使用文号：" + plan.first + "--" + plan.last + "，请作好记录！";
}

ApplicantIssue::Outcome ApplicantIssue::issue(const Plan& plan, const Issue& issue) const {
  const auto digits = TitleLevelDigits::load(places_, folders_);
  // Held until the function returns and handed to both counters, so the duplicate check, the
  // record checks and all writes fall under one lock.
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "发放文号");
  if (duplicate(plan)) return Outcome::Duplicate;
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kPerbase);
  const auto matches = condi_.over(t);
  const std::uint32_t count = t.recordCount();
  const std::string prefix = CertificateNumber::prefix(issue.certificateStart);
  // Certificate serials run on across departments in plan order, and start at 1 when the given
  // start yields no serial.
  int serial = CertificateNumber::serial(issue.certificateStart).value_or(1);
  std::vector<table::Record> out;
  for (const Department& d : plan.departments) {
    for (const PassedApplicant& a : d.members) {
      // Record numbers run from 1 to the count; the table may have become shorter since the list
      // was read.
      if (a.recno == 0 || a.recno > count) return Outcome::Changed;
      table::Record r = t.read(a.recno);
      // Deletion, any changed byte or a condition that no longer holds stops the whole issue.
      // Changed records are so far just gathered in `out`, so returning here leaves the tables and
      // counters as they were.
      if (r.deleted() || r.bytes() != a.seen || !matches(r)) return Outcome::Changed;
      r.setText("ZC_FILENO", d.fileno);
      r.setText("ZC_FID", issue.usercode);
      r.setDate("ZC_FDATE", issue.signing);
      r.setText("ZC_MID", CertificateNumber::compose(prefix, digits.of(a.nproff, "5"), serial++));
      out.push_back(std::move(r));
    }
  }
  // Nothing is written until every applicant has passed. The persons come first, then the counters
  // that follow from them.
  t.writeMany(out);
  // serial is already one past the last used: a start of 7 with three applicants uses 7, 8 and 9,
  // ends at 10 and stores 9.
  CertificateCounter(places_, folders_)
      .storeLast(CertificateNumber::counterValue(prefix, serial - 1), lock);
  DocumentCounter(places_, folders_).advanceAfterApplicants(plan.last, lock);
  return Outcome::Issued;
}

}  // namespace lanshan::documents
