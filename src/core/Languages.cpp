// SPDX-License-Identifier: GPL-3.0-or-later
#include "Languages.h"

#include <algorithm>
#include <cctype>

namespace zelbrin {

namespace {

struct LanguageName {
    std::string Language;   // "pt", lower case
    std::string Territory;  // "PT", upper case, or empty
};

// Splits "pt-PT", "pt_PT.UTF-8@euro" or "zh-Hans-CN" into language and territory.
LanguageName Parse(const std::string& name)
{
    std::string cut = name.substr(0, name.find_first_of(".@"));
    std::replace(cut.begin(), cut.end(), '-', '_');
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = cut.find('_', start);
        parts.push_back(cut.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    LanguageName parsed;
    for (char c : parts.front())
        parsed.Language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The territory is the last part of two letters or three digits; a
    // script ("Hans") in between does not decide which file serves.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const bool letters = part.size() == 2 && std::isalpha(static_cast<unsigned char>(part[0])) &&
                             std::isalpha(static_cast<unsigned char>(part[1]));
        const bool digits = part.size() == 3 && std::all_of(part.begin(), part.end(), [](char c) {
                                return std::isdigit(static_cast<unsigned char>(c));
                            });
        if (letters || digits) {
            parsed.Territory.clear();
            for (char c : part)
                parsed.Territory += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return parsed;
}

bool IsLanguageName(const std::string& language)
{
    return language.size() >= 2 && language.size() <= 3 &&
           std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::string PickTranslation(const std::vector<std::string>& wanted, const std::vector<std::string>& shipped)
{
    for (const std::string& name : wanted) {
        const LanguageName want = Parse(name);
        if (!IsLanguageName(want.Language))
            continue;  // "C", "POSIX", "*" and the empty name say nothing about the language
        const std::string* sameLanguage = nullptr;
        const std::string* languageOnly = nullptr;
        for (const std::string& file : shipped) {
            const LanguageName have = Parse(file);
            if (have.Language != want.Language)
                continue;
            if (!want.Territory.empty() && have.Territory == want.Territory)
                return file;
            if (have.Territory.empty() && !languageOnly)
                languageOnly = &file;
            if (!sameLanguage)
                sameLanguage = &file;
        }
        if (languageOnly)
            return *languageOnly;
        if (sameLanguage)
            return *sameLanguage;
        if (want.Language == "en")
            return {};  // the texts are written in English: no later language overrides it
    }
    return {};
}

}  // namespace zelbrin
