// Gathers spellings for a word that is unknown, badly capitalised, or rare and out of place, and weighs each.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "analysis/analyser.h"
#include "generators/family.h"
#include "generators/messages.h"
#include "generators/spelling/derived_words.h"
#include "generators/spelling/listed_rare_words.h"
#include "generators/spelling/phonetic_key.h"
#include "generators/spelling/word_status.h"
#include "generators/weights.h"
#include "platform/core/text/sentence_cell.h"
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/capitals.h"
#include "rules/library/shared/capitals_in_titles.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_split.h"
#include "settings/settings.h"

namespace parlix {
namespace {

constexpr int kGraphiesMax = 40;
constexpr int kResultatsMax = 1000;
constexpr int kRecuperationLointaine = 4;  // beyond this level a suggestion is little like the word
constexpr int kAvanceDeLaMajuscule = 6;    // how much commoner the capitalised word must be to be proposed
constexpr int kLongueurDUnNomConnu = 5;    // a name this long may be a slip in a well-known one

constexpr double kBonusNomConnu = 3;
constexpr double kCoutDUnMotRepete = 4;  // jargon comes back, a slip seldom does
constexpr double kCoutDUnDeriveSavant = 8;
constexpr double kCoutDUnDerive = 4;  // "unengaging" is "engaging" with a prefix, not a slip for it

bool AuteurHabile() { return ReglagesCourants().Habilete() == HabileteAuteur::Elevee; }

// ---- Which words are examined ----

// "sooo", "zzzz": drawn out on purpose.
bool EstMotALettreRepetee(Vue mot) {
  if (Egal(mot, u"www", Malgray::Casse)) return false;
  for (std::size_t i = 2; i < mot.size(); ++i) {
    if (mot[i] != mot[i - 1] || mot[i] != mot[i - 2]) continue;
    if (EstMotDansDico(Joins({mot.substr(0, i), mot.substr(i + 1)}))) return false;
    const std::size_t fin = std::min(mot.find_first_not_of(mot[i], i), mot.size());
    if (mot.size() - (fin - i + 2) < 5) return true;
    i = fin;
  }
  return false;
}

// "goin'"
bool EstElisionDeG(const NoeudEN* n) {
  return FinitPar(n, u"in") && Suivant(n) &&
         (Suivant(n)->EstApostrophe() || UniCaractere::EstApostrophe(PremierCar(MotDe(n))));
}

bool EstSigleCourt(const NoeudEN* n) {
  return n->DonneLongueur() <= 5 &&
         (Est(n, ClasseCasse::Majuscules) || (Est(n, ClasseCasse::MajusculesPhrase) && SeulMotDansPhraseOuSegment(n)));
}

// The text has the word elsewhere with a capital that its position does not explain.
bool EstNomPropreRepete(const NoeudEN* n) {
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  if (!cellule || !Est(n, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase})) return false;
  return cellule->FrequenceChaineDansNPsPotentiels(n->DonneMot()) >= (Est(n, ClasseCasse::Initiale) ? 2 : 1);
}

// "Portuguese (Brasilian) ... Polish and Portuguese (Brasilian)": an unknown word that the document writes with its
// capital inside sentences again and again, and never in lower case, is a name there, spelt as the text spells it.
bool EstNomInconnuDuDocument(const NoeudEN* n) {
  return Est(n, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) && !Connu(n) && n->EstNomDuDocument();
}

// "alt.folklore", "-seq", "f*ck", "Jong-un": a piece of something that is no English word.
bool EstFragment(const NoeudEN* n) {
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  if (EstMorceauDeChemin(n)) return true;
  const bool apresUnSigne = n->EstCollayAuPrecedent() && EstUnDesSignes(avant, u".*$%#@") &&
                            !(Est(avant, u".") && Est(n, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}));
  const bool avantUnSigne = n->EstCollayAuSuivant() && EstUnDesSignes(apres, u".*") && apres->EstCollayAuSuivant() &&
                            Est(Suivant(apres), ClasseCasse::Minuscules);
  const bool apresUnTrait = n->EstCollayAuPrecedent() && TraitUnion(avant) &&
                            (n->DonneLongueur() <= 3 || !avant->EstCollayAuPrecedent() || NomPropre(Precedent(avant)));
  return (apresUnSigne && !Est(avant, u"*")) || avantUnSigne || apresUnTrait;
}

// The sentence or its neighbours spell it so again.
// "executory", "cooperativity": a known word that takes a learned ending is a term of a field, which the dictionary may
// lack, more often than a slip, which seldom leaves the stem whole.
bool EstDeriveSavant(const NoeudEN* n) {
  constexpr Vue kFinales[] = {u"ory", u"ity"};
  const Vue mot = n->DonneMot();
  if (mot.size() < 8 || !Est(n, ClasseCasse::Minuscules)) return false;
  for (const Vue finale : kFinales) {
    if (!mot.ends_with(finale)) continue;
    const ChaineN radical(mot.substr(0, mot.size() - finale.size()));
    if (EstMotDansDico(radical) || EstMotDansDico(radical + u"e")) return true;
  }
  return false;
}

// "Christiaan Huygens", "Ran Holliday", "Miri Forbes": beside a first name, a surname, a word read as a name or a
// capitalised word that the dictionary lacks, a capitalised word is part of a person's name, which is spelt as its
// bearer spells it; not beside a capitalised common noun ("Surpreme Court").
bool EstDansUnNomDePersonne(const NoeudEN* n) {
  const auto nom = [](const NoeudEN* m) {
    const bool capitale = Est(m, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase});
    return capitale &&
           (m->EstPrenomAvecMajuscule() || m->EstNomDeFamilleAvecMajuscule() || (Connu(m) && Est(m, Categorie::NP)) ||
            (Est(m, ClasseCasse::Initiale) && CalculeStatutMot(m).estInconnu));
  };
  return Est(n, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) && (nom(Precedent(n)) || nom(Suivant(n)));
}

// "P?ro*", "x*y": letters glued between two signs that are not punctuation of prose are a pattern, a formula or code.
bool EstEntreDeuxSymboles(const NoeudEN* n) {
  const auto symbole = [](const NoeudEN* signe) { return EstUnDesSignes(signe, u"?*=+<>^~|\\/_#@%&"); };
  return n->EstCollayAuPrecedent() && n->EstCollayAuSuivant() && symbole(Precedent(n)) && symbole(Suivant(n));
}

// "Bartolomé de las Casas", "las Gorras Blancas", "Ludwig van Beethoven": the particles of names in other languages
// keep their small letter.
bool EstParticuleDeNom(const NoeudEN* n) {
  constexpr Vue kParticules[] = {u"de",  u"la",  u"las", u"los", u"le", u"les",
                                 u"van", u"von", u"der", u"da",  u"di", u"du"};
  const auto particule = [&](const NoeudEN* mot) {
    return std::ranges::any_of(kParticules, [&](Vue p) { return EstExactement(mot, p); });
  };
  if (!Est(n, ClasseCasse::Minuscules) || !particule(n)) return false;
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  return Est(apres, ClasseCasse::Initiale) || particule(avant) || Est(avant, ClasseCasse::Initiale);
}

// "hodge podge", "news paper": a lower-case word that makes a dictionary word with its neighbour is a compound written
// apart, which the joining of the two mends; a capital would make a name of its first half.
bool EstMoitieDeCompose(const NoeudEN* n) {
  constexpr int kLongueurMinimale = 3;
  const auto soude = [](const NoeudEN* a, const NoeudEN* b) {
    return a && b && a->DonneLongueur() >= kLongueurMinimale && b->DonneLongueur() >= kLongueurMinimale &&
           Est(b, ClasseCasse::Minuscules) && EstMotDansDico(a->DonneMot() + b->DonneMot());
  };
  const auto apresTrait = [](const NoeudEN* a) {
    return a && a->EstCollayAuSuivant() && Est(Suivant(a), u"-") ? Suivant(a, 2) : nullptr;
  };
  return Est(n, ClasseCasse::Minuscules) &&
         (soude(n, Suivant(n)) || soude(Precedent(n), n) || soude(n, apresTrait(n)));  // "hodge-podge"
}

// "tl;dr", "i/o", "c-ares", "i) a request, ii) a reason": a lower-case piece of a notation, glued to a sign that
// another piece stands glued to on its other side, or a letter that numbers the items of a list. A capital would make
// a name or the pronoun of what is neither.
bool EstPieceDUneNotation(const NoeudEN* n) {
  if (!Est(n, ClasseCasse::Minuscules)) return false;
  const auto lettre = [](const NoeudEN* m) { return m && m->DonneLongueur() == 1 && Est(m, ClasseCasse::Minuscules); };
  const auto mot = [](const NoeudEN* m) { return m && UniCaractere::EstLettre(PremierCar(MotDe(m))); };
  const NoeudEN* avant = n->EstCollayAuPrecedent() ? Precedent(n) : nullptr;
  const NoeudEN* apres = n->EstCollayAuSuivant() ? Suivant(n) : nullptr;
  const NoeudEN* pieceAvant = avant && avant->EstCollayAuPrecedent() ? Precedent(avant) : nullptr;
  const NoeudEN* pieceApres = apres && apres->EstCollayAuSuivant() ? Suivant(apres) : nullptr;
  // A semicolon with no blank either side joins no clauses.
  if ((EstUnDesSignes(avant, u";") && mot(pieceAvant)) || (EstUnDesSignes(apres, u";") && mot(pieceApres))) return true;
  // "n/a", "i/o": a slash beside a lone letter joins no two words of prose.
  if ((EstUnDesSignes(avant, u"/") && mot(pieceAvant) && (lettre(n) || lettre(pieceAvant))) ||
      (EstUnDesSignes(apres, u"/") && mot(pieceApres) && (lettre(n) || lettre(pieceApres))))
    return true;
  if (Est(avant, &NoeudEN::EstTraitDUnion) && lettre(pieceAvant)) return true;
  // A bracket that closes none.
  const auto ouvrante = [](const NoeudEN* m) { return EstUnDesSignes(m, u"("); };
  return lettre(n) && EstUnDesSignes(apres, u")") && !n->ChercheNoeud(kSansLimite, ouvrante, SensRecherche::Gauche);
}

// "the JavaScript `Boolean` singleton", "a `Promise` object": a word of the dictionary in lower case after a code term
// is the common noun that the term qualifies, not a name that the capitals before it would make of it.
bool EstNomApresUnTermeDeCode(const NoeudEN* n, const StatutMotOrtho& statut) {
  const NoeudEN* avant = Precedent(n);
  return statut.aLectureExacteMinuscule && avant && !avant->EstCollayAuSuivant() && PremierCar(MotDe(avant)) == u'`';
}

bool EstMotAVerifier(const NoeudEN* n) {
  const ChaineN& mot = n->DonneMot();
  if (EstFragment(n) || EstEntreDeuxSymboles(n) || EstPieceDUneNotation(n) || EstMotCiteOuGlose(n) ||
      EstParticuleDeNom(n) || EstNomAvantSesInitiales(n))
    return false;
  if (Est(n, ClasseCasse::SansLettre) || (Est(n, ClasseCasse::Mixte) && !mot.ContientUnCarDe(u" -"))) return false;
  if (UnDe(u"n't", u"god", u"performant")(n) ||
      (mot == u"olds" && n->EstCollayAuPrecedent() && Est(Precedent(n), u"-")))
    return false;
  if (Est(n, ClasseCasse::Minuscules) && PeutEtre(n, Propriete::MinOK)) return false;
  if (Est(n, ClasseCasse::Minuscules) && !Connu(n) && EstNomDeVerbeAParticule(mot)) return false;  // "backoff"
  if (EstMoitieDeCompose(n)) return false;
  return !EstElisionDeG(n) && !ContientTremaSurLettreDoublee(mot) && !EstSigleCourt(n) && !EstNomPropreRepete(n) &&
         !EstNomInconnuDuDocument(n) && !EstMotALettreRepetee(mot) && (!Connu(n) || DansPhrase(n));
}

// ---- What the context of a rare word calls for, when the word is something else ----

struct Attente {
  Categorie categorie;
  Flexion flexion = Flexion::Indefinie;

  bool EstSatisfaitePar(const Lecture& forme) const {
    return forme->DonneCategorie() == categorie && (flexion == Flexion::Indefinie || forme->AFlexion(flexion));
  }
};

std::vector<Attente> DonneAttentesDuContexte(const NoeudEN* n) {
  const std::pair<FonctionCondition, Attente> contextes[] = {
      {DansContexteDeVBN, {Categorie::Verb, Flexion::ParticipePasse}},
      {DansContexteDeVerbeBase, {Categorie::Verb, Flexion::Base}},
      {DansContexteDeVBZ, {Categorie::Verb, Flexion::TroisiemeSing}},
      {DansContexteDeVBD, {Categorie::Verb, Flexion::Passe}},
      {DansContexteDeAdj, {Categorie::Adj}},
      {DansContexteDePrep, {Categorie::Prep}},
      {Est(n, Categorie::Adj) ? DansContexteRestreintDeNom : DansContexteDeNom, {Categorie::Noun}},
      {DansContexteDeConjSub, {Categorie::ConjSubord}},
  };
  std::vector<Attente> attentes;
  if (n->DonneNoFormeSelonTag() != Flexion::ParticipePresent && DansContexteDeVBG(n)) {
    attentes.push_back({Categorie::Verb, Flexion::ParticipePresent});
  }
  for (const auto& [dansContexte, attente] : contextes) {
    if (!Est(n, attente.categorie) && dansContexte(n)) attentes.push_back(attente);
  }
  return attentes;
}

// ---- Suggestions ----

bool ASeulementDAutresMajuscules(const NoeudEN* n, const StatutMotOrtho& statut, int avance) {
  const bool variable = EstUnDesSignes(Suivant(n), u"=<>+") || (Est(Precedent(n), u"for") && Est(Suivant(n), u"in"));
  // "(i)", and "i)" after a colon or at the head of a line: the first item of a list.
  const bool puce = (n->EstCollayAuPrecedent() && n->EstCollayAuSuivant() && EstUnDesSignes(Precedent(n), u"([</") &&
                     EstUnDesSignes(Suivant(n), u")]>")) ||
                    (n->EstCollayAuSuivant() && EstUnDesSignes(Suivant(n), u")") &&
                     (!Precedent(n) || EstUnDesSignes(Precedent(n), u":;,")));
  // "the vowels (a, e, i, o, u)": a letter among letters.
  const auto lettre = [](const NoeudEN* m) { return m && m->DonneLongueur() == 1 && Est(m, ClasseCasse::Minuscules); };
  const bool parmiDesLettres =
      (Virgule(Suivant(n)) && lettre(Suivant(n, 2))) || (Virgule(Precedent(n)) && lettre(Precedent(n, 2)));
  return statut.aLectureMajuscule && !statut.aLectureExacteMajuscule &&
         (!statut.aLectureExacteMinuscule || statut.frequenceMajuscule > statut.frequenceMinuscule + avance) &&
         (n->DonneLongueur() >= 2 || (EstExactement(n, u"i") && !puce && !variable && !parmiDesLettres));
}

// "us" is not "US", nor "cad" "CAD".
bool EstSigleHomographe(const Lecture& forme) {
  const ChaineN& graphie = forme->DonneGraphie();
  return graphie.Longueur() <= 3 && DonneClasseCasseMot(graphie) == ClasseCasse::Majuscules &&
         ((forme->EstNomPropre() && ContientVoyelle(graphie)) || forme->APropriete(Propriete::SymboleMesure) ||
          forme->APropriete(Propriete::CodeMonnaie));
}

// A word that exists in lower case is not taken for a minor name, and seldom for a first name.
bool EstNomHomographe(const Lecture& forme, const NoeudEN* n) {
  if (forme->ADrapeaux(DrapeauMot::SansArticle)) return true;
  if (!forme->APropriete(Propriete::Prenom)) return false;
  if (Est(Precedent(n), &NoeudEN::EstTraitDUnion)) return true;
  const Lecture& choisie = n->DonneInfoFormeChoisie();
  constexpr auto kMotDeLaLangue =
      DrapeauMot::Ordinaire | DrapeauMot::Locution | DrapeauMot::Secondaire | DrapeauMot::Personnel;
  return !n->DebutSN() && !forme->APropriete(Propriete::Mois) && choisie &&
         !choisie->ADrapeaux(DrapeauMot::SansArticle) && choisie->ADrapeaux(kMotDeLaLangue);
}

// The "york" of "new york": the phrase is corrected as a whole.
bool EstDansLocutionMalCapitalisee(const NoeudEN* n) {
  for (const auto& [debut, locutions] : n->DonneHypothese()->DonneLecturesEcartees()) {
    for (const Lecture& locution : locutions) {
      const int fin = debut + Longueur(locution->DonneGraphie());
      if (debut <= n->DonneDebut() && n->DonneFin() <= fin && fin - debut > n->DonneLongueur()) return true;
    }
  }
  return false;
}

// Nearly any two or three letters spell some name, and so do many foreign and technical words: "des", "ng", "diem".
bool EstNomDeHasard(const Lecture& forme) {
  constexpr int kFrequenceDUnNomCourt = 56, kFrequenceDUnNom = 40;
  const ChaineN& graphie = forme->DonneGraphie();
  if (forme->ADrapeaux(DrapeauMot::NonPropose)) return true;
  if (DonneClasseCasseMot(graphie) != ClasseCasse::Initiale || graphie == u"I") return false;
  return graphie.Longueur() <= 4 &&
         forme->DonneFrequence() < (graphie.Longueur() <= 3 ? kFrequenceDUnNomCourt : kFrequenceDUnNom);
}

// "romanise" is as good a spelling of the verb as "Romanise": a verb written in lower case keeps it.
bool EstVerbeConnuEnMinuscules(const NoeudEN* n) {
  if (!Est(n, ClasseCasse::Minuscules)) return false;
  for (const Lecture& forme : n->DonneLectures()) {
    if (forme->EstVerbe() && forme->DonneGraphie() == n->DonneMot()) return true;
  }
  return false;
}

// "justo purus auctor massa, nec semper": a word among words that English lacks is of another language, where a name
// of ours spelt alike is a word of theirs.
// Of the words within four either side, half at least and two or more.
bool EstParmiDesMotsInconnus(const NoeudEN* n) {
  constexpr int kVoisins = 4, kInconnusAuMoins = 2;
  int mots = 0, inconnus = 0;
  for (const auto voisin : {&Precedent, &Suivant}) {
    for (int distance = 1; distance <= kVoisins; ++distance) {
      const NoeudEN* mot = voisin(n, distance);
      if (!mot || !UniCaractere::EstLettre(PremierCar(MotDe(mot)))) continue;
      ++mots;
      inconnus += !Connu(mot);
    }
  }
  return inconnus >= kInconnusAuMoins && 2 * inconnus >= mots;
}

void AjouteVariantesDeCasse(const NoeudEN* n, ListeFormesDico& suggestions) {
  if (EstDansLocutionMalCapitalisee(n) || EstParmiDesMotsInconnus(n)) return;
  const bool verbeEnMinuscules = EstVerbeConnuEnMinuscules(n);
  for (const Lecture& forme : n->DonneLectures()) {
    if (verbeEnMinuscules && forme->EstVerbe()) continue;
    if (CommenceParMajuscule(forme->DonneGraphie()) && !EstSigleHomographe(forme) && !EstNomDeHasard(forme) &&
        !(Connu(n) && EstNomHomographe(forme, n))) {
      suggestions.push_back(forme);
    }
  }
}

bool PeutEtreCherche(const NoeudEN* n) { return n->DonneLongueur() >= 2 && !n->DonneMot().Contient(u' '); }

// `niveauMax`, when it is not 0, bounds the recovery level of the spellings looked for.
void ChercheSuggestions(const NoeudEN* n, ListeFormesDico& suggestions, int niveauMax = 0) {
  rdico::OptionsRecherche options(rdico::AvecRecuperationParRegle | rdico::RechercheCorrecteur | rdico::MalgrayCasse |
                                      rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales,
                                  kResultatsMax);
  options.niveauMax = niveauMax;
  const bool enMajuscules = Est(n, {ClasseCasse::Majuscules, ClasseCasse::MajusculesPhrase});
  std::unordered_set<std::uint32_t> motsVus;
  for (FormeDico& forme : ChercheFormes(enMajuscules ? EnMinuscules(n->DonneMot()) : n->DonneMot(), options)) {
    const bool autreNom = forme->DonneDistance() > kRecuperationLointaine &&
                          CommenceParMajuscule(forme->DonneGraphie()) && Est(n, ClasseCasse::Initiale);
    if (forme->DonneDistance() == 0 || autreNom) continue;
    const bool nouveau = motsVus.insert(forme->DonneNoMot()).second;
    if (nouveau || !ReglagesCourants().CorrigerVariete() || forme->DonneVariete() == Varietes::Toutes ||
        forme->AVariete(Varietes::Surtout)) {
      suggestions.push_back(std::move(forme));
    }
  }
}

// Outside what English and its usual borrowings are written with.
bool ContientCaractereInhabituel(Vue mot) {
  constexpr Vue kHabituels = u"ÀÁÂÃÄÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜàáâãäåæçèéêëìíîïñòóôõöùúûüĨĩŒœŨũ\u2010\u2011\u2012–—\u2015‘’";
  return std::any_of(mot.begin(), mot.end(),
                     [&](char16_t c) { return (c < u' ' || c > 0x7F) && !Contient(kHabituels, c); });
}

// ---- Weights ----

// "Quebec" for "Québec"
bool EstLeMemeNomAvecAccents(Vue mot, const Lecture& forme) {
  return DonneClasseCasseMot(forme->DonneFormeCanonique()) == ClasseCasse::Initiale &&
         chaineling::ContientUneLettreAccentuee(forme->DonneGraphie()) &&
         Egal(forme->DonneGraphie(), mot, Malgray::CasseEtVariante);
}

double DonneBonusEnMinuscules(const ChaineN& mot, const Lecture& forme, const StatutMotOrtho& statut) {
  const ChaineN& graphie = forme->DonneGraphie();
  const int ecartDeFrequence = statut.frequenceMajuscule - statut.frequenceMinuscule;
  double bonus = 0;
  if (forme->DonneDistance() > 0) {
    if (DonneClasseCasseMot(graphie) != ClasseCasse::Minuscules) bonus = -3;
  } else if (!statut.aLectureExacte) {
    bonus = 5;  // "paris"
  } else if (ecartDeFrequence >= 0 && ecartDeFrequence <= 8) {
    bonus = -3;
  }
  // "raed": a short unknown word may well be jargon, but not when it holds the very letters of an everyday one.
  if (statut.estInconnu && mot.size() <= 5 && forme->DonneDistance() > 0 && forme->DonneDistance() <= 2 &&
      forme->DonneFrequence() >= 55 && std::ranges::is_permutation(mot, graphie))
    return bonus + 4;
  if (mot == u"i" && graphie == u"I") return bonus + 10;
  if (mot.TerminePar(u"ys") && graphie.TerminePar(u"ies")) return bonus + 10;
  if (mot.TerminePar(u"s") && graphie.TerminePar(u"s") && !mot.Egal(graphie, Malgray::Casse) && mot[0] == graphie[0])
    return bonus + 2;
  // Writers coin adjectives in -able freely.
  return mot.TerminePar(u"able") && forme->DonneDistance() > kRecuperationLointaine ? bonus - 100 : bonus;
}

// "Febuary", "Austrailia": a long word is not one slip away from a well-known one by chance.
bool EstFauteDansUnNomConnu(const NoeudEN* n, const Lecture& forme) {
  return n->DonneLongueur() >= 7 && forme->DonneDistance() <= 3 && forme->DonneFrequence() >= 50 &&
         !forme->APropriete(Propriete::Prenom) && !forme->APropriete(Propriete::NomDeFamille);
}

double CalculeScore(const NoeudEN* n, const Lecture& forme, const StatutMotOrtho& statut) {
  const ClasseCasse casse = n->DonneClasseCasse();
  double score = forme->DonneDistance() * (AuteurHabile() ? -1.8 : -1.5);
  if (statut.estRare) score -= 0.6 * std::exp(statut.frequenceMinuscule / 15.0) + (AuteurHabile() ? 3 : 0);
  if (Contient(forme->DonneGraphie(), u' ')) return casse == ClasseCasse::Initiale ? score - 6 : score;
  if (casse == ClasseCasse::Minuscules) return score + DonneBonusEnMinuscules(n->DonneMot(), forme, statut);
  if (EstLeMemeNomAvecAccents(n->DonneMot(), forme)) return score + 100;
  if (casse == ClasseCasse::Majuscules) return score - 10;
  // One name for another is no likelier at the start of a sentence than inside it.
  const bool nomPourNom = casse == ClasseCasse::InitialePhrase && forme->EstNomPropre();
  if (casse != ClasseCasse::Initiale && !nomPourNom) return score;
  if (EstFauteDansUnNomConnu(n, forme)) return forme->DonneDistance() <= 2 ? score + kBonusNomConnu : score;
  return 3 * score - (DonneClasseCasseMot(forme->DonneGraphie()) == ClasseCasse::Initiale ? 0 : 2);
}

// ---- From suggestions to candidates ----

class MotExamine {
 public:
  explicit MotExamine(const NoeudEN* noeud) : noeud_(noeud), statut_(CalculeStatutMot(noeud)) {}

  void Corrige() {
    const bool douteux = statut_.estRare && !AuteurHabile();
    const bool autreCasse = ASeulementDAutresMajuscules(noeud_, statut_, kAvanceDeLaMajuscule) &&
                            !MinusculeGardeeParLeSens(noeud_) && !EstNomApresUnTermeDeCode(noeud_, statut_);
    if ((!statut_.estInconnu && !douteux && !autreCasse) || !EstMotAVerifier(noeud_)) return;
    ListeFormesDico suggestions;
    if (autreCasse) AjouteVariantesDeCasse(noeud_, suggestions);
    if (PeutEtreCherche(noeud_) && (statut_.estInconnu || (douteux && EstDeplace())) && !EstTermeVoulu())
      ChercheSuggestions(noeud_, suggestions, DonneNiveauUtile());
    CreeCandidats(suggestions);
  }

 private:
  // The recovery level beyond which no spelling could be taken (EstSure), or 0 when any may be. An unknown name
  // inside a sentence is mended only by a slip in a well-known word of five letters or more, or by its own letters
  // with other accents or capitals; the walk to the far spellings of a long name is most of what spelling costs on
  // web text. The level counts one more, since a slip that a walk allows only below its budget must stay allowed up
  // to the last level that is taken.
  int DonneNiveauUtile() const {
    constexpr int kNiveauDesAccents = 1;
    if (!statut_.estInconnu || !Est(noeud_, ClasseCasse::Initiale)) return 0;
    return (noeud_->DonneLongueur() >= kLongueurDUnNomConnu ? kRecuperationLointaine : kNiveauDesAccents) + 1;
  }

  // Of an unknown word, what the text shows to be meant, whose spelling the dictionary cannot judge: the finding of the
  // unknown word is the most it gets: a slip is seldom made in a species after its genus, nor in a name of code.
  bool EstTermeVoulu() const {
    return statut_.estInconnu && (SuitUnGenreAbrege(noeud_) || ALaFormeDUnTermeTechnique(noeud_) ||
                                  EstDansUnePhraseDeCode(noeud_) || EstDevantUnComposeInconnu(noeud_));
  }

  // Of a rare word. The search for what it may stand for pays only below about four in ten million words: the slips
  // that make a word ("cheep", "breeches", "loosing") land on words that rare, while above it lie the ordinary words
  // of careful prose ("namely", "criticized", "disappointment"), for which no suggestion ever won.
  bool EstDeplace() {
    constexpr int kFrequenceDUneMepriseProbable = 33;
    if (statut_.frequenceMinuscule >= kFrequenceDUneMepriseProbable || !DansPhrase(noeud_)) return false;
    attentes_ = DonneAttentesDuContexte(noeud_);
    return (statut_.estSuspect || !attentes_.empty()) && !noeud_->EstDansCollocation();
  }

  bool PeutRemplacerUnMotConnu(const Lecture& forme) const {
    const ChaineN& graphie = forme->DonneGraphie();
    if (forme->DonneFrequence() <= statut_.frequenceMinuscule && !graphie.ContientUnCarDe(u" -")) return false;
    if (FinitPar(noeud_, u"bly") && graphie.TerminePar(u"ble")) return false;  // an adverb and its adjective
    if (noeud_->ALectureDuMemeMotQue(forme) || noeud_->DonneMot() == graphie + u"s") return false;
    return statut_.estSuspect || std::any_of(attentes_.begin(), attentes_.end(),
                                             [&](const Attente& attente) { return attente.EstSatisfaitePar(forme); });
  }

  // A capital inside a sentence suggests a name, unless the suggestion would have one too.
  bool PeutRemplacerUnMotCapitalise(const Lecture& forme) const {
    constexpr Propriete kSouventCapitalises[] = {
        Propriete::MajOK,         Propriete::TitreOK,       Propriete::Event,         Propriete::Building,
        Propriete::Institution,   Propriete::SchoolSubject, Propriete::Monsieur,      Propriete::NewspaperPlur,
        Propriete::NewspaperSing, Propriete::TopoGenerique, Propriete::TexteJuridique};
    return !EntreGuillemets(noeud_) &&
           (CommenceParMajuscule(forme->DonneFormeCanonique()) ||
            std::any_of(std::begin(kSouventCapitalises), std::end(kSouventCapitalises),
                        [&](Propriete p) { return forme->APropriete(p); }) ||
            noeud_->DonneHypothese()->EstEnCasseDeTitre() || DansTitreOuInstitutionOuEvt(noeud_));
  }

  // "pp pairs" is no slip for "ppt" nor "pop", though "nd" is one for "and": letters typed without a vowel are an
  // abbreviation unless a vowel makes them one of the commonest words. A word that the text writes more than once is
  // meant, unless it misses a common word by a letter or two, as a learner may miss it each time: "encreasing ...
  // encreasing".
  bool EstSure(const Lecture& forme) const {
    constexpr int kEcartDUneFaute = kRecuperationLointaine, kFrequenceDUnMotCommun = 45, kFrequenceDUnMotOutil = 65;
    // "init" is no "in it" among code: a term of a field is seldom two words run together.
    const auto blanc = [](Vue texte) { return std::ranges::any_of(texte, UniCaractere::EstBlanc); };
    const bool coupe = blanc(forme->DonneGraphie()) && !blanc(noeud_->DonneMot());
    if (technique_ && coupe) return false;
    // "free provincials, or peregrini, who", "Séjour d’un artiste", "th’ earth": a word that the text glosses, sets
    // among words of another language or cuts short is no slip for an English word a letter away ("peregrine", "dun"),
    // nor a name in lower case ("Th"); only two letters swapped or doubled show a slip there.
    if (terme_ && !EstInversionOuLettreDoublee(noeud_->DonneMot(), forme->DonneGraphie())) return false;
    if (forme->DonneDistance() == 0) return true;
    // "struct" is no slip for "strict" where the text writes code: a rare word there is a term of the field too.
    if (!statut_.estInconnu) {
      return !(technique_ && statut_.estRare && Est(noeud_, ClasseCasse::Minuscules) &&
               !EstInversionOuLettreDoublee(noeud_->DonneMot(), forme->DonneGraphie()));
    }
    // "the mobbist" is no slip for "most": a slip seldom adds three letters to a word.
    constexpr int kLettresAjoutees = 3;
    if (noeud_->DonneMot().Longueur() >= Longueur(forme->DonneGraphie()) + kLettresAjoutees) return false;
    // "main, dev and release" is no slip for "dew", though "teh" is one for "the" and "gol" for "goal": in three
    // letters or fewer, another letter in the place of one makes an abbreviation more often than a slip, unless the
    // word is one of the commonest.
    constexpr int kLongueurDUnMotCourt = 3;
    const Vue mot = noeud_->DonneMot(), graphie = forme->DonneGraphie();
    if (mot.size() <= kLongueurDUnMotCourt && Est(noeud_, ClasseCasse::Minuscules) && graphie.size() == mot.size() &&
        !std::ranges::is_permutation(mot, graphie) && forme->DonneFrequence() < kFrequenceDUnMotOutil)
      return false;
    if (EstSansVoyelle(noeud_->DonneMot()) &&
        (EstSansVoyelle(forme->DonneGraphie()) || forme->DonneFrequence() < kFrequenceDUnMotOutil))
      return false;
    // "Laci" is no slip for "Lacy": inside a sentence, a capital marks a name, which the dictionary may well lack; only
    // a slip in a well-known one ("Febuary") is mended.
    if (Est(noeud_, ClasseCasse::Initiale) && forme->DonneDistance() > 0 &&
        !Egal(noeud_->DonneMot(), forme->DonneGraphie(), Malgray::CasseEtVariante) &&
        !(noeud_->DonneLongueur() >= kLongueurDUnNomConnu && forme->DonneDistance() <= kEcartDUneFaute &&
          forme->DonneFrequence() >= kFrequenceDUnMotCommun && !forme->APropriete(Propriete::Prenom) &&
          !forme->APropriete(Propriete::NomDeFamille)))
      return false;
    if (EstDansUnNomDePersonne(noeud_) && !Egal(mot, graphie, Malgray::CasseEtVariante)) return false;
    // Among a field's terms, only the slips of a hand are mended, and a letter lost from a common word ("wich"); not a
    // letter before one ("usize", "dtype"), which names a type or a flag of code.
    const bool motOutil = forme->DonneFrequence() >= kFrequenceDUnMotOutil && mot.size() > kLongueurDUnMotCourt &&
                          EstLettreEnPlusOuEnMoins(mot, graphie) &&
                          UniCaractere::Minuscule(mot[0]) == UniCaractere::Minuscule(graphie[0]);
    if (technique_ && !EstInversionOuLettreDoublee(mot, graphie) && !motOutil) return false;
    return !repete_ || (forme->DonneDistance() <= kEcartDUneFaute && forme->DonneFrequence() >= kFrequenceDUnMotCommun);
  }

  bool EstRecevable(const Lecture& forme) const {
    const ChaineN& graphie = forme->DonneGraphie();
    if (!EstSure(forme)) return false;
    if ((graphie.Longueur() < 2 && graphie != u"I") || (noeud_->EstCollayAuSuivant() && graphie.TerminePar(u"-")))
      return false;
    // "Théâtre National": a foreign name keeps its accents.
    if (Est(noeud_, ClasseCasse::Initiale) && chaineling::ContientUneLettreAccentuee(noeud_->DonneMot()) &&
        !chaineling::ContientUneLettreAccentuee(graphie))
      return false;
    if (!Connu(noeud_) && ContientCaractereInhabituel(noeud_->DonneMot()) && !ContientCaractereInhabituel(graphie))
      return false;
    // "pre, premajor or prepatch", "the pre/post scripts": a prefix before a sign, with no word to join, names what
    // it stands for and is no slip for another word ("twice pre week" still is).
    const NoeudEN* suivant = Suivant(noeud_);
    const bool seulDevantUnSigne = !suivant || !UniCaractere::EstLettre(PremierCar(MotDe(suivant)));
    if (statut_.estInconnu && forme->DonneDistance() > 0 && seulDevantUnSigne &&
        EstMotDansDico(noeud_->DonneMot() + u"-", Categorie::Prefix))
      return false;
    return forme->DonneDistance() == 0 ||
           ((statut_.estInconnu || PeutRemplacerUnMotConnu(forme)) &&
            (!Est(noeud_, ClasseCasse::Initiale) || PeutRemplacerUnMotCapitalise(forme)));
  }

  // Close enough for the message not to mention the personal dictionary.
  static bool EstSuggestionSure(const Lecture& forme) {
    const Categorie categorie = forme->DonneCategorie();
    const bool nominale = categorie == Categorie::Noun || categorie == Categorie::Adj;
    return forme->DonneDistance() < (forme->EstVerbe() ? 5 : nominale ? 3 : 0);
  }

  // From a skilled writer, an unknown capitalised word is probably a name.
  bool EstNomProbable(const Lecture& forme) const {
    const ReglagesEN& reglages = ReglagesCourants();
    const bool strict = AuteurHabile() || (reglages.Habilete() == HabileteAuteur::Moyenne && reglages.AOption4());
    return strict && !Connu(noeud_) && !EstSuggestionSure(forme) && !forme->APropriete(Propriete::MajOK) &&
           Est(noeud_, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) && !DansTitre(noeud_);
  }

  bool PeutRemplacerUnNomProbable(const Lecture& forme) const {
    const ClasseCasse casse = DonneClasseCasseMot(forme->DonneFormeCanonique());
    return !forme->EstPluriel() && !Autour(noeud_, &NoeudEN::EstTraitDUnion, 1) &&
           (casse == ClasseCasse::Initiale || casse == ClasseCasse::Mixte ||
            (DebutPhraseOuSegment(noeud_) && forme->DonneCategorie() == Categorie::Adv));
  }

  ChaineN AvecLaCasseDuMot(const Lecture& forme) const {
    const bool minusculeAdmise = Est(noeud_, ClasseCasse::Minuscules) && forme->APropriete(Propriete::MinOK);
    return minusculeAdmise ? EnMinuscules(forme->DonneGraphie())
                           : AppliqueClasseCasse(forme->DonneGraphie(), noeud_->DonneClasseCasse());
  }

  void CreeCandidats(const ListeFormesDico& suggestions) const {
    std::unordered_set<ChaineN> proposees = {noeud_->DonneMot()};
    Vue precedente;
    int graphies = 0;
    const bool voulu = statut_.estInconnu && !suggestions.empty() && EstRepeteAlentour(noeud_);
    repete_ =
        statut_.estInconnu && !suggestions.empty() && (EstRepeteDansLeTexte(noeud_) || noeud_->EstEcritAilleurs());
    technique_ =
        (statut_.estInconnu || statut_.estRare) && !suggestions.empty() && EstParmiDuVocabulaireTechnique(noeud_);
    terme_ = statut_.estInconnu && !suggestions.empty() && EstGloseOuParmiDesMotsAccentues(noeud_);
    if (statut_.estInconnu && EstDansUnNomEtrangerEntreCrochets(noeud_)) return;
    const bool derive = statut_.estInconnu && !suggestions.empty() && EstDeriveSavant(noeud_);
    const bool construit = statut_.estInconnu && !suggestions.empty() && Est(noeud_, ClasseCasse::Minuscules) &&
                           EstDeriveDeMotsConnus(noeud_->DonneMot(), false);
    const int bande = statut_.estInconnu && !suggestions.empty() ? DonneBandeMotRareListe(noeud_) : 0;
    for (const Lecture& forme : suggestions) {
      if (std::exchange(precedente, forme->DonneGraphie()) != forme->DonneGraphie() && ++graphies > kGraphiesMax) break;
      if (!EstRecevable(forme)) continue;
      const auto [remplacement, nouvelle] = proposees.insert(AvecLaCasseDuMot(forme));
      if (!nouvelle || (EstNomProbable(forme) && !PeutRemplacerUnNomProbable(forme))) continue;
      const double poids =
          DistancePhonetique(noeud_->DonneMot(), forme->DonneGraphie()) * kPoidsGenEval.multiplicateurOrtho +
          CalculeScore(noeud_, forme, statut_) - (EstNomProbable(forme) ? 4 : 0) -
          (voulu && forme->DonneDistance() > 1 ? kCoutDUnMotRepete : 0) - (derive ? kCoutDUnDeriveSavant : 0) -
          (construit && forme->DonneDistance() > 1 ? kCoutDUnDerive : 0) -
          (bande != 0 && forme->DonneDistance() > 0
               ? DonneCoutDUnMotRareListe(noeud_->DonneMot(), forme->DonneGraphie(), bande)
               : 0);
      Propose(*remplacement, EstSuggestionSure(forme) ? MsgOrthoStandard : MsgOrthoAjoutDico, poids);
    }
  }

  void Propose(const ChaineN& remplacement, FonctionMessage message, double poids) const {
    const auto stocke = [&](const NoeudEN* dernier, Vue texte, DrapeauCandidat drapeau) {
      CorrectionCandidate candidat(noeud_, dernier, texte, message, GenreGenerateur::Ortho, poids);
      candidat.MetsDrapeau(drapeau);
      StockeCandidat(std::move(candidat));
    };
    const NoeudEN* suivant = Suivant(noeud_);
    const bool prefixeDetache = remplacement == noeud_->DonneMot() + u"-" &&  // "non stop"
                                UniCaractere::EstAlphanumerique(PremierCar(MotDe(suivant)));
    if (!prefixeDetache) {
      stocke(noeud_, remplacement, statut_.estRare ? DrapeauCandidat::MotRare : DrapeauCandidat::Aucun);
    } else if (!Est(suivant, ClasseCasse::Initiale)) {
      stocke(suivant, remplacement + suivant->DonneMot(), DrapeauCandidat::PrefixeJoint);
      stocke(suivant, noeud_->DonneMot() + suivant->DonneMot(), DrapeauCandidat::PrefixeJoint);
    }
  }

  const NoeudEN* noeud_;
  StatutMotOrtho statut_;
  std::vector<Attente> attentes_;
  mutable bool repete_ = false;
  mutable bool technique_ = false;
  mutable bool terme_ = false;
};

}  // namespace

void GenEvalOrtho::DebutePhrase() {
  for (const NoeudEN* noeud : analyseur_.DonneHypotheseInitiale()->DonneNoeuds()) {
    if (!noeud->EstExclu()) MotExamine(noeud).Corrige();
  }
}

ChaineN GenEvalOrtho::DonneDiagnostic() const {
  ChaineN texte;
  for (const NoeudEN* noeud : analyseur_.DonneHypotheseInitiale()->DonneNoeuds()) {
    const StatutMotOrtho statut = CalculeStatutMot(noeud);
    ListeFormesDico suggestions;
    if (EstMotAVerifier(noeud)) {
      if (ASeulementDAutresMajuscules(noeud, statut, 0)) AjouteVariantesDeCasse(noeud, suggestions);
      if ((statut.estInconnu || statut.estRare) && PeutEtreCherche(noeud)) ChercheSuggestions(noeud, suggestions);
    }
    texte += noeud->DonneMot() + u":";
    for (const Lecture& forme : suggestions) {
      texte += Formate(&forme == &suggestions.front() ? u"%s\t%d" : u",%s\t%d", forme->DonneGraphie(),
                       forme->DonneDistance());
    }
    texte += u'\n';
  }
  return texte;
}

}  // namespace parlix
