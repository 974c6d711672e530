#include "platform/core/personal/personal_dictionary.h"

#include <filesystem>

#include "platform/core/dictionary/memory_search.h"
#include "platform/core/dictionary/presumed_forms.h"
#include "platform/tools/exceptions.h"
#include "platform/tools/system.h"

namespace parlix::rdico {
namespace {

constexpr char16_t kSeparateur = u'\t';
constexpr char16_t kCommentaire = u'#';
constexpr char16_t kMarqueDOrdre = u'\uFEFF';
constexpr Vue kBaliseDefinition = u"definition";
// Between the numbers of the main dictionary and those of unknown words, so as to be taken for neither.
constexpr std::uint32_t kPremierNoMot = kPremierNoMotPresume / 2;

[[noreturn]] void Refuse(Vue raison) { throw exceptions::TableNonValide(VersUtf8(raison)); }

void AjouteEnumeration(ChaineN& texte, Vue nom) { texte.AjouteFin(texte.empty() ? u"" : u", ").AjouteFin(nom); }

void MetsCategorie(InfoFormeCanoniqueDicoPerso& entree, Vue nom) {
  if (entree.EstNomCategXML(nom)) return entree.ChangeCateg(entree.DonneNoCategPourNomXML(nom));
  ChaineN connues;
  for (int no = 1; no <= static_cast<int>(CategPerso::Verbe); ++no) {
    const Vue connue = entree.DonneNomXMLPourNoCateg(static_cast<CategPerso>(no));
    if (!connue.empty()) AjouteEnumeration(connues, connue);
  }
  Refuse(Formate(u"unknown category '%s'; the categories are %s", nom, connues));
}

// A trait brings its parent: a Town is a Place.
void AjouteTrait(InfoFormeCanoniqueDicoPerso& entree, Vue nom) {
  ChaineN connus;
  for (const AttributDicoPerso& attribut : entree.DonneAttributs().attributs) {
    AjouteEnumeration(connus, attribut.nomExportay);
    if (attribut.nomExportay != nom) continue;
    entree.AjouteTraitBooleen(attribut.trait);
    if (attribut.parent != Trait::Aucun) entree.AjouteTraitBooleen(attribut.parent);
    return;
  }
  Refuse(Formate(u"unknown trait '%s'; this category has %s", nom, connus));
}

void ImporteFormes(InfoFormeCanoniqueDicoPerso& entree, const ImportIntermediaireDicoPerso& import) {
  std::map<ChaineN, ChaineN> inconnues = import.flexionsXML;
  ChaineN connues;
  for (const FlexionExportee& flexion : entree.ExporteFlexionsXML()) {
    inconnues.erase(flexion.balise);
    AjouteEnumeration(connues, flexion.balise);
  }
  if (!inconnues.empty()) {
    Refuse(
        Formate(u"unknown form '%s'; this word has %s", inconnues.begin()->first, connues.empty() ? u"none" : connues));
  }
  entree.ImporteFlexions(import);
  if (!entree.AjusteFormeSurFlexionDeBase())
    Refuse(Formate(u"the base form of '%s' must be the word itself", import.forme));
}

// The first field of a line, so that a line which makes no entry can still be removed by its word.
ChaineN MotDeLaLigne(const std::string& texte) {
  if (!EstUtf8Valide(texte)) return {};
  ChaineN contenu = DepuisUtf8(texte);
  if (PremierCar(contenu) == kMarqueDOrdre) contenu.erase(0, 1);
  contenu = ChaineN(SansBlancs(contenu));
  const int fin = Position(contenu, Vue(&kSeparateur, 1));
  return fin < 0 ? contenu : contenu.SousChaine(0, fin);
}

}  // namespace

DicoPerso DicoPerso::Charge(ParlixAbs& module, const std::string& chemin) {
  // Only a file known to be absent is empty: one that cannot be read must not be replaced.
  std::error_code erreur;
  const bool absent = std::filesystem::status(chemin, erreur).type() == std::filesystem::file_type::not_found;
  return DicoPerso(module, absent ? "" : LisFichier(chemin), chemin);
}

void DicoPerso::Modifie(ParlixAbs& module, const std::string& chemin, const std::function<void(DicoPerso&)>& edition) {
  namespace fs = std::filesystem;
  // Through a symbolic link, it is the target that is locked and replaced.
  const fs::path cible = fs::weakly_canonical(fs::absolute(chemin));
  fs::create_directories(cible.parent_path());
  const VerrouFichier verrou(cible.native() + ".lock");
  RetireCopiesAbandonnees(cible);
  DicoPerso dico = Charge(module, chemin);
  edition(dico);
  if (const std::vector<std::string> fautes = dico.DonneFautes(); !fautes.empty())
    throw exceptions::TableNonValide(fautes.front());
  EcrisFichier(cible, dico.Texte());
}

DicoPerso::DicoPerso(ParlixAbs& module, std::string_view texte, const std::string& nom) : module_(module) {
  module_.RemplisStructuresDicosPerso(StructuresDicosPerso::Partage());
  while (!texte.empty()) {
    Ligne& ligne = lignes_.emplace_back(Ligne{std::string(texte.substr(0, texte.find('\n'))), nullptr, {}});
    texte.remove_prefix(std::min(texte.size(), ligne.texte.size() + 1));
    try {
      if (!EstUtf8Valide(ligne.texte)) Refuse(u"the line is not UTF-8");
      ChaineN contenu = DepuisUtf8(ligne.texte);
      if (lignes_.size() == 1 && PremierCar(contenu) == kMarqueDOrdre) contenu.erase(0, 1);
      contenu = ChaineN(SansBlancs(contenu));
      if (!contenu.empty() && contenu[0] != kCommentaire)
        ligne.entree = CreeEntree(Jetonise(contenu, kSeparateur, false));
    } catch (const exceptions::TableNonValide& erreur) {
      ligne.faute = nom + ":" + std::to_string(lignes_.size()) + ": " + erreur.what();
    }
  }
}

DicoPerso::Entree DicoPerso::CreeEntree(const std::vector<Vue>& champs) const {
  const Vue mot = champs.at(0);
  if (PremierCar(mot) == kCommentaire || PremierCar(mot) == kMarqueDOrdre)
    Refuse(u"a word cannot begin with this character");
  Entree entree = module_.CreeInfoFormeCanoniqueDicoPerso();
  entree->InitAvecForme(mot);
  if (champs.size() > 1 && !champs[1].empty()) MetsCategorie(*entree, champs[1]);

  ImportIntermediaireDicoPerso import{mot};
  std::vector<Vue> traits;
  for (std::size_t i = 2; i < champs.size(); ++i) {
    const int egal = Position(champs[i], u"=");
    const Vue balise = SousVue(champs[i], 0, egal), valeur = SousVue(champs[i], egal + 1);
    if (egal < 0) {
      traits.push_back(champs[i]);
    } else if (balise == kBaliseDefinition) {
      entree->MetsDefinition(SansBlancs(valeur));
    } else if (valeur.empty()) {
      Refuse(Formate(u"the form '%s' is empty", balise));
    } else {
      import.flexionsXML[balise] = valeur;
    }
  }
  if (!traits.empty()) entree->VideTraits();
  for (const Vue trait : traits) AjouteTrait(*entree, trait);
  entree->CompleteTraitsNomPropre();
  entree->MetsFormeEtInfere(mot, true);
  if (!import.flexionsXML.empty()) ImporteFormes(*entree, import);
  if (ChaineN raison; !entree->EstUneConfigLegale(&raison)) Refuse(raison);
  return entree;
}

ChaineN DicoPerso::Decris(const InfoFormeCanoniqueDicoPerso& entree) {
  ChaineN ligne = Formate(u"%s\t%s", entree.Forme(), entree.DonneNomXMLPourNoCateg(entree.Categ()));
  for (const AttributDicoPerso& attribut : entree.DonneAttributs().attributs) {
    if (entree.ATrait(attribut.trait)) ligne += kSeparateur + attribut.nomExportay;
  }
  for (const FlexionExportee& flexion : entree.ExporteFlexionsXML()) {
    if (flexion.distincteDeLaVedette && !flexion.forme.empty())
      ligne += Formate(u"\t%s=%s", flexion.balise, flexion.forme);
  }
  if (!entree.DonneDefinition().empty()) ligne += Formate(u"\t%s=%s", kBaliseDefinition, entree.DonneDefinition());
  return ligne;
}

std::vector<std::string> DicoPerso::DonneFautes() const {
  std::vector<std::string> fautes;
  for (const Ligne& ligne : lignes_) {
    if (!ligne.faute.empty()) fautes.push_back(ligne.faute);
  }
  return fautes;
}

std::vector<DicoPerso::Entree> DicoPerso::DonneEntrees() const {
  std::vector<Entree> entrees;
  for (const Ligne& ligne : lignes_) {
    if (ligne.entree) entrees.push_back(ligne.entree);
  }
  return entrees;
}

void DicoPerso::Ajoute(Entree entree) {
  Retire(entree->Forme(), entree->Categ());
  lignes_.push_back({VersUtf8(Decris(*entree)), std::move(entree), {}});
}

int DicoPerso::Retire(Vue forme, CategPerso categ) {
  return static_cast<int>(std::erase_if(lignes_, [&](const Ligne& ligne) {
    if (!ligne.faute.empty()) return MotDeLaLigne(ligne.texte) == forme;
    return ligne.entree && ligne.entree->Forme() == forme &&
           (categ == CategPerso::Aucune || ligne.entree->Categ() == categ);
  }));
}

std::string DicoPerso::Texte() const {
  std::string texte;
  for (const Ligne& ligne : lignes_) texte += ligne.texte + '\n';
  return texte;
}

void DicoPerso::Publie(std::uint8_t identDico) const {
  Formes formes;
  std::uint32_t noMot = kPremierNoMot;
  for (const Entree& entree : DonneEntrees()) {
    entree->MetsIdentite(identDico, noMot++);
    std::set<ChaineN> graphies = {entree->Forme()};
    for (const InfoFormeFlechieDicoPerso& flechie : entree->FormesFlechies()) {
      // "more zorbly" is two words of the text, not a form to find in it.
      if (flechie.forme.Contient(u' ') == entree->Forme().Contient(u' ')) graphies.insert(flechie.forme);
    }
    for (const ChaineN& graphie : graphies) formes.push_back(module_.CreeInfoFormeDicoPourDicoPerso(*entree, graphie));
  }
  GestionnaireRechercheDico& gestionnaire = GestionnaireRechercheDico::Global();
  if (formes.empty()) return gestionnaire.RetireDicoPerso(identDico);
  const std::shared_ptr<const RechercheDicoGlossairePourLangue> langue(module_.CreeRechercheDicoGlossaire());
  const auto dico = std::make_shared<RechercheDicoEnMemoire>(identDico, Formate(u"personal-%d", identDico),
                                                             u"Personal dictionary", formes, langue);
  for (const Entree& entree : DonneEntrees()) dico->MetsDefinition(entree->Identificateur(), entree->DonneDefinition());
  gestionnaire.AjouteDicoPerso(dico);
}

}  // namespace parlix::rdico
