// parlix-en settings: the settings in force.
#include <cstdio>
#include <stdexcept>

#include "host/command.h"
#include "platform/core/language_settings.h"
#include "platform/core/preferences.h"

namespace parlix::host {
namespace {

// Writes the text as a line that starts with "# ", without its italic tags; a text left empty
// prints nothing.
void PrintComment(ChaineN text) {
  text = text.RemplaceTout(u"<i>", u"").RemplaceTout(u"</i>", u"");
  // "before a.m. and p.m." ends the sentence with its own period.
  if (text.ends_with(u"..") && !text.ends_with(u"...")) text.pop_back();
  if (!text.empty()) PrintLine(u"# " + text);
}

// The title stands in for a missing explanation. Below it comes a line for each child that is a
// choice or a slider position; children of other types are passed over.
void Explain(const Reglage& setting) {
  PrintComment(setting.DonneExplication().empty() ? setting.DonneTitre() : setting.DonneExplication());
  for (const Reglage* child : setting.DonneEnfants()) {
    if (child->DonneType() != kTypeReglageChoix && child->DonneType() != kTypeReglageCranCurseur) continue;
    // A child of value 2 shows as "#   2: " and its explanation.
    PrintComment(Formate(u"  %d: %s", child->ValeurEntier(), child->DonneExplication()));
  }
}

int Run(ParlixAbs&, const Arguments& arguments) {
  const Reglages& settings = *gReglagesLing.anglais;
  const bool xml = arguments.Has("--xml"), json = arguments.Has("--json"), explain = arguments.Has("--explain");
  // Each flag counts as 0 or 1, so two of them make 2 and are refused; none prints the plain list.
  if (xml + json + explain > 1) throw std::runtime_error("choose one of --xml, --json and --explain");
  if (xml || json) {
    std::fputs((xml ? settings.SerialiseEnXML() : settings.SerialiseEnJSON()).c_str(), stdout);
    return kExitSuccess;
  }
  for (const Reglage* setting : settings.DonneReglagesAvecCle()) {
    if (explain) Explain(*setting);
    // With --explain, the added line break sets each setting apart from the next one's comments.
    PrintLine(setting->DonneCle() + "=" + std::to_string(setting->ValeurEntier()) + (explain ? "\n" : ""));
  }
  return kExitSuccess;
}

const Command kSettings("settings", "Print the settings in force, one KEY=VALUE a line",
                        {Flag("--xml", "Print them as XML, for --settings"),
                         Flag("--json", "Print them as JSON, for --settings"),
                         Flag("--explain", "Say what each setting and value means")},
                        Run);

}  // namespace
}  // namespace parlix::host
