/*
 * Registers English with the shared structures of the personal dictionary: the language itself,
 * the attributes of its categories, the inflection panels, the categories, and the XML tags of
 * inflected forms. The constant tables hold French labels that go through Traduis while the
 * registration runs, so what is stored is the text obtained at that moment. Panels must be added
 * before categories, because a category stores the number that AjoutPanneau returned for its
 * panel. The number of the gender panel outlives the registration in a file-level variable, from
 * which DonnePanneauGenre reads it.
 */
#include "personal/structures.h"

#include "settings/catalogue.h"

namespace parlix::rdico {
namespace {

using enum Trait;

// Second argument of Traduis both for the category names and for "nom commercial", so these labels
// share one context.
constexpr char kContexteCategorie[] = "Catégorie au dico perso";
// Fills the last column of an attribute row. A row that stops before that column gets false from
// the member initializer.
constexpr bool kParDefaut = true;

// No category registered below takes the gender panel, so its number would be lost after the
// registration if it were not kept here.
int gNoPanneauGenreEN = 0;

// The label stays a plain char pointer so that the tables can be constexpr; AjouteAttributs
// translates it when it copies the row.
struct LigneAttribut {
  Trait trait;
  // Aucun for a top-level attribute. Otherwise it is the trait of a row that stands earlier in the
  // same table, so a parent is added before its children.
  Trait parent;
  const char* libelle;
  // Does not go through Traduis, so it is the same in any interface language. It is unique within
  // a table but not across them: "Place" is both an adverb and a proper noun attribute, and needs
  // its category to be understood.
  Vue nomExportay;
  // Independent of the row order and of the number of rows marked: nouns mark two, adjectives
  // none, and interjections their last row.
  bool parDefaut = false;
};

constexpr LigneAttribut kAttributsNom[] = {
    {NomChose, Aucun, "Chose ou concept (ex. : <i>jewel</i>, <i>butter</i>, <i>joy</i>)", u"Thing", kParDefaut},
    {NomNonComptable, NomChose, "Entité non comptable (ex. : <i>butter</i>, <i>joy</i>)", u"Entity"},
    {NomDiplome, NomChose, "Diplôme (ex. : <i>B.Sc.</i>, <i>Ph.D.</i>)", u"Diploma"},
    {NomPersonne, Aucun, "Personne (ex. : <i>girl</i>, <i>linguist</i>)", u"Person", kParDefaut},
    {NomFonction, NomPersonne, "Fonction sociale (ex. : <i>linguist</i>)", u"Profession"},
    {NomAnimal, Aucun, "Animal (ex. : <i>panther</i>)", u"Animal"},
    {NomCollectif, Aucun, "Collectif (ex. : <i>group</i>, <i>committee</i>)", u"Group"},
};

constexpr LigneAttribut kAttributsAdjectif[] = {
    {AdjHabitant, Aucun, "Nom d’habitant (ex. : <i>Australian</i>)", u"Demonym"},
    {AdjLangue, AdjHabitant, "Langue parlée (ex. : <i>Greek</i>)", u"Language"},
};

constexpr LigneAttribut kAttributsInterjection[] = {
    {InterjEmotion, Aucun, "Réaction émotive (ex. : <i>damn!</i>)", u"Emotional"},
    {InterjMessage, Aucun, "Message à autrui (ex. : <i>hello</i>)", u"Message"},
    {InterjBruit, Aucun, "Bruit (ex. : <i>ding</i>)", u"Sound", kParDefaut},
};

constexpr LigneAttribut kAttributsAdverbe[] = {
    {AdvManiere, Aucun, "De manière (ex. : <i>politely</i>)", u"Manner", kParDefaut},
    {AdvTemps, Aucun, "De temps (ex. : <i>today</i>)", u"Time"},
    {AdvLieu, Aucun, "De lieu (ex. : <i>everywhere</i>)", u"Place"},
};

constexpr LigneAttribut kAttributsNomPropre[] = {
    {NomDeFamille, Aucun, "Nom de famille", u"LastName", kParDefaut},
    {Prenom, Aucun, "Prénom", u"FirstName"},
    {RaisonSociale, Aucun, "Raison sociale", u"Company"},
    {MarqueDeProduit, Aucun, "Marque de produit", u"Brand"},
    {NomDeLieu, Aucun, "Nom de lieu", u"Place"},
    {Voie, NomDeLieu, "Voie de circulation", u"Street"},
    {Ville, NomDeLieu, "Ville", u"Town"},
    {Ile, NomDeLieu, "Ile", u"Island"},
    {Region, NomDeLieu, "Pays/Région", u"Region"},
    {CoursDEau, NomDeLieu, "Plan ou cours d’eau", u"CourseOfWater"},
    {Astre, NomDeLieu, "Astre", u"CelestialBody"},
    {Gentilay, Aucun, "Gentilé (ex. : <i>Australian</i>)", u"Demonym"},
    {Langue, Gentilay, "Langue (ex. : <i>Greek</i>)", u"Language"},
    {TitreDOeuvre, Aucun, "Titre d’œuvre", u"TitleOfAWork"},
    {AutreNomPropre, Aucun, "Autre", u"Other"},
};

constexpr LigneAttribut kAttributsSigle[] = {
    {SigleRaisonSociale, Aucun, "Raison sociale (ex. : <i>UN</i>)", u"Company"},
    {SigleChose, Aucun, "Chose ou concept (ex. : <i>IPO</i>, <i>DNA</i>)", u"Thing"},
    {SigleNonComptable, SigleChose, "Entité non comptable", u"Uncountable"},
    {SigleDiplome, SigleChose, "Diplôme (ex. : <i>B.Sc.</i>, <i>Ph.D.</i>)", u"Diploma", kParDefaut},
    {SiglePersonne, Aucun, "Personne (ex. : <i>V.I.P.</i>)", u"Person", kParDefaut},
    {SigleFonction, SiglePersonne, "Fonction sociale (ex. : <i>CEO</i>)", u"Profession", kParDefaut},
};

// The text ends with a space because it is put directly before the label: the abbreviated plural
// of "n." gives "pl. n.". Without kAvecNombre, or for a number that is neither singular nor
// plural, the view is empty and the label stays bare.
Vue DonneTexteNombre(unsigned options, unsigned nombre) {
  if (!(options & CategDicoPerso::kAvecNombre)) return {};
  const bool abregeay = options & CategDicoPerso::kAbregeay;
  if (nombre == CategDicoPerso::kSingulier) return abregeay ? u"s. " : u"singular ";
  if (nombre == CategDicoPerso::kPluriel) return abregeay ? u"pl. " : u"plural ";
  return {};
}

struct CategDicoPersoEN final : CategDicoPerso {
  ChaineN DonneLibelle(unsigned options, bool nomCommercial, unsigned nombre) const override {
    const bool abregeay = options & kAbregeay;
    ChaineN libelle = abregeay ? abreviation : nomMinuscule;
    // The trade name label replaces that of the category, whatever the category is; the number is
    // still put before it.
    if (nomCommercial) {
      libelle = abregeay ? Traduis("n. comm.", "Abréviation de nom commercial (colonne des mots dans le dico perso)")
                         : Traduis("nom commercial", kContexteCategorie);
    }
    return libelle.AjouteDebut(DonneTexteNombre(options, nombre));
  }
};

void AjouteAttributs(StructuresDicosPerso& structures) {
  // The rows are copied in table order under the given category, with the flag that says whether
  // its attributes are exclusive.
  const auto ajoute = [&](CategPerso categ, std::span<const LigneAttribut> lignes, bool exclusifs) {
    ListeAttributsDicoPerso liste{{}, exclusifs};
    for (const LigneAttribut& ligne : lignes) {
      liste.attributs.push_back(
          {ligne.trait, ligne.parent, Traduis(ligne.libelle), ligne.nomExportay, ligne.parDefaut});
    }
    structures.AjoutAttributs(LanguePerso::Anglais, categ, std::move(liste));
  };
  ajoute(CategPerso::Nom, kAttributsNom, false);
  ajoute(CategPerso::Adjectif, kAttributsAdjectif, false);
  ajoute(CategPerso::Interjection, kAttributsInterjection, true);
  ajoute(CategPerso::Adverbe, kAttributsAdverbe, false);
  ajoute(CategPerso::NomPropre, kAttributsNomPropre, true);
  ajoute(CategPerso::Sigle, kAttributsSigle, true);
  // Verbs have no attributes, yet they get an empty list, so that each category registered below
  // has a list of its own.
  ajoute(CategPerso::Verbe, {}, false);
}

// For a field whose two labels are the same text. The third person of verbs is written out in full
// because one of its labels carries a <sup> tag and the other must be plain.
PanneauFlexions::Flexion Champ(TypeForme type, const char* libelle) {
  return {type, Traduis(libelle), Traduis(libelle)};
}

void AjoutePanneauxEtCategories(StructuresDicosPerso& structures) {
  using enum TypeForme;
  // Added twice below, for nouns and for acronyms, so that each category stores the number of its
  // own addition.
  const PanneauFlexions nombres{{Champ(Singulier, "singulier"), Champ(Pluriel, "pluriel")}};
  const int noms = structures.AjoutPanneau(nombres);
  const int adjectifs = structures.AjoutPanneau(
      {{Champ(Singulier, "singulier"), Champ(Comparatif, "comparatif"), Champ(Superlatif, "superlatif")}});
  const int sigles = structures.AjoutPanneau(nombres);
  const int verbes =
      structures.AjoutPanneau({{Champ(Infinitif, "infinitif"),
                                {TroisiemePersonne, Traduis("3<sup>e</sup> personne"), Traduis("3e personne")},
                                Champ(Passe, "passé"),
                                Champ(ParticipePasse, "participe passé"),
                                Champ(ParticipePresent, "participe présent")}});
  // This panel is made of buttons instead of fields. The first button stands for two forms at
  // once, masculine and feminine.
  gNoPanneauGenreEN = structures.AjoutPanneau({.boutons = {{Traduis("masculin et féminin"), {Masculin, Feminin}},
                                                           {Traduis("masculin"), {Masculin}},
                                                           {Traduis("féminin"), {Feminin}}}});

  const auto ajoute = [&](CategPerso categ, int panneau, const char* nom, const char* minuscule, const char* abrev) {
    auto info = std::make_shared<CategDicoPersoEN>();
    info->categ = categ;
    info->noPanneau = panneau;
    info->nom = Traduis(nom, kContexteCategorie);
    info->nomMinuscule = Traduis(minuscule);
    info->abreviation = Traduis(abrev);
    structures.AjoutCategDicoPerso(LanguePerso::Anglais, std::move(info));
  };
  // For the categories that offer no inflected forms: adverbs, interjections and proper nouns.
  constexpr int kSansFlexions = StructuresDicosPerso::kPanneauSansFlexions;
  ajoute(CategPerso::Adjectif, adjectifs, "Adjectif", "adjectif", "adj.");
  ajoute(CategPerso::Adverbe, kSansFlexions, "Adverbe", "adverbe", "adv.");
  ajoute(CategPerso::Interjection, kSansFlexions, "Interjection", "interjection", "interj.");
  ajoute(CategPerso::Nom, noms, "Nom", "nom", "n.");
  ajoute(CategPerso::NomPropre, kSansFlexions, "Nom propre", "nom propre", "n. pr.");
  // An acronym has the lower-case name and abbreviation of a noun, so DonneLibelle gives the same
  // text for both; the full name alone tells them apart.
  ajoute(CategPerso::Sigle, sigles, "Sigle ou acronyme", "nom", "n.");
  ajoute(CategPerso::Verbe, verbes, "Verbe", "verbe", "v.");
}

}  // namespace

void RemplisStructuresDicosPersoEN(StructuresDicosPerso& structures) {
  // Without this test a second call would add the panels again and replace the stored number of
  // the gender panel.
  if (structures.PossedeLangue(LanguePerso::Anglais)) return;
  structures.AjoutLangue(LanguePerso::Anglais, Traduis("Anglais", "Langue possible au dico perso"));
  AjouteAttributs(structures);
  AjoutePanneauxEtCategories(structures);
  // The elements of the inflected forms in an export and an import.
  for (const Vue balise : {u"sing", u"plur", u"comparative", u"superlative", u"infinitive", u"third_person",
                           u"past_participle", u"past_tense", u"progressive", u"masc", u"fem"}) {
    structures.AjoutBaliseXML(u"flexions", ChaineN(balise));
  }
}

int DonnePanneauGenre() { return gNoPanneauGenreEN; }

}  // namespace parlix::rdico
