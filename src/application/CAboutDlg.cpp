#include "CAboutDlg.h"

#include "application/VersionInfo.h"
#include "controls/CHyperLink.h"
#include "controls/DialogUnits.h"
#include "shell/ProgramSettings.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// The maker's lines with their top in dialog units: name and postal address, then telephone
// and fax after a gap. The country and the words before the numbers are translated.
struct MakerLine
{
    int top;
    const char* text;
};

// Rows are 10 units apart, with 110 left out as the gap before the telephone line. The last row,
// at 130, stays clear of the links at 150 and 160. Rows without the translation mark go through
// tr() as well and come back unchanged.
const MakerLine MakerLines[] = {
    {40, "ZQ"},
    {50, "Harbour Works"},
    {60, "1 Quay Road"},
    {70, "Seatown"},
    {80, "Dorset"},
    {90, "DT0 0ZQ"},
    {100, QT_TRANSLATE_NOOP("CAboutDlg", "United Kingdom")},
    {120, QT_TRANSLATE_NOOP("CAboutDlg", "Telephone: +44 1632 960000")},
    {130, QT_TRANSLATE_NOOP("CAboutDlg", "Fax: +44 1632 960001")},
};

QLabel* AddText(QWidget* parent, const QString& text, const QRect& rect)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    return label;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    // The name ends the title, where a window system that adds the program's name finds it.
    setWindowTitle(tr("About %1").arg(VersionInfo::GetProductName()));
    QFont dialogFont = font();
    dialogFont.setPointSize(8);
    setFont(dialogFont);
    setFixedSize(DialogRect(0, 0, 283, 181).size());

    auto* icon = new QLabel(this);
    const QRect iconRect = DialogRect(14, 14, 21, 20);
    icon->setGeometry(iconRect);
    icon->setPixmap(QApplication::windowIcon().pixmap(iconRect.size().boundedTo(QSize(32, 32))));

    m_version =
        AddText(this, tr("ZQ Tessel Theme Designer Version x.x.x.x"), DialogRect(40, 20, 236, 8));
    for (const MakerLine& line : MakerLines)
        AddText(this, tr(line.text), DialogRect(40, line.top, 236, 8));

    m_homePage = new CHyperLink(tr("ZQ Home Page"), this);
    m_homePage->setGeometry(DialogRect(40, 150, 170, 8));
    m_email = new CHyperLink(tr("ZQ E Mail"), this);
    m_email->setGeometry(DialogRect(40, 160, 170, 8));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setGeometry(DialogRect(226, 160, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    OnInitDialog();
    ok->setFocus();
}

void CAboutDlg::OnInitDialog()
{
    m_email->SetURL(ReadAddress(EmailAddressEntry));
    m_email->SetUnderline(CHyperLink::UnderlineAlways);
    m_homePage->SetURL(ReadAddress(WebsiteAddressEntry));
    m_homePage->SetUnderline(CHyperLink::UnderlineAlways);

    m_version->setText(tr("ZQ Tessel Theme Designer %1").arg(VersionInfo::GetDisplayVersion()));
}
