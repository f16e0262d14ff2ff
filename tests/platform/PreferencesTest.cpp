/*
 * Checks that preferences survive in a private file and that a damaged file does no lasting harm.
 * A new Preferences object on the same path plays the part of a restarted program.
 */
#include "platform/Preferences.h"
#include "platform/Files.h"
#include "support/Testing.h"

#include <QTemporaryDir>

#include <filesystem>

TEST(Preferences, OutliveTheProcessInAFileThatOnlyItsOwnerReads)
{
    const QTemporaryDir folder;
    // The folder "new" does not exist yet, so the first set() has to create it.
    const QString path = folder.filePath("new/preferences.json");
    Preferences(path).set("Mytoken", "abc");
    // Opens the file to others on purpose; the next writes must bring it back to 0600.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther);
    Preferences(path).set("Audio", 1);
    Preferences(path).set("music", "");

    Preferences stored(path);
    EXPECT_EQ(stored.text("Mytoken"), "abc");
    EXPECT_EQ(stored.integer("Audio"), 1);
    EXPECT_TRUE(stored.contains("music"));
    EXPECT_EQ(int(std::filesystem::status(path.toStdString()).permissions()), 0600);

    stored.clear();
    EXPECT_FALSE(readFile(path).contains("abc"));
}

TEST(Preferences, ADamagedFileCountsAsEmptyAndIsReplaced)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("preferences.json");
    // The cut-off text does contain Myid, but a file that does not parse as a whole object yields
    // nothing.
    for (const QByteArray damage : {"", R"({"Myid":"7","Mytok)", R"(["Myid"])", "\xff\xfe"}) {
        writePrivateFile(path, damage);
        EXPECT_FALSE(Preferences(path).contains("Myid"));
        Preferences(path).set("Myid", "8");
        EXPECT_EQ(Preferences(path).text("Myid"), "8");
    }
}
