// "a" or "an", by the sound of the word that follows.
#include "dictionary/indefinite_article.h"

#include <algorithm>

#include "rules/engine/registry.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/quantities.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

const NoeudEN* DonneMotDecisif(const NoeudEN* article) { return article ? article->DonneMotSuivantPourAAn() : nullptr; }

// "an @ sign", "a # before it": a sign is read aloud by a name that the text does not spell, so the writer's article
// stands.
bool SeLitParSonNom(const NoeudEN* mot) {
  const Vue signes = MotDe(mot);
  return !signes.empty() && std::ranges::none_of(signes, UniCaractere::EstAlphanumerique);
}

bool SuiviDUnMotQuiPrend(const NoeudEN* article, ChoixAOuAn choix) {
  const NoeudEN* mot = DonneMotDecisif(article);
  return mot && !SeLitParSonNom(mot) && mot->DonneAOuAnPourNoeud() == choix;
}

bool CardinalOuOrdinalEnChiffres(const NoeudEN* n) { return CardinalArabe(n) || OrdinalEnChiffres(n); }

bool CardinalOuOrdinalEnChiffresOuSigle(const NoeudEN* n) {
  return CardinalOuOrdinalEnChiffres(n) || Est(n, &NoeudEN::EstSigle) || Est(n, &NoeudEN::EstSigleAvecPoints);
}

bool ADevraitEtreAn(const NoeudEN* n) { return SuiviDUnMotQuiPrend(n, ChoixAOuAn::An); }
bool AnDevraitEtreA(const NoeudEN* n) { return SuiviDUnMotQuiPrend(n, ChoixAOuAn::A); }

bool ADevraitEtreAnDevantChiffreOuSigle(const NoeudEN* n) {
  return CardinalOuOrdinalEnChiffresOuSigle(DonneMotDecisif(n)) && ADevraitEtreAn(n);
}

bool AnDevraitEtreADevantChiffreOuSigle(const NoeudEN* n) {
  return CardinalOuOrdinalEnChiffresOuSigle(DonneMotDecisif(n)) && AnDevraitEtreA(n);
}

Message DonneMessageAAn(const CorrectionCandidate& c, Vue article, Vue son) {
  const Vue mot = MotDe(DonneMotDecisif(c.premier));
  const ChaineN incise = UniCaractere::EstAlphanumerique(PremierCar(mot)) ? Formate(u", \vG%s\vg,", mot) : ChaineN();
  return {Formate(u"\vG%s\vg should be used here, because the word after it%s begins with a %s sound.", article, incise,
                  son),
          Niveau::Certain, CodeErreur::EN_A_vs_An, Guide::Gram_AAn, Regroupement::AAn};
}

Message MsgAAn(const CorrectionCandidate& c) { return DonneMessageAAn(c, u"An", u"vowel"); }
Message MsgAnA(const CorrectionCandidate& c) { return DonneMessageAAn(c, u"A", u"consonant"); }

}  // namespace

void EnregistreArticleIndefini(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, ADevraitEtreAn, ADevraitEtreAnDevantChiffreOuSigle, AnDevraitEtreA,
             AnDevraitEtreADevantChiffreOuSigle, CardinalOuOrdinalEnChiffres, CardinalOuOrdinalEnChiffresOuSigle,
             MsgAAn, MsgAnA);
}

}  // namespace parlix
