/*
 * Makes an upload file from two theme sources and turns the outcome into a message and an exit
 * code. The sources are handed on as text, and GenerateUploadFile reports what went wrong and with
 * which one. Unusable arguments or settings give ExitWrongInput; a file that cannot be created or
 * verified gives ExitFailed.
 */
#include "CliCommands.h"
#include "CliSupport.h"

#include "shell/CRegistryStringValue.h"
#include "shell/ProgramSettings.h"
#include "upload/ThemeSource.h"
#include "upload/UploadFile.h"

int RunUpload(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 2, 3) || !RefuseOptions(invocation))
        return ExitWrongInput;
    const QStringList& arguments = invocation.arguments;
    // Without a directory the upload goes where the designer's upload dialog would put it.
    const QString directory =
        arguments.size() > 2
            ? arguments.at(2)
            : CRegistryStringValue(TargetDirectorySettingPath, DefaultDirectory()).GetValue();
    const UploadResult result =
        GenerateUploadFile(BuiltInThemes(), arguments.at(0), arguments.at(1), directory);

    // result.source counts from 1, so 2 means arguments.at(1). With 0 no source is named, and the
    // check keeps at() from being called with -1.
    const QString source = result.source > 0 ? arguments.at(result.source - 1) : QString();
    switch (result.outcome) {
    case UploadResult::Outcome::Created:
        PrintLine(result.message);
        return ExitOk;
    case UploadResult::Outcome::CannotOpenSource:
        return Fail(ExitWrongInput, CannotOpenThemeText(source, result.error));
    // The dereference needs a source that names an upload file, so this outcome must come with
    // result.source set.
    case UploadResult::Outcome::NotUploadFile:
        return Fail(ExitWrongInput,
                    NotUploadFileText(ThemeSource::UploadFilePart(source)->path, result.error));
    case UploadResult::Outcome::TooFewFields:
        return Fail(ExitWrongInput, TooFewFieldsText(source, result.fieldCount));
    case UploadResult::Outcome::NoSuchTheme:
        return Fail(ExitWrongInput, NoSuchThemeText(source));
    // An empty third argument still counts as given: the setting does not replace it, and the
    // message says which was empty.
    case UploadResult::Outcome::NoTargetDirectory:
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
    // Reached only for an outcome that no case names.
    return ExitFailed;
}
