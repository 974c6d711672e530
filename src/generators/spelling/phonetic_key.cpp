/*
 * Turns a word into two strings of sound codes and measures how far apart two words sound by the
 * edit distance between such strings. Each key grows in a loop that asks for the sound at the
 * current position, appends it and moves past the letters it used up; the rules for each letter
 * only read the text around that position. Within a rule function the first test that matches
 * wins, so their order is part of the result. The comparison starts from normalised letters,
 * settles a single doubled letter at once, and otherwise takes the closest pair of keys.
 */
#include "generators/spelling/phonetic_key.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace parlix {
namespace {

constexpr std::size_t kLongueurCle = 32;

// What the letters at the current position add to each key, and how many of them are used up.
struct Son {
  Son(std::string_view son, int lettres) : Son(son, son, lettres) {}
  Son(std::string_view primaire, std::string_view secondaire, int lettres)
      : primaire(primaire), secondaire(secondaire), lettres(lettres) {}

  // Both views must outlive the Son; the rules pass string literals, so nothing is copied until
  // Cles appends them.
  std::string_view primaire;
  std::string_view secondaire;
  // Each rule gives 1 or more, without which the loop in Cles would not advance.
  int lettres;
};

// Serves for one word and one call of Cles, which moves position_ to the end and does not reset
// it.
class Transcripteur {
 public:
  explicit Transcripteur(std::string_view mot) : texte_(mot), longueur_(static_cast<int>(mot.size())) {
    // Only ASCII letters are raised, whatever the locale; the bytes of an accented letter stay as
    // they are, match no rule and add no sound.
    for (char& c : texte_) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    // The blanks let a rule test for the end of the word, as "IER " or "JOSE " does, and let
    // look-aheads run past the last letter. longueur_ was taken before them, so they are not
    // transcribed.
    texte_ += "     ";
  }

  std::array<std::string, 2> Cles() {
    std::array<std::string, 2> cles;
    // The first letter is silent here: "knight" starts at its N and gives "NT", as "night" does.
    // EstPremiere is then false for that N, since position_ is already 1.
    if (Debute({"GN", "KN", "PN", "WR", "PS"})) ++position_;
    // Goes on until both keys are full, because a rule may add to one and not to the other; the
    // longer key can therefore pass the limit and is cut afterwards.
    while (position_ < longueur_ && std::min(cles[0].size(), cles[1].size()) < kLongueurCle) {
      const Son son = SonCourant();
      cles[0] += son.primaire;
      cles[1] += son.secondaire;
      position_ += son.lettres;
    }
    for (std::string& cle : cles) cle.resize(std::min(cle.size(), kLongueurCle));
    return cles;
  }

 private:
  using Graphies = std::initializer_list<std::string_view>;

  bool ChaineEnPosition(int debut, Graphies graphies) const {
    // A look-back such as A(-4, ...) may fall before the word, and substr would throw on an index
    // outside the text; either counts as no match.
    if (debut < 0 || debut >= static_cast<int>(texte_.size())) return false;
    const std::string_view reste = std::string_view(texte_).substr(debut);
    return std::any_of(graphies.begin(), graphies.end(), [&](auto graphie) { return reste.starts_with(graphie); });
  }
  // Offsets count from the current letter.
  bool A(int ecart, Graphies graphies) const { return ChaineEnPosition(position_ + ecart, graphies); }
  bool Debute(Graphies graphies) const { return ChaineEnPosition(0, graphies); }
  bool Voyelle(int ecart) const { return A(ecart, {"A", "E", "I", "O", "U", "Y"}); }
  bool EstDerniere(int ecart = 0) const { return position_ + ecart == longueur_ - 1; }
  bool EstPremiere(int ecart = 0) const { return position_ + ecart == 0; }
  bool EstGermanique() const { return Debute({"VAN ", "VON ", "SCH"}); }
  // Looks at the whole word, not at the current letter: a single W or K anywhere is enough, so
  // "know" counts too.
  bool EstSlavoGermanique() const {
    return texte_.find_first_of("WK") != texte_.npos || texte_.find("CZ") != texte_.npos;
  }
  // The letter alone, or with the next one when that is among `suivantes`.
  int Avec(Graphies suivantes) const { return A(1, suivantes) ? 2 : 1; }

  Son SonCourant() const {
    // Vowels, Y among them, count only at the head of the word, so "bat" and "bet" both give "PT".
    if (Voyelle(0)) return {EstPremiere() ? "A" : "", 1};
    switch (texte_[position_]) {
      case 'B':
        return {"P", Avec({"B"})};
      case 'C':
        return SonDeC();
      case 'D':
        return SonDeD();
      case 'F':
        return {"F", Avec({"F"})};
      case 'G':
        return SonDeG();
      case 'H':
        // The H takes the vowel after it as well, which loses nothing, since a vowel inside a word
        // is silent.
        return (EstPremiere() || Voyelle(-1)) && Voyelle(1) ? Son("H", 2) : Son("", 1);
      case 'J':
        return SonDeJ();
      case 'K':
        return {"K", Avec({"K"})};
      case 'L':
        return SonDeL();
      case 'M':
        return {"M", A(-1, {"UMB"}) && (EstDerniere(1) || A(2, {"ER"})) ? 2 : Avec({"M"})};  // "dumb"
      case 'N':
        return {"N", Avec({"N"})};
      case 'P':
        return A(1, {"H"}) ? Son("F", 2) : Son("P", Avec({"P", "B"}));
      case 'Q':
        return {"K", Avec({"Q"})};
      case 'R':
        return SonDeR();
      case 'S':
        return SonDeS();
      case 'T':
        return SonDeT();
      case 'V':
        return {"F", Avec({"V"})};
      case 'W':
        return SonDeW();
      case 'X':
        return SonDeX();
      case 'Z':
        return SonDeZ();
      default:
        return {"", 1};
    }
  }

  Son SonDeC() const {
    if (position_ > 1 && !Voyelle(-2) && A(-1, {"ACH"}) && (!A(2, {"I", "E"}) || A(-2, {"BACHER", "MACHER"}))) {
      return {"K", 2};
    }
    if (EstPremiere() && A(0, {"CAESAR"})) return {"S", 2};
    if (A(0, {"CH"})) return SonDeCh();
    if (A(0, {"CZ"}) && !A(-2, {"WICZ"})) return {"S", "X", 2};
    if (A(1, {"CIA"})) return {"X", 3};  // "focaccia"
    if (A(0, {"CC"}) && !(EstPremiere(-1) && Debute({"M"}))) {
      if (!A(2, {"I", "E", "H"}) || A(2, {"HU"})) return {"K", 2};
      // "accident" and "success" keep both sounds, K then S; other words with CC before I, E or H
      // get the single X.
      const bool commeAccident = (EstPremiere(-1) && A(-1, {"A"})) || A(-1, {"UCCEE", "UCCES"});
      return {commeAccident ? "KS" : "X", 3};
    }
    if (A(1, {"K", "G", "Q"})) return {"K", 2};
    if (A(1, {"I", "E", "Y"})) return {"S", A(1, {"IO", "IE", "IA"}) ? "X" : "S", 2};
    if (A(1, {" C", " Q", " G"})) return {"K", 3};
    return {"K", A(1, {"CE", "CI"}) ? 1 : Avec({"C"})};
  }

  Son SonDeCh() const {
    if (A(0, {"CHIA"})) return {"K", 2};
    if (!EstPremiere() && A(0, {"CHAE"})) return {"K", "X", 2};
    const bool grec = EstPremiere() && A(1, {"HARAC", "HARIS", "HOR", "HYM", "HEM"}) && !Debute({"CHORE"});
    const bool devantConsonne =
        (EstPremiere() || A(-1, {"A", "O", "U", "E"})) && A(2, {"L", "R", "N", "M", "B", "H", "F", "V", "W", " "});
    if (grec || devantConsonne || EstGermanique() || A(-2, {"ORCHES", "ARCHIT", "ORCHID"}) || A(2, {"T", "S"})) {
      return {"K", 2};
    }
    if (EstPremiere()) return {"X", 2};
    return {Debute({"MC"}) ? "K" : "X", "K", 2};
  }

  Son SonDeD() const {
    if (A(1, {"G"})) return A(2, {"I", "E", "Y"}) ? Son("J", 3) : Son("TK", 2);  // "edge", "Edgar"
    return {"T", Avec({"T", "D"})};
  }

  Son SonDeG() const {
    if (A(1, {"H"})) return SonDeGh();
    if (A(1, {"N"})) {
      if (EstSlavoGermanique()) return {"KN", 2};
      if (EstPremiere(-1) && Voyelle(-1)) return {"KN", "N", 2};
      return {A(2, {"EY"}) ? "KN" : "N", "KN", 2};
    }
    if (A(1, {"LI"}) && !EstSlavoGermanique()) return {"KL", "L", 2};
    if (EstPremiere() && A(1, {"Y", "ES", "EP", "EB", "EL", "EY", "IB", "IL", "IN", "IE", "EI", "ER"})) {
      return {"K", "J", 2};
    }
    if (A(1, {"ER", "Y"}) && !Debute({"DANGER", "RANGER", "MANGER"}) && !A(-1, {"E", "I", "RGY", "OGY"})) {
      return {"K", "J", 2};
    }
    if (A(1, {"E", "I", "Y"}) || A(-1, {"AGGI", "OGGI"})) {
      if (EstGermanique() || A(1, {"ET"})) return {"K", 2};
      return {"J", A(1, {"IER "}) ? "J" : "K", 2};
    }
    return {"K", Avec({"G"})};
  }

  Son SonDeGh() const {
    if (EstPremiere()) return {A(2, {"I"}) ? "J" : "K", 2};
    if (!Voyelle(-1)) return {"K", 2};
    // Must come before the F rule: in "through" the H four letters back silences GH, though the U
    // before it and the R three back would otherwise give F.
    if (A(-2, {"B", "H", "D"}) || A(-3, {"B", "H", "D"}) || A(-4, {"B", "H"})) return {"", 2};  // "bough"
    if (A(-1, {"U"}) && A(-3, {"C", "G", "L", "R", "T"})) return {"F", 2};                      // "laugh"
    return {A(-1, {"I"}) ? "" : "K", 2};
  }

  Son SonDeJ() const {
    if (Debute({"SAN "}) || (EstPremiere() && A(0, {"JOSE "}))) return {"H", 1};
    if (A(0, {"JOSE"})) return {"J", "H", 1};
    const int lettres = Avec({"J"});
    if (EstPremiere()) return {"J", "A", lettres};
    if (Voyelle(-1) && !EstSlavoGermanique() && A(1, {"A", "O"})) return {"J", "H", lettres};
    if (EstDerniere()) return {"J", "", lettres};
    return {A(1, {"L", "T", "K", "S", "N", "M", "B", "Z"}) || A(-1, {"S", "K", "L"}) ? "" : "J", lettres};
  }

  Son SonDeL() const {
    // Tests the last letters of the whole word, wherever the L stands. In a word of one letter the
    // first offset is -1, which ChaineEnPosition refuses.
    const bool finEspagnole =
        ChaineEnPosition(longueur_ - 2, {"AS", "OS"}) || ChaineEnPosition(longueur_ - 1, {"A", "O"});
    const bool espagnol = (EstDerniere(2) && A(-1, {"ILLO", "ILLA", "ALLE"})) || (finEspagnole && A(-1, {"ALLE"}));
    return {"L", espagnol ? "" : "L", Avec({"L"})};
  }

  Son SonDeR() const {
    // "happier" gives "HP" and "HPR": the primary key drops the final R, the secondary keeps it.
    const bool francais = EstDerniere() && !EstSlavoGermanique() && A(-2, {"IE"}) && !A(-4, {"ME", "MA"});
    return {francais ? "" : "R", "R", Avec({"R"})};
  }

  Son SonDeS() const {
    if (A(-1, {"ISL", "YSL"})) return {"", 1};
    if (EstPremiere() && A(0, {"SUGAR"})) return {"X", "S", 1};
    if (A(1, {"H"})) return {A(1, {"HEIM", "HOEK", "HOLM", "HOLZ"}) ? "S" : "X", 2};
    if (A(1, {"IO", "IA"})) return {"S", EstSlavoGermanique() ? "S" : "X", 3};
    if ((EstPremiere() && A(1, {"M", "N", "L", "W"})) || A(1, {"Z"})) return {"S", "X", Avec({"Z"})};
    if (A(1, {"CH"})) {
      if (A(3, {"ER", "EN"})) return {"X", "SK", 3};
      if (A(3, {"OO", "UY", "ED", "EM"})) return {"SK", 3};  // "school"
      // "schmidt" gives "XMT" and "SMT", "smith" gives "SM0" and "XMT"; the shared "XMT" puts them
      // at distance 0.
      return {"X", EstPremiere() && !Voyelle(3) && !A(3, {"W"}) ? "S" : "X", 3};
    }
    if (A(1, {"C"})) return {A(2, {"I", "E", "Y"}) ? "S" : "SK", 3};
    return {EstDerniere() && A(-2, {"AI", "OI"}) ? "" : "S", "S", Avec({"S"})};
  }

  Son SonDeT() const {
    if (A(1, {"ION", "IA", "CH"})) return {"X", 3};
    // For "TTH" the two letters used up are both T; the H left over follows a consonant and adds
    // nothing.
    if (A(1, {"H", "TH"})) return {A(2, {"OM", "AM"}) || EstGermanique() ? "T" : "0", "T", 2};
    return {"T", Avec({"T", "D"})};
  }

  Son SonDeW() const {
    if (A(1, {"R"})) return {"R", 2};
    if (EstPremiere() && A(0, {"WICZ", "WITZ"})) return {"ATS", "FFX", 4};
    if (EstPremiere() && Voyelle(1)) return {"A", "F", 1};
    if (EstPremiere() && A(1, {"H"})) return {"A", 1};
    if ((EstDerniere() && Voyelle(-1)) || A(-1, {"EWSKI", "EWSKY", "OWSKI", "OWSKY"}) || Debute({"SCH"})) {
      return {"", "F", 1};
    }
    return A(0, {"WICZ", "WITZ"}) ? Son("TS", "FX", 4) : Son("", 1);
  }

  Son SonDeX() const {
    if (EstPremiere()) return {"S", 1};
    return {EstDerniere() && A(-2, {"AU", "OU"}) ? "" : "KS", Avec({"C", "X"})};  // "Bordeaux"
  }

  Son SonDeZ() const {
    if (A(1, {"H"})) return {"J", 2};
    const bool ts = A(1, {"ZO", "ZI", "ZA"}) || (EstSlavoGermanique() && !EstPremiere() && !A(-1, {"T"}));
    return {"S", ts ? "TS" : "S", Avec({"Z"})};
  }

  std::string texte_;
  int longueur_;
  int position_ = 0;
};

ChaineN NormaliseLettres(Vue mot) { return ChaineN(mot).EnleveCarNonAlpha().Minusculise(); }

ChaineN EnleveLettresRedoublees(ChaineN mot) {
  // Shortens each run of the same letter to one; unique only moves the kept letters forward, so
  // the tail has to be erased.
  mot.erase(std::unique(mot.begin(), mot.end()), mot.end());
  return mot;
}

}  // namespace

std::array<std::string, 2> DoubleMetaphone(std::string_view mot) { return Transcripteur(mot).Cles(); }

int DistanceEdition(std::string_view a, std::string_view b) {
  const std::size_t largeur = b.size() + 1;
  // One flat table, row i for the first i characters of a and column j for the first j of b. It
  // has at least one cell, so back() is valid even for two empty strings.
  std::vector<int> couts((a.size() + 1) * largeur);
  const auto cout = [&](std::size_t i, std::size_t j) -> int& { return couts[i * largeur + j]; };
  for (std::size_t i = 0; i <= a.size(); ++i) {
    for (std::size_t j = 0; j <= b.size(); ++j) {
      if (i == 0 || j == 0) {
        // Against an empty prefix the cost is the length of the other prefix.
        cout(i, j) = static_cast<int>(i + j);
        continue;
      }
      cout(i, j) = std::min({cout(i - 1, j - 1) + (a[i - 1] != b[j - 1]), cout(i, j - 1) + 1, cout(i - 1, j) + 1});
      // An exchange of neighbours costs 1 when both letters match crosswise: "ABC" to "ACB" is 1,
      // not 2. The bound leaves out the first two letters, so "AB" to "BA" stays 2.
      if (i > 2 && j > 2) {
        cout(i, j) = std::min(cout(i, j), cout(i - 2, j - 2) + 1 + (a[i - 1] != b[j - 2]) + (a[i - 2] != b[j - 1]));
      }
    }
  }
  return couts.back();
}

int DistancePhonetique(Vue mot, Vue suggestion) {
  const ChaineN a = NormaliseLettres(mot), b = NormaliseLettres(suggestion);
  // A doubled letter can change the key: "accident" gives "AKSTNT" and "acident" "ASTNT", a
  // distance of 1 that this return makes 0. The length test keeps out words that differ by more
  // than one repeated letter.
  if (std::abs(a.Longueur() - b.Longueur()) == 1 && EnleveLettresRedoublees(a) == EnleveLettresRedoublees(b)) return 0;
  const auto [a1, a2] = DoubleMetaphone(VersUtf8(a));
  const auto [b1, b2] = DoubleMetaphone(VersUtf8(b));
  // The secondary keys hold other readings of the same letters, so a match between any two keys is
  // enough for 0.
  return std::min({DistanceEdition(a1, b1), DistanceEdition(a1, b2), DistanceEdition(a2, b1), DistanceEdition(a2, b2)});
}

}  // namespace parlix
