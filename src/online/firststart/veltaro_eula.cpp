#include "veltaro_eula.h"
#include "ui_veltaro_eula.h"

#include "iconprovider.h"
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
    const QString licence = tr(
        "<h3>Lockora End User License Agreement</h3>"
        "<p>Lockora keeps your files in encrypted vaults on your flash drive. By using it you "
        "agree to the following terms.</p>"
        "<ol>"
        "<li>You may use Lockora on flash drives that you own or are allowed to use.</li>"
        "<li>Your password is never stored and cannot be recovered by anyone. Files in a vault "
        "whose password is lost cannot be opened again. Keep a backup of your data.</li>"
        "<li>Lockora is provided as it is, without any warranty. To the extent the law allows, "
        "the makers of Lockora are not liable for lost data or other damage arising from its use.</li>"
        "<li>You may not reverse engineer, resell or redistribute Lockora except where the law "
        "expressly allows it.</li>"
        "</ol>");
    const QString terms = tr(
        "<h3>Program terms</h3>"
        "<p>The Lockora program is licensed, not sold, for use with the flash drive it came with. "
        "Updates offered by the program are covered by these terms unless they come with terms "
        "of their own.</p>");
    // One text browser shows both agreements, the program's terms after the licence.
    ui->txtBR_EULA->setHtml(terms);
    ui->txtVLTR_EULA->setHtml(licence + terms);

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
