/*
 * Tells which neighbouring words should be hyphened into one modifier, from tags and word classes,
 * dictionary lookups of the joined spelling and scores of a language model. The tests read a node
 * and the words around it and change nothing in the sentence; the state they share is the table of
 * scores in ScoreMemorise. The four tests on word classes before a noun call
 * ModeleDeLangueDemandeTDU last, so texts are scored only when the classes fit.
 * EnregistreModificateursComposes puts the tests in the registry.
 */
#include "rules/library/forms/compound_modifiers.h"

#include <unordered_map>

#include "analysis/analyser.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/noun_group.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

constexpr unsigned kOrdreModele = 5;
constexpr std::size_t kTexteMemorisesAuPlus = 4096;

// The three texts of one question recur over the readings of a sentence: each is scored once. The scores depend on
// the model and on the case normalisation only.
double ScoreMemorise(AnalyseurEN& analyseur, Vue texte, bool normaliseCasse) {
  // One table per value of normaliseCasse, since the same text may score differently under each.
  // The transparent equality serves to look a text up as a Vue without building a ChaineN, which
  // the hash must allow as well.
  struct Memoire {
    const AnalyseurEN* analyseur = nullptr;
    std::unordered_map<ChaineN, double, FonctionDeHache, std::equal_to<>> scores[2];
  };
  thread_local Memoire memoire;
  // Scores of one model mean nothing for another, so a change of analyser empties both tables. The
  // size is checked before the insertion: with 4096 texts held, one more still goes in, and the
  // next call finds 4097 and clears everything, even if its text was there.
  if (memoire.analyseur != &analyseur || memoire.scores[0].size() + memoire.scores[1].size() > kTexteMemorisesAuPlus) {
    memoire.analyseur = &analyseur;
    for (auto& scores : memoire.scores) scores.clear();
  }
  auto& scores = memoire.scores[normaliseCasse ? 1 : 0];
  if (const auto trouve = scores.find(texte); trouve != scores.end()) return trouve->second;
  // The order and the last argument are the same at each call, so the key can do without them. If
  // either became a parameter, it would have to join the key, or a score computed under one value
  // would come back for another.
  const double score = analyseur.DonneLogProbTexte(texte, normaliseCasse, kOrdreModele, false);
  scores.emplace(texte, score);
  return score;
}

// Lower case, or a capital that the start of the sentence explains, or a word that was known as the writer typed it.
bool CasseDeMotOrdinaire(const NoeudEN* n) {
  return Est(n, ClasseCasse::Minuscules) || Est(n, ClasseCasse::InitialePhrase) ||
         (n && n->NoeudOriginalALectureCompatible());
}

bool AuMoinsDeuxCaracteres(const NoeudEN* n) { return n && n->DonneLongueur() >= 2; }

}  // namespace

bool ModeleDeLangueDemandeTDU(const NoeudEN* a) {
  const NoeudEN* b = Suivant(a);
  const NoeudEN* c = Suivant(b);
  // A third word is required, so the last two words of a sentence get no hyphen from here.
  if (!c) return false;
  const Hypothese* lecture = a->DonneHypothese();
  AnalyseurEN* analyseur = lecture->DonneAnalyseur();
  if (!analyseur) return false;
  const bool majuscules = lecture->EstEnMajuscules();
  const double premiers = ScoreMemorise(*analyseur, lecture->DonneTexteEntre(a, b), majuscules);
  // For "high school student", "high school" must beat both "school student" and "high student". A
  // tie refuses the hyphen, and the third text is not scored when the first comparison fails.
  return premiers > ScoreMemorise(*analyseur, lecture->DonneTexteEntre(b, c), majuscules) &&
         premiers > ScoreMemorise(*analyseur, Joins({a->DonneMot(), u" ", c->DonneMot()}), majuscules);
}

namespace {

// How much likelier, as a natural logarithm, the model finds the pair hyphened than open among the words around.
double AvantageDuTraitDUnion(const NoeudEN* a) {
  constexpr int kMotsAutour = 3;
  const NoeudEN* b = Suivant(a);
  const Hypothese* lecture = a ? a->DonneHypothese() : nullptr;
  AnalyseurEN* analyseur = lecture ? lecture->DonneAnalyseur() : nullptr;
  // The 0 returned here counts as a refusal in ModeleDeLangueAccepteLeTraitDUnion, which asks for
  // more than 0.
  if (!b || !analyseur) return 0;
  // With fewer than three words on a side, the window stops at the edge of the sentence. For "a
  // brand new bike" asked at "brand", gauche is "a " and droite is " bike", so the texts compared
  // are "a brand-new bike" and "a brand new bike".
  const NoeudEN* debut = Precedent(a, kMotsAutour) ? Precedent(a, kMotsAutour) : a->DonnePremierNoeudPhrase();
  const NoeudEN* fin = Suivant(b, kMotsAutour) ? Suivant(b, kMotsAutour) : b->DonneDernierNoeudPhrase();
  const ChaineN gauche = debut == a ? ChaineN() : Joins({lecture->DonneTexteEntre(debut, Precedent(a)), u" "});
  const ChaineN droite = fin == b ? ChaineN() : Joins({u" ", lecture->DonneTexteEntre(Suivant(b), fin)});
  const bool majuscules = lecture->EstEnMajuscules();
  // Both texts share the same surroundings, so the difference of their logarithms weighs the
  // hyphen alone: -20 against -22 gives 2, in favour of the hyphen.
  return ScoreMemorise(*analyseur, Joins({gauche, a->DonneMot(), u"-", b->DonneMot(), droite}), majuscules) -
         ScoreMemorise(*analyseur, Joins({gauche, a->DonneMot(), u" ", b->DonneMot(), droite}), majuscules);
}

}  // namespace

// "a brand new bike", "the short term benefits": edited prose writes many compound modifiers open, and the model,
// which learnt from it, must find the hyphen likelier in the sentence before it is proposed.
bool ModeleDeLangueAccepteLeTraitDUnion(const NoeudEN* a) { return AvantageDuTraitDUnion(a) > 0; }

bool PouvantEtreComposeAvecMotSuivant(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  // Two words alone are a title or a label: "Well Known".
  if (!Precedent(n) && !Suivant(suivant) && ((Adj(n) && Nom(suivant)) || (Adv(n) && Est(suivant, Tag::VBN))))
    return false;
  // The lookup respects case, so the capital of a sentence start is lowered first: "Well known" is
  // looked up as "well-known". The second word keeps the case it was typed in.
  return EstMotDansDicoCasseExacte(Joins(
      {Est(n, ClasseCasse::InitialePhrase) ? EnMinuscules(n->DonneMot()) : n->DonneMot(), u"-", suivant->DonneMot()}));
}

bool ComposayAdjectifAvecMotSuivant(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  // Also guarantees a next word for the lines below.
  if (!PouvantEtreComposeAvecMotSuivant(n)) return false;
  const ChaineN mot = Est(n, ClasseCasse::InitialePhrase) ? EnMinuscules(n->DonneMot()) : ChaineN(n->DonneMot());
  const FormeDico compose =
      ChercheFormeDicoSelonCategorie(Joins({mot, u"-", suivant->DonneMot()}), Categorie::Adj, false);
  // "Ice cream" is written open as often as not, and the dictionary says so.
  return compose &&
         !EstMotDansDico(Joins({mot, u" ", suivant->DonneMot()}), Categorie::Nulle, Flexion::Indefinie, true);
}

bool LocutionAvecLeSuivant(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (!suivant) return false;
  // The first word is lowered wherever it stands, not just at the start of a sentence as in the
  // tests above.
  const ChaineN mot = EnMinuscules(n->DonneMot());
  return EstMotDansDico(Joins({mot, u" ", suivant->DonneMot()}), Categorie::Nulle, Flexion::Indefinie, true) ||
         EstMotDansDico(Joins({mot, suivant->DonneMot()}));
}

bool NomAvecTraitUnionALaPlaceDeVerbeADisjoindre(const NoeudEN* n) {
  if (!Nom(n)) return false;
  const Vue mot = n->DonneMot();
  const int trait = Position(mot, u"-");
  // For "set-up" the hyphen is at 3: "set" must be a verb and "up" an adverb. More than 0 asks for
  // something before the hyphen.
  return trait > 0 && EstMotDansDico(SousVue(mot, 0, trait), Categorie::Verb, Flexion::Indefinie) &&
         EstMotDansDico(SousVue(mot, trait + 1), Categorie::Adv, Flexion::Indefinie);
}

bool AdjConnuSuiviDeNomDevantEtreSuiviDUnTDU(const NoeudEN* n) {
  return AdjConnu(n) && !FinitPar(n, u"-") && NomNonAbregeaySaufPercent(Suivant(n)) && Nom(Suivant(n, 2)) &&
         ModeleDeLangueDemandeTDU(n);
}

bool AdjConnuSuiviDeParticipeDevantEtreSuiviDUnTDU(const NoeudEN* n) {
  return AdjConnu(n) && ParticipeOuGerondif(Suivant(n)) && Nom(Suivant(n, 2)) && ModeleDeLangueDemandeTDU(n);
}

bool ParticipeOuGerondifSuiviDeNomDevantEtreSuiviDUnTDU(const NoeudEN* n) {
  return ParticipeOuGerondif(n) && NomNonAbregeaySaufPercent(Suivant(n)) && Nom(Suivant(n, 2)) &&
         ModeleDeLangueDemandeTDU(n);
}

bool NomSuiviDeNomDevantEtreSuiviDUnTDU(const NoeudEN* n) {
  if (!Nom(n) || Est(n, Propriete::Monsieur) || !AuMoinsDeuxCaracteres(n)) return false;
  if (!NomNonAbregeaySaufPercent(Suivant(n)) || !Nom(Suivant(n, 2))) return false;
  if (n->AFlexionRetenue(Flexion::Pluriel) && n->DonneLongueur() == 2) return false;  // "PCs"
  // Two proper nouns in a row are taken as a name and stay open.
  if (NomPropre(n) && NomPropre(Suivant(n))) return false;
  // An unknown word that is a prefix is written with the next word: "anti government".
  if (!Connu(n) && EstMotDansDico(Joins({n->DonneMot(), u"-"}), Categorie::Prefix, Flexion::Indefinie)) return false;
  return ModeleDeLangueDemandeTDU(n);
}

// Judges only x, z and what follows z; what y is remains for the caller to check.
bool MotCandidatPourSoudure(const NoeudEN* x) {
  const NoeudEN* y = Suivant(x);
  const NoeudEN* z = Suivant(y);
  if (!z) return false;
  if (Est(z, ClasseCasse::Initiale) && !z->EstTagNomPropre() && !z->EstTagAdjectif()) return false;
  if (EstMotDansDico(Joins({x->DonneMot(), u"-", z->DonneMot()}))) return true;
  const NoeudEN* apresZ = Suivant(z);
  auto dansSN = [](const NoeudEN* n) { return n && n->DansSN(); };
  // True when z sits inside a noun phrase that goes on after it, so that x and z can modify a
  // later word: in "much - loved motherland", "loved" is VBN and "motherland" carries the phrase
  // on.
  auto queue = [&] {
    return dansSN(z) && Est(z, {Tag::IN, Tag::JJ, Tag::JJS, Tag::NN, Tag::VBN}) && Est(apresZ, Chunk::I_NP) &&
           !ConjonctionCoordination(apresZ);
  };
  switch (x->DonneNoTag()) {
    case Tag::CD:
      if (Est(x, Categorie::ArabicNumCard) && Est(z, Categorie::ArabicNumCard)) return true;
      return Est(z, Tag::NN) && dansSN(z) && Est(apresZ, Chunk::I_NP);
    case Tag::JJ:
    case Tag::JJR:
    case Tag::RB:
      return queue();
    case Tag::NN:
      // Past the dictionary lookup, VBD and VBG can pass only here, as the tag list in queue has
      // neither.
      if (Est(z, {Tag::VBD, Tag::VBG}) &&
          (Nom(apresZ) || (Adj(apresZ) && Nom(Suivant(apresZ))) ||
           (ConjonctionCoordination(apresZ) && Adj(Suivant(apresZ)) && dansSN(Suivant(apresZ))))) {
        return true;
      }
      return queue();
    case Tag::NNP:
      return Est(z, Tag::NNP);
    default:
      return false;
  }
}

bool MotAvecUneEspaceDansGroupeNominal(const NoeudEN* n) {
  return MotContient(n, u" ") && !Est(n, u"black and white") && !Est(n, Mot::HighSchool) &&
         !Est(n, Propriete::Habitant) && !Est(n, {Categorie::ArabicNumCard, Categorie::Enumerator}) && !Heure(n) &&
         !Prep(n) && !Det(n) && DansGroupeNominal(n);
}

bool AdjTerminantEnEdDeriveDUnNom(const NoeudEN* n) {
  if (!n || !TerminePar(n->DonneMot(), u"ed") || n->DonneLongueur() < 4) return false;
  // A word the dictionary does not know goes on to the stem tests; a known one must at least be a
  // possible adjective.
  if (Connu(n) && !PeutEtre(n, Categorie::Adj)) return false;
  const Vue mot = n->DonneMot();
  auto nom = [](Vue radical) { return EstMotDansDico(radical, Categorie::Noun, Flexion::Base); };
  // Traced on bare words, "eyed" gives "eye", "haired" gives "hair", "bodied" gives "bodi" and
  // then "body", and "legged" gives "legg" and then "leg".
  if (nom(SansFin(mot, 1))) return true;  // "blue-eyed"
  const Vue radical = SansFin(mot, 2);
  if (nom(radical)) return true;                                                    // "long-haired"
  if (DernierCar(radical) == u'i') return nom(Joins({SansFin(radical, 1), u"y"}));  // "big-bodied"
  const int longueur = Longueur(radical);
  return longueur >= 2 && radical[longueur - 1] == radical[longueur - 2] && nom(SansFin(radical, 1));  // "long-legged"
}

bool PartiePossibleAdjectifComposay(const NoeudEN* n) {
  if (!n || n->EstVerbe() || n->EstPonctuation() || n->EstConjCoord() || NomPlur(n) || NomPropreCorrigeay(n) ||
      n->EstOrdinal()) {
    return false;
  }
  // A proper noun may be part of a compound, but not when a preposition follows it.
  return !NomPropre(n) || !PrepSelonCateg(Suivant(n));
}

bool PasFullBodyScanner(const NoeudEN* n) {
  if (!n) return false;
  if (!Suivant(n, 2)) return true;
  // Asked at "full" in "full body scanner", the text at the node's start matches and the second
  // word after it is "scanner", so the answer is false.
  return !(ContientALaPos(n->DonneHypothese()->DonneTexte(), u"full body", n->DonneDebut(), Malgray::CasseEtVariante) &&
           Est(Suivant(n, 2), Mot::Scanner));
}

bool SubstanceChimique(const NoeudEN* n) { return Est(n, Propriete::SubstanceChimique) && !Est(n, Propriete::AbrevDe); }

bool ComposayChimique(const NoeudEN* n) { return Est(n, Propriete::ComposayChimique) && !Est(n, Propriete::AbrevDe); }

bool PointCardinalComposay(const NoeudEN* n) { return Est(n, Propriete::PointCardinalComposay); }

bool MotSuiviDeElect(const NoeudEN* n) { return Est(n, Propriete::Elect); }

bool MotCommencantParGrand(const NoeudEN* n) { return n && CommencePar(n->DonneMot(), u"grand"); }

bool AgoOuRun(const NoeudEN* n) { return Est(n, u"ago") || Est(n, u"run"); }

bool NomGuide(const NoeudEN* n) { return Est(n, u"guide") || Est(n, u"guides"); }

// Three of the hyphen tests above apply this to the next word, and tests below narrow it further,
// so a change here reaches both.
bool NomNonAbregeaySaufPercent(const NoeudEN* n) {
  return CasseDeMotOrdinaire(n) && Est(n, {Categorie::Noun, Categorie::NP}) && AuMoinsDeuxCaracteres(n) &&
         !MotContient(n, u" ") &&
         !Est(n, {Propriete::AbrevDe, Propriete::SymboleDe, Propriete::SymboleMesure, Propriete::SymboleMonnaie,
                  Propriete::Monsieur}) &&
         !Est(n, Mot::Percent);
}

bool NomNonAbregeaySaufPercentDansGroupeNominal(const NoeudEN* n) {
  // Colours are refused too, which the name does not tell.
  return NomNonAbregeaySaufPercent(n) && DansGroupeNominal(n) && !Est(n, Propriete::Couleur);
}

bool NomNonAbregeaySaufPercentEtCenturyDansGroupeNominal(const NoeudEN* n) {
  return NomNonAbregeaySaufPercent(n) && !Est(n, Mot::Century) && DansGroupeNominal(n);
}

bool NomNonAbregeayPluriel(const NoeudEN* n) {
  // The canonical form must differ from the word, so a plural spelled like its singular, such as
  // "sheep", does not count.
  return Connu(n) && NomNonAbregeaySaufPercent(n) && Est(n, Tag::NNS) &&
         !Egal(n->DonneFormeCanonique(), n->DonneMot(), Malgray::Casse);
}

bool NomSaufPastDansGroupeNominal(const NoeudEN* n) {
  return NomNonAbregeaySaufPercent(n) && !Est(n, u"past") && DansGroupeNominal(n);
}

// Not a word that is more often an adjective than a noun: "light", "cold".
bool NomNonAmbiguAdj(const NoeudEN* n) {
  if (!Nom(n)) return false;
  // Equal frequencies keep the noun: only a strictly more frequent adjective reading refuses it.
  return !(n->EstAmbiguEntreCategs(Categorie::Noun, Categorie::Adj) &&
           n->DonneFrequenceMaxCateg(Categorie::Noun) < n->DonneFrequenceMaxCateg(Categorie::Adj));
}

bool NomNonAmbiguAdjEnDebutDePhrase(const NoeudEN* n) { return NomNonAmbiguAdj(n) && DebutPhraseOuSegment(n); }

bool NomNonAmbiguAdjDansGroupeNominal(const NoeudEN* n) {
  // Unlike the other tests named after the noun group, reads the relation nn and not
  // DansGroupeNominal, and wants a known word.
  return Connu(n) && NomNonAmbiguAdj(n) && Est(n, Relation::nn);
}

bool NomNonAmbiguAdjDansGroupeNominalEnDebutDePhrase(const NoeudEN* n) {
  return NomNonAmbiguAdjDansGroupeNominal(n) && DebutPhraseOuSegment(n);
}

bool NomEnDebutDePhrase(const NoeudEN* n) { return Nom(n) && DebutPhraseOuSegment(n); }

bool NomOuPonct(const NoeudEN* n) { return Nom(n) || Ponctuation(n); }

bool NomSingOuAdjSaufLight(const NoeudEN* n) {
  return n && (n->EstNomSingulier() || n->EstTagAdjectif()) && !Est(n, u"light");
}

bool AdjOuAndOuOrOuVirgule(const NoeudEN* n) {
  if (!n) return false;
  if (n->EstTagAdjectif()) return true;
  const NoeudEN* suivant = Suivant(n);
  // A comma or conjunction counts only before an adjective, so "cold, wet and windy" passes at
  // each step while "and" before a noun does not.
  return (EstExactement(n, u",") || Est(n, u"and") || Est(n, Mot::Or)) && suivant && suivant->EstTagAdjectif();
}

bool DetOuPronomPossessifAmbigu(const NoeudEN* n) { return Det(n) || PronomPossessifAmbiguDetPoss(n); }

bool PronomPossessifAmbiguDetPoss(const NoeudEN* n) { return PronomPossessif(n) && PeutEtre(n, Categorie::DeterPoss); }

bool PrepOuVerbeOuAdjOuDet(const NoeudEN* n) { return Prep(n) || Verbe(n) || Adj(n) || Det(n); }

// "our much - loved motherland" in a text that spaces every hyphen of its compounds: the hyphen is the writer's, and
// closing it up is a matter of the text's typesetting, not of its language.
bool DansUnTexteAuxTraitsEspaces(const NoeudEN* n) { return n && n->EstDansUnDocumentAuxTraitsEspaces(); }

bool PasSuiviDeVerbe(const NoeudEN* n) { return n && !Verbe(Suivant(n)); }

// Refuses "half" in "an hour and a half"; "a" without "and" before it is no obstacle.
bool NonPrecedayDeAndA(const NoeudEN* n) { return n && !(AOuAn(Precedent(n)) && Est(Precedent(n, 2), u"and")); }

bool VerbeBaseAmbiguNom(const NoeudEN* n) { return Est(n, {Tag::VB, Tag::VBP}) && PeutEtre(n, Categorie::Noun); }

// A verb reading without a subject may be a misread noun.
bool VerbeSansSujetAmbiguNom(const NoeudEN* n) { return Verbe(n) && !n->TrouveSujet() && PeutEtre(n, Categorie::Noun); }

// A test added to this file needs its name here to enter the registry.
void EnregistreModificateursComposes(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, ModeleDeLangueDemandeTDU, ModeleDeLangueAccepteLeTraitDUnion, PouvantEtreComposeAvecMotSuivant,
             LocutionAvecLeSuivant, ComposayAdjectifAvecMotSuivant, NomAvecTraitUnionALaPlaceDeVerbeADisjoindre);
  ENREGISTRE(registre, AdjConnuSuiviDeNomDevantEtreSuiviDUnTDU, AdjConnuSuiviDeParticipeDevantEtreSuiviDUnTDU,
             ParticipeOuGerondifSuiviDeNomDevantEtreSuiviDUnTDU, NomSuiviDeNomDevantEtreSuiviDUnTDU,
             MotCandidatPourSoudure, MotAvecUneEspaceDansGroupeNominal, AdjTerminantEnEdDeriveDUnNom,
             PartiePossibleAdjectifComposay, PasFullBodyScanner, MotSuiviDeElect, MotCommencantParGrand, AgoOuRun,
             NomGuide, SubstanceChimique, ComposayChimique, PointCardinalComposay, NomNonAbregeaySaufPercent,
             NomNonAbregeaySaufPercentDansGroupeNominal, NomNonAbregeaySaufPercentEtCenturyDansGroupeNominal,
             NomNonAbregeayPluriel, NomSaufPastDansGroupeNominal);
  ENREGISTRE(registre, NomNonAmbiguAdj, NomNonAmbiguAdjEnDebutDePhrase, NomNonAmbiguAdjDansGroupeNominal,
             NomNonAmbiguAdjDansGroupeNominalEnDebutDePhrase, NomEnDebutDePhrase, NomOuPonct, NomSingOuAdjSaufLight,
             AdjOuAndOuOrOuVirgule, DetOuPronomPossessifAmbigu, PronomPossessifAmbiguDetPoss, PrepOuVerbeOuAdjOuDet,
             PasSuiviDeVerbe, NonPrecedayDeAndA, VerbeBaseAmbiguNom, VerbeSansSujetAmbiguNom,
             DansUnTexteAuxTraitsEspaces);
}

}  // namespace parlix
