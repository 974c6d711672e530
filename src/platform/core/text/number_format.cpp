/*
 * Reads how a number in figures is punctuated and writes digits back with chosen punctuation. Both
 * directions first isolate the body, from first to last figure. Reading settles the decimal mark
 * before the group separator, since the latter is sought only in what precedes the mark. The
 * functions keep no state.
 */
#include "platform/core/text/number_format.h"

#include <algorithm>

namespace parlix {
namespace {

using namespace UniCaractere;

constexpr Vue kChiffres = u"0123456789";
constexpr Vue kMarques = u".,";

// From the first figure, or the decimal mark of ".5", to the last figure.
Vue DonneCorps(Vue nombre) {
  auto debut = nombre.find_first_of(kChiffres);
  // An empty view at the end of the text, not a default one: FormateNombre subtracts data
  // pointers, and so copies a model without figures whole as prefix.
  if (debut == Vue::npos) return nombre.substr(nombre.size());
  if (debut > 0 && nombre[debut - 1] == u'.') --debut;
  return nombre.substr(debut, nombre.find_last_of(kChiffres) + 1 - debut);
}

char16_t PremierSeparateur(Vue chiffres) {
  const auto position = chiffres.find_first_not_of(kChiffres);
  return position == Vue::npos ? u'\0' : chiffres[position];
}

bool EstEnGroupesDeTrois(Vue entiers) {
  const int premierGroupe = static_cast<int>(entiers.find_first_not_of(kChiffres));
  // Past the first group, a separator and its three digits take four characters: "1,23,456" leaves
  // 7, not a multiple of 4.
  if (premierGroupe > 4 || (Longueur(entiers) - premierGroupe) % 4 != 0) return false;
  for (int i = premierGroupe; i < Longueur(entiers); ++i) {
    if (EstChiffre(entiers[i]) == ((i - premierGroupe) % 4 == 0)) return false;
  }
  return true;
}

// Of the last "." or "," of the figures.
bool EstMarqueDecimale(Vue corps, std::size_t position, char16_t marquePreferee) {
  const Vue avant = corps.substr(0, position), apres = corps.substr(position + 1);
  if (Contient(avant, corps[position])) return false;  // 1,234,567
  // "1,234" could be read either way, so the preference decides; "0.125", ".500" and "1.234,567"
  // are decimal whatever it is.
  const bool ambigue = apres.size() == 3 && !avant.empty() && avant.size() <= 4 && avant[0] != u'0' &&
                       !PremierSeparateur(avant) && !PremierSeparateur(apres);
  return !ambigue || corps[position] == marquePreferee;
}

}  // namespace

FormatNombre DetermineFormatNombre(Vue nombre, char16_t marquePreferee) {
  FormatNombre format;
  Vue entiers = DonneCorps(nombre);
  const auto marque = entiers.find_last_of(kMarques);
  if (marque != Vue::npos && EstMarqueDecimale(entiers, marque, marquePreferee)) {
    format.marqueDecimale = entiers[marque];
    format.separateurDecimales = PremierSeparateur(entiers.substr(marque + 1));
    entiers = entiers.substr(0, marque);
  }
  format.separateur = PremierSeparateur(entiers);
  format.groupesValides = !format.separateur || EstEnGroupesDeTrois(entiers);
  return format;
}

ChaineN FormateNombre(Vue modele, Vue entiers, Vue decimales, char16_t separateur, char16_t marqueDecimale,
                      bool groupeEntiers, bool groupeDecimales) {
  const Vue corps = DonneCorps(modele);
  const std::size_t debut = corps.data() - modele.data();
  ChaineN nombre = modele.substr(0, debut);
  for (std::size_t i = 0; i < entiers.size(); ++i) {
    // Counted from the right: "1234567" gets separators before indexes 1 and 4. A null separator
    // turns grouping off.
    if (groupeEntiers && separateur && i > 0 && (entiers.size() - i) % 3 == 0) nombre += separateur;
    nombre += entiers[i];
  }
  if (!decimales.empty()) nombre += marqueDecimale;
  for (std::size_t i = 0; i < decimales.size(); ++i) {
    // Decimals are grouped from the mark outward, so "14159" splits as 141 and 59.
    if (groupeDecimales && separateur && i > 0 && i % 3 == 0) nombre += separateur;
    nombre += decimales[i];
  }
  return nombre.AjouteFin(modele.substr(debut + corps.size()));
}

int DonneNbJeton(Vue texte, char16_t separateur) {
  return texte.empty() ? 0 : static_cast<int>(Jetonise(texte, separateur, false).size());
}

ChaineN CopieChiffres(Vue texte) {
  ChaineN chiffres;
  std::copy_if(texte.begin(), texte.end(), std::back_inserter(chiffres), EstChiffre);
  return chiffres;
}

// With only zeros or nothing, npos + 1 wraps to 0; "500" gives 1.
int DonneLgSansZerosFinaux(Vue chiffres) { return static_cast<int>(chiffres.find_last_not_of(u'0') + 1); }

}  // namespace parlix
