#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include "formsetup.h"
#include "iconprovider.h"
#include "licencedialog.h"
#include "linkopener.h"
#include "productlinks.h"
#include "programversion.h"
#include "uiresources.h"

#include <QPushButton>
#include <QUrl>

namespace {

const char ProductName[] = "Lockora";
const char ReleaseDate[] = "29/11/2021";

// A link, or nothing (and no label) while the build names no address.
void showLink(QLabel *label, const QString &url, const QString &text)
{
    if (url.isEmpty()) {
        label->hide();
        return;
    }
    label->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url, text.toHtmlEscaped()));
    LinkOpener::connectLabel(label);
}

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AboutDialog>())
{
    ensureUiResources();
    ui->setupUi(this);
    propagateFormFont(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    ui->lblImage->setPixmap(IconProvider::loadPixmap(QStringLiteral(":/res/vltr_about.png")));
    ui->lblNotice->setText(QString::fromUtf8(ProductLinks::makerNotice));
    ui->lblVersion->setText(QStringLiteral("%1 %2").arg(QLatin1String(ProductName), ProgramVersion::text() + QLatin1Char('W')));
    ui->lbReleaseDate->setText(QStringLiteral("%1: %2").arg(tr("Date"), QLatin1String(ReleaseDate)));
    showLink(ui->lblSLA, QString::fromUtf8(ProductLinks::privacyUrl), tr("privacy statement"));
    const QString site = QString::fromUtf8(ProductLinks::vendorUrl);
    showLink(ui->lblURL, site, QUrl(site).host());
    ui->lblLicences->setText(QStringLiteral("<a href=\"licence\">%1</a> &middot; <a href=\"third-party\">%2</a>")
                                 .arg(tr("License").toHtmlEscaped(), tr("Third-party software").toHtmlEscaped()));
    connect(ui->lblLicences, &QLabel::linkActivated, this, [this](const QString &link) {
        LicenceDialog dialog(this, link == QLatin1String("licence") ? LicenceDialog::ProgramLicence
                                                                    : LicenceDialog::ThirdParty);
        dialog.exec();
    });
}

AboutDialog::~AboutDialog() = default;
