// The choice between "a" and "an" before a word.
#pragma once

#include "dictionary/form.h"

namespace parlix {

enum class ChoixAOuAn { A = 0, An = 1, Indetermine = 2 };

// `forme` is the dictionary's reading of `mot`; null when it has none.
ChoixAOuAn DonneAOuAnPourMot(Vue mot, const InfoFormeDicoAnglais* forme);

}  // namespace parlix
