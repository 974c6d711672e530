#include "dictionary/indefinite_article.h"

#include <algorithm>

#include "platform/core/text/string_tests.h"

namespace parlix {
namespace {

using UniCaractere::EstMajuscule;
using UniCaractere::EstVoyelle;
using UniCaractere::LettreDeBase;

ChoixAOuAn AnSi(bool condition) { return condition ? ChoixAOuAn::An : ChoixAOuAn::A; }

bool EstUneDe(char16_t c, Vue lettres) { return Contient(lettres, LettreDeBase(c)); }

// "an F", "a U"
ChoixAOuAn SelonNomDeLettre(char16_t c) { return AnSi(EstUneDe(c, u"aefhilmnorsx")); }

// "an 8", "an 18,000", "an 1800s house" (eighteen hundreds), but "a 110" and "a 180,000".
ChoixAOuAn SelonChiffres(Vue mot) {
  if (mot.front() == u'8') return ChoixAOuAn::An;
  if (!mot.starts_with(u"11") && !mot.starts_with(u"18")) return ChoixAOuAn::A;
  const Vue entier = mot.substr(0, mot.find_first_not_of(u"0123456789,"));
  const auto nbVirgules = std::count(entier.begin(), entier.end(), u',');
  const auto nbChiffres = std::ssize(entier) - nbVirgules;
  return AnSi(nbChiffres % 3 == 2 || (nbChiffres == 4 && nbVirgules == 0));
}

// "an F.B.I. agent", "an SMS", "an MP3"; but "A STRONG WIND" is an ordinary word in capitals.
bool EstEpele(Vue mot, const InfoFormeDicoAnglais* forme) {
  if (mot.size() == 1) return true;
  if (UniCaractere::EstLettre(mot[0]) && (mot[1] == u'.' || (mot.size() <= 4 && chaineling::ContientUnChiffre(mot)))) {
    return true;
  }
  const auto estConsonneMajuscule = [](char16_t c) { return EstMajuscule(c) && UniCaractere::EstConsonne(c); };
  return mot.size() >= 3 && std::all_of(mot.begin(), mot.begin() + 3, estConsonneMajuscule) &&
         (!forme || CommenceParMajuscule(SousVue(forme->DonneForme(), 1)));
}

// "an MBA" is spelt out and "a NASA probe" is not. A long one that can be read as a word may be either.
ChoixAOuAn PourAbreviation(Vue mot, const InfoFormeDicoAnglais& forme) {
  if (forme.APropriete(Propriete::PrendDetAOuAn)) return ChoixAOuAn::Indetermine;
  if (forme.APropriete(Propriete::PrendDetA)) return ChoixAOuAn::A;
  if (forme.APropriete(Propriete::PrendDetAn)) return ChoixAOuAn::An;
  const bool lisible = mot.size() >= 4 && !EstVoyelle(mot[0]) && (EstVoyelle(mot[1]) || EstVoyelle(mot[2]));
  const ChoixAOuAn epele = SelonNomDeLettre(mot[0]);
  return lisible && epele == ChoixAOuAn::An ? ChoixAOuAn::Indetermine : epele;
}

// "a unit" but "an uncle", "a eulogy", "a one-off" but "an onion".
bool VoyellePeutSonnerEnConsonne(Vue mot) {
  return EstUneDe(mot[0], u"u") || (EstUneDe(mot[0], u"e") && EstUneDe(mot[1], u"uw")) ||
         (EstUneDe(mot[0], u"o") && EstUneDe(mot[1], u"un"));
}

// "an hour", "an Yves", or an unknown abbreviation: "an mRNA", "an SOS".
bool ConsonnePeutSonnerEnVoyelle(Vue mot) {
  if (EstUneDe(mot[0], u"yh")) return true;
  if (EstUneDe(mot[0], u"flmnrx")) return !EstVoyelle(mot[1]) || EstMajuscule(mot[1]);
  return mot[0] == u'S' && (EstMajuscule(mot[1]) || (mot.size() <= 3 && !EstVoyelle(mot[1])));
}

// The pairs of consonants that open English words, of those whose first letter's name sounds a vowel: "a SPA", "a FRY".
constexpr Vue kAttaquesDeLettreVoyelle[] = {u"fl", u"fr", u"rh", u"sc", u"sh", u"sk", u"sl",
                                            u"sm", u"sn", u"sp", u"sq", u"st", u"sw"};

// "NDA" and "HR" cannot be said as words, while "SKY" and "NASA" can.
bool NePeutEtreLuCommeUnMot(Vue mot) {
  const auto estConsonne = [](char16_t c) { return UniCaractere::EstConsonne(c) && !EstUneDe(c, u"y"); };
  if (mot.size() > 3 || !estConsonne(mot[0]) || !estConsonne(mot[1])) return false;
  const char16_t paire[] = {LettreDeBase(mot[0]), LettreDeBase(mot[1])};
  return mot.size() == 2 ||
         std::ranges::find(kAttaquesDeLettreVoyelle, Vue(paire, 2)) == std::end(kAttaquesDeLettreVoyelle);
}

// A word in capitals that is no ordinary word set in capitals is either spelt out or read as a word, and often both
// open with the same sound: "a JSON file", "a YAML key", "an IKEA shelf". Where they differ ("a NASA probe",
// "an MBA"), only a word that cannot be read settles it: "an NDA". Longer ones stay open ("a NSIS installer" is
// written by those who read it), and so does what the dictionary marks itself. A "U" stays open too: "a UI" is how
// edited prose writes it, but deciding it so changed two lines of the edited documentation tried.
ChoixAOuAn PourMotEnCapitales(Vue mot, const InfoFormeDicoAnglais* forme) {
  if (mot.size() < 2 || !UniCaractere::EstLettre(mot[0]) || !chaineling::ASlmtDesMajuscules(mot)) {
    return ChoixAOuAn::Indetermine;
  }
  if (forme && (forme->APropriete(Propriete::PrendDetA) || forme->APropriete(Propriete::PrendDetAn) ||
                !CommenceParMajuscule(SousVue(forme->DonneForme(), 1)))) {
    return ChoixAOuAn::Indetermine;
  }
  const ChoixAOuAn epele = SelonNomDeLettre(mot[0]);
  // "EULA" is read with the sound of "you", "EU" spelt.
  if (EstUneDe(mot[0], u"u") || (EstUneDe(mot[0], u"e") && EstUneDe(mot[1], u"uw"))) return ChoixAOuAn::Indetermine;
  const ChoixAOuAn lu = AnSi(EstUneDe(mot[0], u"aeio"));
  if (epele == lu || NePeutEtreLuCommeUnMot(mot)) return epele;
  return ChoixAOuAn::Indetermine;
}

}  // namespace

ChoixAOuAn DonneAOuAnPourMot(Vue mot, const InfoFormeDicoAnglais* forme) {
  if (mot.empty()) return ChoixAOuAn::Indetermine;
  if (UniCaractere::EstChiffre(mot[0])) return SelonChiffres(mot);
  if (EstEpele(mot, forme)) return SelonNomDeLettre(mot[0]);
  if (const ChoixAOuAn choix = PourMotEnCapitales(mot, forme); choix != ChoixAOuAn::Indetermine) return choix;
  const auto porte = [&](Propriete propriete) { return forme && forme->APropriete(propriete); };
  if (porte(Propriete::AbrevDe) && chaineling::ASlmtDesMajuscules(mot)) return PourAbreviation(mot, *forme);
  if (porte(Propriete::PrendDetAOuAn)) return ChoixAOuAn::Indetermine;

  const bool sansInfo = !forme || forme->ADrapeaux(DrapeauMot::Personnel | DrapeauMot::FormeSpeciale);
  if (EstUneDe(mot[0], u"aeiou")) {
    const bool sonConnu =
        !sansInfo && (!forme->EstNomPropre() || porte(Propriete::PrendDetA) || porte(Propriete::PrendDetAn));
    if (!sonConnu && VoyellePeutSonnerEnConsonne(mot)) return ChoixAOuAn::Indetermine;
    return AnSi(!porte(Propriete::PrendDetA));
  }
  if (sansInfo && ConsonnePeutSonnerEnVoyelle(mot)) return ChoixAOuAn::Indetermine;
  return AnSi(porte(Propriete::PrendDetAn));
}

}  // namespace parlix
