// The options of a dictionary search.
#pragma once

#include <cstdint>
#include <optional>

namespace parlix::rdico {

// Combined with "|": rdico::MalgrayCasse | rdico::MalgrayVariante.
enum Option : std::uint32_t {
  AucuneOption = 0,
  MalgrayCasse = 1u << 0,
  MalgrayAccent = 1u << 1,
  MalgrayVariante = 1u << 2,      // the shapes of the apostrophe, of the hyphen and of the space
  RechercheCorrecteur = 1u << 3,  // the checker asks: no offensive word is suggested
  AnalyseLexicale = 1u << 4,      // every form found anywhere in the text, with its bounds
  AnalyseDePhrase = 1u << 5,      // the forms with which the text begins, with their bounds
  AvecRecuperation = 1u << 6,     // near spellings too
  AvecRecuperationParRegle = 1u << 7,
  NePasInclureFormesSpeciales = 1u << 8,
  NePasInclureLocutions = 1u << 9,
  NePasInclureNomsPropres = 1u << 10,
  RechercheSansLocution = 1u << 11,
  SlmtFormeCanonique = 1u << 12,
  AucunFiltrage = 1u << 13,
  NePasDeMinusculiseSelonVedette = 1u << 14,  // results keep the dictionary's capitals instead of taking the query's
};

constexpr Option operator|(Option a, Option b) { return static_cast<Option>(std::uint32_t{a} | std::uint32_t{b}); }

// Who asks; each kind of caller is spared some kinds of entry.
enum class eTypeDico { Listes = 0, Completion = 1, Tout = 2, Pages = 3, Suggestions = 4, Propositions = 5 };

struct OptionsRecherche {
  constexpr OptionsRecherche(Option choix = AucuneOption, int max = 0) : options(choix), maxMotsATrouver(max) {}

  // Whether any of `choix` is set.
  constexpr bool A(Option choix) const { return (options & choix) != 0; }
  constexpr OptionsRecherche Avec(Option choix) const {
    OptionsRecherche copie = *this;
    copie.options = options | choix;
    return copie;
  }

  Option options;
  int maxMotsATrouver;                // 0: the default of the operation
  int niveauMax = 0;                  // of the near spellings; 0: as far as the length of the word allows
  std::optional<eTypeDico> typeDico;  // empty: the default of the operation
};

constexpr eTypeDico TypeDicoSelonOptionsRechercheDico(const OptionsRecherche& options, eTypeDico parDefaut) {
  return options.typeDico.value_or(parDefaut);
}

}  // namespace parlix::rdico
