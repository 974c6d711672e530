// The questions that the correction code asks the dictionary about a word.
// Categorie::Nulle stands for any category and Flexion::Indefinie for any inflection.
#pragma once

#include <span>

#include "dictionary/form.h"

namespace parlix {

// The most frequent form that spells `mot`; null when there is none. Affixes count only when their category is asked
// for, and an inflection only together with a category.
FormeDico ChercheMotDansDico(Vue mot, Categorie categorie, Flexion flexion, bool malgrayCasse,
                             bool avecLocutions = false);
// These two ignore case.
FormeDico TrouveMotDansDico(Vue mot, Categorie categorie = Categorie::Nulle, Flexion flexion = Flexion::Indefinie,
                            bool avecLocutions = false);
bool EstMotDansDico(Vue mot, Categorie categorie = Categorie::Nulle, Flexion flexion = Flexion::Indefinie,
                    bool avecLocutions = false);
bool EstMotDansDicoCasseExacte(Vue mot, Categorie categorie = Categorie::Nulle, Flexion flexion = Flexion::Indefinie,
                               bool avecLocutions = false);
// "iphone": the dictionary writes it "iPhone".
bool EstMotDicoACasseMelangee(Vue mot, Categorie categorie = Categorie::Nulle, Flexion flexion = Flexion::Indefinie,
                              bool avecLocutions = false);

// These three respect case.
bool EstMotDicoAvecAttribut(Vue mot, Propriete propriete, Categorie categorie = Categorie::Nulle);
bool EstNomSansPluriel(Vue mot, Categorie categorie = Categorie::Noun);
// The dictionary counts the noun in one of its senses, though it may list no plural: "chemistry", "tuition".
bool EstNomComptableDansUnSens(Vue mot);
bool EstMotAvecAttributSansPluriel(Vue mot, Categorie categorie, Propriete propriete);
// The plural is spelt like the base form: "sheep", "scissors".
bool EstNomToujoursPluriel(Vue mot, Categorie categorie = Categorie::Noun);

// Gives `mot` the capital that the dictionary gives it. False, with `mot` unchanged, when no entry qualifies.
bool CorrigeCasseSelonDico(ChaineN& mot, Categorie categorie, std::span<const Propriete> proprietesExclues = {});
bool CorrigeCasseSelonDicoEtCategories(ChaineN& mot, std::span<const Categorie> categoriesExclues,
                                       std::span<const Propriete> proprietesExclues = {});

// The first form of that category, whatever its flags; null when there is none.
FormeDico ChercheFormeDicoSelonCategorie(Vue mot, Categorie categorie, bool malgrayCasse);
// Both are empty when the word has no such category or inflection.
ChaineN DonneFormeFlechieDuMot(Vue mot, Categorie categorie, Flexion flexion, bool malgrayCasse);
ChaineN DonneFormeFlechieSiCategorie(const FormeDico& forme, Categorie categorie, Flexion flexion);

bool EstFormePlusFrequente(const FormeDico& a, const FormeDico& b);

}  // namespace parlix
