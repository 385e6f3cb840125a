/*
 * Offers the two themes of an upload file for opening, after a check of the path's extension. A
 * path that passes the check yields a value even when the file cannot be read or decoded: error is
 * then set and no theme is added, which a caller can tell from the empty optional for other paths.
 */
#include "UploadFileThemes.h"

#include "upload/UploadFormat.h"

#include <QCoreApplication>

bool IsUploadFilePath(const QString& path)
{
    return path.endsWith(QLatin1String(".ccr"), Qt::CaseInsensitive);
}

std::optional<OfferedThemes> OfferUploadFileThemes(const QString& path)
{
    if (!IsUploadFilePath(path))
        return std::nullopt;
    OfferedThemes offered;
    const UploadFileDecodeResult decoded = ReadUploadFile(path);
    switch (decoded.status) {
    case UploadFileDecodeResult::Status::CannotOpen:
        offered.error = QCoreApplication::translate("UploadFileThemes",
                                                    "Unable to open the upload file %1: %2.")
                            .arg(path, decoded.error);
        return offered;
    case UploadFileDecodeResult::Status::Malformed:
        offered.error =
            QCoreApplication::translate("UploadFileThemes", "%1 is not an upload file: %2.")
                .arg(path, decoded.error);
        return offered;
    case UploadFileDecodeResult::Status::Decoded:
        break;
    }
    for (int t = 0; t < UploadThemeCount; ++t) {
        const DecodedUploadTheme& theme = decoded.themes[t];
        // The name goes in last, so a name such as "50%1" keeps its text.
        offered.themes.append({QCoreApplication::translate("UploadFileThemes", "Custom %1: %2")
                                   .arg(t + 1)
                                   .arg(theme.name),
                               theme.name, ShownColours(theme)});
    }
    return offered;
}
