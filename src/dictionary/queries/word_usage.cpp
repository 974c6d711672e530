// What a word result says of its senses, its usage and its sound. All of it comes from the files of the main
// dictionary, in which the number of a personal word would find another word.

#include <algorithm>
#include <map>
#include <numeric>

#include "dictionary/false_friends.h"
#include "dictionary/queries/query_interface.h"
#include "dictionary/senses.h"
#include "generators/lexical_alerts.h"
#include "phonetics/phonetics.h"
#include "platform/core/markup.h"

namespace parlix {
namespace {

// Both overloads answer nothing for a word outside the main dictionary, so the functions built on
// them need no check of their own before reading senses.
std::vector<StructureSensAnglais> SensDe(const MotResultatEN& mot) {
  return mot.EstDuDicoPrincipal() ? DonneSensDuMot(mot.NoMot()) : std::vector<StructureSensAnglais>();
}

std::optional<StructureSensAnglais> SensDe(const MotResultatEN& mot, int indice) {
  return mot.EstDuDicoPrincipal() ? DonneStructureSensPourMot(mot.NoMot(), indice) : std::nullopt;
}

// Intersects the labels of the chosen senses, in the order of the first one chosen. With mask 5
// (senses 0 and 2), {Inf, Slang} and {Slang} leave {Slang}, whatever sense 1 carries. If no bit
// meets a sense, nothing is chosen and the list is empty.
std::vector<Marque> MarquesCommunes(const std::vector<StructureSensAnglais>& sens, std::uint64_t masqueSens) {
  std::optional<std::vector<Marque>> communes;
  for (std::size_t i = 0; i < sens.size(); ++i) {
    // The remainder keeps the shift below 64, since a wider one is undefined. Sense 64 therefore
    // answers to bit 0, as sense 0 does.
    if ((masqueSens >> i % 64 & 1) == 0) continue;
    // The first chosen sense seeds the list. Starting from an empty list instead would leave
    // nothing to intersect.
    if (!communes) communes = sens[i].marques;
    std::erase_if(*communes, [&](Marque marque) { return std::ranges::count(sens[i].marques, marque) == 0; });
  }
  return communes.value_or(std::vector<Marque>());
}

ChaineN LibelleMarque(Marque marque, bool abrege) {
  ChaineN libelle = abrege ? DonneAbregeMarque(marque) : DonneNomMarque(marque);
  if (marque != Marque::Or) libelle.Majusculise();
  return libelle.NormaliseApostrophe(u'’');
}

// The order of the tests decides for a label of several kinds: a warning keeps its warning colour
// even if it also names a domain.
UniChaineFormatee::Couleur CouleurDe(Marque marque) {
  using enum UniChaineFormatee::Couleur;
  if (EstMarqueMiseEnGarde(marque)) return MiseEnGarde;
  if (EstMarqueDomaine(marque)) return Domaine;
  return EstMarqueUsage(marque) ? Usage : Normale;
}

// The list element is written only when there is a label, and both names and sense text are
// escaped, since they go into the markup as they are.
ChaineN SensEnXML(const StructureSensAnglais& sens) {
  ChaineN marques;
  for (Marque marque : sens.marques) {
    marques += Formate(u"<marque no=\"%d\">%s</marque>", static_cast<int>(marque), EchappeXML(DonneNomMarque(marque)));
  }
  if (!marques.empty()) marques = Formate(u"<liste type=\"marque\">%s</liste>", marques);
  return marques + EchappeXML(sens.libelle);
}

// The pieces are labels parted by spaces, then a dash, then the sense. Without labels the dash is
// left out too, so the text starts with the sense itself.
UniChaineFormatee SensEnCouleurs(const StructureSensAnglais& sens, bool abrege) {
  using Format = UniChaineFormatee;
  std::vector<Format::Morceau> morceaux;
  for (Marque marque : sens.marques) {
    if (!morceaux.empty()) morceaux.push_back({u" "});
    morceaux.push_back(
        {LibelleMarque(marque, abrege), CouleurDe(marque), Format::Style::Normal, Format::Taille::Petite});
  }
  if (!morceaux.empty()) morceaux.push_back({u" – "});
  morceaux.push_back({sens.libelle, Format::Couleur::Sens, Format::Style::Italique});
  return {std::move(morceaux)};
}

// The index is asked by word number and by the spelling of this very form, hence the need for a
// dictionary form as well as a main dictionary word.
std::vector<dicophono::InfoPhonetisation> Phonetisations(const MotResultatEN& mot) {
  const FormeDico forme = mot.DonneForme();
  if (!forme || !mot.EstDuDicoPrincipal()) return {};
  return dicophono::DonneIndexPhonetiqueEN().DonneInfosPhonetisation(mot.NoMot(), forme->DonneForme());
}

}  // namespace

std::vector<std::uint8_t> MotResultatEN::DonneIndicesSens() const {
  if (!EstDuDicoPrincipal()) return {};
  // Three senses give 0, 1, 2. The indices are single bytes, so they stay distinct for up to 256
  // senses.
  std::vector<std::uint8_t> indices(PreteDonneesMotNoSensAnglais().DonneMotNoSens(NoMot()).size());
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

bool MotResultatEN::ASensAvecMiseEnGarde(int indice) const {
  const std::optional<StructureSensAnglais> sens = SensDe(*this, indice);
  return sens && std::ranges::any_of(sens->marques, EstMarqueMiseEnGarde);
}

// A label counts only if all the chosen senses share it: one informal sense beside a neutral one
// gives Neutre. An empty mask leaves just the labels of the whole word.
Registre MotResultatEN::DonneRegistre(std::uint64_t masqueSens, bool sansMarquesDuMot) const {
  std::vector<Marque> marques = MarquesCommunes(SensDe(*this), masqueSens);
  // This lookup goes straight by word number and does not pass through SensDe, so it needs its own
  // check of the dictionary.
  if (!sansMarquesDuMot && EstDuDicoPrincipal()) {
    for (Marque marque : PreteDicoFauxAmisAnglais().DonneMarquesUsagePourNo(NoMot()).marques) marques.push_back(marque);
  }
  const auto estFamiliere = [](Marque marque) {
    return marque == Marque::Child || marque == Marque::Inf || marque == Marque::Informaljoking ||
           marque == Marque::Slang;
  };
  // Offensive is tested first, so a word both offensive and informal is reported as offensive.
  if (std::ranges::any_of(marques, EstMarqueInjurieuse)) return Registre::Injurieux;
  return std::ranges::any_of(marques, estFamiliere) ? Registre::Familier : Registre::Neutre;
}

UniChaineFormatee MotResultatEN::DonneSensAvecMarques(int indice, FormatSens format, bool abrege) const {
  std::optional<StructureSensAnglais> sens = SensDe(*this, indice);
  if (!sens) return {};
  // This trims a local copy of the sense, before any format is chosen, so all three formats show
  // the same labels.
  if (abrege) std::erase_if(sens->marques, std::not_fn(EstMarqueDomaine));
  if (format == FormatSens::Couleurs) return SensEnCouleurs(*sens, abrege);
  // XML and plain text are each wrapped as a single piece. Plain text is the coloured version
  // flattened, which keeps the two in step.
  const UniChaineFormatee::Morceau uni{format == FormatSens::XML ? SensEnXML(*sens)
                                                                 : SensEnCouleurs(*sens, abrege).Texte()};
  return {{uni}};
}

std::vector<ChaineN> MotResultatEN::DonneAlertes() const {
  const FormeDico forme = DonneForme();
  if (!forme) return {};
  std::vector<Message> alertes;
  AjouteAlertesMarquesUsage(forme, alertes);
  AjouteAlerteFauxAmi(forme, alertes, true);
  std::vector<ChaineN> textes;
  for (Message& alerte : alertes) textes.push_back(std::move(alerte.texte));
  // A word that has a form always gets at least one text, so an empty answer means that there was
  // no form.
  if (textes.empty()) textes.emplace_back(u"Context-dependent alert.");
  return textes;
}

bool MotResultatEN::APhonetisation() const { return !Phonetisations(*this).empty(); }

ListeMotsResultat MotResultatEN::DonneHomophones(const InterfaceAnalexEN& analex) const {
  // Keyed by word number, so the homophones come out in that order and each word appears once.
  std::map<std::uint32_t, ChaineN> graphies;
  for (const dicophono::InfoPhonetisation& son : Phonetisations(*this)) {
    for (const auto& mot : dicophono::DonneIndexPhonetiqueEN().ChercheMotsPourPhonetique(son.phonetique)) {
      // Forms of the word itself are passed over. When several sounds lead to the same word,
      // emplace keeps the first spelling found.
      if (mot.noMot != NoMot()) graphies.emplace(mot.noMot, mot.phonetisation.graphie);
    }
  }
  ListeMotsResultat homophones;
  for (const auto& [noMot, graphie] : graphies) {
    // An empty spelling from the index is replaced by the one that the word number gives.
    MotResultat mot = analex.DonneMotResultatPourNoMotEtChaine(
        noMot, graphie.empty() ? DonneMotPourNoMot(noMot) : graphie, Categorie::Nulle);
    if (mot && mot->Champs().forme->EstAcceptablePourTypeDico(rdico::eTypeDico::Suggestions))
      homophones.push_back(std::move(mot));
  }
  return homophones;
}

}  // namespace parlix
