// Writes zqtheme's shell completions into a folder at build time: bash's "zqtheme", zsh's
// "_zqtheme" and fish's "zqtheme.fish".

#include "Completions.h"

#include "support/FileWriting.h"

#include <QDir>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // argc counts the program's own name, so 2 means exactly one folder. Wrong usage returns 2, a
    // failure to create or write returns 1.
    if (argc != 2) {
        QTextStream(stderr) << "usage: zqtheme_completions FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself with any missing parents, and also succeeds when it already
    // exists, so the step can be repeated.
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "zqtheme_completions: cannot create " << folder.path() << '\n';
        return 1;
    }
    const std::pair<const char*, QString> scripts[] = {
        {"zqtheme", BashCompletion()},
        {"_zqtheme", ZshCompletion()},
        {"zqtheme.fish", FishCompletion()},
    };
    // The first failed write ends the run; scripts written before it stay in the folder.
    for (const auto& [name, text] : scripts) {
        const QString path = folder.filePath(QLatin1String(name));
        if (const FileWriteResult written = ReplaceFileContents(path, text.toUtf8()); !written) {
            QTextStream(stderr) << "zqtheme_completions: cannot write " << path << ": "
                                << written.error << '\n';
            return 1;
        }
    }
    return 0;
}
