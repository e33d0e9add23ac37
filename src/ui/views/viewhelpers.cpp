#include "viewhelpers.h"

#include "iconprovider.h"
#include "vekfilesystemmodel.h"
#include "vekitem.h"
#include "vekitemcontainer.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ViewHint viewHint(const QAbstractItemView *view)
{
    ViewHint hint;
    const QAbstractItemModel *model = view->model();
    if (!model || model->objectName() != QLatin1String("VEKFileSystemModel") || model->rowCount() != 0)
        return hint;
    const VEKItemContainer *shown = static_cast<const VEKFileSystemModel *>(model)->container();
    const bool root = shown && shown->className() == VEKItem::RootClass;
    hint.text = root ? QCoreApplication::translate("MainWindowClass", "Add a vault here")
                     : QCoreApplication::translate("MainWindowClass", "Add a file or create a folder here");
    hint.font = QFont(QStringLiteral("Arial"), 18);
    hint.font.setWeight(QFont::Bold);
    hint.font.setItalic(false);
    // Centred a little left of the middle, clear of the watermark at the right.
    const bool rtl = view->layoutDirection() == Qt::RightToLeft;
    hint.rect = QRect(rtl ? 0 : -100, 0, view->width(), view->height());
    hint.flags = Qt::AlignCenter;
    // A text too long for that place (a longer translation) stays within the viewport, broken
    // into lines where it must.
    const QRect viewport = view->viewport()->rect();
    if (!viewport.contains(QFontMetrics(hint.font, view->viewport()).boundingRect(hint.rect, hint.flags, hint.text))) {
        hint.rect = viewport;
        hint.flags = Qt::AlignCenter | Qt::TextWordWrap;
    }
    return hint;
}

void paintViewWatermark(QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QString name = model->objectName();
    const bool rtl = view->layoutDirection() == Qt::RightToLeft;
    const int width = view->width();

    if (name == QLatin1String("VEKFileSystemModel")) {
        const QPixmap image =
            IconProvider::getMirroredPixmap(QStringLiteral(":/res/veltaro_watermark_vault.png"), rtl);
        QPainter painter(view->viewport());
        const ViewHint hint = viewHint(view);
        if (!hint.text.isEmpty()) {
            painter.setFont(hint.font);
            painter.setPen(QColor(238, 238, 238));
            painter.drawText(hint.rect, hint.flags, hint.text);
        }
        painter.setOpacity(120.0 / 255.0);
        painter.drawPixmap(rtl ? 0 : width - image.width(), 0, image);
    } else if (name == QLatin1String("VEKSearchModel")) {
        const QPixmap image = IconProvider::getMirroredPixmap(QStringLiteral(":/res/magnifyglass256.png"), !rtl);
        QPainter painter(view->viewport());
        painter.setOpacity(40.0 / 255.0);
        painter.drawPixmap(rtl ? -20 : width - image.width() + 20, 20, image);
    }
}

void afterViewPress(QAbstractItemView *view, QMouseEvent *event, const QModelIndex &hit, bool clearOnEmpty,
                    QPoint &pressPos)
{
    const bool left = event->button() == Qt::LeftButton;
    QItemSelectionModel *selection = view->selectionModel();
    if (clearOnEmpty && left && hit.row() == -1) {
        view->clearSelection();
        if (selection)
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        emit view->clicked(selection ? selection->currentIndex() : QModelIndex());
    }
    if (left)
        pressPos = event->pos();
}

void afterViewKey(QAbstractItemView *view, QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return && view->selectionModel())
        emit view->doubleClicked(view->selectionModel()->currentIndex());
}

QList<VEKItem *> itemsOfIndexes(const QModelIndexList &indexes)
{
    QList<VEKItem *> items;
    for (const QModelIndex &index : indexes) {
        if (index.column() != 0)
            continue;
        if (VEKItem *item = VEKFileSystemModel::itemFromIndex(index))
            items << item;
    }
    return items;
}

bool selectRowNamed(QAbstractItemView *view, const QString &name)
{
    QAbstractItemModel *model = view ? view->model() : nullptr;
    if (!model)
        return false;
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, 0, view->rootIndex());
        if (index.data(Qt::DisplayRole).toString() != name)
            continue;
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect
                                                           | QItemSelectionModel::Rows);
        view->scrollTo(index, QAbstractItemView::EnsureVisible);
        return true;
    }
    return false;
}
