// How spellings are compared in a search: their folded key, their anagram key and their pattern of capitals.
#pragma once

#include "platform/core/dictionary/options.h"
#include "platform/tools/string.h"

namespace parlix::rdico {

// One shape for all apostrophes, all hyphens and all blanks.
inline char16_t ReplieSigne(char16_t c) {
  if (UniCaractere::EstApostrophe(c)) return u'\'';
  if (UniCaractere::EstTraitDUnion(c)) return u'-';
  return UniCaractere::EstBlanc(c) ? u' ' : c;
}

// Dictionaries are searched by key: the spelling in lower case, without accents, and with its signs folded.
inline char16_t CleDeRecherche(char16_t c) { return ReplieSigne(UniCaractere::LettreDeBase(c)); }
ChaineN CleDeRecherche(Vue graphie);

// Whether two texts differ by no more than the options overlook.
bool CorrespondSelonOptions(Vue graphie, Vue texte, const OptionsRecherche& options);

// The letters and digits of the key, sorted.
ChaineN TrierLaChainePourAnagrammes(Vue graphie);

enum class CodeCasse { Inchangee, Initiale, Majuscules };

// A query in lower or mixed case imposes nothing: "paris" finds "Paris".
CodeCasse DonneCodeCasse(Vue requete);
ChaineN DeMinusculiseChaineSelonCode(Vue graphie, CodeCasse code);

}  // namespace parlix::rdico
