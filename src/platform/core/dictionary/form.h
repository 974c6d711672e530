// One spelling of one dictionary word, as far as it does not depend on the language.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/dictionary/options.h"
#include "platform/core/language.h"
#include "platform/tools/string.h"

namespace parlix::rdico {

inline constexpr std::uint8_t kIdentDicoPrincipal = 0xFE;
inline constexpr std::uint8_t kIdentDicoInconnu = 0xFF;

// The spelling and the base form of a form in one run of characters: the base form is the beginning of the spelling
// where it can be ("walked", "walk"; "Paris", "Paris"), else it follows it ("geese", "goose"). Tens of thousands of
// forms are kept after a long text; two strings with their own buffers took 64 bytes and up to two blocks of the heap.
// A form that the dictionary keeps has its characters in the block of its key, which outlives it; any other form,
// and every copy, owns them.
class TextesForme {
 public:
  TextesForme() = default;
  TextesForme(const TextesForme& autre) { Mets(autre.Forme(), autre.Canonique()); }
  TextesForme(TextesForme&& autre) noexcept { Prends(autre); }
  TextesForme& operator=(const TextesForme& autre) {
    if (this != &autre) Mets(autre.Forme(), autre.Canonique());
    return *this;
  }
  TextesForme& operator=(TextesForme&& autre) noexcept {
    if (this != &autre) {
      Libere();
      Prends(autre);
    }
    return *this;
  }
  ~TextesForme() { Libere(); }

  Vue Forme() const { return {texte_, longueurForme_}; }
  Vue Canonique() const { return {texte_ + (canoniqueApres_ ? longueurForme_ : 0), longueurCanonique_}; }
  std::size_t Longueur() const {
    return canoniqueApres_ ? std::size_t{longueurForme_} + longueurCanonique_ : std::size_t{longueurForme_};
  }
  // Of either text, in characters.
  static constexpr std::size_t kLongueurMax = (std::uint32_t{1} << 31) - 1;

  // Either view may lie in this one's characters.
  void Mets(Vue forme, Vue canonique);
  // Copies the characters to `place`, which holds Longueur() of them and outlives this, and owns none.
  void Loge(char16_t* place);

 private:
  void Libere() {
    if (propre_) delete[] texte_;
    texte_ = nullptr;
    propre_ = false;
  }
  void Prends(TextesForme& autre) {
    texte_ = std::exchange(autre.texte_, nullptr);
    longueurForme_ = autre.longueurForme_;
    propre_ = autre.propre_;
    longueurCanonique_ = autre.longueurCanonique_;
    canoniqueApres_ = autre.canoniqueApres_;
    autre.longueurForme_ = autre.propre_ = autre.longueurCanonique_ = autre.canoniqueApres_ = 0;
  }

  // Sixteen bytes in all: a pointer and two lengths, with a bit beside each.
  const char16_t* texte_ = nullptr;
  std::uint32_t longueurForme_ : 31 = 0;
  std::uint32_t propre_ : 1 = 0;  // the characters are this one's, else the block's of the dictionary
  std::uint32_t longueurCanonique_ : 31 = 0;
  std::uint32_t canoniqueApres_ : 1 = 0;  // the base form follows the spelling, else begins it
};
static_assert(sizeof(TextesForme) == 16);

// The forms of a dictionary are decoded once and shared, read-only, by every thread. A search that has something to
// say about one (a distance, bounds, a relevance) says it on a copy.
class InfoFormeDico {
 public:
  virtual ~InfoFormeDico() = default;
  virtual std::shared_ptr<InfoFormeDico> Copie() const = 0;

  // The form as the dictionary writes it: "geese", "Paris". Both names give the same text. A view of the form's own
  // text: a change of the form's texts moves it.
  Vue DonneForme() const { return textes_.Forme(); }
  Vue DonneGraphie() const { return textes_.Forme(); }
  void MetsForme(Vue forme) { textes_.Mets(forme, textes_.Canonique()); }
  // The base form of the same spelling variant: "goose".
  Vue DonneFormeCanonique() const { return textes_.Canonique(); }
  void MetsFormeCanonique(Vue forme) { textes_.Mets(textes_.Forme(), forme); }
  void MetsFormeEtFormeCanonique(Vue forme, Vue canonique) { textes_.Mets(forme, canonique); }
  // How many characters the two texts take, and where a form that the dictionary keeps has them: `place` holds as
  // many and outlives the form, whose copies own theirs.
  std::size_t DonneLongueurTextes() const { return textes_.Longueur(); }
  void LogeTextes(char16_t* place) { textes_.Loge(place); }
  // What a longer form of the same word adds to this one, in a list of completions.
  const ChaineN& DonneComplementForme() const {
    static const ChaineN kAucun;
    return situation_ ? situation_->complement : kAucun;
  }
  void MetsComplementForme(Vue complement) {
    if (situation_ || !complement.empty()) Situation().complement.assign(complement);
  }

  // 0 for a special form.
  std::uint32_t DonneNoMot() const { return noMot_; }
  std::uint32_t DonneNoMotRegroupement() const { return noMot_; }
  void MetsNoMot(std::uint32_t noMot) { noMot_ = noMot; }
  // Of this form, from 1 to 100; 0 when unknown.
  int DonneFrequence() const { return frequence_; }
  void MetsFrequence(int frequence) { frequence_ = static_cast<std::uint16_t>(frequence); }

  // The recovery level: 0 for a form found as written, more for a more distant spelling.
  int DonneDistance() const { return distance_; }
  void MetsDistance(int distance) { distance_ = static_cast<std::uint8_t>(distance); }
  // The cost of the recovery, of which the distance is the rounded value.
  double DonneScore() const { return situation_ ? situation_->score : 0; }
  void MetsScore(double score) { Situation().score = score; }
  // Bounds in the searched text. Only the copies that a search with AnalyseLexicale or AnalyseDePhrase returns, special
  // forms and the set-aside forms of a segmentation have them; the readings of a node do not.
  int DonneDebut() const { return situation_ ? situation_->debut : 0; }
  void MetsDebut(int debut) { Situation().debut = debut; }
  int DonneFin() const { return situation_ ? situation_->fin : 0; }
  void MetsFin(int fin) { Situation().fin = fin; }
  std::uint32_t DonnePertinence() const { return situation_ ? situation_->pertinence : 0; }
  void MetsPertinence(std::uint32_t pertinence) { Situation().pertinence = pertinence; }
  int DonneNoSens() const { return noSens_; }
  void MetsNoSens(int noSens) { noSens_ = static_cast<std::uint8_t>(noSens); }

  virtual eLangue DonneLangue() const = 0;
  virtual std::uint8_t DonneIdentDico() const = 0;
  virtual int DonneFrequenceMot() const = 0;
  // "pl. n."
  virtual ChaineN DonneLibelleCategorieForme() const = 0;
  // "n."
  virtual ChaineN DonneAbreviationCategorie() const = 0;
  virtual bool EstFormeCanonique() const = 0;
  virtual bool EstFormeSpeciale() const = 0;
  virtual bool EstAcceptablePourTypeDico(eTypeDico type) const = 0;
  virtual bool EstAcceptableSelonOptions(eTypeDico type, const OptionsRecherche& options) const = 0;
  // The one form that stands for `groupe`, the forms of one word that complete `requete`; this form is its first.
  virtual std::shared_ptr<const InfoFormeDico> FusionneGroupeFormes(
      const std::vector<std::shared_ptr<const InfoFormeDico>>& groupe, Vue requete) const = 0;

 protected:
  InfoFormeDico() = default;
  InfoFormeDico(const InfoFormeDico& autre)
      : noMot_(autre.noMot_),
        frequence_(autre.frequence_),
        distance_(autre.distance_),
        noSens_(autre.noSens_),
        textes_(autre.textes_),
        situation_(autre.situation_ ? std::make_unique<SituationForme>(*autre.situation_) : nullptr) {}
  InfoFormeDico(InfoFormeDico&&) = default;
  InfoFormeDico& operator=(const InfoFormeDico& autre) {
    noMot_ = autre.noMot_;
    frequence_ = autre.frequence_;
    distance_ = autre.distance_;
    noSens_ = autre.noSens_;
    textes_ = autre.textes_;
    if (this != &autre) situation_ = autre.situation_ ? std::make_unique<SituationForme>(*autre.situation_) : nullptr;
    return *this;
  }
  InfoFormeDico& operator=(InfoFormeDico&&) = default;

 private:
  std::uint32_t noMot_ = 0;
  std::uint16_t frequence_ = 0;
  std::uint8_t distance_ = 0;
  std::uint8_t noSens_ = 0;
  TextesForme textes_;
  // What only the copies that a search hands out carry: the dictionary keeps each of its forms decoded, tens of
  // thousands after a long text, and these would add a fifth to each.
  struct SituationForme {
    ChaineN complement;
    double score = 0;
    int debut = 0;
    int fin = 0;
    std::uint32_t pertinence = 0;
  };
  SituationForme& Situation() {
    if (!situation_) situation_ = std::make_unique<SituationForme>();
    return *situation_;
  }
  std::unique_ptr<SituationForme> situation_;
};

using PtrForme = std::shared_ptr<const InfoFormeDico>;
using Formes = std::vector<PtrForme>;

// A form found in a text, from `debut` up to `fin`.
struct FormeSituee {
  PtrForme forme;
  int debut = 0;
  int fin = 0;
};

}  // namespace parlix::rdico
