// Builds the user manual's PDF from its Markdown source at build time, with Qt's own text layout.
// Pictures named in the Markdown are looked up beside the source and in the given picture folder.

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int Resolution = 300;
// QTextDocument::print lays the text out in units of 1/96 inch inside margins of 2 cm of its own.
constexpr qreal LayoutDotsPerInch = 96.0;
constexpr qreal PrintMarginMillimetres = 20.0;
// Pictures keep their pixel size at this many dots per inch, unless wider than the text.
constexpr qreal PictureDotsPerInch = 110.0;

void Fail(const QString& message)
{
    std::fprintf(stderr, "zq_manual_pdf: %s\n", qPrintable(message));
}

// Every picture of the document loaded and sized: at its natural scale, shrunk to fit the text.
bool LoadPictures(QTextDocument& document, const QStringList& folders, qreal textWidth)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            QImage image;
            for (const QString& folder : folders) {
                if (image.load(folder + QLatin1Char('/') + format.name()))
                    break;
            }
            if (image.isNull()) {
                Fail(QStringLiteral("picture \"%1\" not found").arg(format.name()));
                return false;
            }
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
            const qreal scale = LayoutDotsPerInch / PictureDotsPerInch;
            qreal width = image.width() * scale;
            qreal height = image.height() * scale;
            if (width > textWidth) {
                height *= textWidth / width;
                width = textWidth;
            }
            format.setWidth(width);
            format.setHeight(height);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("The Markdown file."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PDF to write."));
    parser.addPositionalArgument(QStringLiteral("pictures"),
                                 QStringLiteral("The folder of generated pictures."));
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 3) {
        Fail(QStringLiteral("usage: zq_manual_pdf SOURCE OUTPUT PICTURES"));
        return 2;
    }

    QFile source(arguments.at(0));
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Fail(source.fileName() + QStringLiteral(": ") + source.errorString());
        return 2;
    }
    const QString markdown = QString::fromUtf8(source.readAll());

    QSaveFile output(arguments.at(1));
    if (!output.open(QIODevice::WriteOnly)) {
        Fail(output.fileName() + QStringLiteral(": ") + output.errorString());
        return 1;
    }
    QPdfWriter writer(&output);
    writer.setResolution(Resolution);
    writer.setTitle(QStringLiteral("ZQ Tessel Theme Designer User Manual"));
    writer.setCreator(QStringLiteral("ZQ Tessel Theme Designer"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                                     QPageLayout::Millimeter));

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.0);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QString());
    document.setMarkdown(markdown);
    const qreal textWidth = (writer.pageLayout().fullRect(QPageLayout::Millimeter).width() -
                             2 * PrintMarginMillimetres) /
                            25.4 * LayoutDotsPerInch;
    const QStringList folders{QFileInfo(source).absolutePath(), arguments.at(2)};
    if (!LoadPictures(document, folders, textWidth))
        return 2;

    document.print(&writer);
    if (!output.commit()) {
        Fail(output.fileName() + QStringLiteral(": ") + output.errorString());
        return 1;
    }
    return 0;
}
