/*
 * Decides whether "its", "it's", "of" and "off" fit their context, and words the messages on
 * confusing them. Small predicates look around a node for nouns, places, songs, albums and artists
 * that call for one preposition or the other. For "off", the main test finds the verb that governs
 * the word and asks whether that verb can take "off", first from word properties and then from the
 * scores of the language model. The messages describe the words before and after correction, and
 * the last function registers everything for the rules.
 */
#include "rules/library/grammar/its_of.h"

#include "analysis/analyser.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/ambiguity.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/subject_agreement.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {

namespace {

bool FaitDeLaMusique(const NoeudEN* n) {
  return Est(n, Mot::Artist) || Est(n, Mot::Band) || (n && n->EstMotConnu(Mot::Singer));
}

bool Cote(const NoeudEN* n) { return n && (n->EstMotConnu(Mot::Coast) || n->EstMotConnu(Mot::Island)); }

bool MotOf(const NoeudEN* n) { return Est(n, u"of") || Est(n, u"off"); }

// Looser than the test above, as it also takes words such as "offshore" or "takeoff". It serves
// only to choose a word for a message.
bool PartieOff(const NoeudEN* n) {
  return n && (n->DonneMot().CommencePar(u"off", Malgray::Casse) || n->DonneMot().TerminePar(u"off", Malgray::Casse));
}

}  // namespace

bool PrecedeDUnPossessif(const NoeudEN* n) {
  // In "its size and it's weight", the word before "it's" is "and", and "its" stands within six
  // words to the left, so a second possessive is likely.
  return ConjonctionCoordination(Precedent(n)) && (AGauche(n, u"its", 6) || AGauche(n, ClitiquePoss, 6));
}

bool AdjectifSuiviDeOf(const NoeudEN* n) { return Adj(n) && Est(n, Propriete::AdjectifSuiviDeOf); }

bool NomSuiviDeOf(const NoeudEN* n) {
  return Nom(n) && (Est(n, Propriete::NomSuiviDeOf) || Est(n, Propriete::Role)) && !NomAmbiguPhrasalVerbWithOff(n);
}

bool Mer(const NoeudEN* n) { return Est(n, Propriete::Mer); }

// The word itself may be "album", or "album" may follow within five words. The next function is
// its opposite for a node that exists, and both are false for a null node when no album is found.
bool AlbumNonAmbiguArtist(const NoeudEN* n) { return Est(n, Mot::Album) || ADroite(n, Mot::Album, 5); }

bool AlbumAmbiguArtist(const NoeudEN* n) { return n && !AlbumNonAmbiguArtist(n); }

bool ArtistAmbiguAlbum(const NoeudEN* n) {
  // Ambiguous unless the word is a singer, artist or band, or one of these follows within five
  // words.
  return n && !Est(n, Mot::Singer) && !Est(n, Mot::Artist) && !Est(n, Mot::Band) && !ADroite(n, FaitDeLaMusique, 5);
}

bool ArtistNonAmbiguAlbum(const NoeudEN* n) { return n && !ArtistAmbiguAlbum(n); }

bool AvecUnMotSynonymeDeCoastOuIsland(const NoeudEN* n) { return Autour(n, Cote, 3) != nullptr; }

bool LieuGeographique(const NoeudEN* n) {
  if (!n) return false;
  if (Mer(n) || Region(n) || Cite(n)) return true;
  if (Est(n, u"cape") && NomPropre(Suivant(n))) return true;
  if (NomPropreInconnu(n)) return true;
  // A preposition stops the search here. Otherwise "in" before a city would itself count as a
  // place, because of the look at the next word below.
  if (Prep(n)) return false;
  // The next word counts as well, so that "the" before the name of a sea is accepted.
  const NoeudEN* suivant = Suivant(n);
  return Mer(suivant) || Region(suivant) || Cite(suivant) || NomPropreInconnu(suivant);
}

bool NomCommunSaufMotsSouventSuiviDeOff(const NoeudEN* n) {
  // Compass points and regions are left out because "off" often follows them, as are nouns that
  // may be read as part of a phrasal verb with "off".
  return Est(n, &NoeudEN::EstNomCommun) && !Est(n, Propriete::PointCardinal) &&
         !Est(n, Propriete::PointCardinalComposay) && !Est(n, Propriete::Region) && !NomAmbiguPhrasalVerbWithOff(n);
}

bool SingleSong(const NoeudEN* n) {
  if (Est(n, Mot::Single) || Est(n, u"single")) {
    const NoeudEN* suivant = Suivant(n);
    // "single" is a song only when it stands as a noun: "her single off the album" counts, while
    // "a single day" and "a single one" do not.
    if (!suivant || (!Nom(suivant) && !Est(suivant, {u"one", u"ones"}))) return true;
  }
  return Est(n, Mot::Track) || Est(n, Mot::Record);
}

bool PrecedeDeSingleSong(const NoeudEN* n) {
  const NoeudEN* single = AGauche(n, SingleSong, 5);
  // A verb in between breaks the link, since the preposition may then belong to that verb and not
  // to the song.
  return single && !Entre(single, n, Verbe);
}

bool PrecedeDeSingleSongEtNonSuiviDeOf(const NoeudEN* n) { return PrecedeDeSingleSong(n) && !Est(Suivant(n), u"of"); }

bool SansPhrasalVerbWithOff(const NoeudEN* n) { return n && !Autour(n, PhrasalVerbWithOff, 5); }

bool VerbeHear(const NoeudEN* n) { return Est(n, Mot::Hear); }

bool VerbeSpeak(const NoeudEN* n) { return Est(n, Mot::Speak); }

bool VerbeThink(const NoeudEN* n) { return Est(n, Mot::Think); }

bool VerbeTrouveAvecPrepositionOff(const NoeudEN* n) {
  if (!Verbe(n)) return false;
  AnalyseurEN* analyseur = n->DonneHypothese()->DonneAnalyseur();
  // Without an analyser there are no scores, and the verb is taken as one that does not go with
  // "off".
  if (!analyseur) return false;
  // The model's scores include the edges of the text, so a pair alone scores about -12 for "take off" and -16 for
  // "think off": what tells them apart is the cost of "off" after the verb, from -2 to -5 for the verbs that take it
  // ("cut", "take", "switch", "log") and from -6.5 to -9.5 for the others ("eat", "know", "want"). Summed over five
  // forms, the line falls at -30.
  constexpr double kSeuil = -30.0;
  double somme = 0;
  for (Flexion flexion :
       {Flexion::Base, Flexion::TroisiemeSing, Flexion::Passe, Flexion::ParticipePasse, Flexion::ParticipePresent}) {
    const ChaineN forme = n->DonneFormeVerbe(flexion);
    // Subtracting the score of the verb alone leaves the cost of adding "off", so a rare verb is
    // not penalised for being rare. At -5 a form the sum is -25 and the verb passes; at -6.5 it is
    // -32.5 and it fails. A sum of exactly -30 fails.
    somme += analyseur->DonneLogProbTexte(Joins({forme, u" off"}), true, 2, false) -
             analyseur->DonneLogProbTexte(forme, true, 2, false);
  }
  return somme > kSeuil;
}

bool VerbeSuiviDeOff(const NoeudEN* n) {
  // The model comes last because it needs ten scores, two for each of five forms, and is skipped
  // when a simpler test succeeds.
  return VerbeDeMouvement(n) || PhrasalVerbWithOff(n) || VerbeTrouveAvecPrepositionOff(n);
}

// The verb that governs the word: the previous word, the root (short of a clause that starts between them), the verb
// after a "to" between them, or a verb among the five words before.
static const NoeudEN* VerbeGouvernant(const NoeudEN* n) {
  if (Verbe(Precedent(n))) return Precedent(n);
  const NoeudEN* v = n->DonneHypothese()->DonneRacine();
  const NoeudEN* c = Verbe(v) ? Entre(n, v, ConjSubOuPronomRel) : AGauche(n, ConjSubOuPronomRel);
  if (c) {
    // In "she said that he took it of the table", the root may be "said", but "that" opens a new
    // clause and "took" lies between it and "of", so "took" replaces the root.
    if (const NoeudEN* avant = Entre(n, c, Verbe)) v = avant;
  }
  const NoeudEN* to = Verbe(v) ? Entre(n, v, To) : AGauche(n, To);
  // In "he wanted to take it of the table", this moves from "wanted" to "take", the verb that "of"
  // goes with.
  if (to && VerbeBase(Suivant(to))) v = Suivant(to);
  // The last resort can also find nothing, so callers must accept a null verb.
  if (!Verbe(v)) v = AGauche(n, Verbe, 5);
  return v;
}

bool PasDansContextePossibleDeOff(const NoeudEN* n) {
  // In each of these contexts "off" remains possible whatever the verb, as in "off the coast", so
  // the answer is no before a verb is looked for.
  if (!n || DebutPhraseOuSegment(n) || Est(Suivant(n), u"shell") || AvecUnMotSynonymeDeCoastOuIsland(n)) return false;
  // The place test also looks one word beyond the node it is given, so a name three words away can
  // still count.
  if (ADroite(n, LieuGeographique, 2)) return false;
  if (AGauche(n, SingleSong, 2) || ADroite(n, Mot::Album, 6)) return false;
  const NoeudEN* v = VerbeGouvernant(n);
  // No governing verb at all also means that nothing calls for "off".
  return !v || !VerbeSuiviDeOff(v);
}

Message MsgConfusionIts(const CorrectionCandidate& c) {
  ChaineN texte = c.MessageNePasConfondre();
  // Used only when the candidate supplies no text of its own.
  if (texte.empty()) texte = u"Do not confuse the possessive \vGits\vg with \vGit’s\vg, which stands for \vGit is\vg.";
  return {std::move(texte), Niveau::Certain, CodeErreur::EN_ItsItIs, Guide::Spell_ItsIts, Regroupement::Homophones};
}

Message MsgAlerteOfOffSingle(const CorrectionCandidate&) {
  return {Formate(u"If you are referring to a particular song from an album, the right preposition is %s. If you’re "
                  u"speaking of a particular song from an artist, the right preposition is %s.",
                  FormateMotPredefini(Mot::Off), FormateMotPredefini(Mot::By)),
          Niveau::Possible, CodeErreur::EN_WrongPrep, Guide::Gram_PrepositionIntro, Regroupement::AlertePreposition};
}

// "of" or "off" among the nodes, as a link; else the one that a node begins or ends with.
static ChaineN DecrisMotOf(const NoeudEN* de, const NoeudEN* a) {
  if (!de) return {};
  if (!a) a = de;
  // An exact "of" or "off" between the two nodes is preferred. Failing that, a word such as
  // "offshore" gives "off", and anything else gives "of". A null last node limits the search to
  // the first.
  if (const NoeudEN* mot = de->ChercheNoeudJusquA(a, MotOf)) return mot->DecrisMot(true);
  return FormateMotPredefini(de->ChercheNoeudJusquA(a, PartieOff) ? Mot::Off : Mot::Of, true);
}

Message MsgConfusionOfOff(const CorrectionCandidate& c) {
  // The first word comes from the original nodes and the second from the corrected ones: for "took
  // of his coat" corrected to "took off", the message contrasts "of" with "off".
  return {Formate(u"Do not confuse %s with %s.", DecrisMotOf(c.premier, c.dernier),
                  DecrisMotOf(c.premierCorrige, c.dernierCorrige)),
          Niveau::Certain, CodeErreur::EN_OfOff, Guide::Spell_OfOff, Regroupement::Homophones};
}

// These texts need nothing from the candidate, so they are kept as data and registered by name
// through the table instead of as functions.
constexpr MessageFixe kMessagesFixes[] = {
    {"MsgAlerteOffCourse",
     u"\vGOff course\vg means “going in the wrong direction”. Use \vGof course\vg instead if you mean “certainly”.",
     Niveau::Possible, CodeErreur::EN_OfOff, Guide::Spell_OfOff, Regroupement::AlerteHomophones},
    {"MsgAlerteOffGeographie",
     u"\vGOff\vg means “near” in this sentence. Use \vGof\vg instead if you mean “part of” or “belonging to”.",
     Niveau::Possible, CodeErreur::EN_OfOff, Guide::Spell_OfOff, Regroupement::AlerteHomophones},
};

void EnregistreItsEtOf(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, PrecedeDUnPossessif, AdjectifSuiviDeOf, NomSuiviDeOf, Mer, AlbumAmbiguArtist,
             AlbumNonAmbiguArtist, ArtistAmbiguAlbum, ArtistNonAmbiguAlbum, AvecUnMotSynonymeDeCoastOuIsland,
             LieuGeographique, NomCommunSaufMotsSouventSuiviDeOff, PasDansContextePossibleDeOff, PrecedeDeSingleSong,
             PrecedeDeSingleSongEtNonSuiviDeOf, SansPhrasalVerbWithOff, SingleSong, VerbeHear, VerbeSpeak,
             VerbeSuiviDeOff, VerbeThink, VerbeTrouveAvecPrepositionOff, MsgConfusionIts, MsgAlerteOfOffSingle,
             MsgConfusionOfOff);
  registre.Ajoute(kMessagesFixes);
}

}  // namespace parlix
