#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

// The translation files as the translators hand them in: every text of the sources translated,
// nothing left over from texts the program no longer has, placeholders and accelerators kept,
// as many plural forms as the language has, and the .qm files in the program made from these
// very files.
class TestTranslations : public QObject
{
    Q_OBJECT

private:
    struct Message
    {
        QString context;
        QString source;
        QString comment;
        bool numerus = false;
        QString type;
        QStringList forms;
    };

    struct TsFile
    {
        QString language;
        QList<Message> messages;
        QString error;
    };

    static TsFile read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            TsFile ts;
            ts.error = path + QStringLiteral(": ") + file.errorString();
            return ts;
        }
        return parse(file.readAll());
    }

    static TsFile parse(const QByteArray &bytes)
    {
        TsFile ts;
        QXmlStreamReader xml(bytes);
        QString context;
        Message message;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const QStringRef name = xml.name();
            if (name == QLatin1String("TS")) {
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message();
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (message.numerus) {
                    while (xml.readNextStartElement())
                        message.forms << xml.readElementText();
                } else {
                    message.forms << xml.readElementText();
                }
                ts.messages << message;
            }
        }
        if (xml.hasError())
            ts.error = xml.errorString();
        return ts;
    }

    // Qt's plural rules: one form for these languages, six for Arabic, two for the rest.
    static int formsOf(const QString &language)
    {
        const QString code = language.left(2);
        if (code == QLatin1String("ja") || code == QLatin1String("ko") || code == QLatin1String("zh")
            || code == QLatin1String("tr"))
            return 1;
        if (code == QLatin1String("ar"))
            return 6;
        return 2;
    }

    static QStringList placeholders(const QString &text, bool withCount)
    {
        static const QRegularExpression pattern(QStringLiteral("%L?[1-9n]"));
        QStringList found;
        auto it = pattern.globalMatch(text);
        while (it.hasNext()) {
            const QString match = it.next().captured();
            if (withCount || !match.endsWith(QLatin1Char('n')))
                found << match;
        }
        found.sort();
        return found;
    }

    // "&&" is a literal ampersand; "&amp;", "&nbsp;" and the like are entities of rich text.
    static int accelerators(const QString &text)
    {
        static const QRegularExpression entities(QStringLiteral("&&|&#?[A-Za-z0-9]+;"));
        QString rest = text;
        rest.remove(entities);
        return rest.count(QLatin1Char('&'));
    }

    static QString shown(const Message &message)
    {
        return QStringLiteral("[%1] \"%2\"").arg(message.context, message.source.left(60));
    }

    static QString fault(const char *what, const Message &message, const QString &form)
    {
        return QLatin1String(what) + QStringLiteral(": ") + shown(message) + QStringLiteral(" -> \"") + form
               + QLatin1Char('"');
    }

    static QStringList faultsOf(const TsFile &ts)
    {
        QStringList faults;
        const int forms = formsOf(ts.language);
        for (const Message &message : ts.messages) {
            if (!message.type.isEmpty()) {
                faults << message.type + QStringLiteral(": ") + shown(message);
                continue;
            }
            if (message.numerus && message.forms.size() != forms) {
                faults << QStringLiteral("%1 plural forms, not %2: ").arg(message.forms.size()).arg(forms)
                              + shown(message);
                continue;
            }
            for (int i = 0; i < message.forms.size(); ++i) {
                const QString &form = message.forms.at(i);
                if (form.isEmpty()) {
                    faults << QStringLiteral("empty: ") + shown(message);
                    break;
                }
                // A plural form may say "one file" or "two files" without the number; the
                // general form, the last, keeps it.
                const bool countLost = message.numerus && i == message.forms.size() - 1
                                       && message.source.contains(QLatin1String("%n"))
                                       && !form.contains(QLatin1String("%n"));
                const bool withCount = !message.numerus;
                if (countLost || placeholders(form, withCount) != placeholders(message.source, withCount)) {
                    faults << fault("placeholders differ", message, form);
                    break;
                }
                if (accelerators(form) != accelerators(message.source)) {
                    faults << fault("accelerators differ", message, form);
                    break;
                }
            }
        }
        return faults;
    }

    static QString key(const Message &message)
    {
        return message.context + QLatin1Char('\x1f') + message.source + QLatin1Char('\x1f') + message.comment;
    }

    static QString tsPath(const QString &code)
    {
        return QStringLiteral(LOCKORA_TRANSLATIONS_DIR "/brindlekit_%1.ts").arg(code);
    }

    static void addCodes()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"ar_AR", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "nl_NL", "pt_PT",
                                 "sv_SE", "tk_TK", "zh_CN", "zh_TW"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

private slots:
    // The checks themselves, over a small file with one fault of each kind.
    void checks()
    {
        const QByteArray fixture = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Demo</name>
    <message><source>Open %1 in %2</source><translation>%2 öffnet %1</translation></message>
    <message><source>&amp;File</source><translation>&amp;Datei</translation></message>
    <message><source>Save &amp;&amp; close</source><translation>Speichern &amp;&amp; schließen</translation></message>
    <message numerus="yes"><source>%n file(s)</source><translation><numerusform>eine Datei</numerusform><numerusform>%n Dateien</numerusform></translation></message>
    <message><source>Copy %1</source><translation>Kopieren</translation></message>
    <message><source>&amp;Edit</source><translation>Bearbeiten</translation></message>
    <message><source>Delete</source><translation type="unfinished"></translation></message>
    <message><source>Gone</source><translation type="vanished">Weg</translation></message>
    <message><source>Old</source><translation type="obsolete">Alt</translation></message>
    <message><source>Paste</source><translation></translation></message>
    <message numerus="yes"><source>%n item(s)</source><translation><numerusform>%n Element</numerusform></translation></message>
    <message numerus="yes"><source>%n hour(s)</source><translation><numerusform>%n Stunde</numerusform><numerusform>Stunden</numerusform></translation></message>
    <message><source>%L1 of %2</source><translation>%1 von %2</translation></message>
</context>
</TS>
)";
        const TsFile ts = parse(fixture);
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QCOMPARE(ts.messages.size(), 13);
        const QStringList faults = faultsOf(ts);
        const QStringList expected{
            "placeholders differ: [Demo] \"Copy %1\" -> \"Kopieren\"",
            "accelerators differ: [Demo] \"&Edit\" -> \"Bearbeiten\"",
            "unfinished: [Demo] \"Delete\"",
            "vanished: [Demo] \"Gone\"",
            "obsolete: [Demo] \"Old\"",
            "empty: [Demo] \"Paste\"",
            "1 plural forms, not 2: [Demo] \"%n item(s)\"",
            "placeholders differ: [Demo] \"%n hour(s)\" -> \"Stunden\"",
            "placeholders differ: [Demo] \"%L1 of %2\" -> \"%1 von %2\""};
        QCOMPARE(faults, expected);

        QCOMPARE(formsOf(QStringLiteral("tr_TR")), 1);
        QCOMPARE(formsOf(QStringLiteral("ar_EG")), 6);
        QCOMPARE(formsOf(QStringLiteral("fr_FR")), 2);
    }

    // Every tr() of the sources has a context lupdate can see, or its text is never translated.
    void contexts()
    {
        QFile faults(QStringLiteral(LOCKORA_LUPDATE_FAULTS));
        QVERIFY2(faults.open(QIODevice::ReadOnly), qPrintable(faults.fileName()));
        const QByteArray found = faults.readAll().trimmed();
        QVERIFY2(found.isEmpty(), found.constData());
    }

    // Each file complete and sound. Fails until the translators' work is in.
    void files_data() { addCodes(); }

    void files()
    {
        QFETCH(QString, code);
        const TsFile ts = read(tsPath(code));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QVERIFY(!ts.messages.isEmpty());
        const QStringList faults = faultsOf(ts);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2 faults:\n  ").arg(code).arg(faults.size())
                                              + faults.join(QStringLiteral("\n  "))));
    }

    // Each file holds every text of the sources (as lupdate finds them at build time): a text
    // the file lacks never reaches a translator.
    void sourcesCovered_data() { addCodes(); }

    void sourcesCovered()
    {
        QFETCH(QString, code);
        const TsFile sources = read(QStringLiteral(LOCKORA_SOURCE_TEXTS));
        QVERIFY2(sources.error.isEmpty(), qPrintable(sources.error));
        QVERIFY(!sources.messages.isEmpty());
        const TsFile ts = read(tsPath(code));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QSet<QString> present;
        for (const Message &message : ts.messages)
            present.insert(key(message));
        QStringList missing;
        for (const Message &message : sources.messages) {
            if (!present.contains(key(message)))
                missing << shown(message);
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 lacks %2 texts (run res/translations/update.sh):\n  ")
                                .arg(code)
                                .arg(missing.size())
                            + missing.join(QStringLiteral("\n  "))));
    }

    // The .qm in the program's resources is what lrelease makes of the .ts file now.
    void bundled_data() { addCodes(); }

    void bundled()
    {
        QFETCH(QString, code);
        Q_INIT_RESOURCE(lockoratranslations);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString qm = dir.filePath(QStringLiteral("fresh.qm"));
        QProcess lrelease;
        lrelease.start(QStringLiteral(LOCKORA_LRELEASE), {QStringLiteral("-silent"), tsPath(code), QStringLiteral("-qm"), qm});
        QVERIFY(lrelease.waitForFinished(60000));
        QCOMPARE(lrelease.exitStatus(), QProcess::NormalExit);
        QCOMPARE(lrelease.exitCode(), 0);
        QFile fresh(qm);
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        QFile bundled(QStringLiteral(":/res/brindlekit_%1.qm").arg(code));
        QVERIFY2(bundled.open(QIODevice::ReadOnly), qPrintable(bundled.fileName()));
        const QByteArray made = fresh.readAll();
        QVERIFY(!made.isEmpty());
        QVERIFY2(made == bundled.readAll(), qPrintable(code + QStringLiteral(": the bundled .qm is not made from the .ts")));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
