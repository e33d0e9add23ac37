#include "biditext.h"

#include <QGuiApplication>
#include <QStringList>

namespace {

const QChar leftToRightMark(0x200E);
const QChar rightToLeftMark(0x200F);
const QChar leftToRightIsolate(0x2066);
const QChar firstStrongIsolate(0x2068);
const QChar popDirectionalIsolate(0x2069);

} // namespace

QString BidiText::isolate(const QString &part)
{
    return firstStrongIsolate + part + popDirectionalIsolate;
}

QString BidiText::path(const QString &path)
{
    return leftToRightIsolate + path + popDirectionalIsolate;
}

QString BidiText::lines(const QString &text)
{
    const QChar mark = QGuiApplication::isRightToLeft() ? rightToLeftMark : leftToRightMark;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (!line.isEmpty())
            line.prepend(mark);
    }
    return lines.join(QLatin1Char('\n'));
}
