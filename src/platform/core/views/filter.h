// A filter picks out what one view of a text highlights; a mark ties a stretch of tokens to a filter.
#pragma once

#include <vector>

#include "platform/core/language_settings.h"
#include "platform/core/module_interface.h"
#include "platform/tools/string.h"

namespace parlix {

// A node of a tree of filters, known by its address. The trees are complete once the modules have
// grafted their filters, and only read from then on.
class Filtre {
 public:
  explicit Filtre(const char* texte, const Filtre* associe = nullptr, bool invisible = false);
  Filtre(const Filtre&) = delete;
  Filtre& operator=(const Filtre&) = delete;
  virtual ~Filtre();

  virtual ChaineN DonneChaine() const;
  // With the names of its ancestors: "Style/Constructions/Passive/clear".
  ChaineN DonneChemin() const;
  // Article 0 for a shared filter: each module is asked for its own guide's article on those.
  virtual IdArticle DonneIdArticle() const;
  virtual Reglage* DonneRacineReglages() const;

  const Filtre* DonneParent() const { return parent_; }
  const std::vector<const Filtre*>& DonneEnfants() const { return enfants_; }
  bool DescendantDeOuEgal(const Filtre* ancetre) const;
  // The shared filter that this one also counts for, as the past perfect counts for the past.
  const Filtre* DonneFiltreAssocie() const { return associe_; }
  // A grade of its parent, chosen in the settings and not ticked in the tree.
  bool EstInvisible() const { return invisible_; }

  void AjouteEnfant(Filtre* enfant) { AjouteEnfantAvant(enfant, nullptr); }
  void AjouteEnfantAvant(Filtre* enfant, const Filtre* suivant);

 protected:
  const char* DonneTexteSource() const { return texte_; }
  void AssocieA(const Filtre* associe) { associe_ = associe; }

 private:
  const char* texte_;
  const Filtre* associe_;
  bool invisible_;
  const Filtre* parent_ = nullptr;
  std::vector<const Filtre*> enfants_;
};

// A piece of a mark that the view singles out. Token numbers are the sentence cell's; fin is exclusive.
struct ExtraitPhrase {
  int debut = 0;
  int fin = 0;
  bool separateurAGauche = false;
};

struct BorneLumex {
  int debut = 0;
  int fin = 0;
  const Filtre* filtre = nullptr;
  std::vector<ExtraitPhrase> extraits = {};
};

using BornesLumex = std::vector<BorneLumex>;

}  // namespace parlix
