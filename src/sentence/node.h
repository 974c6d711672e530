// NoeudEN: one word, number or sign of a reading, with everything the analysis knows about it. Rule conditions,
// generators and typographic checks are all written in terms of it. The null-safe helpers (Precedent, Suivant, Mere,
// Est) are at the end of the file.
//
// A node has three views of the dictionary: its lexical readings (all that the dictionary finds for its text; the
// PeutEtre... tests look there), its retained readings (those that fit its tag) and its chosen reading (the first
// retained one; the Est... and A... tests look there).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "dictionary/codes/category.h"
#include "dictionary/codes/inflection.h"
#include "dictionary/codes/predefined_word.h"
#include "dictionary/codes/property.h"
#include "platform/tools/string.h"
#include "sentence/casing.h"
#include "sentence/generator_kind.h"
#include "sentence/syntax_codes.h"

namespace parlix {

namespace rdico {
class InfoFormeDicoAnglais;
class ValeurPropriete;
}  // namespace rdico

class CtrlCorr;
class Hypothese;
class NoeudEN;
struct JetonsNoeud;
struct StructureFlexionAnglais;
enum class ChoixAOuAn;
struct VarianteAvecRole;
enum class SorteVariante : int;
enum class TypeRegle : std::uint8_t;
enum class Varietes : std::uint8_t;

// A dictionary reading of a word.
using Lecture = std::shared_ptr<const rdico::InfoFormeDicoAnglais>;
using ListeNoeuds = std::vector<const NoeudEN*>;

// Marks on a node. They are only ever set, never cleared.
enum class DrapeauNoeud : std::uint32_t {
  LectureCompatible = 0x1,    // a reading fits the word's casing: the word is known as written
  NomPropreCompatible = 0x2,  // a proper-noun reading fits the word's casing
  TraitDeLiaison = 0x4,       // a hyphen that typography took as a range or a link
  ExamineParOrtho = 0x8,      // the spelling generator examined the word as a possible misspelling
  DeterminantConnu = 0x10,    // cache of TrouveDeterminant
  SujetConnu = 0x20,          // cache of TrouveSujet
  VerbeAChanger = 0x40,       // a condition chose this verb for its action to rewrite
  RefDebutConnue = 0x80,      // cache of DonneRefJetonsDebut
  RefFinConnue = 0x100,       // cache of DonneRefJetonsFin
  DateInvalide = 0x200,       // next to the number of an invalid date
  StyleA = 0x400,             // StyleA to StyleG: word marks of the style views, handed on to the host
  StyleB = 0x800,
  StyleC = 0x1000,
  StyleD = 0x2000,
  StyleE = 0x4000,
  StyleF = 0x8000,
  StyleG = 0x10000,
  DiscoursDirect = 0x20000,
  DiscoursDirectConnu = 0x40000,
  SansNoMot = 0x80000,           // the chosen reading has word number 0 (a special form)
  HorsDicoPrincipal = 0x100000,  // the chosen reading comes from another dictionary
  DebutNombreEnLettres = 0x200000,
  DansNombreEnLettres = 0x400000,
  FinNombreEnLettres = 0x800000,
  Exclu = 0x1000000,    // stands for text that the host excluded from correction
  Corrige = 0x2000000,  // changed by a correction on the way to its reading
  CorrMotManquant = 0x4000000,
};

// Direction of a search along the sentence, or side of a search in the tree. DeuxCotes looks left first.
enum class SensRecherche : std::uint8_t { DeuxCotes = 0, Gauche = 1, Droite = 2 };

// As the maximum count of a search: go on to the end of the reading.
inline constexpr int kSansLimite = -1;

// What a search looks for: a free condition (`Nom`), a test of the node (`&NoeudEN::EstNom`) or a lambda on a
// `const NoeudEN*`. It refers to its argument without copying it: use it as a parameter, never keep it.
class PredicatNoeud {
 public:
  PredicatNoeud(bool (*condition)(const NoeudEN*)) : condition_(condition) {}
  PredicatNoeud(bool (NoeudEN::*const& test)() const) : objet_(&test), appel_(AppelleTest) {}
  template <class F>
  requires std::is_class_v<F> && std::is_invocable_v<const F&, const NoeudEN*> PredicatNoeud(const F& fonction)
      : objet_(&fonction), appel_([](const void* objet, const NoeudEN* noeud) {
          return static_cast<bool>((*static_cast<const F*>(objet))(noeud));
        }) {}

  bool operator()(const NoeudEN* noeud) const { return condition_ ? condition_(noeud) : appel_(objet_, noeud); }

 private:
  static bool AppelleTest(const void* test, const NoeudEN* noeud);

  bool (*condition_)(const NoeudEN*) = nullptr;
  const void* objet_ = nullptr;
  bool (*appel_)(const void*, const NoeudEN*) = nullptr;
};

// The link from a node (`fille`) to its head (`mere`) in the dependency tree.
struct LienDependance {
  const NoeudEN* mere = nullptr;
  const NoeudEN* fille = nullptr;
  Relation relation{};

  bool FilleEstADroite() const;
  bool FilleEstAGauche() const;
  ChaineN DonneDescription() const;
};

// The complement patterns that a dictionary property can list.
enum class GenreComplement : std::uint8_t { Adjectif = 0, SyntagmeNominal = 1, Infinitif = 2 };

class NoeudEN {
 public:
  // ---- Making a node; for the analysis of a reading, which hands out const nodes afterwards ----

  NoeudEN(const Hypothese* hypothese, int debut, int fin, int indice, NoeudEN* precedent);
  NoeudEN(const NoeudEN&) = delete;
  NoeudEN& operator=(const NoeudEN&) = delete;
  ~NoeudEN();

  void MetsTag(Tag tag) { tag_ = tag; }
  void MetsChunk(Chunk chunk) { chunk_ = chunk; }
  void MetsMere(NoeudEN* mere, Relation relation);  // throws when the node already has a head
  void PrevoisFilles(int nombre) { filles_.reserve(filles_.size() + nombre); }  // that many more to come
  void AjouteLecture(Lecture lecture);
  void ChoisitLecture();  // keeps the readings that fit the tag and the tree

  // ---- What the node is ----

  const Hypothese* DonneHypothese() const { return hypothese_; }
  const ChaineN& DonneMot() const { return mot_; }
  int DonneDebut() const { return debut_; }  // [debut, fin) in the text of the node's reading
  int DonneFin() const { return fin_; }
  int DonneLongueur() const { return fin_ - debut_; }
  int DonneIndice() const { return indice_; }
  Tag DonneNoTag() const { return tag_; }
  bool ATag(Tag tag) const { return tag_ == tag; }
  ChaineN DonneTag() const;  // the tag as text: "NNS"
  Chunk DonneChunk() const { return chunk_; }
  Categorie DonneCateg() const { return categ_; }  // of the chosen reading, or guessed from the tag
  std::uint32_t DonneNoMot() const { return noMot_; }
  std::uint8_t DonneIdentDico() const { return identDico_; }

  bool EstMot(Vue mot) const;  // whatever the case, the accents and the shape of the apostrophes
  bool EstMotExact(Vue mot) const { return Vue(mot_) == mot; }
  bool FinitParPoint() const;

  bool ADrapeau(DrapeauNoeud drapeau) const { return (drapeaux_ & static_cast<std::uint32_t>(drapeau)) != 0; }
  void MetsDrapeau(DrapeauNoeud drapeau) const { drapeaux_ |= static_cast<std::uint32_t>(drapeau); }
  bool EstExclu() const { return ADrapeau(DrapeauNoeud::Exclu); }

  // ---- Neighbours; null where the reading ends ----

  const NoeudEN* Precedent() const { return precedent_; }
  const NoeudEN* Suivant() const { return suivant_; }
  const NoeudEN* DonneSuivant() const { return suivant_; }
  const NoeudEN* DonneDeuxiemePrecedent() const { return precedent_ ? precedent_->precedent_ : nullptr; }
  const NoeudEN* DonneDeuxiemeSuivant() const { return suivant_ ? suivant_->suivant_ : nullptr; }
  const NoeudEN* DonneQuatriemeSuivant() const;
  bool EstAvant(const NoeudEN* autre) const { return autre && indice_ < autre->indice_; }
  bool EstCollayAuSuivant() const { return suivant_ && suivant_->debut_ == fin_; }  // no blank between them
  bool EstCollayAuPrecedent() const { return precedent_ && precedent_->fin_ == debut_; }

  // The ends of the number written in words that holds the node; the node itself outside such a number.
  const NoeudEN* DonneDebutNombreEnLettres() const;
  const NoeudEN* DonneFinNombreEnLettres() const;
  bool EstElementNombre() const;

  // ---- The dependency tree ----

  const NoeudEN* DonneMere() const { return lien_.mere; }
  Relation DonneRelationMere() const { return lien_.relation; }  // Invalid without a head
  const ListeNoeuds& DonneFilles() const { return filles_; }     // in sentence order
  int DonneNbFilles() const { return static_cast<int>(filles_.size()); }
  int DonneNbSoeurs() const { return lien_.mere ? lien_.mere->DonneNbFilles() - 1 : 0; }
  bool AMemeMereQue(const NoeudEN* autre) const { return autre && lien_.mere && lien_.mere == autre->lien_.mere; }
  const NoeudEN* DonnePremierDescendant() const;  // the edges of the node's subtree
  const NoeudEN* DonneDernierDescendant() const;

  // ---- Searches: the first node found, or null. The node itself is not tested. With `negation`, a node is found
  // when the predicate is false for it. A null `autre` finds nothing. ----

  // At most `nbMax` nodes (or kSansLimite) in each direction.
  const NoeudEN* ChercheNoeud(int nbMax, PredicatNoeud predicat, SensRecherche sens, bool negation = false) const;
  // Strictly between the two nodes, walking from this one.
  const NoeudEN* ChercheNoeudEntre(const NoeudEN* autre, PredicatNoeud predicat, bool negation = false) const;
  // From this node to `autre`, both included.
  const NoeudEN* ChercheNoeudJusquA(const NoeudEN* autre, PredicatNoeud predicat, bool negation = false) const;
  const NoeudEN* ChercheAscendant(PredicatNoeud predicat, bool negation = false) const;
  const NoeudEN* ChercheDescendant(PredicatNoeud predicat, SensRecherche cote = SensRecherche::DeuxCotes,
                                   bool negation = false) const;
  const NoeudEN* ChercheFille(PredicatNoeud predicat, SensRecherche cote = SensRecherche::DeuxCotes,
                              bool negation = false) const;
  const NoeudEN* ChercheSoeur(PredicatNoeud predicat, SensRecherche cote = SensRecherche::DeuxCotes,
                              bool negation = false) const;

  const NoeudEN* ChercheMot(int nbMax, Vue mot, SensRecherche sens) const;
  const NoeudEN* ChercheMotExact(int nbMax, Vue mot, SensRecherche sens) const;
  const NoeudEN* ChercheMotMemeCasse(int nbMax, Vue mot, SensRecherche sens) const;
  const NoeudEN* ChercheMotEntre(const NoeudEN* autre, Vue mot) const;
  const NoeudEN* ChercheMotExactEntre(const NoeudEN* autre, Vue mot) const;
  const NoeudEN* ChercheNoeudMotPredefini(int nbMax, Mot mot, SensRecherche sens) const;
  const NoeudEN* ChercheMotPredefiniEntre(const NoeudEN* autre, Mot mot) const;
  const NoeudEN* ChercheNoeudAvecProprieteMot(int nbMax, Propriete propriete, SensRecherche sens) const;
  const NoeudEN* ChercheDescendantMotPredefini(Mot mot, SensRecherche cote = SensRecherche::DeuxCotes) const;
  const NoeudEN* ChercheFilleMotPredefini(Mot mot, SensRecherche cote = SensRecherche::DeuxCotes,
                                          bool negation = false) const;
  const NoeudEN* ChercheSoeurMotPredefini(Mot mot, SensRecherche cote = SensRecherche::DeuxCotes,
                                          bool negation = false) const;
  const NoeudEN* ChercheDescendantAvecRelation(Relation relation, SensRecherche cote = SensRecherche::DeuxCotes) const;
  const NoeudEN* ChercheFilleAvecRelation(Relation relation, SensRecherche cote = SensRecherche::DeuxCotes,
                                          bool negation = false) const;
  const NoeudEN* ChercheSoeurAvecRelation(Relation relation, SensRecherche cote = SensRecherche::DeuxCotes,
                                          bool negation = false) const;
  const NoeudEN* ChercheFilleAvecRelationLaPlusProche(Relation relation, SensRecherche cote = SensRecherche::DeuxCotes,
                                                      bool negation = false) const;
  // The same, with the side and the distance measured from `reference`.
  const NoeudEN* ChercheFilleAvecRelationLaPlusProcheDe(Relation relation, const NoeudEN* reference,
                                                        SensRecherche cote = SensRecherche::DeuxCotes,
                                                        bool negation = false) const;

  // ---- Subject and determiner; computed once, null when there is none ----

  const NoeudEN* TrouveSujet() const;
  void MetsSujet(const NoeudEN* sujet) const;  // imposes the answer of TrouveSujet
  const NoeudEN* TrouveDeterminant() const;

  // ---- Dictionary readings ----

  const std::vector<Lecture>& DonneLectures() const { return lectures_; }
  const std::vector<Lecture>& DonneLecturesRetenues() const { return retenues_; }
  const Lecture& DonneInfoFormeChoisie() const;  // an empty pointer when no reading is retained

  // On the retained readings.
  bool EstMotPredefini(Mot mot) const;
  bool EstMotPredefiniAvecFlexion(Mot mot, Flexion flexion) const;
  bool AFlexionRetenue(Flexion flexion) const;

  // On the chosen reading.
  bool APropriete(Propriete propriete) const;
  const rdico::ValeurPropriete* DonneValeurPropriete(Propriete propriete) const;  // null when absent
  ChaineN DonneTextePropriete(Propriete propriete) const;  // of its first item for a list; empty when absent
  bool DonneEntierPropriete(Propriete propriete, int* valeur) const;
  bool AProprieteEntiere(Propriete propriete, int valeur) const;
  bool AProprieteAvecComplement(Propriete propriete, GenreComplement genre) const;
  bool MotChoisiACorriger() const;
  unsigned DonneFrequenceInfoChoisie() const;

  // On the lexical readings.
  bool PeutEtreCateg(Categorie categ) const;
  bool PeutEtreFlexion(Flexion flexion) const;
  bool PeutEtreCategEtFlexion(Categorie categ, Flexion flexion) const;
  bool EstAmbiguEntreCategs(Categorie categ1, Categorie categ2) const;  // needs two readings at least
  bool PeutAvoirPropriete(Propriete propriete) const;
  bool ToutesLecturesOntPropriete(Propriete propriete) const;  // false without a reading
  bool ALectureDeFrequenceAuMoins(unsigned frequence) const;
  unsigned DonneFrequenceMaxCateg(Categorie categ) const;
  bool AFormeAvecMajusculeInitiale() const;             // "Paris" but not "NASA"
  bool FormesCanoniquesCommencentParMajuscule() const;  // true without a reading
  bool EstFormeCanonique() const;                       // the dictionary writes the word exactly so
  bool ALectureDuMemeMotQue(const Lecture& forme) const;
  bool ALectureEnMajuscules() const;  // the dictionary writes it in capitals or in mixed case
  bool PeutEtreVerbeCatenatif() const;

  // ---- Casing and shape ----

  ClasseCasse DonneClasseCasse() const;
  bool ALectureCompatibleAvecCasse() const { return ADrapeau(DrapeauNoeud::LectureCompatible); }
  bool EstMotInconnuEnMinuscules() const;
  bool EstTermeDeCode() const;            // the document writes the word as code: "struct" beside `struct`
  bool EstPlurielDUnTermeDeCode() const;  // "Promises" beside `Promise`: the plural of a word that it writes as code
  bool EstNomDuDocument() const;  // the document writes the word so, mid-sentence, again and again: "run Prettier"
  // The document's prose spaces the hyphens of its compounds as its habit: "a much - loved land".
  bool EstDansUnDocumentAuxTraitsEspaces() const;
  bool EstEcritPlusTot() const;   // an earlier paragraph of the document wrote the word
  bool EstEcritAilleurs() const;  // that, or two paragraphs of the document's prose write it, wherever they stand
  bool EstRepeteEnMinusculesDansLeDocument() const;  // two paragraphs of the document's prose write it in lower case
  bool EstDansUnDocumentAvecCode() const;  // the document holds code: it is written for readers of a technical field
  // The document's prose gives the plural and the word before it a verb of one, again and again: "human resources is".
  bool EstPlurielTenuPourUnParLeDocument() const;
  bool NoeudOriginalALectureCompatible() const;
  bool EstSigleAvecPoints() const;  // "U.S."
  bool EstDecennieCourte() const;   // "60s"
  bool EstDecennieLongue() const;   // "1960s"

  // ---- Context ----

  Flexion DonneNoFlexionSelonTag() const;  // any word class; tells "am", "are" and "was" apart
  Flexion DonneNoFormeSelonTag() const;    // verb tags only, else the base form
  ClasseTag DonneClassePourHote() const;
  bool EstDebutFenetre() const;  // where the search may cut the sentence into windows
  bool EstFrontiereFenetre() const;
  bool EstFinFrontiereFenetre() const;
  bool EstDansMemeSegmentQue(const NoeudEN* autre, bool toleranceParentheses) const;
  bool EstEntreGuillemets() const;
  bool EstEntreParentheses() const;
  bool EstSansDeterminantIndefini() const;
  bool EstSuiviDeVerbeBase() const;
  bool EstSuiviDeParticipeNonPassif() const;
  const NoeudEN* DonneMotSuivantPourAAn() const;  // the word whose sound chooses between "a" and "an" here
  bool AMemeClasseSemantiqueQue(const NoeudEN* autre) const;
  bool EstFormeAssocieeDe(const NoeudEN* autre) const;

  // ---- Collocations ----

  bool EstDansCollocationBis() const;  // attested with its head or with one of its daughters
  bool EstDansCollocationTer() const { return EstDansCollocationBis(); }
  bool DansCollocationDe(Mot mot) const;  // `mot` would be attested in the node's place, and the node is not
  bool DansChampLexicalDe(Mot mot) const;

  // ---- Word classes ----

  bool EstCategVerbe() const;
  bool EstConjCoord() const;
  bool EstPrepSelonCateg() const;
  bool EstPrep() const;
  bool EstPrepOuParticule() const;
  bool EstToOuPrepAvecObjet() const;
  bool EstAdjectif() const;  // by category, or an -ing form
  bool EstTagAdjectif() const;
  bool EstAdverbe() const;
  bool PeutEtreAdverbe() const;
  bool EstPrefixeSeul() const;
  bool EstMarquePossessive() const;
  bool EstMotConnu(Mot mot) const;  // that word, or one of its family: a "novel" is a "book"
  bool EstTagNN() const;
  bool EstTagNNS() const;
  bool EstTagNomPropre() const;
  bool EstNomCommun() const;
  bool EstNomSingulier() const;
  bool EstNomPluriel() const;
  bool EstNom() const;
  bool EstNomPropreEnMajuscules() const;  // an unknown capitalised name
  bool EstModalSelonTag() const;
  bool EstVerbeSelonTag() const;
  bool EstVerbeFiniSelonTag() const;
  bool EstVerbe() const;
  bool EstVerbeAChanger() const;
  bool MetsVerbeAChanger() const;  // always true, so that a condition can end on it
  bool EstPredet() const;
  bool EstArticleIndefini() const;
  bool EstDeterminantSelonTagOuMot() const;  // possessive or interrogative
  bool EstDeterminantLexical() const;
  bool EstPronomPersonnelOuPossessif() const;
  bool EstPronomPersonnelSujet() const;
  bool EstPronomPersonnelObjetPasAmbiguSujet() const;
  bool EstPronomPersonnelObjet() const;
  bool EstPronomSujetOuThisThat() const;

  // ---- Chunks and relations ----

  bool DansSAdj() const;
  bool DansSN() const;
  bool DansSP() const;
  bool DebutSN() const;
  bool EstSujetSelonRelation() const;
  bool EstObjetDePreposition() const;
  bool EstCoordonne() const;

  // ---- Punctuation ----

  bool EstPonctuation() const;
  bool EstPonctSaufTDU() const;
  bool EstTraitDUnion() const;  // a hyphen inside a word
  bool EstVirgule() const;
  bool EstPonctFinDePhrase() const;
  bool EstParentheseOuCrochet() const;
  bool EstPointsDeSuspension() const;
  bool EstGuillemet() const;
  bool EstGuillemetOuvrant() const;
  bool EstGuillemetFermant() const;
  bool EstApostrophe() const;
  bool EstSigneOperation() const;
  bool EstPourcentage() const;
  bool EstSuffixeContractionCollay() const;  // the detached end of "don''t"
  const NoeudEN* DonnePremierNoeudPhrase() const;
  const NoeudEN* DonneDernierNoeudPhrase() const;

  // ---- Numbers ----

  bool EstCardinal() const;
  bool EstOrdinal() const;
  bool EstCardinalOuOrdinal() const;
  bool EstNombreEnLettres() const;
  bool EstNombreEnLettresDeUnANeuf() const;
  bool EstNombreDeJourDuMois() const;
  bool EstNombreArabeInferieurA(std::int64_t limite) const;
  bool EstCardinalArabeEntre(std::int64_t minimum, std::int64_t maximum) const;
  bool EstNombreOuIdentifiant() const;
  bool EstNomNumeral() const;               // "dozen", "hundred"
  bool EstGrandNombre() const;              // "million" and above
  int DonneValeurNombre() const;            // of this word alone, coded as in sentence/number_words.h
  std::int64_t DonneValeurEntiere() const;  // in figures, or of the whole number in words; else 0
  std::vector<int> DonneValeursMotsNombre(const NoeudEN* fin = nullptr) const;  // 2, 100, 5 for "two hundred and five"
  // "205", "21st", "2.5"; empty outside a number in words.
  ChaineN DonneNombreEnChiffres(const NoeudEN* fin = nullptr) const;
  const NoeudEN* ChercheDebutNombreEnLettresADroite(bool elargi, bool plusUn) const;
  const NoeudEN* ChercheFinNombreEnLettresAGauche(bool elargiA, bool elargiB) const;
  bool EstAnnee() const;
  bool EstIdentificateurDecennie() const;  // "the late ’60s and 70s"
  bool EstDecennieAbregee() const;

  // ---- Dates that start at this node; the argument receives their last node, or null ----

  bool EstNumeroDeJour(const NoeudEN*& fin) const;
  bool EstJourSuiviDeMois(const NoeudEN*& mois) const;
  bool EstMoisSuiviDeJour(const NoeudEN*& jour) const;
  bool EstDebutDeDate(const NoeudEN*& fin) const;
  bool EstTheSuiviDeDate(const NoeudEN*& fin) const;

  // ---- Units and currencies ----

  bool EstMonnaieOuUniteDeMesure() const;
  bool EstUniteOuSymbole() const;
  bool EstDegreAvecCOuF(const NoeudEN* suivant) const;
  bool EstSymboleMonetaireAvantNombre(const NoeudEN* suivant) const;
  bool EstSuiviDeSymboleMesure(const NoeudEN* suivant) const;
  bool EstSuiviDeDegresCOuF(const NoeudEN* degre, const NoeudEN* echelle) const;
  bool EstSuiviDUniteDeMesure(const NoeudEN* suivant) const;
  bool EstSuiviDeMonnaie(const NoeudEN* suivant) const;
  bool EstSuiviDePourcentage(const NoeudEN* suivant) const;
  bool AMemeMonnaieOuUniteQue(const NoeudEN* autre) const;
  bool AMemeEchelleDeTemperatureQue(const NoeudEN* autre) const;
  ChaineN DonneSymboleUniteMesurePourMessage() const;  // for a bold slot: the "or" between two symbols leaves the bold

  // ---- Postal addresses that start at this node; `fin` receives their last node, or null ----

  bool EstCodePostal() const;
  bool EstCodePostalAmericain() const;  // five digits after a state
  bool TrouveNomDeRue(const NoeudEN*& fin) const;
  bool TrouveAdresse(const NoeudEN*& fin) const;
  bool TrouveVilleEtat(const NoeudEN*& fin) const;
  bool TrouveVilleEtatCodePostal(const NoeudEN*& fin) const;
  bool TrouveVilleEtatCodePostalPays(const NoeudEN*& fin) const;
  bool TrouveVilleEtatPays(const NoeudEN*& fin) const;
  bool TrouveVilleEtatPaysCodePostal(const NoeudEN*& fin) const;
  bool TrouveVilleCodePostal(const NoeudEN*& fin) const;
  bool TrouveElementAdresse(const NoeudEN*& fin) const;        // the fullest of the above
  bool TrouveEtatEntreParentheses(const NoeudEN*& fin) const;  // on the "(" of "Montreal (Quebec)" in an address

  // ---- Auxiliaries ----

  bool EstContractionDeBe() const;
  bool EstContractionDeDo() const;
  bool EstContractionDeHave() const;
  bool EstContractionVerbale() const;
  bool EstVerbeOuContractionVerbale() const;
  bool EstIntercalableApresAuxiliaire() const;  // may stand between an auxiliary and its verb
  bool EstAuxiliaireDeVerbeBase() const;
  bool EstAuxFutur() const;
  bool EstAuxConditionnel() const;
  bool EstAuxiliaireModal() const;
  bool EstAuxDoAuPresent() const;
  bool EstAuxDoAuPasse() const;
  bool EstAuxDo() const;
  bool EstGoingToFutur() const;
  bool EstAuxiliaireParfait() const;        // have, "'s" or "'d" before a past participle
  bool EstEmployayCommeAuxiliaire() const;  // be before a participle
  bool EstAuxiliairePassif() const;
  bool EstAuxiliaireFini() const;
  bool AFormeAccordable() const;  // a form that shows person or number

  // ---- A verb in its clause ----

  bool EstNegay() const;
  bool EstVerbeDansContexteSansAccord() const;            // it may be a subjunctive
  const NoeudEN* ChercheVerbeConjuguayPrecedent() const;  // of the main clause, as seen from a question tag
  const NoeudEN* ChercheVerbeConjuguayAGauche() const;
  const NoeudEN* ChercheVerbeConjuguayADroite() const;
  // On the auxiliary of a question tag, given its clause's verb.
  bool EstAuxCorrespondantDePolariteInverse(const NoeudEN* verbe) const;
  bool PronomCompatibleAvec(const NoeudEN* verbe, const NoeudEN* sujet) const;  // on the pronoun of a question tag

  // ---- Classes of verbs ----

  bool EstVerbeAttributif() const;          // a linking verb
  bool EstVerbeAttributifDeLObjet() const;  // "call him a fool"
  bool EstVerbeCatenatif() const;           // takes another verb as its complement
  bool APlusieursTypesCatenatifs() const;
  bool EstComplexeIntransitifAvec(GenreComplement genre) const;
  bool EstComplexeTransitifAvec(GenreComplement genre) const;

  // ---- Inflected forms ----

  std::vector<ChaineN> DonneFormesComparatives() const;
  std::vector<ChaineN> DonneFormesSuperlatives() const;
  std::vector<ChaineN> DonneFormesPartPassay() const;
  std::vector<ChaineN> DonneFormesPastTense() const;
  bool AComparatifDistinct() const;
  ChaineN DonneFormeFlechieDeMotConnu(Mot verbe) const;
  ChoixAOuAn DonneAOuAnPourNoeud() const;
  // A rare or regional form, such as "learnt", of an inflection that has another.
  bool EstMotDansFlexionParticuliere() const;

  // ---- National varieties ----

  bool EstMarqueVariete(Varietes varietes) const;
  bool EstMotCommunAToutesVarietes() const;
  // With `compareTexte`, of the word as the user wrote it.
  bool EstGraphieDeVariete(Varietes variete, bool compareTexte) const;
  bool EstGraphieCanadienne(bool compareTexte) const;
  bool EstGraphieAmericaine(bool compareTexte) const;
  bool EstGraphieBritannique(bool compareTexte) const;
  bool EstGraphieOxford(bool compareTexte) const;
  bool EstMotSurtoutHorsVariete(Varietes variete) const;
  bool EstMotHorsVariete(Varietes variete) const;
  bool EstMotNonCanadien() const;
  bool EstMotNonBritannique() const;
  bool EstMotNonOxford() const;
  bool EstMotNonAmericain() const;
  // Both the word and the variant suit the variety in force.
  bool EstVarianteConformeAVariete(const StructureFlexionAnglais& variante) const;

  // ---- Names and places ----

  bool EstNomDeLieu() const;
  bool EstPays() const;
  bool EstEtatOuProvince() const;
  bool EstPersonnageAvecMajuscule() const;
  bool EstPrenomAvecMajuscule() const;
  bool EstNomDeFamilleAvecMajuscule() const;
  bool EstTitreDeFonction() const;
  bool EstPointCardinalOuAbreviation() const;
  bool EstSigle() const;
  bool EstInitiale() const;       // of "J. Smith" or "Smith, J."
  bool EstDansNomPropre() const;  // spelt as its owner chose: "Department of Labor", "Pearl Harbor"
  // The word, or every labelled sense of it, has a label of EstCodeParticulier.
  bool EstEntreeDeCodeParticulier() const;
  bool EstDansCollocation() const;
  bool EstSaison() const;  // some season would be attested in the node's place

  // ---- Noun phrases ----

  bool EstModificateurPrenominal() const;
  const NoeudEN* DonneDebutGroupeNominal() const;  // null unless the node is a noun or an object pronoun
  bool EstParticipePasseAdjectival() const;
  bool EstParticipePresentAdjectival() const;
  // Modifies a noun on its right; with `avecNomSuivant`, even if the tree says not.
  bool EstDansGroupeNominal(bool avecNomSuivant) const;
  std::vector<int> DonneTypesAdjectif() const;  // its ranks in the order opinion, size, …, origin, purpose, material
  bool EstAdjAvecTypeMalPlace() const;          // "a red big car"
  bool EstAdjAvecScoreMalPlace() const;         // the same, by score, for adjectives that have no rank

  // ---- Reporting verbs ----

  // May report speech although it has this object: "…, he told her"
  bool EstVerbeInciseAvecSujet(const NoeudEN* objet) const;
  bool AttribueCitation(const NoeudEN* fermant) const;   // “Come in,” she said.
  bool IntroduitCitation(const NoeudEN* ouvrant) const;  // She said, “Come in.”

  // ---- Other forms of the word, cased like it ----

  ChaineN DonneFormeFlechie(Categorie categ, Flexion flexion) const;  // empty when there is none
  ChaineN DonneFormeFlechieSinonMot(Categorie categ, Flexion flexion) const;
  ChaineN DonneFormeFlechieOuMot(const Lecture& forme, Categorie categ, Flexion flexion) const;
  std::vector<ChaineN> DonneFormesFlechies(Categorie categ, Flexion flexion) const;
  unsigned DonneFrequenceFlexion(Flexion flexion) const;
  ChaineN DonneLemme() const;           // as the dictionary writes it; empty without a chosen reading
  ChaineN DonneFormeCanonique() const;  // the singular; verbs, adjectives and adverbs mostly stay as they are
  ChaineN DonnePluriel() const;         // the word itself when it has none
  ChaineN DonneComparatif() const;      // "bigger", "more useful"
  ChaineN DonneSuperlatif() const;
  ChaineN DonneFormePositive() const;  // empty for "more" and "most"
  ChaineN DonneVerbeEnBase() const;
  ChaineN DonneVerbe3eSingPresent() const;
  ChaineN DonneFormeVerbe(Flexion flexion) const;  // the word itself when there is none
  ChaineN DonneVerbePartPassay() const;            // these four are empty when there is none
  ChaineN DonneVerbePastTense() const;
  ChaineN DonneVerbePartPresent() const;
  ChaineN DonnePartPassayDuPastTense() const;
  ChaineN ConjugueSelonTag(Mot verbe) const;  // another verb, in the node's tense
  ChaineN DonneArticleAOuAn() const;
  ChaineN DonneOrdinal() const;  // of a number in figures or in Roman numerals

  // ---- Spelling variants ----

  ChaineN DonneVarianteSelonVariete(Varietes variete) const;
  ChaineN DonneVarianteCa() const;
  ChaineN DonneVarianteUS() const;
  ChaineN DonneVarianteUK() const;
  ChaineN DonneVarianteUKOxford() const;
  bool EstVarianteAVerifier() const;
  bool AVarianteDifferentePourVariete(Varietes variete) const;
  bool AFlexionConcurrente() const;
  bool DonneFlexionVariante(ChaineN& texte, int& position, SorteVariante& sorte) const;
  void AjouteVariantes(std::vector<VarianteAvecRole>& variantes) const;

  // ---- Units and currencies; empty when the word has none ----

  ChaineN DonneSymboleMonetaire() const;
  std::vector<ChaineN> DonneSymbolesMonetaires() const;
  ChaineN DonneCodeMonetaire() const;
  ChaineN DonneNomUnite() const;  // the name under which two units or currencies are compared
  ChaineN DonneSymboleUniteMesure() const;

  // ---- Descriptions for the user ----

  ChaineN DecrisMot(bool avecRole = false) const;  // the word as a link, after "the noun " with `avecRole`
  ChaineN DonneNature() const;                     // "noun", "modal verb", "past participle"
  ChaineN DonneDescriptionRole() const;            // "Nominal subject of ..."
  bool DonneDescriptionInsertion(ChaineN& description) const;
  bool DecrisComplementDePreposition(ChaineN& description) const;

  // ---- Corrections made on the way to the node's reading ----

  bool EstCorrige() const { return ADrapeau(DrapeauNoeud::Corrige); }
  bool EstCorrigePar(GenreGenerateur genre) const { return (genresCorrection_ >> static_cast<int>(genre) & 1) != 0; }
  const NoeudEN* DonneNoeudParent() const { return noeudParent_; }  // same span in the parent reading, or null
  bool EstDansCorrectionDeCode(TypeRegle type) const;  // the reading's own correction covers it and has that rule type
  const NoeudEN* DonneNoeudAvantCorrectionCode21() const;  // as it stood before the corrections of regional words

  // ---- The node in the host's text; null, empty or -1 for what a correction made ----

  // With `cache`, a position inside a correction has no reference; without, it falls on the correction's edge.
  JetonsNoeud* DonneRefJetonsDebut(bool cache = true) const;
  JetonsNoeud* DonneRefJetonsFin(bool cache = true) const;
  ChaineN DonneTexteJetons() const;  // falls back on the word
  ChaineN DonneTexteDansTexteur() const;
  ChaineN DonneTexteOriginal() const;
  int DonneDebutDansTexteOriginal(bool echecDansCorrection) const;
  int DonneFinDansTexteOriginal(bool jusquAuSuivant, bool echecDansCorrection) const;

  // ---- Notes that a condition leaves for its action or its message ----

  int DonneAnneeSupposee() const { return anneeSupposee_; }  // for a date without year; 0 for none
  void MetsAnneeSupposee(int annee) const { anneeSupposee_ = annee; }
  const ChaineN& DonneTextePrepare() const { return textePrepare_; }
  void MetsTextePrepare(ChaineN texte) const { textePrepare_ = std::move(texte); }
  char16_t DonneLettreMultiplicateur() const { return lettreMultiplicateur_; }  // k, M, G...
  void MetsLettreMultiplicateur(char16_t lettre) const { lettreMultiplicateur_ = lettre; }
  const NoeudEN* DonneMotAccord() const { return motAccord_; }
  void MetsMotAccord(const NoeudEN* noeud) const { motAccord_ = noeud; }
  const NoeudEN* DonneSujetCoordonne() const { return sujetCoordonne_; }  // the earlier conjunct of a subject
  void MetsSujetCoordonne(const NoeudEN* noeud) const { sujetCoordonne_ = noeud; }

 private:
  friend class Hypothese;

  const CtrlCorr* DonneControleDuDocument() const;

  const Hypothese* hypothese_;
  int debut_;
  int fin_;
  int indice_;
  ChaineN mot_;
  const NoeudEN* precedent_;
  const NoeudEN* suivant_ = nullptr;
  const NoeudEN* noeudParent_ = nullptr;

  Tag tag_{};
  Chunk chunk_{};
  LienDependance lien_;
  ListeNoeuds filles_;

  std::vector<Lecture> lectures_;
  std::vector<Lecture> retenues_;
  std::uint32_t noMot_ = 0;
  Categorie categ_{};
  std::uint8_t identDico_;
  std::uint32_t genresCorrection_ = 0;

  mutable std::uint32_t drapeaux_ = 0;
  mutable ClasseCasse casse_ = ClasseCasse::NonCalculee;
  mutable JetonsNoeud* refDebut_ = nullptr;
  mutable JetonsNoeud* refFin_ = nullptr;
  mutable const NoeudEN* determinant_ = nullptr;
  mutable const NoeudEN* sujet_ = nullptr;

  mutable int anneeSupposee_ = 0;
  mutable char16_t lettreMultiplicateur_ = 0;
  mutable ChaineN textePrepare_;
  mutable const NoeudEN* motAccord_ = nullptr;
  mutable const NoeudEN* sujetCoordonne_ = nullptr;
};

// ---- Null-safe helpers: a missing node gives null or false ----

inline const NoeudEN* Precedent(const NoeudEN* noeud, int distance = 1) {
  for (; noeud && distance > 0; --distance) noeud = noeud->Precedent();
  return noeud;
}

inline const NoeudEN* Suivant(const NoeudEN* noeud, int distance = 1) {
  for (; noeud && distance > 0; --distance) noeud = noeud->Suivant();
  return noeud;
}

inline const NoeudEN* Mere(const NoeudEN* noeud) { return noeud ? noeud->DonneMere() : nullptr; }

inline bool Est(const NoeudEN* noeud, Vue mot) { return noeud && noeud->EstMot(mot); }
inline bool Est(const NoeudEN* noeud, Mot mot) { return noeud && noeud->EstMotPredefini(mot); }
inline bool Est(const NoeudEN* noeud, Tag tag) { return noeud && noeud->ATag(tag); }
inline bool Est(const NoeudEN* noeud, Categorie categ) { return noeud && noeud->DonneCateg() == categ; }
inline bool Est(const NoeudEN* noeud, Relation relation) { return noeud && noeud->DonneRelationMere() == relation; }
inline bool Est(const NoeudEN* noeud, Chunk chunk) { return noeud && noeud->DonneChunk() == chunk; }
inline bool Est(const NoeudEN* noeud, Propriete propriete) { return noeud && noeud->APropriete(propriete); }
inline bool Est(const NoeudEN* noeud, ClasseCasse casse) { return noeud && noeud->DonneClasseCasse() == casse; }
inline bool Est(const NoeudEN* noeud, Flexion flexion) { return noeud && noeud->AFlexionRetenue(flexion); }
inline bool Est(const NoeudEN* noeud, DrapeauNoeud drapeau) { return noeud && noeud->ADrapeau(drapeau); }
// A test of the node: Est(Suivant(n), &NoeudEN::EstNom).
inline bool Est(const NoeudEN* noeud, bool (NoeudEN::*test)() const) { return noeud && (noeud->*test)(); }

// Any one of a list: Est(n, {Tag::NN, Tag::NNS}), Est(n, kMois).
template <class T>
bool Est(const NoeudEN* noeud, std::span<const T> liste) {
  for (const T& element : liste) {
    if (Est(noeud, element)) return true;
  }
  return false;
}

// A word differs from most of the texts at its first character, before their length is counted.
template <>
bool Est(const NoeudEN* noeud, std::span<const char16_t* const> mots);

template <class T, std::size_t N>
requires(!std::is_same_v<T, char16_t>) bool Est(const NoeudEN* noeud, const T (&liste)[N]) {
  return Est(noeud, std::span<const T>(liste, N));
}

}  // namespace parlix
