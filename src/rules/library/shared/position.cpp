/*
 * Answers where a node stands by combining its index and neighbours with the segment and the
 * sentence cell of its hypothesis. A sentence may be cut into segments, so the tests come in
 * layers: first or last in the segment, then in the whole sentence, then in the line. Each layer
 * calls the one below and adds a condition, so a change to DebutPhraseOuSegment or
 * FinPhraseOuSegment reaches all the tests built on them. Chunks and relations are read from the
 * node itself.
 */
#include "rules/library/shared/position.h"

#include "platform/core/text/sentence_cell.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {

constexpr Vue kPuces = u"•◦‣⁃▪■●○*-–—>#";

// A list marker or an opening sign, which the sentence's first word may follow.
static bool PrecedeLePremierMot(const NoeudEN* n) {
  // The caller must pass a node that exists. Only the first character is compared with the
  // markers, so "--" passes as well as "-", and the test for an empty word has to come before
  // front().
  return Est(n, {Categorie::Enumerator, Categorie::Symbol}) ||
         (!n->DonneMot().empty() && kPuces.find(n->DonneMot().front()) != Vue::npos) || GuilOuvrant(n) ||
         ParentheseOuvrante(n);
}

// At most one sign may precede the word: in "- Fixed" the hyphen is a marker and "Fixed" still
// counts as first. An index of 2 or more is refused without looking further. A segment that
// continues a coordination has no beginning of its own.
bool DebutPhraseOuSegment(const NoeudEN* n) {
  if (!n || n->DonneIndice() > 1) return false;
  const auto* segment = n->DonneHypothese()->DonneSegment();
  if (segment && segment->EstPrecedayDeCoordonne()) return false;
  return !Precedent(n) || PrecedeLePremierMot(Precedent(n));
}

// Not an exact negation: a null node gives false here and in the positive test alike. The other
// negative conditions that begin by testing n keep the same rule.
bool PasDebutPhraseNiSegment(const NoeudEN* n) { return n && !DebutPhraseOuSegment(n); }

bool DansSousSegment(const NoeudEN* n) {
  const auto* segment = n ? n->DonneHypothese()->DonneSegment() : nullptr;
  return segment && segment->EstSousSegment();
}

bool DebutSousSegment(const NoeudEN* n) { return DebutPhraseOuSegment(n) && DansSousSegment(n); }

bool DebutPhrase(const NoeudEN* n) {
  // A segment analysed on its own opens the sentence only if its first token is number 0 or 1,
  // which leaves room for an opening parenthesis or quotation mark.
  return DebutPhraseOuSegment(n) &&
         (!DansSousSegment(n) || n->DonneHypothese()->DonneSegment()->DonnePremierJeton() <= 1);
}

bool PasDebutPhrase(const NoeudEN* n) { return n && !DebutPhrase(n); }

bool DebutLigne(const NoeudEN* n) {
  if (!DebutPhrase(n)) return false;
  const auto* cellule = n->DonneHypothese()->DonneCellulePhrase();
  return cellule && cellule->DebuteLigne();
}

// Stricter than DebutPhrase: the cell must record a new paragraph, a full stop, or a question or
// exclamation mark before the sentence. Without a cell nothing is known, and the answer is no.
bool OuvreSurementUnePhrase(const NoeudEN* n) {
  if (!DebutPhrase(n)) return false;
  const auto* cellule = n->DonneHypothese()->DonneCellulePhrase();
  if (!cellule) return false;
  const eDebutPhrase debut = cellule->DonneTypeDebut();
  return debut == eDebutPhrase::Paragraphe || debut == eDebutPhrase::ApresPoint ||
         debut == eDebutPhrase::ApresInterroOuExclam;
}

// Punctuation counts as a node, so in "He left." the full stop is last and "left" is not.
bool FinPhraseOuSegment(const NoeudEN* n) {
  if (!n || Suivant(n)) return false;
  const auto* segment = n->DonneHypothese()->DonneSegment();
  return !segment || !segment->EstSuiviDeCoordonne();
}

bool FinSousSegment(const NoeudEN* n) { return FinPhraseOuSegment(n) && DansSousSegment(n); }

bool FinPhrase(const NoeudEN* n) {
  if (!FinSousSegment(n)) return FinPhraseOuSegment(n);
  const Hypothese* hypothese = n->DonneHypothese();
  const auto* cellule = hypothese->DonneCellulePhrase();
  // Token numbers start at 0. In a cell of 8 tokens a segment that ends on token 7 closes the
  // sentence; one that ends on token 6, with a closing parenthesis after it, does not.
  return cellule && hypothese->DonneSegment()->DonneDernierJeton() >= cellule->DonneNbJetons() - 1;
}

bool FinLigne(const NoeudEN* n) {
  if (!FinPhrase(n)) return false;
  const auto* cellule = n->DonneHypothese()->DonneCellulePhrase();
  return cellule && cellule->EstEnFinDeParagr();
}

bool SeulMotDansPhraseOuSegment(const NoeudEN* n) { return DebutPhraseOuSegment(n) && FinPhraseOuSegment(n); }

bool DansTitre(const NoeudEN* n) { return n && n->DonneHypothese()->EstTitre(); }

bool DansPhrase(const NoeudEN* n) {
  if (!PasCasseToutEnMajuscules(n)) return false;
  // A word with something before it is accepted at once, so the checks below concern only the
  // first word.
  if (Precedent(n)) return true;
  const NoeudEN* suivant = Suivant(n);
  // Refuses a lone word and a label such as "Note:", where a single punctuation mark follows and
  // nothing else.
  if (!suivant || (!Suivant(suivant) && Ponctuation(suivant))) return false;
  // Refuses a label with a remark, such as "Name (optional)", where the parenthesis opens right
  // after the word and closes the sentence.
  return !(ParentheseOuvrante(suivant) && ParentheseFermante(n->DonneDernierNoeudPhrase()));
}

bool DansPhraseInterrogative(const NoeudEN* n) { return Autour(n, u"?"); }

// Looks only to the right, whereas DansPhraseInterrogative looks on both sides. A question mark
// before the word therefore does not count here.
bool PasDansQuestion(const NoeudEN* n) { return n && !ADroite(n, u"?"); }

bool SuiviDePointInterrogation(const NoeudEN* n) {
  return ADroite(n, [](const NoeudEN* mot) {
    // The category keeps out a token that merely contains the sign without being punctuation.
    return EstExactement(mot, u"?") || (Est(mot, Categorie::Punct) && MotContient(mot, u"?"));
  });
}

bool PasSuiviDePointInterrogation(const NoeudEN* n) { return n && !SuiviDePointInterrogation(n); }

bool Original(const NoeudEN* n) { return n && !n->EstCorrige(); }

bool DansSN(const NoeudEN* n) { return n && n->DansSN(); }

bool PasDansSN(const NoeudEN* n) { return n && !DansSN(n); }

bool PasPonctDansSN(const NoeudEN* n) { return PasPonct(n) && DansSN(n); }

bool DansSyntagmeAdverbial(const NoeudEN* n) { return Est(n, {Chunk::B_ADVP, Chunk::I_ADVP}); }

bool DansSV(const NoeudEN* n) { return Est(n, {Chunk::B_VP, Chunk::I_VP}); }

bool PasThere(const NoeudEN* n) { return n && !Est(n, {Mot::There, Mot::TherePron}); }

bool DebutSNPasThere(const NoeudEN* n) { return Est(n, Chunk::B_NP) && PasThere(n); }

bool MilieuSNPasThere(const NoeudEN* n) { return Est(n, Chunk::I_NP) && PasThere(n); }

bool DansSNOuVerbePartPresentOuPonctOuPrep(const NoeudEN* n) {
  return DansSN(n) || VerbePartPresent(n) || Ponctuation(n) || PrepSelonCateg(n);
}

bool NSubjOuNSubjPass(const NoeudEN* n) { return Est(n, {Relation::nsubj, Relation::nsubjpass}); }

void EnregistrePosition(RegistreFonctionsRegles& registre) {
  // A condition has to be listed in this function to enter the registry; defining it above is not
  // enough.
  ENREGISTRE(registre, DebutPhraseOuSegment, PasDebutPhraseNiSegment, DansSousSegment, DebutSousSegment, DebutPhrase,
             PasDebutPhrase, DebutLigne, OuvreSurementUnePhrase, FinPhraseOuSegment, FinSousSegment, FinPhrase,
             FinLigne, SeulMotDansPhraseOuSegment, DansTitre, DansPhrase, DansPhraseInterrogative, PasDansQuestion,
             SuiviDePointInterrogation, PasSuiviDePointInterrogation, Original, DansSN, PasDansSN, DansSV, PasThere,
             DebutSNPasThere, MilieuSNPasThere, DansSNOuVerbePartPresentOuPonctOuPrep, NSubjOuNSubjPass);
  ENREGISTRE(registre, PasPonctDansSN, DansSyntagmeAdverbial);
}

}  // namespace parlix
