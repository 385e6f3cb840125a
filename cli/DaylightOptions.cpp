/*
 * Reads --daylight, --nits and --reflectance from the parsed command line and turns them into the
 * numbers the daylight calculation takes. Both functions print the wrong-arguments message
 * themselves and return nothing, so a caller only has to stop with its error code. An option that
 * is not given is no error: its default comes back as an ordinary value.
 */
#include "DaylightOptions.h"

#include "CliSupport.h"

#include <cmath>

namespace {

const QString Daylight = QStringLiteral("daylight");

// A finite number in the text, or nothing.
std::optional<double> NumberIn(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<DisplayModel> DisplayOption(const Invocation& invocation)
{
    const QCommandLineParser& parser = invocation.parser;
    for (const QString& name : {QStringLiteral("nits"), QStringLiteral("reflectance")}) {
        // This runs before the values are parsed, so "--nits abc" without --daylight is told about
        // the missing option, not about the number.
        if (parser.isSet(name) && !parser.isSet(Daylight)) {
            FailWithUsage(QStringLiteral("option \"--%1\" applies only with --daylight").arg(name));
            return std::nullopt;
        }
    }
    DisplayModel display;
    if (const QString name = QStringLiteral("nits"); parser.isSet(name)) {
        const QString text = parser.value(name);
        const std::optional<double> white = NumberIn(text);
        if (!white || *white <= 0.0) {
            FailWithUsage(QStringLiteral("--nits must be a number above 0, not \"%1\"").arg(text));
            return std::nullopt;
        }
        display.white = *white;
    }
    if (const QString name = QStringLiteral("reflectance"); parser.isSet(name)) {
        const QString text = parser.value(name);
        const std::optional<double> percent = NumberIn(text);
        if (!percent || *percent <= 0.0 || *percent > 100.0) {
            FailWithUsage(
                QStringLiteral("--reflectance must be a percentage above 0 and at most 100, not "
                               "\"%1\"")
                    .arg(text));
            return std::nullopt;
        }
        // The option is a percentage and the model holds a fraction: 4.5 becomes 0.045.
        display.reflectance = *percent / 100.0;
    }
    return display;
}

std::optional<double> IlluminanceOption(const Invocation& invocation)
{
    // Leaving the option out gives the same result as "--daylight 0"; an empty result means only a
    // bad value.
    if (!invocation.parser.isSet(Daylight))
        return 0.0;
    const QString text = invocation.parser.value(Daylight);
    const std::optional<double> lux = NumberIn(text);
    if (!lux || *lux < 0.0) {
        FailWithUsage(
            QStringLiteral("--daylight must be an illuminance of 0 lux or more, not \"%1\"")
                .arg(text));
        return std::nullopt;
    }
    return lux;
}
