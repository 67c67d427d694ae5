// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

// Defined in TimerTest.cpp through RunGroup; the parameter lists must match there and here, or
// linking fails.
int RunTimerTests(int argc, char** argv);
int RunControlsTests(int argc, char** argv);
int RunPictureTests(int argc, char** argv);
int RunErrorReportTests(int argc, char** argv);

int main(int argc, char** argv)
{
    // A group declared above runs only if it is also listed here.
    return zelbrin::test::RunWithApplication(argc, argv,
                                             {RunTimerTests, RunControlsTests, RunPictureTests, RunErrorReportTests});
}
