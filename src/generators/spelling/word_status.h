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

// "superusers", "chemistries": of a rare noun, or of one that it counts in one of its senses, the dictionary may
// merely lack the plural.
bool EstPlurielQueLeDicoOmet(const NoeudEN* noeud);

// “tao”, atomos meaning “uncuttable”, sophos (wisdom), helios in Greek, [o]rganizations, battels [sic]: a word that is
// cited, glossed, cut by an editor's bracket or vouched for is not the writer's own English.
bool EstMotCiteOuGlose(const NoeudEN* noeud);

// "wuwei (or “nonaction”)", "known as shruti", "the Latin term substantia", "Yersinia pestis", "pañca", "Shi‘ites": an
// unknown word that the text introduces as a term of another language or of a field, or that is spelt with marks
// English lacks, or a piece of a longer word ("Chick-fil-A").
bool EstTermeEtranger(const NoeudEN* noeud);

// "thro’", "ashame’", "altho’": a word glued to an apostrophe that opens no clitic, which stands for the letters that
// old verse and speech leave out. It is no slip, nor two words run together.
bool EstElision(const NoeudEN* noeud);

// "taste (gustation)", "pramanas, or proofs,", "modus ponens", "thro’": a lower-case word that the text glosses, that
// stands among words of another language, or that an apostrophe cuts short (with a capital too: "Tho’"). Its spelling
// is not the writer's English, though a slip in it may still be mended.
bool EstPresenteCommeTerme(const NoeudEN* noeud);

// "pramanas, or proofs,", "thro’", "Séjour d’un artiste": as EstPresenteCommeTerme, but not for an unknown neighbour
// alone, which a learner's second slip makes as often as a phrase of another language does.
bool EstGloseOuParmiDesMotsAccentues(const NoeudEN* noeud);

// Written again within four sentences either side, in the singular or the plural: the writer means it.
bool EstRepeteAlentour(const NoeudEN* noeud);
// Written again there, with a capital each time: "Mohists believed it. ... Mohists held it."
bool EstRepeteAvecSaMajuscule(const NoeudEN* noeud);

// Written again anywhere in the text at hand, in the singular or the plural: "pp pairs ... the ratio of pp".
bool EstRepeteDansLeTexte(const NoeudEN* noeud);

// "pp", "pn", "nd": letters without a vowel.
bool EstSansVoyelle(Vue mot);

// "E. coli", "S. aureus": the word after a genus cut to its initial.
bool SuitUnGenreAbrege(const NoeudEN* noeud);

// "p99", "x86_64", "redis-cli", "allkeys-lfu", "[ar.'ma:.da]": digits, underscores, a piece that a hyphen joins to
// another unknown piece, or one that a period joins to more letters: a name of code, a unit or a notation.
bool ALaFormeDUnTermeTechnique(const NoeudEN* noeud);

// "Pipe stdout to grep and sed." in a text that writes code, "Log it to stderr with `eprintln!`", "set max_retries and
// watch the munging": the document holds code, or the sentence names of code. Its unknown lower-case words are then
// the vocabulary of a field that the dictionary lacks more often than slips.
bool EstParmiDuVocabulaireTechnique(const NoeudEN* noeud);

// "[Italiano]", "[Español por la comunidad]": a name in square brackets, such as a link's text, whose every longer
// word the dictionary lacks is written in another language.
bool EstDansUnNomEtrangerEntreCrochets(const NoeudEN* noeud);

// "fucntion", "recieve", "untill": two letters typed in the wrong order, or a letter doubled or not: the slips of a
// hand, which a term of a field seldom resembles.
bool EstInversionOuLettreDoublee(Vue mot, Vue graphie);
// "wich" and "which": one letter more or less.
bool EstLettreEnPlusOuEnMoins(Vue mot, Vue graphie);

// "src/api", "api/", "pokemon/": a piece of a path, which a slash ends or joins to a name that is no word; not a word
// of "and/or" or "recieve/send", where a slash joins two words of prose.
bool EstMorceauDeChemin(const NoeudEN* noeud);

// "ahl al-kitab": before a compound with an unknown piece, the word belongs to a phrase of another language.
bool EstDevantUnComposeInconnu(const NoeudEN* noeud);

// "Run redis-cli -p 6379", "set it with --max-connections=200", "the entry 0 6 * * *": the sentence holds an option of
// a command, an assignment or a pattern of code, and its unknown words are names of programs and keys.
bool EstDansUnePhraseDeCode(const NoeudEN* noeud);

// "Smit, L. Copernicus.", "Flam, F.": a surname before its initials, as a list of references writes it.
bool EstNomAvantSesInitiales(const NoeudEN* noeud);

// "coöperate"
bool ContientTremaSurLettreDoublee(Vue mot);

}  // namespace parlix
