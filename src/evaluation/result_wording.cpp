/*
 * Turns a stored result into words by way of a small value that holds the texts and, for the
 * ability test, a function that recognises a pass. The named factories fix the texts for each use,
 * and words() trims the stored value before choosing among them.
 */
#include "evaluation/result_wording.h"

#include <utility>

#include "text/strings.h"

namespace lanshan::evaluation {
namespace {

std::size_t characters(std::string_view utf8) {
  std::size_t n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so "合格" counts as 2
  // although it takes six bytes.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

const std::string kNone = "\xE3\x80\x80无\xE3\x80\x80";  // "　无　"

}  // namespace

bool ResultWording::fourCharacters(std::string_view trimmed) { return characters(trimmed) == 4; }

ResultWording ResultWording::test(PassTest pass, std::string passText, std::string noneText) {
  return ResultWording(Kind::Test, pass, std::move(passText), "不合格", std::move(noneText));
}

ResultWording ResultWording::verdict(std::string passed, std::string failed,
                                     std::string noneText) {
  return ResultWording(Kind::Verdict, nullptr, std::move(passed), std::move(failed),
                       std::move(noneText));
}

ResultWording ResultWording::navigatorTest() { return test(fourCharacters, "年合格", kNone); }
ResultWording ResultWording::navigatorReview() { return verdict("通\xE3\x80\x80过", "未通过", kNone); }
ResultWording ResultWording::auditVote() { return verdict("通\xE3\x80\x80过", "未通过", ""); }
ResultWording ResultWording::ballotTest() { return test(fourCharacters, "合格", " "); }
ResultWording ResultWording::tableTest() { return test(fourCharacters, "年合格", " "); }
ResultWording ResultWording::printedVerdict() { return verdict("通过", "未通过", " "); }

std::string ResultWording::words(std::string_view stored) const {
  const std::string value = text::trim(stored);
  if (kind_ == Kind::Verdict) {
    if (value == "1") return first_;
    if (value == "2") return second_;
    return none_;
  }
  // "F" is tested first, so a failure stays a failure whatever pass test was supplied.
  if (value == "F") return second_;
  // "2021" becomes "2021年合格" with the pass text "年合格", while "21" fails the four-character test
  // and gets the empty text.
  if (pass_ && pass_(value)) return value + first_;
  return none_;
}

}  // namespace lanshan::evaluation
