#pragma once
// What the recognition form reads from the installation's tables: the
// lists loaded when it opens, the qualifications and specialties of a
// series, the name of a stored code, and the photo. A plain class: every
// call opens its tables shared, reads and closes them; a table that cannot
// be read throws table::TableError, which the form shows.
#include <string>
#include <string_view>
#include <vector>

#include "applicants/dspec432list.h"
#include "data/code_list.h"
#include "data/login_state.h"
#include "data/photo_lookup.h"
#include "platform/places.h"

namespace lanshan::recognition {

struct RecognitionLists {
  data::CodeList owners, classes, levels, series, educs;
  std::vector<applicants::Dspec432List::Course> courses;
  int qualificationNameWidth = 0;
  int specialtyNameWidth = 0;
};

class RecognitionFormData {
 public:
  RecognitionFormData(const platform::Places& places, const data::FolderSettings& folders)
      : places_(places), folders_(folders) {}

  RecognitionLists load() const;
  // The PROFF.DBF and SPEFIELD.DBF rows within the series' ranges of
  // DGGRP.DBF, in stored order; empty for a series that is not there.
  data::CodeList qualifications(std::string_view series) const;
  data::CodeList specialties(std::string_view series) const;
  // NAME of the first row of the code table whose CODE is the code (both
  // trimmed); empty when there is none.
  std::string qualificationName(std::string_view code) const;
  std::string specialtyName(std::string_view code) const;
  data::Photo photo(std::string_view id, std::string_view name) const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::recognition
