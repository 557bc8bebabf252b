/*
 * Keeps the open or locked state of receiving as a token tied to the date in the same record.
 * Writing encodes the state against the text of the date and stores both together; reading
 * rebuilds that text from LOCKDATE and decodes the token with it. Reading reports the open state
 * on one path only, an exact match.
 */
#include "admin/receiving_lock.h"

#include "admin/password_store.h"
#include "data/login_state.h"
#include "data/table_catalogue.h"
#include "table/table.h"

namespace lanshan::admin {
namespace {

constexpr std::size_t kTokenWidth = 8;
// Printable bytes 0x21..0x7E: a token stays readable text in the table.
constexpr int kLow = 0x21;
constexpr int kSpan = 94;
constexpr int kKey[kTokenWidth] = {17, 61, 5, 83, 29, 47, 71, 11};

// char may be signed; the cast keeps bytes from 0x80 up positive.
int position(char c) { return static_cast<unsigned char>(c); }

char dateChar(std::string_view dateText, std::size_t i) {
  return i < dateText.size() ? dateText[i] : ' ';
}

// The % operator keeps the sign of its left operand, and decoding can go below zero, so m is added
// back.
int mod(int a, int m) { return ((a % m) + m) % m; }

}  // namespace

std::string encodeLockToken(std::string_view state, std::string_view dateText) {
  std::string out(kTokenWidth, ' ');
  for (std::size_t i = 0; i < kTokenWidth; ++i) {
    const char s = i < state.size() ? state[i] : ' ';
    // With 'A' (65) and date character '0' (48) at position 0: 65 - 33 + 17 + 48 = 97, modulo 94
    // is 3, giving '$' (36). A blank lies outside the span and would decode as '~', so a state
    // needs eight non-blank characters.
    out[i] = static_cast<char>(
        kLow + mod(position(s) - kLow + kKey[i] + position(dateChar(dateText, i)), kSpan));
  }
  return out;
}

std::string decodeLockToken(std::string_view token, std::string_view dateText) {
  std::string out(kTokenWidth, ' ');
  for (std::size_t i = 0; i < kTokenWidth; ++i) {
    const char t = i < token.size() ? token[i] : ' ';
    // The same example in reverse: 36 - 33 - 17 - 48 = -62, which mod() turns into 32, giving 'A'
    // again.
    out[i] = static_cast<char>(
        kLow + mod(position(t) - kLow - kKey[i] - position(dateChar(dateText, i)), kSpan));
  }
  return out;
}

std::string readReceivingLock(const std::filesystem::path& rcvlockDbf) {
  try {
    const auto t = data::TableCatalogue::openFile(rcvlockDbf, table::Access::Shared);
    const auto first = firstRecord(t);
    if (!first) return data::kReceivingLocked;
    const table::Record rec = t.read(*first);
    const std::string dateText = text::toMdy(rec.date("LOCKDATE"));
    if (decodeLockToken(rec.raw("LOCKTOKEN"), dateText) == data::kReceivingOpen)
      return data::kReceivingOpen;
  } catch (const table::TableError&) {
    // An unreadable lock keeps receiving locked, without a message.
  }
  return data::kReceivingLocked;
}

void writeReceivingLock(const std::filesystem::path& rcvlockDbf, bool locked) {
  writeReceivingLock(rcvlockDbf, locked, text::today());
}

void writeReceivingLock(const std::filesystem::path& rcvlockDbf, bool locked,
                        const text::Date& today) {
  auto t = data::TableCatalogue::openFile(rcvlockDbf, table::Access::Shared);
  const auto first = firstRecord(t);
  // An existing record is read first, so its other fields keep their values.
  table::Record rec = first ? t.read(*first) : t.blank();
  rec.setDate("LOCKDATE", today);
  rec.setRaw("LOCKTOKEN", encodeLockToken(locked ? data::kReceivingLocked : data::kReceivingOpen,
                                          text::toMdy(today)));
  if (first)
    t.write(rec);
  else
    t.append(rec);
}

}  // namespace lanshan::admin
