// Forms derived from a word, values read from the dictionary, and the texts that name a word in a message.
// Every function accepts a missing node or reading; a missing answer is an empty text.
#pragma once

#include <cstdint>
#include <vector>

#include "dictionary/codes/usage_label.h"
#include "sentence/node.h"

namespace parlix {

// "flies" gives "fly", with the plural's casing, provided that the dictionary knows the result.
ChaineN DonneSingulier(Vue pluriel);

// The lemma, without the capitals that only the position or an all-capitals sentence explains.
ChaineN DonneLemmeSansCasseDePosition(const NoeudEN* noeud);

// "does" or "doesn't" for VBZ, "did" or "didn't" for VBD...
ChaineN DonneFormeDeDoSelonTag(Tag tag, bool negatif);

// `forme` with the capitals that the node has and that the dictionary does not give it.
ChaineN AppliqueCasseDuNoeud(const NoeudEN* noeud, Vue forme);

struct PlurielAvecMarques {
  ChaineN texte;
  std::vector<Marque> marques;
};

// The plurals of a word of the main dictionary and of its spelling variants, with their usage labels.
std::vector<PlurielAvecMarques> DonneFlexionsPlurielAvecMarques(std::uint32_t noMot);

// Appends the domain labels of the spelling variant `forme` to `marques`, and the other variants, inflected, to
// `textes`. False without a chosen reading.
bool DonneMarquesDomaineEtVariantes(std::vector<Marque>& marques, std::vector<ChaineN>& textes, const NoeudEN* noeud,
                                    Vue forme, Flexion flexion);

ChaineN DonneMotSelonIdentite(std::uint32_t noMot);
ChaineN DonneTexteValeurPropriete(const rdico::ValeurPropriete* valeur);  // empty for a list
// The text of the value, or of each of its items when it is a list.
std::vector<ChaineN> DonneTextesValeurPropriete(const rdico::ValeurPropriete* valeur);

// For "ATM machine": the long form that ends with `motSuivant`; the acronym itself when there is none.
ChaineN DonneDeveloppementAcronymeRedondant(const NoeudEN* acronyme, Vue motSuivant);
ChaineN DonneCodeMonetaireDuNoeud(const NoeudEN* noeud);  // the node's word when it has no code

// ---- Naming words in messages ----

// "past participle", "comparative"..., else the full name of the category; "word" for no category.
ChaineN DonneNatureSelonCategorieEtFlexion(Categorie categ, Flexion flexion);

// The form as a link to its entry, after "the noun " with `avecCateg`. `style` is the inflection to show;
// Indefinie shows the form as it is.
ChaineN FormateFormeDico(const Lecture& forme, bool avecCateg = false, Flexion style = Flexion::Indefinie,
                         bool majuscule = false);
ChaineN FormateMotPredefini(Mot mot, bool avecCateg = false, Flexion style = Flexion::Indefinie,
                            bool majuscule = false);
// `texte` as a link to the entry of `forme`: "\vX<lien_mot id="...">escaped text</lien_mot>\vx". It is only in bold
// when links are switched off or there is no entry to link to.
ChaineN FormateLienMot(const Lecture& forme, Vue texte, bool majusculeInitiale = false);

// The user's text in bold, rid of the control character that starts the markers of a message.
ChaineN EnGras(Vue texte);

}  // namespace parlix
