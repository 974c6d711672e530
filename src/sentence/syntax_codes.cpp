// The tables behind tags, chunk labels and relations.
#include "sentence/syntax_codes.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace parlix {
namespace {

// Three constant tables, indexed by enum value, hold the texts, word classes and parser numbers of
// the tags, chunk labels and relations. Going from a code to its data is a bounds-checked index
// through DonneLigne; going from a text or number back to a code is a linear scan through
// ChercheCode, which turns the row position into the code. Both directions therefore depend on the
// rows standing in exactly the order of the enums in the header. Row 0 is the Invalid entry of
// each table and serves as the fallback for anything out of range. The chunk conversions use no
// table, only the numeric layout of the enum.
struct InfoTag {
  std::u16string_view nom;
  ClasseTag classe;
};

// The row position is the Relation code, while numeroParseur is a separate numbering: nsubj sits
// in row 31 but has number 11, and row 11 is auxpass. Casting one to the other would give a wrong
// relation.
struct InfoRelation {
  std::string_view nom;
  int numeroParseur;
  std::u16string_view description;
};

using enum ClasseTag;

// The class is coarser than the tag: the modal MD counts as a verb, while the particle RP and the
// wh-adverb WRB are Autre, not Adverbe. A row inserted or moved here without the same change in
// Tag shifts the name and class of the tags after it.
constexpr InfoTag kTableTags[kNbTags] = {
    {u"Invalid", Autre},  {u"CC", Autre},       {u"CD", Autre},       {u"DT", Autre},        {u"EX", Autre},
    {u"FW", Autre},       {u"IN", Autre},       {u"JJ", Adjectif},    {u"JJR", Adjectif},    {u"JJS", Adjectif},
    {u"LS", Autre},       {u"MD", Verbe},       {u"NN", NomCommun},   {u"NNS", NomCommun},   {u"NNP", NomPropre},
    {u"NNPS", NomPropre}, {u"PDT", Autre},      {u"POS", Autre},      {u"PRP", Autre},       {u"PRP$", Autre},
    {u"RB", Adverbe},     {u"RBR", Adverbe},    {u"RBS", Adverbe},    {u"RP", Autre},        {u"SYM", Autre},
    {u"TO", Autre},       {u"UH", Autre},       {u"VB", Verbe},       {u"VBD", Verbe},       {u"VBG", Verbe},
    {u"VBN", Verbe},      {u"VBP", Verbe},      {u"VBZ", Verbe},      {u"WDT", Autre},       {u"WP", Autre},
    {u"WP$", Autre},      {u"WRB", Autre},      {u"#", Ponctuation},  {u"$", Ponctuation},   {u",", Ponctuation},
    {u".", Ponctuation},  {u":", Ponctuation},  {u"(", Ponctuation},  {u")", Ponctuation},   {u"``", Ponctuation},
    {u"''", Ponctuation}, {u"\"", Ponctuation}, {u"--", Ponctuation}, {u"/NN", Ponctuation},
};

constexpr std::string_view kTableChunks[kNbChunks] = {
    "Invalid", "B-ADJP", "B-ADVP",  "B-CONJP", "B-INTJ", "B-LST", "B-NP", "B-PP",  "B-PRT",  "B-SBAR", "B-UCP", "B-VP",
    "I-ADJP",  "I-ADVP", "I-CONJP", "I-INTJ",  "I-LST",  "I-NP",  "I-PP", "I-PRT", "I-SBAR", "I-UCP",  "I-VP",  "O",
};

// Numbers must stay unique, since a search by number stops at the first row that matches.
constexpr InfoRelation kTableRelations[kNbRelations] = {
    {"Invalid", 0, u"Invalid"},
    {"ROOT", 1, u"core of the sentence"},
    {"abbrev", 47, u"abbreviation modifier"},
    {"acomp", 46, u"adjectival complement"},
    {"advcl", 35, u"adverbial clause modifier"},
    {"advmod", 17, u"adverbial modifier"},
    {"agent", 100, u"agent"},
    {"amod", 10, u"adjectival modifier"},
    {"appos", 24, u"appositional modifier"},
    {"attr", 48, u"attributive"},
    {"aux", 20, u"auxiliary"},
    {"auxpass", 16, u"passive auxiliary"},
    {"cc", 25, u"coordination"},
    {"ccomp", 19, u"clausal complement"},
    {"complm", 32, u"complementizer"},
    {"conj", 26, u"conjunct"},
    {"cop", 21, u"copula"},
    {"csubj", 37, u"clausal subject"},
    {"csubjpass", 49, u"clausal passive subject"},
    {"dep", 12, u"dependent"},
    {"det", 3, u"determiner"},
    {"dobj", 13, u"direct object"},
    {"expl", 44, u"expletive"},
    {"infmod", 29, u"infinitival modifier"},
    {"iobj", 41, u"indirect object"},
    {"mark", 34, u"marker"},
    {"measure", 42, u"measure"},
    {"mwe", 101, u"multi-word expression"},
    {"neg", 28, u"negation modifier"},
    {"nn", 4, u"noun compound modifier"},
    {"npadvmod", 102, u"noun phrase as adverbial modifier"},
    {"nsubj", 11, u"nominal subject"},
    {"nsubjpass", 14, u"passive nominal subject"},
    {"null", 18, u"null"},
    {"num", 5, u"numeric modifier"},
    {"number", 39, u"element of compound number"},
    {"parataxis", 33, u"parataxis"},
    {"partmod", 15, u"participial modifier"},
    {"pcomp", 31, u"prepositional complement"},
    {"pobj", 6, u"object of the preposition"},
    {"poss", 8, u"possession modifier"},
    {"possessive", 9, u"possessive modifier"},
    {"preconj", 45, u"preconjunct"},
    {"pred", 50, u"predicate"},
    {"predet", 36, u"predeterminer"},
    {"prep", 2, u"prepositional modifier"},
    {"prepc", 103, u"prepositional clausal modifier"},
    {"prt", 40, u"phrasal verb particle"},
    {"punct", 7, u"punctuation"},
    {"purpcl", 38, u"purpose clause modifier"},
    {"quantmod", 23, u"quantifier phrase modifier"},
    {"rcmod", 30, u"relative clause modifier"},
    {"ref", 104, u"referent"},
    {"rel", 43, u"relative"},
    {"tmod", 27, u"temporal modifier"},
    {"xcomp", 22, u"open clausal complement"},
    {"xsubj", 105, u"controlling subject"},
    {"prep_noun", 200, u"prepositional modifier of a noun"},
    {"prep_adj", 201, u"prepositional modifier of an adjective"},
    {"prep_verb", 202, u"prepositional modifier of a verb"},
    {"advmod_adj", 203, u"adverbial modifier of an adjective"},
    {"advmod_verb", 204, u"adverbial modifier of a verb"},
    {"conj_noun", 205, u"conjunct of a noun"},
    {"conj_adj", 206, u"conjunct of an adjective"},
    {"conj_verb", 207, u"conjunct of a verb"},
    {"conj_adv", 208, u"conjunct of an adverb"},
};

// The B- and the I- codes list the phrase types in the same order.
constexpr int kEcartDebutInterieur = static_cast<int>(Chunk::I_NP) - static_cast<int>(Chunk::B_NP);

// The array is taken by reference so that its length n is deduced and the bound follows the table.
// The result refers to a static table, so it stays valid after the call.
template <typename Ligne, std::size_t n, typename Code>
const Ligne& DonneLigne(const Ligne (&table)[n], Code code) {
  const auto indice = static_cast<std::size_t>(code);
  return table[indice < n ? indice : 0];
}

// Code can't be deduced from the arguments, so callers name it explicitly. No match gives
// Code::Invalid, the same answer as a match on row 0.
template <typename Code, typename Ligne, std::size_t n, typename Test>
Code ChercheCode(const Ligne (&table)[n], Test test) {
  const Ligne* ligne = std::find_if(std::begin(table), std::end(table), test);
  return ligne == std::end(table) ? Code::Invalid : static_cast<Code>(ligne - table);
}

}  // namespace

std::u16string_view DonneNomTag(Tag tag) { return DonneLigne(kTableTags, tag).nom; }

// The comparison is exact and case-sensitive: "NNS" gives row 13, hence Tag::NNS, but "nns" gives
// Invalid.
Tag DonneIndiceTag(std::u16string_view nom) {
  return ChercheCode<Tag>(kTableTags, [nom](const InfoTag& info) { return info.nom == nom; });
}

ClasseTag DonneClasseTag(Tag tag) { return DonneLigne(kTableTags, tag).classe; }

std::string_view DonneNomChunk(Chunk chunk) { return DonneLigne(kTableChunks, chunk); }

Chunk DonneCodeChunk(std::string_view nom) {
  return ChercheCode<Chunk>(kTableChunks, [nom](std::string_view etiquette) { return etiquette == nom; });
}

// The range tests need the B_ codes (1 to 11) and the I_ codes (12 to 22) to remain two contiguous
// blocks. Invalid, O and values past the enum all come out as Hors.
TypeEtiquetteChunk DonneTypeEtiquetteChunk(Chunk chunk) {
  if (chunk >= Chunk::B_ADJP && chunk <= Chunk::B_VP) return TypeEtiquetteChunk::Debut;
  if (chunk >= Chunk::I_ADJP && chunk <= Chunk::I_VP) return TypeEtiquetteChunk::Interieur;
  return TypeEtiquetteChunk::Hors;
}

Chunk DonneCodeChunkDebut(Chunk chunk) {
  if (DonneTypeEtiquetteChunk(chunk) == TypeEtiquetteChunk::Interieur) {
    // The gap is 17 - 6 = 11, so I_VP (22) becomes B_VP (11).
    return static_cast<Chunk>(static_cast<int>(chunk) - kEcartDebutInterieur);
  }
  // B_ codes, O and Invalid come back unchanged; a value above O (23) becomes Invalid, so the
  // result is always a real code.
  return chunk <= Chunk::O ? chunk : Chunk::Invalid;
}

Chunk DonneCodeChunkInterieur(Chunk chunk) {
  if (DonneTypeEtiquetteChunk(chunk) == TypeEtiquetteChunk::Debut) {
    // Only B_ codes may be shifted: adding 11 to an I_ code would leave its phrase type, and I_VP
    // would land on 33, outside the enum.
    return static_cast<Chunk>(static_cast<int>(chunk) + kEcartDebutInterieur);
  }
  return chunk <= Chunk::O ? chunk : Chunk::Invalid;
}

std::string_view DonneNomRelation(Relation relation) { return DonneLigne(kTableRelations, relation).nom; }

// The whole name must match, so "prep" finds the parser's relation and not prep_noun, whose row
// comes later.
Relation DonneRelationPourNom(std::string_view nom) {
  return ChercheCode<Relation>(kTableRelations, [nom](const InfoRelation& info) { return info.nom == nom; });
}

std::u16string_view DonneDescriptionRelation(Relation relation) {
  return DonneLigne(kTableRelations, relation).description;
}

// The parser's number is searched for, not used as an index: 11 is found in row 31 and gives
// nsubj. Zero and numbers absent from the table both give Invalid.
Relation DonneCodeRelation(int numeroParseur) {
  return ChercheCode<Relation>(
      kTableRelations, [numeroParseur](const InfoRelation& info) { return info.numeroParseur == numeroParseur; });
}

// Inverse of DonneCodeRelation for codes within the table; an out-of-range code gives 0, the
// number of the Invalid row.
int DonneNumeroParseur(Relation relation) { return DonneLigne(kTableRelations, relation).numeroParseur; }

}  // namespace parlix
