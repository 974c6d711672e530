/*
 * Builds the tree of setting nodes from tables of rows, one panel at a time, and answers the
 * host's calls that need the tree. The constructor creates each row's node with its choices, notes
 * the nodes of keyed rows in a table indexed by Cle, finds the two questionnaire answers, and only
 * then writes the first values. Later reads and writes go through that table, so a key must not be
 * used before its panel is built. One object serves the whole process and is made on first use; a
 * duplicate builds its own tree and then copies the values.
 */
#include "settings/settings.h"

#include "platform/core/preferences.h"
#include "settings/catalogue.h"
#include "settings/tree_rows.h"

namespace parlix {

// Turns the rows of one panel into nodes.
class ReglagesEN::Constructeur {
 public:
  explicit Constructeur(ReglagesEN& reglages) : reglages_(reglages) { reglages_.CommencePanneau(); }

  // Rows come parent first, with their depth. Cutting the ancestors to that depth leaves the
  // parent last: for depths 0, 1, 2, 1 the fourth row drops the second and third and hangs under
  // the first. A row may go at most one level deeper than the one before, or the gap is filled
  // with null ancestors.
  void Ajoute(const arbre::Ligne& ligne) {
    ancetres_.resize(ligne.niveau);
    Reglage& noeud = reglages_.AjouteAuPanneau(CreeNoeud(ligne, ancetres_.empty() ? nullptr : ancetres_.back()));
    ancetres_.push_back(&noeud);
    // Only a row with a key can be reached through Noeud(). The pointer is borrowed, the node
    // having been handed over to AjouteAuPanneau.
    if (ligne.cle) reglages_.noeuds_[static_cast<int>(*ligne.cle)] = &noeud;
    for (const arbre::Choix& choix : ligne.choix) AjouteChoix(noeud, ligne, choix);
  }

 private:
  static std::unique_ptr<Reglage> CreeNoeud(const arbre::Ligne& ligne, Reglage* parent) {
    const ChaineN titre = Traduis(ligne.titre.texte, ligne.titre.contexte);
    const ChaineN explication = Traduis(ligne.explication);
    const char* cle = ligne.cle ? arbre::DonneIdentite(*ligne.cle).clePersistante : "";
    const unsigned impact = ligne.cle ? arbre::DonneIdentite(*ligne.cle).impact : kImpactAucun;
    // For a keyed setting, the false or 0 given here lasts only until the constructor calls
    // InitialiseValeursReglages().
    switch (ligne.type) {
      case kTypeReglageCaseACocher:
      case kTypeReglageGroupeCoche:
        return std::make_unique<ReglageDeTypeBooleen>(ligne.type, titre, parent, explication, impact, cle, false);
      case kTypeReglagePanneau:
        return std::make_unique<ReglageDeTypeEntier>(ligne.type, titre, parent, explication, impact, cle,
                                                     static_cast<int>(eLangue::Anglais), ligne.options);
      case kTypeReglageCurseur:
      case kTypeReglageListeChoix:
      case kTypeReglageQuestionGraduee:
      case kTypeReglageNombre:
        return std::make_unique<ReglageDeTypeEntier>(ligne.type, titre, parent, explication, impact, cle, 0,
                                                     ligne.options);
      case kTypeReglageBouton:
        return std::make_unique<ReglageAction>(ligne.type, titre, parent, explication, "affichePanneau",
                                               ligne.etiquette, "ActionInfo", ligne.options);
      default:
        return std::make_unique<Reglage>(ligne.type, titre, parent, explication, impact, cle, ligne.options);
    }
  }

  // A choice hangs under its row's node and carries in its own value the number it stands for. It
  // is not added to the ancestors, so the next row's parent is unaffected.
  void AjouteChoix(Reglage& parent, const arbre::Ligne& ligne, const arbre::Choix& choix) {
    const TypeReglage type = ligne.type == kTypeReglageCurseur      ? kTypeReglageCranCurseur
                             : ligne.type == kTypeReglageListeChoix ? kTypeReglageChoix
                                                                    : kTypeReglageReponseGraduee;
    // The answers of the questionnaire have no explanation.
    const ChaineN explication = ligne.cle ? Formate(Traduis(choix.explication), Traduis(ligne.sujet)) : ChaineN();
    reglages_.AjouteAuPanneau(
        std::make_unique<ReglageDeTypeEntier>(type, Traduis(choix.titre.texte, choix.titre.contexte), &parent,
                                              explication, kImpactAucun, "", choix.valeur, kOptionAucune));
  }

  ReglagesEN& reglages_;
  std::vector<Reglage*> ancetres_;
};

ReglagesEN::ReglagesEN() {
  for (const std::span<const arbre::Ligne> panneau : arbre::DonnePanneaux()) {
    Constructeur constructeur(*this);
    for (const arbre::Ligne& ligne : panneau) constructeur.Ajoute(ligne);
  }
  // Has to precede the first values, which set the variety to Indeterminee.
  Noeud(Cle::Variete).PermetsSansChoix(static_cast<int>(VarieteNationale::Indeterminee));
  std::vector<Reglage*> questions;
  DonneQuestionsInitiales(questions);
  // The order of the questionnaire's rows matters: the first question must be the variety and the
  // last the skill, each with its answer node as first child.
  reponseVariete_ = questions.front()->DonneEnfants().front();
  reponseHabilete_ = questions.back()->DonneEnfants().front();
  InitialiseValeursReglages();
}

// The host's order differs from that of Panneau, with StylePhrases before StyleMots and both
// before Typographie, so a cast would not do.
int ReglagesEN::DonnePanneauPour(PanneauHote panneau) const {
  // In the order of PanneauHote.
  constexpr Panneau kPanneaux[] = {kPanneauGeneral,     kPanneauLangue,      kPanneauNiveaux,      kPanneauConfusions,
                                   kPanneauMajuscules,  kPanneauPonctuation, kPanneauStylePhrases, kPanneauStyleMots,
                                   kPanneauTypographie, kPanneauEspacements, kPanneauFormats};
  return kPanneaux[static_cast<int>(panneau)];
}

Reglage* ReglagesEN::DonneRacinePanneau(SortePanneau sorte) const {
  using enum SortePanneau;
  constexpr std::pair<SortePanneau, Panneau> kPanneaux[] = {
      {Langue, kPanneauLangue},           {General, kPanneauGeneral},         {Niveaux, kPanneauNiveaux},
      {Confusions, kPanneauConfusions},   {Majuscules, kPanneauMajuscules},   {Ponctuation, kPanneauPonctuation},
      {Espacements, kPanneauEspacements}, {Typographie, kPanneauTypographie}, {Formats, kPanneauFormats}};
  for (const auto& [candidate, panneau] : kPanneaux) {
    if (candidate == sorte) return &DonneReglage(panneau, 0);
  }
  return nullptr;
}

// The thousands separator and the decimal mark must differ: the one that the user did not touch gives way.
void ReglagesEN::TraiteChangementReglage(const Reglage& reglage) {
  // Settings are told apart by the address of their node, so `reglage` must belong to this tree
  // and not to a duplicate.
  const bool triadesChangees = &reglage == &Noeud(Cle::NombresTriades);
  if (!triadesChangees && &reglage != &Noeud(Cle::NombresDecimales)) return;
  const bool deuxVirgules =
      NombresTriades() == SeparateurTriades::Virgule && NombresDecimales() == SeparateurDecimal::Virgule;
  const bool deuxPoints =
      NombresTriades() == SeparateurTriades::Point && NombresDecimales() == SeparateurDecimal::Point;
  // If the write below leads back here, the two marks already differ and the call ends.
  if (!deuxVirgules && !deuxPoints) return;
  if (triadesChangees) {
    Mets(Cle::NombresDecimales, deuxVirgules ? SeparateurDecimal::Point : SeparateurDecimal::Virgule);
  } else {
    // A decimal comma against a thousands comma gives the thousands a point; a decimal point
    // against a thousands point gives them a space.
    Mets(Cle::NombresTriades, deuxVirgules ? SeparateurTriades::Point : SeparateurTriades::Espace);
  }
}

void ReglagesEN::MetsVarieteSelonRegion(RegionHote region) {
  // A region with no case leaves the variety alone. Oxford is not reached from here.
  switch (region) {
    case RegionHote::EtatsUnis:
      return Mets(Cle::Variete, VarieteNationale::Americaine);
    case RegionHote::RoyaumeUni:
    case RegionHote::Commonwealth:
      return Mets(Cle::Variete, VarieteNationale::Britannique);
    case RegionHote::Canada:
      return Mets(Cle::Variete, VarieteNationale::Canadienne);
  }
}

std::unique_ptr<ReglagesMonolingues> ReglagesEN::DupliqueAvecCorrespondance(Correspondance& noeuds) const {
  // The constructor gives the copy nodes of its own, so pointers into this tree do not lead to the
  // copy's settings.
  auto copie = std::make_unique<ReglagesEN>();
  noeuds = copie->CopieValeurs(*this);
  return copie;
}

std::unique_ptr<ReglagesMonolingues> ReglagesEN::Duplique() const {
  Correspondance noeuds;
  return DupliqueAvecCorrespondance(noeuds);
}

bool ReglagesEN::EstVarieteIndeterminee() const { return Variete() == VarieteNationale::Indeterminee; }
eLangue ReglagesEN::DonneLangue() const { return eLangue::Anglais; }
// Indeterminee gets the dollar, like the North American varieties.
ChaineN ReglagesEN::DonneSymboleMonetaire() const { return EstVarieteBritannique() ? u"£" : u"$"; }
int ReglagesEN::DonneSeuilPhrasesLongues() const { return StylePhrasesLongues() ? StylePhrasesLonguesNbMots() : 0; }

void ReglagesEN::DonneQuestionsInitiales(std::vector<Reglage*>& questions) const {
  for (int item = 0; item < NbItems(kPanneauQuestionnaire); ++item) {
    Reglage& noeud = DonneReglage(kPanneauQuestionnaire, item);
    // Answers have a parent and are skipped. The list is added to, not cleared first.
    if (!noeud.DonneParent()) questions.push_back(&noeud);
  }
}

void ReglagesEN::AjouteReglageEspacements(Reglage& reglage) {
  DonneReglage(kPanneauEspacements, 0).AjouteEnfant(reglage);
}

void ReglagesEN::InsereReglageProfil(Reglage& reglage) {
  // Only the address is kept, so the node must stay alive for as long as AOption2() or AOption4()
  // may be called.
  profil_ = &reglage;
  Noeud(Cle::Habilete).DonneParent()->InsereEnfantAuDebut(reglage);
}

ReglagesEN* gReglagesEN = nullptr;

ReglagesEN& ReglagesCourants() {
  // Never destroyed: the host may read the settings for as long as the process lives.
  static ReglagesEN* const reglages = [] {
    // Both globals get the same object. A local static is built once even under concurrent first
    // calls, but the constructor must not call ReglagesCourants() itself, as that would re-enter
    // its own initialisation.
    gReglagesLing.anglais = gReglagesEN = std::make_unique<ReglagesEN>().release();
    return gReglagesEN;
  }();
  return *reglages;
}

void InitialiseReglagesGlobaux() { ReglagesCourants(); }

}  // namespace parlix
