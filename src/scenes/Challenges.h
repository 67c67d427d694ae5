// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Predict and check: the lessons' questions, each answered by the same
// physics the pictures are drawn from (the wave model, the atom's levels
// and lines), never by a number written beside it. A question is a text
// with its numbers, and either a number to give (right within a tolerance:
// a measured number given to two significant figures is right) or a choice
// among a few; its worked answer is a text too, and Show is the page's
// address that sets a view to show it. A question whose answer depends on a
// convention the class may have learnt the other way (the sign of L) takes
// that answer too, with its own worked answer.
#include <string>
#include <string_view>
#include <vector>

#include "Lessons.h"
#include "SceneTexts.h"

namespace zelbrin::scenes {

// The lesson's worksheet name, as the questions and the tool's --lesson
// write it, and its worksheet's title (Lessons.h).
std::string_view LessonName(Lesson lesson);
TextId LessonTitle(Lesson lesson);

// A further right answer, under another stated convention, and why.
struct AlsoRight {
    double Answer = 0;
    Worded Explained;
};

struct Challenge {
    std::string Id;  // unique, for the page's elements: "nodes"
    Lesson Of = Lesson::WhyWhole;
    Worded Question;
    std::vector<Worded> Choices;  // empty: a number is asked for
    double Answer = 0;            // the number, or the right choice's index
    double Tolerance = 0;         // how far a given number may be off
    int Decimals = 0;             // the number as the answer writes it
    Worded Explained;             // the worked answer
    std::string Show;             // the page's address that shows it ("#explore&n=7")
    std::vector<AlsoRight> Also;  // other right answers (a number to give only)
};

// Half a unit of a number's second significant figure: the tolerance that
// takes 0.48 for 0.4763, and not 0.47.
double TwoFigures(double answer);

// Every question, lesson by lesson, each lesson's from its row's function.
std::vector<Challenge> Challenges();
void WhyWholeChallenges(std::vector<Challenge>& out);
void NumbersChallenges(std::vector<Challenge>& out);
void TwoWavesChallenges(std::vector<Challenge>& out);
void SpectrumChallenges(std::vector<Challenge>& out);

// Whether `given` (a number, or a choice's index) answers it.
bool IsRight(const Challenge& challenge, double given);
// The worked answer to show for `given`: an also-right answer's own, or the question's.
const Worded& ExplanationFor(const Challenge& challenge, double given);

// As JSON for the page: [{"id", "lesson", "question": {"text", "args":
// [{"value", "decimals"}]}, "choices": [...], "answer", "tolerance",
// "decimals", "explained": {...}, "show", "also": [{"answer", "explained"}]}],
// texts by their index.
std::string ChallengesJson();
// The worksheets' titles as JSON, by lesson name: {"why-whole": {"text", "args"}, ...}.
std::string LessonTitlesJson();

}  // namespace zelbrin::scenes
