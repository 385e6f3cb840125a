#pragma once

#include "model/OfferedThemes.h"

#include <QString>

#include <optional>

// Whether the path names an upload file: its extension is ".ccr" in any letter case.
bool IsUploadFilePath(const QString& path);

// The two themes of an upload file as the designer opens them: "Custom 1: NAME" and
// "Custom 2: NAME", each with its name from the file and its colours as the handset shows them.
// Nothing for a path that does not name an upload file.
std::optional<OfferedThemes> OfferUploadFileThemes(const QString& path);
