// What each generator corrects in real sentences, and the look-alikes that it leaves alone.
#include <gmock/gmock.h>

#include "settings/settings.h"
#include "support/checker.h"

namespace parlix {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Cas {
  const char* ecrit;
  const char* corrige = ecrit;
};

void VerifieCas(std::initializer_list<Cas> cas) {
  for (const auto& [ecrit, corrige] : cas) EXPECT_EQ(Corrige(ecrit), corrige);
}

TEST(Generators, Spelling) {
  VerifieCas({{"I recieve teh letters.", "I receive the letters."},
              {"It is definately neccessary.", "It is definitely necessary."},
              {"Becuase of the rain, we stayed.", "Because of the rain, we stayed."},
              {"We flew to paris on monday.", "We flew to Paris on Monday."},
              {"I dont know.", "I don't know."},
              {"Ms. Okonkwo flew to Tromsø."},
              {"He said that 'tis the season, as 'twas the year before."},
              {"That was sooooo good."},
              // words of the dictionary, in a rarer spelling or class
              {"The country faced quotas, embargos, or sanctions."},
              {"She said her good-byes and left."},
              {"Chariots ran on spoked wheels."}});
  EXPECT_THAT(Codes("We saw a qzxwvk there."), ElementsAre("EN_UnknownNoun"));
}

// A real word that the dictionary lacks and the spelling lists give among their rarest is noted at most, unless the
// word model far prefers another word; a learner's slip that happens to be listed is still mended.
TEST(Generators, SpellingOfListedRareWords) {
  VerifieCas({{"Put a toc before the first chapter."},
              {"She waited untill noon, wich was late.", "She waited until noon, which was late."}});
  EXPECT_THAT(Codes("Put a toc before the first chapter."), ElementsAre("EN_UnknownNoun"));
}

// Initials keep their points: one that lacks its last point may get it, but no other word takes their place.
TEST(Generators, InitialsKeepTheirPoints) {
  VerifieCas({{"Troops from the U.S were sent home.", "Troops from the U.S. were sent home."},
              {"Countries such as Spain and the U.K, are large."},
              {"After the surgery, H.M’s memory failed."},
              {"The U.N met in the spring."}});
}

// A rare word that the sentence does not want may be a slip for a common one; an ordinary word is left as written.
TEST(Generators, SpellingOfRareWordsInContext) {
  VerifieCas({{"We are loosing too much time.", "We are losing too much time."},
              {"The rest, namely the chairs, stayed."},
              {"The plan was widely criticized at first."}});
}

TEST(Generators, SpellingSparesJargonAndNames) {
  VerifieCas({{"Pass a dict to the webserver."},
              {"Katya asks a question."},
              {"The salary is 300 credits per diem."},
              {"Only superusers can do it."},
              {"wvdial copes with it."},
              {"Our funders thanked the tax preparer."},
              {"The receiver may terminate an executory contract."},
              {"Search for P?ro* and see."},
              {"We ran the first ab initio simulations."},
              {"The univercity is big.", "The university is big."},
              {"It is cold in Febuary.", "It is cold in February."},
              // a prefix alone before a sign names a stage; before a word it may be a slip
              {"Pick pre, major or minor as the stage."},
              {"I go there twice pre week.", "I go there twice per week."}});
  EXPECT_EQ(Verifie("We met on saturday.").at(0).message, "This proper noun requires a capital letter.");
}

// What the text shows to be meant gets the finding of an unknown word at most, never a replacement; slips beside such
// words, and a slip for a common word that the text repeats, are still mended.
TEST(Generators, SpellingIsNotSureOfMeantWords) {
  VerifieCas(
      {{"They grew E. coli and S. aureus on the plates."},
       {"The kk and kp channels differ, and kk decays first."},
       {"Start the client with redis -p 6379 first."},
       {"Set maxmemory-policy to allkeys-lfu first."},
       {"Run redis-cli to see the keys."},
       {"Rename parse_cfg2 before the release."},
       {"The stress in [ba.'na:.na] falls late."},
       {"The price is encreasing, and it keeps encreasing.", "The price is increasing, and it keeps increasing."},
       {"She came wth her sister.", "She came with her sister."},
       // a letter among letters, a word before a foreign compound, a word three letters longer than the guess
       {"It adds the vowels (a, e, i, o, u)."},
       {"Locals call it dar al-funun now."},
       {"The wintergloom came early."},
       {"Yesterday i went home.", "Yesterday I went home."},
       // a name inside the sentence is not taken for another name; a slip in a well-known one is mended
       {"They met Laci Peterson there."},
       {"It snowed in Febuary.", "It snowed in February."}});
}

// A word glossed or set among words of another language is respelt only for two letters swapped or doubled, and one
// vouched for by "[sic]" not at all; the same slips elsewhere, and a learner's two slips side by side, are mended.
TEST(Generators, SpellingSparesGlossedForeignAndVouchedWords) {
  VerifieCas({{"It is definately neccessary.", "It is definitely necessary."},
              {"The city taxed its peregrini, or free foreigners, apart."},
              {"The travells [sic] were long."},
              {"The travells were long.", "The travels were long."},
              {"She kept a journal d’un été perdu that year."},
              {"I will tell tem soon.", "I will tell them soon."},
              {"He is teh best.", "He is the best."},
              {"We left wiht our bags.", "We left with our bags."}});
  // a capitalised word beside a name is part of the name; beside a capitalised common noun it is still mended
  VerifieCas({{"The painter Christiaan Brandt sold it."},
              {"Miri Forbes is a fellow here."},
              {"It was ruled by the Surpreme Court.", "It was ruled by the Supreme Court."},
              {"We sailed the Atlatic Ocean.", "We sailed the Atlantic Ocean."}});
  // a piece of a path is no word; a word that a slash joins to another word is
  for (const char* texte : {"Open the pokemon/ folder.", "Move it to tsconfig/ first."}) {
    EXPECT_THAT(Codes(texte), ::testing::IsEmpty()) << texte;
  }
  VerifieCas({{"I recieve/send letters.", "I receive/send letters."}});
}

// Words made of known words by a prefix, an ending or a join are the writer's terms; slips of the same shape are still
// mended, and the plural of an abbreviation counts as the abbreviation.
TEST(Generators, DerivedWordsAreNotReportedUnknown) {
  for (const char* texte :
       {"The nonreinforcement of errors helps.", "A monopolistically competitive firm earns.",
        "Coherentists and deontologists disagree.", "Draw a fishbone diagram.", "It is allocatively efficient."}) {
    EXPECT_THAT(Codes(texte), ::testing::IsEmpty()) << texte;
  }
  VerifieCas({{"It is untill tomorrow.", "It is until tomorrow."},
              {"It was basicly fine.", "It was basically fine."},
              {"He spoke publically.", "He spoke publicly."}});
  EXPECT_THAT(Codes("Three REOs were sold."), ElementsAre("EN_UnknownNP"));
  // A term that the writer uses again nearby is meant; once, it is still reported.
  EXPECT_THAT(Codes("The velnars ruled Egypt. Later the velnars fell."), ::testing::IsEmpty());
  EXPECT_THAT(Codes("The velnars ruled Egypt."), ElementsAre("EN_UnknownNoun"));
  // terms of a field that the general dictionaries give are known words
  for (const char* texte : {"The mamluks ruled Egypt.", "Its negative symptoms include avolition and alogia.",
                            "The signal crosses at the optic chiasm.", "The fasces stood for authority."}) {
    EXPECT_THAT(Codes(texte), ::testing::IsEmpty()) << texte;
  }
}

// Regular endings on known words, stacked or after a prefix, and the plural of such a word.
TEST(Generators, WordsWithRegularEndingsAreNotReportedUnknown) {
  for (const char* texte :
       {"The viralness and habitualization of news grew.", "Complex, tarlike substances fill the saturnian rings.",
        "Their spectra are redshifted.", "Job satisfiers and dissatisfiers differ.", "A public good is nonexcludable.",
        "Some countries dollarize, and minoritized groups suffer.", "Their retellings vary.",
        "An aromantic person feels no such pull.", "Such generativity needs care.", "Their clinicals were planned.",
        "It was a colonialisation."}) {
    EXPECT_THAT(Codes(texte), ::testing::IsEmpty()) << texte;
  }
  // learned prefixes and the variants that dictionaries give
  for (const char* texte : {"Dreaming is a state of protoconsciousness.", "There are many “exo-Earths” out there.",
                            "The air is rarified and the skills transferrable.", "The idea was repellant to him."}) {
    EXPECT_EQ(Corrige(texte), texte);
  }
  // nor is such a word respelt as a farther one
  for (const char* texte :
       {"It makes an unclear and unengaging profile.", "Services matter for tangible and nontangible products."}) {
    EXPECT_EQ(Corrige(texte), texte);
  }
  // the doer of a verb in -ate ends in -ator; a slip in a stem or an ending is still caught
  EXPECT_THAT(Codes("She was the orchestrater of it."), ElementsAre("EN_UnknownNoun"));
  EXPECT_THAT(Codes("It was a qzxwvkness."), ElementsAre("EN_UnknownNoun"));
  VerifieCas({{"He teached us.", "He taught us."}, {"It was measureable.", "It was measurable."}});
}

// A word made of two that compounds are made of, written solid, is the writer's: it is neither split nor respelt. Words
// run together that no compound makes, and a compound that the dictionary writes open only, are still parted, and a
// half of a compound written apart keeps its small letter.
TEST(Generators, SolidCompoundsStayAsWritten) {
  VerifieCas({{"The client retries with exponential backoff."},
              {"The failover took a minute."},
              {"I saw the pawprints in the snow."},
              {"It was wonderfull.", "It was wonderful."},
              {"I went to highschool in Boston.", "I went to high school in Boston."},
              {"We met at a placeacross the river.", "We met at a place across the river."},
              {"There are sheetsand towels.", "There are sheets and towels."},
              {"It was a real hodge podge of ideas.", "It was a real hodgepodge of ideas."}});
}

// The singular and the plural of a term are one term; a capital that only the start of a sentence explains counts for
// nothing, and a word capitalised wherever it stands is taken for a name.
TEST(Generators, RepeatedTermsAndNames) {
  for (const char* texte :
       {"The sultan was a velnar. Later the velnars fell.", "Quorvan gatherings chose khans. A quorvan met."}) {
    EXPECT_THAT(Codes(texte), ::testing::IsEmpty()) << texte;
  }
  EXPECT_THAT(Codes("Velnarists held it. Velnarists taught it."), ElementsAre("EN_UnknownNP", "EN_UnknownNP"));
  EXPECT_THAT(Codes("Harleys are the stuff of dreams."), ElementsAre("EN_UnknownNP"));
  EXPECT_THAT(Codes("Luggage sites like eBags sell online."), ElementsAre("EN_UnknownNP"));
  // a surname before its initials, as references give it
  EXPECT_THAT(Codes("Flam, F. What Came Before the Big Bang."), ElementsAre("EN_UnknownNP"));
}

// A word cited in quotation marks, glossed, or cut by an editor's bracket is not respelt; the writer's own words are.
TEST(Generators, CitedAndGlossedWordsStayAsWritten) {
  VerifieCas({{"This translation uses the spelling “tao” rather than “dao”."},
              {"It refers to atomos as meaning “uncuttable”."},
              {"The Greek words philos (affection) and sophos (wisdom) matter."},
              {"The planet is closest to the Sun (helios in Greek) there."},
              {"They said that “[o]rganizations are judged.”"},
              {"Marco Polo used Persian langage.", "Marco Polo used Persian language."},
              {"I recieve “letters” daily.", "I receive “letters” daily."},
              // a term glossed or introduced, a species' name, a foreign word with its accents
              {"Daoists had the idea of wuwei (or “nonaction”), implying little."},
              {"It was the sitzkrieg (“sitting war”) then."},
              {"The Vedas are known as shruti, or works that were heard."},
              {"It came from Yersinia pestis genes."},
              {"The doctrine of five elements (pañca mahābhūtas) matters."},
              {"I read a leter (the one from you).", "I read a letter (the one from you)."},
              // the particles of names in other languages keep their small letter
              {"Bartolomé de las Casas wrote it."},
              {"We went to las vegas.", "We went to Las Vegas."},
              // among words that English lacks, a word spelt as one of our names is a word of another language
              {"The filler text runs: donec eros velit, vivamus nisi."},
              {"She moved to london last year.", "She moved to London last year."}});
  // named in a language, introduced, glossed in brackets or by "or", among other words of another language
  for (const char* texte :
       {"The Latin term substantia is used.", "It comes from the French entreprendre, to undertake.",
        "The word comes from helios, the Greek name for the Sun.", "The Greek name for book, biblos, is old.",
        "It is called the equant point.", "It is known as the niyamas there.", "Erikson referred to as generativity.",
        "Taste (gustation) matters.", "He was a kozukai (errand man) then.",
        "“They wore the zorvat [a kind of cloak] in winter,” he wrote.",
        "Six darshanas, or schools of thought, emerged.", "The purpose, or ergon, of a tree is growth.",
        "The second form, modus ponens, uses a conditional.", "The probanzas de méritos were reports.",
        "Shi‘ites place faith in it.", "Fa’afafines are respected there.", "The species afarensis died out.",
        "He, who thro’ vast immensity can pierce, sees it.", "Ground lapis lazuli and the dos and don’ts of trade.",
        // an apostrophe that cuts a word short, with the capital of a line of verse too, is no space left out
        "You ought to be ashame’ of it.", "Tho’ we are tired we sing on.",
        // nor is a term that the text introduces two words run together
        "The rite is known as asone in the north.",
        // the name of an idea that the text sets out, a term that it defines or lists the members of, two short
        // foreign words together
        "She wrote on the notion of ubuntu, a shared humanity.", "A griot is someone who keeps the stories.",
        "Few can explain xu zhi in a word.", "The guild had many zunftlers: Smiths, Masons, and others.",
        "Locals call it dar al-funun now."}) {
    EXPECT_THAT(Codes(texte), ::testing::IsEmpty()) << texte;
  }
  EXPECT_THAT(Codes("He was called Jonh."), ElementsAre("EN_UnknownNP"));
  EXPECT_THAT(Codes("We ate apples, pears, or qzxwvks, mostly."), ElementsAre("EN_UnknownNoun"));
  VerifieCas({{"The French goverment fell.", "The French government fell."}, {"He can'not go.", "He cannot go."}});
  // a piece joined by a hyphen belongs to a compound of the writer's; a slip in it is still mended
  VerifieCas({{"The amateur astro-photographers came."},
              {"We discuss trans-neptunian objects."},
              // the writer's hyphen after a prefix is a spelling of the house, but for one of negation
              {"Read the next sub-section and its pre-requisites."},
              {"The inter-racial talks went on."},
              {"She was un-happy there.", "She was unhappy there."},
              {"It kept a pre–Civil War society."},
              {"The well-knwon author spoke.", "The well-known author spoke."}});
}

// A figure glued to a unit symbol or to one letter, or a note's number after a word, is as the writer meant it.
TEST(Generators, FiguresGluedToUnitsAndNotes) {
  VerifieCas({{"The board is 28in wide."},
              {"It works at or above 7T."},
              {"Consult recent reviews11, 12, 13 in addition."},
              // one letter after a figure numbers a passage or an object
              {"He returns to it later (p. 18, 28a)."},
              {"The lines in 3C 273 were shifted."},
              {"We met in2019 again.", "We met in 2019 again."},
              {"I have 3apples.", "I have 3 apples."}});
}

TEST(Generators, CodeAndMarkupStayAsWritten) {
  for (const char* texte :
       {"See [the guide](img/teh.png) or ![logo](a/b.png) for more.",
        "Call os.path.join() or std::vector<int>::push_back first.", "Use an `Event` here.",
        "<p class=\"intro\">Hello, <b>world</b> &amp; friends.</p>", "Build the .rpm files with --force set.",
        "|---|:--|", "if (a == b && c != d) { doIt(); }"}) {
    EXPECT_EQ(Corrige(texte, kToutesLesVues), texte);
  }
  EXPECT_EQ(Corrige("See [teh guide](a/b.md) first."), "See [the guide](a/b.md) first.");
}

TEST(Generators, MisreadGroupsAreLeftAlone) {
  VerifieCas({{"If one suspects that, one should ask."},
              {"It is now the second most populous planet in the Republic."},
              {"The wizard offers numerous layout and design options."},
              {"Its costs are higher than those of the existing firm."},
              {"Specific features of the capital have been omitted."},
              {"Inside the core are the advanced computers."},
              {"Will Sawyer's evidence be enough to end this war?"},
              {"The team are playing well."},
              {"They gazed into each other's eyes."},
              {"What barriers did Wilson face in his efforts?"},
              {"He and I were friends."}});
}

TEST(Generators, WordForms) {
  VerifieCas({{"He teached three childs.", "He taught three children."},
              {"She brushed her tooths.", "She brushed her teeth."},
              {"This box is biger.", "This box is bigger."},
              {"It was the goodest day and the baddest night.", "It was the best day and the worst night."},
              {"The bus is stoping.", "The bus is stopping."},
              {"She watchs the wolfs.", "She watches the wolves."},
              // A known word with a prefix takes verb endings; a wrong prefix is still mended.
              {"The memo was inboxed at noon."},
              {"He was very unpolite.", "He was very impolite."},
              // -ity on an adjective in -ive is a field's noun; on another adjective, a slip for -ness
              {"We reduce its folding cooperativity."},
              {"Her kindity was clear.", "Her kindness was clear."},
              {"We need more informations.", "We need more information."},
              // a noun that is seldom counted still has its plural
              {"The two languages use different syntaxes for loops."},
              {"That is unpossible.", "That is impossible."},
              {"They are happys.", "They are happy."},
              {"The clip is rights managed."},
              {"It is inthe box.", "It is in the box."},
              {"THREE CHILDS PLAYED.", "THREE CHILDREN PLAYED."},
              {"My foots hurt.", "My feet hurt."},
              {"Three sheeps grazed.", "Three sheep grazed."},
              {"The mouses ran away.", "The mice ran away."},
              {"These phenomenons are rare.", "These phenomena are rare."},
              {"See no.5 for details.", "See no. 5 for details."},
              {"See NO.5 for details.", "See No. 5 for details."},
              {"Read pp.12 first.", "Read pp. 12 first."},
              {"It says so (Lee, 2009, pp.12-14) and more."},
              {"It says so (Lee 2009, vol.3, 40-41) and more."},
              {"Then no.one came."},
              {"The parcel took 4days to come.", "The parcel took 4 days to come."},
              {"Shoot it on 16mm stock at 48kHz."},
              {"Her 20MP sensor beats his 4WD van."}});
}

// An irregular past or participle with the regular ending on top is that verb, in the form its place asks for.
TEST(Generators, IrregularVerbMarkedTwice) {
  VerifieCas({{"She borned in a village near the sea.", "She was born in a village near the sea."},
              {"My twin brothers borned in May.", "My twin brothers were born in May."},
              {"Our cat was borned under the stairs.", "Our cat was born under the stairs."},
              {"The boy has broked his arm again.", "The boy has broken his arm again."},
              {"Somebody broked the lamp.", "Somebody broke the lamp."},
              {"Mr Lee taughted us to swim.", "Mr Lee taught us to swim."},
              {"We wented to the zoo on Sunday.", "We went to the zoo on Sunday."},
              {"Which colour have you chosed?", "Which colour have you chosen?"},
              {"I chosed the smaller room.", "I chose the smaller room."},
              {"The old mill was builded by monks.", "The old mill was built by monks."},
              // the base form with a regular ending stays the other check's
              {"He comed back at dawn.", "He came back at dawn."}});
}

TEST(Generators, DeterminerAndNoun) {
  VerifieCas({{"I bought several book.", "I bought several books."},
              {"She is one of the best player.", "She is one of the best players."},
              {"Every students has a desk.", "Every student has a desk."},
              {"We have three dog.", "We have three dogs."},
              {"These book are old.", "These books are old."},
              {"Those present were glad."},
              {"He is a five year old boy.", "He is a five-year-old boy."},
              {"Most of the student are here.", "Most of the students are here."},
              {"He ate some of the apple."},
              {"I have thre dog.", "I have three dogs."},
              {"I liked the quality of tne food.", "I liked the quality of the food."},
              {"I met one of my friend's brothers."},
              // "both ... and" joins members that stay singular, however long the first.
              {"Bring both your local leader or a bishop and the chaplain."},
              {"Invite both your team coach or a parent, and the principal."},
              {"She bought several book and a pen.", "She bought several books and a pen."},
              {"One of the teacher's sons is ill."},
              {"These boy's toys are here.", "These boys' toys are here."},
              {"She joined a sales team."},
              {"We asked how much small donors can give."},
              {"It shows how much voters care."},
              {"How much books do you own?", "How many books do you own?"},
              // "most" measures a mass as well as it counts, but not a share of one whole
              {"But most other activity is carried on by private firms."},
              {"Those sites received the most study in the field."},
              {"Of all the sites, this one has had the most study of any in the region."},
              // a word that can be an adjective takes "more" as its degree
              {"Near the river the soil was more firm than on the hill."},
              {"In most part of the town, people walk.", "In most parts of the town, people walk."},
              // after "be", "most" before an adjective is its degree: the article is missing, not a plural
              {"Paris is most famous city in France.", "Paris is the most famous city in France."},
              // a code, a model number or a measure after "the" names or sizes the noun; a small figure counts it
              {"Send the reader to the 404 page when the entry is missing."},
              {"The 8 MB limit of the cache was reached."},
              {"The server shows a blank screen on 500 page."},
              {"The three car is red.", "The three cars are red."},
              // a plural that names a kind of the next noun, and "a" that goes with a word of quantity
              {"For speed, give it an options object in place of a string."},
              {"An accounts receivable ledger is kept by the clerk."},
              {"The damage was confined to a very few small towns."},
              {"Only a very few old houses survived the fire."},
              {"A students came late.", "A student came late."}});
}

// Reference pages name things by compounds: a figure after a slash belongs to a name, a particle to a verb, and a
// plural, an acronym or one of joined modifiers may qualify a later noun across adjectives or a name in code. Groups
// that only count their noun still agree.
TEST(Generators, DeterminerAndNounInNamesAndCompounds) {
  VerifieCas({{"The proxy forwards each reply to the upstream HTTP/2 server."},
              {"The dispatcher then opens a fresh HTTP/2 connection."},
              {"This speeds up computing diffs where the new text only grows."},
              {"Not all argument and return types work with the fast path."},
              {"A barebones `cmake` file is enough to start."},
              {"The flag is `true` if two ASCII forward-slash characters are required."},
              {"They come in two slightly different syntaxes: list and block."},
              {"The model rests on three core needs every child has."},
              {"Three boy plays in the park.", "Three boys play in the park."},
              {"I have two car and three bikes.", "I have two cars and three bikes."},
              {"Many student and teachers came.", "Many students and teachers came."},
              {"We saw a nice houses there.", "We saw a nice house there."}});
}

// A bare singular countable noun that ends its phrase as an object or as the complement of "be" takes its article at a
// lower cost than other places; a bare means after "by", a kind after an "of" that no noun governs, an office after
// "as" or before "of", a compound and a noun that is also uncountable stay.
TEST(Generators, ArticleBeforeABareCountableObject) {
  VerifieCas(
      {{"He wrote letter to his aunt.", "He wrote a letter to his aunt."},
       {"My parents want to buy house in the country.", "My parents want to buy a house in the country."},
       {"The cat jumped onto table and ate.", "The cat jumped onto the table and ate."},
       // the complement of "be": after a negation or a modal, with an adjective, before a relative clause
       {"This is not routine task.", "This is not a routine task."},
       {"It can be way to save money.", "It can be a way to save money."},
       {"It is huge leap to go from words to sentences.", "It is a huge leap to go from words to sentences."},
       {"She will be employee who works from home.", "She will be an employee who works from home."},
       {"Rain is not problem for the farmers.", "Rain is not a problem for the farmers."},
       {"He was president of the club."},
       {"It is time to leave."},
       {"I go to school by bus."},
       {"We compare prices regardless of brand."},
       {"She uses these skills in her work as sales manager."},
       {"They sent gifts to every city-to-city runner."},
       {"We will see them in future."},
       // a noun that is also uncountable, qualified by an adjective, after "be" or a preposition
       {"She is excellent choice for the job.", "She is an excellent choice for the job."},
       {"This is great opportunity for young people.", "This is a great opportunity for young people."},
       {"The film had significant impact on us."},
       {"Many soldiers were wounded during civil war."},
       {"When you study United States history, you learn about laws."},
       // the complement of "be" that an adjective qualifies: a person, a thing, a noun after an adjective
       {"Our teacher was strict woman.", "Our teacher was a strict woman."},
       {"My grandmother was clever woman.", "My grandmother was a clever woman."},
       {"Their new flat is small apartment near the park.", "Their new flat is a small apartment near the park."},
       {"It’s good style to place the bracket first."}});
}

// A noun that may also be a verb, after a determiner that may also be a pronoun.
TEST(Generators, DeterminerAndNounThatMayBeAVerb) {
  VerifieCas({{"I like these book.", "I like these books."},
              {"These house is old.", "These houses are old."},
              {"I read these letter.", "I read these letters."},
              {"I saw those dog.", "I saw those dogs."},
              {"With these book I learn.", "With these books I learn."},
              {"I like these song.", "I like this song."},
              {"These work well."},
              {"I think these work well."},
              {"I know these matter."},
              {"We hope these help."},
              {"Jones said this works."},
              {"This causes companies to fail."},
              // a quantifier or "the two" as a pronoun before its verb and the verb's complement
              {"Many people retire, and many plan to keep working."},
              {"Most turn out to be small."},
              {"We asked how the two influence each other."},
              {"It happens when an individual wishes to leave."},
              {"One star looks red and another looks blue."},
              {"The three car were red.", "The three cars were red."},
              // a modifier beside others before the head, or a share of one thing
              {"They want many industry and academic partners."},
              {"In this way all individual, independent members agree."},
              {"He named the three material “causes” of change."},
              {"They had more of the quality that made them rich."},
              {"Many college and universities agree.", "Many colleges and universities agree."},
              // the clause has no other verb
              {"The value of a good changes with time."},
              {"Boys of ten to twelve worry about games."},
              {"In that case the price of a good changes, and the buyers wait."},
              {"They said that boys of ten to twelve worry about games they lose."},
              {"The price of this books rose.", "The price of these books rose."},
              {"We bought three car.", "We bought three cars."},
              {"We need another looks.", "We need another look."},
              {"Jones said this works are old.", "Jones said this work is old."},
              {"I read this books.", "I read this book."},
              {"I bought that books.", "I bought that book."}});
}

// "Kinds of" counts the kinds, and each may be named in the singular.
TEST(Generators, DeterminerAndNounAfterKindsOf) {
  VerifieCas({{"These sorts of question are hard."},
              {"Two kinds of apple are sold."},
              {"These sorts of books are hard."},
              {"I saw these kind of cars.", "I saw these kinds of cars."},
              {"A variety of plant is sold."},
              {"A new variety of wheat grows here."},
              {"We grow a variety of vegetable.", "We grow a variety of vegetables."},
              {"A wide variety of plant grow here.", "A wide variety of plants grow here."},
              {"I bought several book.", "I bought several books."}});
}

// A verb after a determiner and its noun where a clause begins, a number that ranks or spans, and "all" of one whole
// thing are left; the same determiners before a noun of the wrong number are still mended.
TEST(Generators, DeterminerAndNounOfVerbsAndLabels) {
  VerifieCas({{"It is coverage that an individual buys from a firm."},
              {"Traits influence how an individual deals with conflict."},
              {"It is a trait an individual shares with a group."},
              {"When an executive issues an order, it is news."},
              {"To see why this works, remember the rule."},
              {"This offers both an opportunity and a challenge."},
              {"Although the two share some traits, they differ."},
              {"They asked whether planet systems all lie in one plane."},
              {"The daily top three approach is simple."},
              {"The court decided with a 6–3 vote."},
              {"In general, firms have two time spans."},
              {"It is not at all the case."},
              {"Nearly all the planet is covered."},
              {"This surprised scientists, who expected it."},
              {"Humans recognized this centuries ago."},
              {"You will examine how all of this works in practice."},
              {"They should demand that existing governments protect rights."},
              {"A study found that the number of A grades has risen."},
              {"How did the 60% price increase end up?"},
              {"This is one of the reasons science has made progress."},
              {"He tends toward one of the extreme (or vice) states."},
              {"I read a good books.", "I read a good book."},
              {"Who knows this people?", "Who knows these people?"},
              {"I like this books very much.", "I like this book very much."},
              {"I saw the two dog in the park.", "I saw the two dogs in the park."},
              {"It took 2–3 day.", "It took 2–3 days."},
              {"All the student are here.", "All the students are here."}});
}

// A capital letter or a figure that labels the noun before it is no determiner.
TEST(Generators, DeterminerAndNounAfterALabel) {
  VerifieCas({{"We studied influenza A viruses."},
              {"It binds methyltransferase 3 beta in cells."},
              {"A dogs barked.", "A dog barked."},
              {"We saw a dogs.", "We saw a dog."},
              {"I saw 5 cat on the roof.", "I saw 5 cats on the roof."}});
}

TEST(Generators, SubjectAndVerb) {
  VerifieCas({{"The dogs barks at night.", "The dogs bark at night."},
              {"He don't like coffee.", "He doesn't like coffee."},
              {"They was late.", "They were late."},
              {"We'm here.", "We are here."},
              {"We'm not here.", "We are not here."},
              {"WE'M HERE.", "WE ARE HERE."},
              {"We isn't here.", "We aren't here."},
              {"I isn't ready.", "I am not ready."},
              {"Yhe doctor recommended a walk.", "The doctor recommended a walk."},
              {"My freind is here.", "My friend is here."},
              {"The teachr is waiting.", "The teacher is waiting."},
              {"I met the people who lives there.", "I met the people who live there."},
              {"One of the students are late.", "One of the students is late."},
              {"The list of items is long."},
              {"They insist that he go."},
              {"If she were here, she would let him stay."},
              // "I" as a number, a question about a quality, a conjunct between commas
              {"Appendix I lists the nearest stars."},
              {"I lists the stars.", "I list the stars."},
              {"What race were the twins?"},
              {"The crisis and, more recently, the recession have spurred new rules."},
              // a floating "each", a gerund, a question word, a subjunctive, an inversion
              {"Uranus and Neptune each have a large mass."},
              {"Rating people is rarely easy."},
              {"Which are the most cogent?"},
              {"Suppose that this were not true."},
              {"It came all in a day, as it were."},
              {"The Moon is not suitable; neither are most of the moons."},
              {"Smoking, poor sleep in old age, and weight loss were associated with falls."},
              {"The dog, the cat and the bird is hungry.", "The dog, the cat and the bird are hungry."},
              {"The dog barks and the cats runs.", "The dog barks and the cats run."}});
}

// A clause that asks for something, or supposes it, keeps the base form or "were".
TEST(Generators, SubjectAndVerbInSubjunctives) {
  VerifieCas({{"He suggested to the head of the school, that he begin a search."},
              {"Many owners desire that their company become a public firm."},
              {"It is important that the plan play a role."},
              {"One of the provisions was that it meet again."},
              {"They signed it with the provision that it establish trade."},
              {"Suppose, for example, that our planet were heated."},
              {"Unless a designer were assumed, the claim fails."},
              {"Each costs more than if there were only one kind."},
              {"Consider the case in which a judge were to find him guilty."},
              {"A central bank need only supply more of its currency."},
              {"He bought the book that he like.", "He bought the book that he likes."},
              {"He says that he were late.", "He says that he was late."},
              {"He need a car.", "He needs a car."}});
}

// The second verb of a pair, a noun that could be a verb, and the noun after "there" are not taken for a subject and
// its verb; the same shapes with a real subject are still mended.
// The noun that the verb seems to agree with is not its subject: the second member of "both ... and", the nearer of
// two members joined by "or", a noun in an aside, the subject after "than", a place at the end of a location.
TEST(Generators, SubjectAndVerbBeyondTheNearestNoun) {
  VerifieCas({{"Both red and the pale tone called rose are popular."},
              {"The aims or scope of the survey is set out below."},
              {"The cat or the dogs is outside.", "The cat or the dogs are outside."},
              {"Nobody—not even the richest players—wins every game."},
              {"The bakery sells more than do its rivals."},
              {"The college in Oxford, Ohio, has a fine library."},
              {"“He jus’ know it,” she said."},
              {"The boys plays outside.", "The boys play outside."}});
}

// Where the tagger's choice between a noun and a verb, or a name or a symbol, is all that makes the subject disagree,
// the verb stays as written; a plain subject is still mended.
TEST(Generators, SubjectAndVerbOfADoubtfulSubject) {
  VerifieCas({// the tagger reads a plural where the dictionary gives a verb or a singular
              {"The old finds suggest a trade route."},
              {"The first finds show a camp by the river."},
              {"His friend have a car.", "His friend has a car."},
              // a word in -s that may be the verb of the noun before it
              {"The town where a family lives is not always where it pays its taxes."},
              {"The price rises and the public debt provides the rest."},
              {"The house prices is very high.", "The house prices are very high."},
              // a word after "this" or "these" that names a thing, not what it does
              {"This fetch request will return a list of songs."},
              {"These redirects follow the same order as the pages."},
              {"This make me happy.", "This makes me happy."},
              // a noun that belongs to another clause: after "before" read as a conjunction, after "which"
              {"Those who train hard before a race have fewer injuries."},
              {"Prices rose in 1990 (the first year for which full data are available) and fell later."},
              {"The quarrel over which kinds of tax are fair goes on."},
              {"There is a debate over which uses of money are wise."},
              {"The key to the doors are lost.", "The key to the doors is lost."},
              // two of one joined by "or"; letters and capitals that name one thing
              {"Whether the menu or its layout are at fault is unclear."},
              {"Here X is the input, Y is the output, and I is the current."},
              {"My sister or my brothers is at home.", "My sister or my brothers are at home."}});
}

// Where the chunker, the tagger and the parser do not agree on the subject, or the writer may count either way, the
// verb stays as written; the same shapes with a plain subject are still mended.
TEST(Generators, SubjectAndVerbOfASubjectThePhrasesDisagreeOn) {
  VerifieCas({// a noun that the chunker keeps with the preposition before it
              {"For further information refer to the appendix."},
              {"Most guests were tired, but you as a host of the party are expected to stay."},
              {"In the evening the dogs barks.", "In the evening the dogs bark."},
              // a verb that the parser joined to a noun, and a noun of number before its plural
              {"A town's mix of songs, games, crafts, and other customs shapes its fairs."},
              {"A small set of tools are enough for most repairs."},
              {"A small set of tools is enough for most repairs."},
              {"The price of the shoes are high.", "The price of the shoes is high."},
              // a base form in a heading, in an item without a stop, or in a noun group
              {"Fixed #12: Server log rotate errors on large disks"},
              {"Sign the tag after each commit:"},
              {"My sister's friends is nice.", "My sister's friends are nice."},
              // an adjective that the tagger took for a noun, and the last member of a subject that the parser did not
              // join
              {"The built-in [styles] define the fonts."},
              {"Here `readFile` and the write helper aren’t allowed."},
              {"The dog and the cats is hungry.", "The dog and the cats are hungry."},
              // "and" after what "be" says of one subject joins two clauses
              {"The map is now a standard widget and the old map extension has been dropped."},
              {"The dog and the cat is hungry.", "The dog and the cat are hungry."},
              // a gerund before its preposition may be what "that" stands for
              {"Please review the caching for image requests that relies on the old header."},
              // one dash closes a clause; a pair encloses an aside
              {"The teachers – all of them – was angry.", "The teachers – all of them – were angry."}});
}

// A noun that the parse takes from another clause or from behind an aside is no subject: a member across the verb,
// one in brackets, the object of a preposition after an aside in commas or at the end of a list that it governs, a
// noun of time after "that", an adjective after its noun, an ordinal that opens the clause, and the subject that
// follows "be" and comes before what "be" says of it. The same shapes with a plain subject are still mended.
TEST(Generators, SubjectAndVerbOfNounsFromAnotherPhrase) {
  VerifieCas({{"The village was raided by bandits and grandmother was taken captive and carried off."},
              {"The barn and the shed was burnt.", "The barn and the shed were burnt."},
              {"Ask whether the printer (or how many printers) is free today."},
              {"The price of, for instance, grapes is higher in winter."},
              {"The prices of grapes is higher in winter.", "The prices of grapes are higher in winter."},
              {"In short, wealth made lawful by deeds, written contracts, and charters is termed property."},
              {"The sales that winter were poor."},
              {"The sales was poor.", "The sales were poor."},
              {"Habits characteristic of the breed are not taught."},
              {"First is the name. Second is the two dates."},
              {"Just as the king feared the plot, so too was he alert for signs of revolt."},
              {"He alert the guards.", "He alerts the guards."}});
}

// The verb may go with a nearer noun that the parser did not take for its subject: the plural that a word in -ing
// qualifies, the subject of a relative clause without its pronoun, and the object of a verb in -s that the tagger
// read as a plural after "that".
TEST(Generators, SubjectAndVerbOfANearerSubject) {
  VerifieCas(
      {{"Besides, Acme’s franchise offering materials clearly state that the firm may open shops anywhere."},
       {"Besides, Acme’s materials clearly states the terms.", "Besides, Acme’s materials clearly state the terms."},
       {"It is hard to know exactly the fees a student owes the school each term."},
       {"The fees is high.", "The fees are high."},
       {"One of the key tasks that faces new teachers is planning the week."},
       {"One of the teachers are here.", "One of the teachers is here."}});
}

// A list joined by "or" may count all its members, and a noun after a verb's "for which" and an owner is no subject;
// "this" after "such as" is a pronoun, a name in code takes the verb after it, and "one of" a collection of plurals is
// one of those.
TEST(Generators, AgreementOfListsCollectionsAndPronouns) {
  VerifieCas({{"In case your `title`, `summary`, or page heading contain accents, pick another font."},
              {"The boys plays outside.", "The boys play outside."},
              {"The notes on which files to scan for which plugins’ code explain the order."},
              {"Our choice of which packages’ code run at start mean that the app is fast.",
               "Our choice of which packages’ code run at start means that the app is fast."},
              {"Pick one of our growing collection of themes."},
              {"Pick one of our theme.", "Pick one of our themes."},
              {"Contrary findings such as this lead researchers to ask why."},
              {"`Vec`s are growable lists, and a `HashMap` stores values by key."},
              {"I read this books.", "I read this book."}});
}

// A body of people, a number without its "of", a kind named by its members and one picked out of a plural may take
// either verb; a relative clause may be about a verb's object rather than the noun of its phrase, and one after "one"
// or "he" about that pronoun; commas alone may join the members of a subject, and words in title case joined by "and"
// make a title. The same shapes with a plain subject are still mended.
TEST(Generators, SubjectAndVerbOfSubjectsThatCountEitherWay) {
  VerifieCas({{"Before the war, cavalry were the fastest troops an army could send."},
              {"The gentry, who were the landed class, held most seats."},
              {"The driver were late.", "The driver was late."},
              {"The largest number were in the north."},
              {"Twice that number were sent home."},
              {"What kind of skills are there a need for in this town?"},
              {"The kind of tool are there.", "The kind of tool is there."},
              {"The last of Smith's rules is patience."},
              {"The roofs of the house is red.", "The roofs of the house are red."},
              {"What clues can you spot in the picture that reveal the thief?"},
              {"She likes the pictures that shows the sea.", "She likes the pictures that show the sea."},
              {"One who counts his debts as debts is therefore careful."},
              {"He who sees his flaws as flaws is wise."},
              {"Bread, milk, cheese were on the list."},
              {"In the morning, the dog and the cats is hungry.", "In the morning, the dog and the cats are hungry."},
              {"War and the Modern State examines how armies grew."},
              {"John and Mary is here.", "John and Mary are here."}});
}

// The note forms of technical writing leave the subject's number unshown or show it elsewhere: a piece of a name glued
// by a slash, a modal that opens an item, "the following", a verb that qualifies a noun or is a participle before the
// clause's own verb, the text of a link, "and" before the subject's group, a relative clause between the subject and
// its verb or set after a phrase, a unit after a number, a floating "each", the person that "suggest" asks, and "Do"
// that gives an order. The same shapes with a plain subject are still mended.
TEST(Generators, SubjectAndVerbInTechnicalNotes) {
  VerifieCas({{"Since the last poll, I/O has occurred:"},
              {"* **Beta**: May not link or test runs may not finish."},
              {"The following are optional for a local build."},
              {"Defaults to `false`, since the version publish time is part of the package data."},
              {"If the number of jobs run in the queue does not match the limit, the run fails."},
              {"[cache map include rules][] are found in the config."},
              {"Fields read by [`readFile()`][] and its sync variant are listed."},
              {"Its sync variant are listed.", "Its sync variant is listed."},
              {"Requests whose furthest-reaching path would go off the edge of the retry window are now dropped."},
              {"Old files remain in the cache folder that are never read."},
              {"Stale entries are those present in the lock file that are not installed."},
              {"It leaks about 4 MB that are never freed."},
              {"It emits chunks that each represent a slice of data to write."},
              {"* Suggest the new collaborator install [`@tools/cli`][] and run it."},
              {"Do it like that:"},
              {"Do it work on Windows?", "Does it work on Windows?"},
              {"The queue of jobs are full.", "The queue of jobs is full."}});
}

// A decimal measures, "most" beside another degree is a degree, a noun of number after a figure keeps its singular,
// "or" between two ordinals picks one, owners of several may each have the one that an ordinal ranks, and a span of
// years ranks one thing even after adjectives. A word that is only a plural, a determiner inside a quoted phrase and
// modifiers joined by "and" leave the noun as it is; so do a figure and its unit before a group of nouns, a version
// after its name, "more" before an adjective, and "more" weighing the noun against a mass.
TEST(Generators, DeterminerAndNounOfMeasuresAndDegrees) {
  VerifieCas({{"Stars of 0.8 solar mass or less live long."},
              {"We bought two pair of boots."},
              {"We bought two pair.", "We bought two pairs."},
              {"It was the most obvious and most complicated moral factor that shaped it."},
              {"They were some of the richest and most artistically dynamic of the old towns."},
              {"Most student like it.", "Most students like it."},
              {"Use the second or third body paragraph for it."},
              {"They were freed when they reached their sixtieth birthdays."},
              {"He reached his sixtieth birthdays.", "He reached his sixtieth birthday."},
              {"It was another complicated 2013–14 case in Ohio."},
              {"It cost six pence a day."},
              {"It was a “one size fits all” plan."},
              {"How do you train both your short- and long-term memory?"},
              {"If you accept the 8 MB upload cap, the page works."},
              // a version glued to its name by a slash
              {"Each reply goes back to the remote HTTP/2 peer."},
              {"We bought 3 apple.", "We bought 3 apples."},
              {"For more complex assembly, see the manual."},
              {"Will the new tax bring more benefit than harm?"},
              {"We bought more book.", "We bought more books."}});
}

// A noun in a fixed use keeps its number: "of more consequence", "another people", "goods markets"; a plural before
// its verb, Latin ones too, and the verb of a series after a semicolon are no nouns to count.
TEST(Generators, NounNumberOfFixedUses) {
  VerifieCas({{"Questions of more importance come first."},
              {"We found that smell preferences could be changed."},
              {"The Norse and another people, the Sami, traded furs."},
              {"Goods trains run at night."},
              {"The course opens with theory; progresses to practice; then closes with a test."},
              {"All data lie in one folder, and these criteria apply."},
              {"I have more informations.", "I have more information."},
              {"Negatives ways are many.", "Negative ways are many."}});
}

TEST(Generators, SubjectAndVerbOfTheRightWords) {
  VerifieCas({// in a statement, a noun after the verb is its complement; after "there", the subject
              {"The distances measured using radar are the gold standard for pilots."},
              {"A toy company produces cheap, easy-to-use toy kits and has fixed costs of $500."},
              {"In the old town there is many small shops.", "In the old town there are many small shops."},
              // a word named after "term" or "word" is a mention; a counted plural may be one amount
              {"The term votes is not used in these rules."},
              {"Twenty players is not a large enough squad for a season."},
              // what "be" says of a bare subject may be that it is a word or a figure
              {"Women is the plural form of woman."},
              {"They is a pronoun that can stand for one person."},
              {"We is a word of the first person."},
              {"Twelve is a number that divides well."},
              {"Boys is a team that wins.", "Boys are a team that wins."},
              {"The mice is the plural of the story.", "The mice are the plural of the story."},
              {"Three students is absent today.", "Three students are absent today."},
              // "the" and an adjective name people, as a relative's antecedent too
              {"This program provides a meaningful solution for the elderly who wish to remain at home."},
              {"I know the man who live near the river.", "I know the man who lives near the river."},
              {"When a siren approaches you and then moves away, the pitch falls."},
              {"Marco shops at stores for clothes and economizes when possible."},
              {"An infant stops breathing during sleep and dies."},
              {"Since that time, its mantle has cooled and become solid."},
              {"Deep breathing helps lower stress and reduce anxiety."},
              {"It enables computers to reason and learn to solve problems."},
              {"If the astronomy course you are taking is hard, rest."},
              {"QuickBooks is a popular software program that a firm can buy."},
              {"Whichever search tool you use, nothing is magic."},
              {"They had been reduced to that condition by force."},
              {"One of the most articulate critics was a lawyer."},
              {"There is a lot more to the sky than meets the eye."},
              {"There is only failure, or obstacles that become lessons."},
              {"If there are an adequate number of customers, it pays."},
              {"There are no returns in the long run."},
              {"The waves do not, of course, have music in them."},
              // an example, a superlative's pick, an inversion, a modifier or a phrase taken for the subject
              {"Model solar systems like the one we presented have been built."},
              {"All but one of the hottest years have taken place since 2000."},
              {"Causes such as environmental awareness are often important."},
              {"For example, large firms such as Exxon are private."},
              {"The most interesting of these is Triton."},
              {"In which layer are almost all clouds formed?"},
              {"Beneath the flower are emblazoned the words."},
              {"The distances measured using parallax are the standard."},
              {"In the intervening years has the mix of crops changed?"},
              {"I was surprised when I heard someone other than a teacher say that."},
              {"Britain, the United States, and Japan—each scuttle some ships."},
              {"Who were the colonizers?"},
              {"After the merger, Johnson & Johnson was required to sell brands."},
              {"Some fifteen thousand Cherokee were relocated."},
              {"Many adults do not vote, but more than half do."},
              {"Its core is iron; two thirds is made of silicates."},
              {"Several managers who were present were embarrassed."},
              // a noun inside a clause that has its own verb, where the clause is the subject
              {"Whether a coin comes up heads or tails is random."},
              {"The claim that people are rational creatures has grave implications."},
              // the plural of an abbreviation; a noun after "a" and a noun that heads its group
              {"CCDs also provide better images."},
              {"Think of the planet as a metal ball the size of a city."},
              // "both" after the verb counts several; the noun after the verb is its object; "the other" is one; an
              // auxiliary before its subject after "what" and a noun
              {"Growth potential and a flexible, fulfilling lifestyle are both something that attracts them."},
              {"Since then, the Spaniards still do nothing save burn the fields."},
              {"The other explains what the rules mean."},
              {"In what ways does use of imagery affect the mood?"},
              {"Every sales professional selling these homes is well trained."},
              {"With each pass, the magnetic fields inside it accelerate the particles."},
              {"Just as radiation from hot, young stars produces regions, it glows."},
              {"Gas found near hot stars emits light."},
              {"Most developed countries today have a democratic system."},
              {"Find a facility that fits your needs that is easy to reach."},
              {"The managers who was present left.", "The managers who were present left."},
              {"The boys in the yard is loud.", "The boys in the yard are loud."},
              {"He walks to school and eat lunch there.", "He walks to school and eats lunch there."},
              {"The number of cars are high.", "The number of cars is high."},
              {"There is cats in the yard.", "There are cats in the yard."},
              {"The dogs barks at night.", "The dogs bark at night."}});
}

TEST(Generators, SubjectAndVerbMessage) {
  const auto trouvailles = Verifie("The cat and the dog is hungry.");
  ASSERT_EQ(trouvailles.size(), 1u);
  EXPECT_EQ(trouvailles[0].message, "The verb is should agree with cat and… dog.");
}

TEST(Generators, Possessives) {
  VerifieCas({{"The boys's bikes are red.", "The boys' bikes are red."},
              {"The boys bikes are red.", "The boys' bikes are red."},
              {"The teachers cars were parked.", "The teachers' cars were parked."},
              {"We gave the boys bikes."},
              {"I recommend that patients rest."},
              {"They demanded that workers rest."},
              {"I like that boys bike.", "I like that boy's bike."},
              {"This stops people leaving."},
              {"This changes things."},
              {"That girls bikes are red.", "That girl's bikes are red."},
              {"We found the childrens toys.", "We found the children's toys."},
              // A plural that an article of the next noun opens names a kind of that noun; after "the" it still
              // owns.
              {"She shops at a local crafts market."},
              {"He opened an options account."},
              {"The countries economy grew fast.", "The country's economy grew fast."},
              // A decade written in full or after its elision keeps the apostrophe of the older style.
              {"It happened in the 1990's."},
              {"Her songs of the '60's and the early 1970’s still sell."},
              {"It happened in the 90's.", "It happened in the 90s."},
              // A name in -s takes 's by default, unless the text keeps to the apostrophe alone; an abbreviation in
              // capitals and a Latin name in -us are no plurals.
              {"We read Hayes’ letters.", "We read Hayes’s letters."},
              {"Venus’ orbit is odd. We read Hayes’ letters."},
              {"He said that UPS’s drivers are fast."},
              // After an article, a number and its noun qualify the next noun.
              {"She ran in a 30 woman race."},
              // A capitalised word inside a name owns nothing.
              {"He won a Nations Cup medal."},
              {"Ask the Texas–Austin office for forms."},
              {"We toured the RiverWorks ART cooperative's new studio."},
              {"It left Homo erectus’s hands free."},
              {"Wegmans’ turnover is low."},
              {"WLANs’ reach can vary."},
              {"It is the influence of men's and women's drinking."},
              {"I bought two apple's.", "I bought two apples."},
              {"He walk's to school.", "He walks to school."},
              {"We saw the fox' den.", "We saw the fox's den."},
              {"I saw the BOYS BIKES.", "I saw the BOYS' BIKES."},
              {"The nurses shoes are wet.", "The nurses' shoes are wet."},
              {"I slept at my cousins house.", "I slept at my cousin's house."},
              {"I borrowed Peter bike.", "I borrowed Peter's bike."},
              {"Peter index theory is hard."},
              {"We thanked the nurses at Duke hospital."},
              {"Rebels held the pilots hostage for days."},
              {"I stayed at John house.", "I stayed at John's house."},
              {"It is a 'fox' den."},
              {"The book is her's.", "The book is hers."},
              {"The dog's are barking.", "The dogs are barking."},
              {"The Smith's are here.", "The Smiths are here."},
              {"We close on Monday's.", "We close on Mondays."},
              {"Her answers were wrong, while the teacher's were right."},
              {"Her car is faster than Ann's."},
              {"He has a master's degree."},
              {"I slept at my friend house.", "I slept at my friend's house."},
              {"My phone battery is flat."},
              {"Our school bus was late."},
              // The verb that a mark would take away is the only one of its clause; a phrase that is no noun owns
              // nothing; the noun owned may come after words that qualify it.
              {"About one in five adults experiences some stress, but few seek help."},
              {"Smith and Jones at first thought it was noise."},
              {"The doctors’ only or main task is care."},
              {"It is the pupils’ lower-paying jobs that worry us."},
              {"The crop failed through the farmers’ not watering it."}});
}

// A plural object before what it is given, or before what it is made to do, owns nothing; "the other's", "one's" and an
// age own; a name of antiquity in -us or -es keeps its lone apostrophe. A possessor of the same shape is still marked.
TEST(Generators, PossessivesOfObjectsPronounsAndOldNames) {
  VerifieCas({{"It will provide customers information about their health."},
              {"How do parents choose when buying their children books?"},
              {"It would save the customers money."},
              {"They acted by denying women suffrage."},
              {"The guide helps readers transition between ideas."},
              {"We let students choose."},
              {"This company targets workers in the trade."},
              {"It occurs when a company prices goods so low."},
              {"What difficulties do their family members face?"},
              {"The force had to dictate that the planets move as Kepler said."},
              {"Both should understand the other's viewpoint."},
              {"Our ratio could equal the referent other's."},
              {"Power is the ability to exercise one's will over others."},
              {"You may think that a 15-year-old's comments matter."},
              {"In Copernicus’ time, few people thought so."},
              {"Suppose Eratosthenes’ results were right."},
              {"In Jesus’ life it was so."},
              {"There was no furniture upon the horse’s back."},
              {"The area's only two factories had closed."},
              {"Will it meet the buyer’s (or company’s) needs?"},
              {"The movements for women’s and African American rights grew."},
              {"Degrees include master’s, doctoral, and professional degrees."},
              {"They face the failure's and a lot of trouble.", "They face the failures and a lot of trouble."},
              {"I like the students work.", "I like the student's work."},
              {"She saw the teachers cars.", "She saw the teachers' cars."},
              {"It is the others's turn.", "It is the others' turn."},
              {"We read Jones’ letters.", "We read Jones’s letters."}});
}

// A verb that opens a description without its subject, a plural that an adjective or a participle set after it
// qualifies, and "docs", which names writing and not doctors, own nothing; "ones" before what it owns still takes its
// mark, and so do people.
TEST(Generators, PossessivesOfDescriptionsAndQualifiedPlurals) {
  VerifieCas({{"Reads data from the file and stores it in the buffer."},
              {"Reads whole lines from the stream."},
              {"The docs theme supports dark mode."},
              {"The doctors cars were parked outside.", "The doctors' cars were parked outside."},
              {"It limits the results to ones safe to share."},
              {"It returns the query as a string, with characters percent-encoded."},
              {"We did it for ones own good.", "We did it for one's own good."},
              {"The teachers car is red.", "The teacher's car is red."}});
}

// After a linking verb, a plural that the dictionary knows as a noun is one; an adjective given a plural is not.
TEST(Generators, PluralNounsAfterALinkingVerb) {
  VerifieCas({{"All women were equals."},
              {"Organizations are collectives of people."},
              {"They are often complexes of neurons."},
              {"They are happys.", "They are happy."},
              {"The houses are bigs.", "The houses are big."}});
}

TEST(Generators, DoubledWords) {
  VerifieCas({{"I saw the the cat.", "I saw the cat."},
              {"It is at the end of the of the road.", "It is at the end of the road."},
              {"He had had enough."},
              {"It was very very cold.", "It was very, very cold."},
              {"It went on and on and on."},
              {"What makes a suburb a suburb?"},
              {"We call a spade a spade."},
              {"Its laws make a city a city and a town a town."},
              {"He saw the side of you you hide from others."},
              {"I know that you you are right.", "I know that you are right."},
              {"I think you you are right.", "I think you are right."},
              {"The result is that that sales pitch fails."},
              {"He was so absorbed that that he forgot.", "He was so absorbed that he forgot."},
              {"I saw a dog a dog in the park.", "I saw a dog in the park."}});
}

TEST(Generators, Capitals) {
  VerifieCas({{"then i left.", "Then I left."},
              {"THe door is open.", "The door is open."},
              {"We live in new york.", "We live in New York."},
              {"It rained; Then it snowed.", "It rained; then it snowed."},
              {"It rained; London was empty."},
              // After a semicolon, a noun or a number with its capital may be a name.
              {"Quality matters; Six Sigma is the goal."},
              {"The list is long; Jansky had found it."},
              {"It rained; However, we stayed.", "It rained; however, we stayed."},
              {"He wrote Walden; Or, Life in the Woods."},
              // Verse run on in one paragraph keeps the capital of each of its lines.
              {"The hills are green, And all the birds sing; The river runs to the sea."},
              {"The hills are green and all the birds sing; The river runs to the sea.",
               "The hills are green and all the birds sing; the river runs to the sea."},
              {"The hills grow green; The birds come home; The river runs to the sea."},
              // So does verse quoted a line a paragraph, up to a blank line.
              {"The wind came at night, And every tree bent.\nIt shook the house; And by dawn it was gone."},
              {"The wind came at night, And every tree bent.\n\nIt was late; The rest were tired.",
               "The wind came at night, And every tree bent.\n\nIt was late; the rest were tired."},
              // A common word that shares its spelling with a name keeps its small letter.
              {"The maria of the Moon are dark plains."},
              {"Hindu traditions join atman and brahman."},
              {"They played foosball on the savannah."},
              {"The star lies 1.3 pc away."},
              {"They chose nursing or pre-med on terra firma."},
              {"I met maria and john.", "I met maria and John."},
              // A series of questions or exclamations may run on in lower case.
              {"What can he mean? and what is the riddle?"},
              {"What parasols! what silks and satins!"},
              {"Is it late? the train left.", "Is it late? The train left."},
              {"a list without a full stop"},
              // A line cut from a longer text opens on a word that goes on a sentence.
              {"along with their rate and anticipated cost."},
              {"to use for college expenses at the end of your term."},
              {"instead of an asterisk, type a question mark."},
              {"the rate was high.", "The rate was high."},
              // A whole sentence in brackets starts its sentence; a bracket that opens a sentence's first words
              // does not.
              {"(the cat sleeps on the sofa.)", "(The cat sleeps on the sofa.)"},
              {"(see above) is a note."},
              // The name of a term or a value before a colon is written as its writer names it.
              {"It picks a layout. flat (default): one folder. deep: a folder a level."},
              {"It picks a layout. the default is flat.", "It picks a layout. The default is flat."},
              // The full stop of an abbreviation leaves its word in lower case.
              {"mr. Smith is here.", "Mr. Smith is here."},
              // After the point of a short or unknown word, words that open no clause go on the sentence; a clause,
              // or a full word of the dictionary before the point, starts one.
              {"We took voc. ed. classes in town."},
              {"I met them at the dept. the other night."},
              {"He helps us.he never says no.", "He helps us.He never says no."},
              {"We stayed at home. then the rain.", "We stayed at home. Then the rain."},
              {"I wrote a comp. the teacher liked it.", "I wrote a comp. The teacher liked it."},
              {"We bought new shoes. for the trip.", "We bought new shoes. For the trip."}});
}

TEST(Generators, ArticlesAndPrepositionsHelpAWeakWriterOnly) {
  // "interested on" and "interested for" are corrected for every writer by the rules of adjective complements.
  const Cas cas[] = {{"She is interested at music.", "She is interested in music."},
                     {"We live in same town.", "We live in the same town."},
                     {"He is one of most famous writers.", "He is one of the most famous writers."}};
  {
    const ReglageTemporaire faible(Cle::Habilete, HabileteAuteur::Faible);
    for (const auto& [ecrit, corrige] : cas) EXPECT_EQ(Corrige(ecrit), corrige);
  }
  const ReglageTemporaire elevee(Cle::Habilete, HabileteAuteur::Elevee);
  EXPECT_EQ(Corrige(cas[0].ecrit), cas[0].ecrit);
}

// In capitals inside a sentence, a preposition's spelling is a label's: "the ON state".
TEST(Generators, PrepositionsInCapitalsAreLabels) {
  const ReglageTemporaire faible(Cle::Habilete, HabileteAuteur::Faible);
  for (const char* texte : {"We built phase-locked ON cells for the trial.", "Switch the lamp to its OFF position."})
    EXPECT_EQ(Corrige(texte), texte);
}

// "by" before a bare singular noun names a means: another preposition there would want an article too.
TEST(Generators, ByAndAMeansStayForAWeakWriter) {
  const ReglageTemporaire faible(Cle::Habilete, HabileteAuteur::Faible);
  for (const char* texte : {"We went to the museum by bus yesterday.", "We drove to the lake by car last week.",
                            "He crossed to the island by boat."})
    EXPECT_EQ(Corrige(texte), texte);
}

// At the usual level the cost of a change keeps "by bus" as it is, so a "by" before a bare noun is examined like any
// other preposition.
TEST(Generators, ByBeforeABareNounIsExaminedAtTheUsualLevel) {
  EXPECT_EQ(Corrige("She has a strong sense by duty."), "She has a strong sense of duty.");
  EXPECT_EQ(Corrige("They showed a complete lack by interest."), "They showed a complete lack of interest.");
  for (const char* texte : {"We went to the museum by bus yesterday.", "He drove to the lake by car last week.",
                            "The letter was sent by post."})
    EXPECT_EQ(Corrige(texte), texte);
}

// A bare verb that ends its phrase after a preposition names an event ("on save"): the model's liking for "to" there
// is the infinitive's. Before an object the verb is one, and a learner's preposition still gives way to "to".
TEST(Generators, EventNounAfterAPrepositionIsNotAnInfinitive) {
  VerifieCas({{"Do not close the window on enter if nothing is selected."},
              {"Pick the languages you want formatted on save."},
              {"People listen for understand new ideas.", "People listen to understand new ideas."}});
}

// After the object of a verb, the preposition may be the verb's: "write the result to" is no "result of". Where the
// verb too prefers the other preposition, the change stands.
TEST(Generators, PrepositionOfTheVerbAfterItsObject) {
  VerifieCas({{"It will read the input in variable `a` and write the result to variable `b`."},
              {"Then write the result to variable total and print it."}});
  const ReglageTemporaire faible(Cle::Habilete, HabileteAuteur::Faible);
  VerifieCas({{"You can apply a type to the result if you want."},
              {"The plugin applies consistent styles to each image."},
              {"Print the result to standard output."},
              {"She found the answer of the question quickly.", "She found the answer to the question quickly."}});
}

// A word that the text names after a noun of grammar, or that an editor vouches for with "sic", is left as written,
// and so is its neighbour, which a rule read beside it. Nouns that merely may introduce a word do not stop a change.
TEST(Generators, WordsTheTextNamesOrVouchesFor) {
  VerifieCas({{"In this sentence the verb shall replaces must."},
              {"In his letter the word will becomes shall."},
              {"The priest heard the confession and give [sic] him a blessing."},
              {"The priest heard the confession and give him a blessing.",
               "The priest heard the confession and gave him a blessing."},
              {"The letter was send yesterday.", "The letter was sent yesterday."}});
}

// A preposition that the classifier replaces is not reported again by the rule that mends the same word.
TEST(Generators, AReplacedPrepositionIsReportedOnce) {
  const ReglageTemporaire faible(Cle::Habilete, HabileteAuteur::Faible);
  EXPECT_THAT(Codes("It depends of the weather."), ::testing::SizeIs(1));
  EXPECT_EQ(Corrige("It depends of the weather."), "It depends on the weather.");
}

TEST(Generators, UsageLabelsAreAlerts) {
  const auto trouvailles = Verifie("That plan is bullshit.", kToutesLesVues);
  ASSERT_FALSE(trouvailles.empty());
  EXPECT_FALSE(trouvailles[0].remplacement);
  EXPECT_THAT(trouvailles[0].message, HasSubstr("vulgar"));
  // An abbreviation in capitals or a name mid-sentence only looks like the labelled word.
  EXPECT_THAT(Verifie("Experiments detect WIMPS today.", kToutesLesVues), ::testing::IsEmpty());
  EXPECT_THAT(Verifie("We bought an Oculus headset.", kToutesLesVues), ::testing::IsEmpty());
  EXPECT_THAT(Verifie("The food was pricey.", kToutesLesVues).at(0).message, HasSubstr("informal"));
}

// A labelled word that the writer quotes, names or spells as a name is not the writer's own choice of register; the
// same word in the writer's own sentence keeps its note.
TEST(Generators, UsageLabelsSpareQuotedNamedAndMentionedWords) {
  for (const char* texte : {"Experiments may detect WIMPs soon.", "Humongous Bank lends money.",
                            "She called the routine “congrats” at home.", "He shouted, “I wanna know now.",
                            "She uses the term whore to shock.", "They use words such as y’all and ain’t at home.",
                            "A woman called a whore was shamed.", "They ran dude ranch vacations."}) {
    EXPECT_THAT(Verifie(texte, kToutesLesVues), ::testing::IsEmpty()) << texte;
  }
  EXPECT_THAT(Codes("The Panga ya Saidi cave is old.", kToutesLesVues),
              ::testing::Not(::testing::Contains("EN_RegisterInformal")));
  for (const char* texte : {"He sent his congrats to them.", "I wanna know now.", "The humongous bank lends money.",
                            "They say y’all and ain’t at home.", "He is a dude."}) {
    EXPECT_FALSE(Verifie(texte, kToutesLesVues).empty()) << texte;
  }
}

}  // namespace
}  // namespace parlix
