/*
 * Sorts the register of recognised persons by one chosen field and tests whether an identity
 * number is already held. An order is looked up by name, turned into a key function, and handed to
 * the table to sort by. The duplicate test scans the live records with matchers prepared
 * beforehand.
 */
#include "data/perb.h"

#include "table/text_match.h"
#include "text/gbk.h"
#include "text/strings.h"

namespace lanshan::data {

const std::vector<PerbOrder>& Perb::orders() {
  static const std::vector<PerbOrder> all = {{"PBNAME", "NAME"},
                                             {"PBID", "ID"},
                                             {"PBCMPY", "COMPANY"},
                                             {"PBCLASS", "CLASS"},
                                             {"PBLEVEL", "LEVEL"}};
  return all;
}

std::optional<PerbOrder> Perb::order(std::string_view name) {
  // The comparison is exact, so "pbname" finds nothing.
  for (const PerbOrder& o : orders())
    if (name == o.name) return o;
  return std::nullopt;
}

table::KeyFunction Perb::key(const PerbOrder& order) {
  // The name is copied into the lambda, so the key function may outlive the order it was made
  // from.
  const std::string field = order.field;
  return [field](const table::Record& r) { return std::string(r.raw(field)); };
}

std::vector<std::uint32_t> Perb::ordered(const table::Table& perb, const PerbOrder& order) {
  return perb.order(key(order));
}

std::string Perb::fifteenForm(std::string_view id) {
  const std::string trimmed = text::trim(id);
  if (trimmed.size() != 18) return {};
  // Characters 7, 8 and 18 drop out: "ABCDEFGHIJKLMNOPQR" gives "ABCDEF" + "IJKLMNOPQ", 15 in all.
  return trimmed.substr(0, 6) + trimmed.substr(8, 9);
}

bool Perb::idTaken(const table::Table& perb, std::string_view id,
                   std::optional<std::uint32_t> except) {
  const std::string wanted = text::trim(id);
  if (wanted.empty() || !perb.hasField("ID")) return false;
  // No stored number can equal a text GBK cannot hold.
  if (!text::isGbkEncodable(wanted)) return false;
  const auto same = table::TextMatch::exact(perb, "ID", wanted);
  const std::string older = fifteenForm(wanted);
  // The predicate stays empty unless the number has 18 characters, which is why it is tested
  // before it is called below.
  const auto sameOlder = older.empty() ? table::Predicate{}
                                       : table::Predicate(table::TextMatch::exact(perb, "ID", older));
  return perb
      .locate([&](const table::Record& r) {
        // Skipping this record lets a person be saved again under an unchanged number.
        if (except && r.recno() == *except) return false;
        return same(r) || (sameOlder && sameOlder(r));
      })
      .has_value();
}

}  // namespace lanshan::data
