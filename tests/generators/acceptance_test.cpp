// The behaviours that the checker promises, one table of sentences: what it mends and what it leaves alone.
#include <gmock/gmock.h>

#include "settings/settings.h"
#include "support/checker.h"

namespace parlix {
namespace {

struct Cas {
  const char* ecrit;
  const char* corrige = ecrit;
};

void VerifieTable(std::initializer_list<Cas> cas, Vues vues = kVueLangue) {
  for (const auto& [ecrit, corrige] : cas) EXPECT_EQ(Corrige(ecrit, vues), corrige) << ecrit;
}

// ---- Agreement, number and the verb phrase ----

TEST(Acceptance, UnitsAndMoney) {
  // The second amount of a range takes the symbol; a range that falls, or climbs more than a hundredfold, is not one.
  VerifieTable({{"It costs $5 to 500.", "It costs $5 to $500."}, {"It costs $5 to 501."}, {"It costs $10 to 5."}},
               kToutesLesVues);
  VerifieTable({{"It costs from $5 to 500.", "It costs from $5 to $500."}, {"In the 1990s, prices rose."}});
}

TEST(Acceptance, AOrAn) {
  // The article follows the sound of the word after a quotation mark, a currency symbol or as a figure is read.
  VerifieTable({{"She wrote a \"excellent\" essay.", "She wrote an \"excellent\" essay."},
                {"He paid a $8 fee.", "He paid an $8 fee."},
                {"He scored a 8 out of ten.", "He scored an 8 out of ten."}});
}

TEST(Acceptance, NegationAndDo) {
  // A lexical verb is negated with do; be or have standing for do, and do standing for be, are mended.
  VerifieTable({{"He knew not the answer.", "He did not know the answer."},
                {"I have not a car.", "I do not have a car."},
                {"I am not agree.", "I do not agree."},
                {"He isn't agree.", "He doesn't agree."},
                {"He is totally agree.", "He totally agrees."},
                {"Are you really agree?", "Do you really agree?"},
                {"I am not have a car.", "I do not have a car."},
                {"He was not have a car.", "He did not have a car."},
                {"They did not afraid of it.", "They were not afraid of it."},
                {"He does not afraid of dogs.", "He is not afraid of dogs."},
                {"Do you have a car?"}});
}

TEST(Acceptance, NumbersCountTheNoun) {
  // A number above one, in figures or in words, calls the plural; one, "different" and "each other" do not.
  VerifieTable({{"I have two car.", "I have two cars."},
                {"She owns twenty three book.", "She owns twenty-three books."},
                {"We bought twenty two car.", "We bought twenty-two cars."},
                {"I like this kind of cars.", "I like these kinds of cars."},
                {"We saw one car."},
                {"He drives a different car."},
                {"Different cars were parked there."},
                {"They love each other."},
                {"The cat's different toy is red."}});
}

TEST(Acceptance, SubjectAndVerb) {
  // Coordinated subjects, measures, invariable modals and repeated nouns.
  VerifieTable({{"He or she are welcome.", "He or she is welcome."},
                {"John and Mary is here.", "John and Mary are here."},
                {"The data is clear."},
                {"More than one student is absent."},
                {"Five miles is a long way."},
                {"He need not go."},
                {"He can swim."},
                {"They grew day by day."},
                {"We met face to face."},
                {"John's car is red."},
                {"She will look after the baby."},
                {"We are looking forward to meeting you."}});
  // Two names joined by "and", a gerund and what is left of a whole keep the verb that the writer gave them.
  VerifieTable({{"Swift and Go have small runtimes."},
                {"Elixir and Go have small runtimes."},
                {"Profiling helps us find the slow loop."},
                {"Profiling lets us find the slow loop."},
                {"Batching lets the server rest."},
                // A name of code before the verb is its subject; after "so" and a modal comes the subject.
                {"Here, other copies of `Pair<T>` where `T` is not of type `u8` will not get this method."},
                {"The first build failed, and so will rebuilding it without the cache."},
                {"Two chapters are done; the rest are drafts."},
                {"The remainder were sold at cost."},
                {"The dog and the cat is here.", "The dog and the cat are here."}});
  // A collective noun takes a plural verb in British usage only.
  {
    const ReglageTemporaire britannique(Cle::Variete, VarieteNationale::Britannique);
    EXPECT_EQ(Corrige("The committee have decided."), "The committee have decided.");
  }
  const ReglageTemporaire americaine(Cle::Variete, VarieteNationale::Americaine);
  EXPECT_EQ(Corrige("The committee have decided."), "The committee has decided.");
}

TEST(Acceptance, NounNumber) {
  // A noun before a range counts its ends, unless the range is of years; set phrases and bare singulars.
  VerifieTable({{"Read pages 3 to 7."},
                {"Read page 3-7.", "Read pages 3-7."},
                {"It was the period 1914-1918."},
                {"She is in hospital."},
                {"I met him in person."},
                {"I ate a lot of bread."},
                {"We met at the bus station."},
                {"Student must register.", "Students must register."},
                {"Chapter summary"},
                {"I like book.", "I like books."},
                {"We met on line."},
                {"They went into battle."},
                {"We came by car."},
                {"It is a kind of problem."},
                {"He won the run easily."},
                // A time or a stage named by a compound of "time" is uncountable after a preposition.
                {"The size is only known at runtime."},
                {"We stayed up past bedtime."}});
}

TEST(Acceptance, ComparativesAndTheVerbPhrase) {
  VerifieTable({{"She is more beautiful."},
                {"She is more older.", "She is older."},
                {"Health is most important than money.", "Health is more important than money."},
                {"This is best than that.", "This is better than that."},
                {"It was the most big house in the town.", "It was the biggest house in the town."},
                {"Be careful."}});
}

TEST(Acceptance, QuestionTags) {
  // The tag takes the opposite polarity, and the auxiliary of the main verb's tense.
  VerifieTable({{"He is tall, is he?", "He is tall, isn't he?"},
                {"He likes it, don't he?", "He likes it, doesn't he?"},
                {"She went home, don't she?", "She went home, didn't she?"},
                {"I'd go, hadn't I?", "I'd go, wouldn't I?"},
                {"I'm late, am I?", "I'm late, aren't I?"},
                {"I'm not late, aren't I?", "I'm not late, am I?"}});
}

TEST(Acceptance, PossessiveMarksAndNames) {
  // A plural in -s, and "sake" after a sibilant, take the apostrophe alone; a road or a syndrome named by a common
  // noun keeps its case.
  VerifieTable({{"The dogs's bowls are empty.", "The dogs' bowls are empty."},
                {"For goodness sake, stop.", "For goodness’ sake, stop."},
                {"Do it for conscience sake.", "Do it for conscience’ sake."},
                {"He has Down syndrome."},
                {"Take the ring road."}});
}

// ---- What the generators propose ----

TEST(Acceptance, DoubledWords) {
  // The second of two equal words or groups goes; a longer run, a real "had had" and set doublings stay. An
  // intensifier said twice stays too, and takes the comma between its two words.
  VerifieTable({{"I saw the the cat.", "I saw the cat."},
                {"I saw the the the cat."},
                {"He had had enough."},
                {"Hear hear!"},
                {"Blah blah, he said."},
                {"We sat in in the garden.", "We sat in the garden."},
                {"It is very very good.", "It is very, very good."},
                {"It is really really good.", "It is really, really good."},
                {"No no, stay.", "No, no, stay."},
                {"We left at the end at the end.", "We left at the end."},
                {"Yes, , we left.", "Yes, we left."}});
  // A capital in mid-sentence opens a title, and an infinitive of purpose may follow the one that a verb takes; a
  // doubled group with neither still goes.
  VerifieTable({{"The cast came back and And Then There Were None opened."},
                {"How tall it has to be to be safe is unclear."},
                {"We want to go to go home.", "We want to go home."}});
  // Two quotation marks that touch no word quote an empty string, and two colons glued to what follows are a scope or
  // an address; glued to a word, or spaced from what follows, they are a slip.
  VerifieTable({{"Set the prefix to \"\" to turn it off."},
                {"The default is \"\", which means none."},
                {"Listen on '::1' as well."},
                {"She said \"\"no\" at once.", "She said \"no\" at once."},
                {"Remember:: the door is locked.", "Remember: the door is locked."}});
}

TEST(Acceptance, DeterminerAndNoun) {
  // A singular noun after a plural determiner, also one that could be a verb; "a people", "neither ... nor".
  VerifieTable({{"these book", "these books"},
                {"those dog", "those dogs"},
                {"These Book", "These Books"},
                {"This Means War"},
                {"this cars is", "these cars are"},
                {"These house is old.", "These houses are old."},
                {"I read these letter.", "I read these letters."},
                {"a people"},
                {"Neither book nor pen was there."},
                {"Either book or pen will do."},
                {"She is one of the best player.", "She is one of the best players."},
                {"these boy's toys", "these boys' toys"}});
}

TEST(Acceptance, VerbAgreesWithItsSubject) {
  // The verb takes the subject's number and the casing that it had.
  VerifieTable({{"They is happy.", "They are happy."},
                {"THEY IS HAPPY.", "THEY ARE HAPPY."},
                {"Be it ever so humble."},
                {"The news are bad.", "The news is bad."},
                {"One of the boys are here.", "One of the boys is here."}});
}

TEST(Acceptance, Possessives) {
  // The mark follows the possessor's number; "sake" after a sibilant takes the apostrophe alone; a decade may keep
  // the older apostrophe.
  VerifieTable({{"It is in the boss' office.", "It is in the boss's office."},
                {"These are the boys's toys.", "These are the boys' toys."},
                {"Do it for goodness's sake.", "Do it for goodness' sake."},
                {"Do it for goodness' sake."},
                {"The boys bikes are new.", "The boys' bikes are new."},
                {"I love the 1990's music."},
                {"I ate two apple's.", "I ate two apples."},
                {"She has a master's degree."}});
  // A plural of people before a part of a site or a document names it by whom it lists or serves; before what people
  // own, it still lacks its mark.
  VerifieTable({{"Open the older version of the docs site."},
                {"The sponsors section lists everyone who funds us."},
                {"Hide the address in the git-authors plugin."},
                {"I borrowed the teachers car yesterday.", "I borrowed the teacher's car yesterday."},
                {"The players shirts were wet after the game.", "The players' shirts were wet after the game."}});
  // After an article, a person and a thing read as a compound too; the mark needs the model's clear preference.
  VerifieTable({{"The paragraph comes from a student report on local politics."},
                {"From a consumer standpoint, the change makes sense."},
                {"We stayed at a friend house for the weekend.", "We stayed at a friend's house for the weekend."}});
}

TEST(Acceptance, Capitals) {
  // A slip of the shift key, the pronoun "i", and a name of several words written in lower case; "(i)" numbers a list.
  VerifieTable({{"THe cat sat.", "The cat sat."},
                {"i think so.", "I think so."},
                {"I think i know.", "I think I know."},
                {"Choose (i) or (ii)."},
                // A letter that numbers an item, and the pieces of a notation that a sign joins without a blank, take
                // no capital; nor does a noun that a code term qualifies, which the term's capital would make a name.
                {"Bring two things: i) a key, and ii) a lamp."},
                {"The disk waits on i/o for most of the run."},
                {"In short (tl;dr) the cache is cold."},
                {"The c-ares library looks the names up."},
                {"It gives back the JavaScript `Boolean` singleton to its caller."},
                {"We flew to new york.", "We flew to New York."},
                {"He works at the united nations.", "He works at the United Nations."},
                // A verb that the dictionary writes either way keeps the writer's lower case.
                {"They romanise the names of the towns."},
                {"The names were romanized long ago."}});
}

TEST(Acceptance, WordForms) {
  // Degrees, plurals, past forms and spellings of endings that the writer built by rule.
  VerifieTable({{"It is freeer now.", "It is freer now."},
                {"This box is biger.", "This box is bigger."},
                {"It is beautifuler than that.", "It is more beautiful than that."},
                {"That is unpossible.", "That is impossible."},
                {"We saw two wolfs.", "We saw two wolves."},
                {"Three childs played.", "Three children played."},
                {"WE SAW TWO WOLFS.", "WE SAW TWO WOLVES."},
                {"He teached us.", "He taught us."},
                {"He runned away.", "He ran away."},
                {"She feeded the cat.", "She fed the cat."},
                {"The bus is stoping.", "The bus is stopping."},
                {"We are visitting Rome.", "We are visiting Rome."},
                {"She watchs TV.", "She watches TV."},
                {"He trys hard.", "He tries hard."},
                {"We drove 5 kms.", "We drove 5 km."},
                {"We need more informations.", "We need more information."},
                // A noun counted in one of its senses has a plural there, which the dictionary may not list.
                {"The two soils differ in their chemistries."},
                {"Most colleges raised their tuitions this year."},
                {"The traffics were heavy.", "The traffic was heavy."},
                {"See no.5 here.", "See no. 5 here."},
                {"See NO.5 here.", "See No. 5 here."},
                {"We look forwards to it."},
                {"The 5-year-olds played."}});
}

TEST(Acceptance, WordsRunTogether) {
  // Two words that a hand ran together are parted, and a figure from its word; a unit symbol glued in lower case, a
  // word with a piece too rare to be one of two, a term among code, a doer's noun made from a verb and the piece of a
  // dotted name are the writer's.
  VerifieTable({{"He bought 3apples.", "He bought 3 apples."},
                {"We did it infact.", "We did it in fact."},
                {"It was acourt order.", "It was a court order."},
                {"It adds 20kb to the page."},
                {"The file takes 512mb on disk."},
                {"Nolo is a small firm."},
                {"The compat layer fixes it for `init` calls."},
                {"The method calls the property accessor on the object."},
                {"Install Node.js on the build machine."}});
}

TEST(Acceptance, ArticlesAndPrepositionsLeftAlone) {
  // Titles, possessives, set phrases and fixed prepositions give the statistical checks nothing to do.
  VerifieTable({{"We read The Times."},
                {"I walk my dog."},
                {"Give him the book."},
                {"He is at home."},
                {"In the morning, we left."},
                {"We will talk later on."},
                {"That is enough for now."},
                {"Do it because of the rain."},
                {"It is different from that."},
                {"We work from nine to five."}});
}

}  // namespace
}  // namespace parlix
