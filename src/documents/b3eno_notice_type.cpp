/*
 * Finds the notice type of an applicant by searching the committees in their given order, and maps
 * the type letter to a kind of notice.
 */
#include "documents/b3eno_notice_type.h"

#include "text/strings.h"

namespace lanshan::documents {

namespace {

// A code compared as a number: the leading digits after blanks, 0 for none.
long long numberOf(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  long long v = 0;
  // Stopping after 18 digits keeps the value within a long long; further digits are ignored.
  for (int n = 0; i < s.size() && s[i] >= '0' && s[i] <= '9' && n < 18; ++i, ++n)
    v = v * 10 + (s[i] - '0');
  return v;
}

// Numeric comparison makes "5" lie within "05" to "12", which a text comparison would deny. A
// blank bound counts as 0.
bool within(std::string_view value, std::string_view from, std::string_view to) {
  const long long v = numberOf(value);
  return numberOf(from) <= v && v <= numberOf(to);
}

}  // namespace

std::string B3enoNoticeType::typeOf(std::string_view specgrp, std::string_view dspec,
                                    std::string_view nproff) const {
  const std::string group = text::trim(specgrp);
  // The first fitting committee decides, so where ranges overlap the order of the list matters.
  // For a group beginning with "4" the committee's own code is not looked at.
  for (const Committee& c : committees_) {
    const bool fits = group.starts_with('4')
                          ? within(dspec, c.startSpec, c.endSpec) &&
                                within(nproff, c.startProff, c.endProff)
                          : text::trim(c.code) == group;
    if (fits) return text::trim(c.ptype);
  }
  return "P";
}

B3enoNoticeType::Kind B3enoNoticeType::kindOf(std::string_view type) {
  if (type == "P" || type == "p") return Kind::Evaluation;
  if (type == "K" || type == "k") return Kind::Assessment;
  return Kind::None;
}

}  // namespace lanshan::documents
