// The translations of the windows' own texts (resources/translations/nasibar_*.ts, Qt's
// translation files, Arabic their source language): every text that the windows' sources mark for
// translation is in each file, translated, the translation finished and not empty, with the same
// placeholders (%1, %2 …) and the same blanks at its ends as the Arabic; the files hold no text
// that the sources no longer mark (lupdate's reading of the sources, run here); and the program's
// built-in .qm files give exactly these translations.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <tuple>

namespace {

struct Message {
    QString context, source, comment, translation, type;
};

using Key = std::tuple<QString, QString, QString>;  // context, source, comment

struct TsFile {
    QString language, sourceLanguage;
    std::map<Key, Message> messages;
    bool read = false;
};

TsFile readTs(const QString& path) {
    TsFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        return file;
    }
    QXmlStreamReader xml(&in);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const auto name = xml.name();
        if (name == u"TS") {
            file.language = xml.attributes().value(QStringLiteral("language")).toString();
            file.sourceLanguage =
                xml.attributes().value(QStringLiteral("sourcelanguage")).toString();
        } else if (name == u"context") {
            context.clear();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            message = Message{context, {}, {}, {}, {}};
        } else if (name == u"source") {
            message.source = xml.readElementText();
        } else if (name == u"comment") {
            message.comment = xml.readElementText();
        } else if (name == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            file.messages[{message.context, message.source, message.comment}] = message;
        }
    }
    file.read = !xml.hasError();
    return file;
}

// The placeholders of a text in their order of number: "%1 : %2" has 1 and 2.
QStringList placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        found << match.captured(1);
    }
    std::sort(found.begin(), found.end());
    return found;
}

qsizetype leadingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == u' ') {
        ++n;
    }
    return n;
}

qsizetype trailingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n) == u' ') {
        ++n;
    }
    return n;
}

QString where(const Message& message) {
    return message.context + ": «" + message.source + "»";
}

QString tsPath(const QString& language) {
    return QStringLiteral(NASIBAR_TRANSLATIONS_DIR "/nasibar_%1.ts").arg(language);
}

// The texts that the windows' sources mark for translation, as lupdate reads them: the messages of
// a file it writes afresh.
TsFile markedInTheSources() {
    QTemporaryDir folder;
    const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
    QStringList arguments{QStringLiteral("-source-language"), QStringLiteral("ar"),
                          QStringLiteral("-locations"), QStringLiteral("none")};
    const QDir sources(QStringLiteral(NASIBAR_UI_SOURCE_DIR));
    for (const QString& file :
         sources.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files)) {
        arguments << sources.filePath(file);
    }
    arguments << QStringLiteral("-ts") << fresh;
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(NASIBAR_LUPDATE), arguments);
    if (!run.waitForFinished(60000) || run.exitCode() != 0) {
        qWarning("lupdate failed: %s", run.readAll().constData());
        return {};
    }
    return readTs(fresh);
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextIsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("French") << "fr";
    }

    // Every text of the file is translated, finished, with the Arabic's placeholders and blanks.
    void everyTextIsTranslated() {
        QFETCH(QString, language);
        const TsFile file = readTs(tsPath(language));
        QVERIFY2(file.read, qPrintable(tsPath(language)));
        QCOMPARE(file.language, language);
        QCOMPARE(file.sourceLanguage, QStringLiteral("ar"));
        QVERIFY(!file.messages.empty());
        for (const auto& [key, message] : file.messages) {
            QVERIFY2(message.type.isEmpty(),
                     qPrintable(where(message) + " is " + message.type + " in " + language));
            QVERIFY2(!message.translation.trimmed().isEmpty(),
                     qPrintable(where(message) + " has no translation in " + language));
            QVERIFY2(placeholders(message.translation) == placeholders(message.source),
                     qPrintable(where(message) + ": the placeholders of «" + message.translation +
                                "» differ"));
            QVERIFY2(leadingBlanks(message.translation) == leadingBlanks(message.source) &&
                         trailingBlanks(message.translation) == trailingBlanks(message.source),
                     qPrintable(where(message) + ": the blanks at the ends of «" +
                                message.translation + "» differ"));
        }
    }

    // The file holds every text that the sources mark, and no other.
    void theFilesFollowTheSources_data() { everyTextIsTranslated_data(); }

    void theFilesFollowTheSources() {
        QFETCH(QString, language);
        const TsFile marked = markedInTheSources();
        QVERIFY(marked.read);
        QVERIFY(!marked.messages.empty());
        const TsFile file = readTs(tsPath(language));
        for (const auto& [key, message] : marked.messages) {
            QVERIFY2(file.messages.count(key) == 1,
                     qPrintable(where(message) + " is missing from nasibar_" + language +
                                ".ts: run the target update_translations and translate it"));
        }
        for (const auto& [key, message] : file.messages) {
            QVERIFY2(marked.messages.count(key) == 1,
                     qPrintable(where(message) + " is no longer in the sources"));
        }
    }

    // The program's .qm files, built from these files, translate every text as they do.
    void theProgramHasTheTranslations_data() { everyTextIsTranslated_data(); }

    void theProgramHasTheTranslations() {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/i18n/nasibar_") + language));
        const TsFile file = readTs(tsPath(language));
        for (const auto& [key, message] : file.messages) {
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            QCOMPARE(translator.translate(context.constData(), source.constData(),
                                          comment.isEmpty() ? nullptr : comment.constData()),
                     message.translation);
        }
    }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
