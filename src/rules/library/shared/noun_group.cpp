/*
 * Tests whether a word modifies a noun, and whether it does so from inside a noun group. Small
 * conditions on the kind of word, such as AdjConnu and ParticipeOuGerondif, are combined with
 * DansGroupeNominal, which asks the node about its place in the parse. The last conditions look at
 * neighbours instead, to follow a group across commas, conjunctions and hyphenated words. They
 * only read the sentence, and are registered at the end for the rules.
 */
#include "rules/library/shared/noun_group.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"

namespace parlix {

// False for a capitalised word that only a correction made known: it was probably a name.
static bool CasseOrdinaire(const NoeudEN* n) { return n && !NomPropreCorrigeay(n); }

// Ordinals are left out here, so the conditions built on this one never accept "first" or
// "second".
bool AdjConnu(const NoeudEN* n) { return Connu(n) && Adj(n) && CasseOrdinaire(n) && !Ordinal(n); }

// Unlike AdjConnu, this does not ask that the word be known; ParticipePassayDansGroupeNominal adds
// that test itself.
bool ParticipeOuGerondif(const NoeudEN* n) { return (Gerondif(n) || ParticipePassay(n)) && CasseOrdinaire(n); }

bool AdjOuPart(const NoeudEN* n) { return AdjConnu(n) || ParticipeOuGerondif(n); }

bool AdjOuPartPassay(const NoeudEN* n) { return AdjConnu(n) || (ParticipePassay(n) && CasseOrdinaire(n)); }

bool AdjOuPartSaufPast(const NoeudEN* n) { return AdjOuPart(n) && !Est(n, u"past"); }

bool Prefixe(const NoeudEN* n) { return Est(n, {Categorie::Prefix, Categorie::CombFormL}); }

// Meant for a lone letter such as the "x" of "x axis". "I", the article "a", signs and digits also
// have a length of one, hence the exclusions.
bool Mot1Lettre(const NoeudEN* n) {
  return n && n->DonneMot().size() == 1 && !Est(n, Mot::I) && !Det(n) && !Ponctuation(n) &&
         !Est(n, {Tag::SYM, Tag::CD});
}

bool AdjConnuDansSN(const NoeudEN* n) { return AdjConnu(n) && DansSN(n); }

bool ParticipeOuGerondifDansSN(const NoeudEN* n) { return ParticipeOuGerondif(n) && DansSN(n); }

// The pair is looked up with the noun first and the adjective second, and only for a direct amod
// link, so that the mother is the noun being modified.
bool AdjConnuPasDansCombiExistanteAvecNomMere(const NoeudEN* n) {
  return AdjConnu(n) && Est(n, Relation::amod) && !EstCombinaisonAttestee(Mere(n), n, Relation::amod);
}

bool DansGroupeNominal(const NoeudEN* n) { return n && n->EstDansGroupeNominal(true); }

bool AdjOuPartDansGroupeNominal(const NoeudEN* n) { return AdjOuPart(n) && DansGroupeNominal(n); }

bool AdjTailleDansGroupeNominal(const NoeudEN* n) { return AdjTaille(n) && DansGroupeNominal(n); }

// Colours are excluded because they have their own condition, CouleurDansGroupeNominal.
bool AdjectifConnuDansGroupeNominal(const NoeudEN* n) { return AdjConnu(n) && DansGroupeNominal(n) && !Couleur(n); }

bool AdjectifConnuDansGroupeNominalSansMajuscule(const NoeudEN* n) {
  return AdjectifConnuDansGroupeNominal(n) && !CommenceParMaj(n);
}

bool AdjectifConnuPasOrdinalDansGroupeNominal(const NoeudEN* n) {
  // The ordinal test is on the mother, not on the word, which AdjConnu has already cleared of
  // being one. A word without a mother is refused.
  return AdjConnu(n) && DansGroupeNominal(n) && Mere(n) && !Ordinal(Mere(n));
}

bool CouleurDansGroupeNominal(const NoeudEN* n) { return Couleur(n) && DansGroupeNominal(n); }

bool SuperlatifDansGroupeNominal(const NoeudEN* n) { return Superlatif(n) && DansGroupeNominal(n); }

bool DureeDansGroupeNominal(const NoeudEN* n) { return Duree(n) && DansGroupeNominal(n) && !Est(n, Mot::Century); }

bool DureeOuMesurePhysiqueNonAbregeeDansGroupeNominal(const NoeudEN* n) {
  // Asks for the nn link itself, which is narrower than DansGroupeNominal: the unit must be a noun
  // modifying another noun.
  return DureeOuMesurePhysiqueNonAbregee(n) && Est(n, Relation::nn);
}

bool GerondifDansGroupeNominal(const NoeudEN* n) { return Gerondif(n) && DansGroupeNominal(n); }

bool GerondifPasDansGroupeNominal(const NoeudEN* n) { return Gerondif(n) && !DansGroupeNominal(n); }

bool ParticipePassayDansGroupeNominal(const NoeudEN* n) {
  return Connu(n) && ParticipePassay(n) && DansGroupeNominal(n);
}

bool ParticipePassayPasDansGroupeNominal(const NoeudEN* n) { return ParticipePassay(n) && !DansGroupeNominal(n); }

bool ParticipeOuGerondifDansGroupeNominal(const NoeudEN* n) {
  constexpr float kScoreDeLocution = 1000;
  if (!ParticipeOuGerondif(n) || !DansGroupeNominal(n)) return false;
  // A score of 1000 or more marks a set phrase and gives false. The score is asked for only when
  // the mother is a noun; otherwise the participle is accepted without it.
  return !Nom(Mere(n)) || DonneScoreCombinaison(Mere(n), n, Relation::amod) < kScoreDeLocution;
}

bool DansGroupeNominalSansPrepositionInNiOf(const NoeudEN* n) {
  // In "a red and blue car", "blue" may hang on "red" by conj and not on the noun, so its mother's
  // place in the group is what counts.
  if (!Est(n, {Relation::amod, Relation::nn}) && !(Est(n, Relation::conj) && DansGroupeNominal(Mere(n)))) return false;
  // The search for "in" reaches further left, six words, than the one for "of" and "until", which
  // stops at three.
  return !AGauche(n, UnDe(u"of", u"until"), 3) && !AGauche(n, u"in", 6);
}

// For "and" and "or", a conjunct adjective is looked for among both daughters and sisters, and the
// next word must be tagged as an adjective as well. A conjunction that links two nouns therefore
// does not continue the group.
bool PartieDuGroupeNominal(const NoeudEN* n) {
  // Conjunction and conjunct both hang on the first adjective.
  if (Est(n, {Mot::And, Mot::Or}))
    return (Adj(Fille(n, Relation::conj)) || Adj(Soeur(n, Relation::conj))) && TagAdjectif(Suivant(n));
  // A comma continues the group only before an adjective, as in "a long, cold winter".
  if (Virgule(n)) return TagAdjectif(Suivant(n));
  // An adverb is accepted wherever it stands, without a look at the parse.
  return Adv(n) || Est(n, Chunk::I_NP) || ((TagAdjectif(n) || ParticipeOuGerondif(n)) && DansGroupeNominal(n));
}

bool PeutSuivreMotAvecTDUSyntaxique(const NoeudEN* n) {
  constexpr auto trait = &NoeudEN::EstTraitDUnion;
  // These kinds of words are enough by themselves; the tests below need the words around them.
  if (NomSaufTodayYesterday(n) || VerbeAmbiguNom(n) || Satisfait(n, trait) || AdjSelonCateg(n)) return true;
  // After a plural noun the group is taken as finished, so a participle or a conjunction no longer
  // extends it.
  if (NomPlur(Precedent(n))) return false;
  if (VerbePartPassay(n) && AdjOuNom(Suivant(n))) return true;
  if (!ConjonctionCoordination(n)) return false;
  // On the "and" of "a well-known and much-loved author", the hyphen is two nodes on and "author"
  // four, so the question is asked again there and answered by the noun. A further "and" at that
  // place would start another round. If nothing stands four nodes on, the answer is yes. The
  // position moves right at each call, which ends the recursion.
  if (Satisfait(Suivant(n, 2), trait)) return !Suivant(n, 4) || PeutSuivreMotAvecTDUSyntaxique(Suivant(n, 4));
  // Without a hyphen after the conjunction, a modifier and its noun must follow directly, as in
  // "and old friends".
  return AdjOuNom(Suivant(n)) && Nom(Suivant(n, 2));
}

void EnregistreGroupeNominal(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdjConnu, ParticipeOuGerondif, AdjOuPart, AdjOuPartPassay, AdjOuPartSaufPast, Prefixe,
             Mot1Lettre, AdjConnuDansSN, ParticipeOuGerondifDansSN, AdjConnuPasDansCombiExistanteAvecNomMere,
             DansGroupeNominal, AdjOuPartDansGroupeNominal, AdjTailleDansGroupeNominal, AdjectifConnuDansGroupeNominal,
             AdjectifConnuDansGroupeNominalSansMajuscule, AdjectifConnuPasOrdinalDansGroupeNominal,
             CouleurDansGroupeNominal, SuperlatifDansGroupeNominal, DureeDansGroupeNominal,
             DureeOuMesurePhysiqueNonAbregeeDansGroupeNominal, GerondifDansGroupeNominal, GerondifPasDansGroupeNominal,
             ParticipePassayDansGroupeNominal, ParticipePassayPasDansGroupeNominal,
             ParticipeOuGerondifDansGroupeNominal, DansGroupeNominalSansPrepositionInNiOf);
  ENREGISTRE(registre, PartieDuGroupeNominal, PeutSuivreMotAvecTDUSyntaxique);
}

}  // namespace parlix
