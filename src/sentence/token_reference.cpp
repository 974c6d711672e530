// Token references, and the texts and positions of a node that are read through them.
#include "sentence/token_reference.h"

#include "sentence/reading.h"

namespace parlix {

// Turns the node's character range into a range of token numbers. The node counts positions from
// the start of its segment, so `decalage` is added before each lookup in the cell. `premierJeton`
// is set here and `finJeton` in the body; the methods below hand one or the other back to the
// cell, which converts it into a position in the writer's text, in the host or in the analysed
// text.
JetonsNoeud::JetonsNoeud(const NoeudEN* noeud, const CellulePhrase* cellule, int decalage)
    : noeud(noeud),
      cellule(cellule),
      premierJeton(cellule->DonneNoJetonSelonPosOrigAnalyse(decalage + noeud->DonneDebut())) {
  // The end is the start of the next node, so `finJeton` is that node's first token. With nodes at
  // 4 to 8 and 9 to 12, the first one looks up 9. The last node has no neighbour and uses its own
  // end.
  const int fin = noeud->Suivant() ? noeud->Suivant()->DonneDebut() : noeud->DonneFin();
  finJeton = cellule->DonneNoJetonSelonPosOrigAnalyse(decalage + fin, finDansJeton);
}

int JetonsNoeud::DonneDebutDansTexteur() const { return cellule->DebutJetonDansTexteTexteur(premierJeton); }

int JetonsNoeud::DonneFinDansTexteur(bool avecBlancs) const {
  return cellule->FinJetonDansTexteTexteur(DonneDernierJeton(), avecBlancs);
}

int JetonsNoeud::DonneDebutPourHote() const { return cellule->DebutJetonPourHote(premierJeton); }

int JetonsNoeud::DonneFinPourHote(bool avecBlancs) const {
  return cellule->FinJetonPourHote(DonneDernierJeton(), avecBlancs);
}

eNiveauIntron JetonsNoeud::DonneNiveauIntron() const { return cellule->DonneNiveauIntron(premierJeton); }
eTypeJumeau JetonsNoeud::DonneTypeJumeau() const { return cellule->DonneTypeJumeau(premierJeton); }
eOuvertureGuillemet JetonsNoeud::DonneTypeOuverture() const { return cellule->DonneTypeOuverture(premierJeton); }

// Goes through the twin's token number, since the cell knows the pair by token. The result is a
// position in the analysed text, unlike that of DonneDebutDansTexteur.
int JetonsNoeud::DonneDebutJumeau() const {
  return cellule->DebutJetonDansTexteOrigAnalyse(cellule->DonneNoJetonJumeau(premierJeton));
}

// Blanks follow a token as a whole. A node that ends inside one is followed directly by the rest
// of that token, hence 0.
int JetonsNoeud::DonneNbBlancsApres() const { return finDansJeton ? 0 : cellule->DonneNbBlancsOrig(finJeton - 1); }

eTypeEspace JetonsNoeud::DonneTypeEspaceApres() const {
  return finDansJeton ? eTypeEspace::Secable : cellule->DonneTypeEspaceOrig(finJeton - 1);
}

// The flag, not the pointer, tells whether the answer is known, so a null answer is remembered too
// and not looked up again. Without `cache`, the stored pointer is neither read nor changed.
JetonsNoeud* NoeudEN::DonneRefJetonsDebut(bool cache) const {
  if (!cache) return hypothese_->DonneRefJetonsAuDebut(this, false);
  if (!ADrapeau(DrapeauNoeud::RefDebutConnue)) {
    refDebut_ = hypothese_->DonneRefJetonsAuDebut(this, true);
    MetsDrapeau(DrapeauNoeud::RefDebutConnue);
  }
  return refDebut_;
}

JetonsNoeud* NoeudEN::DonneRefJetonsFin(bool cache) const {
  if (!cache) return hypothese_->DonneRefJetonsALaFin(this, false);
  if (!ADrapeau(DrapeauNoeud::RefFinConnue)) {
    refFin_ = hypothese_->DonneRefJetonsALaFin(this, true);
    MetsDrapeau(DrapeauNoeud::RefFinConnue);
  }
  return refFin_;
}

// A corrected word does not stand in the cell's tokens, so its own text is returned, as it is when
// either reference is missing. Otherwise the text runs from the first token of the start reference
// to the last token of the end reference.
ChaineN NoeudEN::DonneTexteJetons() const {
  const JetonsNoeud* debut = DonneRefJetonsDebut();
  const JetonsNoeud* fin = DonneRefJetonsFin();
  if (EstCorrige() || !debut || !fin) return mot_;
  return debut->cellule->DonneTexteDesJetons(debut->premierJeton, fin->DonneDernierJeton());
}

ChaineN NoeudEN::DonneTexteDansTexteur() const {
  const JetonsNoeud* debut = DonneRefJetonsDebut();
  const JetonsNoeud* fin = DonneRefJetonsFin();
  if (!debut || !fin) return {};
  const int position = debut->DonneDebutDansTexteur();
  const int longueur = fin->DonneFinDansTexteur() - position;
  // A start at 12 and an end at 17 give 5 characters; an end at or before the start gives an empty
  // text.
  return longueur > 0 ? SousVue(debut->cellule->DonneTexteTexteur(), position, longueur) : Vue();
}

// Cuts the text out of the initial hypothesis. A negative start or an end before the start means
// that the range has no usable counterpart there, and gives an empty text. The blanks after the
// node are left out.
ChaineN NoeudEN::DonneTexteOriginal() const {
  const int debut = DonneDebutDansTexteOriginal(true);
  const int fin = DonneFinDansTexteOriginal(false, true);
  if (debut < 0 || fin < debut) return {};
  return hypothese_->DonneHypotheseInitiale()->DonneTexte().SousChaine(debut, fin - debut);
}

int NoeudEN::DonneDebutDansTexteOriginal(bool echecDansCorrection) const {
  return hypothese_->TransposePositionVersAncetre(debut_, nullptr, false, echecDansCorrection);
}

// With `jusquAuSuivant` the range also covers the gap before the next node; the last node keeps
// its own end. The third argument is true for an end and false for a start, so the two methods are
// not interchangeable.
int NoeudEN::DonneFinDansTexteOriginal(bool jusquAuSuivant, bool echecDansCorrection) const {
  const int fin = jusquAuSuivant && suivant_ ? suivant_->debut_ : fin_;
  return hypothese_->TransposePositionVersAncetre(fin, nullptr, true, echecDansCorrection);
}

}  // namespace parlix
