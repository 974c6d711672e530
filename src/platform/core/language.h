// The numbers of the languages.
#pragma once

namespace parlix {

enum class eLangue : int { Francais = 1, Anglais = 2 };

}  // namespace parlix
