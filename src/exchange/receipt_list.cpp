/*
 * Builds the operator's receipt list and opens it for printing. fill() selects the operator's
 * unprinted receipts, writes them with names in place of codes to a staged table of the old list's
 * structure, commits it as the new list and then marks the same receipts printed. This order
 * matters: a failure before the commit is done leaves the receipts unmarked, so the next fill
 * selects them again. path() gives fill() and open() the same file, and specialtyText() composes
 * the one column that needs more than a look-up.
 */
#include "exchange/receipt_list.h"

#include <vector>

#include "applicants/applicant_form_rules.h"
#include "data/code_names.h"
#include "data/initial_committee_tables.h"
#include "data/installation_lock.h"
#include "data/perbase.h"
#include "data/table_catalogue.h"
#include "data/table_replacement.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/strings.h"

namespace lanshan::exchange {
namespace {

namespace fs = std::filesystem;

std::string firstChar(const std::string& s) { return s.substr(0, 1); }

// A PRINTID without a value counts as not printed, so such a receipt is listed and not silently
// left out.
bool unprinted(const table::Record& r) { return !r.logical("PRINTID").value_or(false); }

}  // namespace

ReceiptList::ReceiptList(const platform::Places& places, const data::LoginState& state)
    : places_(places), state_(state), lockTimeout_(data::InstallationLock::kDefaultTimeout) {}

// An existing file is used under the spelling it has on disk, whatever its case; the given
// spelling serves only for a file still to be made. Without this a case-sensitive file system
// could end up with two lists.
fs::path ReceiptList::temp(std::string_view file) const {
  const fs::path folder = places_.native(state_.folders.temp_path);
  if (auto found = platform::findNoCase(folder, file)) return *found;
  return folder / std::string(file);
}

std::optional<fs::path> ReceiptList::path() const {
  const auto name = data::TableCatalogue::receiptListFile(state_.usercode);
  if (!name) return std::nullopt;
  return temp(*name);
}

// value() throws std::bad_optional_access for a user code that names no file, so callers test
// path() first.
table::Table ReceiptList::open() const { return data::TableCatalogue::openFile(path().value()); }

// fill() takes the structure of the new list from this file, so one must exist even before the
// first receipt is listed.
bool ReceiptList::ensureList(const fs::path& list) const {
  std::error_code ec;
  if (fs::exists(list, ec)) return true;
  const fs::path templ = temp(data::TableCatalogue::kListTemplate.file);
  if (!fs::exists(templ, ec)) return false;
  data::TableCatalogue::openFile(templ).copyTo(list);
  return true;
}

std::string ReceiptList::specialtyText(const ReceiptRowSource& row) {
  using Rules = applicants::ApplicantFormRules;
  const std::string dspec = text::trim(row.dspec);
  const std::string nproff = text::trim(row.nproff);
  const std::string q = firstChar(row.dspec_1);
  std::string shown = row.specialtyName;
  if (Rules::typedName(dspec) || dspec == "433") shown = row.dspec_1;
  const bool teacher = (nproff == "149" && text::trim(row.specgrp) == "123") || nproff == "249";
  // For title "249", specialty "716" and qualifier "1ABC", the text so far is "1ABC"; the digit is
  // dropped and the stage added, giving "ABC(高中)". The test for an empty text keeps substr(1) from
  // throwing.
  if (teacher && (q == "1" || q == "2")) {
    // The typed name of 716 follows the stage digit.
    const std::string name = dspec == "716" ? shown.substr(shown.empty() ? 0 : 1) : shown;
    shown = text::trim(name) + (q == "1" ? "(高中)" : "(初中)");
  }
  // This is independent of the title above: specialty "581" with title "249" and qualifier "1"
  // gets both endings, first "(高中)" and then "(武功类)".
  if (dspec == "581" && (q == "1" || q == "2"))
    shown = text::trim(shown) + (q == "1" ? "(武功类)" : "(非武功类)");
  return shown;
}

ReceiptListFill ReceiptList::fill() const {
  ReceiptListFill out;
  const auto list = path();
  if (!list) {
    out.kind = ReceiptListFill::Kind::Failed;
    out.message = "作业号“" + state_.usercode + "”不能作为临时打印表的文件名！";
    return out;
  }
  try {
    if (!ensureList(*list)) {
      out.kind = ReceiptListFill::Kind::NoTemplate;
      out.message = ReceiptListFill::kNoTemplateMessage;
      return out;
    }
    auto code = [&](const data::CatalogueTable& t) {
      return data::TableCatalogue::open(places_, state_.folders, t);
    };
    // The code tables are opened before the lock is taken, so a failure here ends the fill with no
    // receipt marked, and other stations do not wait while they load.
    const auto spefield = data::CodeNames::load(code(data::TableCatalogue::kSpefield));
    const auto levels = data::CodeNames::load(code(data::TableCatalogue::kLevel));
    const auto specgrp = code(data::TableCatalogue::kSpecgrp);
    const auto pointer = code(data::TableCatalogue::kPointer);

    const fs::path perbasePath =
        data::TableCatalogue::path(places_, state_.folders, data::TableCatalogue::kPerbase);
    // The list and the marks go together: no other save rewrites one of
    // these records between the selection and its mark.
    const data::InstallationLock lock(data::InstallationLock::fileFor(places_, state_.folders),
                                      "填写接收人员清单", lockTimeout_);
    std::vector<std::uint32_t> selected;
    std::vector<std::string> ids;  // of the selected records, to mark the same ones
    auto current = data::TableCatalogue::openFile(*list);
    auto staged = data::TableReplacement::sameStructure(current);
    // Only the structure was needed. The list is closed here because the commit below replaces
    // this very file.
    current.close();
    {
      const auto perbase = data::TableCatalogue::openFile(perbasePath);
      const auto mine = table::TextMatch::exact(perbase, "USERID", state_.usercode);
      // Yields record numbers in PRINTSTR order, which becomes the row order of the list and so of
      // the print.
      selected = perbase.order(data::Perbase::printStr(), [&](const table::Record& r) {
        return mine(r) && unprinted(r);
      });
      for (const std::uint32_t recno : selected) {
        const table::Record r = perbase.read(recno);
        ids.push_back(r.text("ID"));
        table::Record row = staged.table().blank();
        row.setText("CODE", r.text("CODE"));
        row.setText("NAME", r.text("NAME"));
        row.setText("COMPANY", r.text("COMPANY"));
        row.setText("ID", r.text("ID"));
        // The raw codes stay beside the names: ReceiptListPrint counts the levels by LEVELTMP,
        // which it could not do from the names in LEVEL.
        row.setText("SPECGRPTMP", r.text("SPECGRP"));
        row.setText("LEVELTMP", r.text("LEVEL"));
        row.setText("DSPEC", specialtyText({spefield.nameOf(r.text("DSPEC")), r.text("DSPEC"),
                                            r.text("DSPEC1"), r.text("NPROFF"),
                                            r.text("SPECGRP")}));
        row.setText("SPECGRP", data::CodeNames::committee(specgrp, &pointer, r.text("SPECGRP")));
        row.setText("LEVEL", levels.nameOf(r.text("LEVEL")));
        staged.table().append(row);
      }
    }
    // The commit comes before any mark. If it throws, the marks are skipped and the receipts
    // remain to be listed.
    data::TableReplacement::commit({&staged});
    // Counts the rows of the list, not the marks written below. With nothing selected the result
    // is still Filled, with 0 rows.
    out.rows = static_cast<std::uint32_t>(selected.size());

    // Marked printed before the print: a cancelled print is recovered by the
    // menu's reprint, which prints the list as it now stands.
    auto perbase = data::TableCatalogue::openFile(perbasePath);
    for (std::size_t i = 0; i < selected.size(); ++i) {
      // The table was closed after the selection and opened anew, so a record number is not taken
      // on trust. One past the end is skipped, and below the record must still be undeleted,
      // unprinted, of the same ID and of this operator; otherwise a different person's receipt
      // could be marked and never listed.
      if (selected[i] > perbase.recordCount()) continue;
      table::Record r = perbase.read(selected[i]);
      if (r.deleted() || !unprinted(r) || !text::sameIdentity(r.text("ID"), ids[i]) ||
          !text::sameIdentity(r.text("USERID"), state_.usercode))
        continue;
      r.setLogical("PRINTID", true);
      perbase.write(r);
    }
  } catch (const table::TableError& e) {
    out.kind = ReceiptListFill::Kind::Failed;
    out.message = e.what();
  } catch (const data::InstallationBusy& e) {
    out.kind = ReceiptListFill::Kind::Failed;
    out.message = e.what();
  }
  return out;
}

}  // namespace lanshan::exchange
