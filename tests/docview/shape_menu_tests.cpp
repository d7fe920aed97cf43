/*
 * Sends the shape, outline and wall-width commands to the document and compares what it then holds
 * with what QSettings keeps and what the docview Read functions make of that. Answers are prepared
 * before the command is sent: prompts_ supplies file names and texts and collects messages, while
 * OnNextModal drives the wall-width dialog. Within a test the choices carry over from one command
 * to the next, so the order of commands matters. Two tests write odd values straight into
 * QSettings to fix how they are read back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSpinBox>

#include <optional>

#include "docview/shape_choice.h"
#include "docview/wall_width_dialog.h"
#include "res/resource_ids.h"
#include "res/window_texts.h"
#include "tests/docview/docview_fixture.h"

namespace {

using shape::MaskSource;
using shape::ShapeKind;

// These spellings are the stored format: if the document wrote under another key, Stored would
// find nothing and the value checks would fail.
constexpr const char* kShapeKey = "Maze/Shape";
constexpr const char* kMaskFileKey = "Maze/MaskFile";
constexpr const char* kMaskTextKey = "Maze/MaskText";
constexpr const char* kWallWidthKey = "Maze/WallWidth";

// A new QSettings per call sees what other instances in the process have written. An absent key
// gives an invalid QVariant, which reads as an empty string or as 0.
QVariant Stored(const char* key) { return QSettings().value(QLatin1String(key)); }

class ShapeMenuTest : public docview_test::DocViewTest {
protected:
    // The expectation is not fatal, so the state comes back even when the document did not handle
    // the id; the id in the failure text tells which command it was.
    platform::CmdUI Query(platform::CommandId id) {
        platform::CmdUI ui;
        ui.id = id;
        EXPECT_TRUE(document_.OnUpdateCommand(ui)) << id;
        return ui;
    }
    // An unset mark counts as not checked, so a false result does not tell "unchecked" from "never
    // set".
    bool Checked(platform::CommandId id) { return Query(id).checked.value_or(false); }

    // A picture with a dark square in the middle of a light one.
    QString WritePicture(const QString& name, const char* format) {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The temporary painter is destroyed at the end of this statement, so nothing is painting
        // on the image when it is saved. The square covers 32 × 24 of 64 × 48 pixels, a quarter of
        // the picture.
        QPainter(&image).fillRect(16, 12, 32, 24, Qt::black);
        const QString path = TempPath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    }

    std::optional<MaskSource> Mask() { return document_.ChosenShape().mask; }

    // The one message shown since the last call, or none when `expected` is empty.
    void ExpectMessage(const QString& expected) {
        // The count is tested before front() is called, since front() on an empty list is
        // undefined.
        if (expected.isEmpty()) EXPECT_TRUE(prompts_.messages.empty());
        else if (prompts_.messages.size() != 1) ADD_FAILURE() << prompts_.messages.size() << " messages";
        else EXPECT_EQ(prompts_.messages.front().text, expected);
        // Without this, a second call would find the earlier message as well and report two.
        prompts_.messages.clear();
    }
};

// Each item through its command: the choice, the mark and the stored name
// (the one halvek-cli's --shape takes); the next start reads it back.
TEST_F(ShapeMenuTest, EachShapeCommandStoresItsChoiceAndMovesTheMark) {
    struct Row {
        ShapeKind kind;
        const char* name;
    };
    // The rectangle comes last because it is the starting choice: by then the circle is chosen, so
    // its command has something to change.
    constexpr Row kRows[] = {
        {ShapeKind::Hex, "hex"}, {ShapeKind::Triangle, "triangle"}, {ShapeKind::Circle, "circle"}, {ShapeKind::Rect, "rect"}};
    EXPECT_EQ(document_.ChosenShape().kind, ShapeKind::Rect) << "nothing stored: the rectangle";
    EXPECT_TRUE(Checked(res::kIdMazeShapeFirst));
    for (const Row& row : kRows) {
        const platform::CommandId id = docview::ShapeCommand(row.kind);
        EXPECT_TRUE(Query(id).enabled);
        EXPECT_TRUE(Query(id).radio);
        EXPECT_TRUE(document_.OnCommand(id)) << row.name;
        EXPECT_EQ(document_.ChosenShape().kind, row.kind) << row.name;
        EXPECT_EQ(Stored(kShapeKey).toString(), QString::fromLatin1(row.name));
        // Walks the whole id range, so a mark left behind on the previous shape fails just as a
        // missing new one does.
        for (platform::CommandId other = res::kIdMazeShapeFirst; other <= res::kIdMazeShapeLast; ++other)
            EXPECT_EQ(Checked(other), other == id) << row.name << " " << other;
        EXPECT_EQ(docview::ReadShapeChoice(), row.kind);
    }
    // The range is closed at both ends: its last id is the circle, and the ids next to it on
    // either side belong to no shape.
    EXPECT_EQ(docview::ShapeOfCommand(res::kIdMazeShapeLast), ShapeKind::Circle);
    EXPECT_FALSE(docview::ShapeOfCommand(res::kIdMazeShapeLast + 1));
    EXPECT_FALSE(docview::ShapeOfCommand(res::kIdMazeShapeFirst - 1));
}

TEST_F(ShapeMenuTest, AStoredNameOfNoShapeReadsAsTheRectangle) {
    // The match is exact: "Hex" differs only in case, "hexagon" merely begins with a valid name,
    // and " circle" has a leading space.
    for (const char* stored : {"", "Hex", "hexagon", "六边形", " circle"}) {
        QSettings().setValue(QLatin1String(kShapeKey), QString::fromUtf8(stored));
        EXPECT_EQ(docview::ReadShapeChoice(), ShapeKind::Rect) << stored;
    }
}

// The picture is asked for, tried, stored, marked; the same item again turns
// the outline off without asking; a shape chosen meanwhile keeps it.
TEST_F(ShapeMenuTest, PictureOutlineIsAskedForStoredAndTurnedOffByItsItem) {
    // The second round relies on the first having ended with the outline off; were it still on,
    // the picture command would turn it off instead of asking.
    for (const char* format : {"PNG", "BMP"}) {
        const QString path = WritePicture(QStringLiteral("outline.") + QString::fromLatin1(format).toLower(), format);
        prompts_.openPaths = {path};
        EXPECT_TRUE(document_.OnCommand(res::kIdMazeMaskPicture));
        EXPECT_TRUE(prompts_.messages.empty()) << format;
        ASSERT_TRUE(Mask()) << format;
        EXPECT_EQ(Mask()->kind, MaskSource::Kind::Picture);
        EXPECT_EQ(QString::fromStdString(Mask()->value), path);
        EXPECT_EQ(Stored(kMaskFileKey).toString(), path);
        EXPECT_TRUE(Checked(res::kIdMazeMaskPicture));
        EXPECT_FALSE(Checked(res::kIdMazeMaskText));

        EXPECT_TRUE(document_.OnCommand(docview::ShapeCommand(ShapeKind::Hex)));
        ASSERT_TRUE(Mask()) << "the outline applies over the chosen shape's grid";
        EXPECT_EQ(docview::ReadMaskChoice()->value, path.toStdString());

        // Compared across this one command, so earlier questions do not matter.
        const int asked = prompts_.openQuestions;
        EXPECT_TRUE(document_.OnCommand(res::kIdMazeMaskPicture));
        EXPECT_EQ(prompts_.openQuestions, asked) << "turning it off asks nothing";
        EXPECT_FALSE(Mask());
        EXPECT_FALSE(Checked(res::kIdMazeMaskPicture));
        // The key has to be gone, not just emptied.
        EXPECT_FALSE(QSettings().contains(QLatin1String(kMaskFileKey)));
        EXPECT_FALSE(docview::ReadMaskChoice());
    }
}

// One outline at a time: the text replaces the picture and the picture the text.
TEST_F(ShapeMenuTest, TextOutlineReplacesThePictureAndTheOtherWayRound) {
    const QString path = WritePicture(QStringLiteral("outline.png"), "PNG");
    // One path for each picture command below, as both of them ask.
    prompts_.openPaths = {path, path};
    prompts_.textAnswers = {QStringLiteral("迷宫 Maze")};
    ASSERT_TRUE(document_.OnCommand(res::kIdMazeMaskPicture));
    ASSERT_TRUE(document_.OnCommand(res::kIdMazeMaskText));
    EXPECT_TRUE(prompts_.messages.empty());
    ASSERT_TRUE(Mask());
    EXPECT_EQ(Mask()->kind, MaskSource::Kind::Text);
    EXPECT_EQ(QString::fromStdString(Mask()->value), QStringLiteral("迷宫 Maze"));
    EXPECT_EQ(Stored(kMaskTextKey).toString(), QStringLiteral("迷宫 Maze"));
    EXPECT_FALSE(QSettings().contains(QLatin1String(kMaskFileKey)));
    EXPECT_TRUE(Checked(res::kIdMazeMaskText));
    EXPECT_FALSE(Checked(res::kIdMazeMaskPicture));

    // This asks for a file and does not switch the outline off, because the outline in force is
    // the text.
    ASSERT_TRUE(document_.OnCommand(res::kIdMazeMaskPicture));
    ASSERT_TRUE(Mask());
    EXPECT_EQ(Mask()->kind, MaskSource::Kind::Picture);
    EXPECT_FALSE(QSettings().contains(QLatin1String(kMaskTextKey)));
    const std::optional<MaskSource> read = docview::ReadMaskChoice();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, MaskSource::Kind::Picture);
}

// Cancel, or an answer that gives no outline, leaves the outline chosen
// before; only the bad answer gets a message, saying what is wrong.
TEST_F(ShapeMenuTest, CancelOrAnAnswerWithoutAnOutlineKeepsThePreviousOne) {
    const QString good = WritePicture(QStringLiteral("good.png"), "PNG");
    // The name ends in .png but the bytes are plain text, so it has to be refused for its content.
    QFile notPicture(TempPath(QStringLiteral("notes.png")));
    ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
    notPicture.write("no picture here");
    notPicture.close();
    // This one decodes without trouble but holds nothing dark, so it fails at a later step than
    // notes.png and with another message.
    QImage white(20, 20, QImage::Format_RGB32);
    white.fill(Qt::white);
    const QString blank = TempPath(QStringLiteral("blank.png"));
    ASSERT_TRUE(white.save(blank, "PNG"));
    prompts_.openPaths = {good};
    ASSERT_TRUE(document_.OnCommand(res::kIdMazeMaskPicture));

    struct Row {
        platform::CommandId command;
        QString answer;   // empty: cancel
        QString message;  // empty: none
    };
    const QString missing = TempPath(QStringLiteral("missing.png"));
    const Row rows[] = {
        {res::kIdMazeMaskText, QString(), QString()},
        {res::kIdMazeMaskText, QStringLiteral("a\tb"), res::texts::Text(res::texts::kMaskBadText)},
        {res::kIdMazeMaskText, QStringLiteral("   "), res::texts::Text(res::texts::kMaskNoInk)},
        {res::kIdMazeMaskText, QStringLiteral("\xF0\x9F\x90\xA7"), res::texts::Text(res::texts::kMaskMissingLetter)},
    };
    for (const Row& row : rows) {
        prompts_.textAnswers = {row.answer};
        // True means the command was handled, not that the choice changed: cancelled and refused
        // answers return it too.
        EXPECT_TRUE(document_.OnCommand(row.command));
        ExpectMessage(row.message);
        ASSERT_TRUE(Mask()) << row.answer.toStdString();
        EXPECT_EQ(QString::fromStdString(Mask()->value), good);
        EXPECT_EQ(Stored(kMaskFileKey).toString(), good);
        EXPECT_FALSE(QSettings().contains(QLatin1String(kMaskTextKey)));
    }

    // Now a text is chosen, and bad pictures leave it.
    prompts_.textAnswers = {QStringLiteral("Hi")};
    ASSERT_TRUE(document_.OnCommand(res::kIdMazeMaskText));
    const std::pair<QString, QString> pictures[] = {
        {QString(), QString()},
        {notPicture.fileName(), res::texts::Text(res::texts::kMaskNotAPicture).arg(notPicture.fileName())},
        {missing, res::texts::Text(res::texts::kMaskUnreadable).arg(missing)},
        {blank, res::texts::Text(res::texts::kMaskNoInk)},
    };
    for (const auto& [answer, message] : pictures) {
        prompts_.openPaths = {answer};
        EXPECT_TRUE(document_.OnCommand(res::kIdMazeMaskPicture));
        ExpectMessage(message);
        ASSERT_TRUE(Mask());
        // The text would be lost here if the command dropped it before trying the picture.
        EXPECT_EQ(Mask()->kind, MaskSource::Kind::Text) << answer.toStdString();
        EXPECT_EQ(Stored(kMaskTextKey).toString(), QStringLiteral("Hi"));
    }
}

TEST_F(ShapeMenuTest, WallWidthIsAskedForWithinItsRangeStoredAndKeptOnCancel) {
    EXPECT_EQ(document_.ChosenShape().wallWidth, 1) << "nothing stored: thin lines";
    EXPECT_TRUE(document_.ChosenShape().IsPlain());
    // The handler has to be registered before the command is sent, because the dialog opens and
    // closes inside OnCommand.
    const auto answer = [this](int width, bool ok) {
        gui_test::OnNextModal([width, ok](QWidget* dialog) {
            auto* wall = dynamic_cast<CWallWidthDlg*>(dialog);
            ASSERT_NE(wall, nullptr);
            EXPECT_EQ(wall->widthBox()->minimum(), 1);
            EXPECT_EQ(wall->widthBox()->maximum(), 1000);
            wall->widthBox()->setValue(width);
            ok ? wall->accept() : wall->reject();
        });
        EXPECT_TRUE(document_.OnCommand(res::kIdMazeWallWidth));
    };
    answer(7, true);
    EXPECT_EQ(document_.ChosenShape().wallWidth, 7);
    EXPECT_EQ(Stored(kWallWidthKey).toInt(), 7);
    // The shape is still the rectangle without an outline; the width alone makes it no longer
    // plain.
    EXPECT_FALSE(document_.ChosenShape().IsPlain());
    // 12 is within the range and is already in the box when the dialog is rejected, so only the
    // cancel keeps 7.
    answer(12, false);
    EXPECT_EQ(document_.ChosenShape().wallWidth, 7);
    EXPECT_EQ(Stored(kWallWidthKey).toInt(), 7);
    answer(5000, true);  // the box holds no more than its maximum
    EXPECT_EQ(document_.ChosenShape().wallWidth, 1000);
    EXPECT_EQ(docview::ReadWallWidth(), 1000);
}

TEST_F(ShapeMenuTest, StoredWallWidthsOutsideTheRangeReadAsThinLines) {
    // Stored values are not clamped as the spin box clamps typed ones: 1001 reads as 1, not as
    // 1000.
    for (const char* stored : {"0", "-3", "1001", "abc", "2.5", ""}) {
        QSettings().setValue(QLatin1String(kWallWidthKey), QString::fromLatin1(stored));
        EXPECT_EQ(docview::ReadWallWidth(), 1) << stored;
    }
    QSettings().setValue(QLatin1String(kWallWidthKey), 1000);
    EXPECT_EQ(docview::ReadWallWidth(), 1000);
}

} // namespace
