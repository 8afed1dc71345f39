// The program's words in the user's language, for the plain C++ libraries,
// which know nothing of Qt. A text is marked where it is written, so that
// Qt's lupdate finds it (the build tells lupdate that TAROVEL_TR is its
// QT_TRANSLATE_NOOP and i18n::Tr its translate), and looked up where it is
// shown. Until the program installs a translator every text is its English
// self, so the tests, the saved files and the command-line tool's JSON and CSV
// see English whatever the language.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// A text to be translated later, in a table or wherever the lookup happens
// elsewhere: the value is the English text itself.
#define TAROVEL_TR(context, text) text

namespace i18n {

// Looks up a text; returns the translation, or the text itself where there
// is none.
using Translator = std::function<std::string(const char* context, const char* source)>;

// Installs the translator for the whole process (an empty one restores
// English). Set it once at start-up, before any text is looked up.
void SetTranslator(Translator translator);

// The text in the user's language. context and source are literals where
// the text is written, so that lupdate finds them; a text held in a variable
// (a name from a table marked with TAROVEL_TR) is looked up the same way.
std::string Tr(const char* context, const char* source);
std::string Tr(const char* context, std::string_view source);

// True once a translator other than English is installed.
bool Translating();

// A sentence built from pieces, as a translation can reorder them: %1 ... %99
// in `pattern` become args[0] ... args[98], in one pass, so a piece that
// holds "%1" itself is never substituted again. A placeholder without an
// argument, and a % before anything but a digit, stay as they are.
//   Arg(Tr("Report", "%1 from %2"), {"Mars", "4 Feb 2006"})
std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace i18n
