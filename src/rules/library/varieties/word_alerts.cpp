/*
 * Builds the messages for words that suit one sense and are doubtful in others, together with
 * conditions that test a node of the sentence. EnregistreAlertesDeMots hands both kinds of
 * function to the registry. Plain alerts are rows of a table, turned into functions by a template;
 * alerts whose text depends on the national variety, the inflection, the number of words or the
 * dictionary's field labels have functions of their own. Each message function takes a candidate,
 * works out its wording and ends in Alerte, which sets the level and the guide. No state is kept
 * here, but the variety is read from the current settings whenever a message is built.
 */
#include "rules/library/varieties/word_alerts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "dictionary/form.h"
#include "dictionary/inflections.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/capitals_in_titles.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "sentence/candidate.h"
#include "sentence/labels.h"
#include "sentence/predicates/queries.h"
#include "sentence/word_forms.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// An alert that names the word as written and, when it has one, the form to use instead, in the number of the word.
struct AlerteDeMot {
  // Key under which EnregistreAlertes adds the row's message to the registry.
  const char* nom;
  // The count of "%s" must agree with forme: one when forme is empty, two when it is filled,
  // because MsgAlerteDeMot chooses the number of arguments from forme and not from this text.
  Vue texte;  // "%s" for the word, and a second "%s" for the form to use
  // Empty when the text needs no inserted form, either because it spells the advice out itself
  // ("crack", "Delphic") or because it does not vary with the number of the word.
  Vue forme;
  Vue pluriel;  // empty when the form stays the same in the plural
  // Passed on unchanged to the message, unlike the codes of the domain alerts, which
  // DonneTexteAutresFormes can replace.
  CodeErreur code;
  // Besides grouping the alert, the value AlerteMajuscule makes MsgAlerteDeMot quote the word as
  // it was typed, so a row about capitals needs it for its text to make sense.
  Regroupement regroupement;
};

// A new row is registered without any other change, since the index sequence in EnregistreAlertes
// is sized from this array. The position of a row serves as the template argument of its message
// function and has no other meaning, so rows can be moved freely.
constexpr AlerteDeMot kAlertes[] = {
    {"MsgAlerteAffaire",
     u"The form %s is only used when speaking about a romantic relationship. Otherwise, it is preferable to use the "
     u"form \vG%s\vg.",
     u"affair", u"affairs", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteBlonde",
     u"The form %s is mostly used when speaking about a woman. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"blond", u"blonds", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteBrassart",
     u"The form %s is only used when speaking about the piece of armour. Otherwise, it is preferable to use the form "
     u"\vG%s\vg.",
     u"brassard", u"brassards", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteChanty",
     u"The form %s is only used when speaking about a sailing song. Otherwise, it is preferable to use the form "
     u"\vG%s\vg.",
     u"shanty", u"shanties", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteChequer",
     u"In British English, the form %s is only used when speaking about the game. Otherwise, it is preferable to use "
     u"the form \vG%s\vg.",
     u"checker", u"checkers", CodeErreur::EN_BritishSpelling, Regroupement::AlerteVarietesNationales},
    {"MsgAlerteChinquapin",
     u"The form %s is only used when speaking about the evergreen tree. Otherwise, it is preferable to use the form "
     u"\vG%s\vg.",
     u"chinkapin", u"chinkapins", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteCimmerianAvecMaj",
     u"The form %s (with a capital \vIC\vi) is only used when speaking about the Cimmerii. When referring to darkness, "
     u"write \vGcimmerian\vg (with a lowercase \vIc\vi).",
     u"", u"", CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule},
    {"MsgAlerteCimmerianAvecMin",
     u"The form %s (with a lowercase \vIc\vi) is only used when speaking about darkness. When referring to the "
     u"Cimmerii, write \vGCimmerian\vg (with a capital \vIC\vi).",
     u"", u"", CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule},
    {"MsgAlerteConfidante",
     u"The form %s is only used when the confidant is a woman. If it’s a man or if the gender is irrelevant, use "
     u"\vG%s\vg.",
     u"confidant", u"confidants", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteCraic",
     u"The form %s is only used when speaking about a good time. Otherwise, it is preferable to use the form "
     u"\vGcrack\vg.",
     u"", u"", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteCreole",
     u"The form %s (with a capital \vIC\vi) is only used when speaking about the ethnic group. Otherwise, it is "
     u"preferable to use the form \vG%s\vg (with a lowercase \vIc\vi).",
     u"creole", u"creoles", CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule},
    {"MsgAlerteCuban",
     u"The form %s (with a capital \vIC\vi) is only used when speaking about a native or a resident of Cuba. The form "
     u"\vGcuban\vg (with a lowercase \vIc\vi) refers to the cigar.",
     u"", u"", CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule},
    {"MsgAlerteCurb",
     u"In British English, the form %s is only used when speaking about a limitation. When referring to the edge of a "
     u"sidewalk, it is preferable to use the form \vG%s\vg.",
     u"kerb", u"kerbs", CodeErreur::EN_BritishSpelling, Regroupement::AlerteVarietesNationales},
    {"MsgAlerteDelphic",
     u"The form %s (with a lowercase \vId\vi) is only used in the sense of \vIcryptic\vi. Otherwise, it is preferable "
     u"to use the form \vGDelphic\vg (with a capital \vID\vi).",
     u"", u"", CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule},
    {"MsgAlerteDrachm",
     u"The form %s is only used when speaking about the unit of volume or weight. Otherwise, it is preferable to use "
     u"the form \vG%s\vg.",
     u"dram", u"drams", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteFirepot",
     u"The form %s is only used when speaking about a furnace. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"firepot", u"firepots", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteFishNet",
     u"The form %s (in two words) is only used when speaking about a net used to fish. Otherwise, it is preferable to "
     u"use the form \vG%s\vg (in one word).",
     u"fishnet", u"fishnets", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteGibe",
     u"The form %s is only used in the sense of \vIto tease\vi. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"jibe", u"jibes", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteGramme",
     u"The form %s is only used when speaking about the unit of mass. Otherwise, it is preferable to use the form "
     u"\vG%s\vg.",
     u"gram", u"", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteGuimpGymp",
     u"The form %s is only used when speaking about the material. Otherwise, it is preferable to use the form "
     u"\vG%s\vg.",
     u"gimp", u"gimps", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteGulley",
     u"The form %s is only used when speaking about a ravine. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"gully", u"gullies", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteInBuilt",
     u"The form %s is only used when meaning “built-in”. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"inbuilt", u"", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteKerb",
     u"The form %s is only used when speaking about the edge of a sidewalk. Otherwise, it is preferable to use the "
     u"form \vG%s\vg.",
     u"curb", u"curbs", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteKillock",
     u"The form %s is only used when speaking about an anchor. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"killick", u"killicks", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteKist",
     u"In British and in North-American English, the form %s is only used when speaking about a coffin. Otherwise, it "
     u"is preferable to use the form \vG%s\vg.",
     u"cist", u"cists", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteKlick",
     u"In Canadian English, the form %s is only used when speaking about kilometres. Otherwise, it is preferable to "
     u"use the form \vG%s\vg.",
     u"click", u"clicks", CodeErreur::EN_CanadianSpelling, Regroupement::AlerteVarietesNationales},
    {"MsgAlerteKrona",
     u"The form %s is only used when speaking about the Icelandic currency. Otherwise, it is preferable to use the "
     u"form \vG%s\vg.",
     u"krona", u"kronor", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteLadyFinger",
     u"The form %s (in two words) is only used when speaking about the banana. Otherwise, it is preferable to use the "
     u"form \vG%s\vg (in one word).",
     u"ladyfinger", u"ladyfingers", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteLea",
     u"The form %s is only used when speaking about a grassland. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"ley", u"leys", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteMandarine",
     u"The form %s is only used when speaking about the fruit or the tree. Otherwise, it is preferable to use the form "
     u"\vG%s\vg.",
     u"mandarin", u"mandarins", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteMicky",
     u"The form %s is only used when speaking about a young bull. Otherwise, it is preferable to use the form "
     u"\vG%s\vg.",
     u"mickey", u"mickeys", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteMouthPiece",
     u"The form %s (in two words) is only used when speaking about mouth protection. Otherwise, it is preferable to "
     u"use the form \vG%s\vg (in one word).",
     u"mouthpiece", u"mouthpieces", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteNazi",
     u"The form %s (with a lowercase \vIn\vi) is only used in the sense of \vIauthoritarian\vi. Otherwise, it is "
     u"preferable to use the form \vG%s\vg (with a capital \vIN\vi).",
     u"Nazi", u"Nazis", CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule},
    {"MsgAlerteNomWrack",
     u"The form %s is only used in the sense of \vIpain\vi. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"rack", u"racks", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteOxTongue",
     u"The form %s is only used when speaking about the plant. Otherwise, it is preferable to use the form \vG%s\vg "
     u"(in two words).",
     u"ox tongue", u"ox tongues", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlertePacha",
     u"The form %s is only used when speaking about Ottoman officers. Otherwise, it is preferable to use the form "
     u"\vG%s\vg.",
     u"pasha", u"pashas", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlertePaedology",
     u"The form %s is only used when speaking about child development. Otherwise, it is preferable to use the form "
     u"\vGpedology\vg.",
     u"", u"", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlertePlatonic",
     u"The form %s (with a capital \vIP\vi) is only used when relating to the philosopher Plato. Otherwise, it is "
     u"preferable to use the form \vGplatonic\vg (with a lowercase \vIp\vi).",
     u"", u"", CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule},
    {"MsgAlertePouffe",
     u"The form %s is only used when speaking about a footstool. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"pouf", u"poufs", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlertePremiss",
     u"In British English, the form %s is only used when speaking about a statement. Otherwise, it is preferable to "
     u"use the form \vG%s\vg.",
     u"premise", u"premises", CodeErreur::EN_BritishSpelling, Regroupement::AlerteVarietesNationales},
    {"MsgAlerteRacquet",
     u"The form %s is only used in the domain of sport. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"racket", u"rackets", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteSkeanSkeane",
     u"The form %s is only used when speaking about a string. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"skein", u"skeins", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteSnowSlide",
     u"The form %s (in two words) is only used when speaking about a slide made of snow. Otherwise, it is preferable "
     u"to use the form \vG%s\vg (in one word).",
     u"snowslide", u"snowslides", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteSnowslide",
     u"The form %s (in one word) is only used when speaking about an avalanche. Otherwise, it is preferable to use the "
     u"form \vG%s\vg (in two words).",
     u"snow slide", u"snow slides", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteTopee",
     u"The form %s is only used when speaking about the hat. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"topi", u"topis", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteTuque",
     u"The form %s is only used when speaking about a wool hat. Otherwise, it is preferable to use the form \vG%s\vg.",
     u"toque", u"toques", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteVodou",
     u"The form %s is only used when speaking about the Haiti religion. Otherwise, it is preferable to use the form "
     u"\vG%s\vg.",
     u"voodoo", u"voodoos", CodeErreur::EN_Spelling, Regroupement::AlerteGraphie},
    {"MsgAlerteWeb",
     u"The form %s (with a capital \vIW\vi) is only used when speaking about the Internet. Otherwise, it is preferable "
     u"to use the form \vGweb\vg (with a lowercase \vIw\vi).",
     u"", u"", CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule},
};

// Common end of the alerts: they all share the level Possible and the guide LienDicoDef, so a
// change here reaches every message of the file. The text is taken by value and moved into the
// result.
Message Alerte(ChaineN texte, CodeErreur code, Regroupement regroupement) {
  return {std::move(texte), Niveau::Possible, code, Guide::LienDicoDef, regroupement};
}

// A form of two words takes its number from the last: "fire pots".
bool AuPluriel(const CorrectionCandidate& c) {
  // The first node stands in when the candidate has no last one. With neither, the answer is false
  // and the callers use the singular. In "fire pots" the last node is "pots", a plural, so the
  // form proposed is "firepots"; asking "fire" would give the singular.
  const NoeudEN* nombre = c.dernier ? c.dernier : c.premier;
  return nombre && nombre->DonneNoFlexionSelonTag() == Flexion::Pluriel;
}

// One function is instantiated for each row, because the registry is given a plain function
// pointer, which has no room for a row number. The index is therefore part of the type of the
// instance and is fixed when compiling.
template <std::size_t I>
Message MsgAlerteDeMot(const CorrectionCandidate& c) {
  const AlerteDeMot& alerte = kAlertes[I];
  // Where the capital is the subject of the alert, the word must appear as written; the ordinary
  // description could show the dictionary's capitals and contradict the text.
  const ChaineN mots =
      alerte.regroupement == Regroupement::AlerteMajuscule ? DecrisNoeudsTelsQuEcrits(c) : c.DecrisNoeuds();
  // A row without forme is formatted with the word alone. Otherwise the plural is used only if the
  // word is plural and the row has one: "lady fingers" gives "ladyfingers", while a plural of
  // "gramme" still gives "gram" because its pluriel is empty.
  const ChaineN texte =
      alerte.forme.empty()
          ? Formate(alerte.texte, mots)
          : Formate(alerte.texte, mots, AuPluriel(c) && !alerte.pluriel.empty() ? alerte.pluriel : alerte.forme);
  return Alerte(texte, alerte.code, alerte.regroupement);
}

// The fold over the comma operator calls Ajoute once per index, from the first row to the last.
// The index_sequence parameter has no name because it serves only to deduce I.
template <std::size_t... I>
void EnregistreAlertes(RegistreFonctionsRegles& registre, std::index_sequence<I...>) {
  (registre.Ajoute(kAlertes[I].nom, &MsgAlerteDeMot<I>), ...);
}

// The variety of the settings, whether or not spelling is corrected to it.
VarieteNationale VarieteReglee() { return ReglagesCourants().Variete(); }

// The settings are tested for Canadian alone, and any other variety gets the British wording and
// code. The same boolean decides both, so the text and the error code cannot disagree.
Message MsgAlerteMeter(const CorrectionCandidate& c) {
  const bool canadien = VarieteReglee() == VarieteNationale::Canadienne;
  return Alerte(Formate(u"In %s spelling, the form %s is only used when speaking about a measuring device. "
                        u"Otherwise, it is preferable to use the form \vG%s\vg.",
                        canadien ? u"Canadian" : u"British", c.DecrisNoeuds(), AuPluriel(c) ? u"metres" : u"metre"),
                canadien ? CodeErreur::EN_CanadianSpelling : CodeErreur::EN_BritishSpelling,
                Regroupement::AlerteVarietesNationales);
}

// Two words can reach this point in two ways: as one node whose word contains a space, or as a
// candidate that runs from one node to a different one. A missing last node counts as a single
// node. A hyphen inside one node does not make two words.
bool EnDeuxMots(const CorrectionCandidate& c) {
  return ChaineN(MotDe(c.premier)).Contient(u' ') || (c.dernier && c.dernier != c.premier);
}

// Oxford counts as British here, so the alerts that call this need no case for it. Those alerts
// take a false answer to mean Canadian, American included.
bool Britannique() {
  return VarieteReglee() == VarieteNationale::Britannique || VarieteReglee() == VarieteNationale::Oxford;
}

// There are two wordings, American and Canadian, and a setting that is not American falls to the
// Canadian one. The number of the word selects "fuses" or "fuse".
Message MsgAlerteFuze(const CorrectionCandidate& c) {
  const bool americain = VarieteReglee() == VarieteNationale::Americaine;
  return Alerte(Formate(u"In %s English, the form %s is only used when speaking about bombs. Otherwise, it is "
                        u"preferable to use the form \vG%s\vg.",
                        americain ? u"American" : u"Canadian", c.DecrisNoeuds(), AuPluriel(c) ? u"fuses" : u"fuse"),
                americain ? CodeErreur::EN_AmericanSpelling : CodeErreur::EN_CanadianSpelling,
                Regroupement::AlerteVarietesNationales);
}

// The name of the variety and the error code both come from Britannique(), so they change
// together. If one of the calls is altered, the other must follow, or a text about British English
// would carry the Canadian code.
Message MsgAlertePedlar(const CorrectionCandidate& c) {
  return Alerte(
      Formate(u"In %s English, the form %s is only used when speaking about a travelling tradesperson. "
              u"Otherwise, it is preferable to use the form \vG%s\vg.",
              Britannique() ? u"British" : u"Canadian", c.DecrisNoeuds(), AuPluriel(c) ? u"peddlers" : u"peddler"),
      Britannique() ? CodeErreur::EN_BritishSpelling : CodeErreur::EN_CanadianSpelling,
      Regroupement::AlerteVarietesNationales);
}

// The proposed form is written into the text, so the number of the word is not consulted, unlike
// in MsgAlertePedlar.
Message MsgAlertePedology(const CorrectionCandidate& c) {
  return Alerte(Formate(u"In %s English, the form %s is only used when speaking about the study of soil. Otherwise, "
                        u"it is preferable to use the form \vGpaedology\vg.",
                        Britannique() ? u"British" : u"Canadian", c.DecrisNoeuds()),
                Britannique() ? CodeErreur::EN_BritishSpelling : CodeErreur::EN_CanadianSpelling,
                Regroupement::AlerteVarietesNationales);
}

// This alert asks VarieteNationaleEnVigueur, where the other alerts that depend on the variety ask
// VarieteReglee. Only the wording changes with the answer, Canadian adding the small bag to the
// senses; the code and the group stay those of a plain spelling alert.
Message MsgAlerteCaddie(const CorrectionCandidate& c) {
  const bool canadien = VarieteNationaleEnVigueur() == VarieteNationale::Canadienne;
  return Alerte(Formate(canadien ? u"In Canadian English, the form %s is only used when speaking about a small bag or "
                                   u"a golfer's helper. Otherwise, it is preferable to use the form \vGcaddy\vg."
                                 : u"The form %s is only used when speaking about a golfer's helper. Otherwise, it is "
                                   u"preferable to use the form \vGcaddy\vg.",
                        c.DecrisNoeuds()),
                CodeErreur::EN_Spelling, Regroupement::AlerteGraphie);
}

// Serves both spellings, each one proposing the other, and the sense quoted turns with them. "baby
// dolls" is in two words and plural, so it is said to be for a doll and the form proposed is
// "babydolls"; "babydoll" is said to be for a nightdress and gets "baby doll".
Message MsgAlerteBabydoll(const CorrectionCandidate& c) {
  const bool espace = EnDeuxMots(c);
  // The plural is made by adding "s" to the end, which holds for both spellings because "doll"
  // comes last in each.
  const ChaineN forme = Joins({espace ? u"babydoll" : u"baby doll", AuPluriel(c) ? u"s" : u""});
  return Alerte(
      Formate(u"The form %s is only used when speaking about %s. Otherwise, it is preferable to use the "
              u"form \vG%s\vg.",
              c.DecrisNoeuds(), espace ? u"a doll or when using it as a term of endearment" : u"a nightdress", forme),
      CodeErreur::EN_Spelling, Regroupement::AlerteGraphie);
}

// One function for the dog and for the relish: the spelling in two words gets the text about dogs,
// and a single node without a space gets the text about the relish. Both texts have exactly one
// "%s", as they share the argument that follows.
Message MsgAlerteChowchow(const CorrectionCandidate& c) {
  return Alerte(Formate(EnDeuxMots(c) ? u"The form %s is only used when speaking about dogs. Otherwise, it is "
                                        u"preferable to use the form \vGchowchow\vg, \vGchow-chow\vg or \vGchow "
                                        u"chow\vg ."
                                      : u"The form %s is only used when speaking about the relish or the Chinese "
                                        u"preserve. Otherwise, it is preferable to use the form \vGchow chow\vg or "
                                        u"\vGChow Chow\vg.",
                        c.DecrisNoeuds()),
                CodeErreur::EN_Spelling, Regroupement::AlerteGraphie);
}

// A verb has more forms than the singular and plural of AuPluriel, so the replacement follows the
// inflection of the first node: "wracking" gives "racking" and "wracks" gives "racks".
Message MsgAlerteVerbeWrack(const CorrectionCandidate& c) {
  Vue forme = u"rack";
  // Without a first node the base form is assumed, and the default branch then leaves "rack" in
  // place.
  switch (c.premier ? c.premier->DonneNoFlexionSelonTag() : Flexion::Base) {
    case Flexion::ParticipePresent:
      forme = u"racking";
      break;
    // The past tense and the past participle are spelt alike, so they share one result: "wracked"
    // gives "racked" in both uses.
    case Flexion::ParticipePasse:
    case Flexion::Passe:
      forme = u"racked";
      break;
    case Flexion::TroisiemeSing:
      forme = u"racks";
      break;
    default:
      break;
  }
  return Alerte(Formate(u"The form %s is only used in the sense of \vIto cause pain\vi. Otherwise, it is preferable "
                        u"to use the form \vG%s\vg.",
                        c.DecrisNoeuds(), forme),
                CodeErreur::EN_Spelling, Regroupement::AlerteGraphie);
}

// The text does not quote the word, so the candidate is used only to choose the code. "Mac OS" in
// two words differs from "macOS" by more than its capitals and is a spelling error, while "MacOS"
// is one of capitals. The group is that of capitals in both cases.
Message MsgAlerteMacOS(const CorrectionCandidate& c) {
  const bool enDeuxMots = EnDeuxMots(c);
  return Alerte(
      u"The current spelling is \vGmacOS\vg, especially when referring to version 10.12 (macOS Sierra) or "
      u"later.",
      enDeuxMots ? CodeErreur::EN_Spelling : CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule);
}

// The proposal is made from the word itself with its first letter raised, which keeps the ending
// without a table of inflections: "romanised" gives "Romanised" and "romanising" gives
// "Romanising".
Message MsgAlerteRomaniseMin(const CorrectionCandidate& c) {
  return Alerte(Formate(u"%s is spelt with a lowercase \vIr\vi only in the field of linguistics. Otherwise, it is "
                        u"preferable to spell it with a capital \vIR\vi (\vG%s\vg).",
                        c.DecrisNoeuds(true), AvecMajusculeInitiale(ChaineN(MotDe(c.premier)))),
                CodeErreur::EN_Capitalization, Regroupement::AlerteMajuscule);
}

// The capitals are what the alert is about: "CC", not the dictionary's "cc".
Message MsgAlerteCc(const CorrectionCandidate& c) {
  // The group is AlerteGraphie, so the choice that MsgAlerteDeMot bases on AlerteMajuscule would
  // not select the form as written. It is asked for directly here.
  return Alerte(Formate(u"The form %s is only used as an abbreviation of \vIcarbon copy\vi. Otherwise, it is "
                        u"preferable to use the form \vGcc\vg.",
                        DecrisNoeudsTelsQuEcrits(c)),
                CodeErreur::EN_Spelling, Regroupement::AlerteGraphie);
}

// Works as a pair with MsgAlerteByeline: each proposes the two spellings other than its own among
// "byline", "by-line" and "byeline". Both proposals take the number of the word, so a plural
// yields "bylines" or "byelines".
Message MsgAlerteByLine(const CorrectionCandidate& c) {
  return Alerte(
      Formate(u"The form %s is only used when speaking about the text line. Otherwise, it is preferable to "
              u"use the form \vG%s\vg or \vG%s\vg.",
              c.DecrisNoeuds(), AuPluriel(c) ? u"bylines" : u"byline", AuPluriel(c) ? u"byelines" : u"byeline"),
      CodeErreur::EN_Spelling, Regroupement::AlerteGraphie);
}

Message MsgAlerteByeline(const CorrectionCandidate& c) {
  return Alerte(
      Formate(u"The form %s is only used when speaking about the goal line on the soccer field. Otherwise, "
              u"it is preferable to use the form \vG%s\vg or \vG%s\vg.",
              c.DecrisNoeuds(), AuPluriel(c) ? u"bylines" : u"byline", AuPluriel(c) ? u"by-lines" : u"by-line"),
      CodeErreur::EN_Spelling, Regroupement::AlerteGraphie);
}

// The marks \vG and \vg are inside the argument and not around the "%s" as elsewhere, because the
// singular offers two forms with a plain "or" between them, while the plural offers just
// "whizzes".
Message MsgAlerteWiz(const CorrectionCandidate& c) {
  return Alerte(Formate(u"The form %s is only used when speaking about an expert. Otherwise, it is preferable to use "
                        u"the form %s.",
                        c.DecrisNoeuds(), AuPluriel(c) ? u"\vGwhizzes\vg" : u"\vGwhiz\vg or \vGwhizz\vg"),
                CodeErreur::EN_Spelling, Regroupement::AlerteGraphie);
}

// "another form", "the form colour", "one of the following forms: a, b or c". A single other form that differs by its
// capitals alone makes the alert one of capitals.
ChaineN DonneTexteAutresFormes(const std::vector<ChaineN>& textes, Vue lemme, CodeErreur& code,
                               Regroupement& regroupement) {
  // With no other spelling to name, this wording still completes the callers' sentence: "it is
  // preferable to use another form".
  if (textes.empty()) return ChaineN(u"another form");
  if (textes.size() == 1) {
    // The comparison ignores case, so equality means that nothing but the capitals can differ, as
    // with "Alpine" and "alpine". The two reference parameters are written in this case alone;
    // otherwise the caller's values stand.
    if (textes.front().Egal(lemme, Malgray::Casse)) {
      code = CodeErreur::EN_Capitalization;
      regroupement = Regroupement::AlerteMajuscule;
    }
    // The marks around the form are added here because the texts of the callers have a bare "%s"
    // at this place, which must also accept the unmarked "another form".
    return Joins({u"the form \vG", textes.front(), u"\vg"});
  }
  ChaineN texte(u"one of the following forms: ");
  for (std::size_t i = 0; i < textes.size(); ++i) {
    // The last item is preceded by " or " and those between by a comma. With three forms, the
    // second gets ", " and the third " or ", giving "a, b or c"; with two, the second is already
    // the last, giving "a or b".
    if (i > 0) texte += i + 1 == textes.size() ? Vue(u" or ") : Vue(u", ");
    texte += Joins({u"\vG", textes[i], u"\vg"});
  }
  return texte;
}

// The field labels of the spelling that the first node has, and the text that names the other spellings.
struct DomaineEtAutresFormes {
  // Follows "is only used" in the message, so it has to read as the end of that clause.
  ChaineN domaines;
  // Follows "it is preferable to use" in the message, and so includes its own article or
  // introduction.
  ChaineN autres;
};

// The code and the group come in with the caller's defaults and may go out changed to those of a
// capitals alert. A caller must therefore set them before this call and build its message after
// it.
DomaineEtAutresFormes DonneDomaineEtAutresFormes(const CorrectionCandidate& c, CodeErreur& code,
                                                 Regroupement& regroupement) {
  const ChaineN lemme = DonneLemmeSansCasseDePosition(c.premier);
  // A candidate without a first node is treated as a base form, as in MsgAlerteVerbeWrack.
  const Flexion flexion = c.premier ? c.premier->DonneNoFlexionSelonTag() : Flexion::Base;
  std::vector<Marque> marques;
  std::vector<ChaineN> textes;
  // One call fills both lists: the labels go to the description of the fields, and the texts to
  // the sentence that names the other spellings.
  DonneMarquesDomaineEtVariantes(marques, textes, c.premier, lemme, flexion);
  return {DonneListeDescriptionsMarques(marques), DonneTexteAutresFormes(textes, lemme, code, regroupement)};
}

Message MsgAlerteVarianteDomaine(const CorrectionCandidate& c) {
  CodeErreur code = CodeErreur::EN_Spelling;
  Regroupement regroupement = Regroupement::AlerteGraphie;
  // Kept as a statement of its own because it can change code and regroupement. Inside the call to
  // Alerte, the order in which arguments are evaluated is not fixed, and the old values could be
  // read.
  const DomaineEtAutresFormes textes = DonneDomaineEtAutresFormes(c, code, regroupement);
  return Alerte(Formate(u"The form %s is only used %s. Otherwise, it is preferable to use %s.", c.DecrisNoeuds(),
                        textes.domaines, textes.autres),
                code, regroupement);
}

// British is the starting value and covers Oxford as well, with Canadian and American replacing
// it. If the sole other spelling differs only by its capitals, the regional code and group give
// way to those of capitals, but the text still names the variety.
Message MsgAlerteVarianteDomaineOrthoRegionale(const CorrectionCandidate& c) {
  Vue variete = u"British";
  CodeErreur code = CodeErreur::EN_BritishSpelling;
  if (VarieteReglee() == VarieteNationale::Canadienne) {
    variete = u"Canadian";
    code = CodeErreur::EN_CanadianSpelling;
  } else if (VarieteReglee() == VarieteNationale::Americaine) {
    variete = u"American";
    code = CodeErreur::EN_AmericanSpelling;
  }
  Regroupement regroupement = Regroupement::AlerteVarietesNationales;
  const DomaineEtAutresFormes textes = DonneDomaineEtAutresFormes(c, code, regroupement);
  return Alerte(Formate(u"In %s English, the form %s is only used %s. Otherwise, it is preferable to use %s.", variete,
                        c.DecrisNoeuds(), textes.domaines, textes.autres),
                code, regroupement);
}

// ---- Conditions ----

bool DebutOuTitre(const NoeudEN* n) { return n && (DansTitreOuInstitutionOuEvt(n) || DebutPhraseOuSegment(n)); }

// At the start of a sentence or in a title, a capital may be due to the position and says nothing
// about the sense of the word, so such nodes are excluded. The next condition does the same for
// nouns.
bool AdjPasDansTitreOuInstitutionOuEvt(const NoeudEN* n) { return n && (Adj(n) && !DebutOuTitre(n)); }
bool NomPasDansTitreOuInstitutionOuEvt(const NoeudEN* n) { return n && (Nom(n) && !DebutOuTitre(n)); }

// "the meter", "a parking meter", "gas-meter"
bool MeterInstrument(const NoeudEN* n) {
  // The null test comes first because Precedent is called on the node straight after it.
  if (!n) return false;
  const NoeudEN* avant = Precedent(n);
  if (!Est(n, {u"meter", u"meters"}) || !avant) return false;
  // What precedes the word decides: an article, a possessive, "that", "this" or a noun points to
  // the device. In "gas-meter" the node before is the hyphen, so the test goes one step further
  // back and finds the noun "gas". A word with nothing before it has already been rejected.
  return AOuThe(avant) || DeterminantPossessif(avant) || Est(avant, {Mot::That, Mot::This}) || avant->EstTagNN() ||
         (avant->EstTraitDUnion() && Precedent(avant) && Precedent(avant)->EstTagNN());
}

// The complement of MeterInstrument within Mot::Meter, not a test of its own for the unit of
// length. It is therefore also true when the word opens the sentence and has no neighbour to judge
// by.
bool MeterNomPasInstrument(const NoeudEN* n) { return n && (Est(n, Mot::Meter) && !MeterInstrument(n)); }

// The word is lowered before the comparison, so "Gibe" and "gibe" both pass, and lettre must be
// given in lowercase. The node is dereferenced without a test; callers check it first.
bool CommenceParLaLettre(const NoeudEN* n, Vue lettre) { return EnMinuscules(n->DonneMot()).CommencePar(lettre); }

// The first letter is tested on the word as written, since the Mot alone is not relied on to tell
// the spelling. The same holds for the "w" of the next condition.
bool VerbeGibe(const NoeudEN* n) { return n && (Est(n, Mot::Gibe) && CommenceParLaLettre(n, u"g")); }
bool VerbeWrack(const NoeudEN* n) { return n && (Est(n, Mot::Wrack) && CommenceParLaLettre(n, u"w")); }

// One Mot covers the spellings in "s" and in "z", as the conditions below show by passing the same
// Mot with two lemmas, so the lemma decides between them. Case is ignored here, which leaves
// capitals to EstEnMinuscules. The node must not be null.
bool DeLemme(const NoeudEN* n, Mot mot, Vue lemme) {
  return Est(n, mot) && n->DonneLemme().Egal(lemme, Malgray::Casse);
}
// Tests the case class of the word as a whole, so "romanisation" is meant to pass and
// "Romanisation" is not.
bool EstEnMinuscules(const NoeudEN* n) { return n && Est(n, ClasseCasse::Minuscules); }

bool NomRomanisation(const NoeudEN* n) { return n && DeLemme(n, Mot::Romanisation, u"romanisation"); }
bool NomRomanization(const NoeudEN* n) { return n && DeLemme(n, Mot::Romanisation, u"romanization"); }
bool VerbeRomanise(const NoeudEN* n) { return n && DeLemme(n, Mot::Romanise, u"romanise"); }
bool VerbeRomanize(const NoeudEN* n) { return n && DeLemme(n, Mot::Romanise, u"romanize"); }
// This condition and the three after it narrow the ones above to lowercase words. They reuse them,
// so a change to a lemma there applies here too.
bool NomRomanisationAvecUneMinuscule(const NoeudEN* n) { return n && (NomRomanisation(n) && EstEnMinuscules(n)); }
bool NomRomanizationAvecUneMinuscule(const NoeudEN* n) { return n && (NomRomanization(n) && EstEnMinuscules(n)); }
bool VerbeRomaniseAvecUneMinuscule(const NoeudEN* n) { return n && (VerbeRomanise(n) && EstEnMinuscules(n)); }
bool VerbeRomanizeAvecUneMinuscule(const NoeudEN* n) { return n && (VerbeRomanize(n) && EstEnMinuscules(n)); }

}  // namespace

// Gives DebutOuTitre external linkage, as the function itself sits in the unnamed namespace and
// cannot be called from other translation units.
bool DansTitreOuInstitutionOuEvtOuDebutPhrase(const NoeudEN* n) { return n && DebutOuTitre(n); }

ChaineN DecrisNoeudsTelsQuEcrits(const CorrectionCandidate& c) {
  // The dictionary form is looked up only when the candidate is a single node. Several nodes, or a
  // missing first or last one, leave an empty reading, and the function falls back on
  // DecrisNoeuds. The reference is valid to the end of the function even when it is bound to a
  // temporary.
  const Lecture& forme = c.premier && c.premier == c.dernier ? c.premier->DonneInfoFormeChoisie() : Lecture();
  // The typed word replaces the description only if it differs from the dictionary form under this
  // comparison: a typed "CC" with the form "cc" is shown as "CC".
  if (forme && !Egal(forme->DonneForme(), c.premier->DonneMot(), Malgray::Variante)) return EnGras(MotDe(c.premier));
  return c.DecrisNoeuds();
}

// A spelling that the dictionary gives a field of its own: "indorsement" in law, "kerosine" in chemistry. The words of
// the first list are tested everywhere, those of the second outside titles and names of bodies ("the Nonconformist
// chapels" of a heading).
bool VarianteAvecUneMarqueDeDomaine(const NoeudEN* n) {
  // Nodes not marked as variants to verify leave at once, before the lists and the dictionary are
  // consulted.
  if (!n || !n->EstVarianteAVerifier()) return false;
  constexpr Mot kPartout[] = {Mot::Gabardine,  Mot::Chimaera,    Mot::Catharsis, Mot::Hyalin,
                              Mot::Kerosene,   Mot::Endorsement, Mot::Inure,     Mot::Burr,
                              Mot::Ragamuffin, Mot::Selector,    Mot::Sambar};
  constexpr Mot kHorsTitres[] = {Mot::NonconformistNoun, Mot::Nonconformist, Mot::Alpine,
                                 Mot::Paternoster,       Mot::Fascist,       Mot::Ottoman,
                                 Mot::Delphic,           Mot::Hermetic,      Mot::Roman};
  // Words of the first list skip the whole block below, title test included. "Endorsement" in a
  // heading can still qualify, while "Alpine" in the same place cannot, and a word in neither list
  // is refused.
  const bool partout = std::ranges::any_of(kPartout, [n](Mot mot) { return Est(n, mot); });
  if (!partout) {
    if (!std::ranges::any_of(kHorsTitres, [n](Mot mot) { return Est(n, mot); })) return false;
    // "the Ottoman Empire"
    if (Est(n, Mot::Ottoman) && Est(Suivant(n), Mot::Empire)) return false;
    // Comes after the membership test, so it applies to words of the second list alone. The start
    // of a sentence is not excluded here, unlike in DebutOuTitre; its capital is dealt with on the
    // lemma further down.
    if (DansTitreOuInstitutionOuEvt(n)) return false;
  }
  const Lecture& forme = n->DonneInfoFormeChoisie();
  const auto structure = forme ? forme->DonneStructureFlexionsVariantes() : nullptr;
  // Covers both a node without a chosen form and a form without variants: in either case there are
  // no labels to examine.
  if (!structure) return false;
  ChaineN lemme = n->DonneLemme();
  // The comparison with the variants is exact as to case, so a capital owed to the position in the
  // sentence has to go first. "Kerosine" at the start of a sentence must become "kerosine" to
  // match its entry. Other capitals are kept, as they can distinguish two variants.
  if (Est(n, {ClasseCasse::InitialePhrase, ClasseCasse::MajusculesPhrase})) lemme = EnMinuscules(lemme);
  return std::ranges::any_of(structure->variantes, [&](const StructureVarianteAnglais& variante) {
    // Both conditions must hold for the same variant. A field label on another spelling of the
    // word does not count, because the alert is about the spelling that was used.
    return Vue(variante.texte) == Vue(lemme) && std::ranges::any_of(variante.marques, EstMarqueDomaine);
  });
}

// Rows of kAlertes are picked up by the first call, but a message or condition with a function of
// its own is registered only if it is named in one of the lists below. A new function must be
// added there by hand.
void EnregistreAlertesDeMots(RegistreFonctionsRegles& registre) {
  EnregistreAlertes(registre, std::make_index_sequence<std::size(kAlertes)>());
  ENREGISTRE(registre, MsgAlerteMeter, MsgAlerteVerbeWrack, MsgAlerteMacOS, MsgAlerteRomaniseMin, MsgAlerteFuze,
             MsgAlertePedlar, MsgAlertePedology, MsgAlerteCaddie, MsgAlerteBabydoll, MsgAlerteChowchow, MsgAlerteCc,
             MsgAlerteByLine, MsgAlerteByeline, MsgAlerteWiz, MsgAlerteVarianteDomaine,
             MsgAlerteVarianteDomaineOrthoRegionale);
  // These are conditions, which take a node and return a bool, and they are registered apart from
  // the message functions above, which take a candidate and return a Message.
  ENREGISTRE(registre, DansTitreOuInstitutionOuEvtOuDebutPhrase, AdjPasDansTitreOuInstitutionOuEvt,
             NomPasDansTitreOuInstitutionOuEvt, MeterInstrument, MeterNomPasInstrument, VerbeGibe, VerbeWrack,
             NomRomanisation, NomRomanization, VerbeRomanise, VerbeRomanize, NomRomanisationAvecUneMinuscule,
             NomRomanizationAvecUneMinuscule, VerbeRomaniseAvecUneMinuscule, VerbeRomanizeAvecUneMinuscule,
             VarianteAvecUneMarqueDeDomaine);
}

}  // namespace parlix
