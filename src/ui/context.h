#pragma once
// What every form receives: the login state, the installation's places and
// the interaction service.
#include "data/login_state.h"
#include "platform/places.h"
#include "ui/interaction.h"

namespace lanshan::ui {

struct Context {
  data::LoginState& state;
  const platform::Places& places;
  Interaction& interaction;
};

}  // namespace lanshan::ui
