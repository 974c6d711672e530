/*
 * Turns the tab-separated lines of a personal dictionary into entries and back, and hands their
 * forms to the search. A line goes through LisLigne to CreeEntree, which refuses bad input by
 * throwing TableNonValide; the two loops over a text, in the constructor and in PublieTexte, catch
 * it and record a fault. Modifie edits a file by locking, loading, changing and rewriting it.
 * Publie makes all the forms at once from loaded entries, while PublieTexte keeps the lines and an
 * index of keys in FormesDifferees, which parses a line again when a search needs it. Both number
 * the words from kPremierNoMot.
 */
#include "platform/core/personal/personal_dictionary.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/dictionary/memory_search.h"
#include "platform/core/dictionary/presumed_forms.h"
#include "platform/core/dictionary/spelling.h"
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

// The loops over lines catch this type of exception alone, and so lose one line; another type
// would end the whole reading.
[[noreturn]] void Refuse(Vue raison) { throw exceptions::TableNonValide(VersUtf8(raison)); }

void AjouteEnumeration(ChaineN& texte, Vue nom) { texte.AjouteFin(texte.empty() ? u"" : u", ").AjouteFin(nom); }

void MetsCategorie(InfoFormeCanoniqueDicoPerso& entree, Vue nom) {
  if (entree.EstNomCategXML(nom)) return entree.ChangeCateg(entree.DonneNoCategPourNomXML(nom));
  ChaineN connues;
  // Verbe is the highest number of CategPerso, so a category added after it needs another bound.
  // The enumeration has no 5, and a number whose name is empty stays out of the message.
  for (int no = 1; no <= static_cast<int>(CategPerso::Verbe); ++no) {
    const Vue connue = entree.DonneNomXMLPourNoCateg(static_cast<CategPerso>(no));
    if (!connue.empty()) AjouteEnumeration(connues, connue);
  }
  Refuse(Formate(u"unknown category '%s'; the categories are %s", nom, connues));
}

// A trait brings its parent: a Town is a Place.
void AjouteTrait(InfoFormeCanoniqueDicoPerso& entree, Vue nom) {
  // The names are gathered during the search: when none matches, the message already has the full
  // list.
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

// The tags are checked before anything is imported. Those that the entry exports are struck from a
// copy, and whatever remains is unknown to this word; the message names the first in the order of
// the map.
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
  // False means that the canonical form had to change, hence that the base form given in the line
  // differs from its first field.
  if (!entree.AjusteFormeSurFlexionDeBase())
    Refuse(Formate(u"the base form of '%s' must be the word itself", import.forme));
}

// The first field of a line, so that a line which makes no entry can still be removed by its word.
ChaineN MotDeLaLigne(const std::string& texte) {
  // Bytes that are not UTF-8 give an empty word here; RetireLignesFautives can still match such a
  // line.
  if (!EstUtf8Valide(texte)) return {};
  ChaineN contenu = DepuisUtf8(texte);
  if (PremierCar(contenu) == kMarqueDOrdre) contenu.erase(0, 1);
  contenu = ChaineN(SansBlancs(contenu));
  const int fin = Position(contenu, Vue(&kSeparateur, 1));
  return fin < 0 ? contenu : contenu.SousChaine(0, fin);
}

std::string DecritFaute(const std::string& nom, std::size_t noLigne, const char* raison) {
  return nom + ":" + std::to_string(noLigne) + ": " + raison;
}

// "more zorbly" is two words of the text, not a form to find in it.
std::set<ChaineN> DonneGraphies(const InfoFormeCanoniqueDicoPerso& entree) {
  // A set, because several inflections may share a spelling, which must make one form only.
  std::set<ChaineN> graphies = {entree.Forme()};
  for (const InfoFormeFlechieDicoPerso& flechie : entree.FormesFlechies()) {
    // Both must hold a space or neither: for "zorbly", "zorblier" is kept and "more zorbly" is
    // not, while a word that has a space itself keeps its forms with spaces.
    if (flechie.forme.Contient(u' ') == entree.Forme().Contient(u' ')) graphies.insert(flechie.forme);
  }
  return graphies;
}

// Changes the entry: the identity is set before the module makes forms from it, and it stays there
// afterwards, where Publie reads it again.
Formes DonneFormes(ParlixAbs& module, InfoFormeCanoniqueDicoPerso& entree, std::uint8_t identDico,
                   std::uint32_t noMot) {
  entree.MetsIdentite(identDico, noMot);
  Formes formes;
  for (const ChaineN& graphie : DonneGraphies(entree))
    formes.push_back(module.CreeInfoFormeDicoPourDicoPerso(entree, graphie));
  return formes;
}

// The file that a path names at the end of its symbolic links, made absolute.
std::filesystem::path CibleDesLiens(const std::string& chemin) {
  namespace fs = std::filesystem;
  constexpr int kMaxLiens = 40;  // as the system allows
  fs::path cible = fs::absolute(chemin);
  for (int lien = 0; fs::is_symlink(cible); ++lien) {
    // Without this limit, two links that point at each other would keep the loop going for ever.
    if (lien == kMaxLiens) throw exceptions::ErreurFichier("cannot write " + chemin + ": too many symbolic links");
    // A relative target starts from the folder of the link; an absolute one replaces the whole
    // path, as operator/ does.
    cible = cible.parent_path() / fs::read_symlink(cible);
  }
  // Accepts a path whose last parts do not exist, as for a dictionary not yet created, and removes
  // "." and "..", so that different spellings of a path lead to the same lock.
  return fs::weakly_canonical(cible);
}

}  // namespace

// The lines of the entries, one after the other, and for each key the entries that have a form under it.
class DicoPerso::FormesDifferees final : public RechercheDicoEnMemoire::Source {
 public:
  // Building the empty reader also fills the shared structures, through the constructor of
  // DicoPerso.
  FormesDifferees(ParlixAbs& module, std::uint8_t identDico) : lecteur_(module, "", {}), identDico_(identDico) {}

  const DicoPerso& Lecteur() const { return lecteur_; }
  std::uint32_t NombreDEntrees() const { return static_cast<std::uint32_t>(debuts_.size()); }
  // Spares the copies that growing would leave behind.
  void Reserve(std::size_t lignes, std::size_t octets) {
    debuts_.reserve(lignes);
    lignes_.reserve(octets);
  }
  void AjouteEntree(std::string_view ligne) {
    // The start is noted before the text is added, as lines are joined with no separator: "ab"
    // then "cde" give the starts 0 and 2 in "abcde".
    debuts_.push_back(static_cast<std::uint32_t>(lignes_.size()));
    lignes_ += ligne;
  }
  // For each key in order, from debutsCles[key] to debutsCles[key + 1] in entreesCles.
  void MetsEntreesParCle(std::vector<std::uint32_t> debutsCles, std::vector<std::uint32_t> entreesCles) {
    debutsCles_ = std::move(debutsCles);
    entreesCles_ = std::move(entreesCles);
    // The room reserved also counted comments, blank lines and faults, which are not stored.
    lignes_.shrink_to_fit();
    debuts_.shrink_to_fit();
  }

  // Its line gives the entry again.
  Entree DonneEntree(std::uint32_t no) const {
    // The last entry has no next start, and runs to the end of the text.
    const std::size_t fin = no + 1 < debuts_.size() ? debuts_[no + 1] : lignes_.size();
    return lecteur_.LisLigne(std::string_view(lignes_).substr(debuts_[no], fin - debuts_[no]), false);
  }
  // Gives the word the number it had when PublieTexte drew its keys, from which DonneCleDuMot and
  // DonneDefinition find the line again.
  Formes DonneFormesDe(std::uint32_t no) const {
    return DonneFormes(lecteur_.module_, *DonneEntree(no), identDico_, kPremierNoMot + no);
  }

  Formes CreeFormes(std::uint32_t noCle, Vue cle) const override {
    Formes formes;
    for (std::uint32_t i = debutsCles_.at(noCle); i < debutsCles_.at(noCle + 1); ++i) {
      for (PtrForme& forme : DonneFormesDe(entreesCles_[i])) {
        // An entry makes all its forms at once, but those under other keys are left out: a search
        // for "zorbles" must not bring "zorble" along.
        if (CleDeRecherche(forme->DonneForme()) == cle) formes.push_back(std::move(forme));
      }
    }
    return formes;
  }

  std::optional<ChaineN> DonneCleDuMot(std::uint32_t noMot) const override {
    // Tested before the line is read, since DonneEntree indexes debuts_ without a check. With 3
    // entries, the numbers from kPremierNoMot to kPremierNoMot + 2 are accepted.
    if (noMot < kPremierNoMot || noMot - kPremierNoMot >= NombreDEntrees()) return std::nullopt;
    for (const PtrForme& forme : DonneFormesDe(noMot - kPremierNoMot)) {
      if (forme->EstFormeCanonique()) return CleDeRecherche(forme->DonneForme());
    }
    return std::nullopt;
  }

  // Parses the line at each call instead of keeping the definition apart; a number outside the
  // entries gives an empty one.
  ChaineN DonneDefinition(std::uint32_t noMot) const override {
    if (noMot < kPremierNoMot || noMot - kPremierNoMot >= NombreDEntrees()) return {};
    return DonneEntree(noMot - kPremierNoMot)->DonneDefinition();
  }

 private:
  DicoPerso lecteur_;  // empty: it only reads lines
  std::uint8_t identDico_;
  std::string lignes_;
  std::vector<std::uint32_t> debuts_;
  // debutsCles_ has one element more than there are keys, which gives the last key its end.
  std::vector<std::uint32_t> debutsCles_, entreesCles_;
};

DicoPerso DicoPerso::Charge(ParlixAbs& module, const std::string& chemin) {
  // Only a file known to be absent is empty: one that cannot be read must not be replaced.
  std::error_code erreur;
  // With an error code, status does not throw: a failure other than absence gives another type,
  // and LisFichier is then called.
  const bool absent = std::filesystem::status(chemin, erreur).type() == std::filesystem::file_type::not_found;
  return DicoPerso(module, absent ? "" : LisFichier(chemin), chemin);
}

std::vector<std::string> DicoPerso::Modifie(ParlixAbs& module, const std::string& chemin,
                                            const std::function<void(DicoPerso&)>& edition) {
  namespace fs = std::filesystem;
  // Through a symbolic link, it is the target that is locked and replaced, even one that does not exist yet.
  const fs::path cible = CibleDesLiens(chemin);
  // The folder must exist before the lock file is created in it.
  fs::create_directories(cible.parent_path());
  // Replacing a file by renaming another onto it needs no right on the file: its own rights must be asked.
  if (struct stat etat{};
      stat(cible.c_str(), &etat) == 0 && (access(cible.c_str(), W_OK) != 0 || !(etat.st_mode & 0222)))
    throw exceptions::ErreurFichier("cannot write " + chemin + ": the file is read-only");
  // The lock is a file of its own because the target is replaced: a lock on the target would stay
  // with the old file. It is held until the function returns, after the writing.
  const VerrouFichier verrou(cible.native() + ".lock");
  RetireCopiesAbandonnees(cible);
  // Loaded under the lock: with a text read earlier, the writing would undo what another writer
  // had saved meanwhile.
  DicoPerso dico = Charge(module, chemin);
  edition(dico);
  EcrisFichier(cible, dico.Texte());
  return dico.DonneFautes();
}

DicoPerso::DicoPerso(ParlixAbs& module, std::string_view texte, const std::string& nom) : module_(module), nom_(nom) {
  module_.RemplisStructuresDicosPerso(StructuresDicosPerso::Partage());
  while (!texte.empty()) {
    // Stored before it is parsed, so that a refused line keeps its bytes. The reference is good
    // for this turn only, as the next emplace_back may move the lines.
    Ligne& ligne = lignes_.emplace_back(Ligne{std::string(texte.substr(0, texte.find('\n'))), nullptr, {}});
    // Takes the newline away too. The minimum serves a last line without one: "ab" has 2 bytes to
    // remove, not 3. A final newline adds no empty line.
    texte.remove_prefix(std::min(texte.size(), ligne.texte.size() + 1));
    try {
      ligne.entree = LisLigne(ligne.texte, lignes_.size() == 1);
    } catch (const exceptions::TableNonValide& erreur) {
      ligne.faute = erreur.what();
    }
  }
}

DicoPerso::Entree DicoPerso::LisLigne(std::string_view texte, bool premiere) const {
  // Counted in bytes, before any conversion: 4096 pass, 4097 are refused.
  if (texte.size() > kLongueurMaxLigne)
    Refuse(Formate(u"the line is longer than %d bytes", static_cast<int>(kLongueurMaxLigne)));
  if (!EstUtf8Valide(texte)) Refuse(u"the line is not UTF-8");
  ChaineN contenu = DepuisUtf8(texte);
  if (premiere && PremierCar(contenu) == kMarqueDOrdre) contenu.erase(0, 1);
  contenu = ChaineN(SansBlancs(contenu));
  // Comes after the mark is dropped, or a comment on the first line of a file that has one would
  // be taken for a word.
  if (contenu.empty() || contenu[0] == kCommentaire) return nullptr;
  return CreeEntree(Jetonise(contenu, kSeparateur, false));
}

DicoPerso::Entree DicoPerso::CreeEntree(const std::vector<Vue>& champs) const {
  const Vue mot = champs.at(0);
  // Written back at the head of a line, such a word would be read as a comment or could lose its
  // first character.
  if (PremierCar(mot) == kCommentaire || PremierCar(mot) == kMarqueDOrdre)
    Refuse(u"a word cannot begin with this character");
  Entree entree = module_.CreeInfoFormeCanoniqueDicoPerso();
  entree->InitAvecForme(mot);
  // An empty or missing field keeps the guessed category. This precedes the traits and forms
  // because ChangeCateg resets them.
  if (champs.size() > 1 && !champs[1].empty()) MetsCategorie(*entree, champs[1]);

  // Holds one form for each tag: when a tag is repeated, the last one counts.
  ImportIntermediaireDicoPerso import{mot};
  std::vector<Vue> traits;
  for (std::size_t i = 2; i < champs.size(); ++i) {
    // The first "=" splits the field, so "definition=x=y" has the value "x=y". A field without one
    // is a trait.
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
  // Traits named in the line replace all the guessed ones; when none is named, the guess stays.
  if (!traits.empty()) entree->VideTraits();
  for (const Vue trait : traits) AjouteTrait(*entree, trait);
  entree->CompleteTraitsNomPropre();
  // Done once category and traits are settled, and before ImporteFormes, so that the forms given
  // in the line prevail over the inferred ones.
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
    // An empty form must not be written, since CreeEntree would refuse the line when it is read
    // back.
    if (flexion.distincteDeLaVedette && !flexion.forme.empty())
      ligne += Formate(u"\t%s=%s", flexion.balise, flexion.forme);
  }
  if (!entree.DonneDefinition().empty()) ligne += Formate(u"\t%s=%s", kBaliseDefinition, entree.DonneDefinition());
  return ligne;
}

std::vector<std::string> DicoPerso::DonneFautes() const {
  std::vector<std::string> fautes;
  for (std::size_t i = 0; i < lignes_.size(); ++i) {
    if (!lignes_[i].faute.empty()) fautes.push_back(DecritFaute(nom_, i + 1, lignes_[i].faute.c_str()));
  }
  return fautes;
}

// The entries are shared with the lines, not copied. Changing one does not change the stored text
// that Texte writes; passing it to Ajoute does.
std::vector<DicoPerso::Entree> DicoPerso::DonneEntrees() const {
  std::vector<Entree> entrees;
  for (const Ligne& ligne : lignes_) {
    if (ligne.entree) entrees.push_back(ligne.entree);
  }
  return entrees;
}

void DicoPerso::Ajoute(Entree entree) {
  // Made and measured before Retire, so that a refusal leaves the earlier entry in place.
  std::string ligne = VersUtf8(Decris(*entree));
  if (ligne.size() > kLongueurMaxLigne) {
    Refuse(Formate(u"the line of '%s' would be longer than %d bytes", SousVue(entree->Forme(), 0, 40),
                   static_cast<int>(kLongueurMaxLigne)));
  }
  Retire(entree->Forme(), entree->Categ());
  // A replaced entry moves to the end of the file.
  lignes_.push_back({std::move(ligne), std::move(entree), {}});
}

int DicoPerso::Retire(Vue forme, CategPerso categ) {
  return static_cast<int>(std::erase_if(lignes_, [&](const Ligne& ligne) {
    // A faulty line has no category to compare, so its word alone decides, whatever `categ` is.
    if (!ligne.faute.empty()) return MotDeLaLigne(ligne.texte) == forme;
    return ligne.entree && ligne.entree->Forme() == forme &&
           (categ == CategPerso::Aucune || ligne.entree->Categ() == categ);
  }));
}

int DicoPerso::RetireLignesFautives(std::string_view mot) {
  return static_cast<int>(std::erase_if(lignes_, [&](const Ligne& ligne) {
    if (ligne.faute.empty()) return false;
    // Works on the bytes without converting them, which lets it match a line that is not UTF-8.
    std::string_view premier = std::string_view(ligne.texte).substr(0, ligne.texte.find('\t'));
    if (premier.starts_with("\xEF\xBB\xBF")) premier.remove_prefix(3);
    // The "\r" is what Windows line ends leave. In " ab \r", debut is 1 and fin is 2, so the 2
    // bytes "ab" are compared; a field of blanks alone never matches.
    const std::size_t debut = premier.find_first_not_of(" \r"), fin = premier.find_last_not_of(" \r");
    return debut != std::string_view::npos && premier.substr(debut, fin + 1 - debut) == mot;
  }));
}

std::string DicoPerso::Texte() const {
  std::string texte;
  // The last line gets a newline too, even if the file read had none.
  for (const Ligne& ligne : lignes_) texte += ligne.texte + '\n';
  return texte;
}

void DicoPerso::Publie(std::uint8_t identDico) const {
  Formes formes;
  std::uint32_t noMot = kPremierNoMot;
  for (const Entree& entree : DonneEntrees()) {
    // The number advances once for each entry, so all the forms of a word share it.
    for (PtrForme& forme : DonneFormes(module_, *entree, identDico, noMot++)) formes.push_back(std::move(forme));
  }
  GestionnaireRechercheDico& gestionnaire = GestionnaireRechercheDico::Global();
  // With nothing to publish, what was published before under this identifier is withdrawn.
  if (formes.empty()) return gestionnaire.RetireDicoPerso(identDico);
  const std::shared_ptr<const RechercheDicoGlossairePourLangue> langue(module_.CreeRechercheDicoGlossaire());
  const auto dico = std::make_shared<RechercheDicoEnMemoire>(identDico, Formate(u"personal-%d", identDico),
                                                             u"Personal dictionary", formes, langue);
  // Relies on the identity that DonneFormes gave to these same shared entries in the loop above.
  for (const Entree& entree : DonneEntrees()) dico->MetsDefinition(entree->Identificateur(), entree->DonneDefinition());
  gestionnaire.AjouteDicoPerso(dico);
}

std::vector<std::string> DicoPerso::PublieFichier(ParlixAbs& module, const std::string& chemin,
                                                  std::uint8_t identDico) {
  std::error_code erreur;
  // An absent file counts as an empty text, for which PublieTexte withdraws the earlier
  // publication.
  const bool absent = std::filesystem::status(chemin, erreur).type() == std::filesystem::file_type::not_found;
  return PublieTexte(module, absent ? std::string() : LisFichier(chemin), chemin, identDico);
}

std::vector<std::string> DicoPerso::PublieTexte(ParlixAbs& module, std::string_view fichier, const std::string& nom,
                                                std::uint8_t identDico) {
  auto source = std::make_unique<FormesDifferees>(module, identDico);
  std::vector<std::string> fautes;
  std::vector<std::pair<ChaineN, std::uint32_t>> clesEtEntrees;
  const std::size_t nbLignes = std::count(fichier.begin(), fichier.end(), '\n') + 1;
  source->Reserve(nbLignes, fichier.size());
  clesEtEntrees.reserve(2 * nbLignes);  // a noun has two spellings
  std::string_view texte = fichier;
  for (std::size_t noLigne = 1; !texte.empty(); ++noLigne) {
    std::string_view ligne = texte.substr(0, texte.find('\n'));
    texte.remove_prefix(std::min(texte.size(), ligne.size() + 1));
    try {
      const Entree entree = source->Lecteur().LisLigne(ligne, noLigne == 1);
      // A blank line or comment takes no entry number but still advances noLigne, which keeps the
      // faults numbered as in the file.
      if (!entree) continue;
      // The stored line is read back as if it were not the first, and a mark left on it would then
      // be refused.
      if (noLigne == 1 && ligne.starts_with("\xEF\xBB\xBF")) ligne.remove_prefix(3);
      // The number that the line gets once stored. Storing comes last, so a line refused before
      // that uses up no number.
      const std::uint32_t no = source->NombreDEntrees();
      for (const PtrForme& forme : DonneFormes(module, *entree, identDico, kPremierNoMot + no))
        clesEtEntrees.emplace_back(CleDeRecherche(forme->DonneForme()), no);
      source->AjouteEntree(ligne);
    } catch (const exceptions::TableNonValide& faute) {
      fautes.push_back(DecritFaute(nom, noLigne, faute.what()));
    }
  }

  GestionnaireRechercheDico& gestionnaire = GestionnaireRechercheDico::Global();
  if (clesEtEntrees.empty()) {
    gestionnaire.RetireDicoPerso(identDico);
    return fautes;
  }
  std::sort(clesEtEntrees.begin(), clesEtEntrees.end());
  // Two spellings of an entry may have the same key; without this, CreeFormes would give the forms
  // of that entry twice.
  clesEtEntrees.erase(std::unique(clesEtEntrees.begin(), clesEtEntrees.end()), clesEtEntrees.end());
  std::vector<ChaineN> cles;
  std::vector<std::uint32_t> debutsCles, entreesCles;
  cles.reserve(clesEtEntrees.size());
  debutsCles.reserve(clesEtEntrees.size() + 1);
  entreesCles.reserve(clesEtEntrees.size());
  // Groups the sorted pairs by key: (a,0), (a,2), (b,1) give the keys a and b, the starts 0, 2, 3
  // and the entries 0, 2, 1.
  for (auto& [cle, no] : clesEtEntrees) {
    if (cles.empty() || cles.back() != cle) {
      debutsCles.push_back(static_cast<std::uint32_t>(entreesCles.size()));
      cles.push_back(std::move(cle));
    }
    entreesCles.push_back(no);
  }
  debutsCles.push_back(static_cast<std::uint32_t>(entreesCles.size()));
  clesEtEntrees = {};
  // The index must be in place before the source is handed over, as a search may then call
  // CreeFormes. Its keys are in the same order as `cles`.
  source->MetsEntreesParCle(std::move(debutsCles), std::move(entreesCles));

  const std::shared_ptr<const RechercheDicoGlossairePourLangue> langue(module.CreeRechercheDicoGlossaire());
  gestionnaire.AjouteDicoPerso(std::make_shared<RechercheDicoEnMemoire>(
      identDico, Formate(u"personal-%d", identDico), u"Personal dictionary", cles, std::move(source), langue));
  cles = {};
  // The keys and the automaton's making took several times what is kept.
  RendMemoireLibre();
  return fautes;
}

}  // namespace parlix::rdico
