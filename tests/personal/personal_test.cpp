/*
 * Tests the personal dictionary at three levels: entries parsed from a line of text, words
 * published for the searches, and the file as the command line edits it. An entry is a word and
 * its fields, parted by tabs; what the line leaves out, such as category or forms, is guessed.
 * Published words are state shared by the whole process, so the test that publishes them also
 * clears them. The file tests compare exact bytes, since lines that an edit does not touch,
 * damaged ones included, must come through unchanged, and they run the program itself to cover
 * locks, signals, links and memory.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "dictionary/form.h"
#include "module/parlix_en.h"
#include "personal/entry.h"
#include "personal/inflection.h"
#include "personal/structures.h"
#include "platform/core/dictionary/memory_search.h"
#include "platform/core/personal/personal_dictionary.h"
#include "platform/core/personal/structures.h"
#include "platform/tools/exceptions.h"
#include "platform/tools/system.h"
#include "support/folders.h"
#include "support/program.h"

namespace parlix::rdico {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

DicoPerso Lis(std::string_view texte) { return DicoPerso(*DonneParlixEN(), texte, "words"); }
// The entry comes from a dictionary that is gone once this returns, so it has to live on without
// it. A line that gives no entry makes at(0) throw, which fails the test instead of reading past
// the end.
DicoPerso::Entree Entree(std::string_view ligne) { return Lis(ligne).DonneEntrees().at(0); }
std::string Decris(const DicoPerso::Entree& entree) { return VersUtf8(DicoPerso::Decris(*entree)); }

// Forms are joined in the entry's own order and repeats are kept, so a place in the string stands
// for a form: in "try tries tried tried trying" the two middle ones are the past tense and the
// past participle.
std::string Formes(const DicoPerso::Entree& entree) {
  std::string formes;
  for (const InfoFormeFlechieDicoPerso& flechie : entree->FormesFlechies())
    formes += (formes.empty() ? "" : " ") + VersUtf8(flechie.forme);
  return formes;
}

// The forms follow from spelling and category, and a form given on the line replaces just its own
// guess: with past_tense=fox, "fix" has "fox" as its past tense but keeps the guessed participle
// "fixed".
TEST(Personal, GuessesForms) {
  const std::pair<const char*, const char*> cas[] = {
      {"box", "box boxes"},
      {"spy", "spy spies"},
      {"day", "day days"},
      {"knife", "knife knives"},
      {"cliff", "cliff cliffs"},
      {"museum", "museum musea"},
      {"matrix", "matrix matrices"},
      {"woman", "woman women"},
      {"cats", "cats cats"},
      {"NGO", "NGO NGO"},
      {"happy\tAdj", "happy more happy most happy"},
      {"try\tVerb", "try tries tried tried trying"},
      {"love\tVerb", "love loves loved loved loving"},
      {"play\tVerb", "play plays played played playing"},
      {"see\tVerb", "see sees seed seed seeing"},
      {"free\tVerb", "free frees freed freed freeing"},
      {"ski\tVerb", "ski skis skied skied skiing"},
      {"fix\tVerb\tpast_tense=fox", "fix fixes fox fixed fixing"},
  };
  for (const auto& [ligne, formes] : cas) EXPECT_EQ(Formes(Entree(ligne)), formes);
}

// An export names each inflected form by an element that the language registered for it.
TEST(Personal, ExportsTheFormsUnderTheRegisteredElements) {
  // The elements are registered in the shared structures first, as the list read on the next line
  // is filled by that call.
  RemplisStructuresDicosPersoEN(StructuresDicosPerso::Partage());
  const std::vector<ChaineN>& balises = StructuresDicosPerso::Partage().DonneBalisesXML(u"flexions");
  // ASSERT ends the test on a wrong size, so front() and back() are never called on an empty list.
  ASSERT_EQ(balises.size(), 11u);
  EXPECT_EQ(balises.front(), u"sing");
  EXPECT_EQ(balises.back(), u"fem");
  for (const char* ligne : {"box", "happy\tAdj", "try\tVerb", "Nadia\tPN"}) {
    for (const FlexionExportee& flexion : Entree(ligne)->ExporteFlexionsXML())
      EXPECT_THAT(balises, testing::Contains(ChaineN(flexion.balise))) << ligne;
  }
}

// The category is guessed from the bare word, with no context. An empty word is not an error: it
// gives a noun, as "gadget" does.
TEST(Personal, GuessesCategories) {
  using enum CategPerso;
  const std::pair<Vue, CategPerso> cas[] = {{u"", Nom},           {u"gadget", Nom},        {u"Paris", NomPropre},
                                            {u"UN", Sigle},       {u"Ph.D.", Sigle},       {u"quickly", Adverbe},
                                            {u"table", Adjectif}, {u"wow!", Interjection}, {u"organize", Verbe}};
  for (const auto& [mot, categ] : cas) EXPECT_EQ(DevineCategDicoPerso(mot), categ) << VersUtf8(mot);
}

TEST(Personal, AnEditThatMakesAWordInflectGivesItTheFormsOfItsCategory) {
  const DicoPerso::Entree verbe = Entree("walk\tAdv"), prenom = Entree("Kim\tPN");
  {
    // The guards are taken before the edits and live until the closing brace; the forms are read
    // only after it, once both have been released. Without the inner block the expectations would
    // run while the guards were still held.
    const auto gardeVerbe = verbe->CreeVerifieChangementMorpho(), gardePrenom = prenom->CreeVerifieChangementMorpho();
    verbe->ChangeCateg(CategPerso::Verbe);
    prenom->AjouteTraitBooleen(Trait::Prenom);
  }
  EXPECT_EQ(verbe->Forme(), u"walk");
  EXPECT_EQ(Formes(verbe), "walk walks walked walked walking");
  EXPECT_EQ(Formes(prenom), "Kim Kim");
  int nombre = 0;
  EXPECT_THAT(VersUtf8(verbe->DonneResumeConjugaison(&nombre)), EndsWith("he/she/it has walked, we have walked"));
  EXPECT_EQ(nombre, 22) << "the summary stops at 300 characters";
}

// The comparison returns true when the forms differ: "ox" with its guessed plural equals itself
// but not the entry that gives "oxen". The last pair also checks the two output arguments, which
// must then hold one feminine form, "Jo", and the feminine as base.
TEST(Personal, ComparesVersionsOfAnEntry) {
  FormesFlechiesPerso formes;
  TypeForme base{};
  EXPECT_FALSE(Entree("ox")->CompareFormesFlechiesAvec(*Entree("ox"), formes, base));
  EXPECT_TRUE(Entree("ox")->CompareFormesFlechiesAvec(*Entree("ox\tNoun\tplur=oxen"), formes, base));
  EXPECT_TRUE(Entree("Jo\tPN\tFirstName\tmasc=Jo")
                  ->CompareFormesFlechiesAvec(*Entree("Joe\tPN\tFirstName\tfem=Joe"), formes, base));
  EXPECT_EQ(formes, (FormesFlechiesPerso{{TypeForme::Feminin, u"Jo"}}));
  EXPECT_EQ(base, TypeForme::Feminin);
  EXPECT_EQ(Entree("Acme\tPN\tCompany")->CreeInfoFormeDicoPerso(1)->ChaineCateg(), u"trade name");
}

// Both ways to publish: all the forms at once, or each key's forms when a search first reaches it.
void PublieTout(std::string_view texte) { Lis(texte).Publie(); }
// Has the same signature as PublieTout, so that the test below can loop over both. The call
// returns the faults of the text, and none are expected.
void PublieAuBesoin(std::string_view texte) {
  EXPECT_TRUE(DicoPerso::PublieTexte(*DonneParlixEN(), texte, "words").empty());
}

// "zorbled" is one form with two inflections, past tense and past participle, hence a single
// result with a list of two. Its word number then leads back to the definition and to the base
// form "zorble".
TEST(Personal, PublishedWordsAreFoundLikeAnyOther) {
  for (const auto publie : {PublieTout, PublieAuBesoin}) {
    publie("zorble\tVerb\tdefinition=to hum\nV.Z.P.\tAcronym\tProfession\nQuillonby\tPN\tTown\n");
    const ListeFormesDico formes = ChercheFormes(u"zorbled");
    ASSERT_EQ(formes.size(), 1u);
    EXPECT_EQ(formes[0]->DonneNosFlexions(), (ListeNosFlexions{Flexion::Passe, Flexion::ParticipePasse}));
    EXPECT_EQ(formes[0]->DonneInfoMot().DonneVedette(), u"zorble");
    EXPECT_EQ(formes[0]->DonnePremiereFormeFlechie(Flexion::ParticipePresent), u"zorbling");
    EXPECT_EQ(formes[0]->DonneIdentDico(), DicoPerso::kIdentParDefaut);
    // The cast gives null if the search registered under this identifier is of another type, so it
    // is asserted before use.
    const auto dico =
        std::dynamic_pointer_cast<const RechercheDicoEnMemoire>(ProxyRechercheDicoIdent(DicoPerso::kIdentParDefaut));
    ASSERT_TRUE(dico);
    EXPECT_EQ(dico->DonneDefinition(formes[0]->DonneNoMot()), u"to hum");
    EXPECT_EQ(dico->DonneInfoFormePourNoMot(formes[0]->DonneNoMot())->DonneForme(), u"zorble");
    EXPECT_TRUE(ChercheFormesPersonnelles(u"V.Z.P.").at(0)->APropriete(Propriete::TitreBesoinCompl));
    EXPECT_TRUE(ChercheFormes(u"Quillonby").at(0)->APropriete(Propriete::Cite));
    // Publishing an empty text replaces the words published before. This must work for the second
    // turn of the loop to prove anything, or it could find the words that the first turn left.
    publie("");
    EXPECT_TRUE(ChercheFormes(u"zorbled").empty());
  }
}

TEST(PersonalFile, KeepsWhatTheUserWroteAndReadsBackWhatItWrites) {
  // The sample mixes both kinds of line ending, a comment, a blank line and a last line without a
  // break. The same word stands twice, as a noun by default and as a verb, so that removal by
  // category can be told from removal by word.
  DicoPerso dico = Lis("# mine\r\neBay\tPN\tBrand\r\n\nzorble\nzorble\tVerb");
  // In "definition=a=b" only the first equals sign parts name from value.
  for (const char* ligne :
       {"Ada\tPN\tFirstName\tfem=Ada\tdefinition=a=b", "wug\tNoun\tThing\tEntity\tNeverSuggest\tsing=wug\tplur=wugga"})
    EXPECT_EQ(Decris(Entree(ligne)), ligne);
  EXPECT_EQ(dico.DonneEntrees().at(0)->Forme(), u"eBay");
  EXPECT_EQ(dico.Retire(u"zorble", CategPerso::Verbe), 1);
  // Adding a noun "zorble" replaces the noun already there instead of making a second line. Only
  // that line is written out in full, with its trait and its singular; the ones above keep their
  // bytes, \r\n included.
  dico.Ajoute(Entree("zorble\tNoun\tplur=zorblen"));
  EXPECT_EQ(dico.Texte(), "# mine\r\neBay\tPN\tBrand\r\n\nzorble\tNoun\tThing\tsing=zorble\tplur=zorblen\n");
}

TEST(PersonalFile, DamageIsReportedWithItsLineAndNeverOverwritten) {
  const DossierTemporaire dossier;
  // Each line breaks one rule: an unknown category, a trait or a form that does not go with a
  // noun, an empty form, a singular other than the word, two traits that exclude each other, a
  // byte that is not UTF-8, and a control character.
  for (const std::string ligne : {"wug\tNown", "wug\tNoun\tTown", "wug\tNoun\tpast_tense=x", "wug\tNoun\tplur=",
                                  "wug\tNoun\tsing=other", "Wug\tPN\tTown\tBrand", "w\xFFg", "w\x01g"}) {
    const std::string texte = "fine\n" + ligne + "\n";
    EcrisFichier(dossier / "words", texte);
    EXPECT_THAT(DicoPerso::Modifie(*DonneParlixEN(), dossier / "words", [](DicoPerso&) {}),
                testing::ElementsAre(HasSubstr("words:2: ")))
        << ligne;
    EXPECT_EQ(LisFichier(dossier / "words"), texte);
    // An edit keeps the damaged line's bytes, and names it where it now stands.
    EXPECT_THAT(DicoPerso::Modifie(*DonneParlixEN(), dossier / "words",
                                   [](DicoPerso& dico) {
                                     // Removing the first line moves the damaged one from 2 to 1,
                                     // the number expected in the fault below.
                                     dico.Retire(u"fine");
                                     dico.Ajoute(dico.CreeEntree({u"blick", u"Noun"}));
                                   }),
                testing::ElementsAre(HasSubstr("words:1: ")))
        << ligne;
    EXPECT_EQ(LisFichier(dossier / "words"), ligne + "\nblick\tNoun\tThing\tsing=blick\tplur=blicks\n") << ligne;
  }
}

// A bad line costs only itself: the other words are still known, and the bad one can be removed by its word.
TEST(PersonalFile, ABadLineIsSkippedAndCanBeRemoved) {
  const DossierTemporaire dossier;
  const std::string texte = "# mine\nzorble\tVerb\nwug\tNown\nQuillon\tPN\tTown\n";
  EcrisFichier(dossier / "words", texte);
  const DicoPerso dico = DicoPerso::Charge(*DonneParlixEN(), dossier / "words");
  EXPECT_EQ(dico.DonneEntrees().size(), 2u);
  EXPECT_THAT(dico.DonneFautes(), testing::ElementsAre(HasSubstr("words:3: unknown category 'Nown'")));

  const Execution check = ExecuteParlix("--personal " + dossier / "words" + " check -", "They zorble in Quillon.\n");
  EXPECT_EQ(check.statut, 0) << check.sortie;
  EXPECT_THAT(check.erreurs, testing::AllOf(HasSubstr("words:3: unknown category 'Nown'"), EndsWith("skipped\n")));

  // An edit keeps the bad line as it stands, and names it.
  const Execution ajout = ExecuteParlix("--personal " + dossier / "words" + " personal add blick");
  EXPECT_EQ(ajout.statut, 0) << ajout.erreurs;
  EXPECT_THAT(ajout.erreurs, testing::AllOf(HasSubstr("words:3: unknown category 'Nown'"),
                                            EndsWith("; the line is kept as it stands\n")));
  // A single line break means that the fault is told once and that nothing else is written to the
  // error output.
  EXPECT_EQ(std::count(ajout.erreurs.begin(), ajout.erreurs.end(), '\n'), 1) << ajout.erreurs;
  EXPECT_EQ(LisFichier(dossier / "words"), texte + "blick\tNoun\tThing\tsing=blick\tplur=blicks\n");
  // The damaged line goes by its word alone, although its category cannot be read, and in the same
  // command as a sound entry.
  EXPECT_EQ(ExecuteParlix("--personal " + dossier / "words" + " personal remove wug blick").statut, 0);
  EXPECT_EQ(LisFichier(dossier / "words"), "# mine\nzorble\tVerb\nQuillon\tPN\tTown\n");
}

TEST(PersonalFile, LosesNoEntryToOtherWritersOrToAWriteCutShort) {
  const DossierTemporaire dossier;
  std::filesystem::create_directory(dossier / "new");
  const std::string ajoute = CommandeParlix("--personal " + dossier / "new/words" + " personal add ");
  // Sixteen processes add a word each to the same file, which does not exist at first, and the
  // shell waits for them all. If two could read the same old state, the later write would drop the
  // other's word and the count would fall below 16.
  ExecuteCommande("for i in $(seq 16); do " + ajoute + "wug$i & done; wait");
  EXPECT_EQ(DicoPerso::Charge(*DonneParlixEN(), dossier / "new/words").DonneEntrees().size(), 16u);

  // A limit on file size kills the writer; with its signal ignored, the write fails as on a full disk.
  const std::string avant = LisFichier(dossier / "new/words");
  // An ignored signal is inherited by the child, so in the second turn the write returns an error
  // instead of killing the program. The definition of 2000 bytes is over the file limit but under
  // the 4096 allowed for a line, so it is the write that fails.
  for (const std::string signal : {"", "trap '' XFSZ; "}) {
    EXPECT_NE(ExecuteCommande(signal + "ulimit -f 1; " + ajoute + "late --definition " + std::string(2000, 'x')).statut,
              0);
    EXPECT_EQ(LisFichier(dossier / "new/words"), avant);
  }
  // The next edit clears the copy that the killed writer left.
  EXPECT_EQ(ExecuteCommande(ajoute + "wug17").statut, 0);
  std::set<std::string> fichiers;
  for (const auto& fichier : std::filesystem::directory_iterator(dossier / "new"))
    fichiers.insert(fichier.path().filename());
  // The lock file stays beside the dictionary after use; any other name would be a leftover of the
  // writer cut short.
  EXPECT_EQ(fichiers, (std::set<std::string>{"words", "words.lock"}));
}

TEST(PersonalCommand, TheCheckerAcceptsAWordOnlyWhileItIsListed) {
  const DossierTemporaire dossier;
  const std::string dico = " --personal " + dossier / "words";
  // An unknown word is a note, which leaves the status at 0: the finding itself tells.
  const auto verifie = [&] { return ExecuteParlix("check --json -" + dico, "She zorbled it.\n").sortie; };
  // Only the base form is added, while the text has "zorbled": the checker has to accept the forms
  // made from the entry too.
  ASSERT_EQ(ExecuteParlix("personal add zorble --category Verb" + dico).statut, 0);
  EXPECT_EQ(verifie(), "");
  EXPECT_THAT(ExecuteParlix("personal list" + dico).sortie, HasSubstr("zorble\tVerb\t"));
  EXPECT_THAT(ExecuteParlix("conjugate zorble" + dico).sortie, HasSubstr("zorbling"));
  ASSERT_EQ(ExecuteParlix("personal remove zorble" + dico).statut, 0);
  EXPECT_THAT(verifie(), HasSubstr(R"("text":"zorbled")"));

  // A word that is not there is named, as a look-up names what it did not find, and the others are removed.
  ASSERT_EQ(ExecuteParlix("personal add wug blick" + dico).statut, 0);
  // The status is 1 because one word was missing, yet "wug" is removed all the same.
  const Execution absent = ExecuteParlix("personal remove zorble wug" + dico);
  EXPECT_EQ(absent.statut, 1);
  EXPECT_EQ(absent.erreurs, "parlix-en: 'zorble' is not in the personal dictionary\n");
  EXPECT_THAT(ExecuteParlix("personal list" + dico).sortie, testing::Not(HasSubstr("wug")));
}

}  // namespace
}  // namespace parlix::rdico

namespace parlix::rdico {
namespace {

using testing::HasSubstr;

// The path is put in single quotes for the shell, and the spaces at both ends let the option be
// joined to a command on either side. The operator / binds tighter than +, so the path is complete
// before the quotes are added.
std::string Dico(const DossierTemporaire& dossier, const std::string& nom = "words") {
  return " --personal '" + dossier / nom + "' ";
}

// A line that is not UTF-8 is named and skipped by check, kept as it stands by an edit, and goes by its word's bytes.
TEST(PersonalFile, ALineThatIsNotUtf8CanBeRemoved) {
  const DossierTemporaire dossier;
  // The single byte E9 would open a sequence of several bytes in UTF-8, and the tab after it
  // cannot continue one.
  EcrisFichier(dossier / "words", "# mine\nzorble\tVerb\ncaf\xE9\tNoun\n");
  const Execution check = ExecuteParlix("check -" + Dico(dossier), "They zorble.\n");
  EXPECT_EQ(check.statut, 0);
  EXPECT_THAT(check.erreurs, HasSubstr("words:3: the line is not UTF-8; the line is skipped"));
  const Execution ajout = ExecuteParlix("personal add blick" + Dico(dossier));
  EXPECT_EQ(ajout.statut, 0);
  EXPECT_THAT(ajout.erreurs, HasSubstr("words:3: the line is not UTF-8; the line is kept as it stands"));
  EXPECT_EQ(LisFichier(dossier / "words"),
            "# mine\nzorble\tVerb\ncaf\xE9\tNoun\nblick\tNoun\tThing\tsing=blick\tplur=blicks\n");
  EXPECT_EQ(ExecuteParlix("personal remove blick" + Dico(dossier)).statut, 0);
  // printf takes octal: 351 is 3*64 + 5*8 + 1 = 233, the byte E9. With a "z" after it the bytes
  // match no line and the status is 2; the exact bytes on the next line remove the entry.
  EXPECT_EQ(ExecuteParlix("personal remove \"$(printf 'caf\\351z')\"" + Dico(dossier)).statut, 2);
  EXPECT_EQ(ExecuteParlix("personal remove \"$(printf 'caf\\351')\"" + Dico(dossier)).statut, 0);
  EXPECT_EQ(ExecuteParlix("personal add blick" + Dico(dossier)).statut, 0);
  EXPECT_EQ(LisFichier(dossier / "words"), "# mine\nzorble\tVerb\nblick\tNoun\tThing\tsing=blick\tplur=blicks\n");
}

// A line may hold so much: a longer one is named and skipped, and none is written.
TEST(PersonalFile, ALineHasABound) {
  const DossierTemporaire dossier;
  // The fields before the definition's value take 20 bytes, so the line passes the bound by that
  // much.
  const std::string longue = "wug\tNoun\tdefinition=" + std::string(DicoPerso::kLongueurMaxLigne, 'x');
  EcrisFichier(dossier / "words", "zorble\tVerb\n" + longue + "\n");
  const Execution check = ExecuteParlix("check -" + Dico(dossier), "They zorble.\n");
  EXPECT_EQ(check.statut, 0);
  EXPECT_THAT(check.erreurs, HasSubstr("words:2: the line is longer than 4096 bytes"));

  // The file is emptied so that the last check can show that the refused entry left nothing
  // behind.
  EcrisFichier(dossier / "words", "");
  const Execution ajout =
      ExecuteParlix("personal add wug --definition " + std::string(DicoPerso::kLongueurMaxLigne, 'x') + Dico(dossier));
  EXPECT_EQ(ajout.statut, 2);
  EXPECT_THAT(ajout.erreurs, HasSubstr("the line of 'wug' would be longer than 4096 bytes"));
  EXPECT_EQ(LisFichier(dossier / "words"), "");
}

// Renaming a new file onto the old one needs no right on it: the file's own rights must be asked for.
TEST(PersonalFile, AReadOnlyFileIsNeverRewritten) {
  const DossierTemporaire dossier;
  EcrisFichier(dossier / "words", "zorble\tVerb\n");
  std::filesystem::permissions(dossier / "words", std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::group_read |
                                                      std::filesystem::perms::others_read);
  const Execution ajout = ExecuteParlix("personal add wug" + Dico(dossier));
  EXPECT_EQ(ajout.statut, 2);
  EXPECT_THAT(ajout.erreurs, HasSubstr("cannot write " + dossier / "words" + ": the file is read-only"));
  EXPECT_EQ(LisFichier(dossier / "words"), "zorble\tVerb\n");
}

// Through a symbolic link, even one whose target is still to be made, the target is written and the link stays.
TEST(PersonalFile, ALinkHasItsTargetWritten) {
  const DossierTemporaire dossier;
  std::filesystem::create_directory(dossier / "real");
  // A relative target is resolved from the link's own folder, not from the working directory. The
  // file does not exist yet, and "link2" adds a second step to the chain.
  std::filesystem::create_symlink("real/words", dossier / "link");
  std::filesystem::create_symlink(dossier / "link", dossier / "link2");
  ASSERT_EQ(ExecuteParlix("personal add wug" + Dico(dossier, "link2")).statut, 0);
  ASSERT_EQ(ExecuteParlix("personal add blick" + Dico(dossier, "link")).statut, 0);
  // Renaming a new file onto the link's own path would have put a plain file in its place.
  EXPECT_TRUE(std::filesystem::is_symlink(dossier / "link"));
  EXPECT_TRUE(std::filesystem::is_symlink(dossier / "link2"));
  EXPECT_EQ(LisFichier(dossier / "real/words"),
            "wug\tNoun\tThing\tsing=wug\tplur=wugs\nblick\tNoun\tThing\tsing=blick\tplur=blicks\n");
}

// After a power cut the file holds its old or its new words: the new file reaches the disk before it takes the old
// one's name, and the folder after.
TEST(PersonalFile, IsWrittenToTheDiskBeforeItIsRenamed) {
  if (ExecuteCommande("strace -V").statut != 0) GTEST_SKIP() << "strace is not installed";
  const DossierTemporaire dossier;
  // The order of the redirections matters: the error output, where strace writes, goes to the
  // captured stream first, and only then is the program's own output dropped.
  const Execution trace = ExecuteCommande("strace -f -e trace=fsync,rename,renameat,renameat2 env " +
                                          CommandeParlix("personal add wug" + Dico(dossier)) + " 2>&1 >/dev/null");
  // The search for the second fsync starts at the rename, so nom must be initialised before it.
  // Without a rename both are npos and the last expectation fails.
  const std::size_t fichier = trace.sortie.find("fsync("), nom = trace.sortie.find("rename"),
                    dossierSurDisque = trace.sortie.find("fsync(", nom);
  EXPECT_NE(fichier, std::string::npos) << trace.sortie;
  EXPECT_LT(fichier, nom) << trace.sortie;
  EXPECT_NE(dossierSurDisque, std::string::npos) << trace.sortie;
}

// The largest resident size of a command, in megabytes, from the shell's own account.
long PicDeMemoire(const std::string& commande) {
  // The full path avoids the shell's built-in time, which may not know -f. The figure is in
  // kilobytes and comes after the command's own errors, so tail keeps just that line.
  const Execution execution = ExecuteCommande("/usr/bin/time -f '%M' env " + commande + " 2>&1 >/dev/null | tail -1");
  return std::atol(execution.sortie.c_str()) / 1024;
}

// The forms of a word are made when a search reaches it: a large file costs little more than its size.
TEST(PersonalFile, ALargeFileCostsLittleMoreThanItsSize) {
#ifdef PARLIX_SANITIZED
  GTEST_SKIP() << "the sanitizers keep memory of their own";
#endif
  if (ExecuteCommande("test -x /usr/bin/time").statut != 0) GTEST_SKIP() << "/usr/bin/time is not installed";
  const DossierTemporaire dossier;
  std::string texte;
  const char* categories[] = {"", "\tVerb", "\tAdj", "", "\tNoun"};
  for (int i = 0; i < 200'000; ++i) {
    // The number is written in base 26 with letters, lowest digit first, which gives each i a word
    // of its own: 0 gives "zqble", 1 "zqbble" and 27 "zqbbble".
    std::string mot = "zq";
    for (int n = i; n > 0; n /= 26) mot += static_cast<char>('a' + n % 26);
    texte += mot + "ble" + categories[i % 5] + "\n";
  }
  EcrisFichier(dossier / "words", texte);
  // Both words are in the file: "zqbble" is entry 1, a verb, and "zqdbles" is the plural of entry
  // 3, "zqdble", which has no category on its line.
  EcrisFichier(dossier / "text", "They zqbble the zqdbles.\n");
  const std::string check = CommandeParlix("check -" + Dico(dossier)) + " <'" + dossier / "text" + "'";
  // The status is checked in a run of its own, because the measured one ends in a pipe to tail,
  // which hides it.
  EXPECT_EQ(ExecuteCommande(check).statut, 0);
  const long pic = PicDeMemoire(check);
  // A failed measurement gives 0, which would pass the upper bound. That bound allows about 1 KB
  // for each of the 200,000 words, the program's other memory included.
  EXPECT_GT(pic, 0);
  EXPECT_LT(pic, 200);
}

}  // namespace
}  // namespace parlix::rdico
