// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the tool's scene pictures share: the tool run as a user
// would, in a language, and the picture it wrote, compared with a tolerance
// for antialiasing.
#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <vector>

#include "ToolTestSupport.h"

namespace zelbrin::test {

struct ToolResult {
    int ExitCode = -1;
    QByteArray Out, Err;
};

inline ToolResult RunToolIn(const QStringList& args, const std::string& lang = "C")
{
    std::vector<std::string> raw;
    for (const QString& arg : args)
        raw.push_back(QFile::encodeName(arg).toStdString());
    const Run run = RunTool(raw, {"LANG=" + lang});
    return {run.ExitCode, QByteArray::fromStdString(run.Out), QByteArray::fromStdString(run.Err)};
}

// The picture a command writes, or a null image after a warning.
inline QImage ToolPicture(const QStringList& args, const std::string& lang = "C")
{
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.png");
    const ToolResult run = RunToolIn(args + QStringList{"-o", path}, lang);
    if (run.ExitCode != 0 || !run.Err.isEmpty())
        qWarning() << run.ExitCode << run.Err;
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Each channel within tolerance.
inline bool Near(QRgb a, QRgb b, int tolerance = 40)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

}  // namespace zelbrin::test
