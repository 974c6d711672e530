// Tags the words of a reading, and adjusts the tags with what its nodes know.
#include "analysis/models/tagger.h"

#include <stdexcept>

#include "analysis/models/word_tagger.h"
#include "dictionary/form.h"
#include "platform/core/data_files.h"
#include "platform/core/dictionary/search.h"
#include "platform/core/text/sentence_cell.h"
#include "platform/tools/system.h"
#include "sentence/node.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// A capitalised word that the text has more often than this is a name.
constexpr int kOccurrencesDUnMotOrdinaire = 3;

struct DonneesChargees {
  FichierMMap fichier{CheminDonnees(kNomDonneesTagueurAnglais)};
  DonneesTagueurBrill donnees{fichier.Flux()};
};

std::unique_ptr<const DonneesChargees> gDonnees;

std::optional<Tag> DonneTagPersonnel(Vue mot) {
  const auto formes = rdico::GestionnaireRechercheDico::Global().ChercheMotDansDicosPersos(mot);
  if (formes.empty()) return std::nullopt;
  const auto& forme = static_cast<const rdico::InfoFormeDicoAnglais&>(*formes.front());
  return DonneTagPourCategorie(forme.DonneCategorie(), forme.DonneNosFlexions().Premiere());
}

bool EstNomPropreRecurrent(const NoeudEN& noeud) {
  if (noeud.DonneIndice() == 0 || noeud.DonneClasseCasse() != ClasseCasse::Initiale) return false;
  const bool peutEtreUnNom = !noeud.ADrapeau(DrapeauNoeud::LectureCompatible) ||
                             (noeud.PeutEtreCateg(Categorie::NP) && !noeud.FormesCanoniquesCommencentParMajuscule());
  const CellulePhrase* cellule = peutEtreUnNom ? noeud.DonneHypothese()->DonneCellulePhrase() : nullptr;
  return cellule && cellule->FrequenceChaineDansNPsPotentiels(noeud.DonneMot()) > kOccurrencesDUnMotOrdinaire;
}

// "Research shows...": the rules cannot tell this capital from that of a name, but the dictionary can.
bool DebuteParUnMotOrdinaire(const Hypothese& hypothese) {
  const NoeudEN* premier = hypothese.DonnePremierNoeud();
  return Est(premier, DrapeauNoeud::LectureCompatible) && !Est(premier, DrapeauNoeud::NomPropreCompatible) &&
         !premier->EstPrefixeSeul() && !premier->FormesCanoniquesCommencentParMajuscule() && Suivant(premier) &&
         !Suivant(premier)->DonneMot().CommenceParMajuscule();
}

bool EstSymboleSeul(const NoeudEN& noeud) {
  return noeud.DonneLectures().size() == 1 && noeud.PeutEtreCateg(Categorie::Symbol) &&
         !UniCaractere::EstLettre(PremierCar(noeud.DonneMot()));
}

Tag AjusteTagSelonNoeud(const NoeudEN& noeud, Tag tag) {
  if (noeud.EstExclu()) return Tag::FW;
  if (EstSymboleSeul(noeud)) return Tag::SYM;
  if (tag == Tag::NNPS || !EstNomPropreRecurrent(noeud)) return tag;
  return tag == Tag::NNS && noeud.DonneMot().TerminePar(u"s", Malgray::Casse) ? Tag::NNPS : Tag::NNP;
}

bool PeutEtiqueterPrefixeSeul(Tag tag) {
  return DonneClasseTag(tag) != ClasseTag::Ponctuation && tag != Tag::POS && tag != Tag::SYM;
}

Tag DonneTagDuVerbe(Flexion flexion) {
  switch (flexion) {
    case Flexion::ParticipePasse:
      return Tag::VBN;
    case Flexion::Passe:
    case Flexion::BeWas:
      return Tag::VBD;
    case Flexion::ParticipePresent:
      return Tag::VBG;
    case Flexion::TroisiemeSing:
      return Tag::VBZ;
    case Flexion::BeAm:
    case Flexion::BeAre:
      return Tag::VBP;
    default:
      return Tag::VB;
  }
}

// A word that the dictionary knows at least as well as a verb as anything else.
bool EstPlutotVerbe(const NoeudEN& noeud) {
  if (!noeud.PeutEtreCateg(Categorie::Verb)) return false;
  const unsigned verbe = noeud.DonneFrequenceMaxCateg(Categorie::Verb);
  for (const Lecture& lecture : noeud.DonneLectures()) {
    if (!lecture->EstVerbe() && static_cast<unsigned>(lecture->DonneFrequence()) > verbe) return false;
  }
  return true;
}

bool EstPronomObjet(const NoeudEN& noeud) {
  static constexpr Vue kObjets[] = {u"me", u"him", u"us", u"them"};
  for (Vue objet : kObjets) {
    if (noeud.DonneMot().Egal(objet, Malgray::Casse)) return true;
  }
  return false;
}

// What may stand before a noun group that opens a clause: nothing, a sign, a conjunction, a wh-word, or a word that
// opens a clause and is never a preposition of place or time ("at the bus stop the driver" is not a clause).
bool OuvreUneProposition(const NoeudEN* avant) {
  static constexpr Vue kSubordonnants[] = {u"that", u"because", u"if", u"although", u"though", u"whether", u"unless"};
  if (!avant) return true;
  const Tag tag = avant->DonneNoTag();
  if (tag == Tag::Virgule || tag == Tag::DeuxPoints || tag == Tag::CC || tag == Tag::WRB || tag == Tag::WDT ||
      tag == Tag::GuillemetOuvrant || tag == Tag::ParentheseOuvrante)
    return true;
  for (Vue mot : kSubordonnants) {
    if (avant->DonneMot().Egal(mot, Malgray::Casse)) return true;
  }
  return false;
}

// "Yesterday my mother cooks dinner", "Usually the bus leaves at six": an adverb of time or of frequency that opens the
// sentence, with no comma, stands before the subject of the clause it opens.
bool OuvertureDeTemps(const Hypothese& hypothese, int indice) {
  static constexpr Vue kTemps[] = {u"yesterday", u"today",    u"tomorrow", u"tonight",    u"nowadays", u"sometimes",
                                   u"usually",   u"often",    u"now",      u"then",       u"always",   u"recently",
                                   u"finally",   u"suddenly", u"later",    u"afterwards", u"normally", u"generally"};
  const NoeudEN* avant = hypothese.DonneNoeud(indice);
  if (!avant) return false;
  // "Two days ago my brother buys ...": a finished time of two or three words, with its "ago", opens the sentence.
  if (indice >= 2 && indice <= 3 && avant->DonneMot().Egal(u"ago", Malgray::Casse)) {
    const NoeudEN* premier = hypothese.DonneNoeud(0);
    return premier && (premier->ATag(Tag::CD) || premier->ATag(Tag::DT) || premier->ATag(Tag::JJ));
  }
  if (indice != 0) return false;
  for (Vue mot : kTemps) {
    if (avant->DonneMot().Egal(mot, Malgray::Casse)) return true;
  }
  return false;
}

// Whether a finite verb or a modal follows, before the end of the clause (a comma, a conjunction, a colon).
bool AutreVerbeDansLaProposition(const Hypothese& hypothese, int depuis) {
  for (int j = depuis; j < hypothese.DonneNbNoeuds(); ++j) {
    const NoeudEN* noeud = hypothese.DonneNoeud(j);
    if (!noeud) break;
    const Tag tag = noeud->DonneNoTag();
    if (tag == Tag::Virgule || tag == Tag::DeuxPoints || tag == Tag::CC) return false;
    if (tag == Tag::VBD || tag == Tag::VBP || tag == Tag::VBZ || tag == Tag::MD) return true;
  }
  return false;
}

// "My brother take the bus", "the teacher give us homework": the tagger takes a verb after a singular noun subject
// for the second half of a compound. When the noun group opens its clause and the word, known better as a verb, is
// followed by what starts an object, it is the verb of that subject, in the form written: VBP for a base
// form, VBZ for a form in -s.
std::optional<Tag> TagDeVerbeApresSujet(const Hypothese& hypothese, int i) {
  const NoeudEN* mot = hypothese.DonneNoeud(i);
  const NoeudEN* nom = hypothese.DonneNoeud(i - 1);
  const NoeudEN* suivant = hypothese.DonneNoeud(i + 1);
  if (!mot || !nom || !suivant || !nom->ATag(Tag::NN) || mot->DonneClasseCasse() != ClasseCasse::Minuscules)
    return std::nullopt;
  int debut = i - 2;
  if (const NoeudEN* adjectif = hypothese.DonneNoeud(debut); adjectif && adjectif->ATag(Tag::JJ)) --debut;
  const NoeudEN* determinant = hypothese.DonneNoeud(debut);
  if (!determinant || !(determinant->ATag(Tag::DT) || determinant->ATag(Tag::PRPS)) ||
      !(OuvreUneProposition(hypothese.DonneNoeud(debut - 1)) || OuvertureDeTemps(hypothese, debut - 1)))
    return std::nullopt;
  const Tag apres = suivant->DonneNoTag();
  const bool objet = apres == Tag::DT || apres == Tag::PRPS || (apres == Tag::PRP && EstPronomObjet(*suivant));
  // Before a preposition or "to" ("my sister walk to school") the word is a verb only when its clause has no other
  // one ("the yoga pose in your room can help"), and not after "a", which mostly names a thing in a list: "for
  // example, a calming yoga pose in your room and deep breathing in class".
  const bool indefini =
      determinant->DonneMot().Egal(u"a", Malgray::Casse) || determinant->DonneMot().Egal(u"an", Malgray::Casse);
  const bool preposition = (apres == Tag::IN || apres == Tag::TO) && !indefini &&
                           !suivant->DonneMot().Egal(u"of", Malgray::Casse) &&
                           !AutreVerbeDansLaProposition(hypothese, i + 1);
  if (!(objet || preposition) || !EstPlutotVerbe(*mot)) return std::nullopt;
  if (mot->ATag(Tag::NN) && mot->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::Base)) return Tag::VBP;
  if (mot->ATag(Tag::NNS) && mot->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::TroisiemeSing)) return Tag::VBZ;
  return std::nullopt;
}

// "He likes me", "they plan a trip": after a pronoun that is only ever a subject, a word that the tagger took for a
// noun and that can be the verb in the form written is that verb: VBZ for a form in -s after "he" or "she", VBP for a
// base form after "I", "we" or "they". "It" and "you" may be objects ("give it names"), and are left.
std::optional<Tag> TagDeVerbeApresPronomSujet(const Hypothese& hypothese, int i) {
  const NoeudEN* mot = hypothese.DonneNoeud(i);
  const NoeudEN* pronom = hypothese.DonneNoeud(i - 1);
  if (!mot || !pronom || !pronom->ATag(Tag::PRP) || mot->DonneClasseCasse() != ClasseCasse::Minuscules)
    return std::nullopt;
  // Only where the pronoun opens its clause: after a noun, "the continuity we experience was", the rules that read
  // a relative clause without its pronoun expect the tagger's usual reading.
  if (!OuvreUneProposition(hypothese.DonneNoeud(i - 2))) return std::nullopt;
  const auto est = [pronom](Vue mot) { return pronom->DonneMot().Egal(mot, Malgray::Casse); };
  const bool troisieme = est(u"he") || est(u"she");
  const bool autre = pronom->DonneMot() == u"I" || est(u"we") || est(u"they");
  if (troisieme && mot->ATag(Tag::NNS) && mot->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::TroisiemeSing))
    return Tag::VBZ;
  if (autre && mot->ATag(Tag::NN) && mot->PeutEtreCategEtFlexion(Categorie::Verb, Flexion::Base)) return Tag::VBP;
  return std::nullopt;
}

}  // namespace

void ChargeDonneesTagueur() {
  if (!gDonnees) gDonnees = std::make_unique<const DonneesChargees>();
}

void DechargeDonneesTagueur() { gDonnees.reset(); }

void VerifieDonneesTagueur() {
  ChargeDonneesTagueur();
  gDonnees->donnees.VerifieChaqueMot();
}

Tag DonneTagPourCategorie(Categorie categorie, Flexion flexion) {
  switch (categorie) {
    case Categorie::Interj:
      return Tag::UH;
    case Categorie::Adv:
      return flexion == Flexion::Comparatif ? Tag::RBR : flexion == Flexion::Superlatif ? Tag::RBS : Tag::RB;
    case Categorie::Adj:
      return flexion == Flexion::Comparatif ? Tag::JJR : flexion == Flexion::Superlatif ? Tag::JJS : Tag::JJ;
    case Categorie::Noun:
      return flexion == Flexion::Pluriel ? Tag::NNS : Tag::NN;
    case Categorie::NP:
      return flexion == Flexion::Pluriel ? Tag::NNPS : Tag::NNP;
    case Categorie::Verb:
      return DonneTagDuVerbe(flexion);
    default:
      return Tag::Invalid;
  }
}

TagueurBrill::TagueurBrill() = default;
TagueurBrill::~TagueurBrill() = default;

void TagueurBrill::OuvreLexique() {
  if (!gDonnees) throw std::logic_error("the tagger's data are not loaded");
  etiqueteur_ = std::make_unique<EtiqueteurMots>(gDonnees->donnees, DonneTagPersonnel);
  source_ = &gDonnees->donnees;
}

void TagueurBrill::Reinitialise() {
  if (etiqueteur_) etiqueteur_->Reinitialise();
}

void TagueurBrill::EtiquetteNoeuds(Vue texte, Hypothese& hypothese) {
  if (texte.empty()) return;
  // Data unloaded and loaded again since the lexicon was opened: the old one is gone.
  if (!etiqueteur_ || !gDonnees || source_ != &gDonnees->donnees) OuvreLexique();
  std::vector<Vue> mots = Jetonise(texte, u' ', false);
  std::vector<Tag> tags = etiqueteur_->Etiquette(mots);
  if (!tags.empty() && DonneClasseTag(tags[0]) == ClasseTag::NomPropre && DebuteParUnMotOrdinaire(hypothese)) {
    const ChaineN premier = AvecMinusculeInitiale(mots[0]);
    mots[0] = premier;
    tags = etiqueteur_->Etiquette(mots);
  }
  auto tag = tags.begin();
  for (int i = 0; i < hypothese.DonneNbNoeuds() && tag != tags.end(); ++i) {
    NoeudEN& noeud = hypothese.NoeudModifiable(i);
    if (noeud.DonneMot().empty() || noeud.EstPrefixeSeul()) continue;
    const Tag ajustay = AjusteTagSelonNoeud(noeud, *tag++);
    noeud.MetsTag(ajustay);
    for (int avant = i - 1; avant >= 0 && hypothese.DonneNoeud(avant)->EstPrefixeSeul(); --avant) {
      hypothese.NoeudModifiable(avant).MetsTag(PeutEtiqueterPrefixeSeul(ajustay) ? ajustay : Tag::Invalid);
    }
  }
  for (int i = 1; i < hypothese.DonneNbNoeuds(); ++i) {
    std::optional<Tag> verbe = TagDeVerbeApresPronomSujet(hypothese, i);
    if (!verbe && i >= 2) verbe = TagDeVerbeApresSujet(hypothese, i);
    if (verbe) hypothese.NoeudModifiable(i).MetsTag(*verbe);
  }
}

}  // namespace parlix
