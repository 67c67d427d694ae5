// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message.h"

namespace zelbrin::tool {

std::string Format(const std::string& pattern, const std::vector<std::string>& args)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A '%' that ends the pattern sees '\0' here and is copied as it stands.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A placeholder without an argument stays in the text: with two arguments "%3" remains
        // "%3". Only one digit is read, so "%10" is argument 1 followed by "0".
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < args.size()) {
            out += args[next - '1'];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

namespace {

// How a list is joined: every pair but the last, then the last.
constexpr const char* ListPair = QT_TRANSLATE_NOOP("zelbrin-render", "%1, %2");
constexpr const char* ListAnd = QT_TRANSLATE_NOOP("zelbrin-render", "%1 and %2");
constexpr const char* ListOr = QT_TRANSLATE_NOOP("zelbrin-render", "%1 or %2");

// Folds the list from the left. For a, b, c with Or set, the first step gives "a, b" and the last
// "a, b or c"; a single item comes back unchanged.
std::string Joined(const MessageArg& list, const Translate& translate)
{
    std::string joined = list.Items.empty() ? std::string() : list.Items.front();
    for (size_t i = 1; i < list.Items.size(); ++i) {
        const char* pair = i + 1 < list.Items.size() ? ListPair : list.Or ? ListOr : ListAnd;
        joined = Format(translate(TextContext, pair), {joined, list.Items[i]});
    }
    return joined;
}

// Lets English take the same path as a translation, list joining included.
std::string Untranslated(const char*, const char* pattern) { return pattern; }

}  // namespace

MessageArg AndList(std::vector<std::string> items)
{
    MessageArg arg{std::string()};
    arg.Items = std::move(items);
    return arg;
}

MessageArg OrList(std::vector<std::string> items)
{
    MessageArg arg = AndList(std::move(items));
    arg.Or = true;
    return arg;
}

std::string InLanguage(const Message& message, const Translate& translate)
{
    std::vector<std::string> args;
    // Items win over Ours, and Ours over plain Text. An empty list falls through to its Text,
    // which AndList leaves empty.
    for (const MessageArg& arg : message.Args)
        args.push_back(!arg.Items.empty() ? Joined(arg, translate)
                       : arg.Ours         ? translate(TextContext, arg.Text.c_str())
                                          : arg.Text);
    return Format(translate(message.Context, message.Pattern), args);
}

std::string English(const Message& message) { return InLanguage(message, Untranslated); }

std::string Shown(const std::string& text)
{
    std::string out;
    // Unsigned, since a negative char would give a negative index into hex below. A newline
    // becomes \x0a, and a two-byte UTF-8 letter becomes two escapes.
    for (unsigned char ch : text) {
        if (ch >= 0x20 && ch < 0x7F) {
            out += static_cast<char>(ch);
        } else {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return "'" + out + "'";
}

}  // namespace zelbrin::tool
