// Shared conditions on the modifiers of a noun group, on which the hyphenation of compounds rests.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Kinds of modifiers ----

bool AdjConnu(const NoeudEN* n);
bool ParticipeOuGerondif(const NoeudEN* n);
bool AdjOuPart(const NoeudEN* n);
bool AdjOuPartPassay(const NoeudEN* n);
bool AdjOuPartSaufPast(const NoeudEN* n);
bool Prefixe(const NoeudEN* n);
bool Mot1Lettre(const NoeudEN* n);
bool AdjConnuDansSN(const NoeudEN* n);
bool ParticipeOuGerondifDansSN(const NoeudEN* n);
bool AdjConnuPasDansCombiExistanteAvecNomMere(const NoeudEN* n);

// ---- Words that modify a noun on their right ----

bool DansGroupeNominal(const NoeudEN* n);
bool AdjOuPartDansGroupeNominal(const NoeudEN* n);
bool AdjTailleDansGroupeNominal(const NoeudEN* n);
bool AdjectifConnuDansGroupeNominal(const NoeudEN* n);
bool AdjectifConnuDansGroupeNominalSansMajuscule(const NoeudEN* n);
bool AdjectifConnuPasOrdinalDansGroupeNominal(const NoeudEN* n);
bool CouleurDansGroupeNominal(const NoeudEN* n);
bool SuperlatifDansGroupeNominal(const NoeudEN* n);
bool DureeDansGroupeNominal(const NoeudEN* n);
bool DureeOuMesurePhysiqueNonAbregeeDansGroupeNominal(const NoeudEN* n);
bool GerondifDansGroupeNominal(const NoeudEN* n);
bool GerondifPasDansGroupeNominal(const NoeudEN* n);
bool ParticipePassayDansGroupeNominal(const NoeudEN* n);
bool ParticipePassayPasDansGroupeNominal(const NoeudEN* n);
bool ParticipeOuGerondifDansGroupeNominal(const NoeudEN* n);  // and not as firmly bound to the noun as in "living room"
bool DansGroupeNominalSansPrepositionInNiOf(const NoeudEN* n);
bool PartieDuGroupeNominal(const NoeudEN* n);
// What comes after a hyphenated modifier: "a well-known (and much-loved) author"
bool PeutSuivreMotAvecTDUSyntaxique(const NoeudEN* n);

}  // namespace parlix
