// Fills a translation file (as lupdate writes it from the sources) with a pseudo language:
// every text becomes "[!! text !!]", plural forms too, so the screens can show any text that
// never passes through a translator. Placeholders and accelerators stay as they are.
//   lockora_pseudots <in.ts> <out.ts>

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

QString wrapped(const QString &source)
{
    // Rich text keeps its markup outside the markers, or it would show as plain text.
    const int body = source.indexOf(QLatin1String("<body"));
    const int bodyEnd = source.lastIndexOf(QLatin1String("</body>"));
    if (body >= 0 && bodyEnd > body) {
        const int open = source.indexOf(QLatin1Char('>'), body);
        if (open >= 0 && open < bodyEnd) {
            QString text = source;
            text.insert(bodyEnd, QLatin1String(" !!]"));
            text.insert(open + 1, QLatin1String("[!! "));
            return text;
        }
    }
    return QLatin1String("[!! ") + source + QLatin1String(" !!]");
}

void setText(QDomDocument &doc, QDomElement &element, const QString &text)
{
    while (element.hasChildNodes())
        element.removeChild(element.firstChild());
    element.appendChild(doc.createTextNode(text));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: lockora_pseudots <in.ts> <out.ts>\n");
        return 2;
    }
    QFile in(args.at(1));
    QDomDocument doc;
    QString error;
    int line = 0;
    if (!in.open(QIODevice::ReadOnly) || !doc.setContent(&in, &error, &line)) {
        std::fprintf(stderr, "%s: cannot read: %s (line %d)\n", qPrintable(args.at(1)), qPrintable(error), line);
        return 1;
    }
    int count = 0;
    const QDomNodeList messages = doc.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.size(); ++i) {
        QDomElement message = messages.at(i).toElement();
        const QString text = wrapped(message.firstChildElement(QStringLiteral("source")).text());
        QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        if (translation.isNull())
            translation = message.appendChild(doc.createElement(QStringLiteral("translation"))).toElement();
        translation.removeAttribute(QStringLiteral("type"));
        if (message.attribute(QStringLiteral("numerus")) == QLatin1String("yes")) {
            // English rules: two forms.
            while (translation.hasChildNodes())
                translation.removeChild(translation.firstChild());
            for (int form = 0; form < 2; ++form) {
                QDomElement numerus = doc.createElement(QStringLiteral("numerusform"));
                setText(doc, numerus, text);
                translation.appendChild(numerus);
            }
        } else {
            setText(doc, translation, text);
        }
        ++count;
    }
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(args.at(2)));
        return 1;
    }
    const QByteArray bytes = doc.toByteArray(4);
    if (out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write\n", qPrintable(args.at(2)));
        return 1;
    }
    if (count == 0) {
        std::fprintf(stderr, "%s: no texts\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
