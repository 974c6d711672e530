// The two kinds of rule of the transformation-based tagger: lexical rules guess the tag of an unknown word from its
// spelling, and contextual rules correct a tag from the words and tags around it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/tools/string.h"
#include "sentence/syntax_codes.h"

namespace parlix {

using EnsembleTags = std::uint64_t;

constexpr EnsembleTags Bit(Tag tag) { return EnsembleTags{1} << static_cast<int>(tag); }

using TestMotConnu = std::function<bool(Vue)>;

struct RegleLexicale {
  enum class Gabarit : std::uint8_t {
    Caractere,      // the word holds one of the characters
    OtePrefixe,     // it is a known word after the affix
    APrefixe,       // it starts with the affix
    OteSuffixe,     // it is a known word before the affix
    ASuffixe,       // it ends with the affix
    AjoutePrefixe,  // the affix and the word make a known word
    AjouteSuffixe,
    BonAGauche,  // the word and the affix make a known phrase
    BonADroite,
  };

  // From the fields "ly hassuf 2 RB x" or, for a word that has a given tag, "NN ly fhassuf 2 RB x". Nothing when they
  // name no template or no tag.
  static std::optional<RegleLexicale> Lis(std::span<const ChaineN> champs);
  static Vue DonneNom(Gabarit gabarit);

  bool Reconnait(Vue mot, const TestMotConnu& estConnu) const;

  Gabarit gabarit;
  ChaineN affixe;
  std::optional<Tag> de;
  Tag vers;
};

// NNP or NN, as the rules then change it.
Tag DevineTag(Vue mot, std::span<const RegleLexicale> regles, const TestMotConnu& estConnu);

// The tags that a contextual rule may give an unknown word: no plural without "s", no adverb without "ly"...
EnsembleTags DonneTagsPermisPourMotInconnu(Vue mot);

// A word being tagged. A sentence starts with two boundary entries.
struct EntreeTagueur {
  std::int32_t mot;  // its number among the words that rules name
  Tag tag;
  EnsembleTags permis;
};

inline constexpr Vue kNomFrontiere = u"STAART";
inline constexpr Tag kTagFrontiere = static_cast<Tag>(kNbTags);
inline constexpr std::int32_t kMotFrontiere = 0;
inline constexpr std::int32_t kMotSansRegle = -1;
inline constexpr EntreeTagueur kEntreeFrontiere = {kMotFrontiere, kTagFrontiere, 0};
inline constexpr int kNbEntreesFrontiere = 2;

// One of the entries from `de` to `a`, relative to the word, has the argument as its word or as its tag.
struct TestContextuel {
  bool surMot;
  int de;
  int a;
};

struct GabaritContextuel {
  std::string_view nom;
  int nbArguments;
  std::array<TestContextuel, 2> tests;
  bool saufALaFin = false;
};

// By template code.
std::span<const GabaritContextuel> DonneGabaritsContextuels();

struct RegleContextuelle {
  Tag de;
  Tag vers;
  std::uint8_t gabarit;
  std::array<std::int32_t, 2> arguments;  // tags or numbers of words

  bool SApplique(std::span<const EntreeTagueur> phrase, int i) const {
    return phrase[i].tag == de && (phrase[i].permis & Bit(vers)) != 0 && ContexteConvient(phrase, i);
  }
  bool ContexteConvient(std::span<const EntreeTagueur> phrase, int i) const;
};

}  // namespace parlix
