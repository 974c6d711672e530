// Words made with the wrong prefix or suffix, comparatives and superlatives included.
#include "generators/messages.h"
#include "generators/morphology/checks.h"
#include "generators/spelling/word_status.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/word_formation.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

constexpr Vue kPrefixesAntonymes[] = {u"de", u"dis", u"il", u"im", u"in", u"ir", u"mis", u"non", u"un"};
constexpr Vue kPrefixesHypoSubUnder[] = {u"hypo", u"sub", u"under"};

bool ProposeSiDansDico(const NoeudEN* n, Vue proposition, FonctionMessage message, double poids,
                       Categorie categorie = Categorie::Nulle, Flexion flexion = Flexion::Indefinie) {
  const FormeDico forme = TrouveMotDansDico(proposition, categorie, flexion);
  if (!forme || (n->MotChoisiACorriger() && forme->ADrapeaux(DrapeauMot::ACorriger))) return false;
  morpho::AjouteCandidat(n, n, AppliqueClasseCasse(proposition, n->DonneClasseCasse()), message, poids);
  return true;
}

// ---- Prefixes ----

// Empty unless the word is that prefix and a word.
Vue DonneRadical(Vue mot, Vue prefixe) {
  const Vue radical = SousVue(mot, Longueur(prefixe));
  return CommencePar(mot, prefixe, Malgray::Casse) && EstMotDansDico(radical) ? radical : Vue();
}

bool EssaieAutresPrefixes(const NoeudEN* n, std::span<const Vue> prefixes, FonctionMessage message) {
  const auto estInOuIm = [](Vue prefixe) { return prefixe == u"in" || prefixe == u"im"; };  // a plain misspelling
  bool propose = false;
  for (Vue prefixe : prefixes) {
    const Vue radical = DonneRadical(n->DonneMot(), prefixe);
    for (Vue autre : prefixes) {
      if (radical.empty() || autre == prefixe || (estInOuIm(prefixe) && estInOuIm(autre))) continue;
      propose |= ProposeSiDansDico(n, Joins({autre, radical}), message, -2);
      propose |= ProposeSiDansDico(n, Joins({autre, u"-", radical}), message, 0);
    }
  }
  return propose;
}

// "the ball was inbounded", "outsourcing": an ending on a word that the dictionary has, prefix and all, makes a verb of
// it, which no other prefix mends.
bool EstFlexionDUnMotPrefixe(const NoeudEN* n) {
  const Vue mot = MotDe(n);
  for (const Vue fin : {u"ed", u"ing", u"s"}) {
    if (mot.size() <= fin.size() + 3 || !FinitPar(n, fin)) continue;
    const Vue radical = SansFin(mot, Longueur(fin));
    if (EstMotDansDico(radical) || (fin != u"s" && EstMotDansDico(Joins({radical, u"e"})))) return true;
  }
  return false;
}

void VerifiePrefixesAntonymes(const NoeudEN* n) {
  // "non-" goes with any word, and "un-" with any participle.
  if (CommencePar(MotDe(n), u"non", Malgray::Casse) || (CommencePar(MotDe(n), u"un") && FinitPar(n, u"ed"))) return;
  if (!Connu(n) && EstFlexionDUnMotPrefixe(n)) return;
  // "Destructured values land in `a`": a field makes its own verbs with a prefix.
  if (EstParmiDuVocabulaireTechnique(n)) return;
  // "invaluable" and "inflammable" are no antonyms.
  if (!FinitPar(n, u"valuable") && !FinitPar(n, u"flammable"))
    EssaieAutresPrefixes(n, kPrefixesAntonymes, MsgFormationAntonyme);
}

// ---- Derivational suffixes ----

bool EstInconnuSansRadicalVerbal(const NoeudEN* n, Vue radical) {
  return !n->MotChoisiACorriger() && !EstMotDansDico(radical, Categorie::Verb);
}

bool PasDeNomEnEnce(const NoeudEN*, Vue radical) { return !EstMotDansDico(Joins({radical, u"ence"}), Categorie::Noun); }

// "cooperativity", "reflexivity": -ity on an adjective in -ive is the learned noun of a field, not a slip for -ness.
bool PasDAdjectifEnIve(const NoeudEN*, Vue radical) { return !radical.ends_with(u"iv"); }

struct Substitution {
  Vue suffixe;
  Vue par;
  Categorie categorie;
  double poids = 0;
  FonctionMessage message = MsgMauvaiseFormationSuffixe;
  bool (*condition)(const NoeudEN*, Vue radical) = nullptr;
  bool avecLaSuivante = false;  // the next row is tried even when this one gives a word
};

// The first row that gives a word ends the search.
constexpr Substitution kSubstitutions[] = {
    {u"ate", u"", Categorie::Verb, -4, MsgMauvaiseFormation, nullptr, true},  // "orientate"
    {u"ate", u"e", Categorie::Verb, -4, MsgMauvaiseFormation},
    {u"ates", u"s", Categorie::Verb, -4, MsgMauvaiseFormation, nullptr, true},
    {u"ates", u"es", Categorie::Verb, -4, MsgMauvaiseFormation},
    {u"ated", u"ed", Categorie::Verb, -4, MsgMauvaiseFormation},
    {u"ating", u"ing", Categorie::Verb, -4, MsgMauvaiseFormation},
    {u"ivism", u"ism", Categorie::Noun, 0, MsgMauvaiseFormation},
    {u"ivisms", u"isms", Categorie::Noun, 0, MsgMauvaiseFormation},
    {u"ical", u"ic", Categorie::Adj, 0, MsgMauvaiseFormation},
    {u"ive", u"ed", Categorie::Verb, 0, MsgMauvaiseFormationSuffixe, EstInconnuSansRadicalVerbal, true},
    {u"ive", u"ing", Categorie::Verb, 0, MsgMauvaiseFormationSuffixe, EstInconnuSansRadicalVerbal},
    {u"ive", u"ed", Categorie::Adj, 0, MsgMauvaiseFormationSuffixe, EstInconnuSansRadicalVerbal, true},
    {u"ive", u"ing", Categorie::Adj, 0, MsgMauvaiseFormationSuffixe, EstInconnuSansRadicalVerbal},
    {u"ance", u"ment", Categorie::Noun, 0, MsgMauvaiseFormationSuffixe, PasDeNomEnEnce},
    {u"ity", u"ness", Categorie::Noun, 0, MsgMauvaiseFormationSuffixe, PasDAdjectifEnIve, true},
    {u"ity", u"eness", Categorie::Noun, 0, MsgMauvaiseFormationSuffixe, PasDAdjectifEnIve},
    {u"ment", u"", Categorie::Noun, -5, MsgMauvaiseFormation},
    {u"ic", u"ical", Categorie::Adj},
    {u"ion", u"ing", Categorie::Nulle, -3},
    {u"ly", u"ally", Categorie::Adv},  // "basicly"
    {u"ly", u"edly", Categorie::Adv},
    {u"ly", u"ed", Categorie::Adj},
};

// Empty unless the word ends so, and is longer.
Vue SansSuffixe(const NoeudEN* n, Vue suffixe) {
  return FinitPar(n, suffixe) ? SansFin(MotDe(n), Longueur(suffixe)) : Vue();
}

bool VerifieDerivation(const NoeudEN* n) {
  bool propose = false;
  for (const Substitution& s : kSubstitutions) {
    if (const Vue radical = SansSuffixe(n, s.suffixe); !radical.empty() && (!s.condition || s.condition(n, radical))) {
      propose |= ProposeSiDansDico(n, Joins({radical, s.par}), s.message, s.poids, s.categorie);
    }
    if (propose && !s.avecLaSuivante) break;
  }
  return propose;
}

// ---- Degrees of adjectives ----

struct Degre {
  Vue suffixe;
  Vue adverbe;
  Flexion flexion;
  FonctionMessage message;
  double poidsDuY;
};

constexpr Degre kDegres[] = {{u"er", u"more ", Flexion::Comparatif, MsgFormationComparatif, 2},
                             {u"est", u"most ", Flexion::Superlatif, MsgFormationSuperlatif, 3}};

bool ProposeMoreOuMost(const NoeudEN* n, const Degre& degre, Vue adjectif) {
  if (!EstMotDansDico(adjectif, Categorie::Adj, Flexion::Base)) return false;
  const ChaineN forme = Joins({degre.adverbe, EnMinuscules(adjectif)});
  morpho::AjouteCandidat(n, n, AppliqueClasseCasse(forme, n->DonneClasseCasse()), degre.message, -3);
  return true;
}

// "goodest", "baddest": an adjective whose degree is a word of its own, which "most good" would miss.
bool ProposeFormeIrreguliere(const NoeudEN* n, const Degre& degre, Vue adjectif) {
  if (!EstMotDansDico(adjectif, Categorie::Adj, Flexion::Base)) return false;
  const ChaineN forme = DonneFormeFlechieDuMot(adjectif, Categorie::Adj, degre.flexion, true);
  if (forme.empty() || Contient(forme, u' ') || CommencePar(forme, adjectif, Malgray::Casse)) return false;
  morpho::AjouteCandidat(n, n, AppliqueClasseCasse(forme, n->DonneClasseCasse()), degre.message, -3);
  return true;
}

bool VerifieDegre(const NoeudEN* n, const Degre& degre) {
  const Vue radical = SansSuffixe(n, degre.suffixe);
  if (radical.size() < 2) return false;
  const Vue tronc = SansFin(radical, 1), finale = radical.substr(tronc.size());
  const auto finitEn = [&](Vue lettre) { return Egal(finale, lettre, Malgray::Casse); };
  const auto proposeSuffixe = [&](Vue base, double poids) {
    return ProposeSiDansDico(n, Joins({base, degre.suffixe}), degre.message, poids, Categorie::Adj, degre.flexion);
  };
  if (finitEn(u"e") && proposeSuffixe(tronc, 2)) return true;                              // "freeer"
  if (finitEn(u"y") && proposeSuffixe(Joins({tronc, u"i"}), degre.poidsDuY)) return true;  // "happyer"
  if (finitEn(u"i") && (ProposeMoreOuMost(n, degre, tronc) || ProposeMoreOuMost(n, degre, Joins({tronc, u"y"}))))
    return true;                                                  // "necessarier"
  if (proposeSuffixe(Joins({radical, finale}), -1)) return true;  // "biger"
  if (ProposeFormeIrreguliere(n, degre, radical)) return true;    // "gooder"
  // "baddest"
  if (PremierCar(finale) == DernierCar(tronc) && ProposeFormeIrreguliere(n, degre, tronc)) return true;
  const bool avecE = ProposeMoreOuMost(n, degre, Joins({radical, u"e"}));  // "activer"
  return ProposeMoreOuMost(n, degre, radical) || avecE;                    // "beautifuler"
}

// An "-ing" form that the dictionary lacks, for the noun in "-ion". A gerund that it knows stays, however rare: "the
// liberating of philosophy", "the populating of the Americas" name the act, which the noun in "-ion" may not.
void VerifieIngEnIon(const NoeudEN* n) {
  const Vue radical = SansSuffixe(n, u"ing");
  const NoeudEN* avant = Precedent(n);
  if (radical.empty() || VerbeBe(avant) || Nom(Suivant(n)) || Det(Suivant(n))) return;
  if (!morpho::EstInconnuOuACorriger(n)) return;
  if (n->DonneHypothese()->DonneTexteEntre(Precedent(n, 3), avant).Egal(u"the act of", Malgray::Casse)) return;
  ProposeSiDansDico(n, Joins({radical, u"ion"}), MsgMauvaiseFormationSuffixe, -3, Categorie::Noun);
}

}  // namespace

void morpho::VerifiePrefixes(const NoeudEN* n) {
  if (Connu(n) || n->DonneLongueur() <= 5) return;
  if (!EssaieAutresPrefixes(n, kPrefixesHypoSubUnder, MsgMauvaiseFormation)) VerifiePrefixesAntonymes(n);
}

void morpho::VerifieSuffixes(const NoeudEN* n) {
  if (EstInconnuOuACorriger(n) && VerifieDerivation(n)) return;
  for (const Degre& degre : kDegres) {
    if (!Connu(n) && VerifieDegre(n, degre)) return;
  }
  VerifieIngEnIon(n);
}

Message MsgFormationAntonyme(const CorrectionCandidate& c) {
  Vue radical;
  for (Vue prefixe : kPrefixesAntonymes) {
    if (radical.empty()) radical = DonneRadical(c.DonneMotPremierNoeud(), prefixe);
  }
  return MessageGraphie(Formate(u"The antonym of \vG%s\vg is %s.", radical, c.DecrisMotPropose()),
                        CodeErreur::EN_WordFormation);
}

}  // namespace parlix
