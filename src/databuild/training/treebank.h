// Annotated sentences as the trainers see them: the module's nodes, tags, chunks and Stanford basic trees.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sentence/syntax_codes.h"

namespace parlix::databuild {

inline constexpr int kNoHead = -1;

struct Token {
  std::string word;  // UTF-8
  std::string lemma;
  Tag tag = Tag::Invalid;
  int head = kNoHead;  // an index in the sentence
  Relation relation = Relation::dep;
  Chunk chunk = Chunk::O;
  bool spaceAfter = true;
  bool continuesWord = false;  // the "n't" of "don't", before the two are joined
};

using Sentence = std::vector<Token>;
using Corpus = std::vector<Sentence>;

// Gives the tag of a phrase or a hyphenated word that the dictionary makes one node of (Invalid to take the tag of
// its head), and nothing for any other run of words. The text is in lower case.
using CompoundTest = std::function<std::optional<Tag>(const std::string& text)>;

enum class Typos { Keep, Correct };

// Reads Universal Dependencies (CoNLL-U) as Stanford basic trees, token for token.
Corpus ReadUniversalTreebank(std::istream& input, Typos typos);

// Reads a treebank that is already in Stanford basic dependencies (CoNLL-X).
Corpus ReadStanfordTreebank(std::istream& input);

// Joins the tokens that make one node, makes the tree projective and labels the chunks.
void ConvertToNodes(Sentence& sentence, const CompoundTest& isCompound);

void JoinCompounds(Sentence& sentence, const CompoundTest& isCompound);

// Labels the chunks from the tags and the tree.
void DeriveChunks(Sentence& sentence);

// Removes a token that is not the root; its dependents go to its head.
void EraseToken(Sentence& sentence, int index);
void InsertToken(Sentence& sentence, int index, Token token);

std::string AsciiLower(std::string_view text);

template <typename T>
bool OneOf(const T& value, std::initializer_list<std::type_identity_t<T>> list) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

inline bool IsWord(const Token& token, std::initializer_list<std::string_view> words) {
  return OneOf<std::string_view>(AsciiLower(token.word), words);
}
inline bool IsVerb(Tag tag) { return DonneClasseTag(tag) == ClasseTag::Verbe; }
inline bool IsNoun(Tag tag) { return tag >= Tag::NN && tag <= Tag::NNPS; }
inline bool IsAdjective(Tag tag) { return DonneClasseTag(tag) == ClasseTag::Adjectif; }
inline bool IsAdverb(Tag tag) { return DonneClasseTag(tag) == ClasseTag::Adverbe; }
inline bool IsPunctuation(Tag tag) { return tag >= Tag::Virgule; }

}  // namespace parlix::databuild
