// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of zelbrin-render, parsed without side effects so that it
// can be tested and fuzzed on its own.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <optional>
#include <string>
#include <vector>

#include "Colour.h"
#include "Lessons.h"
#include "Message.h"
#include "OrbitDrawing.h"
#include "Ranges.h"
#include "Real48.h"

namespace zelbrin::tool {

enum class Command {
    Help, Version, Points, Png, Gif, Strip, Numbers, Transitions, Explore, Unrolled, Listen, Ladder, Scale, Waves,
    Spectrum, Worksheet
};

// A worksheet's paper: A4, 595 × 842 points, or US Letter, 612 × 792.
enum class Paper { A4, Letter };

// What points prints: the ring's pixels, the unrolled wave's offsets, or the
// two travelling waves and their sum at every degree.
enum class PointsView { Ring, Unrolled, Waves };

inline constexpr int32_t MaxSide = scenes::range::SceneSide.Max;
inline constexpr int64_t MaxSteps = 2147483647;
// A GIF frame shows for whole hundredths of a second; the longest is the window's longest period.
inline constexpr int32_t MinPeriodMs = 20;
inline constexpr int32_t MaxPeriodMs = AnimationPeriodRange.Max;
inline constexpr int32_t PeriodIncrementMs = 10;
inline constexpr int32_t MinStripFrames = 2;
inline constexpr int32_t MaxStripFrames = StepsPerPeriod;
inline constexpr int32_t StripGap = 6;  // pixels between two frames of a strip
// The gap's colour, 0x00BBGGRR: grey stands out on both black and white backgrounds.
inline constexpr Colour StripGapColour = 0x808080;
// Bounds a strip's memory (4 bytes a pixel) to 1 GiB at the largest height.
inline constexpr int64_t MaxStripWidth = 32768;
inline constexpr int32_t MaxLaps = scenes::range::Laps.Max;
inline constexpr double DefaultListenSeconds = 2;
inline constexpr double MinListenSeconds = 0.1;
inline constexpr double MaxListenSeconds = 60;
// ladder and scale without --size: room for the ladder's inset and words,
// and a square for the orbits.
inline constexpr int32_t DefaultLadderWidth = 800;
inline constexpr int32_t DefaultLadderHeight = 500;
inline constexpr int32_t DefaultScaleSide = 400;
// waves without --size: room for the ring, its key and the marker's trace.
inline constexpr int32_t DefaultWavesSide = 640;
// spectrum without --size: a strip across a page.
inline constexpr int32_t DefaultSpectrumWidth = 900;
inline constexpr int32_t DefaultSpectrumHeight = 300;

// What a command makes, and where a lesson's command reads its controls:
// the scene whose row names the command (Lessons.h), or the tables' own.
enum class Writes { Answer, Text, Picture, Scene, Sound, Sheet };
struct CommandRow {
    std::string_view Name;
    Command Action;
    Writes Output = Writes::Text;
    std::span<const scenes::Control* const> Reads = {};  // a command without a scene: the controls it reads
    int32_t Width = 0, Height = 0;                       // its size without --size; 0 the classic picture's
};
std::span<const CommandRow> CommandRows();
const CommandRow& RowOf(Command command);
// The lesson controls the command reads: its scene's, or its own.
std::span<const scenes::Control* const> ControlsOf(const CommandRow& command);
const scenes::SceneRow* SceneOf(const CommandRow& command);

// A lesson's control given on the command line, read by its row.
struct ControlValue {
    const scenes::Control* Of = nullptr;
    double Value = 0;
};

struct RenderOptions {
    Command Action = Command::Help;
    Real48 QuantumNumber = Real48::FromInt(DefaultQuantumNumber);
    int64_t Steps = 0;
    int32_t Width = DefaultPictureWidth;
    int32_t Height = DefaultPictureHeight;
    Colour BackgroundColour = DefaultBackgroundColour;
    Colour WaveColour = DefaultWaveColour;
    Colour CircleColour = DefaultCircleColour;
    int32_t PeriodMs = AnimationPeriodRange.Initial;  // gif: how long each frame shows
    int32_t StripFrames = 0;  // strip: frames side by side, required
    std::string Output;       // required by the picture commands
    PointsView View = PointsView::Ring;
    double Seconds = DefaultListenSeconds;  // listen
    // The lesson controls given (--cut, --z, --gas, ...), each read by the
    // row the command reads it by.
    std::vector<ControlValue> Controls;
    scenes::Lesson WorksheetLesson = scenes::Lesson::WhyWhole;  // worksheet: required
    bool Answers = false;       // worksheet: the worked answers in place of room to write
    tool::Paper Paper = tool::Paper::A4;
    bool Projector = false;     // the lessons' pictures for a projector: thicker lines, larger texts, its colours

    // A control's value as given, or its row's default.
    double ValueOf(const scenes::Control& control) const;
    bool Gave(const scenes::Control& control) const;
};

struct ParseResult {
    bool Ok = false;
    RenderOptions Options;
    Message Error;  // one line, without the program name, when !Ok
};

// args excludes the program name. A long option takes its value as the next
// argument or after "=" (--size=400x300); after "--" no argument is an option.
ParseResult ParseArguments(const std::vector<std::string>& args);

// The help: one translatable text with the bounds of the options as its arguments.
Message UsageText();

// Our own texts in the user's language: a pattern of the tool's (context
// TextContext) or of the scenes' (scenes::TextContext).
using Translate = std::function<std::string(const char* context, const char* pattern)>;
// The whole help, its parts translated by `translate`: UsageText, the
// atom's numbers, each lesson's commands with its options' lines made from
// their rows (its help text, bounds or choices, default, the commands that
// read it), wrapped to 79 columns, then the teacher's and the class's parts.
std::string HelpText(const Translate& translate);

// Each option taking part in a command's work with the commands it applies
// to, by name, in the option table's order: what --help has to say of it.
struct OptionUse {
    std::string_view Name;
    std::vector<std::string_view> Commands;
};
std::vector<OptionUse> OptionUses();

// The animation step shown by frame j of a strip of `frames`: ⌊20·j / frames⌋,
// so the frames are equally spaced when `frames` divides 20.
int64_t StripFrameStep(int32_t frame, int32_t frames);

// Width of a strip of `frames` frames of `width` pixels with their gaps.
int64_t StripWidth(int32_t frames, int32_t width);

}  // namespace zelbrin::tool
