// One analyser serves the whole run.
#include "support/checker.h"

#include <ostream>
#include <utility>

#include "analysis/analyser.h"
#include "module/parlix_en.h"
#include "platform/core/preferences.h"
#include "platform/core/text/cut_text.h"
#include "rules/engine/rule_file.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// Cuts the text into paragraphs and hands each one, with its findings, to traite. The link
// preference is forced only around the proofreading and is back to its former value before traite
// runs. The callback must copy what it keeps, since the findings last for one turn of the loop.
template <class Traite>
void PourChaqueParagraphe(std::string_view texte, Vues vues, Traite traite) {
  AnalyseurEN& analyseur = AnalyseurDeTest();
  const TexteDecoupay coupe(DepuisUtf8(texte));
  for (int numero = 0; numero < coupe.DonneNbParagraphes(); ++numero) {
    const bool sansLiens = std::exchange(gPrefsLing.messagesSansLiens, true);
    const std::vector<Constat> constats = RelisParagraphe(analyseur, coupe, numero, vues);
    gPrefsLing.messagesSansLiens = sansLiens;
    traite(numero, coupe.DonneParagraphe(numero), constats);
  }
}

}  // namespace

// Whether the rules are loaded is asked before ChargeDonnees, as the answer afterwards would no
// longer reveal an unloading. The analyser is built on the first call or after such an unloading,
// which ends the life of any reference returned earlier. Prepare runs on every call.
AnalyseurEN& AnalyseurDeTest() {
  // Another test may have unloaded the data, which no analyser outlives.
  const bool rechargees = !ReglesSontChargees();
  ParlixAbs& module = *DonneParlixEN();
  module.Initialise();
  module.PrechargeEnArrierePlan();
  module.ChargeDonnees();
  static std::unique_ptr<AnalyseurEN> analyseur;
  if (!analyseur || rechargees) analyseur = std::make_unique<AnalyseurEN>();
  analyseur->Prepare();
  return *analyseur;
}

std::vector<Trouvaille> Verifie(std::string_view texte, Vues vues) {
  std::vector<Trouvaille> trouvailles;
  PourChaqueParagraphe(texte, vues, [&](int, Vue paragraphe, const std::vector<Constat>& constats) {
    for (const Constat& constat : constats) {
      // The range of a finding counts from the start of its paragraph, not of the whole text.
      trouvailles.push_back({VersUtf8(SousVue(paragraphe, constat.etendue.debut, constat.etendue.Longueur())),
                             constat.remplacement ? std::optional(VersUtf8(*constat.remplacement)) : std::nullopt,
                             std::string(constat.erreur->DonneIdentificateur()),
                             VersUtf8(SansMarquesDEmphase(constat.erreur->DonneTexte()))});
    }
  });
  return trouvailles;
}

std::vector<std::string> Codes(std::string_view texte, Vues vues) {
  std::vector<std::string> codes;
  for (const Trouvaille& trouvaille : Verifie(texte, vues)) codes.push_back(trouvaille.code);
  return codes;
}

std::string Corrige(std::string_view texte, Vues vues) {
  std::string corrige;
  PourChaqueParagraphe(texte, vues, [&](int numero, Vue paragraphe, const std::vector<Constat>& constats) {
    // The line break goes before every paragraph but the first, and a paragraph without findings
    // is still copied.
    corrige += (numero > 0 ? "\n" : "") + VersUtf8(AppliqueConstats(paragraphe, constats));
  });
  return corrige;
}

std::ostream& operator<<(std::ostream& flux, const Trouvaille& trouvaille) {
  // A missing replacement prints as '(alert)', an empty one as ''.
  return flux << trouvaille.code << " '" << trouvaille.texte << "' -> '" << trouvaille.remplacement.value_or("(alert)")
              << "': " << trouvaille.message;
}

// Serves both to set and to restore. Nested changes to one key unwind in reverse order, so the
// first value comes back last.
int ReglageTemporaire::Echange(Cle cle, int valeur) {
  const int ancienne = ReglagesCourants().Lis(cle);
  ReglagesCourants().Mets(cle, valeur);
  return ancienne;
}

}  // namespace parlix
