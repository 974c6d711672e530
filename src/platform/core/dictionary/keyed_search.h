// The searches of a dictionary whose forms are filed under the keys of an automaton.
#pragma once

#include "platform/core/dictionary/recovery.h"
#include "platform/core/dictionary/search.h"

namespace parlix::rdico {

class RechercheDicoImpl : public InterfaceRechercheDico {
 public:
  Formes ChercheMots(std::span<const Vue> mots, const OptionsRecherche& options) const override;
  Formes ChercheMotsCommencant(std::span<const Vue> prefixes, const OptionsRecherche& options) const override;
  Formes ChercheMotsAvecJoker(std::span<const Vue> patrons, const OptionsRecherche& options,
                              const DelegueInterruptionRecherche& interruption) const override;
  Formes ChercheMotsAnagrammes(std::span<const Vue> mots, const OptionsRecherche& options) const override;
  void ChercheDansTexte(Vue texte, const OptionsRecherche& options, std::vector<FormeSituee>& formes) const override;

  // The search keys of all the spellings.
  virtual const AutomateAcycliqueMin& DonneAutomate() const = 0;
  // The most frequent first.
  virtual std::span<const PtrForme> DonneFormesPourNoCle(std::uint32_t noCle) const = 0;
  // The same, for a search that copies what it keeps: the forms may have been decoded for the occasion, and then live
  // as long as `garde`. The spelling recovery reaches far more keys than a text has words.
  struct FormesPassageres {
    std::span<const PtrForme> formes;
    std::shared_ptr<const void> garde;
  };
  virtual FormesPassageres DonneFormesPassageresPourNoCle(std::uint32_t noCle) const {
    return {DonneFormesPourNoCle(noCle), nullptr};
  }
  // The numbers of the keys made of these sorted letters.
  virtual std::vector<std::uint32_t> DonneNosClesPourAnagramme(Vue lettres) const = 0;
  // The numbers, dates, addresses... of a text whose token boundaries are given.
  virtual std::vector<FormeSituee> DonneFormesSpeciales(Vue texte, const std::vector<int>& frontieres) const;
  virtual std::unique_ptr<RecuperationForme> CreeRecuperationForme() const;

 private:
  void ChercheMotExact(Vue mot, const OptionsRecherche& options, Formes& resultats) const;
  void ChercheMotAvecRecuperation(Vue mot, const OptionsRecherche& options, Formes& resultats) const;
  void AjouteFormesSpeciales(Vue mot, const OptionsRecherche& options, Formes& resultats) const;
};

// Appends the acceptable ones among `candidates`, the forms of one key, that spell `texte`. The likeliest comes first:
// the order is that of frequency, but favours the forms that have the very capitals of the text.
void AjouteFormesCorrespondantes(std::span<const PtrForme> candidates, Vue texte, const OptionsRecherche& options,
                                 Formes& resultats);

// Copies that carry their bounds.
Formes CopieAvecBornes(const std::vector<FormeSituee>& formes);

}  // namespace parlix::rdico
