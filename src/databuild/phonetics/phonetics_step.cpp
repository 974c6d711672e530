// Builds the phonetic file: an American and a British pronunciation for each form of the dictionary that the source
// lists, or that is made of listed words and affixes.
#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <unordered_map>

#include "databuild/files.h"
#include "databuild/phonetics/transcription.h"
#include "databuild/step.h"
#include "dictionary/form.h"
#include "dictionary/inflections.h"
#include "phonetics/phonetics.h"
#include "platform/core/data_files.h"
#include "platform/core/text/string_tests.h"
#include "platform/tools/system.h"

namespace parlix::databuild {
namespace {

using dicophono::InfoPhonetisation;
using dicophono::MasqueRegions;
using rdicophon::DonneesGenerationPhonetique;
using rdicophon::RegleGeneration;
using Transcriptions = std::vector<ChaineN>;

constexpr std::string_view kPackage = "cmu-pronouncing-dictionary";
// Pronounce cuts its result to this many for one region; an exception is returned before the cut
// and may hold more.
constexpr std::size_t kMostVariants = 2;
constexpr std::size_t kShortestBase = 4;  // "un-cle" and "mis-sus" are no derivations
// Bounds the recursion of Derive: a word may lose an affix, and its base another, before what is
// left has to be in the source.
constexpr int kMostAffixes = 2;
constexpr int kLongestInitialism = 3;

// The lines of a hand-written file, cut into words.
std::vector<std::vector<ChaineN>> ReadRows(const std::string& path, std::size_t fewestColumns) {
  const std::string text = ReadText(path);
  std::vector<std::vector<ChaineN>> rows;
  for (const std::string_view line : Lines(text)) {
    // A "#" marks a remark in the first column alone; after a space or behind other words it is
    // read as data.
    if (Trim(line).empty() || line.starts_with('#')) continue;
    std::vector<ChaineN>& row = rows.emplace_back();
    for (const std::string_view word : Words(line)) row.push_back(DepuisUtf8(word));
    if (row.size() < fewestColumns) throw std::runtime_error(path + ": incomplete line: " + std::string(line));
  }
  return rows;
}

// Throws at the first character that is no known phoneme, and otherwise returns its argument so
// that it can wrap a value in place. When that value is a temporary, the reference holds only to
// the end of the full expression.
const ChaineN& Checked(const ChaineN& transcription) {
  for (const char16_t code : transcription) {
    if (!dicophono::DonneConvertisseurPhonetiqueAPA()->DonneInfoPhoneme(code))
      throw std::runtime_error("no such phoneme in " + VersUtf8(transcription));
  }
  return transcription;
}

std::string CompileAffixes(const std::string& path) {
  // A lone "-" stands for an empty field in the second and third columns; in the fourth it goes to
  // Checked as it is.
  const auto field = [](const ChaineN& text) { return text == u"-" ? ChaineN() : text; };
  std::vector<RegleGeneration> rules;
  for (const std::vector<ChaineN>& row : ReadRows(path, 4)) {
    // "-ness" is a suffix and loses its first character; "un-" is a prefix and loses its last,
    // which is dropped unseen, so the hyphen has to be there.
    const bool suffix = row[0].starts_with(u'-');
    rules.push_back({suffix ? RegleGeneration::Place::Suffixe : RegleGeneration::Place::Prefixe,
                     suffix ? SousVue(row[0], 1) : SansFin(row[0], 1), field(row[1]), Checked(field(row[2])),
                     Checked(row[3])});
  }
  return DonneesGenerationPhonetique::Compile(rules);
}

// Ranks the pronunciations of a homograph. The verb is stressed later ("record"), keeps the vowel of -ate ("separate")
// and voices its consonant ("use").
std::tuple<long, bool, long> VerbLikeness(Vue spelling, Vue transcription) {
  // The 1 stands for the first syllable, and the count skips the first character so that a mark
  // there is not counted twice. Stress on the second syllable gives 1, on the third 2. Without a
  // main stress, the result is the number of syllables.
  const auto stress = std::find(transcription.begin(), transcription.end(), dicophono::kAccentPrimaire);
  const long syllablesBefore =
      stress == transcription.begin() ? 0 : 1 + std::count_if(transcription.begin() + 1, stress, dicophono::EstMarque);
  // The tuple is compared from left to right, so the vowel matters only between equal stresses,
  // and the voiced consonants only after that.
  return {syllablesBefore, Contient(spelling, u"ate") && Contient(transcription, u"êt"),
          std::count_if(transcription.begin(), transcription.end(), [](char16_t c) { return c == u'z' || c == u'ð'; })};
}

// Appends a word or a stem, with the mark that its first syllable then needs.
void Append(ChaineN& transcription, Vue next) {
  // Syllabify leaves an unstressed first syllable unmarked, as nothing stands before it; once it
  // is joined to other text, the boundary would be lost.
  if (!transcription.empty() && !dicophono::EstMarque(PremierCar(next))) transcription += dicophono::kMarqueSyllabe;
  transcription += next;
}

// One inflected form of one word.
struct Form {
  // Both are equal for a base form, and also for an inflection spelt like it, such as the past
  // "put"; Pronouncer then treats the form as not inflected.
  ChaineN spelling, base;
  Flexion inflection;
  Categorie category;
};

std::vector<Form> FormsOf(const InfoFormeDicoAnglais& word) {
  std::vector<Form> forms;
  const auto add = [&](const StructureVarianteAnglais& variant) {
    forms.push_back({variant.texte, variant.texte, variant.flexion, word.DonneCategorie()});
    for (const StructureFlexionAnglais& form : variant.flexions)
      forms.push_back({form.texte, variant.texte, form.flexion, word.DonneCategorie()});
  };
  if (const auto structure = word.DonneStructureFlexionsVariantes()) {
    // Without variants, the structure itself holds the forms; otherwise only the variants are
    // read, each as the base of its own inflections.
    if (structure->variantes.empty()) add(*structure);
    for (const StructureVarianteAnglais& variant : structure->variantes) add(variant);
  }
  return forms;
}

// Answers from tables that the constructor fills and that only the counters change after.
// Pronounce tries its methods in a fixed order and stops at the first that yields something;
// Inflect calls it back for the base, with a Form whose spelling equals its base.
class Pronouncer {
 public:
  Pronouncer(const StepContext& context, const std::string& affixes, const std::vector<std::vector<Form>>& words)
      : affixes_(FluxEntree(affixes)) {
    ReadSource(PackageFolder(kPackage) + "/index.js");
    for (const auto& row : ReadRows(context.Source("data/phonetics/british_vowels.txt"), 1)) {
      for (const ChaineN& word : row) britishListed_.insert(EnMinuscules(word));
    }
    for (const auto& row : ReadRows(context.Source("data/phonetics/exceptions.txt"), 3)) {
      for (std::size_t i = 2; i < row.size(); ++i) exceptions_[{row[0], row[1]}].push_back(Checked(row[i]));
    }
    for (const std::vector<Form>& forms : words) {
      for (const Form& form : forms) {
        // The whole dictionary is collected before the first word is pronounced, because the rules
        // ask about other words too. ForCategory reads this map with at(), so a spelling that was
        // not collected throws.
        categories_[form.spelling].insert(form.category);
        // When several words share an inflected spelling, the one with the lowest word number
        // stays.
        if (form.spelling != form.base) inflected_.try_emplace(form.spelling, form);
      }
    }
  }

  // How many forms lost readings of the source that are not theirs, by reason.
  void Report() const {
    std::cerr << "phonetics: readings of the source left out for " << leftOut_.weak << " forms that were weak forms, "
              << leftOut_.inflection << " that were not those of an inflection, " << leftOut_.lastLetter
              << " that were those of the word without its last letter\n";
  }

  Transcriptions Pronounce(const Form& form, bool british) const {
    if (const Transcriptions* listed = Exception(form, british)) return *listed;
    const Form base{form.base, form.base, Flexion::Base, form.category};
    const bool inflected = form.spelling != form.base;
    // An exception for the base outranks the source's reading of the inflected form, so a
    // corrected word needs no row for each regular inflection. If no affix rule yields the form,
    // the search goes on.
    Transcriptions found = inflected && Exception(base, british) ? Inflect(form, base, british) : Transcriptions();
    if (found.empty() && IsInitialism(form.spelling)) found = Listed(SpellOut(form.spelling));
    if (found.empty() && inflected && IsInitialism(form.base)) found = Inflect(form, base, british);
    // Kept unfiltered, to tell a word that the source lacks from one whose readings were all
    // dropped. Only the rule for a final "a" can drop them all; the other filters leave at least
    // one.
    const Transcriptions listed = found.empty() ? LookUp(form.spelling, british) : Transcriptions();
    // ForCategory comes last because it picks the extremes of what is left, and a stray reading
    // could be one of them.
    if (found.empty()) found = ForCategory(form, WithoutStrayReadings(form, british, WithoutLetterNames(form, listed)));
    if (found.empty() && inflected) found = Inflect(form, base, british);
    // A word whose readings were all another's is not made of them again.
    if (found.empty() && listed.empty()) found = Listed(Compose(form, british));
    if (found.size() > kMostVariants) found.resize(kMostVariants);
    return found;
  }

 private:
  static Transcriptions Listed(ChaineN transcription) {
    // An empty text means failure in SpellOut and Compose; it must not become a list of one empty
    // pronunciation.
    return transcription.empty() ? Transcriptions() : Transcriptions{transcription};
  }

  // Lines such as:   "record(2)": "R EH1 K ER0 D # a remark",
  void ReadSource(const std::string& path) {
    const std::string text = ReadText(path);
    for (const std::string_view line : Lines(text)) {
      // Cut at the quotes, the line above gives record(2) as field 1 and the phones as field 3.
      // The key stops at the bracket, so variants gather under "record" in the order of the file.
      // Lines with fewer than 4 fields are skipped.
      const std::vector<std::string_view> fields = Split(line, '"');
      if (fields.size() < 4) continue;
      source_[DepuisUtf8(fields[1].substr(0, fields[1].find('(')))].emplace_back(
          fields[3].substr(0, fields[3].find('#')));
    }
  }

  const Transcriptions* Exception(const Form& form, bool british) const {
    const bool past = form.inflection == Flexion::Passe || form.inflection == Flexion::ParticipePasse;
    // The first owner with a row wins: "UK", then "past", then the code of the category. Rows of
    // the last two serve the British form too when it has none under "UK".
    for (const Vue owner : {british ? Vue(u"UK") : Vue(), past ? Vue(u"past") : Vue(),
                            DonneLibelleCategorie(form.category, FormeLibelle::Code)}) {
      if (const auto found = exceptions_.find({form.spelling, owner}); found != exceptions_.end())
        return &found->second;
    }
    return nullptr;
  }

  bool IsBritishListed(const ChaineN& word) const {
    // Endings are cut so that a listed base covers its inflections: "dancing" gives "danc", and
    // with its "e" back "dance". The empty suffix tests the word itself. Only the spelling is
    // compared, so the ending need not be a real one.
    for (const Vue suffix :
         {u"", u"s", u"es", u"d", u"ed", u"ing", u"r", u"rs", u"er", u"ers", u"est", u"ly", u"ies"}) {
      if (!word.TerminePar(suffix)) continue;
      const Vue stem = SansFin(word, Longueur(suffix));
      if (britishListed_.contains(stem) || (suffix == u"ing" && britishListed_.contains(Joins({stem, u"e"}))) ||
          (suffix == u"ies" && britishListed_.contains(Joins({stem, u"y"}))))
        return true;
    }
    return false;
  }

  Transcriptions LookUp(Vue spelling, bool british) const {
    const ChaineN key = Replie(spelling, Malgray::CasseEtVariante).NormaliseApostrophe();
    const auto entry = source_.find(key);
    if (entry == source_.end()) return {};
    const Accent accent = !british               ? Accent::kAmerican
                          : IsBritishListed(key) ? Accent::kBritishListed
                                                 : Accent::kBritish;
    Transcriptions found;
    for (const std::string& phones : entry->second) {
      ChaineN transcription = Transcribe(key, phones, accent);
      // Two readings of the source can fall together in one accent; a repeat would use up one of
      // the few variants. The order of the source is kept, since Derive and SpellOut take the
      // first.
      if (std::find(found.begin(), found.end(), transcription) == found.end())
        found.push_back(std::move(transcription));
    }
    return found;
  }

  // The source does not say which pronunciation of a homograph is whose.
  Transcriptions ForCategory(const Form& form, Transcriptions all) const {
    const std::set<Categorie>& categories = categories_.at(form.spelling);
    const bool homograph = categories.contains(Categorie::Verb) &&
                           (categories.contains(Categorie::Noun) || categories.contains(Categorie::Adj));
    if (!homograph || all.empty()) return all;
    const auto rank = [&](const ChaineN& transcription) { return VerbLikeness(form.spelling, transcription); };
    // For "record", stress on the second syllable ranks 1 and on the first 0: the verb keeps the
    // former, any other category the latter. Readings of equal rank stay together, so where the
    // ranks do not differ nothing is dropped.
    const auto [least, most] =
        std::minmax_element(all.begin(), all.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    const auto wanted = rank(form.category == Categorie::Verb ? *most : *least);
    std::erase_if(all, [&](const ChaineN& transcription) { return rank(transcription) != wanted; });
    return all;
  }

  Transcriptions Inflect(const Form& form, const Form& base, bool british) const {
    Transcriptions found;
    for (const ChaineN& stem : Pronounce(base, british)) {
      // The callback knows the stem of this base alone and refuses any other split with an empty
      // text. An irregular form that no rule derives from its base adds nothing.
      const ChaineN whole =
          affixes_.Genere(form.spelling, [&](Vue word) { return word == base.spelling ? stem : ChaineN(); });
      if (!whole.empty()) found.push_back(whole);
    }
    return found;
  }

  // The source files "AM" and "US" under "am" and "us": the verb and the pronoun are not spelt out.
  Transcriptions WithoutLetterNames(const Form& form, Transcriptions all) const {
    constexpr Categorie kNeverSpelt[] = {
        Categorie::Verb,       Categorie::Prep,      Categorie::Deter,     Categorie::DeterPoss, Categorie::PronPers,
        Categorie::PronDem,    Categorie::PronPoss,  Categorie::PronIndef, Categorie::PronRel,   Categorie::PronInterro,
        Categorie::PronReflex, Categorie::ConjCoord, Categorie::ConjSubord};
    if (all.size() < 2 || std::ranges::find(kNeverSpelt, form.category) == std::end(kNeverSpelt)) return all;
    const auto unmarked = [](ChaineN transcription) {
      std::erase_if(transcription, [](char16_t c) { return dicophono::EstMarque(c); });
      return transcription;
    };
    // Compared without marks, since the source may stress or divide the letter names differently.
    // If a letter has no name, or no reading would remain, the list is returned as it came.
    const ChaineN letters = unmarked(SpellOut(EnMinuscules(form.spelling)));
    if (letters.empty()) return all;
    Transcriptions kept = all;
    std::erase_if(kept, [&](const ChaineN& transcription) { return unmarked(transcription) == letters; });
    return kept.empty() ? all : kept;
  }

  // The source also gives the weak form of a word ("good" as /gɪd/ in "good morning"), a name spelt like an inflected
  // form ("fried" as /friːd/), and may give a name the reading of a shorter one ("Freda" as "Fred").
  Transcriptions WithoutStrayReadings(const Form& form, bool british, Transcriptions all) const {
    // Shrinks the list that the next rule then works on. The British pass does not count, as the
    // American one has already met the form. Nothing here prevents an empty result: the first two
    // rules test beforehand that a wanted reading exists.
    const auto keep = [&](int& count, const auto& wanted) {
      Transcriptions kept = all;
      std::erase_if(kept, [&](const ChaineN& transcription) { return !wanted(transcription); });
      if (kept.size() == all.size()) return;
      if (!british) ++count;
      all = std::move(kept);
    };
    constexpr Categorie kOpenClasses[] = {Categorie::Noun, Categorie::Adj, Categorie::Adv, Categorie::NP};
    const auto stressed = [](const ChaineN& transcription) {
      return Contient(transcription, dicophono::kAccentPrimaire);
    };
    if (std::ranges::find(kOpenClasses, form.category) != std::end(kOpenClasses) &&
        std::ranges::any_of(all, stressed)) {
      keep(leftOut_.weak, stressed);
    }
    // An inflected form sounds as its base and ending do, and so does a word spelt like one: the adjective "fried".
    const auto inflected = inflected_.find(form.spelling);
    if (form.spelling != form.base || inflected != inflected_.end()) {
      // The adjective "fried" is its own base, so it borrows the verb's form and is compared with
      // "fry" and its ending.
      const Form& ending = form.spelling != form.base ? form : inflected->second;
      const Transcriptions regular =
          Inflect(ending, {ending.base, ending.base, Flexion::Base, ending.category}, british);
      const auto isRegular = [&](const ChaineN& transcription) {
        return std::ranges::find(regular, transcription) != regular.end();
      };
      // Equality is exact, marks included. When no reading matches, as with an irregular form,
      // they are all kept.
      if (std::ranges::any_of(all, isRegular)) keep(leftOut_.inflection, isRegular);
    }
    // "Freda" is not "Fred": a final "a" after a consonant is said.
    const ChaineN lower = EnMinuscules(form.spelling);
    if (lower.size() > kShortestBase && lower.TerminePar(u"a") && !UniCaractere::EstVoyelle(lower[lower.size() - 2])) {
      const Transcriptions shorter = LookUp(SansFin(lower, 1), british);
      keep(leftOut_.lastLetter,
           [&](const ChaineN& transcription) { return std::ranges::find(shorter, transcription) == shorter.end(); });
    }
    return all;
  }

  // "US" is not said like "us".
  bool IsInitialism(const ChaineN& spelling) const {
    if (!chaineling::EstAcronyme(spelling) || !chaineling::ContientJusteDesLettres(spelling)) return false;
    const ChaineN lower = EnMinuscules(spelling);
    // "CT" is no "court", nor "ST" "street": the source's "ct" and "st" are abbreviations of words.
    if (std::none_of(lower.begin(), lower.end(), UniCaractere::EstVoyelle)) return true;
    if (!source_.contains(lower)) return spelling.Longueur() <= kLongestInitialism;
    // "US" is spelt out if the dictionary also has "us". A word of 4 letters such as "AIDS" is
    // not, even with "aids" beside it, and capitals without a lower-case twin are read as the
    // source has them.
    return categories_.contains(lower) && spelling.Longueur() <= kLongestInitialism;
  }

  // The last letter takes the main stress.
  ChaineN SpellOut(Vue letters) const {
    ChaineN whole;
    for (const char16_t letter : letters) {
      const Transcriptions name = LookUp(ChaineN{letter, u'.'}, false);
      if (name.empty()) return {};
      // In "CD" the main stress of the first name is weakened before the second is added, so that
      // one main stress remains, on "D". A letter without a name makes the whole result empty.
      Append(whole.Remplace(dicophono::kAccentPrimaire, dicophono::kAccentSecondaire), name.front());
    }
    return whole;
  }

  ChaineN Derive(Vue word, bool british, int affixesLeft) const {
    if (const Transcriptions listed = LookUp(word, british); !listed.empty()) return listed.front();
    if (affixesLeft == 0) return {};
    return affixes_.Genere(word, [&](Vue base) {
      if (base.size() < kShortestBase || !categories_.contains(base)) return ChaineN();
      ChaineN stem = Derive(base, british, affixesLeft - 1);
      // Three letters are enough, and a suffix may change the end of the base: "happiness" begins
      // with the "hap" of "happy", "unhappy" does not. Behind a prefix, a stem that starts
      // unstressed, as "appear" in "reappear", needs its syllable mark.
      const bool afterPrefix = !word.starts_with(base.substr(0, kShortestBase - 1));
      if (afterPrefix && !stem.empty() && !dicophono::EstMarque(stem.front()))
        stem.insert(0, 1, dicophono::kMarqueSyllabe);
      return stem;
    });
  }

  // "kindheartedness", "ice cream", "well-read". A name such as "Harding" is not made of its apparent parts.
  ChaineN Compose(const Form& form, bool british) const {
    ChaineN spaced = form.spelling;
    ChaineN whole;
    for (const Vue word : Jetonise(spaced.Remplace(u'-', u' '), u' ', false)) {
      // A name gets 0 affixes, so each of its parts has to be an initialism or stand in the
      // source. One part without a pronunciation leaves the whole form without any.
      const ChaineN part = IsInitialism(word)
                               ? SpellOut(word)
                               : Derive(word, british, form.category == Categorie::NP ? 0 : kMostAffixes);
      if (part.empty()) return {};
      Append(whole, part);
    }
    return whole;
  }

  DonneesGenerationPhonetique affixes_;
  std::unordered_map<ChaineN, std::vector<std::string>> source_;
  std::unordered_map<ChaineN, std::set<Categorie>> categories_;
  std::set<ChaineN> britishListed_;
  std::map<std::pair<ChaineN, ChaineN>, Transcriptions> exceptions_;
  std::unordered_map<ChaineN, Form> inflected_;  // an inflected form of each spelling that is one
  struct LeftOut {
    int weak = 0, inflection = 0, lastLetter = 0;
  };
  // Changed by const methods without a lock, so calls on one object must stay on one thread.
  mutable LeftOut leftOut_;
};

// Regions and inflections that sound the same share one record.
std::vector<InfoPhonetisation> PronounceWord(const Pronouncer& pronouncer, const std::vector<Form>& forms) {
  std::vector<InfoPhonetisation> records;
  for (const Form& form : forms) {
    for (const MasqueRegions region : {dicophono::kAmeriqueDuNord, dicophono::kRoyaumeUni}) {
      for (const ChaineN& transcription : pronouncer.Pronounce(form, region == dicophono::kRoyaumeUni)) {
        // If the past "put" sounds like its base, it adds an inflection bit to the same record,
        // and the British pass adds a region bit. Variants spelt differently stay apart even when
        // they sound the same.
        auto record = std::find_if(records.begin(), records.end(), [&](const InfoPhonetisation& other) {
          return other.graphie == form.spelling && other.phonetique == transcription;
        });
        if (record == records.end()) record = records.insert(record, {form.spelling, transcription});
        record->flexions |= ListeNosFlexions{form.inflection}.Bits();
        record->regions |= region;
      }
    }
  }
  return records;
}

void Build(const StepContext& context) {
  const std::string affixes = CompileAffixes(context.Source("data/phonetics/affixes.txt"));
  EcrisFichier(context.Output(kNomDicoGenPhonetiqueAnglais), affixes);

  std::vector<std::vector<Form>> words(1);  // no word has the number 0
  // The size of the list is the next word number, so an index is a word number, here and in the
  // records. The loop ends at the first number without a word: the numbers must have no gap. A
  // word without forms still takes its place.
  while (const FormeDico word = DonneFormePourNoMot(static_cast<std::uint32_t>(words.size())))
    words.push_back(FormsOf(*word));
  const Pronouncer pronouncer(context, affixes, words);
  std::vector<std::vector<InfoPhonetisation>> records;
  for (const std::vector<Form>& forms : words) records.push_back(PronounceWord(pronouncer, forms));
  pronouncer.Report();
  EcrisFichier(context.Output(kNomDicoPhonetiqueAnglais),
               dicophono::IndexDicoPhonetique::Compile(records, dicophono::CodeHuffmanPhonetique()));
}

// Build takes its words from the dictionary by number, hence the order after that step.
const Step kStep({.name = "phonetics",
                  .inputs = {"src/databuild/phonetics", "data/phonetics", "src/platform/core/phonetics",
                             "src/phonetics/huffman_code.cpp"},
                  .packages = {kPackage},
                  .after = {"dictionary"},
                  .run = Build});

}  // namespace
}  // namespace parlix::databuild
