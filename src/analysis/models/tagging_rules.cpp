// The templates of the tagger's rules.
#include "analysis/models/tagging_rules.h"

#include <algorithm>

namespace parlix {
namespace {

// Guesses a word's tag from its spelling, and tests whether the words and tags around a token let
// a contextual rule apply. Lis turns text fields into lexical rules, which DevineTag runs in order
// through Reconnait; ContexteConvient looks up its rule's template and tests the sentence against
// it. Both tables are indexed by position, so this one must keep the order of the Gabarit values,
// and the templates that of the numbers held in the contextual rules.
constexpr Vue kNomsGabaritsLexicaux[] = {u"char",    u"deletepref", u"haspref",  u"deletesuf", u"hassuf",
                                         u"addpref", u"addsuf",     u"goodleft", u"goodright"};

constexpr TestContextuel TagEn(int de, int a) { return {false, de, a}; }
constexpr TestContextuel TagEn(int place) { return TagEn(place, place); }
constexpr TestContextuel MotEn(int de, int a) { return {true, de, a}; }
constexpr TestContextuel MotEn(int place) { return MotEn(place, place); }

// Places are relative to the token and run from low to high: "tag-1..3" is written -3, -1, since a
// reversed range would match nothing.
constexpr GabaritContextuel kGabaritsContextuels[] = {
    {"tag+1", 1, {TagEn(1)}},
    {"tag+2", 1, {TagEn(2)}},
    {"tag+1..2", 1, {TagEn(1, 2)}},
    {"tag+1..3", 1, {TagEn(1, 3)}},
    {"tag-1", 1, {TagEn(-1)}},
    {"tag-2", 1, {TagEn(-2)}},
    {"tag-1..2", 1, {TagEn(-2, -1)}},
    {"tag-1..3", 1, {TagEn(-3, -1)}},
    {"word+1", 1, {MotEn(1)}},
    {"word", 1, {MotEn(0)}, true},
    {"word+2", 1, {MotEn(2)}},
    {"word+1..2", 1, {MotEn(1, 2)}},
    {"word+1..3", 1, {MotEn(1, 3)}},
    {"word-1", 1, {MotEn(-1)}},
    {"word-2", 1, {MotEn(-2)}},
    {"word-1..2", 1, {MotEn(-2, -1)}},
    {"word-1..3", 1, {MotEn(-3, -1)}},
    {"tag-1,tag+1", 2, {TagEn(-1), TagEn(1)}},
    {"tag-2,tag-1", 2, {TagEn(-2), TagEn(-1)}},
    {"tag+1,tag+2", 2, {TagEn(1), TagEn(2)}},
    {"word-1,word", 2, {MotEn(-1), MotEn(0)}},
    {"tag-1,word", 2, {TagEn(-1), MotEn(0)}},
    {"word,word+1", 2, {MotEn(0), MotEn(1)}},
    {"word,tag+1", 2, {MotEn(0), TagEn(1)}},
    {"word-2,word", 2, {MotEn(-2), MotEn(0)}},
    {"tag-2,word", 2, {TagEn(-2), MotEn(0)}},
    {"word,word+2", 2, {MotEn(0), MotEn(2)}},
    {"word,tag+2", 2, {MotEn(0), TagEn(2)}},
};

bool TestReussit(const TestContextuel& test, std::int32_t argument, std::span<const EntreeTagueur> phrase, int i) {
  // The range is clipped to the sentence. For the last of 5 tokens, places 1 to 2 give j = 5 and
  // fin = 5, so nothing is read and the test fails.
  const int fin = std::min(i + test.a + 1, static_cast<int>(phrase.size()));
  for (int j = std::max(i + test.de, 0); j < fin; ++j) {
    if ((test.surMot ? phrase[j].mot : static_cast<std::int32_t>(phrase[j].tag)) == argument) return true;
  }
  return false;
}

}  // namespace

Vue RegleLexicale::DonneNom(Gabarit gabarit) { return kNomsGabaritsLexicaux[static_cast<int>(gabarit)]; }

std::optional<RegleLexicale> RegleLexicale::Lis(std::span<const ChaineN> champs) {
  if (champs.size() < 3) return std::nullopt;
  // The new tag is the last field but one, whatever the number of fields.
  const Tag vers = DonneIndiceTag(champs[champs.size() - 2]);
  if (vers == Tag::Invalid) return std::nullopt;
  for (std::size_t i = 0; i < std::size(kNomsGabaritsLexicaux); ++i) {
    const auto gabarit = static_cast<Gabarit>(i);
    // Without a starting tag, the fields begin with the affix and the template's name, and the
    // rule applies to any tag.
    if (champs[1] == DonneNom(gabarit)) {
      // Unlike "fhaspref", "haspref" wants the rest of the word to be known.
      return RegleLexicale{gabarit == Gabarit::APrefixe ? Gabarit::OtePrefixe : gabarit, champs[0], std::nullopt, vers};
    }
    // With a starting tag, everything moves by one field: "NN ly fhassuf 2 RB x" changes NN to RB
    // for words in "ly".
    if (champs[2] == Joins({u"f", DonneNom(gabarit)})) {
      const Tag de = DonneIndiceTag(champs[0]);
      if (de == Tag::Invalid) return std::nullopt;
      return RegleLexicale{gabarit, champs[1], de, vers};
    }
  }
  return std::nullopt;
}

bool RegleLexicale::Reconnait(Vue mot, const TestMotConnu& estConnu) const {
  switch (gabarit) {
    case Gabarit::Caractere:
      return ContientUnCarDe(mot, affixe);
    case Gabarit::OtePrefixe:
      return mot.starts_with(affixe) && estConnu(mot.substr(affixe.size()));
    case Gabarit::APrefixe:
      return mot.starts_with(affixe);
    case Gabarit::OteSuffixe:
      return mot.ends_with(affixe) && estConnu(SansFin(mot, affixe.Longueur()));
    case Gabarit::ASuffixe:
      return mot.ends_with(affixe);
    case Gabarit::AjoutePrefixe:
      return estConnu(Joins({affixe, mot}));
    case Gabarit::AjouteSuffixe:
      return estConnu(Joins({mot, affixe}));
    // Here estConnu is asked about two words joined by one space, so it must answer for pairs as
    // well as single words.
    case Gabarit::BonAGauche:
      return estConnu(Joins({mot, u" ", affixe}));
    case Gabarit::BonADroite:
      return estConnu(Joins({affixe, u" ", mot}));
  }
  return false;
}

Tag DevineTag(Vue mot, std::span<const RegleLexicale> regles, const TestMotConnu& estConnu) {
  // Only A to Z count as capitals here: a word in "É" starts as NN.
  Tag tag = PremierCar(mot) >= u'A' && PremierCar(mot) <= u'Z' ? Tag::NNP : Tag::NN;
  for (const RegleLexicale& regle : regles) {
    // Each rule sees the tag left by those before it, so their order matters. The tag comparisons
    // come first and spare the word lookups when the rule could change nothing.
    if (tag != regle.vers && regle.de.value_or(tag) == tag && regle.Reconnait(mot, estConnu)) tag = regle.vers;
  }
  return tag;
}

EnsembleTags DonneTagsPermisPourMotInconnu(Vue mot) {
  // An ending rules tags out only for words longer than itself, so "ed" alone keeps VBD and VBN.
  // "walk" loses NNS, RB, VBD, VBN and VBG here, then NNP and NNPS for its small initial.
  const auto manque = [mot](Vue fin) { return mot.size() > fin.size() && !TerminePar(mot, fin, Malgray::Casse); };
  EnsembleTags exclus = 0;
  if (manque(u"s")) exclus |= Bit(Tag::NNS);
  if (manque(u"ly")) exclus |= Bit(Tag::RB);
  if (manque(u"ed")) exclus |= Bit(Tag::VBD) | Bit(Tag::VBN);
  if (manque(u"ing")) exclus |= Bit(Tag::VBG);
  if (mot.size() > 2 && !CommenceParMajuscule(mot)) exclus |= Bit(Tag::NNP) | Bit(Tag::NNPS);
  // The subtraction sets the bits of all tags numbered below kTagFrontiere, from which the
  // excluded ones are removed.
  return (Bit(kTagFrontiere) - 1) & ~exclus;
}

std::span<const GabaritContextuel> DonneGabaritsContextuels() { return kGabaritsContextuels; }

bool RegleContextuelle::ContexteConvient(std::span<const EntreeTagueur> phrase, int i) const {
  const GabaritContextuel& modele = kGabaritsContextuels[gabarit];
  if (modele.saufALaFin && i + 1 == std::ssize(phrase)) return false;
  // The second argument is read only for templates with two tests, and both must then succeed.
  return TestReussit(modele.tests[0], arguments[0], phrase, i) &&
         (modele.nbArguments == 1 || TestReussit(modele.tests[1], arguments[1], phrase, i));
}

}  // namespace parlix
