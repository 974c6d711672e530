// The English guides: eleven trees of folders and articles.
#pragma once

#include "guides/article.h"
#include "platform/core/guide_tree.h"

namespace parlix {

extern const std::span<const NoeudGuideImpl> gNoeudsGuideEN;

class ArborescenceGuideEN final : public ArborescenceGuide {
 public:
  ArborescenceGuideEN() : ArborescenceGuide(gNoeudsGuideEN) {}

  // Every language other than Anglais gets the number of ArticleInexistant.
  int DonneNoArticleInexistant(eLangue langue) const override {
    return static_cast<int>(langue == eLangue::Anglais ? Guide::ArticleInexistantEN : Guide::ArticleInexistant);
  }

  using ArborescenceGuide::DonneNoeudGuide;
  // The cast selects a base overload, kept visible by the using-declaration; without it this
  // method would call itself endlessly.
  const NoeudGuideImpl* DonneNoeudGuide(Guide article) const { return DonneNoeudGuide(static_cast<int>(article)); }
};

inline ArborescenceGuideEN* DonneArborescenceGuideEN() {
  // Built on the first call; callers share this one object and must not delete it.
  static ArborescenceGuideEN arbre;
  return &arbre;
}

}  // namespace parlix
