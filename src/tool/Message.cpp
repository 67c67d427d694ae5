// SPDX-License-Identifier: GPL-3.0-or-later
#include "Message.h"

namespace zelbrin::tool {

std::string Format(const std::string& pattern, const std::vector<std::string>& args)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < args.size()) {
            out += args[next - '1'];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string English(const Message& message)
{
    std::vector<std::string> args;
    for (const MessageArg& arg : message.Args)
        args.push_back(arg.Text);
    return Format(message.Pattern, args);
}

std::string Shown(const std::string& text)
{
    std::string out;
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
