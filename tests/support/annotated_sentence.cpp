// Reads the annotations of a test sentence.
#include "support/annotated_sentence.h"

#include <stdexcept>

#include "dictionary/form.h"

namespace parlix {
namespace {

// Offsets refer to the rebuilt text, without annotations. A head of 0 means none, since heads are
// counted from 1.
struct MotAnnote {
  int debut = 0;
  int fin = 0;
  Tag tag = Tag::Invalid;
  Chunk chunk = Chunk::O;
  int mere = 0;
  Relation relation = Relation::Invalid;
};

// The annotation must not be empty. A leading digit means a head, as in "2:det"; anything else is
// tried as a tag first and as a chunk only if that fails, so a name that is both counts as a tag.
void LisAnnotation(Vue annotation, MotAnnote& mot) {
  if (UniCaractere::EstChiffre(annotation.front())) {
    mot.mere = static_cast<int>(DonneEntier(annotation));
    mot.relation = DonneRelationPourNom(VersUtf8(annotation.substr(annotation.find(u':') + 1)));
    if (mot.relation != Relation::Invalid) return;
  } else if (const Tag tag = DonneIndiceTag(annotation); tag != Tag::Invalid) {
    mot.tag = tag;
    return;
  } else if ((mot.chunk = DonneCodeChunk(VersUtf8(annotation))) != Chunk::Invalid) {
    return;
  }
  throw std::invalid_argument("unknown annotation: " + VersUtf8(annotation));
}

}  // namespace

PhraseAnnotee::PhraseAnnotee(std::string_view ligne) {
  const ChaineN source = DepuisUtf8(ligne);
  ChaineN texte;
  std::vector<MotAnnote> mots;
  for (Vue element : Jetonise(source, u' ', false)) {
    if (element.empty()) continue;
    // "+." is a glued full stop, while "+" alone and "+/SYM" are the plus sign itself. "+//SYM" is
    // a glued slash, which is why the end of the word is searched from position 1.
    const bool colle = element.size() > 1 && element[0] == u'+' && (element[1] != u'/' || CarA(element, 2) == u'/');
    if (colle) element.remove_prefix(1);
    if (!colle && !texte.empty()) texte += u' ';
    const Vue graphie = element.substr(0, element.find(u'/', 1));
    // The start is taken after the separating space is added, so "The cat" puts "cat" at 4 to 7.
    MotAnnote mot{.debut = texte.Longueur()};
    texte += ChaineN(graphie).Remplace(u'_', u' ');
    mot.fin = texte.Longueur();
    for (Vue annotation : Jetonise(element.substr(graphie.size()), u'/', false)) {
      if (!annotation.empty()) LisAnnotation(annotation, mot);
    }
    mots.push_back(mot);
  }

  hypothese_ = std::make_unique<Hypothese>(nullptr, texte);
  for (const MotAnnote& mot : mots) {
    NoeudEN& noeud = hypothese_->AjouteNoeud(mot.debut, mot.fin);
    noeud.MetsTag(mot.tag);
    noeud.MetsChunk(mot.chunk);
    const auto options = rdico::MalgrayCasse | rdico::MalgrayVariante | rdico::RechercheCorrecteur;
    for (FormeDico& forme : ChercheFormes(noeud.DonneMot(), options)) noeud.AjouteLecture(std::move(forme));
  }
  // Heads need a second pass because a word may depend on a later one. Nodes were added in the
  // order of mots, so both share the index i.
  for (int i = 0; i < hypothese_->DonneNbNoeuds(); ++i) {
    if (const int mere = mots[i].mere; mere > 0) {
      hypothese_->NoeudModifiable(i).MetsMere(&hypothese_->NoeudModifiable(mere - 1), mots[i].relation);
    }
  }
  // A word with neither head nor dependents is not taken as root. If several words qualify, the
  // last one is set last.
  for (const NoeudEN* noeud : hypothese_->DonneNoeuds()) {
    if (!noeud->DonneMere() && noeud->DonneNbFilles() > 0) hypothese_->MetsRacine(noeud);
  }
  hypothese_->MarqueLecturesCompatibles();
  hypothese_->ChoisisLectures();
  hypothese_->MarqueSuitesNombres();
}

const NoeudEN* PhraseAnnotee::operator[](std::string_view mot) const {
  for (const NoeudEN* noeud : hypothese_->DonneNoeuds()) {
    if (noeud->EstMotExact(DepuisUtf8(mot))) return noeud;
  }
  throw std::invalid_argument("no such word: " + std::string(mot));
}

}  // namespace parlix
