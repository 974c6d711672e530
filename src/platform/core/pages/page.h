// What all the pages of the dictionary share: the frame, the headword, usage marks and links. A converter fills a
// generator, which the host then asks for its XML; docs/pages.md describes it. A generator holds plain texts unless
// it says otherwise, and escapes them as it writes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/language.h"
#include "platform/tools/string.h"

namespace parlix {

class InterfaceAnalexImpl;
class MotResultatImpl;

struct PreferencesOuvrage {
  bool cacheInjurieux = false;  // leaves the offensive synonyms out
};

struct PreferencesDefinition {
  bool graphieDOrigine = false;  // definitions are not respelt for the national variety
};

enum class SorteMarque { Domaine = 1, Usage = 2, MiseEnGarde = 3, Qualificatif = 4 };

// A usage label as a page shows it.
struct InfoMarque {
  ChaineN href;
  ChaineN explication;
  ChaineN nom;
  ChaineN titre;
  SorteMarque sorte = SorteMarque::Domaine;
  std::uint16_t noMarque = 0;
  bool injurieuse = false;
};
using ListeMarques = std::vector<InfoMarque>;

// A headword, and what tells it from the others of its spelling.
struct MotHomographe {
  MotHomographe() = default;
  // A text that no dictionary has.
  explicit MotHomographe(Vue texte) : vedette(texte) {}
  MotHomographe(const InterfaceAnalexImpl& analex, const MotResultatImpl& mot);

  ChaineN vedette;
  ChaineN fragment;
  ChaineN abregeCategorie;
  ChaineN nomCategorie;
};

// "parlix://dico/" and the fragment of a word.
ChaineN CreeHrefMot(Vue fragment);

// One thread uses a generator at a time. Each request for the page writes it anew.
class XMLGenerateurOuvrageImpl {
 public:
  virtual ~XMLGenerateurOuvrageImpl() = default;

  // Heads the page with a word and links to its homographs.
  void GenereMotHomographe(const InterfaceAnalexImpl& analex, const MotResultatImpl& mot);
  void MetsMotHomographe(MotHomographe mot) { mot_ = std::move(mot); }
  const MotHomographe& DonneMotHomographe() const { return mot_; }
  // Empty: nothing is highlighted.
  void MetsChaineASurligner(Vue texte) { aSurligner_ = texte; }
  const ChaineN& DonneChaineASurligner() const { return aSurligner_; }

  PreferencesOuvrage prefsOuvrage;

 protected:
  // In the order in which they write a page. The body goes after the head.
  void GenereHTMLEntete(Vue feuille);
  void GenereDebutOuvrage();
  void GenereDebutEntete(Vue ident, Vue titre, int nbEntrees);
  void GenereFinEntete();
  void GenereFinOuvrage();
  void GenereHTMLBasDePage();
  // The first four, and the last two.
  void OuvrePage(Vue feuille, Vue ident, Vue titre, int nbEntrees);
  const ChaineN& FermePage();

  void EcrisElement(Vue nom, Vue texte);
  void EcrisMot(Vue element, const MotHomographe& mot);
  void EcrisMarques(const ListeMarques& marques);
  // Writes a text with <hl> around each whole word that is the text to highlight.
  void SurligneVedette(Vue texte);

  ChaineN texteXML_;

 private:
  MotHomographe mot_;
  std::vector<MotHomographe> homographes_;
  ChaineN aSurligner_;
};

}  // namespace parlix
