// Reports the words that stay unknown, and explains a spelling correction by what it changes.
#include <algorithm>

#include "analysis/evaluation.h"
#include "generators/family.h"
#include "generators/messages.h"
#include "generators/spelling/derived_words.h"
#include "generators/spelling/word_status.h"
#include "platform/core/preferences.h"
#include "platform/core/text/sentence_cell.h"
#include "platform/core/text/spelling_differences.h"
#include "rules/library/shared/word_formation.h"
#include "sentence/lookup.h"
#include "sentence/predicates/queries.h"

namespace parlix {
namespace {

// ---- Findings without a correction ----

// The "olds" of "five-year-olds".
bool EstOldsApresYear(const NoeudEN* n) {
  // The word counts with a hyphen glued before it ("year-olds") or directly after a form of "year"
  // ("five year olds"). The hyphen branch doesn't look at what stands before the hyphen.
  return Est(n, u"olds") && ((n->EstCollayAuPrecedent() && Est(Precedent(n), u"-")) || Est(Precedent(n), Mot::Year));
}

// "astro-photographers", "ad-lib", "forty-niners", "al-kitab", "trans-neptunian", "pre–Civil War": a piece that a
// hyphen or a prefix joins to another word belongs to a compound of the writer's making. Nothing better was found for
// it, or a correction would stand instead.
bool EstMorceauDeCompose(const NoeudEN* n) {
  // The text may be cut in two ways: the hyphen is a node of its own, or it stays at the end of
  // the prefix's node ("astro-"). The first two tests cover the former, the last one the latter.
  const NoeudEN *avant = Precedent(n), *apres = Suivant(n);
  const auto trait = [](const NoeudEN* signe) { return EstExactement(signe, {u"-", u"–"}); };
  // The sign must be glued on both sides: in "word - word" it is a dash between two phrases, and
  // the unknown word beside it is still reported.
  const bool traitAvant = n->EstCollayAuPrecedent() && trait(avant) && avant->EstCollayAuPrecedent();
  const bool traitApres = n->EstCollayAuSuivant() && trait(apres) && apres->EstCollayAuSuivant();
  // The node must begin with a letter, so that a lone "-", which also ends in a hyphen, doesn't
  // pass for a prefix.
  const bool apresUnPrefixe =
      n->EstCollayAuPrecedent() && FinitPar(avant, u"-") && UniCaractere::EstLettre(PremierCar(MotDe(avant)));
  return traitAvant || traitApres || apresUnPrefixe;
}

// One exemption is enough to silence the finding. Derived words are tested with compounds allowed,
// the default, so two known words joined are not reported either. Repetition excuses a word in
// lower case or one with the capital of a sentence start; a word with other capitals is reported
// even when it comes back.
bool EstMotInconnuASignaler(const NoeudEN* n) {
  return CalculeStatutMot(n).estInconnu && n->DonneLongueur() >= 2 && !Est(n, ClasseCasse::SansLettre) &&
         !EstOldsApresYear(n) && !Est(n, u"performant") && !EstDeriveDeMotsConnus(n->DonneMot()) &&
         !(Est(n, {ClasseCasse::Minuscules, ClasseCasse::InitialePhrase}) &&
           (EstRepeteAlentour(n) || n->EstEcritAilleurs())) &&
         !EstMotCiteOuGlose(n) && !EstPresenteCommeTerme(n) && !EstMorceauDeCompose(n) && !EstMorceauDeChemin(n) &&
         !ALaFormeDUnTermeTechnique(n) && !n->EstTermeDeCode() && !EstDansUnNomEtrangerEntreCrochets(n);
}

// "REOs", "fMRIs": the plural of an abbreviation in capitals.
bool EstPlurielDeSigle(Vue mot) {
  // Three characters is the least that leaves two capitals before the "s".
  if (mot.size() < 3 || !mot.ends_with(u"s")) return false;
  const Vue sigle = SansFin(mot, 1);
  const auto majuscules = std::count_if(sigle.begin(), sigle.end(), UniCaractere::EstMajuscule);
  // At most one character may be something other than a capital: "fMRIs" gives "fMRI", 3 capitals
  // of 4 characters, and 3 + 1 >= 4 passes; "eBags" gives "eBag", 1 capital, and fails.
  return majuscules >= 2 && majuscules + 1 >= static_cast<std::ptrdiff_t>(sigle.size());
}

// A surname before its initials; or first in a sentence, a word that the text capitalises wherever it stands
// ("Mohists believed it. ... Mohists held it."), or the plural of a name ("Harleys are dreams.").
bool SembleUnNom(const NoeudEN* n) {
  if (EstNomAvantSesInitiales(n)) return true;
  // The capital of a sentence's first word proves nothing by itself, so the lines below look for
  // other evidence. Words with other capitals are settled by the caller before it gets here.
  if (!Est(n, ClasseCasse::InitialePhrase)) return false;
  const CellulePhrase* cellule = n->DonneHypothese()->DonneCellulePhrase();
  const bool ailleurs = cellule && cellule->FrequenceChaineDansNPsPotentiels(n->DonneMot()) > 0;
  return ailleurs || EstRepeteAvecSaMajuscule(n) ||
         (FinitPar(n, u"s") && EstMotDansDicoCasseExacte(SansFin(n->DonneMot(), 1), Categorie::NP));
}

// Gives the words that fill the message and the code that goes with them. The order of the tests
// decides: capitals first, then the tag. The views point to string literals, so they stay valid
// after the return.
std::pair<Vue, CodeErreur> DonneNatureProbable(const NoeudEN* n) {
  // The capitals say more than the tag of a word that the tagger has never seen; capitals inside a word ("eBags",
  // "PsyD") belong to names and abbreviations.
  if (Est(n, {ClasseCasse::Initiale, ClasseCasse::Majuscules, ClasseCasse::Mixte}) || SembleUnNom(n) ||
      EstPlurielDeSigle(n->DonneMot()))
    return {u"a proper noun", CodeErreur::EN_UnknownNP};
  if (Est(n, {Tag::JJ, Tag::JJR, Tag::JJS})) return {u"an adjective", CodeErreur::EN_UnknownAdj};
  if (Est(n, {Tag::NN, Tag::NNS})) return {u"a noun", CodeErreur::EN_UnknownNoun};
  // Reached by a word without telling capitals that the tagger still takes for a name.
  if (Est(n, {Tag::NNP, Tag::NNPS})) return {u"a proper noun", CodeErreur::EN_UnknownNP};
  if (Est(n, {Tag::RB, Tag::RBR, Tag::RBS})) return {u"an adverb", CodeErreur::EN_UnknownAdv};
  if (Est(n, {Tag::VB, Tag::VBD, Tag::VBG, Tag::VBN, Tag::VBP, Tag::VBZ}))
    return {u"a verb", CodeErreur::EN_UnknownVerb};
  // The empty text makes the caller choose the sentence that names no nature.
  return {u"", CodeErreur::EN_UnknownWord};
}

Message SignaleMotInconnu(const NoeudEN* n) {
  const auto [nature, code] = DonneNatureProbable(n);
  // The word opens the message, hence its capital, whatever its case in the text. The short
  // sentence has one slot and leaves the nature unused.
  ChaineN texte = Formate(nature.empty() ? u"\vG%s\vg is not in the dictionary."
                                         : u"\vG%s\vg seems to be %s, but it is not in the dictionary.",
                          AvecMajusculeInitiale(n->DonneMot()), nature);
  if (gPrefsLing.offreAjoutDicoPerso) texte += u" If it is the intended word, add it to your personal dictionary.";
  // An unknown name is a weaker finding than another unknown word, so it gets the lower level.
  return {std::move(texte), code == CodeErreur::EN_UnknownNP ? Niveau::Probable : Niveau::Certain, code,
          Guide::Lex_AddingWords};
}

Message SignaleTremaObsolete(const NoeudEN* n) {
  // The writer's own spelling is preferred for the suggestions; the node's word serves when there
  // is no original text.
  ChaineN mot = n->DonneTexteOriginal();
  if (mot.EstVide()) mot = n->DonneMot();
  ChaineN avecTrait;
  for (char16_t c : mot) {
    // A hyphen replaces the mark inside a word: "coöperate" becomes "co-operate", beside the
    // "cooperate" of SansAccents. At the start of a word there is nothing to separate, so the
    // letter goes through unchanged.
    const bool coupe = !avecTrait.EstVide() && UniCaractere::ATrema(c);
    if (coupe) avecTrait += u'-';
    avecTrait += coupe ? UniCaractere::SansAccent(c) : c;
  }
  // The predefined form may be missing, so it is tested before use, with a fixed spelling to fall
  // back on.
  const FormeDico& trema = DonneFormePredefinie(Mot::Diaeresis);
  return {
      Formate(u"Most style guides consider the use of the %s (the diacritical mark \vG¨\vg ) to be obsolete. Consider "
              u"writing \vG%s\vg or \vG%s\vg.",
              trema ? trema->DonnePremiereFormeFlechie(Flexion::Base, Varietes::EnVigueur) : ChaineN(u"diaeresis"),
              SansAccents(mot), avecTrait),
      Niveau::Certain, CodeErreur::EN_WordFormation, Guide::Lex_AddingWords};
}

// ---- Messages of corrections ----

Message MessageLettres(const CorrectionCandidate& c, CodeErreur code) {
  const ChaineN& mot = c.DonneMotPremierNoeud();
  // The character of the replacement just after the prefix tells which advice applies. With "pre"
  // (length 3), "pre-war" has "-" at index 3 and asks for a hyphen, while "prewar" has "w" there
  // and asks for no space.
  if (c.ADrapeau(DrapeauCandidat::PrefixeJoint)) {
    return {Formate(u"There should be %s between the prefix \vG%s\vg and the stem \vG%s\vg.",
                    Vue(CarA(c.remplacement, mot.Longueur()) == u'-' ? u"a hyphen" : u"no space"), mot,
                    c.DonneMotDernierNoeud()),
            Niveau::Certain, CodeErreur::EN_Spelling, Guide::Punct_HyphensAndAffixes, Regroupement::Soudure};
  }
  if (c.ADrapeau(DrapeauCandidat::MotRare)) {
    return MessageGraphie(
        Formate(u"In this context, %s seems more appropriate than %s.", c.DecrisMotPropose(true), c.DecrisNoeuds(true)),
        code);
  }
  // Applies when the correction does nothing but take off a final "s", as in "informations" to
  // "information". The code passed in is then replaced by the one for singulars.
  if (FinitPar(c.premier, u"s") && !FinitPar(c.premier, u"ss") && c.remplacement == SansFin(mot, 1) &&
      EstNomSansPluriel(EnMinuscules(c.remplacement))) {
    return MessageGraphie(Formate(u"The word \vG%s\vg doesn't have a plural form.", c.remplacement),
                          CodeErreur::EN_Singular);
  }
  return MessageGraphie(Formate(u"The word \vG%s\vg seems misspelled.", mot), code);
}

// The count is that of the corrected word, not of the word as written. None left and none missing
// means that the hyphens were simply removed.
Message MessageTraitsDUnion(bool manquant, bool superflu, int traits) {
  const auto message = [](Vue texte, CodeErreur code) {
    return Message{texte, Niveau::Certain, code, Guide::Punct_HyphensInCompounds, Regroupement::Soudure};
  };
  if (!manquant && traits == 0)
    return message(u"This word should be spelled without a hyphen.", CodeErreur::EN_UnnecessaryHyphen);
  // A hyphen too many while others remain or are missing: one was misplaced, so neither "with" nor
  // "without" would describe the correction.
  if (superflu) return message(u"This word has incorrect hyphenation.", CodeErreur::EN_Hyphen);
  return message(
      traits == 1 ? u"This word should be spelled with a hyphen." : u"This word should be spelled with hyphens.",
      CodeErreur::EN_MissingHyphen);
}

// Same decisions as for hyphens: "alot" corrected to "a lot" has a missing space and a count of 1,
// so it takes the singular message.
Message MessageEspaces(bool manquante, bool superflue, int espaces) {
  const auto message = [](Vue texte, CodeErreur code) { return MessageGraphie(texte, code, Regroupement::Soudure); };
  if (!manquante && espaces == 0)
    return message(u"This compound word should be spelled as a single word.", CodeErreur::EN_ClosedCompound);
  if (superflue) return message(u"This word has incorrect spacing.", CodeErreur::EN_Compound);
  return message(espaces == 1 ? u"This compound word should be spelled with a space."
                              : u"This compound word should be spelled with spaces.",
                 CodeErreur::EN_OpenCompound);
}

ChaineN TexteMajuscules(const CorrectionCandidate& c, bool manquante, int majuscules) {
  if (manquante && Est(c.premierCorrige, Categorie::NP)) {
    if (majuscules != 1) return u"This proper noun requires capital letters.";
    // When the lower-case word exists too and the correction changes nothing but case, the writer
    // may have mixed up two words, so the message tells them apart instead of asking for a
    // capital.
    return Connu(c.premier) && CalculeStatutMot(c.premier).aLectureExacteMinuscule &&
                   c.remplacement.Egal(c.DonneMotPremierNoeud(), Malgray::Casse)
               ? c.MessageNePasConfondre()
               : ChaineN(u"This proper noun requires a capital letter.");
  }
  // Two capitals in at most four characters pass for an abbreviation: "USA" does, "UNESCO" with
  // its six gets the general message.
  const bool sigle = majuscules >= 2 && c.remplacement.Longueur() <= 4 && c.remplacement != u"OK";
  return sigle ? u"This abbreviation requires capital letters." : u"This word isn’t properly capitalized.";
}

Message ConstruitMessageOrtho(const CorrectionCandidate& c, CodeErreur code) {
  using enum EcartGraphie;
  const EcartsGraphie ecarts = EvalueErreursDiacr(c.remplacement, c.DonneMotPremierNoeud());
  // Once letters differ, or no difference is recorded, the detailed messages below would explain
  // nothing. The caller's code is used on this path alone; further down, the messages carry codes
  // of their own.
  if (ecarts.A(Lettres) || ecarts.EstVide()) return MessageLettres(c, code);

  const TypesDeCaracteres types = CompteTypesDeCaracteres(c.remplacement);
  std::vector<Message> messages;
  if (ecarts.A({TraitDUnionManquant, TraitDUnionSuperflu})) {
    messages.push_back(
        MessageTraitsDUnion(ecarts.A(TraitDUnionManquant), ecarts.A(TraitDUnionSuperflu), types.traitsDUnion));
  }
  if (ecarts.A({EspaceManquante, EspaceSuperflue})) {
    messages.push_back(MessageEspaces(ecarts.A(EspaceManquante), ecarts.A(EspaceSuperflue), types.espaces));
  }
  if (ecarts.A({DiacritiqueManquant, DiacritiqueFautif})) {
    // A wrong mark takes precedence when another is missing as well, so the word gets one message
    // about diacritics.
    messages.push_back(ecarts.A(DiacritiqueFautif) ? MsgDiacritic(c) : MsgMissingDiacritic(c));
  }
  if (ecarts.A({LigatureManquante, LigatureSuperflue})) {
    messages.push_back(MessageGraphie(ecarts.A(LigatureManquante) ? u"This word should be spelled with a ligature."
                                                                  : u"This word seems to have an incorrect ligature.",
                                      CodeErreur::EN_Ligature));
  }
  if (ecarts.A({MajusculeManquante, MajusculeSuperflue})) {
    messages.push_back({TexteMajuscules(c, ecarts.A(MajusculeManquante), types.majuscules), Niveau::Certain,
                        CodeErreur::EN_Capitalization,
                        types.majuscules < 2 ? Guide::Spell_CapitalIntro : Guide::LienDicoDef,
                        Regroupement::Majuscule});
  }
  // A single message keeps its own code, guide and grouping. Several are merged into one text, a
  // line for each, under the general spelling code, and their own guides are dropped.
  if (messages.size() == 1) return messages.front();
  ChaineN texte;
  for (const Message& message : messages) texte += texte.EstVide() ? message.texte : ChaineN(u"\n" + message.texte);
  return MessageGraphie(std::move(texte), CodeErreur::EN_Spelling);
}

}  // namespace

// Adds at most one finding per node. The diaeresis is tested first, so it is reported whether or
// not the word is known, and such a word doesn't also get the message for unknown words.
void GenEvalOrtho::Evalue(EvaluationHypothese& evaluation, const ListeNoeuds& noeuds) {
  for (const NoeudEN* noeud : noeuds) {
    if (ContientTremaSurLettreDoublee(noeud->DonneMot())) {
      evaluation.detections.emplace_back(noeud, noeud, SignaleTremaObsolete(noeud), genre_);
    } else if (EstMotInconnuASignaler(noeud)) {
      evaluation.detections.emplace_back(noeud, noeud, SignaleMotInconnu(noeud), genre_);
    }
  }
}

// The two entry points differ by the code they pass, which shows in the result when the correction
// changes letters.
Message MsgOrthoStandard(const CorrectionCandidate& c) { return ConstruitMessageOrtho(c, CodeErreur::EN_Spelling); }
Message MsgOrthoAjoutDico(const CorrectionCandidate& c) {
  return ConstruitMessageOrtho(c, CodeErreur::EN_SpellingAjoutDico);
}

}  // namespace parlix
