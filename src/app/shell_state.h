#pragma once
// What start-up does to the login state, without any window: the values
// of the program-wide variables at start-up and at every re-login, and the
// code of the using unit read from COMPANY.DBF.
#include <string>

#include "data/login_state.h"
#include "platform/places.h"

namespace lanshan::app {

// The login state's reset at start-up: every work area closed; menu_token,
// syshelpcode, sysh, position_1, tt, rcvlock_token and the folder settings
// get their start-up values. usercode, username, mycompname, right_str and
// dspec_1 keep what they hold (empty on the first start), so that after a
// re-login they are the previous operator's until the new login replaces
// them. mycompcode is left to readCompanyCode.
void resetForStartup(data::LoginState& state);

// The using unit's code: DEPART of the first record of COMPANY.DBF in the CODE folder, with
// trailing spaces removed; empty text when the table has no record. Throws
// table::TableError when the table cannot be read.
std::string readCompanyCode(const platform::Places& places, const data::FolderSettings& folders);

}  // namespace lanshan::app
