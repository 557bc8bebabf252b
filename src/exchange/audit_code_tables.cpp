#include "exchange/audit_code_tables.h"

#include "applicants/eligibility_input.h"
#include "data/initial_committee_tables.h"
#include "data/table_paths.h"
#include "table/table.h"
#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::exchange {

const data::CodeNames& AuditCodeTables::table(std::string_view file) {
  auto it = tables_.find(file);
  if (it == tables_.end()) {
    const auto t = table::Table::open(data::TablePaths::code(places_, folders_, file));
    it = tables_.emplace(std::string(file), data::CodeNames::load(t)).first;
  }
  return it->second;
}

applicants::CodeNameLookup AuditCodeTables::names() {
  applicants::CodeNameLookup lookup;
  lookup.name = [this](std::string_view file, std::string_view stored) {
    return text::trim(table(file).nameOf(stored));
  };
  lookup.committee = [this](std::string_view code) {
    const std::string stored = text::trim(code);
    if (!text::prefixEquals(stored, "4") || stored.empty())
      return table("SPECGRP.DBF").nameOf(stored);
    return text::trim(table(data::InitialCommitteeTables::kFirstgrp).exactNameOf(stored));
  };
  return lookup;
}

int AuditCodeTables::checkType(std::string_view nproffcode) {
  const std::string wanted = text::trim(nproffcode);
  if (wanted.empty()) return 0;
  const auto proffPath = data::TablePaths::code(places_, folders_, "PROFF.DBF");
  if (!checkIds_) {
    const auto proff = table::Table::open(proffPath);
    const int code = proff.fieldIndex("CODE");
    const int checkId = proff.fieldIndex("CHECKID");
    checkIds_.emplace();
    kept_ = code >= 0 && checkId >= 0 &&
            proff.fields()[static_cast<std::size_t>(code)].type == table::FieldType::Character;
    if (kept_) {
      proff.forEach([&](const table::Record& r) {
        checkIds_->try_emplace(text::trim(r.raw(code)), r.text(checkId));
      });
    }
  }
  const auto gbk = text::toGbk(wanted);
  if (!kept_ || !gbk) {
    // A table or a code the engine's match refuses: refused the same way.
    const auto proff = table::Table::open(proffPath);
    const auto row = proff.locate(table::TextMatch::exact(proff, "CODE", wanted));
    return row ? applicants::wholeNumber(proff.read(*row).text("CHECKID")) : 0;
  }
  const auto it = checkIds_->find(text::trim(*gbk));
  return it == checkIds_->end() ? 0 : applicants::wholeNumber(it->second);
}

}  // namespace lanshan::exchange
