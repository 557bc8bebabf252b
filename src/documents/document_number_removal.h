#pragma once
// Taking a document number back from the persons who carry it: the
// applicants when any of them carries it, otherwise the recognised persons.
// ZC_FILENO and ZC_MID are blanked; the signing date, the issuing user and
// both counters stay as they are.
#include <string>
#include <string_view>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::documents {

class DocumentNumberRemoval {
 public:
  struct Holders {
    int applicants = 0;
    int recognised = 0;
    bool any() const { return applicants + recognised > 0; }
  };

  DocumentNumberRemoval(const platform::Places& places, const data::FolderSettings& folders);

  // The persons whose ZC_FILENO equals the trimmed number exactly.
  Holders holders(std::string_view number) const;
  // Blanks the number in the applicants who carry it, or, when none does, in
  // the recognised persons. Returns how many records were changed.
  int remove(std::string_view number) const;

  static std::string missingMessage(std::string_view number);  // "文号…不存在！"
  static std::string removedMessage(std::string_view number);  // "文号…已被删除！"
  static constexpr const char* kQuestion = "真的想删除该文号吗？";

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::documents
