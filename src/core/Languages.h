// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace zelbrin {

// The shipped translation for the first of the user's languages that we can
// serve, falling back within a language: "pt_PT" takes "pt_BR", "zh_TW"
// takes "zh_CN", any "ar_XX" takes "ar". Wanted names may be POSIX
// ("de_AT.UTF-8@euro") or BCP 47 ("zh-Hans-CN"); shipped names are file
// suffixes ("pt_BR"), in order of preference. English, or no match at all, gives "": the texts
// stay as written.
std::string PickTranslation(const std::vector<std::string>& wanted, const std::vector<std::string>& shipped);

}  // namespace zelbrin
