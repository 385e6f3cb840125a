/*
 * Turns two theme sources into one upload file and reports each outcome as a message and an exit
 * code. The argument count is checked first, standard input is then swapped for a temporary theme
 * file, and GenerateUploadFile gets the two sources and the target directory. Its outcome alone
 * decides what is printed: problems with the sources, their names or the directory setting return
 * ExitWrongInput, problems while creating or verifying the file return ExitFailed.
 */
#include "CliCommands.h"
#include "CliSupport.h"

#include "shell/CRegistryStringValue.h"
#include "shell/ProgramSettings.h"
#include "support/FileWriting.h"
#include "upload/ThemeSource.h"
#include "upload/UploadFile.h"

#include <QTemporaryDir>

int RunUpload(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 2, 3))
        return ExitWrongInput;
    const QStringList& arguments = invocation.arguments;
    // The upload writer reads files; a theme from standard input reaches it as a theme file of
    // our own that holds the line read, after the line has been checked as every source is.
    QStringList sources = arguments.mid(0, 2);
    // Lives until the function returns, because GenerateUploadFile reads the copy by its path; the
    // destructor then removes the folder and the copy on every way out.
    QTemporaryDir holder;
    if (sources.contains(StandardInputName)) {
        if (!LoadTheme(StandardInputName))
            return ExitWrongInput;
        const QString copy = holder.filePath(QStringLiteral("standard input.thm"));
        // A folder that could not be made is put in the same form as a failed write, so that the
        // one check below covers both.
        const FileWriteResult written =
            holder.isValid() ? ReplaceFileContents(copy, StandardInputTheme().text->toLatin1())
                             : FileWriteResult{false, holder.errorString()};
        if (!written.ok)
            return Fail(
                ExitFailed,
                QStringLiteral("cannot keep the theme of standard input: %1").arg(written.error));
        // Standard input may be named for both themes; both entries then point to the one copy.
        for (QString& source : sources) {
            if (source == StandardInputName)
                source = copy;
        }
    }
    // Without a directory the upload goes where the designer's upload dialog would put it.
    const QString directory =
        arguments.size() > 2
            ? arguments.at(2)
            : CRegistryStringValue(TargetDirectorySettingPath, DefaultDirectory()).GetValue();
    const UploadResult result =
        GenerateUploadFile(BuiltInThemes(), sources.at(0), sources.at(1), directory);

    // result.source counts from 1, and 0 means that no single source is concerned: 2 gives
    // arguments.at(1). The name comes from arguments rather than sources, so that a message shows
    // "standard input" as the user typed it and not the temporary path.
    const QString source = result.source > 0 ? arguments.at(result.source - 1) : QString();
    switch (result.outcome) {
    case UploadResult::Outcome::Created:
        PrintLine(result.message);
        return ExitOk;
    case UploadResult::Outcome::CannotOpenSource:
        return Fail(ExitWrongInput, CannotOpenThemeText(source, result.error));
    case UploadResult::Outcome::NotUploadFile:
        return Fail(ExitWrongInput,
                    NotUploadFileText(ThemeSource::UploadFilePart(source)->path, result.error));
    case UploadResult::Outcome::TooFewFields:
        return Fail(ExitWrongInput, TooFewFieldsText(source, result.fieldCount));
    case UploadResult::Outcome::NoSuchTheme:
        return Fail(ExitWrongInput, NoSuchThemeText(source));
    case UploadResult::Outcome::NoTargetDirectory:
        // The same size test chose the directory above, so the message names the place that the
        // empty text came from.
        return Fail(ExitWrongInput,
                    arguments.size() > 2
                        ? QStringLiteral("the DIRECTORY argument is empty")
                        : QStringLiteral("the \"Target Directory\" setting is empty; give a "
                                         "DIRECTORY"));
    case UploadResult::Outcome::NameNotStorable:
        return Fail(ExitWrongInput,
                    QStringLiteral("cannot upload \"%1\": %2").arg(source, result.message));
    case UploadResult::Outcome::CannotCreate:
        return Fail(ExitFailed, QStringLiteral("cannot create upload file \"%1\": %2")
                                    .arg(result.fileName, result.error));
    case UploadResult::Outcome::NotVerified:
        return Fail(ExitFailed, result.message);
    }
    // Each case above returns, so this is reached only by an outcome that none of them names.
    return ExitFailed;
}
