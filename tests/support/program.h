// Runs the parlix-en program as a user does.
#pragma once

#include <string>

namespace parlix {

// How many times slower the program may be in this build.
#ifdef PARLIX_SANITIZED
inline constexpr int kRalentissement = 20;
#else
inline constexpr int kRalentissement = 1;
#endif

struct Execution {
  int statut;
  std::string sortie, erreurs;
};

// The program and its arguments as a shell command, kept away from the personal dictionary of whoever runs the tests.
std::string CommandeParlix(const std::string& arguments);
Execution ExecuteCommande(const std::string& commande, const std::string& entree = {});
inline Execution ExecuteParlix(const std::string& arguments, const std::string& entree = {}) {
  return ExecuteCommande(CommandeParlix(arguments), entree);
}

}  // namespace parlix
