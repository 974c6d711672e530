// The tables of the error codes, of their subjects and of the typographic sub-kinds, in the order of the enumerations.
#include "analysis/results/error_table.h"

#include <iterator>

namespace parlix {
namespace {

using enum ClasseCorrection;
using enum DrapeauCodeErreur;
using enum SortePanneau;
using enum SousTypeTypo;
using enum SujetErreur;

// clang-format off
constexpr InfoCodeErreurEN kInfosCodesErreurEN[] = {
    {"EN_InvalideBref", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_DebutModuleLinguistique", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_Spelling", 2001, SB_Spelling, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_SpellingAjoutDico", 2352, SB_Spelling, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Diacritics", 2139, SB_Diacritics, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Ligature", 2140, SB_Ligature, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Contraction", 2300, SB_Contraction, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_UnnecessaryApostrophe", 2298, SB_UnnecessaryApos, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Abbreviation", 2318, SB_Abbreviation, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_NonAbbreviatedForm", 2471, SB_NonAbbreviated, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_NonContractedForm", 2353, SB_NonContracted, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Apostrophe", 2507, SB_Apostrophe, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_Spacing", 2517, SB_Spacing, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_BritishSpellingOxford", 2358, SB_BritishSpelling, Langue, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_BritishSpelling", 2355, SB_BritishSpelling, Langue, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_CanadianSpelling", 2356, SB_CanadianSpelling, Langue, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_AmericanSpelling", 2357, SB_AmericanSpelling, Langue, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Program", 2359, SB_Program, Langue, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_IrregVerb", 2003, SB_IrregVerb, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Hung", 2302, SB_Hung, Aucun, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_PluralFormation", 2264, SB_PluralFormation, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Capitalization", 2138, SB_Capitalization, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Anymore", 2320, SB_Anymore, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Hyphen", 2166, SB_Hyphen, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_MissingHyphen", 2141, SB_MissingHyphen, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_MissingHyphens", 2472, SB_MissingHyphens, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_UnnecessaryHyphen", 2142, SB_UnnecessaryHyphen, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Compound", 2143, SB_Spacing, Aucun, Soudure, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_ClosedCompound", 2144, SB_SingleWord, Aucun, Soudure, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_OpenCompound", 2145, SB_TwoWords, Aucun, Soudure, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_OneWord", 2262, SB_SingleWord, Aucun, Soudure, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Homophone", 2002, SB_Homophone, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_OfOff", 2179, SB_OfOff, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ToTooTwo", 2178, SB_ToTooTwo, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ThanThat", 2484, SB_ThanThat, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ThanThen", 2180, SB_ThanThen, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_BesideBesides", 2365, SB_BesideBesides, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_NearHomophone", 2161, SB_NearHomophone, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WearWere", 2487, SB_WearWere, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WereWeAreWhere", 2307, SB_WereWeAreWhere, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WhosWhose", 2354, SB_WhosWhose, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_YourYouAre", 2221, SB_YourYouAre, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_EveryDay", 2228, SB_EveryDay, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_SometimeSometimes", 2244, SB_SometimeSometimes, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MaybeMayBe", 2260, SB_MaybeMayBe, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_TheirThereTheyAre", 2220, SB_TheirThereTheyAre, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ItsItIs", 2316, SB_ItsItIs, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ItsIt", 2317, SB_ItsIt, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_LetsLets", 2315, SB_LetsLets, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AWhile", 2267, SB_AWhile, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_EmigrateImmigrate", 2533, SB_EmigrateImmigrate, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_EmigrantImmigrant", 2534, SB_EmigrantImmigrant, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_EmigrationImmigration", 2535, SB_EmigrationImmigration, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Flout", 2537, SB_Flout, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Inconsistency", 2323, SB_Inconsistency, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_Idiom", 2016, SB_Expression, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_WordChoice", 2162, SB_WordChoice, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AmountNumber", 2256, SB_AmountNumber, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_HowWhat", 2257, SB_HowWhat, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_DoGo", 2255, SB_DoGo, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_GoodRight", 2373, SB_GoodRight, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_BadWrong", 2374, SB_BadWrong, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_EgIe", 2536, SB_EgIe, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_EverNever", 2488, SB_EverNever, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_IllSick", 2208, SB_IllSick, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_JamMarmalade", 2239, SB_JamMarmalade, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_LearnTeach", 2195, SB_LearnTeach, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_LieLay", 2368, SB_LieLay, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_RiseRaise", 2367, SB_RiseRaise, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_SoSuch", 2196, SB_SoSuch, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_EspeciallySpecially", 2222, SB_EspeciallySpecially, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_StillYet", 2212, SB_StillYet, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_TellSay", 2213, SB_TellSay, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AsLike", 2199, SB_AsLike, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_DoMake", 2209, SB_DoMake, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_NeverEver", 2211, SB_NeverEver, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WouldBetter", 2200, SB_WouldBetter, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_OnceTwice", 2204, SB_OnceTwice, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Agree", 2205, SB_Agree, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AlwaysNever", 2210, SB_AlwaysNever, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_LightVerbs", 2225, SB_LightVerbs, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Dress", 2227, SB_Dress, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_OrNor", 2242, SB_OrNor, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WrongVerb", 2247, SB_WrongVerb, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AdjIntensifier", 2249, SB_AdjIntensifier, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_BeforeAgo", 2372, SB_BeforeAgo, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_FewerLess", 2468, SB_FewerLess, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_TurnShoot", 2531, SB_TurnShoot, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WhenWhere", 2469, SB_WhenWhere, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Further", 2491, SB_Further, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Furthest", 2492, SB_Furthest, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Make", 2494, SB_Make, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Ms", 2502, SB_Ms, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_FalseFriend", 2269, SB_FalseFriend, Confusions, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_FalseFriendMax", 2271, SB_FalseFriend, Confusions, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_Meaning", 2169, SB_Meaning, Aucun, Texte, HorsContexte | Orthographe | GraphieCorrigee, CM_Invalid},
    {"EN_Date", 2184, SB_Date, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Weekday", 2183, SB_Date, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_TimeOfDay", 2380, SB_TimeOfDay, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_GeographicCoordinates", 2539, SB_GeoCoord, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_UnknownAdj", 2004, SB_UnknownWord, Aucun, Aucune, HorsContexte | Orthographe | NomOuAdjInconnu, CM_Invalid},
    {"EN_UnknownAdv", 2005, SB_UnknownWord, Aucun, Aucune, HorsContexte | Orthographe, CM_Invalid},
    {"EN_UnknownNoun", 2006, SB_UnknownWord, Aucun, Aucune, HorsContexte | Orthographe | NomOuAdjInconnu, CM_Invalid},
    {"EN_UnknownNP", 2007, SB_UnknownNP, Majuscules, Aucune, HorsContexte | Orthographe, CM_Invalid},
    {"EN_UnknownVerb", 2008, SB_UnknownWord, Aucun, Aucune, HorsContexte | Orthographe, CM_Invalid},
    {"EN_UnknownWord", 2009, SB_UnknownWord, Aucun, Aucune, HorsContexte | Orthographe, CM_Invalid},
    {"EN_WordFormation", 2253, SB_WrongWordFormation, Aucun, Aucune, HorsContexte | Orthographe, CM_Invalid},
    {"EN_IdentificateurPresumay", 2504, SB_UnknownWord, General, Aucune, HorsContexte | Orthographe, CM_Invalid},
    {"EN_Number", 2186, SB_Number, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_NumeralOrWord", 2490, SB_NumeralOrWord, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_Numeral", 2475, SB_Numeral, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_RomanNumeral", 2476, SB_RomanNumeral, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ArabicNumeral", 2477, SB_ArabicNumeral, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_BillionMilliard", 2478, SB_BillionMilliard, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_TrillionBillion", 2479, SB_TrillionBillion, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_QuintillionTrillion", 2480, SB_QuintillionTrillion, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_A_vs_An", 2156, SB_A_An, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AgreementDetNoun", 2181, SB_AgreementDetNoun, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Plural", 2182, SB_Plural, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Singular", 2246, SB_Singular, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_SportSports", 2245, SB_SportSports, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryPlural", 2453, SB_UnnecessaryPlural, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PairOf", 2493, SB_PairOf, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PeoplePeoples", 2538, SB_PeoplePeoples, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Plural_Adj", 2187, SB_Singular, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AgreementSubjVerb", 2185, SB_AgreementSubjVerb, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Possessive", 2137, SB_Possessive, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PossessiveForm", 2171, SB_PossessiveForm, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PlurNotPossessive", 2172, SB_Plural, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_BaseNotPossessive", 2173, SB_BaseForm, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ThirdPersonSingNotPossessive", 2174, SB_ThirdPersonSing, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PossessiveDeterminer", 2254, SB_PossessiveDeterminer, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_OfUsage", 2470, SB_OfUsage, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_BaseForm", 2160, SB_BaseForm, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Gerund", 2158, SB_Gerund, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ToInfinitive", 2159, SB_ToInfinitive, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_IngForm", 2452, SB_IngForm, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_VerbForm", 2155, SB_VerbForm, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ProgressiveForm", 2202, SB_ProgressiveForm, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PassiveAuxBe", 2454, SB_PassiveAuxBe, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PresentParticiple", 2455, SB_PresentParticiple, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PerfectAux", 2456, SB_PerfectAux, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ProgAux", 2457, SB_ProgAux, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ToParticle", 2458, SB_ToParticle, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_BareInfinitive", 2459, SB_BareInf, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PrepConstr", 2207, SB_PrepConstr, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PastParticiple", 2321, SB_PastParticiple, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PastTense", 2206, SB_PastTense, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PresentPerfect", 2214, SB_PresPerf, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Present", 2223, SB_Present, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ToFoundToFind", 2301, SB_ToFind, Aucun, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_Subjunctive", 2259, SB_Subjunctive, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_LowerCase", 2146, SB_LowerCase, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UpperCase", 2147, SB_UpperCase, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Superlative", 2250, SB_Superlative, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Comparative", 2251, SB_Comparative, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Positive", 2263, SB_BaseForm, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingPrep", 2012, SB_MissingPrep, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryPrep", 2015, SB_UnnecessaryPrep, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WrongPrep", 2010, SB_WrongPrep, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ForSince", 2482, SB_ForSince, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AmongBetween", 2532, SB_AmongBetween, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingArticle", 2014, SB_MissingArticle, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryArticle", 2013, SB_UnnecessaryArticle, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WrongArticle", 2011, SB_WrongArticle, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Most", 2240, SB_Most, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryPossessiveDeterminer", 2404, SB_UnnecessaryDeterminer, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryDeterminer", 2505, SB_UnnecessaryDeterminer, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ComparativeReduplication", 2203, SB_CompReduplication, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryAdjective", 2234, SB_UnnecessaryAdj, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Own", 2540, SB_Agreement, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryAdverb", 2248, SB_UnnecessaryAdv, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_DoubleNegatives", 2500, SB_DoubleNegatives, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingConj", 2190, SB_MissingConj, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnecessaryConj", 2364, SB_UnnecessaryConj, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WrongConj", 2194, SB_WrongConj, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_As_As", 2168, SB_As_As, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingPronoun", 2236, SB_MissingPronoun, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_RedundantPronoun", 2193, SB_RedundantPronoun, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryPronoun", 2235, SB_UnnecessaryPronoun, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WhoWhom", 2230, SB_WhoWhom, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WhoThat", 2229, SB_WhoThat, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WhoWhich", 2231, SB_WhoWhich, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ThatWhich", 2232, SB_ThatWhich, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_WhichWhose", 2530, SB_WhichWhose, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_OtherOthers", 2362, SB_OtherOthers, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryNoun", 2319, SB_UnnecessaryNoun, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingComplement", 2170, SB_MissingComplement, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingVerb", 2218, SB_MissingVerb, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Negation", 2241, SB_Negation, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AuxPosition", 2450, SB_AuxPosition, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryInversion", 2506, SB_UnnecessaryInversion, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingAux", 2451, SB_MissingAux, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryAux", 2191, SB_UnnecessaryAux, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_ParticuleManquante", 2473, SB_ParticuleManquante, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PlacementParticule", 2474, SB_PlacementParticule, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_BetweenAnd", 2481, SB_BetweenAnd, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategAdj", 2226, SB_Adj, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategAdjPays", 2513, SB_Adj, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategAdverb", 2164, SB_Adverb, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategArticle", 2311, SB_Article, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategCard", 2501, SB_Cardinal, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategConjCoord", 2366, SB_ConjCoord, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategDeterPoss", 2252, SB_DeterPoss, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategNoun", 2175, SB_Noun, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategPP", 2165, SB_PastParticiple, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategPrep", 2177, SB_Preposition, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CategVerb", 2268, SB_Verb, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Ordinal", 2313, SB_Ordinal, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PronounCase", 2272, SB_PronounCase, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PossessivePronoun", 2215, SB_PossessivePronoun, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_PersonalPronoun", 2216, SB_PersonalPronoun, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_NoNot", 2261, SB_NoNot, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_NotOnlyButAlso", 2485, SB_NotOnlyButAlso, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_WordOrder", 2197, SB_WordOrder, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_AdvPosition", 2201, SB_AdvPosition, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_Repetition", 2258, SB_Repetition, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingSubject", 2486, SB_MissingSubject, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingWord", 2503, SB_MissingWord, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_CurrencyRepetition", 2527, SB_CoordAmount, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnitRepetition", 2528, SB_Range, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnitRepetitionDimensions", 2529, SB_Dimensions, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryWord", 2511, SB_UnnecessaryWord, Aucun, Texte, SansDrapeau, CM_Invalid},
    {"EN_LeadingQuestion", 2314, SB_LeadingQuestion, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_AvoidCommaSplice", 2322, SB_AvoidCommaSplice, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_RunOnSentence", 2363, SB_RunOnSentence, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_QuestionTag", 2370, SB_QuestionTag, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_VirguleSuperflue", 2233, SB_VirgSuperflue, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_VirguleSuperflueSuchAs", 2516, SB_VirgSuperflue, Ponctuation, Texte, HorsContexte, CM_Invalid},
    {"EN_VirguleSerielleSuperflue", 2360, SB_VirgSerieSuperflue, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_VirguleManquante", 2243, SB_VirgManquante, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_VirguleManquanteAvantAnnee", 2514, SB_VirgManquante, Ponctuation, Texte, Typographique, CM_CommaBeforeYear},
    {"EN_VirguleManquanteApresAnnee", 2512, SB_VirgManquante, Ponctuation, Texte, Typographique, CM_CommaAfterYear},
    {"EN_VirguleManquanteApresJour", 2515, SB_VirgManquante, Ponctuation, Texte, Typographique, CM_CommaAfterDay},
    {"EN_VirguleSerielleManquante", 2361, SB_VirgSerieManquante, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_CommaPosition", 2308, SB_CommaPosition, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_QuotationMarks", 2305, SB_Quotes, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_Salutation", 2291, SB_Salutation, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_Closing", 2310, SB_Closing, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_Enclosures", 2376, SB_Enclosures, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_EndPunctuation", 2304, SB_EndPunctuation, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_UnnecessaryPeriod", 2309, SB_Period, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingColonAttnLine", 2375, SB_AttnLine, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingColonCCLine", 2377, SB_CCLine, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_MissingColonPSLine", 2378, SB_PSLine, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_MultiplePunct", 2405, SB_MultiplePunct, Aucun, Aucune, HorsContexte, CM_Invalid},
    {"EN_EndPunctuationPosition", 2495, SB_PositionEN, Ponctuation, Texte, SansDrapeau, CM_Invalid},
    {"EN_EmptyParentheses", 2489, SB_EmptyParenth, Aucun, Aucune, HorsContexte, CM_Invalid},
    {"EN_CurlyBracket", 2496, SB_CurlyBracket, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_AngleBracket", 2497, SB_AngleBracket, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_SquareBracket", 2498, SB_SquareBracket, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_Parenthesis", 2499, SB_Parenthesis, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_FinModuleLinguistique", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_DebutModuleStyle", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_DebutModuleStyleLexique", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_Redundancy", 2238, SB_Redundancy, Confusions, Aucune, SansDrapeau, CM_Invalid},
    {"EN_RedundancyCliche", 2383, SB_RedundantCliche, Confusions, Aucune, SansDrapeau, CM_Invalid},
    {"EN_RedundancyMinor", 2382, SB_Redundancy, Confusions, Aucune, SansDrapeau, CM_Invalid},
    {"EN_RegionCanada", 2266, SB_RegionCanada, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionCanadaSem", 2324, SB_RegionCanada, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionUS", 2306, SB_RegionUS, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionUSSem", 2325, SB_RegionUS, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionNorthAmerica", 2274, SB_RegionNorthAmerica, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionNorthAmericaSem", 2326, SB_RegionNorthAmerica, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionUK", 2280, SB_RegionUK, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionUKSem", 2327, SB_RegionUK, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionScotland", 2279, SB_RegionScotland, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionScotlandSem", 2328, SB_RegionScotland, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionIreland", 2273, SB_RegionIreland, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionIrelandSem", 2329, SB_RegionIreland, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionAustralia", 2299, SB_RegionAustralia, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionAustraliaSem", 2330, SB_RegionAustralia, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionNewZealand", 2276, SB_RegionNewZealand, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionNewZealandSem", 2331, SB_RegionNewZealand, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionSouthAfrica", 2278, SB_RegionSouthAfrica, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionSouthAfricaSem", 2332, SB_RegionSouthAfrica, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionNonUS", 2270, SB_RegionNonUS, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionNonUSSem", 2333, SB_RegionNonUS, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionNonNA", 2275, SB_RegionNonNA, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionNonNASem", 2334, SB_RegionNonNA, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionRegional", 2277, SB_RegionRegional, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegionRegionalSem", 2335, SB_RegionRegional, Langue, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterArchaic", 2281, SB_RegisterArchaic, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterArchaicSem", 2336, SB_RegisterArchaic, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterOldFashioned", 2282, SB_RegisterOldFashioned, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterOldFashionedSem", 2337, SB_RegisterOldFashioned, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterFormal", 2284, SB_RegisterFormal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterFormalSem", 2339, SB_RegisterFormal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterChildTalk", 2285, SB_RegisterChildTalk, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterChildTalkSem", 2340, SB_RegisterChildTalk, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterInformal", 2287, SB_RegisterInformal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterInformalSem", 2342, SB_RegisterInformal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterJoking", 2288, SB_RegisterInformal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterJokingSem", 2343, SB_RegisterInformal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterNonStandard", 2289, SB_RegisterNonStandard, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterNonStandardSem", 2344, SB_RegisterNonStandard, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterSlang", 2290, SB_RegisterSlang, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_RegisterSlangSem", 2345, SB_RegisterSlang, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveVulgar", 2292, SB_OffensiveVulgar, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveVulgarSem", 2346, SB_OffensiveVulgar, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveTaboo", 2293, SB_OffensiveTaboo, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveTabooSem", 2347, SB_OffensiveTaboo, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveInformal", 2294, SB_OffensiveInformal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveInformalSem", 2348, SB_OffensiveInformal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveSlur", 2295, SB_OffensiveSlur, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveSlurSem", 2349, SB_OffensiveSlur, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveFormal", 2296, SB_OffensiveFormal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveFormalSem", 2350, SB_OffensiveFormal, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveNotPolite", 2297, SB_OffensiveNotPolite, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_OffensiveNotPoliteSem", 2351, SB_OffensiveNotPolite, Niveaux, Aucune, HorsContexte | AlerteDUsage, CM_Invalid},
    {"EN_FinModuleStyleLexique", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_RepetitionStyle", 2371, SB_Repetition, Aucun, Aucune, AlerteDUsage, CM_Invalid},
    {"EN_FinModuleStyle", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_DebutModuleConventions", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_CurrencyPosition", 2134, SB_PositionEN, Aucun, Texte, HorsContexte, CM_CurrencyPosition},
    {"EN_TimeFormat", 2381, SB_TimeFormat, Formats, Texte, HorsContexte, CM_TimeFormat},
    {"EN_NumberTriadSep", 2406, SB_TriadSep, Formats, Texte, Typographique, CM_NumberFormat},
    {"EN_NumberDecimalSep", 2407, SB_DecimalSep, Formats, Texte, Typographique, CM_NumberFormat},
    {"EN_NumberMissingSpaceSettings", 2408, SB_MissingSpace, Formats, Soudure, Typographique, CM_NumberFormat},
    {"EN_NumberUnecessarySpaceSettings", 2409, SB_UnnecessarySpace, Formats, Soudure, Typographique, CM_NumberFormat},
    {"EN_NumberBreakNonbreakSettings", 2410, SB_BreakNonbreakSpace, Formats, Soudure, Typographique, CM_NumberFormat},
    {"EN_NumberBreakSpace", 2411, SB_Break, Formats, Soudure, Typographique, CM_NumberFormat},
    {"EN_NumberNonbreakSpace", 2412, SB_Nonbreak, Formats, Soudure, Typographique, CM_NumberFormat},
    {"EN_NumberFineSpace", 2413, SB_FineSpace, Formats, Soudure, Typographique, CM_NumberFormat},
    {"EN_AddressOrder", 2390, SB_AddressFormat, Formats, Texte, HorsContexte, CM_AddressFormat},
    {"EN_SeparatorUnitNumberComma", 2386, SB_VirgManquante, Formats, Texte, HorsContexte, CM_AddressFormat},
    {"EN_SeparatorUnitNumberDash", 2460, SB_Dash, Formats, Texte, HorsContexte, CM_AddressFormat},
    {"EN_SeparatorBuildingNumber", 2387, SB_AddressFormat, Formats, Texte, HorsContexte, CM_AddressFormat},
    {"EN_CommaProvince", 2518, SB_Comma, Formats, Texte, HorsContexte, CM_AddressFormat},
    {"EN_UnnecessaryCommaBetweenNrAndStreet", 2384, SB_VirgSuperflue, Formats, Texte, Typographique, CM_CommaBuildingNr},
    {"EN_UnnecessaryCommaBetweenStreetAndCity", 2388, SB_VirgSuperflue, Formats, Texte, Typographique, CM_CommaStreetCity},
    {"EN_MissingCommaBetweenStreetAndCity", 2389, SB_VirgManquante, Formats, Texte, Typographique, CM_CommaStreetCity},
    {"EN_SpacingPostCode", 2385, SB_Spacing, Formats, Espace, HorsContexte, CM_SpacingPostCode},
    {"EN_NonBreakingSpaceInTelNum", 2391, SB_Nonbreak, Formats, Texte, HorsContexte, CM_TelNumber},
    {"EN_Decade", 2508, SB_Decade, Formats, Aucune, HorsContexte, CM_Decade},
    {"EN_ApostrDecade", 2509, SB_Decade, Formats, Aucune, HorsContexte, CM_Decade},
    {"EN_Primes", 2519, SB_Primes, Formats, Texte, Typographique, CM_Prime},
    {"EN_MultiplicationSymbol", 2520, SB_MultSymbol, Formats, Texte, Typographique, CM_Multiplication},
    {"EN_FinModuleConventions", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_DebutModuleTypographie", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_NestedParenthesisToSquareBracketSettings", 2114, SB_SquareBracket, Typographie, Texte, Typographique, CM_NestedParentheses},
    {"EN_NestedParenthesisToDashSettings", 2115, SB_Dash, Typographie, Texte, Typographique, CM_NestedParentheses},
    {"EN_DashNeeded", 2095, SB_Dash, Typographie, Texte, Typographique, CM_DashNeeded},
    {"EN_EnDashNeededSpan", 2421, SB_EnDash, Typographie, Texte, Typographique, CM_DashNeededSpan},
    {"EN_EmDashNeededSpan", 2463, SB_EmDash, Typographie, Texte, Typographique, CM_DashNeededSpan},
    {"EN_EnDashNeededList", 2414, SB_EnDash, Typographie, Texte, Typographique, CM_DashNeededList},
    {"EN_EmDashNeededList", 2464, SB_EmDash, Typographie, Texte, Typographique, CM_DashNeededList},
    {"EN_EnDashNeededParenthExpr", 2416, SB_EnDash, Typographie, Texte, Typographique, CM_DashNeededParenthExpr},
    {"EN_EmDashNeededParenthExpr", 2465, SB_EmDash, Typographie, Texte, Typographique, CM_DashNeededParenthExpr},
    {"EN_EnDashNeededBreak", 2417, SB_EnDash, Typographie, Texte, Typographique, CM_DashNeededBreak},
    {"EN_EmDashNeededBreak", 2466, SB_EmDash, Typographie, Texte, Typographique, CM_DashNeededBreak},
    {"EN_EnDashNeededAuthor", 2420, SB_EnDash, Typographie, Texte, Typographique, CM_DashNeededAuthor},
    {"EN_EmDashNeededAuthor", 2467, SB_EmDash, Typographie, Texte, Typographique, CM_DashNeededAuthor},
    {"EN_WrongQuotesSettings", 2094, SB_Quotes, Typographie, Texte, Typographique, CM_WrongQuotes},
    {"EN_WrongQuotes", 2510, SB_Quotes, Typographie, Texte, Typographique, CM_WrongQuotes},
    {"EN_CurvedQuotes", 2462, SB_CurvedQuotes, Typographie, Texte, Typographique, CM_CurvedQuotes},
    {"EN_QuotesWithinQuotes", 2483, SB_Quotes, Typographie, Texte, Typographique, CM_WrongQuotes},
    {"EN_CurlyApostrophe", 2093, SB_CurlyApostrophe, Typographie, Texte, Typographique, CM_CurlyApostrophe},
    {"EN_EllipsisSettings", 2131, SB_Ellipsis, Typographie, Texte, Typographique, CM_Ellipsis},
    {"EN_DebutModuleEspaces", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_UnnecessarySpaceSettings", 2021, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_UnnecessarySpace},
    {"EN_PunctMissingSpaceSettings", 2081, SB_MissingSpace, Espacements, Espace, Typographique, CM_PunctSpaceNeeded},
    {"EN_PunctUnnecessarySpace", 2020, SB_UnnecessarySpace, Aucun, Espace, Typographique, CM_PunctSpaceNeeded},
    {"EN_PunctUnnecessarySpaceSettings", 2024, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_PunctSpaceNeeded},
    {"EN_PunctBreakNonbreakSpaceSettings", 2082, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_PunctSpaceNeeded},
    {"EN_PunctBreakSpace", 2083, SB_Break, Espacements, TypeEspace, Typographique, CM_PunctSpaceNeeded},
    {"EN_PunctNonbreakSpace", 2084, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_PunctSpaceNeeded},
    {"EN_PunctFineSpace", 2085, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_PunctSpaceNeeded},
    {"EN_PunctMissingSpaceRightSettings", 2022, SB_MissingSpace, Espacements, Espace, Typographique, CM_PunctSpaceNeededRight},
    {"EN_PunctUnnecessarySpaceRightSettings", 2023, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_PunctSpaceNeededRight},
    {"EN_PunctBreakNonbreakSpaceRightSettings", 2077, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_PunctSpaceNeededRight},
    {"EN_PunctBreakSpaceRight", 2078, SB_Break, Espacements, TypeEspace, Typographique, CM_PunctSpaceNeededRight},
    {"EN_PunctNonbreakSpaceRight", 2079, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_PunctSpaceNeededRight},
    {"EN_PunctFineSpaceRight", 2080, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_PunctSpaceNeededRight},
    {"EN_PairMissingSpaceSettings", 2087, SB_MissingSpace, Espacements, Espace, EspaceDePaire | Typographique, CM_PairSpaceNeeded},
    {"EN_PairUnnecessarySpace", 2019, SB_UnnecessarySpace, Aucun, Espace, EspaceDePaire | Typographique, CM_PairSpaceNeeded},
    {"EN_PairUnnecessarySpaceSettings", 2086, SB_UnnecessarySpace, Espacements, Espace, EspaceDePaire | Typographique, CM_PairSpaceNeeded},
    {"EN_PairBreakNonbreakSpaceSettings", 2088, SB_BreakNonbreakSpace, Espacements, TypeEspace, EspaceDePaire | Typographique, CM_PairSpaceNeeded},
    {"EN_PairBreakSpace", 2089, SB_Break, Espacements, TypeEspace, EspaceDePaire | Typographique, CM_PairSpaceNeeded},
    {"EN_PairNonbreakSpace", 2090, SB_Nonbreak, Espacements, TypeEspace, EspaceDePaire | Typographique, CM_PairSpaceNeeded},
    {"EN_PairFineSpace", 2091, SB_FineSpace, Espacements, TypeEspace, EspaceDePaire | Typographique, CM_PairSpaceNeeded},
    {"EN_DashListMissingSpaceSettings", 2422, SB_MissingSpace, Typographie, Espace, Typographique, CM_SpaceDashList},
    {"EN_DashListUnnecessarySpace", 2423, SB_UnnecessarySpace, Aucun, Espace, Typographique, CM_SpaceDashList},
    {"EN_DashListUnnecessarySpaceSettings", 2424, SB_UnnecessarySpace, Typographie, Espace, Typographique, CM_SpaceDashList},
    {"EN_DashListBreakNonbreakSpaceSettings", 2425, SB_BreakNonbreakSpace, Typographie, TypeEspace, Typographique, CM_SpaceDashList},
    {"EN_DashListBreakSpace", 2426, SB_Break, Typographie, TypeEspace, Typographique, CM_SpaceDashList},
    {"EN_DashListNonbreakSpace", 2427, SB_Nonbreak, Typographie, TypeEspace, Typographique, CM_SpaceDashList},
    {"EN_DashListFineSpace", 2428, SB_FineSpace, Typographie, TypeEspace, Typographique, CM_SpaceDashList},
    {"EN_DashParenthExprMissingSpaceSettings", 2429, SB_MissingSpace, Typographie, Espace, Typographique, CM_SpaceDashParenthExpr},
    {"EN_DashParenthExprUnnecessarySpace", 2430, SB_UnnecessarySpace, Aucun, Espace, Typographique, CM_SpaceDashParenthExpr},
    {"EN_DashParenthExprUnnecessarySpaceSettings", 2431, SB_UnnecessarySpace, Typographie, Espace, Typographique, CM_SpaceDashParenthExpr},
    {"EN_DashParenthExprBreakNonbreakSpaceSettings", 2432, SB_BreakNonbreakSpace, Typographie, TypeEspace, Typographique, CM_SpaceDashParenthExpr},
    {"EN_DashParenthExprBreakSpace", 2433, SB_Break, Typographie, TypeEspace, Typographique, CM_SpaceDashParenthExpr},
    {"EN_DashParenthExprNonbreakSpace", 2434, SB_Nonbreak, Typographie, TypeEspace, Typographique, CM_SpaceDashParenthExpr},
    {"EN_DashParenthExprFineSpace", 2435, SB_FineSpace, Typographie, TypeEspace, Typographique, CM_SpaceDashParenthExpr},
    {"EN_DashBreakMissingSpaceSettings", 2436, SB_MissingSpace, Typographie, Espace, Typographique, CM_SpaceDashBreak},
    {"EN_DashBreakUnnecessarySpace", 2437, SB_UnnecessarySpace, Aucun, Espace, Typographique, CM_SpaceDashBreak},
    {"EN_DashBreakUnnecessarySpaceSettings", 2438, SB_UnnecessarySpace, Typographie, Espace, Typographique, CM_SpaceDashBreak},
    {"EN_DashBreakBreakNonbreakSpaceSettings", 2439, SB_BreakNonbreakSpace, Typographie, TypeEspace, Typographique, CM_SpaceDashBreak},
    {"EN_DashBreakBreakSpace", 2440, SB_Break, Typographie, TypeEspace, Typographique, CM_SpaceDashBreak},
    {"EN_DashBreakNonbreakSpace", 2441, SB_Nonbreak, Typographie, TypeEspace, Typographique, CM_SpaceDashBreak},
    {"EN_DashBreakFineSpace", 2442, SB_FineSpace, Typographie, TypeEspace, Typographique, CM_SpaceDashBreak},
    {"EN_SlashUnnecessarySpaceAround", 2132, SB_UnnecessarySpace, Aucun, Espace, Typographique, CM_SlashUnnecessarySpaceAround},
    {"EN_BinaryOperatorMissingSpaceAround", 2133, SB_MissingSpace, Aucun, Espace, Typographique, CM_BinaryOperatorMissingSpaceAround},
    {"EN_UnaryOperatorUnnecessarySpace", 2123, SB_UnnecessarySpace, Aucun, Espace, Typographique, CM_UnaryOperatorUnnecessarySpace},
    {"EN_DegreeSymbolUnnecessarySpace", 2135, SB_UnnecessarySpace, Aucun, Espace, Typographique, CM_DegreeSymbolUnnecessarySpace},
    {"EN_DashIntervalUnnecessarySpaceAround", 2136, SB_UnnecessarySpace, Aucun, Espace, Typographique, CM_DashIntervalUnnecessarySpaceAround},
    {"EN_SymbolPerCentMissingSpaceSettings", 2025, SB_MissingSpace, Espacements, Espace, Typographique, CM_SymbolPercentSpaceNeeded},
    {"EN_SymbolPerCentUnnecessarySpaceSettings", 2026, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_SymbolPercentSpaceNeeded},
    {"EN_SymbolPerCentBreakNonbreakSettings", 2027, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_SymbolPercentSpaceNeeded},
    {"EN_SymbolPerCentBreakSpace", 2028, SB_Break, Espacements, TypeEspace, Typographique, CM_SymbolPercentSpaceNeeded},
    {"EN_SymbolPerCentNonbreakSpace", 2029, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_SymbolPercentSpaceNeeded},
    {"EN_SymbolPerCentFineSpace", 2030, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_SymbolPercentSpaceNeeded},
    {"EN_SymbolCurrencyMissingSpaceSettings", 2031, SB_MissingSpace, Espacements, Espace, Typographique, CM_SymbolCurrencySpaceNeeded},
    {"EN_SymbolCurrencyUnnecessarySpaceSettings", 2032, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_SymbolCurrencySpaceNeeded},
    {"EN_SymbolCurrencyBreakNonbreakSettings", 2033, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_SymbolCurrencySpaceNeeded},
    {"EN_SymbolCurrencyBreakSpace", 2034, SB_Break, Espacements, TypeEspace, Typographique, CM_SymbolCurrencySpaceNeeded},
    {"EN_SymbolCurrencyNonbreakSpace", 2035, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_SymbolCurrencySpaceNeeded},
    {"EN_SymbolCurrencyFineSpace", 2036, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_SymbolCurrencySpaceNeeded},
    {"EN_DegreeCelsiusMissingSpaceSettings", 2125, SB_MissingSpace, Espacements, Espace, Typographique, CM_DegreeCelsiusSpaceNeeded},
    {"EN_DegreeCelsiusUnnecessarySpaceSettings", 2126, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_DegreeCelsiusSpaceNeeded},
    {"EN_DegreeCelsiusBreakNonbreakSettings", 2127, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_DegreeCelsiusSpaceNeeded},
    {"EN_DegreeCelsiusBreakSpace", 2128, SB_Break, Espacements, TypeEspace, Typographique, CM_DegreeCelsiusSpaceNeeded},
    {"EN_DegreeCelsiusNonbreakSpace", 2129, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_DegreeCelsiusSpaceNeeded},
    {"EN_DegreeCelsiusFineSpace", 2130, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_DegreeCelsiusSpaceNeeded},
    {"EN_DegrePrimeMissingSpaceSettings", 2526, SB_MissingSpace, Espacements, Espace, Typographique, CM_DegrePrimeSpaceNeeded},
    {"EN_DegrePrimeUnnecessarySpaceSettings", 2521, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_DegrePrimeSpaceNeeded},
    {"EN_DegrePrimeBreakNonbreakSettings", 2522, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_DegrePrimeSpaceNeeded},
    {"EN_DegrePrimeBreakSpace", 2523, SB_Break, Espacements, TypeEspace, Typographique, CM_DegrePrimeSpaceNeeded},
    {"EN_DegrePrimeNonbreakSpace", 2524, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_DegrePrimeSpaceNeeded},
    {"EN_DegrePrimeFineSpace", 2525, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_DegrePrimeSpaceNeeded},
    {"EN_SymbolMeasurementMissingSpaceSettings", 2037, SB_MissingSpace, Espacements, Espace, Typographique, CM_SymbolMeasurementSpaceNeeded},
    {"EN_SymbolMeasurementUnnecessarySpaceSettings", 2038, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_SymbolMeasurementSpaceNeeded},
    {"EN_SymbolMeasurementBreakNonbreakSettings", 2039, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_SymbolMeasurementSpaceNeeded},
    {"EN_SymbolMeasurementBreakSpace", 2040, SB_Break, Espacements, TypeEspace, Typographique, CM_SymbolMeasurementSpaceNeeded},
    {"EN_SymbolMeasurementNonbreakSpace", 2041, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_SymbolMeasurementSpaceNeeded},
    {"EN_SymbolMeasurementFineSpace", 2042, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_SymbolMeasurementSpaceNeeded},
    {"EN_DateDayMissingSpaceSettings", 2061, SB_MissingSpace, Espacements, Espace, Typographique, CM_DateDaySpaceNeeded},
    {"EN_DateDayUnnecessarySpaceSettings", 2062, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_DateDaySpaceNeeded},
    {"EN_DateDayBreakNonbreakSettings", 2063, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_DateDaySpaceNeeded},
    {"EN_DateDayBreakSpace", 2064, SB_Break, Espacements, TypeEspace, Typographique, CM_DateDaySpaceNeeded},
    {"EN_DateDayNonbreakSpace", 2065, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_DateDaySpaceNeeded},
    {"EN_DateDayFineSpace", 2066, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_DateDaySpaceNeeded},
    {"EN_NumDeterMissingSpaceSettings", 2398, SB_MissingSpace, Espacements, Espace, Typographique, CM_NumDeterSpaceNeeded},
    {"EN_NumDeterUnnecessarySpaceSettings", 2399, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_NumDeterSpaceNeeded},
    {"EN_NumDeterBreakNonbreakSettings", 2400, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_NumDeterSpaceNeeded},
    {"EN_NumDeterBreakSpace", 2401, SB_Break, Espacements, TypeEspace, Typographique, CM_NumDeterSpaceNeeded},
    {"EN_NumDeterNonbreakSpace", 2402, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_NumDeterSpaceNeeded},
    {"EN_NumDeterFineSpace", 2403, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_NumDeterSpaceNeeded},
    {"EN_DateYearMissingSpaceSettings", 2055, SB_MissingSpace, Espacements, Espace, Typographique, CM_DateYearSpaceNeeded},
    {"EN_DateYearUnnecessarySpaceSettings", 2056, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_DateYearSpaceNeeded},
    {"EN_DateYearBreakNonbreakSettings", 2057, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_DateYearSpaceNeeded},
    {"EN_DateYearBreakSpace", 2058, SB_Break, Espacements, TypeEspace, Typographique, CM_DateYearSpaceNeeded},
    {"EN_DateYearNonbreakSpace", 2059, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_DateYearSpaceNeeded},
    {"EN_DateYearFineSpace", 2060, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_DateYearSpaceNeeded},
    {"EN_YearEraMissingSpaceSettings", 2102, SB_MissingSpace, Espacements, Espace, Typographique, CM_YearEraSpaceNeeded},
    {"EN_YearEraUnnecessarySpaceSettings", 2103, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_YearEraSpaceNeeded},
    {"EN_YearEraBreakNonbreakSettings", 2104, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_YearEraSpaceNeeded},
    {"EN_YearEraBreakSpace", 2105, SB_Break, Espacements, TypeEspace, Typographique, CM_YearEraSpaceNeeded},
    {"EN_YearEraNonbreakSpace", 2106, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_YearEraSpaceNeeded},
    {"EN_YearEraFineSpace", 2107, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_YearEraSpaceNeeded},
    {"EN_NPRomanNumeralMissingSpaceSettings", 2149, SB_MissingSpace, Espacements, Espace, Typographique, CM_NPRomanNumeralSpaceNeeded},
    {"EN_NPRomanNumeralUnnecessarySpaceSettings", 2150, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_NPRomanNumeralSpaceNeeded},
    {"EN_NPRomanNumeralBreakNonbreakSettings", 2151, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_NPRomanNumeralSpaceNeeded},
    {"EN_NPRomanNumeralBreakSpace", 2152, SB_Break, Espacements, TypeEspace, Typographique, CM_NPRomanNumeralSpaceNeeded},
    {"EN_NPRomanNumeralNonbreakSpace", 2153, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_NPRomanNumeralSpaceNeeded},
    {"EN_NPRomanNumeralFineSpace", 2154, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_NPRomanNumeralSpaceNeeded},
    {"EN_HourPMMissingSpaceSettings", 2096, SB_MissingSpace, Espacements, Espace, Typographique, CM_HourPMSpaceNeeded},
    {"EN_HourPMUnnecessarySpaceSettings", 2097, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_HourPMSpaceNeeded},
    {"EN_HourPMBreakNonbreakSettings", 2098, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_HourPMSpaceNeeded},
    {"EN_HourPMBreakSpace", 2099, SB_Break, Espacements, TypeEspace, Typographique, CM_HourPMSpaceNeeded},
    {"EN_HourPMNonbreakSpace", 2100, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_HourPMSpaceNeeded},
    {"EN_HourPMFineSpace", 2101, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_HourPMSpaceNeeded},
    {"EN_NumberNumeralNounMissingSpaceSettings", 2108, SB_MissingSpace, Espacements, Espace, Typographique, CM_NumberNumeralNounSpaceNeeded},
    {"EN_NumberNumeralNounUnnecessarySpaceSettings", 2109, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_NumberNumeralNounSpaceNeeded},
    {"EN_NumberNumeralNounBreakNonbreakSettings", 2110, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_NumberNumeralNounSpaceNeeded},
    {"EN_NumberNumeralNounBreakSpace", 2111, SB_Break, Espacements, TypeEspace, Typographique, CM_NumberNumeralNounSpaceNeeded},
    {"EN_NumberNumeralNounNonbreakSpace", 2112, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_NumberNumeralNounSpaceNeeded},
    {"EN_NumberNumeralNounFineSpace", 2113, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_NumberNumeralNounSpaceNeeded},
    {"EN_ApposNumMissingSpaceSettings", 2067, SB_MissingSpace, Espacements, Espace, Typographique, CM_ApposNumSpaceNeeded},
    {"EN_ApposNumUnnecessarySpaceSettings", 2068, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_ApposNumSpaceNeeded},
    {"EN_ApposNumBreakNonbreakSettings", 2069, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_ApposNumSpaceNeeded},
    {"EN_ApposNumBreakSpace", 2070, SB_Break, Espacements, TypeEspace, Typographique, CM_ApposNumSpaceNeeded},
    {"EN_ApposNumNonbreakSpace", 2071, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_ApposNumSpaceNeeded},
    {"EN_ApposNumFineSpace", 2072, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_ApposNumSpaceNeeded},
    {"EN_ApposIdentMissingSpaceSettings", 2392, SB_MissingSpace, Espacements, Espace, Typographique, CM_ApposIdentSpaceNeeded},
    {"EN_ApposIdentUnnecessarySpaceSettings", 2393, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_ApposIdentSpaceNeeded},
    {"EN_ApposIdentBreakNonbreakSettings", 2394, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_ApposIdentSpaceNeeded},
    {"EN_ApposIdentBreakSpace", 2395, SB_Break, Espacements, TypeEspace, Typographique, CM_ApposIdentSpaceNeeded},
    {"EN_ApposIdentNonbreakSpace", 2396, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_ApposIdentSpaceNeeded},
    {"EN_ApposIdentFineSpace", 2397, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_ApposIdentSpaceNeeded},
    {"EN_NPMrSmithMissingSpaceSettings", 2043, SB_MissingSpace, Espacements, Espace, Typographique, CM_NPMrSmithSpaceNeeded},
    {"EN_NPMrSmithUnnecessarySpaceSettings", 2044, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_NPMrSmithSpaceNeeded},
    {"EN_NPMrSmithBreakNonbreakSettings", 2045, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_NPMrSmithSpaceNeeded},
    {"EN_NPMrSmithBreakSpace", 2046, SB_Break, Espacements, TypeEspace, Typographique, CM_NPMrSmithSpaceNeeded},
    {"EN_NPMrSmithNonbreakSpace", 2047, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_NPMrSmithSpaceNeeded},
    {"EN_NPMrSmithFineSpace", 2048, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_NPMrSmithSpaceNeeded},
    {"EN_NPBobSmithMissingSpaceSettings", 2049, SB_MissingSpace, Espacements, Espace, Typographique, CM_NPBobSmithSpaceNeeded},
    {"EN_NPBobSmithUnnecessarySpaceSettings", 2050, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_NPBobSmithSpaceNeeded},
    {"EN_NPBobSmithBreakNonbreakSettings", 2051, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_NPBobSmithSpaceNeeded},
    {"EN_NPBobSmithBreakSpace", 2052, SB_Break, Espacements, TypeEspace, Typographique, CM_NPBobSmithSpaceNeeded},
    {"EN_NPBobSmithNonbreakSpace", 2053, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_NPBobSmithSpaceNeeded},
    {"EN_NPBobSmithFineSpace", 2054, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_NPBobSmithSpaceNeeded},
    {"EN_SuccessiveQuotesMissingSpaceSettings", 2117, SB_MissingSpace, Espacements, Espace, Typographique, CM_SuccessiveQuotesSpaceNeeded},
    {"EN_SuccessiveQuotesUnnecessarySpaceSettings", 2118, SB_UnnecessarySpace, Espacements, Espace, Typographique, CM_SuccessiveQuotesSpaceNeeded},
    {"EN_SuccessiveQuotesBreakNonbreakSettings", 2119, SB_BreakNonbreakSpace, Espacements, TypeEspace, Typographique, CM_SuccessiveQuotesSpaceNeeded},
    {"EN_SuccessiveQuotesBreakSpace", 2120, SB_Break, Espacements, TypeEspace, Typographique, CM_SuccessiveQuotesSpaceNeeded},
    {"EN_SuccessiveQuotesNonbreakSpace", 2121, SB_Nonbreak, Espacements, TypeEspace, Typographique, CM_SuccessiveQuotesSpaceNeeded},
    {"EN_SuccessiveQuotesFineSpace", 2122, SB_FineSpace, Espacements, TypeEspace, Typographique, CM_SuccessiveQuotesSpaceNeeded},
    {"EN_MissingSpaceDiv", 2018, SB_MissingSpace, Aucun, Espace, HorsContexte, CM_SpaceNeededDiv},
    {"EN_UnnecessarySpaceDiv", 2017, SB_UnnecessarySpace, Aucun, Espace, HorsContexte, CM_UnnecessarySpaceDiv},
    {"EN_FinModuleEspaces", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
    {"EN_FinModuleTypographie", 0, SB_Invalid, Aucun, Aucune, SansDrapeau, CM_Invalid},
};
// clang-format on
static_assert(std::size(kInfosCodesErreurEN) == static_cast<std::size_t>(CodeErreur::EN_FinModuleTypographie) + 1);

// The wording shown for each subject, found by position: the value of the SujetErreur is the
// index. The names at the ends of the rows are comments that the compiler does not check, so a
// subject must be added at the same place here and in the enumeration. Two subjects may share a
// wording, as with \"Possessive determiner\", and several codes may share a subject: EN_Compound
// and EN_Spacing both lead to \"Spacing\". The empty first row also answers for values outside the
// table. ErrInfoEN shows these words when a message brings no explanation of its own.
constexpr Vue kSujetsErreur[] = {
    u"",                                 // SB_Invalid
    u"a/an",                             // SB_A_An
    u"Abbreviation",                     // SB_Abbreviation
    u"Address format",                   // SB_AddressFormat
    u"Adjective",                        // SB_Adj
    u"Adjective intensifier",            // SB_AdjIntensifier
    u"Adverb",                           // SB_Adverb
    u"Adverb position",                  // SB_AdvPosition
    u"agree",                            // SB_Agree
    u"Agreement",                        // SB_Agreement
    u"Determiner–noun agreement",        // SB_AgreementDetNoun
    u"Subject–verb agreement",           // SB_AgreementSubjVerb
    u"always/never",                     // SB_AlwaysNever
    u"American spelling",                // SB_AmericanSpelling
    u"among/between",                    // SB_AmongBetween
    u"amount/number",                    // SB_AmountNumber
    u"Angle bracket",                    // SB_AngleBracket
    u"any more/anymore",                 // SB_Anymore
    u"Apostrophe",                       // SB_Apostrophe
    u"Arabic numeral",                   // SB_ArabicNumeral
    u"Article",                          // SB_Article
    u"as… as…",                          // SB_As_As
    u"as/like",                          // SB_AsLike
    u"Attention line",                   // SB_AttnLine
    u"Auxiliary position",               // SB_AuxPosition
    u"Avoid comma splice",               // SB_AvoidCommaSplice
    u"a while/awhile",                   // SB_AWhile
    u"bad/wrong",                        // SB_BadWrong
    u"Bare infinitive",                  // SB_BareInf
    u"Base form",                        // SB_BaseForm
    u"before/ago",                       // SB_BeforeAgo
    u"beside/besides",                   // SB_BesideBesides
    u"between… and",                     // SB_BetweenAnd
    u"billion/milliard",                 // SB_BillionMilliard
    u"Breaking space",                   // SB_Break
    u"Breaking/non-breaking/fine",       // SB_BreakNonbreakSpace
    u"British spelling",                 // SB_BritishSpelling
    u"Canadian spelling",                // SB_CanadianSpelling
    u"Capitalization",                   // SB_Capitalization
    u"Cardinal numeral",                 // SB_Cardinal
    u"CC notation",                      // SB_CCLine
    u"Closing",                          // SB_Closing
    u"Comma",                            // SB_Comma
    u"Comma position",                   // SB_CommaPosition
    u"Comparative",                      // SB_Comparative
    u"Comparative reduplication",        // SB_CompReduplication
    u"Coordinating conjunction",         // SB_ConjCoord
    u"Coordinated amounts",              // SB_CoordAmount
    u"Contraction",                      // SB_Contraction
    u"Typographic apostrophe",           // SB_CurlyApostrophe
    u"Curly bracket",                    // SB_CurlyBracket
    u"Typographic quotes",               // SB_CurvedQuotes
    u"Dash",                             // SB_Dash
    u"Date",                             // SB_Date
    u"Decade",                           // SB_Decade
    u"Decimal",                          // SB_DecimalSep
    u"Possessive determiner",            // SB_DeterPoss
    u"Diacritics",                       // SB_Diacritics
    u"Dimensions",                       // SB_Dimensions
    u"do/go",                            // SB_DoGo
    u"do/make",                          // SB_DoMake
    u"Double negatives",                 // SB_DoubleNegatives
    u"to dress oneself/to get dressed",  // SB_Dress
    u"e.g./i.e.",                        // SB_EgIe
    u"Ellipsis",                         // SB_Ellipsis
    u"Em dash",                          // SB_EmDash
    u"emigrate/immigrate",               // SB_EmigrateImmigrate
    u"emigration/immigration",           // SB_EmigrationImmigration
    u"emigrant/immigrant",               // SB_EmigrantImmigrant
    u"Empty",                            // SB_EmptyParenth
    u"Enclosures",                       // SB_Enclosures
    u"En dash",                          // SB_EnDash
    u"End punctuation",                  // SB_EndPunctuation
    u"especially/specially",             // SB_EspeciallySpecially
    u"never/ever",                       // SB_EverNever
    u"every day/everyday",               // SB_EveryDay
    u"Expression",                       // SB_Expression
    u"False friend",                     // SB_FalseFriend
    u"fewer/less",                       // SB_FewerLess
    u"Fine space",                       // SB_FineSpace
    u"for/since",                        // SB_ForSince
    u"flout",                            // SB_Flout
    u"further",                          // SB_Further
    u"furthest",                         // SB_Furthest
    u"Geographic coordinates",           // SB_GeoCoord
    u"Gerund",                           // SB_Gerund
    u"good/right",                       // SB_GoodRight
    u"Homophone",                        // SB_Homophone
    u"how/what",                         // SB_HowWhat
    u"hung",                             // SB_Hung
    u"Hyphen",                           // SB_Hyphen
    u"ill/sick",                         // SB_IllSick
    u"Inconsistency",                    // SB_Inconsistency
    u"–ing form",                        // SB_IngForm
    u"Irregular verb",                   // SB_IrregVerb
    u"its/it",                           // SB_ItsIt
    u"its/it’s",                         // SB_ItsItIs
    u"jam/marmalade",                    // SB_JamMarmalade
    u"Leading question",                 // SB_LeadingQuestion
    u"learn/teach",                      // SB_LearnTeach
    u"lets/let’s",                       // SB_LetsLets
    u"lie/lay",                          // SB_LieLay
    u"Ligature",                         // SB_Ligature
    u"Light verb",                       // SB_LightVerbs
    u"Lower case",                       // SB_LowerCase
    u"make",                             // SB_Make
    u"maybe/may be",                     // SB_MaybeMayBe
    u"Meaning",                          // SB_Meaning
    u"Missing article",                  // SB_MissingArticle
    u"Missing auxiliary",                // SB_MissingAux
    u"Missing complement",               // SB_MissingComplement
    u"Missing conjunction",              // SB_MissingConj
    u"Missing hyphen",                   // SB_MissingHyphen
    u"Missing hyphens",                  // SB_MissingHyphens
    u"Missing preposition",              // SB_MissingPrep
    u"Missing pronoun",                  // SB_MissingPronoun
    u"Missing space",                    // SB_MissingSpace
    u"Missing subject",                  // SB_MissingSubject
    u"Missing verb",                     // SB_MissingVerb
    u"Missing word",                     // SB_MissingWord
    u"most/most of the",                 // SB_Most
    u"Ms.",                              // SB_Ms
    u"Multiplication symbol",            // SB_MultSymbol
    u"Multiple punctuation",             // SB_MultiplePunct
    u"Near-homophone",                   // SB_NearHomophone
    u"Negation",                         // SB_Negation
    u"never ever",                       // SB_NeverEver
    u"no/not",                           // SB_NoNot
    u"Non-abbreviated form",             // SB_NonAbbreviated
    u"Non-breaking space",               // SB_Nonbreak
    u"Non-contracted form",              // SB_NonContracted
    u"not only… but also",               // SB_NotOnlyButAlso
    u"Noun",                             // SB_Noun
    u"Number",                           // SB_Number
    u"Numeral",                          // SB_Numeral
    u"Numeral or word",                  // SB_NumeralOrWord
    u"of/off",                           // SB_OfOff
    u"Offensive",                        // SB_OffensiveFormal
    u"Informal offensive",               // SB_OffensiveInformal
    u"Not polite",                       // SB_OffensiveNotPolite
    u"Slur",                             // SB_OffensiveSlur
    u"Taboo",                            // SB_OffensiveTaboo
    u"Vulgar",                           // SB_OffensiveVulgar
    u"Usage of “of”",                    // SB_OfUsage
    u"once/twice",                       // SB_OnceTwice
    u"Ordinal number",                   // SB_Ordinal
    u"or/nor",                           // SB_OrNor
    u"other/others",                     // SB_OtherOthers
    u"pair of",                          // SB_PairOf
    u"Parenthesis",                      // SB_Parenthesis
    u"Missing particle",                 // SB_ParticuleManquante
    u"Passive auxiliary “be”",           // SB_PassiveAuxBe
    u"Past participle",                  // SB_PastParticiple
    u"Past tense",                       // SB_PastTense
    u"people/peoples",                   // SB_PeoplePeoples
    u"Perfect auxiliary",                // SB_PerfectAux
    u"Period",                           // SB_Period
    u"Personal pronoun",                 // SB_PersonalPronoun
    u"Particle placement",               // SB_PlacementParticule
    u"Plural",                           // SB_Plural
    u"Plural formation",                 // SB_PluralFormation
    u"Position",                         // SB_PositionEN
    u"Possessive",                       // SB_Possessive
    u"Possessive determiner",            // SB_PossessiveDeterminer
    u"Possessive form",                  // SB_PossessiveForm
    u"Possessive pronoun",               // SB_PossessivePronoun
    u"Wrong construction",               // SB_PrepConstr
    u"Preposition",                      // SB_Preposition
    u"Present",                          // SB_Present
    u"Present participle",               // SB_PresentParticiple
    u"Present perfect",                  // SB_PresPerf
    u"Prime symbol",                     // SB_Primes
    u"Progressive auxiliary",            // SB_ProgAux
    u"program/programme",                // SB_Program
    u"Progressive",                      // SB_ProgressiveForm
    u"Pronoun case",                     // SB_PronounCase
    u"Postscript",                       // SB_PSLine
    u"Question tag",                     // SB_QuestionTag
    u"quintillion/trillion",             // SB_QuintillionTrillion
    u"Quotation marks",                  // SB_Quotes
    u"Redundancy",                       // SB_Redundancy
    u"Redundant cliché",                 // SB_RedundantCliche
    u"Redundant pronoun",                // SB_RedundantPronoun
    u"Australia",                        // SB_RegionAustralia
    u"Canada",                           // SB_RegionCanada
    u"Ireland",                          // SB_RegionIreland
    u"New Zealand",                      // SB_RegionNewZealand
    u"U.K.",                             // SB_RegionNonNA
    u"Non U.S.",                         // SB_RegionNonUS
    u"North America",                    // SB_RegionNorthAmerica
    u"Regional",                         // SB_RegionRegional
    u"Scotland",                         // SB_RegionScotland
    u"South Africa",                     // SB_RegionSouthAfrica
    u"U.K.",                             // SB_RegionUK
    u"U.S.",                             // SB_RegionUS
    u"Archaic",                          // SB_RegisterArchaic
    u"Child talk",                       // SB_RegisterChildTalk
    u"Formal",                           // SB_RegisterFormal
    u"Informal",                         // SB_RegisterInformal
    u"Non standard",                     // SB_RegisterNonStandard
    u"Old-fashioned",                    // SB_RegisterOldFashioned
    u"Slang",                            // SB_RegisterSlang
    u"Range",                            // SB_Range
    u"Repetition",                       // SB_Repetition
    u"rise/raise",                       // SB_RiseRaise
    u"Roman numeral",                    // SB_RomanNumeral
    u"Run-on sentence",                  // SB_RunOnSentence
    u"Salutation",                       // SB_Salutation
    u"Single word",                      // SB_SingleWord
    u"Singular",                         // SB_Singular
    u"sometime/sometimes",               // SB_SometimeSometimes
    u"so/such",                          // SB_SoSuch
    u"Spacing",                          // SB_Spacing
    u"Spelling",                         // SB_Spelling
    u"sport/sports",                     // SB_SportSports
    u"Square bracket",                   // SB_SquareBracket
    u"still/yet",                        // SB_StillYet
    u"Subjunctive",                      // SB_Subjunctive
    u"Superlative",                      // SB_Superlative
    u"tell/say",                         // SB_TellSay
    u"than/that",                        // SB_ThanThat
    u"then/than",                        // SB_ThanThen
    u"that/which",                       // SB_ThatWhich
    u"their/there/they’re",              // SB_TheirThereTheyAre
    u"Third person singular",            // SB_ThirdPersonSing
    u"Time format",                      // SB_TimeFormat
    u"Time of day",                      // SB_TimeOfDay
    u"find",                             // SB_ToFind
    u"To–infinitive",                    // SB_ToInfinitive
    u"To–particle",                      // SB_ToParticle
    u"to/too/two",                       // SB_ToTooTwo
    u"Separator",                        // SB_TriadSep
    u"trillion/billion",                 // SB_TrillionBillion
    u"turn/shoot",                       // SB_TurnShoot
    u"Two words",                        // SB_TwoWords
    u"Unknown proper noun",              // SB_UnknownNP
    u"Unknown word",                     // SB_UnknownWord
    u"Unnecessary adjective",            // SB_UnnecessaryAdj
    u"Unnecessary adverb",               // SB_UnnecessaryAdv
    u"Unnecessary apostrophe",           // SB_UnnecessaryApos
    u"Unnecessary article",              // SB_UnnecessaryArticle
    u"Unnecessary auxiliary",            // SB_UnnecessaryAux
    u"Unnecessary conjunction",          // SB_UnnecessaryConj
    u"Unnecessary determiner",           // SB_UnnecessaryDeterminer
    u"Unnecessary hyphen",               // SB_UnnecessaryHyphen
    u"Unnecessary inversion",            // SB_UnnecessaryInversion
    u"Unnecessary noun",                 // SB_UnnecessaryNoun
    u"Unnecessary plural",               // SB_UnnecessaryPlural
    u"Unnecessary preposition",          // SB_UnnecessaryPrep
    u"Unnecessary pronoun",              // SB_UnnecessaryPronoun
    u"Unnecessary space",                // SB_UnnecessarySpace
    u"Unnecessary word",                 // SB_UnnecessaryWord
    u"Upper case",                       // SB_UpperCase
    u"Verb",                             // SB_Verb
    u"Verb form",                        // SB_VerbForm
    u"Missing comma",                    // SB_VirgManquante
    u"Missing serial comma",             // SB_VirgSerieManquante
    u"Unnecessary serial comma",         // SB_VirgSerieSuperflue
    u"Unnecessary comma",                // SB_VirgSuperflue
    u"were/wear",                        // SB_WearWere
    u"were/we’re/where",                 // SB_WereWeAreWhere
    u"when/where",                       // SB_WhenWhere
    u"which/whose",                      // SB_WhichWhose
    u"who’s/whose",                      // SB_WhosWhose
    u"who/that",                         // SB_WhoThat
    u"who/which",                        // SB_WhoWhich
    u"who/whom",                         // SB_WhoWhom
    u"Word choice",                      // SB_WordChoice
    u"Word order",                       // SB_WordOrder
    u"would rather/had better",          // SB_WouldBetter
    u"Wrong article",                    // SB_WrongArticle
    u"Wrong conjunction",                // SB_WrongConj
    u"Wrong preposition",                // SB_WrongPrep
    u"Wrong verb",                       // SB_WrongVerb
    u"Word formation",                   // SB_WrongWordFormation
    u"your/you’re",                      // SB_YourYouAre
};
// Stops the build when a row is missing or in excess, since every later subject would then get its
// neighbour's wording. It compares the count only: two rows exchanged still compile. It takes
// SB_YourYouAre for the last subject, so a subject added after that one must take its place here.
static_assert(std::size(kSujetsErreur) == static_cast<std::size_t>(SB_YourYouAre) + 1);

// The title of each typographic sub-kind, again found by position. Besides CM_Invalid, three rows
// are empty on purpose: CM_PunctSpaceNeeded, CM_PunctSpaceNeededRight and CM_PairSpaceNeeded are
// general kinds that do not yet name a sign. ErrInfoEN::PreciseSigne replaces them by one of the
// rows that follow them; until then, or when the sign is not recognized, TitreSousType gives an
// empty text. For EN_PunctMissingSpaceSettings found on a comma, the title goes from empty to that
// of CM_SpaceBeforeComma.
constexpr Vue kTitresSousTypesTypo[] = {
    u"",                                           // CM_Invalid
    u"Comma after day of the week",                // CM_CommaAfterDay
    u"Comma before year",                          // CM_CommaBeforeYear
    u"Comma after year",                           // CM_CommaAfterYear
    u"Typographic apostrophe",                     // CM_CurlyApostrophe
    u"Typographic quotation mark",                 // CM_CurvedQuotes
    u"Type of quotation mark",                     // CM_WrongQuotes
    u"Context for dash",                           // CM_DashNeeded
    u"Dash in span",                               // CM_DashNeededSpan
    u"Dash in list",                               // CM_DashNeededList
    u"Dash around parenthetical expr.",            // CM_DashNeededParenthExpr
    u"Dash indicating break",                      // CM_DashNeededBreak
    u"Dash before author",                         // CM_DashNeededAuthor
    u"Nested parentheses",                         // CM_NestedParentheses
    u"Ellipsis",                                   // CM_Ellipsis
    u"Prime symbol",                               // CM_Prime
    u"Multiplication sign",                        // CM_Multiplication
    u"Two spaces or more",                         // CM_UnnecessarySpace
    u"",                                           // CM_PunctSpaceNeeded
    u"",                                           // CM_PunctSpaceNeededRight
    u"Space before “,”",                           // CM_SpaceBeforeComma
    u"Space after “,”",                            // CM_SpaceAfterComma
    u"Space before “.”",                           // CM_SpaceBeforePeriod
    u"Space after “.”",                            // CM_SpaceAfterPeriod
    u"Space before “…”",                           // CM_SpaceBeforeEllipsis
    u"Space after “…”",                            // CM_SpaceAfterEllipsis
    u"Space before “!”",                           // CM_SpaceBeforeExclamationMark
    u"Space after “!”",                            // CM_SpaceAfterExclamationMark
    u"Space before “?”",                           // CM_SpaceBeforeQuestionMark
    u"Space after “?”",                            // CM_SpaceAfterQuestionMark
    u"Space before “:”",                           // CM_SpaceBeforeColon
    u"Space after “:”",                            // CM_SpaceAfterColon
    u"Space before “;”",                           // CM_SpaceBeforeSemicolon
    u"Space after “;”",                            // CM_SpaceAfterSemicolon
    u"",                                           // CM_PairSpaceNeeded
    u"Space after “(” and before “)”",             // CM_SpaceParentheses
    u"Space after “[” and before “]”",             // CM_SpaceSquareBrackets
    u"Space after “{” and before “}”",             // CM_SpaceCurlyBrackets
    u"Space after “<” and before “>”",             // CM_SpaceAngleBrackets
    u"Space after “ and before ”",                 // CM_SpaceCurvedDoubleQuotes
    u"Space after ‘ and before ’",                 // CM_SpaceCurvedSimpleQuotes
    u"Space after \" and before \"",               // CM_SpaceStraightDoubleQuotes
    u"Space after ' and before '",                 // CM_SpaceStraightSimpleQuotes
    u"Space after “–” and before “–”",             // CM_SpaceDash
    u"Space after “–” introducing item",           // CM_SpaceDashList
    u"Space around “–” with parenthetical expr.",  // CM_SpaceDashParenthExpr
    u"Space around “–” indicating break",          // CM_SpaceDashBreak
    u"Space around “–” in range",                  // CM_DashIntervalUnnecessarySpaceAround
    u"Space around “–” before author",             // CM_SpaceDashAuthor
    u"Space between \" and '",                     // CM_SuccessiveQuotesSpaceNeeded
    u"Space surrounding “/”",                      // CM_SlashUnnecessarySpaceAround
    u"Space surrounding “÷”, “=”, etc.",           // CM_BinaryOperatorMissingSpaceAround
    u"Space after unary operator",                 // CM_UnaryOperatorUnnecessarySpace
    u"Space before “%”",                           // CM_SymbolPercentSpaceNeeded
    u"Space after $, €, £, etc.",                  // CM_SymbolCurrencySpaceNeeded
    u"Space before °",                             // CM_DegreeSymbolUnnecessarySpace
    u"Space before °C, °F",                        // CM_DegreeCelsiusSpaceNeeded
    u"Space after °, ′, etc.",                     // CM_DegrePrimeSpaceNeeded
    u"Space before m, ft, etc.",                   // CM_SymbolMeasurementSpaceNeeded
    u"Space between number and numeral noun",      // CM_NumberNumeralNounSpaceNeeded
    u"Space between hour and “a.m.” or “p.m.”",    // CM_HourPMSpaceNeeded
    u"Space between month and day",                // CM_DateDaySpaceNeeded
    u"Space between month and year",               // CM_DateYearSpaceNeeded
    u"Space between year and era",                 // CM_YearEraSpaceNeeded
    u"Space between number and noun",              // CM_NumDeterSpaceNeeded
    u"Space between noun and number",              // CM_ApposNumSpaceNeeded
    u"Space between noun and identifier",          // CM_ApposIdentSpaceNeeded
    u"Space between noun and Roman numeral",       // CM_NPRomanNumeralSpaceNeeded
    u"Space after title",                          // CM_NPMrSmithSpaceNeeded
    u"Space between first and last names",         // CM_NPBobSmithSpaceNeeded
    u"Space needed to the right",                  // CM_SpaceNeededDiv
    u"Unnecessary space to the right",             // CM_UnnecessarySpaceDiv
    u"Time format",                                // CM_TimeFormat
    u"Number format",                              // CM_NumberFormat
    u"Position of $, €, £, etc.",                  // CM_CurrencyPosition
    u"Space in telephone number",                  // CM_TelNumber
    u"Address format",                             // CM_AddressFormat
    u"Comma after building number",                // CM_CommaBuildingNr
    u"Comma between street and municipality",      // CM_CommaStreetCity
    u"Spacing before postal code",                 // CM_SpacingPostCode
    u"Decade",                                     // CM_Decade
};
// The same check of the count, with CM_Decade as the last sub-kind; here too, the order of the
// rows is left to whoever edits them.
static_assert(std::size(kTitresSousTypesTypo) == static_cast<std::size_t>(CM_Decade) + 1);

// The lookup that the three tables share. Taking the table as a reference to an array lets the
// compiler deduce N, so the bound follows the table when rows are added; a plain pointer would not
// be accepted. The result refers to the row itself, not to a copy, and stays valid as long as the
// program runs, because the tables are constants at namespace scope.
template <class T, std::size_t N, class Code>
const T& Entree(const T (&table)[N], Code code) {
  // The conversion to an unsigned type turns a negative value into a very large one, so the single
  // comparison below covers both ends.
  const auto indice = static_cast<std::size_t>(code);
  // A value past the end gets row 0, the invalid entry of each table, so callers receive a usable
  // row and need no null check. They cannot tell from the row whether the value was out of range
  // or was the invalid one itself.
  return table[indice < N ? indice : 0];
}

}  // namespace

// The index is the position of the code in the enumeration, not the error number held in the row:
// EN_Spelling is the third row, at index 2, and its number is 2001. The numbers follow no order
// and can stay as they are when rows move, but the position of a code matters beyond this lookup,
// because error.cpp and error_settings.cpp test ranges of codes. The rows that mark the start or
// the end of a module have the number 0 and no subject. An unknown code gets the first row, whose
// subject and sub-kind are both invalid.
const InfoCodeErreurEN& DonneInfoCodeErreur(CodeErreur code) { return Entree(kInfosCodesErreurEN, code); }
// Usually called with the subject of a code's row: EN_Hyphen leads to SB_Hyphen and so to
// \"Hyphen\". SB_Invalid, or a value past the table, gives an empty text. The view points to a
// string literal, so it may be kept without copying the text.
Vue DonneTexteSujet(SujetErreur sujet) { return Entree(kSujetsErreur, sujet); }
// Expects the narrowed sub-kind where there is one, since the general ones have no title. The view
// points to a literal here as well.
Vue DonneTitreSousType(SousTypeTypo sousType) { return Entree(kTitresSousTypesTypo, sousType); }

}  // namespace parlix
