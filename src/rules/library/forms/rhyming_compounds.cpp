/*
 * Finds compounds written as separate words, such as "flip flop" or "ratta tat tat", and joins
 * them with hyphens or into one word as the dictionary spells them. Constant lists are loaded once
 * into hash tables keyed by the first element. The predicates look up a node there and compare the
 * words that follow it; DonneComposeAvecRime uses them to build the hyphenated form, and
 * CorrigeComposeAvecRime decides whether that form or the closed one may replace the text. A
 * separate set answers whether a word is also a prefix. Registration derives from the same lists a
 * word test for each compound predicate.
 */
#include "rules/library/forms/rhyming_compounds.h"

#include <unordered_set>

#include "platform/tools/hash_table.h"
#include "rules/engine/registry.h"
#include "sentence/candidate.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// First element, then what follows it; the first elements are stored in lower case.
constexpr Vue kComposesEnRime[][2] = {
    {u"argle", u"bargle"},
    {u"artsy", u"fartsy"},
    {u"black", u"jack"},
    {u"boogie", u"woogie"},
    {u"candy", u"shmandy"},
    {u"car", u"shmar"},
    {u"cha", u"ching"},
    {u"chit", u"chat"},
    {u"chitter", u"chatter"},
    {u"clap", u"trap"},
    {u"clickety", u"clack"},
    {u"creepy", u"crawly"},
    {u"dilly", u"dally"},
    {u"ding", u"dong"},
    {u"fancy", u"shmancy"},
    {u"fiddle", u"faddle"},
    {u"fishy", u"shmishy"},
    {u"flim", u"flam"},
    {u"flip", u"flop"},
    {u"flotsam", u"jetsam"},
    {u"fribble", u"frabble"},
    {u"fuddy", u"duddy"},
    {u"gibble", u"gabble"},
    {u"goo", u"goo"},
    {u"goody", u"goody"},
    {u"ha", u"ha"},
    {u"handy", u"dandy"},
    {u"hanky", u"panky"},
    {u"harum", u"scarum"},
    {u"heebie", u"jeebies"},
    {u"hee", u"haw"},
    {u"he", u"he"},
    {u"helter", u"skelter"},
    {u"hi", u"fi"},
    {u"higgledy", u"piggledy"},
    {u"hip", u"hop"},
    {u"hippety", u"hop"},
    {u"hocus", u"pocus"},
    {u"ho", u"ho"},
    {u"hoi", u"poloi"},
    {u"hoity", u"toity"},
    {u"hokey", u"pokey"},
    {u"holus", u"bolus"},
    {u"honky", u"tonk"},
    {u"hootchy", u"kootchy"},
    {u"hodge", u"podge"},
    {u"hubba", u"hubba"},
    {u"hubble", u"bubble"},
    {u"hubbly", u"bubbly"},
    {u"hugger", u"mugger"},
    {u"humpty", u"Dumpty"},
    {u"hunky", u"dory"},
    {u"hurdy", u"gurdy"},
    {u"hurly", u"burly"},
    {u"itsy", u"bitsy"},
    {u"itty", u"bitty"},
    {u"jiggery", u"pokery"},
    {u"jim", u"jams"},
    {u"jingle", u"jangle"},
    {u"ju", u"jubes"},
    {u"kitty", u"cat"},
    {u"klip", u"klop"},
    {u"knick", u"knack"},
    {u"lickety", u"split"},
    {u"linsey", u"woolsey"},
    {u"litty", u"bitty"},
    {u"loosey", u"goosey"},
    {u"lovey", u"dovey"},
    {u"mau", u"mau"},
    {u"miminy", u"piminy"},
    {u"mish", u"mash"},
    {u"moo", u"juice"},
    {u"mumbo", u"jumbo"},
    {u"namby", u"pamby"},
    {u"nid", u"nod"},
    {u"niddle", u"noddle"},
    {u"niminy", u"piminy"},
    {u"nitty", u"gritty"},
    {u"nolens", u"volens"},
    {u"okey", u"dokey"},
    {u"pall", u"mall"},
    {u"palsy", u"walsy"},
    {u"pell", u"mell"},
    {u"ping", u"pong"},
    {u"pish", u"posh"},
    {u"pit", u"Pat"},
    {u"pitter", u"patter"},
    {u"pooh", u"pooh"},
    {u"pooper", u"scooper"},
    {u"prittle", u"prattle"},
    {u"raggle", u"taggle"},
    {u"ratta", u"tat"},
    {u"razzle", u"dazzle"},
    {u"riff", u"raff"},
    {u"rinky", u"dink"},
    {u"roly", u"poly"},
    {u"roister", u"doister"},
    {u"rooty", u"toot"},
    {u"salary", u"shmalary"},
    {u"scooby", u"Doo"},
    {u"shilly", u"shally"},
    {u"sing", u"song"},
    {u"slap", u"happy"},
    {u"slo", u"mo"},
    {u"super", u"duper"},
    {u"tee", u"hee"},
    {u"teeny", u"weeny"},
    {u"teeter", u"totter"},
    {u"tex", u"Mex"},
    {u"tick", u"tock"},
    {u"tipsy", u"topsy"},
    {u"tittle", u"tattle"},
    {u"topsy", u"turvy"},
    {u"tutti", u"frutti"},
    {u"twiddle", u"twaddle"},
    {u"walkie", u"talkie"},
    {u"wiggle", u"waggle"},
    {u"wheeler", u"dealer"},
    {u"whim", u"wham"},
    {u"whipper", u"snapper"},
    {u"whing", u"ding"},
    {u"whirly", u"bird"},
    {u"wing", u"ding"},
    {u"wi", u"fi"},
    {u"willy", u"nilly"},
    {u"wishy", u"washy"},
    {u"yackety", u"yack"},
    {u"zig", u"zag"},
};

// The second column holds the last two words separated by one space, exactly as
// ComposeAvecRimeEn3Parties joins them before comparing; any other spacing would never match.
// "ratta" and "rooty" are also in the two-part list, which is why the two lists have separate
// tables.
constexpr Vue kComposesEnRimeEn3Parties[][2] = {
    {u"bric", u"a brac"},   {u"chug", u"a lug"},      {u"cock", u"a leekie"},
    {u"ratta", u"tat tat"}, {u"rooty", u"toot toot"}, {u"yadda", u"yadda yadda"},
};

// Entries must be in lower case, because MotAmbiguPrefixe lowers the word before it searches.
constexpr Vue kPrefixesComposes[] = {
    u"a",       u"aceto",   u"adeno",   u"adipo",   u"aero",    u"afro",    u"after",    u"agro",    u"allelo",
    u"amino",   u"amylo",   u"angio",   u"anglo",   u"ante",    u"anti",    u"aqua",     u"arch",    u"arterio",
    u"arthro",  u"astro",   u"atto",    u"audio",   u"auto",    u"azo",     u"bacterio", u"be",      u"benzo",
    u"bi",      u"bio",     u"broncho", u"bryo",    u"by",      u"calci",   u"carbo",    u"cardio",  u"centi",
    u"cerebro", u"cervico", u"chemo",   u"chloro",  u"chondro", u"circum",  u"cis",      u"co",      u"con",
    u"contra",  u"cortico", u"cosmo",   u"counter", u"cranio",  u"cross",   u"cryo",     u"crypto",  u"cupro",
    u"cyber",   u"cysto",   u"cyto",    u"de",      u"deca",    u"deci",    u"dermo",    u"dextro",  u"di",
    u"dis",     u"dodeca",  u"dorso",   u"dys",     u"e",       u"eco",     u"ego",      u"electro", u"en",
    u"endo",    u"entero",  u"epi",     u"equi",    u"erythro", u"ethno",   u"ethyl",    u"euro",    u"ex",
    u"exa",     u"exo",     u"extra",   u"femto",   u"ferro",   u"fibro",   u"flori",    u"fluoro",  u"fore",
    u"franco",  u"gastro",  u"geno",    u"geo",     u"geronto", u"giga",    u"glycero",  u"glyco",   u"god",
    u"grand",   u"grapho",  u"great",   u"hecto",   u"helio",   u"hemi",    u"hemo",     u"hepato",  u"hepta",
    u"hexa",    u"hidro",   u"histo",   u"homeo",   u"homo",    u"hydro",   u"hyper",    u"hypo",    u"hystero",
    u"immuno",  u"in",      u"indo",    u"infra",   u"inter",   u"intra",   u"iso",      u"judeo",   u"kilo",
    u"labio",   u"laryngo", u"lexico",  u"lingui",  u"lipo",    u"litho",   u"logo",     u"lympho",  u"macro",
    u"magneto", u"mal",     u"masto",   u"maxillo", u"mechano", u"medullo", u"mega",     u"meningo", u"meso",
    u"meta",    u"methyl",  u"micro",   u"mid",     u"milli",   u"mini",    u"mis",      u"mono",    u"multi",
    u"musculo", u"myco",    u"nano",    u"neo",     u"nephro",  u"neuro",   u"nitro",    u"non",     u"nucleo",
    u"octo",    u"oligo",   u"omni",    u"organo",  u"over",    u"oxy",     u"paleo",    u"pan",     u"para",
    u"patho",   u"peta",    u"petro",   u"pheno",   u"phospho", u"photo",   u"phyco",    u"phyllo",  u"physico",
    u"physio",  u"pico",    u"poly",    u"post",    u"pre",     u"pro",     u"proto",    u"pseudo",  u"psycho",
    u"pyro",    u"quasi",   u"re",      u"retro",   u"rhombo",  u"russo",   u"self",     u"semi",    u"sero",
    u"sesqui",  u"sino",    u"socio",   u"sporo",   u"step",    u"stereo",  u"sub",      u"sulfo",   u"super",
    u"supra",   u"techno",  u"tele",    u"tera",    u"tetra",   u"theo",    u"thermo",   u"thio",    u"thymo",
    u"thyro",   u"trans",   u"tri",     u"turbo",   u"typo",    u"uber",    u"ultra",    u"un",      u"under",
    u"uni",     u"up",      u"upper",   u"ur",      u"uro",     u"vaso",    u"video",    u"xeno",    u"yocto",
    u"yotta",   u"zepto",   u"zetta",   u"zoo",     u"zymo",
};

// Each compound table gives one continuation per first element, so two rows of the same list
// cannot share their first element and both be found. The continuations are stored as strings of
// their own, to which Suite returns pointers.
struct TablesComposes {
  sdd::TableHache<ChaineN> enRime;
  sdd::TableHache<ChaineN> enRimeEn3Parties;
  std::unordered_set<ChaineN, FonctionDeHache, std::equal_to<>> prefixes;
};

// Built at the first question, so that loading the library builds nothing; a local static is built once even when
// several threads ask at the same time.
const TablesComposes& Tables() {
  static const TablesComposes tables = [] {
    // The tables are filled in a local object and become constant once returned. Nothing is
    // inserted later, so a pointer obtained from them stays good while the program runs.
    TablesComposes t;
    for (const auto& [premier, second] : kComposesEnRime) t.enRime.Insere(premier, ChaineN(second));
    for (const auto& [premier, suite] : kComposesEnRimeEn3Parties) t.enRimeEn3Parties.Insere(premier, ChaineN(suite));
    for (Vue prefixe : kPrefixesComposes) t.prefixes.emplace(prefixe);
    return t;
  }();
  return tables;
}

// Returns what should follow the word, or null when there is no node or no compound starts with
// it. Lowering the word lets "Flip" at the start of a sentence find the key "flip".
const ChaineN* Suite(const sdd::TableHache<ChaineN>& table, const NoeudEN* n) {
  return n ? table.Trouve(EnMinuscules(n->DonneMot())) : nullptr;
}

}  // namespace

bool ComposeAvecRime(const NoeudEN* n) {
  const ChaineN* second = Suite(Tables().enRime, n);
  // Capitals are ignored on the second word too, so "humpty dumpty" matches the stored "Dumpty".
  // At the end of the sentence there is no next node and the answer is false.
  return second && Suivant(n) && Egal(Suivant(n)->DonneMot(), *second, Malgray::Casse);
}

bool ComposeAvecRimeEn3Parties(const NoeudEN* n) {
  const ChaineN* suite = Suite(Tables().enRimeEn3Parties, n);
  const NoeudEN* deuxieme = Suivant(n);
  const NoeudEN* troisieme = Suivant(n, 2);
  // A third node implies a second, so testing the third alone protects both accesses. For "ratta
  // tat tat", the two following words are joined as "tat tat" and compared with the stored
  // continuation.
  return suite && troisieme && Egal(Joins({deuxieme->DonneMot(), u" ", troisieme->DonneMot()}), *suite, Malgray::Casse);
}

bool MotAmbiguPrefixe(const NoeudEN* n) {
  // "a" is in the prefix list but is refused before the search, since as a word of its own it is
  // normally the article.
  return n && !n->EstMot(u"a") && Tables().prefixes.contains(EnMinuscules(n->DonneMot()));
}

// Returns the parts joined by hyphens with the capitals of the text, or an empty string when no
// compound starts at n.
ChaineN DonneComposeAvecRime(const NoeudEN* n) {
  // Three parts are tried first because "ratta tat tat" also satisfies the two-part test; in the
  // other order the result would stop at "ratta-tat".
  const int parties = ComposeAvecRimeEn3Parties(n) ? 3 : ComposeAvecRime(n) ? 2 : 0;  // "ratta tat tat"
  if (parties == 0) return {};
  ChaineN compose(n->DonneMot());
  // The loop ends at the node after the last part. With two parts, "flip flop" adds only "flop"
  // and gives "flip-flop"; if the compound closes the sentence, that end node is null and the loop
  // stops there.
  for (const NoeudEN* partie = Suivant(n); partie != Suivant(n, parties); partie = partie->Suivant()) {
    compose += u'-';
    compose += partie->DonneMot();
  }
  return compose;
}

// The compound as the text spells its parts, with hyphens when the dictionary writes it so, or closed when it writes
// it only closed: "hodgepodge". Two parts that are words of their own may be meant apart ("a black jack"), and give
// up when the dictionary closes their pair. A name stays as its owner writes it ("Humpty Dumpty"), and a doubled word
// may be something else than the compound: "ha ha" laughs, and a "ha-ha" is a ditch.
bool CorrigeComposeAvecRime(CorrectionCandidate& c) {
  const ChaineN compose = DonneComposeAvecRime(c.premier);
  const NoeudEN* second = c.DonneDeuxiemeNoeud();
  // An empty compound means that neither table matched. These refusals come before any dictionary
  // lookup, so a doubled word or a capitalised second word is left alone even if the dictionary
  // has the compound.
  if (compose.empty() || MemeMot(c.premier, second) || CommenceParMajuscule(MotDe(second))) return false;
  // The hyphenated spelling has priority: the closed form is considered only when the dictionary
  // lacks this one, and the test on the separate parts does not apply here.
  if (EstMotDansDico(compose)) return c.Remplace(compose);
  // All the hyphens go, so a compound of three parts closes completely: "rooty-toot-toot" would
  // become "rootytoottoot".
  const ChaineN ferme = ChaineN(compose).RemplaceTout(u"-", u"");
  // Only the first two words are examined, even when the compound has three. One of them being
  // unknown is enough to allow the closed form.
  const bool partiesConnues = EstMotDansDico(MotDe(c.premier)) && EstMotDansDico(MotDe(second));
  return !partiesConnues && EstMotDansDico(ferme) && c.Remplace(ferme);
}

namespace {

// "word=argle,artsy,…": a compound starts with one of its first elements, which are plain lower-case letters.
template <std::size_t N>
ChaineN TestDesPremiersElements(const Vue (&composes)[N][2]) {
  // For the three-part list the result is "word=bric,chug,cock,ratta,rooty,yadda". Each element is
  // added with a comma after it and the last comma is then removed; the list cannot be empty, so
  // the character removed is always that comma.
  ChaineN test(u"word=");
  for (const auto& [premier, suite] : composes) test += ChaineN(premier) + u",";
  test.pop_back();
  return test;
}

}  // namespace

void EnregistreComposesEnRime(RegistreFonctionsRegles& registre) {
  ENREGISTRE(registre, ComposeAvecRime, ComposeAvecRimeEn3Parties, MotAmbiguPrefixe, CorrigeComposeAvecRime);
  // These strings are static, so they are built at the first registration and remain valid after
  // the function returns.
  static const ChaineN kEnRime = TestDesPremiersElements(kComposesEnRime);
  static const ChaineN kEnRimeEn3Parties = TestDesPremiersElements(kComposesEnRimeEn3Parties);
  // States a condition that holds whenever the predicate does: the lowered word is one of the
  // first elements. Because the test is built from the list that fills the table, a new compound
  // extends both at once; a test written by hand could miss it. The name given must be the one
  // under which the predicate is registered above.
  registre.Implique("ComposeAvecRime", kEnRime);
  registre.Implique("ComposeAvecRimeEn3Parties", kEnRimeEn3Parties);
}

}  // namespace parlix
