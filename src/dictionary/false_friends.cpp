/*
 * Looks up the false friends and usage labels of a word, and writes as XML the note that warns
 * about it. The data file holds two tables, both searched by the word number of the main
 * dictionary. The note starts with an introduction that depends on the presentation, then gives
 * one block for each wrong sense with what to write instead. One overload gathers the parts from
 * the dictionary, and the other only formats them.
 */
#include "dictionary/false_friends.h"

#include <algorithm>

#include "dictionary/data/format.h"
#include "dictionary/data/huffman_codes.h"
#include "dictionary/data/sorted_index.h"
#include "dictionary/senses.h"
#include "guides/article.h"
#include "platform/core/data_files.h"
#include "platform/core/markup.h"
#include "platform/tools/system.h"

namespace parlix {
namespace {

constexpr int kNiveauMax = 2;

ChaineN LisTexte(FluxEntree& flux) { return CodeHuffmanFauxAmis().DecodeLeFluxAvecLongueur(flux); }

void LisFiche(FluxEntree& flux, FicheFauxAmi& fiche) {
  fiche.exemple = LisTexte(flux);
  fiche.niveau = flux.Lis<std::uint8_t>();
  fiche.equivalents.resize(flux.LisCompte(4));
  for (EquivalentFauxAmi& equivalent : fiche.equivalents) {
    // A braced list is evaluated from left to right, which gives the order of the file: avant,
    // mot, apres, contexte.
    equivalent = {LisTexte(flux), LisTexte(flux), LisTexte(flux), LisTexte(flux)};
  }
}

void EcrisIntroductionDePage(bool plusieurs, NoteFauxAmis& note) {
  const ChaineN href = EchappeXML(CreeHrefGuides(eLangue::Anglais, static_cast<int>(Guide::Lex_FalseFriends)));
  note.corps =
      Formate(u"French-English <etiquette type=\"attention\"><a href=\"%s\">false friend</a></etiquette>", href);
  note.corps += plusieurs ? u" in the following senses: " : u" in the following sense: ";
  note.entete = Formate(u"<etiquette type=\"attention\"><a href=\"%s\">False friend</a></etiquette>", href);
}

ChaineN IntroductionDAlerte(const InfoFormeDicoAnglais& forme, const std::vector<SensEnBref>& sens, bool plusieurs,
                            bool enGras) {
  const ChaineN mot = EchappeXML(forme.DonneFormeCanonique());
  ChaineN texte = Joins({u"In English, the ", DonneLibelleCategorie(forme.DonneCategorie(), FormeLibelle::NomComplet)});
  texte += enGras ? Formate(u"  <b>%s</b>", mot)
                  : Formate(u" \vX<lien_mot id=\"%s\">%s</lien_mot>\vx",
                            forme.DonneIdentificateurMot().FragmentEncoday(), mot);
  ChaineN definitions;
  for (const auto& [definition, exemple] : sens) {
    if (definition.empty() || exemple.empty()) continue;
    definitions +=
        Formate(u"<def_courte><sens>%s</sens><ex>%s</ex></def_courte>", EchappeXML(definition), EchappeXML(exemple));
  }
  // Without a sense to show, the whole "means" part goes and the sentence runs on from the word to
  // "is a false friend"; with one, "It" starts a new sentence.
  if (!definitions.empty()) texte += Formate(u" means: <liste_def_courte>%s</liste_def_courte> It", definitions);
  texte += plusieurs ? u" is a false friend if you use it in one of the following senses: "
                     : u" is a false friend if you use it in the following sense: ";
  return texte;
}

ChaineN EcrisFiche(const FicheFauxAmi& fiche, Vue fauxAmi) {
  ChaineN texte = u"<faux_ami>";
  std::size_t restants = fiche.equivalents.size();
  for (const EquivalentFauxAmi& equivalent : fiche.equivalents) {
    const Vue mot = equivalent.mot.empty() ? fauxAmi : Vue(equivalent.mot);
    // The three parts are joined as plain text and escaped once: "very ", an empty word and the
    // false friend "sensible" give "very sensible".
    texte += u"<equiv>" + EchappeXML(Joins({equivalent.avant, mot, equivalent.apres}));
    if (!equivalent.contexte.empty()) texte += Formate(u"<contexte>%s</contexte>", EchappeXML(equivalent.contexte));
    texte += u"</equiv>";
    // The count is of those still to come: with three, the first is followed by a comma, the
    // second by "or" and the last by nothing, as in "a, b or c".
    if (--restants > 0) texte += restants > 1 ? u", " : u" or ";
  }
  return texte + Formate(u"<ex>%s</ex></faux_ami>", EchappeXML(fiche.exemple));
}

}  // namespace

// Members are initialised in the order of their declaration, and each one needs what comes before
// it: the mapping, the stream past the signature, then the two tables, which move the same stream
// on. Another order here would read the wrong bytes.
struct DicoFauxAmisAnglais::Fichier {
  explicit Fichier(const std::string& chemin) : projection(chemin) {}

  FichierMMap projection;
  FluxEntree flux = ApresSignature(projection.Flux(), kSignatureFauxAmis);
  IndexTrieSurDisque fauxAmis{flux};
  IndexTrieSurDisque marques{flux};
};

DicoFauxAmisAnglais::DicoFauxAmisAnglais(const std::string& chemin) : fichier_(std::make_unique<Fichier>(chemin)) {}

// Defined here because the deletion of Fichier needs its complete type, which the header only
// declares.
DicoFauxAmisAnglais::~DicoFauxAmisAnglais() = default;

std::vector<FicheFauxAmi> DicoFauxAmisAnglais::LisFauxAmisPourNo(std::uint32_t noMot) const {
  std::optional<FluxEntree> flux = fichier_->fauxAmis.Cherche(noMot);
  // Without a record the list has no elements, so the loop below does not touch the empty
  // optional.
  std::vector<FicheFauxAmi> fiches(flux ? flux->LisCompte(3) : 0);
  for (FicheFauxAmi& fiche : fiches) LisFiche(*flux, fiche);
  return fiches;
}

ListeMarquesUsage DicoFauxAmisAnglais::DonneMarquesUsagePourNo(std::uint32_t noMot) const {
  std::optional<FluxEntree> flux = fichier_->marques.Cherche(noMot);
  if (!flux) return {};
  ListeMarquesUsage liste;
  liste.marques = LisListeMarques(*flux);
  liste.sens.resize(flux->LisCompte(3));
  for (MarquesDeSens& sens : liste.sens) {
    sens = {flux->LisElias<std::uint32_t>(), flux->Lis<std::uint8_t>() != 0, LisListeMarques(*flux)};
  }
  return liste;
}

const DicoFauxAmisAnglais& PreteDicoFauxAmisAnglais() {
  static const DicoFauxAmisAnglais dico(CheminDonnees(kNomDicoFauxAmisAnglais));
  return dico;
}

ListeMarquesUsage DonneMarquesUsage(const InfoFormeDicoAnglais& forme) {
  // The labels are filed by main dictionary number, so a form from elsewhere is answered before
  // any search.
  if (!forme.EstDuDicoPrincipal()) return {};
  return PreteDicoFauxAmisAnglais().DonneMarquesUsagePourNo(forme.DonneNoMot());
}

NoteFauxAmis EcrisNoteFauxAmis(const InfoFormeDicoAnglais& forme, const std::vector<FicheFauxAmi>& fiches,
                               const std::vector<SensEnBref>& sens, FormeNoteFauxAmis presentation) {
  NoteFauxAmis note{{}, {}, kNiveauMax};
  if (presentation == FormeNoteFauxAmis::Page) {
    EcrisIntroductionDePage(fiches.size() > 1, note);
  } else {
    note.corps = IntroductionDAlerte(forme, sens, fiches.size() > 1, presentation == FormeNoteFauxAmis::AlerteEnGras);
  }
  note.corps += u"<liste_faux_amis>";
  for (const FicheFauxAmi& fiche : fiches) {
    note.corps += EcrisFiche(fiche, forme.DonneFormeCanonique());
    // The level starts from kNiveauMax and can only go down: fiches of levels 2 and 1 give 1.
    note.niveau = std::min(note.niveau, fiche.niveau);
  }
  note.corps += u"</liste_faux_amis>";
  return note;
}

std::optional<NoteFauxAmis> EcrisNoteFauxAmis(const InfoFormeDicoAnglais& forme, FormeNoteFauxAmis presentation) {
  if (!forme.EstDuDicoPrincipal()) return std::nullopt;
  const std::vector<FicheFauxAmi> fiches = PreteDicoFauxAmisAnglais().LisFauxAmisPourNo(forme.DonneNoMot());
  if (fiches.empty()) return std::nullopt;
  // A common word has dozens of senses, and the note is a few lines.
  constexpr std::size_t kNbSensMontres = 3;
  std::vector<SensEnBref> sens;
  for (const StructureSensAnglais& un : DonneSensDuMot(forme.DonneNoMot())) {
    // A sense without an example is passed over and does not use up one of the three places.
    if (!un.exemple.empty() && sens.size() < kNbSensMontres) sens.push_back({un.sensCourt, un.exemple});
  }
  return EcrisNoteFauxAmis(forme, fiches, sens, presentation);
}

}  // namespace parlix
