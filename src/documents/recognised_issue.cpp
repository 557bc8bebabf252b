/*
 * Plans document numbers for chosen persons and then stores them together with certificate
 * numbers. Planning touches no table; issuing takes the lock, checks the plan against the tables
 * as they are now, and writes only when the whole plan still holds. The person records are written
 * first, then the certificate counter, then the document counter. An outcome other than Issued
 * means that nothing was written.
 */
#include "documents/recognised_issue.h"

#include <algorithm>
#include <numeric>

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

// Sorts positions, not persons, so that a position still fits both the plan and the records built
// from it. Document numbers are compared as numbers, an unreadable one counting as 0, and full
// ties stay in list order.
std::vector<std::size_t> RecognisedIssue::Plan::certificateOrder() const {
  std::vector<std::size_t> order(persons.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    const Assignment& x = persons[a];
    const Assignment& y = persons[b];
    const long fx = DocumentCounter::value(x.fileno).value_or(0);
    const long fy = DocumentCounter::value(y.fileno).value_or(0);
    if (fx != fy) return fx < fy;
    if (x.person.nproffKey != y.person.nproffKey) return x.person.nproffKey < y.person.nproffKey;
    return x.person.companyKey < y.person.companyKey;
  });
  return order;
}

RecognisedIssue::RecognisedIssue(const platform::Places& places,
                                 const data::FolderSettings& folders)
    : places_(places), folders_(folders) {}

// With 20010005 as the next free number, "20010005" is accepted and "20010004" refused. When the
// next free number cannot be read there is no lower limit.
bool RecognisedIssue::acceptsStart(std::string_view typed, std::string_view nextFree) {
  const std::string t = text::trim(typed);
  if (t.size() != 8 || !t.starts_with("20")) return false;
  const auto value = DocumentCounter::value(t);
  if (!value) return false;
  const auto floor = DocumentCounter::value(nextFree);
  return !floor || *value >= *floor;
}

// Say the start is 20010005 and the three chosen persons have groups A, B, A. The first takes
// 20010005 and passes it ahead to the third, the second takes 20010006, and the third is skipped
// as already numbered. Graduates never advance the number, so all of them get the start. Positions
// outside the list are ignored.
RecognisedIssue::Plan RecognisedIssue::plan(const std::vector<RecognisedPerson>& list,
                                            const std::vector<std::size_t>& chosen,
                                            std::string_view start, bool graduates) {
  Plan p;
  long f = DocumentCounter::value(start).value_or(0);
  std::vector<bool> isChosen(list.size(), false);
  for (std::size_t c : chosen)
    if (c < list.size()) isChosen[c] = true;
  std::vector<std::optional<long>> number(list.size());
  // Kept apart from f, which may already have moved on to a number that nobody received.
  long last = f;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!isChosen[i] || number[i]) continue;
    number[i] = f;
    last = f;
    if (graduates) continue;
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (isChosen[j] && !number[j] && list[j].edate == list[i].edate &&
          list[j].ospecgrp == list[i].ospecgrp)
        number[j] = f;
    if (i + 1 < list.size()) ++f;
  }
  for (std::size_t i = 0; i < list.size(); ++i)
    if (number[i]) p.persons.push_back({list[i], std::to_string(*number[i])});
  p.first = text::trim(start);
  p.last = std::to_string(last);
  return p;
}

std::string RecognisedIssue::usedMessage(const Plan& plan) {
  return "已使用文号：" + plan.first + (plan.first == plan.last ? " " : "--" + plan.last);
}

RecognisedIssue::Outcome RecognisedIssue::issue(const Plan& plan, const text::Date& signing,
                                                const std::string& certificateStart) const {
  const auto digits = TitleLevelDigits::load(places_, folders_);
  data::InstallationLock lock(data::InstallationLock::fileFor(places_, folders_), "发放文号");
  // The range is checked while the lock is held, because numbers may have been used since the plan
  // was made.
  if (DocumentNumberUse(places_, folders_)
          .anyTaken(DocumentNumberUse::range(plan.first, plan.last)))
    return Outcome::Duplicate;
  auto t = TableCatalogue::open(places_, folders_, TableCatalogue::kPerb);
  const std::uint32_t count = t.recordCount();
  std::vector<table::Record> records;
  // New values go into copies in memory, so returning Changed at a later person leaves the earlier
  // ones untouched in the table. Record numbers start at 1, hence the test for 0, and the upper
  // limit is checked before the read.
  for (const Assignment& a : plan.persons) {
    if (a.person.recno == 0 || a.person.recno > count) return Outcome::Changed;
    table::Record r = t.read(a.person.recno);
    if (r.deleted() || r.bytes() != a.person.seen || !r.isBlank("ZC_FILENO"))
      return Outcome::Changed;
    r.setText("ZC_FILENO", a.fileno);
    r.setDate("ZC_FDATE", signing);
    records.push_back(std::move(r));
  }
  const std::string prefix = CertificateNumber::prefix(certificateStart);
  int serial = CertificateNumber::serial(certificateStart).value_or(1);
  // Records were added in plan order, so position i means the same person in both lists. Serials
  // rise in certificate order while the records themselves stay where they are.
  for (std::size_t i : plan.certificateOrder())
    records[i].setText("ZC_MID", CertificateNumber::compose(
                                     prefix, digits.of(plan.persons[i].person.nproff, " "), serial++));
  t.writeMany(records);
  // The serial has already moved past the last one used: a start of 41 with three persons gives 41
  // to 43, leaves 44 here and stores 43.
  CertificateCounter(places_, folders_)
      .storeLast(CertificateNumber::counterValue(prefix, serial - 1), lock);
  DocumentCounter(places_, folders_).advanceAfterRecognised(plan.last, lock);
  return Outcome::Issued;
}

}  // namespace lanshan::documents
