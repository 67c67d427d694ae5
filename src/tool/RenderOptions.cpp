// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>
#include <tuple>

#include "Atom.h"
#include "ColourNames.h"
#include "ExtendedReal.h"
#include "Style.h"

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

// A plain decimal as written, without leading zeros before the point and
// trailing zeros after it: "007.250" is {"7", "25"}, "0.0" is {"", ""}.
struct Decimal {
    std::string Whole;
    std::string Fraction;
};

// Digits with at most one decimal point between digits ("4", "2.5"; not
// ".5", "5.", "+1", "1e1", "nan" or "inf").
std::optional<Decimal> ReadDecimal(const std::string& text)
{
    const auto point = text.find('.');
    if (text.empty() || point == 0 || point + 1 == text.size())
        return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsDigit(text[i]) && i != point)
            return std::nullopt;
    Decimal d;
    d.Whole = text.substr(0, point);
    d.Whole.erase(0, std::min(d.Whole.find_first_not_of('0'), d.Whole.size()));
    if (point != std::string::npos) {
        d.Fraction = text.substr(point + 1);
        d.Fraction.erase(d.Fraction.find_last_not_of('0') + 1);
    }
    return d;
}

// Compares the exact values: more whole digits is larger, then digit by digit.
int Compare(const Decimal& a, const Decimal& b)
{
    if (a.Whole.size() != b.Whole.size())
        return a.Whole.size() < b.Whole.size() ? -1 : 1;
    if (const int c = a.Whole.compare(b.Whole); c != 0)
        return c < 0 ? -1 : 1;
    const int c = a.Fraction.compare(b.Fraction);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// A bound as the decimal its shortest form names (0.1 is "0.1", not the
// double's exact binary value): the range a user reads in the message.
Decimal DecimalOf(double bound)
{
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bound,
                                         std::chars_format::fixed);
    return *ReadDecimal(std::string(buffer.data(), ec == std::errc() ? end : buffer.data()));
}

// A plain decimal within [lo, hi], compared as written, before any rounding
// (0.49999999999999999999 is below 0.5): the value nearest the decimal with a
// 64-bit significand.
std::optional<ExtendedReal> ParseDecimal(const std::string& text, double lo, double hi)
{
    const auto d = ReadDecimal(text);
    if (!d || Compare(*d, DecimalOf(lo)) < 0 || Compare(*d, DecimalOf(hi)) > 0)
        return std::nullopt;
    // Within the bounds the whole part has a few digits; 30 digits of the
    // fraction are 10^-30, far below the last of 64 bits.
    const std::string fraction = d->Fraction.substr(0, 30);
    UInt128 digits = 0, scale = 1;
    for (const char ch : d->Whole + fraction)
        digits = digits * 10 + static_cast<unsigned>(ch - '0');
    for (size_t i = 0; i < fraction.size(); ++i)
        scale *= 10;
    return ExtendedReal::FromRatio(digits, scale);
}

std::optional<Real48> ParseQuantum(const std::string& text)
{
    using scenes::range::QuantumNumber;
    const auto n = ParseDecimal(text, QuantumNumber.Min, QuantumNumber.Max);
    if (!n)
        return std::nullopt;
    return Real48::Store(*n);
}

std::optional<double> ParseDecimalIn(const std::string& text, double lo, double hi)
{
    const auto value = ParseDecimal(text, lo, hi);
    if (!value)
        return std::nullopt;
    return value->ToDouble();
}

std::optional<double> ParseCut(const std::string& text)
{
    using scenes::range::CutDegrees;
    return ParseDecimalIn(text, CutDegrees.Min, CutDegrees.Max);
}

std::optional<double> ParseUnroll(const std::string& text)
{
    using scenes::range::Unroll;
    return ParseDecimalIn(text, Unroll.Min, Unroll.Max);
}

std::optional<double> ParseSeconds(const std::string& text)
{
    return ParseDecimalIn(text, MinListenSeconds, MaxListenSeconds);
}

std::optional<int32_t> ParseLaps(const std::string& text)
{
    const auto k = ParseWhole(text, scenes::range::Laps.Min, scenes::range::Laps.Max);
    if (!k)
        return std::nullopt;
    return static_cast<int32_t>(*k);
}

std::optional<PointsView> ParseView(const std::string& text)
{
    if (text == "ring")
        return PointsView::Ring;
    if (text == "unrolled")
        return PointsView::Unrolled;
    if (text == "waves")
        return PointsView::Waves;
    return std::nullopt;
}

// Names separated by commas, each of clockwise, anticlockwise and sum at
// most once, at least one.
std::optional<scenes::WavesShown> ParseShow(const std::string& text)
{
    scenes::WavesShown shown{false, false, false};
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        bool* which = name == "clockwise" ? &shown.Clockwise : name == "anticlockwise" ? &shown.Anticlockwise
                      : name == "sum"     ? &shown.Sum       : nullptr;
        if (!which || *which)
            return std::nullopt;
        *which = true;
        if (comma == std::string::npos)
            return shown;
        start = comma + 1;
    }
}

// The value whose name, in the scenes' table of names in the enum's order, the text is.
template <typename Enum, size_t N>
std::optional<Enum> Named(const std::string_view (&names)[N], const std::string& text)
{
    for (size_t i = 0; i < N; ++i)
        if (text == names[i])
            return static_cast<Enum>(i);
    return std::nullopt;
}

std::optional<atom::Gas> ParseGas(const std::string& text) { return Named<atom::Gas>(scenes::GasNames, text); }

std::optional<scenes::SpectrumMode> ParseMode(const std::string& text)
{
    return Named<scenes::SpectrumMode>(scenes::SpectrumModeNames, text);
}

std::optional<int32_t> ParseLower(const std::string& text)
{
    if (text == "1" || text == "2")
        return text[0] - '0';
    return std::nullopt;
}

std::optional<double> ParseNm(const std::string& text)
{
    return ParseDecimalIn(text, scenes::SpectrumMinNm, scenes::SpectrumMaxNm);
}

std::optional<scenes::Lesson> ParseLesson(const std::string& text)
{
    for (const scenes::Lesson lesson : scenes::Lessons)
        if (text == scenes::LessonName(lesson))
            return lesson;
    return std::nullopt;
}

std::optional<Paper> ParsePaper(const std::string& text)
{
    if (text == "a4")
        return Paper::A4;
    if (text == "letter")
        return Paper::Letter;
    return std::nullopt;
}

std::optional<scenes::WavesDrawing> ParseLook(const std::string& text)
{
    return Named<scenes::WavesDrawing>(scenes::WavesDrawingNames, text);
}

std::optional<int64_t> ParseSteps(const std::string& text) { return ParseWhole(text, 0, MaxSteps); }

std::optional<int32_t> ParsePeriod(const std::string& text)
{
    const auto p = ParseWhole(text, MinPeriodMs, MaxPeriodMs);
    if (!p || *p % PeriodIncrementMs != 0)
        return std::nullopt;
    return static_cast<int32_t>(*p);
}

std::optional<int32_t> ParseFrames(const std::string& text)
{
    const auto k = ParseWhole(text, MinStripFrames, MaxStripFrames);
    if (!k)
        return std::nullopt;
    return static_cast<int32_t>(*k);
}

// "#RRGGBB", hex digits in either case, or a colour's name, as the program's
// 0x00BBGGRR.
std::optional<Colour> ParseColour(const std::string& text)
{
    if (text.empty() || text[0] != '#') {
        const auto rgb = NamedColourRgb(text);
        if (!rgb)
            return std::nullopt;
        return ColourFromRgb(*rgb);
    }
    if (text.size() != 7)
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
    return ColourFromRgb(rgb);
}

std::optional<int32_t> ParseCharge(const std::string& text)
{
    const auto z = ParseWhole(text, scenes::range::NuclearCharge.Min, scenes::range::NuclearCharge.Max);
    if (!z)
        return std::nullopt;
    return static_cast<int32_t>(*z);
}

std::optional<int32_t> ParseLevel(const std::string& text)
{
    const auto n = ParseWhole(text, scenes::range::Level.Min, scenes::range::Level.Max);
    if (!n)
        return std::nullopt;
    return static_cast<int32_t>(*n);
}

std::optional<std::string> ParseFileName(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return text;
}

// Kept as given, for the command to read: a level or a wavelength.
std::optional<std::string> ParseEnd(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return text;
}

// Parses a value into one field of the options; false when it does not parse.
using ValueParser = bool (*)(const std::string& value, RenderOptions& options);

template <auto Field, auto Parse>
bool Into(const std::string& value, RenderOptions& options)
{
    const auto parsed = Parse(value);
    if (parsed)
        options.*Field = *parsed;
    return parsed.has_value();
}

template <auto Field>
bool IntoFlag(const std::string&, RenderOptions& options)
{
    options.*Field = true;
    return true;
}

bool IntoSize(const std::string& value, RenderOptions& options)
{
    const auto x = value.find('x');
    if (x == std::string::npos)
        return false;
    const auto w = ParseWhole(value.substr(0, x), 1, MaxSide);
    const auto h = ParseWhole(value.substr(x + 1), 1, MaxSide);
    if (!w || !h)
        return false;
    options.Width = static_cast<int32_t>(*w);
    options.Height = static_cast<int32_t>(*h);
    return true;
}

// The commands as bits, for the sets of commands an option applies to.
using Commands = unsigned;
constexpr Commands Bit(Command c) { return 1u << static_cast<unsigned>(c); }
constexpr Commands Pictures = Bit(Command::Png) | Bit(Command::Gif) | Bit(Command::Strip);
constexpr Commands ExplorerPictures = Bit(Command::Explore) | Bit(Command::Unrolled);
constexpr Commands AtomPictures = Bit(Command::Ladder) | Bit(Command::Scale);
constexpr Commands Drawn = Pictures | ExplorerPictures | AtomPictures | Bit(Command::Waves) | Bit(Command::Spectrum);
constexpr Commands Written = Drawn | Bit(Command::Listen) | Bit(Command::Worksheet);
constexpr Commands AllCommands = Bit(Command::Points) | Written;
constexpr Commands AtomTables = Bit(Command::Numbers) | Bit(Command::Transitions);
constexpr Commands Scenes = ExplorerPictures | AtomPictures;

// The colours are refused alike with a command they do not apply to.
constexpr const char* ColourMisplacedText = QT_TRANSLATE_NOOP(
    "zelbrin-render",
    "%1 applies to the picture commands png, gif, strip, explore, unrolled, ladder, scale, waves and spectrum only");
constexpr const char* LevelInvalidText =
    QT_TRANSLATE_NOOP("zelbrin-render", "%2 must be a level, a whole number from 1 to 10, not %1");
constexpr const char* EndMisplacedText = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to ladder and spectrum only");
constexpr const char* SpectrumMisplacedText = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to spectrum only");
constexpr const char* ColourInvalidText = QT_TRANSLATE_NOOP(
    "zelbrin-render", "%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1");

struct Option {
    std::string_view Name;
    std::string_view ShortName = {};
    // --help and --version: answered at once, whatever follows.
    std::optional<Command> Answers = std::nullopt;
    ValueParser Parse = nullptr;
    // A value that does not parse: %1 the value as shown, %2 the option as
    // given, %3 the same quoted, then Bounds from %4.
    const char* Invalid = nullptr;
    std::vector<int64_t> Bounds = {};
    Commands AppliesTo = AllCommands;
    // Given with a command outside AppliesTo: %1 the option, %2 the command.
    const char* Misplaced = nullptr;
    Commands RequiredBy = 0;
    const char* Missing = nullptr;  // not given where required: %1 the command, then Bounds from %2
    bool Flag = false;              // takes no value
    bool Once = false;              // given twice, the first would be lost silently
};

// In the order their misuse is reported: the output first, --frames last.
const Option OptionTable[] = {
    {.Name = "--help", .ShortName = "-h", .Answers = Command::Help},
    {.Name = "--version", .Answers = Command::Version},
    {.Name = "--output",
     .ShortName = "-o",
     .Parse = Into<&RenderOptions::Output, ParseFileName>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "option %3 needs a file name"),
     .AppliesTo = Written,
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "points writes to standard output and takes no -o"),
     .RequiredBy = Written,
     .Missing = QT_TRANSLATE_NOOP("zelbrin-render", "%1 needs an output file: -o FILE"),
     .Once = true},
    {.Name = "--quantum",
     .Parse = Into<&RenderOptions::QuantumNumber, ParseQuantum>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render",
                                  "--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1"),
     .Bounds = {QuantumNumberRange.Max}},
    {.Name = "--steps",
     .Parse = Into<&RenderOptions::Steps, ParseSteps>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--steps must be a whole number from 0 to %4, not %1"),
     .Bounds = {MaxSteps},
     .AppliesTo = Bit(Command::Points) | Bit(Command::Png) | ExplorerPictures | Bit(Command::Waves),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to points, png, explore, unrolled and waves only; "
                                                      "%2 always starts at phase 0")},
    {.Name = "--size",
     .Parse = IntoSize,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--size must be WxH with each side from 1 to %4, not %1"),
     .Bounds = {MaxSide},
     .AppliesTo = AllCommands & ~Bit(Command::Listen),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 does not apply to %2")},
    {.Name = "--background",
     .Parse = Into<&RenderOptions::BackgroundColour, ParseColour>,
     .Invalid = ColourInvalidText,
     .AppliesTo = Drawn,
     .Misplaced = ColourMisplacedText},
    {.Name = "--wave",
     .Parse = Into<&RenderOptions::WaveColour, ParseColour>,
     .Invalid = ColourInvalidText,
     .AppliesTo = Drawn,
     .Misplaced = ColourMisplacedText},
    {.Name = "--circle",
     .Parse = Into<&RenderOptions::CircleColour, ParseColour>,
     .Invalid = ColourInvalidText,
     .AppliesTo = Drawn,
     .Misplaced = ColourMisplacedText},
    {.Name = "--period",
     .Parse = Into<&RenderOptions::PeriodMs, ParsePeriod>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--period must be %4 to %5 milliseconds in steps of %6, not %1"),
     .Bounds = {MinPeriodMs, MaxPeriodMs, PeriodIncrementMs},
     .AppliesTo = Bit(Command::Gif),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "--period applies to gif only")},
    {.Name = "--frames",
     .Parse = Into<&RenderOptions::StripFrames, ParseFrames>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--frames must be a whole number from %4 to %5, not %1"),
     .Bounds = {MinStripFrames, MaxStripFrames},
     .AppliesTo = Bit(Command::Strip),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "--frames applies to strip only"),
     .RequiredBy = Bit(Command::Strip),
     .Missing = QT_TRANSLATE_NOOP("zelbrin-render", "strip needs --frames K, a whole number from %2 to %3")},
    {.Name = "--cut",
     .Parse = Into<&RenderOptions::CutDegrees, ParseCut>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--cut must be an angle in degrees from 0 to 360, not %1"),
     .AppliesTo = Bit(Command::Explore),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to explore only")},
    {.Name = "--laps",
     .Parse = Into<&RenderOptions::Laps, ParseLaps>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--laps must be a whole number from 1 to 10, not %1"),
     .AppliesTo = Bit(Command::Explore),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to explore only")},
    {.Name = "--sum",
     .Parse = IntoFlag<&RenderOptions::SumLaps>,
     .AppliesTo = Bit(Command::Explore),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to explore only"),
     .Flag = true},
    {.Name = "--unroll",
     .Parse = Into<&RenderOptions::Unroll, ParseUnroll>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--unroll must be a decimal number from 0 to 1, not %1"),
     .AppliesTo = Bit(Command::Unrolled),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to unrolled only")},
    {.Name = "--view",
     .Parse = Into<&RenderOptions::View, ParseView>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--view must be ring, unrolled or waves, not %1"),
     .AppliesTo = Bit(Command::Points),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to points only")},
    {.Name = "--seconds",
     .Parse = Into<&RenderOptions::Seconds, ParseSeconds>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--seconds must be a decimal number from 0.1 to 60, not %1"),
     .AppliesTo = Bit(Command::Listen),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to listen only")},
    {.Name = "--z",
     .Parse = Into<&RenderOptions::NuclearCharge, ParseCharge>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render",
                                  "--z must be 1 (hydrogen), 2 (helium ion He+) or 3 (lithium ion Li2+), not %1"),
     .AppliesTo = AtomTables | AtomPictures | ExplorerPictures,
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render",
                                    "--z applies to numbers, transitions, explore, unrolled, ladder and scale only")},
    {.Name = "--from",
     .Parse = Into<&RenderOptions::FromText, ParseEnd>,
     .Invalid = LevelInvalidText,
     .AppliesTo = Bit(Command::Ladder) | Bit(Command::Spectrum),
     .Misplaced = EndMisplacedText},
    {.Name = "--to",
     .Parse = Into<&RenderOptions::ToText, ParseEnd>,
     .Invalid = LevelInvalidText,
     .AppliesTo = Bit(Command::Ladder) | Bit(Command::Spectrum),
     .Misplaced = EndMisplacedText},
    {.Name = "--gas",
     .Parse = Into<&RenderOptions::GasName, ParseGas>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--gas must be H, D, He+ or Li2+, not %1"),
     .AppliesTo = Bit(Command::Transitions) | Bit(Command::Spectrum),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to transitions and spectrum only")},
    {.Name = "--mode",
     .Parse = Into<&RenderOptions::Mode, ParseMode>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--mode must be emission, absorption or continuous, not %1"),
     .AppliesTo = Bit(Command::Spectrum),
     .Misplaced = SpectrumMisplacedText},
    {.Name = "--lower",
     .Parse = Into<&RenderOptions::Lower, ParseLower>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--lower must be 1 or 2, the level a cool gas's atoms are in, not %1"),
     .AppliesTo = Bit(Command::Spectrum),
     .Misplaced = SpectrumMisplacedText},
    {.Name = "--air",
     .Parse = IntoFlag<&RenderOptions::Air>,
     .AppliesTo = Bit(Command::Spectrum),
     .Misplaced = SpectrumMisplacedText,
     .Flag = true},
    {.Name = "--projector",
     .Parse = IntoFlag<&RenderOptions::Projector>,
     .AppliesTo = Scenes,
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to explore, unrolled, ladder and scale only"),
     .Flag = true},
    {.Name = "--show",
     .Parse = Into<&RenderOptions::Show, ParseShow>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render",
                                  "--show must list clockwise, anticlockwise and sum, each at most once, "
                                  "with commas (like clockwise,sum), not %1"),
     .AppliesTo = Bit(Command::Waves),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to waves only")},
    {.Name = "--look",
     .Parse = Into<&RenderOptions::Drawing, ParseLook>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--look must be displacement, brightness or average, not %1"),
     .AppliesTo = Bit(Command::Waves),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to waves only")},
    {.Name = "--lesson",
     .Parse = Into<&RenderOptions::WorksheetLesson, ParseLesson>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--lesson must be why-whole, numbers, two-waves or spectrum, not %1"),
     .AppliesTo = Bit(Command::Worksheet),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to worksheet only"),
     .RequiredBy = Bit(Command::Worksheet),
     .Missing = QT_TRANSLATE_NOOP("zelbrin-render",
                                  "%1 needs --lesson: why-whole, numbers, two-waves or spectrum")},
    {.Name = "--answers",
     .Parse = IntoFlag<&RenderOptions::Answers>,
     .AppliesTo = Bit(Command::Worksheet),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to worksheet only"),
     .Flag = true},
    {.Name = "--paper",
     .Parse = Into<&RenderOptions::Paper, ParsePaper>,
     .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--paper must be a4 or letter, not %1"),
     .AppliesTo = Bit(Command::Worksheet),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to worksheet only")},
    {.Name = "--to-scale",
     .Parse = IntoFlag<&RenderOptions::ToScale>,
     .AppliesTo = Bit(Command::Explore),
     .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to explore only"),
     .Flag = true},
};
constexpr size_t OptionCount = std::size(OptionTable);

const Option* FindOption(std::string_view name)
{
    for (const Option& option : OptionTable)
        if (name == option.Name || (!option.ShortName.empty() && name == option.ShortName))
            return &option;
    return nullptr;
}

size_t OptionIndex(std::string_view name) { return static_cast<size_t>(FindOption(name) - OptionTable); }

struct NamedCommand {
    std::string_view Name;
    Command Action;
};

constexpr NamedCommand CommandNames[] = {
    {"points", Command::Points},     {"png", Command::Png},
    {"gif", Command::Gif},           {"strip", Command::Strip},
    {"numbers", Command::Numbers},   {"transitions", Command::Transitions},
    {"explore", Command::Explore},   {"unrolled", Command::Unrolled},
    {"listen", Command::Listen},     {"ladder", Command::Ladder},
    {"scale", Command::Scale},       {"waves", Command::Waves},
    {"spectrum", Command::Spectrum}, {"worksheet", Command::Worksheet}};

}  // namespace

std::vector<OptionUse> OptionUses()
{
    std::vector<OptionUse> uses;
    for (const Option& option : OptionTable) {
        if (option.Answers)
            continue;
        OptionUse use{option.Name, {}};
        for (const NamedCommand& command : CommandNames)
            if (option.AppliesTo & Bit(command.Action))
                use.Commands.push_back(command.Name);
        uses.push_back(std::move(use));
    }
    return uses;
}

namespace {

ParseResult Fail(const char* pattern, std::vector<MessageArg> args = {}, const std::vector<int64_t>& bounds = {})
{
    for (const int64_t bound : bounds)
        args.emplace_back(std::to_string(bound));
    ParseResult result;
    result.Error = {pattern, std::move(args)};
    return result;
}

ParseResult Answer(Command action)
{
    ParseResult result;
    result.Ok = true;
    result.Options.Action = action;
    return result;
}

// Where each option of the table was first given, if it was.
using Given = std::array<std::optional<size_t>, OptionCount>;

// Reads the option at args[i] and its value, moving i past the value. A
// result when the option ends the parsing: --help, --version or a refusal.
std::optional<ParseResult> ReadOption(const std::vector<std::string>& args, size_t& i, RenderOptions& options,
                                      Given& given)
{
    const std::string& arg = args[i];
    const size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, equals);
    const Option* option = FindOption(name);
    if (!option || (option->Answers && equals != std::string::npos))
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "unknown option %1"), {Shown(arg)});
    if (option->Answers)
        return Answer(*option->Answers);
    if (option->Flag) {
        if (equals != std::string::npos)
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "option %1 takes no value"), {Shown(name)});
        option->Parse({}, options);
        std::optional<size_t>& first = given[static_cast<size_t>(option - OptionTable)];
        if (!first)
            first = i;
        return std::nullopt;
    }
    if (equals == std::string::npos && i + 1 >= args.size())
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "option %1 needs a value"), {Shown(name)});
    const std::string value = equals == std::string::npos ? args[++i] : arg.substr(equals + 1);
    if (!option->Parse(value, options))
        return Fail(option->Invalid, {Shown(value), name, Shown(name)}, option->Bounds);
    std::optional<size_t>& first = given[static_cast<size_t>(option - OptionTable)];
    if (first && option->Once)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "option %1 may be given only once"), {Shown(name)});
    if (!first)
        first = i;
    return std::nullopt;
}

// Of the options given that do not apply to the commands in bit, the one
// given first.
std::optional<size_t> FirstGivenOutside(const Given& given, Commands bit)
{
    std::optional<size_t> first;
    for (size_t k = 0; k < OptionCount; ++k)
        if (given[k] && !(OptionTable[k].AppliesTo & bit) && (!first || *given[k] < *given[*first]))
            first = k;
    return first;
}

// The refusal of the first option, in the table's order, given with a
// command it does not apply to or missing where the command needs it; or of
// a strip too wide.
// The ends --from and --to name, read as the command takes them: levels
// for ladder, a range in nm for spectrum.
std::optional<ParseResult> ReadEnds(RenderOptions& options, const Given& given)
{
    const bool from = given[OptionIndex("--from")].has_value(), to = given[OptionIndex("--to")].has_value();
    if (options.Action == Command::Ladder) {
        for (const auto& [text, level, name] : {std::tuple{&options.FromText, &options.JumpFrom, "--from"},
                                                 std::tuple{&options.ToText, &options.JumpTo, "--to"}}) {
            if (text->empty())
                continue;
            const auto parsed = ParseLevel(*text);
            if (!parsed)
                return Fail(LevelInvalidText, {Shown(*text), std::string(name)});
            *level = *parsed;
        }
    }
    if (options.Action != Command::Spectrum)
        return std::nullopt;
    if (from != to)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--from and --to go together: give both ends of the range "
                                                        "or neither"));
    if (!from)
        return std::nullopt;
    for (const auto& [text, nm, name] : {std::tuple{&options.FromText, &options.FromNm, "--from"},
                                          std::tuple{&options.ToText, &options.ToNm, "--to"}}) {
        const auto parsed = ParseNm(*text);
        if (!parsed)
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%2 must be a wavelength in nm from 1 to 50000 (like "
                                                            "656.3), not %1"),
                        {Shown(*text), std::string(name)});
        *nm = *parsed;
    }
    if (options.ToNm - options.FromNm < scenes::SpectrumNarrowestNm)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--to must be at least 1 nm above --from, not %1 and %2"),
                    {options.FromText, options.ToText});
    return std::nullopt;
}

std::optional<ParseResult> Misfit(RenderOptions& options, std::string_view command, const Given& given)
{
    const Commands bit = Bit(options.Action);
    if (bit & AtomTables) {
        // The tables take --z alone: the first other option given is named.
        const std::optional<size_t> named = FirstGivenOutside(given, bit);
        if (named)
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%1 does not apply to %2, which takes only --z"),
                        {std::string(OptionTable[*named].Name), std::string(command)});
    }
    if (bit & AtomPictures) {
        // Of the options made for other pictures, the first given is named.
        const std::optional<size_t> named = FirstGivenOutside(given, bit);
        if (named)
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%1 does not apply to %2"),
                        {std::string(OptionTable[*named].Name), std::string(command)});
    }
    for (size_t k = 0; k < OptionCount; ++k) {
        const Option& option = OptionTable[k];
        if (given[k] && !(option.AppliesTo & bit)) {
            // Of the options refused alike, the one given first is named.
            size_t named = k;
            for (size_t other = 0; other < OptionCount; ++other)
                if (given[other] && OptionTable[other].Misplaced == option.Misplaced && *given[other] < *given[named])
                    named = other;
            return Fail(option.Misplaced, {std::string(OptionTable[named].Name), std::string(command)});
        }
        if (!given[k] && (option.RequiredBy & bit))
            return Fail(option.Missing, {std::string(command)}, option.Bounds);
    }
    if (bit & AtomPictures) {
        const double n = options.QuantumNumber.AsDouble();
        if (n != std::floor(n) || n < atom::MinLevel || n > atom::MaxLevel)
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%1 takes a whole --quantum from 1 to 10: there is no "
                                                            "orbit between two levels"),
                        {std::string(command)});
    }
    if (auto refused = ReadEnds(options, given))
        return refused;
    if (given[OptionIndex("--gas")] && given[OptionIndex("--z")])
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "give the atom by --gas or by --z, not both"));
    if (given[OptionIndex("--lower")] && options.Mode != scenes::SpectrumMode::Absorption)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--lower applies to --mode absorption only"));
    if (options.Action == Command::Ladder &&
        given[OptionIndex("--from")].has_value() != given[OptionIndex("--to")].has_value())
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--from and --to go together: give both levels of the jump "
                                                        "or neither"));
    if (options.JumpFrom != 0 && options.JumpFrom == options.JumpTo)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--from and --to must be two different levels, not both %1"),
                    {std::to_string(options.JumpFrom)});
    if (options.Action == Command::Strip && StripWidth(options.StripFrames, options.Width) > MaxStripWidth) {
        const int64_t widest = (MaxStripWidth - int64_t{options.StripFrames - 1} * StripGap) / options.StripFrames;
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--size width must be from 1 to %1 for a strip of %2 frames "
                                      "(at most %3 pixels in all), not %4"),
                    {std::to_string(widest), std::to_string(options.StripFrames), std::to_string(MaxStripWidth),
                     std::to_string(options.Width)});
    }
    return std::nullopt;
}

}  // namespace

int64_t StripFrameStep(int32_t frame, int32_t frames)
{
    return int64_t{StepsPerPeriod} * frame / frames;
}

int64_t StripWidth(int32_t frames, int32_t width)
{
    return int64_t{frames} * width + int64_t{frames - 1} * StripGap;
}

Message UsageText()
{
    const char* pattern = QT_TRANSLATE_NOOP("zelbrin-render", "Usage: zelbrin-render COMMAND [OPTIONS]\n"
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
           "  --quantum N         quantum number from 0.5 to %1, like 4 or 2.5 (default 4);\n"
           "                      only whole numbers close the wave\n"
           "  --steps S           points, png, explore, unrolled, waves: animation steps\n"
           "                      from phase 0, 0 to %2 (default 0)\n"
           "  --size WxH          picture (or strip frame) size in pixels, 1 to %3 a side\n"
           "                      (default 294x281)\n"
           "  --background COLOUR picture background (default #000000)\n"
           "  --wave COLOUR       wave colour where it lies on the background\n"
           "                      (default #FF0000)\n"
           "  --circle COLOUR     orbit circle colour (default #FFFF00)\n"
           "  --period MS         gif: time each frame shows, %4 to %5 in steps of %6\n"
           "                      (default %7)\n"
           "  --frames K          strip: number of frames, %8 to %9\n"
           "  -o, --output FILE   where a picture command writes\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "A COLOUR is #RRGGBB in hex digits (like #FF8000) or a name like white or navy.\n"
           "A value may also follow its option after '=' (like --size=400x300).\n"
           "After -- no argument is an option.\n");
    std::vector<MessageArg> bounds;
    for (const int64_t bound : {int64_t{QuantumNumberRange.Max}, MaxSteps, int64_t{MaxSide}, int64_t{MinPeriodMs},
                                int64_t{MaxPeriodMs}, int64_t{PeriodIncrementMs}, int64_t{AnimationPeriodRange.Initial},
                                int64_t{MinStripFrames}, int64_t{MaxStripFrames}})
        bounds.emplace_back(std::to_string(bound));
    return {pattern, std::move(bounds)};
}

std::string AtomUsageText()
{
    return QT_TRANSLATE_NOOP("zelbrin-render",
           "The atom's numbers, as CSV on standard output (10 significant digits):\n"
           "  numbers [--z Z]     levels n = 1 to 10: radius, speed, wavelength,\n"
           "                      angular momentum and energy\n"
           "  transitions [--z Z] every jump between two of the levels: photon energy,\n"
           "                      wavelength in vacuum and in air, series, visible or not\n"
           "  --z Z               nuclear charge: 1 hydrogen, 2 helium ion He+,\n"
           "                      3 lithium ion Li2+ (default 1)\n");
}

std::string ExplorerUsageText()
{
    return QT_TRANSLATE_NOOP("zelbrin-render", "\n"
           "Why n must be whole:\n"
           "  explore -o FILE     write the explorer's ring as a PNG image: the wave from\n"
           "                      the cut once round, the bar where it fails to join,\n"
           "                      the orbit dashed unless n is whole\n"
           "  unrolled -o FILE    write the orbit cut and laid straight as a PNG image,\n"
           "                      with its wavelengths, nodes and both ends\n"
           "  points --view unrolled\n"
           "                      print the unrolled wave as CSV lines i,s,offset\n"
           "  listen -o FILE      write one lap of the wave as a tone of 110 laps a second,\n"
           "                      a 16-bit mono WAV at 44100 Hz\n"
           "\n"
           "  --cut DEG           explore: the cut's angle, 0 to 360, clockwise from the\n"
           "                      right of the centre (default 0)\n"
           "  --laps K            explore: draw K laps, 1 to 10 (default 1)\n"
           "  --sum               explore: also draw the mean of the laps\n"
           "  --unroll U          unrolled: 0 the ring to 1 the straight line (default 1)\n"
           "  --view VIEW         points: ring (default) or unrolled\n"
           "  --seconds S         listen: length, 0.1 to 60 (default 2)\n");
}

std::string AtomPicturesUsageText()
{
    return QT_TRANSLATE_NOOP("zelbrin-render", "\n"
           "The atom to scale, as PNG images:\n"
           "  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the\n"
           "                      crowded top magnified; with --from and --to, a jump\n"
           "                      and its light: photon energy, wavelength, series, colour\n"
           "  scale -o FILE       the orbits 1 to n at their true relative size, with a\n"
           "                      scale bar in nm and n wavelengths round orbit n\n"
           "\n"
           "  --from N, --to M    ladder: the jump from level N to level M (1 to 10)\n"
           "  --quantum N         ladder, scale: the level or orbit shown in the wave's\n"
           "                      colour, a whole number from 1 to 10 (default 4)\n"
           "  --size WxH          ladder: default 800x500; scale: default 400x400\n");
}

std::string WavesUsageText()
{
    return QT_TRANSLATE_NOOP("zelbrin-render", "\n"
           "Two waves make one:\n"
           "  waves -o FILE       write the standing wave as two waves running round the\n"
           "                      orbit, each half its height, and their sum, as a PNG\n"
           "                      image, with its nodes, a marker and the marker's height\n"
           "                      over one period\n"
           "  points --view waves print both waves and their sum at every degree as CSV\n"
           "                      lines i,angle_deg,clockwise,anticlockwise,sum,mean_square\n"
           "\n"
           "  --show LIST         waves: which to draw, clockwise, anticlockwise and sum,\n"
           "                      with commas (default all three)\n"
           "  --look LOOK         waves: displacement (default), brightness (a ring\n"
           "                      coloured by the wave's sign) or average (the mean of\n"
           "                      its square over a period)\n"
           "  --size WxH          waves: default 640x640\n");
}

std::string SpectrumUsageText()
{
    return QT_TRANSLATE_NOOP("zelbrin-render", "\n"
           "The spectrum bench:\n"
           "  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,\n"
           "                      every line between levels 1 to 10 with the nucleus's\n"
           "                      recoil, the visible band in its colours\n"
           "  transitions --gas G the jumps of a gas given by name, its series named\n"
           "\n"
           "  --gas G             transitions, spectrum: H, D (deuterium), He+ or Li2+\n"
           "                      (default H)\n"
           "  --mode MODE         spectrum: emission (a hot gas, the default), absorption\n"
           "                      (white light through a cool gas) or continuous (a hot\n"
           "                      solid)\n"
           "  --lower N           spectrum, absorption: the cool gas's atoms in level\n"
           "                      1 or 2 (default 1)\n"
           "  --air               spectrum: wavelengths in air from 200 nm up\n"
           "  --from NM --to NM   spectrum: the range shown, 1 to 50000 nm, at least\n"
           "                      1 nm wide (default 10 to 2000)\n"
           "  --size WxH          spectrum: default 900x300\n");
}

std::string WorksheetUsageText()
{
    return QT_TRANSLATE_NOOP("zelbrin-render", "\n"
           "For the teacher:\n"
           "  worksheet -o FILE --lesson LESSON\n"
           "                      write a lesson's worksheet as a PDF in your language:\n"
           "                      its pictures as vectors, its questions to predict and\n"
           "                      check, with room to write\n"
           "\n"
           "  --lesson LESSON     worksheet: why-whole, numbers, two-waves or spectrum\n"
           "  --answers           worksheet: the worked answers in place of the room\n"
           "  --paper PAPER       worksheet: a4 (the default) or letter\n");
}

std::string ClassroomUsageText()
{
    return QT_TRANSLATE_NOOP("zelbrin-render", "\n"
           "For a class:\n"
           "  --projector         explore, unrolled, ladder, scale: lines twice as thick,\n"
           "                      texts half as large again, and unless colours are\n"
           "                      given a white background, black wave, dark blue orbit\n"
           "  --to-scale          explore: the ring's radius follows n², as the orbit's\n"
           "                      does, so that the wavelength grows with n\n"
           "  --z Z               explore, unrolled: the atom whose orbit 2πr = n·λ\n"
           "                      gives in nm (default 1)\n");
}

ParseResult ParseArguments(const std::vector<std::string>& args)
{
    RenderOptions options;
    Given given;
    std::string_view command;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && !arg.empty() && arg[0] == '-') {
            if (auto ended = ReadOption(args, i, options, given))
                return *ended;
        } else if (!command.empty()) {
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "unexpected argument %1"), {Shown(arg)});
        } else {
            const auto known = std::find_if(std::begin(CommandNames), std::end(CommandNames),
                                            [&arg](const NamedCommand& c) { return c.Name == arg; });
            if (known == std::end(CommandNames))
                return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "unknown command %1"), {Shown(arg)});
            command = known->Name;
            options.Action = known->Action;
        }
    }
    if (command.empty())
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "no command given"));
    if (auto refused = Misfit(options, command, given))
        return *refused;
    // A projector's colours, where no colour of its own is given.
    if (options.Projector) {
        const scenes::SceneColours projector = scenes::ProjectorLook().Colours;
        if (!given[OptionIndex("--background")])
            options.BackgroundColour = projector.Background;
        if (!given[OptionIndex("--wave")])
            options.WaveColour = projector.Wave;
        if (!given[OptionIndex("--circle")])
            options.CircleColour = projector.Orbit;
    }
    if (!given[OptionIndex("--size")]) {
        if (options.Action == Command::Ladder)
            options.Width = DefaultLadderWidth, options.Height = DefaultLadderHeight;
        if (options.Action == Command::Scale)
            options.Width = options.Height = DefaultScaleSide;
        if (options.Action == Command::Waves)
            options.Width = options.Height = DefaultWavesSide;
        if (options.Action == Command::Spectrum)
            options.Width = DefaultSpectrumWidth, options.Height = DefaultSpectrumHeight;
    }
    return {true, options, {}};
}

}  // namespace zelbrin::tool
