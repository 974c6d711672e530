// The English settings tree as a table: every node of every panel in order, with its French texts.
#include "settings/tree_rows.h"

#include "platform/core/language_settings.h"

namespace parlix::arbre {
namespace {

using enum Cle;

// The number a row starts with is its depth, and that depth plus the order of rows is all that
// describes the tree. Racine is the level 0 node of a settings panel, so the rows after it start
// at level 1 and hang from it. It takes no key, since it is not a setting.
constexpr Ligne Racine() { return {.niveau = 0, .type = kTypeReglagePanneau, .titre = "Anglais"}; }
// Takes a title but no key, so it heads the deeper rows after it without being a setting that can
// be switched. An empty title is allowed; kLangue uses two such groups just to set rows apart.
constexpr Ligne Groupe(int niveau, Msgid titre) { return {niveau, kTypeReglageGroupe, titre}; }
// Fixed text, mostly a cell of the dash table in kTypographie. Having no key, it can stand where a
// row needs a cell but there is nothing to choose.
constexpr Ligne Texte(int niveau, Msgid titre) { return {niveau, kTypeReglageTexte, titre}; }
// Carries only a depth. The rows one level deeper that follow it are its cells, up to the next row
// at its own level or above, so cells must come straight after their Rangee.
constexpr Ligne Rangee(int niveau) { return {niveau, kTypeReglageRangee}; }
// A container without title or key. In the panels that put it after a GroupeCoche it has the same
// level as that group, so the level 2 rows that follow belong to the Bloc and not to the checkbox.
constexpr Ligne Bloc(int niveau) { return {niveau, kTypeReglageBloc}; }
// Sets neither an explanation nor choices: a number has no fixed list of values to describe, so
// the title has to say what is counted.
constexpr Ligne Nombre(int niveau, Cle cle, Msgid titre) { return {niveau, kTypeReglageNombre, titre, cle}; }

// The explanation belongs to the row itself, as a checkbox has no choices that could carry a text
// of their own.
constexpr Ligne Case(int niveau, Cle cle, Msgid titre, const char* explication) {
  return {niveau, kTypeReglageCaseACocher, titre, cle, explication};
}

// Filled exactly like Case, and only the type differs. Use it when the switch is also the heading
// of a group, and Case when it is one line inside a group.
constexpr Ligne GroupeCoche(int niveau, Cle cle, Msgid titre, const char* explication) {
  return {niveau, kTypeReglageGroupeCoche, titre, cle, explication};
}

// The explanation is left empty because each Choix in crans brings its own. When those texts
// contain %s, sujet must be given; the empty default suits sets whose texts are complete, such as
// kChoixHabilete.
constexpr Ligne Curseur(int niveau, Cle cle, Msgid titre, std::span<const Choix> crans, const char* sujet = "") {
  return {niveau, kTypeReglageCurseur, titre, cle, "", crans, sujet};
}

// Same layout as Curseur with another type, so the two builders accept the same sets of choices
// and follow the same rule: pass a sujet when the texts of the set contain %s, leave it out when
// they don't.
constexpr Ligne Liste(int niveau, Cle cle, Msgid titre, std::span<const Choix> choix, const char* sujet = "") {
  return {niveau, kTypeReglageListeChoix, titre, cle, "", choix, sujet};
}

// The level is fixed at 1 so that the answers fall under the level 0 Groupe that asks the
// question. No title and no key are set: the wording is in that group, and the row itself names no
// setting. The caller picks the type, so answers can be shown as a list or as a scale.
constexpr Ligne Question(TypeReglage type, std::span<const Choix> reponses, const char* explication) {
  return {.niveau = 1, .type = type, .explication = explication, .choix = reponses};
}

// The target panel travels as a plain int in etiquette, so whoever reads this row must convert it
// back to SortePanneau. There is no title, which goes with kOptionIconeSeule; the checkbox in the
// same Rangee supplies the words.
constexpr Ligne Bouton(int niveau, SortePanneau cible) {
  return {
      .niveau = niveau, .type = kTypeReglageBouton, .options = kOptionIconeSeule, .etiquette = static_cast<int>(cible)};
}

// Sets of values that several settings share; %s stands for what the setting is about.
constexpr Choix kCransAlerte[] = {
    {Sensibilite::Min, "Min.", "Ne signale pas %s."},
    {Sensibilite::Moyenne, "", "Signale %s dans les cas les plus nets."},
    {Sensibilite::Max, "Max.", "Signale %s dans tous les cas."},
};
// Unlike kCransAlerte, the lowest notch here still reports, only with low sensitivity, so this
// scale cannot silence a check. The rows that use it sit next to or under a checkbox that does the
// switching. The subject must be a noun phrase with its article: "les verbes ternes" gives
// "Signale les verbes ternes avec une faible sensibilité."
constexpr Choix kCransSensibilite[] = {
    {Sensibilite::Min, "Min.", "Signale %s avec une faible sensibilité."},
    {Sensibilite::Moyenne, "", "Signale %s avec une sensibilité moyenne."},
    {Sensibilite::Max, "Max.", "Signale %s avec une forte sensibilité."},
};
// The subject must be a phrase of place, because it ends the sentence: "devant le signe de
// pourcentage" gives "Met une espace fine devant le signe de pourcentage." The order of entries
// matters, as the next two sets pick from this one by position.
constexpr Choix kEspaces[] = {
    {TypeEspace::Aucune, "aucune", "Ne met aucune espace %s."},
    {TypeEspace::Secable, "sécable", "Met une espace ordinaire %s."},
    {TypeEspace::Insecable, "insécable", "Met une espace insécable %s."},
    {TypeEspace::Fine, "fine", "Met une espace fine %s."},
    {TypeEspace::AuChoix, "au choix", "Accepte tout espacement %s."},
};
// Skips the first entry, so Aucune must stay first in kEspaces. What remains is Secable,
// Insecable, Fine and AuChoix, for places where the two parts may not be joined, such as "2
// million". This is a view, not a copy: a changed label in kEspaces shows here too.
constexpr auto kEspacesNonNulles = std::span(kEspaces).subspan(1);
// Copies four entries by index in another order: Fine (3), Insecable (2), Secable (1), then
// AuChoix (4). Aucune is left out, since this list is about which space separates groups of
// digits. Inserting or moving an entry in kEspaces means correcting these indices.
constexpr Choix kEspacesDeTriade[] = {kEspaces[3], kEspaces[2], kEspaces[1], kEspaces[4]};
// Texts follow the same pattern as kEspaces, so a subject reads as a place: "entre deux
// propositions" gives "Met un tiret cadratin entre deux propositions." There is no neutral choice;
// whether dashes are corrected at all is left to the CorrigerTirets checkbox.
constexpr Choix kTirets[] = {
    {TypeTiret::Cadratin, "— cadratin", "Met un tiret cadratin %s."},
    {TypeTiret::DemiCadratin, "– demi-cadratin", "Met un tiret demi-cadratin %s."},
};
// The labels end in an ellipsis because the title of the row completes them: "Exiger…" runs on
// into "la virgule entre la rue et la municipalité". Every row that uses this set therefore asks
// for kOptionEnPhrase and kOptionChoixAvantTitre, and repeats its title as the subject, so that
// the explanation reads "Exige la virgule entre la rue et la municipalité."
constexpr Choix kExigences[] = {
    {Exigence::Accepter, "Accepter…", "Accepte %s, sans l’exiger."},
    {Exigence::Exiger, "Exiger…", "Exige %s."},
    {Exigence::Refuser, "Refuser…", "Refuse %s."},
};

// The texts are whole sentences without %s, so the row that uses them passes no subject. Both
// examples use the same name, so that only the possessive form differs.
constexpr Choix kChoixFormeClitPossNPSing[] = {
    {FormeClitique::ApostropheS, "’s", "Écrit <i>James’s book</i>."},
    {FormeClitique::Apostrophe, "’", "Écrit <i>James’ book</i>."},
};
// The titles under "Signaler" start in lower case because they finish the sentence that the group
// begins. The list of possessive forms is at level 3, which makes it a child of the checkbox
// before it. The long explanation is one string built from adjacent literals, so each piece but
// the last must keep its trailing space or two words would run together.
constexpr Ligne kGeneral[] = {
    Racine(),
    Groupe(1, "Signaler"),
    Case(2, Hiatus, "les ruptures",
         "Si cette case est cochée, Lexivane délimite, à l’aide d’un intervalle pointillé, les suites de mots "
         "inhabituelles. La rupture est généralement due à une erreur complexe, par exemple un mot manquant ou en "
         "trop."),
    Case(2, AlerteIdentAlphanum, "les séquences alphanumériques inconnues",
         "Signale les suites inconnues de lettres et de chiffres, comme <i>B52x</i>."),
    Groupe(1, "Possessif"),
    Case(2, CorrigerPossessifNPSing, "Corriger le possessif des noms propres singuliers se terminant par <i>-s</i>",
         "Impose une seule forme de possessif aux noms comme <i>James</i>."),
    Liste(3, FormeClitPossNPSing, "Forme du clitique possessif :", kChoixFormeClitPossNPSing),
    Groupe(1, "<i>Who</i> et <i>whom</i>"),
    Case(2, CorrigerWhoWhom, "Corriger le pronom <i>who</i> lorsqu’il est utilisé à la place de <i>whom</i>",
         "Exige <i>whom</i> en fonction de complément, comme dans <i>to whom</i>."),
};

// The scale runs against kCransAlerte: the low end stands for a weak writer and brings the most
// alerts, the high end for a strong one and brings only the surest. "Min." and "Max." measure the
// ability of the writer, not the amount of checking.
constexpr Choix kChoixHabilete[] = {
    {HabileteAuteur::Faible, "Min.",
     "Cherche aussi les erreurs propres aux apprenants, au prix de quelques fausses alertes."},
    {HabileteAuteur::Moyenne, "", "Cherche les erreurs courantes, y compris celles d’article et de préposition."},
    {HabileteAuteur::Elevee, "Max.", "Ne signale que les erreurs les plus sûres."},
};
// Used twice, by the list in kLangue and by the first question of kQuestionnaire, so a change of
// wording shows in both. The examples are chosen to tell close varieties apart: Oxford and
// Canadian both give organize, but the first keeps analyse and the second takes analyze.
constexpr Choix kChoixVariete[] = {
    {VarieteNationale::Indeterminee, "aucune en particulier", "Accepte l’orthographe de chacune des variétés."},
    {VarieteNationale::Americaine, "anglais américain", "Écrit <i>color</i>, <i>center</i> et <i>organize</i>."},
    {VarieteNationale::Britannique, "anglais britannique (<i>-ise</i>)",
     "Écrit <i>colour</i>, <i>centre</i> et <i>organise</i>."},
    {VarieteNationale::Oxford, "anglais britannique d’Oxford (<i>-ize</i>)",
     "Écrit <i>colour</i>, <i>organize</i> et <i>analyse</i>."},
    {VarieteNationale::Canadienne, "anglais canadien", "Écrit <i>colour</i>, <i>organize</i> et <i>analyze</i>."},
};
// The titles of the regional sliders complete the heading above them, as in "Mots ou sens
// régionaux", "du Canada :". Each subject holds its own example in brackets, which therefore ends
// up in the middle of the sentence made from kCransAlerte. The button for regional words in
// kStyleMots leads to this panel.
constexpr Ligne kLangue[] = {
    Racine(),
    Groupe(1, ""),
    Curseur(2, Habilete, "Habileté en anglais écrit :", kChoixHabilete),
    Groupe(1, ""),
    Liste(2, Variete, "Variété nationale :", kChoixVariete),
    Case(2, CorrigerVariete, "Corriger l’orthographe selon la variété choisie",
         "Remplace les graphies des autres variétés par celles de la variété choisie."),
    GroupeCoche(1, AlerterRegionalismes, "Mots ou sens régionaux",
                "Signale les mots et les sens propres à une région."),
    Bloc(1),
    Curseur(2, AlerterCanadianisms, "du Canada :", kCransAlerte,
            "les canadianismes (expressions propres au Canada ; ex. : <i>washroom</i> pour « toilet »)"),
    Curseur(2, AlerterAmericanisms, "des États-Unis :", kCransAlerte,
            "les américanismes (ex. : <i>sidewalk</i> pour « pavement »)"),
    Curseur(2, AlerterBritishisms, "du Royaume-Uni :", kCransAlerte,
            "les britannismes (ex. : <i>lorry</i> pour « truck »)"),
    Curseur(2, AlerterOtherisms, "d’autres régions :", kCransAlerte,
            "les expressions propres à d’autres régions (ex. : <i>arvo</i> pour « afternoon »)"),
};

// Two groups with the same shape: a checkbox for the whole, then a Bloc of sliders. As the lowest
// notch of kCransAlerte reports nothing, one category can be silenced while the rest of its group
// stays on. Both the register and the offensive rows of kStyleMots send the user here.
constexpr Ligne kNiveaux[] = {
    Racine(),
    GroupeCoche(1, AlerterNiveauxDeLangue, "Niveau de langue", "Signale les mots qui s’écartent du registre neutre."),
    Bloc(1),
    Curseur(2, AlerterFamiliers, "Familier :", kCransAlerte, "les mots familiers (ex. : <i>guy</i>)"),
    Curseur(2, AlerterArgotiques, "Argotique :", kCransAlerte, "les mots d’argot (ex. : <i>dough</i> pour « money »)"),
    Curseur(2, AlerterLitteraires, "Soutenu :", kCransAlerte, "les mots soutenus (ex. : <i>heretofore</i>)"),
    Curseur(2, AlerterArchaiques, "Vieux ou vieilli :", kCransAlerte,
            "les mots vieux ou vieillis (ex. : <i>forsooth</i>)"),
    GroupeCoche(1, AlerterOffensants, "Termes offensants",
                "Signale les mots qui peuvent blesser ou choquer le lecteur."),
    Bloc(1),
    Curseur(2, AlerterDiffamatoire, "Diffamatoires ou tabous :", kCransAlerte,
            "les termes qui dénigrent un groupe de personnes"),
    Curseur(2, AlerterInjurieux, "Injurieux :", kCransAlerte, "les injures"),
    Curseur(2, AlerterVulgaires, "Vulgaires :", kCransAlerte, "les mots vulgaires"),
    Curseur(2, AlerterImpoli, "Impolis :", kCransAlerte, "les mots impolis"),
};

// The two sliders share a title but not a scale. FauxAmisFrEn has no checkbox of its own, so its
// lowest notch has to be the one that turns it off. Pleonasmes follows a checkbox, so its lowest
// notch may go on reporting.
constexpr Ligne kConfusions[] = {
    Racine(),
    Groupe(1, "Faux amis français-anglais"),
    Curseur(2, FauxAmisFrEn, "Sensibilité :", kCransAlerte,
            "les mots qui ressemblent à un mot français de sens différent (ex. : <i>actually</i>)"),
    GroupeCoche(1, PleonasmesDansLangue, "Pléonasmes", "Signale les expressions qui disent deux fois la même chose."),
    Bloc(1),
    Curseur(2, Pleonasmes, "Sensibilité :", kCransSensibilite, "les pléonasmes (ex. : <i>return back</i>)"),
};

// The "seulement la première fois" box is at level 3, under the box for unknown capitalised words,
// because it narrows that check and means nothing without it.
constexpr Ligne kMajuscules[] = {
    Racine(),
    Groupe(1, "Signaler"),
    Case(2, AlerterMotsInconnus, "les mots inconnus avec majuscule",
         "Signale les mots à majuscule absents des dictionnaires, bien qu’ils puissent être des noms propres."),
    Case(3, AlerterMotsInconnusEnMajusculePremiereFois, "seulement la première fois",
         "Ne signale chaque mot inconnu à majuscule qu’une fois par texte."),
    Case(2, AlerterMajusculesFacultatives, "les mots dont le sens change avec la majuscule",
         "Signale les mots comme <i>polish</i> et <i>Polish</i>."),
    Case(2, CasseTitre, "les erreurs de casse dans les titres", "Vérifie quels mots d’un titre prennent la majuscule."),
    Case(2, MajInhabituelles, "les majuscules inhabituelles",
         "Signale la majuscule d’un mot qui n’en prend habituellement pas."),
};

// The third label gives two strings instead of one: the French text, then a note for the
// translator. The same words "au choix" also label other lists, where no such note is attached, so
// dropping the note would leave nothing to tell this one apart.
constexpr Choix kChoixVirgSerielle[] = {
    {VirguleSerielle::Toujours, "toujours", "Écrit <i>red, white, and blue</i>."},
    {VirguleSerielle::Jamais, "jamais", "Écrit <i>red, white and blue</i>."},
    {VirguleSerielle::AuChoix,
     {"au choix", "Traduire par 'accept both'"},
     "Accepte la dernière virgule comme son absence."},
};
// Two sides and no neutral choice, because the PositionGuillemet checkbox above the list already
// decides whether the position is corrected. The labels are written to follow the title "Placer le
// point ou la virgule" and end its sentence.
constexpr Choix kChoixOrdreGuillemetPoint[] = {
    {PlacePoint::AvantGuillemet, "avant le guillemet fermant", "Suit l’usage nord-américain : <i>“like this.”</i>"},
    {PlacePoint::ApresGuillemet, "après le guillemet fermant", "Suit l’usage britannique : <i>“like this”.</i>"},
};
// Ticking TolereApostrNonVirgSurInterj relaxes the checking, whereas the other boxes of this panel
// demand or correct something. In the last row the title comes first and the choice completes it,
// hence kOptionEnPhrase alone, without the kOptionChoixAvantTitre that the kExigences rows add.
constexpr Ligne kPonctuation[] = {
    Racine(),
    Groupe(1, "Virgule"),
    Case(2, VirgElemIncident,
         {"Virgules autour des éléments incidents usuels",
          "Traduire 'éléments incidents' par 'parenthetical expressions'"},
         "Exige les virgules autour d’expressions comme <i>however</i> et <i>of course</i>."),
    Case(2, VirgPropIndepLieesParConj, "Virgule devant la conjonction liant deux propositions indépendantes",
         "Exige la virgule dans <i>It was late, but we stayed</i>."),
    Liste(2, VirgSerielle,
          "Virgule devant la conjonction dans les coordinations de 3 éléments ou plus :", kChoixVirgSerielle),
    Case(2, TolereApostrNonVirgSurInterj, "Tolérer l’absence de virgule dans <i>Hello Paul!</i>",
         "N’exige pas de virgule entre une salutation et le nom qui la suit."),
    Case(2, VirgApresEtc, "Virgule après <i>etc.</i> et <i>et al.</i>",
         "Exige une virgule après ces abréviations quand la phrase continue."),
    Groupe(1, "Point final"),
    Case(2, AjoutPointFinPhrase, "Ajouter le point final en fin de paragraphe",
         "Ajoute un point à la dernière phrase d’un paragraphe s’il lui manque."),
    Groupe(1, "Guillemet et ponctuation"),
    Case(2, PositionGuillemet, "Corriger la position du point ou de la virgule par rapport au guillemet fermant",
         "Place toujours le point et la virgule du même côté du guillemet fermant."),
    Liste(3, OrdreGuillemetPoint, "Placer le point ou la virgule", kChoixOrdreGuillemetPoint).Avec(kOptionEnPhrase),
};

// Each value names the outer pair of marks first, then the pair used inside it. The sample in
// brackets goes three levels deep to show that the two kinds keep alternating.
constexpr Choix kChoixTypeDeGuillemets1erNiv[] = {
    {OrdreGuillemets::DoublesPuisSimples, "doubles, puis simples (“...‘...’...”)",
     "Ouvre une citation par des guillemets doubles, comme en Amérique du Nord."},
    {OrdreGuillemets::SimplesPuisDoubles, "simples, puis doubles (‘...“...”...’)",
     "Ouvre une citation par des guillemets simples, comme au Royaume-Uni."},
};
// The last two labels begin with the same visible dots, and only the words in brackets tell
// non-breaking spaces from thin ones, so those words must stay in the label.
constexpr Choix kChoixTypeDePointsSuspension[] = {
    {FormePointsSuspension::Caractere, "… (un caractère)", "Utilise le caractère des points de suspension."},
    {FormePointsSuspension::TroisPoints, "... (trois points)", "Utilise trois points collés."},
    {FormePointsSuspension::AvecInsecables, ". . . (trois points avec espaces insécables)",
     "Utilise trois points séparés par des espaces insécables."},
    {FormePointsSuspension::AvecFines, ". . . (trois points avec espaces fines insécables)",
     "Utilise trois points séparés par des espaces fines."},
};
// These are the marks for the inner level only; the outer parentheses are not changed by either
// choice.
constexpr Choix kChoixTypeDeParentheseImbriquee[] = {
    {FormeParentheseImbriquee::Crochets, "crochets droits ([ ])",
     "Utilise des crochets à l’intérieur des parenthèses."},
    {FormeParentheseImbriquee::Tirets, "tirets (— —)", "Utilise des tirets à l’intérieur des parenthèses."},
};
// The dash settings form a table: each Rangee at level 3 is followed by three cells at level 4,
// for the context, the dash and the space. The first Rangee holds the headings. Where the space is
// not adjustable, a Texte such as "aucune" or "au choix" fills the third cell, so that each row
// keeps three cells and the columns stay aligned. The lists in the table have empty titles because
// the first cell and the headings name them.
constexpr Ligne kTypographie[] = {
    Racine(),
    Groupe(1, "Apostrophes"),
    Case(2, CorrigerApostrophe, "Remplacer les apostrophes droites par des courbes",
         "Écrit <i>it’s</i> plutôt que <i>it's</i>."),
    Groupe(1, "Guillemets"),
    Case(2, GuillemetsCourbes, "Remplacer les guillemets droits par des courbes",
         "Remplace chaque guillemet droit par un guillemet ouvrant ou fermant."),
    Case(2, GuillemetsImbriquays, "Corriger le type des guillemets",
         "Fait alterner les guillemets doubles et simples dans les citations imbriquées."),
    Liste(3, TypeDeGuillemets1erNiv, "", kChoixTypeDeGuillemets1erNiv),
    Groupe(1, "Tirets"),
    Case(2, CorrigerTirets, "Corriger les tirets",
         "Corrige la longueur des tirets et leur espacement selon le contexte."),
    Rangee(3),
    Texte(4, "<b>Contexte</b>"),
    Texte(4, "<b>Type de tiret</b>"),
    Texte(4, "<b>Espace</b>"),
    Rangee(3),
    Texte(4, "Devant chaque élément d’une liste :"),
    Liste(4, TiretListe, "", kTirets, "devant chaque élément d’une liste"),
    Liste(4, TiretListeEspApr, "", kEspaces, "après le tiret d’une liste"),
    Rangee(3),
    Texte(4, "Pour encadrer un élément incident :"),
    Liste(4, TiretIncident, "", kTirets, "autour d’un élément incident"),
    Liste(4, TiretIncidentEsp, "", kEspaces, "autour des tirets d’un élément incident"),
    Rangee(3),
    Texte(4, "Pour séparer deux propositions :"),
    Liste(4, TiretSeparateur, "", kTirets, "entre deux propositions"),
    Liste(4, TiretSeparateurEsp, "", kEspaces, "autour du tiret qui sépare deux propositions"),
    Rangee(3),
    Texte(4, "Dans un intervalle :"),
    Liste(4, TiretIntervalle, "", kTirets, "entre les bornes d’un intervalle"),
    Texte(4, "aucune"),
    Rangee(3),
    Texte(4, "Devant l’auteur d’une citation :"),
    Liste(4, TiretAuteur, "", kTirets, "devant l’auteur d’une citation"),
    Texte(4, "au choix"),
    Groupe(1, "Points de suspension"),
    Case(2, CorrigerPointsSuspension, "Corriger les points de suspension",
         "Impose une seule forme de points de suspension."),
    Liste(3, TypeDePointsSuspension, "Format :", kChoixTypeDePointsSuspension),
    Groupe(1, "Parenthèses"),
    Case(2, CorrigerParentheses, "Corriger les parenthèses imbriquées",
         "Remplace les parenthèses ouvertes à l’intérieur d’autres parenthèses."),
    Liste(3, TypeDeParentheseImbriquee, "Format :", kChoixTypeDeParentheseImbriquee),
};

// Double appears in no other set of spaces, and Secable is labelled "une" because the question
// here is how many spaces, not which kind. That is why kEspaces is not reused. The texts are
// complete, so the row passes no subject.
constexpr Choix kChoixEspaceApresPointFinal[] = {
    {TypeEspace::Secable, "une", "Sépare les phrases par une espace."},
    {TypeEspace::Double, "deux", "Sépare les phrases par deux espaces."},
    {TypeEspace::AuChoix, "au choix", "Accepte une ou deux espaces entre les phrases."},
};
// Most titles are samples of the text concerned, and the subject says in words which space is
// meant. Rows that take kEspaces allow the parts to touch, as with "%"; rows that take
// kEspacesNonNulles do not, as with "Henry IV". Choose the set by that test when adding a row. The
// lists are at level 2 directly under the checkbox, with no Bloc between.
constexpr Ligne kEspacements[] = {
    Racine(),
    GroupeCoche(1, CorrigerEspacesSignes, "Espacement autour des signes",
                "Corrige les espaces qui entourent les signes, les symboles et les nombres."),
    Liste(2, EspaceAvantPointsSuspension, "…", kEspaces, "devant les points de suspension"),
    Liste(2, EspaceAvantPourcentage, "%", kEspaces, "devant le signe de pourcentage"),
    Liste(2, EspaceApresSymboleDevise, "$, €, £, etc.", kEspaces, "après un symbole monétaire"),
    Liste(2, EspaceAvantUnitesDeMesure, "m, ft, etc.", kEspacesNonNulles, "devant une unité de mesure"),
    Liste(2, EspaceAvantDegreCelsius, "2 °C", kEspaces, "devant le symbole d’une température"),
    Liste(2, EspaceAvantNomNumeral, "2 million", kEspacesNonNulles, "devant <i>million</i> ou <i>billion</i>"),
    Liste(2, EspaceNumSuiviDUnNom, "2 cases", kEspacesNonNulles, "entre un nombre et le nom qu’il compte"),
    Liste(2, EspaceJourMois, "May 12, 12 May", kEspacesNonNulles, "entre le jour et le mois"),
    Liste(2, EspaceMoisAnnee, "May 2050", kEspacesNonNulles, "entre le mois et l’année"),
    Liste(2, EspaceAnneeEre, "400 BC", kEspacesNonNulles, "entre l’année et l’ère"),
    Liste(2, EspaceApposNum, "page 27", kEspacesNonNulles, "entre un nom et son numéro"),
    Liste(2, EspaceApposIdent, "file F-12", kEspacesNonNulles, "entre un nom et son identifiant"),
    Liste(2, EspaceNPChiffreRomain, "Henry IV", kEspacesNonNulles, "entre un nom propre et un chiffre romain"),
    Liste(2, EspaceMmeNP, "Mr Smith", kEspacesNonNulles, "entre un titre de civilité et un nom"),
    Liste(2, EspacePrenomNom, "Bob Smith", kEspacesNonNulles, "entre le prénom et le nom"),
    Liste(2, EspaceEntreGuillemets, "“ ‘", kEspaces, "entre deux guillemets voisins"),
    Groupe(1, "Espacement entre les phrases"),
    Liste(2, EspaceApresPointFinal, "Espace après « . », « … », « ! » et « ? »", kChoixEspaceApresPointFinal),
    Groupe(1, "Espaces multiples"),
    Case(2, CorrigerEspacesSuperflues, "Signaler les espaces superflues entre les mots",
         "Réduit à une seule les espaces qui se suivent entre deux mots."),
};

// Covers only the sign between hours and minutes. The space before a.m. and p.m. and the 24-hour
// format are separate rows of kFormats.
constexpr Choix kChoixSepHeures[] = {
    {SeparateurHeures::DeuxPoints, "deux-points", "Écrit <i>9:30</i>."},
    {SeparateurHeures::Point, "point", "Écrit <i>9.30</i>."},
};
// Espace says only that a space separates the groups; the kind of space is a second setting,
// NombresEspace, which offers kEspacesDeTriade.
constexpr Choix kChoixNombresTriades[] = {
    {SeparateurTriades::Virgule, "virgule (12,000,000)", "Sépare les milliers par une virgule."},
    {SeparateurTriades::Espace, "espace (12 000 000)", "Sépare les milliers par une espace."},
    {SeparateurTriades::Point, "point (12.000.000)", "Sépare les milliers par un point."},
    {SeparateurTriades::Apostrophe, "apostrophe (12'000'000)", "Sépare les milliers par une apostrophe."},
};
// The comma and the point also occur among the thousands separators, but as values of another
// enumeration, so the two sets cannot be exchanged.
constexpr Choix kChoixNombresDecimales[] = {
    {SeparateurDecimal::Point, "point (12.95)", "Place un point devant les décimales."},
    {SeparateurDecimal::Virgule, "virgule (12,95)", "Place une virgule devant les décimales."},
};
// The last choice accepts both signs, which lets the rest of an address be corrected without
// imposing a form for the unit number.
constexpr Choix kChoixSeparateurNoUnitay[] = {
    {SeparateurUnite::Tiret, "tiret demi-cadratin", "Écrit <i>4–120 Main Street</i>."},
    {SeparateurUnite::Virgule, "virgule", "Écrit <i>4, 120 Main Street</i>."},
    {SeparateurUnite::AuChoix, "au choix", "Accepte le tiret comme la virgule."},
};
// The three rows built on kExigences show the choice before the title, so the row reads as one
// sentence, for example "Refuser…" then "l’apostrophe devant la décennie". The unit number list is
// wrapped in an indented Bloc at level 3, which is why it is at level 4. Heures24 and
// DecennieAbregee widen what is accepted, so ticking them gives fewer corrections.
constexpr Ligne kFormats[] = {
    Racine(),
    Groupe(1, "Heures"),
    Case(2, CorrigerHeures, "Corriger le format des heures", "Corrige le séparateur et l’espacement des heures."),
    Liste(3, EspHeures, "Type d’espace :", kEspaces, "devant <i>a.m.</i> et <i>p.m.</i>"),
    Liste(3, SepHeures, "Séparateur des heures et des minutes :", kChoixSepHeures),
    Case(3, Heures24, "Tolérer le format 24 heures", "Accepte <i>14:30</i> aussi bien que <i>2:30 p.m.</i>"),
    Groupe(1, "Nombres"),
    Case(2, NombresSeparateurs, "Corriger les séparateurs",
         "Corrige le séparateur des milliers et celui des décimales."),
    Liste(3, NombresTriades, "Triades :", kChoixNombresTriades),
    Liste(3, NombresDecimales, "Décimales :", kChoixNombresDecimales),
    Case(3, NombresTriades4Chiffres, "4 chiffres : séparer le chiffre des milliers",
         "Écrit <i>1,500</i> plutôt que <i>1500</i>."),
    Case(3, NombresTriadesFraction, "Décimales : séparer en triades", "Groupe aussi les décimales par trois."),
    Liste(2, NombresEspace, "Type d’espace :", kEspacesDeTriade, "entre les groupes de chiffres"),
    Groupe(1, "Adresses"),
    Case(2, CorrigerAdresses, "Corriger le format des adresses",
         "Corrige la ponctuation et l’espacement des adresses postales."),
    Liste(3, AlerterEspaceDoubleCodePostal, "l’espace double devant le code postal", kExigences,
          "l’espace double devant le code postal")
        .Avec(kOptionEnPhrase | kOptionChoixAvantTitre),
    Liste(3, VirgRueVille, "la virgule entre la rue et la municipalité", kExigences,
          "la virgule entre la rue et la municipalité")
        .Avec(kOptionEnPhrase | kOptionChoixAvantTitre),
    Bloc(3).Avec(kOptionEnRetrait),
    Liste(4, SeparateurNoUnitay, "Séparateur entre les numéros d’unité et d’édifice :", kChoixSeparateurNoUnitay),
    Groupe(1, "Numéros de téléphone"),
    Case(2, EspInsecDansNoDeTel, "Exiger l’espace insécable",
         "Empêche un numéro de téléphone d’être coupé en fin de ligne."),
    Groupe(1, "Décennies"),
    Case(2, DecennieAbregee, "Tolérer les décennies abrégées", "Accepte <i>the ’80s</i> pour <i>the 1980s</i>."),
    Liste(3, ApostrDevantDecennie, "l’apostrophe devant la décennie", kExigences, "l’apostrophe devant la décennie")
        .Avec(kOptionEnPhrase | kOptionChoixAvantTitre),
};

// Same values in the same order as kChoixHabilete, but worded as answers to a question. The
// explanations are empty because the question row carries one text for all three.
constexpr Choix kReponsesHabilete[] = {
    {HabileteAuteur::Faible, "Plutôt faible", ""},
    {HabileteAuteur::Moyenne, "Assez bonne", ""},
    {HabileteAuteur::Elevee, "Très bonne", ""},
};
// Has no Racine: each question is a level 0 group followed by one row of answers at level 1. None
// of these rows holds a key, so code that walks the panels must not expect one on a list of
// choices here. The answers still carry the VarieteNationale and HabileteAuteur values used by
// kLangue.
constexpr Ligne kQuestionnaire[] = {
    Groupe(0, "Quelle variété nationale d’anglais utilisez-vous ?"),
    Question(kTypeReglageListeChoix, kChoixVariete,
             "La variété choisie règle l’orthographe, la ponctuation et la typographie."),
    Groupe(0, "Comment estimez-vous votre habileté en anglais écrit ?"),
    Question(kTypeReglageQuestionGraduee, kReponsesHabilete, "Votre réponse règle la vigilance de la correction."),
};

// Each of the first four checks is a Rangee of two cells: the checkbox that marks the words in the
// style view, and a button to the panel where their detailed settings are. Offensive terms and
// registers share a panel, so two buttons have the same target. Dull verbs have no such panel, so
// their slider and option hang directly under the checkbox.
constexpr Ligne kStyleMots[] = {
    Racine(),
    Rangee(1),
    Case(2, StylePleonasmes, "Pléonasmes", "Marque les pléonasmes dans la vue du style."),
    Bouton(2, SortePanneau::Confusions),
    Rangee(1),
    Case(2, StyleNiveaux, "Niveau de langue", "Marque les écarts de registre dans la vue du style."),
    Bouton(2, SortePanneau::Niveaux),
    Rangee(1),
    Case(2, StyleOffensants, "Offensant", "Marque les termes offensants dans la vue du style."),
    Bouton(2, SortePanneau::Niveaux),
    Rangee(1),
    Case(2, StyleRegionalismes, "Régionalismes", "Marque les régionalismes dans la vue du style."),
    Bouton(2, SortePanneau::Langue),
    Case(1, StyleVerbesTernes, "Verbes ternes", "Marque les verbes qu’un verbe plus précis pourrait remplacer."),
    Curseur(2, StyleVerbesTernesEmpan, "", kCransSensibilite, "les verbes ternes"),
    Case(2, StyleVerbesTernesVerbeEtre, "Inclure le verbe <i>to be</i>",
         "Compte <i>to be</i> parmi les verbes ternes."),
};

// Sliders here have empty titles, as the checkbox just above already names the check. Long
// sentences take a number of words instead of a slider, and chains of complements have only the
// switch.
constexpr Ligne kStylePhrases[] = {
    Racine(),
    GroupeCoche(1, StylePhrasesLongues, "Phrases longues", "Marque les phrases qui dépassent le seuil de mots."),
    Nombre(2, StylePhrasesLonguesNbMots, "Seuil de mots"),
    GroupeCoche(1, StyleCascades, "Cascades de compléments", "Marque les longues suites de compléments emboîtés."),
    GroupeCoche(1, StylePassives, "Passives", "Marque les tournures comme <i>it was decided by the board</i>."),
    Curseur(2, StylePassivesEmpan, "", kCransSensibilite, "les tournures passives"),
    GroupeCoche(1, StyleImpersonnelles, "Impersonnelles", "Marque les tournures comme <i>it is necessary to</i>."),
    Curseur(2, StyleImpersonnellesEmpan, "", kCransSensibilite, "les tournures impersonnelles"),
    GroupeCoche(1, StyleVerbeAbsent, "Phrases non verbales", "Marque les phrases sans verbe principal."),
    Curseur(2, StyleVerbeAbsentEmpan, "", kCransSensibilite, "les phrases sans verbe"),
};

// A panel is known only by its position, as nothing in the table names it, so moving an entry
// changes what a given index returns. Each array becomes a span that keeps its own length; adding
// a row to a panel needs no change here.
constexpr std::span<const Ligne> kPanneaux[] = {
    kGeneral,     kLangue,      kNiveaux, kConfusions,    kMajuscules, kPonctuation,
    kTypographie, kEspacements, kFormats, kQuestionnaire, kStyleMots,  kStylePhrases,
};

// One entry per key, at the index equal to the value of the key. The text is a separate name that
// cannot be worked out from the key or the panel: CorrigerHeures is shown in kFormats but its text
// is under typographie, and CorrigerWhoWhom is under possessif. The impact does not follow the
// panel either; kMajuscules mixes kImpactAlertes and kImpactCorrection.
constexpr Identite kIdentites[] = {
    {Hiatus, "reglagesEN.reglRapides.hiatus", kImpactAlertes},
    {AlerteIdentAlphanum, "reglagesEN.general.alerteIdentAlphanum", kImpactAlertes},
    {CorrigerPossessifNPSing, "reglagesEN.possessif.corrigerPossessifNPSing", kImpactCorrection},
    {FormeClitPossNPSing, "reglagesEN.possessif.formeClitPossNPSing", kImpactCorrection},
    {CorrigerWhoWhom, "reglagesEN.possessif.corrigerWhoWHom", kImpactCorrection},
    {Habilete, "reglagesEN.auteur.habilete", kImpactAuteur},
    {Variete, "reglagesEN.varieteNationale.variete", kImpactAuteur},
    {CorrigerVariete, "reglagesEN.varieteNationale.corriger", kImpactAuteur},
    {AlerterRegionalismes, "reglagesEN.regionalismes.alerterRegionalismes", kImpactAlertes},
    {AlerterCanadianisms, "reglagesEN.regionalismes.alerterCanadianisms", kImpactAlertes},
    {AlerterAmericanisms, "reglagesEN.regionalismes.alerterAmericanisms", kImpactAlertes},
    {AlerterBritishisms, "reglagesEN.regionalismes.alerterBritishisms", kImpactAlertes},
    {AlerterOtherisms, "reglagesEN.regionalismes.alerterOtherisms", kImpactAlertes},
    {AlerterNiveauxDeLangue, "reglagesEN.niveaux.alerterNiveauxDeLangue", kImpactAlertes},
    {AlerterFamiliers, "reglagesEN.niveaux.alerterFamiliers", kImpactAlertes},
    {AlerterArgotiques, "reglagesEN.niveaux.alerterArgotiques", kImpactAlertes},
    {AlerterLitteraires, "reglagesEN.niveaux.alerterLitteraires", kImpactAlertes},
    {AlerterArchaiques, "reglagesEN.niveaux.alerterArchaiques", kImpactAlertes},
    {AlerterOffensants, "reglagesEN.offensants.alerterOffensants", kImpactAlertes},
    {AlerterDiffamatoire, "reglagesEN.offensants.alerterDiffamatoire", kImpactAlertes},
    {AlerterInjurieux, "reglagesEN.offensants.alerterInjurieux", kImpactAlertes},
    {AlerterVulgaires, "reglagesEN.offensants.alerterVulgaires", kImpactAlertes},
    {AlerterImpoli, "reglagesEN.offensants.alerterImpoli", kImpactAlertes},
    {FauxAmisFrEn, "reglagesEN.confusions.fauxAmisFrEn", kImpactAlertes},
    {PleonasmesDansLangue, "reglagesEN.confusions.pleonasmesDansLangue", kImpactAlertes},
    {Pleonasmes, "reglagesEN.confusions.pleonasmes", kImpactAlertes},
    {AlerterMotsInconnus, "reglagesEN.majuscules.alerterMotsInconnus", kImpactAlertes},
    {AlerterMotsInconnusEnMajusculePremiereFois, "reglagesEN.majuscules.alerterMotsInconnusEnMajusculePremiereFois",
     kImpactAlertes},
    {AlerterMajusculesFacultatives, "reglagesEN.majuscules.alerterMajusculesFacultatives", kImpactCorrection},
    {CasseTitre, "reglagesEN.majuscules.casseTitre", kImpactCorrection},
    {MajInhabituelles, "reglagesEN.majuscules.majInhabituelles", kImpactCorrection},
    {VirgElemIncident, "reglagesEN.ponctuation.virgElemIncident", kImpactCorrection},
    {VirgPropIndepLieesParConj, "reglagesEN.ponctuation.virgPropIndepLieesParConj", kImpactCorrection},
    {VirgSerielle, "reglagesEN.ponctuation.virgSerielle", kImpactCorrection},
    {TolereApostrNonVirgSurInterj, "reglagesEN.ponctuation.tolereApostrNonVirgSurInterj", kImpactCorrection},
    {VirgApresEtc, "reglagesEN.ponctuation.virgApresEtc", kImpactCorrection},
    {AjoutPointFinPhrase, "reglagesEN.ponctuation.ajoutPointFinPhrase", kImpactCorrection},
    {PositionGuillemet, "reglagesEN.ponctuation.positionGuillemet", kImpactCorrection},
    {OrdreGuillemetPoint, "reglagesEN.ponctuation.ordreGuillemetPoint", kImpactCorrection},
    {CorrigerApostrophe, "reglagesEN.typographie.apostrophe", kImpactCorrection},
    {GuillemetsCourbes, "reglagesEN.typographie.guillemetsCourbes", kImpactCorrection},
    {GuillemetsImbriquays, "reglagesEN.typographie.guillemetsImbriquays", kImpactCorrection},
    {TypeDeGuillemets1erNiv, "reglagesEN.typographie.typeDeGuillemets1erNiv", kImpactCorrection},
    {CorrigerTirets, "reglagesEN.typographie.tirets", kImpactCorrection},
    {TiretListe, "reglagesEN.typographie.tiretListe", kImpactCorrection},
    {TiretListeEspApr, "reglagesEN.typographie.tiretListeEspApr", kImpactCorrection},
    {TiretIncident, "reglagesEN.typographie.tiretIncident", kImpactCorrection},
    {TiretIncidentEsp, "reglagesEN.typographie.tiretIncidentEsp", kImpactCorrection},
    {TiretSeparateur, "reglagesEN.typographie.tiretSeparateur", kImpactCorrection},
    {TiretSeparateurEsp, "reglagesEN.typographie.tiretSeparateurEsp", kImpactCorrection},
    {TiretIntervalle, "reglagesEN.typographie.tiretIntervalle", kImpactCorrection},
    {TiretAuteur, "reglagesEN.typographie.tiretAuteur", kImpactCorrection},
    {CorrigerPointsSuspension, "reglagesEN.typographie.pointsSuspension", kImpactCorrection},
    {TypeDePointsSuspension, "reglagesEN.typographie.typeDePointsSuspension", kImpactCorrection},
    {CorrigerParentheses, "reglagesEN.typographie.parentheses", kImpactCorrection},
    {TypeDeParentheseImbriquee, "reglagesEN.typographie.typeDeParentheseImbriquee", kImpactCorrection},
    {CorrigerEspacesSignes, "reglagesEN.espacements.corrigerEspacesSignes", kImpactCorrection},
    {EspaceAvantPointsSuspension, "reglagesEN.espacements.espaceAvantPointsSuspension", kImpactCorrection},
    {EspaceAvantPourcentage, "reglagesEN.espacements.espaceAvantPourcentage", kImpactCorrection},
    {EspaceApresSymboleDevise, "reglagesEN.espacements.espaceApresSymboleDevise", kImpactCorrection},
    {EspaceAvantUnitesDeMesure, "reglagesEN.espacements.espaceAvantUnitesDeMesure", kImpactCorrection},
    {EspaceAvantDegreCelsius, "reglagesEN.espacements.espaceAvantDegreCelsius", kImpactCorrection},
    {EspaceAvantNomNumeral, "reglagesEN.espacements.espaceAvantNomNumeral", kImpactCorrection},
    {EspaceNumSuiviDUnNom, "reglagesEN.espacements.espaceNumSuiviDUnNom", kImpactCorrection},
    {EspaceJourMois, "reglagesEN.espacements.espaceJourMois", kImpactCorrection},
    {EspaceMoisAnnee, "reglagesEN.espacements.espaceMoisAnnee", kImpactCorrection},
    {EspaceAnneeEre, "reglagesEN.espacements.espaceAnneeEre", kImpactCorrection},
    {EspaceApposNum, "reglagesEN.espacements.espaceApposNum", kImpactCorrection},
    {EspaceApposIdent, "reglagesEN.espacements.espaceApposIdent", kImpactCorrection},
    {EspaceNPChiffreRomain, "reglagesEN.espacements.espaceNPChiffreRomain", kImpactCorrection},
    {EspaceMmeNP, "reglagesEN.espacements.espaceMmeNP", kImpactCorrection},
    {EspacePrenomNom, "reglagesEN.espacements.espacePrenomNom", kImpactCorrection},
    {EspaceEntreGuillemets, "reglagesEN.espacements.espaceEntreGuillemets", kImpactCorrection},
    {EspaceApresPointFinal, "reglagesEN.espacements.espaceApresPointFinal", kImpactCorrection},
    {CorrigerEspacesSuperflues, "reglagesEN.espacements.corrigerEspacesSuperflues", kImpactCorrection},
    {CorrigerHeures, "reglagesEN.typographie.heures", kImpactCorrection},
    {EspHeures, "reglagesEN.typographie.espHeures", kImpactCorrection},
    {SepHeures, "reglagesEN.typographie.sepHeures", kImpactCorrection},
    {Heures24, "reglagesEN.typographie.heures24", kImpactCorrection},
    {NombresSeparateurs, "reglagesEN.typographie.nombres.separateurs", kImpactCorrection},
    {NombresTriades, "reglagesEN.typographie.nombres.triades", kImpactCorrection},
    {NombresDecimales, "reglagesEN.typographie.nombres.decimales", kImpactCorrection},
    {NombresTriades4Chiffres, "reglagesEN.typographie.nombres.triades4Chiffres", kImpactCorrection},
    {NombresTriadesFraction, "reglagesEN.typographie.nombres.triadesFraction", kImpactCorrection},
    {NombresEspace, "reglagesEN.typographie.nombres.espace", kImpactCorrection},
    {CorrigerAdresses, "reglagesEN.typographie.adresses", kImpactCorrection},
    {AlerterEspaceDoubleCodePostal, "reglagesEN.typographie.alerterEspaceDoubleCodePostal", kImpactCorrection},
    {VirgRueVille, "reglagesEN.typographie.virgRueVille", kImpactCorrection},
    {SeparateurNoUnitay, "reglagesEN.typographie.separateurNoUnitay", kImpactCorrection},
    {EspInsecDansNoDeTel, "reglagesEN.typographie.espInsecDansNoDeTel", kImpactCorrection},
    {DecennieAbregee, "reglagesEN.typographie.decennieAbregee", kImpactCorrection},
    {ApostrDevantDecennie, "reglagesEN.typographie.apostrDevantDecennie", kImpactCorrection},
    {StylePleonasmes, "reglagesEN.style.pleonasmes.groupeActif", kImpactStyleMots},
    {StyleNiveaux, "reglagesEN.style.niveaux.groupeActif", kImpactStyleMots},
    {StyleOffensants, "reglagesEN.style.offensants.groupeActif", kImpactStyleMots},
    {StyleRegionalismes, "reglagesEN.style.regionalismes.groupeActif", kImpactStyleMots},
    {StyleVerbesTernes, "reglagesEN.style.verbesTernes.groupeActif", kImpactStylePhrases},
    {StyleVerbesTernesEmpan, "reglagesEN.style.verbesTernes.empan", kImpactStylePhrases},
    {StyleVerbesTernesVerbeEtre, "reglagesEN.style.verbesTernes.verbeEtre", kImpactStylePhrases},
    {StylePhrasesLongues, "reglagesEN.style.phrasesLongues.groupeActif", kImpactStylePhrases},
    {StylePhrasesLonguesNbMots, "reglagesEN.style.phrasesLongues.nbMots", kImpactStylePhrases},
    {StyleCascades, "reglagesEN.style.cascades.groupeActif", kImpactStylePhrases},
    {StylePassives, "reglagesEN.style.passives.groupeActif", kImpactStylePhrases},
    {StylePassivesEmpan, "reglagesEN.style.passives.empan", kImpactStylePhrases},
    {StyleImpersonnelles, "reglagesEN.style.impersonnelles.groupeActif", kImpactStylePhrases},
    {StyleImpersonnellesEmpan, "reglagesEN.style.impersonnelles.empan", kImpactStylePhrases},
    {StyleVerbeAbsent, "reglagesEN.style.verbeAbsent.groupeActif", kImpactStylePhrases},
    {StyleVerbeAbsentEmpan, "reglagesEN.style.verbeAbsent.empan", kImpactStylePhrases},
};

// Proves the rule that DonneIdentite relies on. Habilete has the value 5 and is the sixth entry;
// if the entry before it were removed, index 4 would hold Habilete and the function would return
// false.
constexpr bool DansLOrdreDesCles() {
  // Counts over the keys rather than the table. If the table were shorter than kNbClesReglages,
  // the read past its end would not be a valid constant expression, and the build would stop there
  // as well.
  for (int i = 0; i < kNbClesReglages; ++i) {
    if (kIdentites[i].cle != static_cast<Cle>(i)) return false;
  }
  return true;
}
// Makes the check part of the build. When it fails after a key is added, put the new entry of
// kIdentites in the same place as the key has in Cle.
static_assert(DansLOrdreDesCles());

}  // namespace

// The spans point into constant arrays that last as long as the program, so callers may keep them
// without copying the rows.
std::span<const std::span<const Ligne>> DonnePanneaux() { return kPanneaux; }

// A direct index with no search, valid because the table is in key order. The argument must be a
// real setting: a row without a key, such as a Groupe or a Texte, has no identity to ask for. The
// reference stays valid for the whole run.
const Identite& DonneIdentite(Cle cle) { return kIdentites[static_cast<int>(cle)]; }

}  // namespace parlix::arbre
