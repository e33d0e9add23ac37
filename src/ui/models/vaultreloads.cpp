#include "vaultreloads.h"

#include "vekfilesystemmodel.h"
#include "vekfilesystemtreemodel.h"
#include "vekvault.h"

#include <QThread>

namespace {

template<class Model>
void forgetNow(Model *model, VEKItemContainer *container)
{
    if (QThread::currentThread() == model->thread())
        model->forgetItems(container);
    else
        QMetaObject::invokeMethod(model, [model, container] { model->forgetItems(container); },
                                  Qt::BlockingQueuedConnection);
}

} // namespace

void followVaultReloads(VEKVault *vault)
{
    QObject::connect(vault, &VEKVault::containerReloading, vault,
                     [](VEKItemContainer *container) {
                         forgetNow(VEKFileSystemModel::getInstance(), container);
                         forgetNow(VEKFileSystemTreeModel::getInstance(), container);
                     },
                     Qt::DirectConnection);
}
