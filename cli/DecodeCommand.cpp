/*
 * Prints the themes of an upload file as text. ReadUploadFile does the decoding, and both ways it
 * can fail end the command as wrong input before anything is printed. After that each theme gets
 * its name, its tag and one row for each role.
 */
#include "CliCommands.h"
#include "CliSupport.h"

#include "model/ColourRole.h"
#include "model/HandsetColour.h"
#include "upload/UploadFormat.h"

int RunDecode(const Invocation& invocation)
{
    if (!ExpectArguments(invocation, 1, 1))
        return ExitWrongInput;
    const QString& path = invocation.arguments.at(0);
    const UploadFileDecodeResult decoded = ReadUploadFile(path);
    switch (decoded.status) {
    case UploadFileDecodeResult::Status::CannotOpen:
        return Fail(ExitWrongInput,
                    QStringLiteral("cannot open upload file \"%1\": %2").arg(path, decoded.error));
    case UploadFileDecodeResult::Status::Malformed:
        return Fail(ExitWrongInput, NotUploadFileText(path, decoded.error));
    case UploadFileDecodeResult::Status::Decoded:
        break;
    }

    for (int t = 0; t < UploadThemeCount; ++t) {
        const DecodedUploadTheme& theme = decoded.themes[t];
        if (t > 0)
            PrintLine(QString());
        // Themes count from 1 here but from 0 in the array. The name is filled in last, so a "%1"
        // inside it stays as it is.
        PrintLine(QStringLiteral("Custom %1: %2").arg(t + 1).arg(theme.name));
        PrintLine(QStringLiteral("tag ") + theme.tag);
        for (int role = 0; role < ColourRoleCount; ++role) {
            const ColourValue shown = WidenHandsetColour(theme.colours[role]);
            QString row = QString::number(role);
            // A role without a label keeps its row, with just the number and the colour.
            if (const QString label = RoleLabel(role); !label.isEmpty())
                row += QLatin1Char(' ') + label;
            row += QLatin1Char(' ') + HexColour(shown);
            PrintLine(row);
        }
    }
    return ExitOk;
}
