// Marks rare words, abbreviations and symbols; reporting clauses and negations.
#include <algorithm>

#include "typography/views/filters.h"
#include "typography/views/producers.h"
#include "typography/views/reported_speech.h"

namespace parlix::vues {
namespace {

// The highest frequency of each degree of rarity, and that from which another reading makes the word common.
struct SeuilsRarete {
  // Frequencies rise within a row and each bound is inclusive, so a lower number means a rarer
  // word.
  Categorie categorie;
  unsigned extreme, forte, moderee, autreLecture;
};

// The first row whose category fits the word is used, and a word that fits none gets no rarity
// mark. With the noun row, 19 is extremely rare, 20 to 26 very rare, 27 to 30 fairly rare, and 31
// gets nothing.
constexpr SeuilsRarete kSeuils[] = {
    {Categorie::Adv, 13, 17, 22, 24},        {Categorie::AdvInterro, 13, 17, 22, 24},
    {Categorie::Noun, 19, 26, 30, 31},       {Categorie::Adj, 19, 25, 33, 34},
    {Categorie::Deter, 10, 29, 43, 44},      {Categorie::Verb, 19, 25, 31, 32},
    {Categorie::PronReflex, 10, 15, 19, 20}, {Categorie::PronIndef, 10, 15, 19, 20},
    {Categorie::ConjSubord, 10, 15, 19, 20}, {Categorie::PronPoss, 10, 15, 19, 20},
    {Categorie::PronPers, 10, 15, 19, 20},
};

// These properties rule out a rarity mark whatever the frequency; abbreviations and measure
// symbols can still be marked by DonneFiltreSigle.
constexpr Propriete kJamaisRares[] = {Propriete::AnalyseSlmt, Propriete::AbrevDe,       Propriete::SymboleChimique,
                                      Propriete::SymboleDe,   Propriete::SymboleMesure, Propriete::NomDeposay};

// Readers need no help with "Mr." or "TV".
constexpr unsigned kFrequenceAbreviationCourante = 60;

constexpr Vue kNegations[] = {u"no",   u"neither", u"not",    u"nothing", u"never", u"nobody",
                              u"none", u"nowt",    u"no-one", u"no one",  u"nor",   u"nowhere"};

// Returns null when the word deserves no mark, which AjouteBorne accepts.
const Filtre* DonneFiltreRarete(const NoeudEN* n) {
  const auto* seuils =
      std::find_if(std::begin(kSeuils), std::end(kSeuils), [n](const auto& s) { return Est(n, s.categorie); });
  const unsigned frequence = n->DonneFrequenceInfoChoisie();
  // The test for a missing row must come first, because the later ones read through the iterator.
  // A frequency of 0 yields no mark rather than the rarest degree.
  if (seuils == std::end(kSeuils) || frequence == 0 || frequence > seuils->moderee || !Connu(n) || n->EstCorrige())
    return nullptr;
  // In each row this last bound lies above the moderate one, so the chosen reading cannot reach it
  // here. A noun of frequency 25 loses its mark if another reading has 31 or more.
  if (n->ALectureDeFrequenceAuMoins(seuils->autreLecture) || Est(n, kJamaisRares) || n->EstMonnaieOuUniteDeMesure())
    return nullptr;
  if (Est(n, ClasseCasse::Minuscules) && AmbiguAvec(n, Categorie::NP)) return nullptr;
  // The last degree needs no test, since anything above the moderate bound has already returned.
  return FiltreLexique(frequence <= seuils->extreme ? typFiltreLexique::ExtremementRares
                       : frequence <= seuils->forte ? typFiltreLexique::TresRares
                                                    : typFiltreLexique::AssezRares);
}

bool EstAbreviationPeuCourante(const NoeudEN* n) {
  const bool majuscules = Est(n, ClasseCasse::Majuscules);
  // Either all readings are abbreviations, or the word is in capitals and one reading is enough.
  // The second route refuses corrected words and possible prepositions, which may merely be
  // written in capitals.
  const bool abreviation =
      n->ToutesLecturesOntPropriete(Propriete::AbrevDe) ||
      (majuscules && PeutEtre(n, Propriete::AbrevDe) && !n->EstCorrige() && !PeutEtre(n, Categorie::Prep));
  const unsigned frequence = n->DonneFrequenceInfoChoisie();
  // A frequency of 0 passes for words in capitals only; otherwise 1 to 59 qualifies and 60 is
  // already too common.
  return abreviation && !Est(n, Mot::Etc) && frequence < kFrequenceAbreviationCourante && (frequence > 0 || majuscules);
}

const Filtre* DonneFiltreSigle(const NoeudEN* n) {
  if (n->DonneLongueur() <= 1) return nullptr;
  if (EstAbreviationPeuCourante(n)) return FiltreLexique(typFiltreLexique::Abreviations);
  if (Est(n, Propriete::SymboleMesure)) return FiltreLexique(typFiltreLexique::Symboles);
  // What remains is guessed from its form: an unknown word in capitals, or letters with points. A
  // common abbreviation refused above can still pass through the second test.
  const bool sigle = (!Connu(n) && Est(n, ClasseCasse::Majuscules)) || n->EstSigleAvecPoints();
  return sigle ? FiltreLexique(typFiltreLexique::Abreviations) : nullptr;
}

// The same range is marked twice, once for the logical view and once for the view of phrases.
void AjouteBornesIncise(const NoeudEN* n, BornesLumex& bornes) {
  Plage incise;
  if (!TrouveIncise(n, incise.debut, incise.fin)) return;
  AjouteBorne(bornes, incise, FiltreLogique(typFiltreLogique::Incises));
  AjouteBorne(bornes, incise, DonneFiltreGroupeEN(typFiltreGroupe::Incises));
}

void AjouteBornesNegation(const NoeudEN* n, BornesLumex& bornes) {
  // The tests are joined, so a word that meets several still gets one mark.
  if (Est(n, Propriete::ModalNeg) || Est(n, kNegations) || TerminePar(n->DonneMot(), u"n't", Malgray::CasseEtVariante))
    AjouteBorne(bornes, n, FiltreLogique(typFiltreLogique::Negations));
}

}  // namespace

void AjouteBornesLexicales(const NoeudEN* n, BornesLumex& bornes) {
  AjouteBorne(bornes, n, DonneFiltreRarete(n));
  AjouteBorne(bornes, n, DonneFiltreSigle(n));
}

void AjouteBornesLogiques(const NoeudEN* n, BornesLumex& bornes) {
  AjouteBornesIncise(n, bornes);
  AjouteBornesNegation(n, bornes);
}

}  // namespace parlix::vues
