// The small tests on which the rules on capitals rest, and the language model's opinion on a capital.
#pragma once

#include "sentence/node.h"

namespace parlix {

// ---- The word's own casing ----

bool AbrevPPEnMaj(const NoeudEN* n);
bool CommenceParMajPasDebPhr(const NoeudEN* n);
bool NomOuAdjCommenceParMaj(const NoeudEN* n);
bool LemmeCommenceParMaj(const NoeudEN* n);
bool MotAvecMajSurFormeCanonique(const NoeudEN* n);
// A word in lower case that would have a capital in a title.
bool EstMotOrdinaireEnMinuscules(const NoeudEN* n);
bool MotEnMajDevantEtreMinusculeApresTraitUnion(const NoeudEN* n);
bool PrefixeEnMajusculeAMinusculiser(const NoeudEN* n);
// "Anti-American" as one node.
bool MotAvecPrefixeEnMajusculeAMinusculiser(const NoeudEN* n);
// "the Sixties"
bool MultipleDeDixPlurCommenceParMajPasDebPhr(const NoeudEN* n);
// "21St"
bool OrdinalEnChiffresAvecCasseMelangee(const NoeudEN* n);

// ---- Context ----

bool CoordonneesGeographiques(const NoeudEN* n);
bool DansChampLexDeStudy(const NoeudEN* n);
bool DansPhraseAvecMotDansChampLexDePolitics(const NoeudEN* n);
bool DansRefBiblio(const NoeudEN* n);
bool DetSaufMyPrecedayDeOh(const NoeudEN* n);
bool SansDet(const NoeudEN* n);
bool VirguleOuConjCoord(const NoeudEN* n);
bool TraitUnionCollay(const NoeudEN* n);
bool LangueNaturelle(const NoeudEN* n);
bool Lieu(const NoeudEN* n);
// The author of "Smith (2005)" or "(Smith, 2005)".
bool EstSuiviDUneAnneeDeReference(const NoeudEN* n);
// In a list "X, Y and Z" of which another member passes the test.
bool EstCoordonnayDansListeAvec(const NoeudEN* n, PredicatNoeud test);
bool EstCoordonnayAvecMotToutEnMinDansListe(const NoeudEN* n);
bool PartieDuNomDUneInstitution(const NoeudEN* n);
bool PartieDuNomDUnEvenement(const NoeudEN* n);

// ---- The language model, on the node and the word after it ----

bool ModeleDeLanguePrefereMinusculeSurPremierMot(const NoeudEN* n);
bool ModeleDeLanguePrefereMinusculeSurDeuxiemeMot(const NoeudEN* n);
bool ModeleDeLanguePrefereMinusculeSurLesDeuxMots(const NoeudEN* n);
bool ModeleDeLanguePrefereTeteDevant(const NoeudEN* tete, const NoeudEN* mot);

// ---- Lower case kept by the sense ----

// "Set it in roman type", "a delphic answer": a lower-case word that one of its senses keeps in lower case, where its
// capitalised homograph is a name. The spelling suggestions ask it before proposing the capital: the capital rules
// and the word alerts decide.
bool MinusculeGardeeParLeSens(const NoeudEN* n);

}  // namespace parlix
