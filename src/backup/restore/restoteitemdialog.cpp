#include "restoteitemdialog.h"
#include "ui_restoteitemdialog.h"

#include "fileutils.h"
#include "processvalues.h"
#include "uiresources.h"
#include "vekcrypto.h"
#include "vekexception.h"
#include "vekfile.h"
#include "vekitemtrylocker.h"
#include "veklogger.h"
#include "vekmessagebox.h"
#include "vekstoredfile.h"
#include "vekvault.h"

#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QThreadPool>
#include <QtConcurrent>

#include <new>

using Hollin::FileUtils;

namespace {

const qint64 blockSize = 65536;

// The copy of one revision over the data file, on a pool thread. The item stays write-locked
// until its record follows the new data file; the index is saved after that.
QPair<int, QString> copyRevision(QObject *dialog, const std::function<void(int)> &progress, VEKItem *item,
                                 VEKVault *vault, const QString &revision, const QString &dataFile,
                                 const QDateTime &date, const std::shared_ptr<std::atomic<bool>> &cancel)
{
    Q_UNUSED(dialog);
    try {
        VEKItemTryLocker lock(item, true, VEKItem::LockTimeout);
        VEKStoredFile in(revision);
        if (!in.open(QIODevice::ReadOnly)) {
            VEKLOG(VEKLogger::Error).noquote() << "failed open file" << revision << in.errorString();
            return { VEKException::ReadError, RestoteItemDialog::tr("The earlier version cannot be read.") };
        }
        const qint64 size = in.size();
        VEKStoredFile out(dataFile, vault->getPhysicalPath());
        if (!out.open(QIODevice::WriteOnly)) {
            VEKLOG(VEKLogger::Error).noquote() << "failed open file" << dataFile << out.errorString();
            return { VEKException::WriteError, RestoteItemDialog::tr("The vault's file cannot be written.") };
        }
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[blockSize]);
        if (!buffer)
            return { VEKException::GeneralError, RestoteItemDialog::tr("Not enough memory to restore the file.") };
        qint64 copied = 0;
        while (copied < size) {
            if (*cancel) {
                out.discard();
                return { VEKException::Cancelled, QString() };
            }
            // A read that gives nothing before the end is a failure, never a reason to try again.
            const qint64 read = in.read(buffer.get(), qMin(blockSize, size - copied));
            if (read <= 0) {
                out.discard();
                return { VEKException::ReadError, RestoteItemDialog::tr("The earlier version cannot be read.") };
            }
            progress(int(copied * 100 / size));
            if (out.write(buffer.get(), read) != read) {
                VEKLOG(VEKLogger::Error).noquote() << "error writing" << dataFile << out.errorString();
                out.discard();
                return { VEKException::WriteError, RestoteItemDialog::tr("The vault's file cannot be written.") };
            }
            copied += read;
        }
        if (!VEKStoredFile::replaced(out.commit())) {
            VEKLOG(VEKLogger::Error).noquote() << "error writing" << dataFile << out.errorString();
            return { VEKException::WriteError, RestoteItemDialog::tr("The vault's file cannot be written.") };
        }
        // The record follows the data file now on disk: its sizes as the repair sets them.
        item->setModified(date);
        item->setFileSize(size);
        item->setSize(size - VEKCrypto::HeaderSize);
        lock.release();
        const int saved = vault->save();
        if (saved != 0)
            return { saved, RestoteItemDialog::tr("The vault's index cannot be saved: %1").arg(VEKException::messageFor(saved)) };
        return { 0, QString() };
    } catch (const VEKException &e) {
        return { e.code(), e.message() };
    }
}

// Only a file of this vault can take the data file's place: a regular file whose header reads
// with the vault's key and cipher. The format has no key check of its own, so the name the
// header holds must decrypt to sound text of its whole recorded length: under another key it
// is noise, and noise with a zero byte early would otherwise pass as a short name.
bool isRevisionOfVault(const QString &path, VEKVault *vault)
{
    QDateTime headerTime;
    QString headerName;
    int cipherId = 0;
    int nameBytes = 0;
    if (!VEKStoredFile::isRegularFile(path)
        || VEKCrypto::readFileHeader(path, headerTime, headerName, cipherId, vault->getKey(), &nameBytes) != 0
        || cipherId != vault->getCipherType() || headerName.toUtf8().size() != nameBytes)
        return false;
    for (const QChar c : qAsConst(headerName)) {
        if (c == QChar::ReplacementCharacter || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

RestoteItemDialog::RestoteItemDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::RestoteItemDialog)
    , cancelFlag(std::make_shared<std::atomic<bool>>(false))
{
    ensureUiResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("%1 - Restore Previous Version").arg(QStringLiteral("Lockora") + QChar(0x2122)));
    ui->treeItemList->setRootIsDecorated(false);
    ui->treeItemList->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->treeItemList->setColumnWidth(0, 250);
    ui->treeItemList->setColumnWidth(1, 70);
    ui->treeItemList->setColumnWidth(2, 100);
    connect(ui->treeItemList, &QTreeWidget::itemClicked, this, &RestoteItemDialog::restoreItemClicked);
    connect(&copyWatcher, &QFutureWatcher<QPair<int, QString>>::finished, this, &RestoteItemDialog::copyFinished);
    ui->btnRestore->setEnabled(false);
    ui->progressBar->setValue(0);
}

RestoteItemDialog::~RestoteItemDialog()
{
    // The stop path waits for a running copy first; this is the last guard.
    *cancelFlag = true;
    copyWatcher.waitForFinished();
    delete ui;
}

void RestoteItemDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

void RestoteItemDialog::addRow(const QFileInfo &entry, int revision)
{
    auto *row = new QTreeWidgetItem(ui->treeItemList);
    row->setText(0, tr("%1 (Revision %2) ").arg(item->getName()).arg(revision));
    row->setData(0, Qt::UserRole, entry.absoluteFilePath());
    row->setText(1, FileUtils::formatSize(quint64(qMax<qint64>(entry.size(), 0))));
    row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    row->setData(1, Qt::UserRole, qint64(entry.size()));
    const QDateTime modified = entry.lastModified().toLocalTime();
    // In the chosen language's format, as the window's views show dates.
    row->setText(2, locale().toString(modified, QLocale::ShortFormat));
    row->setData(2, Qt::UserRole, modified);
}

void RestoteItemDialog::fillRevisions(VEKVault *, VEKItem *file)
{
    // The file's own vault, whatever vault the caller has current.
    VEKItem *owner = nullptr;
    auto *data = qobject_cast<VEKFile *>(file);
    if (!data || getVault(file, owner) != 0 || !qobject_cast<VEKVault *>(owner))
        return;
    item = file;
    vault = static_cast<VEKVault *>(owner);
    dataFilePath = data->getFullPhysicalFileName();
    const QString id = FileUtils::fileNameFromUuid(item->getId());

    int counter = 0;
    if (vault->getFormatVersion(false) >= 3) {
        const QFileInfoList beside = QDir(QFileInfo(dataFilePath).absolutePath())
                                         .entryInfoList({ id + QLatin1Char('*') },
                                                        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                        QDir::Name | QDir::IgnoreCase | QDir::Reversed);
        for (const QFileInfo &entry : beside) {
            const QString name = entry.fileName();
            const int dot = name.lastIndexOf(QLatin1Char('.'));
            const QString withoutExtension = dot < 0 ? name : name.left(dot);
            if (withoutExtension.contains(id) && name.size() > id.size())
                addRow(entry, counter++);
        }
    }
    const QString archive = backupPath + QLatin1Char('/') + vault->getId().toString() + QStringLiteral("/archive/")
                            + id.left(2);
    const QFileInfoList archived =
        QDir(archive).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : archived) {
        if (!entry.absoluteFilePath().contains(id))
            continue;
        const QString name = entry.fileName();
        const int dot = name.indexOf(QLatin1Char('.'));
        addRow(entry, counter + (dot < 0 ? 0 : name.mid(dot + 1).toInt()));
    }
    if (ui->treeItemList->topLevelItemCount() > 0) {
        ui->treeItemList->setCurrentItem(ui->treeItemList->topLevelItem(0));
        ui->btnRestore->setEnabled(true);
    }
}

void RestoteItemDialog::restoreItemClicked(QTreeWidgetItem *clicked, int)
{
    ui->progressBar->setValue(0);
    if (clicked && !isRestoring())
        ui->btnRestore->setEnabled(true);
}

void RestoteItemDialog::on_btnRestore_clicked()
{
    ui->btnRestore->setEnabled(false);
    QTreeWidgetItem *row = ui->treeItemList->currentItem();
    if (!row || !item || isRestoring())
        return;
    const QString revision = row->data(0, Qt::UserRole).toString();
    const QDateTime date = row->data(2, Qt::UserRole).toDateTime();

    if (!isRevisionOfVault(revision, vault)) {
        VEKLOG(VEKLogger::Error).noquote() << "not a revision of this vault" << revision;
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                            tr("This earlier version cannot be restored: it is not a file of this vault."));
        ui->btnRestore->setEnabled(true);
        return;
    }

    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    *cancelFlag = false;
    const auto progress = [this](int value) {
        QMetaObject::invokeMethod(this, [this, value]() { ui->progressBar->setValue(value); }, Qt::QueuedConnection);
    };
    VEKItem *file = item;
    VEKVault *owner = vault;
    const QString target = dataFilePath;
    const auto cancel = cancelFlag;
    copyWatcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [=]() {
        return copyRevision(this, progress, file, owner, revision, target, date, cancel);
    }));
}

void RestoteItemDialog::copyFinished()
{
    const QPair<int, QString> outcome = copyWatcher.result();
    emit restoreEnded();
    if (outcome.first == 0) {
        ui->progressBar->setValue(100);
        close();
        return;
    }
    ui->progressBar->setValue(0);
    if (stopRequested) {
        QDialog::reject();
        return;
    }
    ui->btnRestore->setEnabled(true);
    if (!outcome.second.isEmpty())
        VEKMessageBox::show(this, QMessageBox::Warning, windowTitle(),
                            tr("The earlier version could not be restored; the file is as it was.\n%1")
                                .arg(outcome.second));
}

void RestoteItemDialog::stop()
{
    if (!isRestoring()) {
        QDialog::reject();
        return;
    }
    stopRequested = true;
    *cancelFlag = true;
}

void RestoteItemDialog::on_btnCancel_clicked()
{
    // Cancel during a copy stops it; the dialog closes once the data file is as it was.
    stop();
}

void RestoteItemDialog::reject()
{
    if (isRestoring()) {
        stop();
        return;
    }
    QDialog::reject();
}
