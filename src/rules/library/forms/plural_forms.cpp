/*
 * Recognises plurals that are restricted to one sense, rare or formed on another plural, and words
 * the messages about them. Predicates examine a sentence node and its neighbours; message
 * functions then read the first node of the candidate to fill in their text.
 * PlurielAvecUneMarqueDeDomaine and MsgAlertePlurielDomaine read the same dictionary list,
 * PlurielPeuFrequent and MsgAlertePlurielPeuFrequent the same usual plural, so each pair must
 * change together. Alerts whose wording is fixed are rows of a constant table.
 * EnregistreFormesDuPluriel hands both the functions and that table to the registry.
 */
#include "rules/library/forms/plural_forms.h"

#include "dictionary/codes/usage_label.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/user_text.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/labels.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_forms.h"

namespace parlix {
namespace {

// Gives the alerts worded at run time the same level, error code, guide and grouping that
// ALERTE_PLURIEL gives the rows of the constant table. A change to one has to be made in the
// other, or the two kinds of alert will no longer be treated alike.
Message AlertePluriel(ChaineN texte) {
  return {std::move(texte), Niveau::Possible, CodeErreur::EN_PluralFormation, Guide::LienDicoDef,
          Regroupement::AlertePluriel};
}

// The other plural of a noun whose plural is spelt like its singular: "fries", "perches", "fishes".
ChaineN AutrePluriel(Vue mot) {
  if (Egal(mot, u"perch", Malgray::Casse)) return u"perches";
  if (Egal(mot, u"fry", Malgray::Casse)) return u"fries";
  return Joins({mot, u"s"});
}

// One matching mark is enough; an empty list gives false, so a plural without marks is never taken
// for a restricted one.
bool ContientMarqueTelleQue(const std::vector<Marque>& marques, bool (*predicat)(Marque)) {
  for (Marque marque : marques) {
    if (predicat(marque)) return true;
  }
  return false;
}

// The word as the writer typed it: no correction has changed it.
bool EstCommeDansTexteOriginal(const NoeudEN* n) {
  return n && Egal(n->DonneMot(), n->DonneTexteOriginal(), Malgray::CasseEtVariante);
}

// Entry condition of both PlurielAvecUneMarqueDeDomaine and PlurielPeuFrequent: a plural noun,
// common to all varieties, that is still what the writer typed. Without the last test, an alert
// could be raised on a plural that a correction has just put there.
bool PlurielCommunSansChangement(const NoeudEN* n) {
  return Est(n, Tag::NNS) && n->EstMotCommunAToutesVarietes() && EstCommeDansTexteOriginal(n);
}

// A null node or a word number of zero gives an empty list. Callers can loop over the result
// without a test of their own, but must allow for no plural at all.
std::vector<PlurielAvecMarques> PlurielsDuMot(const NoeudEN* n) {
  return n && n->DonneNoMot() ? DonneFlexionsPlurielAvecMarques(n->DonneNoMot()) : std::vector<PlurielAvecMarques>{};
}

}  // namespace

// Tells whether a word that could be a noun or an adjective stands here as a noun. It starts from
// DansContexteDeNom, then rejects the surroundings in which an adjective would fit as well: first
// what follows the word, then what precedes it.
bool DansContexteDeNomPasDeAdj(const NoeudEN* n) {
  if (!DansContexteDeNom(n)) return false;
  const NoeudEN* p = Precedent(n);
  const NoeudEN* s = Suivant(n);
  const NoeudEN* m = Suivant(s);
  // Before a noun, another adjective or "one", the word may be only a modifier: in "brave men",
  // "brave" is no plural.
  if (s && (Nom(s) || Adj(s) || Est(s, u"one"))) return false;
  // Looks two words ahead. A conjunction or comma followed by an adjective or participle suggests
  // a list of adjectives, as in "brave and tired"; a hyphen in second place means that the next
  // word opens a hyphenated compound, which may itself be a modifier.
  if (m && (((ConjonctionCoordination(s) || Virgule(s)) && AdjOuPart(m)) || m->EstTraitDUnion())) return false;
  // Both phrases take two words before n, so the node before p must exist before it is compared.
  if (p && Precedent(p)) {
    if (Est(p, u"little") && Est(Precedent(p), u"a")) return false;  // "a little"
    if (Est(p, u"of") && Est(Precedent(p), u"kind")) return false;   // "kind of"
  }
  // At the start of the sentence nothing before the word can call for an adjective, so the noun
  // reading stands. Otherwise the preceding word must not take an adjective as its complement,
  // with or without an object.
  return !p || (!EstComplexeIntransitifAvecADJ(p) && !p->EstComplexeTransitifAvec(GenreComplement::Adjectif));
}

bool PlurielAvecUneMarqueDeDomaine(const NoeudEN* n) {
  if (!PlurielCommunSansChangement(n) || !Est(n, Propriete::MarqueDeDomaineSurPluriel)) return false;
  // Several retained readings leave the sense undecided, so no alert is given. "phalanxes" is left
  // out here because it has its own fixed text in kAlertesPluriel.
  if (n->DonneLecturesRetenues().size() > 1 || Est(n, u"phalanxes") || !DansPhrase(n)) return false;
  for (const PlurielAvecMarques& pluriel : PlurielsDuMot(n)) {
    // The mark must belong to the very spelling in the text, whatever its capitals. A domain mark
    // on another plural of the same noun says nothing about this one.
    if (Egal(pluriel.texte, n->DonneMot(), Malgray::Casse) && ContientMarqueTelleQue(pluriel.marques, EstMarqueDomaine))
      return true;
  }
  return false;
}

bool PlurielPeuFrequent(const NoeudEN* n) {
  // Plurals carrying a domain mark are refused here and required by PlurielAvecUneMarqueDeDomaine,
  // so the two predicates never both accept a word. A plural noun right after the word also stops
  // the alert, since the word may then be its modifier.
  if (!PlurielCommunSansChangement(n) || Est(n, Propriete::MarqueDeDomaineSurPluriel) ||
      Est(n, Propriete::EtiquetteSemantiqueSurPluriel) || NomPlur(Suivant(n))) {
    return false;
  }
  // Both bounds are included: 1 and 29 pass, 0 and 30 do not. A frequency of zero is therefore not
  // treated as rare.
  const unsigned frequence = n->DonneFrequenceFlexion(Flexion::Indefinie);
  // The alert proposes the usual plural: a noun whose usual plural is this one has nothing to propose ("syllabi").
  return frequence >= 1 && frequence <= 29 && !Egal(n->DonnePluriel(), n->DonneMot(), Malgray::CasseEtVariante);
}

bool PlurielDansPhrase(const NoeudEN* n) { return Pluriel(n) && DansPhrase(n); }

bool ToOuInOrderTo(const NoeudEN* n) { return Est(n, u"to") || Est(n, u"in order to"); }

Message MsgAlertePlurielFish(const CorrectionCandidate& c) {
  // Lower case keeps the capital of a sentence's first word out of the message, where the form is
  // quoted in mid-sentence.
  const ChaineN mot = TexteUtilisateur(EnMinuscules(c.DonneMotPremierNoeud()));
  return AlertePluriel(
      Formate(u"The plural form \vG%s\vg is only used when speaking about the fish. For the other "
              u"meanings of \vG%s\vg, use \vG%s\vg instead.",
              mot, mot, AutrePluriel(mot)));
}

// The coin plural is derived by cutting two letters and adding "nies": "pence" becomes "pen", then
// "pennies". The ending is not checked here, so the rule that uses this message must match only
// words in "pence".
Message MsgAlertePlurielPence(const CorrectionCandidate& c) {
  const ChaineN mot = TexteUtilisateur(EnMinuscules(c.DonneMotPremierNoeud()));
  return AlertePluriel(
      Formate(u"The plural form \vG%s\vg is only used when speaking about the amount. If you\u2019re "
              u"speaking about the coins, use \vG%s\vg instead.",
              mot, Joins({SansFin(mot, 2), u"nies"})));
}

// The reverse of MsgAlertePlurielPence: "pennies" loses four letters to give "pen", then takes
// "ce" to give "pence". It relies in the same way on the rule having matched a word with that
// ending.
Message MsgAlertePlurielPennies(const CorrectionCandidate& c) {
  const ChaineN mot = TexteUtilisateur(EnMinuscules(c.DonneMotPremierNoeud()));
  return AlertePluriel(
      Formate(u"The plural form \vG%s\vg is only used when speaking about the coins. If you\u2019re "
              u"speaking about the amount, use \vG%s\vg instead.",
              mot, Joins({SansFin(mot, 4), u"ce"})));
}

// Fills in the fields that the fixed alerts share, so that a row gives only its name and its text.
// It is undefined right after the table.
#define ALERTE_PLURIEL(nom, texte) \
  { nom, texte, Niveau::Possible, CodeErreur::EN_PluralFormation, Guide::LienDicoDef, Regroupement::AlertePluriel }

// Each row pairs a message name with its finished text, in which \vG and \vg enclose each quoted
// form. "flatfoots" and "flatfeet", "hose" and "hoses", "quid" and "quids", "vacua" and "vacuums"
// have a row for each direction, so a change of sense in one must be carried to the other. The
// "someone" row is written out in full because its level, guide and grouping differ: it reports a
// certain error, not a possible one.
constexpr MessageFixe kAlertesPluriel[] = {
    ALERTE_PLURIEL("MsgAlertePlurielAntennas",
                   u"The plural form \vGantennas\vg is only used when speaking about the antennas of a TV or a radio. "
                   u"Otherwise use \vGantennae\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielAppendices",
                   u"The plural form \vGappendices\vg is only used when speaking about materials included at the end "
                   u"of documents. Otherwise use \vGappendixes\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielBob",
                   u"The plural form \vGbob\vg is only used when speaking about money. Otherwise use \vGbobs\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielBrace",
                   u"The plural form \vGbrace\vg is only used when speaking about pairs of birds. Otherwise use "
                   u"\vGbraces\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielBraves",
                   u"The plural form \vGbraves\vg is only used when speaking about young, male Native American "
                   u"warriors. Otherwise use \vGbrave\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielFlatfoots",
                   u"The plural form \vGflatfoots\vg is only used when speaking about \u201cpolice officers\u201d. "
                   u"Otherwise use \vGflatfeet\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielFlatfeet",
                   u"The plural form \vGflatfeet\vg is only used when speaking about \u201cfeet that rest flat on the "
                   u"ground\u201d or people with this condition. If you\u2019re speaking about \u201cpolice "
                   u"officers\u201d, use \vGflatfoots\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielGooses",
                   u"The plural form \vGgooses\vg is only used when speaking about silly people. Otherwise use "
                   u"\vGgeese\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielGrand",
                   u"The plural form \vGgrand\vg is only used when speaking about money. Otherwise use \vGgrands\vg."),
    ALERTE_PLURIEL(
        "MsgAlertePlurielHose",
        u"The plural form \vGhose\vg is only used when speaking about stockings. Otherwise use \vGhoses\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielHoses",
                   u"The plural form \vGhoses\vg is only used when speaking about tubes. If you\u2019re speaking about "
                   u"stockings, use \vGhose\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielLouses",
                   u"The plural form \vGlouses\vg is only used when speaking about unpleasant people. Otherwise use "
                   u"\vGlice\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielMediums",
                   u"The plural form \vGmediums\vg is only used when speaking about \u201cpeople with supernatural "
                   u"powers\u201d or \u201csubstances mixed into paint\u201d. Otherwise use \vGmedia\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielMil",
                   u"The plural form \vGmil\vg is only used when speaking about millions of dollars. Otherwise use "
                   u"\vGmils\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielPercents",
                   u"The plural form \vGpercents\vg is only used when \vGpercent\vg is synonymous with "
                   u"\vGpercentage\vg. Otherwise use \vGpercent\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielPhalanxes",
                   u"The plural form \vGphalanxes\vg is only used when speaking about groups of people, or in botany. "
                   u"Otherwise use \vGphalanges\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielPitmen",
                   u"The plural form \vGpitmen\vg is only used when speaking about \u201cminers\u201d. Otherwise use "
                   u"\vGpitmans\vg."),
    ALERTE_PLURIEL(
        "MsgAlertePlurielQuid",
        u"The plural form \vGquid\vg is only used when speaking about the money. Otherwise use \vGquids\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielQuids",
                   u"The plural form \vGquids\vg is only used when speaking about lumps of tobacco. Otherwise use "
                   u"\vGquid\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielScore",
                   u"The plural form \vGscore\vg is only used when speaking about groups of twenty. Otherwise use "
                   u"\vGscores\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielStigmata",
                   u"The plural form \vGstigmata\vg is only used when speaking about wounds. Otherwise use "
                   u"\vGstigmas\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielStone",
                   u"The plural form \vGstone\vg is only used when \vGstone\vg is a unit of measure. Otherwise use "
                   u"\vGstones\vg."),
    ALERTE_PLURIEL("MsgAlertePlurielVacua",
                   u"The plural form \vGvacua\vg is only used when speaking about \u201cvoids\u201d. If you\u2019re "
                   u"speaking about \u201cvacuum cleaners\u201d, use \vGvacuums\vg instead."),
    ALERTE_PLURIEL("MsgAlertePlurielVacuums",
                   u"The plural form \vGvacuums\vg is only used when speaking about \u201cvacuum cleaners\u201d. If "
                   u"you\u2019re speaking about \u201cvoids\u201d, use \vGvacua\vg instead."),
    ALERTE_PLURIEL("MsgAlertePlurielYens",
                   u"The plural form \vGyens\vg is only used when speaking about \u201cdesires\u201d. Use \vGyen\vg "
                   u"when speaking about the currency."),
    ALERTE_PLURIEL("MsgAlertePlurielYoke",
                   u"The plural form \vGyoke\vg is only used when speaking about oxen. Otherwise use \vGyokes\vg."),
    {"MsgPlurielSomeone", u"The plural form of \vGsomeone\vg is \vGsome people\vg.", Niveau::Certain,
     CodeErreur::EN_PluralFormation, Guide::Spell_IrregularPlurals, Regroupement::Pluriel},
};

#undef ALERTE_PLURIEL

// Sorts the dictionary plurals of the noun into two lists: the domains attached to the spelling in
// the text, and the other plurals that can be proposed. The advice then depends on how many others
// there are.
Message MsgAlertePlurielDomaine(const CorrectionCandidate& c) {
  const ChaineN mot = TexteUtilisateur(EnMinuscules(c.DonneMotPremierNoeud()));
  std::vector<Marque> domaines;
  std::vector<ChaineN> autres;
  for (const PlurielAvecMarques& pluriel : PlurielsDuMot(c.premier)) {
    // The same comparison as in PlurielAvecUneMarqueDeDomaine, so a word accepted there brings at
    // least one domain here.
    if (Egal(pluriel.texte, c.DonneMotPremierNoeud(), Malgray::Casse)) {
      for (Marque marque : pluriel.marques) {
        if (EstMarqueDomaine(marque)) domaines.push_back(marque);
      }
    } else {
      autres.push_back(pluriel.texte);
    }
  }
  CodeErreur code = CodeErreur::EN_PluralFormation;
  ChaineN conseil;
  // With no other plural to offer, the advice is that the noun is uncountable outside the domain,
  // and the error code changes to match: the remedy is now a singular.
  if (autres.empty()) {
    conseil = Formate(u"\vG%s\vg is uncountable and has no plural form",
                      TexteUtilisateur(c.premier ? c.premier->DonneFormeCanonique() : ChaineN()));
    code = CodeErreur::EN_Singular;
  } else if (autres.size() == 1) {
    conseil = Joins({u"it is preferable to use the plural form \vG", autres.front(), u"\vg"});
  } else {
    conseil = u"it is preferable to use one of the following plural forms: ";
    for (std::size_t i = 0; i < autres.size(); ++i) {
      // The last form is preceded by "or", those between by a comma: three forms read "a, b or c",
      // two read "a or b".
      if (i > 0) conseil += i + 1 == autres.size() ? u" or " : u", ";
      conseil += Joins({u"\vG", autres[i], u"\vg"});
    }
  }
  // The advice follows "Otherwise," and the template adds the full stop, so each variant of it
  // starts without a sentence capital and ends without punctuation.
  return {Formate(u"The plural form \vG%s\vg is only used %s. Otherwise, %s.", mot,
                  DonneListeDescriptionsMarques(domaines), conseil),
          Niveau::Possible, code, Guide::LienDicoDef, Regroupement::AlertePluriel};
}

// "mices", "criterias": a noun that the dictionary has only as a plural, given an s of its own. The word itself is
// unknown, so "peoples" stays, and so does "datas", since "data" is also a singular.
bool PlurielDUnPluriel(const NoeudEN* n) {
  // Four letters leave at least three once the s is removed, as in "mens" and "men".
  constexpr int kLongueurMin = 4;
  if (!n || Connu(n)) return false;
  const Vue mot = MotDe(n);
  // A final "ss" belongs to the word itself, so its last letter is not taken for an added plural
  // ending.
  if (Longueur(mot) < kLongueurMin || DernierCar(mot) != u's' || mot.ends_with(u"ss")) return false;
  const Vue pluriel = SousVue(mot, 0, Longueur(mot) - 1);
  // Both lookups are needed: the first shows that the rest is already a plural, the second that it
  // is not also a singular. "mices" leaves "mice", which passes both; "datas" leaves "data", which
  // fails the second.
  return EstMotDansDico(pluriel, Categorie::Noun, Flexion::Pluriel) &&
         !EstMotDansDico(pluriel, Categorie::Noun, Flexion::Base);
}

// Drops the last letter whatever it is, so it counts on PlurielDUnPluriel having accepted the
// word: "criterias" becomes "criteria". The test for an empty word keeps the length from going
// below zero and makes the correction fail instead.
bool EnleveLeSDuPluriel(CorrectionCandidate& c) {
  const Vue mot = MotDe(c.premier);
  return !mot.empty() && c.Remplace(SousVue(mot, 0, Longueur(mot) - 1));
}

// Proposes the plural that PlurielPeuFrequent has compared with the typed word. That predicate
// guarantees that the two differ; used without it, the message could advise replacing a form by
// itself.
Message MsgAlertePlurielPeuFrequent(const CorrectionCandidate& c) {
  const ChaineN pluriel = c.premier ? c.premier->DonnePluriel() : ChaineN();
  return AlertePluriel(Formate(u"The plural form \vG%s\vg is rare. It is more common to use \vG%s\vg instead.",
                               TexteUtilisateur(c.DonneMotPremierNoeud()), TexteUtilisateur(pluriel)));
}

// A new predicate, correction or computed message must be added to this list; a new row of
// kAlertesPluriel is registered with its table.
void EnregistreFormesDuPluriel(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, PlurielDansPhrase, ToOuInOrderTo, MsgAlertePlurielFish, MsgAlertePlurielPence,
             MsgAlertePlurielPennies, DansContexteDeNomPasDeAdj, PlurielAvecUneMarqueDeDomaine, PlurielPeuFrequent,
             MsgAlertePlurielDomaine, MsgAlertePlurielPeuFrequent, PlurielDUnPluriel, EnleveLeSDuPluriel);
  registre.Ajoute(kAlertesPluriel);
}

}  // namespace parlix
