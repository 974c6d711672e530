// The search of the main English dictionary, and the order of its results.
#pragma once

#include <memory>
#include <string>

#include "dictionary/form.h"
#include "platform/core/dictionary/keyed_search.h"
#include "platform/core/text/special_forms.h"

namespace parlix {

enum class eTypeCategoriePigeAleatoire;

namespace rdico {

// Its forms are decoded on first use and live as long as it does. No search takes a lock.
class RechercheDicoGrimoireAnglais final : public RechercheDicoImpl {
 public:
  // Maps the forms file of `dossier`; the other files are opened when a search needs them.
  explicit RechercheDicoGrimoireAnglais(const std::string& dossier);
  ~RechercheDicoGrimoireAnglais() override;

  std::uint8_t IdentDico() const override { return kIdentDicoPrincipal; }
  ChaineN DonneIdentifiant() const override { return u"EN"; }
  ChaineN DonneNom() const override { return u"Anglais Zandrel"; }
  // Words are numbered from 1 to this.
  std::uint32_t DonneNbMots() const;
  // The words set apart for the random picks of one type.
  std::vector<std::uint32_t> DonneMotsPourHasard(eTypeCategoriePigeAleatoire type) const;

  ResultatsRechercheAvancee ExecuteRechercheAvancee(const CritereRechercheAvancee& requete,
                                                    const OptionsRecherche& options,
                                                    const DelegueInterruptionRecherche& interruption) const override;
  PtrForme DonneInfoFormePourNoMot(std::uint32_t noMot) const override;
  std::vector<ChaineN> DonneValeursCritere(Critere critere) const override;

  const AutomateAcycliqueMin& DonneAutomate() const override;
  std::span<const PtrForme> DonneFormesPourNoCle(std::uint32_t noCle) const override;
  FormesPassageres DonneFormesPassageresPourNoCle(std::uint32_t noCle) const override;
  std::vector<std::uint32_t> DonneNosClesPourAnagramme(Vue lettres) const override;
  std::vector<FormeSituee> DonneFormesSpeciales(Vue texte, const std::vector<int>& frontieres) const override;
  std::unique_ptr<RecuperationForme> CreeRecuperationForme() const override;

 private:
  struct Structure;
  std::unique_ptr<Structure> structure_;
};

class CompareInfoFormeDicoAnglais final : public CompareInfoFormeDico {
 public:
  using CompareInfoFormeDico::CompareInfoFormeDico;
  // Nearest first; then the words whose base form is the query; then the most frequent.
  bool EstAvant(const InfoFormeDico& a, const InfoFormeDico& b) const override;
};

}  // namespace rdico

Categorie CategoriePourFormeSpeciale(GenreForme genre);

// The process-wide search over the data folder. The first call opens it and gives it to the search manager.
const rdico::RechercheDicoGrimoireAnglais& PreteRechercheDicoGrimoire();
// The search manager, once it has the main dictionary.
rdico::GestionnaireRechercheDico& PreteGestionnaireRecherche();

// Null when `dico` lacks the word, or has several homographs of a key that names none.
FormeDico ResoudFormePredefinie(const rdico::InterfaceRechercheDico& dico, const CleFormePredefinie& cle);

}  // namespace parlix
