// The marks of the views and the mentions of attachments, on sentences analysed with the built data.
#include <gmock/gmock.h>

#include "analysis/analyser.h"
#include "platform/core/preferences.h"
#include "platform/core/text/cut_text.h"
#include "platform/core/views/host_filters.h"
#include "rules/engine/message.h"
#include "support/checker.h"
#include "typography/attachments/attachments.h"
#include "typography/views/filters.h"
#include "typography/views/marks.h"

namespace parlix {
namespace {

// The stretches that the filter marks, with bars between them; without a filter, the mentions of attachments.
std::string Marques(Vue texte, const Filtre* filtre) {
  // The text is cut into cells that are analysed one at a time, so the stretches come out cell by
  // cell and token ranks count from the start of their own cell.
  const TexteDecoupay decoupe(texte);
  std::string marques;
  for (int rang = 0; rang < decoupe.DonneNbCellules(); ++rang) {
    const CellulePhrase& cellule = *decoupe.DonneCellule(rang);
    CtrlCorr controle;
    // The analyser is shared by the tests, so it is reset before each cell to keep an earlier text
    // from weighing on this one.
    AnalyseurDeTest().Reinitialise();
    const Hypothese& lecture = AnalyseurDeTest().AnalyseSansCorriger(&controle, cellule.DonneSegment());
    BornesLumex bornes;
    std::vector<IntervalleJetons> plages;
    AjouteBornesLumex(lecture, bornes);
    // The attachments go straight into plages. In that case the loop below must add nothing, as
    // the empty results expected in FindMentionsOfAttachments require.
    if (!filtre) AjouteMentionsPieceJointe(lecture, plages);
    for (const BorneLumex& borne : bornes) {
      // A mark counts for its own filter and for those above it, so asking for a parent also
      // gathers what its children mark.
      if (borne.filtre->DescendantDeOuEgal(filtre)) plages.push_back({borne.debut, borne.fin});
    }
    for (const auto [premier, fin] : plages) {
      // A stretch excludes its end, while DonneTexteDesJetons takes the last token itself, hence
      // the minus one: tokens 2 to 5 excluded are read as 2 to 4. The stretches are not sorted, so
      // the expected strings also fix the order in which the marks were added.
      marques += (marques.empty() ? "" : "|") + VersUtf8(cellule.DonneTexteDesJetons(premier, fin - 1));
    }
  }
  return marques;
}

// Code cannot be deduced from nested braces, so callers must name it; Fabrique is deduced from the
// function passed.
template <class Code, class Fabrique>
void AttendsMarques(Fabrique filtreDe, std::initializer_list<std::tuple<Vue, Code, std::string>> cas) {
  // The text is added to the message because the loop gives every case the same source line.
  for (const auto& [texte, code, attendu] : cas) EXPECT_EQ(Marques(texte, filtreDe(code)), attendu) << VersUtf8(texte);
}

TEST(Views, MarkEachVerbGroupWithItsTense) {
  using enum typFiltreConjugaison;
  // Asking the same sentence under two filters shows what a mark leaves out as well as what it
  // takes: "would have been waiting" comes under its conditional tense and not under the
  // indicative. A mark covers the whole group, with an adverb inside it, as in "had already left",
  // or the word that carries a negation, as in "isn't working". Two coordinated imperatives make
  // two marks, and the perfect of a relative clause is marked without the imperative that governs
  // the sentence.
  AttendsMarques<typFiltreConjugaison>(
      DonneFiltreConjugaisonEN,
      {
          {u"She would have been waiting.", ConditionnelParfaitProgressif, "would have been waiting"},
          {u"She would have been waiting.", Indicatif, ""},
          {u"They had already left when we came.", PlusQueParfait, "had already left"},
          {u"I am going to leave.", Futur, "am going to leave"},
          {u"She isn't working.", PresentProgressif, "isn't working"},
          {u"Don't go. Let's eat.", ImperatifPresent, "Don't go|Let's eat"},
          {u"Next, create a post and share it.", ImperatifPresent, "create|share"},
          {u"Go to a city that you have never seen.", Parfait, "have never seen"},
          {u"They don't know.", Present, "don't know"},
          {u"I suggest that he be there.", SubjonctifPresent, "be"},
          {u"It was written by him.", ParticipePasse, "written"},
          // A participle that is also a base form gets no mark of its own.
          {u"He has run ten miles.", ParticipePasse, ""},
          {u"He has run ten miles.", Parfait, "has run"},
          {u"You had better go now.", Present, "go"},
      });
}

TEST(Views, MarkFunctionsAndGroups) {
  // Shared by two cases below, which look for different groups in the same sentence.
  constexpr Vue kPhrase = u"The old man who lives here wants to buy a car (in May).";
  // The extent depends on the function: a subject is marked with its article and adjective, a
  // direct object by its noun alone ("car", not "a red car"), and an attribute with its adverb.
  AttendsMarques<typFiltreFonction>(DonneFiltreFonctionEN,
                                    {
                                        {u"The old man bought a red car.", typFiltreFonction::Sujets, "The old man"},
                                        {u"The old man bought a red car.", typFiltreFonction::ObjetsDirects, "car"},
                                        {u"The car is very old.", typFiltreFonction::Attributs, "very old"},
                                    });
  // Parentheses belong to the mark of what they hold, but the commas around a relative clause do
  // not. "Have decided to buy a car" is shared between two filters, the main verb stopping where
  // the infinitive clause starts.
  AttendsMarques<typFiltreGroupe>(
      DonneFiltreGroupeEN,
      {
          {kPhrase, typFiltreGroupe::Relatives, "who lives here"},
          {kPhrase, typFiltreGroupe::Parentheses, "(in May)"},
          {u"We slept in the house.", typFiltreGroupe::Prepositionnels, "in the house"},
          {u"We have decided to buy a car.", typFiltreGroupe::VerbesPrincipaux, "have decided"},
          {u"We have decided to buy a car.", typFiltreGroupe::Infinitives, "to buy a car"},
          // A copula is no main verb.
          {u"She is happy.", typFiltreGroupe::VerbesPrincipaux, ""},
          {u"My aunt, who rarely travels, stayed.", typFiltreGroupe::Relatives, "who rarely travels"},
      });
}

TEST(Views, MarkStyle) {
  using enum typFiltreStyle;
  // The empty cases guard against false marks: "was very tired" looks like a passive but describes
  // a state, and a lone "And" is not a turn of phrase to report. The extents matter too. A cascade
  // starts at its first "of", leaving out "the price", and a weak verb takes its own noun but not
  // the second object, so "and a cake" stays outside. A sentence without a verb is marked whole,
  // with its period.
  AttendsMarques<typFiltreStyle>(
      FiltreStyle, {
                       {u"The book was written by him.", PassivesNettes, "The book was written"},
                       {u"She was very tired.", Passives, ""},
                       {u"There is a problem.", ImpersonnellesProbables, "There is"},
                       {u"It is obvious that we won.", ImpersonnellesNettes, "It is obvious"},
                       {u"We saw the price of the end of the war.", Cascades, "of the end of the war"},
                       {u"We left. A long day in the cold rain.", SansVerbePossibles, "A long day in the cold rain."},
                       {u"We will make a decision and a cake.", VerbesTernesNets, "will make a decision"},
                       {u"And", Tournures, ""},
                   });
}

TEST(Views, LeaveDirectSpeechOutOfStyleWhenAsked) {
  // The quotation opens in one sentence and closes in the next, so the second passive is inside it
  // without a quotation mark before it in its own sentence.
  constexpr Vue kTexte = u"He said, “It was written by me. It was sold by her.” It was read by all.";
  // This setting is global and is not put back by itself, so the result is kept in a variable and
  // the setting cleared before the comparison. Leaving it on would change what later tests find in
  // quoted speech.
  gReglagesLing.ignoreDiscoursDirect = true;
  const std::string passives = Marques(kTexte, FiltreStyle(typFiltreStyle::PassivesNettes));
  gReglagesLing.ignoreDiscoursDirect = false;
  // Of the three passives, only the one after the closing quotation mark is left.
  EXPECT_EQ(passives, "It was read");
}

TEST(Views, MarkLogicAndTone) {
  using enum typFiltreLogique;
  // An inserted clause is found both between two pieces of speech and after a quotation that ends
  // with its own exclamation mark. The mark leaves out the commas and the speech.
  AttendsMarques<typFiltreLogique>(
      FiltreLogique, {
                         {u"As a result, we left; however, it was too late. For example, he still slept.", Connecteurs,
                          "As a result|however|For example"},
                         {u"“Stop,” she said, “or I will shoot.”", Incises, "she said"},
                         {u"“Stop!” John shouted.", Incises, "John shouted"},
                         {u"Nobody came, and I don't know why.", Negations, "Nobody|don't"},
                     });
  // Negation reverses the tone: "good" after "not" is missing from the positive words and appears
  // among the negative ones. The mark is on the adjective alone, without "not". Of two adverbs of
  // degree, only "somewhat" counts as weak, not "extremely".
  AttendsMarques<typFiltreSemantique>(
      FiltreSemantique,
      {
          {u"The food was wonderful, but the wine was not good.", typFiltreSemantique::Positif, "wonderful"},
          {u"The food was awful, and the wine was not good.", typFiltreSemantique::Negatif, "awful|good"},
          {u"It is extremely cold and somewhat wet.", typFiltreSemantique::Faible, "somewhat"},
      });
  EXPECT_EQ(Marques(u"The PDF was lugubrious.", FiltrePrincipal(typFiltrePrincipal::Lexique)), "PDF|lugubrious");
}

TEST(Views, MarkWhoHowMuchWhenAndWhere) {
  using enum typFiltrePragmatique;
  // A date or an amount is marked with the words that frame it: "from 1990 to 2000" is one mark,
  // not two, and "about" belongs to "about $5 million". Filters may overlap, since "about 1990" is
  // expected both as a date and as a quantity. A title joins the name of a person, but a run of
  // five capitalised names is not taken for one person. The mark of an address stops before the
  // town.
  AttendsMarques<typFiltrePragmatique>(
      FiltrePragmatique,
      {
          {u"She was born in 1999.", Quand, "in 1999"},
          {u"It ran from 1990 to 2000 and closed on May 5, 2001.", Dates, "from 1990 to 2000|on May 5, 2001"},
          {u"I saw them three days ago and last week.", MomentsRelatifs, "three days ago|last week"},
          {u"It cost about $5 million, or 20 euros each.", Montants, "about $5 million|20 euros"},
          {u"It rose by 20 per cent.", Pourcentages, "20 per cent"},
          {u"Hundreds of thousands of people saw a few birds.", Quantites, "Hundreds of thousands|a few"},
          {u"We need between 5 and 10 chairs.", Nombres, "between 5 and 10"},
          {u"It happened about 1990 in Paris.", Dates, "about 1990"},
          {u"It happened about 1990 in Paris.", Quantites, "about 1990"},
          {u"We met Dr. Mary Johnson and Peter in Paris.", Personnes, "Dr. Mary Johnson|Peter"},
          {u"We met Peter in Paris.", NomsDeLieu, "Paris"},
          {u"John, come here with us.", Interlocuteurs, "John|us"},
          {u"Write to ann@example.org or 10 Maple Street, Boston.", Coordonnees, "ann@example.org|10 Maple Street"},
          {u"We saw Mary Ann Jane Smith Brown there.", Personnes, ""},
          // A name that is also a family name, after the comma of a street, is the town.
          {u"He lives at 7 Cedar Street, Boston, with Tom Harris.", Personnes, "Tom Harris"},
          {u"He lives at 7 Cedar Street, Boston, with Tom Harris.", NomsDeLieu, "Boston"},
      });
}

TEST(Views, FindMentionsOfAttachments) {
  // A mention may rest on a verb, on a noun with "attached", or on a file name alone. The empty
  // cases hold the same words without the meaning: a negated verb, something attached to a wall,
  // and "Here is" before a noun that is no document.
  const std::pair<Vue, std::string> cas[] = {
      {u"Attached is the invoice.", "Attached is the invoice"},
      {u"Please find attached the report.", "find attached the report"},
      {u"I have attached a copy of the contract.", "I have attached a copy of the contract"},
      {u"Please read the attached file.", "the attached file"},
      {u"I am sending you the photos.", "I am sending you the photos"},
      {u"Here is the file.", "Here is the file"},
      {u"Open budget.xlsx first.", "budget.xlsx"},
      {u"I have not attached the file.", ""},
      {u"The picture is attached to the wall.", ""},
      {u"Here is the problem.", ""},
  };
  // The null filter makes Marques return the mentions of attachments instead of the marks of a
  // view.
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(Marques(texte, nullptr), attendu) << VersUtf8(texte);
}

TEST(Views, GraftTheEnglishFiltersOnce) {
  GreffeFiltresEN();
  // The second call must change nothing; grafting again would add the same children twice, which
  // the count below would show.
  GreffeFiltresEN();
  EXPECT_EQ(Lumex::FiltreRegroupementsErreurs()->DonneEnfants().size(), 5u);
  // The pairs filter sits two levels under the host's alerts, so its parent is a grafted group and
  // not the host's own node.
  EXPECT_EQ(DonneFiltreRegroupementErreursEN(Regroupement::AlertePaires)->DonneParent()->DonneParent(),
            Lumex::FiltreRegroupementsAlertes());
  const auto& inspection = FiltrePrincipal(typFiltrePrincipal::Inspection)->DonneEnfants();
  // The variety filter must come just before the last child. With fewer than two children the
  // unsigned subtraction wraps round, and at() throws instead of reading outside the list.
  EXPECT_EQ(inspection.at(inspection.size() - 2), DonneFiltreVarieteNationaleEN(typFiltreVariete::Toutes));
  EXPECT_EQ(DonneIdArticleFiltre(FiltreStyle(typFiltreStyle::Passives)).noArticle,
            static_cast<int>(Guide::Style_PassiveVoice));
  // Without a filter there is no article, and the number is 0.
  EXPECT_EQ(DonneIdArticleFiltre(nullptr).noArticle, 0);
}

// What a host may offer on the marked words, and which filters head lists of findings.
TEST(Views, FiltersSayWhatTheirWordsHaveAndWhichListTheyHead) {
  struct Cas {
    const FiltreEN* filtre;
    // A set of bits compared whole, so a flag too many fails as surely as a missing one.
    unsigned drapeaux;
    // Whether the filter heads a list of findings.
    bool regroupement;
  };
  // Neighbouring filters are paired to show that flags belong to each filter by itself: adverbs
  // offer pages where comparative adverbs offer nothing, and the exclusive choice is on Toutes but
  // not on Oxford. Verbs carry two flags at once.
  const Cas cas[] = {
      {DonneFiltreCategorieEN(typFiltreCategorie::NomsCommuns), kMotsAPages, false},
      {DonneFiltreCategorieEN(typFiltreCategorie::Verbes), kMotsAPages | kMotsAConjuguer, false},
      {DonneFiltreCategorieEN(typFiltreCategorie::Adverbes), kMotsAPages, false},
      {DonneFiltreCategorieEN(typFiltreCategorie::AdverbesComparatifs), kAucunDrapeau, false},
      {DonneFiltreCategorieEN(typFiltreCategorie::Pronoms), kAucunDrapeau, false},
      {DonneFiltreVarieteNationaleEN(typFiltreVariete::Toutes), kChoixExclusif, false},
      {DonneFiltreVarieteNationaleEN(typFiltreVariete::Oxford), kAucunDrapeau, false},
      {DonneFiltreConjugaisonEN(typFiltreConjugaison::PlusQueParfait), kAucunDrapeau, false},
      {DonneFiltreRegroupementErreursEN(Regroupement::Orthographe), kAucunDrapeau, true},
      {DonneFiltreRegroupementErreursEN(Regroupement::AlertePaires), kAucunDrapeau, true},
  };
  for (const Cas& c : cas) {
    // The path of the filter is printed on failure, since the number of flags alone would not tell
    // which row failed.
    EXPECT_EQ(c.filtre->DonneDrapeaux(), c.drapeaux) << VersUtf8(c.filtre->DonneChemin());
    EXPECT_EQ(EstFiltreRegroupement(c.filtre), c.regroupement) << VersUtf8(c.filtre->DonneChemin());
    EXPECT_EQ(c.filtre->DonneDescription(), u"");
    EXPECT_EQ(c.filtre->DonneCodeFixe(), 4);
  }
  // The tenses keep their own association, with the host's time they count for.
  EXPECT_EQ(DonneFiltreConjugaisonEN(typFiltreConjugaison::PlusQueParfait)->DonneFiltreAssocie(),
            FiltreTemps(typFiltreTemps::Passe));
  // A null filter is accepted and heads no list.
  EXPECT_FALSE(EstFiltreRegroupement(nullptr));
}

}  // namespace
}  // namespace parlix
