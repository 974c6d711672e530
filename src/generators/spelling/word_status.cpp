#include "generators/spelling/word_status.h"

#include <algorithm>

#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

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

}  // namespace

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
