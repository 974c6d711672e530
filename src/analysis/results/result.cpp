// What a result tells the host besides its findings.
#include "analysis/results/result.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "analysis/results/error.h"
#include "dictionary/form.h"
#include "platform/core/dictionary/query_interface.h"
#include "platform/core/views/host_filters.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"
#include "settings/settings.h"
#include "typography/attachments/attachments.h"

namespace parlix {
namespace {

// Three filters in a row: the clear cases, then those that the slider adds at each step.
struct FamilleGraduee {
  // The filter of degree 0. EstFiltreActif adds the degree to its number to find the stricter or
  // looser grades, so the grades of a family must follow one another in typFiltreStyle.
  typFiltreStyle premier;
  Cle actif;
  // A second switch that must be on as well. Families with a single switch repeat `actif` here;
  // the EtreNet row alone names another one, so it needs both while sharing the slider of
  // VerbesTernes.
  Cle aussiActif;
  // The slider: the highest degree that is still shown.
  Cle empan;
};

constexpr FamilleGraduee kFamillesGraduees[] = {
    {typFiltreStyle::PassivesNettes, Cle::StylePassives, Cle::StylePassives, Cle::StylePassivesEmpan},
    {typFiltreStyle::ImpersonnellesNettes, Cle::StyleImpersonnelles, Cle::StyleImpersonnelles,
     Cle::StyleImpersonnellesEmpan},
    {typFiltreStyle::SansVerbeNettes, Cle::StyleVerbeAbsent, Cle::StyleVerbeAbsent, Cle::StyleVerbeAbsentEmpan},
    {typFiltreStyle::VerbesTernesNets, Cle::StyleVerbesTernes, Cle::StyleVerbesTernes, Cle::StyleVerbesTernesEmpan},
    {typFiltreStyle::EtreNet, Cle::StyleVerbesTernes, Cle::StyleVerbesTernesVerbeEtre, Cle::StyleVerbesTernesEmpan},
};

// The style filters that a setting switches on and off, with all that hangs under them.
constexpr std::pair<typFiltreStyle, Cle> kGroupesDeStyle[] = {
    {typFiltreStyle::Cascades, Cle::StyleCascades},     {typFiltreStyle::PhrasesLongues, Cle::StylePhrasesLongues},
    {typFiltreStyle::Passives, Cle::StylePassives},     {typFiltreStyle::Impersonnelles, Cle::StyleImpersonnelles},
    {typFiltreStyle::SansVerbe, Cle::StyleVerbeAbsent}, {typFiltreStyle::VerbesTernes, Cle::StyleVerbesTernes},
    {typFiltreStyle::Pleonasmes, Cle::StylePleonasmes}, {typFiltreStyle::Niveaux, Cle::StyleNiveaux},
    {typFiltreStyle::Offensants, Cle::StyleOffensants}, {typFiltreStyle::Regionalismes, Cle::StyleRegionalismes},
};

// Breaks a tie in DonneMotResultatAPosition when a selection touches several words.
constexpr Categorie kCategoriesPleines[] = {Categorie::Noun, Categorie::NP,  Categorie::PronIndef,
                                            Categorie::Verb, Categorie::Adj, Categorie::Adv};

// Expects a node that has start tokens, since the pointer is used without a test.
Etendue DonneEtenduePourHote(const NoeudEN* noeudInitial) {
  const JetonsNoeud* jetons = noeudInitial->DonneRefJetonsDebut();
  return {jetons->DonneDebutPourHote(), jetons->DonneFinPourHote()};
}

// A caret selects the word that it touches.
bool EstMotDuDicoSelectionnay(const NoeudEN* noeud, Etendue selection) {
  // The chosen form may be absent, so it is tested before its flags are read.
  const Lecture& forme = noeud->DonneInfoFormeChoisie();
  if (!forme || forme->ADrapeaux(DrapeauMot::SansArticle) || !noeud->ALectureCompatibleAvecCasse()) return false;
  const Etendue mot = DonneEtenduePourHote(noeud);
  // A caret has length 0 and is tested by containment; a longer selection needs only to overlap
  // the word, so selecting half of it is enough.
  return selection.Longueur() == 0 ? Englobe(mot, selection) : SeChevauchent(mot, selection);
}

}  // namespace

// Only a reference to `initiale` is kept, so that reading must outlive the result: the syntax, the
// words and the lookups below are read from it at each call.
ResAnalyseEN::ResAnalyseEN(const Segment* segment, CtrlCorr* controle, const Hypothese& initiale)
    : ResAnalyseImpl(segment, controle), initiale_(initiale) {}

// Adds to the list without emptying it, so a second call would enter the same mentions again.
void ResAnalyseEN::CollecteMentionsPieceJointe() {
  std::vector<IntervalleJetons> mentions;
  AjouteMentionsPieceJointe(initiale_, mentions);
  for (const IntervalleJetons& mention : mentions) {
    // `fin` is one past the last token, whereas the cell wants the last token itself: a mention
    // {4, 7} gives the text of tokens 4 to 6.
    mentionsPieceJointe_.push_back(DonneCellule().DonneTexteDesJetons(mention.premier, mention.fin - 1));
  }
}

std::vector<NoeudAnalyse> ResAnalyseEN::DonneSyntaxe() const {
  std::vector<NoeudAnalyse> noeuds;
  for (const NoeudEN* noeud : initiale_.DonneNoeuds()) {
    const NoeudEN* mere = noeud->DonneMere();
    // Mothers are numbered from 1 so that 0 can mean none: a word governed by the node of index 0
    // gets 1, and a node without a mother gets 0 with the relation ROOT.
    noeuds.push_back({noeud->DonneMot(), VersUtf8(noeud->DonneTag()), std::string(DonneNomChunk(noeud->DonneChunk())),
                      mere ? mere->DonneIndice() + 1 : 0,
                      std::string(DonneNomRelation(mere ? noeud->DonneRelationMere() : Relation::ROOT))});
  }
  return noeuds;
}

std::vector<MotAnalyse> ResAnalyseEN::DonneMotsAnalyses() const {
  // The tokens that the reading kept first writes otherwise.
  std::vector<IntervalleJetons> corriges;
  // There is no sentence record before ConstruisResultat has run, or when it kept no reading; then
  // only the flag of the node itself can mark a word as corrected.
  if (!DonnePhrases().empty()) {
    for (const Affiche& affiche : DonnePhrases().front().affiches) {
      if (affiche.texteCorrige) corriges.push_back(affiche.jetons);
    }
  }
  std::vector<MotAnalyse> mots;
  for (const NoeudEN* noeud : initiale_.DonneNoeuds()) {
    MotAnalyse& mot = mots.emplace_back();
    // A node without tokens keeps the default positions and an empty spelling, which also keeps it
    // out of the repetition test below.
    if (const JetonsNoeud* jetons = noeud->DonneRefJetonsDebut()) {
      mot.estCorrige = std::ranges::any_of(corriges, [&](const IntervalleJetons& corrige) {
        // Both ranges exclude their end. A correction on tokens {3, 5} touches a word on {4, 5}
        // but not one on {5, 6}, because 5 < 5 fails.
        return corrige.premier < jetons->finJeton && jetons->premierJeton < corrige.fin;
      });
      mot.debut = jetons->DonneDebutDansTexteur();
      mot.fin = jetons->DonneFinDansTexteur(false);
      mot.finAvecBlancs = jetons->DonneFinDansTexteur(true);
      mot.graphie = DonneCellule().DonneTexteDesJetons(jetons->premierJeton, jetons->DonneDernierJeton());
    }
    if (const Lecture& forme = noeud->DonneInfoFormeChoisie()) {
      mot.lexie = forme->DonneGraphie();
      mot.sansArticle = forme->ADrapeaux(DrapeauMot::SansArticle);
    }
    mot.noCateg = static_cast<int>(noeud->DonneCateg());
    mot.noMot = noeud->DonneNoMot();
    mot.estInferay = !noeud->ALectureCompatibleAvecCasse() && !noeud->ADrapeau(DrapeauNoeud::SansNoMot);
    mot.estAutreLangue = noeud->EstExclu();
    // Adds to the result of the token test above instead of replacing it, as a node without tokens
    // can still carry the flag.
    mot.estCorrige = mot.estCorrige || noeud->ADrapeau(DrapeauNoeud::Corrige);
    if (mots.size() > 1) {
      const MotAnalyse& precedent = mots[mots.size() - 2];
      // Compares with the word just before, whatever its case, so "The the" counts. The empty test
      // must come before the first character is read, and the letter test leaves out repeated
      // numbers and signs such as "10 10".
      mot.estRepete = !mot.graphie.empty() && UniCaractere::EstLettre(CarA(mot.graphie, 0)) &&
                      Egal(mot.graphie, precedent.graphie, Malgray::Casse);
    }
  }
  return mots;
}

// Answers only when exactly one word is left. `selection` is then widened to that word; whenever
// the answer is null it stays as the caller gave it.
MotResultat ResAnalyseEN::DonneMotResultatAPosition(Etendue& selection) const {
  const InterfaceAnalexImpl* analex = controle_->DonneInterfaceAnalex();
  // The start must lie in the cell, whose end is excluded, so a caret right at the end finds
  // nothing here.
  if (!analex || selection.debut < DonneCellule().DebutPourHote() || selection.debut >= DonneCellule().FinPourHote()) {
    return nullptr;
  }
  ListeNoeuds noeuds = initiale_.DonneNoeudsNonExclus();
  std::erase_if(noeuds, [selection](const NoeudEN* noeud) { return !EstMotDuDicoSelectionnay(noeud, selection); });
  // Applied only to a tie, so that a function word selected alone is still found. If no full word
  // is among the candidates, the list becomes empty and the answer is null.
  if (noeuds.size() > 1) std::erase_if(noeuds, [](const NoeudEN* noeud) { return !Est(noeud, kCategoriesPleines); });
  if (noeuds.size() != 1) return nullptr;
  MotResultat mot = analex->CreeMotResultatPourForme(noeuds.front()->DonneInfoFormeChoisie());
  if (mot) selection = DonneEtenduePourHote(noeuds.front());
  return mot;
}

ListeMotsResultat ResAnalyseEN::DonneMotsNonAmbigus() const {
  ListeMotsResultat mots;
  const InterfaceAnalexImpl* analex = controle_->DonneInterfaceAnalex();
  if (!analex) return mots;
  for (const Lecture& forme : initiale_.DonneMotsNonAmbigus()) {
    // A form for which no result can be made is left out, so the list may be shorter than that of
    // the reading.
    if (MotResultat mot = analex->CreeMotResultatPourForme(forme)) mots.push_back(std::move(mot));
  }
  return mots;
}

// A grade of a family follows its slider; any filter is off when a setting has switched off it or its group.
bool ResAnalyseEN::EstFiltreActif(const Filtre* filtre) const {
  const ReglagesEN& reglages = ReglagesCourants();
  // Only invisible filters are looked up as grades. A null filter skips both searches and counts
  // as active.
  if (filtre && filtre->EstInvisible()) {
    for (const FamilleGraduee& famille : kFamillesGraduees) {
      for (int degre = 0; degre <= static_cast<int>(Sensibilite::Max); ++degre) {
        if (filtre != FiltreStyle(static_cast<typFiltreStyle>(static_cast<int>(famille.premier) + degre))) continue;
        // With the slider at 1, degrees 0 and 1 are active and degree 2 is not. This answer is
        // final: the groups above a graded filter are not consulted.
        return reglages.Lis<bool>(famille.actif) && reglages.Lis<bool>(famille.aussiActif) &&
               reglages.Lis<int>(famille.empan) >= degre;
      }
    }
  }
  // Starts at the filter itself, so a group is switched off along with its descendants, however
  // deep. Groups missing from the table have no effect.
  for (const Filtre* ancetre = filtre; ancetre; ancetre = ancetre->DonneParent()) {
    for (const auto& [groupe, actif] : kGroupesDeStyle) {
      if (ancetre == FiltreStyle(groupe) && !reglages.Lis<bool>(actif)) return false;
    }
  }
  return true;
}

// ConstruisResultat asks this too: when it is false, the sentence records get no breaks.
bool ResAnalyseEN::DoitDelimiterRuptures() const { return ReglagesCourants().Hiatus(); }

ChaineN ResAnalyseEN::DonneTitreRupture() const { return u"Discontinuity"; }

const ErrInfoImpl& ResAnalyseEN::DonneErrInfoRupture() const {
  // Built at the first call and kept until the program ends, unlike the inconsistency message,
  // which can be released earlier.
  static const ErrInfoEN alerte(
      {u"The underlined sequence is somewhat unusual. It may contain a structure problem. Look out for missing commas "
       u"or missing, unnecessary or confused words.",
       Niveau::Certain, CodeErreur::EN_InvalideBref, Guide::Synt_Discontinuity},
      {}, "sentence break");
  return alerte;
}

namespace {

// Guards both the creation and the release of gErreurIncoherence; take it before touching the
// pointer.
std::mutex gVerrouIncoherence;
std::unique_ptr<const ErrInfoEN> gErreurIncoherence;

}  // namespace

// Shared by all results, from the first request to the unloading.
const ErrInfoImpl& ResAnalyseEN::DonneErrInfoIncoherence() const {
  // The lock covers the creation only. The reference returned stays valid until
  // DetruisErrInfoIncoherence runs, so no caller may keep it beyond that.
  const std::lock_guard verrou(gVerrouIncoherence);
  if (!gErreurIncoherence) {
    gErreurIncoherence = std::make_unique<const ErrInfoEN>(Message{
        u"This word is written in more than one way in the text. To avoid the inconsistency, you might want to apply "
        u"uniform spelling using the list of detections\tto the right (Inconsistencies section).",
        Niveau::Certain, CodeErreur::EN_Inconsistency});
  }
  return *gErreurIncoherence;
}

void DetruisErrInfoIncoherence() {
  const std::lock_guard verrou(gVerrouIncoherence);
  gErreurIncoherence.reset();
}

}  // namespace parlix
