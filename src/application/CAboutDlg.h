#pragma once

#include <QDialog>

class CHyperLink;
class QLabel;

// The About box: the program's name and version, the maker's name and address lines, and links
// to the maker's web site and e-mail address, whose targets come from the profile's "Addresses".
// OK and Escape close it.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    QLabel* VersionText() const { return m_version; }
    CHyperLink* HomePageLink() const { return m_homePage; }
    CHyperLink* EmailLink() const { return m_email; }

private:
    void OnInitDialog();

    QLabel* m_version = nullptr;
    CHyperLink* m_homePage = nullptr;
    CHyperLink* m_email = nullptr;
};
