// What rules and generators ask of an analysed reading: its text, its chunks, its casing, what kind of sentence it is.
#include <algorithm>

#include "analysis/analyser.h"
#include "platform/core/text/sentence_cell.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// Walks left until the label that opens the same kind of chunk. A node that opens a chunk, or lies
// outside any, is its own start. If no opening label is met, the first node of the sentence is
// returned, so the result is not null.
const NoeudEN* DebutDuChunk(const NoeudEN* noeud) {
  if (DonneTypeEtiquetteChunk(noeud->DonneChunk()) != TypeEtiquetteChunk::Interieur) return noeud;
  const Chunk debut = DonneCodeChunkDebut(noeud->DonneChunk());
  while (noeud->Precedent() && !Est(noeud, debut)) noeud = noeud->Precedent();
  return noeud;
}

bool PrendMajusculeDansTitre(const NoeudEN* noeud) {
  // The first and last words take a capital whatever they are; the length and word tests below
  // apply between them. "of", with two letters, fails on length alone.
  if (!noeud->Precedent() || !noeud->Suivant()) return true;
  return noeud->DonneLongueur() > 2 && !MotDevantCommencerParMinDansTitre(noeud) && !noeud->EstPrepSelonCateg();
}

// Tells whether a capital has a reason other than title style: its position, or a reading that
// agrees with the casing and is a proper noun or is capitalised in its canonical form.
bool MajusculeExpliqueeHorsTitre(const NoeudEN* noeud) {
  if (DebutPhrase(noeud) || Est(Precedent(noeud), u":") || GuilOuvrant(Precedent(noeud))) return true;
  return noeud->ALectureCompatibleAvecCasse() && (noeud->EstTagNomPropre() || !FormeCanoniqueCommenceParMin(noeud));
}

// "(2005)", "(Smith, 2005", "Penguin, 2005."
bool EstAnneeDeReference(const NoeudEN* noeud) {
  if (!noeud->EstAnnee()) return false;
  const NoeudEN* avant = noeud->Precedent();
  const NoeudEN* apres = noeud->Suivant();
  const bool apresVirgule = EstExactement(avant, u",");
  if (EstExactement(apres, u")")) {
    // In "(Smith, 2005)" the year follows a comma, so the opening bracket is looked for further
    // left. avant is followed only once the comma has matched.
    return EstExactement(avant, u"(") ||
           (apresVirgule && avant->ChercheMotExact(kSansLimite, u"(", SensRecherche::Gauche));
  }
  // Without a closing bracket, a comma before is required, and the year must end the sentence or
  // stand before final punctuation.
  return apresVirgule && (!apres || PonctFinale(apres));
}

// ", pp. 12-15", "(p.12"
bool EstPageDeReference(const NoeudEN* noeud) {
  const NoeudEN* mention = nullptr;
  // In ", pp. 12-15" the number is its own node and the mention is the node before it. In "(p.12"
  // mark and number form one node, which is itself the mention.
  if ((CardinalArabe(noeud) || Intervalle(noeud)) && Page(noeud->Precedent())) {
    mention = noeud->Precedent();
  } else if (Identificateur(noeud) && (noeud->DonneMot().CommencePar(u"p.") || noeud->DonneMot().CommencePar(u"pp"))) {
    mention = noeud;
  }
  return Est(Precedent(mention), {u"(", u","});
}

}  // namespace

Vue Hypothese::DonneVueEntre(const NoeudEN* premier, const NoeudEN* dernier) const {
  // Null or reversed nodes give an empty view, which the three text methods below rely on instead
  // of testing their arguments.
  if (!premier || !dernier || dernier->DonneFin() < premier->DonneDebut()) return {};
  // The end offset is exclusive: a first node starting at 4 and a last one ending at 9 give 5
  // characters.
  return SousVue(texte_, premier->DonneDebut(), dernier->DonneFin() - premier->DonneDebut());
}

ChaineN Hypothese::DonneTexteEntre(const NoeudEN* premier, const NoeudEN* dernier) const {
  return ChaineN(DonneVueEntre(premier, dernier));
}

ChaineN Hypothese::DonneTexteJusquALaFin(const NoeudEN* noeud) const {
  return DonneTexteEntre(noeud, DonneDernierNoeud());
}

ChaineN Hypothese::DonneTexteDepuisLeDebut(const NoeudEN* noeud) const {
  return DonneTexteEntre(DonnePremierNoeud(), noeud);
}

bool Hypothese::ContientALaPos(const NoeudEN* noeud, Vue texte, Malgray option) const {
  // Only the start of the node is passed on, so the text sought may run over the nodes that
  // follow.
  return noeud && texte_.ContientALaPos(texte, noeud->DonneDebut(), option);
}

ListeNoeuds Hypothese::DonneNoeudsNonExclus() const {
  ListeNoeuds noeuds = noeuds_;
  std::erase_if(noeuds, [](const NoeudEN* noeud) { return noeud->EstExclu(); });
  return noeuds;
}

// The bounds are offsets in the original text, with fin excluded, and a node counts by its start.
// With 10 and 20, a node at 18 is kept even if it ends at 24, and one at 20 is not.
ListeNoeuds Hypothese::DonneNoeudsNonExclusEntre(int debut, int fin) const {
  ListeNoeuds noeuds;
  noeuds.reserve(noeuds_.size());
  for (const NoeudEN* noeud : noeuds_) {
    const int position = noeud->DonneDebutDansTexteOriginal(false);
    // Stopping here relies on the nodes being in the order of their original positions.
    if (position >= fin) break;
    if (position >= debut && !noeud->EstExclu()) noeuds.push_back(noeud);
  }
  return noeuds;
}

ListeNoeuds Hypothese::DonneNoeudsDuChunk(const NoeudEN* noeud) const {
  if (!noeud) return {};
  ListeNoeuds noeuds{DebutDuChunk(noeud)};
  if (DonneTypeEtiquetteChunk(noeud->DonneChunk()) == TypeEtiquetteChunk::Hors) return noeuds;
  // Only the inside label of the same kind extends the list, so a second chunk of that kind
  // directly after the first is left out: its first node has an opening label.
  const Chunk interieur = DonneCodeChunkInterieur(noeud->DonneChunk());
  while (Est(noeuds.back()->Suivant(), interieur)) noeuds.push_back(noeuds.back()->Suivant());
  return noeuds;
}

bool Hypothese::SontDansMemeChunk(const NoeudEN* a, const NoeudEN* b) const {
  // Nodes outside chunks are their own start, so two different ones do not share a chunk.
  return a && b && DebutDuChunk(a) == DebutDuChunk(b);
}

bool Hypothese::ATagDansLesSuivants(Tag tag, int indice, int nombre) const {
  // The node at indice is not tested: with indice 3 and nombre 2, nodes 4 and 5 are, as far as the
  // sentence goes.
  for (int i = indice + 1; i < DonneNbNoeuds() && i - indice <= nombre; ++i) {
    if (Est(DonneNoeud(i), tag)) return true;
  }
  return false;
}

std::vector<Lecture> Hypothese::DonneMotsNonAmbigus() const {
  std::vector<Lecture> mots;
  for (const NoeudEN* noeud : noeuds_) {
    if (noeud->ALectureCompatibleAvecCasse() && noeud->DonneLecturesRetenues().size() == 1) {
      mots.push_back(noeud->DonneInfoFormeChoisie());
    }
  }
  return mots;
}

const CellulePhrase* Hypothese::DonneCellulePhrase() const {
  // Without an analyser there is no cell; the two neighbour queries below pass that null on, so
  // callers must test for it.
  return analyseur_ ? analyseur_->DonneCellulePhrase() : nullptr;
}

const CellulePhrase* Hypothese::DonneCellulePrecedente() const {
  return DonneCellulePhrase() ? DonneCellulePhrase()->DonneCellulePrecedente() : nullptr;
}

const CellulePhrase* Hypothese::DonneCelluleSuivante() const {
  return DonneCellulePhrase() ? DonneCellulePhrase()->DonneCelluleSuivante() : nullptr;
}

const Segment* Hypothese::DonneSegment() const { return analyseur_ ? analyseur_->DonneSegment() : nullptr; }

ClasseCasse Hypothese::DonneCasse() const {
  // Worked out on first request and then kept: a later change of texte_ shows only if casse_ is
  // set back to NonCalculee.
  if (casse_ == ClasseCasse::NonCalculee) {
    casse_ = EstToutEnMajuscules(texte_) ? ClasseCasse::Majuscules : DonneClasseCasseMot(texte_);
  }
  return casse_;
}

int Hypothese::DonneNbMajusculesDeTitre() const {
  using enum ClasseCasse;
  int nombre = 0;
  for (const NoeudEN* noeud : noeuds_) {
    // One missing capital cancels the whole count: "train" in "How to train Your Dog" gives 0,
    // whatever the other words look like.
    if (!Est(noeud, {Initiale, InitialePhrase, SansLettre, Majuscules}) && PrendMajusculeDansTitre(noeud)) return 0;
    if (Est(noeud, Initiale) && !MajusculeExpliqueeHorsTitre(noeud)) ++nombre;
  }
  return nombre;
}

bool Hypothese::TousMotsCommencentParMajuscule() const {
  return std::all_of(noeuds_.begin(), noeuds_.end(), [](const NoeudEN* noeud) {
    const char16_t initiale = PremierCar(noeud->DonneMot());
    // Digits and punctuation marks equal their own uppercase and so pass; an empty sentence passes
    // too.
    return UniCaractere::Majuscule(initiale) == initiale;
  });
}

int Hypothese::DonneNbMotsCommencantParMajuscule() const {
  return static_cast<int>(std::count_if(noeuds_.begin(), noeuds_.end(),
                                        [](const NoeudEN* noeud) { return noeud->DonneMot().CommenceParMajuscule(); }));
}

bool Hypothese::EstTitre() const {
  const CellulePhrase* cellule = DonneCellulePhrase();
  // Only a reading without a parent, and with a cell, works the flag out; others report the flag
  // as they hold it.
  if (!parent_ && cellule) {
    const bool aLAirDUnTitre = cellule->EstSeuleSurSaLigne() && !EstExactement(DonneDernierNoeud(), u".") &&
                               !cellule->FinitParPonctuationFinale() && !DonneSegment()->EstSousSegment() &&
                               EstEnCasseDeTitre();
    MetsDrapeau(DrapeauHypothese::Titre, aLAirDUnTitre || cellule->EstTitre());
  }
  return ADrapeau(DrapeauHypothese::Titre);
}

namespace {

// The forms that open the items of a list of changes or of instructions: "Fixed", "Added"; "Search", "Connect".
constexpr Flexion kFormesDOuverture[] = {Flexion::ParticipePasse, Flexion::Base};

// Both words must exist as verbs in the same form. "Fixed" and "Connect" do not match: one is a
// participle, the other a base form. An empty neighbour matches nothing.
bool OuvrentDeMeme(Vue premier, Vue voisin) {
  if (voisin.empty()) return false;
  const ChaineN a = EnMinuscules(premier), b = EnMinuscules(voisin);
  return std::ranges::any_of(kFormesDOuverture, [&](Flexion forme) {
    return EstMotDansDico(a, Categorie::Verb, forme) && EstMotDansDico(b, Categorie::Verb, forme);
  });
}

// "`cache_dir`: Path to folder", "`--strict` - Fail on first warning": a paragraph that opens with a code term, then
// a colon or a dash, describes that term in a note, to its end. So does one where the label of a field of a reference
// comes first: "Returns: `Promise` - Resolves once closed".
bool DecritUnTermeDeCode(const CellulePhrase& cellule) {
  // The opening of the paragraph decides for each of its sentences, so a later sentence of the
  // note gets the same answer as the first.
  const CellulePhrase* premiere = &cellule;
  while (!premiere->EstEnDebutDeParagr()) premiere = premiere->DonneCellulePrecedente();
  Vue texte = premiere->DonneTexteOrigAnalyse();
  const auto deuxPoints = texte.find(u": `");
  // Only a label made of letters is skipped. In "Returns: `Promise`" the colon is at 7, and
  // cutting at 9 leaves the backquote in front. "Return value: `x`" keeps its label and fails the
  // next test.
  if (deuxPoints != Vue::npos && deuxPoints > 0 &&
      std::all_of(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(deuxPoints),
                  [](char16_t c) { return UniCaractere::EstLettre(c); }))
    texte = texte.substr(deuxPoints + 2);
  if (texte.empty() || texte.front() != u'`') return false;
  const auto fin = texte.find(u'`', 1);
  if (fin == Vue::npos) return false;
  // In "`--strict` - Fail" the closing backquote is at 9 and the first character after the spaces,
  // at 11, is the dash. A term followed by a word, or never closed, is refused.
  const auto signe = texte.find_first_not_of(u' ', fin + 1);
  return signe != Vue::npos && Contient(u":-–—", texte[signe]);
}

}  // namespace

bool Hypothese::EstElementTelegraphique() const {
  // The item as written decides, whatever its corrections; asked of every candidate, it is worked out once.
  if (parent_) return parent_->EstElementTelegraphique();
  // Two flags are needed, one for "worked out" and one for the answer, so that a negative answer
  // is remembered too.
  if (ADrapeau(DrapeauHypothese::ElementTelegraphiqueConnu)) return ADrapeau(DrapeauHypothese::ElementTelegraphique);
  MetsDrapeau(DrapeauHypothese::ElementTelegraphiqueConnu);
  const CellulePhrase* cellule = DonneCellulePhrase();
  const Vue mot = cellule ? cellule->DonnePremierMotDElementDeListe(0) : Vue();
  // The tagger reads the first word of the item as a verb, where it sees it: "Fixed", not "Fixes for".
  const NoeudEN* premier = cellule && cellule->EstEnDebutDeParagr() ? DonnePremierNoeud() : nullptr;
  // A past form with no subject opens no sentence of running text: an item alone under a version's heading ("Fixed
  // wrong path") is a change of such a list too.
  const bool passe = premier && Est(premier, {Tag::VBD, Tag::VBN});
  // In a later sentence of the item premier is null: the verb test is waived and passe is false,
  // so only a match with the previous or next item can make it an element.
  const bool element = !mot.empty() && (!premier || premier->EstVerbe()) &&
                       (passe || OuvrentDeMeme(mot, cellule->DonnePremierMotDElementDeListe(-1)) ||
                        OuvrentDeMeme(mot, cellule->DonnePremierMotDElementDeListe(1)));
  const auto genre = cellule ? cellule->DonneStructureParagraphe().genre : eGenreParagraphe::Inconnu;
  const bool telegraphique = element || genre == eGenreParagraphe::Legende || genre == eGenreParagraphe::Titre ||
                             (cellule && DecritUnTermeDeCode(*cellule));
  MetsDrapeau(DrapeauHypothese::ElementTelegraphique, telegraphique);
  return telegraphique;
}

bool Hypothese::EstReferenceBibliographique() const {
  const NoeudEN* dernier = DonneDernierNoeud();
  // A year or a page mention is not enough, because running text cites them too: the conjugated
  // verb in "Smith argued this (2005)." rules it out. Testing dernier first spares an empty
  // sentence the searches.
  const bool reference = dernier &&
                         (dernier->ChercheNoeud(kSansLimite, EstAnneeDeReference, SensRecherche::Gauche) ||
                          dernier->ChercheNoeud(2, EstPageDeReference, SensRecherche::Gauche)) &&
                         !DonnePremierNoeud()->ChercheNoeud(kSansLimite, VerbeConjuguay, SensRecherche::Droite);
  // Written on each call, so a negative result also clears an earlier positive one.
  MetsDrapeau(DrapeauHypothese::ReferenceBibliographique, reference);
  return reference;
}

}  // namespace parlix
