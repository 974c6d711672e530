#include "sentence/segmentation.h"

#include <algorithm>

#include "dictionary/search/dictionary_search.h"
#include "platform/core/dictionary/spelling.h"

namespace parlix {
namespace {

using rdico::FormeSituee;
using UniCaractere::EstApostrophe;
using UniCaractere::EstBlanc;
using UniCaractere::EstLettre;
using UniCaractere::EstTraitDUnion;

constexpr rdico::Option kOptions =
    rdico::AnalyseLexicale | rdico::MalgrayVariante | rdico::RechercheCorrecteur | rdico::MalgrayCasse;

// True readings, but so much rarer than the usual one that they would only mislead the analysis.
bool EstLectureTrompeuse(const InfoFormeDicoAnglais& forme) {
  const Vue mot = forme.DonneForme();
  if (CommencePar(mot, u"more ", Malgray::Casse) || CommencePar(mot, u"most ", Malgray::Casse)) return true;
  if (Egal(mot, u"hard on", Malgray::Casse)) return true;
  switch (forme.DonneCategorie()) {
    case Categorie::Noun:
      return Parmi(mot, {u"have", u"why"}, Malgray::Casse);
    case Categorie::Adj:
      return Egal(mot, u"number", Malgray::Casse);
    case Categorie::Verb:
      return Parmi(mot, {u"friend", u"friends", u"other", u"others"}, Malgray::Casse);
    default:
      return false;
  }
}

bool MemesMajuscules(Vue a, Vue b) { return rdico::CorrespondSelonOptions(a, b, rdico::MalgrayVariante); }

class Segmenteur {
 public:
  Segmenteur(Vue texte, const ContexteSegmentation& contexte)
      : texte_(texte), longueur_(Longueur(texte)), contexte_(contexte), premiereLecture_(texte.size() + 2) {}

  Segmentation Segmente() && {
    ChercheLectures();
    for (SegmentMot& segment : resultat_.segments = ChercheChemin()) DonneLectures(segment);
    return std::move(resultat_);
  }

 private:
  enum class Verdict { Acceptee, Exclue, EcarteePourGraphie };

  struct Etape {
    int debut = 0;
    int fin = 0;  // 0 until the position is reached
  };

  void ChercheLectures() {
    lectures_ = PreteGestionnaireRecherche().ChercheDansTexte(texte_, kOptions);
    std::erase_if(lectures_, [this](const FormeSituee& situee) {
      const FormeDico forme = DonneInfoFormeDicoAnglais(situee.forme);
      const Verdict verdict = forme ? Juge(*forme, situee.debut, situee.fin) : Verdict::Exclue;
      if (verdict == Verdict::EcarteePourGraphie) {
        const FormeDico copie = DonneInfoFormeDicoAnglais(rdico::CopieAvecBornes({situee}).front());
        resultat_.lecturesEcartees[situee.debut].push_back(copie);
      }
      return verdict != Verdict::Acceptee;
    });
    for (const FormeSituee& lecture : lectures_) ++premiereLecture_[lecture.debut + 1];
    for (int position = 0; position <= longueur_; ++position) {
      premiereLecture_[position + 1] += premiereLecture_[position];
    }
  }

  std::span<FormeSituee> LecturesDepuis(int position) {
    return {lectures_.begin() + premiereLecture_[position], lectures_.begin() + premiereLecture_[position + 1]};
  }

  Verdict Juge(const InfoFormeDicoAnglais& forme, int debut, int fin) const {
    if (contexte_.exclureEntreesMarquees && forme.ADrapeaux(DrapeauMot::SansArticle)) return Verdict::Exclue;
    if (EstLectureTrompeuse(forme) || CoupeUnMot(debut, fin)) return Verdict::Exclue;
    const Vue mot = forme.DonneForme(), ecrit = texte_.substr(debut, fin - debut);
    const bool apresTraitDUnion = EstTraitDUnion(CarA(texte_, debut - 1));
    // No prefix in "a pro--or so he says", nor in "well-to-do".
    if (forme.DonneCategorie() == Categorie::Prefix &&
        (apresTraitDUnion || (CarA(texte_, fin - 1) == u'-' && CarA(texte_, fin) == u'-'))) {
      return Verdict::Exclue;
    }
    // A last "in." is the preposition and the full stop, unless its capitals say otherwise.
    const bool abreviation = forme.APropriete(Propriete::AbrevDe);
    const bool prendLePointFinal =
        abreviation && fin > longueur_ - 2 && mot.ends_with(u'.') && !Egal(mot, u"etc.", Malgray::Casse);
    if ((Contient(mot, u' ') || prendLePointFinal) && !EstEcritCommeAuDico(mot, ecrit, debut, abreviation)) {
      return abreviation ? Verdict::Exclue : Verdict::EcarteePourGraphie;
    }
    if (!contexte_.texteEnMajuscules && forme.APropriete(Propriete::DoitRespecterLaCasse) &&
        !MemesMajuscules(mot, ecrit)) {
      return Verdict::Exclue;
    }
    // A closing quotation mark after a figure is no sign for minutes or seconds.
    if (forme.DonneCategorie() == Categorie::Position && contexte_.estSigneJumele &&
        contexte_.estSigneJumele(fin - 1)) {
      return Verdict::Exclue;
    }
    // "non-black and white people"
    return apresTraitDUnion && Egal(mot, u"black and white", Malgray::Casse) ? Verdict::Exclue : Verdict::Acceptee;
  }

  // "O", "'" and "Brien" are no words of "O'Brien".
  bool CoupeUnMot(int debut, int fin) const {
    const auto interne = [this](int p) { return EstApostrophe(CarA(texte_, p)) && EstApostropheInterne(texte_, p); };
    return (fin == debut + 1 && interne(debut)) || interne(debut - 1) || interne(fin);
  }

  // Allows for the capitals of a title, of the start of a sentence and of a text in capitals.
  bool EstEcritCommeAuDico(Vue mot, Vue ecrit, int debut, bool abreviation) const {
    if (MemesMajuscules(mot, ecrit)) return true;
    if (!abreviation && EstToutEnMajuscules(ecrit)) return true;
    if (!CommenceParMajuscule(ecrit)) return false;
    if (contexte_.estTitre && Contient(mot, u' ') && EnMinuscules(mot) == mot) return true;
    return DebuteLeTexte(debut) && MemesMajuscules(AvecMajusculeInitiale(mot), ecrit);
  }

  // An opening quotation mark or bracket may come first.
  bool DebuteLeTexte(int position) const {
    return std::none_of(texte_.begin(), texte_.begin() + position, UniCaractere::EstAlphanumerique);
  }

  int SauteBlancs(int position) const {
    while (position < longueur_ && EstBlanc(texte_[position])) ++position;
    return position;
  }

  // Breadth first, so that the first path to reach the end has the fewest segments. Where no form leads further, the
  // unknown text up to the next blank or form becomes a segment.
  std::vector<SegmentMot> ChercheChemin() {
    std::vector<Etape> precedente(longueur_ + 1);
    const int depart = SauteBlancs(0);
    std::vector<int> file{depart};
    int plusLoin = depart;
    const auto atteins = [&](Etape etape) {
      const int suite = SauteBlancs(etape.fin);
      if (precedente[suite].fin != 0) return;
      precedente[suite] = etape;
      file.push_back(suite);
      plusLoin = std::max(plusLoin, suite);
    };
    for (std::size_t tete = 0; plusLoin < longueur_;) {
      if (tete == file.size()) {
        atteins({plusLoin, FinDuTexteInconnu(plusLoin)});
        continue;
      }
      for (const FormeSituee& lecture : LecturesDepuis(file[tete++])) atteins({lecture.debut, lecture.fin});
    }
    std::vector<SegmentMot> segments;
    for (int position = longueur_; position != depart; position = precedente[position].debut) {
      segments.push_back({precedente[position].debut, precedente[position].fin, {}});
    }
    std::reverse(segments.begin(), segments.end());
    return segments;
  }

  int FinDuTexteInconnu(int debut) {
    int fin = debut + 1;
    while (fin < longueur_ && LecturesDepuis(fin).empty() && !EstBlanc(texte_[fin])) ++fin;
    return fin;
  }

  void DonneLectures(SegmentMot& segment) {
    const std::span<FormeSituee> lectures = LecturesDepuis(segment.debut);
    segment.lectures.reserve(lectures.size());
    for (FormeSituee& lecture : lectures) {
      if (lecture.fin == segment.fin) segment.lectures.push_back(DonneInfoFormeDicoAnglais(std::move(lecture.forme)));
    }
    if (segment.fin == segment.debut + 1) FiltreLecturesDUnCaractere(texte_[segment.debut], segment.lectures);
  }

  // A sign that has an entry of its own is not also read as its look-alikes.
  static void FiltreLecturesDUnCaractere(char16_t c, ListeFormesDico& lectures) {
    const auto estExacte = [&](const FormeDico& forme) { return PremierCar(forme->DonneForme()) == c; };
    if (std::none_of(lectures.begin(), lectures.end(), estExacte)) return;
    std::erase_if(lectures, [&](const FormeDico& forme) {
      return !UniCarEgalOption(PremierCar(forme->DonneForme()), c, Malgray::Casse);
    });
  }

  Vue texte_;
  int longueur_;
  const ContexteSegmentation& contexte_;
  std::vector<FormeSituee> lectures_;  // the accepted ones, by start
  std::vector<int> premiereLecture_;   // by position: the index of the first reading that starts there or later
  Segmentation resultat_;
};

}  // namespace

Segmentation SegmenteIntervalleEnMots(Vue texte, const ContexteSegmentation& contexte) {
  return Segmenteur(texte, contexte).Segmente();
}

bool EstApostropheInterne(Vue texte, int position) {
  if (!UniCaractere::EstAlphanumerique(CarA(texte, position - 1))) return false;
  int nbLettres = 0;
  while (nbLettres < 3 && EstLettre(CarA(texte, position + 1 + nbLettres))) ++nbLettres;
  const Vue suite = SousVue(texte, position + 1, nbLettres);
  // Speech elides the start of a word that it writes against the one before: "tell'em", "rock'n'roll".
  return !suite.empty() && !Parmi(suite, {u"s", u"m", u"d", u"ll", u"re", u"ve", u"em", u"n"}, Malgray::Casse);
}

}  // namespace parlix
