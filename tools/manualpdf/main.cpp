// Builds the user manual's PDF from its Markdown source at build time, with Qt's own text layout.
// Pictures named in the Markdown are looked up beside the source and in the given picture folder.
// The PDF gets bookmarks for the manual's sections (## headings) and their subsections (###).

#include "PdfOutline.h"
#include "support/FileWriting.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int Resolution = 300;
// Sizes in the document's formats are in units of 1/96 inch (the application is told to use
// 96 dpi whatever the screen); the layout turns them into the PDF's dots.
constexpr qreal LayoutDotsPerInch = 96.0;
// The text keeps margins of 2 cm (in whole layout units, 19.84 mm) inside a blank edge of 2 mm
// around the page, where QTextDocument::print() puts them on a page without margins of its own.
constexpr qreal MarginLayoutUnits = 75.0;
constexpr qreal EdgeMillimetres = 2.0;
constexpr qreal PointsPerInch = 72.0;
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

// Lays the document out for the writer, on its pages with margins of 2 cm, with the fonts and
// sizes it prints with; where a block lands in this layout is where it is printed.
void Paginate(QTextDocument& document, QPdfWriter& writer)
{
    document.documentLayout()->setPaintDevice(&writer);
    document.setPageSize(QSizeF(writer.width(), writer.height()));
    QTextFrameFormat format = document.rootFrame()->frameFormat();
    format.setMargin(MarginLayoutUnits);
    document.rootFrame()->setFrameFormat(format);
}

// A bookmark for every ## and ### heading of the paginated document, opening its page at the
// top of the heading's first line.
QList<OutlineEntry> HeadingBookmarks(const QTextDocument& document, const QPdfWriter& writer)
{
    const qreal pageHeight = document.pageSize().height();
    const qreal pointsPerDot = PointsPerInch / writer.logicalDpiY();
    const QPageLayout pageLayout = writer.pageLayout();
    // PDF coordinates grow upwards from the page's bottom edge.
    const qreal firstDotPoints = pageLayout.fullRect(QPageLayout::Point).height() -
                                 pageLayout.paintRect(QPageLayout::Point).top();
    QList<OutlineEntry> entries;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QTextLayout* layout = block.layout();
        if ((level != 2 && level != 3) || !layout || layout->lineCount() == 0)
            continue;
        // A line that did not fit on a page was moved to the next one; its own position says
        // where it is printed, while the block's may still lie on the page before.
        const qreal y =
            document.documentLayout()->blockBoundingRect(block).top() + layout->lineAt(0).y();
        const int page = static_cast<int>(y / pageHeight);
        const qreal top = firstDotPoints - (y - page * pageHeight) * pointsPerDot;
        entries.append({block.text().simplified(), level - 1, page, top});
    }
    return entries;
}

// Paints the paginated document page by page, as QTextDocument::print() does, with the page
// number below the text's bottom right corner.
bool PrintPages(const QTextDocument& document, QPdfWriter& writer)
{
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const QSizeF pageSize = document.pageSize();
    const qreal margin = MarginLayoutUnits * writer.logicalDpiX() / LayoutDotsPerInch;
    painter.setFont(document.defaultFont());
    const QPointF numberPosition(pageSize.width() - margin,
                                 pageSize.height() - margin + painter.fontMetrics().ascent() +
                                     5.0 * writer.logicalDpiY() / PointsPerInch);
    for (int page = 0; page < document.pageCount(); ++page) {
        if (page > 0 && !writer.newPage())
            return false;
        const QRectF view(0, page * pageSize.height(), pageSize.width(), pageSize.height());
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        const QString number = QString::number(page + 1);
        painter.drawText(
            QPointF(qRound(numberPosition.x() - painter.fontMetrics().horizontalAdvance(number)),
                    qRound(numberPosition.y())),
            number);
    }
    return painter.end();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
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

    QBuffer pdf;
    if (!pdf.open(QIODevice::WriteOnly)) {
        Fail(QStringLiteral("no memory for the PDF: ") + pdf.errorString());
        return 1;
    }
    QPdfWriter writer(&pdf);
    writer.setResolution(Resolution);
    writer.setTitle(QStringLiteral("ZQ Tessel Theme Designer User Manual"));
    writer.setCreator(QStringLiteral("ZQ Tessel Theme Designer"));
    const qreal edge = EdgeMillimetres;
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(edge, edge, edge, edge), QPageLayout::Millimeter));

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.0);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QString());
    document.setMarkdown(markdown);
    const qreal textWidth =
        writer.pageLayout().paintRect(QPageLayout::Inch).width() * LayoutDotsPerInch -
        2 * MarginLayoutUnits;
    const QStringList folders{QFileInfo(source).absolutePath(), arguments.at(2)};
    if (!LoadPictures(document, folders, textWidth))
        return 2;
    Paginate(document, writer);

    if (!PrintPages(document, writer)) {
        Fail(QStringLiteral("the pages could not be painted"));
        return 1;
    }
    QByteArray bytes = pdf.data();
    const OutlineResult outline = AppendOutline(bytes, HeadingBookmarks(document, writer));
    if (!outline) {
        Fail(QStringLiteral("bookmarks: ") + outline.error);
        return 1;
    }
    const FileWriteResult written = ReplaceFileContents(arguments.at(1), bytes);
    if (!written) {
        Fail(arguments.at(1) + QStringLiteral(": ") + written.error);
        return 1;
    }
    return 0;
}
