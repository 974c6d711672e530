#include "rules/library/forms/hyphen_removal.h"

#include "rules/engine/registry.h"
#include "rules/library/forms/rhyming_compounds.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

constexpr Vue kParticules[] = {u"up",     u"down",   u"on",      u"out",   u"in",       u"by",      u"over",
                               u"under",  u"aboard", u"about",   u"above", u"across",   u"after",   u"along",
                               u"around", u"before", u"behind",  u"below", u"beneath",  u"between", u"beyond",
                               u"for",    u"inside", u"near",    u"off",   u"opposite", u"outside", u"past",
                               u"round",  u"since",  u"through", u"within"};

// Prefixes of the compound set that are seldom words of their own, so that a space after them is a slip: not "over",
// "after", "super" or "pro", which are.
constexpr Vue kPrefixesSansMotPropre[] = {u"anti",  u"non",    u"semi",  u"multi", u"pre",    u"inter",   u"intra",
                                          u"ultra", u"pseudo", u"quasi", u"neo",   u"bi",     u"tri",     u"mono",
                                          u"poly",  u"hyper",  u"hypo",  u"socio", u"psycho", u"counter", u"co"};

ChaineN AvecPrefixe(const NoeudEN* prefixe, Vue trait, const NoeudEN* mot) {
  return Joins({prefixe->DonneMot(), trait, mot->DonneMot()});
}

}  // namespace

bool AdvDeriveEnLy(const NoeudEN* n) {
  if (!Est(n, Tag::RB) || !AdvPasAmbiguAdj(n) || !FinitPar(n, u"ly") || n->DonneLongueur() < 5) return false;
  const Vue radical = SansFin(n->DonneMot(), 2);
  auto adjectif = [](Vue mot) { return EstMotDansDico(mot, Categorie::Adj, Flexion::Base); };
  if (adjectif(radical)) return true;                                                    // "beautifully"
  if (DernierCar(radical) == u'i') return adjectif(Joins({SansFin(radical, 1), u"y"}));  // "happily"
  return adjectif(Joins({radical, u"le"}));                                              // "simply"
}

bool AdvNeDevantPasEtreSuiviDeTDU(const NoeudEN* n) {
  return Est(n, u"more") || Est(n, u"most") || Est(n, u"less") || Est(n, u"least") || Est(n, u"very");
}

bool PrefixeAvecTDU(const NoeudEN* n) {
  return Est(n, {Categorie::Prefix, Categorie::CombFormL}) && TerminePar(MotDe(n), u"-");
}

bool PrefixeAvecTDUSuiviDUneEspace(const NoeudEN* n) { return PrefixeAvecTDU(n) && !n->EstCollayAuSuivant(); }

bool PrefixeSepareDeSonMot(const NoeudEN* n) {
  const NoeudEN* mot = Suivant(n);
  if (!MotAmbiguPrefixe(n) || !Parmi(MotDe(n), kPrefixesSansMotPropre, Malgray::Casse) || !Connu(mot)) return false;
  return EstMotDansDico(AvecPrefixe(n, u"-", mot)) || EstMotDansDico(AvecPrefixe(n, u"", mot));
}

bool ParticuleIntransitive(const NoeudEN* n) { return n && Parmi(n->DonneMot(), kParticules, Malgray::Casse); }

bool SoudePrefixeAuMotSuivant(CorrectionCandidate& c) {
  const NoeudEN* mot = c.DonneDeuxiemeNoeud();
  if (!c.premier || !mot) return false;
  for (Vue trait : {u"-", u""}) {
    const ChaineN soude = AvecPrefixe(c.premier, trait, mot);
    if (EstMotDansDico(soude)) return c.Remplace(soude);
  }
  return false;
}

void EnregistreTraitsUnionEnTrop(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, AdvDeriveEnLy, AdvNeDevantPasEtreSuiviDeTDU, PrefixeAvecTDU, PrefixeAvecTDUSuiviDUneEspace,
             PrefixeSepareDeSonMot, ParticuleIntransitive, SoudePrefixeAuMotSuivant);
}

}  // namespace parlix
