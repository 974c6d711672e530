// The span of a correction candidate, and the wording that message builders share.
#include "sentence/candidate.h"

#include <algorithm>

#include "dictionary/form.h"
#include "platform/core/text/sentence_cell.h"
#include "sentence/casing.h"
#include "sentence/predicates/mentions.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"

namespace parlix {
namespace {

using enum DrapeauCandidat;
using UniCaractere::EstApostrophe;

// What a correction gains by replacing a word that the dictionary does not know.
constexpr double kGainMotInconnu = 2;

// Hands out a reference to one static empty string for a null node, so that callers may keep a
// reference without testing the node first.
const ChaineN& MotOuVide(const NoeudEN* noeud) {
  static const ChaineN kVide;
  return noeud ? noeud->DonneMot() : kVide;
}

// With FinDuPrecedent and DebutDuSuivant a span can reach over the blank beside a node. At the
// edges of the text there is no neighbour: the first node gives 0, the last one its own end.
int FinDuPrecedent(const NoeudEN* noeud) { return noeud->Precedent() ? noeud->Precedent()->DonneFin() : 0; }
int DebutDuSuivant(const NoeudEN* noeud) {
  return noeud->Suivant() ? noeud->Suivant()->DonneDebut() : noeud->DonneFin();
}

// The blank after the comma of "red, green" must stay when the comma goes.
bool SeulBlancEntreSesVoisins(const NoeudEN* noeud) {
  // The comma of "red, green" touches "red" and not "green", so this is true for it. An exact "-"
  // is left out, and a deletion with BlancApres then takes the blank after it.
  return noeud->EstCollayAuPrecedent() && !noeud->EstCollayAuSuivant() && !noeud->EstMotExact(u"-");
}

// The tag alone is not enough: the contraction must also touch the word before it, as "'s" does in
// "it's".
bool EstClitique(const NoeudEN* noeud) { return Est(noeud, Categorie::Contraction) && noeud->EstCollayAuPrecedent(); }

// The returned view points into a string literal, so it stays valid after the call. A pair that
// the table lacks gives an empty view, and the caller then adds no gloss.
Vue DonneSensContraction(const NoeudEN* pronom, const NoeudEN* clitique) {
  static constexpr struct {
    Vue pronom, clitique, sens;
  } kContractions[] = {
      {u"it", u"'s", u" (\vIit is\vi or \vIit has\vi)"},
      {u"who", u"'s", u" (\vIwho is\vi or \vIwho has\vi)"},
      {u"they", u"'re", u" (\vIthey are\vi)"},
      {u"you", u"'re", u" (\vIyou are\vi)"},
      {u"we", u"'re", u" (\vIwe are\vi)"},
  };
  for (const auto& contraction : kContractions) {
    if (Est(pronom, contraction.pronom) && Est(clitique, contraction.clitique)) return contraction.sens;
  }
  return {};
}

}  // namespace

// The other constructors with nodes delegate to this one, which leaves debut and fin at 0. A
// caller that uses it directly must set the replacement before it asks for the span.
CorrectionCandidate::CorrectionCandidate(const NoeudEN* premier, const NoeudEN* dernier, MessageCandidat message,
                                         GenreGenerateur genre, double poids, const RegleCorrection* regle)
    : premier(premier), dernier(dernier), message(std::move(message)), poids(poids), genre(genre), regle(regle) {}

CorrectionCandidate::CorrectionCandidate(const NoeudEN* premier, const NoeudEN* dernier, Vue texteARemplacer,
                                         Vue remplacement, MessageCandidat message, GenreGenerateur genre,
                                         bool sousChaine)
    : CorrectionCandidate(premier, dernier, std::move(message), genre, 0, nullptr) {
  // The parameters hide the members of the same name, hence "this->". The replacement must be in
  // place before CalculeBornes, which takes an empty one for a deletion.
  this->texteARemplacer = texteARemplacer;
  this->remplacement = remplacement;
  MetsDrapeau(sousChaine ? AvecRemplacement | SousChaine : AvecRemplacement);
  CalculeBornes(premier, dernier, false);
}

CorrectionCandidate::CorrectionCandidate(const NoeudEN* premier, const NoeudEN* dernier, Vue remplacement,
                                         MessageCandidat message, GenreGenerateur genre, double poids,
                                         PenaliteStatistique penalite, bool insertion, DrapeauCandidat cote)
    : CorrectionCandidate(premier, dernier, std::move(message), genre, poids, nullptr) {
  this->remplacement = remplacement;
  this->penalite = penalite;
  // The side flag goes in before CalculeBornes, which reads it to choose the blank that the span
  // takes.
  MetsDrapeau(cote);
  CalculeBornes(premier, dernier, insertion);
  HarmoniseApostrophe(premier, dernier);
}

CorrectionCandidate::CorrectionCandidate(const NoeudEN* premier, const NoeudEN* dernier, MessageCandidat message,
                                         GenreGenerateur genre, const RegleCorrection* regle)
    : CorrectionCandidate(premier, dernier, std::move(message), genre, 0, regle) {
  MetsDrapeau(SansCorrection);
  // A finding without a node keeps the empty span [0, 0).
  if (!premier) return;
  debut = premier->DonneDebut();
  fin = (dernier ? dernier : premier)->DonneFin();
}

// Call it once for a given replacement: it adds to poids and may put a blank in front of the text,
// so a second call would count the gain twice.
void CorrectionCandidate::CalculeBornes(const NoeudEN* de, const NoeudEN* a, bool insertion) {
  if (!de) return;
  if (insertion) {
    MetsDrapeau(Insertion);
    if (!a) {
      debut = de->DonneFin();
    } else if (ADrapeau(BlancApres)) {
      debut = de->DonneDebut();
    } else {
      // Before the first node there is no previous end, so the insertion falls at 0.
      debut = FinDuPrecedent(de);
      MetsDrapeau(BlancAvant);
    }
    // An insertion replaces nothing, so its span is empty. It returns here and gets no gain for
    // unknown words.
    fin = debut;
    return;
  }

  // Only the local pointer changes; the member dernier stays null.
  if (!a) a = de;
  // A deletion takes one blank with it, the one before unless BlancApres asks for the other.
  // Removing "big" at [4, 7) from "the big dog" widens the span to [3, 7) and leaves "the dog",
  // not two blanks in a row.
  if (remplacement.empty()) MetsDrapeau(ADrapeau(BlancApres) ? Suppression : Suppression | BlancAvant);
  debut = de->DonneDebut();
  fin = a->DonneFin();
  if (ADrapeau(BlancApres)) {
    // Deleting the comma of "red, green" keeps the span at [3, 4) and leaves "red green"; reaching
    // to the next node would give "redgreen". A span of several nodes is always extended.
    if (de != a || !SeulBlancEntreSesVoisins(a)) fin = DebutDuSuivant(a);
  } else if (ADrapeau(BlancAvant)) {
    debut = FinDuPrecedent(de);
    // The first node has no blank before it, so the one after goes instead: deleting "Very" from
    // "Very good" takes [0, 5) and leaves "good".
    if (!de->Precedent()) fin = DebutDuSuivant(a);
  } else if (EstClitique(de) && EstApostrophe(PremierCar(de->DonneMot())) && !EstApostrophe(PremierCar(remplacement))) {
    MetsDrapeau(BlancAvant);  // "it's" becomes "it is"
    // The clitic touches its word, so the text has no blank to reuse: replacing "'s" at [2, 4) by
    // "is" alone would give "itis". debut does not move.
    remplacement.AjouteDebut(u" ");
  }

  // Relies on the order of GenreGenerateur: from Typographie upwards, a candidate gets no gain for
  // the unknown words it covers.
  if (genre >= GenreGenerateur::Typographie) return;
  // Runs through `a` itself and stops once `a` lies before the current node. Two unknown words in
  // lower case add 4 to poids.
  for (const NoeudEN* noeud = de; noeud && !a->EstAvant(noeud); noeud = noeud->Suivant()) {
    if (noeud->EstMotInconnuEnMinuscules()) poids += kGainMotInconnu;
  }
}

void CorrectionCandidate::HarmoniseApostrophe(const NoeudEN* de, const NoeudEN* a) {
  if (!de || std::none_of(remplacement.begin(), remplacement.end(), EstApostrophe)) return;
  // Reads the whole replaced text, since the apostrophe may stand in a later node than the first.
  const ChaineN texte = de->DonneHypothese()->DonneTexteEntre(de, a ? a : de);
  const auto premiere = std::find_if(texte.begin(), texte.end(), EstApostrophe);
  if (premiere == texte.end()) return;
  // When the text mixes signs, the curly apostrophe wins over the straight one, and any other sign
  // serves only when both are absent. Replacing "don’t" by "doesn't" thus gives "doesn’t".
  const char16_t apostrophe = texte.Contient(u'’') ? u'’' : texte.Contient(u'\'') ? u'\'' : *premiere;
  std::replace_if(remplacement.begin(), remplacement.end(), EstApostrophe, apostrophe);
}

// Recognises a correction that would feed on its own result, such as an insertion made again at
// the same place or just after the inserted text. If the other inserted 4 characters at 10, the
// same insertion at 10 or at 14 is a repetition. Only a replacement longer than its span counts,
// since only that makes the text grow.
bool CorrectionCandidate::EstRepetitionDe(const CorrectionCandidate& autre) const {
  const int longueur = fin - debut;
  return (debut == autre.debut || debut == autre.debut + autre.remplacement.Longueur()) &&
         longueur == autre.fin - autre.debut && longueur < remplacement.Longueur() &&
         remplacement == autre.remplacement;
}

namespace {

// "a struct" holds "struct", "structs" does not.
bool GardeLeMot(Vue remplacement, Vue mot) {
  std::size_t debutMot = 0;
  // Goes one step past the last character, so that a word ending the replacement is compared too.
  // In "a struct", "a" is tested at i = 1 and "struct" at i = 8.
  for (std::size_t i = 0; i <= remplacement.size(); ++i) {
    if (i < remplacement.size() && UniCaractere::EstLettre(remplacement[i])) continue;
    if (Egal(remplacement.substr(debutMot, i - debutMot), mot, Malgray::Casse)) return true;
    debutMot = i + 1;
  }
  return false;
}

}  // namespace

// Only a noun or a word that the dictionary lacks: code names things, and "a" or "in" in a program says nothing of the
// articles and prepositions of the prose.
bool CorrectionCandidate::RecritUnTermeDeCode() const {
  // A null dernier marks an insertion after premier, which rewrites no word.
  if (!dernier || ADrapeau(DrapeauCandidat::Insertion) || ADrapeau(DrapeauCandidat::SansCorrection)) return false;
  for (const NoeudEN* n = premier; n; n = n->Suivant()) {
    const bool nom = Est(n, {Tag::NN, Tag::NNS, Tag::NNP, Tag::NNPS}) || !Connu(n);
    // One lost term is enough, wherever it stands in the span.
    if (nom && n->EstTermeDeCode() && !GardeLeMot(remplacement, n->DonneMot())) return true;
    if (n == dernier) break;
  }
  return false;
}

namespace {

// A word of the grammar in a program ("in", "a", "this") says nothing of the prose's.
bool EstMotDeGrammaire(const NoeudEN* n) {
  return Est(n, {Tag::DT, Tag::PDT, Tag::IN, Tag::CC, Tag::TO, Tag::PRP, Tag::PRPS, Tag::MD, Tag::WDT, Tag::WP,
                 Tag::WRB, Tag::EX});
}

}  // namespace

bool CorrectionCandidate::BaisseUnNomDuDocument() const {
  // The test for an empty replacement must come before texte[0] is read below.
  if (!premier || premier != dernier || ADrapeau(DrapeauCandidat::Insertion) || remplacement.empty()) return false;
  const Vue texte = remplacement;
  if (!UniCaractere::EstMinuscule(texte[0]) || !Egal(texte, premier->DonneMot(), Malgray::Casse)) return false;
  // A name of the document is kept even when its tag is one of grammar; the exemption for grammar
  // words covers only the comparison with code. The plural test lets "Promises" match a `Promise`
  // in the code.
  return premier->EstNomDuDocument() ||
         (!EstMotDeGrammaire(premier) && (premier->EstTermeDeCode() || premier->EstPlurielDUnTermeDeCode()));
}

bool CorrectionCandidate::ReleveUnTermeDeCode() const {
  if (!premier || premier != dernier || ADrapeau(DrapeauCandidat::Insertion) || remplacement.empty()) return false;
  const Vue ecrit = premier->DonneMot();
  // The written word must have no capital and differ from the replacement by case alone, as "url"
  // does from "URL". A change of letters is left to RecritUnTermeDeCode.
  return !ContientMajuscule(ecrit) && ecrit != Vue(remplacement) && Egal(ecrit, remplacement, Malgray::Casse) &&
         !EstMotDeGrammaire(premier) && premier->EstTermeDeCode();
}

bool CorrectionCandidate::ReleveUneMinusculeDuDocument() const {
  if (!premier || premier != dernier || ADrapeau(DrapeauCandidat::Insertion) || remplacement.empty()) return false;
  const Vue ecrit = premier->DonneMot();
  const Vue texte = remplacement;
  // "URL", "URLs", "APIs": two capitals at least, where a name has one.
  const auto majuscules = std::count_if(texte.begin(), texte.end(), UniCaractere::EstMajuscule);
  // "url" to "URL" counts three capitals and may pass; "linux" to "Linux" counts one and does not.
  // Both conditions on the document must then hold as well.
  return majuscules >= 2 && !ContientMajuscule(ecrit) && Egal(ecrit, texte, Malgray::Casse) &&
         premier->EstDansUnDocumentAvecCode() && premier->EstRepeteEnMinusculesDansLeDocument();
}

namespace {

// Its parts are words that the dictionary knows, and words of substance: "can not", "every day", "it 's" and "alot",
// however often a text writes them so, are slips of grammar or of the hand, not a compound written one way.
bool EstComposeDeMotsPleins(const NoeudEN* premier, const NoeudEN* dernier) {
  for (const NoeudEN* n = premier; n; n = n->Suivant()) {
    // MD and DT are missing from these tags, which is what turns away "can not" and "every day".
    const bool plein = Connu(n) && Est(n, {Tag::NN, Tag::NNS, Tag::NNP, Tag::NNPS, Tag::JJ, Tag::JJR, Tag::JJS, Tag::VB,
                                           Tag::VBD, Tag::VBG, Tag::VBN, Tag::VBP, Tag::VBZ});
    if (!plein && !n->EstTraitDUnion()) return false;
    // True only once dernier is reached with no node refused; a chain that ends before it gives
    // false.
    if (n == dernier) return true;
  }
  return false;
}

// Whether two writings of a compound have the same letters, case, hyphens and spaces aside, and nothing else: asked of
// every candidate, so it reads the two in place.
bool MemesLettres(Vue a, Vue b) {
  const auto saute = [](Vue texte, std::size_t i) {
    while (i < texte.size() && (texte[i] == u'-' || UniCaractere::EstBlanc(texte[i]))) ++i;
    return i;
  };
  // Stays false until one letter has matched, so two texts made only of hyphens and blanks are not
  // held equal.
  bool lettres = false;
  // Each index skips hyphens and blanks on its own. For "micro environment" and
  // "microenvironment", i goes from 4 to 6 while j goes from 4 to 5, and both then stand on "e".
  for (std::size_t i = saute(a, 0), j = saute(b, 0);; i = saute(a, i + 1), j = saute(b, j + 1)) {
    if (i == a.size() || j == b.size()) return lettres && i == a.size() && j == b.size();
    // A digit or an apostrophe makes the comparison fail even when both texts have it.
    if (!UniCaractere::EstLettre(a[i]) || UniCaractere::Minuscule(a[i]) != UniCaractere::Minuscule(b[j])) return false;
    lettres = true;
  }
}

}  // namespace

bool CorrectionCandidate::RecritUnComposeDuTexte() const {
  if (!premier || !dernier || ADrapeau(DrapeauCandidat::Insertion) || ADrapeau(DrapeauCandidat::SansCorrection) ||
      remplacement.empty())
    return false;
  const Hypothese* phrase = premier->DonneHypothese();
  const CellulePhrase* cellule = phrase ? phrase->DonneCellulePhrase() : nullptr;
  if (!cellule) return false;
  const Vue ecrit = phrase->DonneVueEntre(premier, dernier);
  constexpr int kEcrituresDUneConvention = 2;  // this one and another
  // A change of case alone is not a matter of joining or splitting, so it is turned away first.
  // "inter-racial" to "interracial" passes both comparisons, and the count in the surrounding text
  // then decides.
  return !Egal(ecrit, remplacement, Malgray::Casse) && MemesLettres(ecrit, remplacement) &&
         EstComposeDeMotsPleins(premier, dernier) && cellule->TexteEcritAinsi(ecrit) >= kEcrituresDUneConvention;
}

bool CorrectionCandidate::RecritUnMotCite() const {
  if (!premier || !dernier || ADrapeau(DrapeauCandidat::Insertion) || ADrapeau(DrapeauCandidat::SansCorrection))
    return false;
  // A sign after the named word is the sentence's: "the word bullying." may still end with a question mark.
  if (!premier->EstPonctuation() && EstNommeParUnNomDeGrammaire(Precedent(premier))) return true;
  // The test above looked at the node before the span; this loop finds a named word, or one
  // followed by "sic", anywhere inside it.
  for (const NoeudEN* n = premier; n; n = n->Suivant()) {
    if (EstNommeParUnNomDeGrammaire(n) || EstSuiviDeSic(n)) return true;
    if (n == dernier) break;
  }
  return false;
}

bool CorrectionCandidate::RecasseUnTitreSansMajuscule() const {
  if (!premier || !dernier || ADrapeau(DrapeauCandidat::Insertion) || remplacement.empty()) return false;
  const Hypothese* phrase = premier->DonneHypothese();
  const CellulePhrase* cellule = phrase ? phrase->DonneCellulePhrase() : nullptr;
  if (!cellule || !cellule->EstTitre()) return false;
  const Vue ecrit = phrase->DonneVueEntre(premier, dernier);
  // The capital is sought in the whole original text of the heading, not just in the span: one
  // capital elsewhere makes this false.
  return ecrit != Vue(remplacement) && Egal(ecrit, remplacement, Malgray::Casse) &&
         !ContientMajuscule(cellule->DonneTexteOrigAnalyse());
}

// An empty text is stored all the same; the false result is what tells the action to give up.
bool CorrectionCandidate::Remplace(Vue texte) {
  remplacement = ChaineN(texte);
  return !remplacement.empty();
}

// ---- Nodes ----

std::span<const NoeudEN* const> CorrectionCandidate::DonneGroupe(Vue etiquette) const {
  // An unbound label gives an empty span, which DonneNoeud and DonneDernierNoeud turn into null.
  for (const GroupeNomme& groupe : groupes) {
    if (Vue(groupe.etiquette) == etiquette) return groupe.noeuds;
  }
  return {};
}

const NoeudEN* CorrectionCandidate::DonneNoeud(Vue etiquette) const {
  const auto groupe = DonneGroupe(etiquette);
  return groupe.empty() ? nullptr : groupe.front();
}

const NoeudEN* CorrectionCandidate::DonneDernierNoeud(Vue etiquette) const {
  const auto groupe = DonneGroupe(etiquette);
  return groupe.empty() ? nullptr : groupe.back();
}

ListeNoeuds& CorrectionCandidate::AjouteGroupe(Vue etiquette) {
  for (GroupeNomme& groupe : groupes) {
    if (Vue(groupe.etiquette) == etiquette) return groupe.noeuds;
  }
  // Adding a label may move the vector's elements, so a reference from an earlier call must not be
  // used after this.
  groupes.push_back({etiquette, {}});
  return groupes.back().noeuds;
}

const ChaineN& CorrectionCandidate::DonneMotPremierNoeud() const { return MotOuVide(premier); }
// Takes the next node of the reading without looking at dernier, so for a candidate of one node
// this word lies outside the span.
const ChaineN& CorrectionCandidate::DonneMotDeuxiemeNoeud() const { return MotOuVide(Suivant(premier)); }
const ChaineN& CorrectionCandidate::DonneMotDernierNoeud() const { return MotOuVide(dernier); }

ChaineN CorrectionCandidate::DonneTexteNoeuds() const {
  return premier ? DonneHypothese()->DonneTexteEntre(premier, dernier ? dernier : premier) : ChaineN();
}

TypeRegle CorrectionCandidate::DonneCodeRegle() const { return regle ? DonneTypeRegle(regle) : TypeRegle::Desactivee; }
bool CorrectionCandidate::EstRegleDeCode21() const { return DonneCodeRegle() == TypeRegle::Regionalisme; }

// ---- Wording ----

Message CorrectionCandidate::DonneMessage() const {
  // A builder takes precedence over the ready message and runs at each call. Messages that read
  // premierCorrige need Hypothese::AjouteCorrections to have run first.
  return message.constructeur ? message.constructeur(*this) : message.message;
}

ChaineN DecrisSuiteDeNoeuds(const NoeudEN* premier, const NoeudEN* dernier, bool avecArticle) {
  if (!premier) return {};
  if (!dernier) dernier = premier;
  // Holds only for exactly two nodes, a word and its clitic; a longer run with a contraction in it
  // is an expression.
  const bool contraction = premier->Suivant() == dernier && EstClitique(dernier);
  ChaineN texte;
  if (avecArticle) texte = contraction ? u"the contraction " : u"the expression ";
  for (const NoeudEN* noeud = premier; noeud && !dernier->EstAvant(noeud); noeud = noeud->Suivant()) {
    // Spacing is rebuilt from whether the nodes touch, so a wider gap in the text shows as one
    // blank.
    if (noeud != premier && !noeud->EstCollayAuPrecedent()) texte += u' ';
    texte += noeud->DecrisMot();
  }
  // The gloss follows with or without the article: "it's" is explained as "it is" or "it has".
  if (contraction) texte += DonneSensContraction(premier, dernier);
  return texte;
}

ChaineN CorrectionCandidate::DecrisNoeuds(bool avecRole) const {
  if (premier && (!dernier || premier == dernier)) return premier->DecrisMot(avecRole);
  return DecrisSuiteDeNoeuds(premier, dernier, avecRole);
}

ChaineN CorrectionCandidate::DecrisNoeudDiese(bool avecRole) const {
  const NoeudEN* noeud = DonneNoeud();
  return noeud ? noeud->DecrisMot(avecRole) : DecrisNoeuds(avecRole);
}

ChaineN CorrectionCandidate::DecrisMotPropose(bool avecArticle) const {
  // The replacement may carry the blank that CalculeBornes put in front, which would spoil the
  // comparison and the lookup below.
  const Vue mot = SansBlancs(remplacement);
  if (mot.empty()) return {};
  if (premierCorrige) {
    if (premierCorrige != dernierCorrige) return DecrisSuiteDeNoeuds(premierCorrige, dernierCorrige, avecArticle);
    // If the corrected node's word is not the proposed text, the description comes from the
    // dictionary instead.
    if (premierCorrige->EstMotExact(mot)) return premierCorrige->DecrisMot(avecArticle);
  }
  const ListeFormesDico formes =
      ChercheFormes(mot, rdico::MalgrayCasse | rdico::MalgrayVariante | rdico::NePasInclureFormesSpeciales |
                             rdico::RechercheCorrecteur);
  // Only a single form can be described without guessing. With none or several, the word is shown
  // in bold with no nature given.
  if (formes.size() == 1) return FormateFormeDico(formes.front(), avecArticle);
  return avecArticle ? Joins({u"the word ", EnGras(mot)}) : EnGras(mot);
}

ChaineN CorrectionCandidate::MessageNePasConfondre() const {
  if (!premier || !premierCorrige) return {};
  ChaineN nature = premier->DonneNature();
  // The short wording names one shared nature in the plural, so it needs one node on each side and
  // the same nature for both. Otherwise each side is described with its own role.
  if (premier != dernier || premierCorrige != dernierCorrige || nature != premierCorrige->DonneNature()) {
    return Formate(u"Do not confuse %s with %s.", DecrisNoeuds(true), DecrisMotPropose(true));
  }
  // Forms the plural of the nature: "noun" gives "nouns", and a final "y" becomes "ies", as in
  // "auxiliary" and "auxiliaries".
  if (nature.TerminePar(u"y")) {
    nature.RemplaceFin(1, u"ies");
  } else {
    nature += u's';
  }
  return Formate(u"Do not confuse the %s %s and %s.", nature, DecrisNoeuds(), DecrisMotPropose());
}

ChaineN CorrectionCandidate::MessageContexteSuggere() const {
  if (!premierCorrige) return {};
  // The proposed word fills the first place and the written one the second; swapping them would
  // advise the mistake.
  return Formate(u"The context suggests that you should use %s instead of %s.", DecrisMotPropose(true),
                 DecrisNoeuds(true));
}

}  // namespace parlix
