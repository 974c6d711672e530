/*
 * Flags words whose meaning changes with the initial capital, such as "arctic" for very cold and
 * "Arctic" for the North Pole. A constant table holds, for each word, the glosses of both
 * spellings and the conditions under which either may be questioned. MotVarSemantique finds the
 * record of a node and checks casing, position, inflection, neighbours and national variety
 * against it. Two further predicates ask the language model whether the other capitalisation fits
 * the neighbouring words better, by a small or a larger margin. The message function looks the
 * record up again to word its advice. The registration at the end makes these functions available
 * to the rules by name.
 */
#include "rules/library/varieties/senses_by_case.h"

#include <array>

#include "analysis/analyser.h"
#include "dictionary/form.h"
#include "rules/engine/registry.h"
#include "rules/library/shared/capitals_in_titles.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/position.h"
#include "rules/library/varieties/word_alerts.h"
#include "sentence/candidate.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// The flags of a record, from the left: the lower-case word may be flagged, the capitalised word may be flagged,
// the singular and the plural are tested in every word class (otherwise as adjectives only), the word must follow
// "the", the word must follow a possessive determiner.
enum Drapeau : unsigned {
  // With this bit clear the small letter is accepted without question: Crown has 0b011010, so
  // "crown" is never questioned and only "Crown" can be.
  kVerifieMinuscule = 0b100000,
  // With this bit clear the capital is accepted without question: Swede has 0b101100, so "Swede"
  // is left alone while "swede" can be questioned.
  kVerifieMajuscule = 0b010000,
  // Vandal has 0b110100, without this bit but with the next one: "vandals" is tested in any word
  // class, "vandal" only where it is read as an adjective.
  kSingulierToujours = 0b001000,
  // Dalmatian has 0b101000, the reverse case: the singular is tested in any word class, the plural
  // only when it passes as an adjective.
  kPlurielToujours = 0b000100,
  // Asks for more than the article: ApresThe also refuses a word followed by "of" and a word that
  // modifies another noun.
  kApresThe = 0b000010,
  // Used for the titles of address: Majesty has 0b111001, so the word is tested after a determiner
  // like "her" and left alone elsewhere. The condition holds for both casings. It looks at the
  // same preceding node as kApresThe, and no record sets the two together.
  kApresPossessif = 0b000001,
};

// One word with its two sets of senses and the conditions for questioning it. The table fills the
// fields by position, so their order matters: exchanging the two gloss arrays would still compile,
// but each message would then give the senses the wrong way round.
struct EntreeVarSemantique {
  // Names a word together with its word class, so one spelling may have two records: Bohemian for
  // the adjective and BohemianNoun for the noun, each with its own glosses.
  Mot mot;
  // Glosses of the senses, filled from the first; an empty first gloss leaves the senses undescribed.
  std::array<Vue, 3> sensMinuscule;
  // Filled under the same rule as the lower-case glosses. DonneTexteSens stops at the first empty
  // gloss, so a gloss placed after an empty one would never be shown.
  std::array<Vue, 3> sensMajuscule;
  // A combination of Drapeau bits. Plain has 0b110110: both casings may be questioned, the plural
  // in any word class, the singular only as an adjective, and only after "the".
  unsigned drapeaux;
  int variete;  // 0 in every variety; otherwise the variety of the settings, 3 covering 4 as well

  // Tests one flag at a time. Two flags joined with a bitwise "or" give an integer, which does not
  // convert back to Drapeau, so such a call would not compile; conditions on several flags are
  // written as separate calls.
  bool A(Drapeau drapeau) const { return (drapeaux & drapeau) != 0; }
};

// In table order: the first record of the node's word wins.
constexpr EntreeVarSemantique kEntrees[] = {
    {Mot::Arctic, {u"very cold", u"", u""}, {u"related to the North Pole", u"", u""}, 0b111100, 0},
    {Mot::Bohemian,
     {u"not accepting society's standards", u"informal", u""},
     {u"relating to Bohemia", u"", u""},
     0b101100,
     0},
    {Mot::Cimmerian, {u"very dark", u"", u""}, {u"relating to the Cimmerians", u"", u""}, 0b111100, 0},
    {Mot::Creole, {u"of mixed language", u"", u""}, {u"relating to the Creoles", u"", u""}, 0b111100, 0},
    {Mot::Delphic, {u"cryptic", u"", u""}, {u"relating to Delphi", u"", u""}, 0b111100, 0},
    {Mot::Epicurean, {u"fond of fine food and drink", u"", u""}, {u"relating to Epicurus", u"", u""}, 0b111100, 0},
    {Mot::Gothic,
     {u"relating to the gothic subculture", u"", u""},
     {u"relating to Gothic architecture", u"relating to the Goths", u"typeface"},
     0b111100,
     0},
    {Mot::Ionic,
     {u"relating to ions", u"", u""},
     {u"relating to the Ionic order", u"relating to Ionia", u""},
     0b111100,
     0},
    {Mot::Lesbian, {u"attracted to women", u"", u""}, {u"relating to Lesbos", u"", u""}, 0b111100, 0},
    {Mot::Lilliputian, {u"very small", u"", u""}, {u"relating to Lilliput", u"", u""}, 0b111100, 0},
    {Mot::Palatine, {u"having royal privileges", u"", u""}, {u"relating to the Palatinate", u"", u""}, 0b111100, 0},
    {Mot::Peripatetic,
     {u"travelling from place to place", u"", u""},
     {u"relating to Aristotle's school", u"", u""},
     0b111100,
     0},
    {Mot::Platonic, {u"not sexual", u"", u""}, {u"relating to Plato", u"", u""}, 0b111100, 0},
    {Mot::Romantic,
     {u"very beautiful", u"relating to love", u"sentimental"},
     {u"relating to the literary movement of Romanticism", u"", u""},
     0b111100,
     0},
    {Mot::Spartan, {u"austere", u"", u""}, {u"relating to Sparta", u"", u""}, 0b111100, 0},
    {Mot::Stoic, {u"enduring without complaint", u"", u""}, {u"relating to Stoicism", u"", u""}, 0b111100, 0},
    {Mot::Unionist,
     {u"relating to trade unions", u"", u""},
     {u"relating to the union of Great Britain and Northern Ireland", u"", u""},
     0b111100,
     0},
    {Mot::Advent, {u"arrival of something", u"", u""}, {u"period before Christmas", u"", u""}, 0b111000, 0},
    {Mot::Afghan, {u"knitted blanket", u"", u""}, {u"native or resident of Afghanistan", u"", u""}, 0b111100, 0},
    {Mot::Agama, {u"lizard", u"", u""}, {u"genus of lizards", u"", u""}, 0b111100, 0},
    {Mot::Amazon,
     {u"tall strong woman", u"", u""},
     {u"the river Amazon", u"warrior woman of legend", u""},
     0b111100,
     0},
    {Mot::Ammonite, {u"fossil shell", u"", u""}, {u"member of an ancient people of Jordan", u"", u""}, 0b111100, 0},
    {Mot::Angle, {u"space between two lines", u"", u""}, {u"member of a Germanic people", u"", u""}, 0b111100, 0},
    {Mot::Arethusa, {u"orchid", u"", u""}, {u"nymph of legend", u"", u""}, 0b111100, 0},
    {Mot::Argentine, {u"silvery", u"", u""}, {u"native or resident of Argentina", u"", u""}, 0b111100, 0},
    {Mot::Atlas, {u"book of maps", u"", u""}, {u"Titan who holds up the sky", u"", u""}, 0b111000, 0},
    {Mot::Badger, {u"animal", u"", u""}, {u"native or resident of Wisconsin", u"", u""}, 0b111100, 0},
    {Mot::BasketMaker,
     {u"maker of baskets", u"", u""},
     {u"member of an ancient culture of the American Southwest", u"", u""},
     0b111100,
     0},
    {Mot::Basque,
     {u"tight bodice", u"", u""},
     {u"native or resident of the Basque Country", u"language of the Basques", u""},
     0b111100,
     0},
    {Mot::Beehive, {u"domed hive", u"tall hairstyle", u""}, {u"symbol of Utah", u"", u""}, 0b011000, 0},
    {Mot::Behemoth, {u"something enormous", u"", u""}, {u"beast of the Bible", u"", u""}, 0b011100, 0},
    {Mot::Bluenose, {u"prude", u"", u""}, {u"native or resident of Nova Scotia", u"", u""}, 0b111100, 0},
    {Mot::BohemianNoun,
     {u"person not accepting society's standards", u"", u""},
     {u"native or resident of Bohemia", u"", u""},
     0b101100,
     0},
    {Mot::Bolognese, {u"meat sauce", u"", u""}, {u"native or resident of Bologna", u"", u""}, 0b111100, 0},
    {Mot::Bushman, {u"man who lives in the bush", u"", u""}, {u"member of the San peoples", u"", u""}, 0b111100, 0},
    {Mot::Cabinet, {u"piece of furniture", u"", u""}, {u"group of politicians", u"", u""}, 0b011100, 0},
    {Mot::Calabrese, {u"type of broccoli", u"", u""}, {u"native or resident of Calabria", u"", u""}, 0b111100, 3},
    {Mot::Caper,
     {u"bush", u"risky activity", u"funny story"},
     {u"native or resident of Cape Breton", u"", u""},
     0b111100,
     1},
    {Mot::Capuchin, {u"monkey", u"hooded cloak", u""}, {u"friar of the Capuchin order", u"", u""}, 0b111100, 0},
    {Mot::Carioca, {u"dance", u"", u""}, {u"native or resident of Rio de Janeiro", u"", u""}, 0b111000, 0},
    {Mot::Catholicity, {u"universality", u"", u""}, {u"quality of being Catholic", u"", u""}, 0b111100, 0},
    {Mot::Cenacle, {u"dining room", u"", u""}, {u"room of the Last Supper", u"", u""}, 0b111010, 0},
    {Mot::City, {u"large town", u"", u""}, {u"financial institutions of the City of London", u"", u""}, 0b111010, 0},
    {Mot::Confederate, {u"ally", u"", u""}, {u"supporter of the Confederate States", u"", u""}, 0b111100, 0},
    {Mot::Conformist, {u"person who conforms", u"", u""}, {u"member of the Church of England", u"", u""}, 0b111100, 0},
    {Mot::Copperhead, {u"snake", u"", u""}, {u"Northerner who sympathized with the South", u"", u""}, 0b111100, 0},
    {Mot::Copperplate, {u"fine handwriting", u"", u""}, {u"the Copperplate typeface", u"", u""}, 0b111000, 0},
    {Mot::CreoleNoun, {u"mixed language", u"", u""}, {u"member of the Creole people", u"", u""}, 0b111100, 0},
    {Mot::Crown, {u"headdress of a monarch", u"top of the head", u""}, {u"the monarchy", u"", u""}, 0b011010, 0},
    {Mot::Crusade,
     {u"vigorous campaign", u"", u""},
     {u"medieval military expedition to the Holy Land", u"", u""},
     0b111100,
     0},
    {Mot::Crusader, {u"campaigner", u"", u""}, {u"member of a medieval Crusade", u"", u""}, 0b111100, 0},
    {Mot::Cuban, {u"cigar", u"", u""}, {u"native or resident of Cuba", u"", u""}, 0b101100, 0},
    {Mot::Cynic,
     {u"person who doubts others' motives", u"", u""},
     {u"philosopher of the Cynic school", u"", u""},
     0b111100,
     0},
    {Mot::Cynicism, {u"distrust of others' motives", u"", u""}, {u"philosophy of the Cynics", u"", u""}, 0b111100, 0},
    {Mot::Dada, {u"father", u"", u""}, {u"art movement", u"", u""}, 0b111000, 0},
    {Mot::Dalmatian,
     {u"dog breed", u"", u""},
     {u"native or resident of Dalmatia", u"Romance language", u""},
     0b101000,
     0},
    {Mot::Directory, {u"list of names", u"", u""}, {u"government of France from 1795 to 1799", u"", u""}, 0b111010, 0},
    {Mot::Dominion, {u"control", u"", u""}, {u"self-governing territory of the British Empire", u"", u""}, 0b011100, 0},
    {Mot::Duchy, {u"territory of a duke", u"", u""}, {u"the Duchy of Cornwall or of Lancaster", u"", u""}, 0b111010, 0},
    {Mot::Embankment, {u"wall of earth or stone", u"", u""}, {u"the Thames Embankment", u"", u""}, 0b111010, 0},
    {Mot::Eminence, {u"superiority", u"important person", u"small hill"}, {u"title of address", u"", u""}, 0b111001, 0},
    {Mot::Enlightenment, {u"understanding", u"", u""}, {u"movement of the eighteenth century", u"", u""}, 0b111010, 0},
    {Mot::EpicureanNoun, {u"lover of fine food and drink", u"", u""}, {u"follower of Epicurus", u"", u""}, 0b111100, 0},
    {Mot::Epicureanism, {u"love of fine food and drink", u"", u""}, {u"philosophy of Epicurus", u"", u""}, 0b111100, 0},
    {Mot::Epistle, {u"letter", u"", u""}, {u"letter of the New Testament", u"", u""}, 0b111100, 0},
    {Mot::Everlasting, {u"plant", u"", u""}, {u"God", u"", u""}, 0b111010, 0},
    {Mot::FallNoun, {u"season", u"drop", u""}, {u"the Fall of Man", u"", u""}, 0b011010, 0},
    {Mot::FireEater,
     {u"aggressive person", u"performer who eats fire", u""},
     {u"Southern secessionist", u"", u""},
     0b111100,
     0},
    {Mot::Flathead, {u"fish", u"", u""}, {u"member of a Native American people", u"", u""}, 0b111100, 0},
    {Mot::Frankfurter, {u"sausage", u"", u""}, {u"native or resident of Frankfurt", u"", u""}, 0b111100, 0},
    {Mot::Freemasonry, {u"fellowship", u"", u""}, {u"the institutions of Freemasons", u"", u""}, 0b111100, 0},
    {Mot::Futurist,
     {u"person who studies the future", u"", u""},
     {u"member of the Futurist movement", u"", u""},
     0b011100,
     0},
    {Mot::Garter, {u"band worn around the leg", u"", u""}, {u"the Order of the Garter", u"", u""}, 0b111010, 0},
    {Mot::Grace,
     {u"elegant way of moving", u"short prayer", u"moral purity"},
     {u"title of address", u"", u""},
     0b111001,
     0},
    {Mot::Guider, {u"person who guides", u"", u""}, {u"member of the Girl Guides", u"", u""}, 0b111100, 0},
    {Mot::Gumbo, {u"okra", u"", u""}, {u"Louisiana stew", u"", u""}, 0b111100, 0},
    {Mot::Gypsy, {u"wanderer", u"", u""}, {u"member of the Romani people", u"", u""}, 0b111100, 0},
    {Mot::Hamburger, {u"sandwich", u"", u""}, {u"native or resident of Hamburg", u"", u""}, 0b111100, 0},
    {Mot::Heaven, {u"place of perfect happiness", u"", u""}, {u"abode of God", u"", u""}, 0b011000, 0},
    {Mot::Hell, {u"place of great suffering", u"", u""}, {u"abode of the damned", u"", u""}, 0b011000, 0},
    {Mot::Hessian, {u"coarse cloth", u"", u""}, {u"native or resident of Hesse", u"", u""}, 0b111100, 0},
    {Mot::Hill, {u"small mountain", u"", u""}, {u"Capitol Hill", u"", u""}, 0b011010, 0},
    {Mot::Holocaust, {u"destruction", u"massacre", u""}, {u"genocide of the Jews by the Nazis", u"", u""}, 0b111010, 0},
    {Mot::Homecoming, {u"return home", u"", u""}, {u"reunion of former students", u"", u""}, 0b111100, 0},
    {Mot::Hustle, {u"hurry", u"swindle", u""}, {u"dance", u"", u""}, 0b011000, 0},
    {Mot::Impressionism, {u"reproduction of impressions", u"", u""}, {u"art movement", u"", u""}, 0b011100, 0},
    {Mot::Impressionist,
     {u"entertainer who impersonates", u"", u""},
     {u"painter of the Impressionist movement", u"", u""},
     0b011100,
     0},
    {Mot::Inquisition, {u"harsh questioning", u"", u""}, {u"court of the Catholic Church", u"", u""}, 0b111010, 0},
    {Mot::Interlingua, {u"artificial language", u"", u""}, {u"the Interlingua language", u"", u""}, 0b111100, 0},
    {Mot::John, {u"toilet", u"", u""}, {u"man's name", u"", u""}, 0b011100, 0},
    {Mot::Kikuyu, {u"grass", u"", u""}, {u"member of a people of Kenya", u"", u""}, 0b111100, 0},
    {Mot::Kiwi, {u"bird", u"fruit", u""}, {u"native or resident of New Zealand", u"", u""}, 0b111100, 0},
    {Mot::Knickerbocker, {u"short trousers", u"", u""}, {u"New Yorker", u"", u""}, 0b111100, 0},
    {Mot::Ladino, {u"mixed-race person", u"", u""}, {u"language of Sephardic Jews", u"", u""}, 0b111100, 0},
    {Mot::Lar, {u"gibbon", u"", u""}, {u"household god of ancient Rome", u"", u""}, 0b111100, 0},
    {Mot::Left, {u"side", u"political left", u""}, {u"the political Left", u"", u""}, 0b011010, 0},
    {Mot::Leghorn, {u"straw hat", u"", u""}, {u"chicken breed", u"", u""}, 0b011100, 0},
    {Mot::LesbianNoun,
     {u"woman attracted to women", u"", u""},
     {u"native or resident of Lesbos", u"", u""},
     0b111100,
     0},
    {Mot::Magnificence, {u"grandeur", u"", u""}, {u"title of address", u"", u""}, 0b111001, 0},
    {Mot::Magnox, {u"magnesium alloy", u"", u""}, {u"type of nuclear reactor", u"", u""}, 0b111100, 0},
    {Mot::Majesty, {u"dignity", u"", u""}, {u"title of address", u"", u""}, 0b111001, 0},
    {Mot::Man, {u"person", u"adult male", u""}, {u"government", u"", u""}, 0b011010, 1},
    {Mot::Mannerism, {u"affected style", u"", u""}, {u"art movement", u"", u""}, 0b011100, 0},
    {Mot::Martini, {u"cocktail", u"", u""}, {u"vermouth brand", u"", u""}, 0b111000, 0},
    {Mot::Mass, {u"amount of matter", u"large quantity", u""}, {u"Christian service", u"", u""}, 0b011100, 0},
    {Mot::Mob, {u"", u"", u""}, {u"the Mafia", u"", u""}, 0b011000, 0},
    {Mot::Modernism, {u"modern style", u"", u""}, {u"art movement", u"", u""}, 0b111000, 0},
    {Mot::Mogul,
     {u"bump on a ski slope", u"rich person", u""},
     {u"member of the Mughal Empire", u"", u""},
     0b111100,
     0},
    {Mot::Monotype, {u"one colour", u"", u""}, {u"typesetting machine", u"", u""}, 0b111000, 0},
    {Mot::Muscovite, {u"mineral", u"", u""}, {u"native or resident of Moscow", u"", u""}, 0b111100, 0},
    {Mot::Muse, {u"source of inspiration", u"", u""}, {u"goddess of the arts", u"", u""}, 0b111100, 0},
    {Mot::Naiad, {u"river nymph", u"larva", u""}, {u"nymph of legend", u"", u""}, 0b111000, 0},
    {Mot::Nativity, {u"birth", u"", u""}, {u"birth of Jesus", u"", u""}, 0b011010, 0},
    {Mot::Net, {u"mesh", u"net amount", u""}, {u"the internet", u"", u""}, 0b011010, 0},
    {Mot::NonconformistNoun,
     {u"person who does not conform", u"", u""},
     {u"Protestant outside the Church of England", u"", u""},
     0b111100,
     0},
    {Mot::Nonconformity,
     {u"refusal to conform", u"", u""},
     {u"Protestant dissent from the Church of England", u"", u""},
     0b011100,
     0},
    {Mot::Odyssey, {u"long journey", u"", u""}, {u"epic poem of Homer", u"", u""}, 0b111010, 0},
    {Mot::Paddy, {u"rice field", u"fit of temper", u""}, {u"Irishman", u"", u""}, 0b011100, 0},
    {Mot::PalatineNoun,
     {u"having royal privileges", u"", u""},
     {u"native or resident of the Palatinate", u"", u""},
     0b111100,
     0},
    {Mot::Parian, {u"porcelain", u"", u""}, {u"native or resident of Paros", u"", u""}, 0b111000, 0},
    {Mot::Pasha, {u"high official", u"", u""}, {u"title of an Ottoman officer", u"", u""}, 0b111100, 0},
    {Mot::Patriot, {u"lover of one's country", u"", u""}, {u"missile", u"", u""}, 0b111100, 0},
    {Mot::Philistine, {u"uncultured person", u"", u""}, {u"native or resident of Philistia", u"", u""}, 0b111100, 0},
    {Mot::Pilgrim, {u"traveller to a holy place", u"", u""}, {u"settler of Plymouth Colony", u"", u""}, 0b111100, 0},
    {Mot::Pill, {u"tablet", u"", u""}, {u"contraceptive pill", u"", u""}, 0b011010, 0},
    {Mot::Plain, {u"area of flat land", u"", u""}, {u"region of central North America", u"", u""}, 0b110110, 0},
    {Mot::Premiership,
     {u"office of a prime minister", u"top league", u""},
     {u"the Premier League", u"", u""},
     0b111010,
     0},
    {Mot::Primary, {u"first election", u"", u""}, {u"primary school", u"", u""}, 0b111010, 0},
    {Mot::Primate, {u"mammal of the order of apes", u"", u""}, {u"archbishop", u"", u""}, 0b111100, 0},
    {Mot::Prohibition, {u"forbidding", u"", u""}, {u"ban on alcohol in the United States", u"", u""}, 0b111010, 0},
    {Mot::Publican, {u"keeper of a pub", u"", u""}, {u"tax collector of ancient Rome", u"", u""}, 0b011100, 0},
    {Mot::Purism, {u"strictness about language", u"", u""}, {u"art movement", u"", u""}, 0b111000, 0},
    {Mot::Purist, {u"stickler", u"", u""}, {u"member of the Purist movement", u"", u""}, 0b111100, 0},
    {Mot::Puritan, {u"person of strict morals", u"", u""}, {u"member of a Protestant movement", u"", u""}, 0b111100, 0},
    {Mot::Reader, {u"bibliophile", u"book", u""}, {u"professor", u"", u""}, 0b011100, 3},
    {Mot::Readership, {u"readers", u"", u""}, {u"office of a Reader", u"", u""}, 0b111100, 0},
    {Mot::Redcap, {u"military policeman", u"", u""}, {u"railway porter", u"", u""}, 0b111100, 0},
    {Mot::Renaissance, {u"revival", u"", u""}, {u"period of European history", u"", u""}, 0b111010, 0},
    {Mot::Republican, {u"supporter of a republic", u"", u""}, {u"member of a Republican party", u"", u""}, 0b111100, 0},
    {Mot::Restoration, {u"return", u"repair", u""}, {u"return of the English monarchy in 1660", u"", u""}, 0b111010, 0},
    {Mot::Reverence, {u"respect", u"", u""}, {u"title of address", u"", u""}, 0b111001, 0},
    {Mot::RightNoun, {u"side", u"entitlement", u""}, {u"the political Right", u"", u""}, 0b011010, 0},
    {Mot::Rock,
     {u"stone", u"music genre", u""},
     {u"island of Newfoundland", u"Alcatraz Island", u"Gibraltar"},
     0b011010,
     0},
    {Mot::RomanticNoun,
     {u"person given to romance", u"", u""},
     {u"writer of the Romantic movement", u"", u""},
     0b111100,
     0},
    {Mot::Romanticism, {u"romantic quality", u"", u""}, {u"movement of the arts", u"", u""}, 0b111100, 0},
    {Mot::Royalist,
     {u"supporter of a monarchy", u"", u""},
     {u"supporter of the English crown in the Civil War", u"", u""},
     0b111100,
     0},
    {Mot::Scholasticism,
     {u"narrow attachment to tradition", u"", u""},
     {u"medieval philosophy", u"", u""},
     0b111100,
     0},
    {Mot::Scot, {u"tax", u"", u""}, {u"native or resident of Scotland", u"", u""}, 0b111100, 0},
    {Mot::Scouter, {u"person who scouts", u"", u""}, {u"adult leader of Scouts", u"", u""}, 0b111100, 0},
    {Mot::Secession, {u"withdrawal", u"", u""}, {u"withdrawal of the Southern states", u"", u""}, 0b111010, 0},
    {Mot::Serpentine, {u"winding", u"", u""}, {u"lake in Hyde Park", u"", u""}, 0b111010, 0},
    {Mot::Shaker, {u"container for shaking", u"", u""}, {u"member of a Christian sect", u"", u""}, 0b111100, 0},
    {Mot::Sherpa, {u"guide on mountains", u"", u""}, {u"member of a Himalayan people", u"", u""}, 0b111100, 0},
    {Mot::Sisterhood, {u"fellowship of women", u"", u""}, {u"religious order of women", u"", u""}, 0b111100, 0},
    {Mot::Son, {u"someone’s male child", u"", u""}, {u"Jesus Christ", u"", u""}, 0b011010, 0},
    {Mot::Sophism, {u"false argument", u"", u""}, {u"teaching of the Sophists", u"", u""}, 0b111100, 0},
    {Mot::Sophist,
     {u"person who uses false arguments", u"", u""},
     {u"teacher of ancient Greece", u"", u""},
     0b111100,
     0},
    {Mot::Southernness, {u"being southern", u"", u""}, {u"character of the American South", u"", u""}, 0b111100, 0},
    {Mot::Soviet, {u"council", u"", u""}, {u"citizen of the Soviet Union", u"", u""}, 0b111100, 0},
    {Mot::Spitfire, {u"fiery person", u"", u""}, {u"fighter plane", u"", u""}, 0b111100, 0},
    {Mot::State,
     {u"particular quality of being", u"part of a federate country", u"civil government"},
     {u"the United States of America", u"", u""},
     0b110110,
     0},
    {Mot::StoicNoun,
     {u"person who endures without complaint", u"", u""},
     {u"philosopher of the Stoic school", u"", u""},
     0b111100,
     0},
    {Mot::Stoicism, {u"endurance without complaint", u"", u""}, {u"philosophy of the Stoics", u"", u""}, 0b111100, 0},
    {Mot::Swede,
     {u"rutabaga", u"", u""},
     {u"citizen of Sweden", u"someone from a Swedish-speaking minority", u""},
     0b101100,
     3},
    {Mot::Symbolist, {u"poet using symbols", u"", u""}, {u"member of the Symbolist movement", u"", u""}, 0b011100, 0},
    {Mot::Terrier, {u"dog breed", u"", u""}, {u"member of the Territorial Army", u"", u""}, 0b111100, 0},
    {Mot::Testament, {u"proof", u"will", u""}, {u"part of the Bible", u"", u""}, 0b111100, 0},
    {Mot::UnionistNoun,
     {u"member of a trade union", u"", u""},
     {u"supporter of union with Great Britain", u"", u""},
     0b111100,
     0},
    {Mot::Vandal, {u"damager", u"", u""}, {u"East Germanic tribe", u"", u""}, 0b110100, 0},
    {Mot::Web,
     {u"net of fine thread", u"complicated situation", u"piece of skin between the toes"},
     {u"the internet", u"", u""},
     0b011010,
     0},
    {Mot::Word, {u"unit of language", u"", u""}, {u"the Bible", u"", u""}, 0b011010, 0},
    {Mot::Wren, {u"bird", u"", u""}, {u"member of the Women's Royal Naval Service", u"", u""}, 0b111100, 0},
    {Mot::Yard, {u"unit of length", u"garden", u""}, {u"Scotland Yard", u"", u""}, 0b111100, 0},
};

// The dictionary may keep the two capitalisations as two words ("arctic" and "Arctic"), and may have one word where
// the record names a homograph ("Swede", the second): the node belongs to the record of its spelling in the record's
// word class.
bool EstLeMotOuSonJumeau(const NoeudEN* n, Mot mot) {
  // The existence of the predefined form is tested first, so the word number is asked for only
  // when there is one. When there is none, or the numbers differ, the comparison by spelling below
  // still gets its chance.
  if (DonneFormePredefinie(mot) && DonneNoMotPredefini(mot) == n->DonneNoMot()) return true;
  const CleFormePredefinie& cle = DonneCleFormePredefinie(mot);
  // Both halves are needed. Ignoring the case brings "arctic" and "Arctic" to the same record, and
  // the word class keeps the noun "Bohemian" from being taken for the adjective, whose glosses
  // differ. Comparing the lemma rather than the written word lets inflected forms reach the record
  // too.
  return n->DonneCateg() == cle.categorie && n->DonneLemme().Egal(cle.mot, Malgray::Casse);
}

// Scans the table from the top and returns a pointer into it, which stays valid for the whole run
// and must not be freed. The result is null for a word without a record, and both callers test for
// that. MotVarSemantique and the message function must go through this same search, so that the
// senses shown belong to the record whose conditions were checked.
const EntreeVarSemantique* ChercheEntree(const NoeudEN* n) {
  for (const EntreeVarSemantique& entree : kEntrees) {
    if (EstLeMotOuSonJumeau(n, entree.mot)) return &entree;
  }
  return nullptr;
}

// Tells whether the word stands alone after "the", as in "the Crown has decided". A following "of"
// usually announces the ordinary sense, as in "the crown of the head", and a word that modifies
// the next noun does not carry the article itself; both give false.
bool ApresThe(const NoeudEN* n) {
  if (!n) return false;
  return Est(Precedent(n), u"the") && !Est(Suivant(n), u"of") && !Est(n, Relation::nn);
}

// Compares a record's variety with the one in the settings, read afresh at each call. The widening
// goes one way: a record marked 3 holds under settings 3 and 4, while a record marked 1, like
// Caper, holds under setting 1 only. A record marked 4 would not hold under setting 3.
bool VarieteConvient(int variete) {
  const int enVigueur = static_cast<int>(VarieteNationaleEnVigueur());
  return variete == 0 || variete == enVigueur || (variete == 3 && enVigueur == 4);
}

// "the sense of “very cold”", "the sense of “a” or “b”", "the sense of “a”, “b”, or “c”".
ChaineN DonneTexteSens(const std::array<Vue, 3>& sens) {
  // Mob is such a record: its lower-case glosses are empty, so the message for "Mob" ends with
  // "When used in other senses, it should be written in lower case."
  if (sens[0].empty()) return u"other senses";
  ChaineN texte = Formate(u"the sense of “%s”", sens[0]);
  if (sens[1].empty()) return texte;
  if (sens[2].empty()) return Formate(u"%s or “%s”", texte, sens[1]);
  // The text built so far already holds the opening words and the first gloss, so only two glosses
  // are added. For the lower-case Romantic this gives: the sense of “very beautiful”, “relating to
  // love”, or “sentimental”.
  return Formate(u"%s, “%s”, or “%s”", texte, sens[1], sens[2]);
}

// The words around the node, with the node in the casing given.
ChaineN AvecSesVoisins(const NoeudEN* n, Vue mot) {
  // Starts from the word and adds a neighbour on each side where there is one, so at either end of
  // the sentence the text is simply shorter. The neighbours keep the casing they were written in;
  // only the word itself varies between two calls, which makes the two probabilities comparable.
  ChaineN texte(mot);
  if (const NoeudEN* avant = Precedent(n)) texte = Joins({avant->DonneMot(), u" ", texte});
  if (const NoeudEN* apres = Suivant(n)) texte = Joins({texte, u" ", apres->DonneMot()});
  return texte;
}

// How much likelier, as a natural logarithm, the model finds the word in the other capitalisation among its
// neighbours.
double AvantageDeLAutreCasse(const NoeudEN* n) {
  constexpr unsigned kOrdre = 5;
  // Without a node or an analyser there is no model to ask, and the answer 0 means no preference.
  // It lies below all the thresholds used here, so both predicates then answer false. The node's
  // hypothesis itself is not tested and must exist.
  AnalyseurEN* analyseur = n ? n->DonneHypothese()->DonneAnalyseur() : nullptr;
  if (!analyseur) return 0;
  const ChaineN& mot = n->DonneMot();
  // Only the first letter changes; the rest of the word is kept as written.
  const ChaineN autre = CommenceParMajuscule(mot) ? AvecMinusculeInitiale(mot) : AvecMajusculeInitiale(mot);
  // A difference of logarithms is the logarithm of a ratio: positive when the other capitalisation
  // is likelier, negative when the written one is. With -9 for the other casing and -12 for the
  // written one the result is 3, or about twenty times likelier. Both calls must keep the same
  // arguments apart from the text, or the difference would measure something else.
  return analyseur->DonneLogProbTexte(AvecSesVoisins(n, autre), false, kOrdre, false) -
         analyseur->DonneLogProbTexte(AvecSesVoisins(n, mot), false, kOrdre, false);
}

// The model finds the word likelier in the other capitalisation: without it, a careful writer's "the Enlightenment"
// and "romantic dinner" would all be questioned.
bool ModeleDeLanguePrefereLAutreCasse(const NoeudEN* n) { return AvantageDeLAutreCasse(n) > 1.0; }

// A word of two senses: the writer chose its capital or its absence, so the model must find the other some seven
// times likelier ("the states have courts" and "enter Heaven or Hell" are left as written). A capital inside a
// sentence is the more deliberate choice ("the Fall", "the Web", "the Angles and the Saxons"): there the model must
// find the small letter some fifty times likelier.
bool ModeleDeLanguePrefereNettementLAutreCasse(const NoeudEN* n) {
  // The thresholds are natural logarithms: 2.0 stands for a ratio of about 7.4 and 4.0 for about
  // 54.6. An advantage of 3.0 is therefore enough to question "arctic" but not "Arctic". The
  // simpler predicate above uses 1.0, a ratio of about 2.7, whatever the casing.
  constexpr double kAvantageContreLeChoixDuScripteur = 2.0;
  constexpr double kAvantageContreUneMajuscule = 4.0;
  // Only a word with just its initial in upper case gets the higher threshold. A null node falls
  // under the lower one, which changes nothing, since its advantage is 0.
  const bool majuscule = n && n->DonneClasseCasse() == ClasseCasse::Initiale;
  return AvantageDeLAutreCasse(n) > (majuscule ? kAvantageContreUneMajuscule : kAvantageContreLeChoixDuScripteur);
}

// Explains both spellings to the writer: first the sense that the written casing conveys, then the
// sense that would call for the other one. The record is not handed over by the predicate but
// searched again from the candidate's first node.
Message MsgAlerteVarSemantique(const CorrectionCandidate& c) {
  const ClasseCasse casse = c.premier ? c.premier->DonneClasseCasse() : ClasseCasse::SansLettre;
  // The general sentence serves as a fallback: it is what the writer reads when the candidate has
  // no first node or the node has no record. The error code follows the correction suggested, so a
  // lower-case word is filed under capitalisation.
  Message message{u"You should check the capitalization of this word.", Niveau::Possible,
                  casse == ClasseCasse::Minuscules ? CodeErreur::EN_Capitalization : CodeErreur::EN_LowerCase,
                  Guide::LienDicoDef, Regroupement::AlerteMajuscule};
  const EntreeVarSemantique* entree = c.premier ? ChercheEntree(c.premier) : nullptr;
  if (!entree) return message;
  const bool capitalise = casse == ClasseCasse::Initiale;
  const ChaineN minuscule = DonneTexteSens(entree->sensMinuscule);
  const ChaineN majuscule = DonneTexteSens(entree->sensMajuscule);
  // The casing found decides all four variable parts except the quoted word, and they must switch
  // together. For "Arctic" the first sentence takes “related to the North Pole” and "capitalized",
  // the second “very cold” and "written in lower case"; for "arctic" each pair is exchanged.
  message.texte =
      Formate(u"In %s, the word %s is %s. When used in %s, it should be %s.", capitalise ? majuscule : minuscule,
              DecrisNoeudsTelsQuEcrits(c), capitalise ? u"capitalized" : u"written in lower case",
              capitalise ? minuscule : majuscule, capitalise ? u"written in lower case" : u"capitalized");
  return message;
}

}  // namespace

// Tells whether the casing of this word is open to question, not whether it is wrong: the language
// model is not consulted here. In "the Crown has decided", the capital is allowed by 0b011010, the
// singular is tested in any word class, "the" precedes without "of" after it, and variety 0 fits
// all settings, so the answer is true if the word is not in a title, in quotation marks or beside
// a proper noun.
bool MotVarSemantique(const NoeudEN* n) {
  if (!n) return false;
  // The cheap tests first; the order does not change the answer.
  if (!Est(n, Propriete::MajOK) && !Est(n, Propriete::MinOK) && !Est(n, Propriete::MajOKPlur)) return false;
  const EntreeVarSemantique* entree = ChercheEntree(n);
  // Mogul has a condition of its own that the flags cannot express: the node must also match the
  // string "mogul", otherwise it is dropped even though its record was found.
  if (!entree || (Est(n, Mot::Mogul) && !Est(n, u"mogul"))) return false;
  const Hypothese* lecture = n->DonneHypothese();
  // At the start of a sentence or segment the capital is due to the position, and in titles and
  // names of institutions or events it follows other conventions, so in these places the casing
  // says nothing about the sense meant.
  if (DansTitreOuInstitutionOuEvt(n) || DebutPhraseOuSegment(n)) return false;
  // Title casing counts only from six nodes up. In a shorter text a few capitalised words are
  // enough to look like a title, so there the word is still tested. A word in quotation marks is
  // left as quoted.
  if ((lecture->EstEnCasseDeTitre() && lecture->DonneNbNoeuds() > 5) || n->EstEntreGuillemets()) return false;

  const ClasseCasse casse = n->DonneClasseCasse();
  if (casse == ClasseCasse::Minuscules) {
    if (!entree->A(kVerifieMinuscule)) return false;
  } else if (casse == ClasseCasse::Initiale) {
    // A capitalised word beside a proper noun is probably part of a name, as Hill may be in a
    // surname or a place name. The test concerns capitals only: a lower-case word next to a proper
    // noun goes on to the other conditions.
    if (!entree->A(kVerifieMajuscule) || NomPropre(Precedent(n)) || NomPropre(Suivant(n))) return false;
  } else {
    // Any other casing, such as a word all in capitals, does not show which of the two spellings
    // the writer meant.
    return false;
  }
  const Flexion flexion = n->DonneNoFlexionSelonTag();
  // Each number has its own flag, so a record can restrict one and not the other. An inflection
  // that is neither the base form nor the plural satisfies neither half, and the word must then be
  // an adjective to go on.
  const bool toujours = (flexion == Flexion::Base && entree->A(kSingulierToujours)) ||
                        (flexion == Flexion::Pluriel && entree->A(kPlurielToujours));
  if (!toujours && !Adj(n)) return false;
  if (entree->A(kApresThe) && !ApresThe(n)) return false;
  // Extends the exception for "of" to records that do not ask for "the". Advent has 0b111000, so
  // without this test "the advent of printing" would remain a candidate for a capital. Capitalised
  // words are not concerned, and records with kApresThe have already been refused by ApresThe in
  // this position.
  if (casse == ClasseCasse::Minuscules && Est(Precedent(n), u"the") && Est(Suivant(n), u"of") && !Est(n, Relation::nn))
    return false;
  if (entree->A(kApresPossessif) && !DeterminantPossessif(Precedent(n))) return false;
  // The variety comes last and settles the answer: "swede" passes the earlier tests in the same
  // way under all settings, but becomes a candidate only under 3 or 4.
  return VarieteConvient(entree->variete);
}

// The model predicates and the message function are local to this source and nothing else in it
// calls them, so a rule can reach them only through this registration. A new predicate has to be
// added to the list as well.
void EnregistreSensSelonLaCasse(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, MotVarSemantique, ModeleDeLanguePrefereLAutreCasse, ModeleDeLanguePrefereNettementLAutreCasse,
             MsgAlerteVarSemantique);
  // Declares the casings for which MotVarSemantique can answer true, matching its two branches for
  // lower case and for an initial capital. If the function is changed to accept another casing,
  // this declaration must change with it, since the two would otherwise contradict each other.
  registre.Implique("MotVarSemantique", u"case=lower,capital");
}

}  // namespace parlix
