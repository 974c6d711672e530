// Universal Dependencies hang function words on content words. Stanford basic dependencies do the opposite for
// prepositions and for some uses of "be", and attach conjunctions and names differently.
#include "databuild/training/stanford_conversion.h"

#include <utility>

namespace parlix::databuild {
namespace {

constexpr int kNone = -1;

// The universal relations that only change their name. Any other is either a Stanford name already, or "dep".
constexpr std::pair<std::string_view, Relation> kRenamed[] = {
    {"obj", Relation::dobj},           {"nsubj:pass", Relation::nsubjpass},
    {"nsubj:outer", Relation::nsubj},  {"csubj:pass", Relation::csubjpass},
    {"csubj:outer", Relation::csubj},  {"aux:pass", Relation::auxpass},
    {"acl:relcl", Relation::rcmod},    {"advcl:relcl", Relation::rcmod},
    {"nmod:poss", Relation::poss},     {"nmod:desc", Relation::nn},
    {"compound", Relation::nn},        {"compound:prt", Relation::prt},
    {"nummod", Relation::num},         {"det:predet", Relation::predet},
    {"cc:preconj", Relation::preconj}, {"fixed", Relation::mwe},
    {"case", Relation::prep},
};

bool IsTimeWord(const Token& token) {
  const std::string lemma = AsciiLower(token.lemma);
  return lemma.ends_with("day") ||
         OneOf<std::string_view>(
             lemma, {"tomorrow", "tonight", "morning", "afternoon", "evening",  "night",    "week",    "weekend",
                     "month",    "year",    "time",    "hour",      "minute",   "moment",   "spring",  "summer",
                     "fall",     "autumn",  "winter",  "january",   "february", "march",    "april",   "may",
                     "june",     "july",    "august",  "september", "october",  "november", "december"});
}

class Converter {
 public:
  Converter(Sentence& sentence, std::vector<std::string> labels)
      : tokens_(sentence), labels_(std::move(labels)), size_(static_cast<int>(sentence.size())) {}

  void Run() {
    for (auto step : {&Converter::HeadNameByLastWord, &Converter::HeadFixedPhrase, &Converter::PromoteCopula,
                      &Converter::PromotePreposition, &Converter::RaiseConjunction, &Converter::MakeDummyItSubject}) {
      for (int i = 0; i < size_; ++i) (this->*step)(i);
    }
    for (int i = 0; i < size_; ++i) tokens_[i].relation = StanfordRelation(i);
    AttachPunctuation();
  }

 private:
  int Head(int i) const { return tokens_[i].head; }
  Tag TagOf(int i) const { return i == kNone ? Tag::Invalid : tokens_[i].tag; }
  bool Is(int i, std::initializer_list<std::string_view> labels) const {
    return OneOf<std::string_view>(labels_[i], labels);
  }

  std::vector<int> Children(int head, std::initializer_list<std::string_view> labels = {}) const {
    std::vector<int> children;
    for (int i = 0; i < size_; ++i) {
      if (Head(i) == head && (labels.size() == 0 || Is(i, labels))) children.push_back(i);
    }
    return children;
  }

  int Child(int head, std::initializer_list<std::string_view> labels) const {
    const std::vector<int> children = Children(head, labels);
    return children.empty() ? kNone : children.front();
  }

  bool HasSubject(int i) const { return Child(i, {"nsubj", "nsubj:pass", "csubj", "expl"}) != kNone; }

  bool IsInfinitive(int i) const {
    return std::ranges::any_of(Children(i, {"mark"}), [&](int mark) { return TagOf(mark) == Tag::TO; });
  }

  // The auxiliary or copula that comes first in the clause of `i`, or `i` itself.
  int FirstVerb(int i) const {
    const int auxiliary = Child(i, {"aux", "aux:pass", "cop"});
    return auxiliary != kNone && auxiliary < i ? auxiliary : i;
  }

  // `child` takes the place of its head, which then depends on it as `label`.
  void Promote(int child, std::string label) {
    const int head = Head(child);
    tokens_[child].head = Head(head);
    labels_[child] = std::exchange(labels_[head], std::move(label));
    tokens_[head].head = child;
  }

  // "Mary Smith" is headed by "Smith", but "Chapter 3" by "Chapter".
  void HeadNameByLastWord(int first) {
    int last = kNone;
    for (int part : Children(first, {"flat"})) {
      labels_[part] = TagOf(part) == Tag::CD ? "num" : "nn";
      if (TagOf(part) != Tag::CD) last = part;
    }
    if (last == kNone) return;
    Promote(last, "nn");
    for (int child : Children(first)) tokens_[child].head = last;
  }

  // "because of" is headed by "of", "as well as" by "well", "according to" by "according".
  void HeadFixedPhrase(int first) {
    const std::vector<int> parts = Children(first, {"fixed"});
    if (parts.empty() || parts.front() < first) return;
    if (Is(first, {"case"}) && IsWord(tokens_[first], {"according"})) {
      labels_[parts.front()] = "case";
      tokens_[parts.front()].head = Head(first);
      return;
    }
    if (IsWord(tokens_[first], {"in"}) && Is(first, {"mark"})) return;  // "in order to"
    const int head = IsWord(tokens_[parts.front()], {"well"}) ? parts.front() : parts.back();
    Promote(head, "mwe");
    for (int child : Children(first)) tokens_[child].head = head;
  }

  // The relation of a predicate to "be" when "be" heads the clause; empty when the predicate does.
  std::string RelationToBe(int predicate, int copula) const {
    const bool hasPreposition =
        std::ranges::any_of(Children(predicate, {"case"}), [&](int c) { return TagOf(c) != Tag::POS; });
    const bool isClause = Child(predicate, {"nsubj:outer", "csubj:outer"}) != kNone || IsVerb(TagOf(predicate));
    if (isClause) return IsInfinitive(predicate) && !HasSubject(predicate) ? "xcomp" : "ccomp";
    if (hasPreposition) return "obl";                                            // "she is in Paris"
    if (OneOf(TagOf(predicate), {Tag::RB, Tag::WRB, Tag::RP})) return "advmod";  // "she is here"
    if (TagOf(predicate) == Tag::IN) return "prep";                              // "what it is about"
    if (TagOf(predicate) == Tag::WP && predicate < copula) return "attr";        // "who is she?"
    return "";
  }

  void PromoteCopula(int predicate) {
    const int copula = Child(predicate, {"cop"});
    if (copula == kNone) return;
    const std::string relation = RelationToBe(predicate, copula);
    if (relation.empty()) return;
    const bool isClause = relation.ends_with("comp");
    Promote(copula, relation);
    for (int child : Children(predicate)) {
      const bool beyondCopula = copula < predicate ? child < copula : child > copula;
      const bool ofClause = Is(child, {"nsubj", "csubj", "aux", "mark", "advcl", "obl", "obl:unmarked", "parataxis",
                                       "expl", "discourse", "vocative", "cc", "ccomp"}) ||
                            (Is(child, {"conj"}) && (IsVerb(TagOf(FirstVerb(child))) || HasSubject(child))) ||
                            (Is(child, {"advmod"}) && IsWord(tokens_[child], {"not", "n't", "n’t", "also", "still"}));
      if (beyondCopula || (!isClause && ofClause)) tokens_[child].head = copula;
    }
    PromoteCopula(predicate);  // "the truth is that she is here"
  }

  // "by running" is a prepositional phrase, "while running" a clause.
  bool IsPrepositionOfGerund(int mark, int verb) const {
    return OneOf(TagOf(mark), {Tag::IN, Tag::TO}) && TagOf(FirstVerb(verb)) == Tag::VBG &&
           !IsWord(tokens_[mark], {"while", "whilst", "if", "though", "although", "whether", "unless", "that", "once"});
  }

  void PromotePreposition(int object) {
    std::vector<int> prepositions;
    bool takesClause = false;
    for (int child : Children(object, {"case", "mark"})) {
      if (TagOf(child) == Tag::POS) {
        labels_[child] = "possessive";
      } else if (Is(child, {"mark"})) {
        const bool alwaysPreposition =
            IsWord(tokens_[child], {"of", "about", "on", "in", "by", "from", "at"}) && Child(child, {"fixed"}) == kNone;
        if (child > object || !(alwaysPreposition || IsPrepositionOfGerund(child, object))) continue;
        prepositions.push_back(child);
        takesClause = true;
      } else if (child < object) {
        prepositions.push_back(child);
      } else if (Head(object) != kNoHead && child > Head(object) && Head(object) > object) {
        tokens_[child].head = Head(object);  // stranded: "the house that I live in"
        labels_[child] = "prep";
        labels_[object] = "dobj";
      } else {
        labels_[child] = "advmod";
      }
    }
    for (int preposition : prepositions) {  // "out of the box": each heads the next
      if (Is(object, {"pobj"})) labels_[object] = "pcomp";
      Promote(preposition, takesClause ? "pcomp" : "pobj");
      if (Is(preposition, {"obl", "obl:agent", "nmod", "advcl", "acl"})) labels_[preposition] = "prep";
      for (int child : Children(object)) {
        if (child < preposition || (Is(child, {"conj"}) && HasOwnPreposition(child))) tokens_[child].head = preposition;
      }
    }
  }

  // "in Paris and in Rome" joins two prepositions, "in Paris and Rome" two nouns.
  bool HasOwnPreposition(int conjunct) const {
    return std::ranges::any_of(Children(conjunct, {"case", "mark"}), [&](int child) {
      return Is(child, {"case"}) ? TagOf(child) != Tag::POS : IsPrepositionOfGerund(child, conjunct);
    });
  }

  void RaiseConjunction(int i) {
    if (Is(i, {"cc"}) && Head(i) > i && Is(Head(i), {"conj"})) tokens_[i].head = Head(Head(i));
  }

  // "it is hard to say": "it" is the subject, and the clause a complement.
  void MakeDummyItSubject(int i) {
    if (!Is(i, {"expl"}) || IsWord(tokens_[i], {"there"})) return;
    const int verb = Head(i);
    if (Child(verb, {"nsubj", "nsubj:pass"}) != kNone && verb < i) {
      labels_[i] = "obj";
      return;
    }
    labels_[i] = Child(verb, {"aux:pass"}) == kNone ? "nsubj" : "nsubj:pass";
    for (int clause : Children(verb, {"csubj", "csubj:pass"})) labels_[clause] = HasSubject(clause) ? "ccomp" : "xcomp";
  }

  Relation RelationOfMarker(int i) const {
    if (TagOf(i) == Tag::TO) return Relation::aux;
    if (TagOf(i) == Tag::WRB) return Relation::advmod;
    const bool ofComplement = Is(Head(i), {"ccomp", "csubj", "csubj:pass", "acl", "conj", "pcomp"});
    return ofComplement && IsWord(tokens_[i], {"that", "whether"}) ? Relation::complm : Relation::mark;
  }

  Relation StanfordRelation(int i) const {
    const Token& token = tokens_[i];
    if (token.head == kNoHead) return Relation::ROOT;
    const Tag headTag = TagOf(token.head);
    if (Is(i, {"mark"})) return RelationOfMarker(i);
    if (Is(i, {"advmod"}) && IsWord(token, {"not", "n't", "n’t", "nt", "never"})) return Relation::neg;
    if (Is(i, {"advmod"}) && headTag == Tag::CD && Is(token.head, {"nummod"})) return Relation::quantmod;
    if (Is(i, {"compound"}) && token.tag == Tag::CD) return headTag == Tag::CD ? Relation::number : Relation::num;
    if (Is(i, {"acl"})) return HasSubject(i) ? Relation::ccomp : IsInfinitive(i) ? Relation::infmod : Relation::partmod;
    if (Is(i, {"xcomp"}) && IsAdjective(token.tag) && FirstVerb(i) == i && Child(token.head, {"obj"}) == kNone) {
      return Relation::acomp;
    }
    if (Is(i, {"obl", "nmod"}) && OneOf(token.tag, {Tag::IN, Tag::TO})) return Relation::prep;  // stranded
    if (Is(i, {"obl:unmarked", "nmod:unmarked", "obl", "nmod"})) {
      return IsTimeWord(token) && !IsAdverb(headTag) && !IsAdjective(headTag) ? Relation::tmod : Relation::npadvmod;
    }
    // "she told him": a lone object is direct.
    if (Is(i, {"iobj"}) && Child(token.head, {"obj"}) == kNone) return Relation::dobj;
    for (const auto& [label, relation] : kRenamed) {
      if (labels_[i] == label) return relation;
    }
    const Relation same = DonneRelationPourNom(labels_[i]);
    return same == Relation::Invalid ? Relation::dep : same;
  }

  int CommonAncestor(int a, int b) const {
    for (; a != kNoHead; a = Head(a)) {
      for (int other = b; other != kNoHead; other = Head(other)) {
        if (other == a) return a;
      }
    }
    return kNone;
  }

  // A mark belongs to the smallest phrase that holds the words on both of its sides. Brackets and quotation marks
  // stay with what they enclose.
  void AttachPunctuation() {
    const auto isMark = [&](int i) { return tokens_[i].relation == Relation::punct; };
    const std::vector<int> roots = Children(kNoHead);
    for (int i = 0; i < size_; ++i) {
      if (!isMark(i) || !Children(i).empty() || TagOf(i) > Tag::DeuxPoints) continue;
      int left = i;
      int right = i;
      while (left >= 0 && isMark(left)) --left;
      while (right < size_ && isMark(right)) ++right;
      const int head = left < 0 || right == size_ ? roots.front() : CommonAncestor(left, right);
      if (head != kNone) tokens_[i].head = head;
    }
  }

  Sentence& tokens_;
  std::vector<std::string> labels_;
  int size_;
};

}  // namespace

void ConvertToStanford(Sentence& sentence, std::vector<std::string> labels) {
  Converter(sentence, std::move(labels)).Run();
}

}  // namespace parlix::databuild
