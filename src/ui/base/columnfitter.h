#ifndef COLUMNFITTER_H
#define COLUMNFITTER_H

#include <QObject>
#include <QVector>

class QTreeView;

// Gives a list's columns the width their texts need and shares what room is left between them,
// so no text is cut ("USB Fl…") while the list has room, and the columns widen with the window.
// Narrower than its texts, the list scrolls sideways instead of cutting. Owned by the view.
class ColumnFitter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ColumnFitter)

public:
    explicit ColumnFitter(QTreeView *view);

    // Sizes the columns now (it happens by itself when the view or its rows change).
    void fit();
    // The width the columns' texts need together, header texts included.
    int neededWidth() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitSoon();
    // Each column's need (0 for a hidden one).
    QVector<int> needs() const;

    QTreeView *m_view;
    bool m_queued = false;
};

#endif // COLUMNFITTER_H
