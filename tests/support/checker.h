// Checks a text from end to end with the built data, as a host does. Texts are UTF-8; a line is a paragraph.
//
//   EXPECT_EQ(Corrige("She ate a apple."), "She ate an apple.");
//   EXPECT_THAT(Codes("She ate a apple."), ElementsAre("EN_A_vs_An"));
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/results/proofreading.h"
#include "settings/keys.h"

namespace parlix {

class AnalyseurEN;

inline constexpr Vues kVueLangue = {.langue = true, .typographie = false, .style = false};
inline constexpr Vues kVueTypographie = {.langue = false, .typographie = true, .style = false};
inline constexpr Vues kVuesParDefaut = {};
inline constexpr Vues kToutesLesVues = {.langue = true, .typographie = true, .style = true};

struct Trouvaille {
  std::string texte;
  std::optional<std::string> remplacement;  // none for an alert
  std::string code;                         // "EN_A_vs_An"
  std::string message;                      // without its emphasis markers
};
std::ostream& operator<<(std::ostream& flux, const Trouvaille& trouvaille);

std::vector<Trouvaille> Verifie(std::string_view texte, Vues vues = kVueLangue);
std::vector<std::string> Codes(std::string_view texte, Vues vues = kVueLangue);
std::string Corrige(std::string_view texte, Vues vues = kVueLangue);

// The analyser that the functions above use, with its data loaded.
AnalyseurEN& AnalyseurDeTest();

// Changes one of the process's settings until it is destroyed.
class ReglageTemporaire {
 public:
  template <class T>
  ReglageTemporaire(Cle cle, T valeur) : cle_(cle), ancienne_(Echange(cle, static_cast<int>(valeur))) {}
  ReglageTemporaire(const ReglageTemporaire&) = delete;
  ~ReglageTemporaire() { Echange(cle_, ancienne_); }

 private:
  static int Echange(Cle cle, int valeur);

  Cle cle_;
  int ancienne_;
};

}  // namespace parlix
