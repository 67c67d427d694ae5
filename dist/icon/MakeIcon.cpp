// SPDX-License-Identifier: GPL-3.0-or-later
// zelbrin-icon DESIGN SIZE OUT.png: draws the pixel design as a SIZE × SIZE
// PNG. Whole multiples of the design's size keep its palette (each design
// pixel becomes a square block); other sizes average the covered area.
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace {

// Turns a small text description of a pixel picture into a PNG. main checks the arguments,
// ReadDesign parses the text into a palette and rows of digits, and Draw scales the result for
// saving. ReadDesign must succeed first, because Draw and IndexAt check nothing themselves: they
// rely on a non-empty square whose digits all have a palette entry.
struct Design {
    QList<QRgb> Colours;  // index = the hexadecimal digit
    QStringList Rows;     // Side() rows of Side() digits
    int Side() const { return static_cast<int>(Rows.size()); }
};

// Reads line by line, with the latest section heading deciding how a line is parsed. On failure it
// returns nullopt and leaves the reason in `error`, prefixed with the path and, for a bad line,
// its number.
std::optional<Design> ReadDesign(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = path + ": " + file.errorString();
        return std::nullopt;
    }
    Design design;
    QString section;
    QTextStream in(&file);
    // The count advances on skipped lines too, so reported numbers match the file.
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
        const QString line = in.readLine().trimmed();
        const QString where = QStringLiteral("%1:%2: ").arg(path).arg(lineNumber);
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line == "colours" || line == "pixels") {
            section = line;
            continue;
        }
        if (section == "colours") {
            const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
            bool digitOk = false, rgbOk = false;
            const int index = fields.value(0).toInt(&digitOk, 16);
            const QRgb rgb = fields.value(1).mid(1).toUInt(&rgbOk, 16);
            // Colours must come in order from 0, at most 16 of them, so that each fits one
            // hexadecimal digit. A missing second field leaves rgbOk false, which ends the test
            // before fields[1] is read.
            if (!digitOk || !rgbOk || index != design.Colours.size() || index > 15 || !fields[1].startsWith('#') ||
                fields[1].size() != 7) {
                error = where + "expected the next colour as 'DIGIT #RRGGBB name'";
                return std::nullopt;
            }
            // Six digits parse with a zero alpha byte; qRgb rebuilds the colour as opaque.
            design.Colours.append(qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
        } else if (section == "pixels") {
            for (const QChar ch : line) {
                bool ok = false;
                // Digits are checked against the colours read so far, so a colour must precede its
                // use. A failed toInt gives 0, hence the separate test of ok.
                if (QString(ch).toInt(&ok, 16) >= design.Colours.size() || !ok) {
                    error = where + "'" + ch + "' names no colour";
                    return std::nullopt;
                }
            }
            design.Rows.append(line.toLower());
        } else {
            error = where + "expected 'colours' or 'pixels' first";
            return std::nullopt;
        }
    }
    for (const QString& row : design.Rows)
        if (row.size() != design.Side()) {
            error = path + ": the pixels must make a square";
            return std::nullopt;
        }
    // An empty design passes the square test above, and Draw would then divide by zero.
    if (design.Side() == 0) {
        error = path + ": no pixels";
        return std::nullopt;
    }
    return design;
}

int IndexAt(const Design& d, int x, int y) { return QString(d.Rows[y][x]).toInt(nullptr, 16); }

QImage Draw(const Design& d, int size)
{
    const int side = d.Side();
    if (size % side == 0) {
        QImage image(size, size, QImage::Format_Indexed8);
        // With a colour table, setPixel takes a palette index instead of a colour.
        image.setColorTable(d.Colours);
        const int block = size / side;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.setPixel(x, y, IndexAt(d, x / block, y / block));
        return image;
    }
    // Output pixel (x, y) covers [x·side, (x+1)·side) in units of 1/size of a
    // design pixel, and design pixel (u, v) covers [u·size, (u+1)·size).
    QImage image(size, size, QImage::Format_RGB32);
    // Length shared by an output and a design pixel along one axis. From side 2 to size 3, output
    // 1 covers [2, 4) and takes 1 from each of design pixels 0, [0, 3), and 1, [3, 6).
    const auto overlap = [&](int out, int in) {
        return std::max(0, std::min((out + 1) * side, (in + 1) * size) - std::max(out * side, in * size));
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            long red = 0, green = 0, blue = 0;
            for (int v = y * side / size; v < side && v * size < (y + 1) * side; ++v)
                for (int u = x * side / size; u < side && u * size < (x + 1) * side; ++u) {
                    const long weight = long{overlap(x, u)} * overlap(y, v);
                    const QRgb c = d.Colours[IndexAt(d, u, v)];
                    red += weight * qRed(c);
                    green += weight * qGreen(c);
                    blue += weight * qBlue(c);
                }
            // The weights add up to side², and adding half of that rounds to the nearest value:
            // with side 2, a sum of 510 gives 512 / 4 = 128.
            const long total = long{side} * side;
            image.setPixel(x, y, qRgb((red + total / 2) / total, (green + total / 2) / total, (blue + total / 2) / total));
        }
    return image;
}

}  // namespace

int main(int argc, char** argv)
{
    bool sizeOk = false;
    // A wrong argument count leaves sizeOk false, so it also ends in the usage message.
    const int size = argc == 4 ? QString(argv[2]).toInt(&sizeOk) : 0;
    if (!sizeOk || size < 1 || size > 1024) {
        std::fputs("Usage: zelbrin-icon DESIGN SIZE OUT.png (SIZE from 1 to 1024)\n", stderr);
        return 2;
    }
    QString error;
    const std::optional<Design> design = ReadDesign(QString::fromLocal8Bit(argv[1]), error);
    if (!design) {
        std::fprintf(stderr, "zelbrin-icon: %s\n", qPrintable(error));
        return 1;
    }
    if (!Draw(*design, size).save(QString::fromLocal8Bit(argv[3]), "png")) {
        std::fprintf(stderr, "zelbrin-icon: cannot write '%s'\n", argv[3]);
        return 1;
    }
    return 0;
}
