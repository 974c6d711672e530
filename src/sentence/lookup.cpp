/*
 * Answers questions about words from the dictionary: whether one exists in a given category and
 * inflection, whether it has a plural, which capitals it takes and how it inflects.
 * ChercheMotDansDico goes through the forms that EstMotVisible admits and keeps the most frequent,
 * while the helpers built on Premiere take the first form that meets their condition, in the order
 * of the search. Both functions that correct capitals share the template CorrigeCasse. A null
 * FormeDico means that nothing was found.
 */
#include "sentence/lookup.h"

#include <algorithm>

#include "platform/core/text/string_tests.h"
#include "sentence/casing.h"

namespace parlix {
namespace {

constexpr rdico::Option kMotsSeuls = rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales;

rdico::Option OptionCasse(bool malgrayCasse) { return malgrayCasse ? rdico::MalgrayCasse : rdico::AucuneOption; }

// ChercheMotDansDico does not go through here and searches without RechercheCorrecteur, so do not
// assume that both routes see the same forms.
ListeFormesDico Cherche(Vue mot, bool malgrayCasse) {
  return ChercheFormes(mot, kMotsSeuls | rdico::RechercheCorrecteur | OptionCasse(malgrayCasse));
}

template <class Test>
FormeDico Premiere(const ListeFormesDico& formes, Test test) {
  const auto trouvee = std::find_if(formes.begin(), formes.end(), test);
  return trouvee == formes.end() ? nullptr : *trouvee;
}

// Categorie::Nulle accepts every category here, but not in EstSansPluriel, which compares the
// category strictly.
bool EstDeCategorie(const FormeDico& forme, Categorie categorie) {
  return categorie == Categorie::Nulle || forme->DonneCategorie() == categorie;
}

bool EstSansPluriel(const FormeDico& forme, Categorie categorie) {
  return forme->DonneCategorie() == categorie && forme->DonnePremiereFormeFlechie(Flexion::Pluriel).empty();
}

bool EstMotVisible(const FormeDico& forme, Categorie categorie) {
  if (forme->ADrapeaux(DrapeauMot::SansArticle | DrapeauMot::NonPropose)) return false;
  const bool veutAffixe = categorie == Categorie::Prefix || categorie == Categorie::Suffix;
  // Forms with AvecPatron show up only when the caller asks for a prefix or a suffix by category.
  if (forme->ADrapeaux(DrapeauForme::AvecPatron) && !veutAffixe) return false;
  // Without a category, affixes are hidden, so that a search for any word does not return a piece
  // of one.
  if (categorie == Categorie::Nulle) return !forme->EstPrefixe() && !forme->EstSuffixe();
  return forme->DonneCategorie() == categorie;
}

// Every spelling of an inflection counts, not only the usual one: "learnt" is a past tense as much as "learned".
bool AFlexionVoulue(const FormeDico& forme, Categorie categorie, Flexion flexion) {
  if (flexion == Flexion::Indefinie) return true;
  // An inflection makes sense only within a category: asking for a plural with Categorie::Nulle
  // finds nothing.
  if (categorie == Categorie::Nulle) return false;
  return forme->AFlexion(flexion) || (flexion == Flexion::Base && forme->EstFormeCanonique());
}

// Returns true in two cases: an accepted form has the casing class of the word, which stays as it
// is, or the word has been replaced. On false the word is unchanged. "paris" against a sole entry
// "Paris" becomes "Paris".
template <class Test>
bool CorrigeCasse(ChaineN& mot, std::span<const Propriete> proprietesExclues, Test categorieConvient) {
  const ClasseCasse casseDuMot = DonneClasseCasseMot(mot, false);
  ChaineN proposition;
  for (const FormeDico& forme : Cherche(mot, true)) {
    const ClasseCasse casse = DonneClasseCasseMot(forme->DonneGraphie(), false);
    // A word that already has a capital initial is compared only with forms of the same class. If
    // the dictionary has just "cat", "Cat" yields false and is not rewritten.
    if (casseDuMot == ClasseCasse::Initiale && casse != casseDuMot) continue;
    if (forme->ADrapeaux(DrapeauMot::SansArticle) || !categorieConvient(forme)) continue;
    const auto porte = [&](Propriete propriete) { return forme->APropriete(propriete); };
    if (std::any_of(proprietesExclues.begin(), proprietesExclues.end(), porte)) continue;
    // Wins over a proposal noted earlier in the loop, which is why the word is not changed until
    // every form has been seen.
    if (casse == casseDuMot) return true;
    proposition = AvecMajusculeInitiale(forme->DonneGraphie());
  }
  if (proposition.empty()) return false;
  mot = std::move(proposition);
  return true;
}

}  // namespace

FormeDico ChercheMotDansDico(Vue mot, Categorie categorie, Flexion flexion, bool malgrayCasse, bool avecLocutions) {
  const rdico::Option locutions = avecLocutions ? rdico::AucuneOption : rdico::NePasInclureLocutions;
  FormeDico meilleure;
  for (FormeDico& forme : ChercheFormes(mot, kMotsSeuls | OptionCasse(malgrayCasse) | locutions)) {
    if (!EstMotVisible(forme, categorie) || !AFlexionVoulue(forme, categorie, flexion)) continue;
    // The comparison is strict, so of two equally frequent forms the first one found stays. The
    // list is local, so the chosen form can be moved out of it.
    if (!meilleure || EstFormePlusFrequente(forme, meilleure)) meilleure = std::move(forme);
  }
  return meilleure;
}

FormeDico TrouveMotDansDico(Vue mot, Categorie categorie, Flexion flexion, bool avecLocutions) {
  return ChercheMotDansDico(mot, categorie, flexion, true, avecLocutions);
}

bool EstMotDansDico(Vue mot, Categorie categorie, Flexion flexion, bool avecLocutions) {
  return ChercheMotDansDico(mot, categorie, flexion, true, avecLocutions) != nullptr;
}

bool EstMotDansDicoCasseExacte(Vue mot, Categorie categorie, Flexion flexion, bool avecLocutions) {
  return ChercheMotDansDico(mot, categorie, flexion, false, avecLocutions) != nullptr;
}

bool EstMotDicoACasseMelangee(Vue mot, Categorie categorie, Flexion flexion, bool avecLocutions) {
  const FormeDico forme = TrouveMotDansDico(mot, categorie, flexion, avecLocutions);
  // Looks at the spelling in the dictionary, not at the one received: "iphone" passes if its most
  // frequent entry is "iPhone".
  return forme && chaineling::AUneCasseMelangee(forme->DonneGraphie());
}

bool EstMotDicoAvecAttribut(Vue mot, Propriete propriete, Categorie categorie) {
  return Premiere(Cherche(mot, false), [&](const FormeDico& forme) {
           return EstDeCategorie(forme, categorie) && forme->APropriete(propriete);
         }) != nullptr;
}

bool EstNomSansPluriel(Vue mot, Categorie categorie) {
  // Two conditions: an entry of the category lists no plural, and the word is not itself a plural
  // in that category. The first search respects case, the second ignores it.
  return Premiere(Cherche(mot, false), [&](const FormeDico& forme) { return EstSansPluriel(forme, categorie); }) &&
         !EstMotDansDico(mot, categorie, Flexion::Pluriel);
}

bool EstNomComptableDansUnSens(Vue mot) {
  return EstMotDicoAvecAttribut(mot, Propriete::Comptable, Categorie::Noun) ||
         EstMotDicoAvecAttribut(mot, Propriete::ComptableRare, Categorie::Noun);
}

bool EstMotAvecAttributSansPluriel(Vue mot, Categorie categorie, Propriete propriete) {
  // A single form must have the property and lack the plural. Unlike EstNomSansPluriel, this does
  // not check whether the word is itself a plural.
  return Premiere(Cherche(mot, false), [&](const FormeDico& forme) {
           return forme->APropriete(propriete) && EstSansPluriel(forme, categorie);
         }) != nullptr;
}

// The plural must be its own canonical form: "scissors" passes, "cats" does not, since it leads
// back to "cat". The search ignores case but the comparison with the word does not, so "Scissors"
// fails against "scissors".
bool EstNomToujoursPluriel(Vue mot, Categorie categorie) {
  return Premiere(Cherche(mot, true), [&](const FormeDico& forme) {
           return forme->DonneCategorie() == categorie && forme->AFlexion(Flexion::Pluriel) &&
                  forme->DonneFormeCanonique() == mot;
         }) != nullptr;
}

bool CorrigeCasseSelonDico(ChaineN& mot, Categorie categorie, std::span<const Propriete> proprietesExclues) {
  return CorrigeCasse(mot, proprietesExclues, [&](const FormeDico& forme) { return EstDeCategorie(forme, categorie); });
}

bool CorrigeCasseSelonDicoEtCategories(ChaineN& mot, std::span<const Categorie> categoriesExclues,
                                       std::span<const Propriete> proprietesExclues) {
  return CorrigeCasse(mot, proprietesExclues, [&](const FormeDico& forme) {
    // With an empty list of exclusions, every category is accepted.
    return std::count(categoriesExclues.begin(), categoriesExclues.end(), forme->DonneCategorie()) == 0;
  });
}

// Gives the first match rather than the most frequent one, and does not apply EstMotVisible. Use
// ChercheMotDansDico where either matters.
FormeDico ChercheFormeDicoSelonCategorie(Vue mot, Categorie categorie, bool malgrayCasse) {
  return Premiere(Cherche(mot, malgrayCasse), [&](const FormeDico& forme) { return EstDeCategorie(forme, categorie); });
}

ChaineN DonneFormeFlechieDuMot(Vue mot, Categorie categorie, Flexion flexion, bool malgrayCasse) {
  return DonneFormeFlechieSiCategorie(ChercheFormeDicoSelonCategorie(mot, categorie, malgrayCasse), categorie, flexion);
}

// Accepts a null form and returns an empty text for it, so a failed search can be passed straight
// in. Categorie::Nulle is no wildcard here: the category of the form must be equal to it.
ChaineN DonneFormeFlechieSiCategorie(const FormeDico& forme, Categorie categorie, Flexion flexion) {
  return forme && forme->DonneCategorie() == categorie ? forme->DonnePremiereFormeFlechie(flexion) : ChaineN();
}

// Both forms must be non-null; ChercheMotDansDico tests for a first candidate before it calls
// this.
bool EstFormePlusFrequente(const FormeDico& a, const FormeDico& b) { return a->DonneFrequence() > b->DonneFrequence(); }

}  // namespace parlix
