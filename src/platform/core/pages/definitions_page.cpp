/*
 * Writes the definitions page as XML from the public lists that a converter fills beforehand.
 * DonneHTMLDef opens the frame with OuvrePage, calls the writers in the order of their elements on
 * the page and closes it with FermePage. The writers append to texteXML_, which OuvrePage starts
 * anew, so their output counts only between those two calls. A derived class supplies the forms
 * through GenereHTMLMorphologie and can write each with GenereHTMLMorpho. The queries on
 * definitions and labels read the same lists and write nothing.
 */
#include "platform/core/pages/definitions_page.h"

#include <algorithm>

#include "platform/core/markup.h"

namespace parlix {
namespace {

// Mot, and a value that neither test names, ends as "definitions".
Vue IdentPour(SortePageDefinitions sorte) {
  if (sorte == SortePageDefinitions::MotInconnu) return u"mot_inconnu";
  return sorte == SortePageDefinitions::Locution ? u"locution" : u"definitions";
}

}  // namespace

// The pointers go into superSens itself, in page order, and hold only until one of its vectors
// changes. Groups with 2 and 1 definitions give 3 pointers.
std::vector<const DefinitionAffichee*> XMLGenerateurDefinitionsImpl::DonneListeDefinitions() const {
  std::vector<const DefinitionAffichee*> defs;
  for (const SuperSensAffiche& groupe : superSens) {
    for (const SectionAffichee& section : groupe.sections) {
      for (const DefinitionAffichee& def : section.defs) defs.push_back(&def);
    }
  }
  return defs;
}

// The labels of the word are tried first, and the list of definitions is built only if they fail.
// Labels on forms, variants and locutions do not count.
bool XMLGenerateurDefinitionsImpl::AMarque(Vue nom) const {
  const auto contient = [&](const ListeMarques& liste) {
    return std::ranges::any_of(liste, [&](const InfoMarque& marque) { return marque.nom == nom; });
  };
  return contient(marques) || std::ranges::any_of(DonneListeDefinitions(), [&](const DefinitionAffichee* def) {
           return contient(def->marques);
         });
}

const ChaineN& XMLGenerateurDefinitionsImpl::DonneHTMLDef() {
  OuvrePage(u"dicos_lexivane_definitions", IdentPour(sorte), u"Definitions", DonneNbDef());
  if (aMarqueMiseEnGarde) texteXML_ += u"<mise_en_garde/>";
  EcrisMarques(marques);
  EcrisLien(u"denombrabilite", denombrabilite);
  // A word without forms gets no <morphologies> element at all, and the derived class is not
  // called.
  if (!morphologies.empty()) {
    texteXML_ += u"<morphologies>\n";
    GenereHTMLMorphologie();
    texteXML_ += u"</morphologies>\n";
  }
  EcrisVariantes();
  EcrisSens();
  EcrisComplements();
  return FermePage();
}

void XMLGenerateurDefinitionsImpl::GenereHTMLMorpho(const Morphologie& ligne) {
  texteXML_ += Formate(u"<morpho flexion=\"%s\" libelle_court=\"%s\" libelle=\"%s\">", EchappeXML(ligne.nomFlexion),
                       EchappeXML(ligne.libelleCourt), EchappeXML(ligne.libelleLong));
  // The degree adverb goes before the form, so that reading in order gives "more", then "useful".
  if (!ligne.adverbeDegre.empty()) EcrisElement(u"degre", ligne.adverbeDegre);
  EcrisElement(u"forme", ligne.forme);
  EcrisMarques(ligne.marques);
  for (const ChaineN& phonetique : ligne.phonetiques) EcrisElement(u"phonetique", phonetique);
  texteXML_ += u"</morpho>\n";
}

void XMLGenerateurDefinitionsImpl::EcrisVariantes() {
  for (const VarianteAffichee& variante : variantes) {
    // A variant that is missing from the map, or whose fragment is empty, is still written, but
    // without id and href.
    const auto homographe = homographesVariantes.find(variante.graphie);
    const ChaineN fragment = homographe == homographesVariantes.end() ? ChaineN() : homographe->second.fragment;
    texteXML_ += u"<variante";
    if (!fragment.empty()) texteXML_ += Formate(u" id=\"%s\" href=\"%s\"", fragment, EchappeXML(CreeHrefMot(fragment)));
    // The start tag has been left open for the optional link; both branches close it.
    texteXML_ += variante.estVedette ? u" cherchee=\"1\">" : u">";
    EcrisElement(u"forme", variante.graphie);
    EcrisMarques(variante.marques);
    texteXML_ += u"</variante>\n";
  }
}

void XMLGenerateurDefinitionsImpl::EcrisSens() {
  for (const SuperSensAffiche& groupe : superSens) {
    texteXML_ += Formate(u"<super_sens titre=\"%s\">", EchappeXML(groupe.titre));
    for (const SectionAffichee& section : groupe.sections) {
      texteXML_ += Formate(u"<section titre=\"%s\">\n", EchappeXML(section.titre));
      EcrisDefinitions(section.defs);
      texteXML_ += u"</section>";
    }
    texteXML_ += u"</super_sens>\n";
  }
  for (const SectionAffichee& locution : locutions) {
    texteXML_ += u"<locution>";
    EcrisElement(u"forme", locution.titre);
    EcrisDefinitions(locution.defs);
    texteXML_ += u"</locution>\n";
  }
}

void XMLGenerateurDefinitionsImpl::EcrisDefinitions(const std::vector<DefinitionAffichee>& defs) {
  for (const DefinitionAffichee& def : defs) {
    texteXML_ += u"<def>";
    EcrisMarques(def.marques);
    EcrisElement(u"sens", def.texte);
    for (const ChaineN& exemple : def.exemples) {
      texteXML_ += u"<ex>";
      // The example is passed unescaped, because SurligneVedette escapes it piece by piece around
      // the highlights.
      SurligneVedette(exemple);
      texteXML_ += u"</ex>";
    }
    texteXML_ += u"</def>\n";
  }
}

void XMLGenerateurDefinitionsImpl::EcrisComplements() {
  for (const NoteAffichee& note : notes) {
    // Header and body are XML already; escaping them would turn their tags into visible text.
    texteXML_ += Formate(u"<note><entete_note>%s</entete_note><corps>%s</corps></note>\n", note.entete, note.corps);
  }
  for (const auto& [libelles, entrees] : abreviationsEtSymboles) {
    // The key holds the singular and then the plural label: one entry takes the first, two or more
    // the second.
    texteXML_ += Formate(u"<abreviations libelle=\"%s\">", entrees.size() > 1 ? libelles.second : libelles.first);
    for (const EntreeAbreviation& entree : entrees) {
      texteXML_ += Formate(u"<abreviation id=\"%s\" ponctuation=\"%d\">%s</abreviation>", entree.fragment,
                           entree.estPonctuation, EchappeXML(entree.texte));
    }
    texteXML_ += u"</abreviations>\n";
  }
  for (const LienGuide& lien : liensGuidesPrincipaux) EcrisLien(u"lien_guide", lien);
  for (const LienGuide& lien : liensGuidesSecondaires) EcrisLien(u"lien_guide_secondaire", lien);
  // Frequency 0 means that there is none to show. This return ends the method, so an element added
  // below it would be lost for such words.
  if (frequence == 0) return;
  texteXML_ += Formate(u"<frequence valeur=\"%d\" href=\"%s\">%s</frequence>\n", frequence,
                       EchappeXML(lienFrequence.href), EchappeXML(lienFrequence.titre));
}

void XMLGenerateurDefinitionsImpl::EcrisLien(Vue element, const LienGuide& lien) {
  // An empty title marks a link as absent, which lets DonneHTMLDef pass denombrabilite without a
  // test.
  if (lien.titre.empty()) return;
  texteXML_ += Formate(u"<%s href=\"%s\">%s</%s>\n", element, EchappeXML(lien.href), EchappeXML(lien.titre), element);
}

}  // namespace parlix
