/*
 * Holds what the dictionary knows of a word and of one of its forms, and answers from it:
 * spellings, inflections, labels, and whether the form suits a given kind of list. A form points
 * at word data that it may share, and gets a copy of its own only when a caller asks to modify
 * them. Inflections come from a structure attached to the form or, failing that, from the main
 * dictionary by word number. Both LisFlux methods take their fields in stream order, so their
 * reads cannot be moved.
 */
#include "dictionary/form.h"

#include <algorithm>

#include "dictionary/data/format.h"
#include "dictionary/data/record_cache.h"
#include "dictionary/inflections.h"
#include "platform/core/preferences.h"
#include "settings/settings.h"

namespace parlix {
namespace rdico {
namespace {

const ValeurPropriete* Trouve(std::span<const EntreePropriete> proprietes, Propriete cle) {
  for (const EntreePropriete& entree : proprietes) {
    if (entree.cle == cle) return &entree.valeur;
  }
  return nullptr;
}

// Gives a form that has no word yet something to point at, so that methods can read through mot_
// without a test for null.
const InfoMotDicoAnglais& MotSansRien() {
  static const InfoMotDicoAnglais mot;
  return mot;
}

bool EstDansRegions(const StructureFlexionAnglais* forme, Varietes regions) {
  return regions == Varietes::Aucune || OntUnBitCommun(forme->variete, regions);
}

}  // namespace

int InfoMotDicoAnglais::DonneRang() const { return NoRangARang(noRang_); }

void InfoMotDicoAnglais::MetsRang(int rang) { noRang_ = RangANoRang(rang); }

const ValeurPropriete* InfoMotDicoAnglais::DonnePropriete(Propriete cle) const { return Trouve(proprietes_, cle); }

ListeProprietes InfoMotDicoAnglais::DonneProprietes(Propriete cle) const {
  ListeProprietes entrees;
  std::copy_if(proprietes_.begin(), proprietes_.end(), std::back_inserter(entrees),
               [&](const EntreePropriete& entree) { return entree.cle == cle; });
  return entrees;
}

// The number sits one level down, as the Poids entry in the list of the property. When it is
// absent or not an integer, *valeur keeps what it had.
bool InfoMotDicoAnglais::DonneEntierPropriete(Propriete cle, int* valeur) const {
  const ValeurPropriete* propriete = DonnePropriete(cle);
  const ValeurPropriete* poids = propriete ? Trouve(propriete->DonneListe(), Propriete::Poids) : nullptr;
  if (!poids || poids->DonneSorte() != ValeurPropriete::Sorte::Entier) return false;
  *valeur = static_cast<int>(poids->DonneEntier());
  return true;
}

// Adds without looking for the key: a second entry stays behind the first, which DonnePropriete
// goes on answering. To replace a value, remove the key first.
void InfoMotDicoAnglais::AjoutePropriete(Propriete cle, ValeurPropriete valeur) {
  proprietes_.push_back({cle, std::move(valeur)});
}

void InfoMotDicoAnglais::SupprimePropriete(Propriete cle) {
  std::erase_if(proprietes_, [&](const EntreePropriete& entree) { return entree.cle == cle; });
}

void InfoMotDicoAnglais::LisFlux(FluxEntree& flux) {
  vedette_ = flux.LisChaine();
  frequence_ = flux.LisElias<std::uint16_t>();
  noRang_ = flux.Lis<std::uint8_t>();
  categorie_ = static_cast<Categorie>(flux.LisElias<std::uint16_t>());
  noHomographe_ = flux.Lis<std::uint8_t>();
  drapeaux_ = static_cast<DrapeauMot>(flux.LisElias<std::uint32_t>());
  // The parent number is in the stream only for a locution, so the test must come after the reads
  // above; a wrong answer would shift the properties that follow.
  noMotParent_ = EstLocution() ? flux.LisElias<std::uint32_t>() : 0;
  proprietes_ = LisListeProprietes(flux);
}

InfoFormeDicoAnglais::InfoFormeDicoAnglais() : mot_(&MotSansRien()) {}

// The copy gets its own Propres, but the word in it stays shared through its pointer until one of
// the two forms calls ModifieInfoMot.
InfoFormeDicoAnglais::InfoFormeDicoAnglais(const InfoFormeDicoAnglais& autre)
    : InfoFormeDico(autre),
      flexions_(autre.flexions_),
      drapeaux_(autre.drapeaux_),
      noVariante_(autre.noVariante_),
      variete_(autre.variete_),
      mot_(autre.mot_),
      propres_(autre.propres_ ? std::make_unique<Propres>(*autre.propres_) : nullptr) {}

InfoFormeDicoAnglais& InfoFormeDicoAnglais::operator=(const InfoFormeDicoAnglais& autre) {
  if (this != &autre) *this = InfoFormeDicoAnglais(autre);
  return *this;
}

std::shared_ptr<InfoFormeDico> InfoFormeDicoAnglais::Copie() const {
  return std::make_shared<InfoFormeDicoAnglais>(*this);
}

InfoMotDicoAnglais& InfoFormeDicoAnglais::ModifieInfoMot() {
  // A word that this form shares, with the dictionary or with a copy, is copied first.
  if (!propres_ || propres_->mot.get() != mot_ || propres_->mot.use_count() != 1) {
    // Three cases lead here: no own word, a pointer that has moved to another word, or an own word
    // with several holders. After B is copied from a form A that owns its word, the count is 2; A
    // then takes a new word, the count for B falls to 1, and B can change its word in place.
    auto mot = std::make_shared<InfoMotDicoAnglais>(*mot_);
    mot_ = mot.get();
    DonnePropres().mot = std::move(mot);
  }
  // The word now belongs to this form alone and was created without const, so the cast is allowed.
  // A reference kept while the form is copied would change the copy too.
  return const_cast<InfoMotDicoAnglais&>(*mot_);
}

InfoFormeDicoAnglais::Propres& InfoFormeDicoAnglais::DonnePropres() {
  if (!propres_) propres_ = std::make_unique<Propres>();
  return *propres_;
}

void InfoFormeDicoAnglais::PartageInfoMot(const InfoMotDicoAnglais& mot) {
  // The form takes no ownership here: the caller's word must live for as long as the form points
  // at it. An attached structure stays.
  mot_ = &mot;
  if (propres_) propres_->mot.reset();
}

void InfoFormeDicoAnglais::LisFlux(FluxEntree& flux, Vue cle) {
  MetsNoMot(flux.LisElias<std::uint32_t>());
  const ChaineN forme = LisChaineSelon(flux, cle);
  // The form and its key may differ in their characters but not in their length, and the key
  // cannot be empty.
  flux.Exige(!cle.empty() && forme.size() == cle.size(), "a form does not fit its key");
  MetsFormeEtFormeCanonique(forme, LisChaineSelon(flux, forme));
  noVariante_ = flux.Lis<std::uint8_t>();
  flexions_ = ListeNosFlexions::DepuisBits(flux.LisElias<std::uint32_t>());
  drapeaux_ = static_cast<DrapeauForme>(flux.LisElias<std::uint32_t>());
  variete_ = flux.Lis<Varietes>();
  MetsFrequence(flux.LisElias<std::uint16_t>());
}

bool InfoFormeDicoAnglais::EstMotPredefini(Mot mot) const {
  return DonneNoMot() == DonneNoMotPredefini(mot) && EstDuDicoPrincipal();
}

bool InfoFormeDicoAnglais::EstPonctuationSymboleOuThe() const {
  return DonneCategorie() == Categorie::Punct || DonneCategorie() == Categorie::Symbol || EstMotPredefini(Mot::The);
}

bool InfoFormeDicoAnglais::EstDeVarieteNationaleEnVigueur() const {
  return AVariete(DonneMasqueRegionsVarieteNationale());
}

std::shared_ptr<const StructureFlexionsVariantesAnglais> InfoFormeDicoAnglais::DonneStructureFlexionsVariantes() const {
  if (propres_ && propres_->structure) return propres_->structure;
  if (!EstDuDicoPrincipal() || DonneNoMot() == 0) return nullptr;
  return PreteDonneesFlexionsVariantesAnglais().DonneStructureAnglaise(DonneNoMot());
}

void InfoFormeDicoAnglais::MetsStructureFlexionsVariantes(
    std::shared_ptr<const StructureFlexionsVariantesAnglais> structure) {
  // Null on a form without Propres has nothing to clear, so none is created. Once the structure is
  // cleared, the main dictionary answers again.
  if (structure || propres_) DonnePropres().structure = std::move(structure);
}

std::vector<ChaineN> InfoFormeDicoAnglais::DonneFormesFlechies(Flexion flexion, int variante, Varietes regions) const {
  const auto structure = DonneStructureFlexionsVariantes();
  if (!structure) return {};
  // EnVigueur, 32, shares no bit with the varieties 1 to 8, so it must become a real mask before
  // the filter.
  if (regions == Varietes::EnVigueur) regions = DonneMasqueRegionsVarieteNationale();
  // The American plural of "colour" is that of the other variant.
  const bool aVariante = variante >= 0 && variante < std::ssize(structure->variantes);
  // For "colour" marked 5 (Canada and RoyaumeUni) and the region EtatsUnis, 2, the test 5 & 2
  // gives 0: the search widens to the other variants, and the filter below keeps the forms with
  // bit 2. The range is checked first, as the variant is used as a subscript.
  if (aVariante && !EstDansRegions(&structure->variantes[variante], regions)) variante = kToutesVariantes;
  std::vector<ChaineN> graphies;
  for (const StructureFlexionAnglais* forme : structure->DonneFormes(flexion, variante)) {
    if (EstDansRegions(forme, regions)) graphies.push_back(forme->texte);
  }
  return graphies;
}

std::vector<ChaineN> InfoFormeDicoAnglais::DonneFormesFlechiesToutesVariantes(Flexion flexion, Varietes regions) const {
  return DonneFormesFlechies(flexion, kToutesVariantes, regions);
}

ChaineN InfoFormeDicoAnglais::DonnePremiereFormeFlechie(Flexion flexion, Varietes regions) const {
  std::vector<ChaineN> graphies = DonneFormesFlechies(flexion, noVariante_, regions);
  return graphies.empty() ? ChaineN() : std::move(graphies.front());
}

ChaineN InfoFormeDicoAnglais::DonneLibelleCategorieForme() const {
  return DonneLibelleCategorieAvecNombre(DonneCategorie(), FormeLibelle::AbreviationCourte, this);
}

ChaineN InfoFormeDicoAnglais::DonneAbreviationCategorie() const {
  if (ADrapeaux(DrapeauMot::NomCommercial)) return u"trad.";
  return DonneLibelleCategorie(DonneCategorie(), FormeLibelle::AbreviationCourte);
}

IdentificateurMot InfoFormeDicoAnglais::DonneIdentificateurMot() const {
  IdentificateurMot identificateur;
  identificateur.identDico = DonneIdentDico();
  identificateur.noMot = DonneNoMot();
  identificateur.noCateg = static_cast<int>(DonneCategorie());
  identificateur.graphie = DonneForme();
  return identificateur;
}

bool InfoFormeDicoAnglais::EstAcceptablePourTypeDico(eTypeDico type) const {
  const auto estMasquee = [this] {
    return ADrapeaux(DrapeauForme::NonListee) || (EstMotReserve() && gPrefsLing.masqueMotsReserves);
  };
  switch (type) {
    case eTypeDico::Tout:
      return true;
    case eTypeDico::Listes:
      return !estMasquee() && !ADrapeaux(DrapeauMot::SansArticle | DrapeauMot::Secondaire) &&
             ADrapeaux(DrapeauMot::Ordinaire | DrapeauMot::Locution);
    case eTypeDico::Completion:
    case eTypeDico::Pages:
      return !estMasquee() && !ADrapeaux(DrapeauMot::SansArticle) && !mot_->EstLocution();
    case eTypeDico::Suggestions:
      // estMasquee is not asked here, so a reserved word can pass; EstAcceptableSelonOptions turns
      // it away when the search is for the corrector.
      return !mot_->EstLocution() && !ADrapeaux(DrapeauMot::NonPropose) && !ADrapeaux(DrapeauForme::AvecPatron) &&
             !EstSuffixe() && DonneCategorie() != Categorie::CombFormL;
    case eTypeDico::Propositions:
      return !estMasquee() && !mot_->EstLocution();
  }
  return false;
}

bool InfoFormeDicoAnglais::EstAcceptableSelonOptions(eTypeDico type, const OptionsRecherche& options) const {
  if (options.A(AucunFiltrage)) return true;
  if (!EstAcceptablePourTypeDico(type)) return false;
  if (options.A(RechercheCorrecteur) && type == eTypeDico::Suggestions && EstMotReserve()) return false;
  if (options.A(NePasInclureNomsPropres) && EstNomPropre()) return false;
  if (options.A(NePasInclureLocutions) && DonneCategorie() == Categorie::Expression) return false;
  if (options.A(SlmtFormeCanonique) && !EstFormeCanonique()) return false;
  return !(options.A(RechercheSansLocution) && mot_->EstLocution());
}

// "colour" and "colours" are shown as one completion: "colour", with the complement "s".
PtrForme InfoFormeDicoAnglais::FusionneGroupeFormes(const Formes& groupe, Vue requete) const {
  PtrForme courte = groupe.at(0), longue = courte;
  ListeNosFlexions flexions;
  for (const PtrForme& forme : groupe) {
    if (const FormeDico anglaise = DonneInfoFormeDicoAnglais(forme)) flexions.Ajoute(anglaise->DonneNosFlexions());
    const ChaineN& graphie = forme->DonneForme();
    const int ecart = graphie.Longueur() - Longueur(courte->DonneForme());
    // The shortest form wins, and between equals the last one that begins with the request: for
    // "pol", "polish" replaces an earlier "Polish".
    if (ecart < 0 || (ecart == 0 && graphie.CommencePar(requete))) courte = forme;
    if (graphie.Longueur() > Longueur(longue->DonneForme())) longue = forme;
  }
  const FormeDico modele = DonneInfoFormeDicoAnglais(courte);
  // When the longest form does not extend the shortest, as with "went" and "go", there is no
  // ending to show as a complement, so the short form is returned unchanged.
  if (!modele || longue == courte || !CommencePar(longue->DonneForme(), courte->DonneForme())) return courte;
  auto fusion = std::make_shared<InfoFormeDicoAnglais>(*modele);
  // The complement is what the longest form has past the length of the shortest: "colours" without
  // its first 6 characters leaves "s".
  fusion->MetsComplementForme(SousVue(longue->DonneForme(), Longueur(courte->DonneForme())));
  fusion->MetsNosFlexions(flexions);
  return fusion;
}

}  // namespace rdico

FormeDico DonneInfoFormeDicoAnglais(rdico::PtrForme forme) {
  // The cast has no check of its own, so the language test stands for it: a form that answers
  // Anglais must be an InfoFormeDicoAnglais.
  if (!forme || forme->DonneLangue() != eLangue::Anglais) return nullptr;
  return std::static_pointer_cast<const InfoFormeDicoAnglais>(std::move(forme));
}

Varietes DonneMasqueRegionsVarieteNationale() {
  switch (ReglagesCourants().Variete()) {
    case VarieteNationale::Canadienne:
      return Varietes::Canada;
    case VarieteNationale::Americaine:
      return Varietes::EtatsUnis;
    case VarieteNationale::Britannique:
      return Varietes::RoyaumeUni;
    case VarieteNationale::Oxford:
      return Varietes::Oxford;
    default:
      // Another setting accepts the forms of each national variety: 15 holds the bits 1, 2, 4 and
      // 8.
      return Varietes::Toutes;
  }
}

ChaineN DonneLibelleCategorieAvecNombre(Categorie categorie, FormeLibelle libelle, const InfoFormeDicoAnglais* forme) {
  const Vue texte = DonneLibelleCategorie(categorie, libelle);
  if (!forme || !forme->EstPluriel()) return texte;
  // The prefix follows the kind of label: "plural" before a code or a full name, so that "noun"
  // gives "plural noun", and "pl." before the others.
  const bool enToutesLettres = libelle == FormeLibelle::Code || libelle == FormeLibelle::NomComplet;
  return Joins({enToutesLettres ? u"plural " : u"pl. ", texte});
}

}  // namespace parlix
