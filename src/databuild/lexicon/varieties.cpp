// Pairs the national spellings of a word, and says which countries use which form.
#include "databuild/lexicon/stages.h"

namespace parlix::databuild {
namespace {

using std::string;
using std::string_view;

// What the other countries write, and what Americans write in its place.
constexpr std::pair<string_view, string_view> kCorrespondences[] = {
    {"our", "or"},     {"is", "iz"},       {"ys", "yz"},      {"tre", "ter"},   {"bre", "ber"},      {"gre", "ger"},
    {"cre", "cer"},    {"chre", "cher"},   {"ae", "e"},       {"oe", "e"},      {"ll", "l"},         {"l", "ll"},
    {"ogue", "og"},    {"ence", "ense"},   {"amme", "am"},    {"grey", "gray"}, {"plough", "plow"},  {"oul", "ol"},
    {"sulph", "sulf"}, {"scept", "skept"}, {"eable", "able"}, {"pp", "p"},      {"gement", "gment"}, {"oeuvr", "euver"},
};

Varietes PreferredIn(const Evidence& evidence, string_view spelling) {
  return ValueOf(evidence.spellings, spelling).preferredIn;
}

// Applies one correspondence, or two ("colourise").
Entry* FindAmericanSpelling(const Evidence& evidence, const Lexicon& lexicon, const string& spelling,
                            Categorie category, int changesLeft) {
  // The first match in table order wins. "colourise" becomes "colorise" by the first pair; if that
  // is no American entry, the second change turns it into "colorize".
  for (const auto& [other, american] : kCorrespondences) {
    // Each place is tried on a fresh copy, so one step changes one occurrence. Moving on by a
    // single byte also finds overlapping matches.
    for (auto at = spelling.find(other); at != string::npos; at = spelling.find(other, at + 1)) {
      const string changed = string(spelling).replace(at, other.size(), american);
      Entry* entry = lexicon.Find(changed, category);
      // It is not enough that the changed spelling exists: it must have the same category and be
      // preferred in the United States.
      if (entry && OntUnBitCommun(PreferredIn(evidence, changed), Varietes::EtatsUnis)) return entry;
      // Just these two pairs may lead to a second change, and the falling counter ends the
      // recursion.
      if (changesLeft > 1 && (other == "our" || other == "ae")) {
        if (Entry* further = FindAmericanSpelling(evidence, lexicon, changed, category, changesLeft - 1))
          return further;
      }
    }
  }
  return nullptr;
}

// Shares the countries among rival spellings. Each keeps those that prefer it; a country that prefers none, and a
// spelling that none prefers, fall back on what is tolerated, then on everything.
std::vector<Varietes> ShareVarieties(const Evidence& evidence, const std::vector<string_view>& rivals) {
  // Stays parallel to `rivals`: callers match the shares to their spellings by index.
  std::vector<Varietes> shares;
  Varietes unserved = Varietes::Toutes;
  for (string_view rival : rivals) {
    const ListedSpelling& listed = ValueOf(evidence.spellings, rival);
    Varietes share = listed.preferredIn != Varietes::Aucune ? listed.preferredIn : listed.toleratedIn;
    if (share == Varietes::Aucune) share = Varietes::Toutes;
    shares.push_back(share);
    unserved = AvecBits(unserved, share, false);
  }
  // Countries that no rival claimed go to all of them. If one spelling holds the United States and
  // another Britain, every remaining country accepts both.
  for (Varietes& share : shares) share |= unserved;
  return shares;
}

Varietes Common(Varietes a, Varietes b) { return static_cast<Varietes>(static_cast<int>(a) & static_cast<int>(b)); }

// "traveled" and "travelled", "learned" and "learnt". Answers the inflections that have rivals.
ListeNosFlexions ShareInflections(const Evidence& evidence, std::vector<Form>& forms) {
  ListeNosFlexions contested;
  for (Flexion inflection :
       {Flexion::Pluriel, Flexion::TroisiemeSing, Flexion::Passe, Flexion::ParticipePasse, Flexion::ParticipePresent}) {
    std::vector<Form*> rivals;
    std::vector<string_view> spellings;
    for (Form& form : forms) {
      if (!form.inflections.Contient(inflection)) continue;
      rivals.push_back(&form);
      spellings.push_back(form.spelling);
    }
    // A lone form has nothing to share and keeps the varieties of its spelling.
    if (rivals.size() < 2) continue;
    contested.Ajoute(inflection);
    const std::vector<Varietes> shares = ShareVarieties(evidence, spellings);
    for (std::size_t i = 0; i < rivals.size(); ++i) {
      // Narrows what AssignVarieties has already set, so a form never gains a country that its
      // spelling lacks. If nothing would remain, the old value stays; the first form of the group
      // is not narrowed at all.
      const Varietes both = Common(rivals[i]->varieties, shares[i]);
      if (both != Varietes::Aucune && rivals[i] != &forms.front()) rivals[i]->varieties = both;
    }
  }
  return contested;
}

}  // namespace

void MergeNationalSpellings(const Evidence& evidence, Lexicon& lexicon) {
  for (Entry* entry : lexicon.Entries()) {
    const string spelling = entry->Lemma();
    // Borrowed words may drop their accents: "entree".
    const string plain = sdd::VersUtf8(sdd::SansAccents(sdd::DepuisUtf8(spelling)));
    if (plain != spelling && !entry->isRemoved && !entry->isListed && !HasCapital(spelling) &&
        lexicon.FindAll(plain).empty())
      lexicon.AddSpelling(*entry, plain);

    const ListedSpelling& listed = ValueOf(evidence.spellings, spelling);
    // The spelling is known to some country but not preferred in the United States. One that
    // Americans merely tolerate still qualifies.
    const bool isNational = (listed.preferredIn | listed.toleratedIn) != Varietes::Aucune &&
                            !OntUnBitCommun(listed.preferredIn, Varietes::EtatsUnis);
    if (!isNational || entry->isRemoved) continue;
    Entry* american = FindAmericanSpelling(evidence, lexicon, spelling, entry->category, 2);
    // The entry may itself be found under an American spelling that it already has, and must not
    // be merged with itself.
    if (american && american != entry) lexicon.AddSpelling(*american, spelling);
  }
}

void AssignVarieties(const Evidence& evidence, Lexicon& lexicon) {
  for (Entry* entry : lexicon.Entries()) {
    // One share for each spelling of the entry; forms[i] holds the inflected forms of
    // spellings[i], so the same index serves both.
    const std::vector<Varietes> shares = ShareVarieties(evidence, {entry->spellings.begin(), entry->spellings.end()});
    if (entry->spellings.size() > 1) entry->Give(Propriete::AUneVarianteCanonique);
    for (std::size_t i = 0; i < entry->forms.size(); ++i) {
      // Must be done for the whole group before ShareInflections, which intersects with these
      // values.
      for (Form& form : entry->forms[i]) form.varieties = shares[i];
      const ListeNosFlexions contested = ShareInflections(evidence, entry->forms[i]);
      if (contested.EstVide()) continue;
      // An entry gets one of the two marks for each group of forms; a contested plural takes
      // precedence over the verb inflections.
      entry->Give(contested.Contient(Flexion::Pluriel) ? Propriete::AUneVarianteFlexPluriel
                                                       : Propriete::AUneVarianteFlexVerbe);
    }
  }
}

}  // namespace parlix::databuild
