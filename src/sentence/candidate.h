// CorrectionCandidate: one proposed change to a reading, or one finding on it, with its message and its weight.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "rules/engine/message.h"
#include "rules/engine/rule_type.h"
#include "sentence/generator_kind.h"
#include "sentence/node.h"

namespace parlix {

class CorrectionCandidate;
struct RegleCorrection;

// A ready message, or the function that builds it once the result is known. Converts from either.
struct MessageCandidat {
  MessageCandidat() = default;
  MessageCandidat(Message (*fonction)(const CorrectionCandidate&)) : constructeur(fonction) {}
  MessageCandidat(Message pret) : message(std::move(pret)) {}

  Message (*constructeur)(const CorrectionCandidate&) = nullptr;
  Message message;
};

// The cost of the choice made for one decision of a statistical generator, and the key of that decision.
struct PenaliteStatistique {
  float penalite = 0;
  float cle = 0;
};

enum class DrapeauCandidat : std::uint32_t {
  Aucun = 0,
  BlancApres = 0x1,         // the span takes the blank after the last node
  BlancAvant = 0x2,         // the span takes the blank before the first node
  SansCorrection = 0x4,     // an alert or a mark: it proposes no text
  NonSignale = 0x8,         // undone or deleted by a later correction: the result skips it
  AvecRemplacement = 0x10,  // its replacement is shown to the host: a typographic edit, or what an alert suggests
  SousChaine = 0x20,        // replaces only texteARemplacer inside the span
  SurTexteInitial = 0x40,   // a typographic finding on the text before any correction
  Recouvrante = 0x80,       // once applied, the corrections inside its span are no longer reported
  Suppression = 0x100,
  Insertion = 0x200,
  EspacementFusionne = 0x400,  // a spacing correction merged over a group of nodes
  MotRare = 0x800,             // a spelling correction of a word that exists
  PrefixeJoint = 0x1000,       // a spelling correction that joins a prefix to the next word
};

constexpr DrapeauCandidat operator|(DrapeauCandidat a, DrapeauCandidat b) {
  return static_cast<DrapeauCandidat>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// The nodes that the elements of a rule matched under one label.
struct GroupeNomme {
  ChaineN etiquette;
  ListeNoeuds noeuds;
};

class CorrectionCandidate {
 public:
  CorrectionCandidate() = default;

  // A typographic correction. With `sousChaine`, only `texteARemplacer` is replaced inside the span.
  CorrectionCandidate(const NoeudEN* premier, const NoeudEN* dernier, Vue texteARemplacer, Vue remplacement,
                      MessageCandidat message, GenreGenerateur genre, bool sousChaine);

  // A generator's correction; an empty `remplacement` deletes. For an insertion, see CalculeBornes.
  CorrectionCandidate(const NoeudEN* premier, const NoeudEN* dernier, Vue remplacement, MessageCandidat message,
                      GenreGenerateur genre, double poids, PenaliteStatistique penalite = {}, bool insertion = false,
                      DrapeauCandidat cote = DrapeauCandidat::Aucun);

  // A rule's correction. The engine sets the replacement, then calls CalculeBornes and HarmoniseApostrophe.
  CorrectionCandidate(const NoeudEN* premier, const NoeudEN* dernier, MessageCandidat message, GenreGenerateur genre,
                      double poids, const RegleCorrection* regle);

  // An alert or a mark over the nodes, without correction.
  CorrectionCandidate(const NoeudEN* premier, const NoeudEN* dernier, MessageCandidat message, GenreGenerateur genre,
                      const RegleCorrection* regle = nullptr);

  // Sets the span from the nodes and the side flags. An insertion goes after `de` when `a` is null, at the start of
  // `de` with BlancApres, and otherwise at the end of the node before `de`.
  void CalculeBornes(const NoeudEN* de, const NoeudEN* a, bool insertion);
  // Gives the replacement the apostrophe that the replaced text uses.
  void HarmoniseApostrophe(const NoeudEN* de, const NoeudEN* a);
  bool EstRepetitionDe(const CorrectionCandidate& autre) const;
  // It would respell a word that the document writes as code, or put it in the other number ("struct" into "strict",
  // "trait" into "traits"), where the writer names a term. An article or a comma beside it is still welcome.
  bool RecritUnTermeDeCode() const;
  // It would put in lower case a word that the document's prose writes as a name throughout: the rule that leaves the
  // names of common words is not the only one to lower a capital, and a name that one rule lowered in one place would
  // no longer be one when the corrected text is read again. Nor does it lower a word that the document writes as code:
  // "use Lit for components" beside `@astrojs/lit` names the library that the code calls, and "the Promises it
  // returns" beside `Promise` the objects of that class.
  bool BaisseUnNomDuDocument() const;
  // It would give capitals to a word in lower case that the document writes as code: "the url of the post" beside
  // `url` names the option, and "npm" opening a sentence names the command as the code calls it.
  bool ReleveUnTermeDeCode() const;
  // It would set in capitals, as an abbreviation, a word that a document with code writes in lower case again and
  // again in its prose ("a tarball url ... any url"): a field's way with the names of its keys and fields, not a
  // slip. Without code, a lowered abbreviation is a slip however often it comes ("watch tv"); a name lowered so ("on
  // linux") is still given its capital, and so is a word that the writer slips on once.
  bool ReleveUneMinusculeDuDocument() const;
  // It would join, split or hyphen otherwise a compound that the text around writes as written again ("the micro
  // environment" twice, "inter-racial" twice): the writer's own way with it, not a slip.
  bool RecritUnComposeDuTexte() const;
  // It would change only the case of a word of a heading that has no capital at all ("# gh pr checks"): the name of a
  // command, or its writer's style, in which no word is due a capital.
  bool RecasseUnTitreSansMajuscule() const;
  // "the verb shall replaces must", "give [sic] him": it would rewrite a word that the text names rather than uses,
  // after a noun of grammar, or one that an editor vouches for, or the word just after a named one, which the rule
  // read as the named word's neighbour.
  bool RecritUnMotCite() const;
  // One of the above: the text itself shows that its writer meant what is written.
  bool ContreditLeTexte() const {
    return RecritUnTermeDeCode() || BaisseUnNomDuDocument() || ReleveUnTermeDeCode() ||
           ReleveUneMinusculeDuDocument() || RecritUnComposeDuTexte() || RecasseUnTitreSansMajuscule() ||
           RecritUnMotCite();
  }

  bool ADrapeau(DrapeauCandidat drapeau) const { return (drapeaux_ & static_cast<std::uint32_t>(drapeau)) != 0; }
  void MetsDrapeau(DrapeauCandidat drapeau) { drapeaux_ |= static_cast<std::uint32_t>(drapeau); }
  void EnleveDrapeau(DrapeauCandidat drapeau) { drapeaux_ &= ~static_cast<std::uint32_t>(drapeau); }

  // For actions: `return c.Remplace(texte);` sets the replacement, and gives up when there is no text to put.
  bool Remplace(Vue texte);

  // ---- Labelled nodes; empty or null when the rule did not bind the label ----

  std::span<const NoeudEN* const> DonneGroupe(Vue etiquette) const;
  const NoeudEN* DonneNoeud(Vue etiquette = u"#") const;  // the first node of the group
  const NoeudEN* DonneDernierNoeud(Vue etiquette) const;
  ListeNoeuds& AjouteGroupe(Vue etiquette);  // the group, made when it is absent

  // ---- Around the span; null or empty when the node is missing ----

  const ChaineN& DonneMotPremierNoeud() const;
  const ChaineN& DonneMotDeuxiemeNoeud() const;
  const ChaineN& DonneMotDernierNoeud() const;
  const NoeudEN* DonneDeuxiemeNoeud() const { return Suivant(premier); }
  const NoeudEN* DonneTroisiemeNoeud() const { return Suivant(premier, 2); }
  const NoeudEN* DonneAvantDernierNoeud() const { return Precedent(dernier); }
  const NoeudEN* DonneDeuxiemeNoeudCorrige() const { return Suivant(premierCorrige); }
  const Hypothese* DonneHypothese() const { return premier ? premier->DonneHypothese() : nullptr; }
  ChaineN DonneTexteNoeuds() const;
  TypeRegle DonneCodeRegle() const;  // Desactivee without a rule
  bool EstRegleDeCode21() const;     // a rule on a regional word

  // ---- Messages ----

  Message DonneMessage() const;
  ChaineN MessageNePasConfondre() const;   // "Do not confuse ... with ..."; empty without premierCorrige
  ChaineN MessageContexteSuggere() const;  // "The context suggests ..."; empty without premierCorrige
  ChaineN DecrisMotPropose(bool avecArticle = false) const;
  ChaineN DecrisNoeuds(bool avecRole = false) const;
  ChaineN DecrisNoeudDiese(bool avecRole = false) const;  // falls back on DecrisNoeuds without the label "#"

  const NoeudEN* premier = nullptr;
  const NoeudEN* dernier = nullptr;  // null for an insertion after `premier`
  int debut = 0;                     // [debut, fin) in the text of the nodes' reading
  int fin = 0;
  ChaineN texteARemplacer;
  ChaineN remplacement;
  MessageCandidat message;
  double poids = 0;  // added to the score of the derived reading; negative for a penalty
  PenaliteStatistique penalite;
  GenreGenerateur genre = GenreGenerateur::Aucun;
  const RegleCorrection* regle = nullptr;
  std::vector<GroupeNomme> groupes;

  // The nodes of the replacement in the corrected reading, set by Hypothese::AjouteCorrections. A message that links
  // to the dictionary links to `premierCorrige`.
  const NoeudEN* premierCorrige = nullptr;
  const NoeudEN* dernierCorrige = nullptr;

  // Working values of the beam search.
  double meilleurScoreDerive = 0;
  bool prometteur = false;

 private:
  std::uint32_t drapeaux_ = 0;
};

// The nodes from `premier` to `dernier` as links, after "the expression " or "the contraction " with `avecArticle`.
ChaineN DecrisSuiteDeNoeuds(const NoeudEN* premier, const NoeudEN* dernier, bool avecArticle);

}  // namespace parlix
