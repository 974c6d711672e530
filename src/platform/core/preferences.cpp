/*
 * Defines the shared switches, constant-initialised so that other static initialisers can read
 * them.
 */
#include "platform/core/preferences.h"

namespace parlix {

constinit PrefsLing gPrefsLing;
constinit ReglagesLing gReglagesLing;
constinit std::atomic<bool> gAnalyseurEnMarche = true;
constinit bool gAccedeDonneesDicoEnMultiFil = false;

}  // namespace parlix
