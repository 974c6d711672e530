// The vocabulary in which all correction code is written: the shorthands of queries.h and the shared conditions.
// Every condition accepts a null node and answers false, the negative ones (PasNom, NonPrecedayDeThe) included.
#pragma once

#include "rules/library/ambiguity.h"
#include "rules/library/auxiliaries.h"
#include "rules/library/clause_commas.h"
#include "rules/library/comparatives.h"
#include "rules/library/context.h"
#include "rules/library/determiners_pronouns.h"
#include "rules/library/noun_group.h"
#include "rules/library/nouns_modifiers.h"
#include "rules/library/position.h"
#include "rules/library/punctuation_marks.h"
#include "rules/library/quantities.h"
#include "rules/library/subject_number.h"
#include "rules/library/verb_forms.h"
#include "rules/library/word_category.h"
#include "sentence/predicates/queries.h"
