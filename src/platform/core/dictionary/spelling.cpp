#include "platform/core/dictionary/spelling.h"

#include <algorithm>

namespace parlix::rdico {

ChaineN CleDeRecherche(Vue graphie) {
  ChaineN cle(graphie);
  for (char16_t& c : cle) c = CleDeRecherche(c);
  return cle;
}

bool CorrespondSelonOptions(Vue graphie, Vue texte, const OptionsRecherche& options) {
  const auto replie = [&](char16_t c) {
    if (options.A(MalgrayAccent)) c = UniCaractere::SansAccent(c);
    if (options.A(MalgrayCasse)) c = UniCaractere::Minuscule(c);
    return options.A(MalgrayVariante) ? ReplieSigne(c) : c;
  };
  return std::equal(graphie.begin(), graphie.end(), texte.begin(), texte.end(),
                    [&](char16_t a, char16_t b) { return a == b || replie(a) == replie(b); });
}

ChaineN TrierLaChainePourAnagrammes(Vue graphie) {
  ChaineN lettres;
  for (char16_t c : graphie) {
    if (UniCaractere::EstAlphanumerique(c)) lettres.push_back(CleDeRecherche(c));
  }
  std::sort(lettres.begin(), lettres.end());
  return lettres;
}

CodeCasse DonneCodeCasse(Vue requete) {
  if (!CommenceParMajuscule(requete)) return CodeCasse::Inchangee;
  if (requete.size() > 1 && EstToutEnMajuscules(requete)) return CodeCasse::Majuscules;
  const bool autreMajuscule = std::any_of(requete.begin() + 1, requete.end(), UniCaractere::EstMajuscule);
  return autreMajuscule ? CodeCasse::Inchangee : CodeCasse::Initiale;
}

ChaineN DeMinusculiseChaineSelonCode(Vue graphie, CodeCasse code) {
  if (code == CodeCasse::Majuscules) return EnMajuscules(graphie);
  return code == CodeCasse::Initiale ? AvecMajusculeInitiale(graphie) : ChaineN(graphie);
}

}  // namespace parlix::rdico
