#ifndef LICENCEDIALOG_H
#define LICENCEDIALOG_H

#include <QDialog>

class QTextBrowser;

// The program's licence (GPL 3 or later) or the notices of the software it is built with
// (Qt, OpenSSL) with their licences, in a text window of their own.
class LicenceDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LicenceDialog)

public:
    enum Kind { ProgramLicence, ThirdParty };

    LicenceDialog(QWidget *parent, Kind kind);

    // The full text of a licence shipped with the program ("GPL-3.0", "LGPL-3.0",
    // "Apache-2.0"); empty for one it does not ship.
    static QString licenceText(const QString &name);
    // The page shown, as rich text.
    static QString html(Kind kind);

private:
    QTextBrowser *m_text;
};

#endif // LICENCEDIALOG_H
