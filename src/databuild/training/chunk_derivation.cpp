// Derives flat, non-overlapping phrases from a dependency tree: [John] ['s old dog] [has not been seen] [in] [town].
#include "databuild/training/treebank.h"

namespace parlix::databuild {
namespace {

using enum Relation;

class ChunkDeriver {
 public:
  explicit ChunkDeriver(Sentence& sentence) : tokens_(sentence), done_(sentence.size()) {}

  void Run() {
    // From the right, so that a head claims its premodifiers before they can start a phrase of their own.
    for (int i = std::ssize(tokens_) - 1; i >= 0; --i) {
      if (done_[i]) continue;
      const Chunk type = TypeHeadedBy(i);
      Mark(type == Chunk::B_VP ? StartOfVerbGroup(i) : StartOfPhrase(i, type), i, type);
    }
  }

 private:
  Chunk TypeHeadedBy(int i) const {
    const Token& token = tokens_[i];
    const Tag tag = token.tag;
    if (OneOf(token.relation, {mark, complm})) return Chunk::B_SBAR;
    if (token.relation == prt) return Chunk::B_PRT;
    if (token.relation == mwe && token.head != kNoHead && token.head < i) return TypeHeadedBy(token.head);
    if (OneOf(token.relation, {cc, preconj}))
      return OneOf(tag, {Tag::CC, Tag::DT, Tag::SYM}) ? Chunk::O : Chunk::B_CONJP;
    if (token.relation == prep && !IsPunctuation(tag)) return Chunk::B_PP;
    if (IsVerb(tag) || token.relation == aux) return Chunk::B_VP;
    if (OneOf(tag, {Tag::IN, Tag::TO})) return token.relation == advmod ? Chunk::B_ADVP : Chunk::B_PP;
    if (IsAdjective(tag)) return OneOf(token.relation, {nsubj, nsubjpass, dobj, pobj}) ? Chunk::B_NP : Chunk::B_ADJP;
    if (IsAdverb(tag) || tag == Tag::WRB || tag == Tag::RP) return token.relation == neg ? Chunk::O : Chunk::B_ADVP;
    if (tag == Tag::UH) return Chunk::B_INTJ;
    if (tag == Tag::LS) return Chunk::B_LST;
    if (tag == Tag::SYM) return OneOf(token.relation, {punct, dep}) ? Chunk::O : Chunk::B_NP;  // "5 %"
    if (IsPunctuation(tag) || tag == Tag::CC) return Chunk::O;
    return Chunk::B_NP;
  }

  // The dependent of `head` under which `i` lies, or kNoHead.
  int BranchOf(int i, int head) const {
    while (i != kNoHead && tokens_[i].head != head) i = tokens_[i].head;
    return i;
  }

  int StartOfPhrase(int last, Chunk type) const {
    if (type == Chunk::O) return last;
    // "$ 5", "May 5" and "as well as" end after their head.
    const int head =
        OneOf(tokens_[last].relation, {num, mwe}) && tokens_[last].head == last - 1 && last > 0 ? last - 1 : last;
    int start = head;
    if (tokens_[last].tag == Tag::POS) return start;
    for (int i = head - 1; i >= 0; --i) {
      const int branch = BranchOf(i, head);
      if (branch == kNoHead) break;
      const Relation relation = tokens_[branch].relation;
      if (relation == punct && tokens_[i].tag != Tag::ParentheseFermante) continue;  // in, if a modifier precedes
      const bool belongs = type == Chunk::B_NP ? OneOf(relation, {det, predet, amod, nn, num, number, quantmod, poss})
                           : OneOf(type, {Chunk::B_ADJP, Chunk::B_ADVP}) ? relation == advmod && branch == head - 1
                                                                         : relation == mwe;
      if (!belongs) break;
      start = i;
      if (tokens_[i].tag == Tag::POS) break;
    }
    return start;
  }

  // The predicate that an auxiliary or a copula serves.
  int PredicateOf(int i) const { return OneOf(tokens_[i].relation, {aux, auxpass, cop}) ? tokens_[i].head : i; }

  // "has not been trying to leave" is one group.
  int StartOfVerbGroup(int last) const {
    int start = last;
    for (int i = last - 1; i >= 0; --i) {
      if (IsAdverb(tokens_[i].tag) && OneOf(tokens_[i].relation, {advmod, neg})) continue;  // in, if a verb precedes
      if (TypeHeadedBy(i) != Chunk::B_VP) break;
      const int predicate = PredicateOf(start);
      const bool complement = tokens_[predicate].relation == xcomp && tokens_[predicate].head == i;
      if (PredicateOf(i) != predicate && !complement) break;
      start = i;
    }
    return start;
  }

  void Mark(int first, int last, Chunk type) {
    for (int i = first; i <= last; ++i) {
      tokens_[i].chunk = i == first ? type : DonneCodeChunkInterieur(type);
      done_[i] = true;
    }
  }

  Sentence& tokens_;
  std::vector<bool> done_;
};

}  // namespace

void DeriveChunks(Sentence& sentence) { ChunkDeriver(sentence).Run(); }

}  // namespace parlix::databuild
