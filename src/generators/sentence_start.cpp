// The case of a sentence's first word: a capital, none after a semicolon, and only one ("THe").
#include <algorithm>

#include "analysis/analyser.h"
#include "generators/family.h"
#include "platform/core/text/sentence_cell.h"
#include "rules/library/shared/capitals_in_letters.h"
#include "rules/library/shared/countability.h"
#include "rules/library/shared/form_actions.h"
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/labels.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"
#include "sentence/token_reference.h"

namespace parlix {
namespace {

constexpr double kPoidsCasse = 10;
constexpr double kPoidsMajusculeCertaine = 16;

// What may stand before the first word: quotation marks, brackets, dashes, bullets and numbers.
bool EstSigneDeTete(const NoeudEN* n) {
  const char16_t c = PremierCar(MotDe(n));
  const bool ouvrant = UniCaractere::EstGuillemet(c) || UniCaractere::EstTiret(c) || Contient(u"-([{>•*", c);
  return (Est(n, Categorie::Punct) && ouvrant) || Est(n, {Categorie::Symbol, Categorie::Number}) ||
         (Est(n, Categorie::Enumerator) && (!Connu(n) || n->DonneLongueur() == 1));
}

bool EstPhraseTerminee(const Hypothese& lecture) {
  const NoeudEN* dernier = lecture.DonneDernierNoeud();
  const CellulePhrase* cellule = lecture.DonneCellulePhrase();
  if (DansSousSegment(dernier)) return false;
  if (Est(dernier, Tag::Point) || (dernier->FinitParPoint() && !cellule->DebuteLigne())) return true;
  if (Est(dernier, {Tag::ParentheseFermante, Tag::GuillemetFermant, Tag::GuillemetDroit, Tag::Tiret})) {
    return UnDe(Tag::Point, &NoeudEN::FinitParPoint)(Precedent(dernier)) &&
           (!Est(dernier, Tag::ParentheseFermante) || Est(lecture.DonnePremierNoeud(), Tag::ParentheseOuvrante));
  }
  return EstUnDesSignes(dernier, u",:") && EstSegmentNonVideMarquay(cellule) && DansAppelDeLettre(dernier);
}

// "(see above) is a note, not the start of the sentence."
bool EstDansParentheseOuvrante(const NoeudEN* n) {
  const NoeudEN* ouvrante = AGauche(n, [](const NoeudEN* signe) { return EstUnDesSignes(signe, u"(<[{"); });
  const JetonsNoeud* jetons = ouvrante ? ouvrante->DonneRefJetonsDebut() : nullptr;
  return jetons && jetons->DonneTypeJumeau() == eTypeJumeau::DansLaPhrase &&
         jetons->DonneDebutJumeau() < n->DonneHypothese()->DonneHypotheseInitiale()->DonneTexte().Longueur() - 1;
}

// "mr." is in lower case: the full stop of an abbreviation does not count.
bool EstEnMinuscules(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  if (!mot.ends_with(u'.') || mot.size() < 2) return Est(n, ClasseCasse::Minuscules);
  return DonneClasseCasseMot(mot.substr(0, mot.size() - 1)) == ClasseCasse::Minuscules;
}

// "hoisted (default): Install in the top folder", "url: A url.": a word before a colon, with at most a note in
// brackets between, is the name of a term or a value that the rest describes, written as the writer names it.
bool EstEtiquetteDUneDefinition(const NoeudEN* n) {
  constexpr int kLongueurDUneNote = 4;
  const NoeudEN* apres = Suivant(n);
  if (EstUnDesSignes(apres, u"(")) {
    const auto fermante = [](const NoeudEN* m) { return EstUnDesSignes(m, u")"); };
    apres = Suivant(ADroite(apres, fermante, kLongueurDUneNote));
  }
  return EstUnDesSignes(apres, u":");
}

bool DoitPrendreMajuscule(const NoeudEN* n) {
  const char16_t initiale = PremierCar(MotDe(n));
  const bool latine = UniCaractere::EstVoyelle(initiale) || UniCaractere::EstConsonne(initiale);
  if (!EstEnMinuscules(n) || !latine || EstExactement(n, u"i")) return false;
  if (!Connu(n)) return false;  // a command or a variable keeps its case
  const bool numeroDeListe = (n->DonneLongueur() == 1 || CardinalRomain(n)) && !Suivant(n, 2);  // "iv."
  const bool mesure = Est(Precedent(n), &NoeudEN::EstTraitDUnion) && Est(Precedent(n, 2), Categorie::Number) &&
                      (UniteDeMesure(n) || Est(n, Propriete::Monnaie));  // "5-inch nails"
  return !numeroDeListe && !mesure && !EstEtiquetteDUneDefinition(n) && EstPhraseTerminee(*n->DonneHypothese()) &&
         !EstDansParentheseOuvrante(n);
}

bool ADeuxMajusculesInitiales(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  if (!CommenceParMajuscule(mot) || !UniCaractere::EstMajuscule(CarA(mot, 1)) || ContientMajuscule(mot.substr(2)))
    return false;
  const bool sigle = mot.size() == 2 && (!ContientVoyelle(mot) || n->EstCollayAuSuivant());
  return !sigle && !Est(n, ClasseCasse::MajusculesPhrase) && Suivant(n) && !Est(Suivant(n), ClasseCasse::Majuscules) &&
         !n->EstFormeCanonique() && EstMotDansDicoCasseExacte(EnMinuscules(mot));
}

// Quoted or bracketed words may be a fragment.
bool EstCitationOuParenthese(const Hypothese& lecture) {
  const NoeudEN* premier = lecture.DonnePremierNoeud();
  return premier->EstGuillemet() || EstUnDesSignes(premier, u"()") || lecture.DonneDernierNoeud()->EstGuillemet();
}

Message MsgMinusculeApresPointVirgule(const CorrectionCandidate&) {
  return {u"Unless it is a proper noun or an acronym, the word following a semicolon does not take a capital letter.",
          Niveau::Certain, CodeErreur::EN_LowerCase, Guide::Punct_Semicolon, Regroupement::Majuscule};
}

Message MsgMajusculeDebutPhrase(const CorrectionCandidate&) {
  return {u"The first word of a sentence takes a capital letter.", Niveau::Certain, CodeErreur::EN_UpperCase,
          Guide::Spell_CapitalSentence, Regroupement::Majuscule};
}

Message MsgDeuxiemeLettreMinuscule(const CorrectionCandidate& c) {
  return {Formate(u"The second letter of \vG%s\vg must be lowercase.", c.remplacement), Niveau::Certain,
          CodeErreur::EN_LowerCase, Guide::Spell_CapitalSentence, Regroupement::Majuscule};
}

// "along with their cost.", "to use for college expenses.", "instead of an asterisk (*) will allow you": a line that
// opens in lower case on a word that goes on a sentence is a piece cut from a longer text, not a sentence that lost its
// capital. A writer who forgets capitals starts with a subject: "i think", "the weather".
bool ContinueUnePhrase(const NoeudEN* n) {
  return Est(n, ClasseCasse::Minuscules) &&
         (Est(n, {Tag::TO, Tag::WDT}) || (Est(n, {Tag::RB, Tag::IN}) && Est(Suivant(n), Tag::IN)) ||
          (Est(n, Tag::IN) && n->DonneMot().Contient(u' ')));
}

// "voc. ed. classes", "at the dept. the other night", "in MYSTIC CONN. and the city": after the point of an
// abbreviation, a lower-case word that opens no clause (no finite verb to the end) goes on the
// sentence, and the point was an abbreviation's. A writer who forgets a capital starts a clause: "the food was good".
bool ContinueApresUneAbreviation(const NoeudEN* n, const CellulePhrase* cellule) {
  if (!EstEnMinuscules(n) || !cellule || !cellule->DonneCellulePrecedente()) return false;
  Vue avant = cellule->DonneCellulePrecedente()->DonneTexteTexteur(true);
  const std::size_t longueur = avant.size();
  while (!avant.empty() && UniCaractere::EstBlanc(avant.back())) avant.remove_suffix(1);
  // A point with the next word glued to it ("else.my brothers") joins two sentences: an abbreviation's is followed by
  // a space.
  if (avant.size() == longueur) return false;
  if (!avant.ends_with(u'.') || avant.ends_with(u"..")) return false;
  avant.remove_suffix(1);
  std::size_t debut = avant.size();
  while (debut > 0 && UniCaractere::EstLettre(avant[debut - 1])) --debut;
  const Vue mot = avant.substr(debut);
  // The word must be one the dictionary lacks as written ("voc", "Epis") or gives as an abbreviation ("dept", "yr"): a
  // short common word ("at home. then", "else. my") ends a sentence whose writer left out the next capital. A clipped
  // word the dictionary lists ("a comp. the other night") loses this: 2 capitals on learners' sentences against 1 edit
  // on each half of the docs.
  if (mot.empty() || (EstMotDansDicoCasseExacte(mot) && !EstMotDicoAvecAttribut(mot, Propriete::AbrevDe))) return false;
  const ListeNoeuds& noeuds = n->DonneHypothese()->DonneNoeuds();
  return std::none_of(noeuds.begin(), noeuds.end(), [](const NoeudEN* m) {
    return Est(m, {Tag::VBD, Tag::VBZ, Tag::VBP, Tag::MD});
  });
}

// "; However, ...", "; The rest ...": a capital that a function word took by habit. A noun, a verb or a number there
// may be a name ("; Jansky had found", "; Six Sigma is", "; Republicans opposed"), so it keeps its capital.
bool EstMotGrammatical(const NoeudEN* n) {
  return Est(n, {Tag::DT, Tag::PDT, Tag::PRP, Tag::PRPS, Tag::RB, Tag::CC, Tag::IN, Tag::EX, Tag::MD, Tag::TO, Tag::WDT,
                 Tag::WP, Tag::WRB});
}

// Words that open a line of verse: "and no man's wit Can well direct him", "unknown to thee, And all".
constexpr Vue kMotsDeDebutDeVers[] = {u"All",  u"And",  u"As",    u"But",   u"Can",  u"Down", u"For", u"He",
                                      u"Her",  u"His",  u"If",    u"Nor",   u"Of",   u"On",   u"Or",  u"She",
                                      u"So",   u"That", u"The",   u"Then",  u"They", u"Thou", u"To",  u"We",
                                      u"What", u"When", u"Where", u"Which", u"Who",  u"With", u"Yet"};

// A capital on a function word after a comma or mid-clause, before a word in lower case: the start of a line of verse
// that the text runs on ("and no man's wit Can well direct him").
bool ADebutDeVers(Vue texte) {
  Vue precedent, mot;
  std::size_t position = 0;
  while (position < texte.size()) {
    const std::size_t fin = std::min(texte.find(u' ', position), texte.size());
    const Vue suivant = texte.substr(position, fin - position);
    position = fin + 1;
    if (suivant.empty()) continue;
    const bool apresVirguleOuMot =
        !precedent.empty() && (precedent.back() == u',' || UniCaractere::EstMinuscule(precedent.back()));
    if (apresVirguleOuMot && std::ranges::find(kMotsDeDebutDeVers, mot) != std::end(kMotsDeDebutDeVers) &&
        UniCaractere::EstMinuscule(suivant.front()))
      return true;
    precedent = mot;
    mot = suivant;
  }
  return false;
}

// The first word of the cell opens a line of verse after a semicolon: "unknown to thee; All chance".
bool OuvreUnVersApresPointVirgule(const CellulePhrase& cellule) {
  if (cellule.DonneTypeDebut() != eDebutPhrase::ApresPointVirgule) return false;
  const Vue texte = cellule.DonneTexteOrigAnalyse();
  const std::size_t debut = texte.find_first_not_of(u' ');
  if (debut == Vue::npos) return false;
  const Vue mot = texte.substr(debut, std::min(texte.find_first_of(u" ,;:", debut), texte.size()) - debut);
  return std::ranges::find(kMotsDeDebutDeVers, mot) != std::end(kMotsDeDebutDeVers);
}

// Verse set as running text keeps the capital of each line, after a semicolon too; two lines that open so after
// semicolons show it as well as one after a comma. A poem quoted a few lines a paragraph shows it in the paragraphs
// next to it, with no blank line between: "swept up to the heavens, And all light" one line, "it blew with violence;
// And in one day" the next.
bool EstParagrapheDeVers(const CellulePhrase* cellule) {
  if (!cellule) return false;
  const int paragraphe = cellule->DonneNoParagraphe();
  const auto attenante = [](const CellulePhrase* une, const CellulePhrase* autre) {
    return une && autre && autre->DonneNoParagraphe() - une->DonneNoParagraphe() <= 1;
  };
  while (attenante(cellule->DonneCellulePrecedente(), cellule)) cellule = cellule->DonneCellulePrecedente();
  int versApresPointVirgule = 0;
  for (const CellulePhrase* avant = nullptr; cellule && (!avant || attenante(avant, cellule));
       avant = std::exchange(cellule, cellule->DonneCelluleSuivante())) {
    if (ADebutDeVers(cellule->DonneTexteOrigAnalyse())) return true;
    if (cellule->DonneNoParagraphe() == paragraphe && OuvreUnVersApresPointVirgule(*cellule) &&
        ++versApresPointVirgule >= 2)
      return true;
  }
  return false;
}

// The word stands in the text, in any case: "shall" in "this—Shall the many govern?".
bool ContientLeMot(Vue texte, Vue mot) {
  std::size_t debut = 0;
  while (debut < texte.size()) {
    while (debut < texte.size() && !UniCaractere::EstLettre(texte[debut])) ++debut;
    std::size_t fin = debut;
    while (fin < texte.size() && UniCaractere::EstLettre(texte[fin])) ++fin;
    if (fin > debut && Egal(texte.substr(debut, fin - debut), mot, Malgray::Casse)) return true;
    debut = fin;
  }
  return false;
}

// "What can the god mean? and what is the riddle? for I know", "What parasols! what silks!", "shall the many govern?
// shall the nation rule?": a series of questions or exclamations that runs on in lower case, as older and rhetorical
// prose does. The word is a conjunction, or an interrogative or a modal that the sentence before has too.
bool ContinueUneSerieDeQuestions(const NoeudEN* n, const CellulePhrase* cellule) {
  if (!Est(n, ClasseCasse::Minuscules) || !cellule || !cellule->DonneCellulePrecedente()) return false;
  if (Est(n, Tag::CC) || Est(n, u"for")) return true;
  return Est(n, {Tag::WP, Tag::WDT, Tag::WRB, Tag::MD}) &&
         ContientLeMot(cellule->DonneCellulePrecedente()->DonneTexteOrigAnalyse(), n->DonneMot());
}

// "Walden; Or, Life in the Woods", "; The Sun is lost": the capital of the next word shows a title or a line of verse.
bool OuvreUnTitre(const NoeudEN* n) {
  const NoeudEN* suivant = Virgule(Suivant(n)) ? Suivant(n, 2) : Suivant(n);
  return Est(suivant, ClasseCasse::Initiale) && !EstExactement(suivant, u"I");
}

void CorrigeCassePremierMot(const NoeudEN* n, eDebutPhrase debut, Derivation& derivation) {
  const Vue mot = n->DonneMot();
  const bool apresPonctuationFinale = debut == eDebutPhrase::Paragraphe || debut == eDebutPhrase::ApresPoint ||
                                      debut == eDebutPhrase::ApresInterroOuExclam;
  if (debut == eDebutPhrase::ApresPointVirgule && !Precedent(n) &&
      Est(n, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase}) && !n->EstTagNomPropre() && Connu(n) &&
      !n->EstFormeCanonique() && !n->AFormeAvecMajusculeInitiale() && EstMotGrammatical(n) && !OuvreUnTitre(n) &&
      !EstParagrapheDeVers(n->DonneHypothese()->DonneCellulePhrase())) {
    derivation.Propose(n, n, AvecMinusculeInitiale(mot), MsgMinusculeApresPointVirgule, kPoidsCasse);
  } else if (apresPonctuationFinale && DoitPrendreMajuscule(n) &&
             !(debut == eDebutPhrase::Paragraphe && ContinueUnePhrase(n)) &&
             !(debut == eDebutPhrase::ApresPoint &&
               ContinueApresUneAbreviation(n, n->DonneHypothese()->DonneCellulePhrase())) &&
             !(debut == eDebutPhrase::ApresInterroOuExclam &&
               ContinueUneSerieDeQuestions(n, n->DonneHypothese()->DonneCellulePhrase()))) {
    derivation.Propose(n, n, AvecMajusculeInitiale(mot), MsgMajusculeDebutPhrase,
                       EstCitationOuParenthese(*n->DonneHypothese()) ? kPoidsCasse : kPoidsMajusculeCertaine);
  } else if (ADeuxMajusculesInitiales(n)) {
    derivation.Propose(n, n, AvecMajusculeInitiale(EnMinuscules(mot)), MsgDeuxiemeLettreMinuscule, kPoidsCasse);
  }
}

}  // namespace

template <>
void CasseDebutPhrase::Examine(const ListeNoeuds& noeuds, Derivation& derivation) const {
  const auto premierMot = std::find_if_not(noeuds.begin(), noeuds.end(), EstSigneDeTete);
  if (!analyseur_.EstDebutPhrase() || premierMot == noeuds.end() || AGauche(*premierMot, &NoeudEN::EstExclu)) return;
  CorrigeCassePremierMot(*premierMot, analyseur_.DonneCellulePhrase()->DonneTypeDebut(), derivation);
}

}  // namespace parlix
