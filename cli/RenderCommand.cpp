#include "CliCommands.h"
#include "CliSupport.h"
#include "CommandTable.h"
#include "DaylightOptions.h"
#include "RoleArgument.h"

#include "advice/ColourVision.h"
#include "advice/Daylight.h"
#include "model/ColourRole.h"
#include "preview/ScreenColours.h"
#include "preview/ScreenRenderer.h"
#include "preview/ScreenTables.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The large preview's image leaves room around the screen for the markers.
constexpr int LargeImageWidth = 480;
constexpr int LargeImageHeight = 320;
// --size bounds: a file manager asks for 128 to 1024 pixels; more would only cost memory.
constexpr int LeastImageWidth = 16;
constexpr int MostImageWidth = 4096;

// An option's whole number within [least, most]; the wrong-arguments message when it is not.
std::optional<int> NumberOption(const Invocation& invocation, const QString& name, int fallback,
                                int least, int most)
{
    if (!invocation.parser.isSet(name))
        return fallback;
    const QString text = invocation.parser.value(name);
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < least || value > most) {
        FailWithUsage(QStringLiteral("--%1 must be a number from %2 to %3, not \"%4\"")
                          .arg(name)
                          .arg(least)
                          .arg(most)
                          .arg(text));
        return std::nullopt;
    }
    return value;
}

// The colour-vision deficiency of --cvd, or Normal without the option; the wrong-arguments message
// when the kind is unknown.
std::optional<ColourView> DeficiencyOption(const Invocation& invocation)
{
    const QString name = QStringLiteral("cvd");
    if (!invocation.parser.isSet(name))
        return ColourView::Normal;
    const QString text = invocation.parser.value(name);
    const std::optional<ColourView> view = ColourViewFromKey(text);
    if (view && IsColourVisionDeficiency(*view))
        return view;
    FailWithUsage(QStringLiteral("--cvd must be one of %1, not \"%2\"")
                      .arg(DeficiencyKinds().join(QStringLiteral(", ")), text));
    return std::nullopt;
}

// The picture at its own size, or drawn scaled to the given width (0 for its own size) so that
// lines and text stay sharp at any size.
QImage RenderSlot(const ThemeColours& colours, int screen, bool thumbnail, int selectedRole,
                  int width)
{
    const QSize size = thumbnail ? QSize(int(ScreenCanvas::Width * ThumbnailScale),
                                         int(ScreenCanvas::Height * ThumbnailScale))
                                 : QSize(LargeImageWidth, LargeImageHeight);
    const double scale = width > 0 ? double(width) / size.width() : 1.0;
    QImage image(width > 0 ? QSize(width, std::max(1, int(std::lround(size.height() * scale))))
                           : size,
                 QImage::Format_RGB32);
    image.fill(FormBackgroundColour);
    const PreviewSlot slot =
        PreviewSlot::CentredIn(QRect(QPoint(0, 0), size), thumbnail ? ThumbnailScale : LargeScale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    DrawHandsetScreen(painter, slot, screen, colours, selectedRole, !thumbnail);
    return image;
}

// The image as PNG bytes, written whole or not at all; "-" is standard output.
bool WriteImage(const QImage& image, const QString& path, QString& error)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        error = QStringLiteral("the image was not encoded");
        return false;
    }
    return WriteOutput(path, png, error);
}

} // namespace

int RunRender(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 1, 1))
        return ExitWrongInput;
    const QString output = invocation.parser.value(QStringLiteral("output"));
    if (output.isEmpty())
        return FailWithUsage(QStringLiteral("render needs the image to write: -o PNG"));
    const std::optional<int> screen =
        NumberOption(invocation, QStringLiteral("screen"), 0, 0, ScreenCount - 1);
    if (!screen)
        return ExitWrongInput;
    int selected = -1;
    if (const QString name = QStringLiteral("select"); invocation.parser.isSet(name)) {
        const RoleArgument role = ParseRoleArgument(invocation.parser.value(name));
        if (!role.role)
            return FailWithUsage(QStringLiteral("--select ") + role.problem);
        selected = *role.role;
    }
    const std::optional<int> width =
        NumberOption(invocation, QStringLiteral("size"), 0, LeastImageWidth, MostImageWidth);
    if (!width)
        return ExitWrongInput;
    const std::optional<ColourView> deficiency = DeficiencyOption(invocation);
    if (!deficiency)
        return ExitWrongInput;
    const std::optional<double> lux = IlluminanceOption(invocation);
    if (!lux)
        return ExitWrongInput;
    const std::optional<DisplayModel> display = DisplayOption(invocation);
    if (!display)
        return ExitWrongInput;

    const std::optional<LoadedTheme> theme = LoadTheme(invocation.arguments.at(0));
    if (!theme)
        return ExitWrongInput;

    const bool thumbnail = invocation.parser.isSet(QStringLiteral("thumbnail"));
    // The light leaves the panel in its own colours, the screen reflects the daylight on top, and
    // a deficiency is in the eye that sees both: device, then daylight, then colour vision.
    ThemeColours colours = theme->colours;
    if (invocation.parser.isSet(QStringLiteral("device")))
        colours = ViewColours(colours, ColourView::Device);
    colours = ViewColours(DaylightColours(colours, *lux, *display), *deficiency);
    const QImage image = RenderSlot(colours, *screen, thumbnail, selected, *width);
    if (QString error; !WriteImage(image, output, error))
        return Fail(ExitFailed, QStringLiteral("cannot write image \"%1\": %2").arg(output, error));
    return ExitOk;
}
