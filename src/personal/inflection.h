// Guesses the category and the inflected forms of a word that the user adds.
#pragma once

#include "platform/core/personal/structures.h"

namespace parlix::rdico {

// By simple suffix rules: the user corrects what they get wrong.
ChaineN InfereFormeFlechieEN(Vue base, CategPerso categ, TypeForme type);

CategPerso DevineCategDicoPerso(Vue forme);

}  // namespace parlix::rdico
