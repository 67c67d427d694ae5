// SPDX-License-Identifier: GPL-3.0-or-later
#include "Challenges.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Atom.h"
#include "SpectrumScenes.h"
#include "WaveModel.h"
#include "WavesScenes.h"
#include "WireFormat.h"

namespace zelbrin::scenes {

namespace {

// Works out the lessons' questions with their answers, judges what a class gives and writes both
// questions and titles as JSON. Challenges runs the function of each lesson row in turn, and these
// append to one shared vector, so the rows' order is the questions' order. A measured answer is
// computed once, and that value also sets its tolerance and fills its worked answer, so the three
// cannot drift apart. IsRight and ExplanationFor then judge a number through the same Near test.
// Nothing is kept between calls: ChallengesJson builds the whole list again each time.
std::string Plain(double value, int decimals = 6) { return FormatNumber({value, decimals}); }

// The choice nearest `wanted` by `distance`, as its index.
template <typename Distance>
double Nearest(int count, Distance distance)
{
    // The smallest value of `distance` wins as it is returned, with no absolute value taken here.
    // A tie keeps the earlier index, because only a strictly smaller value replaces it. The index
    // comes back as a double since Challenge::Answer holds it as one.
    int best = 0;
    for (int i = 1; i < count; ++i)
        if (distance(i) < distance(best))
            best = i;
    return best;
}

}  // namespace

// Appends to `out` and must leave what is already there, since the lessons share one vector.
void WhyWholeChallenges(std::vector<Challenge>& out)
{
    constexpr int nodesN = 7;
    // Only the count matters, so a circumference of 1 will do. cos 7θ crosses zero twice in each
    // wavelength, 14 times round the orbit. The tolerance is 0 because a count is either right or
    // not.
    const auto nodes = static_cast<double>(NodePositions(nodesN, 1).size());
    out.push_back({"nodes", Lesson::WhyWhole, {TextId::ChallengeNodes, {{nodesN, 0}}}, {}, nodes, 0, 0,
                   {TextId::ChallengeNodesAnswer, {{nodes, 0}}}, "#explore&n=" + Plain(nodesN), {}});
    // At n = 4.5 each lap comes back half a wave out, so three laps add as 1 − 1 + 1 and their
    // mean is 1/3 of one lap. The tolerance is then 0.005: 0.33 is right, 0.34 is not.
    constexpr double lapsN = 4.5;
    constexpr int laps = 3;
    const double mean = LapsFactor(lapsN, laps);
    out.push_back({"laps-mean", Lesson::WhyWhole, {TextId::ChallengeLapsMean, {{laps, 0}, {lapsN, 2}}}, {}, mean,
                   TwoFigures(mean), 2, {TextId::ChallengeLapsMeanAnswer, {{mean, 2}}},
                   "#explore&n=" + Plain(lapsN) + "&laps=" + Plain(laps) + "&sum=1", {}});
    constexpr double stepN = 3.25;
    // The question is how far out of step, not which way, so the sign is dropped, as in the
    // explorer's caption.
    const double step = std::fabs(OutOfStep(stepN));
    out.push_back({"out-of-step", Lesson::WhyWhole, {TextId::ChallengeOutOfStep, {{stepN, 2}}}, {}, step,
                   TwoFigures(step), 2,
                   {TextId::ChallengeOutOfStepAnswer, {{step, 2}}}, "#explore&n=" + Plain(stepN), {}});
    // Of three n, the one whose laps cancel: n·K whole, n not.
    constexpr int cancelLaps = 4;
    // With 4 laps, n·K is 12.8, 13 and 13.6. Only 3.25 makes it whole with n itself not whole: its
    // laps start 0, 1/4, 1/2 and 3/4 of a wave on and cancel. Index 1 is therefore the answer, and
    // the choices must stay in this order.
    const double candidates[] = {3.2, 3.25, 3.4};
    std::vector<Worded> choices;
    for (const double n : candidates)
        choices.push_back({TextId::LevelNumber, {{n, 2}}});
    const double zero = Nearest(3, [&](int i) { return LapsFactor(candidates[i], cancelLaps); });
    out.push_back({"zero-mean", Lesson::WhyWhole, {TextId::ChallengeZeroMean, {{cancelLaps, 0}}}, choices, zero, 0, 0,
                   {TextId::ChallengeZeroMeanAnswer, {{candidates[static_cast<int>(zero)], 2}}},
                   "#explore&n=" + Plain(candidates[static_cast<int>(zero)]) + "&laps=" + Plain(cancelLaps) + "&sum=1",
                   {}});
}

// Levels come from LevelOf(Z, n), nuclear charge first. A changed level must be changed in the
// question's arguments and in the address as well, which are written out by hand here.
void NumbersChallenges(std::vector<Challenge>& out)
{
    const double growth = atom::LevelOf(1, 4).WavelengthM / atom::LevelOf(1, 2).WavelengthM;
    out.push_back({"wavelength-growth", Lesson::Numbers, {TextId::ChallengeWavelengthGrowth, {{2, 0}, {4, 0}}}, {},
                   growth, TwoFigures(growth), 2, {TextId::ChallengeWavelengthGrowthAnswer, {{growth, 2}}},
                   "#numbers&n=4", {}});
    const double radius = atom::LevelOf(1, 3).RadiusM * 1e9;
    out.push_back({"radius", Lesson::Numbers, {TextId::ChallengeRadius, {{3, 0}}}, {}, radius, TwoFigures(radius), 4,
                   {TextId::ChallengeRadiusAnswer, {{radius, 4}}}, "#numbers&n=3", {}});
    // Z²/n² is 4/4, so this lies near hydrogen's ground level, about −13.6 eV. The answer is
    // negative and the sign counts: with the tolerance of 0.5, −14 is right and 13.6 is wrong.
    const double energy = atom::LevelOf(2, 2).EnergyEv;
    out.push_back({"ion-level", Lesson::Numbers, {TextId::ChallengeIonLevel, {{2, 0}}}, {}, energy, TwoFigures(energy), 3,
                   {TextId::ChallengeIonLevelAnswer, {{energy, 3}}}, "#numbers&n=2&z=2&ladder=1", {}});
}

// The sense in which the clockwise wave's crests run round as a viewer sees
// the picture: +1 anticlockwise, −1 clockwise. A small step of the phase
// moves its crest from the cut to a small positive angle; the picture's y
// points down, so that angle, seen with y up and the axis towards the
// viewer, turns the other way.
double ClockwiseSenseSeen()
{
    constexpr double step = 1e-3, n = 4;
    // A crest of n waves moves by step/n radians, which is step/(2πn) turns. For step 0.001 and n
    // = 4 that is about 0.00004 turns. One of the two points therefore sits on the moved crest and
    // the other is two such steps from it, so the larger value tells the direction.
    const double ahead = WavesAt(n, step, step / (2 * std::numbers::pi * n)).Clockwise;
    const double behind = WavesAt(n, step, -step / (2 * std::numbers::pi * n)).Clockwise;
    const double crestTurns = ahead > behind ? 1 : -1;   // where the crest went, in the picture's turns
    const double onScreenY = SinTurns(crestTurns * 1e-3);  // y down
    return onScreenY > 0 ? -1 : 1;                          // y down and positive: clockwise as seen
}

void TwoWavesChallenges(std::vector<Challenge>& out)
{
    constexpr int nodeN = 3;
    // A circumference of 360 makes the positions degrees. cos 3θ is first zero at 30°, and the
    // tolerance there is 0.5°.
    const double first = NodePositions(nodeN, 360).front();
    out.push_back({"first-node", Lesson::TwoWaves, {TextId::ChallengeFirstNode, {{nodeN, 0}}}, {}, first,
                   TwoFigures(first), 0,
                   {TextId::ChallengeFirstNodeAnswer, {{first, 0}}},
                   "#waves&n=" + Plain(nodeN) + "&marker=" + Plain(first, 0), {}});
    // Over 20 steps of a period, as the waves breathe.
    double square = 0;
    // The loop stops before step 20, which is phase 0 again and would be counted twice. The point,
    // 0.1 of a turn, stays fixed while the phase runs.
    for (int step = 0; step < 20; ++step) {
        const double v = WavesAt(4, 2 * std::numbers::pi * step / 20, 0.1).Clockwise;
        square += v * v / 20;
    }
    out.push_back({"travelling-mean", Lesson::TwoWaves, {TextId::ChallengeTravellingMean, {}}, {}, square,
                   TwoFigures(square), 3,
                   {TextId::ChallengeTravellingMeanAnswer, {{square, 3}}},
                   "#waves&n=4&look=average&show=clockwise", {}});
    // Bohr's L = nħ, its sign the sense in which the wave runs as the class
    // sees it: the usual axis towards the viewer, anticlockwise positive.
    constexpr int momentumN = 4;
    const double size = atom::LevelOf(1, momentumN).AngularMomentumHbar;
    const double usual = ClockwiseSenseSeen() * size;
    // The size is 4 for n = 4, and both signs are accepted: the one from the usual axis as Answer,
    // the other through Also with its own explanation. The tolerance of 0 serves both.
    out.push_back({"momentum", Lesson::TwoWaves, {TextId::ChallengeMomentum, {{momentumN, 0}}}, {}, usual, 0, 0,
                   {TextId::ChallengeMomentumAnswer, {{usual, 0}}}, "#waves&n=" + Plain(momentumN),
                   {{-usual, {TextId::ChallengeMomentumOther, {{-usual, 0}}}}}});
}

namespace {
// Metres to nanometres. The questions on wavelengths compare values in air throughout, to match
// the air=1 in their addresses.
double AirNm(const atom::Transition& t) { return t.AirWavelengthM * 1e9; }
}  // namespace

void SpectrumChallenges(std::vector<Challenge>& out)
{
    using atom::Gas;
    // Of four jumps, the one whose light is nearest 486.1 nm in air.
    constexpr double wanted = 486.1;
    // The choices are built in this order and the answer is an index into both lists. 4 → 2 is the
    // line at 486.1 nm, so the index found is 1.
    const std::pair<int, int> jumps[] = {{3, 2}, {4, 2}, {5, 2}, {4, 3}};
    std::vector<Worded> choices;
    for (const auto& [upper, lower] : jumps)
        choices.push_back({TextId::ChoiceJump, {{double(upper), 0}, {double(lower), 0}}});
    const double jump = Nearest(4, [&](int i) {
        return std::fabs(AirNm(atom::TransitionOf(Gas::Hydrogen, jumps[i].first, jumps[i].second)) - wanted);
    });
    // The levels are read back through the index, so the worked answer follows the jump that was
    // found.
    const auto [upper, lower] = jumps[static_cast<int>(jump)];
    out.push_back({"which-jump", Lesson::Spectrum, {TextId::ChallengeWhichJump, {{wanted, 1}}}, choices, jump, 0, 0,
                   {TextId::ChallengeWhichJumpAnswer,
                    {{double(upper), 0}, {double(lower), 0}, {AirNm(atom::TransitionOf(Gas::Hydrogen, upper, lower)), 2}}},
                   "#spectrum&gas=H&air=1&from=480&to=490", {}});
    SpectrumSettings cool;
    cool.Mode = SpectrumMode::Absorption;
    cool.Lower = 1;
    const std::vector<SpectrumLine> lines = SpectrumLines(cool);
    // Hydrogen absorbs from level 1 at about 122 nm and shorter, all ultraviolet, so the expected
    // count is 0. That is a real answer here, not a missing one.
    const auto visible = static_cast<double>(std::count_if(lines.begin(), lines.end(), [](const SpectrumLine& line) {
        return line.Light.Look.Region == atom::SpectralRegion::Visible;
    }));
    out.push_back({"cool-gas", Lesson::Spectrum, {TextId::ChallengeCoolGas, {}}, {}, visible, 0, 0,
                   {TextId::ChallengeCoolGasAnswer, {{visible, 0}}},
                   "#spectrum&gas=H&mode=absorption&lower=1&air=1&from=380&to=780", {}});
    // Hydrogen comes first so that the shift is positive: the heavier deuteron makes the same
    // jump's wavelength shorter, by about 0.18 nm.
    const double shift = AirNm(atom::TransitionOf(Gas::Hydrogen, 3, 2)) - AirNm(atom::TransitionOf(Gas::Deuterium, 3, 2));
    out.push_back({"deuterium", Lesson::Spectrum, {TextId::ChallengeDeuterium, {}}, {}, shift, TwoFigures(shift), 2,
                   {TextId::ChallengeDeuteriumAnswer, {{shift, 2}}}, "#spectrum&gas=D&air=1&from=655.5&to=657", {}});
    // Of three He+ lines, the one nearest hydrogen's Hα.
    const double alpha = AirNm(atom::TransitionOf(Gas::Hydrogen, 3, 2));
    // For He+ the 6 → 4 jump has 4·(1/16 − 1/36) = 1/4 − 1/9, the same factor as hydrogen's 3 → 2.
    // Only the nuclear mass keeps the two lines slightly apart, so index 0 is nearest.
    const std::pair<int, int> ionLines[] = {{6, 4}, {4, 3}, {5, 4}};
    std::vector<Worded> ionChoices;
    for (const auto& [u, l] : ionLines)
        ionChoices.push_back({TextId::ChoiceJump, {{double(u), 0}, {double(l), 0}}});
    const double near = Nearest(3, [&](int i) {
        return std::fabs(AirNm(atom::TransitionOf(Gas::HeliumIon, ionLines[i].first, ionLines[i].second)) - alpha);
    });
    const auto [u, l] = ionLines[static_cast<int>(near)];
    // The plus of He+ is written %2B in the address, as a bare plus can be read as a space.
    out.push_back({"near-alpha", Lesson::Spectrum, {TextId::ChallengeNearAlpha, {}}, ionChoices, near, 0, 0,
                   {TextId::ChallengeNearAlphaAnswer, {{double(u), 0}, {double(l), 0}, {AirNm(atom::TransitionOf(Gas::HeliumIon, u, l)), 2}}},
                   "#spectrum&gas=He%2B&air=1&from=655.5&to=657", {}});
}

namespace {

// The text goes out as its TextId number, so a reader needs the texts in the same order as the
// enum.
std::string Json(const Worded& w)
{
    std::string json = "{\"text\":" + std::to_string(static_cast<int>(w.Text)) + ",\"args\":[";
    // The std::string is needed: two character literals cannot be joined with +.
    for (size_t i = 0; i < w.Args.size(); ++i)
        json += (i ? "," : "") + std::string("{\"value\":") + FormatNumber({w.Args[i].Value, 9}) +
                ",\"decimals\":" + std::to_string(w.Args[i].Decimals) + '}';
    return json + "]}";
}

}  // namespace

std::string_view LessonName(Lesson lesson) { return RowOf(lesson).Worksheet; }

TextId LessonTitle(Lesson lesson) { return RowOf(lesson).WorksheetTitle; }

std::vector<Challenge> Challenges()
{
    std::vector<Challenge> out;
    for (const LessonRow& lesson : LessonRows())
        lesson.Questions(out);
    return out;
}

double TwoFigures(double answer)
{
    // The logarithm below has no finite value for 0, so 0 gets no tolerance, and neither do
    // infinities and NaN.
    if (!(answer != 0) || !std::isfinite(answer))
        return 0;
    // For 30 the floor of the logarithm is 1, giving 0.5 · 10⁰ = 0.5. For 0.25 it is −1, giving
    // 0.5 · 10⁻² = 0.005. Truncating instead of flooring would make that 0.05.
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(answer))) - 1);
}

namespace {

// The 1e-9 absorbs binary rounding, both at the edge of a tolerance and where the tolerance is 0.
bool Near(double given, double answer, double tolerance) { return std::fabs(given - answer) <= tolerance + 1e-9; }

}  // namespace

bool IsRight(const Challenge& challenge, double given)
{
    if (!std::isfinite(given))
        return false;
    // A choice is an index and must match exactly. Also is not looked at for choices.
    if (!challenge.Choices.empty())
        return given == challenge.Answer;
    return Near(given, challenge.Answer, challenge.Tolerance) ||
           std::any_of(challenge.Also.begin(), challenge.Also.end(),
                       [&](const AlsoRight& also) { return Near(given, also.Answer, challenge.Tolerance); });
}

const Worded& ExplanationFor(const Challenge& challenge, double given)
{
    // Also is searched only when the main answer does not fit, so a number near both gets the main
    // explanation, as does a wrong one. The result refers into `challenge`, which must outlive it.
    if (std::isfinite(given) && challenge.Choices.empty() && !Near(given, challenge.Answer, challenge.Tolerance))
        for (const AlsoRight& also : challenge.Also)
            if (Near(given, also.Answer, challenge.Tolerance))
                return also.Explained;
    return challenge.Explained;
}

std::string ChallengesJson()
{
    std::string json = "[";
    bool first = true;
    for (const Challenge& c : Challenges()) {
        json += first ? "{" : ",{";
        first = false;
        json += "\"id\":" + JsonString(c.Id) + ",\"lesson\":" + JsonString(LessonName(c.Of)) + ",\"question\":" + Json(c.Question);
        json += ",\"choices\":[";
        for (size_t i = 0; i < c.Choices.size(); ++i)
            json += (i ? "," : "") + Json(c.Choices[i]);
        // Answer and tolerance are written with nine decimals because they are for judging, while
        // Decimals is for showing: 1/3 must not go out as 0.33.
        json += "],\"answer\":" + FormatNumber({c.Answer, 9}) + ",\"tolerance\":" + FormatNumber({c.Tolerance, 9}) +
                ",\"decimals\":" + std::to_string(c.Decimals) + ",\"explained\":" + Json(c.Explained) +
                ",\"show\":" + JsonString(c.Show) + ",\"also\":[";
        for (size_t i = 0; i < c.Also.size(); ++i)
            json += (i ? ",{" : "{") + std::string("\"answer\":") + FormatNumber({c.Also[i].Answer, 9}) +
                    ",\"explained\":" + Json(c.Also[i].Explained) + '}';
        json += "]}";
    }
    return json + ']';
}

std::string LessonTitlesJson()
{
    std::string json = "{";
    // A length above 1 means that something follows the opening brace, so a comma is due.
    for (const LessonRow& lesson : LessonRows())
        json += (json.size() > 1 ? "," : "") + JsonString(lesson.Worksheet) + ':' + Json(Worded{lesson.WorksheetTitle, {}});
    return json + '}';
}

}  // namespace zelbrin::scenes
