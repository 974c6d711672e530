// Tests of a node's word class, from its category, tag, chunk and relation.
#include "guides/word_families.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"

namespace parlix {

// Decides what kind of word a node is from its dictionary category, tag, chunk, relation and
// spelling. Broad tests are built from narrow ones: EstNom joins the singular and plural tests,
// and EstVerbe joins the category with EstVerbeSelonTag. Category and tag are separate sources
// that can disagree, so some tests accept either and others rely on one. Some answers also depend
// on a neighbouring node, a child or the last node of the sentence.
bool NoeudEN::EstCategVerbe() const { return Est(this, Categorie::Verb); }

bool NoeudEN::EstConjCoord() const { return Est(this, Categorie::ConjCoord); }

bool NoeudEN::EstPrepSelonCateg() const { return Est(this, Categorie::Prep); }

bool NoeudEN::EstPrep() const { return Est(this, {Tag::IN, Tag::TO}); }

bool NoeudEN::EstPrepOuParticule() const { return Est(this, {Tag::IN, Tag::RP, Tag::TO}); }

// A word tagged TO passes without an object. One tagged IN must hold the relation prep and have an
// object to its right, so an IN that opens a clause fails.
bool NoeudEN::EstToOuPrepAvecObjet() const {
  return ATag(Tag::TO) || (ATag(Tag::IN) && Est(this, Relation::prep) &&
                           Fille(this, &NoeudEN::EstObjetDePreposition, SensRecherche::Droite));
}

bool NoeudEN::EstAdjectif() const { return Est(this, Categorie::Adj) || AFlexionRetenue(Flexion::ParticipePresent); }

bool NoeudEN::EstTagAdjectif() const {
  return Est(this, {Tag::JJ, Tag::JJR, Tag::JJS}) && !ADrapeau(DrapeauNoeud::SansNoMot);
}

bool NoeudEN::EstAdverbe() const { return Est(this, Categorie::Adv) || EstMot(u"not only"); }

bool NoeudEN::PeutEtreAdverbe() const { return EstAdverbe() || AmbiguAvec(this, Categorie::Adv); }

// The prefix must be the word's sole reading and something must follow it. EstVuParLeTagueur
// leaves such nodes out of the tagger's text.
bool NoeudEN::EstPrefixeSeul() const {
  return Suivant() && DonneLectures().size() == 1 && PeutEtreCateg(Categorie::Prefix);
}

bool NoeudEN::EstMarquePossessive() const { return ATag(Tag::POS) || (ATag(Tag::PRP) && EstMot(u"'s")); }

// The flag HorsDicoPrincipal bars the lookup by word number, but not the match with a predefined
// word.
bool NoeudEN::EstMotConnu(Mot mot) const {
  return EstMotPredefini(mot) ||
         (!ADrapeau(DrapeauNoeud::HorsDicoPrincipal) && EstIdentiteDansFamilleMotConnu(mot, DonneNoMot()));
}

bool NoeudEN::EstTagNN() const { return ATag(Tag::NN); }

bool NoeudEN::EstTagNNS() const { return ATag(Tag::NNS); }

bool NoeudEN::EstTagNomPropre() const { return Est(this, {Tag::NNP, Tag::NNPS}); }

bool NoeudEN::EstNomCommun() const { return Est(this, Categorie::Noun) || Est(this, {Tag::NN, Tag::NNS}); }

bool NoeudEN::EstNomSingulier() const {
  // Figures and intervals are refused before the tag is read, so a number tagged NN is not a
  // singular noun.
  if (Est(this, {Categorie::ArabicNumCard, Categorie::RomanNumCard, Categorie::ArabicNumOrd, Categorie::Interval}))
    return false;
  // The tagger takes a capitalised plural such as "Cars" for a name.
  return ATag(Tag::NN) || (ATag(Tag::NNP) && !(ALectureCompatibleAvecCasse() && Est(this, Categorie::Noun) &&
                                               AFlexionRetenue(Flexion::Pluriel)));
}

bool NoeudEN::EstNomPluriel() const {
  if (!Est(this, {Tag::NNS, Tag::NNPS}) || EstMotPredefini(Mot::ApostropheSContraction) ||
      Est(this, {Categorie::ArabicNumOrd, Categorie::RomanNumCard, Categorie::Interval}))
    return false;
  // An Arabic number tagged as a plural must end in a small s: "1990s" passes, while "1990" ends
  // in 0 and fails.
  const char16_t finale = DernierCar(DonneMot());
  return !UniCaractere::EstApostrophe(finale) && (!Est(this, Categorie::ArabicNumCard) || finale == u's');  // "1990s"
}

// Punctuation is turned down here and not in the two tests joined, so a caller of those must
// exclude it itself.
bool NoeudEN::EstNom() const { return (EstNomSingulier() || EstNomPluriel()) && !EstPonctuation(); }

bool NoeudEN::EstNomPropreEnMajuscules() const {
  return EstTagNomPropre() && !ALectureCompatibleAvecCasse() &&
         Est(this, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase});
}

// "Will Smith sings", as against "Will Smith sing?"
static bool WillEstUnPrenom(const NoeudEN* n) {
  // In "Will Smith sings", the name is "Smith" and "sings" is not a base form, so "Will" is a
  // first name. In "Will Smith sing?" the base form keeps it a modal.
  const NoeudEN* nom = Suivant(n);
  if (!Est(nom, ClasseCasse::Initiale) || !TagNomPropre(nom) || AmbiguAvec(nom, Categorie::Verb)) return false;
  // One adverb may stand between the name and the verb, as in "Will Smith often sings".
  const NoeudEN* verbe = Adv(Suivant(nom)) ? Suivant(nom, 2) : Suivant(nom);
  // A question mark in the sentence's last node is enough to keep "Will" a modal, whatever the
  // form of the verb.
  return !VerbeBase(verbe) && !MotContient(n->DonneDernierNoeudPhrase(), u"?");
}

bool NoeudEN::EstModalSelonTag() const {
  if (ATag(Tag::MD)) return !(EstMotExact(u"Will") && WillEstUnPrenom(this));
  // These two count as modals whatever their tag.
  return Est(this, {u"could", u"would"});
}

bool NoeudEN::EstVerbeSelonTag() const {
  return Est(this, {Tag::VB, Tag::VBD, Tag::VBG, Tag::VBN, Tag::VBP, Tag::VBZ}) || EstModalSelonTag();
}

bool NoeudEN::EstVerbeFiniSelonTag() const {
  // A base form is spelled like the present ("they sing"), so VB counts as finite. "Be" does not,
  // since its present is "am", "is" or "are".
  return Est(this, {Tag::VBD, Tag::VBP, Tag::VBZ}) || (ATag(Tag::VB) && !EstMotPredefini(Mot::Be));
}

bool NoeudEN::EstVerbe() const { return EstCategVerbe() || EstVerbeSelonTag(); }

bool NoeudEN::EstVerbeAChanger() const { return ADrapeau(DrapeauNoeud::VerbeAChanger); }

// The constant true lets the call end a condition joined with &&, but the flag stays set on the
// node even though the method is const.
bool NoeudEN::MetsVerbeAChanger() const {
  MetsDrapeau(DrapeauNoeud::VerbeAChanger);
  return true;
}

bool NoeudEN::EstPredet() const { return ATag(Tag::PDT); }

bool NoeudEN::EstArticleIndefini() const { return Est(this, {Mot::A, Mot::An}); }

bool NoeudEN::EstDeterminantSelonTagOuMot() const {
  return Est(this, {Tag::PRPS, Tag::WDT, Tag::WPS}) ||
         Est(this, {u"how many", u"how much", u"what", u"whatever", u"whichever"});
}

// Neither determiner test contains the other: "the" tagged DT passes here, "my" tagged PRPS passes
// in EstDeterminantSelonTagOuMot.
bool NoeudEN::EstDeterminantLexical() const {
  if (ATag(Tag::DT) || Est(this, {Mot::All, Mot::HowMuch, Mot::HowMany, Mot::Few})) return true;
  // "various ways", but not "the various ways"
  return Est(this, {Mot::Various, Mot::Different}) && !Det(Precedent());
}

bool NoeudEN::EstPronomPersonnelOuPossessif() const { return Est(this, {Categorie::PronPoss, Categorie::PronPers}); }

bool NoeudEN::EstPronomPersonnelSujet() const {
  return ATag(Tag::PRP) && (EstMotExact(u"I") || Est(this, {u"he", u"she", u"we", u"they", u"you", u"it"}));
}

bool NoeudEN::EstPronomPersonnelObjetPasAmbiguSujet() const {
  return Est(this, {Mot::Me, Mot::HerPron, Mot::Us}) ||
         Est(this, {u"myself", u"yourself", u"him", u"himself", u"herself", u"itself", u"ourselves", u"yourselves",
                    u"them", u"themselves"});
}

bool NoeudEN::EstPronomPersonnelObjet() const {
  // "You" and "it" are accepted on spelling alone, so a node can pass both this test and the
  // subject test.
  if (EstPronomPersonnelObjetPasAmbiguSujet() || Est(this, {u"you", u"it"})) return true;
  // The determiner "her" with nothing to determine is the pronoun.
  return EstMotPredefini(Mot::Her) && !Est(Suivant(), {Categorie::Noun, Categorie::Adj});
}

bool NoeudEN::EstPronomSujetOuThisThat() const {
  return EstPronomPersonnelSujet() || Est(this, {Mot::ThisPron, Mot::ThatPron, Mot::This, Mot::That});
}

bool NoeudEN::DansSAdj() const { return Est(this, {Chunk::B_ADJP, Chunk::I_ADJP}); }

bool NoeudEN::DansSN() const { return Est(this, {Chunk::B_NP, Chunk::I_NP}); }

bool NoeudEN::DansSP() const { return Est(this, {Chunk::B_PP, Chunk::I_PP}); }

bool NoeudEN::DebutSN() const { return Est(this, Chunk::B_NP); }

bool NoeudEN::EstSujetSelonRelation() const {
  return Est(this, {Relation::csubj, Relation::csubjpass, Relation::nsubj, Relation::nsubjpass});
}

bool NoeudEN::EstObjetDePreposition() const { return Est(this, {Relation::pcomp, Relation::pobj}); }

// Both sides of a coordination pass: in "cats and dogs", "dogs" holds the relation conj and "cats"
// has it as a child to its right.
bool NoeudEN::EstCoordonne() const {
  return Est(this, Relation::conj) || Fille(this, Relation::conj, SensRecherche::Droite);
}

}  // namespace parlix
