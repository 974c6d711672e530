/*
 * Turns punctuation signs, senses and usage labels into the English wording that a message prints.
 * Signs are looked up in one table that keeps the article apart from the name, so that both public
 * functions can share it. Senses and usage labels become lists of texts that Enumere joins with
 * commas and a final "or". The last two functions deal with the sentence itself: the text up to a
 * node, and whether a cell fills its line.
 */
#include "sentence/labels.h"

#include <algorithm>

#include "dictionary/senses.h"
#include "platform/core/text/sentence_cell.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Holds views, not copies. For a sign without a row, the name is a view of the caller's own text
// and is valid only as long as that text.
struct NomDeSigne {
  Vue signes;  // of one character each
  // Carries its own trailing space, so that an empty article leaves no gap before "quotation
  // marks".
  Vue article;
  Vue nom;
};

constexpr NomDeSigne kNomsDeSignes[] = {
    {u"-", u"a ", u"hyphen"},
    {u"—", u"an ", u"em dash"},
    {u",", u"a ", u"comma"},
    {u";", u"a ", u"semicolon"},
    {u":", u"a ", u"colon"},
    {u"!", u"an ", u"exclamation point"},
    {u"¡", u"an ", u"inverted exclamation point"},
    {u"?", u"a ", u"question mark"},
    {u"¿", u"an ", u"inverted question mark"},
    {u".", u"a ", u"period"},
    {u"…", u"an ", u"ellipsis"},
    {u"\"”“»«„』『》《＂", u"", u"quotation marks"},
    {u"’‘‚」「›‹`´", u"a ", u"quotation mark"},
    {u"()", u"a ", u"parenthesis"},
    {u"[]", u"a ", u"square bracket"},
    {u"{}", u"a ", u"curly bracket"},
    {u"<>", u"an ", u"angle bracket"},
};

NomDeSigne ChercheNom(Vue signe) {
  // The rows match single characters, so an ellipsis typed as three periods is first reduced to
  // its one-character form.
  const Vue cle = Parmi(signe, {u"...", u". . .", u".\u00A0.\u00A0."}, Malgray::Rien) ? u"…" : signe;
  for (const NomDeSigne& ligne : kNomsDeSignes) {
    // The size test keeps a longer sign such as "()" from matching as a piece of a row.
    if (cle.size() == 1 && Contient(ligne.signes, cle)) return ligne;
  }
  // A sign such as "/" comes out as "/" or "a /".
  return {signe, u"a ", signe};
}

// "a, b or c"
ChaineN Enumere(const std::vector<ChaineN>& elements) {
  ChaineN liste;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    // With three elements, the second is preceded by a comma and the third by "or". Two elements
    // get "or" alone, and an empty list gives an empty text.
    if (i > 0) liste += i + 1 == elements.size() ? u" or " : u", ";
    liste += elements[i];
  }
  return liste;
}

}  // namespace

ChaineN DonneNomSignePonctuation(Vue signe) { return ChercheNom(signe).nom; }

ChaineN DonneNomSignePonctuationAvecArticle(Vue signe) {
  const NomDeSigne ligne = ChercheNom(signe);
  return Joins({ligne.article, ligne.nom});
}

ChaineN EntoureDeGuillemetsAnglais(Vue texte) {
  constexpr Vue kGuillemets = u"\"‘’“”";
  // The two ends are judged separately: a text that has just its opening mark gains the closing
  // one.
  return Joins({Contient(kGuillemets, PremierCar(texte)) ? u"" : u"“", texte,
                Contient(kGuillemets, DernierCar(texte)) ? u"" : u"”"});
}

ChaineN DonneLibelleSens(std::uint32_t noSens) {
  return PreteDonneesSensAnglais().DonneStructureSensAnglaise(noSens).libelle;
}

ChaineN DonneListeSensEntreGuillemets(std::vector<std::uint32_t> sens) {
  // unique removes only neighbours that are equal, so the numbers must be sorted first. The vector
  // is a copy, and the caller's order is untouched.
  std::ranges::sort(sens);
  sens.erase(std::unique(sens.begin(), sens.end()), sens.end());
  std::vector<ChaineN> libelles;
  for (const std::uint32_t noSens : sens) {
    const ChaineN libelle = DonneLibelleSens(noSens);
    // A sense without a label is left out, so the list can be shorter than the input, or empty.
    if (!libelle.empty()) libelles.push_back(EntoureDeGuillemetsAnglais(libelle));
  }
  return Enumere(libelles);
}

ChaineN CopieDescriptionMarque(Marque marque) { return DonneDescriptionMarque(marque); }

ChaineN DonneListeDescriptionsMarques(std::span<const Marque> marques) {
  if (marques.empty()) return u"in specific cases";
  std::vector<ChaineN> descriptions;
  // Unlike the senses, labels keep the order given, and a repeated one is printed twice.
  for (const Marque marque : marques) descriptions.emplace_back(DonneDescriptionMarque(marque));
  return Enumere(descriptions);
}

ChaineN DonneTexteDepuisDebutPhrase(const NoeudEN* noeud) {
  return noeud ? noeud->DonneHypothese()->DonneTexteEntre(noeud->DonnePremierNoeudPhrase(), noeud) : ChaineN();
}

bool EstSegmentNonVideMarquay(const CellulePhrase* cellule) { return cellule && cellule->EstSeuleSurSaLigne(); }

}  // namespace parlix
