#pragma once
// The stored word of a password. Words this system writes are libsodium
// Argon2id strings ("$argon2id$..."), salt and hash together; words stored
// before it hold one encoded character per password digit, in one of three
// forms (administrator, users, document gate). A typed password is always
// compared with the whole stored word.
#include <string>
#include <string_view>

namespace lanshan::admin {

enum class WordOwner { Administrator, User, Gate };

// Cost of the hash. The default is libsodium's interactive level; tests may
// lower it (every stored string carries its own cost, so verification never
// depends on this setting).
struct HashCost {
  unsigned long long opsLimit;
  std::size_t memLimit;
};
HashCost interactiveHashCost();
HashCost minimumHashCost();
void setHashCost(const HashCost& cost);
HashCost hashCost();

// A new salted hash of the password (throws std::runtime_error when the
// hashing library cannot work, e.g. out of memory).
std::string hashPassword(std::string_view password);

// True for a word in the hashed form.
bool isHashedWord(std::string_view storedWord);

// The most a stored word may ask of the hash: a little above what this
// system stores (libsodium's interactive level), so that a word edited by
// hand cannot make a login take gigabytes or run for minutes.
HashCost highestAcceptedCost();

// True for a word in the hashed form whose cost ("$argon2id$v=19$m=...,
// t=...,p=1$") cannot be read or asks more than highestAcceptedCost(): such
// a word is never verified.
bool isDamagedWord(std::string_view storedWord);

// The per-character form of the password for that owner, one character a
// digit; empty when the password holds anything but digits.
std::string legacyEncode(WordOwner owner, std::string_view password);

enum class WordCheck { Matches, DoesNotMatch, Damaged };

// Whether the typed password matches the stored word (trailing blanks of the
// field ignored). An empty typed password or an empty stored word never
// matches; a damaged word is told apart without verifying it.
WordCheck checkPassword(WordOwner owner, std::string_view storedWord, std::string_view typed);
bool passwordMatches(WordOwner owner, std::string_view storedWord, std::string_view typed);

}  // namespace lanshan::admin
