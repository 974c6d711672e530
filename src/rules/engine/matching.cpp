// Matches the pattern of a rule against the nodes of a reading.
#include <algorithm>
#include <utility>

#include "rules/engine/rule.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Accents count, so that a rule can tell "resume" from "résumé"; the shape of an apostrophe does not.
bool EstMemeMot(Vue a, Vue b, bool exact) {
  // The four-iterator std::equal also compares lengths, so a mere prefix is refused.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [exact](char16_t x, char16_t y) {
    return UniCarEgalOption(x, y, exact ? Malgray::Rien : Malgray::Casse) ||
           (UniCaractere::EstApostrophe(x) && UniCaractere::EstApostrophe(y));
  });
}

bool EstParmi(Vue mot, const std::vector<ChaineN>& mots, bool exact = false) {
  return std::any_of(mots.begin(), mots.end(), [&](Vue autre) { return EstMemeMot(mot, autre, exact); });
}

// How many whole nodes spell `mot` from `noeud` on, in that direction; 0 when they do not.
int CompteNoeudsDuMot(const MotRegle& mot, const NoeudEN* noeud, int direction) {
  const int longueur = mot.texte.Longueur();
  // Only whole nodes count: a word shorter than this node could at best cover part of it.
  if (longueur < noeud->DonneLongueur()) return 0;
  // Going left, the word must end where the node ends. A word of 6 characters against a node that
  // ends at 4 would start at -2, hence the check for a negative start.
  const int debut = direction > 0 ? noeud->DonneDebut() : noeud->DonneFin() - longueur;
  if (debut < 0 || !EstMemeMot(SousVue(noeud->DonneHypothese()->DonneTexte(), debut, longueur), mot.texte, mot.exact)) {
    return 0;
  }
  // The text agrees; now the word must also end on a node boundary. For "a lot" going right, nodes
  // at [0,1) and [2,5) cover 1, then 5 characters, which gives 2 nodes. Were the second node
  // "lots" at [2,6), 6 would overshoot 5 and give 0.
  for (int nombre = 1; noeud; ++nombre, noeud = direction > 0 ? noeud->Suivant() : noeud->Precedent()) {
    const int couvert = direction > 0 ? noeud->DonneFin() - debut : debut + longueur - noeud->DonneDebut();
    if (couvert >= longueur) return couvert == longueur ? nombre : 0;
  }
  return 0;
}

// A depth-first search over one side of the pattern. The first way to match wins; repetitions are greedy.
class Apparieur {
 public:
  // `ancreAcceptee`: the anchor's test has already passed at the first node.
  Apparieur(const RegleCorrection& regle, Appariement& appariement, int direction, bool ancreAcceptee = false)
      : elements_(regle.elements), appariement_(appariement), direction_(direction), ancreAcceptee_(ancreAcceptee) {}

  // Takes `noElement` at `indice`, then recurses for the rest of this side; `repetitions` is how
  // many times the element has already been taken. Walking off either end of the pattern is
  // success.
  bool Avance(int indice, int noElement, int repetitions = 0) {
    if (noElement < 0 || noElement >= static_cast<int>(elements_.size())) {
      // `indice` is the next node not yet taken. Going right, that is already the exclusive end;
      // going left, it lies one before the first node taken, hence the + 1.
      if (direction_ > 0) appariement_.fin = indice;
      if (direction_ < 0) appariement_.debut = indice + 1;
      return true;
    }
    // The budget is shared by the whole search of this side. The end of the pattern is checked
    // first, so a last element that was already accepted can still complete the match once the
    // budget is spent.
    if (--pasRestants_ < 0) return false;
    const ElementRegle& element = elements_[noElement];
    const bool existe = indice >= 0 && indice < static_cast<int>(appariement_.noeuds.size());
    // Clears the flag at the first call, so that only the anchor's first node skips its test;
    // repetitions of the anchor are tested as usual.
    const bool dejaAcceptay = std::exchange(ancreAcceptee_, false);
    appariement_.compteurs.tests += existe && !dejaAcceptay;
    // A test accepted beforehand stands for exactly one node, because `testAncre` is only set for
    // an anchor that looks for no words.
    if (const int nombre = dejaAcceptay ? 1 : existe ? element.Accepte(appariement_.noeuds[indice], direction_) : 0) {
      // Backtracking does not erase these entries: a later path overwrites those it needs, and
      // others may remain outside the final span.
      for (int i = 0; i < nombre; ++i) appariement_.elements[indice + i * direction_] = noElement;
      const int suite = indice + nombre * direction_;
      // With a `repetitionMax` of 3, the calls with 0 and 1 repetitions try another one, and the
      // call with 2 goes straight to the next element.
      if (repetitions + 1 < element.repetitionMax && Avance(suite, noElement, repetitions + 1)) return true;
      if (Avance(suite, noElement + direction_)) return true;
    }
    // Skipping is also tried when the element matched but the rest did not. After a repetition it
    // is pointless: the caller goes on to the next element from this same `indice`.
    return element.facultatif && repetitions == 0 && Avance(indice, noElement + direction_);
  }

 private:
  const std::vector<ElementRegle>& elements_;
  Appariement& appariement_;
  int direction_;
  bool ancreAcceptee_;
  int pasRestants_ = 5000;  // several repeated elements in a row could backtrack for ever on a long list
};

// Of the tests that look at one related node through their one operand, whether `operande` passes there.
template <class Operande>
bool AccepteParVoisin(TestNoeud::Sorte sorte, const NoeudEN* noeud, Operande operande) {
  using Sorte = TestNoeud::Sorte;
  // `noeud` is not null here, but a related node may be, and `operande` refuses null. So at a node
  // without predecessor, Precedent(Non(x)) fails whereas Non(Precedent(x)) passes.
  switch (sorte) {
    case Sorte::Non:
      return !operande(noeud);
    case Sorte::Precedent:
      return operande(noeud->Precedent());
    case Sorte::Suivant:
      return operande(noeud->Suivant());
    case Sorte::Avant:
      return noeud->ChercheNoeud(kSansLimite, operande, SensRecherche::Gauche);
    case Sorte::Apres:
      return noeud->ChercheNoeud(kSansLimite, operande, SensRecherche::Droite);
    case Sorte::Mere:
      return operande(noeud->DonneMere());
    case Sorte::Fille:
      return noeud->ChercheFille(operande);
    case Sorte::Sujet:
      return operande(noeud->TrouveSujet());
    case Sorte::Determinant:
      return operande(noeud->TrouveDeterminant());
    default:
      return false;
  }
}

bool EstParVoisin(TestNoeud::Sorte sorte) {
  // Relies on the order of the enumeration: a kind added between these two is sent to
  // AccepteParVoisin and needs a case there.
  return sorte >= TestNoeud::Sorte::Non && sorte <= TestNoeud::Sorte::Determinant;
}

// Of the tests without operands.
bool AccepteSeul(TestNoeud::Sorte sorte, std::uint32_t valeur, const std::vector<ChaineN>* mots,
                 FonctionCondition condition, const NoeudEN* noeud) {
  using Sorte = TestNoeud::Sorte;
  // Reads `mots` only when called, so the kinds that do not look at words never touch the pointer.
  const auto unMot = [mots](auto test) { return std::any_of(mots->begin(), mots->end(), test); };
  switch (sorte) {
    case Sorte::Mot:
      return EstParmi(noeud->DonneMot(), *mots);
    case Sorte::MotExact:
      return EstParmi(noeud->DonneMot(), *mots, true);
    case Sorte::Lemme:
      return EstParmi(noeud->DonneLemme(), *mots);
    case Sorte::Debut:
      return unMot(
          [mot = Vue(noeud->DonneMot())](Vue debut) { return CommencePar(mot, debut, Malgray::CasseEtVariante); });
    case Sorte::Fin:
      return unMot([mot = Vue(noeud->DonneMot())](Vue fin) { return TerminePar(mot, fin, Malgray::CasseEtVariante); });
    case Sorte::Tag:
      // `valeur` is a bare number whose enumeration depends on `sorte`; the cast of each case must
      // agree with what was stored for that kind.
      return Est(noeud, static_cast<Tag>(valeur));
    case Sorte::Chunk:
      return Est(noeud, static_cast<Chunk>(valeur));
    case Sorte::Relation:
      return Est(noeud, static_cast<Relation>(valeur));
    case Sorte::Categorie:
      return Est(noeud, static_cast<Categorie>(valeur));
    case Sorte::CategoriePossible:
      return noeud->PeutEtreCateg(static_cast<Categorie>(valeur));
    case Sorte::Flexion:
      return Est(noeud, static_cast<Flexion>(valeur));
    case Sorte::FlexionPossible:
      return noeud->PeutEtreFlexion(static_cast<Flexion>(valeur));
    case Sorte::Propriete:
      return Est(noeud, static_cast<Propriete>(valeur));
    case Sorte::ProprietePossible:
      return noeud->PeutAvoirPropriete(static_cast<Propriete>(valeur));
    case Sorte::Casse:
      return Est(noeud, static_cast<ClasseCasse>(valeur));
    case Sorte::Collay:
      return noeud->EstCollayAuPrecedent();
    case Sorte::Connu:
      return noeud->ALectureCompatibleAvecCasse();
    case Sorte::Corrigeay:
      return noeud->EstCorrige();
    case Sorte::Locution:
      return Vue(noeud->DonneMot()).find(u' ') != Vue::npos;
    case Sorte::Condition:
      return condition(noeud);
    default:
      return false;
  }
}

// Same answers as TestNoeud::Accepte, read from the flat form. Operands start right after their
// test, and adding an operand's `taille` jumps over its whole subtree. Tous(Mot, Non(Tag)) has
// sizes 4, 1, 2, 1: the loop visits offsets 1 and 2, then stops at 4.
bool AccepteAplati(const InstructionTest* test, const NoeudEN* noeud) {
  if (!noeud) return false;
  const InstructionTest* const premier = test + 1;
  const InstructionTest* const fin = test + test->taille;
  switch (test->sorte) {
    case TestNoeud::Sorte::Tous:
      for (const InstructionTest* operande = premier; operande < fin; operande += operande->taille) {
        if (!AccepteAplati(operande, noeud)) return false;
      }
      return true;
    case TestNoeud::Sorte::LUn:
      for (const InstructionTest* operande = premier; operande < fin; operande += operande->taille) {
        if (AccepteAplati(operande, noeud)) return true;
      }
      return false;
    // Handled before the default case, because the union then holds `condition` and `mots` must
    // not be read.
    case TestNoeud::Sorte::Condition:
      return test->condition(noeud);
    // Words of another length cannot match: most lists are passed over without reading them.
    case TestNoeud::Sorte::Mot:
    case TestNoeud::Sorte::MotExact:
      // Words of 1 and 3 letters give the mask 2 | 8 = 10; a node of 2 letters has bit 4, and 10 &
      // 4 is 0. A set bit proves nothing, so the words are still compared. `valeur` holds lengths
      // here, so 0 is passed in its place.
      return (test->valeur & InstructionTest::BitDeLongueur(noeud->DonneMot().size())) &&
             AccepteSeul(test->sorte, 0, test->mots, nullptr, noeud);
    default:
      if (EstParVoisin(test->sorte)) {
        return AccepteParVoisin(test->sorte, noeud,
                                [premier](const NoeudEN* autre) { return AccepteAplati(premier, autre); });
      }
      return AccepteSeul(test->sorte, test->valeur, test->mots, nullptr, noeud);
  }
}

}  // namespace

bool TestNoeud::Accepte(const NoeudEN* noeud) const {
  if (!noeud) return false;
  const auto passe = [noeud](const TestNoeud& operande) { return operande.Accepte(noeud); };
  switch (sorte) {
    case Sorte::Tous:
      // Without operands, Tous accepts and LUn refuses, as do the loops of AccepteAplati.
      return std::all_of(operandes.begin(), operandes.end(), passe);
    case Sorte::LUn:
      return std::any_of(operandes.begin(), operandes.end(), passe);
    default:
      if (EstParVoisin(sorte)) {
        // Kinds that look at a related node must have an operand, since front() is read unchecked;
        // further ones would be ignored.
        return AccepteParVoisin(sorte, noeud,
                                [this](const NoeudEN* autre) { return operandes.front().Accepte(autre); });
      }
      return AccepteSeul(sorte, valeur, &mots, rappel.condition, noeud);
  }
}

bool CompileTest(const TestNoeud& test, std::vector<InstructionTest>& programme) {
  // An index rather than a pointer, since appending the operands may reallocate `programme`.
  const std::size_t place = programme.size();
  InstructionTest instruction;
  instruction.sorte = test.sorte;
  instruction.valeur = test.valeur;
  if (test.sorte == TestNoeud::Sorte::Condition) {
    instruction.condition = test.rappel.condition;
  } else {
    // Points into the tree without copying, so these words must stay in place for as long as the
    // program is used.
    instruction.mots = &test.mots;
  }
  if (test.sorte == TestNoeud::Sorte::Mot || test.sorte == TestNoeud::Sorte::MotExact) {
    instruction.valeur = 0;
    for (const ChaineN& mot : test.mots) instruction.valeur |= InstructionTest::BitDeLongueur(mot.size());
  }
  programme.push_back(instruction);
  // Each level cuts back to its own start, so a failure deep in the tree ends with the outermost
  // call restoring the original length.
  const auto renonce = [&programme, place] {
    programme.resize(place);
    return false;
  };
  for (const TestNoeud& operande : test.operandes) {
    if (!CompileTest(operande, programme)) return renonce();
  }
  const std::size_t taille = programme.size() - place;
  if (taille > InstructionTest::kTailleMax) return renonce();
  // Known only once all the operands have been appended, nested ones included; until then the
  // instruction holds the default of 1.
  programme[place].taille = static_cast<std::uint16_t>(taille);
  return true;
}

// Under Tous, one operand that demands lemmas is enough, and the first found is returned. Other
// kinds give null: LUn may pass through another branch, and tests of related nodes say nothing
// about this node's lemma.
const std::vector<ChaineN>* TestNoeud::DonneLemmesExiges() const {
  if (sorte == Sorte::Lemme) return &mots;
  if (sorte != Sorte::Tous) return nullptr;
  for (const TestNoeud& operande : operandes) {
    if (const std::vector<ChaineN>* lemmes = operande.DonneLemmesExiges()) return lemmes;
  }
  return nullptr;
}

CompteursAppariement& DonneCompteursAppariement() {
  // An Appariement keeps this reference, so it counts for the thread that created it.
  thread_local CompteursAppariement compteurs;
  return compteurs;
}

namespace {

// The bits of the characters that EstMemeMot takes for this one.
std::uint64_t BitsDuCaractere(char16_t c) {
  // Characters share bits modulo 64: 'a' (97) and '!' (33) both give bit 33. A collision only
  // costs a full comparison and never hides a word.
  const auto bit = [](char16_t cle) { return std::uint64_t{1} << (cle % 64); };
  // Every apostrophe also sets the bit of the straight one, so that two shapes always have a bit
  // in common. Folding the case suits exact words too, as it can only let more through.
  return bit(UniCaractere::Minuscule(c)) | (UniCaractere::EstApostrophe(c) ? bit(u'\'') : 0);
}

}  // namespace

void ElementRegle::NoteLesBouts() {
  // Must run again whenever `mots` changes, or a word with a new first or last character would be
  // passed over.
  premiers = derniers = 0;
  for (const MotRegle& mot : mots) {
    if (mot.texte.empty()) continue;
    premiers |= BitsDuCaractere(mot.texte.front());
    derniers |= BitsDuCaractere(mot.texte.back());
  }
}

int ElementRegle::Accepte(const NoeudEN* noeud, int direction) const {
  // Most nodes start with a character that no word of a long list starts with.
  if (!mots.empty() && noeud->DonneLongueur() > 0) {
    const Vue texte = noeud->DonneHypothese()->DonneTexte();
    const char16_t bout = direction > 0 ? texte[noeud->DonneDebut()] : texte[noeud->DonneFin() - 1];
    if (((direction > 0 ? premiers : derniers) & BitsDuCaractere(bout)) == 0) return 0;
  }
  int nombre = mots.empty() ? 1 : 0;
  // The word that covers the most nodes wins: with "a" and "a lot of", the text "a lot of" takes 3
  // nodes. The shorter one is not tried again if the rest of the pattern then fails.
  for (const MotRegle& mot : mots) nombre = std::max(nombre, CompteNoeudsDuMot(mot, noeud, direction));
  if (nombre == 0) return 0;
  // The test applies to the leftmost node taken in both directions. Going left from "of" with 3
  // nodes, that is the one 2 places before.
  const NoeudEN* premier = direction > 0 ? noeud : Precedent(noeud, nombre - 1);
  // The flat form comes first because `test` may have been emptied, and an empty test accepts any
  // node.
  return (programme ? AccepteAplati(programme, premier) : test.Accepte(premier)) ? nombre : 0;
}

bool RegleCorrection::Apparie(int indice, Appariement& appariement) const {
  const bool parAncre = testAncre && indice >= 0 && indice < static_cast<int>(appariement.noeuds.size());
  if (parAncre) {
    ++appariement.compteurs.tests;
    if (!AccepteAplati(testAncre, appariement.noeuds[indice])) return false;
  }
  // The right side includes the anchor and sets `fin`; the left side starts one node before and
  // sets `debut`. With the anchor at node 5, one element on each side and one node each, the span
  // is [4, 7). If every element was skipped, both bounds are 5 and the last check refuses the
  // empty match. After a failure the bounds mean nothing.
  return Apparieur(*this, appariement, +1, parAncre).Avance(indice, noElementAncre) &&
         Apparieur(*this, appariement, -1).Avance(indice - 1, noElementAncre - 1) &&
         appariement.debut < appariement.fin;
}

}  // namespace parlix
