// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Predict and check: the lessons' questions, each answered by the same
// physics the pictures are drawn from (the wave model, the atom's levels
// and lines), never by a number written beside it. A question is a text
// with its numbers, and either a number to give (right within a tolerance)
// or a choice among a few; its worked answer is a text too, and Show is the
// page's address that sets a view to show it.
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

struct Worded {
    TextId Text = TextId::Model;
    std::vector<TextArg> Args;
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
};

// Every question, lesson by lesson, each lesson's from its row's function.
std::vector<Challenge> Challenges();
void WhyWholeChallenges(std::vector<Challenge>& out);
void NumbersChallenges(std::vector<Challenge>& out);
void TwoWavesChallenges(std::vector<Challenge>& out);
void SpectrumChallenges(std::vector<Challenge>& out);

// Whether `given` (a number, or a choice's index) answers it.
bool IsRight(const Challenge& challenge, double given);

// As JSON for the page: [{"id", "lesson", "question": {"text", "args":
// [{"value", "decimals"}]}, "choices": [...], "answer", "tolerance",
// "decimals", "explained": {...}, "show"}], texts by their index.
std::string ChallengesJson();
// The worksheets' titles as JSON, by lesson name: {"why-whole": {"text", "args"}, ...}.
std::string LessonTitlesJson();

}  // namespace zelbrin::scenes
