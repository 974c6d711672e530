// Gives the nodes of a reading their Penn tags.
#pragma once

#include <memory>

#include "dictionary/codes/category.h"
#include "dictionary/codes/inflection.h"
#include "platform/tools/string.h"
#include "sentence/syntax_codes.h"

namespace parlix {

class Hypothese;
class DonneesTagueurBrill;
class EtiqueteurMots;

// The data that all taggers share. Loading does nothing when they are there, and throws, naming the file, when it is
// missing or damaged.
void ChargeDonneesTagueur();
void DechargeDonneesTagueur();
// Reads every word's tags, as a full check of the data does; throws, naming the file, on a damaged one.
void VerifieDonneesTagueur();

class Tagueur {
 public:
  virtual ~Tagueur() = default;

  // Comes once, after ChargeDonneesTagueur and before the first tagging.
  virtual void OuvreLexique() = 0;

  // Forgets the words of the last text.
  virtual void Reinitialise() {}

  // `texte` is that of Hypothese::DonneTexteTagueur: one word for each node that is neither empty nor a detached
  // prefix, with one space between words.
  virtual void EtiquetteNoeuds(Vue texte, Hypothese& hypothese) = 0;
};

class TagueurBrill final : public Tagueur {
 public:
  TagueurBrill();
  ~TagueurBrill() override;

  void OuvreLexique() override;
  void Reinitialise() override;
  void EtiquetteNoeuds(Vue texte, Hypothese& hypothese) override;

 private:
  std::unique_ptr<EtiqueteurMots> etiqueteur_;
  const DonneesTagueurBrill* source_ = nullptr;  // the data it reads
};

// The tag of a form of a personal dictionary; Invalid for a category that has none.
Tag DonneTagPourCategorie(Categorie categorie, Flexion flexion);

}  // namespace parlix
