/*
 * Keeps an English entry's word, category, traits and inflected forms in step. The category and
 * the first-name trait pick a table of fields, and that table drives guessing, import, export and
 * the completeness check. Changing the category clears the traits, adds the default one and
 * rebuilds the forms in RegenereFormesFlechiesEN, which asks InfereFormeFlechieEN for the text of
 * forms that vary. The genders of a first name are read from its forms, so code that empties the
 * forms and wants to keep the genders must read them first.
 */
#include "personal/entry.h"

#include <algorithm>

#include "module/parlix_en.h"
#include "personal/inflection.h"
#include "personal/structures.h"
#include "platform/core/text/string_tests.h"

namespace parlix::rdico {
namespace {

using Entree = InfoFormeCanoniqueDicoPersoEN;
using enum TypeForme;

struct InfoCategorie {
  CategPerso categ;
  Vue nomXML;
  Trait traitParDefaut;
};

// Read in both directions between category and XML name, and by InitChoixDefaut for the trait that
// a category starts with. Trait::Aucun means that no trait is added.
constexpr InfoCategorie kCategories[] = {
    {CategPerso::Nom, u"Noun", Trait::NomChose},
    {CategPerso::Adjectif, u"Adj", Trait::Aucun},
    {CategPerso::Interjection, u"Interj", Trait::InterjEmotion},
    {CategPerso::Adverbe, u"Adv", Trait::AdvManiere},
    {CategPerso::NomPropre, u"PN", Trait::NomDeFamille},
    {CategPerso::Sigle, u"Acronym", Trait::SigleRaisonSociale},
    {CategPerso::Verbe, u"Verb", Trait::Aucun},
};

// Where an inflected form stands in the import and export formats.
struct Champ {
  TypeForme type;
  Vue balise;
  // Index into flexionsTabulees, or kVedette.
  int colonne;
};

constexpr int kVedette = -1;  // no column: it is the word itself
// In the tables for nouns, adjectives and verbs the base form must stay in the first row, because
// DonneTypeFlexionDeBase returns the type of that row.
constexpr Champ kChampsNom[] = {{Singulier, u"sing", 0}, {Pluriel, u"plur", 1}};
constexpr Champ kChampsAdjectif[] = {
    {Singulier, u"sing", 0}, {Comparatif, u"comparative", 1}, {Superlatif, u"superlative", 2}};
constexpr Champ kChampsPrenom[] = {{Masculin, u"masc", 0}, {Feminin, u"fem", 1}};
// The columns do not follow the order of the rows: the participle comes before the past. With the
// tabulated forms "goes", "gone", "went", "going", Passe reads index 2 and gets "went".
constexpr Champ kChampsVerbe[] = {{Infinitif, u"infinitive", kVedette},
                                  {TroisiemePersonne, u"third_person", 0},
                                  {Passe, u"past_tense", 2},
                                  {ParticipePasse, u"past_participle", 1},
                                  {ParticipePresent, u"progressive", 3}};

// An empty span means that the entry takes no inflections, as for adverbs or family names. The
// result depends on the category and the Prenom trait, so both must be set before forms are
// imported or rebuilt.
std::span<const Champ> DonneChamps(const Entree& entree) {
  switch (entree.Categ()) {
    case CategPerso::Nom:
    case CategPerso::Sigle:
      return kChampsNom;
    case CategPerso::Adjectif:
      return kChampsAdjectif;
    case CategPerso::Verbe:
      return kChampsVerbe;
    default:
      return entree.EstPrenom() ? kChampsPrenom : std::span<const Champ>();
  }
}

Vue DonneFormeImportee(const ImportIntermediaireDicoPerso& import, const Champ& champ) {
  if (import.flexionsXML.contains(champ.balise)) return import.flexionsXML.at(champ.balise);
  // Must come before the column lookup: kVedette is -1, which would pass the upper bound test
  // below and then be used as an index.
  if (champ.colonne == kVedette) return import.forme;
  // Columns count only if the import has no XML form at all. One XML form is enough to make the
  // other fields come back empty rather than be filled from a column.
  const bool aLaColonne = import.flexionsXML.empty() && champ.colonne < std::ssize(import.flexionsTabulees);
  return aLaColonne ? Vue(import.flexionsTabulees[champ.colonne]) : Vue();
}

TypeForme AutreGenre(TypeForme type) { return type == Masculin ? Feminin : Masculin; }

// Held while an entry is edited: it notes whether the entry takes inflections, and its destructor
// rebuilds the forms if that has changed. Giving the Prenom trait to a family name without forms
// thus creates both genders, and removing the trait empties the forms. It keeps a reference, so
// the entry must outlive it.
class VerifieChangementMorphoEN final : public VerifieChangementMorpho {
 public:
  explicit VerifieChangementMorphoEN(Entree& entree) : entree_(entree), flechissable_(entree.EstFlechissable()) {}
  ~VerifieChangementMorphoEN() override {
    if (entree_.EstFlechissable() != flechissable_) entree_.RegenereFormesFlechiesEN(false);
  }

 private:
  Entree& entree_;
  bool flechissable_;
};

}  // namespace

std::shared_ptr<InfoFormeCanoniqueDicoPerso> Entree::Clone() const { return std::make_shared<Entree>(*this); }

std::shared_ptr<InfoFormeDicoPerso> Entree::CreeInfoFormeDicoPerso(int etat) const {
  auto resume = std::make_shared<InfoFormeDicoPersoEN>();
  resume->identificateur = Identificateur();
  resume->forme = forme_;
  // A change to the forms takes precedence over the state that the caller passes.
  resume->etat = AMorphoModifiee() ? InfoFormeDicoPerso::kEtatMorphoModifiee : etat;
  resume->nomCommercial = EstNomCommercial();
  resume->masqueTypesNom = DonneMasqueTypesNom();
  resume->categ = categ_;
  return resume;
}

void Entree::MetsForme(Vue forme, bool suivre) {
  forme_ = forme;
  // Only the base form follows the new word; the others keep their text. An entry that has no
  // forms yet gets none here.
  if (suivre && EstFlechissable() && !FormesFlechies().empty()) MetsFormeFlechie(DonneTypeFlexionDeBase(), forme_);
}

void Entree::MetsFormeEtInfere(Vue forme, bool garde) {
  forme_ = forme;
  RegenereFormesFlechiesEN(garde);
}

void Entree::InitAvecForme(Vue forme) {
  forme_ = forme;
  // Passing Aucune asks ChangeCateg to guess the category from forme_, which must therefore be set
  // first.
  ChangeCateg(CategPerso::Aucune);
}

void Entree::InitAvecFormeEtCateg(Vue forme, CategPerso categ) {
  InitAvecForme(forme);
  ChangeCateg(categ);
  // The title is built from the word as it was passed, not from forme_, whose initial may have
  // changed case by now.
  MetsDefinition(DonneParlixEN()->DonneTitreDefinition(forme));
}

// The order matters: the guess needs the word, the default trait needs the category, and the forms
// need both category and traits. Earlier traits and forms are lost, and a proper noun starts as a
// family name, hence without forms.
void Entree::ChangeCateg(CategPerso categ) {
  categ_ = categ == CategPerso::Aucune ? DevineCategDicoPerso(forme_) : categ;
  VideTraits();
  InitChoixDefaut();
  RegenereFormesFlechiesEN(false);
}

bool Entree::EstNomCommercial() const {
  return categ_ == CategPerso::NomPropre && (ATrait(Trait::RaisonSociale) || ATrait(Trait::MarqueDeProduit));
}

unsigned Entree::DonneMasqueTypesNom() const {
  if (categ_ != CategPerso::Nom) return 0;
  return (AUneFormeFlechieAvecType(Singulier) ? CategDicoPerso::kSingulier : 0) |
         (AUneFormeFlechieAvecType(Pluriel) ? CategDicoPerso::kPluriel : 0);
}

int Entree::DonneNoPanneau() const {
  if (EstPrenom()) return DonnePanneauGenre();
  const CategDicoPerso* info = StructuresDicosPerso::Partage().InfoCategPourNo(LanguePerso::Anglais, categ_);
  // A category without structure information falls back to the panel that shows no inflections.
  return info ? info->noPanneau : StructuresDicosPerso::kPanneauSansFlexions;
}

CategPerso Entree::DonneNoCategPourNomXML(Vue nom) const {
  for (const InfoCategorie& info : kCategories) {
    if (info.nomXML == nom) return info.categ;
  }
  // An unknown name gives Aucune, which ChangeCateg treats as a request to guess.
  return CategPerso::Aucune;
}

Vue Entree::DonneNomXMLPourNoCateg(CategPerso categ) const {
  for (const InfoCategorie& info : kCategories) {
    if (info.categ == categ) return info.nomXML;
  }
  return {};
}

void Entree::InitChoixDefaut() {
  for (const InfoCategorie& info : kCategories) {
    if (info.categ == categ_ && info.traitParDefaut != Trait::Aucun) AjouteTraitBooleen(info.traitParDefaut);
  }
}

void Entree::CompleteTraitsNomPropre() {
  if (categ_ == CategPerso::NomPropre && !PossedeUnTraitDeSesAttributs()) AjouteTraitBooleen(Trait::AutreNomPropre);
}

bool Entree::EstFlechissable() const { return !DonneChamps(*this).empty(); }

TypeForme Entree::DonneTypeFlexionDeBase() const {
  // A first name with both genders answers Masculin. Any other proper noun gets Feminin although
  // it has no forms, so callers test EstFlechissable as well.
  if (categ_ == CategPerso::NomPropre) return APrenomMasculin() ? Masculin : Feminin;
  return EstFlechissable() ? DonneChamps(*this).front().type : Aucun;
}

TypesFormes Entree::DonneTypesAProduire() const {
  // Exactly one gender present: only that one is produced again. With both or neither, the next
  // line asks for both.
  if (APrenomMasculin() != APrenomFeminin()) return {DonneTypeFlexionDeBase()};
  if (EstPrenom()) return {Feminin, Masculin};
  TypesFormes types;
  for (const Champ& champ : DonneChamps(*this)) types.push_back(champ.type);
  return types;
}

void Entree::RegenereFormesFlechiesEN(bool garde) {
  // Must be read before the forms are emptied, since the genders of a first name are known only
  // from them.
  const TypesFormes types = DonneTypesAProduire();
  VideFormesFlechies();
  if (types.empty() || forme_.empty()) return;

  const bool nomOuAdjectif = categ_ == CategPerso::Nom || categ_ == CategPerso::Adjectif;
  const bool aUneMajuscule = categ_ == CategPerso::NomPropre || categ_ == CategPerso::Sigle ||
                             (nomOuAdjectif && chaineling::EstAcronyme(forme_));
  // Unless garde is set, the word itself is recased: the noun "Table" becomes "table", while a
  // noun that is an acronym keeps its capital.
  if (!garde) forme_ = aUneMajuscule ? AvecMajusculeInitiale(forme_) : AvecMinusculeInitiale(forme_);
  // "NGO", "B52", "x", "cats"
  const bool invariable = aUneMajuscule || !UniCaractere::EstLettre(forme_.back()) || forme_.size() == 1 ||
                          (categ_ == CategPerso::Nom && forme_.back() == u's');
  // An invariable word still gets one form for each type, all with the same text. The noun "cats"
  // is both Singulier and Pluriel, whereas "city" gets "city" and "cities".
  for (const TypeForme type : types)
    MetsFormeFlechie(type, invariable ? forme_ : InfereFormeFlechieEN(forme_, categ_, type));
}

// Returns true if the word already matches its base form or has no inflections. Otherwise the word
// takes the text of the base form, the entry is marked as modified, and the result is false.
bool Entree::AjusteFormeSurFlexionDeBase() {
  const Vue base = FormePourFormeFlechieAvecType(DonneTypeFlexionDeBase());
  if (!EstFlechissable() || forme_ == base) return true;
  forme_ = base;
  MetsAMorphoModifiee(true);
  return false;
}

// The forms that the import lacks stay as they are, but a first name has only the genders that it is given.
void Entree::ImporteFlexions(const ImportIntermediaireDicoPerso& import) {
  FormesFlechiesPerso importees;
  for (const Champ& champ : DonneChamps(*this)) {
    if (const Vue forme = DonneFormeImportee(import, champ); !forme.empty()) importees.push_back({champ.type, forme});
  }
  // Emptied only once the import is known to bring a gender. A first name with both genders that
  // receives only "masc" ends up masculine; one that receives nothing keeps its forms.
  if (EstPrenom() && !importees.empty()) VideFormesFlechies();
  for (const auto& [type, forme] : importees) MetsFormeFlechie(type, forme);
}

std::vector<FlexionExportee> Entree::ExporteFlexionsXML() const {
  std::vector<FlexionExportee> flexions;
  for (const Champ& champ : DonneChamps(*this)) {
    // The last value is false for the infinitive alone, which is the word itself.
    flexions.push_back({champ.balise, FormePourFormeFlechieAvecType(champ.type), champ.colonne != kVedette});
  }
  return flexions;
}

// A type that this entry lacks is no contradiction; only the same type with another text is. The
// plural "indexes" here against "indices" there gives true.
bool Entree::ContreditUneFormeDe(const FormesFlechiesPerso& formes) const {
  return std::any_of(formes.begin(), formes.end(), [&](const InfoFormeFlechieDicoPerso& autre) {
    return AUneFormeFlechieAvecType(autre.type) && FormePourFormeFlechieAvecType(autre.type) != autre.forme;
  });
}

// `formes` comes in holding the other's forms.
bool Entree::ComparePrenomAvec(const Entree& autre, FormesFlechiesPerso& formes) const {
  if (EstPrenomEpicene()) {
    if (autre.EstPrenomEpicene()) return ContreditUneFormeDe(formes);
    const TypeForme genre = autre.APrenomFeminin() ? Feminin : Masculin;
    // This entry has both genders and the other only one, so the result is reduced to the other's
    // gender.
    std::erase_if(formes, [&](const InfoFormeFlechieDicoPerso& flechie) { return flechie.type != genre; });
    return true;
  }
  const bool gagneLAutreGenre =
      (APrenomMasculin() && autre.APrenomFeminin()) || (APrenomFeminin() && autre.APrenomMasculin());
  if (!gagneLAutreGenre) return ContreditUneFormeDe(formes);
  formes.clear();
  // The result is rebuilt with this entry's spelling. If "Robin" is masculine here and feminine
  // there, it holds only the feminine "Robin"; if the other has both genders, it holds both.
  for (const InfoFormeFlechieDicoPerso& flechie : FormesFlechies()) {
    if (autre.EstPrenomEpicene()) formes.push_back(flechie);
    formes.push_back({AutreGenre(flechie.type), flechie.forme});
  }
  return true;
}

// Returns whether the forms differ, with the forms to adopt in `formes` and the other's base type
// in `typeBase`. Both are reset first, so an entry of another language or one without inflections
// leaves them empty and returns false.
bool Entree::CompareFormesFlechiesAvec(const InfoFormeCanoniqueDicoPerso& autre, FormesFlechiesPerso& formes,
                                       TypeForme& typeBase) const {
  formes.clear();
  typeBase = Aucun;
  const auto* anglaise = dynamic_cast<const Entree*>(&autre);
  if (!anglaise || !EstFlechissable()) return false;
  typeBase = anglaise->DonneTypeFlexionDeBase();
  formes = autre.FormesFlechies();
  std::erase_if(formes, [](const InfoFormeFlechieDicoPerso& flechie) { return flechie.forme.empty(); });
  if (EstPrenom()) return ComparePrenomAvec(*anglaise, formes);
  return formes.size() != FormesFlechies().size() || ContreditUneFormeDe(formes);
}

ChaineN Entree::DonneResumeConjugaison(int* nombre) const {
  struct Temps {
    Vue auxiliaire, auxiliaire3e;
    TypeForme type, type3e;
  };
  constexpr Temps kTemps[] = {{u"", u"", Infinitif, TroisiemePersonne},
                              {u"", u"", Passe, Passe},
                              {u"will ", u"will ", Infinitif, Infinitif},
                              {u"have ", u"has ", ParticipePasse, ParticipePasse}};
  constexpr Vue kTroisieme = u"he/she/it ";
  constexpr Vue kPronoms[] = {u"I ", u"you ", kTroisieme, u"we ", u"you ", u"they "};
  constexpr int kLongueurSuffisante = 300;

  ChaineN resume;
  if (nombre) *nombre = 0;
  if (categ_ != CategPerso::Verbe) return resume;
  for (const Temps& temps : kTemps) {
    for (const Vue pronom : kPronoms) {
      if (resume.Longueur() >= kLongueurSuffisante) return resume;
      const bool troisieme = pronom == kTroisieme;
      resume += Joins({resume.empty() ? u"" : u", ", pronom, troisieme ? temps.auxiliaire3e : temps.auxiliaire,
                       FormePourFormeFlechieAvecType(troisieme ? temps.type3e : temps.type)});
      if (nombre) ++*nombre;
    }
  }
  return resume;
}

std::unique_ptr<VerifieChangementMorpho> Entree::CreeVerifieChangementMorpho() {
  return std::make_unique<VerifieChangementMorphoEN>(*this);
}

bool Entree::EstUneConfigLegale(ChaineN* message) const {
  if (!InfoFormeCanoniqueDicoPerso::EstUneConfigLegale(message)) return false;
  const std::span<const Champ> champs = DonneChamps(*this);
  const auto presentes = std::count_if(champs.begin(), champs.end(),
                                       [&](const Champ& champ) { return AUneFormeFlechieAvecType(champ.type); });
  // One gender is enough for a first name, while the other tables must be filled completely. An
  // entry without fields passes, as zero equals zero.
  const bool complete = EstPrenom() ? presentes > 0 : presentes == std::ssize(champs);
  if (!complete && message) *message = u"an inflected form is missing";
  return complete;
}

void Entree::RepareConfig() {
  InfoFormeCanoniqueDicoPerso::RepareConfig();
  // Rebuilds the whole set, so forms that were entered by hand are replaced by guessed ones.
  RegenereFormesFlechiesEN(false);
}

}  // namespace parlix::rdico
