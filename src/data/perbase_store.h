#pragma once
// The applicant table PERBASE.DBF of the installation, for the forms that
// show or change one applicant by its record number: the table is opened
// shared for each call and closed again.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "data/login_state.h"
#include "platform/places.h"
#include "table/record.h"

namespace lanshan::data {

class PerbaseStore {
 public:
  PerbaseStore(const platform::Places& places, const FolderSettings& folders);

  const std::filesystem::path& path() const { return path_; }
  // The record when it is there and not deleted; nullopt otherwise (a
  // number past the end after a pack elsewhere). Throws table::TableError
  // when the table cannot be read.
  std::optional<table::Record> live(std::uint32_t recno) const;

 private:
  std::filesystem::path path_;
};

}  // namespace lanshan::data
