// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace tabulix {
namespace {

TEST(Language, TheEnvironmentChoosesEnglishAsGettextWould)
{
    // An empty string stands for a variable that is not set. Where no variable names a language
    // the program has, Chinese is expected, as for "de_DE.UTF-8" alone.
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        Language expected;
    } cases[] = {
        {"", "", "", "", Language::Chinese},                       // nothing set
        {"", "", "en_US.UTF-8", "", Language::English},            //
        {"", "", "en", "", Language::English},                     //
        {"", "", "zh_CN.UTF-8", "", Language::Chinese},            //
        {"", "", "de_DE.UTF-8", "", Language::Chinese},            // a language the program lacks
        {"", "", "C.UTF-8", "en_US:en", Language::Chinese},        // C ignores LANGUAGE
        {"POSIX", "", "en_US.UTF-8", "", Language::Chinese},       // LC_ALL before LANG
        {"C", "", "", "", Language::Chinese},                      //
        {"", "en_GB.UTF-8", "zh_CN.UTF-8", "", Language::English}, // LC_MESSAGES before LANG
        {"", "", "zh_CN.UTF-8", "en_GB:en", Language::English},    // LANGUAGE before the locale
        {"", "", "en_US.UTF-8", "fr:de:zh_CN", Language::Chinese}, // the first the program has
        {"", "", "en_US.UTF-8", "fr:de", Language::English},       // none: the locale
        {"", "", "en_US.UTF-8", "english", Language::English},     // no language "english"
        {"zh_TW.UTF-8", "", "", "", Language::Chinese},            //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.lcAll << '|' << c.lcMessages << '|' << c.lang << '|' << c.language);
        // The lookup is passed in as a function, so the cases run from this map without touching
        // the environment of the test process.
        const QMap<QByteArray, QString> values{{"LC_ALL", QString::fromLatin1(c.lcAll)},
                                               {"LC_MESSAGES", QString::fromLatin1(c.lcMessages)},
                                               {"LANG", QString::fromLatin1(c.lang)},
                                               {"LANGUAGE", QString::fromLatin1(c.language)}};
        EXPECT_EQ(LanguageOfEnvironment([&](const char* name) { return values.value(name); }), c.expected);
    }
}

TEST(Language, TheArgumentIsTakenOutOfTheCommandLineWhereverItIs)
{
    // The words own the bytes that argv points into, so they must outlive argv and must not be
    // changed while it is in use.
    std::vector<QByteArray> words{"tabulix", "--lang", "en", "data.txt", "--lang=zh", "-style", "fusion"};
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    // Both forms are taken out and the last one wins: "en" is read first, then "zh". Of seven
    // words three go, which leaves "tabulix", "data.txt", "-style" and "fusion".
    EXPECT_EQ(TakeLanguageArgument(argc, argv.data()), QStringLiteral("zh"));
    ASSERT_EQ(argc, 4);
    EXPECT_STREQ(argv[1], "data.txt");
    EXPECT_STREQ(argv[3], "fusion");
    // The closing null pointer has to move up with the words, since code that reads argv may stop
    // at it and not at argc.
    EXPECT_EQ(argv[4], nullptr);

    std::vector<QByteArray> bare{"tabulix", "--lang"};
    // Here "--lang" is the last word with nothing after it: it is still removed, but gives no
    // language.
    std::vector<char*> bareArgv{bare[0].data(), bare[1].data(), nullptr};
    int bareArgc = 2;
    EXPECT_EQ(TakeLanguageArgument(bareArgc, bareArgv.data()), QString());
    EXPECT_EQ(bareArgc, 1);
    EXPECT_EQ(LanguageNamed(u""), std::nullopt) << "a value is needed";
    EXPECT_EQ(LanguageNamed(u"english"), std::nullopt);
    EXPECT_EQ(LanguageNamed(u"zh-CN"), Language::Chinese);
}

TEST(Language, TheDesktopKeepsTheLanguageAskedForForTheNextRuns)
{
    QTemporaryDir folder;
    // A settings file of its own in a temporary folder keeps the test away from the user's real
    // settings.
    QSettings kept(folder.filePath(QStringLiteral("tabulix.conf")), QSettings::IniFormat);
    EXPECT_EQ(DesktopLanguage(std::nullopt, kept, Language::Chinese), Language::Chinese)
        << "nothing kept yet";
    // A language asked for is returned and also stored, so the next call without one gives English
    // although the last argument says Chinese.
    EXPECT_EQ(DesktopLanguage(Language::English, kept, Language::Chinese), Language::English);
    EXPECT_EQ(DesktopLanguage(std::nullopt, kept, Language::Chinese), Language::English) << "kept";
    // A new request replaces the stored one, and from then on the environment's English no longer
    // counts.
    EXPECT_EQ(DesktopLanguage(Language::Chinese, kept, Language::English), Language::Chinese);
    EXPECT_EQ(DesktopLanguage(std::nullopt, kept, Language::English), Language::Chinese);
    // A stored name that is no known language is passed over, and the environment's language is
    // used as if nothing were stored.
    kept.setValue(QStringLiteral("language"), QStringLiteral("klingon"));
    EXPECT_EQ(DesktopLanguage(std::nullopt, kept, Language::English), Language::English)
        << "a broken setting";
}

TEST(Language, TheBuiltInTranslationAndQtsOwnLoad)
{
    ASSERT_TRUE(UseLanguage(Language::English));
    EXPECT_EQ(LanguageInUse(), Language::English);
    EXPECT_EQ(QCoreApplication::translate("Format", "％"), QStringLiteral("%"));
    // The source texts are Chinese, so switching back must take the English translation out again;
    // translate() then returns the text itself.
    ASSERT_TRUE(UseLanguage(Language::Chinese));
    EXPECT_EQ(QCoreApplication::translate("Format", "％"), QStringLiteral("％"));

    ASSERT_TRUE(UseQtTranslation(Language::Chinese)) << "Qt's qtbase_zh_CN.qm (qt6-translations-l10n)";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    // "Cancel" is Qt's own source text. It comes back unchanged only if the Chinese translation
    // loaded above is no longer in use.
    ASSERT_TRUE(UseQtTranslation(Language::English));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The %1, %2 … of a text, in order of their numbers, each once.
QStringList Markers(const QString& text)
{
    // Static, so the pattern is compiled once and not for every text of the translation file.
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QStringList markers;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        if (!markers.contains(match.captured()))
            markers.append(match.captured());
    // Sorting lets a translation put its values in another order: "%2 of %1" and "%1: %2" give the
    // same list.
    markers.sort();
    return markers;
}

// Every translation takes the values its source takes: a %1 lost or added would drop a
// figure from a report or print "%2" in it.
TEST(Translations, EveryEntryKeepsThePlaceholdersOfItsSource)
{
    QFile ts(QStringLiteral(TABULIX_TRANSLATIONS "/tabulix_en.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context;
    QString source;
    int entries = 0;
    // The loop also stops at broken XML, so the error is checked after it; otherwise a file cut
    // short would pass with the entries read so far.
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        // A context's name comes once, before its messages, and each source before its
        // translation, so the last values read belong to the translation at hand.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            // Child elements can stand inside these texts, for example for plural forms, and
            // without this flag the reader would report an error at them.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            SCOPED_TRACE((context + u' ' + source).toStdString());
            // An entry not yet translated is empty and fails here.
            EXPECT_FALSE(translation.trimmed().isEmpty());
            EXPECT_EQ(Markers(translation), Markers(source));
            ++entries;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // Without this a file with no entries at all would pass, as no check in the loop would have
    // run.
    EXPECT_GT(entries, 0);
}

} // namespace
} // namespace tabulix
