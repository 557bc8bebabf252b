#include "admin/rights_word.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

#include "admin/password_hash.h"
#include "text/strings.h"

namespace lanshan::admin {
namespace {

// The key of the binding. It is no secret from someone holding the program;
// it makes a rights word that was edited by hand in the table fail the test.
constexpr unsigned char kBindingKey[crypto_generichash_KEYBYTES] = {
    0x4c, 0x61, 0x6e, 0x73, 0x68, 0x61, 0x6e, 0x2d, 0x72, 0x69, 0x67, 0x68, 0x74, 0x73, 0x2d, 0x31,
    0x9e, 0x37, 0x79, 0xb9, 0x7f, 0x4a, 0x7c, 0x15, 0xf3, 0x9c, 0xc0, 0x60, 0x5c, 0xed, 0xc8, 0x34};

// As many bytes as the word has, from the keyed hash of word and number.
std::vector<unsigned char> bindingMask(std::string_view word, int rights) {
  if (sodium_init() < 0) throw std::runtime_error("口令加密库无法初始化。");
  std::vector<unsigned char> mask;
  mask.reserve(word.size());
  for (unsigned block = 0; mask.size() < word.size(); ++block) {
    crypto_generichash_state st;
    crypto_generichash_init(&st, kBindingKey, sizeof kBindingKey, crypto_generichash_BYTES_MAX);
    const unsigned char head[2] = {static_cast<unsigned char>(rights), static_cast<unsigned char>(block)};
    crypto_generichash_update(&st, head, sizeof head);
    crypto_generichash_update(&st, reinterpret_cast<const unsigned char*>(word.data()), word.size());
    unsigned char out[crypto_generichash_BYTES_MAX];
    crypto_generichash_final(&st, out, sizeof out);
    for (unsigned char b : out) {
      if (mask.size() == word.size()) break;
      mask.push_back(b);
    }
  }
  return mask;
}

std::string legacyRights(std::string_view word, int rights) {
  std::string out(word);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) + rights);
  return out;
}

std::string hashedRights(std::string_view word, int rights) {
  const auto mask = bindingMask(word, rights);
  std::string out(word);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(static_cast<unsigned char>(word[i]) + rights + mask[i]);
  return out;
}

// Only blanks (or zero bytes) may follow the rights word in its field.
bool paddingOnly(std::string_view rest) {
  for (char c : rest)
    if (c != ' ' && c != '\0') return false;
  return true;
}

}  // namespace

std::string makeRightsWord(std::string_view storedWord, int rights) {
  const std::string word = text::trimRight(storedWord);
  if (word.empty()) throw std::invalid_argument("empty stored word");
  if (rights < 0 || rights > kMaxRightsNumber) throw std::invalid_argument("rights number");
  return isHashedWord(word) ? hashedRights(word, rights) : legacyRights(word, rights);
}

std::optional<int> rightsNumber(std::string_view storedWord, std::string_view rightsWord) {
  const std::string word = text::trimRight(storedWord);
  if (word.empty() || rightsWord.size() < word.size()) return std::nullopt;
  if (!paddingOnly(rightsWord.substr(word.size()))) return std::nullopt;
  const std::string_view right = rightsWord.substr(0, word.size());
  if (isHashedWord(word)) {
    for (int r = 0; r <= kMaxRightsNumber; ++r)
      if (hashedRights(word, r) == right) return r;
    return std::nullopt;
  }
  // The number is the difference at the first position; every other
  // position must give the same one.
  const int first = static_cast<unsigned char>(right[0]) - static_cast<unsigned char>(word[0]);
  if (first < 0 || first > kMaxRightsNumber) return std::nullopt;
  for (std::size_t i = 1; i < word.size(); ++i)
    if (static_cast<unsigned char>(right[i]) - static_cast<unsigned char>(word[i]) != first)
      return std::nullopt;
  return first;
}

std::array<int, 8> rightFlags(int rights) {
  std::array<int, 8> flags{};
  for (int bit = 0; bit < 7; ++bit) flags[bit] = (rights >> bit) & 1;
  return flags;
}

}  // namespace lanshan::admin
