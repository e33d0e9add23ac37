// Search index over 100,000 items with names of 20 to 60 characters.
//
// Rebuild: the in-memory index rebuilt from a loaded tree, against lower-casing and copying
// every name once (the least any index of lower-cased names must do). Target: at most 3x.
// Memory: peak heap bytes held while the index is rebuilt, counted by wrapping malloc.
// Target: under 64 MB. Lookup: a search per keystroke. Target: under 1 ms.

#include "vekfilesystem.h"
#include "vekfile.h"
#include "vekfolder.h"
#include "veklogger.h"
#include "veksearchindex.h"
#include "vekvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BENCH_COUNT_HEAP 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BENCH_COUNT_HEAP 0
#endif
#endif
#ifndef BENCH_COUNT_HEAP
#define BENCH_COUNT_HEAP 1
#endif

#if BENCH_COUNT_HEAP
#include <malloc.h>

// Every allocation of the process (Qt's included) passes through these, so the live and
// peak heap bytes are exact.
namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void *counted(void *p)
{
    if (p) {
        const long long size = static_cast<long long>(malloc_usable_size(p));
        const long long now = liveBytes.fetch_add(size) + size;
        long long peak = peakBytes.load();
        while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
        }
    }
    return p;
}
void uncount(void *p)
{
    if (p)
        liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
}
} // namespace

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);

void *malloc(size_t size) { return counted(__libc_malloc(size)); }
void *calloc(size_t n, size_t size) { return counted(__libc_calloc(n, size)); }
void free(void *p)
{
    uncount(p);
    __libc_free(p);
}
void *realloc(void *p, size_t size)
{
    uncount(p);
    void *q = __libc_realloc(p, size);
    if (!q && p && size)
        counted(p); // the old block is still ours
    return counted(q);
}
void *memalign(size_t alignment, size_t size) { return counted(__libc_memalign(alignment, size)); }
void *aligned_alloc(size_t alignment, size_t size) { return counted(__libc_memalign(alignment, size)); }
int posix_memalign(void **out, size_t alignment, size_t size)
{
    void *p = counted(__libc_memalign(alignment, size));
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}
}
#endif

namespace {

const int ItemCount = 100000;
const int FolderCount = 1000;
const int Rounds = 5;

// Names as a vault holds them: a common start (camera, scanner, office), words and digits,
// an extension; 20 to 60 characters in all.
QString makeName(QRandomGenerator &random)
{
    static const char *const starts[] = {"IMG_", "DSC", "Scan ", "Invoice ", "Report ", "Meeting notes ",
                                         "Vacation ", "contract-", "budget_", "Photo ", "backup ", "Thesis "};
    static const char *const extensions[] = {".jpg", ".pdf", ".docx", ".xlsx", ".txt", ".png", ".mp4", ".odt"};
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-");
    const int length = 20 + int(random.bounded(41));
    QString name = QString::fromLatin1(starts[random.bounded(int(sizeof starts / sizeof *starts))]);
    const QString extension = QString::fromLatin1(extensions[random.bounded(int(sizeof extensions / sizeof *extensions))]);
    while (name.size() < length - extension.size())
        name += letters.at(int(random.bounded(letters.size())));
    return name + extension;
}

double bestMs(const std::function<void()> &run)
{
    double best = 1e300;
    for (int i = 0; i < Rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    VEKLogger::setMinimumLevel(VEKLogger::Error);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    VEKVault *vault = VEKFileSystem::getInstance()->addVault(QStringLiteral("Bench"), dir.path(), 1, VEKKey());
    vault->setLoaded(true);

    QRandomGenerator random(20240611);
    std::vector<VEKItem *> items;
    items.reserve(ItemCount);
    std::vector<VEKFolder *> folders;
    for (int f = 0; f < FolderCount; ++f) {
        folders.push_back(vault->addFolder_imp(makeName(random)));
        items.push_back(folders.back());
    }
    while (int(items.size()) < ItemCount) {
        VEKFile *file = folders[size_t(random.bounded(FolderCount))]->addFile_imp();
        file->setName_imp(makeName(random));
        items.push_back(file);
    }
    items.push_back(vault);
    std::printf("items: %d in %d folders\n", int(items.size()), FolderCount);

    VEKSearchIndex *index = VEKSearchIndex::getInstance();
    bool memoryOk = true;
#if BENCH_COUNT_HEAP
    // The first rebuild also makes the weak-reference blocks of the items' QPointers, so it
    // shows the whole cost in memory.
    {
        const long long before = liveBytes.load();
        peakBytes.store(before);
        QElapsedTimer timer;
        timer.start();
        index->rebuildSearchIndex();
        const double firstMs = double(timer.nsecsElapsed()) / 1e6;
        const double peakMb = double(peakBytes.load() - before) / (1024.0 * 1024.0);
        const double heldMb = double(liveBytes.load() - before) / (1024.0 * 1024.0);
        memoryOk = peakMb < 64.0;
        std::printf("first rebuild: %.2f ms; memory: peak %.1f MB, %.1f MB held after  (target < 64)  %s\n",
                    firstMs, peakMb, heldMb, memoryOk ? "ok" : "OVER");
    }
#else
    index->rebuildSearchIndex();
    std::printf("memory: not counted under a sanitizer\n");
#endif

    // Reference: lower-case and copy every name once.
    std::vector<QString> lowered;
    const double referenceMs = bestMs([&]() {
        std::vector<QString>().swap(lowered);
        lowered.reserve(items.size());
        for (VEKItem *item : items)
            lowered.push_back(item->getName().toLower());
    });

    const double rebuildMs = bestMs([&]() { index->rebuildSearchIndex(); });
    const double ratio = rebuildMs / referenceMs;
    std::printf("reference (lower-case + copy): %.2f ms\n", referenceMs);
    std::printf("rebuild: %.2f ms  ratio %.2f  (target <= 3)  %s\n", rebuildMs, ratio, ratio <= 3.0 ? "ok" : "OVER");
    std::printf("indexed items: %d, keys: %lld\n", index->itemCount(), index->keyCount());

    // Lookups: every single letter (the widest answers), and two to eight leading
    // characters of random names, in the case the user typed them.
    QStringList texts;
    for (char c = 'a'; c <= 'z'; ++c)
        texts.append(QString(QLatin1Char(c)));
    for (int i = 0; i < 2000; ++i) {
        const QString name = items[size_t(random.bounded(int(items.size())))]->getName();
        texts.append(name.left(2 + int(random.bounded(7))));
    }
    double worstMs = 0;
    double totalMs = 0;
    QString worstText;
    int worstHits = 0;
    // Best of a few runs per text, so a time slice lost to another process does not count.
    for (const QString &text : qAsConst(texts)) {
        int hits = 0;
        const double ms = bestMs([&]() { hits = index->lookup(text).size(); });
        totalMs += ms;
        if (ms > worstMs) {
            worstMs = ms;
            worstText = text;
            worstHits = hits;
        }
    }
    // Reference for the lookup: one pass over the lower-cased names.
    const QString probe = QStringLiteral("img_");
    int scanHits = 0;
    const double scanMs = bestMs([&]() {
        scanHits = 0;
        for (const QString &name : lowered)
            scanHits += name.startsWith(probe) ? 1 : 0;
    });
    const double probeMs = bestMs([&]() { index->lookup(probe); });
    std::printf("lookup: mean %.4f ms, worst %.4f ms (\"%s\", %d hits)  (target < 1)  %s\n",
                totalMs / texts.size(), worstMs, qPrintable(worstText), worstHits, worstMs < 1.0 ? "ok" : "OVER");
    std::printf("lookup \"img_\" (%d hits): %.4f ms, one pass over all names %.4f ms, ratio %.2f\n", scanHits,
                probeMs, scanMs, probeMs / scanMs);

    index->truncateSearchIndex();
    VEKFileSystem::getInstance()->detachChild_imp(vault);
    return ratio <= 3.0 && memoryOk && worstMs < 1.0 ? 0 : 2;
}
