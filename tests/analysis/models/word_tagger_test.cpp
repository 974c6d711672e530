// The tagger's rules, on a lexicon of a few words.
#include "analysis/models/word_tagger.h"

#include <gtest/gtest.h>

#include "databuild/training/tagger_model.h"
#include "platform/tools/exceptions.h"

namespace parlix {
namespace {

std::string Compile(std::vector<ChaineN> reglesLexicales, std::vector<ChaineN> reglesContextuelles) {
  const databuild::TagLexicon lexique = {{u"the", {Tag::DT}},
                                         {u"dogs", {Tag::NNS}},
                                         {u"cat", {Tag::NN}},
                                         {u"bark", {Tag::NN, Tag::VB}},
                                         {u"run", {Tag::NN, Tag::VB, Tag::VBP}},
                                         {u"happy", {Tag::JJ}}};
  return databuild::TaggerModel{lexique, std::move(reglesLexicales), std::move(reglesContextuelles)}.Compile();
}

std::string Tags(EtiqueteurMots& etiqueteur, Vue texte) {
  std::string noms;
  for (Tag tag : etiqueteur.Etiquette(Jetonise(texte, u' ')))
    noms += (noms.empty() ? "" : " ") + VersUtf8(DonneNomTag(tag));
  return noms;
}

std::string Tags(const std::string& octets, Vue texte) {
  const DonneesTagueurBrill donnees{FluxEntree(octets)};
  EtiqueteurMots etiqueteur(donnees);
  return Tags(etiqueteur, texte);
}

TEST(WordTagger, GuessesUnknownWordsFromTheirSpelling) {
  const std::tuple<Vue, Vue, std::string_view> cas[] = {
      {u"zz hassuf 2 JJ x", u"Emu Ému emu cat", "NNP NN NN NN"},
      {u"un deletepref 2 JJ x", u"unhappy unzip", "JJ NN"},
      {u"un haspref 2 JJ x", u"unhappy unzip", "JJ NN"},
      {u"NN un fhaspref 2 JJ x", u"unhappy unzip", "JJ JJ"},
      {u"s deletesuf 1 NNS x", u"cats rats", "NNS NN"},
      {u"NN ly fhassuf 2 RB x", u"madly Italy", "RB NNP"},
      {u"s addsuf 1 VB x", u"dog rat", "VB NN"},
      {u"0123456789 char CD x", u"a4 b", "CD NN"},
  };
  for (const auto& [regle, texte, tags] : cas) EXPECT_EQ(Tags(Compile({regle}, {}), texte), tags) << VersUtf8(regle);
}

TEST(WordTagger, CorrectsTagsFromTheirContext) {
  const std::tuple<std::vector<ChaineN>, Vue, std::string_view> cas[] = {
      // Only to a tag that the lexicon, or the spelling of an unknown word, allows.
      {{u"NN VB tag-1 NNS"}, u"dogs bark dogs cat dogs zorb", "NNS VB NNS NN NNS VB"},
      {{u"NN VBG tag-1 DT"}, u"the zorb the zorbing the zo", "DT NN DT VBG DT VBG"},
      {{u"NN VB tag-1 STAART"}, u"bark bark", "VB NN"},
      {{u"NN VB word bark"}, u"bark bark", "VB NN"},
      {{u"NN VB word+1..2 the"}, u"bark bark bark the bark", "NN VB VB DT NN"},
      {{u"NN VB word,tag+2 bark JJ"}, u"bark bark cat happy", "NN VB NN JJ"},
      // A change is seen by the next rule, and by the same rule further on.
      {{u"NN VB tag-1 NNS", u"NN VB tag-1 VB"}, u"dogs bark bark bark", "NNS VB VB VB"},
      {{u"NN VB tag-1 VB", u"NN VB tag-1 NNS"}, u"dogs bark bark", "NNS VB NN"},
  };
  for (const auto& [regles, texte, tags] : cas)
    EXPECT_EQ(Tags(Compile({}, regles), texte), tags) << VersUtf8(regles[0]);
}

// Rules find their words by tag, sixty-four words at a time: a change near and past that edge is seen further on, by
// the same rule and by the next.
TEST(WordTagger, CorrectsTheEndOfALongSentenceAsThatOfAShortOne) {
  const std::string octets = Compile({}, {u"NN VB tag-1 NNS", u"NN VB tag-1 VB", u"VB VBP tag-1 NNS"});
  for (int debut : {0, 58, 59, 60, 61, 62, 63, 64, 130}) {
    ChaineN texte;
    std::string tags;
    for (int i = 0; i < debut; ++i) {
      texte += u"the ";
      tags += "DT ";
    }
    EXPECT_EQ(Tags(octets, texte + u"dogs bark bark bark cat dogs run"), tags + "NNS VB VB VB NN NNS VBP") << debut;
  }
}

TEST(WordTagger, APersonalWordKeepsItsTagUntilItIsRemoved) {
  const std::string octets = Compile({}, {u"NN VB tag-1 NNS", u"JJ VB tag-1 NNS"});
  const DonneesTagueurBrill donnees{FluxEntree(octets)};
  std::optional<Tag> impose = Tag::JJ;
  EtiqueteurMots etiqueteur(donnees, [&](Vue mot) { return mot == u"bark" ? impose : std::nullopt; });
  EXPECT_EQ(Tags(etiqueteur, u"dogs bark"), "NNS JJ");
  impose.reset();
  etiqueteur.Reinitialise();
  EXPECT_EQ(Tags(etiqueteur, u"dogs bark"), "NNS VB");
}

TEST(WordTagger, RefusesMalformedRulesAtLoadingAndUnknownTagsWhenRead) {
  const std::string sain = Compile({}, {});
  for (const std::string& octets :
       {Compile({u"ly hassuf"}, {}), Compile({u"ly hassuf 2 XX x"}, {}), Compile({u"XX ly fhassuf 2 RB x"}, {}),
        Compile({}, {u"NN XX tag-1 DT"}), Compile({}, {u"NN VB tag-1,tag+1 DT"}), sain.substr(0, sain.size() - 1)}) {
    EXPECT_THROW(DonneesTagueurBrill{FluxEntree(octets)}, exceptions::TableNonValide);
  }
  // The file ends with the tags of its last word, "the": one byte, the place of DT among the names of tags. The
  // other words are still read, and the full check finds the damaged one.
  std::string tagInconnu = sain;
  tagInconnu.back() = '\x7f';
  const DonneesTagueurBrill donnees{FluxEntree(tagInconnu)};
  EXPECT_TRUE(donnees.LisTagsLexique(u"cat").has_value());
  EXPECT_THROW(donnees.LisTagsLexique(u"the"), exceptions::TableNonValide);
  EXPECT_THROW(donnees.VerifieChaqueMot(), exceptions::TableNonValide);
  EXPECT_NO_THROW(DonneesTagueurBrill{FluxEntree(sain)}.VerifieChaqueMot());
}

}  // namespace
}  // namespace parlix
