/*
 * Checks the path from a source's phones to what the user reads: phones become an internal
 * transcription, transcriptions are packed into an index of bytes, and a converter turns them into
 * IPA or a respelling. Small tables and a hand-made index pin the rules, then the compiled data
 * and whole commands are tried on real words. The settings are shared state: tests that need the
 * British variety switch to it midway, so the order of their expectations matters.
 */
#include "phonetics/phonetics.h"

#include <gmock/gmock.h>

#include "databuild/phonetics/transcription.h"
#include "dictionary/form.h"
#include "platform/tools/exceptions.h"
#include "settings/settings.h"
#include "support/program.h"

namespace parlix::dicophono {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Phonetics : public testing::Test {
 protected:
  static void PasseAuRoyaumeUni() { ReglagesCourants().Mets(Cle::Variete, VarieteNationale::Oxford); }
  // Runs after a failed assertion too, so a switch to Oxford does not leak into the next test.
  void TearDown() override { ReglagesCourants().InitialiseValeursReglages(); }

  static std::vector<std::string> Graphies(const std::vector<MotPhonetique>& mots) {
    std::vector<std::string> graphies;
    for (const MotPhonetique& mot : mots) graphies.push_back(VersUtf8(mot.phonetisation.graphie));
    return graphies;
  }

  // The transcriptions shown in the compiled data, the usual one first.
  static std::vector<std::string> Transcriptions(Vue mot, Categorie categorie) {
    // The word number picks the entry and the spelling picks the form within it. Readings from
    // several forms of one category are not merged, so a repeated one shows up when the whole list
    // is compared.
    std::vector<std::string> transcriptions;
    for (const FormeDico& forme : ChercheFormes(mot)) {
      if (forme->DonneCategorie() != categorie) continue;
      for (const InfoPhonetisation& info : DonneIndexPhonetiqueEN().DonneInfosPhonetisation(forme->DonneNoMot(), mot)) {
        if (DonneUtilitairePhonetiqueEN()->EstPhonetisationAAfficher(info))
          transcriptions.push_back(VersUtf8(info.phonetique));
      }
    }
    return transcriptions;
  }
  // An empty string stands for no reading, since front() on an empty vector is undefined.
  static std::string Transcription(Vue mot, Categorie categorie) {
    const std::vector<std::string> transcriptions = Transcriptions(mot, categorie);
    return transcriptions.empty() ? std::string() : transcriptions.front();
  }

  // Held across a change of variety: IpaFollowsTheVariety gets both results through this one
  // reference, so the converter has to consult the setting when it converts.
  const ConvertisseurPhonetique& convertisseur = *DonneConvertisseurPhonetiqueAPA();
};

TEST_F(Phonetics, Respells) {
  // One sign is spelt by its neighbours: á is "eye" alone, "igh" after m and "ice" with a
  // following s. A main stress gives capitals and a dot gives a hyphen, so ˈpê.pe becomes
  // PAY-puhr; a secondary stress gives a tag instead.
  const std::pair<Vue, const char*> cas[] = {
      {u"ˈpê.pe", "PAY-puhr"},
      {u"á", "eye"},
      {u"má", "migh"},
      {u"ás", "ice"},
      {u"náts", "nights"},
      {u"tám", "time"},
      {u"ˈláklī", "LIKE’LEE"},
      {u"Táld", "chile’d"},
      {u"táð", "tigh’dh"},
      {u"kærī", "karree"},
      {u"ˈkæ.rī", "KA-ree"},
      {u"Tɪp", "chip"},
      {u"pɪT", "pitch"},
      {u"fæn", "fan"},
      {u"ɒf", "off"},
      {u"gʌm", "gum"},
      {u"gī", "ghee"},
      {u"ˈhá skul", "HIGH SSKOOL"},  // what is no phoneme is copied, also after the vowel of "eye"
      {u"ˌʌˈn", "<syllabe_sec>u</syllabe_sec>-N"},
  };
  for (const auto& [transcription, attendu] : cas)
    EXPECT_EQ(VersUtf8(convertisseur.DonnePrononciationFiguree(transcription)), attendu);
}

TEST_F(Phonetics, IpaFollowsTheVariety) {
  // What follows a sign counts: with the British variety, ɑ is ɑːɹ before ī but ɑː(ɹ) before b,
  // and ˈpê.pe ends in (ɹ) alone but in a full ɹ within this phrase.
  const Vue transcription = u"ˈpê.pe kɑī stɒp so kɑ.be";
  EXPECT_EQ(VersUtf8(convertisseur.DonneAPI(u"ˈpê.pe")), "ˈpeɪ.pəɹ");
  EXPECT_EQ(VersUtf8(convertisseur.DonneAPI(transcription)), "ˈpeɪ.pəɹ kɑːɹiː stɑːp soʊ kɑːɹ.bəɹ");
  PasseAuRoyaumeUni();
  EXPECT_EQ(VersUtf8(convertisseur.DonneAPI(u"ˈpê.pe")), "ˈpeɪ.pə(ɹ)");
  EXPECT_EQ(VersUtf8(convertisseur.DonneAPI(transcription)), "ˈpeɪ.pəɹ kɑːɹiː stɒp səʊ kɑː(ɹ).bə(ɹ)");

  // The call is made for what it leaves in the context, so it comes before phonemes is read; at(0)
  // throws if there is none.
  ContexteTraduction contexte = DonneUtilitairePhonetiqueEN()->CreeContexteTraduction(u"ɑ");
  convertisseur.DonneAPICaractere(contexte);
  EXPECT_EQ(convertisseur.DonneNotePhoneme(contexte.phonemes.at(0)->code).titre, u"Linking R");
}

TEST_F(Phonetics, TranscribesTheSourceForBothAccents) {
  // The digits in the phones are stresses: AA2 and IH1 put ˌ and ˈ at the start of their syllables
  // in ˌkɒm.pəˈzɪ.Sən. The spelling is passed along because phones do not settle everything: EH
  // before R gives æ in "marry" but ɛ in the American "secretary".
  const struct {
    Vue mot;
    const char *phones, *americain, *britannique;
  } cas[] = {
      {u"composition", "K AA2 M P AH0 Z IH1 SH AH0 N", "ˌkɒm.pəˈzɪ.Sən", "ˌkɒm.pəˈzɪ.Sən"},
      {u"father", "F AA1 DH ER0", "ˈfã.ðe", "ˈfã.ðe"},
      {u"extra", "EH1 K S T R AH0", "ˈɛk.strə", "ˈɛk.strə"},
      {u"marry", "M EH1 R IY0", "ˈmær.ī", "ˈmær.ī"},
      {u"around", "ER0 AW1 N D", "əˈrUnd", "əˈrUnd"},
      {u"pure", "P Y UH1 R", "ˈpjÿ", "ˈpjÿ"},
      {u"dog", "D AO1 G", "ˈdõg", "ˈdɒg"},
      {u"new", "N UW1", "ˈnu", "ˈnû"},
      {u"noon", "N UW1 N", "ˈnun", "ˈnun"},
      {u"hurry", "HH ER1 IY0", "ˈhè.ī", "ˈhʌr.ī"},
      {u"fertile", "F ER1 T AH0 L", "ˈfè.təl", "ˈfè.tál"},
      {u"secretary", "S EH1 K R AH0 T EH2 R IY0", "ˈsɛ.krəˌtɛr.ī", "ˈsɛ.krə.tə.rī"},
  };
  for (const auto& [mot, phones, americain, britannique] : cas) {
    EXPECT_EQ(VersUtf8(Transcribe(mot, phones, databuild::Accent::kAmerican)), americain);
    EXPECT_EQ(VersUtf8(Transcribe(mot, phones, databuild::Accent::kBritish)), britannique);
  }
}

TEST_F(Phonetics, IndexFindsWordsBySound) {
  // The outer position is the word number: 0 holds light and lights, 3 holds knight, which is
  // British only.
  const std::string octets =
      IndexDicoPhonetique::Compile({{{u"light", u"ˈlát", 1, kDeuxRegions}, {u"lights", u"ˈláts", 8, kDeuxRegions}},
                                    {{u"delight", u"dɪˈlát", 1, kDeuxRegions}},
                                    {{u"night", u"ˈnát", 1, kDeuxRegions}},
                                    {{u"knight", u"ˈnát", 1, kRoyaumeUni}},
                                    {{u"", u"ˈnæt", 1, kDeuxRegions}}},
                                   CodeHuffmanPhonetique());
  // Braces are needed: with parentheses this line would declare a function.
  const IndexDicoPhonetiqueEN index{FluxEntree(octets)};
  EXPECT_EQ(index.DonneInfosPhonetisation(0, u"lights").at(0).phonetique, u"ˈláts");
  // "lights" was compiled with 8, so asking for it with 1 finds nothing.
  EXPECT_TRUE(index.DonneInfosPhonetisation(0, u"lights", 1).empty());
  EXPECT_EQ(index.DonneInfosPhonetisation(4, u"any spelling").size(), 1u);
  EXPECT_TRUE(index.DonneInfosPhonetisation(5, u"light").empty());
  // Neither the word itself nor "lights" is a rhyme, and "knight" stays out until the variety
  // changes.
  EXPECT_THAT(Graphies(index.ChercheRimes(0, u"light")), ElementsAre("delight", "night"));
  EXPECT_THAT(Graphies(index.ChercheRimes(0, u"light", 2)), ElementsAre("delight"));
  // dɪˈlát has no dot: its stress mark alone parts the two syllables.
  EXPECT_THAT(Graphies(index.ChercheSelonNbSyllabes([](int n) { return n == 2; })), ElementsAre("delight"));
  PasseAuRoyaumeUni();
  EXPECT_THAT(Graphies(index.ChercheMotsPourPhonetique(u"ˈnát")), ElementsAre("night", "knight"));
  EXPECT_THAT(Graphies(index.ChercheRimes(0, u"light", 0, 1)), ElementsAre("delight"));
  // Cut data must be refused on construction, before any lookup.
  EXPECT_THROW(IndexDicoPhonetiqueEN(FluxEntree(std::string_view(octets).substr(0, octets.size() - 3))),
               exceptions::TableNonValide);
}

TEST_F(Phonetics, CompiledDataCoverTheDictionary) {
  const IndexDicoPhonetique& index = DonneIndexPhonetiqueEN();
  int couverts = 0;
  // Counts the words with at least one transcription. The threshold is a floor, so the dictionary
  // may grow; the exact count goes to the test report.
  for (std::uint32_t no = 0; no < index.NombreDeMots(); ++no)
    couverts += !index.InfosPhonetisationPourNoMotContientFlexion(no, kToutesFlexions).empty();
  EXPECT_GE(couverts, 60000);
  RecordProperty("words", couverts);

  EXPECT_EQ(Transcription(u"record", Categorie::Noun), "ˈrɛ.ked");
  EXPECT_EQ(Transcription(u"record", Categorie::Verb), "rəˈkód");
  EXPECT_EQ(Transcription(u"uses", Categorie::Verb), "ˈû.zəz");
  EXPECT_EQ(Transcription(u"winds", Categorie::Verb), "ˈwándz");
  EXPECT_EQ(Transcription(u"blogged", Categorie::Verb), "ˈblõgd");
  PasseAuRoyaumeUni();
  EXPECT_EQ(Transcription(u"dancing", Categorie::Verb), "ˈdãn.sɪG");
  EXPECT_EQ(Transcription(u"tomatoes", Categorie::Noun), "təˈmã.toz");
}

// The source also lists weak forms, names spelt like common words and readings of other words; the data keep the
// word's own.
TEST_F(Phonetics, CompiledDataLeaveOutReadingsThatAreNotTheWords) {
  const struct {
    Vue mot;
    Categorie categorie;
    std::vector<std::string> attendues;
  } cas[] = {
      {u"good", Categorie::Adj, {"ˈgʊd"}},             // not its weak form /gɪd/
      {u"fried", Categorie::Verb, {"ˈfrád"}},          // not the name /friːd/
      {u"fried", Categorie::Adj, {"ˈfrád"}},           // spelt like the past of "fry"
      {u"houses", Categorie::Noun, {"ˈhU.zɪz"}},       // the plural voices its s
      {u"convicts", Categorie::Noun, {"ˈkɒn.vɪkts"}},  // each category keeps its stress
      {u"convicts", Categorie::Verb, {"kənˈvɪkts"}},
      {u"Freda", Categorie::NP, {}},  // the source gives it the sound of "Fred"
  };
  // Compares whole lists, so an extra reading fails even when the usual one comes first.
  for (const auto& [mot, categorie, attendues] : cas)
    EXPECT_EQ(Transcriptions(mot, categorie), attendues) << VersUtf8(mot);
}

TEST_F(Phonetics, PronounceCommand) {
  EXPECT_THAT(ExecuteParlix("pronounce paper").sortie, HasSubstr("paper (n.)  /ˈpeɪ.pəɹ/  PAY-puhr  2 syllables\n"));
  EXPECT_THAT(ExecuteParlix("pronounce Papers --xml --set varieteNationale.variete=3").sortie,
              HasSubstr("<ipa>ˈpeɪ.pə(ɹ)z</ipa>"));
  // The leading ">" in the second pattern matters: without it, "delight" would match as well.
  const std::string rimes = ExecuteParlix("pronounce light --rhymes --xml").sortie;
  EXPECT_THAT(rimes, HasSubstr("<rhyme ending=\"aɪt\">night</rhyme>"));
  EXPECT_THAT(rimes, Not(HasSubstr(">light</rhyme>")));
  EXPECT_THAT(ExecuteParlix("pronounce orange --rhymes").sortie, HasSubstr("rhymes on -ɪndʒ: syringe"));
  EXPECT_THAT(ExecuteParlix("pronounce colour").sortie, Not(HasSubstr("color"))) << "a variant is no homophone";
  EXPECT_THAT(ExecuteParlix("pronounce court --set varieteNationale.variete=3").sortie, Not(HasSubstr("CT")));
  EXPECT_THAT(ExecuteParlix("pronounce lead").sortie,
              HasSubstr("lead (n.)  /ˈlɛd/  LED  1 syllable\n  homophones: led\n"));
  EXPECT_THAT(ExecuteParlix("define be").sortie, Not(HasSubstr("ˈeɪˈɛm"))) << "the verb am is not A.M.";
  EXPECT_THAT(ExecuteParlix("pronounce tulipless").sortie, HasSubstr("(derived)"));
}

}  // namespace
}  // namespace parlix::dicophono
