// Names typed in an Indian script, spelled in Latin letters as the atlas's
// English names are, so that मुंबई finds Mumbai though the library's Hindi
// catalogue calls it बम्बई, and சென்னை finds Chennai where there is no Tamil
// catalogue at all. ICU transliterates, opened on the first such name
// (platform/Icu.h); which vowels Hindi leaves silent, and how the spellings
// are compared, are ours. Qt Core only.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Whether `text` holds a letter of one of the nine Indian scripts Unicode
// lays out alike: Devanagari, Bengali, Gurmukhi, Gujarati, Oriya, Tamil,
// Telugu, Kannada and Malayalam.
bool HasIndianLetters(const QString& text);

// `text` in Latin letters, folded as FoldForSearch folds (no accents, lower
// case): ICU's transliteration (ISO 15919) with ś and ṣ as "sh" and ṛ as
// "ri", as such names are spelled in English, गांव at a word's end as
// "gaon", Tamil's stops voiced where Tamil says them so (and in Bengali and
// Oriya the inherent vowel also as an o); once with every inherent vowel and once without those Hindi
// leaves silent ("प्रयागराज": "prayagaraja", "prayagraj"), the one spelling
// where the two are the same. Nothing for a text without Indian letters, or
// where ICU cannot be opened.
QStringList LatinSpellings(const QString& text);

// A key for comparing a Latin name with one transliterated from an Indian
// script, whose English spellings vary: aspirates and doubled letters as
// plain ones, c and q as k, w as v, z as j, ee as i, oo as u, au as o, and a
// final e dropped ("Indore" and "indaur" alike, "Chennai" and "cennai").
// The vowels stay apart, or बम्बई would be Bambuí. `folded` is
// FoldForSearch's.
QString SoundKey(const QString& folded);

}  // namespace platform
