// Shared conditions on punctuation marks, quotation marks and spacing.
#pragma once

#include "sentence/node.h"

namespace parlix {

enum class eOuvertureGuillemet : std::uint8_t;

// Whether the mark opens or closes its quotation; undetermined for a node that a correction made.
eOuvertureGuillemet DonneTypeOuvertureGuillemet(const NoeudEN* n);
bool SontGuillemetsDeMemeSorte(const NoeudEN* a, const NoeudEN* b);

// ---- Spacing ----

bool CollayADroite(const NoeudEN* n);
bool CollayAGauche(const NoeudEN* n);
bool CollayADroiteEtAGauche(const NoeudEN* n);
bool CollayAGaucheSlmt(const NoeudEN* n);
bool NonCollayAGauche(const NoeudEN* n);

// ---- Marks ----

bool Ponctuation(const NoeudEN* n);
bool PasPonct(const NoeudEN* n);
bool Virgule(const NoeudEN* n);
bool PasVirgule(const NoeudEN* n);
bool VirgulePasOrig(const NoeudEN* n);
bool Apostrophe(const NoeudEN* n);
bool ParentheseOuvrante(const NoeudEN* n);
bool ParentheseFermante(const NoeudEN* n);
bool PonctuationForte(const NoeudEN* n);
bool PonctMultiple(const NoeudEN* n);  // "?!", "!!!"
bool PonctFinale(const NoeudEN* n);    // a mark that can end a sentence, closing signs included
bool PonctFinalePasDansPaire(const NoeudEN* n);
bool PonctFinalePasDansPaireOuVirgule(const NoeudEN* n);
bool PonctOuvrante(const NoeudEN* n);
bool PonctFermante(const NoeudEN* n);
bool PonctVenantParPaire(const NoeudEN* n);
bool PonctuationSaufGuillemet(const NoeudEN* n);
bool PonctuationSaufVirgule(const NoeudEN* n);
bool Ellipse(const NoeudEN* n);  // "..." or "…"
bool PonctuationOuCodePostal(const NoeudEN* n);
bool PonctuationOuSymboleOuFinitParVirgule(const NoeudEN* n);

// ---- Hyphens, dashes and slashes ----

bool TraitUnion(const NoeudEN* n);  // any "-", glued or not
bool Tiret(const NoeudEN* n);
bool DoubleTDU(const NoeudEN* n);
bool PrecedayOuSuiviDeTDU(const NoeudEN* n);
bool PrecedayOuSuiviDeBarreOblique(const NoeudEN* n);
bool DansMotAvecTDUPasDansDico(const NoeudEN* n);  // part of a hyphenated compound that the dictionary does not know

// ---- Quotation marks ----

bool AUnJumeau(const NoeudEN* n);                                 // the segmenter paired the sign with another
bool DeuxVirgulesOuApostrophesPourGuillDouble(const NoeudEN* n);  // the first of ,, or ''
bool GuillemetDouble(const NoeudEN* n);
bool GuillemetDoublePasVirgules(const NoeudEN* n);
bool GuillemetSimple(const NoeudEN* n);
bool GuilOuvrant(const NoeudEN* n);
bool GuilFermant(const NoeudEN* n);
bool EntreGuillemets(const NoeudEN* n);
// "such as Is the tone objective?": the first word of a question quoted without quotation marks
bool OuvreQuestionCitee(const NoeudEN* n);

}  // namespace parlix
