/*
 * Answers advanced searches over the dictionary from a mapped index file, the automaton of
 * spellings and the phonetic index. Execute passes the query to ExecuteRequete, and
 * EvalueCritereSimple turns a single criterion into pairs that join a word number, a form number
 * and a sense. A criterion about a word as a whole leaves the form as kMotEntier, and Execute
 * later replaces it with the headword's form. The pairs are then merged, put in order of form,
 * filtered by the options and wrapped as results with their labels and relevance.
 */
#include "dictionary/search/advanced_search.h"

#include <algorithm>
#include <set>

#include "dictionary/data/format.h"
#include "dictionary/definitions.h"
#include "phonetics/phonetics.h"
#include "platform/core/dictionary/spelling.h"
#include "platform/core/pages/history.h"

namespace parlix::rdico {
namespace {

using Paire = PaireNoFormeNoMot;

// EvalueRime uses this tolerance twice, to find the word typed and to recognise it among its own
// rhymes, so a change here affects both.
constexpr Option kLarge = MalgrayCasse | MalgrayAccent | MalgrayVariante | NePasInclureFormesSpeciales;

bool EstNegatif(Operateur operateur) {
  return operateur == Operateur::NEstPas || operateur == Operateur::NeContientPas;
}

// A negative operator gets the pattern of its positive twin, and EvalueMot inverts the matches
// afterwards. For the key "ing", Contient and NeContientPas give "*ing*", TerminePar "*ing", Est
// and NEstPas plain "ing".
ChaineN MotifPour(Operateur operateur, Vue texte) {
  const bool debutLibre =
      operateur == Operateur::TerminePar || operateur == Operateur::Contient || operateur == Operateur::NeContientPas;
  const bool finLibre =
      operateur != Operateur::Est && operateur != Operateur::NEstPas && operateur != Operateur::TerminePar;
  return Joins({debutLibre ? u"*" : u"", CleDeRecherche(texte), finLibre ? u"*" : u""});
}

// A spelling common to all varieties is of no region in particular.
bool EstDeLaRegion(Varietes variete, Varietes region) {
  // Asking for Toutes finds just the spellings marked Toutes, and a narrower region never finds
  // those.
  if (region == Varietes::Toutes || variete == Varietes::Toutes) return variete == region;
  return OntUnBitCommun(variete, region);
}

bool CleConvient(const CritereSimpleRechercheAvancee& critere, std::uint64_t cle, std::uint64_t attendue) {
  switch (critere.critere) {
    case Critere::NombreDeLettres:
    case Critere::Frequence:
      // These keys are quantities, so they go through Compare, which takes the operator itself,
      // and not through the equality test used by default.
      return Compare(static_cast<std::int64_t>(cle), critere.operateur, static_cast<std::int64_t>(attendue));
    case Critere::Region:
      // Comparing the two booleans with != inverts the answer when the operator is negative and
      // leaves it alone otherwise.
      return EstDeLaRegion(static_cast<Varietes>(cle), static_cast<Varietes>(attendue)) !=
             EstNegatif(critere.operateur);
    default:
      // "!positive", "!latin" and "!person" are denied as "!slang" is: a search that read "not" as "is" would give
      // the very words that were refused.
      return (cle == attendue) != EstNegatif(critere.operateur);
  }
}

// The longest rhyme first, then the shortest word.
std::uint16_t PertinenceDuSon(const dicophono::MotPhonetique& mot) {
  constexpr int kOctetMax = 255;
  // Without a rhyme the relevance stays 0 whatever the length, so such words are not ranked by how
  // short they are.
  if (mot.richesse == 0) return 0;
  const int longueur = std::min(mot.phonetisation.phonetique.Longueur(), kOctetMax);
  // Richness fills the high byte and shortness the low one. Richness 3 with 4 sounds gives 768 +
  // 251 = 1019, with 6 sounds 1017, while richness 4 gives at least 1024. Capping both at 255
  // keeps one byte from spilling into the other.
  return static_cast<std::uint16_t>(std::min(mot.richesse, kOctetMax) << 8 | (kOctetMax - longueur));
}

// Without syllable marks, which a rhyme may cut through: "-ɪndʒ".
ChaineN RimeEnAPI(Vue rime) {
  // The closing mark for "any consonant" is set aside before the conversion and put back at the
  // end, so the converter sees only actual sounds.
  const bool approchee = rime.ends_with(dicophono::kConsonneQuelconque);
  if (approchee) rime.remove_suffix(1);
  ChaineN api = dicophono::DonneConvertisseurPhonetiqueAPA()->DonneAPI(rime);
  std::erase_if(api, [](char16_t c) { return dicophono::EstMarque(c); });
  if (approchee) api.push_back(dicophono::kConsonneQuelconque);
  return api;
}

std::pair<ChaineN, ChaineN> EtiquettePour(Marque marque) {
  return {ChaineN::DepuisNombre(static_cast<int>(marque)), EnMinuscules(DonneNomMarque(marque))};
}

}  // namespace

void MotRechercheAvanceeImplEN::RemplisDepuisForme() {
  noMotParent_ = anglaise_.DonneInfoMot().DonneNoMotParent();
  estPersonnel_ = anglaise_.ADrapeaux(DrapeauMot::Personnel);
  estVerbe_ = anglaise_.EstVerbe();
  for (const ValeurRechercheAvancee& valeur : DonneValeursRechercheAvancee()) {
    // Only the values left by EvalueDefinition are kept here. Each gives the number and canonical
    // form of a word found in the definition.
    if (valeur.critere != Critere::Definition) continue;
    valeursDynamiques_[eTypeIdentValDynamique::Definitions].emplace_back(ChaineN::DepuisNombre(valeur.noMot),
                                                                         valeur.texte);
  }
}

// Lists only those labels of the word whose domain the query names. Both sides are compared as
// keys, and a text that gives no key equals no domain.
void MotRechercheAvanceeImplEN::RemplisValeursDomaines(std::span<const CritereSimpleRechercheAvancee> demandes) {
  for (Marque marque : marques_) {
    const auto nomme = [&](const CritereSimpleRechercheAvancee& demande) {
      return DonneCleDeValeur(Critere::Domaine, demande.resultatAttendu) ==
             static_cast<std::uint64_t>(DomainePourNoMarque(marque));
    };
    if (std::ranges::any_of(demandes, nomme))
      valeursDynamiques_[eTypeIdentValDynamique::Domaines].push_back(EtiquettePour(marque));
  }
}

void MotRechercheAvanceeImplEN::RemplisValeursNiveauxDeLangue() {
  ValeurDynamiqueRechAvancee& niveaux = valeursDynamiques_[eTypeIdentValDynamique::NiveauxDeLangue];
  for (Marque marque : marques_) {
    if (EstMarqueNiveauDeLangue(marque)) niveaux.push_back(EtiquettePour(marque));
  }
  // The list is never left empty: a word without any register label is shown as neutral.
  if (niveaux.empty()) niveaux.emplace_back(u"neutre", u"neutral");
  std::sort(niveaux.begin(), niveaux.end());
}

// English has had no such reform.
void MotRechercheAvanceeImplEN::RemplisValeurRectification() {
  valeursDynamiques_[eTypeIdentValDynamique::Rectification].emplace_back(u"nonRectifiee", u"traditional");
}

Vue MotRechercheAvanceeImplEN::DonneCategorieRechercheAvancee() const {
  return DonneNomCategorieRechercheAvancee(CategorieRechercheAvanceePourCategorie(anglaise_.DonneCategorie()));
}

int MotRechercheAvanceeImplEN::DonneNombreEtymologies() const {
  return diacro::PreteDicoDiacroEN().DonneCardinalitayEtymologie(anglaise_.DonneNoMot());
}

RechercheAvanceeEN::RechercheAvanceeEN(const RechercheDicoImpl& dico, const std::string& chemin)
    : dico_(dico), fichier_(chemin) {
  FluxEntree flux = ApresSignature(fichier_.Flux(), kSignatureRechercheAvancee);
  // All the indexes are read in turn from one stream, so the order of kCriteresIndexes, then the
  // senses, then the lists for random draws, is the layout of the file. Changing the order here
  // would misread it.
  for (Critere critere : kCriteresIndexes) index_.emplace(critere, IndexTrieSurDisque(flux));
  sensParMot_ = IndexTrieSurDisque(flux);
  motsPourHasard_ = IndexTrieSurDisque(flux);
}

std::vector<std::uint32_t> RechercheAvanceeEN::DonneMotsPourHasard(std::uint64_t type) const {
  std::optional<FluxEntree> flux = motsPourHasard_.Cherche(type);
  return flux ? LisListeNos(*flux) : std::vector<std::uint32_t>();
}

ResultatsRechercheAvancee RechercheAvanceeEN::Execute(const CritereRechercheAvancee& requete,
                                                      const OptionsRecherche& options,
                                                      const DelegueInterruptionRecherche& interruption) const {
  Paires paires = ExecuteRequete(requete, *this, interruption);
  for (Paire& paire : paires) {
    // An empty spelling asks for the headword. This comes before the merge, so that a pair for the
    // whole word and one for its headword form carry the same form number.
    if (paire.noForme == Paire::kMotEntier) paire.noForme = DonneNoFormeRA(paire.noMot, {});
  }
  // What is still kMotEntier has no headword form in the dictionary, and DonneForme could not look
  // it up.
  std::erase_if(paires, [](const Paire& paire) { return paire.noForme == Paire::kMotEntier; });
  TrieEtFusionne(paires);
  // The stable sort groups the pairs by form and keeps, within a form, the order that the merge
  // gave them.
  std::stable_sort(paires.begin(), paires.end(), [](const Paire& a, const Paire& b) { return a.noForme < b.noForme; });
  // An interrupted search gives no results at all, and not a partial list.
  if (interruption && interruption()) return {};

  ResultatsRechercheAvancee resultats;
  for (Paire& paire : paires) {
    const PtrForme& trouvee = DonneForme(paire.noForme);
    if (!trouvee->EstAcceptableSelonOptions(eTypeDico::Listes, options)) continue;
    // The relevance and the sense belong to this result alone, while the form found is shared with
    // the dictionary, so they are set on a copy. Two senses of one form thus become two separate
    // results.
    const std::shared_ptr<InfoFormeDico> forme = trouvee->Copie();
    // The shift binds before the "or": frequency takes the low bits and relevance the bits above.
    // Frequency therefore only decides between words of equal relevance, as long as it fits in
    // kNbBitPourMaxFrequence bits.
    forme->MetsPertinence(forme->DonneFrequenceMot() | paire.pertinence << kNbBitPourMaxFrequence);
    forme->MetsNoSens(paire.noSens);
    auto mot = std::make_shared<MotRechercheAvanceeImplEN>(DonneInfoFormeDicoAnglais(forme), std::move(paire.valeurs),
                                                           DonneMarques(paire.noMot, paire.noSens));
    mot->Remplis(requete);
    resultats.push_back(std::move(mot));
  }
  return resultats;
}

Paires RechercheAvanceeEN::EvalueCritereSimple(const CritereSimpleRechercheAvancee& critere) const {
  switch (critere.critere) {
    case Critere::Mot:
      return EvalueMot(critere.operateur, critere.resultatAttendu);
    case Critere::Definition:
      return EvalueDefinition(critere);
    case Critere::NombreDeSyllabes:
      return EvalueSyllabes(critere);
    case Critere::Rime:
      return EvalueRime(critere);
    default:
      return EvalueParIndex(critere);
  }
}

Paires RechercheAvanceeEN::EvalueMot(Operateur operateur, Vue texte) const {
  Paires paires;
  if (operateur == Operateur::Anagramme) {
    // Anagrams share the same sorted letters, which serve as the key of the lookup. A text that
    // leaves no letters finds nothing.
    const ChaineN lettres = TrierLaChainePourAnagrammes(texte);
    if (lettres.empty()) return {};
    for (std::uint32_t noCle : dico_.DonneNosClesPourAnagramme(lettres)) AjoutePairesPourNoForme(noCle, paires);
    return paires;
  }
  const AutomateAcycliqueMin& automate = dico_.DonneAutomate();
  // One flag for each key of the automaton allows a negative operator to be answered: the pattern
  // search gives only the matches, and the second loop keeps the keys whose flag differs from the
  // negation. For NEstPas, the key of the text is flagged and all the others are kept.
  std::vector<bool> conforme(automate.NombreDeFormes());
  for (const auto& cle : automate.FormesSelonMotif(MotifPour(operateur, texte), Malgray::Rien)) conforme[cle.no] = true;
  for (std::uint32_t noCle = 0; noCle < conforme.size(); ++noCle) {
    if (conforme[noCle] != EstNegatif(operateur)) AjoutePairesPourNoForme(noCle, paires);
  }
  return paires;
}

Paires RechercheAvanceeEN::EvalueParIndex(const CritereSimpleRechercheAvancee& critere) const {
  const auto index = index_.find(critere.critere);
  const std::optional<std::uint64_t> attendue = DonneCleDeValeur(critere.critere, critere.resultatAttendu);
  // A criterion without an index, or a value that is not recognised, finds nothing, even under a
  // negative operator.
  if (index == index_.end() || !attendue) return {};
  // A sense that is both informal and offensive is not "not informal"; a word of no known origin is "not Latin".
  constexpr Critere kNiesParComplement[] = {Critere::NiveauDeLangue, Critere::PositifNegatif, Critere::LangueOrigine,
                                            Critere::DonneesEncyclopediques};
  if (std::ranges::count(kNiesParComplement, critere.critere) > 0 && EstNegatif(critere.operateur)) {
    // Est is not negative, so the inner call goes on to the loop below and the recursion stops at
    // one level.
    return ComplementSens(EvalueParIndex({critere.critere, Operateur::Est, critere.resultatAttendu}));
  }
  Paires paires;
  // All the keys are tried, and not just the expected one, because a comparison or a negation can
  // accept several. Outside the criteria listed above, negation works key by key.
  for (std::size_t rang = 0; rang < index->second.Nombre(); ++rang) {
    if (CleConvient(critere, index->second.DonneCle(rang), *attendue))
      LisPaires(index->second.DonneEnregistrement(rang), paires);
  }
  return paires;
}

Paires RechercheAvanceeEN::EvalueDefinition(const CritereSimpleRechercheAvancee& critere) const {
  // A definition can only be asked whether it contains a word; the other operators find nothing.
  if (critere.operateur != Operateur::Contient && critere.operateur != Operateur::NeContientPas) return {};
  Paires paires;
  // The typed text may match several words, and each is looked up by its number. The pair names
  // the word being defined and the sense concerned, while its value records the word found there.
  for (const PtrForme& forme : dico_.DonneMots(critere.resultatAttendu, kLarge)) {
    for (const auto& analogie :
         indexdefloc::PreteIndexDefinitionsLocutions().DonneAnalogiesPourNoMot(forme->DonneNoMot())) {
      // Here the sense index holds a marker for a locution and not the number of a sense, so it
      // must not reach the pair.
      if (analogie.indiceSens == indexdefloc::AnalogieMot::kDansLocution) continue;
      paires.push_back({analogie.noMot,
                        Paire::kMotEntier,
                        analogie.indiceSens,
                        0,
                        {{critere.critere, forme->DonneFormeCanonique(), forme->DonneNoMot()}}});
    }
  }
  // If the text matches no word, Contient gives nothing and NeContientPas gives every recorded
  // sense.
  return critere.operateur == Operateur::Contient ? paires : ComplementSens(paires);
}

Paires RechercheAvanceeEN::EvalueSyllabes(const CritereSimpleRechercheAvancee& critere) const {
  const std::optional<std::uint64_t> attendu = DonneCleDeValeur(critere.critere, critere.resultatAttendu);
  if (!attendu) return {};
  // The index receives the comparison as a predicate, so the operator is applied to each syllable
  // count and not just to the expected one.
  const auto convient = [&](int nombre) {
    return Compare(nombre, critere.operateur, static_cast<std::int64_t>(*attendu));
  };
  Paires paires;
  for (const auto& mot : dicophono::DonneIndexPhonetiqueEN().ChercheSelonNbSyllabes(convient)) {
    AjoutePairePourSon(mot, critere.critere, paires);
  }
  return paires;
}

Paires RechercheAvanceeEN::EvalueRime(const CritereSimpleRechercheAvancee& critere) const {
  const Formes modeles = dico_.DonneMots(critere.resultatAttendu, kLarge | NePasDeMinusculiseSelonVedette);
  if (modeles.empty()) return {};
  // The first match serves as the model for the rhyme, and the numbers of all the matches are
  // handed to the search as homographs.
  const InfoFormeDico& modele = *modeles.front();
  std::vector<std::uint32_t> homographes;
  for (const PtrForme& forme : modeles) homographes.push_back(forme->DonneNoMot());
  Paires paires;
  for (const auto& mot : dicophono::DonneIndexPhonetiqueEN().ChercheRimes(
           modele.DonneNoMot(), modele.DonneForme(), critere.nombreCaracterePhonetiqueMinimal,
           critere.nombreFormesPourRichesseRimeMaximal, homographes)) {
    AjoutePairePourSon(mot, critere.critere, paires);
  }
  // The verb "light" is no rhyme for the noun.
  std::erase_if(paires, [&](const Paire& paire) {
    return CorrespondSelonOptions(DonneForme(paire.noForme)->DonneForme(), modele.DonneForme(), kLarge);
  });
  return paires;
}

// A key may gather several forms, each of which gets its own pair. The form number combines the
// key with the rank under it, and DonneForme splits it again.
void RechercheAvanceeEN::AjoutePairesPourNoForme(std::uint32_t noCle, Paires& paires) const {
  const std::span<const PtrForme> formes = dico_.DonneFormesPourNoCle(noCle);
  for (std::size_t i = 0; i < formes.size(); ++i)
    paires.push_back({formes[i]->DonneNoMot(), ComposeNoFormeRA(noCle, i)});
}

void RechercheAvanceeEN::AjoutePairePourSon(const dicophono::MotPhonetique& mot, Critere critere,
                                            Paires& paires) const {
  const std::uint32_t noForme = DonneNoFormeRA(mot.noMot, mot.phonetisation.graphie);
  // A sound whose spelling the dictionary lacks is dropped here, since a pair left at kMotEntier
  // would be turned into the headword by Execute.
  if (noForme == Paire::kMotEntier) return;
  const ChaineN son = dicophono::DonneConvertisseurPhonetiqueAPA()->DonneAPI(mot.phonetisation.phonetique);
  paires.push_back(
      {mot.noMot, noForme, Paire::kTousLesSens, PertinenceDuSon(mot), {{critere, son, 0, RimeEnAPI(mot.rime)}}});
}

// Gives each recorded sense that the list does not exclude. If word 12 has senses 0, 1 and 2 and
// the pair (12, 1) is excluded, 0 and 2 remain. The new pairs carry neither the values nor the
// relevance of the excluded ones, and a word without an entry in sensParMot_ does not appear.
Paires RechercheAvanceeEN::ComplementSens(const Paires& exclues) const {
  std::set<std::pair<std::uint32_t, std::uint8_t>> exclus;
  for (const Paire& paire : exclues) exclus.emplace(paire.noMot, paire.noSens);
  Paires paires;
  for (std::size_t rang = 0; rang < sensParMot_.Nombre(); ++rang) {
    const auto noMot = static_cast<std::uint32_t>(sensParMot_.DonneCle(rang));
    // Excluding all the senses of a word at once removes it before its senses are read.
    if (exclus.contains({noMot, Paire::kTousLesSens})) continue;
    for (const SensEtMarques& sens : LisSens(sensParMot_.DonneEnregistrement(rang))) {
      if (!exclus.contains({noMot, sens.noSens})) paires.push_back({noMot, Paire::kMotEntier, sens.noSens});
    }
  }
  return paires;
}

// An empty spelling stands for the headword.
std::uint32_t RechercheAvanceeEN::DonneNoFormeRA(std::uint32_t noMot, Vue graphie) const {
  const ChaineN voulue = graphie.empty() ? dico_.DonneMotPourNoMot(noMot) : ChaineN(graphie);
  const std::optional<std::uint32_t> noCle = dico_.DonneAutomate().NoPour(CleDeRecherche(voulue));
  if (!noCle) return Paire::kMotEntier;
  const std::span<const PtrForme> formes = dico_.DonneFormesPourNoCle(*noCle);
  for (std::size_t i = 0; i < formes.size(); ++i) {
    // Several words and spellings can share one key, so both the word number and the exact
    // spelling must agree. If none does, kMotEntier serves as "not found".
    if (formes[i]->DonneNoMot() == noMot && formes[i]->DonneForme() == voulue) return ComposeNoFormeRA(*noCle, i);
  }
  return Paire::kMotEntier;
}

const PtrForme& RechercheAvanceeEN::DonneForme(std::uint32_t noFormeRA) const {
  const std::uint32_t noCle = DonneNoFormeAutomate(noFormeRA);
  // Numbers can come from the index file, so both parts are checked before they are used. The key
  // is tested first, because the second test already looks up its forms.
  const bool connue = noCle < dico_.DonneAutomate().NombreDeFormes() &&
                      DonneIndiceEntree(noFormeRA) < dico_.DonneFormesPourNoCle(noCle).size();
  fichier_.Flux().Exige(connue, "it names a form that the dictionary lacks");
  return dico_.DonneFormesPourNoCle(noCle)[DonneIndiceEntree(noFormeRA)];
}

std::vector<RechercheAvanceeEN::SensEtMarques> RechercheAvanceeEN::LisSens(FluxEntree flux) {
  std::vector<SensEtMarques> liste(flux.LisCompte(2));
  // Braces evaluate their elements from left to right, which the stream relies on: the sense
  // number comes before its labels. Arguments of an ordinary call would have no such order.
  for (SensEtMarques& sens : liste) sens = {flux.Lis<std::uint8_t>(), LisListeMarques(flux)};
  return liste;
}

// For all the senses at once: the labels that they all have.
std::vector<Marque> RechercheAvanceeEN::DonneMarques(std::uint32_t noMot, std::uint8_t noSens) const {
  const std::optional<FluxEntree> flux = sensParMot_.Cherche(noMot);
  if (!flux) return {};
  std::optional<std::vector<Marque>> communes;
  for (const SensEtMarques& sens : LisSens(*flux)) {
    // An entry recorded for all the senses counts whichever sense is asked for, and asking for all
    // the senses takes in every entry.
    if (noSens != Paire::kTousLesSens && sens.noSens != Paire::kTousLesSens && sens.noSens != noSens) continue;
    // The first entry kept seeds the list and the later ones can only shorten it. If no entry is
    // kept, the answer is an empty list.
    if (!communes) communes = sens.marques;
    std::erase_if(*communes,
                  [&](Marque marque) { return std::count(sens.marques.begin(), sens.marques.end(), marque) == 0; });
  }
  return communes.value_or(std::vector<Marque>());
}

}  // namespace parlix::rdico
