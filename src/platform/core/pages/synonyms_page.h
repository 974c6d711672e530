// The synonyms page: a tree whose top levels are the senses of the word.
#pragma once

#include "platform/core/pages/page.h"

namespace parlix {

// From Renvoi on, a level is only a label that points elsewhere: to words to see as well, to similar senses, to
// words of the same family, and to the word that an adjective or adverb comes from.
enum class SorteNiveau {
  Synonymes = 0,
  Specifiques = 1,
  Generiques = 2,
  Antonymes = 3,
  Renvoi = 4,
  VoirAussi = Renvoi,
  Semblables = 5,
  Derives = 6,
  Relatifs = 7,
};

struct Syn {
  ChaineN texte;
  ChaineN fragment;
  ChaineN precision;
  ChaineN separateur = {};
  bool trouveParTexte = false;  // its link was guessed from its text
};

struct NivSyn {
  bool EstRenvoi() const { return sorte >= SorteNiveau::Renvoi; }

  ChaineN libelle = {};
  ChaineN definition = {};  // of a sense
  ListeMarques marques = {};
  SorteNiveau sorte = SorteNiveau::Synonymes;
  std::vector<Syn> synonymes = {};
  std::vector<NivSyn> sousNiveaux = {};
  bool injurieux = false;
};

struct SynSuperSens {
  ChaineN titre;
  std::vector<NivSyn> niveaux;
};

class XMLGenerateurSynonymesImpl final : public XMLGenerateurOuvrageImpl {
 public:
  const ChaineN& DonneHTMLSynonymes();

  int DonneNbAffiches(SorteNiveau sorte) const;
  // With the offensive ones that the preferences hide.
  int DonneNbTotal(SorteNiveau sorte) const;

  std::vector<SynSuperSens> superSens;

 private:
  bool EstCache(const NivSyn& niveau) const { return niveau.injurieux && prefsOuvrage.cacheInjurieux; }
  int Compte(const std::vector<NivSyn>& niveaux, SorteNiveau sorte, bool avecCaches) const;
  void EcrisNiveau(const NivSyn& niveau);
};

}  // namespace parlix
