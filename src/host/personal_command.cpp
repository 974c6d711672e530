// parlix-en personal: adds, lists and removes the user's own words.
#include <filesystem>
#include <stdexcept>

#include "host/command.h"
#include "host/start_up.h"
#include "platform/core/personal/personal_dictionary.h"

namespace parlix::host {
namespace {

using rdico::DicoPerso;

void Add(DicoPerso& dictionary, const Arguments& arguments, std::vector<ChaineN>& report) {
  std::vector<std::string> details = arguments.Texts("--trait");
  for (const std::string& form : arguments.Texts("--form")) {
    if (form.find('=') == std::string::npos) throw std::runtime_error("--form takes NAME=SPELLING, not '" + form + "'");
    details.push_back(form);
  }
  if (arguments.Has("--definition")) details.push_back("definition=" + arguments.Text("--definition"));

  for (const std::string& word : arguments.Texts("words")) {
    std::vector<ChaineN> fields = {Decode(word), arguments.Word("--category")};
    for (const std::string& detail : details) fields.push_back(Decode(detail));
    const DicoPerso::Entree entry = dictionary.CreeEntree({fields.begin(), fields.end()});
    dictionary.Ajoute(entry);
    report.push_back(DicoPerso::Decris(*entry));
  }
}

// Gives the words that were not there.
std::vector<std::string> Remove(DicoPerso& dictionary, const Arguments& arguments) {
  std::vector<std::string> absent;
  for (const std::string& text : arguments.Texts("words")) {
    // Only a damaged line can hold a word that is not UTF-8: it is found by its bytes.
    if (!EstUtf8Valide(text)) {
      if (dictionary.RetireLignesFautives(text) == 0)
        throw std::runtime_error("no line of the personal dictionary has this word");
      continue;
    }
    const ChaineN word = Decode(text);
    const rdico::CategPerso category = arguments.Has("--category")
                                           ? dictionary.CreeEntree({word, arguments.Word("--category")})->Categ()
                                           : rdico::CategPerso::Aucune;
    if (dictionary.Retire(word, category) == 0) absent.push_back(text);
  }
  return absent;
}

int Run(ParlixAbs& module, const Arguments& arguments) {
  const std::string action = arguments.Text("action");
  const std::string path = PersonalDictionaryPath(arguments);
  if (action != "add" && action != "list" && action != "remove")
    throw std::runtime_error("unknown action '" + action + "'; choose add, list or remove");
  if (arguments.Has("words") == (action == "list"))
    throw std::runtime_error("'personal " + action + (action == "list" ? "' takes no word" : "' needs a word"));
  if (path.empty()) throw std::runtime_error("HOME is not set; name the personal dictionary with --personal");

  // Printed only once the file is safely written.
  std::vector<ChaineN> report;
  std::vector<std::string> absent, damaged;
  if (action == "list") {
    for (const DicoPerso::Entree& entry : DicoPerso::Charge(module, path).DonneEntrees())
      report.push_back(DicoPerso::Decris(*entry));
  } else {
    // The default place is made on first use; a folder that the user names must be there, or it was mistyped.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    if (arguments.Has("--personal") && !std::filesystem::is_directory(folder))
      throw std::runtime_error("cannot write " + path + ": there is no folder " + folder.string());
    damaged = DicoPerso::Modifie(module, path, [&](DicoPerso& dictionary) {
      if (action == "add") {
        Add(dictionary, arguments, report);
      } else {
        absent = Remove(dictionary, arguments);
      }
    });
  }
  for (const ChaineN& line : report) PrintLine(line);
  // As check names them; the edit was made all the same.
  for (const std::string& fault : damaged) PrintError(fault + "; the line is kept as it stands");
  // As a look-up that finds nothing: the others are removed all the same.
  for (const std::string& word : absent)
    PrintError("'" + Printable(Decode(word)) + "' is not in the personal dictionary");
  return absent.empty() ? kExitSuccess : kExitFindings;
}

const Command kPersonal("personal", "Add, list or remove your own words",
                        {Positional("action", "add, list or remove"), Repeated("words", "The words to add or remove"),
                         Value("--category",
                               "Noun, Adj, Verb, Adv, Interj, PN (proper noun) or Acronym; guessed if not given"),
                         Repeated("--form",
                                  "Correct a guessed form: plur=, comparative=, superlative=, third_person=, "
                                  "past_tense=, past_participle=, progressive=, masc= or fem=, then the spelling"),
                         Repeated("--trait", "What the word is: Person, FirstName, Town, Company..."),
                         Value("--definition", "What it means")},
                        Run);

}  // namespace
}  // namespace parlix::host
