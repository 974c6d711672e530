/*
 * Turns the usage labels and false-friend notes of the dictionary into messages, for a form alone
 * or for the words of a sentence. The labels of each sense and of the whole word are first merged
 * into one entry a label, then each entry is worded and graded from its row in the table of
 * alerts. Evalue applies this to the nodes of a reading and adds the tests that need a sentence:
 * names, quotations, words that are mentioned, earlier uses. Those tests stay out of the two
 * public functions, which work without a node.
 */
#include "generators/lexical_alerts.h"

#include <algorithm>
#include <array>
#include <map>

#include "analysis/evaluation.h"
#include "analysis/results/error_settings.h"
#include "dictionary/false_friends.h"
#include "dictionary/senses.h"
#include "generators/family.h"
#include "platform/core/preferences.h"
#include "platform/core/text/sentence_cell.h"
#include "rules/library/shared/context.h"
#include "rules/library/shared/punctuation_marks.h"
#include "sentence/labels.h"
#include "sentence/predicates/queries.h"
#include "settings/settings.h"

namespace parlix {
namespace {

// kNbGenres must stay last: it sizes the array that Cumule indexes by genre.
enum GenreMarque { Region, Registre, Offense, kNbGenres };

struct AlerteMarque {
  Marque marque;
  GenreMarque genre;
  CodeErreur codeMot;
  CodeErreur codeSens;  // when only lesser senses carry the label
  Guide guide;
  Vue texte;
};

using enum CodeErreur;
// Each text continues "The noun X" and has no full stop, which DonneTexteAlerte adds. One that
// begins with "is " can be softened there. A label without a row here gives no alert at all.
constexpr AlerteMarque kTableAlertesMarques[] = {
    {Marque::Can, Region, EN_RegionCanada, EN_RegionCanadaSem, Guide::Style_Canadianism, u"is a Canadianism"},
    {Marque::Us, Region, EN_RegionUS, EN_RegionUSSem, Guide::Style_Americanism, u"is an Americanism"},
    {Marque::Na, Region, EN_RegionNorthAmerica, EN_RegionNorthAmericaSem, Guide::Style_Americanism,
     u"is a North American word"},
    {Marque::Uk, Region, EN_RegionUK, EN_RegionUKSem, Guide::Style_Britishism, u"is a Britishism"},
    {Marque::Scot, Region, EN_RegionScotland, EN_RegionScotlandSem, Guide::Style_Britishism,
     u"is a Scottish English word"},
    {Marque::Ire, Region, EN_RegionIreland, EN_RegionIrelandSem, Guide::Style_Otherisms, u"is an Irish English word"},
    {Marque::Aus, Region, EN_RegionAustralia, EN_RegionAustraliaSem, Guide::Style_Otherisms, u"is an Australianism"},
    {Marque::NZ, Region, EN_RegionNewZealand, EN_RegionNewZealandSem, Guide::Style_Otherisms, u"is a New Zealand word"},
    {Marque::Sa, Region, EN_RegionSouthAfrica, EN_RegionSouthAfricaSem, Guide::Style_Otherisms,
     u"is a South African word"},
    {Marque::NonUS, Region, EN_RegionNonUS, EN_RegionNonUSSem, Guide::Style_Britishism, u"is not used in the U.S."},
    {Marque::NonNA, Region, EN_RegionNonNA, EN_RegionNonNASem, Guide::Style_Britishism,
     u"is not used in North America"},
    {Marque::Reg, Region, EN_RegionRegional, EN_RegionRegionalSem, Guide::Style_Regionalisms, u"is a regional word"},
    {Marque::Archaic, Registre, EN_RegisterArchaic, EN_RegisterArchaicSem, Guide::Style_OldFashioned, u"is archaic"},
    {Marque::Old, Registre, EN_RegisterOldFashioned, EN_RegisterOldFashionedSem, Guide::Style_OldFashioned,
     u"is old-fashioned"},
    {Marque::Form, Registre, EN_RegisterFormal, EN_RegisterFormalSem, Guide::Style_Formal, u"is formal"},
    {Marque::Child, Registre, EN_RegisterChildTalk, EN_RegisterChildTalkSem, Guide::Style_Informal,
     u"belongs to a children's language register"},
    {Marque::Inf, Registre, EN_RegisterInformal, EN_RegisterInformalSem, Guide::Style_Informal, u"is informal"},
    {Marque::Informaljoking, Registre, EN_RegisterJoking, EN_RegisterJokingSem, Guide::Style_Informal,
     u"is informal and used humorously"},
    {Marque::NonStandard, Registre, EN_RegisterNonStandard, EN_RegisterNonStandardSem, Guide::LienDicoDef,
     u"is non-standard and should be replaced by a standard term"},
    {Marque::Slang, Registre, EN_RegisterSlang, EN_RegisterSlangSem, Guide::Style_Slang, u"is slang"},
    {Marque::Vulgar, Offense, EN_OffensiveVulgar, EN_OffensiveVulgarSem, Guide::Style_Offensive, u"is vulgar"},
    {Marque::Tab, Offense, EN_OffensiveTaboo, EN_OffensiveTabooSem, Guide::Style_Offensive,
     u"is a taboo word (a highly offensive term that should be avoided in almost all circumstances)"},
    {Marque::InfOff, Offense, EN_OffensiveInformal, EN_OffensiveInformalSem, Guide::Style_Offensive,
     u"is an offensive term"},
    {Marque::Slur, Offense, EN_OffensiveSlur, EN_OffensiveSlurSem, Guide::Style_Offensive,
     u"is a slur (an offensive word for a group of people)"},
    {Marque::Off, Offense, EN_OffensiveFormal, EN_OffensiveFormalSem, Guide::Style_Offensive,
     u"could be considered offensive"},
    {Marque::Imp, Offense, EN_OffensiveNotPolite, EN_OffensiveNotPoliteSem, Guide::Style_Offensive, u"is not polite"},
};

// Null for a label that has no row, which callers must test unless the label has already passed
// through Cumule.
const AlerteMarque* TrouveAlerte(Marque marque) {
  for (const AlerteMarque& alerte : kTableAlertesMarques) {
    if (alerte.marque == marque) return &alerte;
  }
  return nullptr;
}

bool EstDeLaVarieteChoisie(Marque region) {
  const VarieteNationale variete = ReglagesCourants().Variete();
  switch (region) {
    case Marque::Can:
      return variete == VarieteNationale::Canadienne;
    case Marque::Us:
      return variete == VarieteNationale::Americaine;
    case Marque::Na:
      return variete == VarieteNationale::Canadienne || variete == VarieteNationale::Americaine;
    case Marque::Uk:
    case Marque::NonUS:
    case Marque::NonNA:
      return ReglagesCourants().EstVarieteBritannique();
    default:
      // Regions without a case above, such as Scot or Aus, count as chosen only while the variety
      // is undetermined.
      return variete == VarieteNationale::Indeterminee;
  }
}

// That a sense is British slang matters only to those who write British English or ask about Britishisms.
bool EstAlerteRegionalePertinente(const MarquesDeSens& sens) {
  // Example: a sense labelled Uk and Slang, for a writer of American English. With the code for
  // Britishisms off, the answer is false and Cumule drops Slang; with it on, the answer is true
  // and Slang is kept.
  bool regional = false;
  for (Marque marque : sens.marques) {
    const AlerteMarque* alerte = TrouveAlerte(marque);
    if (!alerte || alerte->genre != Region) continue;
    // One pertinent region is enough. The code is chosen as in AjouteAlerteMarque, so that the
    // setting asked about is the one that governs the alert itself.
    if (EstDeLaVarieteChoisie(marque) ||
        EstCodeErreurActivay(sens.estSensPrincipal ? alerte->codeMot : alerte->codeSens))
      return true;
    regional = true;
  }
  // A sense without a regional label is pertinent to everyone.
  return !regional;
}

// What is known of one label once the senses and the whole word have been gone through. `sens`
// holds the numbers of the senses that carry it.
struct CumulMarque {
  bool motEntier = false;
  bool sensPrincipal = false;
  bool plusieursDuMemeGenre = false;
  std::vector<std::uint32_t> sens;
};
using Cumuls = std::map<Marque, CumulMarque>;

// The labels of one sense, or of the whole word when `sens` is null.
void Cumule(Cumuls& cumuls, const std::vector<Marque>& marques, const MarquesDeSens* sens) {
  // The first entry of each genre met in this list of labels. The pointers stay valid while
  // `cumuls` grows, because a std::map does not move its elements on insertion.
  std::array<CumulMarque*, kNbGenres> premiers{};
  for (Marque marque : marques) {
    const AlerteMarque* alerte = TrouveAlerte(marque);
    // The test on pertinence spares the regional labels themselves: they are gathered in any case,
    // and only the labels of register and offense fall with a foreign sense.
    if (!alerte || (sens && alerte->genre != Region && !EstAlerteRegionalePertinente(*sens))) continue;
    CumulMarque& cumul = cumuls[marque];
    cumul.motEntier |= !sens;
    if (sens) {
      cumul.sensPrincipal |= sens->estSensPrincipal;
      cumul.sens.push_back(sens->noSens);
    }
    CumulMarque*& premier = premiers[alerte->genre];
    if (!premier) premier = &cumul;
    // With three labels of one genre, the second and the third each meet the first, so all three
    // are marked. A label repeated in the list finds its own entry and marks nothing.
    if (premier != &cumul) premier->plusieursDuMemeGenre = cumul.plusieursDuMemeGenre = true;
  }
}

ChaineN DonneTexteAlerte(const InfoFormeDicoAnglais& forme, const AlerteMarque& alerte, const CumulMarque& cumul) {
  const ChaineN mot = Formate(u"%s \vG%s\vg", DonneLibelleCategorie(forme.DonneCategorie(), FormeLibelle::NomComplet),
                              forme.DonneFormeCanonique());
  const ChaineN sens = DonneListeSensEntreGuillemets(cumul.sens);
  ChaineN jugement = alerte.texte;
  // Several labels of one genre on the same sense or word weaken each other: "is slang" becomes
  // "could be considered slang". Texts that do not begin with "is ", such as "could be considered
  // offensive", stay as they are.
  if (constexpr Vue kIs = u"is "; cumul.plusieursDuMemeGenre && alerte.genre != Region && jugement.CommencePar(kIs)) {
    jugement.Remplace(0, Longueur(kIs), u"could be considered ");
  }
  // For a label on the whole word, the senses are only a reminder in brackets; otherwise they
  // limit the judgement and open the sentence.
  if (cumul.motEntier)
    return sens.EstVide() ? Formate(u"The %s %s.", mot, jugement) : Formate(u"The %s (%s) %s.", mot, sens, jugement);
  if (!sens.EstVide()) return Formate(u"In the sense of %s, the %s %s.", sens, mot, jugement);
  // No sense could be listed, so only their number is told: "one" for fewer than two, "some" from
  // two on.
  return Formate(u"In %s of its senses, the %s %s.", Vue(cumul.sens.size() < 2 ? u"one" : u"some"), mot, jugement);
}

void AjouteAlerteMarque(const InfoFormeDicoAnglais& forme, const AlerteMarque& alerte, const CumulMarque& cumul,
                        std::vector<Message>& alertes) {
  // The level and the code follow different tests: a label on the main sense alone takes the code
  // of the word, yet stays at Possible.
  Message message{DonneTexteAlerte(forme, alerte, cumul), cumul.motEntier ? Niveau::Probable : Niveau::Possible,
                  cumul.motEntier || cumul.sensPrincipal ? alerte.codeMot : alerte.codeSens, alerte.guide,
                  alerte.genre == Region ? Regroupement::AlerteRegionalismes : Regroupement::AlerteNiveaux};
  // A word that is non-standard in its entirety is graded as a sure finding and leaves the group
  // of mere alerts.
  if (alerte.marque == Marque::NonStandard && cumul.motEntier) {
    message.niveau = Niveau::Certain;
    message.regroupement = Regroupement::Niveaux;
  }
  alertes.push_back(std::move(message));
}

}  // namespace

void AjouteAlerteFauxAmi(const FormeDico& forme, std::vector<Message>& alertes, bool sansLien, const NoeudEN* noeud) {
  if (!forme || forme->EstMotPredefini(Mot::Inconvenient)) return;
  const auto note =
      EcrisNoteFauxAmis(*forme, sansLien ? FormeNoteFauxAmis::AlerteEnGras : FormeNoteFauxAmis::AlerteLien);
  // `noeud` is null by default, when there is no sentence to look for a collocation in.
  if (!note || (noeud && noeud->EstDansCollocationTer())) return;
  alertes.push_back({note->corps, Niveau::Probable, note->niveau == 1 ? EN_FalseFriend : EN_FalseFriendMax,
                     Guide::Lex_FalseFriends, Regroupement::AlerteFauxAmis});
}

void AjouteAlertesMarquesUsage(const FormeDico& forme, std::vector<Message>& alertes) {
  // Only the base form of Ready is exempt; its other forms go on.
  if (!forme || (forme->EstMotPredefini(Mot::Ready) && forme->EstFormeCanonique())) return;
  const ListeMarquesUsage marques = DonneMarquesUsage(*forme);
  Cumuls cumuls;
  for (const MarquesDeSens& sens : marques.sens) Cumule(cumuls, sens.marques, &sens);
  Cumule(cumuls, marques.marques, nullptr);
  for (auto& [marque, cumul] : cumuls) {
    // The numbers gathered sense by sense no longer matter once the whole word has the label, so
    // they are replaced before the text is written.
    if (cumul.motEntier) cumul.sens = PreteDonneesMotNoSensAnglais().DonneMotNoSens(forme->DonneNoMot());
    // TrouveAlerte cannot give null here, as Cumule makes entries only for labels that have a row.
    AjouteAlerteMarque(*forme, *TrouveAlerte(marque), cumul, alertes);
  }
}

namespace {

// The pronoun "I" has its capital everywhere, so it says nothing of a name.
bool EstMotDeNom(const NoeudEN* n) { return Est(n, ClasseCasse::Initiale) && !EstExactement(n, u"I"); }

// "WIMPS" or "WIMPs" in capitals, "Oculus" with its capital mid-sentence, "Humongous Bank" at the start, "ya" in
// "the Panga ya Saidi cave": an abbreviation or a name that only looks like a word with a label of usage.
bool EstSigleOuNomHomographe(const NoeudEN* ecrit, const FormeDico& forme) {
  // When the dictionary itself writes the word with a capital, a capital in the text does not set
  // it apart from the labelled word.
  if (!forme || CommenceParMajuscule(forme->DonneGraphie())) return false;
  if (Est(ecrit, ClasseCasse::Majuscules) && ecrit->DonneLongueur() > 1) return true;
  if (Est(ecrit, ClasseCasse::Initiale) || Est(ecrit, ClasseCasse::Mixte)) return true;
  // The first word of a sentence has its capital from its place, so the next word decides.
  if (Est(ecrit, ClasseCasse::InitialePhrase)) return EstMotDeNom(Suivant(ecrit));
  return Est(ecrit, ClasseCasse::Minuscules) && EstMotDeNom(Precedent(ecrit)) && EstMotDeNom(Suivant(ecrit));
}

// Inside quotation marks that open before it in the sentence, or around the whole sentence: someone else's words,
// a title or a quoted term ("the word “booze”"), not the writer's own choice of word.
bool EstCite(const NoeudEN* n) {
  if (n->EstEntreGuillemets()) return true;
  // The nearest mark before the word settles the matter: an opening one means that the word is
  // quoted, a closing one that the quotation is over. Marks further back are not looked at, and
  // the cell is asked only when the sentence has no mark before the word.
  for (const NoeudEN* avant = Precedent(n); avant; avant = Precedent(avant)) {
    if (!EstUnDesSignes(avant, u"“”«»\"")) continue;
    return GuilOuvrant(avant);
  }
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  return cellule && cellule->CommenceDansCitation();
}

// The nouns that name a word rather than use it: "the term whore", "labels such as whore".
constexpr Vue kNomsDeMots[] = {u"term",   u"terms", u"word",  u"words",   u"expression", u"expressions", u"label",
                               u"labels", u"slur",  u"slurs", u"epithet", u"epithets",   u"phrase",      u"phrases"};

// "the term whore", "expressions such as y'all and ain't", "is called a whore": the word is named, not used.
bool EstMotMentionne(const NoeudEN* n) {
  const NoeudEN* avant = Est(Precedent(n), {u"a", u"an"}) ? Precedent(n, 2) : Precedent(n);
  if (Est(avant, {u"called", u"termed", u"labeled", u"labelled", u"dubbed"})) return true;
  avant = Precedent(n);
  // Steps back over a list, one joining word and one member at a time. For "telly" in "the words
  // booze, loo and telly", it goes from "and" to the comma, then to "words", and stops. Members of
  // more than one node break the walk, and a fourth joining word is not crossed.
  for (int membres = 0; membres < 3 && Est(avant, {u"and", u"or", u","}); ++membres) {
    avant = Precedent(Precedent(avant));
  }
  // Comes after the list, since "such as" stands before its first member: "labels such as X and
  // Y".
  if (Est(avant, u"as") && Est(Precedent(avant), u"such")) avant = Precedent(Precedent(avant));
  return Est(avant, std::span<const Vue>(kNomsDeMots));
}

// "Print debug info", "clone the repo": in a text that holds code, a noun that the dictionary calls informal is most
// often the clipped term of the field, which its writers use as the ordinary word. Verbs and phrases keep the label.
bool EstTermeFamilierDuDomaine(const NoeudEN* n, const Message& alerte) {
  return (alerte.codeErreur == EN_RegisterInformal || alerte.codeErreur == EN_RegisterInformalSem) && n->EstNom() &&
         DansUnTexteQuiTientDuCode(n);
}

// The labels of register, but for a non-standard word, which is to be replaced wherever it stands.
constexpr CodeErreur kCodesDeRegistre[] = {EN_RegisterArchaic,         EN_RegisterArchaicSem,   EN_RegisterOldFashioned,
                                           EN_RegisterOldFashionedSem, EN_RegisterFormal,       EN_RegisterFormalSem,
                                           EN_RegisterChildTalk,       EN_RegisterChildTalkSem, EN_RegisterInformal,
                                           EN_RegisterInformalSem,     EN_RegisterJoking,       EN_RegisterJokingSem,
                                           EN_RegisterSlang,           EN_RegisterSlangSem};

// "a whopping 40 percent ... a whopping 83 percent": a label of register is a note on the writer's choice of word,
// which a text that has used the word before has made knowingly; it is given at the first use.
bool EstChoixDejaFait(const NoeudEN* n, const Message& alerte) {
  // Labels of region and offense, non-standard words and false friends are not in the list, so
  // they are reported at each use.
  return std::ranges::find(kCodesDeRegistre, alerte.codeErreur) != std::end(kCodesDeRegistre) && n->EstEcritPlusTot();
}

}  // namespace

void AlertesLexicales::Evalue(EvaluationHypothese& evaluation, const ListeNoeuds& noeuds) {
  if (!gPrefsLing.FaitTypographieEtAlertes()) return;
  for (const NoeudEN* noeud : noeuds) {
    if (Est(noeud, DrapeauNoeud::HorsDicoPrincipal)) continue;
    // The word is judged as it stood before that correction, while the finding is attached to the
    // node of the reading.
    const NoeudEN* ecrit = noeud->DonneNoeudAvantCorrectionCode21();
    std::vector<Message> alertes;
    // A name, a quotation or a mention silences the labels only; the false-friend alert below is
    // still sought.
    if (!EstSigleOuNomHomographe(ecrit, ecrit->DonneInfoFormeChoisie()) && !EstCite(ecrit) && !EstMotMentionne(ecrit))
      AjouteAlertesMarquesUsage(ecrit->DonneInfoFormeChoisie(), alertes);
    AjouteAlerteFauxAmi(ecrit->DonneInfoFormeChoisie(), alertes, gPrefsLing.messagesSansLiens, ecrit);
    // Runs once the messages exist, because both tests depend on the code that each message was
    // given.
    std::erase_if(alertes, [ecrit](const Message& alerte) {
      return EstTermeFamilierDuDomaine(ecrit, alerte) || EstChoixDejaFait(ecrit, alerte);
    });
    for (Message& alerte : alertes) evaluation.detections.emplace_back(noeud, noeud, std::move(alerte), genre_);
  }
}

}  // namespace parlix
