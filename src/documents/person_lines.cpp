/*
 * Builds the person lines one person at a time. The open line and the previous person are kept as
 * state; a newcomer is compared with that person to extend the line, break it or close the group.
 * The last group reaches the output through finish, so it must be called after the last add.
 */
#include "documents/person_lines.h"

#include "documents/line_breakers.h"
#include "documents/notice_text.h"
#include "text/chinese_numerals.h"

namespace lanshan::documents {
namespace {

const std::string kIndent = NoticeText::spaces(2);

bool odd(const std::string& s) { return NoticeText::width(s) % 2 == 1; }

}  // namespace

PersonLines::PersonLines(bool oddSpace, const ExactNames& titles, std::vector<std::string>& out)
    : oddSpace_(oddSpace), titles_(titles), out_(out) {}

std::string PersonLines::nameWithSpace(const std::string& nameForm) const {
  return oddSpace_ && odd(nameForm) ? nameForm + " " : nameForm;
}

void PersonLines::begin(const ApplicantNoticePerson& p, std::string start) {
  line_ = std::move(start);
  started_ = true;
  groupCount_ = 1;
  last_ = p;
}

void PersonLines::add(const ApplicantNoticePerson& p) {
  const std::string form = NoticeText::nameForm(p.name);
  if (!started_) {
    begin(p, kIndent + p.company + std::string(NoticeText::kSpace) + nameWithSpace(form));
    return;
  }
  const bool sameGroup = p.proff == last_.proff && p.proff1 == last_.proff1;
  if (!sameGroup) {
    // This must come before last_ changes, since the closing sentence takes its titles and count
    // from the old group.
    closeGroup();
    line_ = kIndent + p.company + "：" + form;
    groupCount_ = 1;
  } else if (p.company == last_.company) {
    // The pause mark is not in the sum: 48 + 6 joins and makes 56 with the mark, while 50 + 6
    // breaks and the mark ends the old line.
    if (NoticeText::width(line_) + NoticeText::width(form) >= 56) {
      out_.push_back(line_ + "、");
      line_ = nameWithSpace(form);
    } else {
      line_ += "、" + nameWithSpace(form);
    }
    ++groupCount_;
  } else {
    out_.push_back(line_ + "；");
    line_ = kIndent + p.company + std::string(NoticeText::kSpace) + form +
            (oddSpace_ && odd(p.company) ? " " : "");
    ++groupCount_;
  }
  last_ = p;
}

void PersonLines::closeGroup() {
  std::string close = line_;
  if (groupCount_ > 1) close += "等" + text::ChineseNumerals::count(groupCount_) + "人";
  close += "具备" + titles_.of(last_.proff);
  // The second title is named just for codes beginning with 1 or 2.
  if (last_.proff1.starts_with('1') || last_.proff1.starts_with('2'))
    close += "、" + titles_.of(last_.proff1);
  close += "任职资格。";
  LineBreakers::list(close, out_);
  line_.clear();
}

void PersonLines::finish() {
  if (started_) closeGroup();
  started_ = false;
}

}  // namespace lanshan::documents
