#pragma once
// What every form receives: the login state, the installation's places and
// the interaction service.
#include <functional>

#include "data/login_state.h"
#include "platform/places.h"
#include "ui/interaction.h"

namespace lanshan::ui {

struct Context {
  data::LoginState& state;
  const platform::Places& places;
  Interaction& interaction;
  // Switches the main menu bar off (false) and on again (true); forms that
  // hold the menu bar off while open call it. Empty where there is no menu.
  std::function<void(bool)> setMenuBar = {};

  void menuBar(bool on) const {
    if (setMenuBar) setMenuBar(on);
  }
};

}  // namespace lanshan::ui
