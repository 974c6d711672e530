/*
 * Answers questions about the characters of a text and makes small edits on it. Most tests hand a
 * character predicate to one of two helpers, one asking it of all characters and the other of at
 * least one. The rest scan for a pattern, such as a capital after a letter or a number before a
 * degree sign. The edits return a new string and leave their argument as it was.
 */
#include "platform/core/text/string_tests.h"

#include <algorithm>

#include "platform/core/preferences.h"

namespace parlix::chaineling {
namespace {

using namespace UniCaractere;

// Endings that are hardly ever an English word after a period that lacks its space.
constexpr Vue kDomaines[] = {u"com", u"org", u"net", u"edu", u"gov", u"mil", u"int", u"info", u"biz", u"io",
                             u"co",  u"uk",  u"ca",  u"au",  u"nz",  u"fr",  u"de",  u"eu",   u"ch",  u"nl",
                             u"jp",  u"cn",  u"ru",  u"br",  u"es",  u"se",  u"tv",  u"ly",   u"fm",  u"za"};

// The check for emptiness is needed because std::all_of is true on an empty range.
template <class Test>
bool Tous(Vue texte, Test test) {
  return !texte.empty() && std::all_of(texte.begin(), texte.end(), test);
}

template <class Test>
bool Un(Vue texte, Test test) {
  return std::any_of(texte.begin(), texte.end(), test);
}

bool EstInterroOuExclam(char16_t c) { return c == u'?' || c == u'!'; }

}  // namespace

bool ContientJusteDesChiffres(Vue texte) { return Tous(texte, EstChiffre); }

bool ContientJusteDesChiffresEtDesPoints(Vue texte) {
  return Tous(texte, [](char16_t c) { return EstChiffre(c) || c == u'.'; });
}

bool ContientJusteDesLettres(Vue texte) { return Tous(texte, EstLettre); }

bool ContientJusteDesPointsEtEspaces(Vue texte) {
  return Tous(texte, [](char16_t c) { return c == u'.' || EstBlanc(c); });
}

bool ContientJusteDesPointsExclamationEtInterrogation(Vue texte) { return Tous(texte, EstInterroOuExclam); }
bool ContientJusteDesPonctuations(Vue texte) { return Tous(texte, EstPonctuation); }

bool ContientBlanc(Vue texte) { return Un(texte, EstBlanc); }
bool ContientUnChiffre(Vue texte) { return Un(texte, EstChiffre); }
bool ContientUneLettre(Vue texte) { return Un(texte, EstLettre); }
bool ContientUneLettreAccentuee(Vue texte) { return Un(texte, EstAccentue); }

bool ASlmtDesMajuscules(Vue texte) { return EstToutEnMajuscules(texte); }
// Digits and signs do not count either way: "mp3" passes, "123" fails for want of a small letter.
bool ASlmtDesMinuscules(Vue texte) { return Un(texte, EstMinuscule) && !Un(texte, EstMajuscule); }

bool AUneCasseMelangee(Vue texte) {
  // std::adjacent_find passes neighbours in text order, so in "PCs" the pair P, C matches and the
  // final s supplies the small letter.
  const auto majusculeInterne = [](char16_t avant, char16_t c) { return EstLettre(avant) && EstMajuscule(c); };
  return Un(texte, EstMinuscule) && std::adjacent_find(texte.begin(), texte.end(), majusculeInterne) != texte.end();
}

bool EstAcronyme(Vue texte) {
  return !Un(texte, EstMinuscule) && std::count_if(texte.begin(), texte.end(), EstMajuscule) >= 2;
}

bool UrlInvalide(Vue texte) {
  if (Contient(texte, u"://") || CommencePar(texte, u"www.", Malgray::Casse)) return false;
  // Cutting at the first of these signs keeps a period in a path or a query from being taken for
  // the host's last one.
  const Vue hote = texte.substr(0, texte.find_first_of(u"/:?#"));
  const auto point = hote.rfind(u'.');
  return point == Vue::npos || !Parmi(hote.substr(point + 1), kDomaines, Malgray::Casse);
}

std::vector<int> InterroExclamSuiviEllipseOu3pts(Vue texte) {
  std::vector<int> positions;
  for (int i = 0; i < Longueur(texte); ++i) {
    if (!EstInterroOuExclam(texte[i])) continue;
    const int debut = i;
    while (EstInterroOuExclam(CarA(texte, i))) ++i;
    // In "Quoi?!..." the run starts at 4 and i is now 6, where the periods begin, so 4 is
    // recorded. The loop's own ++i then skips a character already known not to belong to a run.
    if (CarA(texte, i) == u'…' || ContientALaPos(texte, u"...", i)) positions.push_back(debut);
  }
  return positions;
}

std::vector<std::int64_t> DonneValeursPosGeo(Vue texte) {
  constexpr Vue kUnites[] = {u"°º", u"′'’", u"″\"”"};
  std::vector<std::int64_t> valeurs(std::size(kUnites), -1);
  std::size_t debut = 0;
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    const auto fin = texte.find_first_of(kUnites[i], debut);
    // A missing unit leaves debut where it is, so the next unit reads from the same place: 45°12″
    // gives 45, -1, 12.
    if (fin == Vue::npos) continue;
    valeurs[i] = DonneEntier(SansBlancs(texte.substr(debut, fin - debut)));
    debut = fin + 1;
  }
  return valeurs;
}

// A zero goes only when a digit follows it, so "00.5" becomes "0.5" and keeps its last zero.
ChaineN SupprimeZerosInitiaux(Vue texte) {
  while (PremierCar(texte) == u'0' && EstChiffre(CarA(texte, 1))) texte.remove_prefix(1);
  return texte;
}

ChaineN ChainePourBlancs(int nombre, eTypeEspace type) {
  const char16_t blanc = type == eTypeEspace::Fine        ? gReglagesLing.CarEspaceFine()
                         : type == eTypeEspace::Insecable ? u'\u00A0'
                                                          : u' ';
  // A negative count is raised to 0 first, as the cast would turn it into a huge length.
  return ChaineN(static_cast<std::size_t>(std::max(nombre, 0)), blanc);
}

ChaineN MajusculiseExplicationContextuelle(Vue texte) {
  return EstMinuscule(PremierCar(texte)) ? AvecMajusculeInitiale(texte) : ChaineN(texte);
}

}  // namespace parlix::chaineling
