/*
 * Tests the places where a date, a region, a degree or a clause in "which" calls for a comma, and
 * holds the messages that explain them. The region conditions build on each other, as do the
 * degree ones, so a change to the basic test reaches its end-of-sentence form.
 * EnregistreVirgulesDatesEtLieux hands conditions and messages to the registry.
 */
#include "rules/library/commas/date_place_commas.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool RegionDevantEtreEntoureeDeVirg(const NoeudEN* n) {
  if (!UnDe(Propriete::Province, Propriete::EtatUS, Propriete::Pays, Propriete::Departement)(n)) return false;
  // "the Georgia peach" reads a state as a person's name after a human noun.
  return !(Humain(n) && Humain(Precedent(n)));
}

bool RegionFinDePhraseOuSuivieDePonctOuDeCodePostal(const NoeudEN* n) {
  if (!RegionDevantEtreEntoureeDeVirg(n)) return false;
  const NoeudEN* suivant = Suivant(n);
  // "Dallas, Texas." passes, while "Dallas, Texas is" fails because the sentence runs on. The last
  // test calls a method on `suivant`, hence its null check.
  return FinPhraseOuSegment(n) || Ponctuation(suivant) || (suivant && suivant->EstCodePostal());
}

bool Diplome(const NoeudEN* n) {
  // "PhD" but not "phd": written as the dictionary writes it.
  return Est(n, Propriete::Diplome) && n->DonneInfoFormeChoisie() && n->EstFormeCanonique();
}

// No node at all may follow, so a degree with a closing sign as a separate node after it does not
// pass.
bool DiplomeEnFinDePhrase(const NoeudEN* n) { return n && !n->Suivant() && Diplome(n); }

// "We flew to Paris which is lovely": a clause in "which" after a name says more about it and restricts nothing.
// Only a clause that ends the sentence, after a complete main clause, so that one comma is all it needs.
bool WhichApresNomPropreEnFinDePhrase(const NoeudEN* n) {
  const NoeudEN* nom = Precedent(n);
  // `nom` is the node just before "which", so a comma already in place makes this fail.
  if (!Est(n, u"which") || !nom || !nom->EstTagNomPropre() || !Est(nom, ClasseCasse::Initiale)) return false;
  const NoeudEN* fin = n->DonneDernierNoeudPhrase();
  // A comma further on suggests that the clause does not simply run to the full stop, and a
  // quotation mark before the name may make it a title or quoted words.
  if (!EstExactement(fin, u".") || ADroite(n, Virgule) || AGauche(nom, &NoeudEN::EstGuillemet)) return false;
  // The main clause must have its verb before the name: "flew" in "We flew to Paris which is
  // lovely." In "Paris which is lovely attracts tourists." there is none, and the clause would
  // need two commas.
  if (!AGauche(nom, VerbeConjuguay)) return false;
  const NoeudEN* verbe = ADroite(n, VerbeConjuguay);
  // Exactly one conjugated verb may follow "which", with no punctuation or subordinating
  // conjunction before it. "which is lovely when it snows" fails on its second verb.
  return verbe && !ADroite(verbe, VerbeConjuguay) && !Entre(n, verbe, UnDe(Ponctuation, ConjonctionSubordination));
}

// None of these texts has a slot or depends on the settings, so they can be constants. A constexpr
// at namespace scope is local to its source file, so address_commas.cpp can use the same name.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgVirguleManquanteDevantWhich",
     u"Nonrestrictive relative clauses are usually set apart from the rest of the sentence by commas.", Niveau::Certain,
     CodeErreur::EN_VirguleManquante, Guide::Synt_RelativeClauses, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteApresAnneeDansDate",
     u"The year should be followed by a comma when a date doesn't end a sentence.", Niveau::Certain,
     CodeErreur::EN_VirguleManquanteApresAnnee, Guide::Punct_CommasInDates, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteApresJourDeLaSemaineDansDate", u"A comma should separate the day of the week and the month.",
     Niveau::Certain, CodeErreur::EN_VirguleManquanteApresJour, Guide::Punct_CommasInDates,
     Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteDevantAnneeDansDate",
     u"A comma must be used between the day and the year in this date format.", Niveau::Certain,
     CodeErreur::EN_VirguleManquanteAvantAnnee, Guide::Punct_CommasInDates, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteDansLieu", u"Commas are usually used to separate a city from a state or province.",
     Niveau::Certain, CodeErreur::EN_VirguleManquante, Guide::Punct_OtherCommaUses, Regroupement::VirguleAbsente},
    {"MsgVirguleManquanteDevantDiplome", u"Commas should be used to separate names from titles.", Niveau::Certain,
     CodeErreur::EN_VirguleManquante, Guide::Punct_OtherCommaUses, Regroupement::VirguleAbsente},
};

void EnregistreVirgulesDatesEtLieux(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, RegionDevantEtreEntoureeDeVirg, RegionFinDePhraseOuSuivieDePonctOuDeCodePostal, Diplome,
             DiplomeEnFinDePhrase, WhichApresNomPropreEnFinDePhrase);
  registre.Ajoute(kMessagesFixes);
  // Follows from the initial capital the condition requires of the name before "which"; if that
  // test is relaxed, this line no longer holds.
  registre.Implique("WhichApresNomPropreEnFinDePhrase", u"prev.case=capital");
}

}  // namespace parlix
