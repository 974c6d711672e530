// Analyses a reading: cuts it into nodes, has them tagged, chunked and parsed, and chooses their dictionary readings.
#include "analysis/analyser.h"
#include "analysis/models/chunker.h"
#include "analysis/models/parser.h"
#include "analysis/models/tagger.h"
#include "platform/core/text/correction_control.h"
#include "rules/library/shared/determiner_agreement.h"
#include "rules/library/shared/quantities.h"
#include "sentence/lookup.h"
#include "sentence/parse_cache.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/segmentation.h"
#include "sentence/token_reference.h"

namespace parlix {
namespace {

// Cuts a reading into nodes, passes them through the tagger, chunker and parser, then settles
// their readings and marks runs of numbers. Analyse fixes the order: the chunker's rows and the
// key of the parse cache are both made from tags, so tagging comes first. A derived reading is cut
// afresh around its parent's excluded nodes, then each node is matched with the parent's nodes by
// position. possedes_ owns the nodes and noeuds_ lists the same ones in the same order, so both
// must grow together. The limit below shortens the words given to the chunker.
constexpr int kMaxLongueurMotChunkeur = 100;

// The participle that "goin" stands for when an apostrophe follows it; null for any other segment.
FormeDico ChercheParticipeElide(Vue texte, const SegmentMot& segment) {
  const Vue mot = SousVue(texte, segment.debut, segment.fin - segment.debut);
  if (!segment.lectures.empty() || !TerminePar(mot, u"in", Malgray::Casse) ||
      !UniCaractere::EstApostrophe(CarA(texte, segment.fin))) {
    return nullptr;
  }
  // "goin" becomes "going", which must be in the dictionary as a present participle for the
  // apostrophe to be joined to the word.
  return TrouveMotDansDico(Joins({mot, u"g"}), Categorie::Verb, Flexion::ParticipePresent);
}

// The tagger's text can hold fewer words than there are nodes, so its words cannot be matched to
// nodes by index alone.
bool EstVuParLeTagueur(const NoeudEN* noeud) { return !noeud->DonneMot().empty() && !noeud->EstPrefixeSeul(); }

// The tagger knows opening and closing quotation marks by their treebank spelling.
Vue DonneGuillemetPourTagueur(const NoeudEN* noeud) {
  const bool simple = noeud->EstMotExact(u"'");
  // Only the token tells an opening mark from a closing one. Without token references the result
  // is empty and the mark is written character by character.
  const JetonsNoeud* jetons = simple || noeud->EstMotExact(u"\"") ? noeud->DonneRefJetonsDebut() : nullptr;
  const auto ouverture = jetons ? jetons->DonneTypeOuverture() : eOuvertureGuillemet::Indetermine;
  if (ouverture == eOuvertureGuillemet::Ouvrant) return simple ? u"`" : u"``";
  // A closing single mark needs no special spelling, since the plain apostrophe already serves.
  if (ouverture == eOuvertureGuillemet::Fermant && !simple) return u"''";
  return {};
}

// Capitals that are emphasis rather than spelling would make every word look like a name.
bool EstEnMajusculesParStyle(const NoeudEN* noeud, bool phraseEnMajuscules) {
  if (noeud->EstMotExact(u"I")) return false;
  const bool seul = !noeud->Precedent() && !noeud->Suivant();
  // In a sentence all in capitals, the one word spared is a node that stands alone and has a
  // reading that fits its casing.
  if (phraseEnMajuscules && !(seul && noeud->ALectureCompatibleAvecCasse())) return true;
  // Elsewhere a word in capitals counts as emphasis only if a reading fits its casing and none is
  // itself written in capitals, so a known acronym keeps its form.
  return Est(noeud, {ClasseCasse::Majuscules, ClasseCasse::MajusculesPhrase}) && noeud->DonneLongueur() > 1 &&
         noeud->ALectureCompatibleAvecCasse() && !noeud->ALectureEnMajuscules();
}

void AjouteCarPourTagueur(ChaineN& texte, char16_t c) {
  switch (c) {
    case u'“':
      texte += u"``";
      break;
    case u'”':
      texte += u"''";
      break;
    case u'‘':
      texte += u'`';
      break;
    case u'’':
    case u'´':
      texte += u'\'';
      break;
    default:
      // The tagger's text is split at blanks, so a blank inside a node becomes an underscore: "New
      // York" is read as the one word "New_York".
      texte += c <= u' ' || UniCaractere::EstBlanc(c) ? u'_' : UniCaractere::SansAccent(c);
  }
}

void AjouteMotPourTagueur(ChaineN& texte, const NoeudEN* noeud, bool premier) {
  if (const Vue guillemet = DonneGuillemetPourTagueur(noeud); !guillemet.empty()) {
    texte += guillemet;
    return;
  }
  const bool abaisse = EstEnMajusculesParStyle(noeud, noeud->DonneHypothese()->EstEnMajuscules());
  // The initial survives lowering in the first word, in a possible name and in a word whose casing
  // no reading fits. So "THE CAT" can become "The cat".
  const bool gardeInitiale =
      premier || noeud->ADrapeau(DrapeauNoeud::NomPropreCompatible) || !noeud->ALectureCompatibleAvecCasse();
  const Vue mot = noeud->DonneMot();
  for (std::size_t i = 0; i < mot.size(); ++i) {
    AjouteCarPourTagueur(texte, abaisse && (i > 0 || !gardeInitiale) ? UniCaractere::Minuscule(mot[i]) : mot[i]);
  }
  // "goin'" is tagged as "going".
  if (texte.back() == u'\'' && noeud->DonneLectures().size() == 1 &&
      noeud->PeutEtreFlexion(Flexion::ParticipePresent)) {
    // The final apostrophe is overwritten, not removed. This relies on the single participle
    // reading that AnalyseLexicaleIntervalle gives such a node.
    texte.back() = u'g';
  }
}

bool EstDizaine(std::int64_t valeur) { return valeur >= 10 && valeur <= 99; }

// The hyphen of "twenty-one", the "and" of "a hundred and five".
bool RelieDeuxNombres(const NoeudEN* noeud) {
  const bool trait = noeud->EstMotExact(u"-");
  if (!trait && !noeud->EstMot(u"and")) return false;
  if (!Est(noeud->Precedent(), &NoeudEN::EstNombreEnLettres) || !Est(noeud->Suivant(), &NoeudEN::EstNombreEnLettres)) {
    return false;
  }
  const auto avant = noeud->Precedent()->DonneValeurNombre();
  const auto apres = noeud->Suivant()->DonneValeurNombre();
  // "Twenty-one" links 20 and 1, and "a hundred and five" links 100 and 5. "Five and six" stays
  // two numbers, because 5 is not above 99.
  return trait ? apres < 10 && avant >= 20 && avant <= 99 : apres < 100 && avant > 99;
}

}  // namespace

bool NoeudEN::EstElementNombre() const {
  if (categ_ != Categorie::NumCard) return RelieDeuxNombres(this);
  if (APropriete(Propriete::XAine) && CardinalEnChiffresOuIntervalle(precedent_)) return false;  // "3 million"
  // "five thirty" is a time, not a number.
  const auto valeur = DonneValeurNombre();
  // In "five thirty", 5 is refused here because 30 follows and 30 is refused below because 5
  // precedes. "Five hundred" stays whole, since 100 is not between 10 and 99.
  if (valeur < 10 && Est(suivant_, Categorie::NumCard) && EstDizaine(suivant_->DonneValeurNombre())) return false;
  return !(EstDizaine(valeur) && Est(precedent_, Categorie::NumCard) && precedent_->DonneValeurNombre() < 10);
}

void Hypothese::Analyse() {
  // Nodes made by hand with AjouteNoeud or DecoupeEnNoeuds also stop the analysis here.
  if (!noeuds_.empty()) return;
  DecoupeEnNoeuds();
  // A text that is empty or all blanks gives no nodes, and the models are not called.
  if (noeuds_.empty()) return;
  analyseur_->DonneTagueur()->EtiquetteNoeuds(DonneTexteTagueur(), *this);
  analyseur_->DonneChunkeur()->EtiquetteNoeuds(DonneEntreesChunkeur(), *this);

  CacheAnalyses& cache = analyseur_->DonneCacheAnalyses();
  std::string cle = DonneCleAnalyse();
  if (const Hypothese* semblable = cache.Cherche(cle)) {
    CopieArbre(*semblable);
  } else {
    analyseur_->DonneParseur()->AnalyseHypothese(*this);
    // The cache is given a pointer to this reading, which must stay alive for as long as the cache
    // can return it.
    cache.Ajoute(std::move(cle), this);
  }
  ChoisisLectures();
  MarqueSuitesNombres();
}

// ---- Cutting ----

NoeudEN& Hypothese::AjouteNoeud(int debut, int fin) {
  NoeudEN* precedent = possedes_.empty() ? nullptr : possedes_.back().get();
  // The index is the count before the node is added and the neighbour is the last one made, so
  // nodes must be added from left to right. The reference returned stays valid when the vectors
  // grow, because the node is allocated on its own.
  possedes_.push_back(std::make_unique<NoeudEN>(this, debut, fin, DonneNbNoeuds(), precedent));
  noeuds_.push_back(possedes_.back().get());
  return *possedes_.back();
}

void Hypothese::DecoupeEnNoeuds() {
  if (parent_) {
    DecoupeSelonParent();
  } else {
    DecoupeSelonSegment();
  }
  MarqueLecturesCompatibles();
  if (parent_) {
    RelieNoeudsAuParent();
  } else if (DonneSegment()) {
    // The index is asked for at the root alone: a derived reading finds its tokens by first taking
    // its positions back to the original text.
    analyseur_->IndexeJetons();
  }
}

void Hypothese::DecoupeSelonSegment() {
  int debut = 0;
  if (const Segment* segment = DonneSegment()) {
    const CellulePhrase* cellule = segment->DonneCellule();
    // Token positions count from the start of the cell's text. Subtracting the first token's start
    // makes them offsets in the segment: with a base of 20, a token at 26 is at 6.
    const int base = cellule->DebutJetonDansTexteOrigAnalyse(segment->DonnePremierJeton());
    for (const IntervalleJetons& exclu : segment->DonneIntervallesExclus()) {
      const int debutExclu = cellule->DebutJetonDansTexteOrigAnalyse(exclu.premier) - base;
      AnalyseLexicaleIntervalle(debut, debutExclu);
      // The interval's end is exclusive, so its last token is the one before.
      debut = cellule->FinJetonDansTexteOrigAnalyse(exclu.fin - 1) - base;
      AjouteNoeud(debutExclu, debut).MetsDrapeau(DrapeauNoeud::Exclu);
    }
  }
  AnalyseLexicaleIntervalle(debut, texte_.Longueur());
}

void Hypothese::DecoupeSelonParent() {
  int debut = 0;
  for (const NoeudEN* noeud : parent_->noeuds_) {
    if (!noeud->EstExclu()) continue;
    const int debutExclu = TransposePositionDepuisParent(noeud->DonneDebut(), false);
    const int finExclu = TransposePositionDepuisParent(noeud->DonneFin(), true);
    // An excluded node that lost an edge to the correction (-1) or now overlaps the one before is
    // dropped, and its text is cut like the rest.
    if (debutExclu < debut || finExclu <= debutExclu) continue;
    AnalyseLexicaleIntervalle(debut, debutExclu);
    AjouteNoeud(debutExclu, finExclu).MetsDrapeau(DrapeauNoeud::Exclu);
    debut = finExclu;
  }
  AnalyseLexicaleIntervalle(debut, texte_.Longueur());
}

void Hypothese::AnalyseLexicaleIntervalle(int debut, int fin) {
  while (debut < fin && UniCaractere::EstBlanc(texte_[debut])) ++debut;
  while (debut < fin && UniCaractere::EstBlanc(texte_[fin - 1])) --fin;
  if (debut >= fin) return;
  const Vue texte = SousVue(texte_, debut, fin - debut);

  ContexteSegmentation contexte{.texteEnMajuscules = EstEnMajuscules()};
  if (const CellulePhrase* cellule = DonneCellulePhrase()) {
    contexte.exclureEntreesMarquees =
        analyseur_->DonneCtrlCorr() && analyseur_->DonneCtrlCorr()->ExclutEntreesMarquees();
    contexte.estTitre = cellule->EstTitre();
    contexte.estSigneJumele = [this, debut](int position) {
      // Positions given to this function count from the first character that is not blank, hence
      // `debut`. A sign that a correction put in has no original position and so is not paired.
      const int origine = TransposePositionVersAncetre(debut + position, nullptr, false, true);
      if (origine < 0) return false;
      const CellulePhrase* phrase = DonneCellulePhrase();
      const int jeton = phrase->DonneNoJetonSelonPosOrigAnalyse(analyseur_->DonneDecalageSegment() + origine);
      return phrase->DonneTypeJumeau(jeton) != eTypeJumeau::Aucun;
    };
  }
  Segmentation segmentation = SegmenteIntervalleEnMots(texte, contexte);
  // The keys count from the start of the trimmed interval and are moved to positions in the whole
  // text.
  for (auto& [position, formes] : segmentation.lecturesEcartees)
    lecturesEcartees_[debut + position] = std::move(formes);

  std::vector<SegmentMot>& segments = segmentation.segments;
  possedes_.reserve(possedes_.size() + segments.size());
  noeuds_.reserve(possedes_.capacity());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    SegmentMot& segment = segments[i];
    // A next segment that ends one character further on is a single sign touching the word.
    const bool suiviDUnSigne = i + 1 < segments.size() && segments[i + 1].fin == segment.fin + 1;
    if (FormeDico participe = suiviDUnSigne ? ChercheParticipeElide(texte, segment) : nullptr) {
      segment.lectures = {std::move(participe)};
      // The apostrophe's segment is swallowed and skipped: "goin" at [0, 4) and its sign at [4, 5)
      // become one node at [0, 5).
      segment.fin = segments[++i].fin;
    }
    AjouteNoeud(debut + segment.debut, debut + segment.fin).lectures_ = std::move(segment.lectures);
  }
}

void Hypothese::MarqueLecturesCompatibles() {
  for (const NoeudEN* noeud : noeuds_) {
    for (const Lecture& lecture : noeud->lectures_) {
      if (lecture->EstNomPropre()) {
        // A name whose initial differs in case from the word's is passed over altogether, so it
        // cannot make the node LectureCompatible either.
        if (CommenceParMajuscule(lecture->DonneForme()) != noeud->mot_.CommenceParMajuscule()) continue;
        noeud->MetsDrapeau(DrapeauNoeud::NomPropreCompatible);
      }
      if (lecture->DonneDistance() == 0) noeud->MetsDrapeau(DrapeauNoeud::LectureCompatible);
    }
  }
}

void Hypothese::RelieNoeudsAuParent() {
  const NoeudEN* ancien = parent_->DonnePremierNoeud();
  for (const auto& noeud : possedes_) {
    const int debut = TransposeVersParent(noeud->debut_, false, true);
    const int fin = TransposeVersParent(noeud->fin_, true, true);
    const bool transposable = debut >= 0 && fin >= 0;
    // In "a apple" made into "an apple", "an" maps back to [0, 1), which overlaps the correction,
    // and is marked. "Apple" maps from [3, 8) to [2, 7) with its length unchanged and is not.
    if (!transposable || (correction_.debut < fin && debut < correction_.fin) ||
        fin - debut != noeud->DonneLongueur()) {
      noeud->MetsDrapeau(DrapeauNoeud::Corrige);
      noeud->genresCorrection_ |= 1u << static_cast<int>(correction_.genre);
    }
    if (!transposable) continue;
    // Both lists are in text order, so `ancien` moves forward without being reset between nodes.
    for (; ancien && ancien->debut_ <= debut; ancien = ancien->suivant_) {
      if (ancien->EstCorrige() && ancien->debut_ < fin && debut < ancien->fin_) {
        noeud->MetsDrapeau(DrapeauNoeud::Corrige);
        // A node keeps the correction kinds of the marked parent node it overlaps, so the mask
        // gathers kinds along the whole chain, one bit for each.
        noeud->genresCorrection_ |= ancien->genresCorrection_;
      }
      // The link to a parent node needs the same span at both ends; overlap is not enough.
      if (ancien->debut_ == debut && ancien->fin_ == fin) noeud->noeudParent_ = ancien;
    }
  }
}

// ---- What the models read ----

ChaineN Hypothese::DonneTexteTagueur() const {
  ChaineN texte;
  texte.reserve(texte_.size() + noeuds_.size());
  for (const NoeudEN* noeud : noeuds_) {
    if (!EstVuParLeTagueur(noeud)) continue;
    const bool premier = texte.empty();
    if (!premier) texte += u' ';
    AjouteMotPourTagueur(texte, noeud, premier);
  }
  return texte;
}

std::vector<LigneChunkeur> Hypothese::DonneEntreesChunkeur() const {
  std::vector<LigneChunkeur> lignes;
  lignes.reserve(noeuds_.size());
  for (const NoeudEN* noeud : noeuds_) {
    // Every node gets a row here, even one the tagger did not see. The word is cut in UTF-16
    // units, before its conversion to UTF-8.
    lignes.push_back({VersUtf8(SousVue(noeud->mot_, 0, kMaxLongueurMotChunkeur)), VersUtf8(DonneNomTag(noeud->tag_))});
  }
  return lignes;
}

std::string Hypothese::DonneCleAnalyse() const {
  std::string cle;
  cle.reserve(noeuds_.size());
  // One character is added for each node, so equal keys mean equally many nodes with the same
  // tags, whatever the words. CopieArbre needs this to match nodes by index.
  for (const NoeudEN* noeud : noeuds_) cle += static_cast<char>(noeud->tag_);
  return cle;
}

// ---- After the models ----

void Hypothese::MetsRacine(const NoeudEN* racine) {
  if (!racine_) racine_ = racine;
}

void Hypothese::CopieArbre(const Hypothese& source) {
  if (source.racine_) MetsRacine(DonneNoeud(source.racine_->indice_));
  for (const NoeudEN* modele : source.noeuds_) {
    if (const NoeudEN* mere = modele->DonneMere()) {
      // The mother is looked up by its index in this reading, so that the copied tree does not
      // point into the source's nodes.
      NoeudModifiable(modele->indice_).MetsMere(&NoeudModifiable(mere->indice_), modele->DonneRelationMere());
    }
  }
}

void Hypothese::ChoisisLectures() {
  for (const auto& noeud : possedes_) noeud->ChoisitLecture();
}

void Hypothese::MarqueSuitesNombres() {
  using enum DrapeauNoeud;
  for (const NoeudEN* noeud : noeuds_) {
    if (noeud->EstElementNombre() || Est(noeud, Categorie::NumOrd)) noeud->MetsDrapeau(DansNombreEnLettres);
  }
  // A second pass is needed because the end of a run shows in the next node's mark, which a single
  // pass would not have set yet. A run of one word gets both the start and the end mark.
  for (const NoeudEN* noeud : noeuds_) {
    if (!Est(noeud, DansNombreEnLettres)) continue;
    if (!Est(noeud->precedent_, DansNombreEnLettres)) noeud->MetsDrapeau(DebutNombreEnLettres);
    if (!Est(noeud->suivant_, DansNombreEnLettres)) noeud->MetsDrapeau(FinNombreEnLettres);
  }
}

}  // namespace parlix
