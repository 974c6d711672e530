// What the compiled dictionary must, and must not, say about English.
#include <gtest/gtest.h>
#include <malloc.h>

#include "dictionary/codes/predefined_word.h"
#include "dictionary/form.h"
#include "dictionary/indefinite_article.h"
#include "dictionary/search/dictionary_search.h"

namespace parlix {
namespace {

// Returns the first form of mot in the category asked for, or its first form of any kind when
// categorie is Nulle. The result is null when nothing matches, so some tests below use it directly
// as a yes or no, and those that read the form check it first.
FormeDico Forme(Vue mot, Categorie categorie = Categorie::Nulle) {
  for (const FormeDico& forme : ChercheFormes(mot, rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales)) {
    if (categorie == Categorie::Nulle || forme->DonneCategorie() == categorie) return forme;
  }
  return nullptr;
}

// Each value from 0 to kNbMotsPredefinis - 1 is cast to Mot, so the enumeration has to stay dense.
// A value whose key leads to no form fails here, and so does one whose form is not canonical.
TEST(DictionaryContent, ResolvesEveryPredefinedWord) {
  for (int i = 0; i < kNbMotsPredefinis; ++i) {
    const FormeDico& forme = DonneFormePredefinie(Mot(i));
    EXPECT_TRUE(forme && forme->EstFormeCanonique()) << VersUtf8(DonneCleFormePredefinie(Mot(i)).mot);
  }
}

// Both lists depend on the exact characters. The contraction with the curved apostrophe must be
// found and the one with the straight apostrophe must not, and english or paris without a capital
// counts as a fault.
TEST(DictionaryContent, KnowsWordsButNotFaultyForms) {
  for (Vue mot : {u"smartphones", u"blogged", u"colourful", u"entree", u"nonviolent", u"well-known", u"isn’t", u"etc.",
                  u"iPhone", u"Nairobi", u"Brazilians", u"Gonzalez", u"kWh"}) {
    EXPECT_TRUE(Forme(mot)) << VersUtf8(mot);
  }
  for (Vue mot : {u"teached", u"childs", u"informations", u"sheeps", u"stoped", u"gooder", u"payed", u"alot", u"thats",
                  u"wich", u"I'll", u"icecream", u"english", u"french", u"paris", u"monday"}) {
    EXPECT_FALSE(Forme(mot)) << VersUtf8(mot);
  }
}

TEST(DictionaryContent, LeavesOutRareReadings) {
  for (Vue mot : {u"a", u"in", u"have", u"was", u"has", u"see", u"think"}) {
    EXPECT_FALSE(Forme(mot, Categorie::Noun)) << VersUtf8(mot);
  }
  for (Vue mot : {u"people", u"car", u"friend", u"out"}) EXPECT_FALSE(Forme(mot, Categorie::Verb)) << VersUtf8(mot);
}

// pays may be left out of a row and is then Aucune. An empty attendu means that no such form
// exists, as for the plural of advice. A variety, where given, outweighs the spelling looked up:
// colour in the plural for EtatsUnis gives colors.
TEST(DictionaryContent, Inflects) {
  using enum Categorie;
  const struct {
    Vue mot;
    Categorie categorie;
    Flexion flexion;
    Vue attendu;
    Varietes pays = Varietes::Aucune;
  } cas[] = {
      {u"city", Noun, Flexion::Pluriel, u"cities"},
      {u"fireman", Noun, Flexion::Pluriel, u"firemen"},
      {u"larva", Noun, Flexion::Pluriel, u"larvae"},
      {u"advice", Noun, Flexion::Pluriel, u""},
      {u"these", Deter, Flexion::Base, u"this"},
      {u"rewrite", Verb, Flexion::ParticipePasse, u"rewritten"},
      {u"welcome", Verb, Flexion::Passe, u"welcomed"},
      {u"prefer", Verb, Flexion::Passe, u"preferred"},
      {u"offer", Verb, Flexion::Passe, u"offered"},
      {u"panic", Verb, Flexion::ParticipePresent, u"panicking"},
      {u"undergo", Verb, Flexion::TroisiemeSing, u"undergoes"},
      {u"late", Adj, Flexion::Superlatif, u"latest"},
      {u"useful", Adj, Flexion::Comparatif, u"more useful"},
      {u"travel", Verb, Flexion::Passe, u"traveled", Varietes::EtatsUnis},
      {u"travel", Verb, Flexion::Passe, u"travelled", Varietes::RoyaumeUni},
      {u"colour", Noun, Flexion::Pluriel, u"colors", Varietes::EtatsUnis},
      {u"organize", Verb, Flexion::Base, u"organise", Varietes::RoyaumeUni},
      {u"organise", Verb, Flexion::Base, u"organize", Varietes::Oxford},
  };
  for (const auto& c : cas) {
    const FormeDico forme = Forme(c.mot, c.categorie);
    // Stops the test at a word the dictionary lacks, because the next line reads through the
    // pointer.
    ASSERT_TRUE(forme) << VersUtf8(c.mot);
    EXPECT_EQ(VersUtf8(forme->DonnePremiereFormeFlechie(c.flexion, c.pays)), VersUtf8(c.attendu));
  }
}

TEST(DictionaryContent, DerivesProperties) {
  const struct {
    Vue mot;
    Propriete a, nAPas;
  } noms[] = {
      {u"furniture", Propriete::NonComptable, Propriete::Comptable},
      {u"nitrogen", Propriete::NonComptable, Propriete::Comptable},
      {u"bottle", Propriete::Comptable, Propriete::NonComptable},
      {u"plumber", Propriete::Humain, Propriete::NonComptable},
      {u"Norwegian", Propriete::Habitant, Propriete::NomDeFamille},
  };
  for (const auto& nom : noms) {
    const FormeDico forme = Forme(nom.mot, Categorie::Noun);
    EXPECT_TRUE(forme && forme->APropriete(nom.a) && !forme->APropriete(nom.nAPas)) << VersUtf8(nom.mot);
  }
}

// The sound decides, not the letter: one and university take a, hour and MBA take an. Herb is left
// open, since its h is silent for some speakers and sounded for others.
TEST(DictionaryContent, KnowsTheFirstSound) {
  const auto article = [](Vue mot) { return DonneAOuAnPourMot(mot, Forme(mot).get()); };
  // Capitals the dictionary lacks, or reads both ways, are settled where spelling them out and reading them agree
  // ("JSON", "OKR") or where they cannot be read ("NDA", "HR").
  for (Vue mot :
       {u"university", u"European", u"one", u"house", u"NATO", u"UFO", u"unicellular", u"JSON", u"YAML", u"GQL"}) {
    EXPECT_EQ(article(mot), ChoixAOuAn::A) << VersUtf8(mot);
  }
  for (Vue mot : {u"hour", u"honorable", u"umbrella", u"unimportant", u"MBA", u"X-ray", u"Oxford", u"NDA", u"MLA",
                  u"HR", u"OKR", u"IDE"}) {
    EXPECT_EQ(article(mot), ChoixAOuAn::An) << VersUtf8(mot);
  }
  // "a SKA band" or spelt; "a EULA" but "an EU law"; a longer word may be read by its writer.
  for (Vue mot : {u"herb", u"SKA", u"EUW", u"NBOX"}) EXPECT_EQ(article(mot), ChoixAOuAn::Indetermine) << VersUtf8(mot);
}

// The dictionary keeps every key that a text led to, tens of thousands after a long one: what each costs is most of
// what memory grows by as a text is read.
TEST(DictionaryContent, KeepsADecodedKeyInAFewHundredBytes) {
  const rdico::RechercheDicoGrimoireAnglais& dico = PreteRechercheDicoGrimoire();
  const std::uint32_t nombre = dico.DonneAutomate().NombreDeFormes();
  // Keys spread through the dictionary, beyond those the other tests read.
  constexpr std::uint32_t kPas = 37;
  // Taken after the dictionary has been obtained and its size read, so that what those two calls
  // allocate is not counted.
  const std::size_t avant = mallinfo2().uordblks;
  std::size_t cles = 0, formes = 0;
  // Starts a third of the way in and takes one number in 37, up to 4000 keys or the end of the
  // dictionary, whichever comes first. No number comes twice, so each turn asks for another key.
  for (std::uint32_t no = nombre / 3; no < nombre && cles < 4000; no += kPas, ++cles) {
    formes += dico.DonneFormesPourNoCle(no).size();
  }
  // uordblks is the number of heap bytes in use, by glibc's own count. The subtraction is
  // unsigned: a heap that had shrunk would wrap to a huge number and fail the limit below.
  const double parCle = static_cast<double>(mallinfo2().uordblks - avant) / static_cast<double>(cles);
  ASSERT_GT(formes, cles);
  RecordProperty("bytes_per_key", static_cast<int>(parCle));
  std::printf("%zu keys, %zu forms: %.0f bytes a key\n", cles, formes, parCle);
  EXPECT_LT(parCle, 360);
}

}  // namespace
}  // namespace parlix
