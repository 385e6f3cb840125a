#pragma once

#include "model/ThemeRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// The upload file carries two themes, "Custom 1" and "Custom 2", to the handset: three lines of
// Latin-1 text, each ended by CR LF. Line 1 is fixed, line 2 names the two themes and line 3 holds
// their 2 x 21 colours in the handset's 16-bit 5-6-5 form.

inline constexpr int UploadThemeCount = 2;
inline const QByteArray UploadHeaderLine =
    QByteArrayLiteral(":QKV434F4C4F55525448454D4EBC0000000000000000000000000000000000000000ZQ");
inline const QByteArray UploadLineEnd = QByteArrayLiteral("\r\n");

// The 9-character entry of one colour in line 3: the handset colour's two bytes and the constant
// byte 17, each as two upper-case hexadecimal digits followed by a comma ("F8,00,17,").
QString UploadColourEntry(ColourValue colour);

struct UploadTheme
{
    QString tag;
    QString name;
    ThemeColours colours{};
};

// Why a theme's tag or name cannot go into line 2, or empty when it can: a comma would split the
// line and a character beyond one byte cannot be stored.
QString UploadThemeProblem(const UploadTheme& theme);

// The whole file, byte for byte. The themes' texts must be free of UploadThemeProblem.
QByteArray FormatUploadFile(const UploadTheme& custom1, const UploadTheme& custom2);

struct DecodedUploadTheme
{
    QString tag;
    QString name;
    std::array<quint16, ColourRoleCount> colours{}; // handset colours in ColourRole order
};

struct UploadFileDecodeResult
{
    enum class Status
    {
        Decoded,
        CannotOpen,
        Malformed,
    };

    Status status = Status::Malformed;
    QString error; // why the file could not be opened, or what is wrong with it
    std::array<DecodedUploadTheme, UploadThemeCount> themes;

    explicit operator bool() const { return status == Status::Decoded; }
};

// The largest upload file the readers take. A usual one is under 1 KiB; this covers the longest
// file the writer can make from two theme lines of ThemeLineByteLimit.
inline constexpr qint64 UploadFileByteLimit = 256 * 1024;

// Reads the content of an upload file back; anything that differs from what FormatUploadFile
// writes, apart from the texts of line 2 and the colour values, is refused with its reason, and
// so is content larger than UploadFileByteLimit.
UploadFileDecodeResult DecodeUploadFile(const QByteArray& content);
UploadFileDecodeResult ReadUploadFile(const QString& path);

// The colours of a decoded theme as the panel shows them.
ThemeColours ShownColours(const DecodedUploadTheme& theme);

// One way in which an upload file's theme differs from the theme it was meant to carry.
struct UploadDifference
{
    int custom = 1; // 1 or 2
    QString what;   // "tag", "name", the role's name, or the index of a role without one
    QString inFile;
    QString inTheme;

    // "Custom N WHAT: file X, theme Y"
    QString Text() const;
};

// What the decoded file holds that differs from the two themes as FormatUploadFile writes them:
// tags, names and every colour as the handset will show it. Empty when the file carries both
// themes exactly.
QList<UploadDifference> CompareUploadThemes(const UploadFileDecodeResult& decoded,
                                            const UploadTheme& custom1, const UploadTheme& custom2);
