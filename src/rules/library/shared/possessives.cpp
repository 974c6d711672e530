/*
 * Supplies the conditions, corrections and messages for rules on possessive forms and on "own".
 * Conditions read the nodes around a word. Actions build a new text from the candidate's nodes and
 * hand it to Remplace, returning false when a node or length they need is lacking. Some messages
 * quote the replacement, so they depend on an action having filled it first. The choice of
 * apostrophe and of a bare mark or a full "’s" is shared by the actions that add a possessive,
 * which keeps their results consistent.
 */
#include "rules/library/shared/possessives.h"

#include <algorithm>

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {
namespace {

constexpr MessageFixe kMessages[] = {
    {"MsgUnSeulClitiquePossessif", u"Only a single possessive mark is needed.", Niveau::Certain,
     CodeErreur::EN_PossessiveForm, Guide::Gram_PossessiveSRules, Regroupement::Possessif},
    {"MsgBeingAsHow", u"The expression \vGbeing as how\vg is not correct. Use \vGconsidering that\vg instead.",
     Niveau::Certain, CodeErreur::EN_WrongConj, Guide{}, Regroupement::SyntaxeDivers},
    {"MsgFalseSenseOf", u"Usually, the intended meaning is \vGa false sense\vg of something.", Niveau::Certain,
     CodeErreur::EN_Meaning, Guide{}, Regroupement::Locutions},
};

Message MessageFormePossessif(Vue forme) {
  return {Formate(u"The correct form of the possessive in this context is \vG%s\vg.", forme), Niveau::Certain,
          CodeErreur::EN_PossessiveForm, Guide::Gram_PossessiveSRules, Regroupement::Possessif};
}

// The one that the sentence already uses; failing that, the typographic one if the settings correct apostrophes.
Vue DonneApostrophe(const CorrectionCandidate& c) {
  const ChaineN& texte = c.DonneHypothese()->DonneTexte();
  if (texte.Contient(u'\'')) return u"'";
  // A straight apostrophe anywhere in the text wins, even if a typographic one is present too.
  return texte.Contient(u'’') || ReglagesCourants().CorrigerApostrophe() ? u"’" : u"'";
}

// True means that no "s" follows the apostrophe. Among words that are not singular nouns the
// ending decides: "students" gives "students’", while "children" gives "children’s".
bool PrendApostropheSeule(const NoeudEN* nom) {
  if (!nom->EstNomSingulier()) return nom->DonneMot().TerminePar(u"s");
  const ReglagesEN& reglages = ReglagesCourants();
  // For a singular proper noun in "s", the settings choose between "James’" and "James’s". The
  // bare mark needs both the correction to be active and that form to be selected.
  if (nom->EstTagNomPropre() && nom->DonneMot().TerminePar(u"s"))
    return reglages.CorrigerPossessifNPSing() && reglages.FormeClitPossNPSing() == FormeClitique::Apostrophe;
  // "for goodness’ sake"
  return Est(Precedent(nom), u"for") && Est(Suivant(nom), u"sake") &&
         (FinitPar(nom, u"ess") || Est(nom, {u"conscience", u"convenience"}));
}

// Compares only the start of the pronoun, so "them" and "themselves" both give "their". Whatever
// matches no entry gives "our", which serves "us" but also means that callers must pass a personal
// pronoun.
Vue DonneDeterminantPossessif(const NoeudEN* pronom) {
  static constexpr struct {
    Vue debutDuPronom, determinant;
  } kDeterminants[] = {{u"m", u"my"},    {u"you", u"your"}, {u"him", u"his"},
                       {u"her", u"her"}, {u"it", u"its"},   {u"th", u"their"}};
  for (const auto& [debut, determinant] : kDeterminants) {
    if (CommencePar(MotDe(pronom), debut, Malgray::Casse)) return determinant;
  }
  return u"our";
}

}  // namespace

// ---- Conditions ----

bool CommenceParApostrophe(const NoeudEN* n) { return UniCaractere::EstApostrophe(PremierCar(MotDe(n))); }

bool NomUnion(const NoeudEN* n) { return Est(n, {u"union", u"unions"}); }

bool HisOuHer(const NoeudEN* n) { return Est(n, {u"his", u"her"}); }

bool VerbePasInfinitif(const NoeudEN* n) { return Verbe(n) && !To(Precedent(n)); }

// The noun must outweigh either the adjective reading or the reading that was chosen. A frequency
// of 0 is taken as no information and proves nothing: 20 against 50 for the noun passes, 0 against
// 50 does not.
bool AdjAmbiguNomPlusFrequentCommeNom(const NoeudEN* n) {
  if (!AdjAmbiguNom(n)) return false;
  const auto moinsQueLeNom = [&](unsigned frequence) {
    return frequence != 0 && frequence < n->DonneFrequenceMaxCateg(Categorie::Noun);
  };
  return moinsQueLeNom(n->DonneFrequenceMaxCateg(Categorie::Adj)) || moinsQueLeNom(n->DonneFrequenceInfoChoisie());
}

bool NomNeFinissantPasParSNiParInPasEntourayDeGuillemets(const NoeudEN* n) {
  const auto peutOuvrir = [](const NoeudEN* signe) {
    // A single quotation mark looks like an apostrophe, so it counts as opening only when it is
    // not attached to the word before it.
    return GuilOuvrant(signe) || (Est(signe, u"'") && !signe->EstCollayAuPrecedent());
  };
  return Nom(n) && !FinitPar(n, u"s") && !FinitPar(n, u"in") && !AGauche(n, peutOuvrir);
}

bool NomPlurSuiviDeClitPossDevraitEtreSing(const NoeudEN* n) {
  const NoeudEN* clitique = Suivant(n);
  // A mark one character long is the bare apostrophe, as in "students’"; a full "’s" is not
  // concerned. The minimum length leaves at least one letter once the final "s" is removed.
  if (!Est(n, &NoeudEN::EstNomPluriel) || !FinitPar(n, u"s") || n->DonneLongueur() < 2 || !ClitiquePoss(clitique) ||
      clitique->DonneLongueur() != 1)
    return false;
  // Either the word without its "s" is a noun that has no plural, as with "information" in
  // "informations’", or a singular determiner contradicts the plural, as in "a students’ books",
  // where a plural noun follows within two words.
  return EstNomSansPluriel(EnMinuscules(SansFin(MotDe(n), 1))) ||
         (DetSing(n->TrouveDeterminant()) && ADroite(clitique, NomPlur, 2));
}

// Finds the subject by going left to a verb that is not an infinitive, then past adverbs and other
// verbs: in "He has often lost her own keys" the search passes "often" and "has" and stops at
// "He". Another kind of word at that place gives no verdict.
bool OwnIncompatible(const NoeudEN* n) {
  const NoeudEN* sujet = AGauche(AGauche(n, VerbePasInfinitif), Non(AdvOuVerbe));
  if (!Nom(sujet) && !PronomPersonnelSujet(sujet)) return false;
  const bool possessifFeminin = Est(Precedent(n), u"her");
  // A first name may have both marks.
  const bool masculin = Est(sujet, u"he") || (Est(sujet, Propriete::Male) && !Est(sujet, Propriete::Femelle));
  const bool feminin = Est(sujet, u"she") || (Est(sujet, Propriete::Femelle) && !Est(sujet, Propriete::Male));
  // Anything other than "her" before n is handled as a masculine possessive, so the calling rule
  // must limit which determiners reach this point.
  if (possessifFeminin ? masculin : feminin) return true;
  // From here the genders do not clash, but the subject may be plural through "and". In "Anna and
  // he lost his own keys" the pronoun is only half of the subject, so "his" does not agree.
  if (PronomPersonnelSujet(sujet)) return Est(Precedent(sujet), Mot::And) && DansSN(Precedent(sujet, 2));
  return Est(sujet, Relation::conj) && AGauche(
                                           sujet,
                                           [&](const NoeudEN* et) {
                                             // Both sides of "and" must be people, or neither.
                                             // This avoids joining a person to a thing from an
                                             // earlier phrase.
                                             return Est(et, Mot::And) && Precedent(et) &&
                                                    Humain(Precedent(et)) == Humain(sujet);
                                           },
                                           5);
}

// ---- Actions ----

bool AjouteClitiquePoss(CorrectionCandidate& c) {
  // Keeps the whole text of the nodes and lets the last one decide the ending: "the child" becomes
  // "the child’s", "the students" becomes "the students’".
  return c.dernier &&
         c.Remplace(Joins({c.DonneTexteNoeuds(), DonneApostrophe(c), PrendApostropheSeule(c.dernier) ? u"" : u"s"}));
}

// Moves a misplaced mark: "childs'" becomes "child's". Fewer than two characters leave nothing to
// swap, and the action fails.
bool InverseDeuxDerniersCar(CorrectionCandidate& c) {
  ChaineN texte = c.DonneTexteNoeuds();
  if (texte.size() < 2) return false;
  std::reverse(texte.end() - 2, texte.end());
  return c.Remplace(texte);
}

// The ending depends on the plural, not on the original word: "student" gives "students’" but
// "child" gives "children’s".
bool MetsAuPlurielPossessif(CorrectionCandidate& c) {
  if (!c.premier) return false;
  const ChaineN pluriel = c.premier->DonnePluriel();
  return c.Remplace(Joins({pluriel, DonneApostrophe(c), pluriel.TerminePar(u"s", Malgray::Casse) ? u"" : u"s"}));
}

// Whatever followed the first node in the candidate disappears with the apostrophe.
bool SupprimeApostrophe(CorrectionCandidate& c) { return c.Remplace(c.DonneMotPremierNoeud()); }

// In "the house of him" the text between "the" and "of" is "house" and the last node gives "his",
// hence "his house". Without an "of" between the two ends, the action fails.
bool RemplaceTheParDetPersonnelEtSupprimeOf(CorrectionCandidate& c) {
  const NoeudEN* of = Entre(c.premier, c.dernier, u"of");
  return of && c.Remplace(Joins({DonneDeterminantPossessif(c.dernier), u" ",
                                 c.DonneHypothese()->DonneTexteEntre(Suivant(c.premier), Precedent(of))}));
}

// ---- Messages ----

Message MsgPossessifManquant(const CorrectionCandidate&) {
  return {u"The possessive form should be used in this context.", Niveau::Certain, CodeErreur::EN_Possessive,
          Guide::Gram_PossessiveSRules, Regroupement::Possessif};
}

Message MsgFormePossessif(const CorrectionCandidate& c) { return MessageFormePossessif(c.remplacement); }

Message MsgFormePossessifDerniersCar(const CorrectionCandidate& c) {
  // Shows just the mark and not the whole word: for "child's" it skips 5 of the 7 characters and
  // quotes "'s", while a replacement ending in the apostrophe shows that sign alone. The lower
  // bound of 0 covers a replacement shorter than the part to quote.
  const int longueur = c.remplacement.TerminePar(u"s", Malgray::Casse) ? 2 : 1;
  return MessageFormePossessif(SousVue(c.remplacement, std::max(0, c.remplacement.Longueur() - longueur)));
}

// Relies on the candidate ending with the preposition and its pronoun, since it quotes the last
// two nodes: "his" is proposed instead of "of him".
Message MsgOfPronomPersonnelObjet(const CorrectionCandidate& c) {
  return {Formate(u"Use the possessive determiner \vG%s\vg instead of the expression \vG%s %s\vg.",
                  DonneDeterminantPossessif(c.dernier), MotDe(c.DonneAvantDernierNoeud()), MotDe(c.dernier)),
          Niveau::Certain, CodeErreur::EN_PossessiveDeterminer, Guide::Gram_DeterminerIntro,
          Regroupement::SyntaxeDivers};
}

Message MsgOwnIncompatible(const CorrectionCandidate& c) {
  return {
      Formate(
          u"The adjective \vGown\vg is ungrammatical after a possessive determiner (\vG%s\vg) that does not match the "
          u"gender or number of its antecedent. You should remove \vGown\vg or change the possessive determiner.",
          MotDe(c.premier)),
      Niveau::Certain, CodeErreur::EN_Own, Guide{}, Regroupement::SyntaxeDivers};
}

void EnregistrePossessifs(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, CommenceParApostrophe, NomUnion, HisOuHer, VerbePasInfinitif, AdjAmbiguNomPlusFrequentCommeNom,
             NomNeFinissantPasParSNiParInPasEntourayDeGuillemets, NomPlurSuiviDeClitPossDevraitEtreSing,
             OwnIncompatible, AjouteClitiquePoss, InverseDeuxDerniersCar, MetsAuPlurielPossessif, SupprimeApostrophe,
             RemplaceTheParDetPersonnelEtSupprimeOf, MsgPossessifManquant, MsgFormePossessif,
             MsgFormePossessifDerniersCar, MsgOfPronomPersonnelObjet, MsgOwnIncompatible);
  registre.Ajoute(kMessages);
}

}  // namespace parlix
