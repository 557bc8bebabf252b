#pragma once
// The persons of a work table of applicant notices (FILE_CHK.DBF or
// FILE_CKK.DBF) in the notice order, one list per document number; and
// the run over them that PRINT3 and PRINT_K share.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/notice_store.h"
#include "documents/applicant_notice_person.h"
#include "documents/notice_layout.h"

namespace lanshan::documents {

struct ApplicantNoticeWalk {
  static std::vector<std::vector<ApplicantNoticePerson>> numbers(const table::Table& workTable);

  // Empties CONTENT.DBF; composes the notice of each number (nullopt: it
  // cannot be printed and is left out), stores the texts with their
  // running numbers, then lays every stored notice out in the order stored
  // and appends its pages. Returns the notices stored.
  using Compose = std::function<std::optional<std::vector<std::string>>(
      const std::vector<ApplicantNoticePerson>&)>;
  static int run(const data::NoticeStore& store,
                 const std::vector<std::vector<ApplicantNoticePerson>>& numbers,
                 const Compose& compose, NoticeKind kind);
};

}  // namespace lanshan::documents
