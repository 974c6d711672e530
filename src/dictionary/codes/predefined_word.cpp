// The spelling, category and homograph number of each predefined word.
#include "dictionary/codes/predefined_word.h"

#include <iterator>

namespace parlix {
namespace {

using enum Categorie;

constexpr CleFormePredefinie kFormesPredefinies[] = {
#define MOT_PREDEFINI(nom, ...) {__VA_ARGS__},
#include "dictionary/codes/predefined_words.inc"
#undef MOT_PREDEFINI
};
static_assert(std::size(kFormesPredefinies) == kNbMotsPredefinis);

}  // namespace

const CleFormePredefinie& DonneCleFormePredefinie(Mot mot) { return kFormesPredefinies[static_cast<int>(mot)]; }

}  // namespace parlix
