#include "licencedialog.h"

#include "formsetup.h"
#include "uiresources.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <openssl/crypto.h>

namespace {

QString preformatted(const QString &text)
{
    return QStringLiteral("<pre>%1</pre>").arg(text.toHtmlEscaped());
}

} // namespace

LicenceDialog::LicenceDialog(QWidget *parent, Kind kind)
    : QDialog(parent)
    , m_text(new QTextBrowser(this))
{
    setObjectName(kind == ProgramLicence ? QStringLiteral("LicenceDialog") : QStringLiteral("ThirdPartyDialog"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(kind == ProgramLicence ? tr("License") : tr("Third-party software"));
    m_text->setObjectName(QStringLiteral("txtLicence"));
    m_text->setOpenExternalLinks(true);
    m_text->setHtml(html(kind));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    propagateFormFont(this);
    resize(620, 520);
}

QString LicenceDialog::licenceText(const QString &name)
{
    ensureUiResources();
    QFile file(QStringLiteral(":/licences/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString LicenceDialog::html(Kind kind)
{
    if (kind == ProgramLicence) {
        return tr("<p>Lockora is free software: you can redistribute it and/or modify it under the terms of "
                  "the GNU General Public License as published by the Free Software Foundation, either "
                  "version 3 of the License, or (at your option) any later version.</p>"
                  "<p>Lockora is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; "
                  "without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. "
                  "See the GNU General Public License below for more details.</p>")
               + preformatted(licenceText(QStringLiteral("GPL-3.0")));
    }
    const QString qt = tr("<h3>Qt %1</h3>"
                          "<p>Copyright (C) The Qt Company Ltd. and other contributors. Qt is used under the "
                          "GNU Lesser General Public License version 3 (LGPL-3.0), given below; its source "
                          "code is available from <a href=\"https://download.qt.io/\">download.qt.io</a> "
                          "and from your system's package sources.</p>")
                           .arg(QString::fromLatin1(qVersion()));
    const QString openssl = tr("<h3>%1</h3>"
                               "<p>Copyright (c) The OpenSSL Project Authors. OpenSSL is licensed under the "
                               "Apache License 2.0, given below; its source code is available from "
                               "<a href=\"https://www.openssl.org/\">www.openssl.org</a>.</p>")
                                .arg(QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)).toHtmlEscaped());
    return tr("<p>Lockora is built with the following software.</p>") + qt + openssl
           + QStringLiteral("<h3>GNU Lesser General Public License 3.0</h3>")
           + preformatted(licenceText(QStringLiteral("LGPL-3.0")))
           + QStringLiteral("<h3>Apache License 2.0</h3>") + preformatted(licenceText(QStringLiteral("Apache-2.0")))
           + QStringLiteral("<h3>GNU General Public License 3.0</h3>") + tr("<p>The LGPL-3.0 builds on it:</p>")
           + preformatted(licenceText(QStringLiteral("GPL-3.0")));
}
