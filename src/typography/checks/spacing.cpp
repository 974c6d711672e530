// The spaces that English typography fixes whatever the settings: none before a comma or inside brackets, one after
// a sign, and never two.
#include "rules/library/shared/position.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/labels.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/word_forms.h"
#include "typography/checks/checks.h"

namespace parlix::typo {
namespace {

using UniCaractere::EstLettre;

bool EstLettreSeule(const NoeudEN* n) { return MotDe(n).size() == 1 && EstLettre(MotDe(n)[0]); }
bool EstNumero(const NoeudEN* n) { return CardinalArabe(n) || CardinalRomain(n); }

// "<" and ">" enclose something only as a pair; alone, or beside a number, they compare.
bool EstChevron(const NoeudEN* ouvrant, const NoeudEN* fermant) {
  // A number or a lone letter after "<" makes it a comparison, as in "a < b > c", and so does a
  // number after ">". A neighbouring twin, as in "<<" or ">>", rules the pair out too.
  return EstExactement(ouvrant, u"<") && EstExactement(fermant, u">") && !CardinalArabe(Suivant(ouvrant)) &&
         !CardinalArabe(Suivant(fermant)) && !EstLettreSeule(Suivant(ouvrant)) && !Autour(ouvrant, u"<", 1) &&
         !Autour(fermant, u">", 1);
}

// A ratio or a verse ("3: 1"), but not the colon of "in 2019: 20 cases" or "Table 1: 20 cases".
bool EstDeuxPointsEntreNombres(const NoeudEN* n) {
  // Each exclusion removes an ordinary colon: a noun or "(" two nodes back introduces a label, a
  // year on either side is a date, and a noun after the second number makes it a count, as in "3:
  // 20 cases".
  return EstExactement(n, u":") && EstNumero(Precedent(n)) && !Precedent(n)->EstAnnee() &&
         !Satisfait(Precedent(n, 2), UnDe(&NoeudEN::EstNom, u"(")) &&
         Satisfait(Suivant(n), UnDe(EstNumero, Categorie::Interval)) && !Est(Suivant(n), &NoeudEN::EstAnnee) &&
         !Est(Suivant(n, 2), &NoeudEN::EstNom);
}

bool EstPonctFinaleOuPause(const NoeudEN* n) {
  return EstUnDesSignes(n, u".?!;:") || PonctMultiple(n) || Est(n, &NoeudEN::EstPointsDeSuspension);
}

// "+ 5", "- 5 °C", but not the operator of "cost + 5".
bool EstSigneUnaire(const NoeudEN* n) {
  const NoeudEN* nombre = Suivant(n);
  // The left neighbour is tested first, because a number, letter, noun, symbol or closing mark
  // there gives the sign a left operand. A minus then counts as unary just before a temperature; a
  // plain "- 5" goes on to the later tests of Verifie.
  if (Satisfait(Precedent(n), UnDe(CardinalArabe, EstLettreSeule, &NoeudEN::EstNom, Categorie::Symbol, EstFermant)))
    return false;
  if (EstUnDesSignes(n, u"+±")) return CardinalArabe(nombre) || EstLettreSeule(nombre);
  return EstUnDesSignes(n, u"-−") && nombre->EstSuiviDeDegresCOuF(Suivant(n, 2), Suivant(n, 3));
}

std::optional<CodeErreur> EstContexteSansEspaceApres(const NoeudEN* n) {
  // Foreign quotation marks are left out because VerifieGuillemets replaces them and sets their
  // inner spacing together with the new mark.
  if (EstOuvrant(n) && !EstGuillemetEtranger(n)) return CodeErreur::EN_PairUnnecessarySpace;
  if (EstDeuxPointsEntreNombres(n)) return CodeErreur::EN_PunctUnnecessarySpace;
  if (EstSigneUnaire(n)) return CodeErreur::EN_UnaryOperatorUnnecessarySpace;
  if (n->EstDegreAvecCOuF(Suivant(n))) return CodeErreur::EN_UnnecessarySpaceDiv;
  return {};
}

// ".NET", ".pdf": the period starts a word.
bool EstPointInitial(const NoeudEN* n) {
  // Needs a blank on the left and none on the right. In "use .NET" the period qualifies; in "end
  // .Then" the known word after it shows a misplaced full stop, which stays open to correction.
  return EstExactement(n, u".") && !n->EstCollayAuPrecedent() && n->EstCollayAuSuivant() &&
         UniCaractere::EstAlphanumerique(PremierCar(MotDe(Suivant(n)))) &&
         (!Connu(Suivant(n)) ||
          Satisfait(Suivant(n), UnDe(ClasseCasse::Majuscules, Propriete::FileFormat, CardinalArabe, u"com", u"net")));
}

// "Type :wq to quit", "run :set number": a colon glued to letters that are no word, after a blank, names a command.
bool EstCommande(const NoeudEN* signe) {
  const NoeudEN* suite = Suivant(signe);
  // The blank before the colon is not tested here. ManqueUneEspace tests it itself, and
  // EstContexteSansEspaceAvantSuivant leads to a removal only where spaces were typed.
  return EstExactement(signe, u":") && signe->EstCollayAuSuivant() && suite &&
         EstLettre(PremierCar(suite->DonneMot())) && (!Connu(suite) || Est(Suivant(suite), Categorie::Symbol));
}

std::optional<CodeErreur> EstContexteSansEspaceAvantSuivant(const NoeudEN* n) {
  const NoeudEN* suivant = Suivant(n);
  if (EstCommande(suivant)) return {};
  // Two commas typed for a quotation mark keep the space before them, and so does the period of
  // "use .NET". Other commas, final marks and pauses lose it.
  if (Virgule(suivant) ? !DeuxVirgulesOuApostrophesPourGuillDouble(suivant)
                       : EstPonctFinaleOuPause(suivant) && !EstPointInitial(suivant)) {
    return CodeErreur::EN_PunctUnnecessarySpace;
  }
  if (EstFermant(suivant) && !EstGuillemetEtranger(suivant)) return CodeErreur::EN_PairUnnecessarySpace;
  // "20 °C" may keep its space, but the one in "an angle of 20 °" is reported, as no scale letter
  // follows the sign.
  if (EstExactement(suivant, u"°") && !Est(Suivant(suivant), {u"C", u"F", u"K"}))
    return CodeErreur::EN_DegreeSymbolUnnecessarySpace;
  if (EstUnDesSignes(suivant, u"′″‴") && CardinalArabe(n)) return CodeErreur::EN_PunctUnnecessarySpace;
  return {};
}

// The slash that ends a line of verse takes spaces.
bool EstBarreDansCitation(const NoeudEN* n) {
  if (!Precedent(n) || Precedent(n)->EstGuillemet() || Suivant(n)->EstGuillemet()) return false;
  // Punctuation before the slash and a letter after it are enough, as in "the sea, / And". Without
  // them, the slash must stand between an opening and a closing quotation mark.
  if (EstUnDesSignes(Precedent(n), u",:;.?!") && EstLettre(PremierCar(MotDe(Suivant(n))))) return true;
  return ADroite(n, &NoeudEN::EstGuillemetFermant) && AGauche(Precedent(n, 2), &NoeudEN::EstGuillemetOuvrant);
}

bool EstAvantCodePostal(const NoeudEN* n) {
  // The closing bracket and the comma cover a region that does not touch the code directly, as in
  // "(NY) 12207" or "NY, 12207".
  return Suivant(n)->EstCodePostal() && (n->EstEtatOuProvince() || n->EstPays() || EstUnDesSignes(n, u"),"));
}

// "(1809−1865)": a minus glued between rising numbers was typed for the dash of a range, and takes no spaces.
bool EstMoinsDIntervalle(const NoeudEN* n) {
  const NoeudEN *premier = Precedent(n), *second = Suivant(n);
  // 1809 is below 1865, so that minus marks a range. "9−4" falls and "3−5 = −2" has an equals sign
  // after the second number, so both remain operators.
  return EstExactement(n, u"−") && n->EstCollayAuPrecedent() && n->EstCollayAuSuivant() && CardinalArabe(premier) &&
         CardinalArabe(second) && !EstExactement(Suivant(second), u"=") &&
         DonneValeurCardinal(premier) < DonneValeurCardinal(second);
}

// Not a half of "==" or "++".
bool EstOperateurMath(const NoeudEN* n) {
  if (EstMoinsDIntervalle(n)) return false;
  const auto estTerme = [n](const NoeudEN* m, Vue parenthese) {
    // A neighbour that is itself an operation sign may stand for a term, unless it is the same
    // sign as n. In "1 ++ 2" each plus has its twin beside it and is rejected.
    return CardinalArabe(m) || EstExactement(m, parenthese) || (Est(m, &NoeudEN::EstSigneOperation) && !MemeMot(m, n));
  };
  return n->EstSigneOperation() && estTerme(Precedent(n), u")") && estTerme(Suivant(n), u"(");
}

// On the "(" of "f(x)" or "f()".
bool EstParentheseCourte(const NoeudEN* n) {
  return EstExactement(n, u"(") && (EstExactement(Suivant(n), u")") ||
                                    (Satisfait(Suivant(n), UnDe(CardinalArabe, Categorie::Symbol, EstLettreSeule)) &&
                                     EstExactement(Suivant(n, 2), u")")));
}

bool EstMarquePluriel(const NoeudEN* n) {
  return EstExactement(n, u"(") && Est(Suivant(n), {u"s", u"es", u"ies"}) && EstExactement(Suivant(n, 2), u")");
}

// Whether the node and the next one, which are glued, are two words of the sentence.
// "name[at]example.org", "jo(at)mail(dot)com": an address spelt out so that programs do not read it.
bool OuvreUneAdresseEpelee(const NoeudEN* ouvrant) {
  const NoeudEN* fermant = Suivant(ouvrant, 2);
  return EstUnDesSignes(ouvrant, u"([") && ouvrant->EstCollayAuPrecedent() && ouvrant->EstCollayAuSuivant() &&
         Est(Suivant(ouvrant), {u"at", u"dot"}) && EstUnDesSignes(fermant, u")]") && fermant->EstCollayAuSuivant();
}

// Expects that no space was typed after n and that a next node exists, since its text is read
// without a test. First n must be a kind of node that calls for a space; then an opening mark and
// a letter after it are judged by separate rules.
bool ManqueUneEspace(const NoeudEN* n) {
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  // Without this, the colon of "Type :wq" would count as a pause and be given a space.
  if (EstCommande(n) && !n->EstCollayAuPrecedent()) return false;
  // The second half takes in words that end with their own period, such as "Dr.", but not the
  // period standing alone.
  const bool estMot =
      UniCaractere::EstAlphanumerique(DernierCar(n->DonneMot())) || (n->FinitParPoint() && !n->EstPonctuation());
  const bool demandeEspace =
      estMot || Virgule(n) || EstPonctFinaleOuPause(n) || EstFermant(n) || Est(n, Categorie::Enumerator);
  if (!demandeEspace || Est(suivant, Categorie::Symbol) || Est(n, {Categorie::Prefix, Categorie::Symbol}) ||
      EstGuillemetEtranger(n) || DeuxVirgulesOuApostrophesPourGuillDouble(precedent)) {
    return false;
  }
  if (EstOuvrant(suivant)) {
    if (OuvreUneAdresseEpelee(suivant)) return false;
    // Separates prose from code and names when a short bracket follows. "see(3)" starts with a
    // known word and needs a space; an unknown word, a possible proper name or a number before
    // "(3)" may keep it glued.
    const bool motCourant =
        Connu(n) && !Est(n, DrapeauNoeud::NomPropreCompatible) && !EstLettreSeule(n) && !CardinalArabe(n);
    if (EstExactement(n, u")") && EstExactement(Suivant(n, 3), u")")) return false;  // "section 4(b)(iii)"
    // "walk[ed]" in a quotation, "as shown[3]", "f(x)", "item(s)"
    return !(EstExactement(suivant, u"[") && EstExactement(Suivant(n, 3), u"]")) && !EstMarquePluriel(suivant) &&
           !(EstParentheseCourte(suivant) && !motCourant) && !EstLettreSeule(n);
  }
  // Glued digits, as in "10:30", are left as typed. "n't" is the second half of a word that was
  // split into two nodes, as in "don't".
  if (!EstLettre(PremierCar(suivant->DonneMot())) || Est(suivant, u"n't")) return false;
  // "P?ro*", "a?b=c": a sign glued inside a pattern, a formula or code.
  if (n->EstCollayAuPrecedent() && suivant->EstCollayAuSuivant() &&
      EstUnDesSignes(Suivant(suivant), u"?*=+<>^~|\\/_#@%&"))
    return false;
  // Seen from the closing bracket of "jo(at)mail", the opening one is two nodes back. The earlier
  // test covers the gap before the opening bracket, this one the gap after the closing one.
  if (EstFermant(n) && OuvreUneAdresseEpelee(Precedent(n, 2))) return false;
  // "(s)he", "[T]he", “no”s
  if (EstFermant(n) && (EstUnDesSignes(Precedent(n, 2), u"([") || suivant->DonneLongueur() == 1) &&
      Est(suivant, ClasseCasse::Minuscules))
    return false;
  // "notes.txt", "node.js", "cache.internal", "README.md": a period between letters, with no space on either side and
  // a small letter after it, joins the parts of a file, a host or a module path; a new sentence takes a capital.
  if (EstExactement(n, u".")) {
    // "End.Then" passes every test and needs a space. In "System.Text.Json" the first period is
    // dropped because another glued period follows "Text", the second because a period stands two
    // nodes back.
    return !EstPointInitial(n) && !Est(suivant, Propriete::FileFormat) && Connu(suivant) &&
           suivant->DonneLongueur() > 1 && !(n->EstCollayAuPrecedent() && Est(suivant, ClasseCasse::Minuscules)) &&
           !(suivant->EstCollayAuSuivant() && EstUnDesSignes(Suivant(suivant), u"/(.") &&
             CollayADroite(Suivant(suivant))) &&
           !(EstExactement(Precedent(n, 2), u".") && precedent->EstCollayAuPrecedent());
  }
  // "wait...then" needs a space, while an ellipsis that begins the sentence or follows an opening
  // mark may stay glued to its word.
  if (n->EstPointsDeSuspension()) return precedent && !EstOuvrant(precedent);
  // After an apostrophe, glued letters may continue the same word, so they are no proof of a
  // missing space.
  return !FinitPar(n, u"’") && !FinitPar(n, u"'");
}

// Judges the gaps around one node and records at most one message for it, on the node itself or on
// the next one. It keeps a reference to the evaluation and a bare pointer to the node, so both
// must outlive it.
class VerificateurEspaces {
 public:
  // The caller has already read the gap after n; the one before is read from the previous node.
  // With no previous node, or with a gap that can't be read, such as a tab, it counts as zero.
  VerificateurEspaces(EvaluationHypothese& evaluation, const NoeudEN* n, Espaces apres)
      : evaluation_(evaluation),
        n_(n),
        apres_(apres),
        avant_(DonneEspacesApres(Precedent(n)).value_or(kAucuneEspace)) {}

  // The first context that the node is in decides, whether or not it finds a fault.
  void Verifie() {
    // The order matters: rules for particular signs come before the general count. Two spaces
    // before a comma are removed entirely by the second test; the test for multiple spaces would
    // have left one.
    if (const auto code = EstContexteSansEspaceApres(n_)) {
      if (apres_.nombre > 0)
        Apres(kAucuneEspace, u"A space is not usually inserted to the right in this context.", *code);
    } else if (const auto code = EstContexteSansEspaceAvantSuivant(n_)) {
      if (apres_.nombre > 0) SupprimeAvantSuivant(*code);
    } else if (EstExactement(n_, u"/")) {
      // The sum catches a space on one side alone, as in "and /or". After "w" the slash belongs to
      // an abbreviation, as in "w/ milk", and its space stays.
      if (avant_.nombre + apres_.nombre > 0 && !EstBarreDansCitation(n_) && !Est(Precedent(n_), u"w")) {
        DesDeuxCotes(kAucuneEspace, u"There are usually no spaces around a slash.",
                     CodeErreur::EN_SlashUnnecessarySpaceAround, Guide::Typo_SpacingPunctuation);
      }
    } else if (EstTiret(n_)) {
      // VerifieEspacementNoeud lets a dash come this far only between two cardinals, which is why
      // their values can be compared.
      VerifieTiretEntreNombres();
    } else if (EstAvantCodePostal(n_) && ReglagesCourants().CorrigerAdresses()) {
      VerifieAvantCodePostal();
    } else if (EstOperateurMath(n_)) {
      // "2+2" and "2 +2" both fail here, and one finding sets the two sides together.
      if (avant_.nombre != 1 || apres_.nombre != 1) {
        DesDeuxCotes(kUneEspace, u"Mathematical operators are usually preceded and followed by a space.",
                     CodeErreur::EN_BinaryOperatorMissingSpaceAround, Guide::Typo_SpacingSymbols);
      }
    } else if (apres_.nombre > 1) {
      if (ReglagesCourants().CorrigerEspacesSuperflues() && !SuivantRegleSesEspaces()) VerifieEspacesMultiples();
    } else if (apres_.nombre == 0 && ManqueUneEspace(n_)) {
      Apres(kUneEspace, u"A space to the right is needed in this context.", CodeErreur::EN_MissingSpaceDiv);
    }
  }

 private:
  void Apres(Espaces espaces, ChaineN texte, CodeErreur code, Guide article = Guide::Typo_SpacingPunctuation) {
    MetsEspaceADroite(evaluation_, n_, espaces);
    AjouteMessageEspacement(evaluation_, n_, Erreur(std::move(texte), code, article));
  }

  void DesDeuxCotes(Espaces espaces, Vue texte, CodeErreur code, Guide article) {
    // The first node of a sentence has no gap on its left to set. The single message goes with the
    // right side and covers both.
    if (Precedent(n_)) MetsEspaceAGauche(evaluation_, n_, espaces);
    Apres(espaces, texte, code, article);
  }

  void AvantSuivant(Espaces espaces, ChaineN texte, CodeErreur code, Guide article) {
    // The spaces and the message both go on the next node, because that is the sign at fault; n is
    // merely the word before it.
    MetsEspaceAGauche(evaluation_, Suivant(n_), espaces);
    AjouteMessageEspacement(evaluation_, Suivant(n_), Erreur(std::move(texte), code, article));
  }

  void SupprimeAvantSuivant(CodeErreur code) {
    if (!EstExactement(Suivant(n_), u"°")) {
      return AvantSuivant(kAucuneEspace, u"A space is not usually inserted to the left in this context.", code,
                          Guide::Typo_SpacingPunctuation);
    }
    AvantSuivant(kAucuneEspace,
                 CardinalArabe(n_) ? u"A space is not usually inserted between a number and the degree symbol."
                                   : u"A space is not usually inserted before the degree symbol.",
                 code, Guide::Typo_SpacingSymbols);
  }

  // A subtraction keeps its spaces.
  void VerifieTiretEntreNombres() {
    // "10 - 4" falls and "3 - 5 = -2" has an equals sign, so both are left alone. "1990 - 1995"
    // rises and loses its spaces; equal numbers are treated as a range as well.
    if (avant_.nombre + apres_.nombre == 0 || EstExactement(Suivant(n_, 2), u"=") ||
        DonneValeurCardinal(Suivant(n_)) < DonneValeurCardinal(Precedent(n_))) {
      return;
    }
    DesDeuxCotes(kAucuneEspace, u"There are usually no spaces around a dash expressing a span or range.",
                 CodeErreur::EN_DashIntervalUnnecessarySpaceAround, Guide::Punct_EnDash);
  }

  void VerifieAvantCodePostal() {
    const Exigence deuxEspaces = ReglagesCourants().AlerterEspaceDoubleCodePostal();
    // Requiring two spaces gives the range 2 to 2, refusing them 1 to 1, and otherwise 1 or 2 will
    // do. The correction applies the minimum, so three spaces become one under the last setting.
    const int minimum = deuxEspaces == Exigence::Exiger ? 2 : 1, maximum = deuxEspaces == Exigence::Refuser ? 1 : 2;
    if (apres_.nombre >= minimum && apres_.nombre <= maximum) return;
    const Vue constat = deuxEspaces == Exigence::Exiger ? u"According to your settings, there should be two spaces"
                        : deuxEspaces == Exigence::Refuser
                            ? u"According to your settings, there should be a single space"
                        : apres_.nombre > 0 ? u"There were too many spaces"
                                            : u"There was no space";
    // Looks back a short way from the postal code, so that a comma or bracket in between does not
    // hide the province.
    const Vue region = AGauche(Suivant(n_), Propriete::Province, 2) ? u"province or territory" : u"state";
    AvantSuivant({minimum}, Formate(u"%s between the %s and the postal code.", constat, region),
                 CodeErreur::EN_SpacingPostCode, DonneGuideAdresses());
  }

  // Two corrections of the same spaces would contradict each other.
  bool SuivantRegleSesEspaces() const {
    // The right gap of n is the left gap of the next node. In "and  / or" the slash removes the
    // spaces on both its sides, so the two after "and" are left to it. The flag covers a check
    // that has already set that gap.
    const NoeudEN* suivant = Suivant(n_);
    return evaluation_.espacements.at(suivant->DonneIndice()).gaucheFixee ||
           (Suivant(suivant) && (EstExactement(suivant, u"/") || EstOperateurMath(suivant) ||
                                 (EstTiret(suivant) && ReglagesCourants().CorrigerTirets())));
  }

  void VerifieEspacesMultiples() {
    // The kind of space that was typed is kept: two non-breaking spaces become one non-breaking
    // space. From three on, the message suggests tabs, as the writer may be aligning text.
    Apres({1, apres_.type},
          apres_.nombre == 2
              ? ChaineN(u"There are two spaces to the right, but only a single space is needed in this context.")
              : Formate(u"There are many spaces to the right of %s. Tabs are preferable when aligning text.",
                        EnGras(n_->DonneMot())),
          CodeErreur::EN_UnnecessarySpaceSettings, Guide::Typo_Spacing);
  }

  EvaluationHypothese& evaluation_;
  const NoeudEN* n_;
  Espaces apres_;
  Espaces avant_;
};

// The names carry their article, ready for "after %s". A combined mark such as "?!" matches none
// of them and gets the general wording.
Vue DonneNomSigneEspace(const NoeudEN* n) {
  if (n->EstPointsDeSuspension()) return u"the ellipsis";
  if (n->EstMotExact(u".")) return u"the period";
  if (n->EstMotExact(u"?")) return u"the question mark";
  return n->EstMotExact(u"!") ? u"the exclamation mark" : u"this punctuation";
}

}  // namespace

bool EstOuvrant(const NoeudEN* n) {
  // An angle bracket counts only if its partner is found and EstChevron accepts the two.
  // EstFermant puts the same question from the other end.
  return EstUnDesSignes(n, u"([{") || (n && DonneTypeOuvertureGuillemet(n) == eOuvertureGuillemet::Ouvrant) ||
         (EstExactement(n, u"<") && EstChevron(n, ADroite(n, u">")));
}

bool EstFermant(const NoeudEN* n) {
  return EstUnDesSignes(n, u")]}") || (n && DonneTypeOuvertureGuillemet(n) == eOuvertureGuillemet::Fermant) ||
         (EstExactement(n, u">") && EstChevron(AGauche(n, u"<"), n));
}

void VerifieEspacementNoeud(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const std::optional<Espaces> tapees = DonneEspacesApres(n);
  // A right side fixed by an earlier check is left alone, so that this one does not overwrite its
  // spaces or add a second message.
  if (!tapees || evaluation.espacements.at(n->DonneIndice()).droiteFixee) return;
  // A dash that is not between cardinals ends here: its own check runs if the settings ask for it
  // and it does not join quantities, and no general rule follows.
  if (EstTiret(n) && !EstEntreCardinaux(n)) {
    if (ReglagesCourants().CorrigerTirets() && !EstEntreQuantites(n)) VerifieEspacesTiret(evaluation, n);
  } else if (!VerifieEspaceContexte(evaluation, n, *tapees)) {
    VerificateurEspaces(evaluation, n, *tapees).Verifie();
  }
}

// More than two spaces, like those that end a line, are layout.
void VerifieEspacementFinal(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const std::optional<Espaces> tapees = DonneEspacesApres(n);
  if (!tapees || tapees->nombre > 2 || FinLigne(n) || !FinPhrase(n) || DansSousSegment(n)) return;
  // The second test admits a last word that carries its own period, such as "etc.".
  if (!EstPonctFinaleOuPause(n) && !n->FinitParPoint()) return;

  const bool pause = EstUnDesSignes(n, u";:");
  // A semicolon or colon takes one space whatever the writer chose for full stops.
  const TypeEspace reglage = pause ? TypeEspace::Secable : ReglagesCourants().EspaceApresPointFinal();
  // Only the count follows the setting. The kind stays breaking, even where the setting names a
  // thin or non-breaking space.
  const Espaces voulues{reglage == TypeEspace::Double ? 2 : 1};
  // With a free choice, nothing is reported for zero, one or two spaces; larger counts have
  // already returned.
  if (reglage == TypeEspace::AuChoix || tapees->nombre == voulues.nombre) return;

  const bool enTrop = tapees->nombre > voulues.nombre;
  ChaineN texte;
  if (pause) {
    texte = Formate(u"There should be a %sspace after %s.", enTrop ? u"single " : u"",
                    DonneNomSignePonctuationAvecArticle(n->DonneMot()));
  } else if (voulues.nombre == 1) {
    texte = Formate(u"A %sspace is needed after %s.", enTrop ? u"single " : u"", DonneNomSigneEspace(n));
  } else {
    // Reached when two spaces are wanted and fewer were typed, since more than two returned at the
    // start. This wording therefore needs no variant for surplus spaces.
    texte = Formate(
        u"According to your settings, there should be two spaces after %s. Note.- The typographical norm recommends a "
        u"single (breaking) space.",
        DonneNomSigneEspace(n));
  }
  MetsEspaceADroite(evaluation, n, voulues);
  AjouteMessageEspacement(
      evaluation, n,
      Erreur(texte,
             enTrop ? CodeErreur::EN_PunctUnnecessarySpaceRightSettings : CodeErreur::EN_PunctMissingSpaceRightSettings,
             Guide::Typo_SpacingPunctuation));
}

}  // namespace parlix::typo
