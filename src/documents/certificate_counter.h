#pragma once
// The certificate counter PRZC1.DBF: NAME of the first record holds the
// last certificate number issued. Seeding and storing take the
// installation's lock and read the table again; the stored serial is never
// lowered, so a run that ends after another one keeps the higher serial.
#include <optional>
#include <string>
#include <string_view>

#include "data/installation_lock.h"
#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::documents {

class CertificateCounter {
 public:
  CertificateCounter(const platform::Places& places, const data::FolderSettings& folders);

  // The trimmed NAME of the first record; nullopt for an empty table.
  std::optional<std::string> last() const;
  // Appends the seed when the table is empty and returns the (possibly
  // older) number the counter holds afterwards.
  std::string seedIfEmpty(std::string_view mycompcode, std::string_view year) const;
  // Stores the last number issued by a run (prefix, "X", serial) unless the
  // counter already holds a higher serial.
  void storeLast(std::string_view counterValue) const;
  // The same within an issuing run that holds the installation's lock.
  void storeLast(std::string_view counterValue, const data::InstallationLock& held) const;

 private:
  const platform::Places& places_;
  const data::FolderSettings& folders_;
};

}  // namespace lanshan::documents
