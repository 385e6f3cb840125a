/*
 * Exercises persistent text settings and the application look number against a redirected store.
 * The helpers read and change the store through UserSettings objects of their own, while the tests
 * observe the same entry through a CRegistryStringValue, so a difference between the two shows
 * whether a call used its cache or the store. The object looks its value up on construction, which
 * makes the order of storing, constructing and storing again the core of many tests. Data
 * functions supply rows that the test of the same name fetches. Several tests expect an empty
 * store at the start and do not clear it themselves.
 */
#include "tst_shell.h"

#include "shell/CRegistryStringValue.h"
#include "shell/ProgramSettings.h"
#include "shell/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

namespace {

// Must name the same entry as ThemeDirectorySettingPath, in the slash form that remains once
// organization and application are split off. If the two drifted apart, values stored by the
// helpers would not be found by the setting under test.
const QString ThemeDirectoryKey = QStringLiteral("Settings/Theme Directory");

// The stored "Theme Directory" as another program would see it; invalid when absent.
QVariant StoredThemeDirectory()
{
    const UserSettings settings(ProfileOrganization, ProfileApplication);
    return settings.contains(ThemeDirectoryKey) ? settings.value(ThemeDirectoryKey) : QVariant();
}

// Changes "Theme Directory" behind the setting's back; an invalid value removes it.
void StoreThemeDirectory(const QVariant& value)
{
    UserSettings settings(ProfileOrganization, ProfileApplication);
    // Validity decides here, not emptiness: QVariant(QString()) is valid and stores an empty text,
    // whereas QVariant() removes the entry.
    if (value.isValid())
        settings.setValue(ThemeDirectoryKey, value);
    else
        settings.remove(ThemeDirectoryKey);
}

// Names the setting a row wants read, so that the data function does not read it itself. The
// look-up then happens inside the test body, where its effect on the store can be checked.
enum class Reading
{
    ThemeDirectory,
    TargetDirectory,
    UplinkerPath,
    ApplicationLook,
    Website,
    Email,
};

// Builds a fresh object for each path setting, so nothing cached by an earlier reading can supply
// the result. The look is turned into text to share one expected column with the others. There is
// no default label, which lets compilers that check enum switches report a missing case.
QString Read(Reading reading)
{
    switch (reading) {
    case Reading::ThemeDirectory:
        return CRegistryStringValue(ThemeDirectorySettingPath, DefaultDirectory()).GetValue();
    case Reading::TargetDirectory:
        return CRegistryStringValue(TargetDirectorySettingPath, DefaultDirectory()).GetValue();
    case Reading::UplinkerPath:
        return CRegistryStringValue(UplinkerPathSettingPath, QString()).GetValue();
    case Reading::ApplicationLook:
        return QString::number(ReadApplicationLook());
    case Reading::Website:
        return ReadAddress(WebsiteAddressEntry);
    case Reading::Email:
        return ReadAddress(EmailAddressEntry);
    }
    return {};
}

} // namespace

void TestShell::storeIsRedirected()
{
    const UserSettings profile(ProfileOrganization, ProfileApplication);
    // Checked before anything is written: a failing QVERIFY2 returns from the function, so the
    // SetValue below cannot reach a store outside the test folder.
    QVERIFY2(profile.fileName().startsWith(m_storeFolder), qPrintable(profile.fileName()));

    CRegistryStringValue setting(ThemeDirectorySettingPath, DefaultDirectory());
    QVERIFY(setting.SetValue(QStringLiteral("/data/themes")));
    // The setting object is still alive here, so the file has to exist by the time SetValue
    // returns, not only after a destructor has run.
    QVERIFY(QFileInfo::exists(profile.fileName()));
}

void TestShell::freshStoreGivesDefaults_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("expected");

#ifdef Q_OS_WIN
    const QString defaultDirectory = QStringLiteral("C:\\");
#else
    const QString defaultDirectory = m_home.path();
#endif
    QTest::newRow("theme directory") << Reading::ThemeDirectory << defaultDirectory;
    QTest::newRow("target directory") << Reading::TargetDirectory << defaultDirectory;
    QTest::newRow("uplinker path") << Reading::UplinkerPath << QString();
    QTest::newRow("application look") << Reading::ApplicationLook << QStringLiteral("218");
    QTest::newRow("website") << Reading::Website << QString();
    QTest::newRow("email") << Reading::Email << QString();
}

void TestShell::freshStoreGivesDefaults()
{
    QFETCH(Reading, reading);
    QFETCH(QString, expected);

    QCOMPARE(Read(reading), expected);
    // Runs after the reading, so it covers the look-up in the constructor as well as GetValue:
    // falling back to a default must not store that default.
    QVERIFY2(StoreIsEmpty(), "reading a setting wrote to the store");
}

void TestShell::fullPathSplit_data()
{
    QTest::addColumn<QString>("fullPath");
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("valueName");

    const QString key = QStringLiteral("Software\\ZQ\\ZQTesselThemeDesigner\\Settings");
    const QString value = QStringLiteral("Theme Directory");
    // The split is at the last backslash, with extra backslashes at the start and before the value
    // name dropped. In the C++ literals each pair is one character, so the second row puts three
    // backslashes in front of the key.
    QTest::newRow("clean") << key + "\\" + value << key << value;
    QTest::newRow("leading backslashes") << "\\\\\\" + key + "\\" + value << key << value;
    QTest::newRow("backslashes before the value name") << key + "\\\\\\" + value << key << value;
    // Without a backslash the whole text is the value name and the key path is empty; with a
    // trailing one it is the other way round.
    QTest::newRow("no backslash") << value << QString() << value;
    QTest::newRow("trailing backslash leaves no value name") << key + "\\" << key << QString();
    QTest::newRow("only backslashes") << QStringLiteral("\\\\") << QString() << QString();
}

void TestShell::fullPathSplit()
{
    QFETCH(QString, fullPath);
    QFETCH(QString, keyPath);
    QFETCH(QString, valueName);

    const CRegistryStringValue setting(fullPath, QStringLiteral("default"));
    QCOMPARE(setting.KeyPath(), keyPath);
    QCOMPARE(setting.ValueName(), valueName);
}

void TestShell::settingsLocation_data()
{
    QTest::addColumn<QString>("keyPath");
    QTest::addColumn<QString>("valueName");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("organization");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("key");

    // The parts after Software become organization and application; what is left is joined with
    // slashes and ends in the value name. In the nested row, Software\ZQ\App\A\B with value V
    // gives ZQ, App and A/B/V.
    QTest::newRow("program setting") << "Software\\ZQ\\ZQTesselThemeDesigner\\Settings"
                                     << "Target Directory" << true << "ZQ"
                                     << "ZQTesselThemeDesigner"
                                     << "Settings/Target Directory";
    QTest::newRow("uploader setting") << "Software\\ZQ\\ZQUplinker\\Settings"
                                      << "Application Path" << true << "ZQ"
                                      << "ZQUplinker"
                                      << "Settings/Application Path";
    QTest::newRow("nested sections") << "Software\\ZQ\\App\\A\\B"
                                     << "V" << true << "ZQ"
                                     << "App"
                                     << "A/B/V";
    QTest::newRow("value of the application key") << "Software\\ZQ\\App"
                                                  << "V" << true << "ZQ"
                                                  << "App"
                                                  << "V";
    QTest::newRow("root in other letter case") << "SOFTWARE\\ZQ\\App\\S"
                                               << "V" << true << "ZQ"
                                               << "App"
                                               << "S/V";
    // Invalid rows still fill the last three columns, because Qt Test wants a value for every
    // column of a row. The test does not compare them.
    QTest::newRow("outside Software") << "System\\ZQ\\App\\S"
                                      << "V" << false << ""
                                      << ""
                                      << "";
    QTest::newRow("no application") << "Software\\ZQ"
                                    << "V" << false << ""
                                    << ""
                                    << "";
    QTest::newRow("no value name") << "Software\\ZQ\\App\\S"
                                   << "" << false << ""
                                   << ""
                                   << "";
    QTest::newRow("nothing") << ""
                             << "" << false << ""
                             << ""
                             << "";
}

void TestShell::settingsLocation()
{
    QFETCH(QString, keyPath);
    QFETCH(QString, valueName);
    QFETCH(bool, valid);

    const SettingsLocation location = SettingsLocationOf(keyPath, valueName);
    QCOMPARE(location.IsValid(), valid);
    if (valid) {
        // QTEST fetches the expected value from the named column itself, so these columns need no
        // QFETCH and are touched only for valid rows.
        QTEST(location.organization, "organization");
        QTEST(location.application, "application");
        QTEST(location.key, "key");
    }
}

void TestShell::storedValueIsFound_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("found");

    QTest::newRow("absent") << QVariant() << QStringLiteral("default") << false;
    QTest::newRow("text") << QVariant(QStringLiteral("/data/themes"))
                          << QStringLiteral("/data/themes") << true;
    // Found with an empty text differs from absent: the expected value is the empty text, not
    // "default".
    QTest::newRow("empty text counts as found") << QVariant(QString()) << QString() << true;
    QTest::newRow("text ends at a NUL")
        << QVariant(QStringLiteral("/data") + QChar(0) + QStringLiteral("rest"))
        << QStringLiteral("/data") << true;
    QTest::newRow("number read as text") << QVariant(42) << QStringLiteral("42") << true;
    // What a hand-edited line "Theme Directory=/data/a,b" reads back as from the file.
    QTest::newRow("bare comma stays one text")
        << QVariant(QStringList{QStringLiteral("/data/a"), QStringLiteral("b")})
        << QStringLiteral("/data/a,b") << true;
}

void TestShell::storedValueIsFound()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);
    QFETCH(bool, found);

    StoreThemeDirectory(stored);
    CRegistryStringValue setting(ThemeDirectorySettingPath, QStringLiteral("default"));
    // Asked before GetValue, so the flag can only come from the look-up in the constructor.
    // GetValue would look again if nothing had been found.
    QCOMPARE(setting.IsRead(), found);
    QCOMPARE(setting.GetValue(), expected);
    // ReadValue goes to the store again and must convert the stored value just as the first
    // look-up did.
    QCOMPARE(setting.ReadValue(), expected);
}

void TestShell::setValueWritesOnlyChanges_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("changedBehind");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QVariant>("storedAfter");
    QTest::addColumn<QString>("valueAfter");

    // An invalid variant has two meanings in this table: no entry for stored and storedAfter, and
    // no change for changedBehind.
    const QVariant absent;
    const QVariant themes(QStringLiteral("/data/themes"));
    // The store is changed behind the setting's back, so a write would show.
    QTest::newRow("equal text writes nothing")
        << themes << QVariant(QStringLiteral("/elsewhere")) << QStringLiteral("/data/themes")
        << QVariant(QStringLiteral("/elsewhere")) << QStringLiteral("/data/themes");
    QTest::newRow("change of letter case writes")
        << themes << absent << QStringLiteral("/data/Themes")
        << QVariant(QStringLiteral("/data/Themes")) << QStringLiteral("/data/Themes");
    QTest::newRow("other text writes")
        << themes << absent << QStringLiteral("/data/other")
        << QVariant(QStringLiteral("/data/other")) << QStringLiteral("/data/other");
    // The new text is compared with the cached text, which is empty while nothing was found, and
    // not with the default. Setting the default text therefore counts as a change and is stored,
    // while setting an empty text in the next row is no change, and GetValue goes on returning the
    // default.
    QTest::newRow("default text while absent writes")
        << absent << absent << DefaultDirectory() << QVariant(DefaultDirectory())
        << DefaultDirectory();
    QTest::newRow("empty text while absent writes nothing")
        << absent << absent << QString() << absent << DefaultDirectory();
    QTest::newRow("empty text over a stored text writes")
        << themes << absent << QString() << QVariant(QString()) << QString();
}

void TestShell::setValueWritesOnlyChanges()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, changedBehind);
    QFETCH(QString, newText);
    QFETCH(QVariant, storedAfter);
    QFETCH(QString, valueAfter);

    StoreThemeDirectory(stored);
    CRegistryStringValue setting(ThemeDirectorySettingPath, DefaultDirectory());
    // The guard is needed because StoreThemeDirectory removes the entry when given an invalid
    // value, which would wipe the stored text in rows that want no change. The change must also
    // follow the construction above, or the setting would simply cache the new text.
    if (changedBehind.isValid())
        StoreThemeDirectory(changedBehind);

    QVERIFY(setting.SetValue(newText));
    // Compared apart from the text, since toString gives an empty string both for a missing entry
    // and for a stored empty text.
    QCOMPARE(StoredThemeDirectory().isValid(), storedAfter.isValid());
    QCOMPARE(StoredThemeDirectory().toString(), storedAfter.toString());
    QCOMPARE(setting.GetValue(), valueAfter);
}

// A plain QSettings falls back from the user's application entry to the organization-wide one and
// then to the system scope. Both fallback places are filled here, and neither the text setting nor
// the look may pick them up.
void TestShell::onlyTheUsersOwnValueCounts()
{
    {
        QSettings machine(QSettings::NativeFormat, QSettings::SystemScope, ProfileOrganization,
                          ProfileApplication);
        machine.setValue(ThemeDirectoryKey, QStringLiteral("/machine"));
        QSettings organization(QSettings::NativeFormat, QSettings::UserScope, ProfileOrganization);
        organization.setValue(ThemeDirectoryKey, QStringLiteral("/organization"));
        organization.setValue(QStringLiteral("Workspace/ApplicationLook"), 205);
    }
    // The block above has ended by now, so the QSettings objects are destroyed and their pending
    // changes written before the first look-up.
    CRegistryStringValue setting(ThemeDirectorySettingPath, QStringLiteral("default"));
    QCOMPARE(setting.GetValue(), QStringLiteral("default"));
    QCOMPARE(ReadApplicationLook(), DefaultApplicationLook);
}

void TestShell::foundValueIsCached()
{
    StoreThemeDirectory(QStringLiteral("/first"));
    CRegistryStringValue setting(ThemeDirectorySettingPath, DefaultDirectory());
    StoreThemeDirectory(QStringLiteral("/second"));

    QCOMPARE(setting.GetValue(), QStringLiteral("/first"));
    // ReadValue bypasses the cache and, when it finds a value, replaces it, which is why the next
    // GetValue returns "/second" as well.
    QCOMPARE(setting.ReadValue(), QStringLiteral("/second"));
    QCOMPARE(setting.GetValue(), QStringLiteral("/second"));
}

void TestShell::absentValueIsLookedUpAgain()
{
    CRegistryStringValue setting(UplinkerPathSettingPath, QString());
    QCOMPARE(setting.GetValue(), QString());
    QVERIFY(!setting.IsRead());

    {
        // The uplinker path lies under another application name than the theme directory, so the
        // value is planted there. The setting object already exists at this point, and only a new
        // look-up inside GetValue can find it.
        UserSettings uploader(QStringLiteral("ZQ"), QStringLiteral("ZQUplinker"));
        uploader.setValue(QStringLiteral("Settings/Application Path"), QStringLiteral("/opt/up"));
    }
    QCOMPARE(setting.GetValue(), QStringLiteral("/opt/up"));
    QVERIFY(setting.IsRead());
}

void TestShell::failedReadKeepsCache()
{
    StoreThemeDirectory(QStringLiteral("/data/themes"));
    CRegistryStringValue setting(ThemeDirectorySettingPath, QStringLiteral("default"));
    StoreThemeDirectory(QVariant());

    // A look-up that finds nothing returns the default to its caller but leaves cache and flag
    // alone, so GetValue still gives the text found at construction.
    QCOMPARE(setting.ReadValue(), QStringLiteral("default"));
    QVERIFY(setting.IsRead());
    QCOMPARE(setting.GetValue(), QStringLiteral("/data/themes"));
}

void TestShell::failedWriteKeepsNewText_data()
{
    QTest::addColumn<bool>("foundBefore");
    QTest::addColumn<QString>("valueAfter");

    QTest::newRow("found before: the new text is kept") << true << QStringLiteral("/new");
    QTest::newRow("never found: the store is asked again") << false << QStringLiteral("default");
}

void TestShell::failedWriteKeepsNewText()
{
    QFETCH(bool, foundBefore);
    QFETCH(QString, valueAfter);

    if (foundBefore)
        StoreThemeDirectory(QStringLiteral("/old"));
    CRegistryStringValue setting(ThemeDirectorySettingPath, QStringLiteral("default"));
    QCOMPARE(setting.IsRead(), foundBefore);

    // The store is broken only after the constructor has done its look-up; otherwise the row that
    // expects a found value could not get one.
    QVERIFY(UseBrokenStore());
    // The new text enters the cache although the write fails, but the flag keeps its earlier
    // state. With the flag set, GetValue returns "/new"; without it, GetValue asks the store,
    // finds nothing and returns "default".
    QVERIFY(!setting.SetValue(QStringLiteral("/new")));
    QVERIFY(!setting.WriteValue());
    QCOMPARE(setting.GetValue(), valueAfter);
    // The cached text stays, so setting it again is no change and needs no write.
    QVERIFY(setting.SetValue(QStringLiteral("/new")));
}

void TestShell::copyTakesCacheAndFlag()
{
    StoreThemeDirectory(QStringLiteral("/data/themes"));
    CRegistryStringValue member;
    // Assigns a temporary over a default-constructed object, the way a class member is set up
    // later. The store changes afterwards, so "/data/themes" can only come from the copied cache,
    // and a second look-up would give "/changed".
    member = CRegistryStringValue(ThemeDirectorySettingPath, QStringLiteral("default"));
    StoreThemeDirectory(QStringLiteral("/changed"));

    QVERIFY(member.IsRead());
    QCOMPARE(member.GetValue(), QStringLiteral("/data/themes"));
    QCOMPARE(member.DefaultValue(), QStringLiteral("default"));
    QCOMPARE(member.ValueName(), QStringLiteral("Theme Directory"));
}

void TestShell::defaultConstructedNeverTouchesStore()
{
    CRegistryStringValue setting;
    QVERIFY(setting.KeyPath().isEmpty());
    QVERIFY(setting.ValueName().isEmpty());
    QCOMPARE(setting.GetValue(), QString());
    // With no path there is nowhere to write, so SetValue reports failure and the object stays
    // unread.
    QVERIFY(!setting.SetValue(QStringLiteral("text")));
    QVERIFY(!setting.IsRead());
    QVERIFY(StoreIsEmpty());
}

void TestShell::applicationLook_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");

    QTest::newRow("absent") << QVariant() << 218;
    QTest::newRow("stored look") << QVariant(205) << 205;
    // Text that is no number gives the same default as a missing entry, 218.
    QTest::newRow("not a number") << QVariant(QStringLiteral("blue")) << 218;
}

void TestShell::applicationLook()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);

    if (stored.isValid()) {
        UserSettings profile(ProfileOrganization, ProfileApplication);
        profile.setValue(QStringLiteral("Workspace/ApplicationLook"), stored);
    }
    QCOMPARE(ReadApplicationLook(), expected);

    // 211 differs from the expected value of every row, so reading it back proves that the write
    // replaced what was there, be it nothing, a number or the text "blue".
    QVERIFY(WriteApplicationLook(211));
    QCOMPARE(ReadApplicationLook(), 211);
}
