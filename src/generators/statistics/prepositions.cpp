// Changes or deletes a preposition where the classifiers and the language model agree that it is wrong.
#include <optional>

#include "analysis/analyser.h"
#include "generators/family.h"
#include "generators/statistics/generators.h"
#include "generators/weights.h"
#include "rules/library/shared/articles_prepositions.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/collocations.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// Each preposition, and those that writers use it for.
constexpr std::pair<Vue, Vue> kTableConfusionsPrep[] = {
    {u"about", u"in for to on with of at"},         {u"at", u"by to from with for of in on"},
    {u"by", u"for with in of on from to"},          {u"for", u"by on of in from about with to"},
    {u"from", u"with to in by on of at"},           {u"in", u"about on at from by to of for with"},
    {u"of", u"for on from with in to about by at"}, {u"on", u"at of with in to about by for"},
    {u"to", u"with from in for by on of"},          {u"with", u"by about from in at on of to"}};

Vue DonneAlternatives(const NoeudEN* n) {
  for (const auto& [preposition, alternatives] : kTableConfusionsPrep) {
    if (Est(n, preposition)) return alternatives;
  }
  return {};
}

bool EstSeeToThat(const NoeudEN* to) {
  return Est(to, u"to") && Est(Precedent(to), Mot::See) && Est(Suivant(to), u"that");
}

bool DebuteUneDate(const NoeudEN* n) {
  const NoeudEN* fin = nullptr;
  return n && (n->EstJourSuiviDeMois(fin) || n->EstMoisSuiviDeJour(fin));
}

// "Based to a large extent on", "true to some degree": "to" opens a phrase of degree that stands between a word and
// its own preposition, and is no complement of the word before it.
bool OuvreUnDegre(const NoeudEN* to) {
  const NoeudEN* n = Suivant(to);
  for (int i = 0; n && i < 4 && !Est(n, {u"extent", u"degree"}); ++i) {
    if (!Det(n) && !n->EstTagAdjectif() && !n->EstAdverbe()) return false;
    n = Suivant(n);
  }
  return Est(n, {u"extent", u"degree"});
}

// Turns of phrase in which the classifier is known to go wrong.
bool ChoixEstHorsDeCause(const NoeudEN* prep) {
  const NoeudEN *avant = Precedent(prep), *apres = Suivant(prep);
  // "phase-locked ON mutants": in capitals inside a sentence that is not, the word is a label or a name.
  if (Est(prep, ClasseCasse::Majuscules) && !prep->DonneHypothese()->EstEnMajuscules()) return true;
  if (!avant) return false;
  if (UnDe(Mot::Because, Mot::Advertisement, u"different", u"than", u"neither", u"both")(avant) ||
      EstForme(avant, Mot::Thank, Flexion::TroisiemeSing) || EstSeeToThat(prep)) {
    return true;
  }
  if (Est(prep, u"about")) return Est(avant, {Mot::DreamVerb, Mot::Dream});
  if (Est(prep, u"on"))
    return UnDe(u"view", u"views", Mot::Corrector, Mot::Spend, Mot::Spending)(avant) ||
           Est(apres, Propriete::JourModerne);
  if (Est(prep, u"from")) return ADroite(prep, UnDe(Mot::To, Propriete::Mois), 5);
  // "by bus", "by hand", "by email": before a bare singular noun, "by" names a means, which no other preposition
  // takes without an article ("of bus"). Only a weak writer's lower cost of a change lets the model replace it: at the
  // other levels the guard kept no finding out of the edited prose, and it kept 23 of 1,500 wrong prepositions planted
  // there from being examined at all ("a source by pride").
  if (Est(prep, u"by"))
    return Est(avant, Mot::Sort) || (ReglagesCourants().Habilete() == HabileteAuteur::Faible && Est(apres, Tag::NN) &&
                                     !Est(Suivant(apres), u"of"));
  if (Est(prep, u"in"))
    return EstExactement(avant, u"say") &&
           UnDe(&NoeudEN::EstDeterminantLexical, &NoeudEN::EstTagAdjectif)(Precedent(avant));
  if (Est(prep, u"to")) return Est(avant, u"compared") || OuvreUnDegre(prep);
  if (Est(prep, u"at")) return Est(avant, u"covered") || (Est(avant, u"as") && DebuteUneDate(apres));
  return Est(prep, u"of") && Est(avant, u"outside");
}

// "Format the file on save", "close the list on enter if nothing is chosen": a bare verb that ends its phrase after
// the preposition is the noun of an event there, and the model favours "to" before it only as the infinitive's
// ("to save"), which says nothing of the preposition. Before an object ("listen for understand new things") the verb
// is one, and "to" stays open.
bool InfinitifEstHorsDeCause(const NoeudEN* prep, Vue autre) {
  const NoeudEN* mot = Suivant(prep);
  if (autre != u"to" || !mot || !mot->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::Base)) return false;
  const NoeudEN* apres = Suivant(mot);
  if (!apres || apres->EstPonctuation() || UnDe(Categorie::ConjCoord, Categorie::ConjSubord)(apres)) return true;
  // "Padding for go to top button", "support for skip to content links": the verb names a control with its bare
  // noun, and the whole is a modifier of the noun after it.
  const NoeudEN* nom = Suivant(apres);
  const auto nomNu = [](const NoeudEN* n) { return PeutEtre(n, Categorie::Noun) && Est(n, ClasseCasse::Minuscules); };
  return apres->EstPrepOuParticule() && nomNu(nom) && !Det(nom) && nomNu(Suivant(nom));
}

// "Write the result to a file", "apply a style to each image", "annotate a type with a trait": after the object of a
// verb, the preposition may be the verb's, and the classifier, which reads the noun before it, then takes the phrase
// for the noun's ("the result of"). The verb whose object ends just before the preposition, if any.
const NoeudEN* VerbeDontLObjetPrecede(const NoeudEN* prep) {
  const NoeudEN* nom = Precedent(prep);
  const NoeudEN* debut = nom ? nom->DonneDebutGroupeNominal() : nullptr;
  const NoeudEN* verbe = debut ? Precedent(debut) : nullptr;
  return VerbePasAux(verbe) ? verbe : nullptr;
}

bool EstForSuiviDeExempleOuInstance(const NoeudEN* n) {
  return Est(n, Mot::For) && Est(Suivant(n), {Mot::Example, Mot::Instance}) && Est(Suivant(n), Flexion::Base);
}

bool SuppressionEstHorsDeCause(const NoeudEN* prep) {
  const NoeudEN *avant = Precedent(prep), *apres = Suivant(prep);
  if (!avant && (!apres || !Est(prep, {u"of", u"on"}))) return true;
  if (MemeMot(avant, prep) || MemeMot(apres, prep) ||
      UnDe(&NoeudEN::EstConjCoord, u",", u"than", u"neither", u"both")(avant) ||
      EstForSuiviDeExempleOuInstance(apres) || (Est(apres, u"as") && DansSN(Suivant(apres)))) {
    return true;
  }
  if (Est(prep, u"on")) return Est(avant, {u"later", u"further"});
  if (Est(prep, u"at")) return Est(avant, {u"best", u"better", u"good", u"bad", u"worse", u"worst"});
  if (Est(prep, u"in")) return UnDe(Mot::Fit, Mot::FitNoun, u"as")(avant) || Est(apres, u"itself");
  if (Est(prep, u"to")) return Est(avant, u"near") || EstSeeToThat(prep);
  if (Est(prep, u"for")) return Est(apres, u"now");
  return Est(prep, u"about") && Est(apres, &NoeudEN::EstCardinal);
}

}  // namespace

bool GenEvalPrep::EstPrepositionConnue(const NoeudEN* n) {
  return n->EstPrepOuParticule() && !DonneAlternatives(n).empty();
}

void GenEvalPrep::DebutePhrase() {
  if (!EstActif()) return;
  for (const NoeudEN* prep : analyseur_.DonneHypotheseInitiale()->DonneNoeuds()) {
    if (prep->EstExclu() || !EstPrepositionConnue(prep) || ChoixEstHorsDeCause(prep)) continue;
    const ChaineN ecrite = EnMinuscules(prep->DonneMot());
    const TraitsPrep traits(ecrite, Precedent(prep), Suivant(prep));
    const Verdict verdict(*classifieur_, traits);
    NoteLeMotEcrit(verdict, ecrite, kPoidsGenEval.multiplicateurPrep);
    if (const GenEvalPrepSuperflue* superflue = analyseur_.DonneGenEvalPrepSuperflue(ecrite))
      superflue->ProposeSuppression(prep, traits);

    // The same choice read after the verb. The phrase may be the noun's or the verb's: where the verb's reading
    // keeps the written preposition ("write to"), the other stays open only if the collocations attest it with the
    // noun and its object ("a lack of interest" after "showed").
    std::optional<Verdict> apresVerbe;
    if (const NoeudEN* verbe = VerbeDontLObjetPrecede(prep))
      apresVerbe.emplace(*classifieur_, TraitsPrep(ecrite, verbe, Suivant(prep)));
    const NoeudEN* objet = prep->ChercheFilleAvecRelation(Relation::pobj);
    for (Vue autre : Jetonise(DonneAlternatives(prep), u' ')) {
      if (Est(Suivant(prep), autre) || InfinitifEstHorsDeCause(prep, autre)) continue;
      if (apresVerbe && apresVerbe->DonneProbabiliteClasse(autre) <= apresVerbe->DonneProbabiliteClasse(ecrite) &&
          !(objet && EstCombinaisonAttestee(Precedent(prep), objet, Relation::prep, Categorie::Nulle, 0, autre)))
        continue;
      const float poids = kPoidsGenEval.multiplicateurPrep *
                              (verdict.DonneProbabiliteClasse(autre) - verdict.DonneProbabiliteClasse(ecrite)) +
                          kPoidsGenEval.constantePrep.SelonHabilete();
      CorrectionCandidate candidat(prep, prep, AppliqueClasseCasse(autre, prep->DonneClasseCasse()), MsgPrep, genre_,
                                   poids, {verdict.Ecart(autre), verdict.Ecart(ecrite)});
      // Once the preposition is replaced, no other correction of it is reported.
      candidat.MetsDrapeau(DrapeauCandidat::Recouvrante);
      StockeCandidat(std::move(candidat));
    }
  }
}

GenEvalPrepSuperflue::GenEvalPrepSuperflue(AnalyseurEN& analyseur, std::size_t rang)
    : GenEvalStatistique(analyseur, GenreGenerateur::PrepSuperflue, kModelesPrepSuperflue[rang],
                         TraitsPrep::kNbGabaritsSansGraphie),
      preposition_(kPrepositionsStatistiques[rang]) {}

void GenEvalPrepSuperflue::ProposeSuppression(const NoeudEN* prep, const TraitsPrep& traitsDuChoix) const {
  if (!EstActif() || SuppressionEstHorsDeCause(prep)) return;
  const Verdict verdict(*classifieur_, TraitsPrep::SansGraphie(traitsDuChoix));
  const float multiplicateur = DonnePoidsPrepSuperflue(preposition_);
  NoteLeMotEcrit(verdict, preposition_, multiplicateur);
  const float poids =
      multiplicateur * (verdict.DonneProbabiliteClasse(kAucunMot) - verdict.DonneProbabiliteClasse(preposition_)) +
      kPoidsGenEval.constantePrepSuperflue.SelonHabilete();
  StockeCandidat(CorrectionCandidate(
      prep, prep, u"", MsgPrepSuperflue, genre_, poids, {verdict.Ecart(kAucunMot), verdict.Ecart(preposition_)}, false,
      SuitUnTiretInitial(prep) ? DrapeauCandidat::BlancApres : DrapeauCandidat::BlancAvant));
}

}  // namespace parlix
