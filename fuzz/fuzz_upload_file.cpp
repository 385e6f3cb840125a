// Upload files: the decoder accepts nothing but what the writer would produce. Whatever it
// accepts is written again from the decoded themes and must give the same bytes.
#include "FuzzSupport.h"

#include "model/HandsetColour.h"
#include "upload/UploadFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    const UploadFileDecodeResult decoded = DecodeUploadFile(input);
    Require(decoded || !decoded.error.isEmpty(), "a refusal gives its reason");
    if (!decoded)
        return 0;

    std::array<UploadTheme, UploadThemeCount> themes;
    for (int t = 0; t < UploadThemeCount; ++t) {
        themes[t].tag = decoded.themes[t].tag;
        themes[t].name = decoded.themes[t].name;
        for (int role = 0; role < ColourRoleCount; ++role) {
            const ColourValue shown = WidenHandsetColour(decoded.themes[t].colours[role]);
            Require(HandsetColour(shown) == decoded.themes[t].colours[role],
                    "a widened handset colour narrows back to itself");
            themes[t].colours[role] = shown;
        }
        Require(UploadThemeProblem(themes[t]).isEmpty(), "an accepted name can be written");
    }
    Require(FormatUploadFile(themes[0], themes[1]) == input,
            "an accepted file is what the writer produces");
    return 0;
}
