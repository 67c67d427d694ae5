#include "Render.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>

#include "OrbitDrawing.h"

namespace zelbrin::tool {

OrbitViewState StateAfterSteps(int32_t quantumNumber, int64_t steps, int32_t width, int32_t height)
{
    OrbitViewState state = InitialState(quantumNumber);
    for (int64_t s = 0; s < steps; ++s)
        StepPhase(state);
    Fit(state, width, height);
    return state;
}

Surface RenderPicture(OrbitViewState& state, int32_t width, int32_t height)
{
    Surface surface(width, height);
    Canvas canvas(surface);
    FullRedraw(state, canvas);
    return surface;
}

bool WritePng(const Surface& surface, const std::string& path, std::string& error)
{
    // The surface's pixels are 0xFFRRGGBB words, which is RGB32's layout.
    const QImage image(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
                       surface.Width() * 4, QImage::Format_RGB32);
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = "cannot write '" + path + "': " + file.errorString().toStdString();
        return false;
    }
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        error = "cannot write '" + path + "': " + writer.errorString().toStdString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = "cannot write '" + path + "': " + file.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace zelbrin::tool
