#ifndef VEKPROGRESSDIALOG_H
#define VEKPROGRESSDIALOG_H

#include <QDialog>
#include <QList>
#include <QPair>

#include <memory>

namespace Ui {
class VEKProgressDialog;
}

// The modeless progress window of one batch that adds, extracts or copies files: an overall
// bar, the estimated time left, the current item and its percentage, and Cancel. The batch's
// owner feeds it sizes and texts and reads its flags afterwards; the worker's signals reach
// its slots. Dialogs open at the same time stack on the screen through a list their owner
// keeps. Time comes from VEKClock. GUI thread only.
class VEKProgressDialog : public QDialog
{
    Q_OBJECT

public:
    VEKProgressDialog(QWidget *parent, QList<VEKProgressDialog *> *openDialogs);
    ~VEKProgressDialog() override;

    // Read by the batch after its worker ended.
    bool isCanceled() const { return m_canceled; }
    bool isErrorReported() const { return m_errorReported; }
    bool isAccessDenied() const { return m_accessDenied; }

    // Byte counts of the batch: the whole, what is left counting from the start of the
    // current file, and the current file.
    void setTotalSize(qint64 bytes) { m_totalSize = bytes; }
    void setRemainingSize(qint64 bytes) { m_remainingSize = bytes; }
    qint64 remainingSize() const { return m_remainingSize; }
    void setCurrentFileSize(qint64 bytes) { m_currentFileSize = bytes; }
    void setShowPercent(bool show) { m_showPercent = show; }
    void setInformation(const QString &action, const QString &fileName);
    void setValue(int value);
    // Bar and time left for this percentage of the current file.
    void setProgress(int percent);
    void updateEstimate();
    // The time left shown, in seconds; -1 while there is too little to go on.
    qint64 estimateSeconds() const { return m_hasEstimate ? m_estimateSeconds : -1; }
    // The time the work has run since the reset, which the estimate goes by: the clock stands
    // still from pauseClock() to resumeClock() (while the batch asks the user, or does no work).
    qint64 elapsedMs() const;
    void pauseClock();
    void resumeClock();

public slots:
    // Shows the dialog modeless, below the progress dialogs already open.
    void show();
    void cancel();
    void reset();
    void crypto_progress(int percent);
    void crypto_Message(const QString &text);
    void crypto_AccessDeny_Message(const QString &text);

signals:
    void canceled();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_btnCancel_released();

private:
    void retranslateUi();
    // n of a unit in the language's plural form.
    static QString amountText(const char *plural, const char *englishSingular, qint64 n);
    // The path shortened in its middle to the label's width; the tool tip has it whole.
    void showFileName();

    std::unique_ptr<Ui::VEKProgressDialog> ui;
    QList<VEKProgressDialog *> *m_openDialogs;

    bool m_errorReported = false;
    bool m_accessDenied = false;
    bool m_canceled = false;
    qint64 m_estimateSeconds = 0;
    qint64 m_totalSize = 0;
    qint64 m_remainingSize = 0;
    qint64 m_currentFileSize = 0;
    bool m_timerStarted = false;
    qint64 m_timerStart = 0;
    bool m_clockPaused = false;
    qint64 m_pausedAt = 0;
    // (elapsed ms, bytes done) of the last few seconds: the rate the estimate goes by.
    QList<QPair<qint64, qint64>> m_samples;
    bool m_hasEstimate = false;
    double m_shownSeconds = 0;
    qint64 m_shownAt = 0;
    bool m_showPercent = false;
    QString m_fileName;
};

#endif // VEKPROGRESSDIALOG_H
