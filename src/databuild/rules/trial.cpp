// Judges the example sentences of the rules.
#include "databuild/rules/trial.h"

#include <algorithm>

#include "analysis/analyser.h"
#include "analysis/evaluation.h"
#include "module/parlix_en.h"
#include "platform/core/preferences.h"
#include "platform/core/text/cut_text.h"
#include "rules/engine/rule_file.h"
#include "rules/engine/rule_generator.h"
#include "sentence/reading.h"
#include "settings/settings.h"

namespace parlix::databuild {
namespace {

// Typography would rewrite the apostrophes of every example.
constexpr Vues kExampleViews = {.langue = true, .typographie = false, .style = true};

std::string FullKey(const std::string& ending) {
  std::vector<std::string> keys;
  for (const Reglage* setting : ReglagesCourants().DonneReglagesAvecCle()) {
    if (("." + setting->DonneCle()).ends_with("." + ending)) keys.push_back(setting->DonneCle());
  }
  if (keys.size() != 1) throw RuleError("'" + ending + "' ends " + std::to_string(keys.size()) + " keys of settings");
  return keys.front();
}

// A break that the language models find hides those of the rules, so the rules are asked again.
void NoteBreakRules(AnalyseurEN& analyser, std::set<std::string>& finders) {
  if (analyser.DonneFaisceau().empty()) return;
  const Hypothese& best = *analyser.DonneFaisceau().front();
  EvaluationHypothese evaluation(best);
  GenEvalRegles(analyser).Evalue(evaluation, best.DonneNoeudsNonExclus());
  for (const CorrectionCandidate& candidate : evaluation.ruptures) finders.insert(candidate.regle->nom);
}

// One of the rule's findings, its suggestion put in the span's place, gives the text expected.
bool Suggests(const RuleTrial::Outcome& outcome, const RuleExample& example) {
  return std::any_of(outcome.findings.begin(), outcome.findings.end(), [&](const auto& found) {
    const auto& [paragraph, finding] = found;
    if (!finding.suggestion || finding.erreur->DonneOrigine() != example.rule) return false;
    return Vue(AppliqueCorrections(paragraph, {{finding.etendue, *finding.suggestion}})) == Vue(example.expected);
  });
}

}  // namespace

RuleTrial::RuleTrial(const RuleCompiler& compiler) {
  ParlixAbs& module = *DonneParlixEN();
  module.Initialise();
  module.PrechargeEnArrierePlan();
  MetsReglesCorrection(EcrisRegles(compiler.Rules()), compiler.Registry());
  module.ChargeDonnees();
  analyser_ = std::make_unique<AnalyseurEN>();
  analyser_->Prepare();
}

RuleTrial::~RuleTrial() {
  analyser_.reset();
  DechargeReglesCorrection();
}

RuleTrial::Outcome RuleTrial::Check(Vue text, Vues views, const Observer& observer, const TermesDeCode* document) {
  Outcome outcome;
  const auto afterSentence = [&](const ResAnalyseImpl&) {
    for (const auto& reading : analyser_->DonneHypotheses()) {
      if (const RegleCorrection* rule = reading->DonneCorrection().regle) outcome.proposers.insert(rule->nom);
    }
    NoteBreakRules(*analyser_, outcome.finders);
    if (observer) observer(*analyser_);
  };
  const TexteDecoupay cut(text);
  for (int number = 0; number < cut.DonneNbParagraphes(); ++number) {
    const ChaineN& paragraph = cut.DonneParagraphe(number);
    const std::vector<Constat> findings = RelisParagraphe(*analyser_, cut, number, views, afterSentence, document);
    outcome.corrected.AjouteFin(number > 0 ? u"\n" : u"").AjouteFin(AppliqueConstats(paragraph, findings));
    for (const Constat& finding : findings) {
      outcome.finders.emplace(finding.erreur->DonneOrigine());
      outcome.findings.emplace_back(paragraph, finding);
    }
  }
  return outcome;
}

std::vector<ChaineN> RuleTrial::WordsWhere(FonctionCondition condition, Vue text) {
  std::vector<ChaineN> words;
  Check(text, Vues{.typographie = false}, [&](const AnalyseurEN& analyser) {
    for (const NoeudEN* node : analyser.DonneHypotheseInitiale()->DonneNoeuds()) {
      if (condition(node)) words.push_back(node->DonneMot());
    }
  });
  return words;
}

std::string RuleTrial::Fault(const RuleExample& example) {
  using Kind = RuleExample::Kind;
  const std::string heading = example.place + ": " + example.rule + ": " + VersUtf8(example.text) + "\n    ";
  Outcome outcome;
  try {
    const ExampleDocument document(example.settings);
    const TemporarySettings settings(document.settings);
    outcome = Check(example.text, kExampleViews, {}, document.document ? &*document.document : nullptr);
  } catch (const std::exception& error) {
    return heading + error.what();
  }
  const bool proposed = outcome.proposers.contains(example.rule);
  const bool found = outcome.finders.contains(example.rule);
  std::string fault;
  if (example.kind == Kind::kFixes && !proposed) {
    fault = "the rule proposed nothing";
  } else if ((example.kind == Kind::kFixes || example.kind == Kind::kLeaves) && outcome.corrected != example.expected) {
    fault = "came out as: " + VersUtf8(outcome.corrected);
  } else if ((example.kind == Kind::kFlags || example.kind == Kind::kSuggests) && !found) {
    fault = "the rule raised no finding";
  } else if (example.kind == Kind::kSuggests && outcome.corrected != example.text) {
    fault = "came out as: " + VersUtf8(outcome.corrected);
  } else if (example.kind == Kind::kSuggests && !Suggests(outcome, example)) {
    fault = "the rule suggested no such text";
  } else if (example.kind == Kind::kLeaves && found) {
    fault = "the rule raised a finding";
  } else {
    return {};
  }
  for (const auto& [paragraph, finding] : outcome.findings) fault += "\n      " + Describe(paragraph, finding);
  return heading + fault;
}

std::string Describe(Vue paragraph, const Constat& finding) {
  const Vue text = SousVue(paragraph, finding.etendue.debut, finding.etendue.Longueur());
  const ChaineN change = finding.remplacement ? Formate(u" -> \"%s\"", *finding.remplacement)
                         : finding.suggestion ? Formate(u" (perhaps \"%s\")", *finding.suggestion)
                                              : ChaineN();
  return VersUtf8(Formate(u"\"%s\"%s  ", text, change)) + std::string(finding.erreur->DonneIdentificateur()) + "  [" +
         std::string(finding.erreur->DonneOrigine()) + "]";
}

ExampleDocument::ExampleDocument(const std::vector<std::string>& assignments) {
  constexpr std::string_view kHeadings = "headings=";
  for (const std::string& assignment : assignments) {
    if (!assignment.starts_with(kHeadings)) {
      settings.push_back(assignment);
      continue;
    }
    const std::string_view style = std::string_view(assignment).substr(kHeadings.size());
    if (style != "title-case" && style != "sentence-case") {
      throw RuleError("headings are in title-case or sentence-case, not '" + std::string(style) + "'");
    }
    document.emplace(std::vector<ChaineN>{}, std::vector<ChaineN>{}, std::vector<ChaineN>{},
                     style == "title-case" ? CasseDesTitres::Titre : CasseDesTitres::Phrase);
  }
}

TemporarySettings::TemporarySettings(const std::vector<std::string>& assignments)
    : saved_(ReglagesCourants().Serialise()) {
  Reglages::Affectations changes;
  for (const std::string& assignment : assignments) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos) throw RuleError("a setting is KEY=VALUE, not '" + assignment + "'");
    changes.emplace_back(FullKey(assignment.substr(0, equals)), assignment.substr(equals + 1));
  }
  ReglagesCourants().Deserialise(changes);
}

TemporarySettings::~TemporarySettings() { ReglagesCourants().Deserialise(saved_); }

}  // namespace parlix::databuild
