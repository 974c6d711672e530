// The tree of a language's guides, and the search of their articles by title.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/language.h"
#include "platform/tools/concurrency.h"
#include "platform/tools/string.h"

namespace parlix {
using namespace sdd;

// A guide, a folder or an article. Its texts are UTF-8.
struct NoeudGuideImpl {
  int noArticle;
  int noParent;       // 0 for a guide
  const char* titre;  // may hold <i> and </i>
  const char* cle;    // of the article's page; "_" for a folder
  bool marque;
  const char* identifiant;

  bool EstDossier() const { return cle == std::string_view("_"); }
  ChaineN DonneTitreSansBalises() const;
};

class ArborescenceGuide {
 public:
  virtual ~ArborescenceGuide() = default;
  // The page shown in place of a missing article.
  virtual int DonneNoArticleInexistant(eLangue langue) const = 0;

  // Null when there is no such article.
  const NoeudGuideImpl* DonneNoeudGuide(int noArticle) const;
  // The guide that holds an article, and its name.
  const NoeudGuideImpl* DonneGuidePrincipal(int noArticle) const;
  ChaineN DonneNomGuide(int noArticle) const;
  // The parent of the guides.
  const NoeudGuideImpl& DonneRacine() const { return noeuds_.front(); }
  const NoeudGuideImpl* DonnePremiereFeuille() const;
  std::vector<const NoeudGuideImpl*> DonneEnfants(const NoeudGuideImpl& parent) const;
  // By identifier or page key; 0 when none matches.
  int TrouveNoArticle(Vue texte) const;
  // All but the root, in display order.
  std::span<const NoeudGuideImpl> DonneNoeuds() const { return noeuds_.subspan(1, noeuds_.size() - 2); }

 protected:
  // The first row is the root and the last one ends the array.
  explicit ArborescenceGuide(std::span<const NoeudGuideImpl> noeuds) : noeuds_(noeuds) {}

 private:
  std::span<const NoeudGuideImpl> noeuds_;
};

// Proposes articles as the user types. The data file is opened by the first search.
class RechercheGuidesPropositions {
 public:
  // The bytes of the data file.
  static std::string Compile(const ArborescenceGuide& arbre);

  RechercheGuidesPropositions(const ArborescenceGuide& arbre, std::string chemin);
  ~RechercheGuidesPropositions();

  // The articles in whose title some word begins the given text, whatever the case and accents.
  std::vector<const NoeudGuideImpl*> Propose(Vue debut);
  bool PossedeArticleAvecNoArticleLexivane(int noArticle) const { return arbre_.DonneNoeudGuide(noArticle) != nullptr; }
  ChaineN DonneTitrePourRegle(int noArticle) const;

 private:
  struct Index;

  const ArborescenceGuide& arbre_;
  std::string chemin_;
  OperationUnique ouverture_;
  std::unique_ptr<Index> index_;
};

}  // namespace parlix
