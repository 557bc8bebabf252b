#pragma once
// The district's filing of its own junior initial evaluations with the
// city: EDATEnnn.DBF (a copy of ENDDATE.DBF), FIRGPnnn.DBF (a copy of
// FIRSTGRP.DBF) and FPERBnnn.DBF (the chosen junior applicants that carry a
// document number, with the 48 filing fields and every other field empty),
// nnn the first three characters of the own unit code. The two copies are
// replaced first, whatever is answered about the person file. Each file is
// written whole beside its place and put there when complete; the filing
// reports success only when all three stand, and otherwise names the file
// that could not be written.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/exchange_place.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::exchange {

struct FilingCandidate {
  std::uint32_t recno = 0;
  std::string id;   // trimmed
  std::string row;  // the display row of the list
};

struct FilingOutcome {
  enum class Kind { Written, Cancelled, Failed };
  Kind kind = Kind::Failed;
  std::string message;
  std::size_t records = 0;
};

class InitialEvaluationFiling {
 public:
  using Ask = std::function<bool(const std::string& question)>;

  // The fields of FPERBnnn.DBF that are copied, in their order.
  static const std::vector<std::string>& filingFields();

  // What the bar checks before the form opens: the refusal of the first
  // check that fails, in their order, or nothing.
  static std::optional<std::string> precheck(const platform::Places& places,
                                             const data::FolderSettings& folders);

  InitialEvaluationFiling(const platform::Places& places, const data::FolderSettings& folders,
                          std::string unitCode);

  // The junior applicants (LEVEL "03") that carry a document number, in
  // record order. Throws table::TableError.
  std::vector<FilingCandidate> candidates() const;

  // File names from the unit code; nullopt when it does not begin with
  // three digits.
  std::optional<std::string> fileName(const char* stem) const;

  FilingOutcome run(data::ExchangePlace place, const std::vector<FilingCandidate>& shown,
                    const std::vector<std::size_t>& chosen, const Ask& overwrite) const;

  static std::string failure(const std::string& file);
  static std::string overwriteQuestion(data::ExchangePlace place, const std::string& file);
  static std::string endMessage(data::ExchangePlace place, const std::string& edate,
                                const std::string& fperb, const std::string& firgp);

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
  std::string unitCode_;
};

}  // namespace lanshan::exchange
