#include "rules/library/commas/list_commas.h"

#include <cmath>

#include "analysis/analyser.h"
#include "rules/engine/registry.h"
#include "rules/library/commas/comma_context.h"
#include "rules/library/commas/superfluous_commas.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/questions.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {

namespace {

constexpr int kPorteeVirguleListe = 7;
constexpr int kPorteePremierElement = 10;

// The word model's scores are natural logarithms; the thresholds of the coordinate-adjective test were set in
// base 10 (-10 and 1), so they are scaled by ln 10.
constexpr double kLn10 = 2.302585092994046;
constexpr double kScoreMinimalAdjCoord = -10.0 * kLn10;
constexpr double kEcartMaximalAdjCoord = 1.0 * kLn10;
constexpr unsigned kOrdreModele = 5;

bool EstConj(const NoeudEN* n) { return Est(n, Relation::conj); }

bool Meme(const NoeudEN* a, const NoeudEN* b) { return a && b && a->DonneCateg() == b->DonneCateg(); }

// Words that intensify by repetition: "many, many years", "far, far away", "never, never again".
constexpr Vue kIntensifsRepetes[] = {u"very", u"really", u"far", u"long", u"many", u"much", u"never", u"no"};

// A word of the noun group between the list comma and the middle item: "apples, [green] pears and plums".
bool MotDeGroupeNominal(const NoeudEN* x) {
  return x->EstNom() || x->EstTagAdjectif() || (Det(x) && !Est(x, u"what") && !Est(x, u"no"));
}

// Punctuation inside the list other than its commas: "apples (green), pears and plums" is no plain list.
bool PonctuationEtrangere(const NoeudEN* x) { return x->EstPonctSaufTDU() && !Virgule(x) && !Apostrophe(x); }

// "In the morning, apples and pears": the comma ends an opening phrase, not a list item.
bool VirguleFermeUneOuverture(const NoeudEN* virgule) {
  const NoeudEN* premier = virgule->DonnePremierNoeudPhrase();
  const bool ouverture = premier->EstPrepSelonCateg() || ConjonctionSubordination(premier) ||
                         UnDe(u"every", u"each", u"all")(premier) ||
                         (Est(premier, u"these") && Est(Suivant(premier), u"days"));
  if (!ouverture) return false;
  return !Entre(premier, virgule, [](const NoeudEN* x) {
    return (VerbeSelonCateg(x) && !Est(x, Tag::VBG) && !Est(x, Tag::VBN)) || PonctuationEtrangere(x);
  });
}

// The first item of the list, and the middle one when the tree gives it; null when there is no list.
const NoeudEN* PremierElement(const NoeudEN* conjonction, const NoeudEN* dernier, const NoeudEN* virgule,
                              const NoeudEN*& milieu) {
  milieu = nullptr;
  const NoeudEN* tete = Mere(conjonction);
  if (Fille(tete, [dernier](const NoeudEN* f) { return EstConj(f) && f != dernier; })) return tete;
  const NoeudEN* premier = Soeur(
      conjonction, [virgule](const NoeudEN* s) { return s->EstAvant(virgule) && !EstConj(s) && Fille(s, EstConj); });
  if (premier) return premier;
  // "red apples, green pears and plums" parsed flat: the noun before the comma and the head of the conjunction.
  const NoeudEN* avant = Precedent(virgule);
  if (tete && Precedent(conjonction) == tete && Est(tete, Categorie::Noun) && Est(avant, Categorie::Noun) &&
      TousEntre(virgule, tete, MotDeGroupeNominal) && !Est(Precedent(conjonction), u"ladies and gentlemen")) {
    milieu = tete;
    return avant;
  }
  return nullptr;
}

bool ContexteDeListe(const NoeudEN* conjonction, const NoeudEN* dernier, const NoeudEN* virgule) {
  if (ADroite(Precedent(dernier), UnDe(Mot::Example, Mot::Instance), 4) || Est(Suivant(dernier), u"included"))
    return false;
  const NoeudEN* avant = Precedent(virgule);
  const NoeudEN* apres = Suivant(virgule);
  if (Est(avant, Mot::Example) || Est(avant, Mot::Instance) || CardinalArabe(avant) || CardinalRomain(avant) ||
      Est(avant, u"especially"))
    return false;
  if (ConjonctionSubordination(apres) || Adv(apres) || UnDe(u"both", u"neither", u"either", u"even")(apres))
    return false;
  if (DeterminantPossessif(apres) && !DeterminantPossessif(Suivant(conjonction))) return false;
  return !Entre(virgule, conjonction, ConjonctionCoordination) && !VirguleFermeUneOuverture(virgule);
}

bool ElementsCompatibles(const NoeudEN* premier, const NoeudEN* milieu, const NoeudEN* dernier, const NoeudEN* virgule,
                         const NoeudEN* conjonction) {
  if (!Meme(premier, milieu) || MemeMot(milieu, dernier)) return false;
  if (Fille(premier, Relation::prep) && !Fille(milieu, Relation::prep)) return false;
  const NoeudEN* apresVirgule = Suivant(virgule);
  const NoeudEN* apresConjonction = Suivant(conjonction);
  const bool verbe = Est(milieu, Categorie::Verb);
  if (!verbe && Entre(virgule, milieu, VerbeSelonCateg)) return false;
  if (verbe && ((To(apresVirgule) && !To(apresConjonction)) ||
                (PronomPersonnelSujet(apresVirgule) && !PronomPersonnelSujet(apresConjonction))))
    return false;
  // "John, Mary's brother and Paul": a person and a thing, or a person named twice, are no series.
  if (Est(premier, Categorie::NP) && Est(milieu, Categorie::NP) && premier->ALectureCompatibleAvecCasse() &&
      milieu->ALectureCompatibleAvecCasse() && Humain(premier) != Humain(milieu))
    return false;
  if (Fille(milieu, AdjSelonCateg) && dernier->DonneNbFilles() == 0) return false;
  if (Est(dernier, Categorie::Verb)) {
    const auto sujetEntre = [](const NoeudEN* de, const NoeudEN* a) {
      return Fille(a,
                   [de, a](const NoeudEN* f) { return Est(f, Relation::nsubj) && de->EstAvant(f) && f->EstAvant(a); });
    };
    if (sujetEntre(conjonction, dernier) && !sujetEntre(virgule, milieu)) return false;
  }
  if (dernier->EstTagNomPropre()) {
    const auto nomVoisin = [dernier](const NoeudEN* x) {
      if (NomPropre(x)) return true;
      return Adv(x) &&
             ((NomPropre(Precedent(x)) && Precedent(x) != dernier) || (NomPropre(Suivant(x)) && Suivant(x) != dernier));
    };
    if (nomVoisin(Precedent(dernier)) || nomVoisin(Suivant(dernier))) return false;
  }
  return true;
}

}  // namespace

bool DernierElementListePourVirgSerielleManquante(const NoeudEN* n) {
  if (!n || Ponctuation(Precedent(n))) return false;
  // "leisure and sport" is one item.
  if (Est(n, Mot::And) && Est(Precedent(n), u"leisure") && CommencePar(MotDe(Suivant(n)), u"sport", Malgray::Casse))
    return false;
  if (Soeur(n, Relation::cc)) return false;
  const NoeudEN* dernier = Soeur(n, [n](const NoeudEN* s) { return EstConj(s) && n->EstAvant(s); });
  if (!dernier) return false;
  const NoeudEN* virgule = AGauche(n, Virgule, kPorteeVirguleListe);
  if (!virgule || virgule->EstCorrige() || !ContexteDeListe(n, dernier, virgule)) return false;
  const NoeudEN* milieu = nullptr;
  const NoeudEN* premier = PremierElement(n, dernier, virgule, milieu);
  if (!premier || Distance(premier, n) > kPorteePremierElement || !Meme(premier, dernier)) return false;
  if ((Est(premier, u"fact") && Est(Precedent(premier), u"in")) ||
      (Fille(premier, Relation::num) && !Fille(dernier, Relation::num)))
    return false;
  const NoeudEN* tetePremier = Mere(premier);
  if (Est(tetePremier, Relation::prep) && Virgule(Precedent(tetePremier))) return false;
  const NoeudEN* virguleAvant = AGauche(premier, Virgule);
  if (virguleAvant && Est(Suivant(virguleAvant), Relation::advmod)) return false;
  if (Est(premier, u"black and white") || Entre(premier, virgule, PonctuationEtrangere) ||
      AGauche(premier, ElementIncident, 5) || ElementIncident(premier))
    return false;
  if (!milieu) {
    milieu =
        Fille(premier, [virgule, n](const NoeudEN* f) { return EstConj(f) && virgule->EstAvant(f) && f->EstAvant(n); });
  }
  return milieu && ElementsCompatibles(premier, milieu, dernier, virgule, n);
}

bool DernierElementListePasPrecedayDeVirgAvecReglageTjrsVirgSerielle(const NoeudEN* n) {
  return ReglagesCourants().VirgSerielle() == VirguleSerielle::Toujours && Est(n, Relation::cc) &&
         (Est(n, Mot::And) || Est(n, Mot::Or)) && !Virgule(Precedent(n)) &&
         DernierElementListePourVirgSerielleManquante(n);
}

// The comma before "etc." is missing: the word before is no mark and does not end with one.
static bool SansVirguleDevantEtc(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  return Est(n, u"etc.") && precedent && !Ponctuation(precedent) && !Symbole(precedent) &&
         !TerminePar(precedent->DonneMot(), u",");
}

// The setting asks for a comma after "etc." too, and a word follows it.
static bool VirguleVoulueApresEtc(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  return ReglagesCourants().VirgApresEtc() && suivant && !Ponctuation(suivant);
}

// A comma is wanted after "etc." and none is there: where one is missing before it too, the serial-comma setting says
// whether both go in or only the one after.
bool EtcAvecVirguleManquante(const NoeudEN* n) { return Est(n, u"etc.") && Precedent(n) && VirguleVoulueApresEtc(n); }

// The comma before "etc." is the serial comma of the list that it closes ("pens, paper, books, etc."), so it is asked
// for only where the serial comma is: a writer who leaves that to taste writes "pens, paper etc." as often.
bool EtcAvecVirguleManquanteDevant(const NoeudEN* n) {
  return ReglagesCourants().VirgSerielle() == VirguleSerielle::Toujours && SansVirguleDevantEtc(n) &&
         !VirguleVoulueApresEtc(n);
}

// Both commas are missing; with the one before in place, the rule that inserts the one after applies.
bool EtcAvecVirgulesManquantesAutour(const NoeudEN* n) {
  return ReglagesCourants().VirgSerielle() == VirguleSerielle::Toujours && SansVirguleDevantEtc(n) &&
         VirguleVoulueApresEtc(n);
}

bool MotDevantEtreSuiviDeVirgDansRepetition(const NoeudEN* n) {
  if (!n || n->EstCorrige()) return false;
  const bool sorte = Est(n, Categorie::Adv) || Est(n, Categorie::Adj) || Est(n, Categorie::Interj) ||
                     n->PeutEtreCateg(Categorie::Interj) || Est(n, u"many") || Est(n, u"much");
  if (!sorte || Est(n, u"blah")) return false;
  // The dictionary lets these words stand twice, so that the doubled-word check keeps them; an intensifier said
  // twice still takes its comma ("a very, very long day"), a set doubling does not ("bye bye", "so so").
  if (n->PeutAvoirPropriete(Propriete::RepetitionOK) && !Est(n, kIntensifsRepetes)) return false;
  const NoeudEN* suivant = Suivant(n);
  return suivant && (Meme(n, suivant) || UnDe(u"no", u"much", u"many", u"long")(suivant)) && !MotIdentiqueAuPrec(n);
}

// "a cold, dark night": the model likes the two adjectives joined by "and" or by a comma as well in either order.
bool AdjCoordonnayavecAdjSuivant(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!AdjSelonCateg(n) || !AdjSelonCateg(suivant)) return false;
  if (Est(n, Propriete::Habitant) || Est(n, Mot::Small) || Est(suivant, Mot::Small)) return false;
  const NoeudEN* precedent = Precedent(n);
  const NoeudEN* apres = Suivant(suivant);
  if ((precedent && precedent->EstTraitDUnion()) || (apres && apres->EstTraitDUnion())) return false;
  AnalyseurEN* analyseur = n->DonneHypothese()->DonneAnalyseur();
  if (!analyseur) return false;
  const Vue a = n->DonneMot();
  const Vue b = suivant->DonneMot();
  const auto score = [analyseur](Vue premier, Vue milieu, Vue dernier) {
    return analyseur->DonneLogProbTexte(Joins({premier, u" ", milieu, u" ", dernier}), false, kOrdreModele, false);
  };
  const double avecAnd = score(a, u"and", b);
  if (avecAnd < kScoreMinimalAdjCoord) return false;
  const double virguleInverse = score(b, u",", a);
  if (virguleInverse < kScoreMinimalAdjCoord) return false;
  if (std::abs(score(b, u"and", a) - avecAnd) > kEcartMaximalAdjCoord) return false;
  return std::abs(score(a, u",", b) - virguleInverse) <= kEcartMaximalAdjCoord;
}

bool AdjDeMemeClasseSemantiqueQueAdjSuivant(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  return AdjAvecType(n) && AdjAvecType(suivant) && !Est(n, Propriete::Habitant) && n->AMemeClasseSemantiqueQue(suivant);
}

bool PasPonctPasInterro(const NoeudEN* n) { return PasPonct(n) && !AdvOuDeterOuPronInterro(n); }

bool PasPonctPasMotDebutPhraseNeDoitPasEtreSuiviDeVirg(const NoeudEN* n) {
  return PasPonct(n) && !MotDebutPhraseNeDoitPasEtreSuiviDeVirg(n);
}

bool PasPonctPasPrecedayDeAsNiSo(const NoeudEN* n) {
  return PasPonct(n) && !UnDe(u"so", u"as")(Precedent(n)) && !MotDebutPhraseNeDoitPasEtreSuiviDeVirg(n);
}

// "very very very" gives "very, very, very": the words of the candidate, a comma between each two. An interjection
// said again and again is set off from the words that follow as well: "Yes yes I know" gives "Yes, yes, I know".
// No comma goes before the repetition: an intensifier belongs to the phrase it opens ("It was very, very good"), and
// an interjection that follows a verb is its object ("she said no, no").
bool InsereVirgulesEntreMots(CorrectionCandidate& c) {
  if (!c.premier || !c.dernier || c.premier == c.dernier || c.dernier->EstAvant(c.premier)) return false;
  ChaineN texte;
  for (const NoeudEN* n = c.premier; n; n = n->Suivant()) {
    texte += n->DonneMot();
    if (n == c.dernier) break;
    texte += u", ";
  }
  const NoeudEN* apres = Suivant(c.dernier);
  const bool interjection = Est(c.premier, Categorie::Interj) || c.premier->PeutEtreCateg(Categorie::Interj);
  if (interjection && !Est(c.premier, kIntensifsRepetes) && apres && !Ponctuation(apres)) texte += u",";
  return c.Remplace(texte);
}

bool InsereVirgulesAutourDeEtc(CorrectionCandidate& c) {
  if (!c.premier || !c.dernier || c.premier == c.dernier) return false;
  return c.Remplace(Joins({c.premier->DonneMot(), u", ", c.dernier->DonneMot(), u","}));
}

Message MsgVirguleManquanteEntreMotsRepetays(const CorrectionCandidate& c) {
  const NoeudEN* mot = c.DonneNoeud(u"rep");
  Vue sorte;
  if (Est(mot, Categorie::Interj)) {
    sorte = u"interjection";
  } else if (Est(mot, Categorie::Adv)) {
    sorte = u"adverb";
  } else if (Est(mot, Categorie::Adj)) {
    sorte = u"adjective";
  }
  ChaineN texte = !sorte.empty() ? Formate(u"A comma should be used when an %s is repeated.", sorte)
                  : mot          ? Formate(u"A comma should be used when \vG%s\vg is repeated.", TexteCitay(MotDe(mot)))
                                 : ChaineN(u"A comma should be used when a word is repeated.");
  return {texte, Niveau::Certain, CodeErreur::EN_VirguleManquante, Guide::Punct_SeparatingAdjectives,
          Regroupement::VirguleAbsente};
}

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgVirguleManquanteAutourEtc",
     u"The abbreviation \vGetc.\vg is usually set apart from the rest of the sentence by commas.", Niveau::Certain,
     CodeErreur::EN_VirguleManquante, Guide::Punct_OtherCommaUses, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteDansEnumeration", u"Items in lists should be separated by commas.", Niveau::Certain,
     CodeErreur::EN_VirguleManquante, Guide::Punct_CommasInLists, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteEntreAdjCoord",
     u"Commas are usually used to separate coordinate adjectives that modify a noun.", Niveau::Probable,
     CodeErreur::EN_VirguleManquante, Guide::Punct_SeparatingAdjectives, Regroupement::AlerteVirguleAbsente},
};

void EnregistreVirgulesDansLesListes(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, DernierElementListePourVirgSerielleManquante,
             DernierElementListePasPrecedayDeVirgAvecReglageTjrsVirgSerielle, EtcAvecVirguleManquante,
             EtcAvecVirguleManquanteDevant, EtcAvecVirgulesManquantesAutour, MotDevantEtreSuiviDeVirgDansRepetition,
             InsereVirgulesAutourDeEtc, MsgVirguleManquanteEntreMotsRepetays);
  ENREGISTRE(registre, AdjCoordonnayavecAdjSuivant, AdjDeMemeClasseSemantiqueQueAdjSuivant, PasPonctPasInterro,
             PasPonctPasMotDebutPhraseNeDoitPasEtreSuiviDeVirg, PasPonctPasPrecedayDeAsNiSo, InsereVirgulesEntreMots);
  registre.Ajoute(kMessagesFixes);
  registre.ExigeEtiquette("MsgVirguleManquanteEntreMotsRepetays", u"rep");
  registre.Implique("DernierElementListePasPrecedayDeVirgAvecReglageTjrsVirgSerielle", u"rel=cc");
  registre.Implique("EtcAvecVirguleManquante", u"case=none");
  registre.Implique("EtcAvecVirguleManquanteDevant", u"case=none");
  registre.Implique("EtcAvecVirgulesManquantesAutour", u"case=none");
}

}  // namespace parlix
