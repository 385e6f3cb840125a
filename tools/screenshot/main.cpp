// Saves a picture of what an X display shows, cut to the windows on it:
//
//   zq_screenshot PNG [SECONDS]
//
// Waits SECONDS (default 5) for the windows to settle, grabs the screen and keeps the smallest
// rectangle that holds every pixel differing from the black root window (Xvfb -br).

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSaveFile>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

namespace {

QRect PaintedArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & RGB_MASK) != 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

int Save(const QString& path)
{
    QTextStream err(stderr);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
    const QRect area = PaintedArea(screen);
    if (area.isEmpty()) {
        err << "zq_screenshot: nothing is shown on the display\n";
        return 1;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !screen.copy(area).save(&file, "PNG") ||
        !file.commit()) {
        err << "zq_screenshot: cannot write " << path << ": " << file.errorString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool secondsOk = true;
    const int seconds = arguments.size() > 2 ? arguments.at(2).toInt(&secondsOk) : 5;
    if (arguments.size() < 2 || arguments.size() > 3 || !secondsOk || seconds < 0) {
        QTextStream(stderr) << "usage: zq_screenshot PNG [SECONDS]\n";
        return 2;
    }
    QTimer::singleShot(seconds * 1000, &app, [&] { app.exit(Save(arguments.at(1))); });
    return app.exec();
}
