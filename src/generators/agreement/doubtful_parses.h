// Signs that the tagger or the parser, not the writer, made a subject and a verb disagree.
#pragma once

namespace parlix {

class NoeudEN;

// For a verb that has a subject.
bool SujetEstDouteux(const NoeudEN* verbe);

}  // namespace parlix
