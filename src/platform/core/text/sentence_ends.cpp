// Decides which periods, question marks, exclamation marks and semicolons end a sentence.
// A wrong cut before a small letter makes a false alarm, so doubt leaves the sentence whole.
#include <algorithm>
#include <optional>

#include "platform/core/text/paragraph.h"
#include "platform/core/text/string_tests.h"

namespace parlix {
namespace {

using namespace UniCaractere;
using chaineling::ContientJusteDesChiffres;

// clang-format off
// Always followed by what they introduce.
constexpr Vue kJamaisFinales[] = {u"mr", u"mrs", u"ms", u"messrs", u"mme", u"mlle", u"vs", u"cf", u"viz"};

// Abbreviations in any case. Those without a vowel ("lbs", "Blvd") need no listing.
constexpr Vue kAbreviations[] = {
    u"abbr", u"abbrev", u"acad", u"acct", u"addr", u"adj", u"adm", u"adv", u"al", u"amt", u"anon", u"appt",
    u"approx", u"apr", u"assn", u"assoc", u"asst", u"attn", u"atty", u"aug", u"ave", u"avg", u"biol", u"bros", u"ca",
    u"calif", u"capt", u"chem", u"co", u"colo", u"coll", u"conn", u"cont", u"corp", u"cu", u"dec", u"def", u"dept",
    u"diam", u"dist", u"doz", u"eds", u"educ", u"eg", u"encl", u"eq", u"eqn", u"esp", u"esq", u"est", u"et",
    u"etc", u"ect", u"excl", u"ext", u"feb", u"fla", u"fri", u"fwy", u"geog", u"gov", u"govt", u"hon", u"hosp", u"hwy", u"ib",
    u"ibid", u"ie", u"illus", u"inc", u"incl", u"inst", u"intl", u"jan", u"jul", u"jun", u"lat", u"lieut", u"loc",
    u"mich", u"minn", u"mins", u"misc", u"mo", u"mon", u"mos", u"natl", u"nov", u"obj", u"oct", u"okla", u"op",
    u"orig", u"oz", u"pkwy", u"pres", u"prev", u"proc", u"prof", u"publ", u"qty", u"resp", u"rev", u"sci",
    u"secs", u"sen", u"sep", u"sept", u"seq", u"soc", u"spec", u"cos", u"ste", u"subj", u"supt", u"tel", u"tenn", u"thu", u"thur",
    u"thurs", u"trans", u"tue", u"tues", u"univ", u"usu", u"var", u"ver", u"yr", u"yrs"};

// Plain words in small letters.
constexpr Vue kAbreviationsAMajuscule[] = {
    u"Ala", u"Alta", u"Am", u"Ariz", u"Ark", u"Br", u"Brig", u"Cal", u"Cir", u"Col", u"Comm", u"Cong", u"Del", u"Det",
    u"Div", u"Econ", u"Ed", u"Eng", u"Fed", u"Ga", u"Gen", u"Ill", u"Ind", u"Int", u"Kan", u"Ky", u"La", u"Maj",
    u"Mar", u"Mass", u"Med", u"Miss", u"Mont", u"Neb", u"Nev", u"Ont", u"Ore", u"Pa", u"Phil", u"Phys", u"Psych",
    u"Que", u"Rep", u"Reps", u"Res", u"Sat", u"Sec", u"Sens", u"Stat", u"Supp", u"Tex", u"Va", u"Wash", u"Wed",
    u"Wis", u"Wyo"};

// Plain words unless a number follows ("fig. 3", "no. 5")...
constexpr Vue kAbreviationsAvantNombre[] = {
    u"app", u"apt", u"art", u"chap", u"col", u"ed", u"ex", u"fig", u"figs", u"mar", u"max", u"min", u"no", u"nos", u"num",
    u"par", u"para", u"pop", u"ref", u"refs", u"sec", u"sect", u"tab", u"vol", u"vols"};

// ...or comes before ("12 in. long", "2nd ed.").
constexpr Vue kAbreviationsApresNombre[] = {
    u"bil", u"cal", u"cent", u"deg", u"ed", u"gal", u"in", u"max", u"mi", u"mil", u"min", u"sec", u"vol", u"vols", u"yd", u"yds"};

// With a capital, these start a sentence and are no part of a name: "in the U.S. The next year".
constexpr Vue kPremiersMots[] = {
    u"A", u"About", u"According", u"Additionally", u"After", u"All", u"Also", u"Although", u"An", u"And", u"Another",
    u"Are", u"As", u"At", u"Because", u"Before", u"Both", u"But", u"By", u"Can", u"Consider", u"Despite", u"Did", u"Do",
    u"Does", u"During", u"Each", u"Even", u"Every", u"Finally", u"For", u"From", u"Furthermore", u"Given", u"He", u"Her",
    u"Here", u"His", u"How", u"However", u"I", u"If", u"In", u"Indeed", u"Instead", u"Is", u"It", u"Its", u"Later", u"Let",
    u"Like", u"Many", u"Meanwhile", u"Moreover", u"Most", u"My", u"Nevertheless", u"Not", u"Note", u"Now", u"Of", u"On",
    u"Once", u"One", u"Only", u"Or", u"Other", u"Others", u"Our", u"Over", u"Perhaps", u"Please", u"Several", u"She",
    u"Similarly", u"Since", u"So", u"Some", u"Sometimes", u"Still", u"Such", u"Thank", u"Thanks", u"That", u"The",
    u"Their", u"Then", u"There", u"Therefore", u"These", u"They", u"This", u"Those", u"Though", u"Thus", u"To",
    u"Today", u"Under", u"Unfortunately", u"Unlike", u"We", u"What", u"When", u"Where", u"Whether", u"Which", u"While",
    u"Who", u"Why", u"With", u"Without", u"Yet", u"You", u"Your"};
// clang-format on

// In small letters, these start the sentence that a forgotten space glued to the point: "at home.it was late".
constexpr Vue kPremiersMotsApresPointColle[] = {u"also",  u"but",   u"he",   u"her",  u"his",   u"i",     u"it",
                                                u"my",    u"our",   u"she",  u"so",   u"the",   u"their", u"then",
                                                u"there", u"these", u"they", u"this", u"those", u"we",    u"you"};

// "Why not? she wondered."
constexpr Vue kSujetsIncise[] = {u"he", u"she", u"they", u"you", u"we"};
constexpr Vue kVerbesIncise[] = {u"ask", u"asks", u"asked", u"says", u"said", u"wonder", u"wonders", u"wondered"};

constexpr Vue kSignesFinaux = u".?!…";

// A passage in brackets or quotation marks that is longer than this may be cut like any text.
constexpr int kMaxJetonsIncise = 80;

class Decoupeur {
 public:
  explicit Decoupeur(const Paragraphe& paragraphe) : p_(paragraphe) {}

  std::vector<DebutDePhrase> Decoupe() {
    std::vector<DebutDePhrase> debuts;
    for (int i = 0; i < p_.NbJetons();) {
      std::optional<eDebutPhrase> type;
      int suivant = i + 1;
      if (p_.jetons[i].exclu) {
        // Nothing ends inside a web address or a piece of code.
      } else if (p_.EstUnDe(i, kSignesFinaux)) {
        const int finSignes = FinDesSignes(i);
        suivant = FinDesFermants(finSignes);
        if (p_.Existe(suivant)) type = Decide(i, finSignes, suivant);
      } else if (p_.Car(i) == u';') {
        if (PointVirguleSepare(i)) type = eDebutPhrase::ApresPointVirgule;
      } else {
        NotePassage(i);
      }
      if (type) {
        debuts.push_back({suivant, *type});
        debut_ = suivant;
      }
      i = suivant;
    }
    return debuts;
  }

 private:
  void NotePassage(int i) {
    const int jumeau = p_.jetons[i].jumeau;
    if (jumeau < i) return;
    finPassage_ = std::max(finPassage_, jumeau);
    if (i == debut_ || jumeau - i > kMaxJetonsIncise) return;
    int& fin = p_.EstUnDe(i, u"([{") ? finParenthese_ : finCitation_;
    fin = std::max(fin, jumeau);
  }

  // "?!", "...", ". . ."
  int FinDesSignes(int i) const {
    do ++i;
    while (p_.EstUnDe(i, kSignesFinaux) && (p_.CollayAuPrecedent(i) || p_.Car(i) == p_.Car(i - 1)));
    return i;
  }

  // The closing signs, emphasis marks and note calls that stay with the sentence before them.
  int FinDesFermants(int i) const {
    while (p_.Existe(i)) {
      const bool collay = p_.CollayAuPrecedent(i);
      const Jeton& jeton = p_.jetons[i];
      if (p_.Car(i) == u'[' && ContientJusteDesChiffres(p_.Mot(i + 1)) && p_.Car(i + 2) == u']') {
        i += 3;
      } else if ((jeton.jumeau >= 0 && jeton.jumeau < i) ||
                 (collay && jeton.ouverture != eOuvertureGuillemet::Ouvrant && p_.EstUnDe(i, u")]}\"”’'»*_"))) {
        ++i;
      } else {
        break;
      }
    }
    return i;
  }

  bool PointVirguleSepare(int i) const {
    const bool entiteHtml = p_.CollayAuPrecedent(i - 1) && p_.EstUnDe(i - 2, u"&#");
    return i > debut_ && i > finPassage_ && !entiteHtml && !p_.CollayAuSuivant(i) && p_.EstMot(i + 1);
  }

  // The final signs are the tokens from signe to finSignes, and closing signs run from there to suivant.
  std::optional<eDebutPhrase> Decide(int signe, int finSignes, int suivant) const {
    const bool point = p_.Car(signe) == u'.' && finSignes == signe + 1;
    const bool suspension = !point && p_.EstUnDe(finSignes - 1, u".…");
    const bool refermee = suivant > finSignes;
    if (signe == debut_ || suivant <= finParenthese_ || p_.EstUnDe(suivant, u",;:)]}%/&=")) return {};
    const bool signeSeul = finSignes == signe + 1 && p_.EstUnDe(signe, u".!?");
    if (p_.CollayAuPrecedent(suivant) && !(signeSeul && !refermee && EspaceOubliee(signe))) return {};
    if (!p_.CollayAuPrecedent(signe) && p_.CollayAuSuivant(signe) && point && !refermee) return {};  // the .NET

    int mot = suivant;
    while (mot < suivant + 3 && p_.EstUnDe(mot, u"([\"“‘'«*_")) ++mot;
    const bool majuscule = EstMajuscule(p_.Car(mot));
    const bool premierMot = EstPremierMot(mot);

    // "Stop!" he said. / a big (really!) house / He asked "why? how?" and left.
    if (!majuscule && (suivant <= finCitation_ || (refermee && !(point && p_.Car(suivant - 1) == u']')))) return {};
    if (suivant - 1 == finParenthese_ && !point) return {};

    if (suspension) {
      // After a space, it marks words left out of a quotation: "the report ... Smith wrote".
      if (p_.Mot(mot) == u"I" || !(premierMot || (majuscule && p_.CollayAuPrecedent(signe)))) return {};
      return eDebutPhrase::Incertain;
    }
    if (!point) {
      if (!majuscule &&
          (FinitUnNom(signe) || (Parmi(p_.Mot(mot), kSujetsIncise) && Parmi(p_.Mot(mot + 1), kVerbesIncise)))) {
        return {};
      }
      return EstDouteux(suivant, mot) ? eDebutPhrase::Incertain : eDebutPhrase::ApresInterroOuExclam;
    }

    if (EstNumeroDeListe(signe)) return {};
    if (p_.CollayAuPrecedent(signe) && !(refermee && suivant - 1 != finParenthese_)) {
      const int avant = signe - 1;
      if (IntroduitToujours(avant)) return {};
      if (EstAbreviation(avant)) {
        if (!premierMot && !(majuscule && p_.Mot(avant) == u"etc")) return {};
        return eDebutPhrase::Incertain;
      }
      // "first 1. this and then 2. that"
      if (p_.Mot(avant).size() == 1 && EstChiffre(p_.Car(avant)) && !majuscule) return eDebutPhrase::Incertain;
    }
    return EstDouteux(suivant, mot) ? eDebutPhrase::Incertain : eDebutPhrase::ApresPoint;
  }

  // What follows may rightly start with a small letter: "It works. (see below)", "Go. www.example.com".
  bool EstDouteux(int suivant, int mot) const {
    return !EstMajuscule(p_.Car(mot)) && (!p_.EstMot(suivant) || DebuteNomTechnique(p_, mot));
  }

  // "Yahoo! and others", "Oh! what a day", "his book Who Rules Here? says so"
  bool FinitUnNom(int signe) const {
    if (!EstMajuscule(p_.Car(signe - 1))) return false;
    return p_.Car(signe) == u'!' || (signe - 2 > debut_ && EstMajuscule(p_.Car(signe - 2)));
  }

  bool EstPremierMot(int i) const {
    const bool initiale = p_.Mot(i).size() == 1 && p_.Car(i + 1) == u'.';
    return !initiale && Parmi(p_.Mot(i), kPremiersMots, Malgray::Rien);
  }

  // "at home.The next day", "at home.it was late", but not "System.Out", "www.site.In" or "self.it".
  bool EspaceOubliee(int point) const {
    const int avant = point - 1, apres = point + 1;
    const bool premierMot =
        EstPremierMot(apres) ||
        (Parmi(p_.Mot(apres), kPremiersMotsApresPointColle, Malgray::Rien) &&
         chaineling::ContientJusteDesLettres(p_.Mot(avant)) && !chaineling::AUneCasseMelangee(p_.Mot(avant)));
    return p_.CollayAuPrecedent(point) && !p_.CollayAuPrecedent(avant) && p_.Mot(avant).size() > 1 &&
           p_.EstMot(avant) && premierMot && (!p_.CollayAuSuivant(apres) || p_.EstUnDe(apres + 1, u",'’"));
  }

  // "1. First", "2.3. Method", "IV. Results", "as follows: 1. wash"
  bool EstNumeroDeListe(int point) const {
    const Vue numero = p_.Mot(point - 1);
    if (numero.empty() || numero.size() > 4) return false;
    const bool chiffres = numero.size() < 4 && ContientJusteDesChiffres(numero);
    const bool romain = numero.find_first_not_of(u"IVX") == Vue::npos || numero.find_first_not_of(u"ivx") == Vue::npos;
    if (!chiffres && !romain) return false;
    if (p_.EstUnDe(point - 2, u":;") && !p_.CollayAuPrecedent(point - 1)) return true;
    if (point - debut_ > 8) return false;
    for (int i = debut_; i < point - 1; ++i) {
      if (EstLettre(p_.Car(i))) return false;
    }
    return true;
  }

  bool IntroduitToujours(int i) const {
    if (p_.Mot(i) == u"v" || (Parmi(p_.Mot(i), kJamaisFinales) && p_.Mot(i) != u"ms" && p_.Mot(i) != u"MS"))
      return true;
    const Vue trois = SousVue(p_.texte, std::max(0, p_.jetons[i].fin - 3), 3);
    return p_.Mot(i).size() == 1 && Parmi(trois, {u"e.g", u"i.e"});
  }

  // Of the word before a period.
  bool EstAbreviation(int i) const {
    const Vue mot = p_.Mot(i);
    if (!chaineling::ContientJusteDesLettres(mot)) return false;
    const bool collay = p_.CollayAuPrecedent(i);
    if (collay && p_.EstUnDe(i - 1, u"°&")) return false;  // "R&D."
    if (collay && EstApostrophe(p_.Car(i - 1))) {
      return mot == u"t" && Minuscule(DernierCar(p_.Mot(i - 2))) != u'n';  // "gov't." but not "don't."
    }
    if (collay && p_.Car(i - 1) == u'.') return mot.size() <= 2 || p_.Mot(i - 2).size() == 1;  // "Ph.D.", "B.Eng."
    if (mot == u"I") return !EstMinuscule(p_.Car(i + 2));                                      // "so do I. then"
    if (mot.size() == 1) return true;

    if (EstToutEnMajuscules(mot)) {
      // "in the UK. Prices" ends a sentence; "DR. SMITH" does not.
      if (!EstToutEnMajuscules(p_.Mot(i + 2)) || p_.Mot(i + 2).size() == 1)
        return Parmi(mot, {u"INC", u"LTD", u"CORP"});
    }
    const bool sansVoyelle = std::none_of(mot.begin(), mot.end(), EstVoyelle);
    if (sansVoyelle && mot.size() <= 5 && !chaineling::AUneCasseMelangee(mot)) return true;
    return Parmi(mot, kAbreviations, Malgray::Casse) || Parmi(mot, kAbreviationsAMajuscule, Malgray::Rien) ||
           (EstChiffre(p_.Car(i + 2)) && Parmi(mot, kAbreviationsAvantNombre)) ||
           (EstChiffre(p_.Car(i - 1)) && Parmi(mot, kAbreviationsApresNombre));
  }

  const Paragraphe& p_;
  int debut_ = 0;
  int finPassage_ = -1;     // of the last passage between paired signs
  int finParenthese_ = -1;  // of the last short one that opened inside a sentence, in brackets...
  int finCitation_ = -1;    // ...or in quotation marks
};

}  // namespace

std::vector<DebutDePhrase> TrouveDebutsDePhrase(const Paragraphe& paragraphe) {
  return Decoupeur(paragraphe).Decoupe();
}

}  // namespace parlix
