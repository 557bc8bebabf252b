// What the certificate start dialog shows, proposes and refuses, from the
// number the counter holds.
#include <gtest/gtest.h>

#include "documents/certificate_start.h"

namespace lanshan::documents {
namespace {

// The proposal is the stored serial plus one, padded to five digits: 00057 gives 00058 and 09999
// gives 10000. A stored serial of zero means that none was given yet and has its own status line.
// The prompt ends with the X, since the operator types the five digits after it.
TEST(CertificateStart, StatusPromptAndProposal) {
  const struct {
    const char* stored;
    const char* status;
    const char* proposal;
  } cases[] = {
      {"A8102026X00000", "系统内原未编排证书号", "00001"},
      {"A8102026X00057", "证书号原已至 A8102026X00057", "00058"},
      {"A8102026X09999", "证书号原已至 A8102026X09999", "10000"},
  };
  for (const auto& c : cases) {
    const CertificateStart start(c.stored, 3);
    EXPECT_EQ(start.statusLine(), c.status);
    EXPECT_EQ(start.proposal(), c.proposal);
    EXPECT_EQ(start.prompt(), "起始证书号：A8102026X");
    EXPECT_FALSE(start.usedUp());
  }
}

// The start must be five digits once blanks are trimmed, above the stored serial and below 90000.
// The run then has to end by 99999: starting at 89999, 10001 certificates end exactly there, while
// 10002 would need 100000 and are refused. One start lower, 10002 fit again.
TEST(CertificateStart, Refusals) {
  const std::string kForm = "证书号应为 字母A + 13位阿拉伯数 ！（后五位为顺序号）";
  const std::string kHigh = "证书号后五位（顺序号）请勿超过 90000 ！";
  const std::string kLow = "证书号后五位（顺序号）应大于 00057 ！";
  const std::string kPast = "本次证书顺序号将超过 99999 ！";
  const struct {
    const char* stored;
    int run;
    const char* typed;
    std::string refusal;  // empty: accepted
  } cases[] = {
      {"A8102026X00057", 3, "00058", ""},
      {"A8102026X00057", 3, "  00100 ", ""},
      {"A8102026X00057", 3, "0058", kForm},
      {"A8102026X00057", 3, "", kForm},
      {"A8102026X00057", 3, "00057", kLow},
      {"A8102026X00057", 3, "00012", kLow},
      {"A8102026X00057", 3, "90000", kHigh},
      {"A8102026X00057", 3, "89999", ""},
      {"A8102026X00057", 10002, "89999", kPast},
      {"A8102026X00057", 10001, "89999", ""},
      {"A8102026X00057", 10002, "89998", ""},
      {"A8102026X00000", 1, "00001", ""},
      {"A8102026X00000", 1, "00000", "证书号后五位（顺序号）应大于 00000 ！"},
  };
  for (const auto& c : cases) {
    const CertificateStart start(c.stored, c.run);
    // An accepted start yields no value, which the empty string of the table stands for.
    EXPECT_EQ(start.refusal(c.typed).value_or(""), c.refusal) << c.stored << " " << c.typed;
  }
  // The accepted number joins the stored prefix, X included, to the typed digits; the level digit
  // replaces the X when a certificate is issued.
  EXPECT_EQ(CertificateStart("A8102026X00057", 1).accepted("00100"), "A8102026X00100");
}

// What counts is the next serial: after 89998 the start 89999 can still be typed, after 89999 the
// next would be 90000, which the refusals turn down.
TEST(CertificateStart, UsedUpOnceNoSerialBelow90000Remains) {
  const struct {
    const char* stored;
    bool usedUp;
  } cases[] = {
      {"A8102026X89998", false}, {"A8102026X89999", true}, {"A8102026X90500", true},
      {"A8102026X99999", true},
  };
  for (const auto& c : cases) EXPECT_EQ(CertificateStart(c.stored, 1).usedUp(), c.usedUp) << c.stored;
}

}  // namespace
}  // namespace lanshan::documents
