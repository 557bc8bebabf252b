#pragma once
// Storing and checking passwords of the user tables (PASS1.DBF for the
// administrator, PASS2.DBF for users) and of the gate table ZC_PASS.DBF.
#include <filesystem>
#include <string_view>

namespace lanshan::admin {

// Sets the administrator's password in PASS1.DBF (creating its one record
// when the table has none), stored hashed with its rights word. Used by the
// installation kit for a new installation's first password.
void setAdministratorPassword(const std::filesystem::path& pass1Dbf, std::string_view password);

// Sets the 10-digit password of the gate in ZC_PASS.DBF, stored hashed.
void setGatePassword(const std::filesystem::path& zcPassDbf, std::string_view password);

}  // namespace lanshan::admin
