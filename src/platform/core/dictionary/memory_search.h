// A small dictionary held in memory, such as a personal one. It never changes: to edit it, build another.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/core/dictionary/keyed_search.h"

namespace parlix::rdico {

// What a language makes for the search of glossaries and personal dictionaries.
class RechercheDicoGlossairePourLangue {
 public:
  virtual ~RechercheDicoGlossairePourLangue() = default;
  virtual std::shared_ptr<InfoFormeDico> CreeInfoFormePourForme(Vue graphie) const = 0;
  virtual std::unique_ptr<RecuperationForme> CreeRecuperationForme() const = 0;
};

class RechercheDicoEnMemoire final : public RechercheDicoImpl {
 public:
  // What makes the forms of a key when a search first reaches it, for a dictionary too large to hold all its forms:
  // a search reaches only the few keys near the words of a text.
  class Source {
   public:
    virtual ~Source() = default;
    // The forms of the key, marked with the dictionary's ident, in a fixed order.
    virtual Formes CreeFormes(std::uint32_t noCle, Vue cle) const = 0;
    // The key of the canonical form of a word; none for a number that no word has.
    virtual std::optional<ChaineN> DonneCleDuMot(std::uint32_t noMot) const = 0;
    virtual ChaineN DonneDefinition(std::uint32_t noMot) const = 0;
  };

  // `formes` has one form for each spelling of each word, already marked with `ident`. Without a language the recovery
  // knows only the slips common to all.
  RechercheDicoEnMemoire(std::uint8_t ident, Vue uuid, Vue nom, const Formes& formes,
                         std::shared_ptr<const RechercheDicoGlossairePourLangue> langue = nullptr);
  // `cles`, sorted and without duplicates, are the keys of the forms that `source` makes.
  RechercheDicoEnMemoire(std::uint8_t ident, Vue uuid, Vue nom, const std::vector<ChaineN>& cles,
                         std::unique_ptr<const Source> source,
                         std::shared_ptr<const RechercheDicoGlossairePourLangue> langue = nullptr);
  RechercheDicoEnMemoire(const RechercheDicoEnMemoire&) = delete;
  RechercheDicoEnMemoire& operator=(const RechercheDicoEnMemoire&) = delete;

  std::uint8_t IdentDico() const override { return ident_; }
  ChaineN DonneIdentifiant() const override { return uuid_; }
  ChaineN DonneNom() const override { return nom_; }
  // It has no indexes of criteria, and answers nothing.
  ResultatsRechercheAvancee ExecuteRechercheAvancee(const CritereRechercheAvancee& requete,
                                                    const OptionsRecherche& options,
                                                    const DelegueInterruptionRecherche& interruption) const override;
  PtrForme DonneInfoFormePourNoMot(std::uint32_t noMot) const override;
  // Before the dictionary is shared.
  void MetsDefinition(std::uint32_t noMot, Vue definition) { definitions_[noMot] = definition; }
  ChaineN DonneDefinition(std::uint32_t noMot) const;

  const AutomateAcycliqueMin& DonneAutomate() const override { return automate_; }
  std::span<const PtrForme> DonneFormesPourNoCle(std::uint32_t noCle) const override;
  // Of a source, made for the occasion unless a search has already kept them.
  FormesPassageres DonneFormesPassageresPourNoCle(std::uint32_t noCle) const override;
  std::vector<std::uint32_t> DonneNosClesPourAnagramme(Vue lettres) const override;
  std::unique_ptr<RecuperationForme> CreeRecuperationForme() const override;

 private:
  std::uint8_t ident_;
  ChaineN uuid_;
  ChaineN nom_;
  std::shared_ptr<const RechercheDicoGlossairePourLangue> langue_;
  std::vector<Formes> formes_;  // by key
  // Made from the source, each at its first use: a text reaches few keys of a large dictionary.
  std::unique_ptr<const Source> source_;
  mutable std::mutex mutexDifferees_;
  mutable std::map<std::uint32_t, Formes> differees_;
  std::map<std::uint32_t, ChaineN> definitions_;
  FluxSortie image_;
  AutomateAcycliqueMin automate_;
};

}  // namespace parlix::rdico
