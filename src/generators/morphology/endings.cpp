// Wrong endings of plurals and of verb forms, and plurals of words that have none.
#include "generators/messages.h"
#include "generators/morphology/checks.h"
#include "generators/spelling/word_status.h"
#include "platform/core/text/sentence_cell.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "rules/library/shared/word_formation.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"
#include "settings/settings.h"

namespace parlix {
namespace {

using morpho::EstInconnuOuACorriger;

// Tries known misformations on one node: an ending is swapped or stripped, the result is looked up
// in the dictionary, and a form that passes is stored as a candidate with a message function and a
// weight. VerifieFlexions and VerifieInvariables run these checks in turn; two checks return
// whether they proposed something, and that answer decides whether a sibling check runs after
// them. Propose gives the replacement the letter case of the written word. The message functions
// at the end build their text later, from the stored candidate alone.
void Propose(const NoeudEN* n, Vue forme, FonctionMessage message, double poids = 0) {
  morpho::AjouteCandidat(n, n, AppliqueClasseCasse(forme, n->DonneClasseCasse()), message, poids);
}

// The word with another ending, cased as the dictionary would have it; empty when it does not end so.
ChaineN AvecTerminaison(const NoeudEN* n, Vue fautive, Vue correcte) {
  // An empty `correcte` just strips the ending, which is how the checks below get a singular:
  // "sheeps" without "s" gives "sheep". Callers pass the result on untested or check its length,
  // so the empty return must stay.
  return FinitPar(n, fautive) ? DonneMotSansCasseDePosition(n).RemplaceFin(Longueur(fautive), correcte) : ChaineN();
}

// ---- Plurals ----

constexpr double kPoidsPlurielIrregulier = -3;

// One row of a table of endings. Only the plural check reads `poids`; the third-person check
// shares the type and proposes at the default weight.
struct Terminaison {
  Vue fautive;
  Vue correcte;
  double poids = 0;
};

// Some pairs run both ways ("ies" and "ys", "a" and "ums"), since the ending alone does not tell
// which plural is right; the dictionary decides. The first row that yields a plural wins, so order
// counts: "fishs" is tried as "fishes" by the "shs" row before the last row tries "fish". Rows
// match the end of the word, so "childs" also serves "grandchilds".
constexpr Terminaison kTerminaisonsPluriel[] = {{u"ies", u"ys"},
                                                {u"ys", u"ies"},
                                                {u"afs", u"aves"},
                                                {u"rfs", u"rves"},
                                                {u"lfs", u"lves"},
                                                {u"xs", u"xes"},
                                                {u"ises", u"es"},
                                                {u"a", u"ums"},
                                                {u"ums", u"a"},
                                                {u"ae", u"as"},
                                                {u"as", u"ae"},
                                                {u"mans", u"men"},
                                                {u"zs", u"zes"},
                                                {u"chs", u"ches"},
                                                {u"shs", u"shes"},
                                                {u"ifes", u"ives"},
                                                {u"childs", u"children", kPoidsPlurielIrregulier},
                                                {u"foots", u"feet", kPoidsPlurielIrregulier},
                                                {u"tooths", u"teeth", kPoidsPlurielIrregulier},
                                                {u"fishes", u"fish"},
                                                {u"fishs", u"fish"}};

// Three attempts, from the most specific to the most general: a row of the table, a noun whose
// plural equals its singular, then the irregular plural that the dictionary derives from the
// singular. The first success ends the check, so it proposes at most one form.
void VerifieTerminaisonsPluriel(const NoeudEN* n) {
  if (!EstInconnuOuACorriger(n) || n->DonneLongueur() <= 2) return;
  for (const Terminaison& terminaison : kTerminaisonsPluriel) {
    const ChaineN pluriel = AvecTerminaison(n, terminaison.fautive, terminaison.correcte);
    // The length test drops the empty string of a row that does not match. "wolfs" fits "lfs",
    // becomes "wolves" and is accepted as a plural noun.
    if (pluriel.Longueur() > 2 && EstMotDansDicoCasseExacte(pluriel, Categorie::Noun, Flexion::Pluriel)) {
      return Propose(n, pluriel, MsgMauvaiseFormationPluriel, terminaison.poids);
    }
  }
  // "sheeps", "deers": the plural of these nouns is their singular.
  const ChaineN singulier = AvecTerminaison(n, u"s", u"");
  // Also the way out for a word without a final "s", whose singular is empty.
  if (singulier.Longueur() < 2) return;
  // Both lookups are needed: the plural one shows that the bare form can be plural, the base one
  // that it is the singular too.
  if (EstMotDansDicoCasseExacte(singulier, Categorie::Noun, Flexion::Pluriel) &&
      EstMotDansDicoCasseExacte(singulier, Categorie::Noun, Flexion::Base)) {
    return Propose(n, singulier, MsgMauvaiseFormationPluriel);
  }
  // "mouses", "gooses": a regular plural of a noun whose own is not.
  const FormeDico nom = TrouveMotDansDico(singulier, Categorie::Noun, Flexion::Base);
  const ChaineN pluriel = nom ? DonneFormeFlechieSiCategorie(nom, Categorie::Noun, Flexion::Pluriel) : ChaineN();
  // "mouses" gives "mouse", then "mice". A plural in "-s" is left out because this branch is for
  // nouns that form theirs otherwise.
  if (!pluriel.EstVide() && !TerminePar(pluriel, u"s") &&
      EstMotDansDicoCasseExacte(pluriel, Categorie::Noun, Flexion::Pluriel))
    Propose(n, pluriel, MsgMauvaiseFormationPluriel, kPoidsPlurielIrregulier);
}

// ---- Verb forms ----

bool EstFormeIrreguliereEnEd(Vue forme) {
  // Forms in "-ed" that EstFormeIrreguliere would otherwise take for regular ones, because it
  // judges by the ending.
  constexpr Vue kEnEd[] = {u"bled",      u"bred",   u"cheerled",  u"crossbred", u"cross-bred", u"fed",    u"fled",
                           u"force-fed", u"inbred", u"interbred", u"led",       u"misfed",     u"misled", u"outbred",
                           u"overfed",   u"shed",   u"sped",      u"wed",       u"wedded"};
  return Parmi(forme, kEnEd);
}

// "went" and "fed" count as irregular, "walked" does not. An empty form, as when the dictionary
// gives no inflection, is never irregular, so callers can pass it directly.
bool EstFormeIrreguliere(Vue forme) {
  return !forme.empty() && (!TerminePar(forme, u"ed") || EstFormeIrreguliereEnEd(forme));
}

bool FinitParConsonneDoublee(Vue radical) {
  return UniCaractere::EstConsonne(DernierCar(radical)) && DernierCar(radical) == DernierCar(SansFin(radical, 1));
}

// Undoes the spelling rules of "-ed" to find the base verb, and returns the first candidate that
// the dictionary has as one, or null. For "runned" it tries "runne", "runn", then "run", as the
// consonant is doubled; for "flied" it tries "flie", "fli", then "fly".
FormeDico TrouveVerbeDeFormeEnEd(Vue mot) {
  const Vue radical = SansFin(mot, 2), tronc = SansFin(mot, 3);
  std::vector<ChaineN> bases = {SansFin(mot, 1), radical};
  if (FinitParConsonneDoublee(radical)) bases.push_back(tronc);
  if (TerminePar(radical, u"i", Malgray::Casse)) bases.push_back(Joins({tronc, u"y"}));
  for (const ChaineN& base : bases) {
    if (FormeDico verbe = TrouveMotDansDico(base, Categorie::Verb, Flexion::Base)) return verbe;
  }
  return nullptr;
}

void VerifieIrregulierEnEd(const NoeudEN* n) {
  // "On bended knee" is a set phrase that keeps the old form.
  if (n->DonneLongueur() <= 2 || !FinitPar(n, u"ed") || (Est(n, u"bended") && Est(Suivant(n), Mot::Knee))) return;
  // A known word is left alone if it can be a verb, or an adjective with a noun after it.
  if (Connu(n) && (PeutEtre(n, Categorie::Verb) || (PeutEtre(n, Categorie::Adj) && Nom(Suivant(n))))) return;
  const FormeDico verbe = TrouveVerbeDeFormeEnEd(n->DonneMot());
  if (!verbe) return;
  const ChaineN passe = DonneFormeFlechieSiCategorie(verbe, Categorie::Verb, Flexion::Passe);
  const ChaineN participe = DonneFormeFlechieSiCategorie(verbe, Categorie::Verb, Flexion::ParticipePasse);
  if (EstFormeIrreguliere(passe)) Propose(n, passe, MsgVerbeIrregulier);
  // Both forms can be proposed for one word: "drawed" gives "drew", and "drawn" as well where a
  // participle fits. When the two are the same, as for "teached" and "taught", one proposal is
  // enough.
  if (participe != passe && EstFormeIrreguliere(participe) && CandidatParticipePassay(n))
    Propose(n, participe, MsgVerbeIrregulier);
}

// "broked", "taughted", "wented", "chosed": an irregular past or participle that took the regular ending as well. The
// word is that verb, in the form its place asks for: the participle after "have" or "be", the past otherwise.
// "Born" is only ever passive, so a lone "borned" lacks its "be" too: "she borned in Rome" is "she was born".
bool VerifieIrregulierMarqueDeuxFois(const NoeudEN* n) {
  if (Connu(n) || n->DonneLongueur() <= 4 || !FinitPar(n, u"d")) return false;
  // After a preposition or a determiner the word is an adjective of its own: "a wheel with spoked rims".
  if (Det(Precedent(n)) || PrepSelonCateg(Precedent(n))) return false;
  const Vue mot = n->DonneMot();
  // Two letters go first, then one: "taughted" gives "taught" at once, while "broked" gives
  // "brok", which is no verb form, and then "broke".
  for (const Vue forme : {SansFin(mot, 2), SansFin(mot, 1)}) {
    if (!EstFormeIrreguliere(forme) || Longueur(forme) < 3) continue;
    const FormeDico commePasse = TrouveMotDansDico(forme, Categorie::Verb, Flexion::Passe);
    const FormeDico commeParticipe = TrouveMotDansDico(forme, Categorie::Verb, Flexion::ParticipePasse);
    const FormeDico verbe = commePasse ? commePasse : commeParticipe;
    // A form that is also the base, like "hurt" in "hurted", is not marked twice; it took a plain
    // regular ending, and VerifieIrregulierEnEd handles it.
    if (!verbe || Egal(DonneFormeFlechieSiCategorie(verbe, Categorie::Verb, Flexion::Base), forme, Malgray::Casse))
      continue;
    const ChaineN passe = DonneFormeFlechieSiCategorie(verbe, Categorie::Verb, Flexion::Passe);
    // A participle stays as written: "born", not the other participle of "bear".
    const ChaineN participe =
        commeParticipe ? ChaineN(forme) : DonneFormeFlechieSiCategorie(verbe, Categorie::Verb, Flexion::ParticipePasse);
    // The past must be irregular too: "showned" holds the participle "shown", but its past is
    // "showed", so nothing is proposed here.
    if (passe.EstVide() || participe.EstVide() || !EstFormeIrreguliere(passe)) continue;
    if (CandidatParticipePassay(n)) {
      Propose(n, participe, MsgVerbeIrregulier);
    } else if (Egal(forme, DonneFormePredefinie(Mot::Born)->DonneGraphie(), Malgray::Casse)) {
      Propose(n, Joins({DonneFormeDeBe(Precedent(n), true), u" born"}), MsgVerbeIrregulier);
    } else {
      Propose(n, passe, MsgVerbeIrregulier);
    }
    // Tells VerifieFlexions to skip VerifieIrregulierEnEd for this word.
    return true;
  }
  return false;
}

void VerifieDoublementConsonne(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  // Without "-ing" or "-ed" the whole word is cut off, leaving an empty stem that the size test
  // below rejects.
  const Vue radical = SansFin(mot, FinitPar(n, u"ing") ? 3 : FinitPar(n, u"ed") ? 2 : Longueur(mot));
  if (Connu(n) || radical.size() < 3 || !UniCaractere::EstConsonne(radical.back())) return;
  const bool doublee = FinitParConsonneDoublee(radical);
  // "eatting" has the stem "eatt", which loses a letter to give "eating". "stoping" has the stem
  // "stop"; the tail restarts one letter early, at "ping", which gives "stopping".
  const ChaineN forme = doublee ? Joins({SansFin(radical, 1), mot.substr(radical.size())})
                                : Joins({radical, mot.substr(radical.size() - 1)});
  if (EstMotDansDico(forme, Categorie::Verb))
    Propose(n, forme, doublee ? MsgConjugConsonneSimple : MsgConjugDoublementConsonne);
}

// "two boxs" wants the plural, which has its own message.
bool EstTerminaisonTroisiemePersonneValide(const NoeudEN* n, Vue forme) {
  // A form that is no plural noun passes whatever its context; "boxes", being both, passes only
  // outside a noun's context.
  return !forme.empty() && EstMotDansDicoCasseExacte(forme, Categorie::Verb, Flexion::TroisiemeSing) &&
         !(EstMotDansDicoCasseExacte(forme, Categorie::Noun, Flexion::Pluriel) && DansContexteDeNom(n));
}

void VerifieTroisiemePersonne(const NoeudEN* n) {
  // No word can end in two of these, so the loop proposes at most once although it does not stop
  // at a hit.
  constexpr Terminaison kTerminaisons[] = {{u"chs", u"ches"}, {u"shs", u"shes"}, {u"sss", u"sses"},
                                           {u"xs", u"xes"},   {u"os", u"oes"},   {u"ys", u"ies"}};
  if (!EstInconnuOuACorriger(n)) return;
  for (const Terminaison& terminaison : kTerminaisons) {
    const ChaineN forme = AvecTerminaison(n, terminaison.fautive, terminaison.correcte);
    if (EstTerminaisonTroisiemePersonneValide(n, forme)) Propose(n, forme, MsgConjugaison3ePers);
  }
}

// "goinging"
void VerifieIngIng(const NoeudEN* n) {
  // "singing" and "bringing" end this way too; being known words, they are left alone.
  if (!FinitPar(n, u"inging") || Est(n, ClasseCasse::Majuscules) || (Connu(n) && !Est(n, Categorie::Identifier)))
    return;
  const Vue forme = SansFin(n->DonneMot(), 3);
  if (EstMotDansDico(forme, Categorie::Adj) || EstMotDansDico(forme, Categorie::Verb, Flexion::ParticipePresent))
    Propose(n, forme, MsgOrtho);
}

// ---- Words without a plural ----

// "5 kms"
void VerifiePlurielSymboleMesure(const NoeudEN* n) {
  if (EstInconnuOuACorriger(n) && !Est(Suivant(n), &NoeudEN::EstApostrophe) &&
      CardinalEnChiffresOuEnLettres(Precedent(n)) &&
      EstMotAvecAttributSansPluriel(AvecTerminaison(n, u"s", u""), Categorie::Noun, Propriete::SymboleMesure)) {
    // Bypasses Propose so that the symbol keeps its capitals as written: "kWs" gives "kW".
    morpho::AjouteCandidat(n, n, SansFin(n->DonneMot(), 1), MsgPlurielSymboleMesure, 0);
  }
}

// "different chemistries", "college tuitions", "literatures of the world": a noun that the dictionary counts in one of
// its senses has a plural there, though it lists none; only one that is uncountable in every sense ("informations")
// cannot take one.
bool ProposeSingulierNonComptable(const NoeudEN* n, Vue singulier) {
  if (singulier.empty() || !EstNomSansPluriel(singulier) || EstNomComptableDansUnSens(singulier)) return false;
  if (!EstMotDansDico(singulier, Categorie::Noun) || EstPlurielQueLeDicoOmet(n)) return false;
  Propose(n, singulier, MsgNonComptable);
  return true;
}

bool VerifiePlurielNonComptable(const NoeudEN* n) {
  if (!EstInconnuOuACorriger(n) || n->DonneLongueur() < 4 || !FinitPar(n, u"s")) return false;
  // Longer endings come first, each with its own singular. The exceptions for "datas" and a
  // following apostrophe guard only the plain "-s" below.
  if (ProposeSingulierNonComptable(n, AvecTerminaison(n, u"ies", u"y"))) return true;
  if (n->DonneLongueur() > 4 && ProposeSingulierNonComptable(n, AvecTerminaison(n, u"es", u""))) return true;
  constexpr Propriete kSymboles[] = {Propriete::SymboleMesure};
  ChaineN selonDico = AvecTerminaison(n, u"s", u"");
  return !Est(n, u"datas") && !Est(Suivant(n), &NoeudEN::EstApostrophe) &&
         CorrigeCasseSelonDico(selonDico, Categorie::Noun, kSymboles) &&
         ProposeSingulierNonComptable(n, AvecTerminaison(n, u"s", u""));
}

// The weight depends on how well the surroundings suit a noun, from 0 down to -8 where no test
// finds support. In "did many researches" the verb two words back gives 0.
double DonnePoidsNomLuCommeVerbe(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  if (DebutPhraseOuSegment(n) || (Verbe(Precedent(avant)) && !ConjonctionOuPonctuation(avant))) return 0;
  if (DansContexteDeNom(n)) return FinitPar(n, u"es") ? -3 : -2;
  return Det(avant) ? -4 : -8;
}

// "many researches": the dictionary has the form only as a verb.
void VerifieVerbeNonComptable(const NoeudEN* n) {
  if (!Connu(n) || !Est(n, Categorie::Verb) || !FinitPar(n, u"s") || Est(n, {Mot::Come, Mot::Have, Mot::Do})) return;
  // "begins with the analysis; progresses to recruitment": after a break in a series of verb phrases, and before its
  // complement, the word is the verb.
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  // The semicolon may be the node before the word or, when no node precedes it, the separator of
  // the sentence cell, so both are tested.
  const bool apresPointVirgule =
      EstUnDesSignes(Precedent(n), u";") || (!Precedent(n) && cellule && cellule->DonneSeparateur() == u';');
  if (apresPointVirgule && UnDe(PrepSelonCateg, Det)(Suivant(n))) return;
  const ChaineN singulier = DonneSingulier(DonneMotSansCasseDePosition(n));
  if (!singulier.EstVide() && EstNomSansPluriel(singulier) && !DansContexteDeVerbe3eSing(n)) {
    Propose(n, singulier, MsgNonComptable, DonnePoidsNomLuCommeVerbe(n));
  }
}

// Shared by the two consonant messages; `consigne` is the clause placed before the ending.
// "stoping" yields "To form the progressive of the verb stop, double the final consonant before
// you add -ing."
Message MessageConsonne(const CorrectionCandidate& c, Vue consigne) {
  Message message{
      {}, Niveau::Certain, CodeErreur::EN_Spelling, Guide::Spell_ConsonantDoubling, Regroupement::Conjugaison};
  // Without a verb reading there is no tense to name, so the text and the grouping fall back to
  // plain spelling.
  if (!Est(c.premier, &NoeudEN::EstVerbe)) {
    message.texte = Formate(u"The word \vG%s\vg seems misspelled.", EnMinuscules(c.DonneMotPremierNoeud()));
    message.regroupement = Regroupement::Graphie;
    return message;
  }
  const bool enIng = FinitPar(c.premier, u"ing");
  const Vue forme = enIng ? u"progressive" : Est(c.premier, Tag::VBN) ? u"past participle" : u"past tense";
  // The word joiner U+2060 keeps the hyphen and the ending on one line.
  message.texte = Formate(u"To form the %s of the verb \vI%s\vi, %s \vG-\u2060%s\vg.", forme,
                          DonneBaseDuRemplacement(c, Categorie::Verb), consigne, Vue(enIng ? u"ing" : u"ed"));
  return message;
}

}  // namespace

// Apart from the irregular pair, the checks are independent, and one word can get several
// candidates: "boxs" may be corrected both as a plural and as a verb.
void morpho::VerifieFlexions(const NoeudEN* n) {
  VerifieTerminaisonsPluriel(n);
  if (!VerifieIrregulierMarqueDeuxFois(n)) VerifieIrregulierEnEd(n);
  VerifieDoublementConsonne(n);
  VerifieTroisiemePersonne(n);
  VerifieIngIng(n);
}

void morpho::VerifieInvariables(const NoeudEN* n) {
  // Runs whatever the option says, as the rule on symbols does not depend on who writes.
  VerifiePlurielSymboleMesure(n);
  // A native speaker who writes "researches" means it.
  if (!ReglagesCourants().AOption4() && !VerifiePlurielNonComptable(n)) VerifieVerbeNonComptable(n);
}

Message MsgConjugConsonneSimple(const CorrectionCandidate& c) {
  return MessageConsonne(c, u"the final consonant should not be doubled before adding");
}

Message MsgConjugDoublementConsonne(const CorrectionCandidate& c) {
  return MessageConsonne(c, u"double the final consonant before you add");
}

Message MsgConjugaison3ePers(const CorrectionCandidate& c) {
  return {Formate(u"\vG%s\vg is the correct third-person singular form of the verb \vI%s\vi.",
                  AvecMajusculeInitiale(c.remplacement), DonneBaseDuRemplacement(c, Categorie::Verb)),
          Niveau::Certain, CodeErreur::EN_Spelling, Guide::Gram_Present, Regroupement::Conjugaison};
}

Message MsgNonComptable(const CorrectionCandidate& c) {
  return {Formate(u"\vG%s\vg is always singular and is not countable.", AvecMajusculeInitiale(c.remplacement)),
          Niveau::Certain, CodeErreur::EN_Singular, Guide::Gram_CountableUncountableDifficult, Regroupement::NombreNom};
}

Message MsgPlurielSymboleMesure(const CorrectionCandidate& c) {
  // The symbol stands inside the sentence and its case matters, so it gets no initial capital,
  // unlike the words that open the two messages above.
  return {Formate(u"Abbreviations of units of measurement (\vG%s\vg in this case) are invariable.", c.remplacement),
          Niveau::Certain, CodeErreur::EN_UnnecessaryPlural, Guide::Typo_Units, Regroupement::Pluriel};
}

}  // namespace parlix
