/*
 * Fills the temporary folder with the kit's tables, the demo source switched on only for
 * Tables::Demo; compiled only where LANSHAN_HAVE_KIT is defined.
 */
#include "support/installation.h"

#ifdef LANSHAN_HAVE_KIT
#include "kit/installation_builder.h"

namespace lanshan::testing {

Installation::Installation(Tables tables) : places_(dir_.path()) {
  auto sources = kit::defaultSources();
  sources.demo = tables == Tables::Demo;
  kit::InstallationBuilder(sources).build(dir_.path());
}

}  // namespace lanshan::testing
#endif
