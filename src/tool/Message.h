// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool's one-line messages, kept as English patterns with arguments so
// that the program can show them in the user's language. No Qt: the parser
// and its fuzzer use them too.
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Marks a text for the translation tools; the same definition as Qt's, so
// either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zelbrin::tool {

// The context of the tool's texts for the translation tools.
inline constexpr char TextContext[] = "zelbrin-render";

// One argument of a message: a text shown as it is (a user's value, a file
// name, a library's reason), one of our own, shown in the user's language,
// or a list of names (commands, options, choices) joined as the language
// joins a list: "a, b and c", "a, b or c".
struct MessageArg {
    MessageArg(std::string text) : Text(std::move(text)) {}
    std::string Text;
    bool Ours = false;
    std::vector<std::string> Items;  // a list, joined in place of Text
    bool Or = false;                 // the list's last two joined by "or", not "and"
};

// A text of our own in the user's language, by its context and English pattern.
using Translate = std::function<std::string(const char* context, const char* pattern)>;

// A text of our own, marked with QT_TRANSLATE_NOOP where it is defined.
inline MessageArg Ours(const char* text)
{
    MessageArg arg{std::string(text)};
    arg.Ours = true;
    return arg;
}

// A list of names, joined with "and" or with "or".
MessageArg AndList(std::vector<std::string> items);
MessageArg OrList(std::vector<std::string> items);

// A one-line message as its English pattern, with %1, %2, ... standing for
// Args, and the context its pattern is translated in: the tool's own, or
// the scenes' for a rule the lessons' rows state (Lessons.h).
struct Message {
    const char* Pattern = "";
    std::vector<MessageArg> Args;
    const char* Context = TextContext;
};

// The pattern with each %1..%9 replaced by its argument, in one pass, so an
// argument's own '%' stays as it is.
std::string Format(const std::string& pattern, const std::vector<std::string>& args);

// The message in English, or in the language `translate` gives.
std::string English(const Message& message);
std::string InLanguage(const Message& message, const Translate& translate);

// A user's text as it may appear in a one-line message, in single quotes:
// control and other non-printable bytes shown as \xNN.
std::string Shown(const std::string& text);

}  // namespace zelbrin::tool
