// The three vocabularies of a sentence's analysis: Penn tags, chunk labels and Stanford basic relations.
#pragma once

#include <cstdint>
#include <string_view>

namespace parlix {

enum class Tag : std::uint8_t {
  Invalid = 0,
  CC = 1,     // Coordinating conjunction
  CD = 2,     // Cardinal number
  DT = 3,     // Determiner
  EX = 4,     // Existential there
  FW = 5,     // Foreign word
  IN = 6,     // Preposition or subordinating conjunction
  JJ = 7,     // Adjective
  JJR = 8,    // Adjective, comparative
  JJS = 9,    // Adjective, superlative
  LS = 10,    // List item marker
  MD = 11,    // Modal
  NN = 12,    // Noun, singular or mass
  NNS = 13,   // Noun, plural
  NNP = 14,   // Proper noun, singular
  NNPS = 15,  // Proper noun, plural
  PDT = 16,   // Predeterminer
  POS = 17,   // Possessive ending
  PRP = 18,   // Personal pronoun
  PRPS = 19,  // PRP$  Possessive pronoun
  RB = 20,    // Adverb
  RBR = 21,   // Adverb, comparative
  RBS = 22,   // Adverb, superlative
  RP = 23,    // Particle
  SYM = 24,   // Symbol
  TO = 25,
  UH = 26,                  // Interjection
  VB = 27,                  // Verb, base form
  VBD = 28,                 // Verb, past tense
  VBG = 29,                 // Verb, gerund or present participle
  VBN = 30,                 // Verb, past participle
  VBP = 31,                 // Verb, non-3rd person singular present
  VBZ = 32,                 // Verb, 3rd person singular present
  WDT = 33,                 // Wh-determiner
  WP = 34,                  // Wh-pronoun
  WPS = 35,                 // WP$  Possessive wh-pronoun
  WRB = 36,                 // Wh-adverb
  Diese = 37,               // #  Pound sign
  Dollar = 38,              // $  Dollar sign
  Virgule = 39,             // ,  Comma
  Point = 40,               // .  Sentence-final punctuation
  DeuxPoints = 41,          // :  Colon, semi-colon, ellipsis
  ParentheseOuvrante = 42,  // (  Left bracket character
  ParentheseFermante = 43,  // )  Right bracket character
  GuillemetOuvrant = 44,    // ``  Left open quote
  GuillemetFermant = 45,    // ''  Right close quote
  GuillemetDroit = 46,      // "  Straight double quote
  Tiret = 47,               // --  Dash
  BarreOblique = 48,        // /NN  Slash
};
inline constexpr int kNbTags = 49;

enum class ClasseTag : std::uint8_t { Autre, NomPropre, NomCommun, Adjectif, Verbe, Adverbe, Ponctuation };

// B_ begins a phrase, I_ continues it, O stands outside any.
enum class Chunk : std::uint8_t {
  Invalid = 0,
  B_ADJP = 1,
  B_ADVP = 2,
  B_CONJP = 3,
  B_INTJ = 4,
  B_LST = 5,
  B_NP = 6,
  B_PP = 7,
  B_PRT = 8,
  B_SBAR = 9,
  B_UCP = 10,
  B_VP = 11,
  I_ADJP = 12,
  I_ADVP = 13,
  I_CONJP = 14,
  I_INTJ = 15,
  I_LST = 16,
  I_NP = 17,
  I_PP = 18,
  I_PRT = 19,
  I_SBAR = 20,
  I_UCP = 21,
  I_VP = 22,
  O = 23,
};
inline constexpr int kNbChunks = 24;

enum class TypeEtiquetteChunk : std::uint8_t { Hors, Debut, Interieur };

// What a word is to its head. The parser never gives the collapsed relations (agent, prepc, ref, xsubj) nor those
// from prep_noun on, which the sentence model derives.
enum class Relation : std::uint8_t {
  Invalid = 0,
  ROOT = 1,
  abbrev = 2,
  acomp = 3,
  advcl = 4,
  advmod = 5,
  agent = 6,
  amod = 7,
  appos = 8,
  attr = 9,
  aux = 10,
  auxpass = 11,
  cc = 12,
  ccomp = 13,
  complm = 14,
  conj = 15,
  cop = 16,
  csubj = 17,
  csubjpass = 18,
  dep = 19,
  det = 20,
  dobj = 21,
  expl = 22,
  infmod = 23,
  iobj = 24,
  mark = 25,
  measure = 26,
  mwe = 27,
  neg = 28,
  nn = 29,
  npadvmod = 30,
  nsubj = 31,
  nsubjpass = 32,
  null = 33,
  num = 34,
  number = 35,
  parataxis = 36,
  partmod = 37,
  pcomp = 38,
  pobj = 39,
  poss = 40,
  possessive = 41,
  preconj = 42,
  pred = 43,
  predet = 44,
  prep = 45,
  prepc = 46,
  prt = 47,
  punct = 48,
  purpcl = 49,
  quantmod = 50,
  rcmod = 51,
  ref = 52,
  rel = 53,
  tmod = 54,
  xcomp = 55,
  xsubj = 56,
  prep_noun = 57,
  prep_adj = 58,
  prep_verb = 59,
  advmod_adj = 60,
  advmod_verb = 61,
  conj_noun = 62,
  conj_adj = 63,
  conj_verb = 64,
  conj_adv = 65,
};
inline constexpr int kNbRelations = 66;

// A code outside its table reads as Invalid, and so does a text or a number that names no code.

std::u16string_view DonneNomTag(Tag tag);  // "NNS", "PRP$", ","
Tag DonneIndiceTag(std::u16string_view nom);
ClasseTag DonneClasseTag(Tag tag);

std::string_view DonneNomChunk(Chunk chunk);  // "B-NP"
Chunk DonneCodeChunk(std::string_view nom);
TypeEtiquetteChunk DonneTypeEtiquetteChunk(Chunk chunk);
Chunk DonneCodeChunkDebut(Chunk chunk);      // I_NP and B_NP give B_NP; O stays O
Chunk DonneCodeChunkInterieur(Chunk chunk);  // I_NP and B_NP give I_NP; O stays O

std::string_view DonneNomRelation(Relation relation);  // "nsubj"
Relation DonneRelationPourNom(std::string_view nom);
std::u16string_view DonneDescriptionRelation(Relation relation);  // "nominal subject"

// The parser library numbers relations in its own way.
Relation DonneCodeRelation(int numeroParseur);
int DonneNumeroParseur(Relation relation);

}  // namespace parlix
