// What every dictionary can be asked, and the manager that asks the main and the personal dictionaries together.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/dictionary/form.h"

namespace parlix::rdico {

class CritereRechercheAvancee;
class MotRechercheAvancee;
enum class Critere;
using ResultatsRechercheAvancee = std::vector<std::shared_ptr<const MotRechercheAvancee>>;

// Answers true when the search must stop; may be empty.
using DelegueInterruptionRecherche = std::function<bool()>;

// Any number of threads may search one dictionary at once.
class InterfaceRechercheDico {
 public:
  virtual ~InterfaceRechercheDico() = default;

  virtual std::uint8_t IdentDico() const = 0;
  // "EN", or the UUID of a personal dictionary.
  virtual ChaineN DonneIdentifiant() const = 0;
  virtual ChaineN DonneNom() const = 0;
  virtual bool EstDisponible() const { return true; }

  // Exact or, with a recovery option, tolerant look-up; the nearest spellings come first.
  virtual Formes ChercheMots(std::span<const Vue> mots, const OptionsRecherche& options) const = 0;
  // One form a word, best first for the first prefix.
  virtual Formes ChercheMotsCommencant(std::span<const Vue> prefixes, const OptionsRecherche& options) const = 0;
  // In a pattern "?" stands for one character and "*" for any number.
  virtual Formes ChercheMotsAvecJoker(std::span<const Vue> patrons, const OptionsRecherche& options,
                                      const DelegueInterruptionRecherche& interruption) const = 0;
  virtual Formes ChercheMotsAnagrammes(std::span<const Vue> mots, const OptionsRecherche& options) const = 0;
  // In the order of their spellings.
  virtual ResultatsRechercheAvancee ExecuteRechercheAvancee(const CritereRechercheAvancee& requete,
                                                            const OptionsRecherche& options,
                                                            const DelegueInterruptionRecherche& interruption) const = 0;
  // The values that a criterion of closed values accepts, as a request writes them; empty for an open criterion or a
  // dictionary without criteria.
  virtual std::vector<ChaineN> DonneValeursCritere(Critere) const { return {}; }
  // Appends the forms that lie in `texte` (with AnalyseDePhrase: that begin it), by start and longest first.
  virtual void ChercheDansTexte(Vue texte, const OptionsRecherche& options, std::vector<FormeSituee>& formes) const = 0;
  // The canonical form of a word; null when the dictionary has no such word.
  virtual PtrForme DonneInfoFormePourNoMot(std::uint32_t noMot) const = 0;

  ChaineN DonneMotPourNoMot(std::uint32_t noMot) const;
  Formes DonneMots(Vue mot, const OptionsRecherche& options = {}) const { return ChercheMots({&mot, 1}, options); }
  Formes DonneMotsCommencant(Vue prefixe, const OptionsRecherche& options = {}) const {
    return ChercheMotsCommencant({&prefixe, 1}, options);
  }
  Formes DonneMotsAvecJoker(Vue patron, const OptionsRecherche& options = {}) const {
    return ChercheMotsAvecJoker({&patron, 1}, options, {});
  }
  Formes DonneMotsAnagrammes(Vue mot, const OptionsRecherche& options = {}) const {
    return ChercheMotsAnagrammes({&mot, 1}, options);
  }
};

// The forms that it returns are always written with their dictionary's capitals.
class GestionnaireRechercheDico {
 public:
  using Dico = std::shared_ptr<const InterfaceRechercheDico>;

  static GestionnaireRechercheDico& Global();
  GestionnaireRechercheDico();
  ~GestionnaireRechercheDico();

  // The main dictionary is not owned and must outlive the manager's searches.
  void MetsDicoPrincipal(const InterfaceRechercheDico* dico) { principal_.store(dico, std::memory_order_release); }
  const InterfaceRechercheDico* DonneDicoPrincipal() const { return principal_.load(std::memory_order_acquire); }

  // Replaces the personal dictionary of the same identifier, if any. It waits for the searches in progress.
  void AjouteDicoPerso(Dico dico);
  void RetireDicoPerso(std::uint8_t ident);
  std::vector<Dico> DonneDicosPersos() const;
  bool EstDicoPerso(std::uint8_t ident) const;
  // Null when no dictionary has this identifier.
  Dico DonneDico(std::uint8_t ident) const;
  std::uint8_t IdentPourUUID(Vue uuid) const;  // kIdentDicoInconnu when there is none
  ChaineN UUIDPourIdent(std::uint8_t ident) const;

  Formes Cherche(Vue texte, const OptionsRecherche& options) const;
  Formes ChercheMotDansDicosPersos(Vue mot, const OptionsRecherche& options = {}) const;
  // Cherche with AnalyseLexicale or AnalyseDePhrase, without the cost of copying each form to give it its bounds.
  std::vector<FormeSituee> ChercheDansTexte(Vue texte, const OptionsRecherche& options) const;

 private:
  struct DicosPersos;
  std::atomic<const InterfaceRechercheDico*> principal_{nullptr};
  std::unique_ptr<DicosPersos> persos_;
};

inline GestionnaireRechercheDico::Dico ProxyRechercheDicoIdent(std::uint8_t ident) {
  return GestionnaireRechercheDico::Global().DonneDico(ident);
}

// The order in which the results of a query are listed.
class CompareInfoFormeDico {
 public:
  explicit CompareInfoFormeDico(Vue requete) : requete_(requete) {}
  virtual ~CompareInfoFormeDico() = default;

  const ChaineN& DonneRequete() const { return requete_; }
  // Nearest first, then the query itself, then the most frequent.
  virtual bool EstAvant(const InfoFormeDico& a, const InfoFormeDico& b) const;

 private:
  ChaineN requete_;
};

}  // namespace parlix::rdico
