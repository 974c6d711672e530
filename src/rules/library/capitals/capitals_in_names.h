// Names made of common words take capitals (institutions, events, places, titles); the same words otherwise do not.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- Institutions and events ----

// "the Harvard and Yale Universities"
bool InstitutionAEcrireEnMinuscules(const NoeudEN* n);
bool MotEnMinDevantCommencerParMajDansNomInstitution(const NoeudEN* n);
bool NomDansCombiDeMinister(const NoeudEN* n);
bool EvenementAMajusculiser(const NoeudEN* n);

// ---- Places and streets ----

bool LieuCommencantParUneMajuscule(const NoeudEN* n);
bool LieuCommencantParUneMajusculeOuRegion(const NoeudEN* n);
bool PartieDunNomDeLieuAMajusculiser(const NoeudEN* n);
bool OdonymeCommencantParUneMaj(const NoeudEN* n);
// "Baker street", "5th avenue"
bool OdonymeSingMinDevantEtreMaj(const NoeudEN* n);
// "the Pacific ocean"
bool TopoGeneriqueMinDevantEtreMaj(const NoeudEN* n);
bool TopoGeneriqueMinDevantEtreMajAvecCertitude(const NoeudEN* n);

// ---- Compass points ----

bool PointCardinalMajuscule(const NoeudEN* n);
bool PointCardinalMinuscule(const NoeudEN* n);
// A direction rather than the name of a region: "drive North", but not "in the North."
bool PointCardinalMajusculeAmbiguMinuscule(const NoeudEN* n);

// ---- Titles and kinship terms ----

bool TitreDeFonctionEnMaj(const NoeudEN* n);
bool TitreDeFonctionEnMinSuiviDeNomPropre(const NoeudEN* n);
// Used as a name: "I called mom", "uncle Tom".
bool MembreDeFamilleAMajusculiser(const NoeudEN* n);

// ---- Currencies and seasons ----

bool MonnaieEnMajusculeAMinusculiser(const NoeudEN* n);
// Seasons are also first names, and date the issues of periodicals, hence the need for a sign that time is meant.
bool SaisonEnMajusculeAMinusculiser(const NoeudEN* n);

}  // namespace parlix
