/*
 * Lists the dictionary forms that lie between token boundaries of a text, then mixes in the
 * special forms unless the options exclude them. The first pass walks the automaton of keys from
 * each boundary that no blank follows; the second places special forms by binary search, so it
 * needs the first to leave its results in EstAvant order. Both work on the caller's vector from
 * `premiere_` on and leave earlier entries alone.
 */
#include "platform/core/dictionary/lexical_analysis.h"

#include <algorithm>

#include "platform/core/dictionary/spelling.h"
#include "platform/core/text/tokens.h"

namespace parlix::lex {
namespace {

using rdico::FormeSituee;

// [0, 14) comes before [0, 5), and both before [6, 8). Forms with the same bounds compare equal,
// which makes one stretch an equal range.
bool EstAvant(const FormeSituee& a, const FormeSituee& b) {
  return a.debut != b.debut ? a.debut < b.debut : a.fin > b.fin;
}

class Analyse {
 public:
  Analyse(const rdico::RechercheDicoImpl& dico, Vue texte, const rdico::OptionsRecherche& options,
          std::vector<FormeSituee>& formes)
      : dico_(dico),
        texte_(texte),
        options_(options),
        frontieres_(DonneFrontieresJetons(texte)),
        formes_(formes),
        premiere_(formes.size()) {}

  void Execute() {
    formes_.reserve(premiere_ + frontieres_.size() * 2);
    for (std::size_t i = 0; i + 1 < frontieres_.size(); ++i) {
      if (UniCaractere::EstBlanc(texte_[frontieres_[i]])) continue;
      AjouteFormesDepuis(i);
      if (options_.A(rdico::AnalyseDePhrase)) break;
    }
    if (!options_.A(rdico::NePasInclureFormesSpeciales)) AjouteFormesSpeciales();
  }

 private:
  void AjouteFormesDepuis(std::size_t noFrontiere) {
    const AutomateAcycliqueMin& automate = dico_.DonneAutomate();
    const int debut = frontieres_[noFrontiere];
    const std::size_t place = formes_.size();
    std::optional<AutomateAcycliqueMin::Etat> etat = automate.Racine();
    // The walk goes on past each boundary to find phrases, and stops at the first character with
    // which no key continues. The last boundary must be the end of the text, so that the loop ends
    // before the index runs past it.
    for (int fin = debut + 1; fin <= Longueur(texte_); ++fin) {
      etat = automate.Suis(*etat, rdico::CleDeRecherche(texte_[fin - 1]));
      if (!etat) return;
      if (fin != frontieres_[noFrontiere + 1]) continue;
      ++noFrontiere;
      if (!etat->final) continue;
      lectures_.clear();
      rdico::AjouteFormesCorrespondantes(dico_.DonneFormesPourNoCle(etat->no), texte_.substr(debut, fin - debut),
                                         options_, lectures_);
      for (rdico::PtrForme& lecture : lectures_) formes_.push_back({std::move(lecture), debut, fin});
      // A longer stretch goes in front of the shorter ones with the same start: [0, 5) then [0,
      // 14) become [0, 14), [0, 5). `lectures_` keeps its size although its pointers were moved
      // out.
      std::rotate(formes_.begin() + place, formes_.end() - lectures_.size(), formes_.end());
    }
  }

  // "mix" is a word rather than 1009, and "$" has an entry that says more than its shape does. Figures, though, always
  // get the category of their shape, and get it first.
  void AjouteFormesSpeciales() {
    for (FormeSituee& speciale : dico_.DonneFormesSpeciales(texte_, frontieres_)) {
      if (options_.A(rdico::AnalyseDePhrase) && !SansBlancs(texte_.substr(0, speciale.debut)).empty()) continue;
      const Vue graphie = speciale.forme->DonneForme();
      // Sought anew for each special form, since an insertion invalidates the iterators.
      const auto [debut, fin] = std::equal_range(formes_.begin() + premiere_, formes_.end(), speciale, EstAvant);
      if (std::any_of(graphie.begin(), graphie.end(), UniCaractere::EstChiffre)) {
        const auto estDuDico = [](const FormeSituee& autre) { return !autre.forme->EstFormeSpeciale(); };
        formes_.insert(std::find_if(debut, fin, estDuDico), std::move(speciale));
        continue;
      }
      // Only an entry with the same bounds and exactly the same spelling displaces the special
      // form.
      const bool estAuDico = std::any_of(debut, fin, [&](const FormeSituee& autre) {
        return !autre.forme->EstFormeSpeciale() && autre.forme->DonneForme() == graphie;
      });
      if (!estAuDico) formes_.insert(fin, std::move(speciale));
    }
  }

  const rdico::RechercheDicoImpl& dico_;
  Vue texte_;
  const rdico::OptionsRecherche& options_;
  std::vector<int> frontieres_;
  std::vector<FormeSituee>& formes_;
  std::size_t premiere_;
  rdico::Formes lectures_;
};

}  // namespace

void AnalyseLexicale(const rdico::RechercheDicoImpl& dico, Vue texte, const rdico::OptionsRecherche& options,
                     std::vector<FormeSituee>& formes) {
  if (!texte.empty()) Analyse(dico, texte, options, formes).Execute();
}

// An analysis orders only what it appends itself; a vector filled by several needs this to be in
// order as a whole.
void TrieFormesSituees(std::span<FormeSituee> formes) { std::stable_sort(formes.begin(), formes.end(), EstAvant); }

}  // namespace parlix::lex
