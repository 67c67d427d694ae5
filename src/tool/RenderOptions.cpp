// SPDX-License-Identifier: GPL-3.0-or-later
#include "RenderOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <charconv>
#include <iterator>
#include <optional>
#include <string_view>

#include "Atom.h"
#include "ColourNames.h"
#include "ExtendedReal.h"
#include "Style.h"

namespace zelbrin::tool {

namespace {

// Turns the command line into checked RenderOptions or one refusal, and builds the help from the
// same tables. ParseArguments hands options to ReadOption, which finds the row in OptionTable,
// stores the value and notes in Given where it stood. What depends on the command waits until the
// arguments are read: Misfit then checks that the options belong to it, has ReadControls read the
// lesson options, and has HoldRules compare them, in that order. CommandTable and the lessons'
// rows decide which command takes which lesson option, so refusals and help follow them.
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A whole decimal number, digits only (no sign, no spaces), within [lo, hi].
std::optional<int64_t> ParseWhole(const std::string& text, int64_t lo, int64_t hi)
{
    // Eighteen digits stay below 10^18, which fits in 64 bits, so the conversion cannot overflow.
    // Leading zeros count towards the eighteen: a 1 behind eighteen zeros is refused.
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
    // Without a point this is npos, and npos + 1 wraps to 0, which equals the size of an empty
    // text alone, refused already. A second point, as in "1.2.3", fails the digit loop because
    // just the first position is excused.
    const auto point = text.find('.');
    if (text.empty() || point == 0 || point + 1 == text.size())
        return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i)
        if (!IsDigit(text[i]) && i != point)
            return std::nullopt;
    Decimal d;
    d.Whole = text.substr(0, point);
    // For "000" the search finds nothing and gives npos; the minimum turns that into the whole
    // length, so the part becomes empty. Compare counts on zero having this one form.
    d.Whole.erase(0, std::min(d.Whole.find_first_not_of('0'), d.Whole.size()));
    if (point != std::string::npos) {
        d.Fraction = text.substr(point + 1);
        // For "250" the last other digit is at 1, so the text is cut from 2 to "25". For "000"
        // npos + 1 is 0 and the fraction is emptied.
        d.Fraction.erase(d.Fraction.find_last_not_of('0') + 1);
    }
    return d;
}

// Compares the exact values: more whole digits is larger, then digit by digit.
int Compare(const Decimal& a, const Decimal& b)
{
    // Lengths can be compared because leading zeros are gone: "10" is longer than "9" and so
    // larger, though it sorts before it as text.
    if (a.Whole.size() != b.Whole.size())
        return a.Whole.size() < b.Whole.size() ? -1 : 1;
    if (const int c = a.Whole.compare(b.Whole); c != 0)
        return c < 0 ? -1 : 1;
    // Fractions line up at the point, so plain text order is numeric order: "25" is below "3", as
    // 0.25 is below 0.3. With trailing zeros cut, equal values have equal texts.
    const int c = a.Fraction.compare(b.Fraction);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// A bound as the decimal its shortest form names (0.1 is "0.1", not the
// double's exact binary value): the range a user reads in the message.
Decimal DecimalOf(double bound)
{
    // A bound must be zero or more and fit these 32 characters in fixed notation, since
    // ReadDecimal takes no sign and its result is used without a test. Fixed notation matters too:
    // ReadDecimal refuses an exponent.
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
    // Both bounds are inclusive. The texts are compared here, before any conversion, so a value
    // just outside cannot be rounded onto the bound and slip in.
    if (!d || Compare(*d, DecimalOf(lo)) < 0 || Compare(*d, DecimalOf(hi)) > 0)
        return std::nullopt;
    // Within the bounds the whole part has a few digits; 30 digits of the
    // fraction are 10^-30, far below the last of 64 bits.
    const std::string fraction = d->Fraction.substr(0, 30);
    // The number is built as a ratio of two whole numbers, so nothing is rounded before the one
    // division: "2.5" becomes 25 over 10, and "4" becomes 4 over 1. Thirty fraction digits leave
    // room for eight whole digits in 128 bits, as 10^38 is below 2^128; wider bounds would need a
    // shorter fraction.
    UInt128 digits = 0, scale = 1;
    for (const char ch : d->Whole + fraction)
        digits = digits * 10 + static_cast<unsigned>(ch - '0');
    for (size_t i = 0; i < fraction.size(); ++i)
        scale *= 10;
    return ExtendedReal::FromRatio(digits, scale);
}

// The range is held on the text by ParseDecimal, and the value is fitted to Real48 after that.
// Used for the classic picture's --quantum; where a control reads the option, ReadControls keeps a
// double instead.
std::optional<Real48> ParseQuantum(const std::string& text)
{
    using scenes::range::QuantumNumber;
    const auto n = ParseDecimal(text, QuantumNumber.Min, QuantumNumber.Max);
    if (!n)
        return std::nullopt;
    return Real48::Store(*n);
}

// The same exact range check as ParseQuantum, with the result rounded to a double at the end, the
// form in which control values and the seconds are kept.
std::optional<double> ParseDecimalIn(const std::string& text, double lo, double hi)
{
    const auto value = ParseDecimal(text, lo, hi);
    if (!value)
        return std::nullopt;
    return value->ToDouble();
}

// Fixes the bounds so that the text is the one argument left, the shape in which Into calls its
// parser. The option's refusal text names its range in words, so it must be changed together with
// these bounds.
std::optional<double> ParseSeconds(const std::string& text)
{
    return ParseDecimalIn(text, MinListenSeconds, MaxListenSeconds);
}

// The match is exact, so "Ring" is refused. The names are repeated in the refusal text of --view,
// which has to follow a new one added here.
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

// Lessons are found by their worksheet name in the rows, the same names BoundsOf lists in a
// refusal, so a new row is accepted and told without a change here.
std::optional<scenes::Lesson> ParseLesson(const std::string& text)
{
    for (const scenes::LessonRow& lesson : scenes::LessonRows())
        if (text == lesson.Worksheet)
            return lesson.Id;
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

std::optional<int64_t> ParseSteps(const std::string& text) { return ParseWhole(text, 0, MaxSteps); }

// The increment is counted from 0, not from MinPeriodMs, so a valid period is a multiple of
// PeriodIncrementMs that also lies within the bounds. The range test comes first, through
// ParseWhole, and the remainder is taken just when there is a number.
std::optional<int32_t> ParsePeriod(const std::string& text)
{
    const auto p = ParseWhole(text, MinPeriodMs, MaxPeriodMs);
    if (!p || *p % PeriodIncrementMs != 0)
        return std::nullopt;
    return static_cast<int32_t>(*p);
}

// The count is at least MinStripFrames, which StripFrameStep and Misfit need because they divide
// by it.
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
    // Anything without a leading # is looked up as a name, so "FF0000" is no hex colour, and an
    // empty text goes to the lookup as well.
    if (text.empty() || text[0] != '#') {
        const auto rgb = NamedColourRgb(text);
        if (!rgb)
            return std::nullopt;
        return ColourFromRgb(*rgb);
    }
    // The length is settled before the loop, so the six digits can be read by index. A short form
    // like "#F00" is refused.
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
        // Each digit pushes the earlier ones four bits up: "#FF8000" ends as 0xFF8000.
        // ColourFromRgb then swaps the outer bytes, giving 0x000080FF.
        rgb = rgb << 4 | digit;
    }
    return ColourFromRgb(rgb);
}

// Nothing but emptiness is refused here. A lone "-" passes as a name, and WriteOutput takes it for
// standard output.
std::optional<std::string> ParseFileName(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    return text;
}

// --- A lesson control's value, read by its row: the text as given, the
// value as the row holds it.

// Names separated by commas, each a choice's at most once, at least one: the set's bits.
std::optional<double> ParseSet(const std::string& text, const scenes::Control& control)
{
    // Bit i stands for choice i of the row, so the first and third choices together give 1 + 4 =
    // 5. ControlHelp reads a set's default by the same numbering, and reordering a row's choices
    // changes what a stored value means.
    unsigned bits = 0;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // An empty piece, as in "a,,b", is looked up like any other name. After a trailing comma
        // start equals the text's length, where substr is still allowed and gives an empty name.
        const std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const auto found = std::find_if(control.Choices.begin(), control.Choices.end(),
                                        [&](const scenes::Choice& c) { return c.Name == name; });
        // For a name not found the shift is the number of choices, and the result is then dropped
        // by the test below. A row must therefore have fewer than 32 choices, or the shift would
        // leave the range of an unsigned.
        const unsigned bit = 1u << (found - control.Choices.begin());
        // A bit already set means that the name was listed before. It is refused rather than
        // ignored, as the message promises "each at most once".
        if (found == control.Choices.end() || (bits & bit))
            return std::nullopt;
        bits |= bit;
        if (comma == std::string::npos)
            return bits;
        start = comma + 1;
    }
}

// Every kind of control ends as one double: the number itself, the index of a choice, 1 for a
// switch or the bits of a set. Who reads the value back must go by the row's kind. An empty result
// means refused, and ControlRefused then words the reason for the same kind.
std::optional<double> ParseControl(const std::string& text, const scenes::Control& control)
{
    const scenes::RealRange& r = control.Range;
    switch (control.Kind) {
    case scenes::ControlKind::Number:
        return ParseDecimalIn(text, r.Min, r.Max);
    case scenes::ControlKind::Whole: {
        // The bounds are cut to whole numbers, so a Whole row should state whole bounds: a minimum
        // of 1.5 would become 1 and let 1 in.
        const auto whole = ParseWhole(text, static_cast<int64_t>(r.Min), static_cast<int64_t>(r.Max));
        return whole ? std::optional<double>(static_cast<double>(*whole)) : std::nullopt;
    }
    case scenes::ControlKind::Choice:
        // The index is the value, so a name's place in the row matters. Misfit compares such an
        // index with scenes::SpectrumMode, whose order has to match that of the row.
        for (size_t i = 0; i < control.Choices.size(); ++i)
            if (text == control.Choices[i].Name)
                return static_cast<double>(i);
        return std::nullopt;
    // A switch counts by being given; its text, empty from ReadOption, is not looked at.
    case scenes::ControlKind::Switch:
        return 1;
    case scenes::ControlKind::Set:
        return ParseSet(text, control);
    }
    return std::nullopt;
}

std::string Plain(double value) { return scenes::FormatNumber({value, 6}); }

// Keeps the row's order, so that index i here is choice i and bit i of a set, which ControlHelp
// relies on to name the defaults.
std::vector<std::string> ChoiceNames(const scenes::Control& control)
{
    std::vector<std::string> names;
    for (const scenes::Choice& choice : control.Choices)
        names.emplace_back(choice.Name);
    return names;
}

// A value the row refuses: %1 the value as shown, %2 the option, then its
// bounds or its choices.
Message ControlRefused(const scenes::Control& control, const std::string& text)
{
    const std::string option(control.Option);
    const std::string min = Plain(control.Range.Min), max = Plain(control.Range.Max);
    switch (control.Kind) {
    case scenes::ControlKind::Number:
        return {QT_TRANSLATE_NOOP("zelbrin-render", "%2 must be a decimal number from %3 to %4, not %1"),
                {Shown(text), option, min, max}};
    case scenes::ControlKind::Whole:
        return {QT_TRANSLATE_NOOP("zelbrin-render", "%2 must be a whole number from %3 to %4, not %1"),
                {Shown(text), option, min, max}};
    case scenes::ControlKind::Set: {
        // The first and last choices make a valid example of the comma form. The row needs at
        // least one choice for front and back, and two for the example to keep to "at most once".
        const std::string example = std::string(control.Choices.front().Name) + ',' +
                                    std::string(control.Choices.back().Name);
        return {QT_TRANSLATE_NOOP("zelbrin-render",
                                  "%2 must list %3, each at most once, with commas (like %4), not %1"),
                {Shown(text), option, AndList(ChoiceNames(control)), example}};
    }
    // In practice this is a Choice, since ParseControl refuses no Switch.
    default:
        return {QT_TRANSLATE_NOOP("zelbrin-render", "%2 must be %3, not %1"),
                {Shown(text), option, OrList(ChoiceNames(control))}};
    }
}

// --- The commands.

// The commands as bits, for the sets of commands an option applies to.
using Commands = unsigned;
// A command's enumerator value is its bit position, so the values must stay below 32, the width of
// an unsigned on the usual platforms.
constexpr Commands Bit(Command c) { return 1u << static_cast<unsigned>(c); }

using namespace scenes::control;
// The commands that print tables draw no scene, so the controls they read are listed here and
// reach ControlsOf through the row's Reads. The entries are pointers because a control is
// recognised by its address later on.
constexpr const scenes::Control* NumbersReads[] = {&NuclearCharge};
constexpr const scenes::Control* TransitionsReads[] = {&NuclearCharge, &Gas};

// In the order --help names them; a lesson's command draws the scene whose
// row names it.
constexpr CommandRow CommandTable[] = {
    {"points", Command::Points, Writes::Text},
    {"png", Command::Png, Writes::Picture},
    {"gif", Command::Gif, Writes::Picture},
    {"strip", Command::Strip, Writes::Picture},
    {"numbers", Command::Numbers, Writes::Text, NumbersReads},
    {"transitions", Command::Transitions, Writes::Text, TransitionsReads},
    {"explore", Command::Explore, Writes::Scene},
    {"unrolled", Command::Unrolled, Writes::Scene},
    {"listen", Command::Listen, Writes::Sound},
    {"ladder", Command::Ladder, Writes::Scene, {}, DefaultLadderWidth, DefaultLadderHeight},
    {"scale", Command::Scale, Writes::Scene, {}, DefaultScaleSide, DefaultScaleSide},
    {"waves", Command::Waves, Writes::Scene, {}, DefaultWavesSide, DefaultWavesSide},
    {"spectrum", Command::Spectrum, Writes::Scene, {}, DefaultSpectrumWidth, DefaultSpectrumHeight},
    {"worksheet", Command::Worksheet, Writes::Sheet},
};

// Collects the commands from the table at compile time, so a command added with a given kind of
// output joins the sets below, and with them the options that apply to it, without another edit.
constexpr Commands Writing(Writes what)
{
    Commands commands = 0;
    for (const CommandRow& row : CommandTable)
        if (row.Output == what)
            commands |= Bit(row.Action);
    return commands;
}
// With the table above these are png, gif and strip. Drawn adds explore, unrolled, ladder, scale,
// waves and spectrum, and Written adds listen and worksheet, which write a file but take no
// colours.
constexpr Commands Pictures = Writing(Writes::Picture);
constexpr Commands Drawn = Pictures | Writing(Writes::Scene);
constexpr Commands Written = Drawn | Writing(Writes::Sound) | Writing(Writes::Sheet);
// Despite the name, numbers and transitions are left out. An option that states no AppliesTo gets
// this set, so the two tables refuse it until it names them itself, as the lesson options do
// through Reading.
constexpr Commands AllCommands = Bit(Command::Points) | Written;
constexpr Commands AtomTables = Bit(Command::Numbers) | Bit(Command::Transitions);
constexpr Commands ExplorerPictures = Bit(Command::Explore) | Bit(Command::Unrolled);
constexpr Commands AtomPictures = Bit(Command::Ladder) | Bit(Command::Scale);
// What an animation step changes; gif and strip draw a whole period from phase 0.
constexpr Commands Phased = Bit(Command::Points) | Bit(Command::Png) | ExplorerPictures | Bit(Command::Waves);
// Used to choose the special refusal of --steps: gif and strip do have steps, but begin at phase
// 0, and the message says so.
constexpr Commands Animated = Bit(Command::Gif) | Bit(Command::Strip);
// The classic picture's n, read as the window reads it, where no lesson's row reads --quantum.
constexpr Commands ClassicQuantum = Bit(Command::Points) | Pictures | Bit(Command::Listen);

}  // namespace

std::span<const CommandRow> CommandRows() { return CommandTable; }

// Help and Version have no row, so the first one, points, stands in for them and the reference is
// valid for any command. A caller must not take the result as proof that the command is in the
// table.
const CommandRow& RowOf(Command command)
{
    for (const CommandRow& row : CommandTable)
        if (row.Action == command)
            return row;
    return CommandTable[0];
}

// The link between a command and its scene is the name: a command that writes a scene needs a
// scene row with the same Command text. Null means there is no scene, in which case ControlsOf
// uses the command's own list and HoldRules has nothing to hold.
const scenes::SceneRow* SceneOf(const CommandRow& command)
{
    if (command.Output != Writes::Scene)
        return nullptr;
    for (const scenes::SceneRow* scene : scenes::SceneRows())
        if (scene->Command == command.Name)
            return scene;
    return nullptr;
}

// A scene's controls take the place of the command row's Reads; the two are not joined. Reads in a
// row whose scene is found would have no effect.
std::span<const scenes::Control* const> ControlsOf(const CommandRow& command)
{
    const scenes::SceneRow* scene = SceneOf(command);
    return scene ? scene->Controls : command.Reads;
}

// Controls are compared by address, not by option name, so two controls that share an option stay
// apart. Only values that were given are stored, and the row's default answers for the rest.
double RenderOptions::ValueOf(const scenes::Control& control) const
{
    for (const ControlValue& given : Controls)
        if (given.Of == &control)
            return given.Value;
    return control.Default;
}

// Tells a default from the same value typed by the user, which ValueOf cannot. Rules about options
// given together need that difference.
bool RenderOptions::Gave(const scenes::Control& control) const
{
    return std::any_of(Controls.begin(), Controls.end(), [&](const ControlValue& c) { return c.Of == &control; });
}

namespace {

// The commands whose controls include one this option names: a lesson's
// option applies to them.
Commands Reading(std::string_view option)
{
    // Matches by the option's name, not the control's address, so that an option read by different
    // controls in several commands applies to all of them. ControlHelp does the opposite, as it
    // tells of one control at a time.
    Commands commands = 0;
    for (const CommandRow& row : CommandTable)
        for (const scenes::Control* control : ControlsOf(row))
            if (control->Option == option)
                commands |= Bit(row.Action);
    return commands;
}

std::vector<std::string> NamesOf(Commands commands)
{
    std::vector<std::string> names;
    for (const CommandRow& row : CommandTable)
        if (commands & Bit(row.Action))
            names.emplace_back(row.Name);
    return names;
}

// Parses a value into one field of the options; false when it does not parse.
using ValueParser = bool (*)(const std::string& value, RenderOptions& options);

// Makes a ValueParser from a field and a one-argument parser. When the text is refused the field
// keeps its earlier value, and the false result lets ReadOption word the refusal with the option's
// Invalid text.
template <auto Field, auto Parse>
bool Into(const std::string& value, RenderOptions& options)
{
    const auto parsed = Parse(value);
    if (parsed)
        options.*Field = *parsed;
    return parsed.has_value();
}

// Takes a value just to fit the ValueParser type; ReadOption passes an empty one for a flag.
template <auto Field>
bool IntoFlag(const std::string&, RenderOptions& options)
{
    options.*Field = true;
    return true;
}

bool IntoSize(const std::string& value, RenderOptions& options)
{
    // Splits at the first x: "400x300" gives 400 and 300, while "400x300x2" leaves "300x2" for the
    // height, which ParseWhole refuses. A capital X is no separator.
    const auto x = value.find('x');
    if (x == std::string::npos)
        return false;
    const auto w = ParseWhole(value.substr(0, x), 1, MaxSide);
    const auto h = ParseWhole(value.substr(x + 1), 1, MaxSide);
    // Both sides are parsed before either is stored, so a bad height does not leave a new width
    // behind.
    if (!w || !h)
        return false;
    options.Width = static_cast<int32_t>(*w);
    options.Height = static_cast<int32_t>(*h);
    return true;
}

bool IntoLesson(const std::string& value, RenderOptions& options)
{
    const auto lesson = ParseLesson(value);
    if (lesson)
        options.WorksheetLesson = *lesson;
    return lesson.has_value();
}

// An option given with a command it does not apply to: %1 the option, %2
// the commands it applies to.
constexpr const char* AppliesOnlyText = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to %2 only");
constexpr const char* ColourInvalidText = QT_TRANSLATE_NOOP(
    "zelbrin-render", "%2 must be a colour #RRGGBB of hex digits (like #FF0000) or a colour name (like white), not %1");

// One row of the option table, from which ReadOption, Misfit and Misplaced work without knowing
// the single options. Parse stores the value as soon as it is read; a Lesson option has none, as
// its meaning depends on a command that may come later in the arguments. A flag without Parse is
// still noted in Given.
struct Option {
    std::string_view Name;
    std::string_view ShortName = {};
    // --help and --version: answered at once, whatever follows.
    std::optional<Command> Answers = std::nullopt;
    ValueParser Parse = nullptr;
    // A value that does not parse: %1 the value as shown, %2 the option as
    // given, %3 the same quoted, then Bounds from %4.
    const char* Invalid = nullptr;
    // Numbers for the texts, kept out of the translated patterns. Fail appends them to the
    // arguments it has: after three for Invalid, so from %4, and after one for Missing, so from
    // %2.
    std::vector<int64_t> Bounds = {};
    Commands AppliesTo = AllCommands;
    // Given with a command outside AppliesTo: %1 the option, %2 the command;
    // without a text of its own, AppliesOnlyText.
    const char* Misplaced = nullptr;
    // Given with gif or strip, which draw a period from phase 0: %1, %2, then the commands.
    const char* MisplacedAnimated = nullptr;
    // For the commands in this set the option must be given, and Missing must then have a text, as
    // Misfit uses it without a test. The set should lie within AppliesTo, or the command would
    // both demand and refuse the option.
    Commands RequiredBy = 0;
    const char* Missing = nullptr;  // not given where required: %1 the command, then Bounds from %2
    bool Flag = false;              // takes no value
    bool Lesson = false;            // read by the command's row once the command is known (Lessons.h)
};

// A lesson's option, one for each name the rows give an option (--from is
// a level for ladder and a wavelength for spectrum), in the order the
// lessons' scenes first read them: it applies to the commands whose
// controls name it, and --quantum to the classic picture's commands too.
std::vector<Option> LessonOptions()
{
    std::vector<Option> options;
    for (const scenes::LessonRow& lesson : scenes::LessonRows())
        for (const scenes::SceneRow* scene : lesson.Scenes)
            for (const scenes::Control* control : scene->Controls) {
                const std::string_view name = control->Option;
                // A control without an option name cannot be set from the command line and is
                // passed over. Of several controls with one name the first makes the row, and
                // AppliesTo covers the others through Reading.
                if (name.empty() || std::any_of(options.begin(), options.end(),
                                                [&](const Option& o) { return o.Name == name; }))
                    continue;
                // The classic commands have no control for n, so they are added by hand;
                // ReadControls has a matching branch that reads the value with ParseQuantum.
                const Commands classic = name == QuantumNumber.Option ? ClassicQuantum : 0;
                // Whether the option takes a value is decided by the first control with its name.
                // Controls that share a name must therefore agree on being a switch or not.
                options.push_back({.Name = name,
                                   .AppliesTo = Reading(name) | classic,
                                   .Flag = control->Kind == scenes::ControlKind::Switch,
                                   .Lesson = true});
            }
    return options;
}

// In the order their misuse is reported: the output first.
std::vector<Option> MakeOptionTable()
{
    // The order is part of the behaviour: Misfit walks the table and reports the first row that
    // does not fit. For "strip" with nothing else, the missing -o is told before the missing
    // --frames.
    std::vector<Option> table = {
        {.Name = "--help", .ShortName = "-h", .Answers = Command::Help},
        {.Name = "--version", .Answers = Command::Version},
        {.Name = "--output",
         .ShortName = "-o",
         .Parse = Into<&RenderOptions::Output, ParseFileName>,
         .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "option %3 needs a file name"),
         .AppliesTo = Written,
         .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "points writes to standard output and takes no -o"),
         .RequiredBy = Written,
         .Missing = QT_TRANSLATE_NOOP("zelbrin-render", "%1 needs an output file: -o FILE")},
        {.Name = "--steps",
         .Parse = Into<&RenderOptions::Steps, ParseSteps>,
         .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--steps must be a whole number from 0 to %4, not %1"),
         .Bounds = {MaxSteps},
         .AppliesTo = Phased,
         .MisplacedAnimated = QT_TRANSLATE_NOOP("zelbrin-render", "%1 applies to %3 only; %2 always starts at phase 0")},
        {.Name = "--size",
         .Parse = IntoSize,
         .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--size must be WxH with each side from 1 to %4, not %1"),
         .Bounds = {MaxSide},
         .AppliesTo = AllCommands & ~(Bit(Command::Listen) | Bit(Command::Worksheet)),
         .Misplaced = QT_TRANSLATE_NOOP("zelbrin-render", "%1 does not apply to %2")},
        {.Name = "--background",
         .Parse = Into<&RenderOptions::BackgroundColour, ParseColour>,
         .Invalid = ColourInvalidText,
         .AppliesTo = Drawn},
        {.Name = "--wave",
         .Parse = Into<&RenderOptions::WaveColour, ParseColour>,
         .Invalid = ColourInvalidText,
         .AppliesTo = Drawn},
        {.Name = "--circle",
         .Parse = Into<&RenderOptions::CircleColour, ParseColour>,
         .Invalid = ColourInvalidText,
         .AppliesTo = Drawn},
        {.Name = "--period",
         .Parse = Into<&RenderOptions::PeriodMs, ParsePeriod>,
         .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--period must be %4 to %5 milliseconds in steps of %6, not %1"),
         .Bounds = {MinPeriodMs, MaxPeriodMs, PeriodIncrementMs},
         .AppliesTo = Bit(Command::Gif)},
        {.Name = "--frames",
         .Parse = Into<&RenderOptions::StripFrames, ParseFrames>,
         .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--frames must be a whole number from %4 to %5, not %1"),
         .Bounds = {MinStripFrames, MaxStripFrames},
         .AppliesTo = Bit(Command::Strip),
         .RequiredBy = Bit(Command::Strip),
         .Missing = QT_TRANSLATE_NOOP("zelbrin-render", "strip needs --frames K, a whole number from %2 to %3")},
    };
    // The lesson options stand between --frames and --view, so their misuse is reported after that
    // of the general options and before that of the rows below.
    for (Option& option : LessonOptions())
        table.push_back(std::move(option));
    const std::vector<Option> more = {
        {.Name = "--view",
         .Parse = Into<&RenderOptions::View, ParseView>,
         .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--view must be ring, unrolled or waves, not %1"),
         .AppliesTo = Bit(Command::Points)},
        {.Name = "--seconds",
         .Parse = Into<&RenderOptions::Seconds, ParseSeconds>,
         .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--seconds must be a decimal number from 0.1 to 60, not %1"),
         .AppliesTo = Bit(Command::Listen)},
        {.Name = "--projector",
         .Parse = IntoFlag<&RenderOptions::Projector>,
         .AppliesTo = ExplorerPictures | AtomPictures,
         .Flag = true},
        {.Name = "--lesson",
         .Parse = IntoLesson,
         .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--lesson must be %4, not %1"),
         .AppliesTo = Bit(Command::Worksheet),
         .RequiredBy = Bit(Command::Worksheet),
         .Missing = QT_TRANSLATE_NOOP("zelbrin-render", "%1 needs --lesson: %2")},
        {.Name = "--answers",
         .Parse = IntoFlag<&RenderOptions::Answers>,
         .AppliesTo = Bit(Command::Worksheet),
         .Flag = true},
        {.Name = "--paper",
         .Parse = Into<&RenderOptions::Paper, ParsePaper>,
         .Invalid = QT_TRANSLATE_NOOP("zelbrin-render", "--paper must be a4 or letter, not %1"),
         .AppliesTo = Bit(Command::Worksheet)},
    };
    table.insert(table.end(), more.begin(), more.end());
    return table;
}

const std::vector<Option>& OptionTable()
{
    // Built once, at the first use, and not changed afterwards. Pointers to its rows and indices
    // into it can therefore be kept, which FindOption, OptionIndex and Given depend on.
    static const std::vector<Option> table = MakeOptionTable();
    return table;
}

const Option* FindOption(std::string_view name)
{
    // The test for an empty ShortName keeps an empty name from matching the rows that have no
    // short form.
    for (const Option& option : OptionTable())
        if (name == option.Name || (!option.ShortName.empty() && name == option.ShortName))
            return &option;
    return nullptr;
}

// The name must be one in the table: for another, FindOption gives null and the difference has no
// meaning. Use the long name or the short one, both lead to the same index.
size_t OptionIndex(std::string_view name) { return static_cast<size_t>(FindOption(name) - OptionTable().data()); }

// The arguments of an option's texts: the worksheets' names stand where its
// bounds stand for the others.
std::vector<MessageArg> BoundsOf(const Option& option)
{
    std::vector<MessageArg> args;
    for (const int64_t bound : option.Bounds)
        args.emplace_back(std::to_string(bound));
    // The lesson names come from the rows and not from Bounds, which holds numbers. They form a
    // single argument, a list joined with "or", so --lesson uses one placeholder for them: %4 when
    // the value is refused, %2 when the option is missing.
    if (option.Name == "--lesson") {
        std::vector<std::string> names;
        for (const scenes::LessonRow& lesson : scenes::LessonRows())
            names.emplace_back(lesson.Worksheet);
        args.push_back(OrList(names));
    }
    return args;
}

}  // namespace

// Gives for each option the commands that accept it, by the same AppliesTo that Misfit checks, so
// the list cannot drift from what the parser takes. The names are views of texts held elsewhere,
// not copies.
std::vector<OptionUse> OptionUses()
{
    std::vector<OptionUse> uses;
    for (const Option& option : OptionTable()) {
        // --help and --version belong to no command and are left out.
        if (option.Answers)
            continue;
        OptionUse use{option.Name, {}};
        for (const CommandRow& command : CommandTable)
            if (option.AppliesTo & Bit(command.Action))
                use.Commands.push_back(command.Name);
        uses.push_back(std::move(use));
    }
    return uses;
}

namespace {

ParseResult Fail(Message message)
{
    ParseResult result;
    result.Error = std::move(message);
    return result;
}

ParseResult Fail(const char* pattern, std::vector<MessageArg> args = {}, std::vector<MessageArg> bounds = {})
{
    // The bounds go behind the arguments, which fixes the placeholders: with three arguments the
    // first bound is %4, with one it is %2. Adding an argument to a call shifts the bounds in the
    // translated texts as well.
    args.insert(args.end(), bounds.begin(), bounds.end());
    return Fail(Message{pattern, std::move(args)});
}

// A success that carries nothing but the action, for options that end the parsing. The other
// options keep their defaults, even if some were read before.
ParseResult Answer(Command action)
{
    ParseResult result;
    result.Ok = true;
    result.Options.Action = action;
    return result;
}

// Where each option of the table was given, and its value as given.
struct GivenOption {
    // The index in the arguments, with which a refusal can name the option typed first rather than
    // the one first in the table.
    size_t At = 0;
    // Kept as typed, since ReadControls parses it late and HoldRules needs the exact decimals.
    // Empty for a flag.
    std::string Text;
};
using Given = std::vector<std::optional<GivenOption>>;

// Asks about an option by name, including those that are not controls; RenderOptions::Gave asks
// about a control that was read. Here too the name must be in the table.
bool Gave(const Given& given, std::string_view name) { return given[OptionIndex(name)].has_value(); }

// Reads the option at args[i] and its value, moving i past the value. A
// result when the option ends the parsing: --help, --version or a refusal.
std::optional<ParseResult> ReadOption(const std::vector<std::string>& args, size_t& i, RenderOptions& options,
                                      Given& given)
{
    const std::string& arg = args[i];
    // The = form is for long options: "--size=400x300" splits into "--size" and "400x300", while
    // "-o=x" is looked up whole and is unknown. The value may hold further = signs, as the first
    // one splits.
    const size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string name = arg.substr(0, equals);
    const Option* option = FindOption(name);
    if (!option || (option->Answers && equals != std::string::npos))
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "unknown option %1"), {Shown(arg)});
    // Arguments after this one are not looked at, but a mistake before it has already been
    // returned: "--steps x --help" refuses the steps.
    if (option->Answers)
        return Answer(*option->Answers);
    // Taken before i moves on to the value, so that At is the place of the option itself.
    const size_t at = i;
    std::string value;
    if (option->Flag) {
        if (equals != std::string::npos)
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "option %1 takes no value"), {Shown(name)});
        // A lesson's switch has no Parse; its entry in given is enough, and ReadControls turns it
        // into the value 1.
        if (option->Parse)
            option->Parse({}, options);
    } else {
        if (equals == std::string::npos && i + 1 >= args.size())
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "option %1 needs a value"), {Shown(name)});
        // The next argument is the value whatever it looks like. That lets "-o -" name standard
        // output, and it makes "--steps --size" refuse "--size" as a number of steps. With = the
        // value may be empty, and then it is up to the parser.
        value = equals == std::string::npos ? args[++i] : arg.substr(equals + 1);
        // Lesson options pass this line unread, as they have no Parse. For the others a bad value
        // is reported before a repeated option: in "--steps 1 --steps x" the x is refused first.
        if (option->Parse && !option->Parse(value, options))
            return Fail(option->Invalid, {Shown(value), name, Shown(name)}, BoundsOf(*option));
    }
    // Each at most once: a second would replace the first without a word.
    std::optional<GivenOption>& first = given[static_cast<size_t>(option - OptionTable().data())];
    if (first)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "option %1 may be given only once"), {Shown(name)});
    first = GivenOption{at, value};
    return std::nullopt;
}

// Of the options given that do not apply to the commands in bit, the one
// given first.
std::optional<size_t> FirstGivenOutside(const Given& given, Commands bit)
{
    std::optional<size_t> first;
    // The table's order does not count here, just the place in the arguments: for "ladder --view
    // ring --steps 3" the result is --view, though --steps comes earlier in the table.
    for (size_t k = 0; k < given.size(); ++k)
        if (given[k] && !(OptionTable()[k].AppliesTo & bit) && (!first || given[k]->At < given[*first]->At))
            first = k;
    return first;
}

// The refusal of an option given with a command it does not apply to.
ParseResult Misplaced(const Option& option, const Given& given, Commands bit, std::string_view command)
{
    // Of the options refused alike, the one given first is named.
    size_t named = static_cast<size_t>(&option - OptionTable().data());
    // Rows are refused alike when they share both the text and the set of commands. For "points
    // --circle white --wave red" Misfit stops at --wave, the earlier row, but both have no text of
    // their own and the same set, so --circle is named, having been typed first.
    for (size_t other = 0; other < given.size(); ++other) {
        const Option& o = OptionTable()[other];
        if (given[other] && !(o.AppliesTo & bit) && o.Misplaced == option.Misplaced && o.AppliesTo == option.AppliesTo &&
            given[other]->At < given[named]->At)
            named = other;
    }
    const std::string name(OptionTable()[named].Name);
    const MessageArg commands = AndList(NamesOf(option.AppliesTo));
    // This text goes before Misplaced, for gif and strip alone: "gif --steps 5" is told that gif
    // starts at phase 0. Its arguments are the option, the command and the list, in the order of
    // %1, %2 and %3.
    if (option.MisplacedAnimated && (bit & Animated))
        return Fail(option.MisplacedAnimated, {name, std::string(command), commands});
    if (option.Misplaced)
        return Fail(option.Misplaced, {name, std::string(command)});
    return Fail(AppliesOnlyText, {name, commands});
}

// The lesson options given, each read by the command's control that names
// it; --quantum by the classic picture's n where no control names it.
std::optional<ParseResult> ReadControls(RenderOptions& options, const CommandRow& command, const Given& given)
{
    // Runs after Misfit has refused misplaced options, and depends on that: what is left either
    // has a control in this command or is the classic --quantum.
    const std::span<const scenes::Control* const> controls = ControlsOf(command);
    for (size_t k = 0; k < given.size(); ++k) {
        const Option& option = OptionTable()[k];
        if (!given[k] || !option.Lesson)
            continue;
        const std::string& text = given[k]->Text;
        const auto control = std::find_if(controls.begin(), controls.end(),
                                          [&](const scenes::Control* c) { return c->Option == option.Name; });
        // No control has the name, so this can be just --quantum with a command of ClassicQuantum,
        // which LessonOptions added. It fills QuantumNumber and not Controls, so
        // RenderOptions::Gave says nothing of it.
        if (control == controls.end()) {
            const auto n = ParseQuantum(text);
            if (!n)
                return Fail(QT_TRANSLATE_NOOP("zelbrin-render",
                                              "--quantum must be a decimal number from 0.5 to %4 (like 4 or 2.5), not %1"),
                            {Shown(text), std::string(option.Name), Shown(std::string(option.Name))},
                            {std::to_string(QuantumNumberRange.Max)});
            options.QuantumNumber = *n;
            continue;
        }
        // --quantum is a decimal wherever it is given: a level may be written 10.0.
        const bool level = option.Name == QuantumNumber.Option && (*control)->Kind == scenes::ControlKind::Whole;
        // ParseControl would send a Whole row to ParseWhole, which refuses the point in "10.0". A
        // level is read as a decimal instead, still within the row's bounds.
        const auto value = level ? ParseDecimalIn(text, (*control)->Range.Min, (*control)->Range.Max)
                                 : ParseControl(text, **control);
        // The floor test brings back the rule of whole numbers: 10.0 equals its floor and passes,
        // 2.5 has the floor 2 and is refused with the text for whole numbers.
        if (!value || (level && *value != std::floor(*value)))
            return Fail(ControlRefused(**control, text));
        // A control is stored by its address and once at most, because ReadOption refuses a
        // repeated option. ValueOf and RenderOptions::Gave see the value from here on, which the
        // rules after this need.
        options.Controls.push_back({*control, *value});
    }
    return std::nullopt;
}

// The exact decimal as given, plus a bound: the width of a range on what was typed.
std::optional<Decimal> Plus(const std::string& text, double bound)
{
    const auto a = ReadDecimal(text);
    if (!a)
        return std::nullopt;
    const Decimal b = DecimalOf(bound);
    std::string fa = a->Fraction, fb = b.Fraction;
    // Both fractions are padded to the same length, so the texts can be added as whole numbers
    // with the point left out. For "380.5" and 0.25 that is 38050 and 25, with two places.
    const size_t places = std::max(fa.size(), fb.size());
    fa.resize(places, '0');
    fb.resize(places, '0');
    std::string x = a->Whole + fa, y = b.Whole + fb, sum;
    if (x.size() < y.size())
        std::swap(x, y);
    // After the swap x is the longer one; y gets zeros in front, so the digits line up from the
    // right. In the example 25 becomes 00025.
    y.insert(0, x.size() - y.size(), '0');
    int carry = 0;
    for (size_t i = x.size(); i-- > 0;) {
        // Digits and carry reach 9 + 9 + 1 = 19 at most, so the carry is 0 or 1, and a last one
        // can be written as '1': "999.5" and 0.5 give 9995 + 0005, which is 0000 with a carry, so
        // 10000.
        const int digit = (x[i] - '0') + (y[i] - '0') + carry;
        sum.insert(sum.begin(), static_cast<char>('0' + digit % 10));
        carry = digit / 10;
    }
    if (carry)
        sum.insert(sum.begin(), '1');
    // The last places digits are the fraction: 38075 with two places is 380 and 75. Reading the
    // sum through ReadDecimal cuts its outer zeros, the form Compare needs.
    std::string whole = sum.substr(0, sum.size() - places), fraction = sum.substr(sum.size() - places);
    return ReadDecimal(places ? whole + '.' + fraction : whole);
}

// The rules of the command's scene, held on what was given: a pair given
// together, two different values, a width on the decimals as written.
std::optional<ParseResult> HoldRules(const RenderOptions& options, const CommandRow& command, const Given& given)
{
    // Works on the controls that ReadControls stored, so it has to run after it. Rules are taken
    // in the row's order, and the first one broken is the one reported.
    const scenes::SceneRow* scene = SceneOf(command);
    if (!scene)
        return std::nullopt;
    for (const scenes::SceneRule& rule : scene->Rules) {
        const std::string first(rule.First->Option), second(rule.Second->Option);
        const bool both = options.Gave(*rule.First) && options.Gave(*rule.Second);
        const char* message = scenes::TextPattern(rule.Message).data();
        const auto fail = [&](std::vector<MessageArg> args) {
            // The message of a rule belongs to the lessons' texts, so their context goes with it;
            // with the tool's own context the translation would be looked up in the wrong place.
            return Fail(Message{message, std::move(args), scenes::TextContext});
        };
        switch (rule.Is) {
        case scenes::Relation::Together:
            // True when exactly one of the two is given. Neither and both are fine.
            if (options.Gave(*rule.First) != options.Gave(*rule.Second))
                return fail({first, second});
            break;
        case scenes::Relation::Different:
            // Just two typed values are compared. Without the test of both, a value equal to the
            // other control's default would be refused.
            if (both && options.ValueOf(*rule.First) == options.ValueOf(*rule.Second))
                return fail({first, second, Plain(options.ValueOf(*rule.First))});
            break;
        case scenes::Relation::AtLeastAbove: {
            if (!both)
                break;
            // Both entries are filled here, since a control counts as given only after
            // ReadControls took its text from this list.
            const std::string& from = given[OptionIndex(first)]->Text;
            const std::string& to = given[OptionIndex(second)]->Text;
            // With a bound of 100, 400 and 500 pass, as the sum equals the upper value, while 400
            // and 499.9 are refused. Doing it on the texts keeps a rounded sum from deciding a
            // case on the edge.
            const auto least = Plus(from, rule.Bound);
            const auto upper = ReadDecimal(to);
            if (!least || !upper || Compare(*upper, *least) < 0)
                return fail({first, second, Plain(rule.Bound), from, to});
            break;
        }
        }
    }
    return std::nullopt;
}

// The refusal of the first option, in the table's order, given with a
// command it does not apply to or missing where the command needs it; of a
// lesson's value its row refuses, or a rule its scene holds to; or of a
// strip too wide.
std::optional<ParseResult> Misfit(RenderOptions& options, const CommandRow& command, const Given& given)
{
    // The order of the checks decides which of several mistakes is told. Placement comes first,
    // then values, then rules between values; the later steps count on the earlier ones, so moving
    // one can break it.
    const Commands bit = Bit(options.Action);
    const std::string name(command.Name);
    if (bit & AtomTables) {
        // The tables take few options: the first other option given is named.
        if (const std::optional<size_t> named = FirstGivenOutside(given, bit)) {
            std::vector<std::string> taken;
            // Lists what the table does take, so the refusal can name the few valid options.
            // --help and --version are left out.
            for (const Option& option : OptionTable())
                if (!option.Answers && (option.AppliesTo & bit))
                    taken.emplace_back(option.Name);
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%1 does not apply to %2, which takes only %3"),
                        {std::string(OptionTable()[*named].Name), name, AndList(taken)});
        }
    }
    // These commands name a misplaced option even before a missing -o: "ladder --steps 3" is
    // refused for --steps, whereas the loop below would have reached --output first.
    if (bit & AtomPictures) {
        // Of the options made for other pictures, the first given is named.
        if (const std::optional<size_t> named = FirstGivenOutside(given, bit))
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%1 does not apply to %2"),
                        {std::string(OptionTable()[*named].Name), name});
    }
    // Walks table order, so a missing option and a misplaced one compete by their rows and not by
    // where they were typed.
    for (size_t k = 0; k < given.size(); ++k) {
        const Option& option = OptionTable()[k];
        if (given[k] && !(option.AppliesTo & bit))
            return Misplaced(option, given, bit, command.Name);
        if (!given[k] && (option.RequiredBy & bit))
            return Fail(option.Missing, {name}, BoundsOf(option));
    }
    // Fills options.Controls, which the checks from here on ask through RenderOptions::Gave and
    // ValueOf.
    if (auto refused = ReadControls(options, command, given))
        return refused;
    if (auto refused = HoldRules(options, command, given))
        return refused;
    // A command like transitions reads both, and each would set the atom by itself, so neither can
    // be given way to silently.
    if (options.Gave(Gas) && options.Gave(NuclearCharge))
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "give the atom by --gas or by --z, not both"));
    // ValueOf falls back on the default when no mode was typed, so --lower without --mode is
    // judged by the default mode. The index of the choice is compared with the enumerator, so the
    // row's choices must stand in the enum's order.
    if (options.Gave(Lower) && options.ValueOf(Source) != static_cast<double>(scenes::SpectrumMode::Absorption))
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--lower applies to --mode absorption only"));
    // Checked with the width in force, typed or default, as many frames can make even the default
    // too wide.
    if (options.Action == Command::Strip && StripWidth(options.StripFrames, options.Width) > MaxStripWidth) {
        // StripWidth solved for the width and rounded down. With a limit of 10000, 3 frames and a
        // gap of 10 it is (10000 - 20) / 3 = 3326, whose strip is 9998 wide, while 3327 would give
        // 10001.
        const int64_t widest = (MaxStripWidth - int64_t{options.StripFrames - 1} * StripGap) / options.StripFrames;
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "--size width must be from 1 to %1 for a strip of %2 frames "
                                      "(at most %3 pixels in all), not %4"),
                    {std::to_string(widest), std::to_string(options.StripFrames), std::to_string(MaxStripWidth),
                     std::to_string(options.Width)});
    }
    // points --view waves prints angles and heights, drawn at no size.
    if (options.Action == Command::Points && options.View == PointsView::Waves && Gave(given, "--size"))
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "%1 does not apply to %2"), {std::string("--size"), std::string("points --view waves")});
    return std::nullopt;
}

}  // namespace

// Spreads the frames over the period by whole division: with 20 steps, 4 frames fall on 0, 5, 10
// and 15, and 3 frames on 0, 6 and 13. The step after the last frame would be 20, phase 0 again,
// so the period's start is not drawn twice.
int64_t StripFrameStep(int32_t frame, int32_t frames)
{
    return int64_t{StepsPerPeriod} * frame / frames;
}

// One gap fewer than frames: 3 frames of 294 are 882 pixels and two gaps. It is counted in 64
// bits, so Misfit compares the true width with the limit before RenderStrip narrows it.
int64_t StripWidth(int32_t frames, int32_t width)
{
    return int64_t{frames} * width + int64_t{frames - 1} * StripGap;
}

// Returns the pattern and its numbers apart, so that HelpText can translate the pattern first and
// fill the numbers in afterwards.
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
    // The order is that of the placeholders %1 to %9 in the pattern. A bound added or moved here
    // needs the same change in the text and its translations.
    for (const int64_t bound : {int64_t{QuantumNumberRange.Max}, MaxSteps, int64_t{MaxSide}, int64_t{MinPeriodMs},
                                int64_t{MaxPeriodMs}, int64_t{PeriodIncrementMs}, int64_t{AnimationPeriodRange.Initial},
                                int64_t{MinStripFrames}, int64_t{MaxStripFrames}})
        bounds.emplace_back(std::to_string(bound));
    return {pattern, std::move(bounds)};
}

namespace {

// --- The help.

constexpr size_t HelpColumns = 79;
// The hand-written help texts are laid out to this column as well, so changing it alone would
// leave them out of line with the generated ones.
constexpr size_t DescriptionColumn = 22;

// The columns a terminal gives a character: none for a mark or a joiner,
// two for the wide letters of Chinese, Japanese and Korean.
size_t Columns(char32_t c)
{
    // Combining accents, Arabic marks, and joiners and direction marks take no column of their
    // own; counted as 1 they would break lines too early.
    if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) ||
        c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E))
        return 0;
    if ((c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
        (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
        (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
        (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6))
        return 2;
    return 1;
}

// The text's characters, each as its UTF-8 bytes and its columns.
struct Glyph {
    // The bytes are kept whole, so a line break cannot fall inside a character.
    std::string Bytes;
    size_t Width = 1;
};
std::vector<Glyph> Glyphs(const std::string& text)
{
    std::vector<Glyph> glyphs;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte tells the length of a UTF-8 character, which assumes valid UTF-8 that
        // starts on a character.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For the bytes C3 A9 that is 3, then 3 << 6 | 0x29 = 0xE9, the letter é.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The second condition stops at the end of a text cut within a character; substr below
        // shortens itself likewise.
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        glyphs.push_back({text.substr(i, length), Columns(c)});
        i += length;
    }
    return glyphs;
}

// The description flowed into lines from the description's column to the
// 79th: broken at spaces, and between two wide letters, which need none.
std::vector<std::string> Flowed(const std::string& text)
{
    constexpr size_t room = HelpColumns - DescriptionColumn;
    // Begins with one empty line, so back is valid from the start and OptionLines can take front
    // even for an empty description.
    std::vector<std::string> lines(1);
    size_t width = 0;
    std::string word;
    size_t wordWidth = 0;
    const auto put = [&] {
        if (word.empty())
            return;
        const bool space = !lines.back().empty() && lines.back().back() == ' ';
        // The room is 57 columns: after 50 a word of 7 still fits, one of 8 starts a new line. The
        // test of width keeps a word longer than the room from leaving an empty line before it; it
        // stands alone and runs over.
        if (width + wordWidth > room && width > 0) {
            // The space that stood before the break is taken away, so that no line ends in one.
            if (space)
                lines.back().pop_back();
            lines.emplace_back();
            width = 0;
        }
        lines.back() += word;
        width += wordWidth;
        word.clear();
        wordWidth = 0;
    };
    for (const Glyph& g : Glyphs(text)) {
        if (g.Bytes == " ") {
            put();
            // A space is dropped at the start of a line, and where the line is already full and
            // the next word has to move down anyway.
            if (width > 0 && width < room) {
                lines.back() += ' ';
                ++width;
            }
            continue;
        }
        // A wide letter is put down as a word by itself: what came before it is flushed here and
        // the letter right after, so a line may break on either side of it.
        if (g.Width == 2)
            put();
        word += g.Bytes;
        wordWidth += g.Width;
        if (g.Width == 2)
            put();
    }
    // The last word has no space behind it to flush it.
    put();
    if (!lines.back().empty() && lines.back().back() == ' ')
        lines.back().pop_back();
    return lines;
}

// An option's lines: its name and value, and from the description's column
// the description, on the same line where the name leaves room.
std::string OptionLines(const std::string& head, const std::string& description)
{
    std::string out = "  " + head;
    const std::vector<std::string> lines = Flowed(description);
    const std::string indent(DescriptionColumn, ' ');
    // At least two spaces must separate the name from the description. A head of 18 characters
    // makes 20 with its indent and just fits; a longer one gets a line to itself.
    if (out.size() + 2 <= DescriptionColumn)
        out += std::string(DescriptionColumn - out.size(), ' ') + lines.front() + '\n';
    else
        out += '\n' + indent + lines.front() + '\n';
    for (size_t i = 1; i < lines.size(); ++i)
        out += indent + lines[i] + '\n';
    return out;
}

// What a control's option says of it: the commands that read it, its help,
// its bounds or choices, and its default.
std::string ControlHelp(const scenes::Control& control, const Translate& translate)
{
    // The tool's own patterns and the lessons' texts are in different translation contexts; this
    // is for the former, while the control's help below is looked up in scenes::TextContext.
    const auto ours = [&](const char* pattern) { return translate(TextContext, pattern); };
    std::string text = translate(scenes::TextContext, scenes::TextPattern(control.Help).data());
    const std::vector<std::string> names = ChoiceNames(control);
    std::string chosen;
    switch (control.Kind) {
    case scenes::ControlKind::Number:
    case scenes::ControlKind::Whole:
        text = Format(ours(QT_TRANSLATE_NOOP("zelbrin-render", "%1, %2 to %3")),
                      {text, Plain(control.Range.Min), Plain(control.Range.Max)});
        // A control whose default means "none" shows no default, as the empty text skips the
        // "(default %1)" part further down.
        chosen = control.IsNone(control.Default) ? std::string() : Plain(control.Default);
        break;
    case scenes::ControlKind::Choice:
    case scenes::ControlKind::Set: {
        const MessageArg list = control.Kind == scenes::ControlKind::Set ? AndList(names) : OrList(names);
        // The list is a message argument that still has to be put into the language, so it passes
        // through InLanguage in a bare "%1" before it can be formatted as text.
        text = Format(ours(QT_TRANSLATE_NOOP("zelbrin-render", "%1: %2")), {text, InLanguage({"%1", {list}}, translate)});
        if (control.Kind == scenes::ControlKind::Set) {
            // Turns the default's bits back into names, joined with commas and no spaces as
            // ParseSet reads them: 5 gives the first and the third.
            for (size_t i = 0; i < names.size(); ++i)
                if (static_cast<unsigned>(control.Default) & (1u << i))
                    chosen += (chosen.empty() ? "" : ",") + names[i];
        } else {
            chosen = names[static_cast<size_t>(control.Default)];
        }
        break;
    }
    case scenes::ControlKind::Switch:
        break;
    }
    if (!chosen.empty())
        text = Format(ours(QT_TRANSLATE_NOOP("zelbrin-render", "%1 (default %2)")), {text, chosen});
    // Compared by address, so where two controls share an option, each help entry names just the
    // commands that read that control.
    Commands readers = 0;
    for (const CommandRow& row : CommandTable)
        for (const scenes::Control* c : ControlsOf(row))
            if (c == &control)
                readers |= Bit(row.Action);
    std::string commands;
    for (const std::string& command : NamesOf(readers))
        commands += (commands.empty() ? "" : ", ") + command;
    const std::string head = std::string(control.Option) + (control.Value.empty() ? "" : " " + std::string(control.Value));
    // This pattern needs no mark for translation of its own, since the same text is marked above
    // for the choices; if that one changes, this one loses its translation.
    return OptionLines(head, Format(ours("%1: %2"), {commands, text}));
}

// Each lesson's part of the help, after its title: its commands, then the
// lines of the options its scenes read first, then the rest of its options.
struct LessonHelp {
    scenes::Lesson Of;
    const char* Commands;
    const char* MoreOptions;
};
// These texts are written with their line breaks and columns in place and are not passed through
// Flowed, so edits and translations must keep to the width by hand.
constexpr LessonHelp LessonHelps[] = {
    {scenes::Lesson::WhyWhole,
     QT_TRANSLATE_NOOP("zelbrin-render",
           "  explore -o FILE     write the explorer's ring as a PNG image: the wave from\n"
           "                      the cut once round, the bar where it fails to join,\n"
           "                      the orbit dashed unless n is whole\n"
           "  unrolled -o FILE    write the orbit cut and laid straight as a PNG image,\n"
           "                      with its wavelengths, nodes and both ends\n"
           "  points --view unrolled\n"
           "                      print the unrolled wave as CSV lines i,s,offset\n"
           "  listen -o FILE      write one lap of the wave as a tone of 110 laps a second,\n"
           "                      a 16-bit mono WAV at 44100 Hz\n"),
     QT_TRANSLATE_NOOP("zelbrin-render",
           "  --view VIEW         points: ring (default) or unrolled\n"
           "  --seconds S         listen: length, 0.1 to 60 (default 2)\n")},
    {scenes::Lesson::Numbers,
     QT_TRANSLATE_NOOP("zelbrin-render",
           "  ladder -o FILE      the energy levels 1 to 10 of --z on a true scale, the\n"
           "                      crowded top magnified; with --from and --to, a jump\n"
           "                      and its light: photon energy, wavelength, series, colour\n"
           "  scale -o FILE       the orbits 1 to n at their true relative size, with a\n"
           "                      scale bar in nm and n wavelengths round orbit n\n"),
     QT_TRANSLATE_NOOP("zelbrin-render", "  --size WxH          ladder: default 800x500; scale: default 400x400\n")},
    {scenes::Lesson::TwoWaves,
     QT_TRANSLATE_NOOP("zelbrin-render",
           "  waves -o FILE       write the standing wave as two waves running round the\n"
           "                      orbit, each half its height, and their sum, as a PNG\n"
           "                      image, with its nodes, a marker and the marker's height\n"
           "                      over one period\n"
           "  points --view waves print both waves and their sum at every degree as CSV\n"
           "                      lines i,angle_deg,clockwise,anticlockwise,sum,mean_square\n"),
     QT_TRANSLATE_NOOP("zelbrin-render", "  --size WxH          waves: default 640x640\n")},
    {scenes::Lesson::Spectrum,
     QT_TRANSLATE_NOOP("zelbrin-render",
           "  spectrum -o FILE    write the light of a gas as a strip linear in wavelength,\n"
           "                      every line between levels 1 to 10 with the nucleus's\n"
           "                      recoil, the visible band in its colours\n"
           "  transitions --gas G the jumps of a gas given by name, its series named\n"),
     QT_TRANSLATE_NOOP("zelbrin-render", "  --size WxH          spectrum: default 900x300\n")},
};

// Null for a lesson without an entry; LessonsHelp then still prints its title and the options of
// its controls.
const LessonHelp* HelpOf(scenes::Lesson lesson)
{
    for (const LessonHelp& help : LessonHelps)
        if (help.Of == lesson)
            return &help;
    return nullptr;
}

std::string LessonsHelp(const Translate& translate)
{
    std::string help;
    // Remembers controls by address across lessons. One read by several scenes is described under
    // the first lesson that uses it, and its entry there lists all the commands that read it.
    std::vector<const scenes::Control*> told;
    for (const scenes::LessonRow& lesson : scenes::LessonRows()) {
        const LessonHelp* own = HelpOf(lesson.Id);
        help += '\n' + Format(translate(TextContext, QT_TRANSLATE_NOOP("zelbrin-render", "%1:")),
                              {translate(scenes::TextContext, scenes::TextPattern(lesson.Title).data())}) + '\n';
        if (own)
            help += translate(TextContext, own->Commands) + '\n';
        for (const scenes::SceneRow* scene : lesson.Scenes)
            for (const scenes::Control* control : scene->Controls) {
                if (control->Option.empty() || std::find(told.begin(), told.end(), control) != told.end())
                    continue;
                told.push_back(control);
                help += ControlHelp(*control, translate);
            }
        // Comes after the controls, so the lesson's remaining options follow the generated lines
        // without a break.
        if (own)
            help += translate(TextContext, own->MoreOptions);
    }
    return help;
}

}  // namespace

// Puts the parts together in reading order: usage, the atom's tables, the lessons, then the notes
// for teacher and class. Texts with placeholders go through InLanguage, which fills them in; the
// others are translated as they are. The worksheet names come from the rows, as in the refusal of
// --lesson.
std::string HelpText(const Translate& translate)
{
    const auto ours = [&](const char* pattern) { return translate(TextContext, pattern); };
    std::vector<std::string> worksheets;
    for (const scenes::LessonRow& lesson : scenes::LessonRows())
        worksheets.emplace_back(lesson.Worksheet);
    return InLanguage(UsageText(), translate) + '\n' +
           ours(QT_TRANSLATE_NOOP("zelbrin-render",
                "The atom's numbers, as CSV on standard output (10 significant digits):\n"
                "  numbers [--z Z]     levels n = 1 to 10: radius, speed, wavelength,\n"
                "                      angular momentum and energy\n"
                "  transitions [--z Z] every jump between two of the levels: photon energy,\n"
                "                      wavelength in vacuum and in air, series, visible or not\n")) +
           LessonsHelp(translate) +
           InLanguage({QT_TRANSLATE_NOOP("zelbrin-render", "\n"
                "For the teacher:\n"
                "  worksheet -o FILE --lesson LESSON\n"
                "                      write a lesson's worksheet as a PDF in your language:\n"
                "                      its pictures as vectors, its questions to predict and\n"
                "                      check, with room to write\n"
                "\n"
                "  --lesson LESSON     worksheet: %1\n"
                "  --answers           worksheet: the worked answers in place of the room\n"
                "  --paper PAPER       worksheet: a4 (the default) or letter\n"), {OrList(worksheets)}}, translate) +
           ours(QT_TRANSLATE_NOOP("zelbrin-render", "\n"
                "For a class:\n"
                "  --projector         explore, unrolled, ladder, scale: lines twice as thick,\n"
                "                      texts half as large again, and unless colours are\n"
                "                      given a white background, black wave, dark blue orbit\n"));
}

ParseResult ParseArguments(const std::vector<std::string>& args)
{
    RenderOptions options;
    // One empty slot for each row of the option table, with the same index, so the two can be
    // walked together.
    Given given(OptionTable().size());
    const CommandRow* command = nullptr;
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The first "--" ends the options; after it a second one is taken as a command name or a
        // surplus argument.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && !arg.empty() && arg[0] == '-') {
            // Moves i past a separate value, which the loop therefore does not see as an argument.
            // Help and version come back this way too, so a returned result need not be a refusal.
            if (auto ended = ReadOption(args, i, options, given))
                return *ended;
        } else if (command) {
            // One command is all that is taken, so a stray word after it is refused and not read
            // as a file name.
            return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "unexpected argument %1"), {Shown(arg)});
        } else {
            // Options may stand before the command, as "-o a.png png" does, because nothing so far
            // depended on it. An empty argument also lands here and is an unknown command.
            const auto known = std::find_if(std::begin(CommandTable), std::end(CommandTable),
                                            [&arg](const CommandRow& c) { return c.Name == arg; });
            if (known == std::end(CommandTable))
                return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "unknown command %1"), {Shown(arg)});
            command = known;
            options.Action = known->Action;
        }
    }
    if (!command)
        return Fail(QT_TRANSLATE_NOOP("zelbrin-render", "no command given"));
    // Must come after the loop, when the command and all options are known, and before the
    // defaults below, which should not be reached with options that do not fit.
    if (auto refused = Misfit(options, *command, given))
        return *refused;
    // A projector's colours, where no colour of its own is given.
    if (options.Projector) {
        const scenes::SceneColours projector = scenes::ProjectorLook().Colours;
        // Asks whether the option was typed, not whether the colour differs from the default, so a
        // background given as the default black is kept.
        if (!Gave(given, "--background"))
            options.BackgroundColour = projector.Background;
        if (!Gave(given, "--wave"))
            options.WaveColour = projector.Wave;
        if (!Gave(given, "--circle"))
            options.CircleColour = projector.Orbit;
    }
    // A row without a size of its own has Width 0 and leaves the general default. For ladder this
    // sets the 800x500 that its help states, unless --size was typed.
    if (!Gave(given, "--size") && command->Width > 0) {
        options.Width = command->Width;
        options.Height = command->Height;
    }
    return {true, options, {}};
}

}  // namespace zelbrin::tool
