// What the checker asks of the collocation data: whether two words go together, and whether a word belongs to the
// lexical field of another.
#pragma once

#include <cstdint>
#include <optional>

#include "dictionary/codes/category.h"
#include "platform/tools/string.h"
#include "sentence/syntax_codes.h"

namespace parlix {

enum class ClasseCombi : std::uint8_t { Nom = 0, Adjectif = 1, Verbe = 2, Adverbe = 3, NomPropre = 4, Autre = 5 };

ClasseCombi DonneClasseCombiPourCateg(Categorie categorie);

// Word numbers are those of the main dictionary.
struct CombiAnalyse {
  Categorie categorieTete = Categorie::Nulle;
  Categorie categorieDependant = Categorie::Nulle;
  std::uint32_t noMotTete = 0;
  std::uint32_t noMotDependant = 0;
  Relation relation{};
  Vue preposition = {};  // the one between the two words, if any
  // For a verb that modifies a noun: whether it must be the present participle ("boiling water") or the past one
  // ("boiled water"); empty accepts both.
  std::optional<bool> participePresent = {};
};

// Above 0 when the pair is attested.
float DonneScoreCombi(const CombiAnalyse& combi);

// Whether the word `noMot` lies in the lexical field of the word `noMotChamp`, of class `classe`.
bool EstDansChampLexical(std::uint32_t noMotChamp, ClasseCombi classe, std::uint32_t noMot);

}  // namespace parlix
