// Inserts a preposition that was left out before a noun group: "listen the radio".
#include <algorithm>
#include <optional>

#include "analysis/analyser.h"
#include "generators/family.h"
#include "generators/statistics/generators.h"
#include "generators/weights.h"
#include "rules/library/shared/articles_prepositions.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

constexpr float kPoidsEntreNomEtEpithete = -8;

// The "him" of "wait him", not of "let him go".
bool EstPronomObjetApresVerbe(const NoeudEN* n) {
  // One adverb is stepped over, so in "let him quickly go" the node tested is "go" and the pronoun
  // is refused. A pronoun with no node after it is refused too.
  const NoeudEN* suite = Suivant(n, Est(Suivant(n), &NoeudEN::EstAdverbe) ? 2 : 1);
  return n->EstPronomPersonnelObjet() && UnDe(&NoeudEN::EstVerbe, &NoeudEN::EstPronomPersonnelObjet)(Precedent(n)) &&
         Suivant(n) && !Est(suite, &NoeudEN::EstVerbe);
}

bool AucunePrepositionNePeutPreceder(const NoeudEN* n) {
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  // A group that already has its preposition is refused, except after "like", and so is one glued
  // to a word, which an insertion would split. A conjunction blocks only when something precedes
  // it: "the news and the radio" is refused at the second "the", while "And the radio" stays open.
  return (Est(avant, &NoeudEN::EstPrep) && !Est(avant, u"like")) ||
         (n->EstCollayAuPrecedent() && !avant->EstPonctuation()) ||
         (n->EstCollayAuSuivant() && !apres->EstPonctuation() &&
          !UniCaractere::EstApostrophe(PremierCar(MotDe(apres)))) ||
         (Est(avant, &NoeudEN::EstConjCoord) && Precedent(avant)) || EstUnDesSignes(avant, u",)]") ||
         Est(avant, &NoeudEN::EstApostrophe);
}

// "the time he came", "the end justifies"
bool EstGroupeTemporelSansVirgule(const NoeudEN* debut) {
  // In "the end justifies" the walk stops at "justifies" with "end" just before it, so "at" is
  // ruled out. A comma there leaves "at" open, and so does a group that runs to the end of the
  // sentence.
  const NoeudEN* apres = ADroite(debut, Non(DansSN));
  return debut->EstDeterminantLexical() && apres && !Virgule(apres) &&
         Est(Precedent(apres), {Mot::Time, Mot::End, Mot::Beginning});
}

// Groups that are right without this preposition, although it often stands before them.
bool EstContexteExclu(Vue preposition, const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  // "the way he spoke" takes neither "in" nor "on"; a comma right after "way" lifts the exclusion.
  const bool theWay =
      n->EstDeterminantLexical() && EstForme(Suivant(n), Mot::Way, Flexion::Base) && !Virgule(Suivant(n, 2));
  if (preposition == u"about") return Est(avant, u"a lot") || n->EstCardinal();
  if (preposition == u"in") return UnDe(u"a lot", Mot::Show)(avant) || theWay;
  if (preposition == u"on") return (Est(avant, u"retrieved") && Est(n, Propriete::Mois)) || theWay;
  if (preposition == u"at")
    return Est(n, u"home") || (Est(avant, Mot::Look) && ADroite(n, u"up", 4)) || EstGroupeTemporelSansVirgule(n);
  if (preposition == u"for") {
    return Est(n, {Mot::Dinner, Mot::Supper, Mot::Breakfast, Mot::Lunch}) &&
           Est(avant, &NoeudEN::EstPronomPersonnelObjet);
  }
  // In "think the radio works" a verb chunk follows the noun chunk, so the group is the subject of
  // a clause and not the complement of "think".
  const bool sujetApresThink =
      Est(avant, Mot::Think) && Est(n, Chunk::B_NP) && Est(ADroite(n, Non(Chunk::I_NP)), Chunk::B_VP);
  // "to" reaches this line as well and has no exclusion, so it comes out false.
  return preposition == u"of" &&
         (Est(avant, u"outside") || sujetApresThink ||
          (Precedent(avant) && n->DonneHypothese()->ContientALaPos(n, u"so much", Malgray::CasseEtVariante)));
}

// The preposition and its spaces, as they go in just after the node before `n`.
ChaineN DonneTexteAInserer(Vue preposition, const NoeudEN* n) {
  const bool enTete = !Precedent(n) || SuitUnTiretInitial(n);
  const bool blancDevant = Precedent(n) && !n->EstCollayAuPrecedent();
  const ClasseCasse casse = Est(n, ClasseCasse::MajusculesPhrase) ? ClasseCasse::Majuscules
                            : enTete                              ? ClasseCasse::Initiale
                                                                  : ClasseCasse::Minuscules;
  // After "listen" the result is " to", since the space before "the" is already in the text; with
  // nothing before the group it is "To ", which brings its own space.
  return Joins(
      {blancDevant ? u" " : u"", AppliqueClasseCasse(preposition, casse), enTete || !blancDevant ? u" " : u""});
}

}  // namespace

ListeNoeuds GenEvalPrepManquante::DonnePlaces(const Hypothese& lecture) {
  const ListeNoeuds& noeuds = lecture.DonneNoeuds();
  ListeNoeuds places;
  if (std::none_of(noeuds.begin(), noeuds.end(), UnDe(&NoeudEN::EstVerbeOuContractionVerbale))) return places;
  for (const NoeudEN* n : noeuds) {
    if (n->EstExclu() || (!n->EstNom() && !EstPronomObjetApresVerbe(n))) continue;
    const NoeudEN* debut = n->DonneDebutGroupeNominal();
    // Several nouns of one group can lead back to the same first node, so "the radio station" is
    // entered once, under "the".
    if (debut && std::find(places.begin(), places.end(), debut) == places.end() &&
        !AucunePrepositionNePeutPreceder(debut))
      places.push_back(debut);
  }
  return places;
}

GenEvalPrepManquante::GenEvalPrepManquante(AnalyseurEN& analyseur)
    : GenEvalHyp(analyseur, GenreGenerateur::PrepManquante) {
  for (std::size_t rang = 0; rang < std::size(kPrepositionsStatistiques); ++rang) {
    // `rang` pairs a preposition with its file, so both arrays must keep the same order. A model
    // that cannot be read is left out, so a position in modeles_ is not a rank and each entry
    // carries its preposition.
    ClassifieurGenEval classifieur = PreteClassifieur(kModelesPrepManquante[rang], TraitsPrepManquante::kNbGabarits);
    if (classifieur) modeles_.push_back({kPrepositionsStatistiques[rang], std::move(classifieur)});
  }
}

void GenEvalPrepManquante::DebutePhrase() {
  if (modeles_.empty() || !EstAnalyseStatistiqueActive()) return;
  Hypothese& initiale = *analyseur_.DonneHypotheseInitiale();
  const ListeNoeuds places = DonnePlaces(initiale);
  // The prepositions share these entries, which cost nothing until a correction takes one.
  initiale.DonneListePenalites(genre_).assign(places.size(), {kCleJoker, kCleJoker});
  // Built for the first preposition that a place is not excluded for, and kept for the others.
  std::vector<std::optional<TraitsPrepManquante>> traits(places.size());
  for (const auto& [preposition, classifieur] : modeles_) {
    for (std::size_t i = 0; i < places.size(); ++i) {
      const NoeudEN* n = places[i];
      if (EstContexteExclu(preposition, n)) continue;
      if (!traits[i]) traits[i].emplace(Precedent(n), n);
      const Verdict verdict(*classifieur, *traits[i]);
      const bool entreNomEtEpithete = Est(Precedent(n), &NoeudEN::EstNom) && n->EstModificateurPrenominal();
      // The probability of kAucunMot is not subtracted: at 0.9 for the preposition, the weight is
      // the constant plus 0.9 times its factor, less 8 between a noun and a modifier.
      const float poids = kPoidsGenEval.constantePrepManquante.SelonHabilete() +
                          DonnePoidsPrepManquante(preposition) * verdict.DonneProbabiliteClasse(preposition) +
                          (entreNomEtEpithete ? kPoidsEntreNomEtEpithete : 0);
      // The pair puts the gap of the inserted preposition first, then that of the text as it
      // stands, without one.
      StockeCandidat(CorrectionCandidate(n, n, DonneTexteAInserer(preposition, n), MsgPrepManquante, genre_, poids,
                                         {verdict.Ecart(preposition), verdict.Ecart(kAucunMot)}, true));
    }
  }
}

}  // namespace parlix
