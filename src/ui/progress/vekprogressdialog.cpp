#include "vekprogressdialog.h"
#include "ui_vekprogressdialog.h"

#include "formsetup.h"
#include "vekclock.h"

#include <QEvent>

#include <climits>
#include <cmath>

namespace {

// The rate is that of the last few seconds, so a slow start or a burst into the disk cache
// does not rule the whole run; nothing is shown before there is enough to go on, and the
// figure shown follows a new rate over a few seconds instead of jumping.
constexpr qint64 rateWindowMs = 5000;
constexpr qint64 firstEstimateMs = 2000;
constexpr double dampingMs = 3000;

} // namespace

VEKProgressDialog::VEKProgressDialog(QWidget *parent, QList<VEKProgressDialog *> *openDialogs)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
    , ui(std::make_unique<Ui::VEKProgressDialog>())
    , m_openDialogs(openDialogs)
{
    ui->setupUi(this);
    propagateFormFont(this);
    retranslateUi();
    updateEstimate();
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
    ui->progBarMain->setValue(0);
    m_currentFileSize = 0;
    m_remainingSize = 0;
    m_totalSize = 0;
    m_estimateSeconds = 0;
    m_hasEstimate = false;
    m_samples = {{0, 0}};
    m_showPercent = false;
    m_timerStarted = true;
    m_clockPaused = false;
    m_timerStart = VEKClock::elapsed();
    updateEstimate();
}

void VEKProgressDialog::pauseClock()
{
    if (!m_timerStarted || m_clockPaused)
        return;
    m_clockPaused = true;
    m_pausedAt = VEKClock::elapsed();
}

void VEKProgressDialog::resumeClock()
{
    if (!m_clockPaused)
        return;
    m_clockPaused = false;
    m_timerStart += VEKClock::elapsed() - m_pausedAt;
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
    if (!m_timerStarted)
        return 0;
    return (m_clockPaused ? m_pausedAt : VEKClock::elapsed()) - m_timerStart;
}

void VEKProgressDialog::setProgress(int percent)
{
    if (m_showPercent)
        ui->lblFilePercent->setText(QStringLiteral(" (%1%)").arg(percent));

    if (m_totalSize == 0) {
        m_estimateSeconds = 0;
        m_hasEstimate = true;
        ui->progBarMain->setValue(100);
        updateEstimate();
        return;
    }
    const qint64 currentDone = m_currentFileSize * percent / 100;
    // A late report for a file already counted off would run past the batch's end.
    const qint64 done = qBound<qint64>(0, m_totalSize - m_remainingSize + currentDone, m_totalSize);
    ui->progBarMain->setValue(int(done * 100 / m_totalSize));

    const qint64 t = elapsedMs();
    const qint64 left = m_totalSize - done;
    if (m_timerStarted) {
        m_samples.append(qMakePair(t, done));
        while (m_samples.size() > 2 && m_samples.at(1).first <= t - rateWindowMs)
            m_samples.removeFirst();
    }
    if (left == 0) {
        m_estimateSeconds = 0;
        m_hasEstimate = true;
    } else if (m_timerStarted && t >= firstEstimateMs) {
        const QPair<qint64, qint64> &oldest = m_samples.first();
        const qint64 bytes = done - oldest.second;
        const qint64 span = t - oldest.first;
        // A stall keeps what was shown until bytes move again.
        if (bytes > 0 && span > 0) {
            const double seconds = double(left) * double(span) / double(bytes) / 1000.0;
            if (!m_hasEstimate) {
                m_shownSeconds = seconds;
            } else {
                const double dt = double(t - m_shownAt);
                m_shownSeconds = qMax(0.0, m_shownSeconds - dt / 1000.0);
                m_shownSeconds += (seconds - m_shownSeconds) * qMin(1.0, dt / dampingMs);
            }
            m_shownAt = t;
            m_hasEstimate = true;
            m_estimateSeconds = qint64(std::ceil(m_shownSeconds));
        }
    }
    updateEstimate();
}

void VEKProgressDialog::updateEstimate()
{
    if (!m_hasEstimate) {
        ui->lblEstimate->setText(tr("Estimated Time to Complete:"));
        return;
    }
    const qint64 s = m_estimateSeconds;
    // The number and its unit form one text, so each language can give its plural forms.
    QString amount;
    if (s < 60)
        amount = amountText(QT_TR_N_NOOP("%n seconds"), "1 second", s);
    else if (s < 3600)
        amount = amountText(QT_TR_N_NOOP("%n minutes"), "1 minute", s / 60);
    else
        amount = amountText(QT_TR_N_NOOP("%n hours"), "1 hour", qMin<qint64>(s / 3600, INT_MAX));
    ui->lblEstimate->setText(QStringLiteral("%1    %2").arg(tr("Estimated Time to Complete:"), amount));
}

QString VEKProgressDialog::amountText(const char *plural, const char *englishSingular, qint64 n)
{
    const QString text = tr(plural, nullptr, int(n));
    // English has no translation file, so no plural forms: its singular is written here.
    if (n == 1 && text == QString::fromLatin1(plural).replace(QLatin1String("%n"), QLatin1String("1")))
        return QString::fromLatin1(englishSingular);
    return text;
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
