// What the dictionary readings of a word say about its spelling.
#pragma once

#include "sentence/node.h"

namespace parlix {

struct StatutMotOrtho {
  // "Exacte": spelt as the word is, its position allowed for.
  bool aLectureExacte = false;
  bool aLectureExacteMajuscule = false;
  bool aLectureExacteMinuscule = false;
  bool aLectureMajuscule = false;
  int frequenceMinuscule = 0;
  int frequenceMajuscule = 0;
  bool estInconnu = false;
  bool estRare = false;
  bool estSuspect = false;  // more often a slip than meant
};

// Marks the node of a rare word.
StatutMotOrtho CalculeStatutMot(const NoeudEN* noeud);

// "superusers": of a rare noun, the dictionary may merely lack the plural.
bool EstPlurielDUnNomRare(const NoeudEN* noeud);

// "nonreinforcement", "monopolistically", "coherentists", "fishbone": a word the dictionary lacks, made of known words
// by a prefix, an ending or the joining of two. Such a word is more often the writer's term than a slip.
bool EstDeriveDeMotsConnus(Vue mot);

// “tao”, atomos meaning “uncuttable”, sophos (wisdom), helios in Greek, [o]rganizations: a word that is cited, glossed
// or cut by an editor's bracket is not the writer's own English.
bool EstMotCiteOuGlose(const NoeudEN* noeud);

// "wuwei (or “nonaction”)", "known as shruti", "Yersinia pestis", "pañca": an unknown word that the text introduces as
// a term of another language or of a field, or a piece of a longer word ("Chick-fil-A").
bool EstTermeEtranger(const NoeudEN* noeud);

// Written again within four sentences either side: the writer means it.
bool EstRepeteAlentour(const NoeudEN* noeud);

// "coöperate"
bool ContientTremaSurLettreDoublee(Vue mot);

}  // namespace parlix
