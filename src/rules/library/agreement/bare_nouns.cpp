/*
 * Decides from the words around a singular noun whether it stands without the determiner it needs.
 * Each public predicate first asks whether the noun is a candidate at all, then goes through the
 * contexts that excuse it, and answers true only if none applies. The private helpers judge the
 * sentence around the noun: what comes before it, what ends its group, and whether the whole is a
 * mere fragment. The predicates change nothing in the nodes, and the last function enters them in
 * the registry.
 */
#include "rules/library/agreement/bare_nouns.h"

#include "platform/core/text/sentence_cell.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/bare_nouns.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_number.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/number_candidates.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// ---- At the start of a sentence ----

bool EstFragmentSansVerbe(const NoeudEN* n) {
  // A document word that opens its segment or follows a comma is a label, unless a verb other than
  // a participle comes after it.
  if (DocumentOuPartieDeDocument(n) && (DebutPhraseOuSegment(n) || Virgule(Precedent(n))) &&
      !ADroite(n, VerbePasParticipe))
    return true;
  // A sentence that does not end in a plain full stop, or that starts with an enumerator, may be a
  // list line. It still needs a verbless surrounding and no plural noun before n to be excused, so
  // a full sentence lacking its final stop is checked as usual.
  const bool ligneDeListe =
      !EstExactement(n->DonneDernierNoeudPhrase(), u".") || Est(n->DonnePremierNoeudPhrase(), Categorie::Enumerator);
  return ligneDeListe && !Autour(n, Verbe) && !AGauche(n, NomPlur);
}

bool OuvreSaPhrase(const NoeudEN* n) {
  // A word that accounts for the bare noun, or shows that n no longer opens its sentence. Strong
  // punctuation is among them, so nouns after it are left to
  // NomSingSansDeterminantSuivantUnePonctForte.
  const auto gouverne = [](const NoeudEN* mot) {
    return Satisfait(mot, UnDe(PonctuationForte, VerbeSelonCateg, ClitiquePoss, CardinalOneSing,
                               CandidatPrepSuiviDUnNomSingSansDet)) ||
           mot->DonneMot().TerminePar(u"'s", Malgray::CasseEtVariante);
  };
  // A determiner on the left is accepted only if it belongs to an earlier group: the next word is
  // a noun other than n, and the one after it an adverb. "The student" fails because the word
  // after "The" is n itself.
  const NoeudEN* determinant = AGauche(n, Det);
  // "These days especially, student ..."
  return !AGauche(n, gouverne) &&
         (!determinant || (Nom(Suivant(determinant)) && Suivant(determinant) != n && Adv(Suivant(determinant, 2))));
}

bool FinitLeGroupeSujet(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  if (Satisfait(apres, UnDe(VerbeSelonCateg, Adv, Categorie::Prep, CardinalEnChiffresOuEnLettres))) return true;
  // A noun that opens its segment and is at once followed by punctuation is not taken for a
  // subject.
  if (Ponctuation(apres)) return !DebutPhraseOuSegment(n);
  if (Est(apres, Categorie::Adj)) return !ADroite(apres, Verbe);
  // Before a conjunction, the third word after n counts: in "Student and their teachers" it is the
  // plural "teachers", so the answer is false unless an adjective or noun precedes n. A next word
  // of no class tested here also gives false.
  return Est(apres, Categorie::ConjCoord) && (AdjOuNomSelonCateg(Precedent(n)) || !NomPlur(Suivant(n, 3)));
}

}  // namespace

bool NomSingSansDeterminantEnDebutDePhrase(const NoeudEN* n) {
  if (!CandidatNomSingDevraitEtrePlur(n) || Est(n, {Categorie::Adj, Categorie::NP, Categorie::Verb}) || DansTitre(n))
    return false;
  if (NonComptable(n) && !ManSingAvecModificateur(n)) return false;
  // A capital inside the sentence suggests a name, but a word wholly in capitals says nothing of
  // the kind.
  if (CommenceParMaj(n) && !DebutPhraseOuSegment(n) && !Est(n, ClasseCasse::Majuscules)) return false;
  // "Chapter 3" is right in the singular; with an interval after the noun, the remaining tests
  // still apply.
  if (PartieDeDocument(n) && CardinalEnChiffresOuEnLettres(Suivant(n)) && !SuiviDeIntervalle(n)) return false;
  if (ADroite(n, Verbe3eSing, 2) || (TermineParIng(n) && Prep(Suivant(n)))) return false;
  return OuvreSaPhrase(n) && FinitLeGroupeSujet(n) && !EstFragmentSansVerbe(n);
}

bool NomSingSansDeterminantSuivantUneConjonctionDevraitEtrePlur(const NoeudEN* n) {
  if (!ConjonctionCoordination(Precedent(n)) || !EstNomCommunNu(n) || AmbiguNomVerbe(n) || AmbiguNomAdj(n) ||
      ADroite(n, Verbe3eSing, 5))
    return false;
  // A singular or possessive determiner right after n settles the answer before the left side is
  // looked at.
  if (DetSingOuDetPossessif(Suivant(n))) return true;
  // "my cats and dog" is excused by "my", and "the cat and dog" by the determiner together with
  // the singular "cat" two words back.
  return !AGauche(n, DetSingOuDetPossessif) && !(AGauche(n, Det) && AGauche(n, NomSing, 2));
}

bool NomSingSansDeterminantSuivantUnePonctForte(const NoeudEN* n) {
  const NoeudEN* signe = AGauche(n, PonctuationForte);
  if (!signe || !EstNomCommunNu(n) || OuvreUneParentheseSansVerbe(signe) ||
      Entre(signe, n, UnDe(ParentheseFermante, Det)))
    return false;
  // One number after the noun makes it a label, as in "figure 3"; a second number further on, as
  // in "figure 3 and 4", cancels that excuse.
  const bool numerote =
      CardinalEnChiffresOuEnLettres(Suivant(n)) && !ADroite(Suivant(n), CardinalEnChiffresOuEnLettres);
  return !ClitiquePoss(Precedent(n)) && !Est(Precedent(n), u"said") && !numerote && !DansEnumeration(n) &&
         !DansTitre(n);
}

bool NomSingSansDeterminantSuiviDeModal(const NoeudEN* n) {
  if (!Modal(Suivant(n)) || Est(n, Categorie::Verb) || !CandidatNomSingDevraitEtrePlur(n)) return false;
  return DebutPhraseOuSegment(n) ||
         AGauche(
             n,
             [&](const NoeudEN* mot) {
               // "So, student must" is accepted, as a comma lies between; "so tall student must"
               // is not, because "so" is followed by an adjective.
               return Est(mot, {u"so", u"yet"}) && (Suivant(mot) == n || !AdjOuNomSelonCateg(Suivant(mot)));
             },
             2);
}

// ---- The same before a possessive "’s" ----

bool NomSingSansDeterminantEnDebutDePhraseDontLePlurFinitParSSuiviDeClitPossAposS(const NoeudEN* n) {
  // FinitLeGroupeSujet is not asked here, since the possessive clitic is what follows n.
  // Uncountable nouns are refused without the exception made in
  // NomSingSansDeterminantEnDebutDePhrase.
  return NomSingDontPlurFinitParSSuiviDeClitPossAposS(n) && CandidatNomSingDevraitEtrePlur(n) && !NonComptable(n) &&
         !Est(n, Categorie::NP) && OuvreSaPhrase(n) && !EstFragmentSansVerbe(n) && !DansTitre(n);
}

bool NomSingSansDeterminantSuivantUnVerbeDontLePlurFinitParSSuiviDeClitPossAposS(const NoeudEN* n) {
  return NomSingDontPlurFinitParSSuiviDeClitPossAposS(n) && NomSingSansDeterminantSuivantUnVerbe(n);
}

bool NomSingSansDeterminantSuivantUnePrepDontLePlurFinitParSSuiviDeClitPossAposS(const NoeudEN* n) {
  return NomSingDontPlurFinitParSSuiviDeClitPossAposS(n) && NomSingSansDeterminantSuivantUnePrep(n);
}

void EnregistreNomsSansDeterminant(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, NomSingSansDeterminantEnDebutDePhrase,
             NomSingSansDeterminantSuivantUneConjonctionDevraitEtrePlur, NomSingSansDeterminantSuivantUnePonctForte,
             NomSingSansDeterminantSuiviDeModal,
             NomSingSansDeterminantEnDebutDePhraseDontLePlurFinitParSSuiviDeClitPossAposS,
             NomSingSansDeterminantSuivantUnVerbeDontLePlurFinitParSSuiviDeClitPossAposS,
             NomSingSansDeterminantSuivantUnePrepDontLePlurFinitParSSuiviDeClitPossAposS);
}

}  // namespace parlix
