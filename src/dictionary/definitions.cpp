/*
 * Turns the records of the English data files into structures and back: definitions by word
 * number, words by locution, and the places that use a word. A lookup finds the record of its key,
 * or answers nothing, and then decodes the fields in the order in which the matching writer laid
 * them out, so both sides must change together. The shared objects are built at their first use. A
 * separate filter reduces the regional spellings in a text to one.
 */
#include "dictionary/definitions.h"

#include <utility>

#include "dictionary/data/format.h"
#include "dictionary/data/huffman_codes.h"
#include "platform/core/data_files.h"
#include "platform/core/dictionary/spelling.h"
#include "platform/core/pages/history.h"

namespace parlix {
namespace {

constexpr std::string_view kSignatureJetonsMots = "ParlixJetonsMots1";

ChaineN LisTexte(FluxEntree& flux) { return CodeHuffmanDefinitions().DecodeLeFluxAvecLongueur(flux); }
void EcrisTexte(FluxSortie& flux, Vue texte) { CodeHuffmanDefinitions().EncodeLeFluxAvecLongueur(flux, texte); }

// The braces matter: they evaluate their items from left to right, so the reads follow the order
// of EcrisDef. Arguments in parentheses would have no such order.
StructureDefML LisDef(FluxEntree& flux) {
  return {flux.Lis<std::uint8_t>(), LisTexte(flux), LisListe(flux, LisTexte),
          LisListe(flux, [](FluxEntree& f) { return f.LisElias<std::uint16_t>(); })};
}

void EcrisDef(FluxSortie& flux, const StructureDefML& def) {
  flux.Ecris(def.indiceSens);
  EcrisTexte(flux, def.texte);
  EcrisListe(flux, def.exemples, EcrisTexte);
  EcrisListe(flux, def.nosMarques, [](FluxSortie& f, std::uint16_t no) { f.EcrisElias(no); });
}

StructureDefSectionML LisSection(FluxEntree& flux) { return {LisTexte(flux), LisListe(flux, LisDef)}; }

void EcrisSection(FluxSortie& flux, const StructureDefSectionML& section) {
  EcrisTexte(flux, section.titre);
  EcrisListe(flux, section.defs, EcrisDef);
}

StructureDefSuperSensML LisSuperSens(FluxEntree& flux) { return {LisTexte(flux), LisListe(flux, LisSection)}; }

void EcrisSuperSens(FluxSortie& flux, const StructureDefSuperSensML& superSens) {
  EcrisTexte(flux, superSens.titre);
  EcrisListe(flux, superSens.sections, EcrisSection);
}

StructureSensLocML LisLocution(FluxEntree& flux) { return {LisTexte(flux), LisListe(flux, LisDef)}; }

void EcrisLocution(FluxSortie& flux, const StructureSensLocML& locution) {
  EcrisTexte(flux, locution.locution);
  EcrisListe(flux, locution.defs, EcrisDef);
}

// The text of the first child of a region whose opening tag suits.
Vue GraphieDeRegion(Vue region, Vue variete) {
  // Each piece starts just after a "<", as in "uk>colour": the part before ">" is the tag and the
  // part after it the text, which ends at the next tag. For the variety "uk" this piece gives
  // "colour".
  for (Vue morceau : Jetonise(region, u'<', false)) {
    const std::size_t fin = morceau.find(u'>');
    if (fin == Vue::npos) continue;
    const Vue balise = morceau.substr(0, fin);
    const bool convient = variete.empty() ? Contient(balise, u" est_orig") : Jetonise(balise, u' ').front() == variete;
    if (convient) return morceau.substr(fin + 1);
  }
  return {};
}

std::vector<indexdefloc::AnalogieMot> LisAnalogies(std::optional<FluxEntree> flux, std::uint32_t* nbEmplois) {
  // Set before the test, so that a word without a record gives 0 and not what the caller had
  // there.
  if (nbEmplois) *nbEmplois = 0;
  if (!flux) return {};
  const auto emplois = flux->LisElias<std::uint32_t>();
  if (nbEmplois) *nbEmplois = emplois;
  std::uint32_t noMot = 0;
  // Word numbers are stored as gaps, and the sum carried from one entry to the next restores them:
  // 5, 3, 0 gives the words 5, 8, 8.
  return LisListe(*flux, [&](FluxEntree& f) {
    return indexdefloc::AnalogieMot{noMot += f.LisElias<std::uint32_t>(), f.Lis<std::uint8_t>(), eLangue::Anglais};
  });
}

}  // namespace

void DonneesDefinitionsAnglaises::Ecris(FluxSortie& flux, const StructureDefsMotML& defs) {
  EcrisListe(flux, defs.superSens, EcrisSuperSens);
  EcrisListe(flux, defs.sections, EcrisSection);
  EcrisListe(flux, defs.locutions, EcrisLocution);
}

std::optional<StructureDefsMotML> DonneesDefinitionsAnglaises::DonneDefsMot(std::uint32_t noMot) const {
  std::optional<FluxEntree> flux = fichier_.Cherche(noMot);
  if (!flux) return std::nullopt;
  return StructureDefsMotML{LisListe(*flux, LisSuperSens), LisListe(*flux, LisSection), LisListe(*flux, LisLocution)};
}

// Decodes the whole record of the word to find one sense, and returns a copy, since the decoded
// structure ends with the call. Where an index occurs twice, the first definition wins.
std::optional<StructureDefML> DonneesDefinitionsAnglaises::DonneDef(std::uint32_t noMot,
                                                                    std::uint8_t indiceSens) const {
  const std::optional<StructureDefsMotML> mot = DonneDefsMot(noMot);
  if (!mot) return std::nullopt;
  for (const StructureDefML* def : mot->DonneDefs()) {
    if (def->indiceSens == indiceSens) return *def;
  }
  return std::nullopt;
}

DonneesDefinitionsAnglaises& PreteDonneesDefinitionsAnglaises() {
  static DonneesDefinitionsAnglaises donnees(CheminDonnees(kNomDicoDefinitionsAnglais));
  return donnees;
}

std::string AutomateJetonsMots::Compile(const std::map<ChaineN, std::vector<std::uint32_t>>& motsParLocution) {
  std::vector<ChaineN> cles;
  IndexTrieSurDisque::Redacteur mots;
  for (const auto& [cle, nosMots] : motsParLocution) {
    // The rank of a key in the sorted map becomes its number: the first gets 0, the second 1. It
    // is taken before the push and rises by one each time, which keeps the ascending order that
    // Ajoute requires.
    EcrisListeNos(mots.Ajoute(cles.size()), nosMots);
    cles.push_back(cle);
  }
  FluxSortie flux;
  flux.EcrisOctets(kSignatureJetonsMots);
  AutomateAcycliqueMin::Ecris(flux, cles);
  mots.Ecris(flux);
  return flux.Octets();
}

AutomateJetonsMots::AutomateJetonsMots(const std::string& chemin) : projection_(chemin) {
  FluxEntree flux = ApresSignature(projection_.Flux(), kSignatureJetonsMots);
  // The automaton comes first in the file, and reading it brings the stream to the index.
  locutions_ = AutomateAcycliqueMin(flux);
  mots_ = IndexTrieSurDisque(flux);
}

std::vector<std::uint32_t> AutomateJetonsMots::DonneNosMots(Vue locution) const {
  const std::optional<std::uint32_t> no = locutions_.NoPour(rdico::CleDeRecherche(locution));
  // 0 is the number of the first key, so the test is on the presence of a number, not on its
  // value.
  std::optional<FluxEntree> flux = no ? mots_.Cherche(*no) : std::nullopt;
  return flux ? LisListeNos(*flux) : std::vector<std::uint32_t>();
}

const AutomateJetonsMots& PreteAutomateJetonsMots() {
  static const AutomateJetonsMots automate(CheminDonnees(kNomDicoAutomateJetonsMotsAnglais));
  return automate;
}

// Copies the text up to a region, then the spelling chosen in it, and goes on after the closing
// tag. A region in which no child suits adds nothing.
ChaineN ChoisisGraphiesRegionales(Vue texte, Vue variete) {
  constexpr Vue kDebut = u"<graphie_region>", kFin = u"</graphie_region>";
  ChaineN resultat;
  for (std::size_t debut; (debut = texte.find(kDebut)) != Vue::npos;) {
    resultat += texte.substr(0, debut);
    const std::size_t fin = texte.find(kFin, debut);
    // A region that is not closed ends the result: its content and what follows are left out.
    if (fin == Vue::npos) return resultat;
    resultat += GraphieDeRegion(texte.substr(debut, fin - debut), variete);
    texte.remove_prefix(fin + kFin.size());
  }
  return resultat.AjouteFin(texte);
}

namespace indexdefloc {

void IndexDefinitionsLocutionsAnglais::Ecris(FluxSortie& flux, std::uint32_t nbEmplois,
                                             const std::vector<AnalogieMot>& analogies) {
  flux.EcrisElias(nbEmplois);
  std::uint32_t precedent = 0;
  EcrisListe(flux, analogies, [&](FluxSortie& f, const AnalogieMot& analogie) {
    // exchange stores the new number and gives back the old one, so the first word is written
    // whole and each later one as its distance from the one before. Ascending order keeps the
    // subtraction from wrapping below 0.
    f.EcrisElias(analogie.noMot - std::exchange(precedent, analogie.noMot));
    f.Ecris(analogie.indiceSens);
  });
}

// The file must be keyed through this same function for a search by text to find its record.
std::uint64_t IndexDefinitionsLocutionsAnglais::ClePourChaine(Vue texte) {
  return Hache(Replie(SansBlancs(texte), Malgray::CasseEtVariante));
}

std::vector<AnalogieMot> IndexDefinitionsLocutionsAnglais::DonneAnalogiesPourNoMot(std::uint32_t noMot,
                                                                                   std::uint32_t* nbEmplois) const {
  return LisAnalogies(fichier_.Cherche(noMot, kParMot), nbEmplois);
}

std::vector<AnalogieMot> IndexDefinitionsLocutionsAnglais::DonneAnalogiesPourChaine(Vue texte,
                                                                                    std::uint32_t* nbEmplois) const {
  return LisAnalogies(fichier_.Cherche(ClePourChaine(texte), kParChaine), nbEmplois);
}

const IndexDefinitionsLocutionsAnglais& PreteIndexDefinitionsLocutions() {
  static const IndexDefinitionsLocutionsAnglais index(CheminDonnees(kNomDicoIndexDefEtLocAnglais));
  return index;
}

}  // namespace indexdefloc

const diacro::DicoDiacro& diacro::PreteDicoDiacroEN() {
  static const DicoDiacro dico(CheminDonnees(kNomDicoHistoriqueAnglais));
  return dico;
}

}  // namespace parlix
