#include "TestHelpers.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace TestHelpers {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

std::unique_ptr<QTemporaryDir> FolderWithOwnSettings()
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return nullptr;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       folder->filePath(QStringLiteral("store")));
    return folder;
}

QString MakeFolderIn(const QTemporaryDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    return QDir().mkpath(path) ? path : QString();
}

QByteArray ThemeLineWithFields(int fieldCount, const QByteArray& name, const QByteArray& tag,
                               const QByteArray& value)
{
    if (fieldCount <= 0)
        return {};
    QByteArrayList fields{tag, name};
    while (fields.size() < fieldCount - 1)
        fields << value;
    if (fields.size() < fieldCount)
        fields << "0";
    return fields.mid(0, fieldCount).join(',');
}

void ExpectZqthemeFailure(const ProgramRun& run, int exitCode, const QByteArray& messageHolds,
                          bool withUsage)
{
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QVERIFY2(run.err.startsWith("zqtheme: "), run.err.constData());
    const QByteArray firstLine = run.err.left(run.err.indexOf('\n'));
    QVERIFY2(firstLine.contains(messageHolds), run.err.constData());
    const QByteArray rest = run.err.mid(firstLine.size());
    QCOMPARE(rest, withUsage ? QByteArray("\nTry 'zqtheme --help'.\n") : QByteArray("\n"));
}

} // namespace TestHelpers
