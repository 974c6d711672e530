// The pages of a phrase that is no word of its own, such as "kick the bucket" or "look up", found among the phrases
// that the page of one of its words lists.
#pragma once

#include <optional>

#include "platform/core/dictionary/query_interface.h"
#include "platform/core/pages/conjugation_page.h"

namespace parlix::host {

// "kick  the bucket" as "kick the bucket".
ChaineN OneSpaceApart(Vue text);

// The XML of a page that holds the senses of the phrase; none when no page lists it. A word of it may be any of its
// forms ("kicked the bucket"), and a word that ends it may be left out ("look forward to" is "look forward").
std::optional<ChaineN> PhraseDefinitions(const InterfaceAnalexImpl& queries, Vue phrase);

// The conjugation of the verb that begins the phrase, each form followed by the rest of it: "looked up".
std::optional<ChaineN> PhraseConjugation(const InterfaceAnalexImpl& queries, Vue phrase,
                                         const OptionsConjugaison& options);

}  // namespace parlix::host
