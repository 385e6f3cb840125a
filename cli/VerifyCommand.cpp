/*
 * Checks an upload file against two themes and gives the verdict as an exit code. Both themes are
 * loaded before the upload file is read, so a theme that fails to load ends the run whatever the
 * file holds. ExitOk needs a file that decodes and a comparison without differences; otherwise
 * each difference is printed on its own line and ExitFailed returned.
 */
#include "CliCommands.h"
#include "CliSupport.h"

#include "upload/UploadFormat.h"

int RunVerify(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 3, 3))
        return ExitWrongInput;
    const QString& path = invocation.arguments.at(0);
    std::array<UploadTheme, UploadThemeCount> themes;
    for (int t = 0; t < UploadThemeCount; ++t) {
        // Argument 0 is the upload file, so the themes start at 1: t = 1 reads argument 2, the
        // last of the three.
        const std::optional<LoadedTheme> theme = LoadTheme(invocation.arguments.at(1 + t));
        if (!theme)
            return ExitWrongInput;
        themes[t] = {theme->tag, theme->name, theme->colours};
    }

    const UploadFileDecodeResult decoded = ReadUploadFile(path);
    switch (decoded.status) {
    case UploadFileDecodeResult::Status::CannotOpen:
        return Fail(ExitWrongInput,
                    QStringLiteral("cannot open upload file \"%1\": %2").arg(path, decoded.error));
    case UploadFileDecodeResult::Status::Malformed:
        // A file the handset cannot read holds neither theme: that is the verdict, not a misuse.
        return Fail(ExitFailed, NotUploadFileText(path, decoded.error));
    case UploadFileDecodeResult::Status::Decoded:
        break;
    }

    const QList<UploadDifference> differences = CompareUploadThemes(decoded, themes[0], themes[1]);
    if (differences.isEmpty()) {
        PrintLine(QStringLiteral("Verified ") + path);
        return ExitOk;
    }
    for (const UploadDifference& difference : differences)
        PrintLine(difference.Text());
    return ExitFailed;
}
