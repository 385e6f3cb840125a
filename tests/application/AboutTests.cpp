/*
 * Checks the About dialog: its fixed texts, its title in two languages, where its links lead and
 * how it closes. The functions ending in _data supply rows, and Qt Test runs the matching test
 * once for each row, which reads its values with QFETCH. Every test builds a dialog of its own,
 * and where the language or the stored addresses matter they are set before it is built.
 */
#include "tst_application.h"

#include "application/CAboutDlg.h"
#include "application/VersionInfo.h"
#include "controls/CHyperLink.h"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

void TestApplication::aboutTexts()
{
    CAboutDlg about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About ZQ Tessel Theme Designer"));
    QCOMPARE(about.VersionText()->text(), QStringLiteral("ZQ Tessel Theme Designer 1.0.3.2"));
    QCOMPARE(about.HomePageLink()->text(), QStringLiteral("ZQ Home Page"));
    QCOMPARE(about.EmailLink()->text(), QStringLiteral("ZQ E Mail"));
    QCOMPARE(about.HomePageLink()->Underline(), int(CHyperLink::UnderlineAlways));
    QCOMPARE(about.EmailLink()->Underline(), int(CHyperLink::UnderlineAlways));

    // QStringList::contains compares whole entries, so a label reading just ZQ must exist; the
    // link caption ZQ Home Page would not satisfy the check.
    QStringList texts;
    for (const QLabel* label : about.findChildren<QLabel*>())
        texts << label->text();
    QVERIFY(texts.contains(QStringLiteral("ZQ")));
    // 283 x 181 dialog units.
    QCOMPARE(about.size(), QSize(425, 294));
}

void TestApplication::aboutTitleInTheSpokenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en"
                             << "About ZQ Tessel Theme Designer";
    QTest::newRow("German") << "de"
                            << "Über ZQ Tessel Theme Designer";
}

// The program's name ends the title: a window system that adds the name of the program to its
// windows' titles finds it there and does not add it twice.
void TestApplication::aboutTitleInTheSpokenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    // Declared before the dialog, so it is in place when the dialog is built and is destroyed
    // after it.
    const SpokenLanguage spoken{QLocale(language)};
    CAboutDlg about;
    QCOMPARE(about.windowTitle(), title);
    QVERIFY(about.windowTitle().endsWith(VersionInfo::GetProductName()));
}

void TestApplication::aboutLinkTargets_data()
{
    QTest::addColumn<QString>("website");
    QTest::addColumn<QString>("email");
    QTest::newRow("both set") << "https://zq.example/"
                              << "support@zq.example";
    QTest::newRow("only the web site") << "https://zq.example/designer"
                                       << "";
}

void TestApplication::aboutLinkTargets()
{
    QFETCH(QString, website);
    QFETCH(QString, email);
    {
        // The braces end the QSettings object before the dialog is built; its destructor writes
        // pending changes out.
        QSettings profile(QStringLiteral("ZQ"), QStringLiteral("ZQTesselThemeDesigner"));
        profile.setValue(QStringLiteral("Addresses/ZQH Website"), website);
        // An empty email leaves the key unwritten instead of storing an empty value.
        if (!email.isEmpty())
            profile.setValue(QStringLiteral("Addresses/ZQH email"), email);
    }

    CAboutDlg about;
    QCOMPARE(about.HomePageLink()->URL(), website);
    QCOMPARE(about.HomePageLink()->toolTip(), website);
    // Without an address the link has no target of its own and falls back to its caption.
    QCOMPARE(about.EmailLink()->URL(), email.isEmpty() ? about.EmailLink()->text() : email);
}

void TestApplication::aboutCloses_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("OK") << false;
    QTest::newRow("Escape") << true;
}

void TestApplication::aboutCloses()
{
    QFETCH(bool, escape);
    CAboutDlg about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Attached once the window is up, so it records just the closing. Both kinds of input below
    // are delivered synchronously: the signal has been counted by the time they return, and no
    // wait is needed.
    const QSignalSpy finished(&about, &QDialog::finished);
    if (escape) {
        QTest::keyClick(&about, Qt::Key_Escape);
    } else {
        auto* ok = about.findChild<QPushButton*>();
        QVERIFY(ok->isDefault());
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    QCOMPARE(finished.count(), 1);
    QVERIFY(!about.isVisible());
}
