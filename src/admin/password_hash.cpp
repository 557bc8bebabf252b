/*
 * Turns passwords into stored words and checks typed passwords against them. New words come from
 * libsodium at the cost held in currentCost(), while a per-character word is checked by encoding
 * the typed digits and comparing the results. checkPassword() trims the stored word, picks the
 * form by its prefix, and turns away a hashed word with unacceptable parameters before libsodium
 * spends memory or time on it.
 */
#include "admin/password_hash.h"

#include <sodium.h>

#include <stdexcept>

#include "text/strings.h"

namespace lanshan::admin {
namespace {

// Per-character words consist of letters, so none can begin with this prefix and the two forms
// stay distinct.
constexpr std::string_view kHashedPrefix = "$argon2id$";

// The earlier per-character forms: digit d at position i (0-based) becomes
// base + (d * step + i * shift + offset) mod 10. Each owner has its own
// letters, so a word of one table never passes for the other.
struct LegacyForm {
  char base;
  int step;
  int shift;
  int offset;
};

// Each step has no common factor with 10, so at a given position ten digits give ten different
// letters.
constexpr LegacyForm legacyForm(WordOwner owner) {
  switch (owner) {
    case WordOwner::Administrator: return {'K', 3, 7, 4};
    case WordOwner::User: return {'a', 7, 3, 5};
    case WordOwner::Gate: return {'k', 9, 1, 2};
  }
  return {'a', 7, 3, 5};
}

HashCost& currentCost() {
  static HashCost cost = interactiveHashCost();
  return cost;
}

void ensureSodium() {
  // sodium_init() runs once; after a failure each later call throws again without retrying.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("口令加密库无法初始化。");
}

}  // namespace

HashCost interactiveHashCost() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

HashCost minimumHashCost() {
  return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

void setHashCost(const HashCost& cost) { currentCost() = cost; }
HashCost hashCost() { return currentCost(); }

std::string hashPassword(std::string_view password) {
  ensureSodium();
  char out[crypto_pwhash_STRBYTES];
  const HashCost cost = currentCost();
  if (crypto_pwhash_str(out, password.data(), password.size(), cost.opsLimit, cost.memLimit) != 0)
    throw std::runtime_error("口令加密失败（内存不足）。");
  return std::string(out);
}

bool isHashedWord(std::string_view storedWord) {
  return storedWord.substr(0, kHashedPrefix.size()) == kHashedPrefix;
}

std::string legacyEncode(WordOwner owner, std::string_view password) {
  if (!text::isAllDigits(password)) return {};
  const LegacyForm f = legacyForm(owner);
  std::string out;
  out.reserve(password.size());
  for (std::size_t i = 0; i < password.size(); ++i) {
    const int d = password[i] - '0';
    // For the administrator, "12" gives 'K' + (3 + 0 + 4) % 10 = 'R', then 'K' + (6 + 7 + 4) % 10
    // = 'R'.
    out.push_back(static_cast<char>(f.base + (d * f.step + static_cast<int>(i) * f.shift + f.offset) % 10));
  }
  return out;
}

HashCost highestAcceptedCost() {
  const HashCost stored = interactiveHashCost();
  // Derived from the interactive level and not from currentCost(), so lowering the cost in effect
  // leaves the bound alone; a cost set above the bound would make new words count as damaged.
  return {2 * stored.opsLimit, 2 * stored.memLimit};
}

bool isDamagedWord(std::string_view storedWord) {
  const std::string stored = text::trimRight(storedWord);
  if (!isHashedWord(stored)) return false;
  std::string_view rest = std::string_view(stored).substr(kHashedPrefix.size());
  // Each parameter: its text, then at most ten digits.
  auto take = [&rest](std::string_view label, unsigned long long& value) {
    if (rest.substr(0, label.size()) != label) return false;
    rest.remove_prefix(label.size());
    std::size_t n = 0;
    value = 0;
    // Stops after eleven digits: the eleventh is enough to prove the number too long, and the
    // value cannot overflow.
    while (n < rest.size() && n < 11 && rest[n] >= '0' && rest[n] <= '9')
      value = value * 10 + static_cast<unsigned long long>(rest[n++] - '0');
    rest.remove_prefix(n);
    return n >= 1 && n <= 10;
  };
  unsigned long long version = 0, memKiB = 0, ops = 0, lanes = 0;
  if (!take("v=", version) || !take("$m=", memKiB) || !take(",t=", ops) ||
      !take(",p=", lanes) || rest.substr(0, 1) != "$")
    return true;
  const HashCost bound = highestAcceptedCost();
  // 19 is Argon2 version 1.3. The word gives memory in KiB and the bound is in bytes, hence the
  // factor 1024; a ten-digit number times 1024 still fits in 64 bits.
  return version != 19 || lanes != 1 || ops < 1 || ops > bound.opsLimit || memKiB < 8 ||
         memKiB * 1024 > bound.memLimit;
}

WordCheck checkPassword(WordOwner owner, std::string_view storedWord, std::string_view typed) {
  const std::string stored = text::trimRight(storedWord);
  if (stored.empty() || typed.empty()) return WordCheck::DoesNotMatch;
  if (isHashedWord(stored)) {
    if (isDamagedWord(stored)) return WordCheck::Damaged;
    ensureSodium();
    return crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0
               ? WordCheck::Matches
               : WordCheck::DoesNotMatch;
  }
  const std::string encoded = legacyEncode(owner, typed);
  return !encoded.empty() && encoded == stored ? WordCheck::Matches : WordCheck::DoesNotMatch;
}

bool passwordMatches(WordOwner owner, std::string_view storedWord, std::string_view typed) {
  return checkPassword(owner, storedWord, typed) == WordCheck::Matches;
}

}  // namespace lanshan::admin
