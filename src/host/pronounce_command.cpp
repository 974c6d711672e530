// parlix-en pronounce: how a word sounds in the chosen variety.
#include <algorithm>
#include <stdexcept>

#include "host/command.h"
#include "host/start_up.h"
#include "platform/core/dictionary/search.h"
#include "platform/core/phonetics/phonetic_index.h"

namespace parlix::host {
namespace {

using dicophono::InfoPhonetisation;
using dicophono::MotPhonetique;

constexpr std::size_t kMostWordsListed = 150;

struct Pronunciation {
  rdico::PtrForme form;
  ChaineN ipa, respelling;
  int syllables;
  std::vector<ChaineN> homophones = {}, rhymes = {};
};

// With the dictionary's own capitals, under which the pronunciations are filed.
rdico::Formes LookUp(Vue word, rdico::Option tolerance = rdico::AucuneOption) {
  return rdico::GestionnaireRechercheDico::Global().DonneDicoPrincipal()->DonneMots(
      word, tolerance | rdico::NePasDeMinusculiseSelonVedette);
}

// Among rhymes that are equally rich, the common words come first.
std::vector<ChaineN> Spellings(std::vector<MotPhonetique> words, Vue except) {
  std::vector<std::pair<std::pair<int, int>, ChaineN>> ranked;
  for (const MotPhonetique& word : words) {
    const ChaineN& spelling = word.phonetisation.graphie;
    for (const rdico::PtrForme& form : LookUp(spelling)) {
      if (form->DonneNoMot() != word.noMot || !form->EstAcceptablePourTypeDico(rdico::eTypeDico::Listes)) continue;
      ranked.push_back({{-word.richesse, -form->DonneFrequence()}, spelling});
    }
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<ChaineN> spellings;
  for (const auto& [rank, spelling] : ranked) {
    const auto same = [&](Vue other) { return Egal(other, spelling, Malgray::Casse); };
    if (!same(except) && std::none_of(spellings.begin(), spellings.end(), same)) spellings.push_back(spelling);
    if (spellings.size() == kMostWordsListed) break;
  }
  return spellings;
}

std::vector<Pronunciation> Find(ParlixAbs& module, Vue word, rdico::Option tolerance, bool withRhymes) {
  const dicophono::UtilitairePhonetique& phonetics = *module.DonneUtilitairePhonetique();
  const dicophono::IndexDicoPhonetique& index = phonetics.DonneIndexPhonetique();
  std::vector<Pronunciation> found;
  for (const rdico::PtrForme& form : LookUp(word, tolerance)) {
    const std::size_t before = found.size();
    for (const InfoPhonetisation& info : index.DonneInfosPhonetisation(form->DonneNoMot(), form->DonneForme())) {
      if (!phonetics.EstPhonetisationAAfficher(info)) continue;
      found.push_back({form, phonetics.DonneConvertisseur().DonneAPI(info.phonetique),
                       phonetics.DonneConvertisseur().DonnePrononciationFiguree(info.phonetique),
                       module.DonneSyllabation()->DonneNbSyllabes(info.phonetique).at(0),
                       Spellings(index.ChercheMotsPourPhonetique(info.phonetique), word)});
    }
    // Homographs that sound alike have their rhymes listed once.
    if (!withRhymes || found.size() == before || (before > 0 && found[before - 1].ipa == found.back().ipa)) continue;
    found.back().rhymes = Spellings(index.ChercheRimes(form->DonneNoMot(), form->DonneForme()), word);
  }
  return found;
}

void PrintList(Vue title, const std::vector<ChaineN>& words) {
  ChaineN line;
  for (const ChaineN& word : words) line += Joins({line.empty() ? title : u", ", word});
  if (!line.empty()) PrintLine(line);
}

void PrintAsText(const Pronunciation& sound) {
  ChaineN respelling = sound.respelling;
  respelling.RemplaceTout(u"<syllabe_sec>", u"").RemplaceTout(u"</syllabe_sec>", u"");
  PrintLine(Formate(u"%s (%s)  /%s/  %s  %d syllable%s", sound.form->DonneForme(),
                    sound.form->DonneAbreviationCategorie(), sound.ipa, respelling, sound.syllables,
                    sound.syllables == 1 ? u"" : u"s"));
  PrintList(u"  homophones: ", sound.homophones);
  PrintList(u"  rhymes: ", sound.rhymes);
}

ChaineN Escape(ChaineN text) {
  return text.RemplaceTout(u"&", u"&amp;").RemplaceTout(u"<", u"&lt;").RemplaceTout(u"\"", u"&quot;");
}

void PrintAsXml(const Pronunciation& sound) {
  PrintLine(Formate(u"  <pronunciation word=\"%s\" category=\"%s\" syllables=\"%d\">", Escape(sound.form->DonneForme()),
                    Escape(sound.form->DonneAbreviationCategorie()), sound.syllables));
  PrintLine(Formate(u"    <ipa>%s</ipa>\n    <respelling>%s</respelling>", Escape(sound.ipa), sound.respelling));
  for (const ChaineN& word : sound.homophones) PrintLine(Formate(u"    <homophone>%s</homophone>", Escape(word)));
  for (const ChaineN& word : sound.rhymes) PrintLine(Formate(u"    <rhyme>%s</rhyme>", Escape(word)));
  PrintLine("  </pronunciation>");
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  RequireSoundData();
  module.DonneRechercheDicoGrimoire();  // opens the main dictionary
  const ChaineN word = arguments.Word("word");
  const bool withRhymes = arguments.Has("--rhymes");
  std::vector<Pronunciation> sounds = Find(module, word, rdico::MalgrayVariante, withRhymes);
  if (sounds.empty())
    sounds = Find(module, word, rdico::MalgrayVariante | rdico::MalgrayCasse | rdico::MalgrayAccent, withRhymes);
  if (sounds.empty()) throw std::runtime_error("no pronunciation is known for '" + arguments.Text("word") + "'");
  const bool xml = arguments.Has("--xml");
  if (xml) PrintLine("<pronunciations>");
  for (const Pronunciation& sound : sounds) xml ? PrintAsXml(sound) : PrintAsText(sound);
  if (xml) PrintLine("</pronunciations>");
  return kExitSuccess;
}

const Command kPronounce("pronounce", "Show the IPA, respelling, syllable count and homophones of a word",
                         {Positional("word", "The word"), Flag("--rhymes", "Also list its best rhymes"),
                          Flag("--xml", "Print XML")},
                         Run);

}  // namespace
}  // namespace parlix::host
