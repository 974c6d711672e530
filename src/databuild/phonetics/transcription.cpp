/*
 * Turns the phones of one source entry into a transcription with stress and syllable marks, for
 * one accent. Transcribe parses the phones into Sounds and ties the vowels to the letters that
 * spell them, because the spelling tells apart vowels that the source merges. The vowel rules then
 * share one vector through Place and edit it as they go, touching nothing before the current
 * index, which therefore stays valid. Last, j and u are joined and the consonants are dealt out to
 * syllables. An unknown phone throws.
 */
#include "databuild/phonetics/transcription.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "databuild/files.h"
#include "platform/core/phonetics/phonetics.h"

namespace parlix::databuild {
namespace {

// The values from 0 are the stress digits of the phones, which Parse casts directly. Secondary is
// the higher number, so order tells stressed from unstressed, not strong from weak.
enum class Stress { kConsonant = -1, kNone = 0, kPrimary = 1, kSecondary = 2 };

struct Sound {
  char16_t code = 0;
  Stress stress = Stress::kConsonant;
  // These views point into the spelling given to Transcribe, which has to outlive the sounds;
  // AlignWithSpelling also computes positions from their addresses.
  Vue letters = {};             // that spell a vowel, as far as they can be told
  Vue before = {}, after = {};  // the rest of the spelling
  bool closesSyllable = false;  // the r of "sorry"

  bool IsVowel() const { return stress != Stress::kConsonant; }
  bool IsStressed() const { return stress > Stress::kNone; }
};
using Sounds = std::vector<Sound>;

Sound Parse(std::string_view phone) {
  static const std::map<std::string_view, char16_t> codes = {
      {"AA", u'ã'}, {"AE", u'æ'}, {"AH", u'ʌ'}, {"AO", u'õ'}, {"AW", u'U'}, {"AY", u'á'}, {"EH", u'ɛ'}, {"ER", u'è'},
      {"EY", u'ê'}, {"IH", u'ɪ'}, {"IY", u'ī'}, {"OW", u'o'}, {"OY", u'ô'}, {"UH", u'ʊ'}, {"UW", u'u'}, {"B", u'b'},
      {"CH", u'T'}, {"D", u'd'},  {"DH", u'ð'}, {"F", u'f'},  {"G", u'g'},  {"HH", u'h'}, {"JH", u'D'}, {"K", u'k'},
      {"L", u'l'},  {"M", u'm'},  {"N", u'n'},  {"NG", u'G'}, {"P", u'p'},  {"R", u'r'},  {"S", u's'},  {"SH", u'S'},
      {"T", u't'},  {"TH", u'θ'}, {"V", u'v'},  {"W", u'w'},  {"Y", u'j'},  {"Z", u'z'},  {"ZH", u'Z'}};
  const bool vowel = phone.back() >= '0' && phone.back() <= '2';
  // The flag counts as 1 and cuts the digit: "ER0" is sought as "ER", "D" as it is.
  const auto found = codes.find(phone.substr(0, phone.size() - vowel));
  if (found == codes.end()) throw std::runtime_error("unknown phone " + std::string(phone));
  Sound sound{found->second, vowel ? Stress(phone.back() - '0') : Stress::kConsonant};
  if (sound.stress == Stress::kNone && sound.code == u'ʌ') sound.code = u'ə';
  if (sound.stress == Stress::kNone && sound.code == u'è') sound.code = u'e';
  return sound;
}

std::vector<Vue> VowelLetterRuns(Vue spelling) {
  const auto spellsVowel = [&](int i) {
    // The scan asks one place beyond the end, and CarA must answer there with something that is no
    // vowel.
    const char16_t c = CarA(spelling, i);
    if (c == u'u' && CarA(spelling, i - 1) == u'q') return false;
    return UniCaractere::EstVoyelle(c) && !(c == u'y' && i == 0);
  };
  std::vector<Vue> runs;
  for (int start = 0; start < Longueur(spelling); ++start) {
    int end = start;
    while (spellsVowel(end)) ++end;
    if (end > start) runs.push_back(spelling.substr(start, end - start));
    start = end;
  }
  return runs;
}

// Gives the n-th vowel the n-th run of vowel letters, once the silent e's are left out, the last first.
void AlignWithSpelling(Sounds& sounds, Vue spelling) {
  std::vector<Vue> runs = VowelLetterRuns(spelling);
  const auto vowels = std::count_if(sounds.begin(), sounds.end(), [](const Sound& sound) { return sound.IsVowel(); });
  // "fertile" has the runs e, i, e but two vowels, so the last e goes and the second vowel gets
  // "i". The first run is never removed, so the list cannot become empty here.
  for (auto i = std::ssize(runs) - 1; i > 0 && std::ssize(runs) > vowels; --i) {
    if (runs[i] == u"e") runs.erase(runs.begin() + i);
  }
  std::size_t next = 0;
  for (Sound& sound : sounds) {
    if (!sound.IsVowel() || runs.empty()) continue;
    // With fewer runs than vowels, the last run serves again: both vowels of "prism" get "i".
    sound.letters = runs[std::min(next++, runs.size() - 1)];
    sound.before = spelling.substr(0, sound.letters.data() - spelling.data());
    sound.after = spelling.substr(sound.before.size() + sound.letters.size());
  }
}

// Looks around one sound; beyond the ends stands a consonant of code 0.
struct Place {
  const Sound& At(int offset) const {
    static const Sound none;
    return index + offset >= 0 && index + offset < std::ssize(sounds) ? sounds[index + offset] : none;
  }
  int VowelsAfter() const {
    return static_cast<int>(
        std::count_if(sounds.begin() + index + 1, sounds.end(), [](const Sound& s) { return s.IsVowel(); }));
  }
  bool BeforeRAndVowel() const { return At(1).code == u'r' && At(2).IsVowel(); }

  Sounds& sounds;
  int index;
};

// "hot", "watch", "squad"
bool SpellsShortO(const Sound& vowel) {
  const bool afterW = vowel.before.ends_with(u"w") || vowel.before.ends_with(u"wh") || vowel.before.ends_with(u"qu");
  return Contient(vowel.letters, u'o') || (vowel.letters == u"a" && afterW);
}

void UnmergeVowel(const Place& place) {
  Sound& vowel = place.sounds[place.index];
  const bool beforeLastR = place.At(1).code == u'r' && !place.At(2).IsVowel();
  // The source has one phone for the vowels of "father", "hot" and, in some words, "caught". The
  // spelling parts them: "au", "aw" and "ght" give õ, a short o gives ɒ, the rest keep ã, as does
  // "car" with its final r.
  if (vowel.code == u'ã' && !beforeLastR) {
    const bool spellsAw = vowel.letters == u"au" || (vowel.letters == u"a" && vowel.after.starts_with(u"w")) ||
                          vowel.after.starts_with(u"ght");
    if (spellsAw || SpellsShortO(vowel)) vowel.code = spellsAw ? u'õ' : u'ɒ';
  }
  // "marry", "charity"; not "parent", "various"
  const bool shortenedA = vowel.stress == Stress::kPrimary && place.VowelsAfter() > 1 && place.At(2).code != u'ī';
  if (vowel.code == u'ɛ' && vowel.letters == u"a" && place.BeforeRAndVowel() &&
      (vowel.after.starts_with(u"rr") || shortenedA))
    vowel.code = u'æ';
}

void MakeBritish(const Place& place, bool listed) {
  Sound& vowel = place.sounds[place.index];
  const bool beforeR = place.At(1).code == u'r';
  const bool spelledU = vowel.letters.starts_with(u"u") || vowel.letters == u"eu" ||
                        (vowel.letters.ends_with(u"e") && vowel.after.starts_with(u"w"));
  const bool beforeNasalOrFricative = Contient(u"nmfvθðs", place.At(1).code);
  const bool beforeRR = vowel.after.starts_with(u"rr");
  if (vowel.stress == Stress::kSecondary && (vowel.after == u"ry" || vowel.after == u"ries") && place.index > 2) {
    vowel.code = u'ə';  // "secretary", "territory"
    vowel.stress = Stress::kNone;
  } else if (vowel.code == u'æ' && listed && beforeNasalOrFricative) {
    vowel.code = u'ã';
  } else if (vowel.code == u'õ' && beforeR) {
    // The branch also catches what it leaves unchanged: otherwise the "o" of "for" would reach the
    // next rule and become ɒ.
    if (place.BeforeRAndVowel() && (listed || (beforeRR && vowel.letters == u"o"))) vowel.code = u'ɒ';  // "horror"
  } else if (vowel.code == u'õ' && (vowel.letters == u"o" || (vowel.letters == u"ou" && place.At(1).code == u'f'))) {
    vowel.code = u'ɒ';  // "dog", "cough"
  } else if (vowel.code == u'u' && spelledU && Contient(u"tdnθ", place.At(-1).code)) {
    vowel.code = u'û';  // "tune", "new"
  } else if (vowel.code == u'ə' && vowel.letters == u"i" && (vowel.after == u"le" || vowel.after == u"les")) {
    vowel.code = u'á';  // "fertile"
  } else if (vowel.code == u'è' && beforeRR && vowel.letters != u"e" && vowel.letters != u"i" &&
             place.At(1).IsVowel() && !place.At(1).IsStressed() && vowel.after != u"rred" && vowel.after != u"rring") {
    vowel.code = u'ʌ';  // "hurry", not "occurring"
    // Comes after the last use of vowel, since an insertion may move the sounds and leave that
    // reference dangling.
    place.sounds.insert(place.sounds.begin() + place.index + 1, Sound{u'r'});
  } else if (vowel.code == u'e' && !place.At(1).IsVowel() && place.VowelsAfter() > 0) {
    vowel.code = u'ə';  // "understand"
  }
}

// One phoneme stands for a long vowel and its r; a short vowel keeps its r apart, but in its own syllable.
void JoinVowelAndR(const Place& place) {
  static const std::map<char16_t, char16_t> withR = {{u'ã', u'ɑ'}, {u'õ', u'ó'}, {u'ɛ', u'ę'}, {u'ɪ', u'î'},
                                                     {u'ī', u'î'}, {u'ʊ', u'ÿ'}, {u'u', u'ÿ'}};
  Sound& vowel = place.sounds[place.index];
  const auto next = place.sounds.begin() + place.index + 1;
  if (vowel.code == u'e' && place.At(1).IsVowel()) {  // "around"
    vowel.code = u'ə';
    place.sounds.insert(next, Sound{u'r'});
    return;
  }
  if (place.At(1).code != u'r') return;
  if (place.BeforeRAndVowel()) {
    // After an unstressed vowel or before a stressed one, the r begins the next syllable and
    // stays. Otherwise the vowel's length decides: in "sorry" the short ɒ keeps an r that closes
    // its syllable, while in "various" ɛ spelt "a" absorbs it and becomes ę.
    if (!vowel.IsStressed() || place.At(2).IsStressed()) return;
    const bool shortE =
        vowel.code == u'ɛ' && (vowel.letters == u"e" || vowel.letters == u"u" || vowel.stress == Stress::kSecondary);
    const bool shortI = vowel.code == u'ɪ' && (vowel.letters == u"i" || vowel.letters == u"y");
    next->closesSyllable = shortE || shortI || Contient(u"æɒʌ", vowel.code);
    if (next->closesSyllable) return;
  }
  if (!withR.contains(vowel.code)) return;
  vowel.code = withR.at(vowel.code);
  place.sounds.erase(next);
}

void JoinYodAndU(Sounds& sounds) {
  for (std::size_t i = 1; i < sounds.size(); ++i) {
    if (sounds[i].code != u'u' || sounds[i - 1].code != u'j') continue;
    sounds[i].code = u'û';
    // û now stands at i - 1, and the sound that the loop skips has û before it, not j, so no pair
    // is missed.
    sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(i) - 1);
  }
}

bool CanBeginSyllable(Vue consonants) {
  constexpr Vue kClusters[] = {u"pl", u"bl", u"kl", u"gl", u"fl", u"sl",  u"pr",  u"br",  u"tr",  u"dr", u"kr", u"gr",
                               u"fr", u"θr", u"Sr", u"tw", u"dw", u"kw",  u"gw",  u"sw",  u"pj",  u"bj", u"kj", u"gj",
                               u"fj", u"mj", u"sp", u"st", u"sk", u"spl", u"spr", u"str", u"skr", u"skw"};
  return consonants.size() == 1 ? consonants != u"G" : Parmi(consonants, kClusters, Malgray::Rien);
}

// Each syllable takes as many of the consonants before it as an English word can begin with.
ChaineN Syllabify(const Sounds& sounds) {
  ChaineN text, consonants;
  for (const Sound& sound : sounds) {
    if (!sound.IsVowel()) {
      (sound.closesSyllable ? text : consonants) += sound.code;
      continue;
    }
    // In "extra" the waiting consonants are "kstr": k moves to the syllable before, and "str" can
    // begin one. At the start of a word there is no syllable to take them, so the cluster stays
    // whole.
    while (!text.empty() && !consonants.empty() && !CanBeginSyllable(consonants)) {
      text += consonants.front();
      consonants.erase(0, 1);
    }
    if (sound.IsStressed()) {
      text += sound.stress == Stress::kPrimary ? dicophono::kAccentPrimaire : dicophono::kAccentSecondaire;
    } else if (!text.empty()) {
      text += dicophono::kMarqueSyllabe;
    }
    text += consonants + sound.code;
    consonants.clear();
  }
  return text + consonants;
}

}  // namespace

ChaineN Transcribe(Vue spelling, std::string_view phones, Accent accent) {
  Sounds sounds;
  for (const std::string_view phone : Words(phones)) sounds.push_back(Parse(phone));
  AlignWithSpelling(sounds, spelling);
  // The size is read anew at each turn, as the rules insert and erase an r. JoinVowelAndR has to
  // come third, because the two rules before it look for the r as a sound of its own.
  for (Place place{sounds, 0}; place.index < std::ssize(sounds); ++place.index) {
    if (!place.At(0).IsVowel()) continue;
    UnmergeVowel(place);
    if (accent != Accent::kAmerican) MakeBritish(place, accent == Accent::kBritishListed);
    JoinVowelAndR(place);
  }
  JoinYodAndU(sounds);
  return Syllabify(sounds);
}

}  // namespace parlix::databuild
