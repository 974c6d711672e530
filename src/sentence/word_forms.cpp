// Forms derived from a word or a node, values read from the dictionary, and the texts that name a word in a message.
#include "sentence/word_forms.h"

#include <algorithm>

#include "dictionary/indefinite_article.h"
#include "dictionary/inflections.h"
#include "platform/core/preferences.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/lookup.h"
#include "sentence/number_words.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// The readings among which to look for a word of that category.
const std::vector<Lecture>& LecturesPour(const NoeudEN& noeud, Categorie categ) {
  // The retained readings are those that fit the node's chosen category. For another category they
  // would be of no use, so the search widens to all the readings.
  return categ == noeud.DonneCateg() ? noeud.DonneLecturesRetenues() : noeud.DonneLectures();
}

// Only a form without capitals is changed: "Fly" turns "flies" into "Flies", but a form that
// brings its own capital, wherever it stands, is left as it is.
ChaineN AvecInitialeDuMot(Vue mot, ChaineN forme) {
  if (CommenceParMajuscule(mot) && !ContientMajuscule(forme)) forme.MajusculisePremiereLettre();
  return forme;
}

// One or two capitals are too few to show that the word is typed in capitals: "GOING" with "go"
// gives "GO", but "AM" with "be" gives "Be".
ChaineN AvecCasseDuMot(Vue mot, ChaineN forme) {
  return mot.size() > 2 && EstToutEnMajuscules(mot) ? EnMajuscules(forme) : AvecInitialeDuMot(mot, std::move(forme));
}

// A fixed word, in the casing of the node that it replaces.
ChaineN CommeLeNoeud(const NoeudEN& noeud, Vue mot) { return AppliqueClasseCasse(mot, noeud.DonneClasseCasse()); }

struct Degre {
  Vue mot, autre;
};

// The first pair whose `mot` matches wins, and an empty view means no match. The view returned
// outlives the list because the callers build their pairs from string literals.
Vue ChercheDegre(const NoeudEN& noeud, std::initializer_list<Degre> degres) {
  for (const Degre& degre : degres) {
    if (noeud.EstMot(degre.mot)) return degre.autre;
  }
  return {};
}

ChaineN DonneDegre(const NoeudEN& noeud, Flexion degre, Vue terminaison, Vue adverbe) {
  const ChaineN forme = noeud.DonneFormeFlechieSinonMot(Categorie::Adj, degre);
  // A form equal to the word means that the dictionary offered nothing else. It is kept only if it
  // already has the ending, as "faster" does; otherwise the adverb is put in front, as in "more
  // beautiful".
  if (!forme.Egal(noeud.DonneMot(), Malgray::Casse) || forme.TerminePar(terminaison)) return forme;
  return Joins({adverbe, u" ", noeud.DonneMot()});
}

// The next node that passes the test, over one adverb at most.
const NoeudEN* SuivantApresAdverbe(const NoeudEN& noeud, bool (*test)(const NoeudEN*)) {
  const NoeudEN* trouve = noeud.ChercheNoeud(2, test, SensRecherche::Droite);
  // In "has really gone" the node found is "gone", and it counts because "really" before it is an
  // adverb. With another kind of word in between, the answer is null.
  return trouve && (trouve->Precedent() == &noeud || Est(trouve->Precedent(), Categorie::Adv)) ? trouve : nullptr;
}

// The text of the first value of a property, in any reading of the node, that `convient` accepts.
template <class Test>
ChaineN ChercheTextePropriete(const NoeudEN& noeud, Propriete propriete, Test convient) {
  // Looks through all the readings, not just the retained ones, in their order.
  for (const Lecture& lecture : noeud.DonneLectures()) {
    for (const EntreePropriete& entree : lecture->DonneInfoMot().DonneListeProprietes()) {
      if (entree.cle != propriete) continue;
      for (const ChaineN& texte : DonneTextesValeurPropriete(&entree.valeur)) {
        if (convient(texte)) return texte;
      }
    }
  }
  // No value was accepted. The caller gets the node's own word and not an empty text, so it cannot
  // test for emptiness to detect a failure.
  return noeud.DonneMot();
}

// The variant itself is tried before its inflections, since it may be a plural too. A text already
// in the list is not added again, so the usage labels of its first occurrence are the ones kept.
void AjoutePluriels(std::vector<PlurielAvecMarques>& pluriels, const StructureVarianteAnglais& variante) {
  const auto ajoute = [&](const StructureFlexionAnglais& forme) {
    const auto memeTexte = [&](const PlurielAvecMarques& pluriel) { return pluriel.texte == forme.texte; };
    if (forme.flexion == Flexion::Pluriel && std::none_of(pluriels.begin(), pluriels.end(), memeTexte)) {
      pluriels.push_back({forme.texte, forme.marques});
    }
  };
  ajoute(variante);
  std::for_each(variante.flexions.begin(), variante.flexions.end(), ajoute);
}

// A '\v' in the text would be taken for the start of a message marker. A blank replaces it, which
// keeps the words apart.
ChaineN SansMarqueur(Vue texte) { return ChaineN(texte).Remplace(u'\v', u' '); }

}  // namespace

// ---- Inflecting a node ----

ChaineN NoeudEN::DonneFormeFlechie(Categorie categ, Flexion flexion) const {
  // The first reading that yields a form settles the result; later ones are not consulted. An
  // empty text means that none of them has this inflection.
  for (const Lecture& lecture : LecturesPour(*this, categ)) {
    ChaineN forme = DonneFormeFlechieSiCategorie(lecture, categ, flexion);
    if (forme.empty()) continue;
    // The plural of "DVD" is "DVDs".
    const bool sigle = !hypothese_->EstEnMajuscules() && EstToutEnMajusculesSaufDerniereLettre(forme) &&
                       EstToutEnMajuscules(lecture->DonneFormeCanonique());
    // "CATS" gives "CAT", but the "s" of "DVDs" stays small because the lemma is itself in
    // capitals. In a sentence all in capitals `sigle` is false and the result is "DVDS".
    if (EstToutEnMajuscules(mot_) && !sigle) return EnMajuscules(forme);
    // Comes before the last case because that one can only add a capital. Here the dictionary's
    // initial capital is dropped when the word was typed without any and the reading permits it.
    if (!ContientMajuscule(mot_) && lecture->APropriete(Propriete::MinOK)) return AvecMinusculeInitiale(forme);
    return AvecInitialeDuMot(mot_, std::move(forme));
  }
  return {};
}

ChaineN NoeudEN::DonneFormeFlechieSinonMot(Categorie categ, Flexion flexion) const {
  ChaineN forme = DonneFormeFlechie(categ, flexion);
  return forme.empty() ? mot_ : forme;
}

// Works on the one reading given and does no recasing of its own, unlike DonneFormeFlechie.
ChaineN NoeudEN::DonneFormeFlechieOuMot(const Lecture& lecture, Categorie categ, Flexion flexion) const {
  ChaineN forme = DonneFormeFlechieSiCategorie(lecture, categ, flexion);
  return forme.empty() ? mot_ : forme;
}

std::vector<ChaineN> NoeudEN::DonneFormesFlechies(Categorie categ, Flexion flexion) const {
  std::vector<ChaineN> formes;
  for (const Lecture& lecture : LecturesPour(*this, categ)) {
    // LecturesPour returns readings of all categories when `categ` is not the node's own, so the
    // others are skipped here.
    if (lecture->DonneCategorie() != categ) continue;
    for (const ChaineN& texte : lecture->DonneFormesFlechiesToutesVariantes(flexion)) {
      // An empty text stands for the word itself. Casing is applied before the search for
      // duplicates, so forms that become equal once recased are listed once.
      ChaineN forme = AvecCasseDuMot(mot_, texte.empty() ? mot_ : texte);
      if (std::find(formes.begin(), formes.end(), forme) == formes.end()) formes.push_back(std::move(forme));
    }
  }
  return formes;
}

// Zero covers several cases: no chosen reading, a reading from outside the main dictionary, no
// inflection data, or no matching form. It does not prove that the word is rare.
unsigned NoeudEN::DonneFrequenceFlexion(Flexion flexion) const {
  const Lecture& lecture = DonneInfoFormeChoisie();
  const auto structure =
      lecture && lecture->EstDuDicoPrincipal() ? lecture->DonneStructureFlexionsVariantes() : nullptr;
  if (!structure) return 0;
  for (const StructureFlexionAnglais& forme : structure->flexions) {
    // Indefinie accepts whichever inflection has the text of the word. The first match is
    // returned, and frequencies are not added up.
    if ((flexion == Flexion::Indefinie || forme.flexion == flexion) && forme.texte.Egal(mot_, Malgray::Casse)) {
      return static_cast<unsigned>(forme.frequence);
    }
  }
  return 0;
}

// Takes the first retained reading as the chosen one; without retained readings the lemma is
// empty.
ChaineN NoeudEN::DonneLemme() const {
  return retenues_.empty() ? ChaineN() : ChaineN(retenues_.front()->DonneFormeCanonique());
}

ChaineN NoeudEN::DonneFormeCanonique() const {
  // The tagger often takes a plural for a verb or an adjective.
  const bool plurielPossible = Est(this, {Tag::VBZ, Tag::JJ}) || (ATag(Tag::NNS) && !ALectureCompatibleAvecCasse());
  // The ending "ous" is excluded because it marks adjectives such as "famous", whose final "s" is
  // not a plural.
  if (plurielPossible && mot_.TerminePar(u"s", Malgray::Casse) && !mot_.TerminePar(u"ous", Malgray::Casse)) {
    // A plural that the dictionary lacks may still have a known singular; an unknown "xyzzqes" has none to trust.
    if (lectures_.empty()) {
      ChaineN coupe = mot_.SousChaine(0, mot_.Longueur() - 1);
      return EstMotDansDico(coupe) ? coupe : mot_;
    }
    // The noun is tried first, as `categ_` may be the tagger's wrong choice of verb or adjective.
    // The node's own category serves only when no noun reading has a base form.
    if (ChaineN singulier = DonneFormeFlechie(Categorie::Noun, Flexion::Base); !singulier.empty()) return singulier;
    return DonneFormeFlechieSinonMot(categ_, Flexion::Base);
  }
  // Must stay after the plural test, which handles the VBZ and JJ nodes that end in "s". The
  // verbs, adjectives and adverbs that get here keep their word as typed: "went" stays "went".
  if (EstVerbe() || EstTagAdjectif() || EstAdverbe()) return mot_;
  return DonneFormeFlechieSinonMot(categ_, Flexion::Base);
}

ChaineN NoeudEN::DonnePluriel() const {
  ChaineN pluriel = DonneFormeFlechieSinonMot(categ_, Flexion::Pluriel);
  // A result equal to the word means that no distinct plural was found, either because there is
  // none or because it is the same. The next category is then tried, and the word itself is the
  // last resort.
  if (pluriel == mot_) pluriel = DonneFormeFlechieSinonMot(Categorie::PronIndef, Flexion::Pluriel);
  if (pluriel != mot_) return pluriel;
  // A noun that the tagger took for an adjective or a verb.
  const bool verbeEnBase = categ_ == Categorie::Verb && AFlexionRetenue(Flexion::Base) && !EstMotPredefini(Mot::Be);
  // Only a verb in its base form can be a mistaken singular noun, so "walks" is not tried again as
  // a noun. The verb "be" is ruled out by name.
  return categ_ == Categorie::Adj || verbeEnBase ? DonneFormeFlechieSinonMot(Categorie::Noun, Flexion::Pluriel) : mot_;
}

ChaineN NoeudEN::DonneComparatif() const {
  // These words are superlatives of irregular series, so they are mapped straight to their
  // comparatives: "best" gives "better". Other words go through DonneDegre, which asks the
  // dictionary and then falls back on "more".
  const Vue irregulier = ChercheDegre(*this, {{u"most", u"more"}, {u"worst", u"worse"}, {u"best", u"better"}});
  return irregulier.empty() ? DonneDegre(*this, Flexion::Comparatif, u"er", u"more") : CommeLeNoeud(*this, irregulier);
}

ChaineN NoeudEN::DonneSuperlatif() const {
  const Vue irregulier =
      ChercheDegre(*this, {{u"more", u"most"}, {u"worse", u"worst"}, {u"better", u"best"}, {u"further", u"furthest"}});
  return irregulier.empty() ? DonneDegre(*this, Flexion::Superlatif, u"est", u"most") : CommeLeNoeud(*this, irregulier);
}

// Works back from a comparative or a superlative. "more" and "most" give an empty text, so a
// caller must be ready for no answer. "better" depends on the category: "well" for an adverb,
// otherwise "good".
ChaineN NoeudEN::DonneFormePositive() const {
  if (Est(this, {u"more", u"most"})) return {};
  if (Est(this, {u"worse", u"worst"})) return CommeLeNoeud(*this, u"bad");
  if (Est(this, {u"better", u"best"})) return CommeLeNoeud(*this, categ_ == Categorie::Adv ? u"well" : u"good");
  if (Est(this, {u"further", u"furthest"})) return CommeLeNoeud(*this, u"far");
  // The category is a possible one, not necessarily the chosen one: adjective if the node can be
  // one, else adverb. A word without a base form comes back unchanged.
  return DonneFormeFlechieSinonMot(PeutEtreCateg(Categorie::Adj) ? Categorie::Adj : Categorie::Adv, Flexion::Base);
}

bool NoeudEN::EstSuiviDeVerbeBase() const { return SuivantApresAdverbe(*this, VerbeBase) != nullptr; }

bool NoeudEN::EstSuiviDeParticipeNonPassif() const {
  const NoeudEN* participe = SuivantApresAdverbe(*this, ParticipePassay);
  // A participle followed by "by" is read as a passive: "he's eaten" passes, "it's eaten by" does
  // not. DonneVerbeEnBase relies on this to tell "has" from "is".
  return participe && !Est(participe->Suivant(), u"by");
}

// Contractions are settled by what follows, before any dictionary lookup: "'s" gives "have" in
// "he's eaten" and "be" in "he's here"; "'d" gives "would" in "he'd go" and "have" in "he'd gone".
// A base verb stored as a property then takes precedence over the regular inflection.
ChaineN NoeudEN::DonneVerbeEnBase() const {
  if (EstMotPredefini(Mot::ApostropheSContraction)) return EstSuiviDeParticipeNonPassif() ? u"have" : u"be";
  if (EstMot(u"'d")) return EstSuiviDeVerbeBase() ? u"would" : u"have";
  if (APropriete(Propriete::APourVerbeBase)) return DonneTextePropriete(Propriete::APourVerbeBase);
  return DonneFormeVerbe(Flexion::Base);
}

ChaineN NoeudEN::DonneFormeVerbe(Flexion flexion) const { return DonneFormeFlechieSinonMot(Categorie::Verb, flexion); }
ChaineN NoeudEN::DonneVerbe3eSingPresent() const { return DonneFormeVerbe(Flexion::TroisiemeSing); }
// This form and the two below are empty when the dictionary lacks them, whereas DonneFormeVerbe
// falls back on the word. Callers have to test the result.
ChaineN NoeudEN::DonneVerbePartPassay() const { return DonneFormeFlechie(Categorie::Verb, Flexion::ParticipePasse); }
ChaineN NoeudEN::DonneVerbePastTense() const { return DonneFormeFlechie(Categorie::Verb, Flexion::Passe); }
ChaineN NoeudEN::DonneVerbePartPresent() const { return DonneFormeFlechie(Categorie::Verb, Flexion::ParticipePresent); }

ChaineN NoeudEN::DonnePartPassayDuPastTense() const {
  for (const Lecture& lecture : lectures_) {
    // Readings that are not a past tense are skipped. For "saw" this leaves out the verb "to saw"
    // in its base form and keeps the past of "see", which gives "seen".
    if (!lecture->AFlexion(Flexion::Passe)) continue;
    ChaineN participe = DonneFormeFlechieSiCategorie(lecture, Categorie::Verb, Flexion::ParticipePasse);
    if (!participe.empty()) return AvecCasseDuMot(mot_, std::move(participe));
  }
  return {};
}

// Puts another verb into the inflection that this node's tag calls for. If the verb has no
// dictionary entry or no such form, its predefined key word is returned. The node's casing is not
// applied.
ChaineN NoeudEN::ConjugueSelonTag(Mot verbe) const {
  const FormeDico& lecture = DonneFormePredefinie(verbe);
  ChaineN forme = lecture ? lecture->DonnePremiereFormeFlechie(DonneNoFormeSelonTag(), Varietes::EnVigueur) : ChaineN();
  return forme.empty() ? ChaineN(DonneCleFormePredefinie(verbe).mot) : forme;
}

ChaineN NoeudEN::DonneArticleAOuAn() const { return DonneAOuAnPourNoeud() == ChoixAOuAn::An ? u"an" : u"a"; }

ChaineN NoeudEN::DonneOrdinal() const {
  // Anything other than an Arabic number is treated as a Roman one. Its value serves only to
  // choose the suffix: "XIV" is 14, takes "th" and gives "XIVth", or "XIVTH" in a sentence in
  // capitals.
  if (categ_ == Categorie::ArabicNumCard) return DonneOrdinalEnChiffres(mot_);
  ChaineN ordinal = Joins({mot_, DonneSuffixeOrdinal(ChaineN::DepuisNombre(ValeurNombreRomain(mot_)))});
  return DonneClasseCasse() == ClasseCasse::MajusculesPhrase ? EnMajuscules(ordinal) : ordinal;
}

// ---- Other derived forms ----

ChaineN DonneSingulier(Vue pluriel) {
  if (!TerminePar(pluriel, u"s", Malgray::Casse)) return {};
  const ChaineN mot = EnMinuscules(pluriel);
  // `sansEs` is a view into `mot`, so `mot` must stay unchanged until the end; the edits are made
  // on `singulier`, which is a copy.
  const Vue sansEs = mot.TerminePar(u"es") ? SansFin(mot, 2) : Vue();
  ChaineN singulier = SansFin(mot, 1);
  // For "flies", `sansEs` is "fli" and the fourth letter from the end is the consonant "l"; "flie"
  // then loses "ie" and gains "y", which gives "fly". The length test keeps that index from going
  // below zero.
  if (mot.size() >= 4 && TerminePar(sansEs, u"i") && UniCaractere::EstConsonne(CarA(mot, mot.Longueur() - 4))) {
    singulier.RemplaceFin(2, u"y");
  } else if (Parmi(SousVue(sansEs, Longueur(sansEs) - 2), {u"ch", u"sh", u"ss"}) || TerminePar(sansEs, u"z") ||
             TerminePar(sansEs, u"x")) {
    // After these endings the plural adds "es" and not "s": "boxes" gives "box" and "churches"
    // gives "church".
    singulier = sansEs;
  }
  // "movies", "aches", "prizes"
  if (!EstMotDansDico(singulier)) singulier = SansFin(mot, 1);
  // A guess that the dictionary does not know is dropped, and the caller gets an empty text. The
  // plural's casing comes back only now, as the work was done in small letters: "FLIES" gives
  // "FLY".
  return EstMotDansDico(singulier) ? AppliqueClasseCasse(singulier, DonneClasseCasseMot(pluriel)) : ChaineN();
}

ChaineN DonneLemmeSansCasseDePosition(const NoeudEN* noeud) {
  if (!noeud) return {};
  const ChaineN lemme = noeud->DonneLemme();
  // The lemma is lowered only when the casing class puts the capitals down to the sentence; in
  // other classes its capitals are kept.
  return Est(noeud, {ClasseCasse::InitialePhrase, ClasseCasse::MajusculesPhrase}) ? EnMinuscules(lemme) : lemme;
}

ChaineN DonneFormeDeDoSelonTag(Tag tag, bool negatif) {
  switch (tag) {
    case Tag::VB:
    case Tag::VBP:
      return negatif ? u"don't" : u"do";
    case Tag::VBD:
      return negatif ? u"didn't" : u"did";
    case Tag::VBZ:
      return negatif ? u"doesn't" : u"does";
    case Tag::VBN:
      return negatif ? u"do" : u"done";
    case Tag::VBG:
      return negatif ? u"do" : u"doing";
    default:
      return u"do";
  }
}

ChaineN AppliqueCasseDuNoeud(const NoeudEN* noeud, Vue forme) {
  // When the node is written exactly as in the dictionary, its capitals belong to the word and say
  // nothing about `forme`, which is returned as it is. The same goes for a missing node or
  // reading.
  if (!noeud || !noeud->DonneInfoFormeChoisie() || noeud->EstMotExact(noeud->DonneInfoFormeChoisie()->DonneForme())) {
    return forme;
  }
  return CommeLeNoeud(*noeud, forme);
}

std::vector<PlurielAvecMarques> DonneFlexionsPlurielAvecMarques(std::uint32_t noMot) {
  std::vector<PlurielAvecMarques> pluriels;
  if (const auto structure = PreteDonneesFlexionsVariantesAnglais().DonneStructureAnglaise(noMot)) {
    AjoutePluriels(pluriels, *structure);
    // The variants come after the main spelling, so a plural that they share keeps the labels of
    // the main one. An unknown word number gives an empty list.
    for (const StructureVarianteAnglais& variante : structure->variantes) AjoutePluriels(pluriels, variante);
  }
  return pluriels;
}

bool DonneMarquesDomaineEtVariantes(std::vector<Marque>& marques, std::vector<ChaineN>& textes, const NoeudEN* noeud,
                                    Vue forme, Flexion flexion) {
  if (!noeud || !noeud->DonneInfoFormeChoisie()) return false;
  const auto structure = noeud->DonneInfoFormeChoisie()->DonneStructureFlexionsVariantes();
  // A word without inflection data is not a failure: the answer is true and both lists stay as
  // they were.
  if (!structure) return true;
  for (const StructureVarianteAnglais& variante : structure->variantes) {
    if (Vue(variante.texte) == forme) {
      // The variant that matches gives only its domain labels and adds no text. The others add
      // texts and no labels.
      std::copy_if(variante.marques.begin(), variante.marques.end(), std::back_inserter(marques), EstMarqueDomaine);
    } else if (flexion == Flexion::Base) {
      // For the base form the variant's own text is the answer, so its inflections need not be
      // searched.
      textes.push_back(variante.texte);
    } else {
      for (const StructureFlexionAnglais& flechie : variante.flexions) {
        if (flechie.flexion == flexion) textes.push_back(flechie.texte);
      }
    }
  }
  return true;
}

// ---- Property values ----

ChaineN DonneMotSelonIdentite(std::uint32_t noMot) { return noMot == 0 ? ChaineN() : DonneMotPourNoMot(noMot); }

ChaineN DonneTexteValeurPropriete(const ValeurPropriete* valeur) {
  if (!valeur || valeur->EstListe()) return {};
  // A value holds either a text or a word number. An empty text sends the lookup to the number,
  // and number 0 stands for no word and gives an empty text.
  return valeur->DonneTexte().empty() ? DonneMotSelonIdentite(static_cast<std::uint32_t>(valeur->DonneEntier()))
                                      : valeur->DonneTexte();
}

std::vector<ChaineN> DonneTextesValeurPropriete(const ValeurPropriete* valeur) {
  if (!valeur) return {};
  // A single value becomes a list of one item, which may be an empty text; a null pointer gives an
  // empty list. A list nested in a list is not unfolded and counts as one empty text.
  if (!valeur->EstListe()) return {DonneTexteValeurPropriete(valeur)};
  std::vector<ChaineN> textes;
  for (const EntreePropriete& element : valeur->DonneListe())
    textes.push_back(DonneTexteValeurPropriete(&element.valeur));
  return textes;
}

ChaineN NoeudEN::DonneTextePropriete(Propriete propriete) const {
  const ValeurPropriete* valeur = DonneValeurPropriete(propriete);
  // Only the first item of a list is used. An empty list is passed on whole, and
  // DonneTexteValeurPropriete answers it with an empty text.
  return DonneTexteValeurPropriete(valeur && !valeur->DonneListe().empty() ? &valeur->DonneListe().front().valeur
                                                                           : valeur);
}

bool NoeudEN::AProprieteAvecComplement(Propriete propriete, GenreComplement genre) const {
  // The numeric value of GenreComplement is the index in this table, so the order here must follow
  // the enumeration. A new kind without its label would read past the end.
  static constexpr Vue kEtiquettes[] = {u"ADJ", u"NP", u"INF"};
  const std::vector<ChaineN> textes = DonneTextesValeurPropriete(DonneValeurPropriete(propriete));
  return std::find(textes.begin(), textes.end(), ChaineN(kEtiquettes[static_cast<int>(genre)])) != textes.end();
}

// The relation goes one way: `autre` carries the property, and its text is compared with the
// canonical form of this node, regardless of case.
bool NoeudEN::EstFormeAssocieeDe(const NoeudEN* autre) const {
  return Est(autre, Propriete::ACommeUniteFractionnaire) &&
         autre->DonneTextePropriete(Propriete::ACommeUniteFractionnaire).Egal(DonneFormeCanonique(), Malgray::Casse);
}

ChaineN DonneDeveloppementAcronymeRedondant(const NoeudEN* acronyme, Vue motSuivant) {
  if (!acronyme) return {};
  const auto est = [&](Vue sigle) { return acronyme->DonneMot().Egal(sigle, Malgray::Variante); };
  // The first long form accepted is returned. For "CD-ROM" that is the first one listed, whatever
  // the next word is.
  return ChercheTextePropriete(*acronyme, Propriete::AbrevDe, [&](const ChaineN& texte) {
    // The last word may be spelt otherwise after the acronym: "CD disk", "NATO organisation".
    return texte.TerminePar(motSuivant, Malgray::Casse) || acronyme->EstMot(u"CD-ROM") ||
           ((est(u"CD") || est(u"DVD")) && texte.TerminePar(u"disc", Malgray::Casse)) ||
           (est(u"NATO") && texte.TerminePar(u"organization", Malgray::Casse));
  });
}

// Differs from NoeudEN::DonneCodeMonetaire in looking through all the readings, skipping empty
// codes and falling back on the word.
ChaineN DonneCodeMonetaireDuNoeud(const NoeudEN* noeud) {
  if (!noeud) return {};
  return ChercheTextePropriete(*noeud, Propriete::CodeMonnaie, [](const ChaineN& texte) { return !texte.empty(); });
}

// ---- Units and currencies ----

ChaineN NoeudEN::DonneSymboleMonetaire() const { return DonneTextePropriete(Propriete::SymboleMonnaie); }
ChaineN NoeudEN::DonneCodeMonetaire() const { return DonneTextePropriete(Propriete::CodeMonnaie); }

// Reads the first retained reading only, but gathers all its symbol entries and unfolds those that
// are lists, where DonneSymboleMonetaire gives a single text.
std::vector<ChaineN> NoeudEN::DonneSymbolesMonetaires() const {
  std::vector<ChaineN> symboles;
  if (retenues_.empty()) return symboles;
  for (const EntreePropriete& entree : retenues_.front()->DonneInfoMot().DonneListeProprietes()) {
    if (entree.cle != Propriete::SymboleMonnaie) continue;
    for (ChaineN& symbole : DonneTextesValeurPropriete(&entree.valeur)) symboles.push_back(std::move(symbole));
  }
  return symboles;
}

// The symbol is preferred to the code, and the code to the name. In "Canadian dollars" the name is
// taken from the next node, because the nationality alone does not name a unit.
ChaineN NoeudEN::DonneNomUnite() const {
  if (ChaineN symbole = DonneSymboleMonetaire(); !symbole.empty()) return symbole;
  if (ChaineN code = DonneCodeMonetaire(); !code.empty()) return code;
  const bool nationalite = APropriete(Propriete::Habitant) && Est(suivant_, Propriete::Monnaie);  // "Canadian dollars"
  return (nationalite ? suivant_ : this)->DonneFormeCanonique();
}

ChaineN NoeudEN::DonneSymboleUniteMesure() const {
  static constexpr struct {
    Mot unite;
    Vue symbole;
  } kSymboles[] = {{Mot::Hour, u"h"},       {Mot::Meter, u"m"}, {Mot::Gram, u"g"},    {Mot::Cup, u"c"},
                   {Mot::SecondNoun, u"s"}, {Mot::Tonne, u"t"}, {Mot::AreNoun, u"a"}, {Mot::Foot, u"ft"}};
  for (const auto& [unite, symbole] : kSymboles) {
    // The fixed symbols come before the dictionary property, which is read only for units outside
    // the table.
    if (EstMotPredefini(unite)) return symbole;
  }
  return DonneTextePropriete(Propriete::ACommeSymboleMesure);
}

// ---- Naming words in messages ----

ChaineN EnGras(Vue texte) { return Joins({u"\vG", SansMarqueur(texte), u"\vg"}); }

ChaineN FormateLienMot(const Lecture& forme, Vue texte, bool majusculeInitiale) {
  ChaineN visible = SansMarqueur(texte);
  if (majusculeInitiale) visible.MajusculisePremiereLettre();
  // A link needs an entry to point to, so a missing reading, a word number of 0 or the SansArticle
  // flag leads to plain bold, as does the preference that turns links off.
  if (gPrefsLing.messagesSansLiens || !forme || forme->DonneNoMot() == 0 || forme->ADrapeaux(DrapeauMot::SansArticle)) {
    return EnGras(visible);
  }
  // "&" has to be replaced first. Done last, it would also hit the "&" of "&lt;" and turn it into
  // "&amp;lt;". Only the link carries markup, so the bold text is not escaped.
  visible.RemplaceTout(u"&", u"&amp;").RemplaceTout(u"<", u"&lt;").RemplaceTout(u">", u"&gt;");
  return Formate(u"\vX<lien_mot id=\"%s\">%s</lien_mot>\vx", forme->DonneIdentificateurMot().FragmentEncoday(),
                 visible);
}

ChaineN FormateFormeDico(const Lecture& forme, bool avecCateg, Flexion style, bool majuscule) {
  if (!forme) return {};
  ChaineN texte = style == Flexion::Indefinie ? ChaineN() : forme->DonnePremiereFormeFlechie(style);
  // Covers both Indefinie and an inflection that the word does not have: the form itself is shown.
  if (texte.empty()) texte = forme->DonneForme();
  if (!avecCateg) return FormateLienMot(forme, texte, majuscule);
  // The capital goes to the article that opens the phrase, so the word after it is linked without
  // `majuscule`.
  return Joins({majuscule ? u"The " : u"the ", DonneNatureSelonCategorieEtFlexion(forme->DonneCategorie(), style), u" ",
                FormateLienMot(forme, texte)});
}

ChaineN FormateMotPredefini(Mot mot, bool avecCateg, Flexion style, bool majuscule) {
  if (const FormeDico& forme = DonneFormePredefinie(mot)) return FormateFormeDico(forme, avecCateg, style, majuscule);
  // Without a dictionary entry the null reading makes FormateLienMot return bold text. `avecCateg`
  // and `style` have no effect here, as there is no category or inflection to draw on.
  return FormateLienMot(nullptr, DonneCleFormePredefinie(mot).mot, majuscule);
}

ChaineN NoeudEN::DecrisMot(bool avecRole) const {
  // A word without a retained reading has nothing to link to and is shown in bold. Its capital is
  // removed only when the casing class ties it to the start of the sentence.
  const ChaineN mot = !retenues_.empty() ? FormateFormeDico(retenues_.front())
                                         : EnGras(Est(this, ClasseCasse::InitialePhrase) ? EnMinuscules(mot_) : mot_);
  return avecRole ? Joins({u"the ", DonneNature(), u" ", mot}) : mot;
}

}  // namespace parlix
