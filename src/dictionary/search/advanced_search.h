// The English side of the advanced search: what each criterion finds, and the results made from the hits.
#pragma once

#include <map>
#include <string>

#include "dictionary/data/sorted_index.h"
#include "dictionary/search/criteria.h"
#include "platform/core/dictionary/keyed_search.h"
#include "platform/tools/system.h"

namespace parlix::dicophono {
struct MotPhonetique;
}

namespace parlix::rdico {

class MotRechercheAvanceeImplEN final : public MotRechercheAvancee {
 public:
  // `marques` are the labels of the sense that matched; of the whole word when no sense in particular did.
  MotRechercheAvanceeImplEN(const FormeDico& forme, std::vector<ValeurRechercheAvancee> valeurs,
                            std::vector<Marque> marques)
      : MotRechercheAvancee(forme, std::move(valeurs)), anglaise_(*forme), marques_(std::move(marques)) {}

  bool EstPlurielFlechi() const override { return EstPluriel() && EstFormeFlechie(); }
  bool EstFormeCanoniqueNonPlurielle() const override { return !EstPluriel() && !EstFormeFlechie(); }
  bool EstFormeCanoniquePlurielle() const override { return EstPluriel() && !EstFormeFlechie(); }
  Vue DonneCategorieRechercheAvancee() const override;
  int DonneNombreEtymologies() const override;

 private:
  bool EstPluriel() const { return anglaise_.AFlexion(Flexion::Pluriel); }
  void RemplisDepuisForme() override;
  void RemplisValeursDomaines(std::span<const CritereSimpleRechercheAvancee> demandes) override;
  void RemplisValeursNiveauxDeLangue() override;
  void RemplisValeurRectification() override;

  const InfoFormeDicoAnglais& anglaise_;  // the base class keeps it alive
  std::vector<Marque> marques_;
};

class RechercheAvanceeEN final : public OperateurRechercheAvancee {
 public:
  RechercheAvanceeEN(const RechercheDicoImpl& dico, const std::string& chemin);

  ResultatsRechercheAvancee Execute(const CritereRechercheAvancee& requete, const OptionsRecherche& options,
                                    const DelegueInterruptionRecherche& interruption) const;
  Paires EvalueCritereSimple(const CritereSimpleRechercheAvancee& critere) const override;
  std::vector<std::uint32_t> DonneMotsPourHasard(std::uint64_t type) const;

 private:
  struct SensEtMarques {
    std::uint8_t noSens;
    std::vector<Marque> marques;
  };

  Paires EvalueMot(Operateur operateur, Vue texte) const;
  Paires EvalueParIndex(const CritereSimpleRechercheAvancee& critere) const;
  Paires EvalueDefinition(const CritereSimpleRechercheAvancee& critere) const;
  Paires EvalueSyllabes(const CritereSimpleRechercheAvancee& critere) const;
  Paires EvalueRime(const CritereSimpleRechercheAvancee& critere) const;
  void AjoutePairesPourNoForme(std::uint32_t noCle, Paires& paires) const;
  void AjoutePairePourSon(const dicophono::MotPhonetique& mot, Critere critere, Paires& paires) const;
  // Every sense of the dictionary that is not among `exclues`.
  Paires ComplementSens(const Paires& exclues) const;

  // 0 when the word has no such spelling.
  std::uint32_t DonneNoFormeRA(std::uint32_t noMot, Vue graphie) const;
  const PtrForme& DonneForme(std::uint32_t noFormeRA) const;
  std::vector<Marque> DonneMarques(std::uint32_t noMot, std::uint8_t noSens) const;
  static std::vector<SensEtMarques> LisSens(FluxEntree flux);

  const RechercheDicoImpl& dico_;
  FichierMMap fichier_;
  std::map<Critere, IndexTrieSurDisque> index_;
  IndexTrieSurDisque sensParMot_;
  IndexTrieSurDisque motsPourHasard_;
};

}  // namespace parlix::rdico
