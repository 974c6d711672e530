// The senses, labels, notes and links of the definitions page.
#include "dictionary/pages/definitions_converter.h"

#include <algorithm>
#include <set>

#include "dictionary/definitions.h"
#include "dictionary/false_friends.h"
#include "dictionary/pages/marks.h"
#include "guides/guide_tree.h"
#include "module/parlix_en.h"
#include "platform/core/dictionary/memory_search.h"
#include "platform/core/dictionary/spelling.h"
#include "platform/core/markup.h"
#include "settings/settings.h"

namespace parlix {
namespace {

struct CleAbreviation {
  Propriete cle;
  Vue singulier, pluriel;
};

// The four symbol properties share their titles, which are the key in
// TraiteAbreviationsEtSymboles, so their entries end up in one group.
constexpr CleAbreviation kClesAbreviations[] = {{Propriete::ACommeAbrevDe, u"Abbreviation", u"Abbreviations"},
                                                {Propriete::ACommeSymboleDe, u"Symbol", u"Symbols"},
                                                {Propriete::ACommeSymboleMesure, u"Symbol", u"Symbols"},
                                                {Propriete::ACommeSymboleChimique, u"Symbol", u"Symbols"},
                                                {Propriete::ACommeSymboleMonnaie, u"Symbol", u"Symbols"}};

// The items of a list, or else the value itself; nothing when the word lacks the property.
std::vector<ValeurPropriete> DonneValeurs(const InfoFormeDicoAnglais& forme, Propriete cle) {
  const ValeurPropriete* valeur = forme.DonneInfoMot().DonnePropriete(cle);
  if (!valeur) return {};
  if (!valeur->EstListe()) return {*valeur};
  std::vector<ValeurPropriete> valeurs;
  for (const EntreePropriete& entree : valeur->DonneListe()) valeurs.push_back(entree.valeur);
  return valeurs;
}

LienGuide CreeLienGuide(const NoeudGuideImpl& article) {
  return {article.DonneTitreSansBalises(), CreeHrefGuides(eLangue::Anglais, article.noArticle)};
}

// Neg counts as no warning here, while Generic, Imp and Off do. The answer only sets the page's
// aMarqueMiseEnGarde; the kind shown for the label is set apart from it, by RemplisMarqueEN.
bool MetEnGarde(Marque marque) {
  return (EstMarqueMiseEnGarde(marque) && marque != Marque::Neg) || marque == Marque::Generic ||
         marque == Marque::Imp || marque == Marque::Off;
}

bool SontDomainesOuUsages(const ListeMarques& marques) {
  return std::ranges::all_of(marques, [](const InfoMarque& info) {
    return EstMarqueDomaine(Marque{info.noMarque}) || EstMarqueUsage(Marque{info.noMarque});
  });
}

std::vector<StructureDefML> ChercheLocution(Vue texte) {
  std::vector<StructureDefML> trouvees;
  for (std::uint32_t noMot : PreteAutomateJetonsMots().DonneNosMots(texte)) {
    // This copy stays alive for the loop below, and the senses are copied out of it. A phrase
    // listed under two of its words gives the senses of both.
    const StructureDefsMotML defs =
        PreteDonneesDefinitionsAnglaises().DonneDefsMot(noMot).value_or(StructureDefsMotML());
    for (const StructureSensLocML& sens : defs.locutions) {
      if (rdico::CleDeRecherche(sens.locution) != rdico::CleDeRecherche(texte)) continue;
      trouvees.insert(trouvees.end(), sens.defs.begin(), sens.defs.end());
    }
  }
  return trouvees;
}

}  // namespace

void RetireMarquesRedondantes(std::vector<DefinitionAffichee>& defs, const ListeMarques& marquesDuMot) {
  if (!SontDomainesOuUsages(marquesDuMot)) return;
  for (DefinitionAffichee& def : defs) {
    if (!SontDomainesOuUsages(def.marques)) return;
    // Labels are matched by number alone: with 3 and 8 on the word, a sense with 5 and 8 keeps 5.
    std::erase_if(def.marques, [&](const InfoMarque& marque) {
      return std::ranges::count(marquesDuMot, marque.noMarque, &InfoMarque::noMarque) > 0;
    });
  }
}

XMLConvertisseurDefinitionsEN::XMLConvertisseurDefinitionsEN(const MotResultatEN& mot, const InterfaceAnalexEN& analex,
                                                             PreferencesOuvrage prefsOuvrage,
                                                             PreferencesDefinition prefsDefinition)
    : mot_(mot), forme_(mot.DonneForme()), analex_(analex) {
  generateur_->prefsOuvrage = prefsOuvrage;
  // The module's national variety is the starting value; the spelling of the word may replace it
  // below when the settings name none. With graphieDOrigine it stays empty.
  if (!prefsDefinition.graphieDOrigine) variete_ = DonneParlixEN()->DonneNomVarieteNationale();
  // Of no variety, the page is spelt as the word looked up: the examples of "colour" say "colour", highlighted.
  if (!prefsDefinition.graphieDOrigine && forme_ && ReglagesCourants().Variete() == VarieteNationale::Indeterminee) {
    constexpr std::pair<Varietes, Vue> kNoms[] = {{Varietes::EtatsUnis, u"usa"},
                                                  {Varietes::RoyaumeUni, u"uk"},
                                                  {Varietes::Oxford, u"oxford"},
                                                  {Varietes::Canada, u"canada"}};
    // The first name in the table that shares a bit wins: a form both American and British gives
    // "usa". If none does, variete_ keeps its value.
    const auto nom =
        std::ranges::find_if(kNoms, [&](const auto& v) { return OntUnBitCommun(forme_->DonneVariete(), v.first); });
    if (nom != std::end(kNoms)) variete_ = nom->second;
  }
}

XMLConvertisseurDefinitionsEN::Generateur XMLConvertisseurDefinitionsEN::Conv() {
  generateur_->GenereMotHomographe(analex_, mot_);
  // Without a form the page has its heading and nothing else. The steps below use *forme_ without
  // a test and rely on this return.
  if (!forme_) return std::move(generateur_);
  generateur_->MetsChaineASurligner(mot_.FormeCanonique());
  generateur_->conjugaisonPossible = mot_.EstVerbe() && !mot_.EstModalOuSansConjugaison();
  // The word's labels must be filled in before the definitions, since ConvertisSections removes
  // from the senses those that the word already has.
  for (Marque marque : DonneMarquesUsage(*forme_).marques) RemplisMarque(marque, generateur_->marques);
  if (mot_.EstDuDicoPrincipal()) {
    if (const auto defs = PreteDonneesDefinitionsAnglaises().DonneDefsMot(mot_.NoMot())) TraiteDefinitions(*defs);
    generateur_->frequence = mot_.DonneFrequence();
    generateur_->lienFrequence = CreeLienGuide(*DonneArborescenceGuideEN()->DonneNoeudGuide(Guide::Lex_Frequency));
  }
  // Only superSens is tested, so a word that has phrases but no senses still gets the fallback.
  if (generateur_->superSens.empty()) TraiteMotSansDefinitions();
  AjouteDenombrabilite();
  TraiteMorphologie();
  TraiteNotes();
  TraiteAbreviationsEtSymboles();
  AjouteLiensGuides();
  // The generator leaves with the page, so the converter holds none afterwards and cannot make a
  // second page.
  return std::move(generateur_);
}

XMLConvertisseurDefinitionsEN::Generateur XMLConvertisseurDefinitionsEN::ConvPourChaine(Vue texte, bool estLocution) {
  generateur_->MetsMotHomographe(MotHomographe(texte));
  generateur_->MetsChaineASurligner(texte);
  generateur_->sorte = estLocution ? SortePageDefinitions::Locution : SortePageDefinitions::MotInconnu;
  if (estLocution) {
    const std::vector<StructureDefML> defs = ChercheLocution(texte);
    // The senses are wrapped as one untitled section, to go the same way as those of a word. A
    // phrase that no word lists keeps the Locution kind and has no senses.
    if (!defs.empty()) TraiteDefinitions({.sections = {{.defs = defs}}});
  }
  return std::move(generateur_);
}

namespace {

// A word of a phrase as the national variety spells it: "color" is "colour" in Britain, "coloring" "colouring".
ChaineN GraphieSelonVariete(Vue mot, const InterfaceAnalexEN& analex) {
  const ListeFormesDico formes = ChercheFormes(mot);
  const auto ecrite = [&](const FormeDico& forme) { return Vue(forme->DonneForme()) == mot; };
  // All the forms are asked before a change is made: one form of this exact spelling in the
  // variety in force is enough to keep the word.
  if (std::ranges::any_of(
          formes, [&](const FormeDico& forme) { return ecrite(forme) && forme->EstDeVarieteNationaleEnVigueur(); }))
    return ChaineN(mot);
  for (const FormeDico& forme : formes) {
    if (!ecrite(forme)) continue;
    // A base form is respelt through its word number. An empty answer goes on to the inflections,
    // where the same inflection and variant are asked for with the regions of the variety, and the
    // first spelling is taken.
    if (forme->AFlexion(Flexion::Base)) {
      if (ChaineN graphie = analex.DonneGraphieSelonVariete(forme->DonneNoMot()); !graphie.empty()) return graphie;
    }
    for (const Flexion flexion : forme->DonneNosFlexions()) {
      const std::vector<ChaineN> graphies =
          forme->DonneFormesFlechies(flexion, forme->DonneNoVariante(), DonneMasqueRegionsVarieteNationale());
      if (!graphies.empty()) return graphies.front();
    }
  }
  // A word with no form of this exact spelling, or with no regional counterpart, stays as written.
  return ChaineN(mot);
}

ChaineN LocutionSelonVariete(Vue locution, const InterfaceAnalexEN& analex) {
  ChaineN graphie;
  for (const Vue mot : Jetonise(locution, u' ', false))
    graphie += Joins({graphie.empty() ? u"" : u" ", GraphieSelonVariete(mot, analex)});
  return graphie;
}

}  // namespace

void XMLConvertisseurDefinitionsEN::TraiteDefinitions(const StructureDefsMotML& defs) {
  for (const StructureDefSuperSensML& groupe : defs.superSens) {
    generateur_->superSens.push_back({groupe.titre, ConvertisSections(groupe.sections)});
  }
  if (!defs.sections.empty()) generateur_->superSens.push_back({{}, ConvertisSections(defs.sections)});
  // The phrases are spelt as the definitions are, and one that the variety spells like another goes with it.
  for (const StructureSensLocML& sens : defs.locutions) {
    const ChaineN locution = variete_.empty() ? ChaineN(sens.locution) : LocutionSelonVariete(sens.locution, analex_);
    // Compared after the respelling, so "color bar" and "colour bar" make one entry under a
    // British variety, with the senses of the first.
    if (std::ranges::count(generateur_->locutions, locution, &SectionAffichee::titre) > 0) continue;
    // ConvertisDefs is called directly, so the labels of a phrase are not compared with those of
    // the word.
    generateur_->locutions.push_back({locution, ConvertisDefs(sens.defs)});
  }
}

std::vector<SectionAffichee> XMLConvertisseurDefinitionsEN::ConvertisSections(
    const std::vector<StructureDefSectionML>& sections) {
  std::vector<SectionAffichee> affichees;
  for (const StructureDefSectionML& section : sections) {
    affichees.push_back({section.titre, ConvertisDefs(section.defs)});
    RetireMarquesRedondantes(affichees.back().defs, generateur_->marques);
  }
  return affichees;
}

std::vector<DefinitionAffichee> XMLConvertisseurDefinitionsEN::ConvertisDefs(const std::vector<StructureDefML>& defs) {
  std::vector<DefinitionAffichee> affichees;
  for (const StructureDefML& def : defs) {
    DefinitionAffichee& affichee =
        affichees.emplace_back(DefinitionAffichee{ChoisisGraphiesRegionales(def.texte, variete_)});
    for (const ChaineN& exemple : def.exemples)
      affichee.exemples.push_back(ChoisisGraphiesRegionales(exemple, variete_));
    for (std::uint16_t no : def.nosMarques) RemplisMarque(Marque{no}, affichee.marques);
  }
  return affichees;
}

// A personal word has the definition that its owner gave it, and an abbreviation what it stands for.
void XMLConvertisseurDefinitionsEN::TraiteMotSansDefinitions() {
  std::vector<DefinitionAffichee> defs;
  // For a dictionary that is not of the in-memory type the cast gives null, and the text stays
  // empty.
  const auto dico =
      std::dynamic_pointer_cast<const rdico::RechercheDicoEnMemoire>(rdico::ProxyRechercheDicoIdent(mot_.IdentDico()));
  if (const ChaineN texte = dico ? dico->DonneDefinition(mot_.NoMot()) : ChaineN(); !texte.empty())
    defs.push_back({texte});
  for (const ValeurPropriete& valeur : DonneValeurs(*forme_, Propriete::AbrevDe)) {
    if (!valeur.DonneTexte().empty()) defs.push_back({Formate(u"short for “%s”", valeur.DonneTexte())});
  }
  // Nothing is added when there is no text, so superSens stays empty. Otherwise the definitions
  // form one untitled section in one untitled group.
  if (!defs.empty()) generateur_->superSens.push_back({{}, {{{}, std::move(defs)}}});
}

// Serves the word's list and those of the senses, so one warning label on either marks the whole
// page.
void XMLConvertisseurDefinitionsEN::RemplisMarque(Marque marque, ListeMarques& liste) {
  RemplisMarqueEN(marque, liste.emplace_back());
  if (MetEnGarde(marque)) generateur_->aMarqueMiseEnGarde = true;
}

void XMLConvertisseurDefinitionsEN::AjouteDenombrabilite() {
  const bool comptable = mot_.APropriete(Propriete::Comptable), nonComptable = mot_.APropriete(Propriete::NonComptable);
  if (!comptable && !nonComptable) return;
  // Read from the top: without NonComptable the word is countable; with it, Comptable decides
  // between both and uncountable.
  generateur_->denombrabilite = {
      !nonComptable ? u"(countable)"
      : comptable   ? u"(countable and uncountable)"
                    : u"(uncountable)",
      CreeHrefGuides(eLangue::Anglais, static_cast<int>(Guide::Gram_CountableUncountableDifficult))};
}

void XMLConvertisseurDefinitionsEN::TraiteNotes() {
  for (const EntreePropriete& note : forme_->DonneInfoMot().DonneProprietes(Propriete::NoteAuDico)) {
    const std::span<const EntreePropriete> textes = note.valeur.DonneListe();
    // A note is a pair of label and text; a value of another length is skipped.
    if (textes.size() != 2) continue;
    // Label and text both go in the first field and the second stays empty. They are escaped
    // because they are set inside markup.
    generateur_->notes.push_back(
        {Formate(u"<etiquette type=\"attention\">%s:</etiquette>\n%s", EchappeXML(textes[0].valeur.DonneTexte()),
                 EchappeXML(textes[1].valeur.DonneTexte())),
         {}});
  }
  if (!ReglagesCourants().AOption2()) return;
  if (const auto note = EcrisNoteFauxAmis(*forme_, FormeNoteFauxAmis::Page)) {
    generateur_->notes.push_back({note->entete, note->corps});
  }
}

// A value names its word by number, by spelling, or both.
void XMLConvertisseurDefinitionsEN::TraiteAbreviationsEtSymboles() {
  // Shared by the five properties: a text met under one is not repeated under a later one, so the
  // order of kClesAbreviations decides its group.
  std::set<ChaineN> vus;
  for (const auto& [cle, singulier, pluriel] : kClesAbreviations) {
    for (const ValeurPropriete& valeur : DonneValeurs(*forme_, cle)) {
      // 0 means that no number is given; the word is then searched for by its text.
      const auto noMot = static_cast<std::uint32_t>(valeur.DonneEntier());
      const MotResultat autre = noMot != 0 ? analex_.DonneMotResultatPourNoMotSelonVariete(noMot, false)
                                           : analex_.DonneMotPourChaineEtCategorie(valeur.DonneTexte(), mot_);
      // The value's own text comes first; a value with a number alone shows the text of its word.
      // When no word is found the text is still listed, with an empty fragment.
      const ChaineN texte = valeur.DonneTexte().empty() && autre ? autre->ChaineMot() : valeur.DonneTexte();
      if (texte.empty() || !vus.insert(texte).second) continue;
      generateur_->abreviationsEtSymboles[{singulier, pluriel}].push_back(
          {autre ? autre->DonneFragmentEncoday() : ChaineN(), texte,
           autre && autre->NoCateg() == static_cast<int>(Categorie::Punct)});
    }
  }
}

// A value names its article by number or by identifier.
void XMLConvertisseurDefinitionsEN::AjouteLiensGuides() {
  const ArborescenceGuideEN& guides = *DonneArborescenceGuideEN();
  for (const ValeurPropriete& valeur : DonneValeurs(*forme_, Propriete::RegleU)) {
    // A text goes before a number. 0 stands for no article, and a number without a node is left
    // out as well. The article's mark then decides between the main and the secondary links.
    const int noArticle = valeur.DonneTexte().empty() ? static_cast<int>(valeur.DonneEntier())
                                                      : guides.TrouveNoArticle(valeur.DonneTexte());
    const NoeudGuideImpl* article = noArticle != 0 ? guides.DonneNoeudGuide(noArticle) : nullptr;
    if (!article) continue;
    (article->marque ? generateur_->liensGuidesPrincipaux : generateur_->liensGuidesSecondaires)
        .push_back(CreeLienGuide(*article));
  }
}

}  // namespace parlix
