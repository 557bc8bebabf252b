/*
 * Finds the persons whose serials lie in a range, builds one row for each holder and rewrites the
 * certificate or roster table with these rows in sorted order. The first pass over the two person
 * tables collects only record numbers; the lookups are then loaded and the chosen records read
 * again for their texts. The target is emptied, filled, sorted into a second file and refilled
 * from it. The object holds references to the places and folder settings, so both must outlive it.
 */
#include "documents/certificate_print_run.h"

#include <map>
#include <optional>

#include "data/table_catalogue.h"
#include "documents/certificate_number.h"
#include "documents/certificate_print_holders.h"
#include "documents/certificate_print_layout.h"
#include "documents/document_parameters.h"
#include "documents/exact_names.h"
#include "text/strings.h"

namespace lanshan::documents {

using data::TableCatalogue;
using L = CertificatePrintLayout;

namespace {

// The texts of one holder before they are laid out for a target. The name stays unpadded here
// because the roster takes it as it is and the certificate pads it.
struct Row {
  std::string name, company, id, adminno, fileno1, edate, dspec1, nproff1, evOrg;
};

// The committee dates and bodies of the applicants, looked up once each.
class CommitteeLookup {
 public:
  CommitteeLookup(const platform::Places& places, const data::FolderSettings& folders) {
    TableCatalogue::open(places, folders, TableCatalogue::kEnddate)
        .forEach([&](const table::Record& r) {
          // try_emplace keeps the date of the first row when a group occurs twice; later rows do
          // not replace it.
          dates_.try_emplace(text::trim(r.text("SPECGRP")), r.date("ENDDATE"));
        });
    names_ = ExactNames::load(TableCatalogue::open(places, folders, TableCatalogue::kFirstgrp));
    TableCatalogue::open(places, folders, TableCatalogue::kFirstgrp)
        .forEach([&](const table::Record& r) { known_.emplace(text::trim(r.text("CODE")), true); });
  }
  // The keys were trimmed on loading, so the caller has to pass a trimmed code, as fill does. A
  // group without a row gives an empty text.
  std::string date(const std::string& specgrp) const {
    const auto it = dates_.find(specgrp);
    return it == dates_.end() ? std::string() : L::evaluationDate(it->second);
  }
  std::string body(const std::string& specgrp) const {
    // known_ tells whether the code has a row at all. Without this test a code that has none would
    // still get the committee suffix as its body.
    return known_.count(specgrp) ? L::committeeBody(names_.of(specgrp)) : std::string();
  }

 private:
  std::map<std::string, text::Date> dates_;
  std::map<std::string, bool> known_;
  ExactNames names_;
};

}  // namespace

std::string CertificatePrintRun::yearOf(const std::string& counter) {
  // A counter shorter than eight characters gives an empty year. serialOf then finds no holder,
  // and fill leaves the target table empty.
  return counter.size() >= 8 ? counter.substr(4, 4) : std::string();
}

CertificatePrintRun::Filled CertificatePrintRun::fill(Table kind, int first, int last,
                                                      const text::Date& today) const {
  const std::string year = yearOf(counter_);
  CertificatePrintHolders holders(first, last);
  const auto perbase = TableCatalogue::open(places_, folders_, TableCatalogue::kPerbase);
  const auto perb = TableCatalogue::open(places_, folders_, TableCatalogue::kPerb);
  perbase.forEach([&](const table::Record& r) {
    if (const auto s = CertificatePrintHolders::serialOf(r.raw("ZC_FILENO"), r.raw("ZC_MID"), year))
      holders.addApplicant(*s, r.recno());
  });
  perb.forEach([&](const table::Record& r) {
    if (const auto s = CertificatePrintHolders::serialOf(r.raw("ZC_FILENO"), r.raw("ZC_MID"), year))
      holders.addRecognised(*s, r.recno());
  });

  const DocumentParameters parameters = DocumentParameters::read(places_, folders_);
  const ExactNames titles = ExactNames::load(TableCatalogue::open(places_, folders_, TableCatalogue::kProff));
  const ExactNames specialties =
      ExactNames::load(TableCatalogue::open(places_, folders_, TableCatalogue::kSpefield));
  const CommitteeLookup committees(places_, folders_);

  // Reads the fields that both person tables carry under the same names. The evaluation date and
  // body are left to the loops below, because the two tables get them from different sources.
  const auto common = [&](const table::Record& r) {
    Row row;
    row.name = text::trim(r.text("NAME"));
    row.company = text::trim(r.text("COMPANY"));
    row.id = text::trim(r.text("ID"));
    row.adminno = text::trim(r.text("ZC_MID"));
    row.fileno1 = L::documentReference(parameters.prefixWord, r.text("ZC_FILENO"));
    row.dspec1 = L::specialty(r.text("DSPEC"), r.text("DSPEC1"), specialties.of(r.text("DSPEC")));
    row.nproff1 = titles.of(r.text("NPROFF"));
    return row;
  };
  std::vector<Row> rows;
  for (std::uint32_t recno : holders.applicants()) {
    const table::Record r = perbase.read(recno);
    Row row = common(r);
    const std::string group = text::trim(r.text("SPECGRP"));
    row.edate = committees.date(group);
    row.evOrg = committees.body(group);
    rows.push_back(std::move(row));
  }
  for (std::uint32_t recno : holders.recognised()) {
    const table::Record r = perb.read(recno);
    Row row = common(r);
    // Class "1" takes its date from a date field and has a fixed body; the other classes carry
    // both as text in the record itself.
    if (text::trim(r.text("CLASS")) == "1") {
      row.edate = L::evaluationDate(r.date("ZC_FDATE"));
      row.evOrg = L::kGraduateBody;
    } else {
      // The explicit string_view selects the overload for text dates, which cuts the parts by
      // position.
      row.edate = L::evaluationDate(std::string_view(r.text("EDATE")));
      row.evOrg = text::trim(r.text("OSPECGRP"));
    }
    rows.push_back(std::move(row));
  }

  const bool roster = kind == Table::Roster;
  const auto& target = roster ? TableCatalogue::kPrzs3 : TableCatalogue::kPrzs1;
  {
    auto t = TableCatalogue::open(places_, folders_, target, table::Access::Exclusive);
    // The table is emptied before the rows are looked at, so a range without holders leaves no
    // rows of an earlier run behind.
    t.zap();
    const std::string issueDate = L::issueDate(today);
    for (const Row& row : rows) {
      auto rec = t.blank();
      rec.setText("NAME", roster ? row.name : L::name(row.name));
      rec.setText("ID", row.id);
      rec.setText("ISSUEDATE", issueDate);
      rec.setText("ZGB", roster ? parameters.issuingBody : L::issuer(parameters.issuingBody));
      rec.setText("ADMINNO", row.adminno);
      // This key has to be written before sortTo runs, since the sort below reads it back from the
      // record.
      rec.setText("ADMINNO13", L::sortKey(row.adminno));
      rec.setText("ZC_FILENO1", row.fileno1);
      rec.setText("EDATE", row.edate);
      rec.setText("DSPEC1", row.dspec1);
      rec.setText("NPROFF1", row.nproff1);
      if (roster) {
        rec.setText("COMPANY", row.company);
        rec.setText("LEVEL", "初级");
      } else {
        rec.setText("EV_ORG", row.evOrg);
      }
      t.append(rec);
    }
    // The order of these steps matters: the sorted copy must be written before zap, because from
    // then on the table's rows exist only in that copy. Without rows the whole step is skipped and
    // the file at this path is not rewritten.
    if (!rows.empty()) {
      const auto sorted = TableCatalogue::path(places_, folders_, TableCatalogue::kPrzs0);
      t.sortTo(sorted, [](const table::Record& r) { return std::string(r.raw("ADMINNO13")); });
      t.zap();
      t.appendFrom(TableCatalogue::openFile(sorted));
      if (roster) {
        int xh = 0;
        // Record numbers start at 1. The numbering waits until the refill, so XH follows the
        // sorted order and not the order in which the rows were gathered.
        for (std::uint32_t recno = 1; recno <= t.recordCount(); ++recno) {
          auto rec = t.read(recno);
          rec.setText("XH", std::to_string(++xh));
          t.write(rec);
        }
      }
    }
  }
  Filled out;
  // Rows count holders, not serials: two persons sharing one serial add 2 here and one warning
  // below.
  out.rows = static_cast<int>(rows.size());
  out.sharedWarnings = holders.sharedWarnings(CertificateNumber::prefix(counter_));
  return out;
}

}  // namespace lanshan::documents
