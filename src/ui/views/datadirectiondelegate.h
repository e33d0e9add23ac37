#ifndef DATADIRECTIONDELEGATE_H
#define DATADIRECTIONDELEGATE_H

#include <QStyledItemDelegate>

// Sizes and dates read left to right in every layout: in a right-to-left window "0 KB" would
// otherwise show as "KB 0". The name column keeps the window's direction.
class DataDirectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

#endif // DATADIRECTIONDELEGATE_H
