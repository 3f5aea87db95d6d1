/*
 * Tests the file layer against real files: read_file with its size limit and the FileProblem it
 * reports, replace_file replacing a save all at once or not at all, QtHost naming the save folder
 * for messages, and PictureStore choosing each ship picture from the current folder, an installed
 * data folder or its built-in copies. The InFolder fixture makes a fresh temporary folder the
 * process's current folder for each test and restores the old one afterwards, since bare names
 * such as "save.txt" resolve against it. Tests that rely on file modes skip when run as root.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "files/atomic_file.h"
#include "files/bounded_read.h"
#include "files/picture_store.h"
#include "host/qt_host.h"
#include "hostile_pictures.h"

namespace cirrovane::desktop {
namespace {

// Each test runs in a folder of its own, which is the current folder the
// save file and the pictures are read from.
class InFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    // TearDown runs before dir_ is destroyed, so the temporary folder is no longer the current one
    // when it is removed.
    void TearDown() override { QDir::setCurrent(previous_); }

    // A failed open ends only this helper; gtest records the fatal failure, but the calling test
    // goes on.
    static void write(const char* name, const QByteArray& bytes) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const char* name) {
        QFile f(name);
        // A missing file reads as the marker text, which differs from any expected content, an
        // empty file included.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

  private:
    QTemporaryDir dir_;
    QString previous_;
};

// Reading and replacing the save, with the cases the game tells apart.
using SaveFile = InFolder;

TEST_F(SaveFile, ReadsWithinTheLimitAndTellsWhatWentWrong) {
    // The file is exactly 10 bytes, 3 + 4 + 3, so a limit of 10 reads it and 9 refuses it.
    write("ten.txt", "1\r\n22\r\n33\r");
    write("empty.txt", "");
    QDir().mkdir("folder.txt");
    // Reading a pipe would block the window until something writes to it.
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);

    struct Case {
        const char* name;
        std::size_t most;
        FileProblem problem;
        std::string bytes;
    } const cases[] = {
        {"ten.txt", 10, FileProblem::None, "1\r\n22\r\n33\r"},
        {"ten.txt", 9, FileProblem::TooLarge, ""},
        {"ten.txt", 0, FileProblem::TooLarge, ""},
        {"empty.txt", 0, FileProblem::None, ""},
        {"missing.txt", 100, FileProblem::NotFound, ""},
        {"folder.txt", 100, FileProblem::NotAFile, ""},
        {"pipe.txt", 100, FileProblem::NotAFile, ""},
    };
    // The limit is inclusive: an n-byte file reads at limit n and is too large at n - 1, and an
    // empty file reads even at limit 0. Failed reads give no bytes.
    for (const Case& c : cases) {
        const SaveFileText file = read_file(c.name, c.most);
        EXPECT_EQ(file.problem, c.problem) << c.name << " limit " << c.most;
        EXPECT_EQ(file.bytes, c.bytes) << c.name << " limit " << c.most;
    }
}

TEST_F(SaveFile, AFileThatCannotBeOpenedIsUnreadable) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    write("locked.txt", "1\r\n");
    // Mode 0 lets the owner neither read nor write the file, so opening it fails while the file
    // still exists.
    ASSERT_EQ(chmod("locked.txt", 0), 0);
    EXPECT_EQ(read_file("locked.txt", 100).problem, FileProblem::Unreadable);
}

TEST_F(SaveFile, WritingReplacesTheWholeFileOrNothing) {
    EXPECT_EQ(replace_file("save.txt", "1\r\n2\r\n"), FileProblem::None);
    EXPECT_EQ(read("save.txt"), "1\r\n2\r\n");
    // The second content is shorter than the first, so any bytes left over from the old file would
    // show in the read.
    EXPECT_EQ(replace_file("save.txt", "3\r\n"), FileProblem::None);
    EXPECT_EQ(read("save.txt"), "3\r\n") << "the old, longer file leaves nothing behind";

    QDir().mkdir("folder.txt");
    // A folder in the way or a missing parent folder makes the write fail, and the folder is left
    // as it was.
    EXPECT_EQ(replace_file("folder.txt", "1\r\n"), FileProblem::WriteFailed);
    EXPECT_TRUE(QFileInfo("folder.txt").isDir());
    EXPECT_EQ(replace_file("no/such/folder.txt", "1\r\n"), FileProblem::WriteFailed);
    // Listing only files shows that no partial or temporary file remains beside the save;
    // folder.txt, being a folder, is not listed.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"save.txt"})
        << "failed writes leave no temporary files";
}

// Run by CTest as an unprivileged user (root writes anywhere): a save into a
// folder the player may not write fails, and the last save is left whole.
TEST_F(SaveFile, AReadOnlyFolderFailsTheSaveAndKeepsTheOldFile) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes whatever the folder's mode";
    write("spdata.txt", "1\r\n");
    // Mode 0555 lets files in the folder be read but forbids creating, renaming or deleting
    // entries.
    ASSERT_EQ(chmod(".", 0555), 0);
    const FileProblem problem = replace_file("spdata.txt", "2\r\n");
    // The mode is restored right after the call, before any check, so the folder is writable again
    // when QTemporaryDir removes it.
    ASSERT_EQ(chmod(".", 0755), 0);
    EXPECT_EQ(problem, FileProblem::WriteFailed);
    EXPECT_EQ(read("spdata.txt"), "1\r\n");
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"spdata.txt"});
}

// Messages about the save name the folder it is kept in. A folder name that
// is not UTF-8 still reads: its stray bytes show as replacement characters.
TEST_F(SaveFile, ItsFolderIsNamedForMessagesWhateverItsEncoding) {
    QtHost host(nullptr);
    const std::string here = QDir::currentPath().toStdString();
    EXPECT_EQ(host.save_folder_name(), here);
    ASSERT_EQ(mkdir("\x83\x5a", 0700), 0);  // the first letter of "セーブ" in Shift-JIS
    // POSIX mkdir and chdir take the raw bytes, so Qt never converts the name on the way in;
    // TearDown still returns to the previous folder.
    ASSERT_EQ(chdir("\x83\x5a"), 0);
    EXPECT_EQ(host.save_folder_name(), here + "/\uFFFDZ");
}

using Pictures = InFolder;

QImage checker(QColor a, QColor b) {
    // A 16 by 16 checkerboard: pixels whose x + y is odd take a and the rest take b, so (0, 0) is
    // b and (1, 0) is a.
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? a : b);
    return image;
}

QImage image_of(PictureStore& store, Picture picture) {
    return store.pixmap(picture).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage own_copy(const char* file) {
    return QImage(QString(":/pictures/") + file).convertToFormat(QImage::Format_RGB32);
}

TEST_F(Pictures, AFileInTheFolderWinsAndTheGameFallsBackToItsOwnCopies) {
    const QImage mine = checker(Qt::red, Qt::yellow);
    ASSERT_TRUE(mine.save("ship3.bmp"));
    // Each file after the first is unusable in its own way: empty, not a picture, a valid header
    // cut short, or a folder with the file's name.
    write("ship4.bmp", "");
    write("ship5.bmp", "not a picture");
    QFile::copy(":/pictures/ship2.bmp", "ship2.bmp");
    // A file copied out of Qt resources is read-only, so the owner gets write permission before
    // the file can be truncated.
    QFile::setPermissions("ship2.bmp", QFile::ReadOwner | QFile::WriteOwner);
    QFile::resize("ship2.bmp", 60);  // a header with no pixels
    QDir().mkdir("ship6.bmp");

    PictureStore store;
    store.set_data_folder({});
    using Source = PictureStore::Source;
    struct Case {
        Picture picture;
        Source source;
    } const cases[] = {
        {Picture::Skiff, Source::CurrentFolder}, {Picture::Cutter, Source::BuiltIn},
        {Picture::Frigate, Source::BuiltIn},     {Picture::Cruiser, Source::BuiltIn},
        {Picture::Dreadnought, Source::BuiltIn},
    };
    for (const Case& c : cases) {
        // reload reports where the picture came from; each fallback must also match the built-in
        // copy pixel for pixel.
        EXPECT_EQ(store.reload(c.picture), c.source) << picture_file(c.picture);
        if (c.source == Source::BuiltIn) {
            EXPECT_EQ(image_of(store, c.picture), own_copy(picture_file(c.picture)))
                << picture_file(c.picture);
        }
    }
    EXPECT_EQ(image_of(store, Picture::Skiff), mine);
}

TEST_F(Pictures, AnInstalledGameFindsItsPicturesInItsDataFolder) {
    QDir().mkdir("data");
    const QImage installed = checker(Qt::green, Qt::black);
    ASSERT_TRUE(installed.save("data/ship4.bmp"));
    ASSERT_TRUE(checker(Qt::red, Qt::yellow).save("ship5.bmp"));
    ASSERT_TRUE(checker(Qt::blue, Qt::yellow).save("data/ship5.bmp"));
    PictureStore store;
    // QFile::encodeName gives the path as local 8-bit bytes, the form the store takes as a
    // std::string.
    store.set_data_folder(QFile::encodeName(QDir::current().filePath("data")).toStdString());

    using Source = PictureStore::Source;
    // The Frigate's file exists only in the data folder and the Cruiser's in both; the
    // Dreadnought's, in neither, falls back to the built-in copy.
    EXPECT_EQ(store.reload(Picture::Frigate), Source::DataFolder);
    EXPECT_EQ(image_of(store, Picture::Frigate), installed);
    EXPECT_EQ(store.reload(Picture::Cruiser), Source::CurrentFolder) << "the current folder wins";
    EXPECT_EQ(store.reload(Picture::Dreadnought), Source::BuiltIn);
}

// The size a picture's header claims is checked before it is decoded: a
// picture larger than the battle area could never be shown, and a few bytes
// can claim hundreds of megabytes of pixels.
TEST_F(Pictures, APictureLargerThanTheBattleAreaIsRefusedFromItsHeader) {
    // 400 by 200 is exactly the battle area and is accepted; one more pixel in either direction is
    // refused.
    ASSERT_TRUE(QImage(400, 200, QImage::Format_RGB32).save("ship2.bmp"));
    ASSERT_TRUE(QImage(401, 200, QImage::Format_RGB32).save("ship3.bmp"));
    ASSERT_TRUE(QImage(400, 201, QImage::Format_RGB32).save("ship4.bmp"));
    write("ship5.bmp", testing::claiming_bitmap(5792, 5792));
    write("ship6.bmp", testing::blank_png(5792, 5792));  // a PNG by another name

    PictureStore store;
    store.set_data_folder({});
    using Source = PictureStore::Source;
    struct Case {
        Picture picture;
        Source source;
        const char* claimed;  // in the line on stderr, if refused
    } const cases[] = {
        {Picture::Cutter, Source::CurrentFolder, nullptr},
        {Picture::Skiff, Source::BuiltIn, "401 x 200 pixels"},
        {Picture::Frigate, Source::BuiltIn, "400 x 201 pixels"},
        {Picture::Cruiser, Source::BuiltIn, "5792 x 5792 pixels"},
        {Picture::Dreadnought, Source::BuiltIn, "5792 x 5792 pixels"},
    };
    for (const Case& c : cases) {
        const std::string file = picture_file(c.picture);
        ::testing::internal::CaptureStderr();
        const Source source = store.reload(c.picture);
        // Reloading a refused picture a second time while stderr is captured must not repeat the
        // message: exactly one line is expected.
        store.reload(c.picture);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(source, c.source) << file;
        if (c.claimed == nullptr) {
            EXPECT_EQ(said, "") << file;
            continue;
        }
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // The message names the file, the folder it came from, the size its header claims and the
        // 400 by 200 limit.
        EXPECT_NE(said.find("no usable " + file + " (current folder: " + c.claimed +
                            ", larger than the 400 x 200 battle area"),
                  std::string::npos)
            << said;
    }
}

TEST_F(Pictures, AReplacedFileIsShownAfresh) {
    ASSERT_TRUE(checker(Qt::red, Qt::yellow).save("ship2.bmp"));
    PictureStore store;
    store.reload(Picture::Cutter);
    // The generation counter stays put when the same file is loaded again and moves when the
    // file's pixels change.
    const unsigned before = store.generation();
    store.reload(Picture::Cutter);
    EXPECT_EQ(store.generation(), before) << "the same picture again changes nothing";

    const QImage other = checker(Qt::blue, Qt::white);
    ASSERT_TRUE(other.save("ship2.bmp"));
    store.reload(Picture::Cutter);
    EXPECT_NE(store.generation(), before);
    EXPECT_EQ(image_of(store, Picture::Cutter), other);
}

TEST(BuiltInPictures, EveryPictureHasItsSize) {
    PictureStore store;
    struct Case {
        Picture picture;
        QSize size;
    } const cases[] = {
        {Picture::Player, {16, 16}},  {Picture::Enemy, {16, 16}},
        {Picture::Ghost, {16, 16}},   {Picture::Blast, {16, 16}},
        {Picture::Shell, {7, 7}},     {Picture::Cutter, {16, 16}},
        {Picture::Skiff, {16, 12}},   {Picture::Frigate, {24, 16}},
        {Picture::Cruiser, {32, 24}}, {Picture::Dreadnought, {48, 32}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.pixmap(c.picture).size(), c.size) << index_of(c.picture);
}

}  // namespace
}  // namespace cirrovane::desktop
