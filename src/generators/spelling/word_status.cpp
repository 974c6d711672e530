#include "generators/spelling/word_status.h"

#include <algorithm>

#include "platform/core/text/sentence_cell.h"
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_split.h"

namespace parlix {
namespace {

constexpr int kFrequenceDUnMotCourant = 50;

bool EstGraphieExacte(Vue graphie, const NoeudEN* noeud) {
  const ChaineN& mot = noeud->DonneMot();
  if (graphie == mot) return true;
  const ChaineN attendue = ChaineN(graphie).NormaliseApostrophe(), ecrite = ChaineN(mot).NormaliseApostrophe();
  if (Est(noeud, {ClasseCasse::Majuscules, ClasseCasse::MajusculesPhrase}))
    return attendue.Egal(ecrite, Malgray::Casse);
  return attendue == ecrite || (Est(noeud, ClasseCasse::InitialePhrase) && AvecMajusculeInitiale(attendue) == ecrite);
}

// A word of the dictionary in lower case that is no affix, abbreviation or name.
bool EstMotOrdinaireMinuscule(Vue mot, Categorie categorie = Categorie::Nulle) {
  const FormeDico forme = ChercheMotDansDico(mot, categorie, Flexion::Indefinie, false);
  return forme && !forme->DonneGraphie().CommenceParMajuscule() && !forme->EstNomPropre() &&
         !forme->APropriete(Propriete::AbrevDe);
}

constexpr std::size_t kRadicalMin = 4;

bool EstPrefixeSuiviDUnMot(Vue mot) {
  for (std::size_t i = 2; i + kRadicalMin <= mot.size() && i <= 7; ++i) {
    const Vue prefixe = mot.substr(0, i);
    if ((EstMotDansDico(Joins({prefixe, u"-"}), Categorie::Prefix) || EstPrefixeCourant(prefixe)) &&
        EstMotOrdinaireMinuscule(mot.substr(i)))
      return true;
  }
  return false;
}

// "allocatively", "monopolistically"; not "basicly" or "publically", whose adverbs are "basically" and "publicly".
bool EstAdverbeDUnAdjectif(Vue mot) {
  constexpr std::size_t kAdjectifMin = 6;
  if (mot.ends_with(u"ically")) {
    const Vue adjectif = SansFin(mot, 4);
    return EstMotOrdinaireMinuscule(adjectif, Categorie::Adj) &&
           !EstMotDansDico(Joins({adjectif, u"ly"}), Categorie::Adv);
  }
  if (!mot.ends_with(u"ly")) return false;
  const Vue adjectif = SansFin(mot, 2);
  return adjectif.size() >= kAdjectifMin && !adjectif.ends_with(u"ic") && !adjectif.ends_with(u"le") &&
         !adjectif.ends_with(u"y") && EstMotOrdinaireMinuscule(adjectif, Categorie::Adj);
}

// "coherentists", "deontologist", "foundationalism".
bool EstDoctrineOuPartisan(Vue mot) {
  constexpr std::size_t kBaseMin = 5;
  for (Vue fin : {u"ists", u"ist", u"isms", u"ism"}) {
    if (!mot.ends_with(fin) || mot.size() < fin.size() + kBaseMin) continue;
    const Vue base = SansFin(mot, static_cast<int>(fin.size()));
    if (EstMotOrdinaireMinuscule(base, Categorie::Adj) || EstMotOrdinaireMinuscule(base, Categorie::Noun) ||
        EstMotOrdinaireMinuscule(Joins({base, u"y"}), Categorie::Noun))
      return true;
  }
  return false;
}

// "fishbone", "servicemark", "freewriting": two content words of four letters or more.
bool EstComposeDeDeuxMots(Vue mot) {
  const auto contenu = [](Vue partie) {
    return EstMotOrdinaireMinuscule(partie, Categorie::Noun) || EstMotOrdinaireMinuscule(partie, Categorie::Adj) ||
           EstMotOrdinaireMinuscule(partie, Categorie::Verb);
  };
  for (std::size_t i = kRadicalMin; i + kRadicalMin <= mot.size(); ++i) {
    if (contenu(mot.substr(0, i)) && contenu(mot.substr(i))) return true;
  }
  return false;
}

}  // namespace

bool EstDeriveDeMotsConnus(Vue mot) {
  const ChaineN minuscules = EnMinuscules(mot);
  if (!chaineling::ContientJusteDesLettres(minuscules)) return false;
  return EstPrefixeSuiviDUnMot(minuscules) || EstAdverbeDUnAdjectif(minuscules) || EstDoctrineOuPartisan(minuscules) ||
         EstComposeDeDeuxMots(minuscules);
}

bool EstRepeteAlentour(const NoeudEN* n) {
  constexpr int kPhrasesVoisines = 4;
  int occurrences = 0;
  PourLesCellulesAlentour(n->DonneHypothese()->DonneCellulePhrase(), kPhrasesVoisines,
                          [&](const CellulePhrase& cellule) {
                            for (int i = 0; i < cellule.DonneNbJetons(); ++i)
                              occurrences += cellule.DonneTexteDesJetons(i, i) == n->DonneMot();
                          });
  return occurrences > 1;
}

namespace {

// "Yersinia pestis", "Homo erectus": the second word of a species' name.
bool EstEpitheteLatine(const NoeudEN* n) {
  constexpr Vue kFinales[] = {u"us", u"is", u"um", u"ae", u"ii", u"ensis", u"ica", u"ata", u"ana"};
  const NoeudEN* genre = Precedent(n);
  return Est(n, ClasseCasse::Minuscules) && Est(genre, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) &&
         !genre->EstCollayAuSuivant() && std::ranges::any_of(kFinales, [&](Vue fin) { return FinitPar(n, fin); });
}

// The gloss that follows a term: "wuwei (or “nonaction”)", "sitzkrieg (“sitting war”)", "yeni cheri, or “new
// soldier”".
bool EstSuiviDUneGlose(const NoeudEN* n) {
  constexpr int kLongueurGlose = 8;
  const NoeudEN* apres = Suivant(n);
  if (Virgule(apres) && Est(Suivant(n, 2), u"or")) return Suivant(n, 3) && Suivant(n, 3)->EstGuillemet();
  if (!EstExactement(apres, u"(")) return false;
  const NoeudEN* premier = Suivant(apres);
  const NoeudEN* guillemet = Est(premier, u"or") ? Suivant(premier) : premier;
  const auto fermante = [](const NoeudEN* signe) { return EstExactement(signe, u")"); };
  return guillemet && guillemet->EstGuillemet() && ADroite(apres, fermante, kLongueurGlose);
}

}  // namespace

// An unknown word that the text introduces as a term of another language or of a field.
bool EstTermeEtranger(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  const bool accents =
      std::ranges::any_of(n->DonneMot(), [](char16_t c) { return c > 0x7F && UniCaractere::EstLettre(c); });
  const bool introduit = Est(n, ClasseCasse::Minuscules) &&
                         (Est(avant, {u"called", u"termed", u"named", u"dubbed"}) ||
                          (Est(avant, u"as") && Est(Precedent(avant), {u"known", u"referred", u"described"})));
  // "Chick-fil-A", "de-planet-ation", "bias(es)": a piece of a longer word.
  const bool morceau =
      n->EstCollayAuPrecedent() && n->EstCollayAuSuivant() && Suivant(n) &&
      ((EstExactement(avant, u"-") && EstExactement(Suivant(n), u"-")) ||
       (EstExactement(avant, u"(") && EstExactement(Suivant(n), u")") && avant->EstCollayAuPrecedent()));
  return accents || introduit || morceau || EstEpitheteLatine(n) || EstSuiviDUneGlose(n);
}

bool EstMotCiteOuGlose(const NoeudEN* n) {
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  const bool crochet = (n->EstCollayAuPrecedent() && EstUnDesSignes(avant, u"[]") && avant->EstCollayAuPrecedent()) ||
                       (n->EstCollayAuSuivant() && EstUnDesSignes(apres, u"[]") && apres->EstCollayAuSuivant());
  const bool entreGuillemets = avant && apres && avant->EstGuillemet() && apres->EstGuillemet() &&
                               n->EstCollayAuPrecedent() && n->EstCollayAuSuivant();
  const NoeudEN* glose = Virgule(apres) || Est(apres, u"as") ? Suivant(n, 2) : apres;
  const bool sens = Est(glose, {u"meaning", u"means"});
  const bool parenthese = EstExactement(apres, u"(") && Est(Suivant(n, 2), ClasseCasse::Minuscules) &&
                          Connu(Suivant(n, 2)) && Est(Suivant(n, 3), u")");
  const bool langue = Est(apres, u"in") && Est(Suivant(n, 2), Propriete::LangueNaturelle);
  return crochet || entreGuillemets || sens || parenthese || langue || (!Connu(n) && EstTermeEtranger(n));
}

bool EstPlurielDUnNomRare(const NoeudEN* noeud) {
  constexpr int kFrequenceDUnNomBienDecrit = 40, kLongueurMin = 7;
  if (Connu(noeud) || noeud->DonneLongueur() < kLongueurMin || !FinitPar(noeud, u"s") || FinitPar(noeud, u"ss"))
    return false;
  const ChaineN mot = EnMinuscules(noeud->DonneMot());
  const ChaineN singulier = mot.ends_with(u"ies") ? Joins({SansFin(mot, 3), u"y"}) : ChaineN(SansFin(mot, 1));
  const FormeDico nom = ChercheFormeDicoSelonCategorie(singulier, Categorie::Noun, true);
  return nom && nom->DonneFrequence() < kFrequenceDUnNomBienDecrit && EstNomSansPluriel(singulier);
}

StatutMotOrtho CalculeStatutMot(const NoeudEN* noeud) {
  StatutMotOrtho statut;
  bool admetLaMinuscule = false;
  for (const Lecture& lecture : noeud->DonneLectures()) {
    const bool exacte = EstGraphieExacte(lecture->DonneGraphie(), noeud);
    statut.aLectureExacte |= exacte;
    if (lecture->DonneGraphie().CommenceParMajuscule()) {
      statut.aLectureMajuscule = true;
      statut.aLectureExacteMajuscule |= exacte;
      admetLaMinuscule |= lecture->APropriete(Propriete::MinOK);
      statut.frequenceMajuscule = std::max(statut.frequenceMajuscule, lecture->DonneFrequence());
    } else {
      admetLaMinuscule = true;
      statut.aLectureExacteMinuscule |= exacte;
      statut.frequenceMinuscule = std::max(statut.frequenceMinuscule, lecture->DonneFrequence());
    }
    // Two spellings of one word: neither is to be preferred for its frequency.
    if (Connu(noeud) && !exacte && noeud->DonneLectures().size() > 1 && lecture->DonneNoMot() == noeud->DonneNoMot()) {
      statut.frequenceMajuscule = statut.frequenceMinuscule;
    }
    statut.estSuspect |= lecture->ADrapeaux(DrapeauMot::Suspect);
  }
  statut.estInconnu = !statut.aLectureExacte && !admetLaMinuscule && !EstPlurielDUnNomRare(noeud);
  statut.estRare = !statut.aLectureExacteMajuscule && statut.frequenceMinuscule > 0 &&
                   statut.frequenceMinuscule < kFrequenceDUnMotCourant;
  if (statut.estRare) noeud->MetsDrapeau(DrapeauNoeud::ExamineParOrtho);
  return statut;
}

bool ContientTremaSurLettreDoublee(Vue mot) {
  const auto doubleAvecTrema = [](char16_t a, char16_t b) {
    return UniCaractere::ATrema(b) && UniCaractere::SansAccent(b) == a;
  };
  return std::adjacent_find(mot.begin(), mot.end(), doubleAvecTrema) != mot.end() && EstMotDansDico(SansAccents(mot));
}

}  // namespace parlix
