#include "veltaro_eula.h"
#include "ui_veltaro_eula.h"

#include "iconprovider.h"
#include "licencedialog.h"
#include "linkopener.h"
#include "productlinks.h"
#include "uiresources.h"

namespace {
const QString greenBalloon = QStringLiteral(":/res/greenballon2.png");
const QString grayBalloon = QStringLiteral(":/res/grayballon.png");
} // namespace

veltaro_eula::veltaro_eula(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::veltaro_eula)
{
    ensureUiResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->txtBR_EULA->hide();
    ui->label_6->setPixmap(IconProvider::loadPixmap(QStringLiteral(":/res/contract_32.png")));
    // The words beside the box tick it, as a check box's own text would.
    connect(ui->lblRead, &ClickableLabel::labelClicked, ui->checkBox, &QCheckBox::toggle);
    LinkOpener::connectLabel(ui->lblPrivacy);
    setTexts();
}

veltaro_eula::~veltaro_eula()
{
    delete ui;
}

QString veltaro_eula::privacyStatementUrl()
{
    return QString::fromUtf8(ProductLinks::privacyUrl);
}

void veltaro_eula::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setTexts();
    }
    QDialog::changeEvent(event);
}

void veltaro_eula::setTexts()
{
    // The program's real licence, the same text as in the about box.
    ui->txtBR_EULA->clear();
    ui->txtVLTR_EULA->setHtml(LicenceDialog::html(LicenceDialog::ProgramLicence));

    const QString privacy = privacyStatementUrl();
    ui->lblPrivacy->setVisible(!privacy.isEmpty());
    if (!privacy.isEmpty()) {
        ui->lblRead->setText(tr("I have read and agree to the License Agreement and "));
        ui->lblPrivacy->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                    .arg(privacy.toHtmlEscaped(), tr("Privacy Statement")));
    }
}

void veltaro_eula::on_checkBox_stateChanged(int state)
{
    QString sheet = ui->btnNext->styleSheet();
    if (state != 0)
        sheet.replace(grayBalloon, greenBalloon);
    else
        sheet.replace(greenBalloon, grayBalloon);
    ui->btnNext->setStyleSheet(sheet);
}

void veltaro_eula::on_btnNext_clicked()
{
    if (ui->checkBox->isChecked())
        accept();
}
