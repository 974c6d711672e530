// Words that are unambiguous enough for a rule to see a broken sentence in them.
#include "rules/library/shared/break_conditions.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// Asks the dictionary about the spelling alone, so it finds the verb even when the sentence
// analysis chose another category for the word.
bool EstUnVerbeEnBase(Vue mot) { return EstMotDansDico(mot, Categorie::Verb, Flexion::Base); }

bool AdjPasAmbiguVerbeBase(const NoeudEN* n) {
  // Only a word whose category is Adj is looked up. "Clean" is dropped because it is also a base
  // verb; anything else that Adj() accepts passes.
  return Adj(n) && !(Est(n, Categorie::Adj) && EstUnVerbeEnBase(n->DonneMot()));
}

bool ConjonctionSubordinationOKPourRupture(const NoeudEN* n) {
  if (!Est(n, Categorie::ConjSubord) || Est(n, {u"so that", u"not only", u"every time", u"although"})) return false;
  if (AmbiguAvec(n, Categorie::Prep) || AmbiguAvec(n, Categorie::PronRel) || AmbiguAvec(n, Categorie::Adv))
    return false;
  return !(AmbiguAvec(n, Categorie::AdvInterro) && ModalOuAuxiliaire(n->Suivant()));  // "When will you come"
}

// "Never will he go" is inverted on purpose.
bool ModalOKPourRupture(const NoeudEN* n) {
  if (!ModalPasAmbigu(n)) return false;
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  // The inversion is recognised from the first word of the sentence, wherever the modal stands, so
  // an opening "never" excludes each modal in that sentence.
  return !Est(premier, {u"not only", u"never"}) && !AdvSeComportantCommeNegation(premier);
}

bool ModalSaufShould(const NoeudEN* n) { return Modal(n) && !Est(n, u"should"); }

bool PasSuiviDeOf(const NoeudEN* n) { return n && !Est(n->Suivant(), u"of"); }

bool NomPasAmbiguVerbeOKPourRupture(const NoeudEN* n) {
  if (!Nom(n) || Est(n, ClasseCasse::Majuscules) || Ambigu(n, Categorie::Noun, Categorie::Verb)) return false;
  const ChaineN& mot = n->DonneMot();
  // A space takes precedence over a hyphen. "Take-off" has no space, so the cut is at 4 and "take"
  // is looked up; with neither sign the position is negative and the lookup is skipped.
  const int coupe = Position(mot, mot.Contient(u' ') ? u" " : u"-");
  if (coupe >= 0 && EstUnVerbeEnBase(SousVue(mot, 0, coupe))) return false;  // "pick up", "take-off"
  return !TraitUnion(n->Suivant()) && (!Est(n, u"kind") || PasSuiviDeOf(n));
}

bool PronomPersonnelObjetOKPourRupture(const NoeudEN* n) { return PronomPersonnelObjet(n) && !PronomReflechi(n); }

bool Verbe3eSingNonAmbiguNom(const NoeudEN* n) {
  return Verbe3eSing(n) && Connu(n) && !Ambigu(n, Categorie::Verb, Categorie::Noun);
}

bool VerbeConjuguayOuNomAmbiguVerbe(const NoeudEN* n) {
  // The second route accepts a word that merely could be a base or third-person verb, whatever
  // category was chosen. It needs an adverb, noun or subject pronoun just before, where a verb is
  // likely.
  return VerbeConjuguay(n) ||
         ((PeutEtre(n, Categorie::Verb, Flexion::Base) || PeutEtre(n, Categorie::Verb, Flexion::TroisiemeSing)) &&
          Satisfait(n->Precedent(), UnDe(Adv, Nom, PronomSujet)));
}

bool VerbePastTenseNonAmbiguParticipePassay(const NoeudEN* n) {
  return VerbePastTense(n) && !Est(n, Flexion::ParticipePasse);
}

// Unlike the node tests above, this one judges a correction candidate. It looks right from the
// candidate's last node, or from its first when no last is set, and refuses if a punctuation node
// contains a question mark, so "?!" counts too.
bool GardeHorsQuestion(CorrectionCandidate& c) {
  return !ADroite(c.dernier ? c.dernier : c.premier,
                  [](const NoeudEN* n) { return Ponctuation(n) && n->DonneMot().Contient(u'?'); });
}

}  // namespace

bool VerbeAvecComplementInterne(const NoeudEN* n) { return Est(n, Propriete::VerbeAvecComplementInterne); }

bool AdvSeComportantCommeNegation(const NoeudEN* n) { return Est(n, Propriete::NegateurApproximatifDeDegre); }

void EnregistreRuptures(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdvSeComportantCommeNegation, AdjPasAmbiguVerbeBase, ConjonctionSubordinationOKPourRupture,
             ModalOKPourRupture, ModalSaufShould, NomPasAmbiguVerbeOKPourRupture, PasSuiviDeOf,
             PronomPersonnelObjetOKPourRupture, Verbe3eSingNonAmbiguNom, VerbeAvecComplementInterne,
             VerbeConjuguayOuNomAmbiguVerbe, VerbePastTenseNonAmbiguParticipePassay);
  // The function registered above under its own name gets a second one here, so a change to it
  // affects both.
  registre.Ajoute("PronomPersonnelObjetPasReflechi", PronomPersonnelObjetOKPourRupture);
  registre.Ajoute("PasDansQuestion", GardeHorsQuestion);
}

}  // namespace parlix
