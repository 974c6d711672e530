#include "rules/library/syntax/articles.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"

namespace parlix {

bool AdjSuperlatif(const NoeudEN* n) { return Est(n, Flexion::Superlatif); }

bool UK(const NoeudEN* n) { return EstExactement(n, u"UK"); }

// Written in capitals: "us" is the pronoun.
bool USA(const NoeudEN* n) { return EstExactement(n, {u"USA", u"US"}); }

// The name stands alone, and is not the first word of a compound ("UK law", "US-based", "EU's").
bool PasSuiviDeNomNiTDU(const NoeudEN* n) {
  if (!n) return false;
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return true;
  if (Nom(suivant) || suivant->EstTraitDUnion() || Adj(suivant) || EstExactement(suivant, u"$")) return false;
  if (ClitiquePoss(suivant) || Est(suivant, u"'s")) return false;
  if (GuilOuvrant(suivant) && Nom(Suivant(suivant))) return false;
  // "the UK and US markets": the noun comes after the coordination
  if ((ConjonctionCoordination(suivant) || EstExactement(suivant, u"/")) && Suivant(suivant, 2) &&
      Nom(Suivant(suivant, 2))) {
    return false;
  }
  return true;
}

bool UKPasSuiviDeNomNiTDU(const NoeudEN* n) { return UK(n) && PasSuiviDeNomNiTDU(n); }

bool USAPasSuiviDeNomNiTDU(const NoeudEN* n) {
  return USA(n) && PasSuiviDeNomNiTDU(n) && !EstExactement(Precedent(n), u"Today");
}

bool EUPasSuiviDeNomNiTDU(const NoeudEN* n) { return EstExactement(n, u"EU") && PasSuiviDeNomNiTDU(n); }

// The span is the noun: "car" gives "a car", "umbrella" gives "an umbrella".
bool InsereAOuAn(CorrectionCandidate& c) {
  const NoeudEN* mot = c.premier;
  return mot && c.Remplace(Joins({mot->DonneArticleAOuAn(), u" ", MotDe(mot)}));
}

namespace {

constexpr MessageFixe kMessagesFixes[] = {
    {"MsgArticleManquantDevantNomComptableSing", u"Singular countable nouns should have a determiner.", Niveau::Certain,
     CodeErreur::EN_MissingArticle, Guide::Gram_IndefiniteArticleRules, Regroupement::Article},
};

}  // namespace

void EnregistreArticles(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdjSuperlatif, UK, USA, PasSuiviDeNomNiTDU, UKPasSuiviDeNomNiTDU, USAPasSuiviDeNomNiTDU,
             EUPasSuiviDeNomNiTDU, InsereAOuAn);
  registre.Ajoute(kMessagesFixes);
}

}  // namespace parlix
