/*
 * Tries to anchor a phrase announcing an attached file on each node of a reading, and records the
 * tokens of the phrases found. The finders share one convention: they return a Plage from first to
 * last node, and an empty Plage means no match. TrouveAnnoncePieceJointe calls them in a fixed
 * order and keeps the first answer, so a node gives at most one interval. Words in "attach" or
 * "enclos" first go through their own chain: active verb, then participle tied to its noun, then
 * set phrase. Nothing is remembered from one node to the next, so two nodes may yield overlapping
 * phrases.
 */
#include "typography/attachments/attachments.h"

#include "rules/library/shared/auxiliaries.h"
#include "rules/library/shared/determiners_pronouns.h"
#include "rules/library/shared/nouns_modifiers.h"
#include "rules/library/shared/punctuation_marks.h"
#include "rules/library/shared/verb_forms.h"
#include "sentence/predicates/queries.h"
#include "sentence/token_reference.h"
#include "typography/views/producers.h"

namespace parlix {
namespace {

using vues::Plage;
using vues::SousArbre;

// These count only before "of" and an attachment noun, as in "the first of the files".
constexpr Vue kCollections[] = {u"variety", u"assortment", u"selection", u"collection", u"array",
                                u"copy",    u"copies",     u"first",     u"last"};

// "Here it is" announces a file only as one of the first sentences of a message.
constexpr int kMaxRangEntreeEnMatiere = 1;

// Takes either property; TrouveRenvoi is stricter and wants PieceJointeTjs.
bool EstNomPieceJointe(const NoeudEN* n) { return Est(n, {Propriete::PieceJointe, Propriete::PieceJointeTjs}); }
bool EstUneNegation(const NoeudEN* n) { return EstNegation(n) || MotNegatif(n); }
bool SuitUneNegation(const NoeudEN* n) { return AGauche(n, EstUneNegation, 3); }
bool EstLAuteur(const NoeudEN* n) { return Est(n, {u"I", u"we"}); }
const NoeudEN* DebutDuGroupe(const NoeudEN* n) { return SousArbre(n).debut; }

bool EstNomDeCollectionDePieces(const NoeudEN* n) {
  // The noun is looked for as a child of "of", not as the next word, so "a copy of the signed
  // invoice" passes.
  return Est(n, kCollections) && Est(Suivant(n), u"of") && Fille(Suivant(n), EstNomPieceJointe);
}

// The noun itself, or that of "a copy of the invoice".
const NoeudEN* DonnePiece(const NoeudEN* n) {
  // Gives the inner noun, so that a phrase ends on "invoice" and not on "copy". The result is null
  // when there is no attachment noun, and callers use that as their test.
  if (EstNomDeCollectionDePieces(n)) return Fille(Suivant(n), EstNomPieceJointe);
  return EstNomPieceJointe(n) ? n : nullptr;
}

// "the file", not "a file", which may be any file.
bool EstPieceDefinie(const NoeudEN* n) { return EstNomPieceJointe(n) && n->EstSansDeterminantIndefini(); }

bool EstMotMessage(const NoeudEN* n) { return UnDe(Mot::Email, Mot::Message, u"e-mail", u"letter")(n); }

// "attached to the wall", as against "attached to this email".
bool EstSuiviDeToNonMessage(const NoeudEN* n) {
  // A base verb after "to" gives a purpose, not a place: "attached to help you" returns false. The
  // message word must come within two nodes of "to", as in "to this email".
  return Est(Suivant(n), u"to") && !VerbeBase(Suivant(n, 2)) && !ADroite(Suivant(n), EstMotMessage, 2);
}

bool EstSurInternet(const NoeudEN* n) {
  return Est(n, u"on") && Est(Suivant(n), u"the") && Est(Suivant(n, 2), {u"Internet", u"net", u"web"});
}

// Not a file that was attached some other day, or that will be; "you will find" is now.
bool EstParticipeAnnonceSansPasse(const NoeudEN* n) {
  // If the nearest bracket to the left is an opening one, the word stands inside it, and only the
  // verbs inside the brackets decide the tense.
  const NoeudEN* ouvrante = AGauche(n, UnDe(ParentheseOuvrante, ParentheseFermante));
  if (ParentheseOuvrante(ouvrante)) {
    const NoeudEN* fermante = ADroite(n, ParentheseFermante);
    const NoeudEN* fin = fermante ? fermante : n;
    // The participle itself is skipped, since its own form could pass for a past tense.
    if (Entre(ouvrante, fin, [n](const NoeudEN* m) { return m != n && VerbeAuPassay(m); })) return false;
    return !Entre(ouvrante, fin, Mot::Will) || Entre(ouvrante, fin, u"you");
  }
  // Outside brackets one verb decides: the next node if it is a verb, else the nearest one above
  // in the tree, else one below.
  const NoeudEN* verbe = Verbe(Suivant(n)) ? Suivant(n) : Ascendant(n, Verbe);
  if (!verbe) verbe = Descendant(n, Verbe);
  if (VerbeAuPassay(verbe)) return false;
  // "Will" may be the verb itself or hang under it. In "you will find attached" it hangs under
  // "find", and the "you" close by keeps the phrase.
  return !(Est(verbe, Mot::Will) || Fille(verbe, Mot::Will)) || Autour(verbe, u"you", 3);
}

// "I have attached the file", "the files I enclosed", "Attaching the report"
Plage TrouveAnnonceActive(const NoeudEN* verbe) {
  const NoeudEN* objet = Fille(verbe, Relation::dobj);
  if (!objet && Est(verbe, Relation::rcmod)) objet = Mere(verbe);
  if (!objet) objet = ADroite(verbe, EstNomPieceJointe, 2);
  const NoeudEN *piece = DonnePiece(objet), *sujet = verbe->TrouveSujet();
  if (!piece || SuitUneNegation(verbe)) return {};
  // Without a subject only a free "-ing" form counts. In "by attaching the file" the verb hangs on
  // another word, so nothing is returned.
  if (!sujet) return FinitPar(verbe, u"ing") && !Mere(verbe) ? Plage{verbe, piece} : Plage{};
  if (!EstLAuteur(sujet)) return {};
  return sujet->EstAvant(objet) ? Plage{sujet, piece} : Plage{DebutDuGroupe(objet), verbe};
}

// The noun and the participle, whichever comes first.
Plage DuGroupeAuParticipe(const NoeudEN* nom, const NoeudEN* participe) {
  // When the participle comes first, nom must satisfy DonnePiece, or the range would have a null
  // end. Each caller checks this beforehand.
  return participe->EstAvant(nom) ? Plage{participe, DonnePiece(nom)} : Plage{DebutDuGroupe(nom), participe};
}

// "attached" or "enclosed" tied to a noun by the tree.
Plage TrouveParticipeEtSaPiece(const NoeudEN* n) {
  const NoeudEN *mere = Mere(n), *precedent = Precedent(n);
  if (EstSuiviDeToNonMessage(n) || SuitUneNegation(n)) return {};
  if (Est(n, {Relation::amod, Relation::dep}) && EstPieceDefinie(mere) && !Entre(n, mere, ParentheseOuvrante)) {
    return {DebutDuGroupe(mere), n->EstAvant(mere) ? mere : n};  // the attached file
  }
  // Here the parser took the participle as the object of a verb such as "find" and hung the noun
  // under it. The range starts at that verb.
  if (const NoeudEN* piece = Fille(n, EstNomPieceJointe);
      piece && Est(n, Relation::dobj) && Est(mere, Propriete::VerbePieceJointe)) {
    return {mere, piece};
  }
  const NoeudEN* sujet = Fille(n, Relation::nsubj);
  if (EstPieceDefinie(sujet) && !Entre(n, sujet, ParentheseOuvrante)) return DuGroupeAuParticipe(sujet, n);
  if (EstPieceDefinie(precedent)) {  // see the file attached
    const NoeudEN* debut = DebutDuGroupe(precedent);
    return {Est(Precedent(debut), u"see") ? Precedent(debut) : debut, n};
  }
  // A passive subject may be indefinite, "an invoice is enclosed", so DonnePiece is enough here
  // where the nsubj case above wants EstPieceDefinie.
  sujet = Fille(n, Relation::nsubjpass);
  if (DonnePiece(sujet)) return DuGroupeAuParticipe(sujet, n);  // a copy of the invoice is enclosed
  // The reverse tree, where the participle is the subject and the noun its head.
  return Est(n, {Relation::csubj, Relation::nsubj}) && EstNomPieceJointe(mere) ? DuGroupeAuParticipe(mere, n) : Plage{};
}

// The set phrases of letters.
Plage TrouveFormule(const NoeudEN* n) {
  const NoeudEN *precedent = Precedent(n), *suivant = Suivant(n);
  const bool enTete = Est(n, ClasseCasse::InitialePhrase);
  // "The attached" used as a noun: what follows must show that no noun is coming, as in "see the
  // attached."
  if (Est(precedent, Mot::The) && Satisfait(suivant, UnDe(PonctFinale, Prep, VerbeConjuguay, ConjonctionCoordination)))
    return {precedent, n};
  // At the start of a sentence "be" may stand up to five nodes away, which leaves room for
  // "Attached to this email is". Elsewhere it must follow at once.
  if (const NoeudEN* be = ADroite(n, VerbeBe, enTete ? 5 : 1)) {  // Attached is the invoice
    if (const NoeudEN* piece = ADroite(be, EstNomPieceJointe, 4)) return {n, piece};
    // At the start of a sentence "Attached is" is enough, even if no known attachment noun
    // follows.
    if (enTete && be == suivant) return {n, be};
  }
  if (Est(precedent, {u"see", u"find"})) {
    // From the strongest evidence to the weakest: a noun within four nodes, then the end of the
    // clause, then a "please" or "will" before the verb. Without any of these, "find attached"
    // proves nothing here.
    if (const NoeudEN* piece = ADroite(n, EstNomPieceJointe, 4)) return {precedent, piece};
    if (!suivant || PonctFermante(suivant) || PonctFinale(suivant)) return {precedent, n};
    if (Est(Precedent(precedent), u"please") || Est(Precedent(precedent), Mot::Will)) return {Precedent(precedent), n};
  }
  // The comma is optional: "Attached, please find" and "Attached please find" are read alike.
  const NoeudEN* please = Virgule(suivant) ? Suivant(suivant) : suivant;
  if ((Est(please, u"please") && Est(Suivant(please), Mot::Find)) ||
      (Est(please, u"you") && Est(Suivant(please), {u"will", u"'ll"}) && Est(Suivant(please, 2), Mot::Find))) {
    const NoeudEN* piece = ADroite(n, EstNomPieceJointe, 7);
    // With no known noun within seven nodes, the phrase ends at "find".
    return {n, piece ? piece : ADroite(please, Mot::Find)};
  }
  return enTete && EstExactement(suivant, u":") ? Plage{n, suivant} : Plage{};
}

Plage TrouveAnnonceAvecAttach(const NoeudEN* n) {
  const bool parfait = Est(n, Tag::VBN) && AGauche(n, UnDe(Mot::Have, u"'ve"), 3) && !AGauche(n, Mot::The, 2);
  if (FinitPar(n, u"ing") || Est(n, {Tag::VBP, Tag::VBD}) || parfait) {
    if (const Plage annonce = EstSuiviDeToNonMessage(n) ? Plage{} : TrouveAnnonceActive(n)) return annonce;
    // A word that opens the sentence goes on to the participle tests, since "Attached is the
    // invoice" may have been tagged as a finite verb.
    if (!Est(n, ClasseCasse::InitialePhrase)) return {};
  }
  if (FinitPar(n, u"ed") && EstParticipeAnnonceSansPasse(n)) {
    const Plage annonce = TrouveParticipeEtSaPiece(n);
    return annonce ? annonce : TrouveFormule(n);
  }
  // "an attachment to her home" is a feeling.
  const bool pieceJointe = Est(n, Mot::Attachment) && !EstSuiviDeToNonMessage(n) && !Autour(n, EstUneNegation);
  return pieceJointe ? vues::AjusteExtremitesBorne(SousArbre(n)) : Plage{};
}

// "Here is the file", "Below are the photos"
Plage TrouvePresentation(const NoeudEN* n) {
  const NoeudEN* be = Suivant(n);
  if (!Est(n, {u"here", u"below"}) || !VerbeBe(be)) return {};
  const NoeudEN* sujet = be->TrouveSujet();
  // The subject must come after "be"; otherwise a noun within four nodes to its right takes its
  // place.
  if (!Precede(be, sujet)) sujet = ADroite(be, EstNomPieceJointe, 4);
  // "Here is the report on the web" points to a page, not to an attachment.
  return DonnePiece(sujet) && !Fille(sujet, u"online") && !ADroite(sujet, EstSurInternet) ? Plage{n, DonnePiece(sujet)}
                                                                                          : Plage{};
}

// "I am sending you the file"
Plage TrouveEnvoi(const NoeudEN* n) {
  if (!Est(n, Mot::Send) || !(FinitPar(n, u"ing") || Est(n, Tag::VBP)) || SuitUneNegation(n)) return {};
  // "You" is excluded because the parser may make the recipient the direct object.
  const NoeudEN *sujet = n->TrouveSujet(), *destinataire = Suivant(n),
                *objet = Fille(n, Tous(Relation::dobj, Non(u"you")));
  if (!objet) objet = Est(n, Relation::rcmod) ? Mere(n) : ADroite(destinataire, EstNomPieceJointe, 3);
  if (!EstLAuteur(sujet) || !Est(destinataire, u"you") || !DonnePiece(objet)) return {};
  return sujet->EstAvant(objet) ? Plage{sujet, DonnePiece(objet)} : Plage{DebutDuGroupe(objet), destinataire};
}

// "see the following files", "the spreadsheet below"
Plage TrouveRenvoi(const NoeudEN* n) {
  // "Attachment" is left out, as TrouveAnnonceAvecAttach handles that word from its own node.
  const auto estFichier = Tous(Propriete::PieceJointeTjs, Non(Mot::Attachment));
  if (Est(n, u"below") && estFichier(Precedent(n))) return {DebutDuGroupe(Precedent(n)), n};
  // A VBP tag counts only with a modal shortly before it, as in "you can see the following files";
  // "to see" is refused below.
  const bool invitation = Est(n, Tag::VB) || (Est(n, Tag::VBP) && AGauche(n, Modal, 3));
  if (!Est(n, Propriete::VerbePieceJointe) || !invitation || Est(Precedent(n), u"to")) return {};
  const NoeudEN* fichier = ADroite(n, estFichier, 5);
  return Fille(fichier, UnDe(u"this", u"following")) ? Plage{n, fichier} : Plage{};
}

Plage TrouveHerewith(const NoeudEN* n) {
  if (!Est(n, u"herewith")) return {};
  // Takes the whole subtree of the word that "herewith" modifies, so the phrase can cover a full
  // clause.
  return vues::AjusteExtremitesBorne(SousArbre(Mere(n) ? Mere(n) : n));
}

Plage TrouveEntreeEnMatiere(const NoeudEN* n) {
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  // These phrases name no file, so their place in the message is the only evidence. A node without
  // a sentence cell is refused.
  if (!Est(n, ClasseCasse::InitialePhrase) || !cellule || cellule->DonneRang() > kMaxRangEntreeEnMatiere) return {};
  if (Est(n, u"here") && Est(Suivant(n), u"it") && Est(Suivant(n, 2), u"is")) return {n, Suivant(n, 2)};
  return Est(n, u"as") && Est(Suivant(n), u"requested") ? Plage{n, Suivant(n)} : Plage{};
}

// "budget2024.xlsx" is one node, "budget.xlsx" three.
Plage TrouveNomDeFichier(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  if (const auto point = mot.rfind(u'.'); point != Vue::npos && Est(n, Categorie::Identifier)) {
    // The difference counts the dot, so the extension needs at least three characters:
    // "budget2024.xlsx" gives 15 - 10 = 5 and passes, "a.py" gives 4 - 1 = 3 and does not.
    return mot.size() - point > 3 && EstExtensionDeFichier(mot.substr(point + 1)) ? Plage{n, n} : Plage{};
  }
  const NoeudEN* extension = Suivant(n, 2);
  // The dot must touch both neighbours, or the end of one sentence and the start of the next could
  // pass for a file name.
  const bool nomDeFichier = EstExactement(Suivant(n), u".") && CollayADroiteEtAGauche(Suivant(n)) &&
                            (PeutEtre(extension, Propriete::FileFormat) || EstExtensionDeFichier(MotDe(extension)));
  return nomDeFichier ? Plage{n, extension} : Plage{};
}

Plage TrouveAnnoncePieceJointe(const NoeudEN* n) {
  const Vue mot = n->DonneMot();
  if (CommencePar(mot, u"attach", Malgray::Casse) || CommencePar(mot, u"enclos", Malgray::Casse)) {
    // An empty answer falls through to the other finders: "enclosure.pdf" is no announcement by
    // its verb but is still a file name.
    if (const Plage annonce = TrouveAnnonceAvecAttach(n)) return annonce;
  }
  for (const auto trouve :
       {TrouveHerewith, TrouveRenvoi, TrouvePresentation, TrouveEnvoi, TrouveEntreeEnMatiere, TrouveNomDeFichier}) {
    if (const Plage annonce = trouve(n)) return annonce;
  }
  return {};
}

void AjouteIntervalleAnnoncePieceJointe(const NoeudEN* n, std::vector<IntervalleJetons>& mentions) {
  const Plage annonce = TrouveAnnoncePieceJointe(n);
  if (!annonce) return;
  const JetonsNoeud *debut = annonce.debut->DonneRefJetonsDebut(), *fin = annonce.fin->DonneRefJetonsFin();
  // A phrase whose ends have no tokens, or whose interval would be empty or reversed, is dropped.
  if (debut && fin && debut->premierJeton < fin->finJeton) mentions.push_back({debut->premierJeton, fin->finJeton});
}

}  // namespace

void AjouteMentionsPieceJointe(const Hypothese& lecture, std::vector<IntervalleJetons>& mentions) {
  for (const NoeudEN* n : lecture.DonneNoeuds()) AjouteIntervalleAnnoncePieceJointe(n, mentions);
}

}  // namespace parlix
