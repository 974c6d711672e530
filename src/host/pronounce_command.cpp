// parlix-en pronounce: how a word sounds in the chosen variety.
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "host/command.h"
#include "host/start_up.h"
#include "platform/core/dictionary/query_interface.h"
#include "platform/core/phonetics/generator.h"
#include "platform/core/phonetics/phonetic_index.h"

namespace parlix::host {
namespace {

using dicophono::InfoPhonetisation;
using dicophono::MotPhonetique;

// Looks a word up, turns each of its transcriptions into IPA, a respelling and a syllable count,
// and prints one entry per distinct sound. Run asks Find first with a narrow tolerance, then with
// a wider one, and turns to Derive only when both come back empty. Find does the main work:
// Describe fills the sounds, Spellings ranks and filters the homophones, and Rhymes groups the
// rhymes by ending. The main dictionary must be open before any of this, because LookUp reaches it
// through a global. The limit below holds for each list of words on its own, not for the whole
// output.
constexpr std::size_t kMostWordsListed = 150;

// One spelling with one sound. Entries from Derive leave the homophones and rhymes empty. The
// respelling may carry <syllabe_sec> tags, which the text output strips and the XML output keeps.
struct Pronunciation {
  ChaineN word;
  std::vector<ChaineN> categories;
  ChaineN ipa, respelling;
  int syllables;
  std::vector<ChaineN> homophones = {};
  std::vector<std::pair<ChaineN, std::vector<ChaineN>>> rhymes = {};  // by the ending that they share, in IPA
};

// "ɪndʒ": the search shortens the rhyme until it finds some, and may let the last consonant be any ("ʌn?").
std::vector<std::pair<ChaineN, std::vector<ChaineN>>> Rhymes(ParlixAbs& module, const std::vector<MotPhonetique>& words,
                                                             const rdico::Formes& except);

// With the dictionary's own capitals, under which the pronunciations are filed.
rdico::Formes LookUp(Vue word, rdico::Option tolerance = rdico::AucuneOption) {
  return rdico::GestionnaireRechercheDico::Global().DonneDicoPrincipal()->DonneMots(
      word, tolerance | rdico::NePasDeMinusculiseSelonVedette);
}

// The commonest first, without the words and the spelling of `except`: "color" is no homophone of "colour".
std::vector<ChaineN> Spellings(const std::vector<MotPhonetique>& words, const rdico::Formes& except) {
  // The frequency is stored negated, so that a plain ascending sort puts the commonest first: 80
  // and 5 become -80 and -5. Equal frequencies fall back on the order of the spellings.
  std::vector<std::pair<int, ChaineN>> ranked;
  for (const MotPhonetique& word : words) {
    const ChaineN& spelling = word.phonetisation.graphie;
    // Either test is enough: the same word number drops other spellings of the word itself, and
    // the same letters, whatever their case, drop a different word that is written alike.
    const auto isExcepted = [&](const rdico::PtrForme& form) {
      return form->DonneNoMot() == word.noMot || Egal(form->DonneForme(), spelling, Malgray::Casse);
    };
    if (std::ranges::any_of(except, isExcepted)) continue;
    for (const rdico::PtrForme& form : LookUp(spelling)) {
      // The lookup returns each word of this spelling, so the number picks out the one that the
      // index meant. A form that is not fit for lists is passed over, which may leave the word out
      // altogether.
      if (form->DonneNoMot() != word.noMot || !form->EstAcceptablePourTypeDico(rdico::eTypeDico::Listes)) continue;
      ranked.emplace_back(-form->DonneFrequence(), spelling);
    }
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<ChaineN> spellings;
  for (const auto& [rank, spelling] : ranked) {
    const auto same = [&, &spelling = spelling](Vue other) { return Egal(other, spelling, Malgray::Casse); };
    // Spellings that differ in case alone count as one, and the one kept is the first, hence the
    // commonest. The scan is linear, but the list it scans never grows past the limit.
    if (std::none_of(spellings.begin(), spellings.end(), same)) spellings.push_back(spelling);
    // The list is already sorted, so what the limit cuts off is the rarest.
    if (spellings.size() == kMostWordsListed) break;
  }
  return spellings;
}

std::vector<std::pair<ChaineN, std::vector<ChaineN>>> Rhymes(ParlixAbs& module, const std::vector<MotPhonetique>& words,
                                                             const rdico::Formes& except) {
  const dicophono::ConvertisseurPhonetique& converter = module.DonneUtilitairePhonetique()->DonneConvertisseur();
  // A vector searched from the start, not a map: the endings stay in the order in which the index
  // first returned them.
  std::vector<std::pair<ChaineN, std::vector<MotPhonetique>>> byEnding;
  for (const MotPhonetique& word : words) {
    auto group = std::ranges::find(byEnding, word.rime, [](const auto& g) { return g.first; });
    if (group == byEnding.end()) group = byEnding.insert(byEnding.end(), {word.rime, {}});
    group->second.push_back(word);
  }
  std::vector<std::pair<ChaineN, std::vector<ChaineN>>> rhymes;
  for (const auto& [rime, group] : byEnding) {
    // A view, so that cutting the sign off its end leaves the key of the group as it was.
    Vue sounds = rime;
    const bool anyLast = sounds.ends_with(dicophono::kConsonneQuelconque);
    // The sign for any consonant is taken off before the conversion to IPA and put back after the
    // marks are erased, so neither step sees it.
    if (anyLast) sounds.remove_suffix(1);
    ChaineN ending = converter.DonneAPI(sounds);
    std::erase_if(ending, [](char16_t c) { return dicophono::EstMarque(c); });
    if (anyLast) ending.push_back(dicophono::kConsonneQuelconque);
    // A group whose words are all excepted gets no entry, so no ending is printed without words.
    if (std::vector<ChaineN> spellings = Spellings(group, except); !spellings.empty())
      rhymes.emplace_back(std::move(ending), std::move(spellings));
  }
  return rhymes;
}

// Leaves the categories empty for the caller to fill. The first of the syllable counts is the one
// shown.
Pronunciation Describe(ParlixAbs& module, Vue word, Vue transcription) {
  const dicophono::ConvertisseurPhonetique& converter = module.DonneUtilitairePhonetique()->DonneConvertisseur();
  return {word,
          {},
          converter.DonneAPI(transcription),
          converter.DonnePrononciationFiguree(transcription),
          module.DonneSyllabation()->DonneNbSyllabes(transcription).at(0)};
}

// In the chosen variety, the usual one first.
std::vector<InfoPhonetisation> Transcriptions(ParlixAbs& module, const rdico::InfoFormeDico& form) {
  const dicophono::UtilitairePhonetique& phonetics = *module.DonneUtilitairePhonetique();
  // Asked by number and spelling together, so that homographs keep their own sounds. The filter
  // after it may leave nothing, and then the form adds no entry in Find.
  auto all = phonetics.DonneIndexPhonetique().DonneInfosPhonetisation(form.DonneNoMot(), form.DonneForme());
  std::erase_if(all, [&](const InfoPhonetisation& info) { return !phonetics.EstPhonetisationAAfficher(info); });
  return all;
}

// The categories of a word that sound alike share one entry.
std::vector<Pronunciation> Find(ParlixAbs& module, Vue word, rdico::Option tolerance, bool withRhymes) {
  const dicophono::IndexDicoPhonetique& index = module.DonneUtilitairePhonetique()->DonneIndexPhonetique();
  const rdico::Formes forms = LookUp(word, tolerance);
  std::vector<Pronunciation> found;
  for (const rdico::PtrForme& form : forms) {
    const std::vector<InfoPhonetisation> transcriptions = Transcriptions(module, *form);
    for (const InfoPhonetisation& info : transcriptions) {
      Pronunciation sound = Describe(module, form->DonneForme(), info.phonetique);
      // Entries are compared by spelling and IPA, not by the phonetic code: two codes that read
      // the same in IPA share an entry, and the later one adds at most a category.
      auto entry = std::ranges::find_if(
          found, [&](const Pronunciation& other) { return other.word == sound.word && other.ipa == sound.ipa; });
      if (entry == found.end()) {
        // The words of this spelling that sound so are left out, not the others: "led", of the verb "lead", sounds
        // like the metal "lead"; "color" is not a homophone of "colour".
        rdico::Formes alike;
        // The form itself is among those copied, since this transcription is one of its own, so a
        // word is not listed as its own homophone.
        std::ranges::copy_if(forms, std::back_inserter(alike), [&](const rdico::PtrForme& other) {
          return std::ranges::any_of(Transcriptions(module, *other),
                                     [&](const InfoPhonetisation& own) { return own.phonetique == info.phonetique; });
        });
        sound.homophones = Spellings(index.ChercheMotsPourPhonetique(info.phonetique), alike);
        // The rhyme search takes the word and its spelling, not a transcription, so it runs at
        // most once per form, at the last transcription. The test compares addresses, so `info`
        // must stay a reference into the vector; a copy would never match.
        if (withRhymes && &info == &transcriptions.back()) {
          std::vector<std::uint32_t> homographs;
          for (const rdico::PtrForme& other : forms) homographs.push_back(other->DonneNoMot());
          sound.rhymes = Rhymes(
              module,
              index.ChercheRimes(form->DonneNoMot(), form->DonneForme(), dicophono::kRimeParfaite, 0, homographs),
              forms);
        }
        // Inserting may move the whole vector, so `entry` takes the iterator that insert returns;
        // the lines below write through it.
        entry = found.insert(found.end(), std::move(sound));
      }
      const ChaineN category = form->DonneAbreviationCategorie();
      if (std::ranges::count(entry->categories, category) == 0) entry->categories.push_back(category);
    }
  }
  return found;
}

// "reblogs" may be in no dictionary, but its parts are.
std::vector<Pronunciation> Derive(ParlixAbs& module, Vue word) {
  // Handed to the generator to supply the sounds of known words. The first form with a
  // transcription to show gives its first one; an empty string says that the base has none.
  const auto soundOfBase = [&](Vue base) {
    for (const rdico::PtrForme& form : LookUp(base)) {
      if (const auto known = Transcriptions(module, *form); !known.empty()) return known.front().phonetique;
    }
    return ChaineN();
  };
  const std::unique_ptr<InterfaceAnalexImpl> queries(module.CreeInterfaceAnalex());
  const ChaineN transcription = queries->CreeGenerateurPhonetique()->CreeDonneesGeneration()->Genere(word, soundOfBase);
  // An empty result leads Run to report that no pronunciation is known.
  if (transcription.empty()) return {};
  Pronunciation sound = Describe(module, word, transcription);
  sound.categories.emplace_back(u"derived");
  return {sound};
}

// The separator goes before each word but the first: "noun" and "verb" give "noun, verb".
ChaineN List(const std::vector<ChaineN>& words) {
  ChaineN list;
  for (const ChaineN& word : words) list += Joins({list.empty() ? u"" : u", ", word});
  return list;
}

// An empty list prints nothing at all, not even its title. The joined string is a temporary that
// lives until PrintLine returns, so a view of it is enough.
void PrintList(Vue title, const std::vector<ChaineN>& words) {
  if (!words.empty()) PrintLine(Vue(Joins({title, List(words)})));
}

void PrintAsText(const Pronunciation& sound) {
  // A copy, because RemplaceTout changes the string in place and `sound` is const.
  ChaineN respelling = sound.respelling;
  respelling.RemplaceTout(u"<syllabe_sec>", u"").RemplaceTout(u"</syllabe_sec>", u"");
  PrintLine(Formate(u"%s (%s)  /%s/  %s  %d syllable%s", sound.word, List(sound.categories), sound.ipa, respelling,
                    sound.syllables, sound.syllables == 1 ? u"" : u"s"));
  PrintList(u"  homophones: ", sound.homophones);
  for (const auto& [ending, words] : sound.rhymes) PrintList(Joins({u"  rhymes on -", ending, u": "}), words);
}

ChaineN Escape(ChaineN text) {
  // The ampersand must go first: after the others, the "&lt;" made from "<" would turn into
  // "&amp;lt;".
  return text.RemplaceTout(u"&", u"&amp;").RemplaceTout(u"<", u"&lt;").RemplaceTout(u"\"", u"&quot;");
}

void PrintAsXml(const Pronunciation& sound) {
  PrintLine(Formate(u"  <pronunciation word=\"%s\" category=\"%s\" syllables=\"%d\">", Escape(sound.word),
                    Escape(List(sound.categories)), sound.syllables));
  // The respelling is the one text written without Escape, so that its tags stay elements of the
  // document.
  PrintLine(Formate(u"    <ipa>%s</ipa>\n    <respelling>%s</respelling>", Escape(sound.ipa), sound.respelling));
  for (const ChaineN& word : sound.homophones) PrintLine(Formate(u"    <homophone>%s</homophone>", Escape(word)));
  // The groups are flattened: each word gets its own element, with the ending repeated as an
  // attribute.
  for (const auto& [ending, words] : sound.rhymes) {
    for (const ChaineN& word : words)
      PrintLine(Formate(u"    <rhyme ending=\"%s\">%s</rhyme>", Escape(ending), Escape(word)));
  }
  PrintLine("  </pronunciation>");
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  RequireSoundData();
  // Called for its effect alone; it must stay ahead of Find, whose LookUp uses that dictionary.
  module.DonneRechercheDicoGrimoire();  // opens the main dictionary
  const ChaineN word = arguments.Word("word");
  const bool withRhymes = arguments.Has("--rhymes");
  // The looser tolerances come second, so that a word typed exactly is not mixed with others that
  // differ from it in case or accents.
  std::vector<Pronunciation> sounds = Find(module, word, rdico::MalgrayVariante, withRhymes);
  if (sounds.empty())
    sounds = Find(module, word, rdico::MalgrayVariante | rdico::MalgrayCasse | rdico::MalgrayAccent, withRhymes);
  if (sounds.empty()) sounds = Derive(module, word);
  // A reader of the XML gets a document whether or not anything was found.
  const bool xml = arguments.Has("--xml");
  if (xml) PrintLine("<pronunciations>");
  for (const Pronunciation& sound : sounds) xml ? PrintAsXml(sound) : PrintAsText(sound);
  if (xml) PrintLine("</pronunciations>");
  if (sounds.empty()) {
    PrintError("no pronunciation is known for '" + arguments.Text("word") + "'");
    return kExitFindings;
  }
  return kExitSuccess;
}

// The names given here are the ones that Run reads back, so a renamed option must change in both
// places.
const Command kPronounce("pronounce", "Show the IPA, respelling, syllable count and homophones of a word",
                         {Positional("word", "The word"), Flag("--rhymes", "Also list its best rhymes"),
                          Flag("--xml", "Print XML")},
                         Run);

}  // namespace
}  // namespace parlix::host
