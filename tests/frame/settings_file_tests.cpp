/*
 * Checks what happens when something unfit stands where the settings file should be: a FIFO, or a
 * file far above the size limit, with a regular file as contrast. The parameterized test places
 * one such file, starts and stops the application through the fixture, and compares the look,
 * standard error and the file before and after. The second test asks platform::SettingsFileProblem
 * directly, without an application, and pins down the limit and the wording.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <sys/stat.h>

#include "platform/framework/settings_file_guard.h"
#include "tests/app/app_fixture.h"

namespace {

constexpr const char* kOrganization = "应用程序向导生成的本地应用程序";

// What stands where a settings file should be.
enum class Kind { Regular, Fifo, Huge };

struct SettingsFileCase {
    const char* name;
    Kind kind;
    bool organizationWide;  // the organization's file rather than the application's
};

void PrintTo(const SettingsFileCase& row, std::ostream* out) { *out << row.name; }

class SettingsFileTest : public app_test::AppTest, public ::testing::WithParamInterface<SettingsFileCase> {
protected:
    QString SettingsPath(bool organizationWide) const {
        // Follows the QSettings layout on Unix: with XDG_CONFIG_HOME=/tmp/x the application's file
        // is /tmp/x/ORG/Halvek.conf, while the organization's is /tmp/x/ORG.conf, beside that
        // folder.
        const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QLatin1Char('/') + QString::fromUtf8(kOrganization);
        return organizationWide ? folder + QLatin1String(".conf") : folder + QLatin1String("/Halvek.conf");
    }

    // Places a file of `kind` at `path` that would choose look 215.
    static void Place(const QString& path, Kind kind) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        if (kind == Kind::Fifo) {
            // Nobody opens the other end, so a plain blocking open for reading would wait forever
            // instead of failing.
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            return;
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Workspace]\nApplicationLook=215\n");
        if (kind == Kind::Huge) {
            // Grows the file to 67108864 bytes, zeros after the valid section. The entry for 215
            // stays in place, so the look tells whether the file was read despite its size.
            ASSERT_TRUE(file.resize(64 << 20));
        }
    }

    static QByteArray Fingerprint(const QString& path) {
        const QFileInfo info(path);
        // A FIFO must not be opened here either, or the test itself would hang. It yields the text
        // "1other" instead of a hash; a missing path yields "0other".
        if (!info.isFile()) return QByteArray::number(info.exists()) + (info.isFile() ? "file" : "other");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData(&file);
        return hash.result();
    }
};

// A FIFO or a huge file where the settings should be: the window starts at
// once with its defaults, says so once on standard error and leaves what is
// there as it was, also when it ends. A regular file is read as always.
TEST_P(SettingsFileTest, OnlyARegularFileOfSaneSizeIsRead) {
    const SettingsFileCase& row = GetParam();
    const QString path = SettingsPath(row.organizationWide);
    Place(path, row.kind);
    // An ASSERT inside Place returns from Place alone, so the test has to stop itself here.
    if (HasFatalFailure()) return;
    const QByteArray before = Fingerprint(path);

    testing::internal::CaptureStderr();
    ASSERT_TRUE(Start());
    const std::string said = testing::internal::GetCapturedStderr();
    const bool unfit = row.kind != Kind::Regular;
    EXPECT_EQ(app().m_nApplicationLook, unfit ? 214u : 215u);
    const std::string notice = "settings file " + QFile::encodeName(path).toStdString();
    const auto first = said.find(notice);
    EXPECT_EQ(first != std::string::npos, unfit) << said;
    if (first != std::string::npos) {
        EXPECT_EQ(said.find("settings file", first + 1), std::string::npos) << said;
    }

    // 216 is neither the default 214 nor the stored 215, so the application ends with a changed
    // look, and saving it over the unfit file would show below.
    frame().OnApplicationLook(216);
    Stop();
    if (unfit) {
        EXPECT_EQ(Fingerprint(path), before);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(S_ISFIFO(status.st_mode), row.kind == Kind::Fifo);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsFileTest,
                         ::testing::Values(SettingsFileCase{"Regular", Kind::Regular, false},
                                           SettingsFileCase{"Fifo", Kind::Fifo, false},
                                           SettingsFileCase{"OrganizationFifo", Kind::Fifo, true},
                                           SettingsFileCase{"Huge", Kind::Huge, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file of exactly the limit passes and one byte more is refused; a missing file counts as no
// problem. The FIFO has no writer, so a blocking open for reading would never return.
TEST(SettingsFileProblem, NamesWhatIsWrongWithoutOpeningTheFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile limit(folder.filePath(QStringLiteral("limit")));
    ASSERT_TRUE(limit.open(QIODevice::WriteOnly) && limit.resize(platform::kMaxSettingsFileBytes));
    QFile over(folder.filePath(QStringLiteral("over")));
    ASSERT_TRUE(over.open(QIODevice::WriteOnly) && over.resize(platform::kMaxSettingsFileBytes + 1));

    EXPECT_EQ(platform::SettingsFileProblem(folder.filePath(QStringLiteral("missing"))), QString());
    EXPECT_EQ(platform::SettingsFileProblem(limit.fileName()), QString());
    EXPECT_EQ(platform::SettingsFileProblem(over.fileName()), QStringLiteral("is larger than 1 MiB"));
    EXPECT_EQ(platform::SettingsFileProblem(fifo), QStringLiteral("is not a regular file"));
    EXPECT_EQ(platform::SettingsFileProblem(folder.path()), QStringLiteral("is not a regular file"));
}

} // namespace
