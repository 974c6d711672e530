/*
 * Supplies the explanations shown for capitals and two actions that capitalise a run of nodes or
 * the parts of one node. Fixed texts sit in a table, and the functions serve where the wording
 * depends on the candidate. Many of them quote the replacement, so the action that sets it must
 * have run first; others look at the node and its neighbours to choose a wording. Two small
 * builders give the messages a common level and group, and the registration function at the end
 * passes functions and table to the rule engine.
 */
#include "rules/library/capitals/capitals_messages.h"

#include "rules/engine/registry.h"
#include "rules/library/shared/capitals_in_titles.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"

namespace parlix {
namespace {

// In this table the level Possible goes with the group AlerteMajuscule, and Certain with
// Majuscule. The two compass-point entries have the same text and differ just in that pair, so a
// change of wording has to be made in both.
constexpr MessageFixe kMessages[] = {
    {"MsgAlerteMauvaiseCasseDansPointCardinal",
     u"Do not capitalize the names of compass points unless they denote a recognized political or cultural entity.",
     Niveau::Possible, CodeErreur::EN_LowerCase, Guide::Spell_CapitalProperNouns, Regroupement::AlerteMajuscule},
    {"MsgMajusculeDansSalutation",
     u"In letter writing, the first word of the complimentary close is usually capitalized.", Niveau::Certain,
     CodeErreur::EN_Capitalization, Guide::Bus_ComplimentaryClose, Regroupement::Majuscule},
    {"MsgMajusculeDansTitreDeFonction", u"Titles are usually capitalized when they are used before a name.",
     Niveau::Certain, CodeErreur::EN_Capitalization, Guide::Spell_CapitalPersonalNames, Regroupement::Majuscule},
    {"MsgMajusculeGrade",
     u"Some style guides recommend capitalizing the noun \vGgrade\vg when it’s followed by a number or a letter.",
     Niveau::Possible, CodeErreur::EN_UpperCase, Guide::Spell_CapitalIntro, Regroupement::AlerteMajuscule},
    {"MsgMauvaiseCasseDansDocument", u"The names of laws and official documents are usually capitalized.",
     Niveau::Certain, CodeErreur::EN_Capitalization, Guide::Spell_CapitalHistAndCulture, Regroupement::Majuscule},
    {"MsgMauvaiseCasseDansEvenement",
     u"The formal names of historical, cultural or sports events should be capitalized.", Niveau::Certain,
     CodeErreur::EN_Capitalization, Guide::Spell_CapitalHistAndCulture, Regroupement::Majuscule},
    {"MsgMauvaiseCasseDansExpression", u"This expression is not properly capitalized.", Niveau::Certain,
     CodeErreur::EN_Capitalization, Guide::Spell_CapitalIntro, Regroupement::Majuscule},
    {"MsgMauvaiseCasseDansFete", u"The names of holidays should be capitalized.", Niveau::Certain,
     CodeErreur::EN_Capitalization, Guide::Spell_CapitalProperNouns, Regroupement::Majuscule},
    {"MsgMauvaiseCasseDansInstitution", u"The names of institutions and organizations should be capitalized.",
     Niveau::Certain, CodeErreur::EN_Capitalization, Guide::Spell_CapitalProperNouns, Regroupement::Majuscule},
    {"MsgMauvaiseCasseDansLieu", u"The names of geographical locations and buildings should be capitalized.",
     Niveau::Certain, CodeErreur::EN_Capitalization, Guide::Spell_CapitalProperNouns, Regroupement::Majuscule},
    {"MsgMauvaiseCasseDansNomPropre",
     u"In proper nouns made of common nouns and qualifiers, all initial letters should be capitalized.",
     Niveau::Certain, CodeErreur::EN_Capitalization, Guide::Spell_CapitalProperNouns, Regroupement::Majuscule},
    {"MsgMauvaiseCasseDansPeriode", u"The names of historical and geological periods should be capitalized.",
     Niveau::Certain, CodeErreur::EN_Capitalization, Guide::Spell_CapitalHistAndCulture, Regroupement::Majuscule},
    {"MsgMauvaiseCasseDansPointCardinal",
     u"Do not capitalize the names of compass points unless they denote a recognized political or cultural entity.",
     Niveau::Certain, CodeErreur::EN_LowerCase, Guide::Spell_CapitalProperNouns, Regroupement::Majuscule},
    {"MsgMauvaiseCasseGod",
     u"The noun \vGgod\vg should be capitalized when it is used as the proper name of the god of a monotheistic "
     u"religion and not capitalized when it is used as a common noun.",
     Niveau::Certain, CodeErreur::EN_Capitalization, Guide::Spell_CapitalProperNouns, Regroupement::Majuscule},
    {"MsgMinDansSiecle", u"Millennia, centuries and decades should be written in lowercase letters.", Niveau::Certain,
     CodeErreur::EN_LowerCase, Guide::Spell_CapitalDayMonthYear, Regroupement::Majuscule},
    {"MsgMinusculeDansAppelDelettre",
     u"This word is usually written in lowercase letters in the salutation of a letter.", Niveau::Certain,
     CodeErreur::EN_LowerCase, Guide::Bus_Salutation, Regroupement::Majuscule},
    {"MsgMinusculeDansSalutation",
     u"In letter writing, only the first word of the complimentary close is usually capitalized.", Niveau::Certain,
     CodeErreur::EN_LowerCase, Guide::Bus_ComplimentaryClose, Regroupement::Majuscule},
    {"MsgMinusculeDansSurnom",
     u"When the article \vGthe\vg is part of a name or a nickname, it is usually written in lowercase letters.",
     Niveau::Certain, CodeErreur::EN_LowerCase, Guide::Spell_CapitalPersonalNames, Regroupement::Majuscule},
    {"MsgMinusculePourTitreDeFonction",
     u"Do not capitalize titles modified by a possessive or other type of adjective, or by an indefinite article.",
     Niveau::Certain, CodeErreur::EN_LowerCase, Guide::Spell_CapitalPersonalNames, Regroupement::Majuscule},
    {"MsgMinusculePrefixeSuffixe", u"Do not capitalize prefixes or suffixes added to proper nouns.", Niveau::Certain,
     CodeErreur::EN_LowerCase, Guide::Spell_CapitalProperNouns, Regroupement::Majuscule},
    {"MsgSuffixeOrdinalEnMinuscules", u"Ordinal suffixes should be written in lowercase letters.", Niveau::Certain,
     CodeErreur::EN_LowerCase, Guide::Typo_OtherNumerical, Regroupement::Majuscule},
};

// Level and group are fixed here, so a message that is only a possibility has to build its result
// by hand, as the compass-point alert below does.
Message Erreur(ChaineN texte, CodeErreur code, Guide guide) {
  return {std::move(texte), Niveau::Certain, code, guide, Regroupement::Majuscule};
}

// An ambiguous word counts too, even if its present tag is something else.
bool PeutEtreUnePreposition(const NoeudEN* n) { return Est(n, Categorie::Prep) || AmbiguAvec(n, Categorie::Prep); }

bool ResteEnMinusculesDansTitre(Vue mot) {
  // These three come first because they are short enough to pass the preposition test below, yet
  // they take a capital in titles.
  if (Parmi(mot, {u"out", u"off", u"up"})) return false;
  // The limit of three letters applies to prepositions only: "of" and "for" stay small, "with"
  // gets its capital. Coordinating conjunctions stay small at any length.
  return Parmi(mot, {u"a", u"the"}) || (mot.size() < 4 && EstMotDansDico(mot, Categorie::Prep)) ||
         EstMotDansDico(mot, Categorie::ConjCoord);
}

// Shared by the messages on words in mid-sentence. With no kind of word given, the sentence starts
// from the quoted word itself; with one, it reads "When the name of a season, such as" and then
// the word. The quoted word is the replacement, which should already be in lower case.
Message ConstruisMsgMinusculeMilieuPhrase(const CorrectionCandidate& c, Vue sorteDeMot, Guide guide) {
  const ChaineN mot = sorteDeMot.empty() ? Formate(u"\vG%s\vg", c.remplacement)
                                         : Formate(u"%s, such as \vG%s\vg,", sorteDeMot, c.remplacement);
  // The exception is fitted to the word. One that titles keep small takes a capital only as the
  // first or last word, while another may take it anywhere in a title. Proper nouns are mentioned
  // only if the word has such a reading.
  return Erreur(Formate(u"When %s appears in the middle of a sentence, it should be written in lowercase letters "
                        u"(unless it is %s of a title%s).",
                        mot, Vue(MotDevantCommencerParMinDansTitre(c.premier) ? u"the first or last word" : u"part"),
                        Vue(PeutEtre(c.premier, Categorie::NP) ? u" or a proper noun" : u"")),
                CodeErreur::EN_LowerCase, guide);
}

}  // namespace

// ---- Actions ----

bool MajusculisePremiereLettreDeChaqueNoeud(CorrectionCandidate& c) {
  // The text covers the whole candidate, and letters are changed in place. One character replaces
  // another, so the length is constant and the offsets worked out for later nodes still hold.
  ChaineN texte = c.DonneTexteNoeuds();
  // The loop includes the last node and stops once past it. With no last node it does not run, and
  // the text is left as it was.
  for (const NoeudEN* n = c.premier; n && c.dernier && !Precede(c.dernier, n); n = Suivant(n)) {
    // Only inner nodes may stay small: "ministry of education" gives "Ministry of Education", but
    // the same small word at either end is capitalised.
    if (n != c.premier && n != c.dernier && MotDevantCommencerParMinDansTitre(n)) continue;
    // A node can hold several words separated by spaces, and each of them gets its capital.
    for (Vue mot : Jetonise(MotDe(n), u' ', false)) {
      // Distance of the node from the candidate's start, plus distance of the word inside the
      // node. In "ministry of education" starting at 10, "education" starts at 22, hence index 12.
      // The second part relies on the pieces being views into the node's own text, not copies.
      const auto position = n->DonneDebut() - c.premier->DonneDebut() + (mot.data() - MotDe(n).data());
      texte[position] = UniCaractere::Majuscule(texte[position]);
    }
  }
  return c.Remplace(texte);
}

// Works on the first node only, for an expression stored as one node.
bool MajusculisePremiereLettreDeChaqueComposantPourTitre(CorrectionCandidate& c) {
  const std::vector<Vue> mots = Jetonise(c.DonneMotPremierNoeud(), u' ', false);
  ChaineN texte;
  for (Vue mot : mots) {
    if (!texte.empty()) texte += u' ';
    // A single word gets its capital whatever it is. In a longer expression the small words are
    // copied as typed: "up to date" gives "Up to Date", since "up" is exempt from the
    // short-preposition rule and "to" is not.
    texte += mots.size() > 1 && ResteEnMinusculesDansTitre(mot) ? ChaineN(mot) : AvecMajusculeInitiale(mot);
  }
  // An unchanged text returns false without touching the candidate, so no empty correction is
  // proposed.
  return texte != c.DonneMotPremierNoeud() && c.Remplace(texte);
}

// ---- Messages ----

Message MsgCommenceHabituellementParMin(const CorrectionCandidate& c) {
  return Erreur(Formate(u"The word \vG%s\vg is usually written in lowercase letters.", c.remplacement),
                CodeErreur::EN_LowerCase, Guide::LienDicoDef);
}

Message MsgMinDansExpression(const CorrectionCandidate& c) {
  return Erreur(Formate(u"In this expression, \vG%s\vg should be written in lowercase letters.", c.remplacement),
                CodeErreur::EN_LowerCase, Guide::LienDicoDef);
}

Message MsgMinusculeAbrev(const CorrectionCandidate& c) {
  return Erreur(Formate(u"The abbreviation \vG%s\vg is always written in lowercase letters, even if it appears at the "
                        u"beginning of a note.",
                        c.remplacement),
                CodeErreur::EN_LowerCase, Guide::Spell_CapitalHistAndCulture);
}

Message MsgMajusculeKinshipName(const CorrectionCandidate& c) {
  // Quotes the word as found in the text, unlike the messages above, which quote the replacement.
  return Erreur(Formate(u"Kinship names such as \vG%s\vg should be capitalized when they are followed by the name of a "
                        u"person or used alone without a determiner.",
                        c.DonneMotPremierNoeud()),
                CodeErreur::EN_UpperCase, Guide::Spell_CapitalPersonalNames);
}

Message MsgRiverMajApresNomSpecifique(const CorrectionCandidate& c) {
  // The name is the node recorded in the candidate if there is one, and otherwise the word just
  // before. For "Amazon river", the text quotes "river", lowered from the replacement, and
  // "Amazon".
  const NoeudEN* nom = c.DonneNoeud() ? c.DonneNoeud() : Precedent(c.premier);
  return Erreur(Formate(u"The word \vG%s\vg is usually capitalized when it follows a specific name like \vG%s\vg.",
                        EnMinuscules(c.remplacement), MotDe(nom)),
                CodeErreur::EN_Capitalization, Guide::Spell_CapitalProperNouns);
}

Message MsgMajusculeDansAppelDelettre(const CorrectionCandidate& c) {
  // A word before the first node means that the salutation has already begun, so the wording about
  // its first word would be wrong.
  return Erreur(Precedent(c.premier) ? u"This word is usually capitalized in the salutation of a letter."
                                     : u"In letter writing, the first word of the salutation is usually capitalized.",
                CodeErreur::EN_Capitalization, Guide::Bus_Salutation);
}

Message MsgMajusculeDansTitre(const CorrectionCandidate& c) {
  // General wording, kept if none of the cases below applies.
  ChaineN texte =
      u"In titles, words are usually capitalized (except for articles, coordinating conjunctions and short "
      u"prepositions that are in the middle of the title).";
  // Position is tested before the kind of word, because a first or last word is capitalised even
  // if it is a short preposition.
  if (!Precedent(c.premier) || !Suivant(c.dernier)) {
    texte = u"The first and last words of a title should be capitalized.";
  } else if (EstDebutDeSousTitre(c.premier)) {
    texte = u"The first word of a subtitle should be capitalized.";
  } else if ((ConjonctionCoordination(c.premier) || PeutEtreUnePreposition(c.premier)) &&
             c.premier->DonneLongueur() < 4) {
    // The general text says that short prepositions and conjunctions are exempt, which would
    // contradict a correction made on one of them. A word of up to three letters is therefore just
    // named.
    texte = Formate(u"The word \vG%s\vg should be capitalized in titles.", MotDe(c.premier));
  }
  return Erreur(texte, CodeErreur::EN_UpperCase, Guide::Spell_CapitalTitles);
}

Message MsgMinusculeDansTitre(const CorrectionCandidate& c) {
  // Conjunctions are the fallback when the word cannot be a preposition. The article test comes
  // last and overrides both, so "a" is called an article even if it has another reading.
  Vue sorte = PeutEtreUnePreposition(c.premier) ? u"prepositions" : u"coordinating conjunctions";
  if (AOuThe(c.premier)) sorte = u"articles";
  return Erreur(
      Formate(
          u"When %s such as \vG%s\vg appear in the middle of a title, they are usually written in lowercase letters.",
          sorte, c.remplacement),
      CodeErreur::EN_LowerCase, Guide::Spell_CapitalTitles);
}

Message MsgAlertePointCardinalDansNomDeLieu(const CorrectionCandidate& c) {
  ChaineN point = AvecMajusculeInitiale(c.DonneMotPremierNoeud());
  // Raises the letter after a hyphen: in "south-east" the hyphen is at 5, so index 6 gives
  // "South-East". Without a hyphen the sum is 0 and the step is skipped; a hyphen at the very end
  // fails the length test.
  if (const int second = Position(point, u"-") + 1; second > 0 && second < point.Longueur())
    point[second] = UniCaractere::Majuscule(point[second]);
  // Built without the helper because this is only a possibility: the text cannot tell whether the
  // place is a recognised entity, so the level and group are those of an alert.
  return {
      Formate(
          u"If \vG%s %s\vg is the name of a recognized political or cultural entity, you should capitalize \vG%s\vg.",
          point, c.DonneMotDeuxiemeNoeud(), point),
      Niveau::Possible, CodeErreur::EN_Capitalization, Guide::Spell_CapitalProperNouns, Regroupement::AlerteMajuscule};
}

Message MsgMinusculeMilieuPhrase(const CorrectionCandidate& c) {
  // One possible reading is enough, and the season is tried before the currency, so a word that
  // could be both is explained as a season.
  if (PeutEtre(c.premier, Propriete::Saison))
    return ConstruisMsgMinusculeMilieuPhrase(c, u"the name of a season", Guide::Spell_CapitalDayMonthYear);
  if (PeutEtre(c.premier, Propriete::Monnaie))
    return ConstruisMsgMinusculeMilieuPhrase(c, u"the name of a currency", Guide::Spell_CapitalProperNouns);
  // The empty kind makes the builder quote the word without a category.
  return ConstruisMsgMinusculeMilieuPhrase(c, {}, Guide::Spell_CapitalSentence);
}

Message MsgMinusculeMilieuPhrasePartieDoc(const CorrectionCandidate& c) {
  return ConstruisMsgMinusculeMilieuPhrase(c, u"a word referring to a minor subdivision of a document",
                                           Guide::Spell_CapitalHistAndCulture);
}

void EnregistreMessagesDeMajuscules(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, MajusculisePremiereLettreDeChaqueNoeud, MajusculisePremiereLettreDeChaqueComposantPourTitre,
             MsgCommenceHabituellementParMin, MsgMinDansExpression, MsgMinusculeAbrev, MsgMajusculeKinshipName,
             MsgRiverMajApresNomSpecifique, MsgMajusculeDansAppelDelettre, MsgMajusculeDansTitre, MsgMinusculeDansTitre,
             MsgAlertePointCardinalDansNomDeLieu, MsgMinusculeMilieuPhrase, MsgMinusculeMilieuPhrasePartieDoc);
  // The table goes in separately from the functions, so a new fixed message needs only a new entry
  // above.
  registre.Ajoute(kMessages);
}

}  // namespace parlix
