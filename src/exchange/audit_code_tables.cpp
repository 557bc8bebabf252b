/*
 * Turns the codes of audited records into names and finds a title's check type, keeping what it
 * has read in the object. The callbacks made by names() look first among the names already found
 * and then in the code table, which table() loads on its first use. checkType() works apart from
 * them, on a map it builds at the first code that is not blank.
 */
#include "exchange/audit_code_tables.h"

#include "applicants/eligibility_input.h"
#include "data/table_catalogue.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {

const data::CodeNames& AuditCodeTables::table(std::string_view file) {
  auto it = tables_.find(file);
  if (it == tables_.end()) {
    const auto t = data::TableCatalogue::openFile(
        data::TableCatalogue::path(places_, folders_, data::TableFolder::Code, file));
    it = tables_.emplace(std::string(file), data::CodeNames::load(t)).first;
  }
  return it->second;
}

// The reference holds only until a further file is added, because growing the vector moves the
// maps in it. The name callback may call table() while holding it, since that touches only
// tables_.
AuditCodeTables::Named& AuditCodeTables::namedIn(std::string_view file) {
  for (auto& [name, named] : named_)
    if (name == file) return named;
  return named_.emplace_back(std::string(file), Named()).second;
}

applicants::CodeNameLookup AuditCodeTables::names() {
  applicants::CodeNameLookup lookup;
  lookup.name = [this](std::string_view file, std::string_view stored) {
    // The same few codes come again and again: each is looked up once.
    Named& named = namedIn(file);
    auto it = named.find(stored);
    if (it == named.end())
      it = named.emplace(std::string(stored), text::trim(table(file).nameOf(stored))).first;
    return it->second;
  };
  lookup.committee = [this](std::string_view code) {
    auto it = committees_.find(code);
    if (it != committees_.end()) return it->second;
    const std::string stored = text::trim(code);
    // "41" is looked up in FIRSTGRP.DBF, "133" in SPECGRP.DBF. The empty test sends a blank code
    // to SPECGRP.DBF whatever prefixEquals answers for it.
    std::string name =
        !text::prefixEquals(stored, "4") || stored.empty()
            ? table(data::TableCatalogue::kSpecgrp.file).nameOf(stored)
            : text::trim(table(data::TableCatalogue::kFirstgrp.file).exactNameOf(stored));
    return committees_.emplace(std::string(code), std::move(name)).first->second;
  };
  return lookup;
}

int AuditCodeTables::checkType(std::string_view nproffcode) {
  const std::string wanted = text::trim(nproffcode);
  if (wanted.empty()) return 0;
  const auto proffTable = [this] {
    return data::TableCatalogue::open(places_, folders_, data::TableCatalogue::kProff);
  };
  if (!checkIds_) {
    const auto proff = proffTable();
    const int code = proff.fieldIndex("CODE");
    const int checkId = proff.fieldIndex("CHECKID");
    // Set before the fields are judged, so an unfit table is examined only once; when the open
    // above throws, it stays unset and the next call tries again.
    checkIds_.emplace();
    kept_ = code >= 0 && checkId >= 0 &&
            proff.fields()[static_cast<std::size_t>(code)].type == table::FieldType::Character;
    if (kept_) {
      proff.forEach([&](const table::Record& r) {
        // try_emplace leaves an existing entry alone: with "01" stored twice, the later row's
        // CHECKID is dropped.
        checkIds_->try_emplace(text::trim(r.raw(code)), r.text(checkId));
      });
    }
  }
  const auto gbk = text::toGbk(wanted);
  if (!kept_ || !gbk) {
    // A table or a code the engine's match refuses: refused the same way.
    const auto proff = proffTable();
    const auto row = proff.locate(table::TextMatch::exact(proff, "CODE", wanted));
    return row ? applicants::wholeNumber(proff.read(*row).text("CHECKID")) : 0;
  }
  const auto it = checkIds_->find(text::trim(*gbk));
  return it == checkIds_->end() ? 0 : applicants::wholeNumber(it->second);
}

}  // namespace lanshan::exchange
