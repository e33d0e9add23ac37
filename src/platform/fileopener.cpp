#include "fileopener.h"

#include <atomic>

namespace {
std::atomic<FileOpener *> installed{nullptr};
}

FileOpener::~FileOpener()
{
    // An opener that goes away must not stay installed.
    FileOpener *self = this;
    installed.compare_exchange_strong(self, nullptr);
}

bool FileOpener::openUrl(const QUrl &)
{
    return false;
}

FileOpener *FileOpener::instance()
{
    return installed.load();
}

void FileOpener::setInstance(FileOpener *opener)
{
    installed.store(opener);
}
