#ifndef BIDITEXT_H
#define BIDITEXT_H

#include <QString>

// Sentences put together from the language's words and parts from elsewhere (names, paths,
// figures). Each inserted part is isolated, so a Latin name or a path does not turn an Arabic
// sentence around, nor an Arabic name an English one; a path keeps its slashes where they
// belong in any language; a line that begins with an inserted part still starts in the
// language's direction.
class BidiText
{
public:
    // A name or a figure, laid out by its own first strong letter.
    static QString isolate(const QString &part);
    // A path or an address: always left to right.
    static QString path(const QString &path);
    // Each line of the text starts in the direction of the program's language.
    static QString lines(const QString &text);
};

#endif // BIDITEXT_H
