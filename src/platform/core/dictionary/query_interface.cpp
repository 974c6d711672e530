/*
 * Answers questions about words by gathering forms from the main and personal dictionaries and
 * turning them into word results. The list queries share one path, though some skip a step:
 * gather, filter, sort, then keep one result for each word or spelling. The order matters, because
 * the removal of duplicates keeps the first form it meets and the limit cuts off what follows.
 */
#include "platform/core/dictionary/query_interface.h"

#include <algorithm>

#include "platform/core/dictionary/spelling.h"

namespace parlix {
namespace {

using rdico::Formes;
using rdico::InterfaceRechercheDico;
using rdico::PtrForme;

constexpr rdico::Option kLarge = rdico::MalgrayCasse | rdico::MalgrayAccent | rdico::MalgrayVariante;

void Trie(Formes& formes, const rdico::CompareInfoFormeDico& ordre) {
  std::stable_sort(formes.begin(), formes.end(),
                   [&](const PtrForme& a, const PtrForme& b) { return ordre.EstAvant(*a, *b); });
}

}  // namespace

// The main dictionary comes first and duplicates stay in, so where a stable sort finds a tie, or
// where none is done, its form is the one that UnParGraphie keeps.
Formes InterfaceAnalexImpl::ChercheDansTous(const std::function<Formes(const InterfaceRechercheDico&)>& cherche) const {
  Formes formes = cherche(DonneRechercheDico());
  for (const auto& dico : DonneGestionnaireRecherche().DonneDicosPersos()) {
    const Formes personnelles = cherche(*dico);
    formes.insert(formes.end(), personnelles.begin(), personnelles.end());
  }
  return formes;
}

// With a limit of 2, the spellings a, a, b, c give a and b: the second a is skipped without
// counting. Spellings are compared exactly, capitals included. The set holds views into the forms,
// which `formes` keeps alive.
ListeMotsResultat InterfaceAnalexImpl::UnParGraphie(const Formes& formes, int limite) const {
  ListeMotsResultat mots;
  std::set<Vue> graphies;
  for (const PtrForme& forme : formes) {
    if (limite > 0 && std::ssize(mots) >= limite) break;
    if (graphies.insert(forme->DonneForme()).second) mots.push_back(CreeMotResultatPourForme(forme));
  }
  return mots;
}

ListeMotsResultat InterfaceAnalexImpl::DonneListeMotsSansRecuperation(Vue texte) const {
  Formes formes = DonneGestionnaireRecherche().Cherche(SansBlancs(texte), kLarge);
  Trie(formes, *CreeCompareInfoFormeDico(SansBlancs(texte)));
  ListeMotsResultat mots;
  // A number identifies a word only together with its dictionary. As the forms are already sorted,
  // the best one of each word stands for it.
  std::set<std::pair<int, std::uint32_t>> vus;
  for (const PtrForme& forme : formes) {
    if (vus.emplace(forme->DonneIdentDico(), forme->DonneNoMot()).second)
      mots.push_back(CreeMotResultatPourForme(forme));
  }
  return mots;
}

MotResultat InterfaceAnalexImpl::DonneMotLePlusPertinent(Vue texte) const {
  ListeMotsResultat mots = DonneListeMotsSansRecuperation(texte);
  return mots.empty() ? nullptr : std::move(mots.front());
}

ListeMotsResultat InterfaceAnalexImpl::DonneListeHomographes(const MotResultatImpl& mot) const {
  ListeMotsResultat mots = DonneListeMotsSansRecuperation(mot.FormeCanonique());
  // The search also finds words that merely have this spelling among their inflections: for the
  // noun "porte", the verb "porter" is dropped because its own base form differs.
  std::erase_if(mots, [&](const MotResultat& autre) {
    return autre->MotEquivalent(mot) || autre->FormeCanonique() != mot.FormeCanonique();
  });
  return mots;
}

ListeMotsResultat InterfaceAnalexImpl::DonneListeMotsProches(Vue texte, int limite) const {
  // The search is not given `limite`, since the filter and the removal of duplicate spellings may
  // discard readings afterwards. Its order is kept as it comes.
  constexpr int kNbLecturesMax = 1000;
  const rdico::OptionsRecherche options(kLarge | rdico::AvecRecuperation | rdico::NePasInclureFormesSpeciales,
                                        kNbLecturesMax);
  Formes formes = DonneGestionnaireRecherche().Cherche(SansBlancs(texte), options);
  std::erase_if(
      formes, [](const PtrForme& forme) { return !forme->EstAcceptablePourTypeDico(rdico::eTypeDico::Propositions); });
  return UnParGraphie(formes, limite);
}

ListeMotsResultat InterfaceAnalexImpl::DonnePropositions(Vue debut, int limite) const {
  Formes formes = ChercheDansTous([&](const auto& dico) { return dico.DonneMotsCommencant(debut, kLarge); });
  // Each dictionary's answers arrive as a block, so the limit must wait for this sort, or better
  // words could be cut.
  Trie(formes, rdico::CompareInfoFormeDico(debut));
  return UnParGraphie(formes, limite);
}

ListeMotsResultat InterfaceAnalexImpl::DonneListeJokers(Vue patron, int limite) const {
  return UnParGraphie(ChercheDansTous([&](const auto& dico) {
                        // The limit applies to each dictionary, then to the joined list: if two
                        // give 10 forms each, 20 are joined and at most 10 spellings come out.
                        return dico.DonneMotsAvecJoker(patron, {kLarge, limite});
                      }),
                      limite);
}

ListeMotsResultat InterfaceAnalexImpl::DonneListeAnagrammes(Vue texte, int limite) const {
  Formes formes = ChercheDansTous([&](const auto& dico) { return dico.DonneMotsAnagrammes(texte); });
  // Drops the query itself whatever its capitals or accents: for "chien", "Chien" goes and "niche"
  // stays.
  std::erase_if(
      formes, [&](const PtrForme& forme) { return rdico::CorrespondSelonOptions(forme->DonneForme(), texte, kLarge); });
  Trie(formes, rdico::CompareInfoFormeDico(texte));
  return UnParGraphie(formes, limite);
}

std::vector<ResumesDicos::Resume> InterfaceAnalexImpl::DonneResumesPourMot(const MotResultatImpl& mot) const {
  // The summaries are sought by number alone, and another dictionary could give the same number to
  // a different word.
  if (!mot.EstDuDicoPrincipal()) return {};
  return DonneGestionnaireResumes().DonneResumesPourNoMot(mot.NoMot());
}

ChaineN InterfaceAnalexImpl::DonneResumePourMotEtOuvrage(const MotResultatImpl& mot,
                                                         ResumesDicos::eTypeDictionnaire type,
                                                         std::uint8_t indiceSens) const {
  if (!mot.EstDuDicoPrincipal()) return {};
  return DonneGestionnaireResumes().DonneResumePourNoMot(mot.NoMot(), type, indiceSens);
}

ListeMotsResultat InterfaceAnalexImpl::DonneListeMotsResultatPourCombi(Vue texte) const {
  ListeMotsResultat mots = DonneListeMotsSansRecuperation(texte);
  // Either mark is enough to leave a word out.
  std::erase_if(
      mots, [](const MotResultat& mot) { return mot->EstHorsDico() || mot->MasqueFormat().A(FormatMot::HorsDico); });
  return mots;
}

}  // namespace parlix
