/*
 * Recognises the salutation and the close of a letter and picks out the words in them whose case
 * needs changing. The sentence is judged as a whole first, from its first and last nodes, by
 * DansAppelDeLettre for the salutation and by EstFormuleFinale for the close. The predicates on
 * single words then combine that verdict with the word's own case, so they give the same verdict
 * on the line from whichever node they start. Line boundaries are essential throughout: the same
 * words inside running text do not qualify.
 */
#include "rules/library/shared/capitals_in_letters.h"

#include "platform/core/text/sentence_cell.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/capitals.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Entries are compared with the whole sentence, ignoring case and one final mark, so they carry
// none themselves. The longest has eight words; with its comma that makes nine nodes, the limit
// passed for this table, and a longer entry would need a higher limit.
constexpr Vue kRemerciements[] = {u"thanks",
                                  u"thank you",
                                  u"thank you for your assistance in this matter",
                                  u"thank you for your consideration",
                                  u"thank you for your recommendation",
                                  u"thank you for your time"};

// Commas inside a formula are part of the comparison, which is why "yours truly" and "yours,
// truly" are separate entries. The limit passed for this table is six nodes: "your help is greatly
// appreciated" has five words plus a final mark.
constexpr Vue kFormulesFinales[] = {u"best",
                                    u"best regards",
                                    u"best wishes",
                                    u"be well",
                                    u"cheers",
                                    u"cordially",
                                    u"cordially yours",
                                    u"faithfully",
                                    u"faithfully yours",
                                    u"fond regards",
                                    u"in appreciation",
                                    u"in sympathy",
                                    u"kind regards",
                                    u"kind thanks",
                                    u"kind wishes",
                                    u"many thanks",
                                    u"most sincerely",
                                    u"regards",
                                    u"respectfully",
                                    u"respectfully yours",
                                    u"sincerely",
                                    u"sincerely yours",
                                    u"very truly yours",
                                    u"very sincerely yours",
                                    u"warm regards",
                                    u"warm wishes",
                                    u"warmly",
                                    u"with affection",
                                    u"with appreciation",
                                    u"with deepest sympathy",
                                    u"with gratitude",
                                    u"with love",
                                    u"with sincere thanks",
                                    u"with sympathy",
                                    u"with thanks",
                                    u"your friend",
                                    u"your help is greatly appreciated",
                                    u"yours",
                                    u"yours cordially",
                                    u"yours faithfully",
                                    u"yours respectfully",
                                    u"yours sincerely",
                                    u"yours truly",
                                    u"yours, cordially",
                                    u"yours, faithfully",
                                    u"yours, respectfully",
                                    u"yours, sincerely",
                                    u"yours, truly"};

// The longest text, in characters, that may follow a close and still pass for a signature.
constexpr int kMaxLongueurSignature = 50;

bool EstFormuleFinale(const NoeudEN* n, std::span<const Vue> formules, int maxNoeuds) {
  if (!n || n->DonneHypothese()->DonneNbNoeuds() > maxNoeuds || !DebutLigne(n->DonnePremierNoeudPhrase())) return false;
  const NoeudEN* dernier = n->DonneDernierNoeudPhrase();
  // Only one closing mark is dropped, so "Best regards," is looked up as "Best regards".
  if (VirguleEnFinDeParagraphe(dernier) || PonctFinalePasDansPaireEnFinDeLigne(dernier)) dernier = Precedent(dernier);
  return Parmi(n->DonneHypothese()->DonneTexteDepuisLeDebut(dernier), formules, Malgray::Casse);
}

// With a period, "Thanks." is a sentence like any other.
bool DansFormuleFinaleSansPoint(const NoeudEN* n) {
  return (ExpressionSalutationSaufThank(n) || ExpressionSalutationAvecThank(n)) &&
         !PonctFinalePasDansPaireEnFinDeLigne(n->DonneDernierNoeudPhrase());
}

// Only the first words are examined here; DansAppelDeLettre checks the rest of the line.
bool OuvreUnAppel(const NoeudEN* premier) {
  // "Dear to my heart" and "Greetings from the coast" run on as ordinary phrases, so what follows
  // the first word can rule the salutation out.
  if (Est(premier, u"dear")) return !To(Suivant(premier));
  if (Est(premier, u"greetings")) return !PrepSelonCateg(Suivant(premier));
  for (Vue formule : {u"good morning", u"good afternoon", u"good evening", u"to whom it may concern"}) {
    if (premier->DonneHypothese()->ContientALaPos(premier, formule, Malgray::Casse)) return true;
  }
  return Est(premier, {u"hello", u"hi", u"Madam", u"Sir", u"Mesdames", u"Mr", u"Mr.", u"Mrs", u"Mrs.", u"Ms", u"Ms."});
}

// A capitalised verb that no other verb follows is taken for a name.
bool EstVerbeDeLaLigne(const NoeudEN* n) {
  return VerbePasPartPresent(n) && !Est(n, Tag::VBN) && (!Est(n, ClasseCasse::Initiale) || Verbe(Suivant(n)));
}

}  // namespace

// ---- Ends of lines ----

bool VirguleEnFinDeParagraphe(const NoeudEN* n) { return Virgule(n) && FinLigne(n); }

bool VirguleOuDeuxPointsEnFinDeParagraphe(const NoeudEN* n) { return Est(n, {u":", u","}) && FinLigne(n); }

// Lets a rule treat the last word of a line alike with or without a comma after it.
bool FinLigneOuSuiviDeVirguleEnFinDeParagraphe(const NoeudEN* n) {
  return FinLigne(n) || VirguleEnFinDeParagraphe(Suivant(n));
}

bool PonctFinalePasDansPaireEnFinDeLigne(const NoeudEN* n) { return PonctFinalePasDansPaire(n) && FinLigne(n); }

// ---- The salutation: "Dear Sir," ----

bool DansAppelDeLettre(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* premier = n->DonnePremierNoeudPhrase();
  const NoeudEN* dernier = n->DonneDernierNoeudPhrase();
  // The salutation has to fill its line, from the first node to the last.
  if (!DebutLigne(premier) || !FinLigne(dernier) || !OuvreUnAppel(premier) || FinSousSegment(dernier)) return false;
  // A line that ends in an institution or a place is more likely a heading or an address, unless
  // it starts with "dear". A verb found after the first word makes the line a sentence.
  if ((Est(dernier, {Propriete::Institution, Propriete::Lieu}) && !Est(premier, u"dear")) ||
      ADroite(premier, EstVerbeDeLaLigne))
    return false;
  return !Entre(premier, ADroite(premier, To), NomPropre);  // "Mr. Smith to visit China" is a headline
}

bool PremierMotAppelDeLettreEnMin(const NoeudEN* n) {
  return Est(n, ClasseCasse::Minuscules) && DebutLigne(n) && DansAppelDeLettre(n);
}

// Nouns that rightly stay small are left out: those after an opening parenthesis, indefinite
// pronouns, and "last" in "at last".
bool NomEnMinDansAppelDeLettre(const NoeudEN* n) {
  return Est(n, ClasseCasse::Minuscules) && Nom(n) && DansAppelDeLettre(n) && !AGauche(n, ParentheseOuvrante) &&
         !Est(n, Categorie::PronIndef) && !(Est(n, u"last") && Est(Precedent(n), u"at"));
}

// Nouns keep their capital in a salutation, and so does a word that may belong to the name of an
// institution or an event.
bool MotEnMajDansAppelDeLettreDevantEtreMin(const NoeudEN* n) {
  return Est(n, ClasseCasse::Initiale) && !Nom(n) && DansAppelDeLettre(n) && !PartieDuNomDUneInstitution(n) &&
         !PartieDuNomDUnEvenement(n);
}

// ---- The close: "Yours sincerely," ----

bool ExpressionSalutationAvecThank(const NoeudEN* n) { return EstFormuleFinale(n, kRemerciements, 9); }

bool ExpressionSalutationSaufThank(const NoeudEN* n) { return EstFormuleFinale(n, kFormulesFinales, 6); }

bool DebutExpressionSalutationAvecThank(const NoeudEN* n) { return DebutLigne(n) && ExpressionSalutationAvecThank(n); }

bool DebutExpressionSalutationSaufThank(const NoeudEN* n) { return DebutLigne(n) && ExpressionSalutationSaufThank(n); }

bool MotDansSalutationEnMajDevantEtreMin(const NoeudEN* n) {
  return Est(n, ClasseCasse::Initiale) && DansFormuleFinaleSansPoint(n);
}

bool PremierMotSalutationEnMin(const NoeudEN* n) {
  // A close ends a letter, so some text must come before it; a sentence with no preceding cell is
  // refused.
  if (!Est(n, ClasseCasse::Minuscules) || !DebutLigne(n) || !n->DonneHypothese()->DonneCellulePrecedente())
    return false;
  // The cell after the close should be the signature. No following cell is accepted, and so are 50
  // characters, but 51 are taken for running text.
  const CellulePhrase* signature = n->DonneHypothese()->DonneCelluleSuivante();
  // "Love" alone is not in the table of formulas, so it is accepted here only when a comma that
  // ends the line follows it.
  return (DansFormuleFinaleSansPoint(n) || (Est(n, u"love") && VirguleEnFinDeParagraphe(Suivant(n)))) &&
         (!signature || Longueur(signature->DonneTexteTexteur()) <= kMaxLongueurSignature);
}

void EnregistreMajusculesDansLesLettres(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, VirguleEnFinDeParagraphe, VirguleOuDeuxPointsEnFinDeParagraphe,
             FinLigneOuSuiviDeVirguleEnFinDeParagraphe, PonctFinalePasDansPaireEnFinDeLigne, DansAppelDeLettre,
             PremierMotAppelDeLettreEnMin, NomEnMinDansAppelDeLettre, MotEnMajDansAppelDeLettreDevantEtreMin,
             ExpressionSalutationAvecThank, ExpressionSalutationSaufThank, DebutExpressionSalutationAvecThank,
             DebutExpressionSalutationSaufThank, MotDansSalutationEnMajDevantEtreMin, PremierMotSalutationEnMin);
  // Both functions test the case class before anything else, and the conditions declared here must
  // stay in step with those tests.
  registre.Implique("MotDansSalutationEnMajDevantEtreMin", u"case=capital");
  registre.Implique("PremierMotSalutationEnMin", u"case=lower");
}

}  // namespace parlix
