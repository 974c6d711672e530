// Marks the syntactic functions of a sentence, its phrases and its clauses.
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"
#include "sentence/token_reference.h"
#include "typography/views/filters.h"
#include "typography/views/producers.h"

namespace parlix::vues {
namespace {

using Groupe = typFiltreGroupe;

// A longer subject is more likely a slip of the parser.
constexpr int kMaxEtendueSujet = 10;

// The whole of a clause, as far as it holds a verb.
Plage Proposition(const NoeudEN* debut, const NoeudEN* tete) {
  // The end comes from the head's last descendant, which may stand before the start when the parse
  // is odd. The order is therefore checked before the verb is sought.
  const NoeudEN* fin = tete->DonneDernierDescendant();
  const auto estVerbe = &NoeudEN::EstVerbeOuContractionVerbale;
  return Precede(debut, fin) && (Est(fin, estVerbe) || Entre(debut, fin, estVerbe)) ? Plage{debut, fin} : Plage{};
}

Plage TrouveParentheses(const NoeudEN* n) {
  const JetonsNoeud* jetons = n->DonneRefJetonsDebut();
  if (!jetons || !n->EstParentheseOuCrochet()) return {};
  // The twin may lie in another sentence. The range then runs to the edge of this one, so that
  // each sentence marks its own part.
  switch (jetons->DonneTypeJumeau()) {
    case eTypeJumeau::ApresLaPhrase:
      return {n, n->DonneDernierNoeudPhrase()};
    case eTypeJumeau::AvantLaPhrase:
      return {n->DonnePremierNoeudPhrase(), n};
    case eTypeJumeau::DansLaPhrase:
      // The twin is recognised by its offset in the text. The search goes rightwards, so of a pair
      // within one sentence only the opening bracket can find its match.
      return {n, ADroite(n, [jetons](const NoeudEN* m) {
                return m->DonneRefJetonsDebut() &&
                       m->DonneRefJetonsDebut()->DonneDebutDansTexteur() == jetons->DonneDebutJumeau();
              })};
    case eTypeJumeau::Aucun:
      break;
  }
  return {};
}

Plage TrouvePropConjonctive(const NoeudEN* n) {
  if (!Est(n, Chunk::B_SBAR) && !Est(n, Categorie::ConjSubord)) return {};
  // A conjunction that hangs directly on the root would take in the main clause, so it opens
  // nothing.
  if (Mere(n) && !Mere(Mere(n))) return {};
  // Without a mother the word serves as its own head, and the clause is what lies below it.
  return Proposition(n, Mere(n) ? Mere(n) : n);
}

// "the man who sings", "my aunt, who rarely travels": "who" after a noun group opens a clause even when the parser
// found no verb in it.
Plage TrouvePropRelativeEnWho(const NoeudEN* n) {
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  // One punctuation mark may separate the noun group from "who", as the comma does in "my aunt,
  // who rarely travels".
  const bool apresGroupeNominal =
      Est(avant, &NoeudEN::DansSN) || (Est(avant, &NoeudEN::EstPonctuation) && Est(Precedent(avant), &NoeudEN::DansSN));
  // A question mark further on makes "who" interrogative, and a word that is neither verbal nor an
  // adverb after it rules out a relative clause.
  if (!Est(n, Mot::Who) || !(DansSV(apres) || Est(apres, &NoeudEN::EstAdverbe)) || !apresGroupeNominal ||
      ADroite(n, u"?"))
    return {};
  const NoeudEN* fin = (Mere(n) ? Mere(n) : n)->DonneDernierDescendant();
  return Precede(n, fin) ? Plage{n, fin} : Plage{};
}

Plage TrouvePropRelative(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // "the place where"
  const bool apresAntecedent = Est(avant, &NoeudEN::DansSN) && !avant->EstPronomPersonnelObjetPasAmbiguSujet();
  // Words such as "where" and "why" count as relative only after a noun group, and without a
  // question mark to their right.
  const bool peutEtreRelatif = Ambigu(n, Categorie::PronInterro, Categorie::PronRel) ||
                               (apresAntecedent && Est(n, {Mot::WhenInterro, Mot::WhereInterro, Mot::Why, Mot::Whom}));
  if (Est(n, Categorie::PronRel) || (peutEtreRelatif && !ADroite(n, u"?"))) {
    // An empty result does not end the search: "who" still gets a second chance below, without the
    // need for a verb.
    if (const Plage proposition = Proposition(n, Mere(n) ? Mere(n) : n); proposition.debut) return proposition;
  }
  return TrouvePropRelativeEnWho(n);
}

Plage TrouvePropParticipiale(const NoeudEN* n) {
  const NoeudEN* mere = Mere(n);
  if (!mere || !DansSV(n) || !Est(n, Flexion::ParticipePresent) || mere->EstEmployayCommeAuxiliaire()) return {};
  if (!Est(n, Relation::partmod) && !Soeur(n, &NoeudEN::EstSujetSelonRelation)) return {};
  // A participle right after a verb, as in "is singing", belongs to that verb's group and opens no
  // clause.
  if (Est(Precedent(n), &NoeudEN::EstVerbe) || Est(n, {Relation::csubj, Relation::rcmod, Relation::conj})) return {};
  // Under a deeper mother the whole subtree is the clause. Directly under the root, the range
  // starts at the auxiliary or the participle and leaves out whatever else hangs to the left.
  if (Mere(mere)) return SousArbre(n);
  const NoeudEN* auxiliaire = Fille(n, Relation::aux);
  return {auxiliaire ? auxiliaire : n, n->DonneDernierDescendant()};
}

Plage TrouvePropInfinitive(const NoeudEN* n) {
  if (!n->EstCategVerbe() || !Est(n, Flexion::Base)) return {};
  // Adverbs are stepped over, so in "to boldly go" the search from "go" reaches "to".
  const NoeudEN* to = AGauche(n, Non(&NoeudEN::EstAdverbe));
  if (!Est(to, u"to")) return {};
  // "to be seen", "to be happy"
  const bool dependDuPredicat =
      Est(n, Relation::cop) || (Est(n, {Relation::aux, Relation::auxpass}) &&
                                Est(Mere(n), {Flexion::ParticipePresent, Flexion::ParticipePasse}));
  // In "to be happy", "be" hangs on "happy". The end must come from the subtree of "happy", or the
  // range would stop too early.
  return {to, SousArbre(dependDuPredicat ? Mere(n) : n).fin};
}

// The root verb, or a verb that hangs on the root through punctuation. A copula is no main verb: "She is happy."
Plage TrouveVerbePrincipal(const NoeudEN* n) {
  const NoeudEN* mere = Mere(n);
  // A verb with a mother qualifies only if that mother is the root and is punctuation, or if the
  // verb has a copula below it.
  if (!n->EstVerbe() || (mere && (Mere(mere) || !(Fille(n, Relation::cop) || mere->EstPonctuation())))) return {};
  // The relation alone is not enough: the word must also be used as an auxiliary.
  const auto estAuxiliaire = Tous(UnDe(Relation::aux, Relation::auxpass, Relation::cop),
                                  UnDe(&NoeudEN::EstEmployayCommeAuxiliaire, &NoeudEN::EstAuxiliaireParfait,
                                       &NoeudEN::EstAuxDo, &NoeudEN::EstAuxiliaireModal));
  const NoeudEN* auxiliaire = Est(n, Relation::cop) ? Soeur(n, estAuxiliaire) : Fille(n, estAuxiliaire);
  const NoeudEN* participe = n->EstEmployayCommeAuxiliaire() ? Fille(n, Flexion::ParticipePresent) : nullptr;
  // The range goes from an auxiliary in front, if there is one, to a present participle that
  // depends on the auxiliary verb.
  return {Precede(auxiliaire, n) ? auxiliaire : n, participe ? participe : n};
}

void AjouteBorneProposition(const NoeudEN* n, BornesLumex& bornes) {
  // The order matters: the first function to return a range wins, and a node gets at most one mark
  // here. A bracket that finds its range is not tried as a clause at all.
  constexpr std::pair<Plage (*)(const NoeudEN*), Groupe> kPropositions[] = {
      {TrouvePropConjonctive, Groupe::Conjonctives},    {TrouvePropRelative, Groupe::Relatives},
      {TrouvePropParticipiale, Groupe::Participiales},  {TrouvePropInfinitive, Groupe::Infinitives},
      {TrouveVerbePrincipal, Groupe::VerbesPrincipaux},
  };
  if (AjouteBorne(bornes, TrouveParentheses(n), DonneFiltreGroupeEN(Groupe::Parentheses))) return;
  for (const auto& [trouve, groupe] : kPropositions) {
    if (const Plage plage = trouve(n)) {
      AjouteBorne(bornes, AjusteExtremitesBorne(plage), DonneFiltreGroupeEN(groupe));
      return;
    }
  }
}

void AjouteBorneChunk(const NoeudEN* debut, const NoeudEN* fin, BornesLumex& bornes) {
  const bool prepositionnel = Est(debut, Chunk::B_PP);
  // The first call comes with a null start, which must fail both tests. Chunks other than noun and
  // prepositional phrases are dropped here too.
  if (!prepositionnel && !Est(debut, Chunk::B_NP)) return;
  // A word tagged as a phrase on its own, without being a preposition, is a doubtful chunk unless
  // it ends the sentence.
  if (prepositionnel && debut == fin && !debut->EstPrepSelonCateg() && Suivant(fin)) return;
  AjouteBorne(bornes, AjusteExtremitesBorne({debut, fin}), DonneFiltreChunk(debut->DonneChunk()));
}

// Relies on the inside tags being contiguous in the enum, from I_ADJP to I_VP.
bool ContinueUnChunk(const NoeudEN* n) { return n->DonneChunk() >= Chunk::I_ADJP && n->DonneChunk() <= Chunk::I_VP; }

}  // namespace

void AjouteBornesFonctions(const NoeudEN* n, BornesLumex& bornes) {
  if (Est(n, Relation::cop)) {
    // The predicate's subtree also holds the subject and the copula, so the start is the word
    // after the copula and only the end is taken from the subtree. In "She is happy, though
    // tired", the comma then cuts the range to "happy".
    Plage attribut{Suivant(n), SousArbre(Mere(n)).fin};
    if (const NoeudEN* signe = Entre(attribut.debut, attribut.fin, &NoeudEN::EstPonctSaufTDU))
      attribut.fin = Precedent(signe);
    AjouteBorne(bornes, AjusteExtremitesBorne(attribut), DonneFiltreFonctionEN(typFiltreFonction::Attributs));
    return;
  }
  const Filtre* filtre = DonneFiltreRelation(n->DonneRelationMere());
  const Plage plage = filtre ? AjusteExtremitesBorne(SousArbre(n)) : Plage{};
  if (!plage) return;
  // A distance of exactly ten is still accepted; a longer subject gets no mark rather than a
  // shortened one.
  if (filtre == DonneFiltreFonctionEN(typFiltreFonction::Sujets) && Distance(plage.debut, plage.fin) > kMaxEtendueSujet)
    return;
  // An object is marked on its head word alone, other functions over their whole phrase.
  AjouteBorne(bornes, Est(n, {Relation::dobj, Relation::iobj}) ? Plage{n, n} : plage, filtre);
}

void AjouteBornesGroupes(const Hypothese& lecture, BornesLumex& bornes) {
  const NoeudEN* debutChunk = nullptr;
  for (const NoeudEN* n : lecture.DonneNoeuds()) {
    // A corrected node opens no clause, but it still counts below, so that the chunk around it is
    // not broken.
    if (!n->EstCorrige()) AjouteBorneProposition(n, bornes);
    // A prepositional phrase runs on through its noun phrase.
    if (ContinueUnChunk(n) || (Est(debutChunk, Chunk::B_PP) && Est(n, Chunk::B_NP))) continue;
    // A chunk is known to be complete only when the next one starts. In "in the house", "the" does
    // not start one, because the open chunk is prepositional, so the three words get a single
    // mark.
    AjouteBorneChunk(debutChunk, Precedent(n), bornes);
    debutChunk = n;
  }
  // No later node closes the last chunk, so it is added after the loop.
  AjouteBorneChunk(debutChunk, lecture.DonneDernierNoeud(), bornes);
}

}  // namespace parlix::vues
