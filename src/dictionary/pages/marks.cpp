/*
 * Turns label numbers into the records that a page displays, with name, title, explanation, kind
 * and link. RemplisMarqueEN fills one record, and DonneMarquesAffichees does so for a list. A
 * domain label links to a dictionary word, which DonneInfoMotMarqueEN searches for once and keeps
 * in a map shared by its callers behind a mutex. Another label links to its guide article when it
 * has one.
 */
#include "dictionary/pages/marks.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "dictionary/form.h"
#include "platform/core/markup.h"

namespace parlix {
namespace {

using enum Marque;

constexpr Marque kNommeesParUnAdjectif[] = {ANC, COOK, LEGAL, MEDANAT, TECHN};
// Their names are no single word of the dictionary.
constexpr std::pair<Marque, Vue> kMotsDeRemplacement[] = {{PERFART, u"arts"},   {ANC, u"ancient"},
                                                          {IDIOMS, u"idiom"},   {MEDANAT, u"medical"},
                                                          {SOCSCI, u"science"}, {EARTHSCI, u"science"}};

typInfoMotMarqueEN ChercheMotPourMarque(Marque marque) {
  const Categorie categorie = std::ranges::count(kNommeesParUnAdjectif, marque) > 0 ? Categorie::Adj : Categorie::Noun;
  ChaineN mot = DonneNomMarque(marque);
  for (const auto& [remplacee, remplacant] : kMotsDeRemplacement) {
    if (remplacee == marque) mot = remplacant;
  }
  const ListeFormesDico formes = ChercheFormes(mot.NettoieBlancs(), rdico::MalgrayCasse);
  const bool aUneCanonique = std::ranges::any_of(formes, [](const FormeDico& f) { return f->EstFormeCanonique(); });
  FormeDico choix;
  // When a form is canonical, the others are passed over. The strict comparison keeps the first of
  // equals: frequencies 40, 55, 55 give the second form.
  for (const FormeDico& forme : formes) {
    if (!forme->EstDuDicoPrincipal() || forme->DonneCategorie() != categorie) continue;
    if (aUneCanonique && !forme->EstFormeCanonique()) continue;
    if (!choix || forme->DonneFrequenceMot() > choix->DonneFrequenceMot()) choix = forme;
  }
  if (!choix) return {};
  const IdentificateurMot identificateur{.noMot = choix->DonneNoMot(),
                                         .noCateg = static_cast<int>(categorie),
                                         .graphie = mot.Minusculise(),
                                         .prefixe = {},
                                         .suffixe = {},
                                         .locution = {}};
  return {choix->DonneNoMot(), categorie, mot, identificateur.FragmentEncoday()};
}

// The order decides for a label that fits several tests, and Domaine is also the fallback.
SorteMarque SortePour(Marque marque) {
  if (EstMarqueQualificatif(marque)) return SorteMarque::Qualificatif;
  if (EstMarqueDomaine(marque)) return SorteMarque::Domaine;
  if (EstMarqueUsage(marque)) return SorteMarque::Usage;
  return EstMarqueMiseEnGarde(marque) ? SorteMarque::MiseEnGarde : SorteMarque::Domaine;
}

}  // namespace

const typInfoMotMarqueEN& DonneInfoMotMarqueEN(Marque marque) {
  static std::mutex gMutexInfoMotsMarquesEN;
  static std::map<Marque, typInfoMotMarqueEN> gInfoMotsMarquesEN;
  // The lock is held through the search, so a label is searched for once, even if nothing is
  // found. The search must not come back here, as the mutex is not recursive. The reference
  // returned stays valid after the lock because a map does not move its elements.
  const std::lock_guard verrou(gMutexInfoMotsMarquesEN);
  const auto connue = gInfoMotsMarquesEN.find(marque);
  if (connue != gInfoMotsMarquesEN.end()) return connue->second;
  return gInfoMotsMarquesEN.emplace(marque, ChercheMotPourMarque(marque)).first->second;
}

void RemplisMarqueEN(Marque marque, InfoMarque& info) {
  info.noMarque = static_cast<std::uint16_t>(marque);
  info.nom = DonneNomMarque(marque);
  info.titre = DonneTitreMarque(marque).empty() ? DonneNomMarque(marque) : DonneTitreMarque(marque);
  info.explication = DonneExplicationMarque(marque);
  info.sorte = SortePour(marque);
  // Set but not cleared here, like href, so info should arrive fresh, as it does from
  // emplace_back.
  if (EstMarqueInjurieuse(marque)) info.injurieuse = true;
  if (info.sorte == SorteMarque::Domaine) {
    info.href = CreeHrefMot(DonneInfoMotMarqueEN(marque).fragment);
  } else if (const int noArticle = DonneNoArticleGuideMarque(marque)) {
    info.href = CreeHrefGuides(eLangue::Anglais, noArticle);
  }
}

ListeMarques DonneMarquesAffichees(const std::vector<Marque>& marques) {
  ListeMarques infos;
  for (Marque marque : marques) RemplisMarqueEN(marque, infos.emplace_back());
  return infos;
}

}  // namespace parlix
