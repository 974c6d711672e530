// The phonemes of English transcriptions: code, American IPA, respelling, kind and examples.
#pragma once

#include "platform/core/phonetics/phonetics.h"

namespace parlix::dicophono::phonemes {

using enum SortePhoneme;

// One character stands for one phoneme, even where the IPA needs several, as for "T" and "tʃ".
// Codes must be unique, because the search stops at the first match. Respellings need not be: "a"
// and "æ" both give "a". The respelling given here is the default, which the converter replaces in
// some positions for "T", "f", "s", "g", "á" and for short vowels before an r.
inline constexpr InfoPhoneme kTablePhonemesEN[] = {
    {u'T', u"tʃ", u"tch", Consonne, u"ca<hl>tch</hl>, i<hl>tch</hl>, ri<hl>ch</hl>"},
    {u'H', u"hw", u"hw", Consonne, u"<hl>wh</hl>en, <hl>wh</hl>ich, <hl>wh</hl>ale"},
    {u'x', u"x", u"kh", Consonne, u"lo<hl>ch</hl>, Ba<hl>ch</hl>, <hl>ch</hl>utzpah"},
    {u'ɬ', u"ɬ", u"hl", Consonne, u"<hl>Ll</hl>anelli, <hl>Ll</hl>andudno, <hl>Ll</hl>ywelyn"},
    {u'G', u"ŋ", u"ng", Consonne, u"si<hl>ng</hl>, lo<hl>ng</hl>, thi<hl>n</hl>k"},
    {u'S', u"ʃ", u"sh", Consonne, u"<hl>sh</hl>ip, fi<hl>sh</hl>, na<hl>ti</hl>on"},
    {u'θ', u"θ", u"th", Consonne, u"<hl>th</hl>in, ba<hl>th</hl>, <hl>th</hl>ree"},
    {u'ð', u"ð", u"dh", Consonne, u"<hl>th</hl>is, mo<hl>th</hl>er, brea<hl>th</hl>e"},
    {u'Z', u"ʒ", u"zh", Consonne, u"vi<hl>si</hl>on, mea<hl>s</hl>ure, bei<hl>ge</hl>"},
    {u'D', u"dʒ", u"j", Consonne, u"<hl>j</hl>am, e<hl>dge</hl>, <hl>g</hl>em"},
    {u'g', u"g", u"gh", Consonne, u"<hl>g</hl>ear, <hl>g</hl>ive, <hl>g</hl>uide"},
    {u'j', u"j", u"y", SemiVoyelle, u"<hl>y</hl>es, <hl>y</hl>ard, be<hl>y</hl>ond"},
    {u'h', u"h", u"h", Consonne, u"<hl>h</hl>at, <hl>h</hl>ome, a<hl>h</hl>ead"},
    {u'b', u"b", u"b", Consonne, u"<hl>b</hl>ed, ca<hl>b</hl>, ra<hl>bb</hl>it"},
    {u'd', u"d", u"d", Consonne, u"<hl>d</hl>og, ba<hl>d</hl>, la<hl>dd</hl>er"},
    {u'f', u"f", u"ff", Consonne, u"o<hl>ff</hl>, stu<hl>ff</hl>, lau<hl>gh</hl>"},
    {u'k', u"k", u"k", Consonne, u"<hl>k</hl>ing, <hl>c</hl>at, ba<hl>ck</hl>"},
    {u'l', u"l", u"l", Consonne, u"<hl>l</hl>eg, be<hl>ll</hl>, a<hl>l</hl>one"},
    {u'm', u"m", u"m", Consonne, u"<hl>m</hl>an, ha<hl>m</hl>, su<hl>mm</hl>er"},
    {u'n', u"n", u"n", Consonne, u"<hl>n</hl>et, su<hl>n</hl>, di<hl>nn</hl>er"},
    {u'p', u"p", u"p", Consonne, u"<hl>p</hl>en, to<hl>p</hl>, ha<hl>pp</hl>y"},
    {u'r', u"ɹ", u"r", Consonne, u"<hl>r</hl>ed, t<hl>r</hl>ee, a<hl>r</hl>ound"},
    {u's', u"s", u"ss", Consonne, u"mi<hl>ss</hl>, pa<hl>ss</hl>, fa<hl>ce</hl>"},
    {u't', u"t", u"t", Consonne, u"<hl>t</hl>op, ca<hl>t</hl>, bu<hl>tt</hl>on"},
    {u'v', u"v", u"v", Consonne, u"<hl>v</hl>an, lo<hl>ve</hl>, ri<hl>v</hl>er"},
    {u'w', u"w", u"w", Consonne, u"<hl>w</hl>et, <hl>w</hl>in, a<hl>w</hl>ay"},
    {u'z', u"z", u"z", Consonne, u"<hl>z</hl>oo, bu<hl>zz</hl>, ro<hl>s</hl>e"},
    {u'Û', u"œ̃", u"uⁿ", Voyelle, u"Verd<hl>un</hl>, Mel<hl>un</hl>, Lebr<hl>un</hl>"},
    {u'Ô', u"ɔ̃", u"oⁿ", Voyelle, u"b<hl>on</hl>, Ly<hl>on</hl>, bourguign<hl>on</hl>"},
    {u'Ê', u"ɛ̃", u"iⁿ", Voyelle, u"v<hl>in</hl>, Chop<hl>in</hl>, Rod<hl>in</hl>"},
    {u'Â', u"ɑ̃", u"aⁿ", Voyelle, u"bl<hl>anc</hl>, croiss<hl>ant</hl>, Rou<hl>en</hl>"},
    {u'ÿ', u"ʊəɹ", u"oor", Voyelle, u"p<hl>oor</hl>, t<hl>our</hl>, m<hl>oor</hl>"},
    {u'ę', u"ɛəɹ", u"air", Voyelle, u"ch<hl>air</hl>, <hl>air</hl>, p<hl>air</hl>"},
    {u'î', u"ɪɹ", u"eer", Voyelle, u"n<hl>ear</hl>, d<hl>eer</hl>, h<hl>ere</hl>"},
    {u'ã', u"ɑː", u"ah", Voyelle, u"f<hl>a</hl>ther, sp<hl>a</hl>, c<hl>al</hl>m"},
    {u'ɑ', u"ɑːɹ", u"ar", Voyelle, u"<hl>ar</hl>m, c<hl>ar</hl>, f<hl>ar</hl>"},
    {u'õ', u"ɔː", u"aw", Voyelle, u"l<hl>aw</hl>, c<hl>augh</hl>t, t<hl>al</hl>k"},
    {u'ê', u"eɪ", u"ay", Voyelle, u"d<hl>ay</hl>, f<hl>a</hl>ce, r<hl>ai</hl>n"},
    {u'ī', u"iː", u"ee", Voyelle, u"s<hl>ee</hl>, m<hl>ea</hl>t, happ<hl>y</hl>"},
    {u'o', u"oʊ", u"oh", Voyelle, u"g<hl>o</hl>, b<hl>oa</hl>t, sn<hl>ow</hl>"},
    {u'u', u"uː", u"oo", Voyelle, u"f<hl>oo</hl>d, bl<hl>ue</hl>, sh<hl>oe</hl>"},
    {u'ó', u"ɔːɹ", u"or", Voyelle, u"f<hl>or</hl>, m<hl>ore</hl>, d<hl>oor</hl>"},
    {u'U', u"aʊ", u"ow", Voyelle, u"n<hl>ow</hl>, <hl>ou</hl>t, h<hl>ou</hl>se"},
    {u'ô', u"ɔɪ", u"oy", Voyelle, u"b<hl>oy</hl>, c<hl>oi</hl>n, n<hl>oi</hl>se"},
    {u'è', u"ɜːɹ", u"ur", Voyelle, u"f<hl>ur</hl>, b<hl>ir</hl>d, h<hl>er</hl>"},
    {u'ə', u"ə", u"uh", Voyelle, u"<hl>a</hl>bout, sof<hl>a</hl>, lem<hl>o</hl>n"},
    {u'e', u"əɹ", u"uhr", Voyelle, u"lett<hl>er</hl>, doct<hl>or</hl>, sug<hl>ar</hl>"},
    {u'ʊ', u"ʊ", u"uu", Voyelle, u"p<hl>u</hl>t, b<hl>oo</hl>k, c<hl>oul</hl>d"},
    {u'ɛ', u"ɛ", u"e", Voyelle, u"b<hl>e</hl>d, h<hl>ea</hl>d, s<hl>ai</hl>d"},
    {u'a', u"a", u"a", Voyelle, u"p<hl>a</hl>sta, c<hl>a</hl>fé, M<hl>a</hl>nn"},
    {u'æ', u"æ", u"a", Voyelle, u"c<hl>a</hl>t, b<hl>a</hl>d, h<hl>a</hl>nd"},
    {u'ɪ', u"ɪ", u"i", Voyelle, u"s<hl>i</hl>t, b<hl>i</hl>g, g<hl>y</hl>m"},
    {u'ɒ', u"ɑː", u"o", Voyelle, u"st<hl>o</hl>p, h<hl>o</hl>t, l<hl>o</hl>t"},
    {u'ʌ', u"ʌ", u"u", Voyelle, u"c<hl>u</hl>p, l<hl>o</hl>ve, bl<hl>oo</hl>d"},
    {u'ɨ', u"ɨ", u"ï", Voyelle, u"ros<hl>e</hl>s, want<hl>e</hl>d, bus<hl>e</hl>s"},
    {u'á', u"aɪ", u"eye", Voyelle, u"<hl>eye</hl>, <hl>i</hl>dea, <hl>ai</hl>sle"},
    {u'û', u"juː", u"yoo", Voyelle, u"<hl>u</hl>se, f<hl>ew</hl>, c<hl>u</hl>te"},
    {u'.', u".", u"-", Marque, u""},
    {u'ˈ', u"ˈ", u"-", Marque, u""},
    {u'ˌ', u"ˌ", u"-", Marque, u""},
};

// What the conversion rules put in place of a phoneme. Their codes occur in no transcription.
inline constexpr InfoPhoneme kArr = {0xFFFF, u"", u"arr", Graphie, u"c<hl>arr</hl>y, m<hl>arr</hl>y, n<hl>arr</hl>ow"};
// Stands for "ɛ" and the r after it, which is not spelt again: "mɛrī" gives "merree".
inline constexpr InfoPhoneme kErr = {0xFFFE, u"", u"err", Graphie, u"m<hl>err</hl>y, b<hl>err</hl>y, <hl>err</hl>or"};
// The kind Graphie marks a spelling that covers two phonemes at once, here "ɪ" and "r".
inline constexpr InfoPhoneme kIrr = {0xFFFD, u"", u"irr", Graphie, u"m<hl>irr</hl>or, l<hl>yr</hl>ic, sp<hl>ir</hl>it"};
// Replaces "ɒ" and "r" in the respelling, whatever the region.
inline constexpr InfoPhoneme kOrr = {0xFFFC, u"", u"orr", Graphie,
                                     u"s<hl>orr</hl>y, b<hl>orr</hl>ow, tom<hl>orr</hl>ow"};
// For "ʌ" and a separate r, as in "hʌrī", which gives "hurree". The single phoneme "è" keeps its
// own "ur".
inline constexpr InfoPhoneme kUrr = {0xFFFB, u"", u"urr", Graphie, u"h<hl>urr</hl>y, c<hl>urr</hl>y, w<hl>orr</hl>y"};
// The vowel "á" after another sound: "nát" gives "night". Its kind is Voyelle because it covers no
// consonant.
inline constexpr InfoPhoneme kIgh = {0xFFFA, u"", u"igh", Voyelle, u"n<hl>igh</hl>t, r<hl>igh</hl>t, f<hl>igh</hl>t"};
// Covers "á" and "s", at the start as well as after a consonant: "rás" gives "rice".
inline constexpr InfoPhoneme kIce = {0xFFF9, u"", u"ice", Graphie, u"<hl>ice</hl>, r<hl>ice</hl>, m<hl>ice</hl>"};
// Emitted by the rules for "á" alone, to keep a consonant apart from the spelling before it. It
// has the kind of a mark but does not touch the accent, which depends on the characters of the
// transcription.
inline constexpr InfoPhoneme kApostrophe = {0xFFF8, u"", u"’", Marque, u""};
// The respelling is empty because this variant is emitted for the IPA alone. Its own code lets
// DonneNotePhoneme recognize it and attach the note on the linking r; the same holds for the five
// variants below that end in SansR and are listed there.
inline constexpr InfoPhoneme kOrSansR = {0xFFF7, u"ɔː(ɹ)", u"", Voyelle, u"f<hl>or</hl>, m<hl>ore</hl>, d<hl>oor</hl>"};
// Differs from the American form in the parentheses alone.
inline constexpr InfoPhoneme kOorSansR = {0xFFF6, u"ʊə(ɹ)", u"", Voyelle,
                                          u"p<hl>oor</hl>, t<hl>our</hl>, m<hl>oor</hl>"};
// Besides the parentheses, the British form has a schwa that the American "ɪɹ" lacks.
inline constexpr InfoPhoneme kEerSansR = {0xFFF5, u"ɪə(ɹ)", u"", Voyelle,
                                          u"n<hl>ear</hl>, d<hl>eer</hl>, h<hl>ere</hl>"};
// "Tę" gives "tʃɛə(ɹ)" because nothing follows; directly before a vowel the table form "ɛəɹ"
// stays.
inline constexpr InfoPhoneme kAirSansR = {0xFFF4, u"ɛə(ɹ)", u"", Voyelle,
                                          u"ch<hl>air</hl>, <hl>air</hl>, p<hl>air</hl>"};
// "bèd" gives "bɜː(ɹ)d", since the next phoneme is a consonant.
inline constexpr InfoPhoneme kUrSansR = {0xFFF3, u"ɜː(ɹ)", u"", Voyelle, u"f<hl>ur</hl>, b<hl>ir</hl>d, h<hl>er</hl>"};
// "ɑm" gives "ɑː(ɹ)m" in the British IPA and "ɑːɹm" in the American one.
inline constexpr InfoPhoneme kArSansR = {0xFFF2, u"ɑː(ɹ)", u"", Voyelle, u"<hl>ar</hl>m, c<hl>ar</hl>, f<hl>ar</hl>"};
// Used at the start of a syllable, where "tch" would look odd, and after the apostrophe that
// follows "á". Elsewhere the table gives "tch".
inline constexpr InfoPhoneme kCh = {0xFFF1, u"", u"ch", Consonne,
                                    u"<hl>ch</hl>in, <hl>ch</hl>air, <hl>ch</hl>ur<hl>ch</hl>"};
// A single letter suffices at the start of a syllable or after an s: "fæn" gives "fan", while
// "stʌf" gives "stuff".
inline constexpr InfoPhoneme kF = {0xFFF0, u"", u"f", Consonne, u"<hl>f</hl>an, <hl>f</hl>ood, <hl>ph</hl>one"};
// Used at the start of a syllable and after a t: "kæts" gives "kats", while "mɪs" gives "miss".
inline constexpr InfoPhoneme kS = {0xFFEF, u"", u"s", Consonne, u"<hl>s</hl>un, <hl>s</hl>it, <hl>c</hl>ity"};
// The usual spelling of "g"; the "gh" of the table remains before the vowels listed in
// ConsonneSimplifiee.
inline constexpr InfoPhoneme kG = {0xFFEE, u"", u"g", Consonne, u"<hl>g</hl>o, ba<hl>g</hl>, <hl>g</hl>um"};
// First of the spellings with a silent e, each covering "á" and one consonant: "tráb" gives
// "tribe".
inline constexpr InfoPhoneme kIbe = {0xFFE5, u"", u"ibe", Graphie, u"tr<hl>ibe</hl>, br<hl>ibe</hl>, scr<hl>ibe</hl>"};
// "sád" gives "side": the s is single at the start, and the d is consumed with the vowel.
inline constexpr InfoPhoneme kIde = {0xFFE4, u"", u"ide", Graphie, u"r<hl>ide</hl>, s<hl>ide</hl>, w<hl>ide</hl>"};
// "náf" gives "nife"; the f is part of this spelling and so is not doubled.
inline constexpr InfoPhoneme kIfe = {0xFFE3, u"", u"ife", Graphie, u"l<hl>ife</hl>, w<hl>ife</hl>, kn<hl>ife</hl>"};
// "lák" gives "like".
inline constexpr InfoPhoneme kIke = {0xFFE2, u"", u"ike", Graphie, u"l<hl>ike</hl>, b<hl>ike</hl>, h<hl>ike</hl>"};
// Before another consonant an apostrophe follows: "Táld" gives "chile’d".
inline constexpr InfoPhoneme kIle = {0xFFE1, u"", u"ile", Graphie, u"m<hl>ile</hl>, f<hl>ile</hl>, sm<hl>ile</hl>"};
// "támz" gives "time’z", with the last consonant spelt as if it stood alone.
inline constexpr InfoPhoneme kIme = {0xFFE0, u"", u"ime", Graphie, u"t<hl>ime</hl>, l<hl>ime</hl>, cr<hl>ime</hl>"};
// "fánd" gives "fine’d", which keeps the n and the d from being read as one ending.
inline constexpr InfoPhoneme kIne = {0xFFDF, u"", u"ine", Graphie, u"f<hl>ine</hl>, l<hl>ine</hl>, n<hl>ine</hl>"};
// "páp" gives "pipe".
inline constexpr InfoPhoneme kIpe = {0xFFDE, u"", u"ipe", Graphie, u"p<hl>ipe</hl>, r<hl>ipe</hl>, w<hl>ipe</hl>"};
// The vowel "á" is not in kVoyelleEtR, so an r after it is handled here: "fár" gives "fire".
inline constexpr InfoPhoneme kIre = {0xFFDD, u"", u"ire", Graphie, u"f<hl>ire</hl>, w<hl>ire</hl>, h<hl>ire</hl>"};
// "fáv" gives "five".
inline constexpr InfoPhoneme kIve = {0xFFDC, u"", u"ive", Graphie, u"f<hl>ive</hl>, d<hl>ive</hl>, dr<hl>ive</hl>"};
// Follows the sound, not the usual spelling: "ráz" gives "rize", whereas "rás" takes kIce and
// gives "rice".
inline constexpr InfoPhoneme kIze = {0xFFDB, u"", u"ize", Graphie, u"s<hl>ize</hl>, pr<hl>ize</hl>, r<hl>ise</hl>"};
// The American IPA writes "ɒ" as "ɑː", like the phoneme "ã"; the British one keeps them distinct:
// "hɒt" gives "hɒt".
inline constexpr InfoPhoneme kOBritannique = {0xFFDA, u"ɒ", u"o", Voyelle,
                                              u"st<hl>o</hl>p, h<hl>o</hl>t, l<hl>o</hl>t"};
// "bot" gives "bəʊt" in the British IPA and "boʊt" in the American one.
inline constexpr InfoPhoneme kOhBritannique = {0xFFD9, u"əʊ", u"", Voyelle,
                                               u"c<hl>oa</hl>t, b<hl>oa</hl>t, c<hl>oa</hl>l"};
// Has the code of the plain phoneme "e", unlike the other variants, so a search by code for it
// finds the table entry, and DonneNotePhoneme gives it no note.
inline constexpr InfoPhoneme kUhrSansR = {0x0065, u"ə(ɹ)", u"uhr", Voyelle,
                                          u"lett<hl>er</hl>, doct<hl>or</hl>, sug<hl>ar</hl>"};

}  // namespace parlix::dicophono::phonemes
