// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lessons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Challenges.h"
#include "ExplorerScenes.h"

namespace zelbrin::scenes {

namespace {

// Joins the lessons' tables to the functions that draw their scenes. A front end's list of doubles
// is first held by Check against the controls it belongs to, position by position, and then
// against the rules between pairs of controls. A scene's row then names a Build function, which
// reads the values through SceneValues, fills that scene's settings and calls its drawing
// function. The tables are constants that point at one another, so a control is known by its
// address, and the order of a list is part of its meaning. LookFrom does the same work for colours
// and scales, from a layout table of its own.
bool IsWholeNumber(double v) { return std::isfinite(v) && v == std::floor(v); }

// Reduced first: a huge angle would lose the precision the picture needs.
double Phase(double phase) { return std::remainder(phase, 2 * std::numbers::pi); }

// Serves the ring and the unrolled orbit alike, so the same values give both the same wave. A
// control that a scene's list leaves out, such as Cut for the unrolled orbit, comes back from
// SceneValues as its Default.
ExplorerSettings ExplorerFrom(const SceneValues& v, double phase, const SceneLook& look, Showing showing)
{
    ExplorerSettings s;
    s.QuantumNumber = v[control::QuantumNumber];
    s.Phase = Phase(phase);
    // Brings the angle into −180 to 180 degrees without changing its direction: 270 becomes −90.
    s.CutDegrees = std::remainder(v[control::Cut], 360);
    s.Laps = v.Whole(control::Laps);
    s.SumLaps = v.On(control::SumLaps);
    s.Unroll = v[control::Unroll];
    s.NuclearCharge = v.Whole(control::NuclearCharge);
    s.ToScale = v.On(control::ToScale);
    s.Paired = showing == Showing::Paired;
    s.Look = look;
    return s;
}

Scene BuildExplore(int32_t width, int32_t height, const SceneValues& v, double phase, const SceneLook& look,
                   Showing showing)
{
    return ExploreScene(width, height, ExplorerFrom(v, phase, look, showing));
}

Scene BuildUnrolled(int32_t width, int32_t height, const SceneValues& v, double phase, const SceneLook& look,
                    Showing showing)
{
    return UnrolledScene(width, height, ExplorerFrom(v, phase, look, showing));
}

LadderSettings LadderFrom(const SceneValues& v, const SceneLook& look)
{
    LadderSettings s;
    s.NuclearCharge = v.Whole(control::NuclearCharge);
    s.Current = v.Whole(control::Level);
    s.From = v.Whole(control::JumpFrom);
    s.To = v.Whole(control::JumpTo);
    s.Cursor = v.Whole(control::Cursor);
    s.Look = look;
    return s;
}

// The phase and the showing stay unnamed because the ladder uses neither; they are in the
// signature only because a SceneRow holds one type of build function for all its scenes.
Scene BuildLadder(int32_t width, int32_t height, const SceneValues& v, double, const SceneLook& look, Showing)
{
    return LadderScene(width, height, LadderFrom(v, look));
}

Scene BuildScale(int32_t width, int32_t height, const SceneValues& v, double, const SceneLook& look, Showing)
{
    // No level, no orbit to draw: the background alone.
    if (v.Whole(control::Level) == 0) {
        Scene none;
        none.Width = width;
        none.Height = height;
        none.Background = look.Colours.Background;
        return none;
    }
    ScaleSettings s;
    s.NuclearCharge = v.Whole(control::NuclearCharge);
    s.QuantumNumber = v.Whole(control::Level);
    s.Look = look;
    return ScaleScene(width, height, s);
}

WavesSettings WavesFrom(const SceneValues& v, double phase, const SceneLook& look, Showing showing)
{
    WavesSettings s;
    s.QuantumNumber = v[control::QuantumNumber];
    s.Phase = Phase(phase);
    const int32_t shown = v.Whole(control::Shown);
    // The set arrives as a bit mask, one bit per wave from the lowest up: 5 is binary 101 and
    // shows the first and the third, not the second.
    s.Show = {(shown & 1) != 0, (shown & 2) != 0, (shown & 4) != 0};
    // The control's number becomes the enumerator directly, so the choices of the control and the
    // values of WavesDrawing must be kept in the same order.
    s.Drawing = static_cast<WavesDrawing>(v.Whole(control::Drawing));
    s.MarkerDegrees = v[control::Marker];
    s.Paired = showing == Showing::Paired;
    s.Look = look;
    return s;
}

Scene BuildWaves(int32_t width, int32_t height, const SceneValues& v, double phase, const SceneLook& look,
                 Showing showing)
{
    return WavesScene(width, height, WavesFrom(v, phase, look, showing));
}

Scene BuildWavesUnrolled(int32_t width, int32_t height, const SceneValues& v, double phase, const SceneLook& look,
                         Showing showing)
{
    return WavesUnrolledScene(width, height, WavesFrom(v, phase, look, showing));
}

Scene BuildSpectrum(int32_t width, int32_t height, const SceneValues& v, double, const SceneLook& look, Showing)
{
    SpectrumSettings s;
    // The value is used as an index as it stands, so it must have been accepted by its control
    // before the scene is built, and the control's choices must follow the order of atom::Gases.
    s.Gas = atom::Gases[v.Whole(control::Gas)];
    s.Mode = static_cast<SpectrumMode>(v.Whole(control::Source));
    s.Lower = v.Whole(control::Lower);
    s.Air = v.On(control::Air);
    s.FromNm = v[control::FromNm];
    s.ToNm = v[control::ToNm];
    s.PickedUpper = v.Whole(control::PickedUpper);
    s.PickedLower = v.Whole(control::PickedLower);
    s.Named = v.On(control::Named);
    s.Look = look;
    return SpectrumScene(width, height, s);
}

// The bench's ladder of its gas, with the picked line's jump as the source
// makes it: down in a hot gas, up in a cool one; no level of its own.
Scene BuildGasLadder(int32_t width, int32_t height, const SceneValues& v, double, const SceneLook& look, Showing)
{
    const atom::Gas gas = atom::Gases[v.Whole(control::Gas)];
    const bool up = static_cast<SpectrumMode>(v.Whole(control::Source)) == SpectrumMode::Absorption;
    const int32_t upper = v.Whole(control::PickedUpper), lower = v.Whole(control::PickedLower);
    LadderSettings s;
    s.NuclearCharge = atom::ChargeOf(gas);
    s.Current = 0;
    // With the levels 3 and 2 picked, a source in absorption gives a jump from 2 to 3, and the
    // other modes give one from 3 to 2.
    s.From = up ? lower : upper;
    s.To = up ? upper : lower;
    // The charge cannot tell deuterium from hydrogen, as both have Z = 1, so the ladder is told
    // separately.
    s.Deuterium = gas == atom::Gas::Deuterium;
    s.Look = look;
    return LadderScene(width, height, s);
}

using namespace control;

// The lists from here on say which controls a scene reads, and their order is the order in which
// its values are passed: Check and SceneValues pair entry i with value i. Moving an entry changes
// what a caller's numbers mean.
constexpr const Control* ExploreReads[] = {&QuantumNumber, &Cut, &Laps, &SumLaps, &NuclearCharge, &ToScale};
constexpr const Control* UnrolledReads[] = {&QuantumNumber, &Unroll, &NuclearCharge};
constexpr const Control* LadderReads[] = {&NuclearCharge, &Level, &JumpFrom, &JumpTo, &Cursor};
constexpr const Control* ScaleReads[] = {&NuclearCharge, &Level};
constexpr const Control* WavesReads[] = {&QuantumNumber, &Shown, &Drawing, &Marker};
constexpr const Control* SpectrumReads[] = {&Gas, &Source, &Lower, &Air, &FromNm, &ToNm, &PickedUpper, &PickedLower,
                                            &Named};
constexpr const Control* GasLadderReads[] = {&Gas, &Source, &PickedUpper, &PickedLower};

// The two rules divide the work: the first refuses a jump with just one end given, the second
// refuses one from a level to itself. The 0 is the bound, which only AtLeastAbove uses.
constexpr SceneRule JumpRules[] = {
    {"jump-together", Relation::Together, &JumpFrom, &JumpTo, 0, TextId::RuleTogether},
    {"jump-different", Relation::Different, &JumpFrom, &JumpTo, 0, TextId::RuleDifferentLevels},
};
constexpr SceneRule RangeRules[] = {
    {"range-together", Relation::Together, &FromNm, &ToNm, 0, TextId::RuleTogether},
    {"range-width", Relation::AtLeastAbove, &FromNm, &ToNm, range::SpectrumNarrowestNm, TextId::RuleWideEnough},
};

constexpr SceneRow Explore{"explore", "explore", ExploreReads, {}, BuildExplore};
constexpr SceneRow Unrolled{"unrolled", "unrolled", UnrolledReads, {}, BuildUnrolled};
// Not called Ladder like its scene, because that name would hide the control Ladder, which the
// lessons' lists below take by its plain name.
constexpr SceneRow LadderRow{"ladder", "ladder", LadderReads, JumpRules, BuildLadder};
constexpr SceneRow Scale{"scale", "scale", ScaleReads, {}, BuildScale};
constexpr SceneRow Waves{"waves", "waves", WavesReads, {}, BuildWaves};
constexpr SceneRow WavesUnrolled{"waves_unrolled", "", WavesReads, {}, BuildWavesUnrolled};
constexpr SceneRow Spectrum{"spectrum", "spectrum", SpectrumReads, RangeRules, BuildSpectrum};
constexpr SceneRow GasLadder{"gas_ladder", "", GasLadderReads, {}, BuildGasLadder};

// FindScene and RulesOf look through this list only, so a new scene's row must be entered here as
// well as in its lesson's list of shown scenes.
constexpr const SceneRow* AllScenes[] = {&Explore, &Unrolled, &LadderRow, &Scale, &Waves, &WavesUnrolled, &Spectrum,
                                         &GasLadder};

constexpr const SceneRow* ExploreShows[] = {&Explore, &Unrolled};
constexpr const SceneRow* NumbersShows[] = {&LadderRow, &Scale};
constexpr const SceneRow* WavesShows[] = {&Waves, &WavesUnrolled};
constexpr const SceneRow* SpectrumShows[] = {&Spectrum, &GasLadder};

// Explore keeps the atom's numbers' keys, so that its old addresses
// (#explore&ladder=1&from=3&to=2&z=2) still open them.
constexpr const Control* ExploreControls[] = {&QuantumNumber, &Laps,   &SumLaps,  &Cut,   &Unroll,
                                              &NuclearCharge, &ToScale, &Ladder,  &JumpFrom, &JumpTo};
constexpr const Control* NumbersControls[] = {&Level, &NuclearCharge, &Ladder, &JumpFrom, &JumpTo, &Cursor};
constexpr const Control* WavesControls[] = {&QuantumNumber, &Drawing, &Shown, &Marker};
constexpr const Control* SpectrumControls[] = {&Gas, &Source, &Lower, &Air, &FromNm, &ToNm, &PickedUpper,
                                               &PickedLower, &Named};

// The rows stand in the order of the Lesson values, because RowOf uses the id as an index.
constexpr LessonRow AllLessons[] = {
    {Lesson::WhyWhole, "explore", TextId::LessonWhyWhole, "why-whole", TextId::WorksheetWhyWhole, ExploreShows,
     ExploreControls, WhyWholeChallenges},
    {Lesson::Numbers, "numbers", TextId::LessonNumbers, "numbers", TextId::WorksheetNumbers, NumbersShows,
     NumbersControls, NumbersChallenges},
    {Lesson::TwoWaves, "waves", TextId::LessonTwoWaves, "two-waves", TextId::WorksheetTwoWaves, WavesShows,
     WavesControls, TwoWavesChallenges},
    {Lesson::Spectrum, "spectrum", TextId::LessonSpectrum, "spectrum", TextId::WorksheetSpectrum, SpectrumShows,
     SpectrumControls, SpectrumChallenges},
};

// Runs at compile time, so that a row added or moved out of order stops the build instead of
// making RowOf return another lesson.
constexpr bool LessonsInIdOrder()
{
    for (size_t i = 0; i < std::size(AllLessons); ++i)
        if (static_cast<size_t>(AllLessons[i].Id) != i)
            return false;
    return true;
}
static_assert(LessonsInIdOrder(), "a lesson's row must stand at its id");

// Compares addresses, not names or ranges: two controls with equal contents would still be
// different ones.
bool Contains(std::span<const Control* const> controls, const Control* control)
{
    return std::find(controls.begin(), controls.end(), control) != controls.end();
}

// The look as it is read, before it becomes a scene's.
struct LookInput {
    bool Projector = false;
    SceneColours Colours;
    double PixelRatio = 1;
    double TextScale = 1;
};

// The look's layout: one row per value, in the order the binding takes
// them, with the value a front end gives where it has none; a new one is a
// row, a field above and its use in LookFrom.
struct LookSetting {
    std::string_view Name;
    double Default;
    // Returns false to refuse the value. The look may have been written to by then, so after a
    // refusal the whole input has to be dropped, as LookFrom does.
    bool (*Read)(double value, LookInput& look);
};

// Must pass before the value is cast to uint32_t, since casting a negative, oversized or
// non-finite double is undefined.
bool IsRgb(double v) { return IsWholeNumber(v) && v >= 0 && v <= 0xFFFFFF; }

// The colour's field is a template argument, so each colour row gets a plain function pointer that
// fits LookSetting's Read, with the body written once.
template <Colour SceneColours::*Which>
bool ReadColour(double value, LookInput& look)
{
    if (!IsRgb(value))
        return false;
    look.Colours.*Which = ColourFromRgb(static_cast<uint32_t>(value));
    return true;
}

bool ReadProjector(double value, LookInput& look)
{
    look.Projector = value == 1;
    return value == 0 || value == 1;
}

bool ReadPixelRatio(double value, LookInput& look)
{
    look.PixelRatio = value;
    return std::isfinite(value) && range::PixelRatio.Contains(value);
}

bool ReadTextScale(double value, LookInput& look)
{
    look.TextScale = value;
    return std::isfinite(value) && range::TextScale.Contains(value);
}

// The colours SceneColours starts with; taking the table's defaults from them keeps the two from
// drifting apart.
constexpr SceneColours DeskColours{};
constexpr LookSetting LookLayout[] = {
    {"projector", 0, ReadProjector},
    {"background", RgbFromColour(DeskColours.Background), ReadColour<&SceneColours::Background>},
    {"wave", RgbFromColour(DeskColours.Wave), ReadColour<&SceneColours::Wave>},
    {"orbit", RgbFromColour(DeskColours.Orbit), ReadColour<&SceneColours::Orbit>},
    {"pixelRatio", 1, ReadPixelRatio},
    {"textScale", 1, ReadTextScale},
};
// Names and defaults are both drawn from LookLayout, so entry i of either belongs to value i of
// LookFrom.
constexpr auto LookNameList = [] {
    std::array<std::string_view, std::size(LookLayout)> names{};
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = LookLayout[i].Name;
    return names;
}();
constexpr auto LookDefaultList = [] {
    std::array<double, std::size(LookLayout)> defaults{};
    for (size_t i = 0; i < defaults.size(); ++i)
        defaults[i] = LookLayout[i].Default;
    return defaults;
}();

}  // namespace

std::string_view ControlKindName(ControlKind kind)
{
    // Indexed by the kind, so the names must follow the order of ControlKind.
    static constexpr std::string_view Names[] = {"number", "whole", "choice", "switch", "set"};
    return Names[static_cast<size_t>(kind)];
}

// Judges one value on its own; what two values must be to each other is left to SceneRule. NaN and
// the infinities fail in every kind: the first four cases test for finiteness or equality, and a
// set needs a whole number.
bool Control::Accepts(double value) const
{
    const auto choices = static_cast<double>(Choices.size());
    switch (Kind) {
    case ControlKind::Number:
        return std::isfinite(value) && Range.Contains(value);
    case ControlKind::Whole:
        // The control's none value may lie outside its range, so it is let in separately.
        return IsWholeNumber(value) && (Range.Contains(value) || IsNone(value));
    case ControlKind::Choice:
        return IsWholeNumber(value) && value >= 0 && value < choices;
    case ControlKind::Switch:
        return value == 0 || value == 1;
    case ControlKind::Set:
        // A set is a bit mask with at least one choice in it: three choices allow 1 to 7, as 2³ =
        // 8 is the first value with a bit too many. 0, the empty set, is refused.
        return IsWholeNumber(value) && value >= 1 && value < std::exp2(choices);
    }
    return false;
}

bool SceneRule::Holds(double first, double second) const
{
    switch (Is) {
    case Relation::Together:
        // Holds when both are none or neither is.
        return First->IsNone(first) == Second->IsNone(second);
    case Relation::Different:
        // Two none values may well be equal and must not count as a clash; whether only one of
        // them is none is for Together to say.
        return First->IsNone(first) || first != second;
    // Order matters here: with a positive bound, ends given the wrong way round make a negative
    // width and are refused too.
    case Relation::AtLeastAbove:
        // Doubles, as the page and the binding hold them: a width short by
        // the rounding of its ends alone (2.3 − 1.3) is the width as typed,
        // while a typed value falls short by a hundredth at least.
        return second - first >= Bound * (1 - 1e-9);
    }
    return false;
}

// Finds the control by address and returns the value at the same position. A control that is not
// in the list, or has no value there, gives its Default, which lets scenes share one function for
// their settings.
double SceneValues::operator[](const Control& control) const
{
    for (size_t i = 0; i < controls_.size() && i < values_.size(); ++i)
        if (controls_[i] == &control)
            return values_[i];
    return control.Default;
}

std::span<const SceneRow* const> SceneRows() { return AllScenes; }

std::span<const LessonRow> LessonRows() { return AllLessons; }

const LessonRow& RowOf(Lesson lesson) { return AllLessons[static_cast<size_t>(lesson)]; }

// Returns null for a name no scene has, so callers must test the result.
const SceneRow* FindScene(std::string_view name)
{
    for (const SceneRow* scene : AllScenes)
        if (scene->Name == name)
            return scene;
    return nullptr;
}

// Collects the rules a lesson must keep from all scenes, not only from those it shows: Explore
// lists JumpFrom and JumpTo and so gets the jump rules, though it does not show the ladder. A rule
// with only one of its controls in the lesson is left out, as the other would be judged by its
// Default. The pointers lead into the constant tables and stay valid.
std::vector<const SceneRule*> RulesOf(const LessonRow& lesson)
{
    std::vector<const SceneRule*> rules;
    for (const SceneRow* scene : AllScenes)
        for (const SceneRule& rule : scene->Rules)
            if (Contains(lesson.Controls, rule.First) && Contains(lesson.Controls, rule.Second) &&
                std::find(rules.begin(), rules.end(), &rule) == rules.end())
                rules.push_back(&rule);
    return rules;
}

std::optional<Refusal> Check(std::span<const Control* const> controls, std::span<const double> values,
                             std::span<const SceneRule* const> rules)
{
    // Each value is judged before any rule, so the rules compare only values their controls
    // accept. A list that is too short is refused at the first control without a value.
    for (size_t i = 0; i < controls.size(); ++i)
        if (i >= values.size() || !controls[i]->Accepts(values[i]))
            return Refusal{i, nullptr};
    const SceneValues v(controls, values);
    // The first broken rule is the one reported, so the order of the rules decides which of
    // several the caller hears about.
    for (const SceneRule* rule : rules)
        if (!rule->Holds(v[*rule->First], v[*rule->Second]))
            return Refusal{std::nullopt, rule};
    return std::nullopt;
}

// Checks a scene by its own controls and rules. The list of pointers is local, but a rule in the
// refusal belongs to the scene's row and outlives the call.
std::optional<Refusal> Check(const SceneRow& scene, std::span<const double> values)
{
    std::vector<const SceneRule*> rules;
    for (const SceneRule& rule : scene.Rules)
        rules.push_back(&rule);
    return Check(scene.Controls, values, rules);
}

std::span<const std::string_view> LookNames() { return LookNameList; }

std::span<const double> LookDefaults() { return LookDefaultList; }

std::optional<SceneLook> LookFrom(std::span<const double> values)
{
    LookInput input;
    // Tested before the loop, which uses the number of values as its limit when indexing
    // LookLayout.
    if (values.size() != std::size(LookLayout))
        return std::nullopt;
    for (size_t i = 0; i < values.size(); ++i)
        if (!LookLayout[i].Read(values[i], input))
            return std::nullopt;
    // A projector look replaces the three colours given, yet they have been read by now, so a bad
    // colour is refused even when it would not be used.
    SceneLook look = input.Projector ? ProjectorLook() : SceneLook{input.Colours};
    look.PixelRatio = input.PixelRatio;
    // Multiplied, where the pixel ratio is set, so that the look's own text scale is kept: a look
    // at 1.5 with an input of 2 ends at 3.
    look.TextScale *= input.TextScale;
    return look;
}

}  // namespace zelbrin::scenes
