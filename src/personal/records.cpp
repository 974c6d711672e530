/*
 * Turns a personal dictionary entry into the record type of the English dictionary.
 * CreeInfoFormeDicoAnglaisPourDicoPerso takes an entry and one spelling of it, and fills a form
 * part, which depends on that spelling, and a word part, which depends on the entry alone. Two
 * tables translate form types into inflections and traits into properties.
 */
#include "personal/records.h"

#include "dictionary/inflections.h"

namespace parlix::rdico {
namespace {

using Entree = InfoFormeCanoniqueDicoPerso;

// Used for the frequency of both the form and the word, and for the relevance of the form, so
// personal words all weigh the same.
constexpr int kFrequenceMotPersonnel = 30;

struct FlexionDeType {
  CategPerso categ;
  TypeForme type;
  Flexion flexion;
};

// Searched by category and type together, because Singulier and Pluriel serve several categories.
// A pair without a row comes out as Flexion::Indefinie, so a new form type needs a row here to be
// recognised.
constexpr FlexionDeType kTableFormesFlechiesDicoPersoEN[] = {
    {CategPerso::Sigle, TypeForme::Singulier, Flexion::Base},
    {CategPerso::Sigle, TypeForme::Pluriel, Flexion::Pluriel},
    {CategPerso::Nom, TypeForme::Singulier, Flexion::Base},
    {CategPerso::Nom, TypeForme::Pluriel, Flexion::Pluriel},
    {CategPerso::Adjectif, TypeForme::Singulier, Flexion::Base},
    {CategPerso::Adjectif, TypeForme::Comparatif, Flexion::Comparatif},
    {CategPerso::Adjectif, TypeForme::Superlatif, Flexion::Superlatif},
    {CategPerso::Verbe, TypeForme::Infinitif, Flexion::Base},
    {CategPerso::Verbe, TypeForme::TroisiemePersonne, Flexion::TroisiemeSing},
    {CategPerso::Verbe, TypeForme::ParticipePasse, Flexion::ParticipePasse},
    {CategPerso::Verbe, TypeForme::Passe, Flexion::Passe},
    {CategPerso::Verbe, TypeForme::ParticipePresent, Flexion::ParticipePresent},
};

struct ProprieteDeTrait {
  Trait trait;
  Propriete propriete;
  // The trait counts only if this one is set too; Aucun sets no condition.
  Trait parentRequis = Trait::Aucun;
};

// A trait may have several rows, and all of them apply: Langue gives three properties. Ville gives
// Cite only if NomDeLieu is also set.
constexpr ProprieteDeTrait kProprietes[] = {
    {Trait::NomPersonne, Propriete::Humain},
    {Trait::NomFonction, Propriete::TitreOK},
    {Trait::NomNonComptable, Propriete::NonComptable},
    {Trait::NomDiplome, Propriete::Diplome},
    {Trait::AdjHabitant, Propriete::Habitant},
    {Trait::AdjLangue, Propriete::LangueNaturelle},
    {Trait::AdvManiere, Propriete::AdvManiere},
    {Trait::AdvTemps, Propriete::Quand},
    {Trait::AdvLieu, Propriete::Lieu},
    {Trait::NomDeFamille, Propriete::NomDeFamille},
    {Trait::Prenom, Propriete::Prenom},
    {Trait::Ville, Propriete::Cite, Trait::NomDeLieu},
    {Trait::Ile, Propriete::Region, Trait::NomDeLieu},
    {Trait::Voie, Propriete::Odonyme, Trait::NomDeLieu},
    {Trait::Region, Propriete::Region, Trait::NomDeLieu},
    {Trait::Astre, Propriete::Planete, Trait::NomDeLieu},
    {Trait::RaisonSociale, Propriete::Compagnie},
    {Trait::MarqueDeProduit, Propriete::Marque},
    {Trait::Gentilay, Propriete::Gentilay},
    {Trait::Gentilay, Propriete::Habitant},
    {Trait::Langue, Propriete::Gentilay},
    {Trait::Langue, Propriete::Habitant},
    {Trait::Langue, Propriete::LangueNaturelle},
    {Trait::SiglePersonne, Propriete::Groupe},
    {Trait::SiglePersonne, Propriete::Humain},
    {Trait::SigleFonction, Propriete::TitreOK},
    {Trait::SigleDiplome, Propriete::Diplome},
    {Trait::SigleNonComptable, Propriete::NonComptable},
    {Trait::SigleRaisonSociale, Propriete::Compagnie},
};

// The genders of a first name are no inflections.
Flexion DonneFlexionPourTypeForme(const Entree& entree, TypeForme type) {
  for (const FlexionDeType& ligne : kTableFormesFlechiesDicoPersoEN) {
    if (ligne.categ == entree.Categ() && ligne.type == type) return ligne.flexion;
  }
  return Flexion::Indefinie;
}

ListeNosFlexions DonneFlexionsPourForme(const Entree& entree, Vue graphie) {
  // Adverbs and other entries without forms are their own base form.
  if (entree.FormesFlechies().empty()) return {Flexion::Base};
  ListeNosFlexions flexions;
  for (const auto& [type, forme] : entree.FormesFlechies()) {
    // One spelling may match several types: "walked" is both Passe and ParticipePasse, and an
    // invariable noun is both Base and Pluriel. A spelling that matches no form leaves the list
    // empty.
    if (forme == graphie) flexions.Ajoute(DonneFlexionPourTypeForme(entree, type));
  }
  return flexions;
}

std::shared_ptr<StructureFlexionsVariantesAnglais> CreeFlexionsVariantesPourDicoPerso(const Entree& entree) {
  auto structure = std::make_shared<StructureFlexionsVariantesAnglais>();
  structure->texte = entree.Forme();
  for (const auto& [type, forme] : entree.FormesFlechies()) {
    const Flexion flexion = DonneFlexionPourTypeForme(entree, type);
    // The base form is left out because `texte` already holds the word, and the genders of a first
    // name because they are Indefinie. An invariable noun still lists its plural, even though the
    // text is the same.
    if (flexion != Flexion::Base && flexion != Flexion::Indefinie) structure->flexions.push_back({forme, flexion});
  }
  return structure;
}

void AjouteProprietesDicoPerso(InfoMotDicoAnglais& mot, const Entree& entree) {
  // The category becomes Noun for acronyms and nouns alike, so this property is what still tells
  // them apart. It does not depend on any trait.
  if (entree.Categ() == CategPerso::Sigle) mot.AjoutePropriete(Propriete::AbrevDe);
  for (const auto& [trait, propriete, parentRequis] : kProprietes) {
    if (!entree.ATrait(trait) || (parentRequis != Trait::Aucun && !entree.ATrait(parentRequis))) continue;
    // An abbreviated title, such as "Prof.", cannot stand without a name.
    const bool titreAbregeay = propriete == Propriete::TitreOK && entree.Forme().TerminePar(u".");
    // The stricter property replaces TitreOK instead of being added to it: "Prof." gets only
    // TitreBesoinCompl, and "Professor" only TitreOK.
    mot.AjoutePropriete(titreAbregeay ? Propriete::TitreBesoinCompl : propriete);
  }
}

}  // namespace

// Acronyms are treated as nouns. A category that has no counterpart gives Nulle.
Categorie DonneNoCategPourCategDicoPerso(const Entree& entree) {
  switch (entree.Categ()) {
    case CategPerso::Nom:
    case CategPerso::Sigle:
      return Categorie::Noun;
    case CategPerso::Adjectif:
      return Categorie::Adj;
    case CategPerso::Interjection:
      return Categorie::Interj;
    case CategPerso::Adverbe:
      return Categorie::Adv;
    case CategPerso::NomPropre:
      return Categorie::NP;
    case CategPerso::Verbe:
      return Categorie::Verb;
    default:
      return Categorie::Nulle;
  }
}

// `graphie` is the spelling to describe and may be an inflected form, while the canonical form is
// always the entry's own word. The caller should pass a spelling that the entry has, since the
// inflections are found by comparing texts.
std::shared_ptr<InfoFormeDicoAnglais> CreeInfoFormeDicoAnglaisPourDicoPerso(const Entree& entree, Vue graphie) {
  auto forme = std::make_shared<InfoFormeDicoAnglais>();
  forme->MetsNosFlexions(DonneFlexionsPourForme(entree, graphie));
  forme->MetsFormeEtFormeCanonique(graphie, entree.Forme());
  forme->MetsNoMot(entree.Identificateur());
  forme->MetsIdentDico(entree.IdentDico());
  forme->MetsFrequence(kFrequenceMotPersonnel);
  forme->MetsPertinence(kFrequenceMotPersonnel);
  // The condition holds only for the word itself: for the entry "city" it is true with "city" and
  // false with "cities".
  forme->MetsDrapeaux(DrapeauForme::Canonique | DrapeauForme::Reference, entree.Forme() == graphie);
  forme->MetsStructureFlexionsVariantes(CreeFlexionsVariantesPourDicoPerso(entree));

  // A reference into the record, so what follows fills the word part in place and nothing has to
  // be stored back.
  InfoMotDicoAnglais& mot = forme->ModifieInfoMot();
  mot.MetsVedette(entree.Forme());
  mot.MetsFrequence(kFrequenceMotPersonnel);
  mot.MetsCategorie(DonneNoCategPourCategDicoPerso(entree));
  mot.MetsDrapeaux(DrapeauMot::Ordinaire | DrapeauMot::Personnel);
  // For an English entry this holds only for a proper noun that is a company or a brand. An
  // acronym with SigleRaisonSociale gets the Compagnie property but not this flag.
  mot.MetsDrapeaux(DrapeauMot::NomCommercial, entree.EstNomCommercial());
  mot.MetsDrapeaux(DrapeauMot::NonPropose, entree.ATrait(Trait::JamaisProposay));
  AjouteProprietesDicoPerso(mot, entree);
  return forme;
}

}  // namespace parlix::rdico
