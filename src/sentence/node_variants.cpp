// Collects the spelling variants that word information offers for a node.

#include "dictionary/form.h"
#include "dictionary/variants.h"
#include "sentence/node.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix {
namespace {

using Variantes = std::vector<VarianteAvecRole>;

// These are separate words of the dictionary, but one choice for the writer.
std::uint32_t NoMotDuJeu(const NoeudEN& noeud) {
  // Each pair gives a word first and then the word that stands for it, so that "amongst" and
  // "among" end up in one set of variants.
  static constexpr std::pair<Mot, Mot> kPaires[] = {{Mot::Aeroplane, Mot::Airplane},
                                                    {Mot::Amidst, Mot::Amid},
                                                    {Mot::Amongst, Mot::Among},
                                                    {Mot::Towards, Mot::Toward}};
  for (const auto& [mot, representant] : kPaires) {
    // A pair counts only if the representative has a predefined form to offer; otherwise the
    // search goes on and the word keeps its own number.
    if (noeud.EstMotPredefini(mot) && DonneFormePredefinie(representant)) return DonneNoMotPredefini(representant);
  }
  return noeud.DonneNoMot();
}

// The set is identified by the number from NoMotDuJeu together with the kind, so one word can have
// a regional set and a plural set side by side.
void AjouteVarianteEN(Variantes& variantes, const NoeudEN& noeud, Vue graphie, SorteVariante sorte, RoleVariante role) {
  variantes.push_back({VarianteEN(JeuDeVariantesEN(NoMotDuJeu(noeud), sorte), graphie), role});
}

// The node as the writer spelt it, when a correction has brought it to the variety in force; otherwise null.
const NoeudEN* NoeudAvantChangementDeVariete(const NoeudEN& noeud) {
  if (!ReglagesCourants().CorrigerVariete()) return nullptr;
  const Varietes choisie = DonneMasqueRegionsVarieteNationale();
  // The test below needs one definite variety, so Oxford stands in when the choice is Toutes.
  const Varietes variete = choisie == Varietes::Toutes ? Varietes::Oxford : choisie;
  // The two calls differ only in their flag: the node goes on when it fails the test with true and
  // passes it with false.
  if (noeud.EstGraphieDeVariete(variete, true) || !noeud.EstGraphieDeVariete(variete, false)) return nullptr;
  const NoeudEN* initial = noeud.DonneHypothese()->DonneNoeudOriginal(&noeud);
  // The word number must be unchanged. A correction that replaced the word by another one is no
  // change of spelling and gives null.
  return initial && initial->DonneNoMot() == noeud.DonneNoMot() ? initial : nullptr;
}

// `avant` is empty for a word left as it was written.
void AjouteAvantEtApres(Variantes& variantes, const NoeudEN& noeud, Vue avant, Vue apres, SorteVariante sorte) {
  // With "color" before and "colour" after, two entries are added, in that order. With nothing
  // before, the one entry has the role Seule.
  if (!avant.empty()) AjouteVarianteEN(variantes, noeud, avant, sorte, RoleVariante::AvantCorrection);
  AjouteVarianteEN(variantes, noeud, apres, sorte, avant.empty() ? RoleVariante::Seule : RoleVariante::ApresCorrection);
}

// "colour" or "color"
void AjouteVarianteRegionale(Variantes& variantes, const NoeudEN& noeud) {
  if (!noeud.EstVarianteAVerifier() || noeud.EstMotPredefini(Mot::OverTheCounter)) return;
  const NoeudEN* initial = NoeudAvantChangementDeVariete(noeud);
  // This compares lemmas, so an inflected form is recorded under its base spelling.
  AjouteAvantEtApres(variantes, noeud, initial ? initial->DonneLemme() : ChaineN(), noeud.DonneLemme(),
                     SorteVariante::Regionale);
}

// "indexes" or "indices"
void AjouteVariantePluriel(Variantes& variantes, const NoeudEN& noeud) {
  if (!noeud.AFlexionRetenue(Flexion::Pluriel) || !noeud.AFlexionConcurrente()) return;
  const NoeudEN* initial = NoeudAvantChangementDeVariete(noeud);
  // If the original reading does not fit its capitals, it is treated as absent and the present
  // plural is recorded as Seule.
  const ChaineN avant =
      initial && initial->ALectureCompatibleAvecCasse() ? EnMinuscules(initial->DonneMot()) : ChaineN();
  AjouteAvantEtApres(variantes, noeud, avant, EnMinuscules(noeud.DonneMot()), SorteVariante::Pluriel);
}

// "crueler" or "crueller"; the superlative counts as the same choice.
void AjouteVarianteConsonneDoublee(Variantes& variantes, const NoeudEN& noeud) {
  // The base form is left out because "cruel" does not show whether the writer doubles the
  // consonant.
  if (!Est(&noeud, {Mot::Cruel, Mot::LevelAdj, Mot::Evil}) || noeud.AFlexionRetenue(Flexion::Base)) return;
  // The choice is collected only while no national variety is in force.
  if (VarieteNationaleEnVigueur() != VarieteNationale::Indeterminee) return;
  ChaineN graphie = EnMinuscules(noeud.DonneMot());
  // "cruellest" loses its last 3 letters and gains "er", which gives "crueller", the same spelling
  // that the comparative records.
  if (noeud.AFlexionRetenue(Flexion::Superlatif) && graphie.ends_with(u"est")) graphie.RemplaceFin(3, u"er");
  AjouteVarianteEN(variantes, noeud, graphie, SorteVariante::ConsonneDoublee, RoleVariante::Seule);
}

// "learnt" or "learned"
void AjouteVarianteFlexionVerbale(Variantes& variantes, const NoeudEN& noeud) {
  ChaineN graphie;
  int indice = -1;
  SorteVariante sorte = SorteVariante::FormeVerbale;
  // DonneFlexionVariante fills all three variables, `sorte` included, so they are read only after
  // it has succeeded.
  if (!noeud.EstVerbe() || !noeud.DonneFlexionVariante(graphie, indice, sorte) || graphie.empty()) return;
  variantes.push_back({VarianteEN(JeuDeVariantesEN(noeud.DonneNoMot(), sorte), graphie, indice), RoleVariante::Seule});
}

}  // namespace

// Entries are appended and what the vector already holds stays. The four collectors test the node
// independently, so one node may add entries of several kinds.
void NoeudEN::AjouteVariantes(std::vector<VarianteAvecRole>& variantes) const {
  AjouteVarianteRegionale(variantes, *this);
  AjouteVariantePluriel(variantes, *this);
  AjouteVarianteConsonneDoublee(variantes, *this);
  AjouteVarianteFlexionVerbale(variantes, *this);
}

}  // namespace parlix
