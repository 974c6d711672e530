/*
 * Builds the tree of the synonyms page: senses at the top, then cards, then groups of words that
 * share labels. ConvGenerateur reads the lists of the word and has each sense built by
 * CreeNiveauGroupe, which follows the cards through the recursive CreeNiveauFiche. Only when a
 * sense is complete does NormaliseNiveau lift unnamed levels, sort the words and order the
 * sublevels. The converter keeps donnees_ and fichesVues_ between these calls, so the private
 * methods depend on ConvGenerateur having set the first and CreeNiveauGroupe having cleared the
 * second.
 */
#include "dictionary/pages/synonyms_converter.h"

#include <algorithm>
#include <iterator>

#include "dictionary/pages/marks.h"
#include "dictionary/senses.h"

namespace parlix {
namespace {

// Cards at depths 0 to 16 are read; one at depth 17 gives an empty level.
constexpr int kProfondeurMax = 16;

SorteNiveau SortePour(TypeFiche type) {
  // The cross-references are mapped by their distance from the first: PremierRenvoi + 2 becomes
  // Renvoi + 2. Both enumerations must therefore list them in the same order.
  if (type >= TypeFiche::PremierRenvoi && type <= TypeFiche::DernierRenvoi) {
    return static_cast<SorteNiveau>(static_cast<int>(SorteNiveau::Renvoi) + static_cast<int>(type) -
                                    static_cast<int>(TypeFiche::PremierRenvoi));
  }
  if (type == TypeFiche::Specifiques) return SorteNiveau::Specifiques;
  if (type == TypeFiche::Generiques) return SorteNiveau::Generiques;
  return type == TypeFiche::Antonymes ? SorteNiveau::Antonymes : SorteNiveau::Synonymes;
}

void AjouteMarquesNiveau(NivSyn& niveau, const std::vector<Marque>& marques) {
  niveau.marques = DonneMarquesAffichees(marques);
  // The flag is raised here but not lowered, so a level that inherited it from its parent keeps
  // it.
  if (std::ranges::any_of(niveau.marques, &InfoMarque::injurieuse)) niveau.injurieux = true;
}

bool EstAnonyme(const NivSyn& niveau) { return niveau.libelle.empty() && niveau.sorte == SorteNiveau::Synonymes; }

// Lifts the first sublevel into its parent: its words join the parent's, and its own sublevels
// take its place before the remaining ones. With sublevels A and B, where A holds x and y, the
// result is x, y, B. There must be at least one sublevel.
void FusionneNiveau(NivSyn& niveau) {
  NivSyn premier = std::move(niveau.sousNiveaux.front());
  std::ranges::move(premier.synonymes, std::back_inserter(niveau.synonymes));
  std::move(niveau.sousNiveaux.begin() + 1, niveau.sousNiveaux.end(), std::back_inserter(premier.sousNiveaux));
  niveau.sousNiveaux = std::move(premier.sousNiveaux);
}

// Alphabetical whatever the capitals and accents; a word that two cards bring is listed once.
void TrieSynonymes(std::vector<Syn>& synonymes) {
  // The index breaks ties between words with the same folded key, so both "resume" and "résumé"
  // are kept, in their order of arrival.
  std::set<std::pair<ChaineN, std::size_t>> ordre;
  for (std::size_t i = 0; i < synonymes.size(); ++i)
    ordre.emplace(Replie(synonymes[i].texte, Malgray::CasseEtVariante), i);
  std::vector<Syn> tries;
  for (const auto& [cle, i] : ordre) {
    if (!tries.empty() && tries.back().texte == synonymes[i].texte) continue;
    // The comma is set on the previous word once another is sure to follow, so that no separator
    // trails the list.
    if (!tries.empty()) tries.back().separateur = u", ";
    tries.push_back(std::move(synonymes[i]));
  }
  synonymes = std::move(tries);
}

void NormaliseNiveau(NivSyn& niveau) {
  std::vector<NivSyn>& sousNiveaux = niveau.sousNiveaux;
  // Repeated because the level that moves to the front may be unnamed in its turn. This must
  // precede the sort of the words, which has to include those just lifted.
  while (!sousNiveaux.empty() && sousNiveaux.front().marques.empty() && EstAnonyme(sousNiveaux.front())) {
    FusionneNiveau(niveau);
  }
  TrieSynonymes(niveau.synonymes);
  std::ranges::stable_sort(sousNiveaux, {}, &NivSyn::sorte);
  std::ranges::for_each(sousNiveaux, NormaliseNiveau);
}

bool EstVide(const NivSyn& niveau) { return niveau.synonymes.empty() && niveau.sousNiveaux.empty(); }

}  // namespace

std::unique_ptr<XMLGenerateurSynonymesImpl> XMLConvertisseurSynonymesEN::ConvPageVide() const {
  auto generateur = std::make_unique<XMLGenerateurSynonymesImpl>();
  generateur->prefsOuvrage = prefs_;
  generateur->GenereMotHomographe(analex_, mot_);
  return generateur;
}

std::unique_ptr<XMLGenerateurSynonymesImpl> XMLConvertisseurSynonymesEN::ConvGenerateur(
    const DonneesSynonymesAnglais& donnees) {
  // Borrowed, not copied: CreeNiveauFiche reads the cards through it, so the data must outlive the
  // conversion.
  donnees_ = &donnees;
  auto generateur = ConvPageVide();
  const SynonymesDuMot synonymes = donnees.LisSynonymesDuMot(mot_.NoMot());
  for (const GroupeSynonymes& groupe : synonymes.groupes) {
    generateur->superSens.push_back({groupe.titre, CreeNiveauxGroupes(groupe.listes)});
  }
  if (!synonymes.listes.empty()) generateur->superSens.push_back({{}, CreeNiveauxGroupes(synonymes.listes)});
  return generateur;
}

std::vector<NivSyn> XMLConvertisseurSynonymesEN::CreeNiveauxGroupes(const std::vector<ListeSynonymes>& listes) {
  std::vector<NivSyn> niveaux;
  for (const ListeSynonymes& liste : listes) {
    NivSyn niveau = CreeNiveauGroupe(liste);
    if (!EstVide(niveau)) NormaliseNiveau(niveaux.emplace_back(std::move(niveau)));
  }
  return niveaux;
}

// A sense that the senses file lacks keeps its synonyms, without a label.
NivSyn XMLConvertisseurSynonymesEN::CreeNiveauGroupe(const ListeSynonymes& liste) {
  StructureSensAnglais sens = PreteDonneesSensAnglais().DonneStructureSensAnglaise(liste.noSens);
  NivSyn niveau{.libelle = std::move(sens.libelle), .definition = std::move(sens.sensCourt)};
  AjouteMarquesNiveau(niveau, sens.marques);
  // A card may thus appear under several senses, but is expanded once within each.
  fichesVues_.clear();
  for (const EntreeSynonyme& entree : liste.entrees) {
    NivSyn fiche = CreeNiveauFiche(entree.noFiche, niveau.injurieux, 0);
    fiche.libelle = entree.texte;
    if (fiche.EstRenvoi()) continue;
    // Such a card would add an empty step to the tree, so its sublevels are attached directly to
    // the sense.
    if (EstAnonyme(fiche) && fiche.synonymes.empty()) {
      std::ranges::move(fiche.sousNiveaux, std::back_inserter(niveau.sousNiveaux));
    } else {
      niveau.sousNiveaux.push_back(std::move(fiche));
    }
  }
  return niveau;
}

NivSyn XMLConvertisseurSynonymesEN::CreeNiveauFiche(std::uint32_t noFiche, bool injurieux, int profondeur) {
  // The number is recorded before the sublevels are read: if card A leads to B and B back to A,
  // the second A gives an empty level and the recursion ends.
  if (profondeur > kProfondeurMax || !fichesVues_.insert(noFiche).second) return {};
  const FicheSynonymes fiche = donnees_->LisFicheSynonymes(noFiche);
  NivSyn niveau{.libelle = fiche.titre, .sorte = SortePour(fiche.type), .injurieux = injurieux};
  // A cross-reference shows its title alone; the card's words and sublevels are not read.
  if (niveau.EstRenvoi()) return niveau;
  AjouteMarquesNiveau(niveau, fiche.marques);
  for (const GroupeMarqueSynonymes& groupe : fiche.groupes) {
    if (&groupe == &fiche.groupes.front() && groupe.marques.empty()) {
      AjouteSynonymesNiveau(niveau, groupe.entrees);
      continue;
    }
    // It takes the kind of its card, so that labelled antonyms still count as antonyms.
    NivSyn marquay{.sorte = niveau.sorte};
    AjouteMarquesNiveau(marquay, groupe.marques);
    AjouteSynonymesNiveau(marquay, groupe.entrees);
    if (!EstVide(marquay)) niveau.sousNiveaux.push_back(std::move(marquay));
  }
  for (std::uint32_t noSousFiche : fiche.nosSousFiches) {
    NivSyn sousNiveau = CreeNiveauFiche(noSousFiche, niveau.injurieux, profondeur + 1);
    if (sousNiveau.EstRenvoi() || !EstVide(sousNiveau)) niveau.sousNiveaux.push_back(std::move(sousNiveau));
  }
  return niveau;
}

void XMLConvertisseurSynonymesEN::AjouteSynonymesNiveau(NivSyn& niveau,
                                                        const std::vector<EntreeFicheSynonymes>& entrees) const {
  for (const EntreeFicheSynonymes& entree : entrees) {
    if (entree.noMot == mot_.NoMot()) continue;
    IdentificateurMot lien;
    lien.noMot = entree.noMot;
    lien.graphie = entree.mot.empty() ? analex_.DonneGraphieSelonVariete(entree.noMot) : entree.mot;
    lien.locution = Joins({entree.avant, lien.graphie, entree.apres}).NormaliseApostrophe(u'’');
    const ChaineN& texte = lien.locution;
    if (texte.empty()) continue;

    // A phrase without a word number, or a text with a slash such as "and/or", is searched by its
    // text. A single word without a number is not.
    const bool parTexte = (entree.noMot == 0 && texte.Contient(u' ')) || texte.Contient(u'/');
    if (const MotResultat trouvay = parTexte ? analex_.DonneMotLePlusPertinent(texte) : nullptr) {
      lien.identDico = trouvay->IdentDico();
      lien.noMot = trouvay->NoMot();
      lien.noCateg = trouvay->NoCateg();
      lien.graphie = trouvay->FormeCanoniqueSansAffixes();
    } else if (const FormeDico forme = DonneFormePourNoMot(entree.noMot)) {
      lien.noCateg = static_cast<int>(forme->DonneCategorie());
    } else if (!parTexte) {
      lien.graphie.clear();
    }
    niveau.synonymes.push_back({texte, lien.FragmentEncoday(), entree.precision, {}, parTexte});
  }
}

}  // namespace parlix
