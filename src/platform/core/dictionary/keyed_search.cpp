/*
 * Looks words up through their keys in an automaton, then tests the forms of each key against the
 * options, since a key can lead to forms that the options refuse. ChercheMots picks the path:
 * analysis of a running text, recovery of near spellings, or exact search; the last two can be
 * followed by special forms. Completions, patterns and anagrams differ in how they find their
 * keys. The dictionary's forms are shared, so a form that needs bounds, a distance or another case
 * is copied before it is changed.
 */
#include "platform/core/dictionary/keyed_search.h"

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_set>

#include "platform/core/dictionary/lexical_analysis.h"
#include "platform/core/dictionary/spelling.h"

namespace parlix::rdico {
namespace {

constexpr std::size_t kSansLimite = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kNbSuggestionsParDefaut = 20;

std::size_t Limite(const OptionsRecherche& options, std::size_t parDefaut) {
  // Zero leaves the choice to the caller: 20 for a recovery, no limit for the other searches.
  return options.maxMotsATrouver > 0 ? options.maxMotsATrouver : parDefaut;
}

int BudgetPourLongueur(int longueur) { return longueur < 2 ? 0 : longueur < 4 ? 2 : longueur < 15 ? 6 : 10; }

CodeCasse CodeCasseDemande(Vue mot, const OptionsRecherche& options) {
  return options.A(NePasDeMinusculiseSelonVedette) ? CodeCasse::Inchangee : DonneCodeCasse(mot);
}

// The readings of one spelling that the recovery reached.
struct Suggestion {
  // The span and `graphie` point into forms that `garde` keeps alive, so they must not outlast it.
  std::span<const PtrForme> formesDeLaCle;
  std::shared_ptr<const void> garde;  // of the forms
  Vue graphie;
  int cout;
  int rang;  // among the suggestions of one level, the lowest first
};

// A common word a little further away is likelier than a rare one, and a name is unlikely for a word in lower case.
int RangDeSuggestion(Vue mot, const InfoFormeDico& forme, int cout) {
  constexpr int kSurcoutMajuscule = 12;
  const bool ajouteMajuscule = CommenceParMajuscule(forme.DonneForme()) && !CommenceParMajuscule(mot);
  // For "bill" at a cost of 2, "Bill" with a frequency of 60 ranks 2 * (2 + 12) - 60 = -32, behind
  // "till" with a frequency of 40 at 2 * 2 - 40 = -36.
  return 2 * (cout + (ajouteMajuscule ? kSurcoutMajuscule : 0)) - forme.DonneFrequence();
}

std::vector<Suggestion> DonneSuggestions(const RechercheDicoImpl& dico, Vue mot, const OptionsRecherche& options) {
  const std::unique_ptr<RecuperationForme> recuperation = dico.CreeRecuperationForme();
  const int budget = BudgetPourLongueur(Longueur(mot));
  recuperation->MetsBudget(options.niveauMax > 0 ? std::min(budget, options.niveauMax) : budget);
  const OptionsRecherche malgrayCasse = options.Avec(MalgrayCasse | MalgrayVariante);
  std::vector<Suggestion> suggestions;
  for (const FormeRecuperee& cle : recuperation->FormesPour(dico.DonneAutomate(), CleDeRecherche(mot))) {
    const auto [formes, garde] = dico.DonneFormesPassageresPourNoCle(cle.no);
    const std::size_t premiere = suggestions.size();
    for (const PtrForme& forme : formes) {
      const Vue graphie = forme->DonneForme();
      const auto memeGraphie = [&](const Suggestion& autre) { return autre.graphie == graphie; };
      // Forms of a key that are spelled alike make one suggestion; ChercheMotAvecRecuperation goes
      // through the key's forms again to find them.
      if (std::any_of(suggestions.begin() + premiere, suggestions.end(), memeGraphie)) continue;
      // A key reached at no cost may still have a form that differs from the word by more than
      // case or variant. It is charged kCoutParNiveau, so that it does not pass for the word as
      // written.
      const bool autresAccents = cle.cout == 0 && !CorrespondSelonOptions(graphie, mot, malgrayCasse);
      const int cout = autresAccents ? kCoutParNiveau : cle.cout;
      suggestions.push_back({formes, garde, graphie, cout, RangDeSuggestion(mot, *forme, cout)});
    }
  }
  // The level comes first, so a frequent word cannot pass one of a nearer level; the rank decides
  // only within a level.
  std::stable_sort(suggestions.begin(), suggestions.end(), [](const Suggestion& a, const Suggestion& b) {
    return std::pair(NiveauPourCout(a.cout), a.rang) < std::pair(NiveauPourCout(b.cout), b.rang);
  });
  return suggestions;
}

}  // namespace

void AjouteFormesCorrespondantes(std::span<const PtrForme> candidates, Vue texte, const OptionsRecherche& options,
                                 Formes& resultats) {
  // "He" that opens a sentence is the pronoun before it is helium, but "bill" is never the name first.
  constexpr int kPrimeMajuscule = 15, kPrimeMinuscule = 200;
  // Frequencies go up to 100, so 200 puts an exact "bill" ahead of "Bill" whatever their
  // frequencies, while 15 leaves "he" at 90 ahead of "He" at 20, which weighs 35.
  const int prime = CommenceParMajuscule(texte) ? kPrimeMajuscule : kPrimeMinuscule;
  const auto poids = [&](const PtrForme& forme) {
    return forme->DonneFrequence() + (forme->DonneForme() == texte ? prime : 0);
  };
  const eTypeDico type = TypeDicoSelonOptionsRechercheDico(options, eTypeDico::Tout);
  const std::size_t premiere = resultats.size();
  for (const PtrForme& forme : candidates) {
    if (!CorrespondSelonOptions(forme->DonneForme(), texte, options)) continue;
    if (!forme->EstAcceptableSelonOptions(type, options)) continue;
    if (resultats.empty()) resultats.reserve(candidates.size());
    // Moves back past lighter forms only, so equal weights keep the order of the candidates, and
    // not beyond `premiere`, so the results of earlier calls stay in front.
    auto place = resultats.end();
    while (place != resultats.begin() + premiere && poids(place[-1]) < poids(forme)) --place;
    resultats.insert(place, forme);
  }
}

Formes CopieAvecBornes(const std::vector<FormeSituee>& formes) {
  Formes copies;
  copies.reserve(formes.size());
  for (const FormeSituee& situee : formes) {
    std::shared_ptr<InfoFormeDico> copie = situee.forme->Copie();
    copie->MetsDebut(situee.debut);
    copie->MetsFin(situee.fin);
    copies.push_back(std::move(copie));
  }
  return copies;
}

std::vector<FormeSituee> RechercheDicoImpl::DonneFormesSpeciales(Vue, const std::vector<int>&) const { return {}; }

std::unique_ptr<RecuperationForme> RechercheDicoImpl::CreeRecuperationForme() const {
  return std::make_unique<RecuperationGraphiqueForme>();
}

void RechercheDicoImpl::ChercheDansTexte(Vue texte, const OptionsRecherche& options,
                                         std::vector<FormeSituee>& formes) const {
  lex::AnalyseLexicale(*this, texte, options, formes);
}

Formes RechercheDicoImpl::ChercheMots(std::span<const Vue> mots, const OptionsRecherche& options) const {
  if (options.A(AnalyseLexicale | AnalyseDePhrase)) {
    std::vector<FormeSituee> formes;
    // The first element is taken as the whole text; the others are not read.
    if (!mots.empty()) ChercheDansTexte(mots.front(), options, formes);
    return CopieAvecBornes(formes);
  }
  Formes resultats;
  for (Vue mot : mots) {
    if (options.A(AvecRecuperation | AvecRecuperationParRegle)) {
      ChercheMotAvecRecuperation(mot, options, resultats);
    } else {
      ChercheMotExact(mot, options, resultats);
    }
  }
  // Special forms wait until all the words are searched, because AjouteFormesSpeciales adds none
  // for a word that already stands among the results.
  if (!options.A(NePasInclureFormesSpeciales)) {
    for (Vue mot : mots) AjouteFormesSpeciales(mot, options, resultats);
  }
  return resultats;
}

void RechercheDicoImpl::ChercheMotExact(Vue mot, const OptionsRecherche& options, Formes& resultats) const {
  const AutomateAcycliqueMin& automate = DonneAutomate();
  std::optional<AutomateAcycliqueMin::Etat> etat = automate.Racine();
  // Stops as soon as no key begins this way. Ending on a state that is not final means that the
  // word is at most the beginning of a key.
  for (auto c = mot.begin(); etat && c != mot.end(); ++c) etat = automate.Suis(*etat, CleDeRecherche(*c));
  if (!etat || !etat->final) return;

  const std::size_t premiere = resultats.size();
  AjouteFormesCorrespondantes(DonneFormesPourNoCle(etat->no), mot, options, resultats);
  const CodeCasse casse = CodeCasseDemande(mot, options);
  if (casse == CodeCasse::Inchangee) return;
  // Only the forms that this call added take the case of `mot`; those of earlier words keep
  // theirs.
  for (PtrForme& forme : std::span(resultats).subspan(premiere)) {
    const ChaineN graphie = DeMinusculiseChaineSelonCode(forme->DonneForme(), casse);
    if (graphie == forme->DonneForme()) continue;
    std::shared_ptr<InfoFormeDico> copie = forme->Copie();
    copie->MetsForme(graphie);
    forme = std::move(copie);
  }
}

void RechercheDicoImpl::ChercheMotAvecRecuperation(Vue mot, const OptionsRecherche& options, Formes& resultats) const {
  const std::size_t limite = Limite(options, kNbSuggestionsParDefaut);
  const eTypeDico type = TypeDicoSelonOptionsRechercheDico(options, eTypeDico::Suggestions);
  const CodeCasse casse = CodeCasseDemande(mot, options);
  std::unordered_set<std::uint32_t> motsVus;
  for (const Suggestion& suggestion : DonneSuggestions(*this, mot, options)) {
    // Tested between suggestions, so the forms of one spelling stay together and may go past the
    // limit. The count includes what earlier words found.
    if (resultats.size() >= limite) break;
    for (const PtrForme& forme : suggestion.formesDeLaCle) {
      if (forme->DonneForme() != suggestion.graphie || !forme->EstAcceptableSelonOptions(type, options)) continue;
      // Outside Suggestions a word comes out once, from its best-placed suggestion. The test
      // follows the one on acceptability, so a refused form does not use up its word.
      if (type != eTypeDico::Suggestions && !motsVus.insert(forme->DonneNoMot()).second) continue;
      std::shared_ptr<InfoFormeDico> copie = forme->Copie();
      copie->MetsDistance(NiveauPourCout(suggestion.cout));
      copie->MetsScore(static_cast<double>(suggestion.cout) / kCoutParNiveau);
      if (casse != CodeCasse::Inchangee) copie->MetsForme(DeMinusculiseChaineSelonCode(suggestion.graphie, casse));
      resultats.push_back(std::move(copie));
    }
  }
}

void RechercheDicoImpl::AjouteFormesSpeciales(Vue mot, const OptionsRecherche& options, Formes& resultats) const {
  const auto estLeMot = [&](const PtrForme& forme) { return forme->DonneForme() == mot; };
  if (mot.empty() || std::any_of(resultats.begin(), resultats.end(), estLeMot)) return;
  for (FormeSituee& speciale : DonneFormesSpeciales(mot, {0, Longueur(mot)})) {
    resultats.push_back(std::move(speciale.forme));
    // Tested after the addition, so one special form gets in even when the results are already at
    // the limit.
    if (resultats.size() >= Limite(options, kSansLimite)) break;
  }
}

Formes RechercheDicoImpl::ChercheMotsCommencant(std::span<const Vue> prefixes, const OptionsRecherche& options) const {
  if (prefixes.empty()) return {};
  const eTypeDico type = TypeDicoSelonOptionsRechercheDico(options, eTypeDico::Completion);
  // Groups across all prefixes, so a word gives one result even if several reach it. The map runs
  // by word number, which also settles ties in the stable sort below.
  std::map<std::uint32_t, Formes> formesParMot;
  for (Vue prefixe : prefixes) {
    for (const auto& cle : DonneAutomate().FormesCommencant(CleDeRecherche(prefixe), Malgray::Rien)) {
      for (const PtrForme& forme : DonneFormesPourNoCle(cle.no)) {
        // Only as much of the form as the prefix is long is compared: for "wal", the "wal" of
        // "walked".
        const Vue debut = SousVue(forme->DonneForme(), 0, Longueur(prefixe));
        if (CorrespondSelonOptions(debut, prefixe, options) && forme->EstAcceptablePourTypeDico(type)) {
          formesParMot[forme->DonneNoMotRegroupement()].push_back(forme);
        }
      }
    }
  }
  Formes resultats;
  for (const auto& [noMot, groupe] : formesParMot) {
    resultats.push_back(groupe.front()->FusionneGroupeFormes(groupe, prefixes.front()));
  }
  const CompareInfoFormeDico ordre(prefixes.front());
  std::stable_sort(resultats.begin(), resultats.end(),
                   [&](const PtrForme& a, const PtrForme& b) { return ordre.EstAvant(*a, *b); });
  // Cut only after the sort, so that the first in order remain.
  resultats.resize(std::min(resultats.size(), Limite(options, kSansLimite)));
  return resultats;
}

Formes RechercheDicoImpl::ChercheMotsAvecJoker(std::span<const Vue> patrons, const OptionsRecherche& options,
                                               const DelegueInterruptionRecherche& interruption) const {
  const eTypeDico type = TypeDicoSelonOptionsRechercheDico(options, eTypeDico::Listes);
  Formes resultats;
  for (Vue patron : patrons) {
    std::size_t nbCles = 0;
    for (const auto& cle : DonneAutomate().FormesSelonMotif(CleDeRecherche(patron), Malgray::Rien)) {
      // An interruption keeps the forms found so far, those of earlier patterns included.
      if (interruption && interruption()) return resultats;
      const std::size_t avant = resultats.size();
      for (const PtrForme& forme : DonneFormesPourNoCle(cle.no)) {
        if (forme->EstAcceptableSelonOptions(type, options)) resultats.push_back(forme);
      }
      // The limit counts keys that gave a form, anew for each pattern: with a limit of 10, two
      // patterns can give the forms of 20 keys.
      if (resultats.size() > avant && ++nbCles >= Limite(options, kSansLimite)) break;
    }
  }
  return resultats;
}

Formes RechercheDicoImpl::ChercheMotsAnagrammes(std::span<const Vue> mots, const OptionsRecherche& options) const {
  const eTypeDico type = TypeDicoSelonOptionsRechercheDico(options, eTypeDico::Listes);
  Formes resultats;
  for (Vue mot : mots) {
    const ChaineN lettres = TrierLaChainePourAnagrammes(mot);
    if (lettres.empty()) continue;
    std::vector<std::uint32_t> nos = DonneNosClesPourAnagramme(lettres);
    // Sorting through reverse iterators puts the highest numbers first: 3, 9, 5 become 9, 5, 3.
    std::sort(nos.rbegin(), nos.rend());
    for (std::uint32_t no : nos) {
      for (const PtrForme& forme : DonneFormesPourNoCle(no)) {
        if (forme->EstAcceptableSelonOptions(type, options)) resultats.push_back(forme);
      }
    }
  }
  return resultats;
}

}  // namespace parlix::rdico
