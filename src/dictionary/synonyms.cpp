/*
 * Reads and writes the synonyms of words and the cards they point to. Each writing function has a
 * reading twin that takes the same fields in the same order, and larger records are built from the
 * smaller pairs. The stream carries no field names, so a change to one side must be made to the
 * other, and existing data files must be rebuilt. Lookups go through two indexes of one file: by
 * word, then by card number.
 */
#include "dictionary/synonyms.h"

#include "dictionary/data/format.h"
#include "dictionary/data/huffman_codes.h"
#include "platform/core/data_files.h"

namespace parlix {
namespace {

ChaineN LisTexte(FluxEntree& flux) { return CodeHuffmanSynonymes().DecodeLeFluxAvecLongueur(flux); }
void EcrisTexte(FluxSortie& flux, Vue texte) { CodeHuffmanSynonymes().EncodeLeFluxAvecLongueur(flux, texte); }
std::uint32_t LisNo(FluxEntree& flux) { return flux.LisElias<std::uint32_t>(); }

ListeSynonymes LisListeSynonymes(FluxEntree& flux) {
  // Braces evaluate their items from left to right, which makes the entries come off the stream
  // before the sense number. Ordinary call arguments would give no such order.
  return {LisListe(flux, [](FluxEntree& f) { return EntreeSynonyme{LisTexte(f), LisNo(f)}; }), LisNo(flux)};
}

void EcrisListeSynonymes(FluxSortie& flux, const ListeSynonymes& liste) {
  EcrisListe(flux, liste.entrees, [](FluxSortie& f, const EntreeSynonyme& entree) {
    EcrisTexte(f, entree.texte);
    f.EcrisElias(entree.noFiche);
  });
  flux.EcrisElias(liste.noSens);
}

GroupeSynonymes LisGroupe(FluxEntree& flux) { return {LisListe(flux, LisListeSynonymes), LisTexte(flux)}; }

void EcrisGroupe(FluxSortie& flux, const GroupeSynonymes& groupe) {
  EcrisListe(flux, groupe.listes, EcrisListeSynonymes);
  EcrisTexte(flux, groupe.titre);
}

EntreeFicheSynonymes LisEntreeFiche(FluxEntree& flux) {
  // Four texts in a row look alike here: their order is avant, mot, apres, precision, as in the
  // loop of EcrisEntreeFiche.
  return {LisTexte(flux), LisTexte(flux), LisTexte(flux), LisTexte(flux), LisNo(flux)};
}

void EcrisEntreeFiche(FluxSortie& flux, const EntreeFicheSynonymes& entree) {
  for (const ChaineN* texte : {&entree.avant, &entree.mot, &entree.apres, &entree.precision}) EcrisTexte(flux, *texte);
  flux.EcrisElias(entree.noMot);
}

GroupeMarqueSynonymes LisGroupeMarque(FluxEntree& flux) {
  return {LisListeMarques(flux), LisListe(flux, LisEntreeFiche)};
}

void EcrisGroupeMarque(FluxSortie& flux, const GroupeMarqueSynonymes& groupe) {
  EcrisListeMarques(flux, groupe.marques);
  EcrisListe(flux, groupe.entrees, EcrisEntreeFiche);
}

}  // namespace

void SynonymesDuMot::Ecris(FluxSortie& flux) const {
  EcrisListe(flux, groupes, EcrisGroupe);
  EcrisListe(flux, listes, EcrisListeSynonymes);
}

void FicheSynonymes::Ecris(FluxSortie& flux) const {
  EcrisListe(flux, groupes, EcrisGroupeMarque);
  EcrisListeMarques(flux, marques);
  EcrisListeNos(flux, nosSousFiches);
  EcrisTexte(flux, titre);
  // Stored by value, so renumbering TypeFiche would change the meaning of cards already written.
  flux.EcrisElias(static_cast<std::uint32_t>(type));
}

SynonymesDuMot DonneesSynonymesAnglais::LisSynonymesDuMot(std::uint32_t noMot) const {
  // Word numbers and card numbers are separate series: each must be looked up in its own index.
  std::optional<FluxEntree> flux = fichier_.Cherche(noMot, kParMot);
  if (!flux) return {};
  return {LisListe(*flux, LisGroupe), LisListe(*flux, LisListeSynonymes)};
}

FicheSynonymes DonneesSynonymesAnglais::LisFicheSynonymes(std::uint32_t noFiche) const {
  std::optional<FluxEntree> flux = fichier_.Cherche(noFiche, kFiches);
  // The empty card still has a type, Synonymes, from the default of the field; its lack of groups
  // is what shows that nothing was found.
  if (!flux) return {};
  return {LisListe(*flux, LisGroupeMarque), LisListeMarques(*flux), LisListeNos(*flux), LisTexte(*flux),
          static_cast<TypeFiche>(LisNo(*flux))};
}

const DonneesSynonymesAnglais& PreteDonneesSynonymesAnglais() {
  // Built on the first call, then shared by all callers until the program ends.
  static const DonneesSynonymesAnglais donnees(CheminDonnees(kNomDicoSynsAnglais));
  return donnees;
}

}  // namespace parlix
