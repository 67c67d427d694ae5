// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's colour names carry no Qt, so they are checked here against the
// names QColor knows: the same names, the same colours.
#include <gtest/gtest.h>

#include <QColor>
#include <QString>
#include <string>
#include <vector>

#include "ColourNames.h"

using namespace zelbrin::tool;

namespace {

std::string Upper(std::string_view name)
{
    std::string upper(name);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return upper;
}

// The CSS name Qt does not know, with its colour.
constexpr NamedColour CssOnly{"rebeccapurple", 0x663399};

TEST(ColourNames, AreQtsNamesWithQtsColours)
{
    for (const NamedColour& named : ColourNames()) {
        if (named.Name == CssOnly.Name)
            continue;
        const QString name = QString::fromLatin1(named.Name.data(), static_cast<qsizetype>(named.Name.size()));
        const QColor qt = QColor::fromString(name);
        ASSERT_TRUE(qt.isValid()) << named.Name;
        EXPECT_EQ(qt.alpha(), 255) << named.Name;
        EXPECT_EQ(qt.rgb() & 0xFFFFFFu, named.Rgb) << named.Name;
        EXPECT_EQ(NamedColourRgb(named.Name), named.Rgb) << named.Name;
        EXPECT_EQ(NamedColourRgb(Upper(named.Name)), named.Rgb) << "any case, as Qt takes it: " << named.Name;
    }
}

TEST(ColourNames, HoldTheCssNameQtLacks)
{
    EXPECT_FALSE(QColor::fromString(QString::fromLatin1(CssOnly.Name.data())).isValid())
        << "Qt knows it now: it belongs with the others";
    EXPECT_EQ(NamedColourRgb(CssOnly.Name), CssOnly.Rgb);
    EXPECT_EQ(NamedColourRgb("RebeccaPurple"), CssOnly.Rgb);
}

TEST(ColourNames, HoldEveryOpaqueNameQtKnows)
{
    for (const QString& name : QColor::colorNames()) {
        if (QColor::fromString(name).alpha() != 255)
            continue;
        EXPECT_TRUE(NamedColourRgb(name.toStdString())) << name.toStdString();
    }
}

// What Qt refuses is refused too, and so is a colour a picture cannot have
// (transparent). Names near the known ones: one letter more or less.
TEST(ColourNames, RefuseWhatIsNoOpaqueColourName)
{
    std::vector<std::string> candidates{"", "transparent", "Transparent", "bluish", "grey50", "red\n", "whi\xc3\xa9"};
    for (const NamedColour& named : ColourNames()) {
        candidates.push_back(std::string(named.Name) + "x");
        candidates.push_back(std::string(named.Name.substr(0, named.Name.size() - 1)));
    }
    for (const std::string& candidate : candidates) {
        const QColor qt = QColor::fromString(QString::fromStdString(candidate));
        if (!qt.isValid() || qt.alpha() != 255)
            EXPECT_FALSE(NamedColourRgb(candidate)) << candidate;
        else
            EXPECT_EQ(NamedColourRgb(candidate), qt.rgb() & 0xFFFFFFu) << candidate;
    }
}

}  // namespace
