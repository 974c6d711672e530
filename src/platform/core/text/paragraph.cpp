// The tokens of a paragraph, and those among them that are not to be analysed.
#include "platform/core/text/paragraph.h"

#include <algorithm>

namespace parlix {
namespace {

using namespace UniCaractere;

constexpr int kMaxLongueurMot = 64;
constexpr int kMaxLongueurJeton = 512;
constexpr int kMaxJetonsDeCode = 60;

bool EstLettreLatine(char16_t c) { return c < 0x0300 || (c >= 0x1E00 && c <= 0x1EFF); }

bool EstInvisible(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x00AD || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xE000 && c <= 0xF8FF) || c == 0xFEFF ||
         c >= 0xFFF0;
}

bool EstIllisible(Vue jeton) {
  if (Longueur(jeton) > kMaxLongueurMot || EstInvisible(jeton[0]) || EstDiacritique(jeton[0])) return true;
  return EstAlphanumerique(jeton[0]) &&
         std::any_of(jeton.begin(), jeton.end(), [](char16_t c) { return !EstLettreLatine(c) || EstInvisible(c); });
}

void Exclus(Paragraphe& p, int premier, int dernier) {
  for (int i = premier; i <= dernier; ++i) p.jetons[i].exclu = true;
}

// What is glued to an unreadable token goes with it ("β-blocker", the rest of a web address), but for the
// punctuation at both ends.
void ExclusGroupesIllisibles(Paragraphe& p) {
  for (int i = 0; i < p.NbJetons();) {
    int premier = -1, dernier = -1;
    bool illisible = false;
    do {
      const bool jetonIllisible = EstIllisible(p.Mot(i));
      illisible |= jetonIllisible;
      if (jetonIllisible || p.EstMot(i)) {
        if (premier < 0) premier = i;
        dernier = i;
      }
    } while (p.CollayAuPrecedent(++i));
    if (illisible) Exclus(p, premier, dernier);
  }
}

void ExclusCode(Paragraphe& p) {
  int ouvrant = -1;
  for (int i = 0; i < p.NbJetons(); ++i) {
    if (p.Car(i) != u'`') continue;
    const bool apresMot = p.CollayAuPrecedent(i) && p.EstMot(i - 1);
    const bool avantMot = p.CollayAuSuivant(i) && p.EstMot(i + 1);
    if (ouvrant >= 0 && i > ouvrant + 1 && i - ouvrant <= kMaxJetonsDeCode && p.CollayAuPrecedent(i) && !avantMot) {
      Exclus(p, ouvrant, i);
      ouvrant = -1;
    } else if (!apresMot && p.CollayAuSuivant(i)) {
      ouvrant = i;
    }
  }
}

// The tokens from i on spell the signs, without a blank.
bool Epelle(const Paragraphe& p, int i, Vue signes) { return p.texte.substr(p.jetons[i].debut).starts_with(signes); }

bool EstLettreCollee(const Paragraphe& p, int i) { return p.CollayAuPrecedent(i) && EstLettre(p.Car(i)); }

// The first such sign not too far after token i, or -1.
int ChercheSigne(const Paragraphe& p, int i, char16_t signe) {
  for (int j = i + 1; j < p.NbJetons() && j - i <= kMaxJetonsDeCode; ++j) {
    if (p.Car(j) == signe) return j;
  }
  return -1;
}

// HTML tags and entities, and the target of a Markdown link, whose text stays prose.
void ExclusBalises(Paragraphe& p) {
  for (int i = 0; i < p.NbJetons(); ++i) {
    int dernier = -1;
    if (p.Car(i) == u'<' && (EstLettreCollee(p, i + 1) || Epelle(p, i, u"</") || Epelle(p, i, u"<!"))) {
      const bool adresse = p.EstUnDe(i + 2, u"@:.");
      dernier = adresse ? -1 : ChercheSigne(p, i, u'>');
    } else if (p.Car(i) == u'&' && EstLettreCollee(p, i + 1) && p.Car(i + 2) == u';' && EstMinuscule(p.Car(i + 1))) {
      dernier = i + 2;
    } else if (p.Car(i) == u'[') {
      const int fermant = ChercheSigne(p, i, u']');
      const int fin = fermant > 0 && Epelle(p, fermant, u"](") ? ChercheSigne(p, fermant, u')') : -1;
      if (fin < 0) continue;
      Exclus(p, p.Car(i - 1) == u'!' && p.CollayAuPrecedent(i) ? i - 1 : i, i);
      Exclus(p, fermant, fin);
    }
    if (dernier > 0) Exclus(p, i, dernier);
  }
}

// Whether token i is a sign that only a program would glue to its neighbours so.
bool EstSigneDeProgramme(const Paragraphe& p, int i) {
  if (!p.CollayAuPrecedent(i)) {  // ".rpm", "--force"
    const int lettre = Epelle(p, i, u"--") ? i + 2 : p.Car(i) == u'.' ? i + 1 : -1;
    return EstLettreCollee(p, lettre) && EstMinuscule(p.Car(lettre));
  }
  if (!p.EstMot(i - 1)) return false;
  if (p.EstUnDe(i, u"_=\\")) return EstLettre(p.Car(i - 1)) && p.CollayAuSuivant(i) && p.EstMot(i + 1);
  if (Epelle(p, i, u"::") || Epelle(p, i, u"->")) return EstLettreCollee(p, i + 2);
  const bool methode = p.EstUnDe(i - 2, u".") && p.CollayAuPrecedent(i - 2) && EstMinuscule(p.Car(i - 1));
  return Epelle(p, i, u"()") || (p.Car(i) == u'(' && methode);
}

// "push_back", "os.getcwd()", "std::sort", "size=10"; addresses are left to the detector of special forms.
void ExclusIdentificateurs(Paragraphe& p) {
  for (int debut = 0, fin = 0; debut < p.NbJetons(); debut = fin) {
    bool programme = false, adresse = false;
    do {
      programme |= EstSigneDeProgramme(p, fin);
      adresse |= p.Car(fin) == u'@' || Epelle(p, fin, u"://") || Epelle(p, fin, u"www.");
    } while (p.CollayAuPrecedent(++fin));
    if (!programme || adresse) continue;
    int premier = debut, dernier = fin - 1;
    while (p.EstUnDe(premier, u"([\"“‘'")) ++premier;
    // "(like `tail --follow`):", "(e.g. `BAD_REQUEST`)", "the [`getEntry()` function](…)": a bracket that opens or
    // closes around the name is the sentence's.
    const auto fermeAuDehors = [&](char16_t ouvrant, char16_t fermant) {
      int ouverts = 0;
      for (int j = premier; j <= dernier; ++j) ouverts += p.Car(j) == ouvrant ? 1 : p.Car(j) == fermant ? -1 : 0;
      return p.Car(dernier) == fermant && ouverts < 0;
    };
    while (dernier > premier &&
           (p.EstUnDe(dernier, u".,;:?!\"”’'") || fermeAuDehors(u'(', u')') || fermeAuDehors(u'[', u']')))
      --dernier;
    // "call errors.message(key, args) first": the arguments go on past a blank, so the name ends before the
    // parenthesis that they open, and the sentence reads that parenthesis with the one that closes it.
    for (int j = premier, ouverts = 0, ouverture = -1; j <= dernier; ++j) {
      if (p.Car(j) == u'(' && ouverts++ == 0) ouverture = j;
      if (p.Car(j) == u')' && ouverts > 0) --ouverts;
      if (j == dernier && ouverts > 0 && ouverture > premier) dernier = ouverture - 1;
    }
    Exclus(p, premier, dernier);
  }
}

// A statement of a program, rather than a sentence that quotes one.
bool EstLigneDeProgramme(Vue ligne) {
  const Vue texte = SansBlancs(ligne);
  const auto contient = [&](Vue signes) { return texte.find(signes) != Vue::npos; };
  if (texte.starts_with(u"```") || texte.starts_with(u">>> ") || texte.starts_with(u"#include")) return true;
  if (texte.size() >= 3 && texte.find_first_not_of(u"-|: ") == Vue::npos) return true;  // a rule, or that of a table
  if (EstMajuscule(PremierCar(texte)) || texte.ends_with(u'.')) return false;
  const bool enRetrait = ligne.starts_with(u"    ") || ligne.starts_with(u'\t');
  return texte.ends_with(u'{') || texte.ends_with(u");") || contient(u" == ") || contient(u" != ") ||
         contient(u" && ") || ((enRetrait || texte.ends_with(u';')) && contient(u" = ")) ||
         (enRetrait && contient(u"   "));
}

}  // namespace

Paragraphe::Paragraphe(Vue texteParagraphe) : texte(texteParagraphe) {
  const std::vector<Etendue> etendues = DecoupeEnJetons(texte);
  jetons.reserve(etendues.size());
  for (auto [debut, fin] : etendues) {
    // An endless word is cut, so that cells can be bounded, but never between the halves of a code point.
    while (fin - debut > kMaxLongueurJeton) {
      int coupe = debut + kMaxLongueurJeton / 2;
      if (texte[coupe] >= 0xDC00 && texte[coupe] <= 0xDFFF) ++coupe;
      jetons.push_back({debut, coupe});
      debut = coupe;
    }
    jetons.push_back({debut, fin});
  }
}

void MarqueJetonsExclus(Paragraphe& paragraphe) {
  if (EstLigneDeProgramme(paragraphe.texte)) return Exclus(paragraphe, 0, paragraphe.NbJetons() - 1);
  ExclusGroupesIllisibles(paragraphe);
  ExclusCode(paragraphe);
  ExclusBalises(paragraphe);
  ExclusIdentificateurs(paragraphe);
}

bool DebuteNomTechnique(const Paragraphe& p, int jeton) {
  if (!p.EstMot(jeton) || !p.CollayAuSuivant(jeton) || !p.CollayAuSuivant(jeton + 1)) return false;
  if (p.Car(jeton + 1) == u':') return p.EstUnDe(jeton + 2, u"/\\");
  return p.EstUnDe(jeton + 1, u".@_") && EstMinuscule(p.Car(jeton + 2));
}

}  // namespace parlix
