// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text a scene can show, as an English pattern with %1, %2, ... for its
// numbers. The front ends translate the pattern (catalogue
// translations/zelbrin-scenes_<lang>.ts, context "zelbrin-scenes") and write
// the numbers themselves. A text that counts something is plural: its first
// argument is the count, written %n, and each language has its forms for it.
#include <string>
#include <string_view>
#include <vector>

namespace zelbrin::scenes {

// The translators' context of the scenes' texts.
inline constexpr char TextContext[] = "zelbrin-scenes";

enum class TextId {
    AllowedOrbit,
    NotAllowedOrbit,
    InStep,
    HalfOutOfStep,
    OutOfStep,
    NotToScale,
    Model,
    LapsMean,
    Circumference,
    WavelengthNumber,
    WavelengthPart,
    Start,
    End,
    // The ladder and the to-scale picture.
    Hydrogen,
    HeliumIon,
    LithiumIon,
    LevelNumber,
    LevelAtLimit,
    LevelEnergy,
    HydrogenSymbol,
    Magnified,
    JumpDown,
    JumpUp,
    VacuumWavelength,
    AirWavelength,
    LymanSeries,
    BalmerSeries,
    PaschenSeries,
    BrackettSeries,
    PfundSeries,
    HumphreysSeries,
    Ultraviolet,
    Visible,
    Infrared,
    Nanometres,
    PickTwoLevels,
    ToScale,
    OrbitAtScale,
    OrbitNumber,
    // The lessons' keys and marks.
    Break,
    JoinsAnywhere,
    VacuumWavelengthMicrometres,
    AirWavelengthMicrometres,
    KeyWave,
    KeyOrbit,
    KeyOrbitDashed,
    KeyLaps,
    KeyMean,
    KeyTail,
    KeyNodes,
    KeyEnds,
    KeyWavelength,
    KeyBreak,
    KeyCut,
    KeyCurrentLevel,
    KeyCursor,
    KeyPhoton,
    // The two travelling waves.
    WavesDisplacement,
    WavesSigned,
    WavesAverage,
    WavesStands,
    WavesCannotStand,
    WavesOneWay,
    KeyClockwise,
    KeyAnticlockwise,
    KeyStanding,
    KeyMarker,
    KeyOutwards,
    KeyInwards,
    KeyOuterBand,
    KeyMiddleBand,
    KeyInnerBand,
    KeyOften,
    TraceTitle,
    // The spectrum bench.
    Deuterium,
    UnknownSample,
    SourceHotGas,
    SourceCoolGas,
    SourceHotSolid,
    UnitsVacuum,
    UnitsAir,
    LinesAlike,
    // Predict and check, and the worksheets.
    ChallengeNodes,
    ChallengeNodesAnswer,
    ChallengeLapsMean,
    ChallengeLapsMeanAnswer,
    ChallengeOutOfStep,
    ChallengeOutOfStepAnswer,
    ChallengeZeroMean,
    ChallengeZeroMeanAnswer,
    ChallengeWavelengthGrowth,
    ChallengeWavelengthGrowthAnswer,
    ChallengeRadius,
    ChallengeRadiusAnswer,
    ChallengeIonLevel,
    ChallengeIonLevelAnswer,
    ChallengeFirstNode,
    ChallengeFirstNodeAnswer,
    ChallengeTravellingMean,
    ChallengeTravellingMeanAnswer,
    ChallengeMomentum,
    ChallengeMomentumAnswer,
    ChallengeWhichJump,
    ChallengeWhichJumpAnswer,
    ChallengeCoolGas,
    ChallengeCoolGasAnswer,
    ChallengeDeuterium,
    ChallengeDeuteriumAnswer,
    ChallengeNearAlpha,
    ChallengeNearAlphaAnswer,
    ChoiceJump,
    WorksheetWhyWhole,
    WorksheetTwoWaves,
    WorksheetSpectrum,
    WorksheetNumbers,
    WorksheetName,
    WorksheetPredict,
    WorksheetAnswers,
    // The lessons' titles, their controls' labels and help (Lessons.h), and
    // the rules that bind two controls: %1 and %2 the controls as a front
    // end names them, then the rule's bound and the two values.
    LessonWhyWhole,
    LessonNumbers,
    LessonTwoWaves,
    LessonSpectrum,
    LabelQuantumNumber,
    HelpQuantumNumber,
    LabelCut,
    HelpCut,
    LabelLaps,
    HelpLaps,
    LabelSumLaps,
    HelpSumLaps,
    LabelUnroll,
    HelpUnroll,
    LabelNuclearCharge,
    HelpNuclearCharge,
    LabelToScale,
    HelpToScale,
    LabelLadder,
    HelpLadder,
    LabelJumpFrom,
    HelpJumpFrom,
    LabelJumpTo,
    HelpJumpTo,
    LabelLevel,
    HelpLevel,
    LabelCursor,
    HelpCursor,
    LabelShow,
    HelpShow,
    LabelDrawing,
    HelpDrawing,
    LabelMarker,
    HelpMarker,
    LabelGas,
    HelpGas,
    LabelSource,
    HelpSource,
    LabelLower,
    HelpLower,
    LabelAir,
    HelpAir,
    LabelFromNm,
    HelpFromNm,
    LabelToNm,
    HelpToNm,
    LabelPickedUpper,
    HelpPickedUpper,
    LabelPickedLower,
    HelpPickedLower,
    LabelNamed,
    HelpNamed,
    ChoiceEmission,
    ChoiceAbsorption,
    ChoiceContinuous,
    RuleTogether,
    RuleDifferentLevels,
    RuleWideEnough,
    // The live atom: its states and the letters of l, the ring's words, the
    // jumps on the ladder, the source and detectors, the counted strip.
    LiveStateS,
    LiveStateP,
    LiveStateD,
    LiveStateF,
    LiveStateG,
    LiveStateH,
    LiveStateI,
    LiveStateK,
    LiveStateL,
    LiveStateM,
    LiveLetterS,
    LiveLetterP,
    LiveLetterD,
    LiveLetterF,
    LiveLetterG,
    LiveLetterH,
    LiveLetterI,
    LiveLetterK,
    LiveLetterL,
    LiveLetterM,
    LiveFree,
    LiveRingWhole,
    LiveLivesNs,
    LiveLivesUs,
    LiveLivesMs,
    LiveLivesS,
    LiveGroundStays,
    LiveWaitsForTwo,
    LiveElectronLeft,
    LiveSlowed,
    LiveLifted,
    LiveTwoPhotons,
    LiveFreedByPhoton,
    LiveFreedByElectron,
    LiveCaught,
    LiveKeyState,
    LiveKeyTakenIn,
    LiveKeyLifted,
    LiveKeyGivenOff,
    LiveKeyTwoPhotons,
    LiveKeyFreed,
    LiveKeyCaught,
    LiveSourcePhotonsVacuum,
    LiveSourcePhotonsAir,
    LiveSourceWhite,
    LiveSourceElectrons,
    LiveDetectorThrough,
    LiveDetectorSide,
    LiveKeyPhoton,
    LiveKeyUnseen,
    LiveKeyElectron,
    LiveStripSide,
    LiveStripThrough,
    LiveStripScale,
    LiveStripResolution,
    LiveNumber,
    LiveFitAxisX,
    LiveFitAxisY,
    LiveFitResult,
    LiveFitModel,
    LiveFitAir,
    LiveFitMore,
    // Honest marks: the words of a state as it is, and what each mark means.
    CircumferenceNotWhole,
    OrbitToScale,
    DescribeLaps,
    DescribeNodes,
    DescribeUnroll,
    DescribeMarker,
    KeyMarkerHeights,
    TraceTimeStart,
    TraceTimeEnd,
    WavesRealWave,
    HydrogenLevels,
    SourceHotGasOnLight,
    OrbitsToScale,
    ChallengeMomentumOther,
};
inline constexpr int TextIdCount = static_cast<int>(TextId::ChallengeMomentumOther) + 1;

// A number in a text, shown with at most Decimals digits after the point
// (trailing zeros dropped).
struct TextArg {
    double Value = 0;
    int Decimals = 0;
};

// A text with its numbers, before any front end words it.
struct Worded {
    TextId Text = TextId::Model;
    std::vector<TextArg> Args;
};

// The English pattern, the source text translators see.
std::string_view TextPattern(TextId text);
// Whether the text counts: its first argument is %n in its pattern.
bool IsPlural(TextId text);

// How a language writes a number: its decimal mark and its minus sign.
struct NumberStyle {
    std::string_view Point = ".";
    std::string_view Minus = "-";
};
// The pictures' and the page's style for a language ("de", "pt_BR"): a
// decimal comma where the classes write one, and the real minus sign.
NumberStyle NumberStyleFor(std::string_view language);

// The number with at most arg.Decimals digits after the mark, the digits 0-9,
// trailing zeros dropped; no locale. The plain style is the CSV's.
std::string FormatNumber(TextArg arg, const NumberStyle& style = {});

// A pattern with %n and %1..%9 filled in: %n by the first argument.
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args);

// The English text: a plural's "(s)" dropped for a count of 1 and made "s"
// otherwise, as the English catalogue spells its forms.
std::string EnglishForm(std::string_view pattern, double count);
std::string EnglishText(TextId text, const std::vector<TextArg>& args, const NumberStyle& style = {});

}  // namespace zelbrin::scenes
