#include "passwordrules.h"

#include <algorithm>
#include <cstring>

namespace {

template <typename Pred>
bool containsAny(const QString &text, Pred pred)
{
    return std::any_of(text.cbegin(), text.cend(), [&](QChar c) { return pred(c.unicode()); });
}

bool isAsciiUnit(ushort u)
{
    return u <= 0x7F;
}

} // namespace

bool containsDigit(QString text)
{
    return containsAny(text, [](ushort u) { return u >= '0' && u <= '9'; });
}

bool containsLowerCase(QString text)
{
    return containsAny(text, [](ushort u) { return u >= 'a' && u <= 'z'; });
}

bool containsUpperCase(QString text)
{
    return containsAny(text, [](ushort u) { return u >= 'A' && u <= 'Z'; });
}

bool containsSpecialChar(QString text)
{
    static const char special[] = ";,:_=+|/?^&!.@$#*()%~<>{}";
    return containsAny(text, [](ushort u) {
        return u != 0 && u <= 0x7F && std::strchr(special, char(u)) != nullptr;
    });
}

bool containsNonAscii(QString text)
{
    return containsAny(text, [](ushort u) { return !isAsciiUnit(u); });
}

QString withoutNonAscii(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (isAsciiUnit(c.unicode()))
            kept.append(c);
    }
    return kept;
}
