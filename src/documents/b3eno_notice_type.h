#pragma once
// The notice type of an applicant of the range print, from the committees
// of SPECGRP.DBF: an applicant of a district initial committee (code
// beginning "4") takes the type of the first committee whose specialty and
// title ranges hold the applicant's specialty and title (compared as
// numbers, bounds included); any other applicant that of the committee of
// its code. "P" when no committee fits. The type is returned as stored, so
// that a type other than P or K (blank included) leaves the applicant out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanshan::documents {

class B3enoNoticeType {
 public:
  struct Committee {
    std::string code;
    std::string startSpec, endSpec, startProff, endProff;
    std::string ptype;
  };
  enum class Kind { Evaluation, Assessment, None };

  explicit B3enoNoticeType(std::vector<Committee> committees)
      : committees_(std::move(committees)) {}

  std::string typeOf(std::string_view specgrp, std::string_view dspec,
                     std::string_view nproff) const;
  // "P"/"p" evaluation, "K"/"k" test and assessment, anything else none.
  static Kind kindOf(std::string_view type);

 private:
  std::vector<Committee> committees_;
};

}  // namespace lanshan::documents
