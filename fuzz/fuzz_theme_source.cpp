// Theme sources for upload: a theme file of any content, or a built-in name, chosen by the first
// byte. Whatever the themes are called, an upload file lands in its target folder and nowhere
// else, carries the two themes' tags and names, and decodes.
#include "FuzzSupport.h"

#include "model/HandsetColour.h"
#include "model/ThemeFile.h"
#include "upload/ThemeSource.h"
#include "upload/UploadFile.h"
#include "upload/UploadFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int form = data[0];
    const QByteArray content = InputBytes(data + 1, size - 1);

    const QString root = ScratchFolder().path();
    const QString target = root + QStringLiteral("/target/inner");
    Require(QDir().mkpath(target), "the target folder can be made");
    const QString themeFile = root + QStringLiteral("/source.thm");
    {
        QFile file(themeFile);
        Require(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(),
                "the input can be written");
    }

    // Bit 0 picks the first source's form, bit 1 the second's; a built-in source takes the
    // content as its name.
    const QString builtIn = ThemeSource::ForBuiltIn(QString::fromLatin1(content));
    const QString source1 = (form & 1) ? builtIn : themeFile;
    const QString source2 =
        (form & 2) ? ThemeSource::ForBuiltIn(BuiltInThemes()[form % 6].name) : themeFile;

    const QStringList rootBefore = Entries(root);
    const UploadResult result = GenerateUploadFile(BuiltInThemes(), source1, source2, target);
    Require(Entries(root) == rootBefore, "nothing appears beside the target folder");
    Require(Entries(root + QStringLiteral("/target")) == QStringList{QStringLiteral("inner")},
            "nothing appears above the target folder");

    const QStringList written = Entries(target);
    if (!result) {
        Require(written.isEmpty(), "a refused upload writes nothing");
        return 0;
    }
    Require(written.size() == 1, "one upload file is written");
    Require(QFileInfo(result.fileName).canonicalFilePath() ==
                QFileInfo(target + QLatin1Char('/') + written.first()).canonicalFilePath(),
            "the reported file is the one in the target folder");
    Require(QFile::encodeName(written.first()).size() <= FileNameByteLimit,
            "the file name fits the file system");

    const UploadFileDecodeResult decoded = ReadUploadFile(result.fileName);
    Require(bool(decoded), "a written upload file decodes");
    const QString sources[] = {source1, source2};
    for (int t = 0; t < UploadThemeCount; ++t) {
        const ThemeSource::Line line = ThemeSource::ThemeLineOf(BuiltInThemes(), sources[t]);
        const ParsedThemeLine parsed = ParseThemeLine(line.text);
        Require(decoded.themes[t].tag == parsed.tag && decoded.themes[t].name == parsed.name,
                "the file carries the themes' tags and names");
        for (int role = 0; role < ColourRoleCount; ++role)
            Require(decoded.themes[t].colours[role] == HandsetColour(parsed.colours[role]),
                    "the file carries the themes' colours");
    }
    Require(QFile::remove(result.fileName), "the upload file can be removed");
    return 0;
}
