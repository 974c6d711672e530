// Dashes, the hyphens typed for them and the spaces around them; ellipses; brackets inside brackets.
#include <algorithm>

#include "platform/core/text/number_format.h"
#include "platform/core/text/string_tests.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/quantities.h"
#include "sentence/predicates/queries.h"
#include "sentence/reading.h"
#include "sentence/token_reference.h"
#include "typography/checks/checks.h"

namespace parlix::typo {
namespace {

// What a dash does in its sentence.
struct ContexteTiret {
  // The settings entry that holds the wanted dash for this use, read again at each call by
  // DonneTiretVoulu.
  Cle reglage;
  // Closes the sentence of the messages, after the name of the sign to replace, so it must read on
  // from there.
  Vue emploi;
  // The code is chosen by the dash the settings want, not by the sign that was typed.
  CodeErreur codeDemiCadratin;
  CodeErreur codeCadratin;
  // The dash recommended by usage, if there is one. Left empty, it adds no note to the message and
  // lets the guide follow the settings.
  std::optional<TypeTiret> norme;
};

// MetsEspacesTiret tells these contexts apart by their addresses. They must be passed on by
// reference, since a copy would match none of them and be given no spaces.
constexpr ContexteTiret kIntervalle{Cle::TiretIntervalle, u"in ranges or spans", CodeErreur::EN_EnDashNeededSpan,
                                    CodeErreur::EN_EmDashNeededSpan, TypeTiret::DemiCadratin};
constexpr ContexteTiret kListe{Cle::TiretListe, u"at the beginning of each item in a list",
                               CodeErreur::EN_EnDashNeededList, CodeErreur::EN_EmDashNeededList, TypeTiret::Cadratin};
constexpr ContexteTiret kIncise{Cle::TiretIncident,
                                u"on either side of a parenthetical expression",
                                CodeErreur::EN_EnDashNeededParenthExpr,
                                CodeErreur::EN_EmDashNeededParenthExpr,
                                {}};
constexpr ContexteTiret kRupture{Cle::TiretSeparateur,
                                 u"to indicate a break in a sentence",
                                 CodeErreur::EN_EnDashNeededBreak,
                                 CodeErreur::EN_EmDashNeededBreak,
                                 {}};
constexpr ContexteTiret kAttribution{Cle::TiretAuteur, u"to attribute a quote to a particular person",
                                     CodeErreur::EN_EnDashNeededAuthor, CodeErreur::EN_EmDashNeededAuthor,
                                     TypeTiret::Cadratin};

// Both orders are listed because the pair is read from left to right: "north-south" and
// "south-north" match, "north-east" does not.
constexpr Vue kAxes[][2] = {{u"north", u"south"}, {u"south", u"north"}, {u"east", u"west"}, {u"west", u"east"}};

TypeTiret DonneTiretVoulu(const ContexteTiret& contexte) { return ReglagesCourants().Lis<TypeTiret>(contexte.reglage); }
// Any value but the em dash gives the em dash, so the function swaps the two kinds and applying it
// twice gives the first one back.
TypeTiret Autre(TypeTiret tiret) {
  return tiret == TypeTiret::Cadratin ? TypeTiret::DemiCadratin : TypeTiret::Cadratin;
}
Vue DonneTiretSelonReglage(TypeTiret tiret) { return tiret == TypeTiret::DemiCadratin ? u"–" : u"—"; }
Vue DonneNomTiret(TypeTiret tiret) { return tiret == TypeTiret::DemiCadratin ? u"en dash" : u"em dash"; }
Guide DonneGuideTiret(TypeTiret tiret) {
  return tiret == TypeTiret::DemiCadratin ? Guide::Punct_EnDash : Guide::Punct_EmDash;
}

CodeErreur DonneCode(const ContexteTiret& contexte) {
  return DonneTiretVoulu(contexte) == TypeTiret::DemiCadratin ? contexte.codeDemiCadratin : contexte.codeCadratin;
}

// Not a subtraction: "10 - 12 = -2".
bool SontCardinauxCroissants(const NoeudEN* premier, const NoeudEN* second) {
  // The order is strict: "10 - 12" climbs, while "12 - 10" and "10 - 10" do not. An equals sign
  // after the second number refuses even a climbing pair.
  return CardinalArabe(premier) && CardinalArabe(second) && !EstExactement(Suivant(second), u"=") &&
         DonneValeurCardinal(premier) < DonneValeurCardinal(second);
}

// Lets VerifieTirets turn a hyphen glued on both sides into a dash, which EstTraitDUnionPourTiret
// otherwise grants only to climbing numbers.
bool RelieDeuxPointsCardinaux(const NoeudEN* n) {
  for (const auto& axe : kAxes) {
    if (Est(Precedent(n), axe[0]) && Est(Suivant(n), axe[1])) return true;
  }
  return false;
}

// "pre- and post-war", "two-, three- or four-year", "first-hand and second-"
bool EstTraitSuspendu(const NoeudEN* n) {
  if (!n->EstCollayAuPrecedent()) return false;
  // A waiting hyphen is glued to the word on its left and followed by the sign or word that links
  // it to the next term.
  const auto estEnAttente = [](const NoeudEN* m) {
    return TraitUnion(m) && m->EstCollayAuPrecedent() &&
           Satisfait(Suivant(m), UnDe(Virgule, u"and", u"or", u"to", u"/"));
  };
  const auto estPrefixe = [](const NoeudEN* m) { return Est(m, Categorie::Prefix) && FinitPar(m, u"-"); };
  // In "two-, three- or four-year" the first hyphen qualifies through the comma after it. Failing
  // that, another hyphen of the series a few nodes to the right is enough.
  if (estEnAttente(n) || ADroite(n, UnDe(&NoeudEN::EstTraitDUnion, estEnAttente, estPrefixe), 6)) return true;
  // The last term of a series may have nothing after it to wait for, so the node before its word
  // decides: a comma after a hyphenated word, or another waiting hyphen.
  const NoeudEN* avant = Precedent(n, 2);
  return (Virgule(avant) && Est(Precedent(avant), &NoeudEN::EstTraitDUnion)) ||
         (TraitUnion(avant) && CollayAGaucheSlmt(avant));
}

// "add -d or -ed", "the suffix -ness": an affix cited with its sign, which is glued to it alone.
bool EstAffixeCite(const NoeudEN* n) {
  // The lower-case letter keeps out negative numbers such as "-5" and list items that open with a
  // capital.
  const auto estSigne = [](const NoeudEN* m) {
    return (TraitUnion(m) || EstExactement(m, u"–")) && Precedent(m) && !m->EstCollayAuPrecedent() &&
           m->EstCollayAuSuivant() && UniCaractere::EstMinuscule(PremierCar(MotDe(Suivant(m))));
  };
  if (!estSigne(n)) return false;
  const auto estLien = UnDe(Virgule, u"or", u"and", u"/");
  // In "-d or -ed" the link is two nodes after the first sign and just before the second, so each
  // sign finds the other from its own side.
  const NoeudEN *avant = Precedent(n), *lien = Suivant(n, 2);
  return Est(avant, {u"suffix", u"suffixes", u"prefix", u"prefixes", u"ending", u"endings", u"affix"}) ||
         (Satisfait(lien, estLien) && estSigne(Suivant(lien))) ||
         (Satisfait(avant, estLien) && estSigne(Precedent(avant, 2)));
}

bool EstVariable(const NoeudEN* n) {
  // The two letters set aside are also ordinary words, around which a dash is more likely than a
  // minus.
  return MotDe(n).size() == 1 && UniCaractere::EstLettre(MotDe(n)[0]) && !Est(n, {u"a", u"I"});
}

// "C + I + G + X – I", "1/1 - F": a dash among the signs of a formula, or between a number and a variable, is a minus.
bool EstDansUneFormule(const NoeudEN* n) {
  // A slash counts as an operator only between figures, as in "1/1", so that "and/or" does not
  // make a formula of its sentence.
  const auto estOperateur = [](const NoeudEN* m) {
    return Est(m, &NoeudEN::EstSigneOperation) ||
           (EstExactement(m, u"/") && CardinalArabe(Precedent(m)) && CardinalArabe(Suivant(m)));
  };
  // The operators are sought two nodes away because an operand lies between. In "G + X – I" the
  // node before the dash is "X" and the one before that is "+".
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  return Satisfait(Precedent(n, 2), estOperateur) || Satisfait(Suivant(n, 2), estOperateur) ||
         (CardinalArabe(avant) && EstVariable(apres)) || (EstVariable(avant) && CardinalArabe(apres));
}

// An en dash that joins two words ("cost–benefit") or stands for a minus ("at –5", "x – y") is rightly typed.
bool EstDemiCadratinDeLiaison(const NoeudEN* n) {
  if (!EstExactement(n, u"–")) return false;
  // Variables and formulas are tested before the spacing, since a minus between them may be
  // written with spaces on both sides.
  if ((EstVariable(Precedent(n)) && EstVariable(Suivant(n))) || EstDansUneFormule(n)) return true;
  // From here the dash must touch what follows. Glued on both sides it links two words; glued only
  // on the right it is a minus if a digit or a symbol comes next, as in "–5".
  if (!n->EstCollayAuSuivant()) return false;
  const char16_t suivant = PremierCar(MotDe(Suivant(n)));
  return n->EstCollayAuPrecedent() || UniCaractere::EstChiffre(suivant) || UniCaractere::EstSymbole(suivant);
}

// Accepts a run of any length, "-" as well as "---". The null test lets callers pass a neighbour
// that may not exist.
bool EstFaitDeTraits(const NoeudEN* n) { return n && n->DonneMot().find_first_not_of(u'-') == ChaineN::npos; }

bool RessembleAUnTiret(const NoeudEN* n) {
  // A dash that opens the sentence is refused, so the dash of a list item is not taken for the
  // partner of a later one. Runs of hyphens count, because writers type them for dashes.
  return Precedent(n) && (Est(n, DrapeauNoeud::TraitDeLiaison) || (EstTiret(n) && !EstDemiCadratinDeLiaison(n)) ||
                          (EstFaitDeTraits(n) && !n->EstTraitDUnion()));
}

// "(1947 - present)"
bool VaJusquAujourdhui(const NoeudEN* premier, const NoeudEN* dernier) {
  return Est(Precedent(premier), &NoeudEN::EstAnnee) && Est(Suivant(dernier), {u"present", u"now"});
}

bool EstTiretIntervalle(const NoeudEN* premier, const NoeudEN* dernier) {
  // A range typed as one word, such as "1990-1995", carries the interval category itself. When the
  // dash is a node of its own, the numbers around it are compared instead.
  return SontCardinauxCroissants(Precedent(premier), Suivant(dernier)) || Est(premier, Categorie::Interval) ||
         VaJusquAujourdhui(premier, dernier);
}

// “Know thyself” — Socrates
bool EstTiretAttribution(const NoeudEN* premier, const NoeudEN* dernier) {
  // The quote must be closed just before the dash and a proper noun must come just after it.
  if (!Est(Precedent(premier), &NoeudEN::EstGuillemetFermant) || !Est(Suivant(dernier), &NoeudEN::EstTagNomPropre)) {
    return false;
  }
  // The name must end the sentence or meet punctuation. In "“Yes” — Paul said" the verb after the
  // name rules the attribution out.
  const NoeudEN* apresLeNom = ADroite(dernier, Non(&NoeudEN::EstTagNomPropre));
  return !apresLeNom || apresLeNom->EstPonctuation();
}

// Whether the next dash on that side is reached without meeting a stronger sign.
bool AUnPendant(const NoeudEN* n, SensRecherche sens) {
  // The search stops at the first of these signs, and only then is it asked whether that sign is a
  // dash. A quote, bracket, colon or semicolon met first thus hides any dash beyond it.
  const auto estSigneFort =
      UnDe(RessembleAUnTiret, &NoeudEN::EstGuillemet, &NoeudEN::EstParentheseOuCrochet, u":", u";");
  return RessembleAUnTiret(n->ChercheNoeud(kSansLimite, estSigneFort, sens));
}

bool EstTiretIncise(const NoeudEN* premier, const NoeudEN* dernier) {
  // True when exactly one side has a partner. In "a — b — c" each dash sees the other on one side
  // only; a dash with partners on both sides, or on neither, is a break.
  return AUnPendant(premier, SensRecherche::Gauche) != AUnPendant(dernier, SensRecherche::Droite);
}

const ContexteTiret& DonneContexteDansLaPhrase(const NoeudEN* premier, const NoeudEN* dernier) {
  // Attribution comes first because such a dash, having no partner, would otherwise pass for a
  // break.
  if (EstTiretAttribution(premier, dernier)) return kAttribution;
  return EstTiretIncise(premier, dernier) ? kIncise : kRupture;
}

void MetsEspacesTiret(EvaluationHypothese& evaluation, const NoeudEN* premier, const NoeudEN* dernier,
                      const ContexteTiret& contexte) {
  // The spaces around an attribution stay as typed.
  if (&contexte == &kAttribution) return;
  const ReglagesEN& reglages = ReglagesCourants();
  // A range matches none of the three contexts and falls to no space, so "10 - 12" becomes
  // "10–12".
  const TypeEspace reglage = &contexte == &kListe     ? reglages.TiretListeEspApr()
                             : &contexte == &kIncise  ? reglages.TiretIncidentEsp()
                             : &contexte == &kRupture ? reglages.TiretSeparateurEsp()
                                                      : TypeEspace::Aucune;
  // Must come before the spaces are built, since an open choice names no kind of space to put.
  if (reglage == TypeEspace::AuChoix) return;
  const Espaces espaces = reglage == TypeEspace::Aucune ? kAucuneEspace : UneEspaceSelonReglage(reglage);
  // Only a side that has a neighbour is set, so a list dash is given its space on the right alone.
  if (Suivant(dernier)) MetsEspaceADroite(evaluation, dernier, espaces);
  if (Precedent(premier)) MetsEspaceAGauche(evaluation, premier, espaces);
}

Message DonneMessageTiret(const ContexteTiret& contexte, bool pluriel) {
  const TypeTiret voulu = DonneTiretVoulu(contexte);
  ChaineN texte = Formate(u"According to your settings, an \vG%s\vg should be used instead of %s %s.",
                          DonneNomTiret(voulu), pluriel ? u"hyphens" : u"a hyphen", contexte.emploi);
  // An empty norm equals neither dash, so the note appears only when the settings go against a
  // known norm, as with an em dash wanted in ranges.
  if (contexte.norme == Autre(voulu)) {
    texte += Formate(u" Note\u00A0: the typographical norm is an \vG%s\vg.", DonneNomTiret(Autre(voulu)));
  }
  return Erreur(texte, DonneCode(contexte), DonneGuideTiret(contexte.norme.value_or(voulu)));
}

// "Listing 2-3", "Figures 4-1 and 4-2", "Table 10-2": the number of a chapter and the rank in it label a piece of a
// book.
bool EstNumeroDePiece(const NoeudEN* n) {
  // Goes back along the series to the noun that opens it. From "4-2" in "Figures 4-1 and 4-2" it
  // steps over "and" to "4-1", and the second call finds "figures". Each call moves left, so it
  // ends.
  const NoeudEN* nom = Precedent(n);
  if (Est(nom, {u"and", u"or", u"to", u"through"}) || Virgule(nom)) {
    // With ", and" the link is preceded by a comma, which is stepped over to reach the earlier
    // number.
    const NoeudEN* autre = Virgule(Precedent(nom)) ? Precedent(nom, 2) : Precedent(nom);
    return Est(autre, Categorie::Interval) && EstNumeroDePiece(autre);
  }
  return Est(nom, {u"listing", u"listings", u"figure", u"figures", u"fig", u"table", u"tables", u"exhibit", u"plate",
                   u"equation"});
}

// "SGR 1806-20" and "a Boeing 737-800" name an object of a catalogue or a model of a maker: no range.
bool EstDesignation(const NoeudEN* n) {
  // Besides companies and brands, an unknown word of two or more characters, all capitals, is read
  // as the name of a catalogue: "SGR" makes a designation of "1806-20".
  const NoeudEN* nom = Precedent(n);
  return Est(nom, {Propriete::Compagnie, Propriete::Marque}) ||
         (nom && !Connu(nom) && nom->DonneLongueur() > 1 && chaineling::ASlmtDesMajuscules(nom->DonneMot())) ||
         EstNumeroDePiece(n);
}

// "Appendix A - Keywords", "[B - Operators]": in a heading, or in a name in square brackets such as a link's text, a
// spaced hyphen parts a label from its title as the writer chose, and links to a heading are made of its characters.
bool SepareLesPartiesDUnTitre(const NoeudEN* premier, const NoeudEN* dernier) {
  constexpr int kPorteeDUnNom = 12;
  // A line of its own without a final stop, whose parts both open with a capital.
  const CellulePhrase* cellule = premier->DonneHypothese()->DonneCellulePhrase();
  const auto majuscule = [](const NoeudEN* m) { return m && UniCaractere::EstMajuscule(PremierCar(m->DonneMot())); };
  // The line must stand alone and lack a final stop, or an ordinary sentence that continues with a
  // proper noun after its hyphen would pass for a heading.
  if (cellule && cellule->EstSeuleSurSaLigne() && !cellule->FinitParPonctuationFinale() &&
      majuscule(premier->DonneHypothese()->DonnePremierNoeud()) && majuscule(Suivant(dernier)))
    return true;
  const auto crochet = [](const NoeudEN* m) { return EstUnDesSignes(m, u"[]"); };
  // The nearest bracket of either kind is sought on each side, and only then compared. A "]" met
  // first on the left means that the pair was closed before the hyphen, which is then outside it.
  const NoeudEN* avant = AGauche(premier, crochet, kPorteeDUnNom);
  const NoeudEN* apres = ADroite(dernier, crochet, kPorteeDUnNom);
  return EstExactement(avant, u"[") && EstExactement(apres, u"]");
}

// Replaces one to three hyphens by the dash the settings want. A true result tells VerifieTirets
// that the node has been dealt with.
bool VerifieTraitsDUnionPourTiret(EvaluationHypothese& evaluation, const NoeudEN* n) {
  // Here the hyphen lies inside the word, as in "1990-1995", so the node is handled alone and most
  // of the tests below are skipped.
  const bool dansIntervalle = Est(n, Categorie::Interval) && MotContient(n, u"-") && !EstDesignation(n);
  // A run of hyphens is treated from its first node. The later ones find hyphens before them and
  // leave, which avoids reporting the run several times.
  if (!dansIntervalle && (!EstFaitDeTraits(n) || EstFaitDeTraits(Precedent(n)))) return false;

  const NoeudEN* dernier = n;
  // Counts hyphens and not nodes, since the run may be spread over several: "-" followed by "--"
  // gives three.
  int nombre = dansIntervalle ? 1 : n->DonneLongueur();
  while (!dansIntervalle && EstFaitDeTraits(Suivant(dernier))) {
    dernier = Suivant(dernier);
    nombre += dernier->DonneLongueur();
  }
  // Two hyphens with a space before and a word glued after are a command option, whereas
  // "word--word" and "word -- word" stand for a dash.
  const bool option = nombre == 2 && !n->EstCollayAuPrecedent() && Precedent(n) && dernier->EstCollayAuSuivant();
  if (nombre > 3 || option) return false;  // a ruled line, "run it with --help"
  // Outside a range, a lone hyphen needs the flag that marks it as a dash, while two or three need
  // none. RessembleAUnTiret reads the same flag, so both agree on which hyphens are dashes.
  if (nombre == 1 && !dansIntervalle && !Est(n, DrapeauNoeud::TraitDeLiaison)) return false;
  // Hyphens alone in their sentence have nothing to join or introduce.
  if (!dansIntervalle && !Precedent(n) && !Suivant(dernier)) return false;
  if (!dansIntervalle && SepareLesPartiesDUnTitre(n, dernier)) return false;

  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  // The range is tested before the place in the line, and the place before the reading of the
  // sentence, which needs text on both sides of the dash.
  const ContexteTiret& contexte = EstTiretIntervalle(n, dernier) ? kIntervalle
                                  : !Precedent(n) && cellule && cellule->DebuteLigne()
                                      ? kListe
                                      : DonneContexteDansLaPhrase(n, dernier);
  // In a range typed as one word, the text to replace is the hyphen alone, so the numbers around
  // it are kept.
  AjouteCorrectionTypo(evaluation, n, dernier,
                       nombre == 1 ? ChaineN(u"-") : n->DonneHypothese()->DonneTexteEntre(n, dernier),
                       DonneTiretSelonReglage(DonneTiretVoulu(contexte)), DonneMessageTiret(contexte, nombre > 1));
  // A range held in one word has no spaces around its hyphen to set.
  if (!dansIntervalle) MetsEspacesTiret(evaluation, n, dernier, contexte);
  return true;
}

// Takes both a dash inside a range written as one word and a dash standing alone between its
// bounds.
bool VerifieTiretIntervalle(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const TypeTiret voulu = DonneTiretVoulu(kIntervalle);
  // The horizontal bar is wrong under either setting. Without it, the only wrong sign is the dash
  // that the settings do not want.
  const Vue fautif = MotContient(n, u"―") ? u"―" : DonneTiretSelonReglage(Autre(voulu));
  if (!MotContient(n, fautif) || !EstTiretIntervalle(n, n)) return false;
  const Vue texte =
      voulu == TypeTiret::DemiCadratin
          ? u"An \vGen dash\vg should be used instead of an em dash in ranges or spans."
          : u"According to your settings, an \vGem dash\vg should be used instead of an en dash in ranges or "
            u"spans. \t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tNote\u00A0: the "
            u"typographical norm instead recommends an \vGen dash\vg.";
  AjouteCorrectionTypo(evaluation, n, n, fautif, DonneTiretSelonReglage(voulu),
                       Erreur(texte, DonneCode(kIntervalle), Guide::Punct_EnDash));
  return true;
}

// Called for a dash with nothing before it, so only the space on its right is judged.
void VerifieEspaceApresTiretDeListe(EvaluationHypothese& evaluation, const NoeudEN* n, Espaces tapees) {
  const TypeEspace reglage = ReglagesCourants().TiretListeEspApr();
  const Espaces voulues = reglage == TypeEspace::Aucune ? kAucuneEspace : UneEspaceSelonReglage(reglage);
  if (reglage == TypeEspace::AuChoix || tapees == voulues) return;

  ChaineN texte;
  // This first choice holds when the number of spaces is wrong. If one is wanted, none typed gives
  // the missing code and two give the unnecessary one; a single space of the wrong kind changes
  // the code further down.
  CodeErreur code =
      tapees.nombre > 0 ? CodeErreur::EN_DashListUnnecessarySpaceSettings : CodeErreur::EN_DashListMissingSpaceSettings;
  if (voulues.nombre == 0) {
    texte =
        u"According to your settings, there should be no space after a dash written at the beginning of an item in a "
        u"list.";
  } else if (tapees.nombre != 1) {
    texte = Formate(
        u"According to your settings, there should be a %s space after the dash at the beginning of each item in a "
        u"list.%s",
        DonneNomTypeEspace(voulues.type), tapees.nombre > 1 ? kIlYEnAvaitDeux : Vue());
  } else {
    texte = Formate(
        u"According to your settings, the current %s space after the dash at the beginning of an item in a list should "
        u"be replaced by a %s space.",
        DonneNomTypeEspace(tapees.type), DonneNomTypeEspace(voulues.type));
    code = CodeEspaceARemplacer(CodeErreur::EN_DashListBreakSpace, voulues.type);
  }
  // The correction of the space is recorded first, then the message that explains it.
  MetsEspaceADroite(evaluation, n, voulues);
  AjouteMessageEspacement(evaluation, n, Erreur(texte, code, Guide::Typo_SpacingPunctuation));
}

// The pair is glued to a word, as in "item(s)" and "f(x)", or already stands in square brackets.
bool EstParentheseALaisser(const JetonsNoeud& jetons) {
  const CellulePhrase& cellule = *jetons.cellule;
  // The test is made from the opening parenthesis whichever of the two was passed, so both get the
  // same answer and neither is replaced without its twin.
  const int ouvrante = std::min(jetons.premierJeton, cellule.DonneNoJetonJumeau(jetons.premierJeton));
  const Vue avant = cellule.DonneTexteOrigAnalyse().substr(0, cellule.DebutJetonDansTexteOrigAnalyse(ouvrante));
  // Only the last square bracket before the pair counts: if it opens, the pair is inside it; if it
  // closes, or there is none, the pair is outside.
  const auto crochet = avant.find_last_of(u"[]");
  return UniCaractere::EstAlphanumerique(DernierCar(avant)) || (crochet != Vue::npos && avant[crochet] == u'[');
}

}  // namespace

bool EstTiret(const NoeudEN* n) { return EstUnDesSignes(n, u"—–―"); }

bool EstEntreCardinaux(const NoeudEN* n) { return CardinalArabe(Precedent(n)) && CardinalArabe(Suivant(n)); }

// "90° – 23°", "5 km – 2 km", "50% – $20": a dash between two amounts is a minus or a range, never a break.
bool EstEntreQuantites(const NoeudEN* n) {
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  // A unit on the left is stepped over only if a number precedes it. "5 km – 2 km" is thus judged
  // on 5 and 2, and the unit after the second number does not matter.
  if (Satisfait(avant, UnDe(u"°", &NoeudEN::EstPourcentage, SymboleMesure, MesurePhysique)) &&
      CardinalArabe(Precedent(avant))) {
    avant = Precedent(avant);
  }
  // On the right it is the currency symbol that stands between the dash and its number, as in "50%
  // – $20".
  if (SymboleMonetaire(apres)) apres = Suivant(apres);
  return CardinalArabe(avant) && CardinalArabe(apres);
}

// Decides whether a single hyphen was typed for a dash by ruling out its other uses in turn. The
// later tests on spacing rely on the earlier ones having removed minus signs, suspended hyphens
// and affixes.
bool EstTraitDUnionPourTiret(const NoeudEN* n) {
  if (!TraitUnion(n)) return false;
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  const bool intervalle = SontCardinauxCroissants(precedent, suivant);
  // Before a number, only a climbing pair makes a dash: "3 - 5" goes on, while "5 - 3" and "at -5"
  // are left as minus signs.
  if (CardinalArabe(suivant) && !intervalle) return false;
  // Covers signs built with a hyphen, such as the arrow "->", as well as double hyphens, seen from
  // either of their two halves.
  if (Satisfait(suivant, UnDe(&NoeudEN::EstSigneOperation, u")", u">")) || DoubleTDU(n) || DoubleTDU(precedent) ||
      EstDansUneFormule(n))
    return false;
  if (EstTraitSuspendu(n) || EstAffixeCite(n) || (EstVariable(precedent) && EstVariable(suivant))) return false;
  // "a 20- page essay", "a best- selling book": a compound broken after its hyphen.
  if (n->EstCollayAuPrecedent() && !n->EstCollayAuSuivant() && !intervalle) return false;
  // A hyphen with a space after it that is still here either has one before it too or stands in a
  // range, and both are dashes.
  if (!n->EstCollayAuSuivant()) return true;
  // Glued on both sides, it belongs to a compound: "a “free”-market", "(non)-profit".
  if (n->EstCollayAuPrecedent()) return intervalle || RelieDeuxPointsCardinaux(n);
  // Only hyphens glued to the right alone remain. Before a word they need a known one of three
  // letters or more; at the start of a sentence they need a capital, as in "-Milk" for a list
  // item.
  if (suivant->EstPonctuation()) return !EstExactement(suivant, u"/");
  // "the -ing form" and "run ls -l" hold no dash.
  return precedent ? Connu(suivant) && suivant->DonneLongueur() > 2
                   : Est(suivant, {ClasseCasse::Initiale, ClasseCasse::InitialePhrase});
}

void VerifieTirets(EvaluationHypothese& evaluation, const NoeudEN* n) {
  if (!ContientUnCarDe(n->DonneMot(), u"-–—―") || !ReglagesCourants().CorrigerTirets()) return;
  // Hyphens come first, then ranges with the wrong dash. Each returns true once it has reported,
  // so a node does not get a second correction from the code below.
  if (VerifieTraitsDUnionPourTiret(evaluation, n) || VerifieTiretIntervalle(evaluation, n)) return;
  // Passes over dashes that stand for a minus, a link between words or an affix, where the
  // settings on breaks and asides do not apply.
  if (!EstTiret(n) || EstEntreQuantites(n) || EstDemiCadratinDeLiaison(n) || EstAffixeCite(n)) return;
  // Without this exit, the rightly typed dash of "1947 – present" would go on to be read as a
  // break and might be changed.
  if (EstExactement(n, DonneTiretSelonReglage(DonneTiretVoulu(kIntervalle))) && EstTiretIntervalle(n, n)) return;

  // A dash opens a list item only if something other than another dash follows it.
  const bool enTete = !Precedent(n) && Suivant(n) && !EstTiret(Suivant(n));
  const ContexteTiret& contexte = enTete ? kListe : DonneContexteDansLaPhrase(n, n);
  const TypeTiret voulu = DonneTiretVoulu(contexte);
  // The sign is right, so its spaces are not touched here; VerifieEspacesTiret judges them.
  if (n->EstMotExact(DonneTiretSelonReglage(voulu))) return;
  AjouteCorrectionTypo(evaluation, n, n, n->DonneMot(), DonneTiretSelonReglage(voulu),
                       Erreur(Formate(u"According to your settings, an \vG%s\vg should be used instead of an %s %s.",
                                      DonneNomTiret(voulu), DonneNomTiret(Autre(voulu)), contexte.emploi),
                              DonneCode(contexte), DonneGuideTiret(voulu)));
  MetsEspacesTiret(evaluation, n, n, contexte);
}

void VerifieEspacesTiret(EvaluationHypothese& evaluation, const NoeudEN* n) {
  // The spaces before the dash are read as those after the previous node.
  const std::optional<Espaces> apres = DonneEspacesApres(n), avant = DonneEspacesApres(Precedent(n));
  // The open range up to "present" is excluded too, since neither the setting for breaks nor the
  // one for asides governs it.
  if (!apres || EstDemiCadratinDeLiaison(n) || EstAffixeCite(n) || VaJusquAujourdhui(n, n)) return;
  if (!Precedent(n)) return VerifieEspaceApresTiretDeListe(evaluation, n, *apres);
  if (!avant || EstTiretAttribution(n, n)) return;

  // A partner on either side is enough here to apply the spacing of asides, even if there is one
  // on both.
  const bool incise = AUnPendant(n, SensRecherche::Gauche) || AUnPendant(n, SensRecherche::Droite);
  // A break just before closing punctuation keeps its spaces as typed, but an opening sign, such
  // as a quote, begins new text and is checked.
  if (!incise && Ponctuation(Suivant(n)) && !EstOuvrant(Suivant(n))) return;
  const TypeEspace reglage = incise ? ReglagesCourants().TiretIncidentEsp() : ReglagesCourants().TiretSeparateurEsp();
  const Espaces voulues = reglage == TypeEspace::Aucune ? kAucuneEspace : UneEspaceSelonReglage(reglage);
  if (reglage == TypeEspace::AuChoix || (*avant == voulues && *apres == voulues)) return;

  const Vue objet =
      incise ? u"the dashes surrounding parenthetical expressions" : u"a dash used to indicate a break in a sentence";
  const auto signale = [&](ChaineN texte, CodeErreur codeIncise, CodeErreur codeRupture) {
    AjouteMessageEspacement(
        evaluation, n, Erreur(std::move(texte), incise ? codeIncise : codeRupture, Guide::Typo_SpacingPunctuation));
  };
  // Both sides are set whichever one is at fault, so the dash ends up with the same space on its
  // left and right.
  MetsEspaceAGauche(evaluation, n, voulues);
  MetsEspaceADroite(evaluation, n, voulues);
  if (avant->nombre != voulues.nombre || apres->nombre != voulues.nombre) {
    const ChaineN espace = voulues.nombre ? Formate(u"a %s", DonneNomTypeEspace(voulues.type)) : ChaineN(u"no");
    const ChaineN texte =
        Formate(u"According to your settings, there should be %s space on either side of %s.", espace, objet);
    // One side short of a space is enough for the missing code: with one space wanted, none before
    // and two after, the message speaks of the missing one.
    if (avant->nombre < voulues.nombre || apres->nombre < voulues.nombre) {
      return signale(texte, CodeErreur::EN_DashParenthExprMissingSpaceSettings,
                     CodeErreur::EN_DashBreakMissingSpaceSettings);
    }
    return signale(texte, CodeErreur::EN_DashParenthExprUnnecessarySpaceSettings,
                   CodeErreur::EN_DashBreakUnnecessarySpaceSettings);
  }
  // The numbers of spaces are right from here on and only their kind can differ, so each side at
  // fault gets a message of its own.
  for (const auto& [cote, tapees] : {std::pair<Vue, Espaces>{u"after", *apres}, {u"before", *avant}}) {
    if (tapees == voulues) continue;
    signale(Formate(u"According to your settings, the current %s space %s %s should be replaced by a %s space.",
                    DonneNomTypeEspace(tapees.type), cote, objet, DonneNomTypeEspace(voulues.type)),
            CodeEspaceARemplacer(CodeErreur::EN_DashParenthExprBreakSpace, voulues.type),
            CodeEspaceARemplacer(CodeErreur::EN_DashBreakBreakSpace, voulues.type));
  }
}

// "the highest. . . . Then": the first of four points is the period of the sentence, which no form of the ellipsis
// may swallow.
bool EstPointEtPointsDeSuspension(const NoeudEN* n) {
  constexpr std::ptrdiff_t kPointsAvecLePoint = 4;
  // Only the periods are counted, so the spaces between them make no difference. The single
  // character "…" contains none and cannot match.
  return Est(n, &NoeudEN::EstPointsDeSuspension) && std::ranges::count(n->DonneMot(), u'.') == kPointsAvecLePoint;
}

void VerifiePointsSuspension(EvaluationHypothese& evaluation, const NoeudEN* n) {
  // In the order of FormePointsSuspension.
  constexpr struct {
    Vue texte;
    // Ends the message, after "should be represented by".
    Vue description;
  } kFormes[] = {
      {u"…", u"a single character"},
      {u"...", u"three periods"},
      {u".\u00A0.\u00A0.", u"three periods separated by non-breaking spaces"},
      {u".\u202F.\u202F.", u"three periods separated by non-breaking thin spaces"},
  };
  if (!n->EstPointsDeSuspension() || EstPointEtPointsDeSuspension(n) || !ReglagesCourants().CorrigerPointsSuspension())
    return;
  const auto& voulue = kFormes[static_cast<int>(ReglagesCourants().TypeDePointsSuspension())];
  // The comparison is exact because the forms with periods differ only in the blanks between them.
  if (n->EstMotExact(voulue.texte)) return;
  AjouteCorrectionTypo(
      evaluation, n, n, n->DonneMot(), voulue.texte,
      Erreur(Formate(u"According to your settings, the ellipsis should be represented by %s.", voulue.description),
             CodeErreur::EN_EllipsisSettings, Guide::Typo_Ellipsis));
}

void VerifieParenthesesImbriquees(EvaluationHypothese& evaluation, const NoeudEN* n) {
  const ReglagesEN& reglages = ReglagesCourants();
  // Only the second level is replaced: the outer pair keeps its parentheses, and deeper ones are
  // left as typed.
  if (!EstUnDesSignes(n, u"()") || DonneNiveauIntron(n) != 2 || !reglages.CorrigerParentheses()) return;
  // The twin must be known to exist first, since EstParentheseALaisser looks up its position to
  // find the opening one.
  if (!AUnJumeau(n) || EstParentheseALaisser(*n->DonneRefJetonsDebut())) return;

  const bool ouvrante = n->EstMotExact(u"(");
  const bool crochets = reglages.TypeDeParentheseImbriquee() == FormeParentheseImbriquee::Crochets;
  Vue signe = ouvrante ? u"[" : u"]", remarque;
  if (!crochets) {
    // In "((a) b)" a dash right after the outer parenthesis would mark nothing, so the inner sign
    // is simply removed and the remark says why. The closing side does the same before ")".
    if (ouvrante && EstExactement(Precedent(n), u"(")) {
      remarque = u"(Here, the opening dash is unnecessary because it is directly preceded by a parenthesis.) ";
    } else if (!ouvrante && EstExactement(Suivant(n), u")")) {
      remarque = u"(Here, the closing dash is unnecessary because it is directly followed by a parenthesis.) ";
    }
    // An empty remark means that a dash does take the place of the parenthesis. It then follows
    // the settings for asides, both for its kind and for its spaces.
    signe = remarque.empty() ? DonneTiretSelonReglage(DonneTiretVoulu(kIncise)) : Vue();
    if (remarque.empty()) MetsEspacesTiret(evaluation, n, n, kIncise);
  }
  AjouteCorrectionTypo(
      evaluation, n, n, n->DonneMot(), signe,
      Erreur(Formate(u"According to your settings, nested parentheses should be replaced by %s. %sIf this is not a "
                     u"nested parenthesis, make sure that all previous opening parentheses are closed.",
                     crochets ? u"square brackets" : u"dashes", remarque),
             crochets ? CodeErreur::EN_NestedParenthesisToSquareBracketSettings
                      : CodeErreur::EN_NestedParenthesisToDashSettings,
             Guide::Punct_Brackets));
}

}  // namespace parlix::typo
