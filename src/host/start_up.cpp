#include "host/start_up.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/core/data_files.h"
#include "platform/core/language_settings.h"
#include "platform/core/personal/personal_dictionary.h"
#include "platform/core/preferences.h"
#include "platform/core/skipped_data.h"
#include "platform/tools/system.h"

namespace parlix::host {
namespace {

constexpr char kLibrary[] = "libParlixEN.so";
constexpr char kKeyPrefix[] = "reglagesEN.";

// Beside the program in a build tree; once installed, where the program's run path leads.
std::string LibraryPath() {
  const std::string program = CheminExecutable();
  const std::string beside = program.substr(0, program.rfind('/') + 1) + kLibrary;
  return FichierExiste(beside) ? beside : kLibrary;
}

ParlixAbs& LoadModule() {
  const BibliothequeDynamique library(LibraryPath());
  if (reinterpret_cast<decltype(&VersionParlix)>(library.Symbole("VersionParlix"))() != kVersionParlix) {
    throw std::runtime_error(std::string(kLibrary) + " was built for another version of this program");
  }
  return *reinterpret_cast<decltype(&PreteParlix)>(library.Symbole("PreteParlix"))();
}

// "typographie.apostrophe" is "reglagesEN.typographie.apostrophe", on the command line and in a file alike.
std::string FullKey(const std::string& key) { return (key.starts_with(kKeyPrefix) ? "" : kKeyPrefix) + key; }

// Checks the file by applying it, so that an error can name it.
Reglages::Affectations ReadSettingsFile(const std::string& path, Reglages& settings) {
  const std::string text = LisFichier(path);
  const std::size_t start = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  const bool isXml = start != std::string::npos && text[start] == '<';
  try {
    Reglages::Affectations assignments = isXml ? Reglages::LisXML(text) : Reglages::LisJSON(text);
    for (auto& [key, value] : assignments) key = FullKey(key);
    settings.Deserialise(assignments);
    return assignments;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

std::pair<std::string, std::string> ParseAssignment(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) throw std::runtime_error("--set takes KEY=VALUE, not '" + text + "'");
  return {FullKey(text.substr(0, equals)), text.substr(equals + 1)};
}

// In a plain-text file, straight apostrophes and quotation marks are the writer's choice, as they are in an editor that
// types them: the program accepts them unless the user asks for the curly ones. So are ordinary spaces where a
// typesetter would put a non-breaking one ("macOS 14.2", "Dr. Khan", "40 ms"): in a terminal such a fix shows as
// nothing. "James' book" and "James's book" are both standard, and a file keeps the one its writer chose. The
// module's own defaults stay.
constexpr std::pair<const char*, const char*> kPlainTextDefaults[] = {
    {"reglagesEN.typographie.apostrophe", "0"},
    {"reglagesEN.typographie.guillemetsCourbes", "0"},
    {"reglagesEN.espacements.espaceAvantUnitesDeMesure", "4"},
    {"reglagesEN.espacements.espaceAvantDegreCelsius", "4"},
    {"reglagesEN.espacements.espaceAvantNomNumeral", "4"},
    {"reglagesEN.espacements.espaceApposNum", "4"},
    {"reglagesEN.espacements.espaceApposIdent", "4"},
    {"reglagesEN.espacements.espaceNPChiffreRomain", "4"},
    {"reglagesEN.espacements.espaceMmeNP", "4"},
    {"reglagesEN.espacements.espaceAnneeEre", "4"},
    {"reglagesEN.typographie.espHeures", "4"},
    {"reglagesEN.possessif.corrigerPossessifNPSing", "0"},
};

void ApplySettings(const Arguments& arguments, ReglagesMonolingues& settings) {
  Reglages::Affectations assignments(std::begin(kPlainTextDefaults), std::end(kPlainTextDefaults));
  if (arguments.Has("--settings")) {
    const Reglages::Affectations file = ReadSettingsFile(arguments.Text("--settings"), settings);
    assignments.insert(assignments.end(), file.begin(), file.end());
  }
  for (const std::string& text : arguments.Texts("--set")) assignments.push_back(ParseAssignment(text));
  settings.Deserialise(assignments);

  // What the user did not set follows the variety and the writing skill that they did.
  settings.MetsValeursParDefaut();
  for (const auto& assignment : assignments) {
    settings.Deserialise({assignment});
    settings.TraiteChangementReglage(*settings.Trouve(assignment.first));
  }
}

}  // namespace

const std::vector<Option>& CommonOptions() {
  static const std::vector<Option> options = {
      Repeated("--set", "Change a setting, with or without the key's \"reglagesEN.\"", "KEY=VALUE"),
      PathValue("--settings", "Read settings from an XML or JSON file", "FILE"),
      PathValue("--personal", "Use this personal dictionary, not ~/.local/share/parlix-en/personal.txt", "FILE"),
      PathValue("--data", "Read the data files from this folder", "FOLDER"),
  };
  return options;
}

std::string PersonalDictionaryPath(const Arguments& arguments) {
  if (arguments.Has("--personal")) return arguments.Text("--personal");
  const std::string file = "/parlix-en/personal.txt";
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data + file;
  if (const char* home = std::getenv("HOME"); home && *home) return home + ("/.local/share" + file);
  return {};
}

void RequireSoundData() {
  if (const std::vector<std::string> faults = DonneFautesFichiersDonnees(); !faults.empty()) {
    throw std::runtime_error(faults.front());
  }
}

void LoadAnalysisData(ParlixAbs& module) {
  RequireSoundData();
  module.PrechargeEnArrierePlan();
  module.ChargeDonnees();
  if (const std::string cause = DonneCauseModeleEcartay(); !cause.empty()) throw std::runtime_error(cause);
}

ParlixAbs& StartModule(const Arguments& arguments, bool publishPersonal) {
  if (arguments.Has("--data")) MetsDossierDonnees(arguments.Text("--data"));
  ParlixAbs& module = LoadModule();
  module.Initialise();
  ApplySettings(arguments, *gReglagesLing.anglais);
  if (!publishPersonal) return module;
  for (const std::string& fault : rdico::DicoPerso::PublieFichier(module, PersonalDictionaryPath(arguments)))
    PrintError(fault + "; the line is skipped");
  return module;
}

}  // namespace parlix::host
