/*
 * Finds words spelt as in another national variety of English and respells them as Canadian,
 * American, British or Oxford. Conditions test a node, replacement functions fill c.remplacement
 * from c.premier, and message functions build the text for the user. VarianteSelon links the
 * three: the MotDansVarianteNon conditions ask it whether a target spelling exists, the general
 * replacements write its answer and the "uncommon" alerts quote it. Messages built by Selon quote
 * c.remplacement, so the replacement must be filled in first. "Romanize", "gotten", "program" and
 * "meter" have functions of their own. EnregistreGraphiesNationales hands everything to the
 * registry.
 */
#include "rules/library/varieties/national_spellings.h"

#include "dictionary/flags.h"
#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/noun_number.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// The node's word in the spelling of that variety, in the inflection that the word has whatever its tag ("ageing"
// for "Aging" tagged NNP, never "age"); empty when it has none. Names of people and places keep their spelling.
ChaineN VarianteSelon(const NoeudEN* n, Varietes variete) {
  if (!n) return {};
  const Lecture& forme = n->DonneInfoFormeChoisie();
  if (!forme || forme->EstNomPropre()) return {};
  // The order matters when one spelling serves several inflections: the first match wins, so
  // "moulded" is taken as a past participle before a past tense unless the tag has already settled
  // it.
  constexpr Flexion kFlexions[] = {
      Flexion::Base,           Flexion::Comparatif, Flexion::Superlatif,       Flexion::Pluriel,
      Flexion::ParticipePasse, Flexion::Passe,      Flexion::ParticipePresent, Flexion::TroisiemeSing};
  const Flexion selonTag = n->DonneNoFlexionSelonTag();
  // Compares the word with the spellings of every variety, not just the target, because the text
  // normally holds the foreign one: "moulded" must be recognised as an inflection before "molded"
  // can be looked up.
  const auto estLeMot = [&](Flexion flexion) {
    for (const ChaineN& graphie : forme->DonneFormesFlechiesToutesVariantes(flexion)) {
      if (n->DonneMot().Egal(graphie, Malgray::CasseEtVariante)) return true;
    }
    return false;
  };
  // The inflection given by the tag goes first, and the table is only a fallback for a tag that
  // does not fit the word. With "Aging" tagged NNP, the search goes on until the present
  // participle matches, and the result is that participle in the requested variety.
  if (estLeMot(selonTag)) return forme->DonnePremiereFormeFlechie(selonTag, variete);
  for (Flexion flexion : kFlexions) {
    if (estLeMot(flexion)) return forme->DonnePremiereFormeFlechie(flexion, variete);
  }
  return {};
}

// "Moulded" at the start of a sentence keeps its capital.
ChaineN AvecLaCasseDuNoeud(const NoeudEN* n, Vue forme) {
  ChaineN resultat = AppliqueCasseDuNoeud(n, forme);
  // Only ever adds a capital: a result that already starts with one is left as it is.
  if (n && n->DonneMot().CommenceParMajuscule() && !resultat.CommenceParMajuscule())
    resultat.MajusculisePremiereLettre();
  return resultat;
}

bool RemplaceParVarianteSelon(CorrectionCandidate& c, Varietes variete) {
  if (!c.premier) return false;
  const ChaineN forme = VarianteSelon(c.premier, variete);
  // On failure the candidate is left untouched, so an earlier c.remplacement is not overwritten
  // with an empty string.
  if (forme.empty()) return false;
  c.remplacement = AvecLaCasseDuNoeud(c.premier, forme);
  return !c.remplacement.empty();
}

// A capital inside a sentence that is not a heading: the name of a body, a place, a brand or a magazine, spelt as
// its owner chose ("the Labour Party", "the magazine Aeon", "Dove, Axe and Lux").
bool DansUnNomAMajuscules(const NoeudEN* n) {
  if (!n) return false;
  return n->DonneClasseCasse() == ClasseCasse::Initiale && !n->DonneHypothese()->EstEnCasseDeTitre();
}

// These wrappers fix the variety, so that what is registered takes the candidate alone.
bool RemplaceParVarianteCa(CorrectionCandidate& c) { return RemplaceParVarianteSelon(c, Varietes::Canada); }
bool RemplaceParVarianteUS(CorrectionCandidate& c) { return RemplaceParVarianteSelon(c, Varietes::EtatsUnis); }
bool RemplaceParVarianteUK(CorrectionCandidate& c) { return RemplaceParVarianteSelon(c, Varietes::RoyaumeUni); }
bool RemplaceParVarianteUKOxford(CorrectionCandidate& c) { return RemplaceParVarianteSelon(c, Varietes::Oxford); }

// "Romanized" gives "Romanised"; a word all in capitals keeps them.
ChaineN AvecCasseDe(Vue mot, ChaineN forme) {
  // The test for full capitals is needed here because such a word also starts with a capital, and
  // would otherwise come out with only its first letter raised.
  if (CommenceParMajuscule(mot) && !EstToutEnMajuscules(mot)) return forme.MajusculisePremiereLettre();
  if (EstToutEnMajuscules(mot)) return forme.Majusculise();
  return forme;
}

// Case is ignored so that a plural in full capitals, such as "ROMANIZATIONS", still counts as one.
bool FinitParS(Vue mot) { return TerminePar(mot, u"s", Malgray::Casse); }

bool RemplaceParNom(CorrectionCandidate& c, Vue nom) {
  if (!c.premier) return false;
  const ChaineN mot(MotDe(c.premier));
  // Only the case and a final "s" survive from the original word; the rest is replaced by nom.
  // "Romanizations" with nom "romanisation" gives "romanisations", then "Romanisations".
  c.remplacement = AvecCasseDe(mot, FinitParS(mot) ? Joins({nom, u"s"}) : ChaineN(nom));
  return !c.remplacement.empty();
}

bool RemplaceParNomRomanisation(CorrectionCandidate& c) { return RemplaceParNom(c, u"romanisation"); }
bool RemplaceParNomRomanization(CorrectionCandidate& c) { return RemplaceParNom(c, u"romanization"); }

// The same ending in the other spelling of the verb: "romanizing" gives "romanising".
bool RemplaceParVerbe(CorrectionCandidate& c, Vue de, Vue vers) {
  if (!c.premier) return false;
  const ChaineN mot(MotDe(c.premier));
  // The bare verb is the default, kept when no ending in the loop matches.
  ChaineN forme = ChaineN(vers);
  for (Vue fin : {u"d", u"s", u"ing"}) {
    // "d" and "s" are simply added to the verb, but "ing" first drops its last letter: "romanize"
    // becomes "romaniz" + "ing", and the result is "romanis" + "ing". Both de and vers must
    // therefore be base forms ending in "e".
    if (mot.Egal(Joins({de, fin}), Malgray::CasseEtVariante) ||
        (fin == Vue(u"ing") && mot.Egal(Joins({de.substr(0, de.size() - 1), fin}), Malgray::CasseEtVariante))) {
      forme = fin == Vue(u"ing") ? Joins({vers.substr(0, vers.size() - 1), fin}) : Joins({vers, fin});
    }
  }
  c.remplacement = AvecCasseDe(mot, forme);
  return !c.remplacement.empty();
}

bool RemplaceParVerbeRomanise(CorrectionCandidate& c) { return RemplaceParVerbe(c, u"romanize", u"romanise"); }
bool RemplaceParVerbeRomanize(CorrectionCandidate& c) { return RemplaceParVerbe(c, u"romanise", u"romanize"); }

// ---- Conditions ----

bool MotDansVarianteMostlyNonCa(const NoeudEN* n) { return n && n->EstMotSurtoutHorsVariete(Varietes::Canada); }
bool MotDansVarianteMostlyNonUS(const NoeudEN* n) { return n && n->EstMotSurtoutHorsVariete(Varietes::EtatsUnis); }
bool MotDansVarianteMostlyNonUK(const NoeudEN* n) { return n && n->EstMotSurtoutHorsVariete(Varietes::RoyaumeUni); }

bool MotDansFlexionParticuliere(const NoeudEN* n) { return n && n->EstMotDansFlexionParticuliere(); }

// "The money was got by fraud."
bool GetAuPassif(const NoeudEN* n) {
  if (!n) return false;
  const auto par = [](const NoeudEN* mot) { return Est(mot, u"by"); };
  // A passive subject alone is not enough: there must be no active subject, and "by" has to follow
  // on the right within the limit of 4. In the example above, "by" comes straight after "got".
  return n->ChercheFille([](const NoeudEN* f) { return Est(f, Relation::nsubjpass); }) &&
         !n->ChercheFille([](const NoeudEN* f) { return Est(f, Relation::nsubj); }) && ADroite(n, par, 4);
}

// ---- Messages ----

Message Variete(ChaineN texte, CodeErreur code) {
  return {std::move(texte), Niveau::Certain, code, Guide::Spell_NationalIntro, Regroupement::VarietesNationales};
}

// Same guide as Variete, but the level is Possible instead of Certain and the grouping is
// separate, so doubtful cases stay apart from plain ones.
Message Alerte(ChaineN texte, CodeErreur code) {
  return {std::move(texte), Niveau::Possible, code, Guide::Spell_NationalIntro, Regroupement::AlerteVarietesNationales};
}

// Quotes c.remplacement as it stands, so the candidate must already carry its replacement; reglage
// is only the name of the variety shown to the user.
Message Selon(Vue reglage, const CorrectionCandidate& c, CodeErreur code) {
  return Variete(Formate(u"According to your settings (%s spelling), the word \vG%s\vg should be written \vG%s\vg.",
                         reglage, ChaineN(MotDe(c.premier)), c.remplacement),
                 code);
}

Message MsgVarianteCa(const CorrectionCandidate& c) { return Selon(u"Canadian", c, CodeErreur::EN_CanadianSpelling); }
Message MsgVarianteUS(const CorrectionCandidate& c) { return Selon(u"American", c, CodeErreur::EN_AmericanSpelling); }
Message MsgVarianteUK(const CorrectionCandidate& c) {
  return Selon(u"British traditional", c, CodeErreur::EN_BritishSpelling);
}
Message MsgVarianteUKOxford(const CorrectionCandidate& c) {
  // Chooses the error code by looking for "is" in the word and "iz" in the replacement. "Organise"
  // to "organize" gets the Oxford code, while "color" to "colour" has neither and gets the
  // ordinary British one.
  const bool iseEnIze =
      ChaineN(MotDe(c.premier)).Contient(u"is", Malgray::Casse) && c.remplacement.Contient(u"iz", Malgray::Casse);
  return Selon(u"British Oxford", c, iseEnIze ? CodeErreur::EN_BritishSpellingOxford : CodeErreur::EN_BritishSpelling);
}

Message MsgVarianteGotGotten(const CorrectionCandidate&) {
  // Anything other than American is reported as Canadian, so the rule using this message must be
  // limited to those two varieties.
  const bool americain = VarieteNationaleEnVigueur() == VarieteNationale::Americaine;
  return Variete(Formate(u"According to your settings (%s spelling), the past participle of the verb \vGget\vg should "
                         u"be written \vGgotten\vg.",
                         americain ? u"American" : u"Canadian"),
                 americain ? CodeErreur::EN_AmericanSpelling : CodeErreur::EN_CanadianSpelling);
}

// The suggested spelling comes in as an argument, worked out from c.premier by the callers, so
// unlike Selon this does not depend on c.remplacement.
Message AlerteRare(const CorrectionCandidate& c, Vue variete, ChaineN variante, CodeErreur code) {
  return Alerte(Formate(u"The spelling \vG%s\vg is uncommon in %s English. You should use \vG%s\vg instead.",
                        ChaineN(MotDe(c.premier)), variete, AvecLaCasseDuNoeud(c.premier, variante)),
                code);
}

Message MsgAlerteVarianteCa(const CorrectionCandidate& c) {
  return AlerteRare(c, u"Canadian", VarianteSelon(c.premier, Varietes::Canada), CodeErreur::EN_CanadianSpelling);
}
Message MsgAlerteVarianteUS(const CorrectionCandidate& c) {
  return AlerteRare(c, u"American", VarianteSelon(c.premier, Varietes::EtatsUnis), CodeErreur::EN_AmericanSpelling);
}
Message MsgAlerteVarianteUK(const CorrectionCandidate& c) {
  return AlerteRare(c, u"British", VarianteSelon(c.premier, Varietes::RoyaumeUni), CodeErreur::EN_BritishSpelling);
}

// Carries the plural over to the words quoted: with "programs" in the text, the alert below speaks
// of "programs" and "programmes".
ChaineN AvecSSi(const CorrectionCandidate& c, Vue mot) {
  return FinitParS(ChaineN(MotDe(c.premier))) ? Joins({mot, u"s"}) : ChaineN(mot);
}

Message MsgAlerteProgram(const CorrectionCandidate& c) {
  return {Formate(u"If you are referring to computers, you should use the spelling \vG%s\vg. Otherwise, according to "
                  u"your settings (British spelling), the word \vG%s\vg should be written \vG%s\vg.",
                  AvecSSi(c, u"program"), AvecSSi(c, u"program"), AvecSSi(c, u"programme")),
          Niveau::Possible, CodeErreur::EN_Program, Guide::LienDicoDef, Regroupement::AlerteVarietesNationales};
}

// Messages whose text never changes need no function; they are registered as a table under the
// name in their first field.
constexpr MessageFixe kMessages[] = {
    {"MsgProgram", u"When referring to computers, you should use the spelling \vGprogram\vg.", Niveau::Certain,
     CodeErreur::EN_Program, Guide::LienDicoDef, Regroupement::VarietesNationales},
};

}  // namespace

// The last test makes sure that a Canadian spelling can be produced. RemplaceParVarianteCa calls
// the same VarianteSelon, so a node accepted here gives it something to write. The three
// conditions below follow the same pattern.
bool MotDansVarianteNonCa(const NoeudEN* n) {
  return n && n->EstMotNonCanadien() && !DansUnNomAMajuscules(n) && !VarianteSelon(n, Varietes::Canada).empty();
}
bool MotDansVarianteNonUS(const NoeudEN* n) {
  return n && n->EstMotNonAmericain() && !DansUnNomAMajuscules(n) && !VarianteSelon(n, Varietes::EtatsUnis).empty();
}
bool MotDansVarianteNonUK(const NoeudEN* n) {
  return n && n->EstMotNonBritannique() && !DansUnNomAMajuscules(n) && !VarianteSelon(n, Varietes::RoyaumeUni).empty();
}
bool MotDansVarianteNonUKOxford(const NoeudEN* n) {
  return n && n->EstMotNonOxford() && !DansUnNomAMajuscules(n) && !VarianteSelon(n, Varietes::Oxford).empty();
}

bool MeterUniteDeMesure(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // A word before "meter" is required even for the "away" test at the end, so a sentence that
  // opens with "Meter" is never taken as a measurement.
  if (!Est(n, Mot::Meter) || !avant) return false;
  // The evidence is mostly in the word just before: "five meters", "per meter", "several meters".
  // Failing that, "away" just after is enough, as in "a meter away".
  if (Est(avant, {u"in", u"few", u"square", u"cubic", u"per"}) || avant->EstCardinalOuOrdinal() ||
      Est(avant, {Mot::ACoupleOf, Mot::Several}))
    return true;
  return Est(Suivant(n), u"away");
}

bool MeterArrangementPoetique(const NoeudEN* n) {
  if (!Est(n, Mot::Meter)) return false;
  return Autour(n, [](const NoeudEN* mot) {
    // "Meter" itself is left out, so that neither this word nor a second "meter" nearby can serve
    // as proof of a poetic context; another word from the field of "pentameter" is needed.
    return !Est(mot, Mot::Meter) && (Est(mot, Mot::Pentameter) || mot->DansChampLexicalDe(Mot::Pentameter));
  });
}

// Functions in the unnamed namespace can be reached by the rules only through this registration,
// so a new condition, replacement or message must be added to its list here.
void EnregistreGraphiesNationales(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, MotDansVarianteNonCa, MotDansVarianteNonUS, MotDansVarianteNonUK, MotDansVarianteNonUKOxford,
             MotDansVarianteMostlyNonCa, MotDansVarianteMostlyNonUS, MotDansVarianteMostlyNonUK,
             MotDansFlexionParticuliere, GetAuPassif, MeterUniteDeMesure, MeterArrangementPoetique);
  ENREGISTRE(registre, RemplaceParVarianteCa, RemplaceParVarianteUS, RemplaceParVarianteUK, RemplaceParVarianteUKOxford,
             RemplaceParNomRomanisation, RemplaceParNomRomanization, RemplaceParVerbeRomanise,
             RemplaceParVerbeRomanize);
  ENREGISTRE(registre, MsgVarianteCa, MsgVarianteUS, MsgVarianteUK, MsgVarianteUKOxford, MsgVarianteGotGotten,
             MsgAlerteVarianteCa, MsgAlerteVarianteUS, MsgAlerteVarianteUK, MsgAlerteProgram);
  registre.Ajoute(kMessages);
}

}  // namespace parlix
