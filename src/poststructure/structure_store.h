#pragma once
// ST_DATA.DBF as the entry, the unit lists and the report reach it. Table
// failures are TableErrors for the form to tell; nothing is half written.
#include <optional>
#include <string>
#include <vector>

#include "data/login_state.h"
#include "platform/places.h"
#include "poststructure/structure_record.h"
#include "poststructure/unit_marks.h"

namespace lanshan::poststructure {

struct LoadedRecord {
  std::optional<StructureRecord> record;  // none with that code
  std::optional<std::string> fault;       // the record is there but cannot be read
};

class StructureStore {
 public:
  StructureStore(const platform::Places& places, const data::FolderSettings& folders)
      : places_(places), folders_(folders) {}

  // The code and flag of every record, in record order, read once (a code
  // that cannot be read counts as no code).
  std::vector<CodeAndFlag> codes() const;
  // The record whose trimmed code equals `code`.
  LoadedRecord find(const std::string& code) const;

  // Stores the unit's record: under an exclusive open, removes the record
  // that carries exactly the own code (when the unit is not the own unit)
  // and packs, then updates the unit's record or appends it. nullopt when
  // stored; else what would not fit (the field's name). TableError Locked
  // when another operator has the table open.
  std::optional<std::string> save(const StructureRecord& record, const std::string& mycompcode,
                                  bool update) const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::poststructure
