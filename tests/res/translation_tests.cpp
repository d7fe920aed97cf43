/*
 * Holds the English translation file against the Chinese source texts, in both directions.
 * ReadTranslationFile turns the XML into a map keyed by context and source, and TableTexts gathers
 * the texts of the string table, menus, dialogs, output formats and two headers under the same
 * kind of key, so coverage comes down to looking up keys. Further tests compare the form of each
 * source and translation, the access keys within a menu and the translation embedded in the
 * program. The files read from disk are named by the HALVEK_ macros, which must hold valid paths
 * when the tests run.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <utility>

#include "formats/output_formats.h"
#include "platform/framework/translation.h"
#include "res/dialog_templates.h"
#include "res/language.h"
#include "res/menus.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

using platform::MenuItemTemplate;

// One text of a table, under the context it is translated in.
using Key = std::pair<QString, QString>;  // context, Chinese source

// A message counts as unfinished until its translation element has been read and found to carry no
// type attribute.
struct Message {
    QString translation;
    bool finished = false;
};

// The messages of the translation file kept in the repository.
std::map<Key, Message> ReadTranslationFile() {
    std::map<Key, Message> messages;
    QFile file(QStringLiteral(HALVEK_TRANSLATION_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        // The caller gets an empty map, and tests that merely loop over the messages would then
        // check nothing, so the failure has to be recorded here.
        ADD_FAILURE() << "cannot read " << HALVEK_TRANSLATION_FILE;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        // Context and source are remembered between elements, so the parse relies on order: a name
        // comes before the messages of its context, and a source before its translation. Malformed
        // XML also ends the loop.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attributes have to be read first, because readElementText moves the reader on to
            // the end tag, where they are no longer available.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // If the same context and source occur twice, the later translation replaces the
            // earlier one.
            Message& message = messages[{context, source}];
            // Qt's translation files mark unfinished and dropped messages with a type, and
            // finished ones have none.
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
        }
    }
    // The loop ends the same way on a parse error as at the end of the file, so this check tells a
    // complete read from one cut short.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The string literals of a header of text constants, comments left out.
QStringList HeaderTexts(const char* path) {
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    // Comments go first, since quotation marks inside them would be taken for literals. The
    // pattern does not know about quotes, so a text in the header must not contain two slashes.
    text.remove(QRegularExpression(QStringLiteral("//[^\\n]*")));
    // Include lines go too, because a quoted header name looks just like a text.
    text.remove(QRegularExpression(QStringLiteral("#include[^\\n]*")));
    QStringList texts;
    // A backslash is matched together with the character after it, so an escaped quote does not
    // end the literal. Adjacent literals that the compiler would join come out as separate texts.
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    for (const auto& match : literal.globalMatch(text)) {
        QString found = match.captured(1);
        // The capture is source spelling, where a line break is still a backslash and an n. It
        // must become the real character to equal the key in the translation file. Only these four
        // escapes are undone.
        found.replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\t"), QLatin1String("\t"));
        found.replace(QLatin1String("\\\""), QLatin1String("\"")).replace(QLatin1String("\\\\"), QLatin1String("\\"));
        texts.append(found);
    }
    return texts;
}

// Popup titles are visited as well as the entries below them, because both are shown and need a
// translation. Separators have no text to translate.
void ForEachMenuText(std::span<const MenuItemTemplate> items, const std::function<void(const char*)>& visit) {
    for (const auto& item : items) {
        if (item.kind == MenuItemTemplate::Kind::Separator) continue;
        visit(item.text);
        if (item.kind == MenuItemTemplate::Kind::Popup) ForEachMenuText(item.popup, visit);
    }
}

// Every text the window shows from a table, each under its context.
QSet<Key> TableTexts() {
    QSet<Key> keys;
    const auto add = [&](const char* context, const QString& source) {
        // Empty captions and labels need no translation. The set merges repeats within a context,
        // so the 确定 button of both dialogs becomes a single key.
        if (!source.isEmpty()) keys.insert({QString::fromLatin1(context), source});
    };
    for (const auto& entry : res::StringTable()) add(platform::kStringTableContext, QString::fromUtf8(entry.text));
    for (const auto& menu : {res::MainMenu(), res::EditPopupMenu()}) {
        ForEachMenuText(menu.items, [&](const char* text) { add(platform::kMenuContext, QString::fromUtf8(text)); });
    }
    // Taking addresses avoids copying the templates, and works only while both functions return
    // references.
    for (const auto* dialog : {&res::SetupDialog(), &res::AboutDialog()}) {
        add(platform::kDialogContext, QString::fromUtf8(dialog->caption));
        for (const auto& control : dialog->controls) add(platform::kDialogContext, QString::fromUtf8(control.text));
    }
    // Reading the header's source picks up a newly added constant without any change to this test.
    for (const QString& text : HeaderTexts(HALVEK_WINDOW_TEXTS)) add(platform::kWindowTextsContext, text);
    for (const formats::FormatInfo& format : formats::kOutputFormats) {
        // A format may leave either filter null, and such a filter contributes no key.
        for (const char* filter : {format.filter, format.filterWithSolution})
            if (filter != nullptr) add(platform::kWindowTextsContext, QString::fromUtf8(filter));
    }
    for (const QString& text : HeaderTexts(HALVEK_FRAMEWORK_STRINGS)) add(platform::kFrameworkContext, text);
    return keys;
}

std::string Describe(const Key& key) { return key.first.toStdString() + ": " + key.second.toStdString(); }

// Guards the tests below against passing on too little: without this, a context that yielded no
// texts would simply go unchecked.
TEST(Translation, TablesAreFoundWhereTheTestLooks) {
    const QSet<Key> keys = TableTexts();
    for (const char* context : {platform::kStringTableContext, platform::kMenuContext, platform::kDialogContext,
                                platform::kWindowTextsContext, platform::kFrameworkContext}) {
        EXPECT_TRUE(std::any_of(keys.cbegin(), keys.cend(), [&](const Key& k) { return k.first == QLatin1String(context); }))
            << context;
    }
    // One known text from each scanned header shows that the literals were extracted and decoded
    // as UTF-8.
    EXPECT_TRUE(keys.contains({QString::fromLatin1(platform::kWindowTextsContext), QStringLiteral("上边")}));
    EXPECT_TRUE(keys.contains({QString::fromLatin1(platform::kFrameworkContext), QStringLiteral("确定")}));
}

TEST(Translation, EveryTableTextHasAFinishedEnglishTranslation) {
    const std::map<Key, Message> messages = ReadTranslationFile();
    for (const Key& key : TableTexts()) {
        const auto found = messages.find(key);
        if (found == messages.end()) {
            ADD_FAILURE() << "not in the translation file: " << Describe(key);
            // Moves on to the next key, so one run lists every missing text.
            continue;
        }
        EXPECT_TRUE(found->second.finished) << Describe(key);
        EXPECT_FALSE(found->second.translation.isEmpty()) << Describe(key);
    }
}

// The reverse of the coverage test: once a source text is reworded, its old entry in the file has
// no matching key and fails here.
TEST(Translation, TheFileHoldsNoTextTheTablesLost) {
    const QSet<Key> keys = TableTexts();
    for (const auto& [key, message] : ReadTranslationFile()) EXPECT_TRUE(keys.contains(key)) << Describe(key);
}

// The parts of a text that are data rather than words.
struct Form {
    QString keyHint;       // after the tab: the key the menu shows
    qsizetype lines;       // a prompt string's parts, a document string's fields
    QStringList places;    // %1, %2...
    qsizetype mnemonics;   // single ampersands
    bool operator==(const Form&) const = default;
};

// Reduces a text to what a translator must not alter. For "&Open\tCtrl+O" the key hint is Ctrl+O,
// there are no line breaks or places, and one mnemonic.
Form FormOf(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%\\d"));
    // A doubled ampersand stands for a literal one, so "&File" counts one mnemonic and "A && B"
    // none.
    static const QRegularExpression mnemonic(QStringLiteral("(?<!&)&(?!&)"));
    QStringList places;
    for (const auto& match : place.globalMatch(text)) places.append(match.captured());
    // Sorted because word order differs between languages: "%2 of %1" may translate "%1 of %2".
    // Repeats are kept, so a place used twice must appear twice in both.
    places.sort();
    // The section after the first tab is empty when there is no tab. Line breaks are counted, so
    // the number is one less than the parts.
    return {text.section(QLatin1Char('\t'), 1), text.count(QLatin1Char('\n')), places, text.count(mnemonic)};
}

// Fields are compared one at a time so that a failure shows which part differs. The access key may
// be another letter; only the number of them must agree.
TEST(Translation, TranslationsKeepKeysPlaceholdersLinesAndOneAccessKey) {
    for (const auto& [key, message] : ReadTranslationFile()) {
        const Form source = FormOf(key.second);
        const Form english = FormOf(message.translation);
        EXPECT_EQ(english.keyHint, source.keyHint) << Describe(key);
        EXPECT_EQ(english.lines, source.lines) << Describe(key);
        EXPECT_EQ(english.places, source.places) << Describe(key);
        EXPECT_EQ(english.mnemonics, source.mnemonics) << Describe(key);
    }
}

// Lower case makes "&File" and "&find" clash on f, since access keys ignore case. A text without
// one gives a null character.
QChar AccessKey(const QString& text) {
    static const QRegularExpression mnemonic(QStringLiteral("(?<!&)&([^&])"));
    const auto match = mnemonic.match(text);
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

// Within one menu no two entries may share an access key in English.
void ExpectUniqueAccessKeys(std::span<const MenuItemTemplate> items, const std::map<Key, Message>& messages) {
    // A fresh map for each call limits the rule to one menu level: a popup's entries may reuse a
    // letter taken in its parent.
    QHash<QChar, QString> taken;
    for (const auto& item : items) {
        if (item.kind == MenuItemTemplate::Kind::Separator) continue;
        const auto found = messages.find({QString::fromLatin1(platform::kMenuContext), QString::fromUtf8(item.text)});
        if (found == messages.end()) continue;  // reported by the coverage test
        const QString& english = found->second.translation;
        const QChar key = AccessKey(english);
        // Entries without an access key are skipped, or they would all clash on the null
        // character.
        if (!key.isNull()) {
            EXPECT_FALSE(taken.contains(key)) << english.toStdString() << " and " << taken.value(key).toStdString();
            taken.insert(key, english);
        }
        if (item.kind == MenuItemTemplate::Kind::Popup) ExpectUniqueAccessKeys(item.popup, messages);
    }
}

TEST(Translation, EnglishMenusHaveUniqueAccessKeys) {
    const std::map<Key, Message> messages = ReadTranslationFile();
    for (const auto& menu : {res::MainMenu(), res::EditPopupMenu()}) ExpectUniqueAccessKeys(menu.items, messages);
}

// The document string's fields after the window title are file names,
// extensions and type names, the same in every language.
TEST(Translation, DocumentStringKeepsItsDataFields) {
    // The Chinese source itself is the key in the map, so it has to be fetched untranslated.
    const QString source = res::SourceString(res::kIdrMainFrame);
    const std::map<Key, Message> messages = ReadTranslationFile();
    const auto found = messages.find({QString::fromLatin1(platform::kStringTableContext), source});
    ASSERT_NE(found, messages.end());
    const QStringList from = source.split(QLatin1Char('\n'));
    const QStringList to = found->second.translation.split(QLatin1Char('\n'));
    // Fatal, because the fields are indexed below and a translation with fewer of them would be
    // read past its end.
    ASSERT_EQ(to.size(), from.size());
    // Counted from 0, so the title in field 0 is free to change. Field 3 is left out as well,
    // because its words are translated and only the pattern at its end must stay.
    for (int field : {1, 2, 4, 5, 6}) EXPECT_EQ(to[field], from[field]) << field;
    EXPECT_TRUE(to[3].endsWith(QLatin1String("(*.bmp)"))) << to[3].toStdString();
}

// Each language's menu item names it in itself, in both languages.
TEST(Translation, LanguageItemsReadTheSameInBothLanguages) {
    const std::map<Key, Message> messages = ReadTranslationFile();
    // Both texts serve as keys and as expected translations, so renaming either menu item means
    // changing it here too.
    for (const char* text : {"中文(&C)", "English(&E)"}) {
        const auto found = messages.find({QString::fromLatin1(platform::kMenuContext), QString::fromUtf8(text)});
        ASSERT_NE(found, messages.end()) << text;
        EXPECT_EQ(found->second.translation, QString::fromUtf8(text));
    }
}

// The compiled translation in the program's resources answers every text
// as the file has it, under the contexts the window looks it up in.
TEST(Translation, EmbeddedTranslationMatchesTheFile) {
    // Chinese is the language of the source texts, so there is no translator to load for it.
    EXPECT_EQ(res::LoadTranslation(res::Language::Chinese), nullptr);
    const std::unique_ptr<QTranslator> english = res::LoadTranslation(res::Language::English);
    ASSERT_NE(english, nullptr);
    for (const auto& [key, message] : ReadTranslationFile()) {
        // Context and source are passed as UTF-8 bytes. A change to the file that has not reached
        // the embedded copy shows up here.
        EXPECT_EQ(english->translate(key.first.toUtf8().constData(), key.second.toUtf8().constData()),
                  message.translation)
            << Describe(key);
    }
}

TEST(Translation, TextInGivesTheTextInTheLanguageAskedWhateverIsInstalled) {
    const char* context = platform::kWindowTextsContext;
    EXPECT_EQ(res::TextIn(res::Language::English, context, "上边"), QStringLiteral("Top"));
    EXPECT_EQ(res::TextIn(res::Language::Chinese, context, "上边"), QStringLiteral("上边"));
    // A text without a translation comes back unchanged.
    EXPECT_EQ(res::TextIn(res::Language::English, context, "not a table text"), QStringLiteral("not a table text"));
}

// No language means the code must be rejected.
struct CodeRow {
    const char* code;
    std::optional<res::Language> language;
};

TEST(Translation, LanguageCodes) {
    // Case does not matter, but the code must otherwise match exactly: a region suffix or a
    // leading space is refused, not trimmed.
    const CodeRow rows[] = {
        {"zh", res::Language::Chinese}, {"ZH", res::Language::Chinese}, {"en", res::Language::English},
        {"En", res::Language::English}, {"", std::nullopt},            {"en_US", std::nullopt},
        {"fr", std::nullopt},           {" en", std::nullopt},
    };
    for (const CodeRow& row : rows) EXPECT_EQ(res::LanguageOfCode(QString::fromUtf8(row.code)), row.language) << row.code;
    EXPECT_EQ(res::CodeOf(res::Language::Chinese), QStringLiteral("zh"));
    EXPECT_EQ(res::CodeOf(res::Language::English), QStringLiteral("en"));
}

} // namespace
