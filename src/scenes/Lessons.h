// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every lesson described once, as plain data every front end reads: its
// controls (one row each: the page's field, the address key, the tool's
// option, the kind, range, default and choices, the label and help), its
// scenes (the controls each reads and the one function that builds it from
// their checked values), the rules that bind two controls, and the lesson
// itself (its view, title, worksheet, scenes, controls and questions).
//
// A value is a double whatever the control's kind: a number or a whole
// number as itself, a switch 0 or 1, a choice its index, a set its bits
// (choice i is bit 1 << i).
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "AtomScenes.h"
#include "Ranges.h"
#include "Scene.h"
#include "SceneTexts.h"
#include "SpectrumScenes.h"
#include "Style.h"
#include "WavesScenes.h"

namespace zelbrin::scenes {

enum class ControlKind { Number, Whole, Choice, Switch, Set };
// As the vocabulary names the kinds.
std::string_view ControlKindName(ControlKind kind);

struct Choice {
    std::string_view Name;  // as the address and the tool write it
    TextId Text;
};

struct Control {
    std::string_view Field;   // the page's state field: "toScale"
    std::string_view Key;     // the address key: "scale"; empty when not in the address
    std::string_view Option;  // the tool's option: "--to-scale"; empty when it has none
    std::string_view Value;   // what the tool's help calls the value: "DEG"; empty for a switch
    ControlKind Kind = ControlKind::Number;
    RealRange Range{};          // a number's or a whole number's bounds and step
    bool NoneIsZero = false;    // a whole number that may be 0 for none (no jump, no level)
    double Default = 0;
    std::span<const Choice> Choices{};  // a choice's or a set's, in index (bit) order
    TextId Label = TextId::Model;
    TextId Help = TextId::Model;

    // Whether the row takes the value: finite, within the range (or none),
    // whole where the kind is, a choice's index, a set of at least one.
    bool Accepts(double value) const;
    bool IsNone(double value) const { return NoneIsZero && value == 0; }
};

inline constexpr RealRange Whole(WholeRange r) { return {double(r.Min), double(r.Max), 1}; }

inline constexpr Choice GasChoices[] = {{GasNames[0], TextId::Hydrogen},
                                        {GasNames[1], TextId::Deuterium},
                                        {GasNames[2], TextId::HeliumIon},
                                        {GasNames[3], TextId::LithiumIon}};
inline constexpr Choice SourceChoices[] = {{SpectrumModeNames[0], TextId::ChoiceEmission},
                                           {SpectrumModeNames[1], TextId::ChoiceAbsorption},
                                           {SpectrumModeNames[2], TextId::ChoiceContinuous}};
inline constexpr Choice DrawingChoices[] = {{WavesDrawingNames[0], TextId::WavesDisplacement},
                                            {WavesDrawingNames[1], TextId::WavesSigned},
                                            {WavesDrawingNames[2], TextId::WavesAverage}};
inline constexpr Choice ShownChoices[] = {{"clockwise", TextId::KeyClockwise},
                                          {"anticlockwise", TextId::KeyAnticlockwise},
                                          {"sum", TextId::KeyStanding}};

// The controls. One row each; a row shared by two lessons is one object,
// and a lesson whose range differs has its own (Explore's n in hundredths,
// the atom's numbers' n a whole level).
namespace control {
using enum ControlKind;
inline constexpr Control QuantumNumber{"n", "n", "--quantum", "N", Number, range::QuantumNumber, false,
                                       range::DefaultQuantumNumber, {}, TextId::LabelQuantumNumber,
                                       TextId::HelpQuantumNumber};
inline constexpr Control Cut{"cut", "cut", "--cut", "DEG", Number, range::CutDegrees, false, 0, {}, TextId::LabelCut,
                             TextId::HelpCut};
inline constexpr Control Laps{"laps", "laps", "--laps", "K", Whole, scenes::Whole(range::Laps), false, 1, {},
                              TextId::LabelLaps, TextId::HelpLaps};
inline constexpr Control SumLaps{"sum", "sum", "--sum", "", Switch, {}, false, 0, {}, TextId::LabelSumLaps,
                                 TextId::HelpSumLaps};
inline constexpr Control Unroll{"unroll", "unroll", "--unroll", "U", Number, range::Unroll, false, 1, {},
                                TextId::LabelUnroll, TextId::HelpUnroll};
inline constexpr Control NuclearCharge{"z", "z", "--z", "Z", Whole, scenes::Whole(range::NuclearCharge), false, 1, {},
                                       TextId::LabelNuclearCharge, TextId::HelpNuclearCharge};
inline constexpr Control ToScale{"toScale", "scale", "--to-scale", "", Switch, {}, false, 0, {}, TextId::LabelToScale,
                                 TextId::HelpToScale};
inline constexpr Control Ladder{"ladder", "ladder", "", "", Switch, {}, false, 0, {}, TextId::LabelLadder,
                                TextId::HelpLadder};
inline constexpr Control JumpFrom{"from", "from", "--from", "N", Whole, scenes::Whole(range::Level), true, 0, {},
                                  TextId::LabelJumpFrom, TextId::HelpJumpFrom};
inline constexpr Control JumpTo{"to", "to", "--to", "M", Whole, scenes::Whole(range::Level), true, 0, {},
                                TextId::LabelJumpTo, TextId::HelpJumpTo};
// The level the ladder marks and the orbits to scale reach; none (0) where
// the view's n is no level (Explore at a non-whole n), which the orbits to
// scale then do not draw.
inline constexpr Control Level{"n", "n", "--quantum", "N", Whole, scenes::Whole(range::Level), true,
                               range::DefaultQuantumNumber, {}, TextId::LabelLevel, TextId::HelpLevel};
inline constexpr Control Cursor{"cursor", "", "", "", Whole, scenes::Whole(range::Level), true, 0, {},
                                TextId::LabelCursor, TextId::HelpCursor};
inline constexpr Control Shown{"show", "show", "--show", "LIST", Set, {}, false, 7, ShownChoices, TextId::LabelShow,
                               TextId::HelpShow};
inline constexpr Control Drawing{"look", "look", "--look", "LOOK", Choice, {}, false, 0, DrawingChoices,
                                 TextId::LabelDrawing, TextId::HelpDrawing};
inline constexpr Control Marker{"marker", "marker", "--marker", "DEG", Number, range::AngleOnceRound, false,
                                range::DefaultMarkerDegrees, {}, TextId::LabelMarker, TextId::HelpMarker};
inline constexpr Control Gas{"gas", "gas", "--gas", "G", Choice, {}, false, 0, GasChoices, TextId::LabelGas,
                             TextId::HelpGas};
inline constexpr Control Source{"mode", "mode", "--mode", "MODE", Choice, {}, false, 0, SourceChoices,
                                TextId::LabelSource, TextId::HelpSource};
inline constexpr Control Lower{"lower", "lower", "--lower", "N", Whole, scenes::Whole(range::AbsorbingLevel), false, 1,
                               {}, TextId::LabelLower, TextId::HelpLower};
inline constexpr Control Air{"air", "air", "--air", "", Switch, {}, false, 0, {}, TextId::LabelAir, TextId::HelpAir};
inline constexpr Control FromNm{"from", "from", "--from", "NM", Number, range::SpectrumNm, false,
                                range::SpectrumDefaultFromNm, {}, TextId::LabelFromNm, TextId::HelpFromNm};
inline constexpr Control ToNm{"to", "to", "--to", "NM", Number, range::SpectrumNm, false, range::SpectrumDefaultToNm,
                              {}, TextId::LabelToNm, TextId::HelpToNm};
inline constexpr Control PickedUpper{"pickedUpper", "", "", "", Whole, scenes::Whole(range::Level), true, 0, {},
                                     TextId::LabelPickedUpper, TextId::HelpPickedUpper};
inline constexpr Control PickedLower{"pickedLower", "", "", "", Whole, scenes::Whole(range::Level), true, 0, {},
                                     TextId::LabelPickedLower, TextId::HelpPickedLower};
inline constexpr Control Named{"named", "", "", "", Switch, {}, false, 1, {}, TextId::LabelNamed, TextId::HelpNamed};
}  // namespace control

// A rule that binds two controls, written once for every front end: the
// page and the binding hold it on the values, the tool on what was given
// (a pair given together; a width on the decimals as written).
enum class Relation {
    Together,      // both given or neither; where a control has none, both none or neither
    Different,     // not the same value, unless none
    AtLeastAbove,  // the second at least Bound above the first
};

struct SceneRule {
    std::string_view Name;  // for a front end to say which rule failed: "jump-different"
    Relation Is = Relation::Together;
    const Control* First = nullptr;
    const Control* Second = nullptr;
    double Bound = 0;
    TextId Message = TextId::RuleTogether;  // %1, %2 the controls, then the bound and the values

    // Whether the rule holds for the two values, as numbers.
    bool Holds(double first, double second) const;
};

// The values a scene's builder is handed, checked: by control, in the
// scene's order.
class SceneValues {
public:
    SceneValues(std::span<const Control* const> controls, std::span<const double> values)
        : controls_(controls), values_(values)
    {
    }
    // The control's value, or its default where the scene does not read it.
    double operator[](const Control& control) const;
    int32_t Whole(const Control& control) const { return static_cast<int32_t>((*this)[control]); }
    bool On(const Control& control) const { return (*this)[control] != 0; }

private:
    std::span<const Control* const> controls_;
    std::span<const double> values_;
};

// How a front end shows a scene: alone (the tool's picture of one scene),
// or paired, beside its lesson's other scene (the page's views and the
// worksheets), where the ring and its unrolled orbit say each caption and
// key entry once between them (ExplorerSettings and WavesSettings' Paired).
enum class Showing { Alone, Paired };

// Builds a scene of width × height pixels from its checked values, at the
// phase (radians, any) in the look, shown as `showing` says.
using SceneBuilder = Scene (*)(int32_t width, int32_t height, const SceneValues& values, double phase,
                               const SceneLook& look, Showing showing);

struct SceneRow {
    std::string_view Name;     // "waves_unrolled"
    std::string_view Command;  // the tool's command that draws it; empty for none
    std::span<const Control* const> Controls;
    std::span<const SceneRule> Rules;
    SceneBuilder Build = nullptr;
};

// The lessons, in the order the page lists and the tool helps them.
enum class Lesson { WhyWhole, Numbers, TwoWaves, Spectrum };

struct Challenge;

struct LessonRow {
    Lesson Id;
    std::string_view Name;       // the view, as the address names it: "explore"
    TextId Title = TextId::Model;
    std::string_view Worksheet;  // the worksheet, as the tool's --lesson names it: "why-whole"
    TextId WorksheetTitle = TextId::Model;
    std::span<const SceneRow* const> Scenes;
    std::span<const Control* const> Controls;  // in the address's order; those not in it last
    void (*Questions)(std::vector<Challenge>& out) = nullptr;
};

// Every scene, in the vocabulary's order (the generic export takes a
// scene by its index here), and every lesson, in Lesson's order.
std::span<const SceneRow* const> SceneRows();
std::span<const LessonRow> LessonRows();
const LessonRow& RowOf(Lesson lesson);
const SceneRow* FindScene(std::string_view name);

// The rules a lesson's settings are held to: every scene's rule whose two
// controls the lesson has, whether or not one of its own scenes reads them.
std::vector<const SceneRule*> RulesOf(const LessonRow& lesson);

// What refused a set of values: the first control (by its index) whose row
// refuses its value, else the first rule that fails.
struct Refusal {
    std::optional<size_t> Control;
    const SceneRule* Rule = nullptr;
};
std::optional<Refusal> Check(std::span<const Control* const> controls, std::span<const double> values,
                             std::span<const SceneRule* const> rules);
// A scene's values checked against its rows and its rules.
std::optional<Refusal> Check(const SceneRow& scene, std::span<const double> values);

// The look as the binding takes it, one double each in LookNames()'s
// order: the projector 0 or 1 (its colours, thicker lines and larger
// texts, whatever the colours), then the background, wave and orbit
// colours as 0xRRGGBB, then the display: device pixels a CSS pixel
// (range::PixelRatio) and the page's own text size against its default
// (range::TextScale, times the projector's). Its layout is one table in
// Lessons.cpp, each value with the default a front end gives where it has
// none (LookDefaults(), in the same order: the desk's look at 1 : 1).
// Nothing for a value out of its kind's range.
std::span<const std::string_view> LookNames();
std::span<const double> LookDefaults();
std::optional<SceneLook> LookFrom(std::span<const double> values);

}  // namespace zelbrin::scenes
