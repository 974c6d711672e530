// How known a word is, and what in the text shows an unknown one to be the writer's term rather than a slip.
#include "generators/spelling/word_status.h"

#include <algorithm>

#include "analysis/analyser.h"
#include "platform/core/text/correction_control.h"
#include "platform/core/text/sentence_cell.h"
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/context.h"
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

bool AUneLettreAccentuee(const NoeudEN* n) {
  return std::ranges::any_of(n->DonneMot(), [](char16_t c) { return c > 0x7F && UniCaractere::EstLettre(c); });
}

// "mamluk" and "mamluks", "Casta" first in a sentence and "casta": one term.
bool EstLeMemeTerme(Vue mot, Vue autre) {
  const auto pluriel = [](Vue forme, Vue singulier) {
    return forme.size() > singulier.size() && CommencePar(forme, singulier, Malgray::Casse) &&
           Parmi(forme.substr(singulier.size()), {u"s", u"es"});
  };
  return Egal(mot, autre, Malgray::Casse) || pluriel(mot, autre) || pluriel(autre, mot);
}

struct Occurrences {
  int minuscules = 0;
  int majuscules = 0;
};

// Of the word, the node's own aside, within four sentences either side.
Occurrences CompteAlentour(const NoeudEN* n) {
  constexpr int kPhrasesVoisines = 4;
  Occurrences occurrences;
  PourLesCellulesAlentour(n->DonneHypothese()->DonneCellulePhrase(), kPhrasesVoisines,
                          [&](const CellulePhrase& cellule) {
                            for (int i = 0; i < cellule.DonneNbJetons(); ++i) {
                              const ChaineN texte = cellule.DonneTexteDesJetons(i, i);
                              if (!EstLeMemeTerme(texte, n->DonneMot())) continue;
                              ++(texte.CommenceParMajuscule() ? occurrences.majuscules : occurrences.minuscules);
                            }
                          });
  --(n->DonneMot().CommenceParMajuscule() ? occurrences.majuscules : occurrences.minuscules);
  return occurrences;
}

}  // namespace

bool EstRepeteAlentour(const NoeudEN* n) {
  const Occurrences occurrences = CompteAlentour(n);
  // "Casta paintings showed it. ... the casta system": the start of a sentence explains a capital that the text leaves
  // out elsewhere; written with it everywhere, the word may be a name, which is to be flagged.
  if (Est(n, ClasseCasse::InitialePhrase)) return occurrences.minuscules > 0;
  return occurrences.minuscules + occurrences.majuscules > 0;
}

bool EstRepeteDansLeTexte(const NoeudEN* n) {
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  if (!cellule) return false;
  while (cellule->DonneCellulePrecedente()) cellule = cellule->DonneCellulePrecedente();
  int occurrences = 0;
  for (; cellule; cellule = cellule->DonneCelluleSuivante()) {
    for (int i = 0; i < cellule->DonneNbJetons(); ++i) {
      if (EstLeMemeTerme(cellule->DonneTexteDesJetons(i, i), n->DonneMot()) && ++occurrences > 1) return true;
    }
  }
  return false;
}

bool EstSansVoyelle(Vue mot) {
  constexpr Vue kVoyelles = u"aeiouyAEIOUY";
  return chaineling::ContientJusteDesLettres(mot) && mot.find_first_of(kVoyelles) == Vue::npos;
}

bool SuitUnGenreAbrege(const NoeudEN* n) {
  const NoeudEN* point = Precedent(n);
  const NoeudEN* initiale = EstExactement(point, u".") && point->EstCollayAuPrecedent() ? Precedent(point) : point;
  const Vue texte = MotDe(initiale);
  const bool abrege = (texte.size() == 1 && initiale != point) || (texte.size() == 2 && texte[1] == u'.');
  return Est(n, ClasseCasse::Minuscules) && abrege && UniCaractere::EstMajuscule(texte[0]);
}

bool ALaFormeDUnTermeTechnique(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  const bool chiffresOuSouligne =
      std::ranges::any_of(mot, [](char16_t c) { return UniCaractere::EstChiffre(c) || c == u'_'; });
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  // "cli" is known only as "CLI" and as a Roman numeral, which no hyphen joins to a word.
  const auto inconnu = [](const NoeudEN* m) {
    const bool commeMot = Connu(m) && (!Est(m, ClasseCasse::Minuscules) || CalculeStatutMot(m).aLectureExacteMinuscule);
    return m && UniCaractere::EstLettre(PremierCar(MotDe(m))) && (!commeMot || Tous(Categorie::RomanNumCard)(m));
  };
  const bool traitAvant = n->EstCollayAuPrecedent() && EstExactement(avant, u"-") && avant->EstCollayAuPrecedent() &&
                          inconnu(Precedent(avant));
  const bool traitApres =
      n->EstCollayAuSuivant() && EstExactement(apres, u"-") && apres->EstCollayAuSuivant() && inconnu(Suivant(apres));
  const auto pointEntreLettres = [](const NoeudEN* point, const NoeudEN* autre) {
    return EstExactement(point, u".") && point->EstCollayAuPrecedent() && point->EstCollayAuSuivant() && autre &&
           !UniCaractere::EstBlanc(PremierCar(MotDe(autre)));
  };
  const bool pointe = (n->EstCollayAuSuivant() && pointEntreLettres(apres, Suivant(apres))) ||
                      (n->EstCollayAuPrecedent() && pointEntreLettres(avant, Precedent(avant)));
  return chiffresOuSouligne || traitAvant || traitApres || pointe;
}

namespace {

// "-p 6379", "--help", "-u worker": a hyphen after a blank, glued to the letters that follow it.
bool EstOption(const NoeudEN* n) {
  const NoeudEN* suite = Suivant(n);
  const bool tiret = EstExactement(n, u"-") || EstExactement(n, u"--");
  return tiret && Precedent(n) && !Precedent(n)->EstCollayAuSuivant() && n->EstCollayAuSuivant() &&
         UniCaractere::EstLettre(PremierCar(MotDe(suite))) &&
         (Est(suite, ClasseCasse::Minuscules) || suite->DonneLongueur() == 1);
}

// "numpy==1.26.4", "--max-connections=200": an equals sign glued on both sides.
bool EstAffectation(const NoeudEN* n) {
  return MotDe(n).find(u'=') != Vue::npos && n->EstCollayAuPrecedent() && n->EstCollayAuSuivant();
}

// "0 6 * * *": asterisks standing alone, one after the other.
bool EstMotifDEtoiles(const NoeudEN* n) {
  return EstExactement(n, u"*") && EstExactement(Suivant(n), u"*") && !n->EstCollayAuSuivant();
}

}  // namespace

bool EstMorceauDeChemin(const NoeudEN* n) {
  const auto chemin = [](const NoeudEN* barre, const NoeudEN* autre, bool colleeAuMot, bool colleeALAutre) {
    if (!colleeAuMot || !EstExactement(barre, u"/")) return false;
    return !colleeALAutre || !autre || !UniCaractere::EstLettre(PremierCar(MotDe(autre))) ||
           (Est(autre, ClasseCasse::Minuscules) && CalculeStatutMot(autre).estInconnu);
  };
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  return (avant && chemin(avant, Precedent(avant), n->EstCollayAuPrecedent(), avant->EstCollayAuPrecedent())) ||
         (apres && chemin(apres, Suivant(apres), n->EstCollayAuSuivant(), apres->EstCollayAuSuivant()));
}

bool EstDevantUnComposeInconnu(const NoeudEN* n) {
  const NoeudEN* premier = Suivant(n);
  const NoeudEN* trait = Suivant(premier);
  const NoeudEN* second = Suivant(trait);
  return Est(n, ClasseCasse::Minuscules) && premier && premier->EstCollayAuSuivant() && EstExactement(trait, u"-") &&
         trait->EstCollayAuSuivant() && second && Est(second, ClasseCasse::Minuscules) && !Connu(second);
}

bool EstDansUnePhraseDeCode(const NoeudEN* n) {
  for (const NoeudEN* m : n->DonneHypothese()->DonneNoeuds()) {
    if (EstOption(m) || EstAffectation(m) || EstMotifDEtoiles(m)) return true;
  }
  return false;
}

bool EstParmiDuVocabulaireTechnique(const NoeudEN* n) {
  return Est(n, {ClasseCasse::Minuscules, ClasseCasse::InitialePhrase}) && DansUnTexteQuiTientDuCode(n);
}

bool EstDansUnNomEtrangerEntreCrochets(const NoeudEN* n) {
  constexpr int kLongueurDUnNom = 8;
  constexpr std::size_t kLongueurDUnMotOutil = 2;  // "do", "la", "de" belong to many languages
  const auto crochet = [](const NoeudEN* m) { return EstUnDesSignes(m, u"[]"); };
  const NoeudEN* ouvrant = EstExactement(n, u"[") ? nullptr : AGauche(n, crochet, kLongueurDUnNom);
  const NoeudEN* fermant = ADroite(n, crochet, kLongueurDUnNom);
  if (!EstExactement(ouvrant, u"[") || !EstExactement(fermant, u"]")) return false;
  for (const NoeudEN* m = Suivant(ouvrant); m && m != fermant; m = Suivant(m)) {
    const bool mot = UniCaractere::EstLettre(PremierCar(m->DonneMot()));
    if (mot && m->DonneMot().size() > kLongueurDUnMotOutil && !AUneLettreAccentuee(m) &&
        !CalculeStatutMot(m).estInconnu)
      return false;
  }
  return true;
}

bool EstInversionOuLettreDoublee(Vue mot, Vue graphie) {
  const auto sansDoubles = [](Vue texte) {
    ChaineN simple;
    for (const char16_t c : texte) {
      if (simple.empty() || UniCaractere::Minuscule(c) != UniCaractere::Minuscule(simple.back())) simple += c;
    }
    return EnMinuscules(simple);
  };
  // "sed" is no slip for "seed": in three letters, a letter more makes another word as often as it mends one.
  constexpr std::size_t kLongueurDUnMotCourt = 3;
  if (mot.size() > kLongueurDUnMotCourt && sansDoubles(mot) == sansDoubles(graphie)) return true;
  if (mot.size() != graphie.size() || mot.size() <= kLongueurDUnMotCourt - 1) return false;  // "ay" and "ya"
  std::size_t premier = 0;
  while (premier < mot.size() && UniCaractere::Minuscule(mot[premier]) == UniCaractere::Minuscule(graphie[premier]))
    ++premier;
  return premier + 1 < mot.size() && Egal(mot.substr(premier + 2), graphie.substr(premier + 2), Malgray::Casse) &&
         UniCaractere::Minuscule(mot[premier]) == UniCaractere::Minuscule(graphie[premier + 1]) &&
         UniCaractere::Minuscule(mot[premier + 1]) == UniCaractere::Minuscule(graphie[premier]);
}

bool EstLettreEnPlusOuEnMoins(Vue mot, Vue graphie) {
  const Vue court = mot.size() < graphie.size() ? mot : graphie, long_ = mot.size() < graphie.size() ? graphie : mot;
  if (long_.size() != court.size() + 1) return false;
  std::size_t i = 0;
  while (i < court.size() && UniCaractere::Minuscule(court[i]) == UniCaractere::Minuscule(long_[i])) ++i;
  return Egal(court.substr(i), long_.substr(i + 1), Malgray::Casse);
}

bool EstRepeteAvecSaMajuscule(const NoeudEN* n) {
  const Occurrences occurrences = CompteAlentour(n);
  return occurrences.majuscules > 0 && occurrences.minuscules == 0;
}

namespace {

// "Yersinia pestis", "Homo erectus": the second word of a species' name.
bool EstEpitheteLatine(const NoeudEN* n) {
  constexpr Vue kFinales[] = {u"us", u"is", u"um", u"ae", u"ii", u"ensis", u"ica", u"ata", u"ana"};
  const NoeudEN* genre = Precedent(n);
  // "the species afarensis"
  const bool espece =
      Est(genre, {u"species", u"genus"}) || Est(genre, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase});
  return Est(n, ClasseCasse::Minuscules) && espece && !genre->EstCollayAuSuivant() &&
         std::ranges::any_of(kFinales, [&](Vue fin) { return FinitPar(n, fin); });
}

// The gloss that follows a term: "wuwei (or “nonaction”)", "sitzkrieg (“sitting war”)", "yeni cheri, or “new
// soldier”", or the members of a class after a colon.
bool EstSuiviDUneGlose(const NoeudEN* n) {
  constexpr int kLongueurGlose = 8;
  const NoeudEN* apres = Suivant(n);
  // "many dhimmis: Christians, Jews, and others": the members that a colon lists after the term.
  if (EstExactement(apres, u":") && Virgule(Suivant(n, 3)) && Est(Suivant(n, 2), ClasseCasse::Initiale)) return true;
  if (Virgule(apres) && Est(Suivant(n, 2), u"or")) return Suivant(n, 3) && Suivant(n, 3)->EstGuillemet();
  if (!EstExactement(apres, u"(")) return false;
  const NoeudEN* premier = Suivant(apres);
  const NoeudEN* guillemet = Est(premier, u"or") ? Suivant(premier) : premier;
  const auto fermante = [](const NoeudEN* signe) { return EstExactement(signe, u")"); };
  return guillemet && guillemet->EstGuillemet() && ADroite(apres, fermante, kLongueurGlose);
}

// "Fa’afafines", "bak’tun", "Ba’ath": an apostrophe for a sound that English spelling lacks, inside a word and before
// more letters than an English ending has; not the elided particle of "O’Neal" or "d’Ivoire", nor "can'not".
bool EstApostropheEtrangere(Vue mot) {
  constexpr std::size_t kLettresAvant = 2, kLettresApres = 3;
  const std::size_t apostrophe = mot.find_first_of(u"’'");
  if (apostrophe == Vue::npos || apostrophe < kLettresAvant) return false;
  const Vue apres = mot.substr(apostrophe + 1);
  return apres.size() >= kLettresApres && chaineling::ContientJusteDesLettres(apres) &&
         !UniCaractere::EstMajuscule(apres[0]) && !Parmi(apres, {u"not", u"all"}, Malgray::Casse);
}

bool EstOuvrante(const NoeudEN* n) { return n && n->EstGuillemet() && n->EstCollayAuSuivant(); }

bool EstMotDeLangue(const NoeudEN* n) {
  return Est(n, {u"word", u"words", u"term", u"terms", u"root", u"name", u"prefix", u"suffix", u"phrase", u"saying",
                 u"motto", u"expression", u"verb", u"noun"});
}

// "the Latin term substantia", "from the French entreprendre", "helios, the Greek name for the Sun".
bool EstNommeDansUneLangue(const NoeudEN* n) {
  constexpr int kPorteeDuNom = 5;  // "the Greek name for book, biblos", "the French term lecher les vitrines"
  const NoeudEN* avant = Precedent(n);
  const NoeudEN* nom = AGauche(n, EstMotDeLangue, kPorteeDuNom);
  if (nom && Est(Precedent(nom), Propriete::LangueNaturelle) && !Entre(nom, n, &NoeudEN::EstVerbe)) return true;
  if (Est(avant, Propriete::LangueNaturelle)) {
    const NoeudEN* article = Est(Precedent(avant), u"the") ? Precedent(avant, 2) : Precedent(avant);
    if (Est(article, u"from")) return true;
  }
  const NoeudEN* article = Suivant(n, 2);
  return Virgule(Suivant(n)) && Est(article, {u"the", u"a", u"an"}) &&
         Est(Suivant(article), Propriete::LangueNaturelle) && EstMotDeLangue(Suivant(article, 2));
}

}  // namespace

// An unknown word that the text introduces as a term of another language or of a field.
bool EstTermeEtranger(const NoeudEN* n) {
  const NoeudEN* avant = Precedent(n);
  const Vue mot = n->DonneMot();
  // "Shi‘ites", "Hawaiʻi": the mark of a consonant that English spelling lacks.
  const std::size_t marque = mot.find_first_of(u"‘ʻ");
  const bool accents = AUneLettreAccentuee(n) || (marque != Vue::npos && marque > 0 && marque + 1 < mot.size()) ||
                       (EstApostropheEtrangere(mot) && !Est(n, ClasseCasse::Initiale));
  // "called the equant point", "known as the niyamas", "referred to as generativity", "the term berdache"
  const NoeudEN* verbe = Est(avant, {u"the", u"a", u"an"}) || EstOuvrante(avant) ? Precedent(avant) : avant;
  const bool commeTerme =
      Est(verbe, u"as") && (Est(Precedent(verbe), {u"known", u"referred", u"described"}) ||
                            (Est(Precedent(verbe), u"to") && Est(Precedent(verbe, 2), u"referred")));
  // "the concept of teotl", "the notion of anatman": the name of an idea that the text sets out.
  const bool idee = Est(avant, u"of") &&
                    Est(Precedent(avant), {u"concept", u"notion", u"idea", u"doctrine", u"principle", u"ideal"}) &&
                    Est(Precedent(avant, 2), {u"the", u"a", u"an", u"this", u"his", u"her", u"their", u"its"});
  // "a gestor is someone who intervenes": the term that a definition explains.
  const NoeudEN* apres = Suivant(n);
  const bool defini = Est(apres, {u"is", u"was"}) && Est(Suivant(n, 2), {u"someone", u"somebody", u"one"}) &&
                      Est(Suivant(n, 3), u"who");
  const bool introduit = Est(n, ClasseCasse::Minuscules) &&
                         (Est(verbe, {u"called", u"termed", u"named", u"dubbed"}) || commeTerme ||
                          (Est(avant, {u"term", u"word"}) && Est(Precedent(avant), u"the")) || idee || defini);
  // "Chick-fil-A", "de-planet-ation", "bias(es)": a piece of a longer word.
  const bool morceau =
      n->EstCollayAuPrecedent() && n->EstCollayAuSuivant() && Suivant(n) &&
      ((EstExactement(avant, u"-") && EstExactement(Suivant(n), u"-")) ||
       (EstExactement(avant, u"(") && EstExactement(Suivant(n), u")") && avant->EstCollayAuPrecedent()));
  return accents || introduit || morceau || EstEpitheteLatine(n) || EstSuiviDUneGlose(n) || EstNommeDansUneLangue(n);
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
  // "battels [sic]": the editor vouches for the spelling.
  const bool sic = EstUnDesSignes(apres, u"[(") && Est(Suivant(n, 2), u"sic") && EstUnDesSignes(Suivant(n, 3), u"])");
  return crochet || entreGuillemets || sens || parenthese || langue || sic || (!Connu(n) && EstTermeEtranger(n));
}

namespace {

bool EstInconnuEnMinuscules(const NoeudEN* n, int longueurMin = 4) {
  return Est(n, ClasseCasse::Minuscules) && n->DonneLongueur() >= longueurMin && CalculeStatutMot(n).estInconnu;
}

bool Fermante(const NoeudEN* n) { return EstExactement(n, u")"); }
bool CrochetFermant(const NoeudEN* n) { return EstExactement(n, u"]"); }

// "taste (gustation)", "geron (old man)": a term beside its gloss in brackets; "the himsa [harm] of war": or in the
// square brackets in which an editor glosses the words of a quotation.
bool EstGloseEntreParentheses(const NoeudEN* n) {
  constexpr int kLongueurGlose = 12;
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  const bool seul = EstExactement(avant, u"(") && Fermante(apres) && n->EstCollayAuPrecedent() &&
                    n->EstCollayAuSuivant() && !avant->EstCollayAuPrecedent() && Precedent(avant);
  const NoeudEN* premier = Suivant(apres);
  const bool glose = Est(premier, ClasseCasse::Minuscules) && Connu(premier) &&
                     ((EstExactement(apres, u"(") && ADroite(apres, Fermante, kLongueurGlose)) ||
                      (EstExactement(apres, u"[") && ADroite(apres, CrochetFermant, kLongueurGlose)));
  return seul || glose;
}

// "pramanas, or proofs, as", "the purpose, or ergon, of": a term and its gloss joined by "or" between commas; not the
// last item of a list, "apples, pears, or plums".
bool EstGloseParOu(const NoeudEN* n) {
  constexpr int kLongueurGlose = 6, kLongueurDuTermeGlose = 4;
  const auto finDeGlose = [](const NoeudEN* signe) { return Virgule(signe) || EstUnDesSignes(signe, u";.)"); };
  const auto motConnu = [](const NoeudEN* mot) { return Est(mot, ClasseCasse::Minuscules) && Connu(mot); };
  const NoeudEN* avant = Precedent(n);
  if (Virgule(Suivant(n)) && Est(Suivant(n, 2), u"or") && !Virgule(avant)) {
    const NoeudEN* fin = ADroite(Suivant(n, 2), finDeGlose, kLongueurGlose);
    if (fin && TousEntre(Suivant(n, 2), fin, motConnu)) return true;
  }
  const NoeudEN* ou = Est(avant, u"simply") ? Precedent(avant) : avant;
  return Est(ou, u"or") && Virgule(Precedent(ou)) && Virgule(Suivant(n)) &&
         !AGauche(Precedent(ou), Virgule, kLongueurDuTermeGlose);
}

// "probanzas de méritos", "Séjour d’un artiste": near unknown words spelt with accents.
bool EstPresDeMotsAccentues(const NoeudEN* n) {
  constexpr int kVoisinage = 3;
  const auto etranger = [](const NoeudEN* mot) {
    return Est(mot, ClasseCasse::Minuscules) && AUneLettreAccentuee(mot) && !Connu(mot);
  };
  return Autour(n, etranger, kVoisinage);
}

// "modus ponens", "umuntu ngumuntu ngabantu", "probanzas de méritos": the words of another language come together.
bool EstDansUnePhraseEtrangere(const NoeudEN* n) {
  // "wu wei": two short unknown words side by side are one term too.
  const int longueur = EstInconnuEnMinuscules(n, 2) ? 2 : 4;
  return EstInconnuEnMinuscules(Precedent(n), longueur) || EstInconnuEnMinuscules(Suivant(n), longueur) ||
         EstPresDeMotsAccentues(n) || EstDevantUnComposeInconnu(n);
}

// "Tho’ the times", as a line of verse opens: a capital that only its first letter has.
bool EstElisionCapitalisee(const NoeudEN* n) {
  return Est(n, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) && EstElision(n);
}

}  // namespace

// "thro’ vast immensity", "altho’", "judg’d": the apostrophe stands for letters that old verse and speech leave out.
bool EstElision(const NoeudEN* n) {
  const NoeudEN* apres = Suivant(n);
  const bool ouverte = AGauche(n, [](const NoeudEN* signe) { return EstExactement(signe, {u"‘", u"'"}); });
  const Vue suite = MotDe(apres);
  const bool clitique = suite.size() > 1 && Parmi(suite.substr(1), {u"s", u"re", u"ll", u"ve", u"m"});  // "fav's"
  return n->EstCollayAuSuivant() && UniCaractere::EstApostrophe(PremierCar(suite)) && !clitique && !ouverte;
}

bool EstPresenteCommeTerme(const NoeudEN* n) {
  return (Est(n, ClasseCasse::Minuscules) &&
          (EstGloseEntreParentheses(n) || EstGloseParOu(n) || EstDansUnePhraseEtrangere(n) || EstElision(n))) ||
         EstElisionCapitalisee(n);
}

bool EstGloseOuParmiDesMotsAccentues(const NoeudEN* n) {
  return (Est(n, ClasseCasse::Minuscules) &&
          (EstGloseEntreParentheses(n) || EstGloseParOu(n) || EstPresDeMotsAccentues(n) || EstElision(n))) ||
         EstElisionCapitalisee(n);
}

bool EstNomAvantSesInitiales(const NoeudEN* n) {
  const auto initiale = [](const NoeudEN* mot) {
    const Vue texte = MotDe(mot);
    const bool point = texte.size() == 2 ? texte[1] == u'.' : texte.size() == 1 && EstExactement(Suivant(mot), u".");
    return point && UniCaractere::EstMajuscule(texte[0]);
  };
  return Est(n, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) && Virgule(Suivant(n)) && initiale(Suivant(n, 2));
}

bool EstPlurielQueLeDicoOmet(const NoeudEN* noeud) {
  constexpr int kFrequenceDUnNomBienDecrit = 40, kLongueurMin = 7;
  if (Connu(noeud) || noeud->DonneLongueur() < kLongueurMin || !FinitPar(noeud, u"s") || FinitPar(noeud, u"ss"))
    return false;
  const ChaineN mot = EnMinuscules(noeud->DonneMot());
  // "syntaxes", "patches", "wishes": after a sibilant the plural adds "-es", which the singular drops whole.
  constexpr Vue kSifflantesEnEs[] = {u"xes", u"ches", u"shes", u"sses", u"zes"};
  const bool enEs = std::ranges::any_of(kSifflantesEnEs, [&](Vue fin) { return mot.ends_with(fin); });
  const ChaineN singulier = mot.ends_with(u"ies") ? Joins({SansFin(mot, 3), u"y"})
                            : enEs                ? ChaineN(SansFin(mot, 2))
                                                  : ChaineN(SansFin(mot, 1));
  const FormeDico nom = ChercheFormeDicoSelonCategorie(singulier, Categorie::Noun, true);
  return nom && EstNomSansPluriel(singulier) &&
         (nom->DonneFrequence() < kFrequenceDUnNomBienDecrit || EstNomComptableDansUnSens(singulier));
}

StatutMotOrtho CalculeStatutMot(const NoeudEN* noeud) {
  StatutMotOrtho statut;
  bool admetLaMinuscule = false;
  for (const Lecture& lecture : noeud->DonneLectures()) {
    const bool exacte = EstGraphieExacte(lecture->DonneGraphie(), noeud);
    statut.aLectureExacte |= exacte;
    if (CommenceParMajuscule(lecture->DonneGraphie())) {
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
  statut.estInconnu = !statut.aLectureExacte && !admetLaMinuscule && !EstPlurielQueLeDicoOmet(noeud);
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
