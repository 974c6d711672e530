// A correction rule: a pattern over the nodes of a reading, the span that it corrects, and what it puts there.
// docs/rules.md describes the text that rules are compiled from.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/codes/inflection.h"
#include "generators/generator.h"
#include "platform/tools/flags.h"
#include "rules/engine/registry.h"
#include "rules/engine/rule_type.h"

namespace parlix {

// What matching cost on this thread since the counters were last cleared: the rules tried at a node, and the elements
// of their patterns tested against a node. The index is there to keep both from growing with the number of rules.
struct CompteursAppariement {
  std::uint64_t essais = 0;
  std::uint64_t tests = 0;
};
CompteursAppariement& DonneCompteursAppariement();

// Empty when the rule names no callback. The name is the registry's, which outlives the rules; rules read from their
// file have none, as matching needs none: a view keeps tens of thousands of tests smaller by what a string would take.
struct RappelNommay : Rappel {
  std::string_view nom;
};

// The callback of a test, which can only be a condition: half the room of any callback with its name.
struct ConditionNommee {
  ConditionNommee() = default;
  ConditionNommee(const RappelNommay& rappel) : condition(rappel.condition), nom(rappel.nom) {}
  operator RappelNommay() const {
    RappelNommay rappel;
    rappel.condition = condition;
    rappel.nom = nom;
    return rappel;
  }

  FonctionCondition condition = nullptr;
  std::string_view nom;
};

// A test on one node, as a tree.
struct TestNoeud {
  enum class Sorte : std::uint8_t {
    // Of the operands; Tous without operand accepts any node.
    Tous,
    LUn,
    Non,
    // The one operand is tested on related nodes, and one of them must pass.
    Precedent,
    Suivant,
    Avant,
    Apres,
    Mere,
    Fille,
    Sujet,
    Determinant,
    // Against `mots`.
    Mot,
    MotExact,
    Lemme,
    Debut,
    Fin,
    // Against `valeur`.
    Tag,
    Chunk,
    Relation,
    Categorie,
    CategoriePossible,
    Flexion,
    FlexionPossible,
    Propriete,
    ProprietePossible,
    Casse,
    // Without argument.
    Collay,
    Connu,
    Corrigeay,
    Locution,   // a node of several words, such as a phrase of the dictionary: "in front of"
    Condition,  // calls `rappel`
  };
  // Trees are no deeper, so that a damaged file cannot exhaust the stack.
  static constexpr int kProfondeurMax = 32;

  bool Accepte(const NoeudEN* noeud) const;
  // The lemmas of which a node must have one to pass; null when the test does not say.
  const std::vector<ChaineN>* DonneLemmesExiges() const;

  // What a test reads first lies first: its kind, its operands and its callback.
  Sorte sorte = Sorte::Tous;
  std::uint32_t valeur = 0;
  std::vector<TestNoeud> operandes{};
  ConditionNommee rappel{};
  std::vector<ChaineN> mots{};
};

// A test laid out flat for matching: each one is followed by its operands, so that the test of an element lies in one
// or two cache lines rather than in one for each level of its tree. It points to the words of its node, which the index
// of rules read from their file keeps apart once it has let the trees go.
struct InstructionTest {
  // Longer tests stay trees.
  static constexpr std::size_t kTailleMax = UINT16_MAX;

  // Of a test of whole words, the bit of each length that its words have; the last stands for all longer ones.
  static std::uint32_t BitDeLongueur(std::size_t longueur) { return 1u << std::min<std::size_t>(longueur, 31); }

  TestNoeud::Sorte sorte = TestNoeud::Sorte::Tous;
  std::uint16_t taille = 1;  // this one and its operands
  std::uint32_t valeur = 0;  // of the tree's test; for whole words, the bits of their lengths
  union {
    const std::vector<ChaineN>* mots = nullptr;
    FonctionCondition condition;  // for Sorte::Condition
  };
};

// Appends the flat form of `test` to `programme`; false, leaving `programme` as it was, when it is too long.
bool CompileTest(const TestNoeud& test, std::vector<InstructionTest>& programme);

// A text that an element looks for. It may cover several nodes: "it's", "a lot of".
struct MotRegle {
  ChaineN texte;
  bool exact = false;  // the case counts
};

// Most attempts stop at the first element that they test: what that reads fits in the first cache line.
struct alignas(64) ElementRegle {
  // How many nodes the element takes from `noeud` on, going right (+1) or left (-1); 0 when it refuses.
  int Accepte(const NoeudEN* noeud, int direction) const;

  // Sets `premiers` and `derniers` from `mots`.
  void NoteLesBouts();

  bool facultatif = false;
  int repetitionMax = 1;
  std::vector<MotRegle> mots;  // any one of them; none for no test of the word
  // Of the first and of the last characters of `mots`, in lower case, as bits: a node can start (end) one of them only
  // where its own first (last) character is among them. All bits until NoteLesBouts.
  std::uint64_t premiers = ~std::uint64_t{0};
  std::uint64_t derniers = ~std::uint64_t{0};
  const InstructionTest* programme = nullptr;  // `test` laid out flat, where the index could
  TestNoeud test;                              // on the first node taken; empty once laid out flat by the index
  ChaineN etiquette;
};

// Which of the blanks around the span a correction takes.
enum class Jonction : std::uint8_t { Aucune = 0, Gauche = 1, Droite = 2, DeuxCotes = 3 };

// A piece of a replacement: a fixed text, or else the words matched under a label, perhaps in another form.
struct MorceauRemplacement {
  ChaineN texte{};
  ChaineN etiquette{};
  Flexion flexion = Flexion::Aucune;
};

struct ActionRegle {
  std::vector<MorceauRemplacement> remplacement;  // used when there is no `action`
  RappelNommay action;
  double poids = 0;
  Jonction jonction = Jonction::Aucune;
  RappelNommay message;  // in place of the rule's
};

// The writers that a rule is for. "Anglophone" and "Francophone" are the bits of the author's profile.
enum class TestAuteur : std::uint8_t {
  Tous = 0,
  Anglophone = 1,
  Francophone = 2,
  NonAnglophone = 3,
  Faible = 4,
  PasExpert = 5,
  NonAnglophoneFaible = 6,
  NonAnglophonePasExpert = 7,
  AnglophoneOuExpert = 8,
  NonAnglophoneOuFaible = 9,
  FrancophonePasExpert = 10,
  PasFaible = 11,
  AnglophonePasFaible = 12,
};

// The settings under which a rule runs. Varieties are alternatives, as are spellings and the two degrees of a register.
enum class Activation : std::uint32_t {
  PositionGuillemet = 0x10,
  VirguleIncident = 0x20,
  VarieteCanadienne = 0x40,
  VarieteAmericaine = 0x80,
  VarieteNordAmericaine = 0x100,
  VarieteBritannique = 0x200,
  GraphieCanadienne = 0x400,
  GraphieAmericaine = 0x800,
  GraphieBritannique = 0x1000,
  GraphieOxford = 0x2000,
  GraphieNordAmericaine = 0x4000,
  PointFinal = 0x8000,
  ToujoursSoutenu = 0x10000,
  ParfoisSoutenu = 0x20000,
  ToujoursFamilier = 0x40000,
  ParfoisFamilier = 0x80000,
  VirguleApresEtc = 0x100000,
  AvecWhom = 0x200000,
  SansWhom = 0x400000,
  CasseTitre = 0x800000,
  MajusculesInhabituelles = 0x1000000,
  MajusculesFacultatives = 0x2000000,
};

// Where a pattern matched: the nodes [debut, fin), and the element that took each. One serves many matches.
struct Appariement {
  explicit Appariement(const ListeNoeuds& liste)
      : noeuds(liste), elements(liste.size()), compteurs(DonneCompteursAppariement()) {}

  const ListeNoeuds& noeuds;
  std::vector<int> elements;  // by node index; meaningful inside the match only
  int debut = 0;
  int fin = 0;
  CompteursAppariement& compteurs;  // of this thread, found once rather than at every test
};

// What is read at every attempt, whether the rule runs and where its pattern starts, fits in the first cache line.
struct alignas(64) RegleCorrection {
  bool EstActivay(Passe passe) const;
  // Tries the pattern with its anchor on the node at `indice`. A match holds at least one node.
  bool Apparie(int indice, Appariement& appariement) const;
  // Null when the action has nothing to propose.
  std::unique_ptr<Hypothese> AppliqueAction(const Hypothese& lecture, const Appariement& appariement,
                                            const ActionRegle& action) const;
  void AjouteDetection(const Appariement& appariement, EvaluationHypothese& evaluation) const;

  bool EstInsertion() const { return noElementDebut == noElementFin; }

  Passe groupe = Passe::Mots;
  TypeRegle type = TypeRegle::Generale;
  TestAuteur auteur = TestAuteur::Tous;
  Drapeaux<Activation> activation;
  int noElementAncre = 0;  // matches the node at which the rule is tried
  int noElementDebut = 0;  // the corrected span is [noElementDebut, noElementFin)
  int noElementFin = 0;
  // The anchor's test, when it decides alone whether the anchor takes the node: the anchor looks for no words and
  // cannot be skipped. Set by the index, so that most attempts end without reading the elements.
  const InstructionTest* testAncre = nullptr;
  std::vector<ElementRegle> elements;
  std::vector<ActionRegle> actions;
  RappelNommay message;
  std::string nom;  // "topic/name"
};

}  // namespace parlix
