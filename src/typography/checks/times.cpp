// Times of day: impossible ones, the 12-hour form, the separator, and the space before "am" and "pm".
#include "platform/core/text/sentence_cell.h"
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "typography/checks/checks.h"

namespace parlix::typo {
namespace {

// Checks a word that is a time of day and reports at most one problem for it. VerifieHeure lets
// through what EstHeure accepts, HeureEcrite cuts the word into hour, separator, minutes, blanks
// and period, and VerificateurHeure runs its checks on those pieces in a fixed order, stopping at
// the first that reports. Corrections are rebuilt from the same pieces by the two writing
// functions, following the settings for clock, separator and space. Moving to the 12-hour form
// also depends on the whole text, which must already use "am" or "pm" somewhere.
constexpr Vue kChiffres = u"0123456789";
constexpr int kMidi = 12;
constexpr int kMinuit = 24;

// A time taken apart: "09", ':', "30", " ", "p.m.".
struct HeureEcrite {
  // Cuts from left to right, each step shortening what is left. "09:30 p.m." gives "09", then ":30
  // " up to the first "a" or "p", then "p.m.". The pieces are views, so the text they come from
  // must outlive the object.
  explicit HeureEcrite(Vue texte) {
    const auto coupe = [&texte](std::size_t longueur) {
      const Vue morceau = texte.substr(0, longueur);
      // The length may be npos when the search finds nothing; the piece then takes all that is
      // left, and its real size is what must be removed.
      texte.remove_prefix(morceau.size());
      return morceau;
    };
    chiffres = coupe(texte.find_first_not_of(kChiffres));
    heure = static_cast<int>(DonneEntier(chiffres));
    const Vue milieu = coupe(texte.find_first_of(u"aApP"));
    indicateur = texte;
    separateur = PremierCar(SansBlancs(milieu));
    // All that follows the separator: "9:30:15" gives "30:15".
    minutes = SansBlancs(SousVue(SansBlancs(milieu), 1));
    // With a separator, the blanks begin after the last digit or "h"; without one, as in "5 pm",
    // the whole middle is blank.
    blancs = milieu.substr(separateur ? milieu.find_last_of(u"0123456789h") + 1 : 0);
  }

  bool EstPile() const { return minutes.empty() || minutes == u"00"; }
  bool DitMatin() const { return UniCaractere::Minuscule(PremierCar(indicateur)) == u'a'; }
  // A leading zero counts as much as an hour past 12: "09:30" and "15:30" qualify, "9:30" and
  // "12:30" do not.
  bool EstSur24Heures() const { return heure > kMidi || PremierCar(chiffres) == u'0'; }

  Vue chiffres;
  int heure;
  char16_t separateur;  // ':', '.', 'h', or 0 for "5 pm"
  Vue minutes;          // with the seconds, if any
  Vue blancs;
  Vue indicateur;
};

char16_t DonneSeparateurVoulu() { return ReglagesCourants().SepHeures() == SeparateurHeures::Point ? u'.' : u':'; }

ChaineN DonneEspaceVoulue() {
  const TypeEspace reglage = ReglagesCourants().EspHeures();
  // A correction has to write something, so a choice left to the writer becomes an ordinary space.
  return reglage == TypeEspace::AuChoix ? ChaineN(u" ") : DonneEspaceSelonReglage(reglage);
}

ChaineN EcrisSur12Heures(const HeureEcrite& h, Vue indicateur) {
  // The remainder 0 is written 12: 0, 12 and 24 give 12, and 15 gives 3. Minutes are dropped on
  // the hour, so "15:00" becomes "3 pm".
  const int heure = h.heure % kMidi == 0 ? kMidi : h.heure % kMidi;
  const ChaineN minutes = h.EstPile() ? ChaineN() : Formate(u"%c%s", DonneSeparateurVoulu(), h.minutes);
  return Formate(u"%d%s%s%s", heure, minutes, DonneEspaceVoulue(), indicateur);
}

// The hour that the indicator implies is kept when the indicator goes.
ChaineN EcrisSur24Heures(const HeureEcrite& h) {
  // "03:30 pm" becomes "15:30", while "15:30 pm" keeps its hour. The time must have an indicator:
  // without one it does not count as morning, and 12 would be added to a small hour.
  const int heure = !h.DitMatin() && h.heure < kMidi ? h.heure + kMidi : h.heure;
  return Formate(u"%02d%c%s", heure, DonneSeparateurVoulu(), h.minutes.empty() ? u"00" : h.minutes);
}

ChaineN AvecPeriode(Vue indicateur, bool matin) {
  ChaineN change = indicateur;
  // Only the first letter changes, so the periods and the case of the rest survive: "p.m." becomes
  // "a.m.", and "PM" becomes "AM". The indicator must not be empty.
  change[0] = matin ? u'a' : u'p';
  return UniCaractere::EstMajuscule(indicateur[0]) ? change.MajusculisePremiereLettre() : change;
}

bool EstPrecedeDeAtOuUntil(const NoeudEN* n) {
  const NoeudEN* precedent = Precedent(n);
  // Covers "it is 9.30", "it was 9.30" and "it's 9.30".
  const bool copule = EstForme(precedent, Mot::Be, Flexion::TroisiemeSing) ||
                      EstForme(precedent, Mot::Be, Flexion::BeWas) || Est(precedent, Mot::ApostropheSContraction);
  return Est(precedent, {u"at", u"until"}) || (copule && Est(Precedent(n, 2), u"it"));
}

// "the video (22:02)", "(01:48-02:07)": minutes and seconds.
bool EstUneDuree(const NoeudEN* n) {
  // Steps back over the other times and dashes of a range, so that in "(01:48-02:07)" the second
  // time also finds the bracket.
  const NoeudEN* avant = AGauche(n, Non(UnDe(Categorie::Hour, u"-", u"–")));
  return HeureEcrite(n->DonneMot()).indicateur.empty() &&
         (EstUnDesSignes(avant, u"([") || Est(avant, {u"lasts", u"lasted", u"in", u"for"}));
}

// "at 9.30" is one too, unless something is being counted: "at 2.25 times", "at 13.50 per share".
bool EstHeure(const NoeudEN* n) {
  if (Est(n, Categorie::Hour)) return !EstUneDuree(n);
  // From here on the word is an ordinary number, and only "at", "until" or "it is" before it can
  // suggest a time.
  if (!CardinalArabe(n) || !EstPrecedeDeAtOuUntil(n)) return false;
  const HeureEcrite h(n->DonneMot());
  // Exactly two digits must follow a period: "at 9.30" goes on, "at 9.5" does not.
  if (h.chiffres.empty() || h.chiffres == u"0" || h.separateur != u'.' || h.minutes.size() != 2) return false;
  if (h.heure > kMinuit || DonneEntier(h.minutes) > 59) return false;
  // An hour word or a word with the Quand property settles the matter, even if it is also a noun
  // that the middle condition would reject.
  return Est(Suivant(n), Mot::Hour) ||
         !Satisfait(Suivant(n),
                    UnDe(&NoeudEN::EstNom, &NoeudEN::EstCardinal, &NoeudEN::EstTraitDUnion, &NoeudEN::EstPourcentage,
                         &NoeudEN::EstUniteOuSymbole, Categorie::Symbol, u"per", u"a", u"each")) ||
         Est(Suivant(n), Propriete::Quand);
}

// In the style of the other times of the sentence.
ChaineN DonneIndicateurPeriode(const NoeudEN* n, bool matin) {
  const NoeudEN* modele = Autour(
      n, [](const NoeudEN* m) { return Est(m, Categorie::Hour) && !HeureEcrite(m->DonneMot()).indicateur.empty(); });
  // The first letter of the default does not matter, since AvecPeriode sets it at the end.
  ChaineN indicateur = modele ? HeureEcrite(modele->DonneMot()).indicateur : u"pm";
  if (indicateur.Contient(u'.')) {
    // "p.m." is cut to "p.m" and gets its last period back only if the next node is not one, which
    // avoids "p.m..".
    indicateur = indicateur.SousChaine(0, 3);
    if (!EstExactement(Suivant(n), u".")) indicateur += u'.';
  }
  return AvecPeriode(indicateur, matin);
}

// "at 5 pm", "9.30 a.m.": the text writes times of day with the period of the day.
bool EcritUneHeureSur12Heures(Vue texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    if (!UniCaractere::EstChiffre(texte[i])) continue;
    std::size_t j = i + 1;
    while (j < texte.size() && (UniCaractere::EstChiffre(texte[j]) || texte[j] == u':' || texte[j] == u'.')) ++j;
    while (j < texte.size() && UniCaractere::EstBlanc(texte[j])) ++j;
    const Vue reste = texte.substr(j);
    // The dotted forms are listed without their last period, so "p.m" and "p.m." both match.
    for (const Vue indicateur : {u"a.m", u"p.m", u"am", u"pm"}) {
      if (!CommencePar(reste, indicateur, Malgray::Casse)) continue;
      // A letter right after it means another word: "5 amps" starts with "am" but is no time.
      if (reste.size() == indicateur.size() || !UniCaractere::EstLettre(reste[indicateur.size()])) return true;
    }
    i = j;
  }
  return false;
}

// "The backup runs at 06:00 UTC.", "Disk usage peaked at 14:30.": a text that writes its times on the 24-hour clock
// and none with "am" or "pm" keeps its own convention; only one that mixes the two is brought to the 12-hour form.
bool TexteEcritSur12Heures(const NoeudEN* n) {
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  // With no cell there is no surrounding text to judge by, and the 12-hour form is assumed.
  if (!cellule) return true;
  while (cellule->DonneCellulePrecedente()) cellule = cellule->DonneCellulePrecedente();
  // The loop above has gone back to the first cell, so the whole text is read, not just what
  // follows the current sentence.
  for (; cellule; cellule = cellule->DonneCelluleSuivante()) {
    if (EcritUneHeureSur12Heures(cellule->DonneTexteOrigAnalyse())) return true;
  }
  return false;
}

// Holds one time and its checks. Each check returns true once it has reported something, which is
// what lets Verifie chain them.
class VerificateurHeure {
 public:
  VerificateurHeure(EvaluationHypothese& evaluation, const NoeudEN* n)
      : evaluation_(evaluation), n_(n), h_(n->DonneMot()) {}

  void Verifie() {
    // Order matters: an impossible time must be caught before another check rewrites it, and the
    // later checks rely on the earlier ones having found nothing.
    if (VerifieHeureIncoherente() || VerifieFormatHeureH() || VerifieHeure24hAvecIndicateur() ||
        VerifieFormat12Heures())
      return;
    // An "h" still here is a bare "9h", taken for a duration and left alone. The separator is
    // checked only if the space was right, as the space correction already rewrites it.
    if (h_.separateur != u'h' && !VerifieEspaceIndicateurPeriode()) VerifieSeparateurHeures();
  }

 private:
  // Reports without proposing a replacement, for cases where the right time cannot be known.
  bool Alerte(ChaineN texte) {
    AjouteConstatTypo(evaluation_, n_, n_,
                      {std::move(texte), Niveau::Probable, CodeErreur::EN_TimeFormat, Guide::Typo_Time});
    return true;
  }

  bool Corrige(Vue remplacement, ChaineN texte, CodeErreur code = CodeErreur::EN_TimeFormat,
               Guide article = Guide::Typo_Time) {
    AjouteCorrectionTypo(evaluation_, n_, n_, n_->DonneMot(), remplacement, Erreur(std::move(texte), code, article),
                         true);
    return true;
  }

  ChaineN Sur12Heures() const {
    if (!h_.indicateur.empty()) return EcrisSur12Heures(h_, h_.indicateur);
    // With no indicator, the hour decides: 0 and 24 count as morning, 12 and 15 as afternoon.
    return EcrisSur12Heures(h_, DonneIndicateurPeriode(n_, h_.heure % kMinuit < kMidi));
  }

  bool VerifieHeureIncoherente() {
    // 24 is accepted only on the hour: "24:00" passes, "24:30" and "25:00" do not.
    if (h_.heure > kMinuit || (h_.heure == kMinuit && !h_.EstPile())) return Alerte(u"This time of day is incoherent.");
    if (h_.heure <= kMidi || h_.heure == kMinuit || !h_.DitMatin()) return false;
    HeureEcrite soir = h_;
    // Kept in a variable because soir only holds a view of it, which must stay valid until the
    // message is built.
    const ChaineN indicateurDuSoir = AvecPeriode(h_.indicateur, false);
    soir.indicateur = indicateurDuSoir;
    // "15:30 am" contradicts itself, so both readings are offered: "3:30 am", and "15:30" or "3:30
    // pm" depending on the clock setting.
    return Alerte(
        Formate(u"This time of day is incoherent. Did you mean \vG%s\vg or \vG%s\vg?", Sur12Heures(),
                ReglagesCourants().Heures24() ? EcrisSur24Heures(soir) : EcrisSur12Heures(soir, soir.indicateur)));
  }

  // "14h30"; a bare "9h" is a duration unless something happens at it.
  bool VerifieFormatHeureH() {
    if (h_.separateur != u'h' || (h_.minutes.empty() && h_.indicateur.empty() && !EstPrecedeDeAtOuUntil(n_)))
      return false;
    return Corrige(Sur12Heures(), u"The format of this time of day is incorrect.");
  }

  bool VerifieHeure24hAvecIndicateur() {
    if (h_.indicateur.empty() || !h_.EstSur24Heures() || h_.heure == kMinuit) return false;
    // With the 12-hour setting the indicator stays and the hour is rewritten: "15:30 pm" becomes
    // "3:30 pm", and "09:30 am" becomes "9:30 am".
    ChaineN corrigee = Sur12Heures();
    if (ReglagesCourants().Heures24()) {
      corrigee = EcrisSur24Heures(h_);
      if (!Suivant(n_) && n_->FinitParPoint()) corrigee += u'.';  // that of "p.m." also ended the sentence
    }
    return Corrige(corrigee,
                   Formate(u"The use of the 24-hour time format in addition to the abbreviation \vG%s\vg is redundant.",
                           h_.indicateur));
  }

  bool VerifieFormat12Heures() {
    if (ReglagesCourants().Heures24() || h_.separateur == u'h' || !h_.indicateur.empty()) return false;
    // "10:30" fits both clocks and is left alone; "09:30" and "15:30" go on. The search through
    // the whole text comes last because it is the longest.
    if (h_.chiffres.size() != 2 || !h_.EstSur24Heures() || !TexteEcritSur12Heures(n_)) return false;
    return Corrige(Sur12Heures(), u"According to your settings, the time should be expressed in the 12-hour format.");
  }

  // It mends the separator too, since two corrections of one word cannot both be applied.
  bool VerifieEspaceIndicateurPeriode() {
    if (h_.indicateur.empty()) return false;
    const ReglagesEN& reglages = ReglagesCourants();
    const TypeEspace reglage = reglages.EspHeures();
    const Espaces tapees{Longueur(h_.blancs), DonneTypeEspace(PremierCar(h_.blancs))};
    const Espaces voulues = reglage == TypeEspace::Aucune ? kAucuneEspace : UneEspaceSelonReglage(reglage);
    if (tapees == voulues) return false;

    constexpr Vue kObjet = u"the hour and the period of the day";
    ChaineN texte;
    // Stands for the branches that name a kind of space; the others replace it.
    CodeErreur code = CodeEspaceARemplacer(CodeErreur::EN_HourPMBreakSpace, voulues.type);

    if (reglage == TypeEspace::Aucune) {
      texte = Formate(u"According to your settings, there should be no space between %s.", kObjet);
      code = CodeErreur::EN_HourPMUnnecessarySpaceSettings;
    } else if (reglage == TypeEspace::AuChoix && tapees.nombre == 0) {
      texte = Formate(u"A space is needed between %s.", kObjet);
      code = CodeErreur::EN_HourPMMissingSpaceSettings;
    } else if (reglage == TypeEspace::AuChoix && (tapees.nombre == 1 || !reglages.CorrigerEspacesSuperflues())) {
      return false;
    } else if (tapees.nombre > 1 && (reglage == TypeEspace::AuChoix || tapees.type == voulues.type)) {
      texte = Formate(u"A single space is needed between %s.", kObjet);
      code = CodeErreur::EN_UnnecessarySpaceSettings;
    } else if (tapees.nombre == 0) {
      texte = Formate(u"According to your settings, there should be a %s space between %s.",
                      DonneNomTypeEspace(voulues.type), kObjet);
    } else {
      texte =
          Formate(u"According to your settings, the current %s space between %s should be replaced by a %s space.%s",
                  DonneNomTypeEspace(tapees.type), kObjet, DonneNomTypeEspace(voulues.type),
                  tapees.nombre > 1 ? kIlYEnAvaitDeux : Vue());
    }
    // The wanted separator is written whatever was typed: "9.30pm" can become "9:30 pm" in one
    // correction.
    const ChaineN minutes = h_.separateur ? Formate(u"%c%s", DonneSeparateurVoulu(), h_.minutes) : ChaineN();
    return Corrige(Joins({h_.chiffres, minutes, DonneEspaceVoulue(), h_.indicateur}), texte, code,
                   Guide::Typo_SpacingPunctuation);
  }

  void VerifieSeparateurHeures() {
    const char16_t voulu = DonneSeparateurVoulu();
    if (!h_.separateur || h_.separateur == voulu) return;
    // Any sign other than a period is called a colon, one more reason why Verifie must keep "h"
    // away from here.
    const auto nom = [](char16_t signe) { return signe == u'.' ? u"period (\vG.\vg)" : u"colon (\vG:\vg)"; };
    // Only the hour and its separator are replaced, "9." by "9:", and the rest of the word stays
    // as typed.
    AjouteCorrectionTypo(evaluation_, n_, n_, Formate(u"%s%c", h_.chiffres, h_.separateur),
                         Formate(u"%s%c", h_.chiffres, voulu),
                         Erreur(Formate(u"According to your settings, the current %s between the hours and the minutes "
                                        u"should be replaced by a %s.",
                                        nom(h_.separateur), nom(voulu)),
                                CodeErreur::EN_TimeFormat, Guide::Typo_Time));
  }

  EvaluationHypothese& evaluation_;
  const NoeudEN* n_;
  HeureEcrite h_;
};

}  // namespace

void VerifieHeure(EvaluationHypothese& evaluation, const NoeudEN* n) {
  if (EstHeure(n)) VerificateurHeure(evaluation, n).Verifie();
}

}  // namespace parlix::typo
