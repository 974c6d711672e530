#include "platform/core/guide_tree.h"

#include <set>

#include "platform/tools/automaton.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

// The index is an automaton of keys: a title from one of its words on, the separator, the article's number.
constexpr std::string_view kSignature = "parlix guide titles 1\n";
constexpr Vue kSeparateur = u"\t";

}  // namespace

ChaineN NoeudGuideImpl::DonneTitreSansBalises() const {
  return DepuisUtf8(titre).RemplaceTout(u"<i>", u"").RemplaceTout(u"</i>", u"");
}

const NoeudGuideImpl* ArborescenceGuide::DonneNoeudGuide(int noArticle) const {
  for (const NoeudGuideImpl& noeud : DonneNoeuds()) {
    if (noeud.noArticle == noArticle) return &noeud;
  }
  return nullptr;
}

const NoeudGuideImpl* ArborescenceGuide::DonneGuidePrincipal(int noArticle) const {
  const NoeudGuideImpl* noeud = DonneNoeudGuide(noArticle);
  while (noeud && noeud->noParent != 0) noeud = DonneNoeudGuide(noeud->noParent);
  return noeud && noeud->EstDossier() ? noeud : nullptr;
}

ChaineN ArborescenceGuide::DonneNomGuide(int noArticle) const {
  const NoeudGuideImpl* guide = DonneGuidePrincipal(noArticle);
  return guide ? DepuisUtf8(guide->titre) : ChaineN();
}

const NoeudGuideImpl* ArborescenceGuide::DonnePremiereFeuille() const {
  for (const NoeudGuideImpl& noeud : DonneNoeuds()) {
    if (noeud.noParent != 0 && !noeud.EstDossier()) return &noeud;
  }
  return nullptr;
}

std::vector<const NoeudGuideImpl*> ArborescenceGuide::DonneEnfants(const NoeudGuideImpl& parent) const {
  std::vector<const NoeudGuideImpl*> enfants;
  for (const NoeudGuideImpl& noeud : DonneNoeuds()) {
    const bool pageDArticleInexistant = noeud.noParent == 0 && !noeud.EstDossier();
    if (noeud.noParent == parent.noArticle && !pageDArticleInexistant) enfants.push_back(&noeud);
  }
  return enfants;
}

int ArborescenceGuide::TrouveNoArticle(Vue texte) const {
  const std::string cherchay = VersUtf8(texte);
  for (const NoeudGuideImpl& noeud : DonneNoeuds()) {
    if (cherchay == noeud.identifiant || (!noeud.EstDossier() && cherchay == noeud.cle)) return noeud.noArticle;
  }
  return 0;
}

struct RechercheGuidesPropositions::Index {
  explicit Index(const std::string& chemin) : fichier(chemin) {
    FluxEntree flux = fichier.Flux();
    flux.LisSignature(kSignature);
    cles = AutomateAcycliqueMin(flux);
  }

  FichierMMap fichier;
  AutomateAcycliqueMin cles;
};

std::string RechercheGuidesPropositions::Compile(const ArborescenceGuide& arbre) {
  std::set<ChaineN> cles;
  for (const NoeudGuideImpl& noeud : arbre.DonneNoeuds()) {
    if (!arbre.DonneGuidePrincipal(noeud.noArticle)) continue;
    const ChaineN titre = Replie(noeud.DonneTitreSansBalises(), Malgray::CasseEtVariante);
    for (int i = 0; i < titre.Longueur(); ++i) {
      if (i > 0 && !Contient(u" /-(", titre[i - 1])) continue;
      cles.insert(Joins({SousVue(titre, i), kSeparateur, ChaineN::DepuisNombre(noeud.noArticle)}));
    }
  }
  FluxSortie flux;
  flux.EcrisOctets(kSignature);
  AutomateAcycliqueMin::Ecris(flux, {cles.begin(), cles.end()});
  return flux.Octets();
}

RechercheGuidesPropositions::RechercheGuidesPropositions(const ArborescenceGuide& arbre, std::string chemin)
    : arbre_(arbre), chemin_(std::move(chemin)) {}

RechercheGuidesPropositions::~RechercheGuidesPropositions() = default;

std::vector<const NoeudGuideImpl*> RechercheGuidesPropositions::Propose(Vue debut) {
  ouverture_([this] { index_ = std::make_unique<Index>(chemin_); });
  std::set<const NoeudGuideImpl*> articles;  // by address, which is the display order
  for (const auto& cle : index_->cles.FormesCommencant(Replie(debut, Malgray::CasseEtVariante), Malgray::Rien)) {
    const auto no = static_cast<int>(DonneEntier(SousVue(cle.texte, Position(cle.texte, kSeparateur) + 1)));
    if (const NoeudGuideImpl* noeud = arbre_.DonneNoeudGuide(no)) articles.insert(noeud);
  }
  return {articles.begin(), articles.end()};
}

ChaineN RechercheGuidesPropositions::DonneTitrePourRegle(int noArticle) const {
  const NoeudGuideImpl* noeud = arbre_.DonneNoeudGuide(noArticle);
  return noeud ? DepuisUtf8(noeud->titre) : ChaineN();
}

}  // namespace parlix
