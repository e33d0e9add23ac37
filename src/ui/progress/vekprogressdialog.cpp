#include "vekprogressdialog.h"
#include "ui_vekprogressdialog.h"

#include "formsetup.h"
#include "vekclock.h"

#include <QEvent>

VEKProgressDialog::VEKProgressDialog(QWidget *parent, QList<VEKProgressDialog *> *openDialogs)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
    , ui(std::make_unique<Ui::VEKProgressDialog>())
    , m_openDialogs(openDialogs)
{
    ui->setupUi(this);
    propagateFormFont(this);
    ui->lblEstimate->setText(tr("Estimated Time to Complete:") + QStringLiteral("    0.00 ") + tr("minutes"));
    retranslateUi();
    ui->lblFileName->installEventFilter(this);
}

VEKProgressDialog::~VEKProgressDialog()
{
    if (!m_openDialogs || !m_openDialogs->removeAll(this))
        return;
    const int shift = height() / 2;
    for (VEKProgressDialog *other : qAsConst(*m_openDialogs)) {
        other->setGeometry(other->geometry().translated(0, shift));
        other->repaint();
    }
}

void VEKProgressDialog::show()
{
    setWindowModality(Qt::NonModal);
    QDialog::show();
    if (!m_openDialogs || m_openDialogs->contains(this))
        return;
    const int h = height();
    QRect last;
    for (VEKProgressDialog *other : qAsConst(*m_openDialogs)) {
        other->setGeometry(other->geometry().translated(0, -(h / 2)));
        other->repaint();
        last = other->geometry();
    }
    if (!m_openDialogs->isEmpty())
        setGeometry(last.translated(0, h + 2));
    m_openDialogs->append(this);
}

void VEKProgressDialog::cancel()
{
    m_canceled = true;
    emit canceled();
}

void VEKProgressDialog::on_btnCancel_released()
{
    cancel();
}

void VEKProgressDialog::reset()
{
    m_canceled = false;
    ui->lblInformation->clear();
    m_fileName.clear();
    showFileName();
    ui->lblFilePercent->clear();
    ui->lblEstimate->setText(QStringLiteral("%1    0 %2").arg(tr("Estimated Time to Complete:"), tr("minutes")));
    ui->progBarMain->setValue(0);
    m_currentFileSize = 0;
    m_remainingSize = 0;
    m_totalSize = 0;
    m_estimateSeconds = 0;
    m_nextMeasure = 20000;
    m_showPercent = false;
    m_timerStarted = true;
    m_timerStart = VEKClock::elapsed();
}

void VEKProgressDialog::crypto_progress(int percent)
{
    if (isVisible())
        setProgress(percent);
}

void VEKProgressDialog::crypto_Message(const QString &)
{
    m_errorReported = true;
}

void VEKProgressDialog::crypto_AccessDeny_Message(const QString &)
{
    m_accessDenied = true;
}

void VEKProgressDialog::setInformation(const QString &action, const QString &fileName)
{
    ui->lblInformation->setText(action);
    m_fileName = fileName;
    showFileName();
}

void VEKProgressDialog::showFileName()
{
    QLabel *label = ui->lblFileName;
    label->setText(label->fontMetrics().elidedText(m_fileName, Qt::ElideMiddle, label->width()));
    label->setToolTip(m_fileName);
}

bool VEKProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lblFileName && event->type() == QEvent::Resize)
        showFileName();
    return QDialog::eventFilter(watched, event);
}

void VEKProgressDialog::setValue(int value)
{
    ui->progBarMain->setValue(value);
}

qint64 VEKProgressDialog::elapsedMs() const
{
    return m_timerStarted ? VEKClock::elapsed() - m_timerStart : 0;
}

void VEKProgressDialog::setProgress(int percent)
{
    if (m_showPercent)
        ui->lblFilePercent->setText(QStringLiteral(" (%1%)").arg(percent));

    m_estimateSeconds = 0;
    int value = 100;
    if (m_totalSize != 0) {
        const qint64 currentDone = m_currentFileSize * percent / 100;
        // A late report for a file already counted off would run past the batch's end.
        const qint64 done = qBound<qint64>(0, m_totalSize - m_remainingSize + currentDone, m_totalSize);
        value = int(done * 100 / m_totalSize);

        // The first measurement after 20 s, then at most every 5 s.
        const qint64 t = elapsedMs();
        if (done != 0 && t > m_nextMeasure) {
            m_rate = (done / (t - 1000)) * 1000;
            m_nextMeasure += 5000;
        }
        // Below 1000 bytes a second the rate reads 0; this estimate then assumes 300.
        const qint64 left = m_rate != 0 ? m_remainingSize - currentDone : m_remainingSize;
        const qint64 rate = m_rate != 0 ? m_rate : 300;
        m_estimateSeconds = qMax<qint64>(0, left) / rate + (m_remainingSize > currentDone ? 1 : 0);
    }
    ui->progBarMain->setValue(value);
    updateEstimate();
}

void VEKProgressDialog::updateEstimate()
{
    const qint64 s = m_estimateSeconds;
    QString unit;
    qint64 value;
    if (s < 60) {
        unit = tr("seconds");
        value = s;
    } else if (s < 3600) {
        unit = tr("minutes");
        value = s / 60;
    } else {
        unit = tr("hours");
        value = s / 3600;
    }
    ui->lblEstimate->setText(QStringLiteral("%1    %2 %3")
                                 .arg(tr("Estimated Time to Complete:"), QString::number(value), unit));
}

void VEKProgressDialog::retranslateUi()
{
    ui->retranslateUi(this);
}

void VEKProgressDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
