// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderOptions.h"

#include <charconv>
#include <optional>

#include "ExtendedReal.h"

// Marks a text for the translation tools; the parser itself needs no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace zelbrin::tool {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A whole decimal number, digits only (no sign, no spaces), within [lo, hi].
std::optional<int64_t> ParseWhole(const std::string& text, int64_t lo, int64_t hi)
{
    if (text.empty() || text.size() > 18)
        return std::nullopt;
    for (char ch : text)
        if (!IsDigit(ch))
            return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Digits with at most one decimal point between digits ("4", "2.5"; not
// ".5", "5.", "+1", "1e1", "nan" or "inf"), within [lo, hi]: the value
// nearest the decimal with a 64-bit significand.
std::optional<ExtendedReal> ParseDecimal(const std::string& text, ExtendedReal lo, ExtendedReal hi)
{
    if (text.empty() || text.size() > 30)  // at most 29 digits: below 2^127
        return std::nullopt;
    const auto point = text.find('.');
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsDigit(text[i]) && i != point)
            return std::nullopt;
    if (point == 0 || point + 1 == text.size())
        return std::nullopt;
    UInt128 digits = 0, scale = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == point)
            continue;
        digits = digits * 10 + static_cast<unsigned>(text[i] - '0');
        if (point != std::string::npos && i > point)
            scale *= 10;
    }
    const ExtendedReal value = ExtendedReal::FromRatio(digits, scale);
    if (!(value >= lo && value <= hi))
        return std::nullopt;
    return value;
}

bool ParseSize(const std::string& text, int32_t& width, int32_t& height)
{
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    const auto w = ParseWhole(text.substr(0, x), 1, MaxSide);
    const auto h = ParseWhole(text.substr(x + 1), 1, MaxSide);
    if (!w || !h)
        return false;
    width = static_cast<int32_t>(*w);
    height = static_cast<int32_t>(*h);
    return true;
}

// "#RRGGBB", hex digits in either case, as the program's 0x00BBGGRR.
std::optional<Colour> ParseColour(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    uint32_t rgb = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char ch = text[i];
        uint32_t digit = 0;
        if (IsDigit(ch))
            digit = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            digit = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            digit = ch - 'A' + 10;
        else
            return std::nullopt;
        rgb = rgb << 4 | digit;
    }
    return ColourFromPixel(rgb);  // 0xRRGGBB reads as a pixel's layout
}

ParseResult Fail(const char* pattern, std::vector<std::string> args = {})
{
    ParseResult result;
    result.Error = Format(pattern, args);
    result.ErrorMessage = {pattern, std::move(args)};
    return result;
}

bool IsPicture(Command c) { return c == Command::Png || c == Command::Gif || c == Command::Strip; }

const char* CommandName(Command c)
{
    switch (c) {
    case Command::Points:
        return "points";
    case Command::Png:
        return "png";
    case Command::Gif:
        return "gif";
    case Command::Strip:
        return "strip";
    default:
        return "";
    }
}

}  // namespace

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

int64_t StripFrameStep(int32_t frame, int32_t frames)
{
    return int64_t{StepsPerPeriod} * frame / frames;
}

int64_t StripWidth(int32_t frames, int32_t width)
{
    return int64_t{frames} * width + int64_t{frames - 1} * StripGap;
}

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

std::string UsageText()
{
    return QT_TRANSLATE_NOOP("zelbrin-render", "Usage: zelbrin-render COMMAND [OPTIONS]\n"
           "Draws the standing electron wave of The Zelbrin Atom without a display.\n"
           "\n"
           "Commands:\n"
           "  points              print the 121 wave points as CSV lines i,x,y\n"
           "  png -o FILE         write the picture as a PNG image\n"
           "  gif -o FILE         write one period (20 steps from phase 0) as a looping GIF\n"
           "  strip -o FILE --frames K\n"
           "                      write K equally spaced phases of one period side by side\n"
           "                      as one PNG image\n"
           "\n"
           "Options:\n"
           "  --quantum N         quantum number from 0.5 to 10, like 4 or 2.5 (default 4);\n"
           "                      only whole numbers close the wave\n"
           "  --steps S           points, png: animation steps from phase 0,\n"
           "                      0 to 2147483647 (default 0)\n"
           "  --size WxH          picture (or strip frame) size in pixels, 1 to 8192 a side\n"
           "                      (default 294x281)\n"
           "  --background #RRGGBB  picture background (default #000000)\n"
           "  --wave #RRGGBB      wave colour where it lies on the background (default #FF0000)\n"
           "  --circle #RRGGBB    orbit circle colour (default #FFFF00)\n"
           "  --period MS         gif: time each frame shows, 20 to 1000 in steps of 10\n"
           "                      (default 100)\n"
           "  --frames K          strip: number of frames, 2 to 20\n"
           "  -o, --output FILE   where a picture command writes\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n");
}

ParseResult ParseArguments(const std::vector<std::string>& args)
{
    RenderOptions options;
    bool haveCommand = false;
    bool haveSteps = false, havePeriod = false, haveFrames = false;
    std::string colourOption;  // the first colour option given, if any
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.Action = Command::Help;
            return {true, options, {}, {}};
        }
        if (arg == "--version") {
            options.Action = Command::Version;
            return {true, options, {}, {}};
        }
        const bool isColour = arg == "--background" || arg == "--wave" || arg == "--circle";
        const bool takesValue = isColour || arg == "--quantum" || arg == "--steps" || arg == "--size" ||
                                arg == "--period" || arg == "--frames" || arg == "-o" || arg == "--output";
        if (takesValue) {
            if (i + 1 >= args.size())
                return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "option %1 needs a value"), {Shown(arg)});
            const std::string& value = args[++i];
            if (arg == "--quantum") {
                const auto n = ParseDecimal(value, ExtendedReal::FromParts(false, -1, uint64_t{1} << 63), ExtendedReal(10));
                if (!n)
                    return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--quantum must be a decimal number from 0.5 to 10 (like 4 or 2.5), not %1"),
                                {Shown(value)});
                options.QuantumNumber = Real48::Store(*n);
            } else if (arg == "--steps") {
                const auto s = ParseWhole(value, 0, MaxSteps);
                if (!s)
                    return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--steps must be a whole number from 0 to 2147483647, not %1"), {Shown(value)});
                options.Steps = *s;
                haveSteps = true;
            } else if (arg == "--size") {
                if (!ParseSize(value, options.Width, options.Height))
                    return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--size must be WxH with each side from 1 to 8192, not %1"), {Shown(value)});
            } else if (isColour) {
                const auto c = ParseColour(value);
                if (!c)
                    return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%1 must be a colour #RRGGBB of hex digits (like #FF0000), not %2"),
                                {arg, Shown(value)});
                (arg == "--background" ? options.BackgroundColour
                 : arg == "--wave"     ? options.WaveColour
                                       : options.CircleColour) = *c;
                if (colourOption.empty())
                    colourOption = arg;
            } else if (arg == "--period") {
                const auto p = ParseWhole(value, MinPeriodMs, MaxPeriodMs);
                if (!p || *p % 10 != 0)
                    return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--period must be 20 to 1000 milliseconds in steps of 10, not %1"),
                                {Shown(value)});
                options.PeriodMs = static_cast<int32_t>(*p);
                havePeriod = true;
            } else if (arg == "--frames") {
                const auto k = ParseWhole(value, MinStripFrames, MaxStripFrames);
                if (!k)
                    return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--frames must be a whole number from 2 to 20, not %1"), {Shown(value)});
                options.StripFrames = static_cast<int32_t>(*k);
                haveFrames = true;
            } else {
                if (value.empty())
                    return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "option %1 needs a file name"), {Shown(arg)});
                options.Output = value;
            }
            continue;
        }
        if (!arg.empty() && arg[0] == '-')
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "unknown option %1"), {Shown(arg)});
        if (haveCommand)
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "unexpected argument %1"), {Shown(arg)});
        if (arg == "points")
            options.Action = Command::Points;
        else if (arg == "png")
            options.Action = Command::Png;
        else if (arg == "gif")
            options.Action = Command::Gif;
        else if (arg == "strip")
            options.Action = Command::Strip;
        else
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "unknown command %1"), {Shown(arg)});
        haveCommand = true;
    }
    if (!haveCommand)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "no command given"));

    const Command c = options.Action;
    const std::string name = CommandName(c);
    if (IsPicture(c) && options.Output.empty())
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%1 needs an output file: -o FILE"), {name});
    if (c == Command::Points && !options.Output.empty())
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "points writes to standard output and takes no -o"));
    if (haveSteps && c != Command::Points && c != Command::Png)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--steps applies to points and png only; %1 always starts at phase 0"),
                    {name});
    if (!colourOption.empty() && !IsPicture(c))
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to the picture commands png, gif and strip only"),
                    {colourOption});
    if (havePeriod && c != Command::Gif)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--period applies to gif only"));
    if (haveFrames && c != Command::Strip)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--frames applies to strip only"));
    if (c == Command::Strip) {
        if (!haveFrames)
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "strip needs --frames K, a whole number from 2 to 20"));
        if (StripWidth(options.StripFrames, options.Width) > MaxStripWidth) {
            const int64_t widest = (MaxStripWidth - int64_t{options.StripFrames - 1} * StripGap) / options.StripFrames;
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--size width must be from 1 to %1 for a strip of %2 frames "
                                          "(at most %3 pixels in all), not %4"),
                        {std::to_string(widest), std::to_string(options.StripFrames), std::to_string(MaxStripWidth),
                         std::to_string(options.Width)});
        }
    }
    return {true, options, {}, {}};
}

}  // namespace zelbrin::tool
