/*
 * Tests the desktop services and their pause schedule: pause deadlines, random draws, reading and
 * writing text files, loading pictures with fallbacks and size checks, message boxes, and how a
 * pause ends when the window closes or the application quits. The file tests share the InFolder
 * fixture, which moves the current directory into a fresh temporary folder for each test and moves
 * it back afterwards, so every relative file name lands in that folder. The message box test
 * answers each box with a zero-delay timer that only fires once the box's own modal loop is
 * running.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <string>

#include "hostile_pictures.h"
#include "platform/pause_schedule.h"
#include "platform/qt_services.h"

namespace cirrovane::platform {
namespace {

using namespace std::chrono_literals;

// One schedule is carried through all the steps, so their order matters: at 1055 ms, 15 ms late,
// the deadline is still 1040 + 20 = 1060; at 1150 ms it is still 1060 + 20 = 1080; only at 5000
// ms, far behind, does it restart from now as 5020.
TEST(PauseSchedule, KeepsAnAnimationOnItsDeadlines) {
    using T = PauseSchedule::Clock::time_point;
    const T t0{};
    struct Step {
        const char* what;
        T now;
        int ms;
        T expected;
    };
    PauseSchedule schedule;
    const Step steps[] = {
        {"first pause of a handler counts from now", t0 + 1000ms, 20, t0 + 1020ms},
        {"on time", t0 + 1020ms, 20, t0 + 1040ms},
        {"a frame 15 ms late is made up by the next", t0 + 1055ms, 20, t0 + 1060ms},
        {"behind within the limit still keeps the schedule", t0 + 1150ms, 20, t0 + 1080ms},
        {"far behind starts afresh", t0 + 5000ms, 20, t0 + 5020ms},
        {"never waits longer than asked", t0 + 5020ms, 60, t0 + 5080ms},
        {"a zero pause keeps the schedule", t0 + 5080ms, 0, t0 + 5080ms},
    };
    for (const Step& s : steps)
        EXPECT_EQ(schedule.next(s.now, s.ms), s.expected) << s.what;

    // After restart the old deadline of 5080 is forgotten, so the next pause counts from 5081 and
    // gives 5101, not 5080 + 20 = 5100.
    schedule.restart();
    EXPECT_EQ(schedule.next(t0 + 5081ms, 20), t0 + 5101ms) << "a new handler counts from now";
}

TEST(QtServicesRandom, DrawsEvenlyBelowOne) {
    QtServices services;
    // The seed comes from the clock, so the draws differ on every run; each draw is checked
    // against the bounds, and with 20000 draws the chance of missing either end's thousandth is
    // about 0.999^20000, near e^-20.
    services.seed_random_from_clock();
    float lowest = 1, highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const float r = services.random();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

// Each test runs in a folder of its own, which is the "current directory" the
// services read from and write to.
class InFolder : public ::testing::Test {
  protected:
    // Asserting here stops the test before the current directory changes if the temporary folder
    // could not be made.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
    }
    // TearDown runs before the members are destroyed, so the process has left the temporary folder
    // before QTemporaryDir removes it.
    void TearDown() override { QDir::setCurrent(previous_); }

    // The ASSERT inside this helper only returns from the helper, so the calling test goes on even
    // if the file could not be opened.
    static void write(const char* name, const QByteArray& bytes) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file reads as "<missing>", which differs from every expected text, the empty one
    // included.
    static QByteArray read(const char* name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QtServices services;

  private:
    QTemporaryDir dir_;
    QString previous_;
};

using TextFiles = InFolder;

// "1\r\n22\r\n33\r" is exactly 10 bytes, so a limit of 10 passes and 9 fails; the text comes back
// with its carriage returns unchanged, and an empty file passes even with a limit of 0.
TEST_F(TextFiles, ReadsWithinTheLimitAndTellsWhatWentWrong) {
    write("ten.txt", "1\r\n22\r\n33\r");
    write("empty.txt", "");
    // A folder with a file's name must be reported as NotAFile, like the pipe made next.
    QDir().mkdir("folder.txt");
    // Reading a pipe would block the window until something writes to it.
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);

    struct Case {
        const char* name;
        std::size_t max_bytes;
        FileError error;
        std::string text;
    } const cases[] = {
        {"ten.txt", 10, FileError::None, "1\r\n22\r\n33\r"},
        {"ten.txt", 9, FileError::TooLarge, ""},
        {"ten.txt", 0, FileError::TooLarge, ""},
        {"empty.txt", 0, FileError::None, ""},
        {"missing.txt", 100, FileError::NotFound, ""},
        {"folder.txt", 100, FileError::NotAFile, ""},
        {"pipe.txt", 100, FileError::NotAFile, ""},
    };
    for (const Case& c : cases) {
        const ReadResult r = services.read_text_file(c.name, c.max_bytes);
        EXPECT_EQ(r.error, c.error) << c.name << " limit " << c.max_bytes;
        EXPECT_EQ(r.text, c.text) << c.name << " limit " << c.max_bytes;
    }
}

// Messages name the folder that files are found in. A folder name that is not
// UTF-8 still reads: its stray bytes show as replacement characters.
TEST_F(TextFiles, NamesTheirFolderForMessagesWhateverItsEncoding) {
    const std::string here = QDir::currentPath().toStdString();
    EXPECT_EQ(services.file_folder_name(), here);
    // The expected name keeps the folder name's ASCII byte and turns the other byte into one
    // replacement character.
    ASSERT_EQ(mkdir("\x83\x5a", 0700), 0);  // the first letter of "セーブ" in Shift-JIS
    // chdir changes the current directory behind Qt's back; TearDown still restores the path it
    // saved.
    ASSERT_EQ(chdir("\x83\x5a"), 0);
    EXPECT_EQ(services.file_folder_name(), here + "/\uFFFDZ");
}

TEST_F(TextFiles, AFileThatCannotBeOpenedIsUnreadable) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
    write("locked.txt", "1\r\n");
    // With mode 0 the file exists but cannot be opened, so the error is Unreadable rather than
    // NotFound.
    ASSERT_EQ(chmod("locked.txt", 0), 0);
    EXPECT_EQ(services.read_text_file("locked.txt", 100).error, FileError::Unreadable);
}

TEST_F(TextFiles, WritingReplacesTheWholeFileOrNothing) {
    EXPECT_EQ(services.write_text_file("save.txt", "1\r\n2\r\n"), FileError::None);
    EXPECT_EQ(read("save.txt"), "1\r\n2\r\n");
    // The second text is shorter, so a write that did not truncate would leave the old tail
    // behind.
    EXPECT_EQ(services.write_text_file("save.txt", "3\r\n"), FileError::None);
    EXPECT_EQ(read("save.txt"), "3\r\n") << "the old, longer text leaves nothing behind";

    QDir().mkdir("folder.txt");
    EXPECT_EQ(services.write_text_file("folder.txt", "1\r\n"), FileError::WriteFailed);
    EXPECT_TRUE(QFileInfo("folder.txt").isDir());
    EXPECT_EQ(services.write_text_file("no/such/folder.txt", "1\r\n"), FileError::WriteFailed);
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"save.txt"})
        << "failed writes leave no temporary files";
}

// Run by CTest as an unprivileged user (root writes anywhere): a save into a
// folder the player may not write fails, and the last save is left whole.
TEST_F(TextFiles, ReadOnlyFolderFailsTheSaveAndKeepsTheOldFile) {
    // The folder's mode is restored before any check, so a failing expectation still leaves the
    // temporary folder writable for its removal.
    if (geteuid() == 0) GTEST_SKIP() << "root writes whatever the folder's mode";
    write("spdata.txt", "1\r\n");
    ASSERT_EQ(chmod(".", 0555), 0);
    const FileError error = services.write_text_file("spdata.txt", "2\r\n");
    ASSERT_EQ(chmod(".", 0755), 0);
    EXPECT_EQ(error, FileError::WriteFailed);
    EXPECT_EQ(read("spdata.txt"), "1\r\n");
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"spdata.txt"});
}

using Pictures = InFolder;

// Alternates two colours by the parity of x + y over 16 × 16 pixels, so a picture read back can be
// compared pixel for pixel with the one saved.
QImage checker(QColor a, QColor b) {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, (x + y) % 2 ? a : b);
    return image;
}

// Only a readable picture in the folder gives a "file:" key; an empty file, text, a header cut to
// 60 bytes and a folder each fall back to the built-in ":/pictures/" copy, and a name with no
// built-in copy gets the enemy picture; every key must still give a pixmap.
TEST_F(Pictures, AFileInTheFolderWinsAndTheGameFallsBackToItsOwnCopies) {
    const QImage own = checker(Qt::red, Qt::yellow);
    ASSERT_TRUE(own.save("ship3.bmp"));
    write("ship4.bmp", "");
    write("ship5.bmp", "not a picture");
    QFile::copy(":/pictures/ship2.bmp", "ship2.bmp");
    // The copy is given owner write permission so that resize can cut it down to its header.
    QFile::setPermissions("ship2.bmp", QFile::ReadOwner | QFile::WriteOwner);
    QFile::resize("ship2.bmp", 60);  // a header with no pixels
    QDir().mkdir("ship6.bmp");

    struct Case {
        const char* file;
        std::string key;
    } const cases[] = {
        {"ship3.bmp", "file:ship3.bmp"},       {"ship2.bmp", ":/pictures/ship2.bmp"},
        {"ship4.bmp", ":/pictures/ship4.bmp"}, {"ship5.bmp", ":/pictures/ship5.bmp"},
        {"ship6.bmp", ":/pictures/ship6.bmp"}, {"nothing.bmp", picture::kEnemy},
    };
    for (const Case& c : cases) {
        const std::string key = services.load_picture(c.file);
        EXPECT_EQ(key, c.key) << c.file;
        EXPECT_FALSE(services.pictures().pixmap(key).isNull()) << c.file;
    }
    EXPECT_EQ(services.pictures().pixmap("file:ship3.bmp").toImage(), own);
}

// ship4 exists only in the data folder and gets a "data:" key; ship5 exists in both places and the
// current folder's copy wins; ship6 exists in neither and falls back to the built-in copy.
TEST_F(Pictures, AnInstalledGameFindsItsPicturesInItsDataFolder) {
    QDir().mkdir("data");
    const QImage installed = checker(Qt::green, Qt::black);
    ASSERT_TRUE(installed.save("data/ship4.bmp"));
    ASSERT_TRUE(checker(Qt::red, Qt::yellow).save("ship5.bmp"));
    ASSERT_TRUE(checker(Qt::red, Qt::yellow).save("data/ship5.bmp"));
    services.pictures().set_data_folder(
        QFile::encodeName(QDir::current().filePath("data")).toStdString());

    EXPECT_EQ(services.load_picture("ship4.bmp"), "data:ship4.bmp");
    EXPECT_EQ(services.pictures().pixmap("data:ship4.bmp").toImage(), installed);
    EXPECT_EQ(services.load_picture("ship5.bmp"), "file:ship5.bmp") << "the current folder wins";
    EXPECT_EQ(services.load_picture("ship6.bmp"), ":/pictures/ship6.bmp");
}

// The size a picture's header claims is checked before it is decoded: a
// picture larger than the battle area could never be shown, and a few bytes
// can claim hundreds of megabytes of pixels.
TEST_F(Pictures, APictureLargerThanTheBattleAreaIsRefusedFromItsHeader) {
    // 400 × 200 is exactly the battle area and is accepted; one pixel more in either direction is
    // refused.
    ASSERT_TRUE(QImage(400, 200, QImage::Format_RGB32).save("ship2.bmp"));
    ASSERT_TRUE(QImage(401, 200, QImage::Format_RGB32).save("ship3.bmp"));
    ASSERT_TRUE(QImage(400, 201, QImage::Format_RGB32).save("ship4.bmp"));
    write("ship5.bmp", testing::claiming_bitmap(5792, 5792));
    write("ship6.bmp", testing::blank_png(5792, 5792));  // a PNG by another name

    struct Case {
        const char* file;
        std::string key;
        const char* claimed;  // in the line on stderr, if refused
    } const cases[] = {
        {"ship2.bmp", "file:ship2.bmp", nullptr},
        {"ship3.bmp", ":/pictures/ship3.bmp", "401 x 200 pixels"},
        {"ship4.bmp", ":/pictures/ship4.bmp", "400 x 201 pixels"},
        {"ship5.bmp", ":/pictures/ship5.bmp", "5792 x 5792 pixels"},
        {"ship6.bmp", ":/pictures/ship6.bmp", "5792 x 5792 pixels"},
    };
    for (const Case& c : cases) {
        ::testing::internal::CaptureStderr();
        const std::string key = services.load_picture(c.file);
        // Each file is loaded twice, yet only one line may appear on stderr, so a refusal is
        // reported once per file.
        services.load_picture(c.file);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(key, c.key) << c.file;
        if (c.claimed == nullptr) {
            EXPECT_EQ(said, "") << c.file;
            continue;
        }
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(std::string("no usable ") + c.file + " (current folder: " + c.claimed +
                            ", larger than the 400 x 200 battle area"),
                  std::string::npos)
            << said;
    }
}

TEST_F(Pictures, AReplacedFileIsShownAfresh) {
    ASSERT_TRUE(checker(Qt::red, Qt::yellow).save("ship2.bmp"));
    const std::string key = services.load_picture("ship2.bmp");
    // The generation counter lets the caller see whether any picture changed; reloading identical
    // content must leave it unchanged, while new content under the same key must change it.
    const unsigned before = services.pictures().generation();
    services.load_picture("ship2.bmp");
    EXPECT_EQ(services.pictures().generation(), before) << "the same picture again changes nothing";

    const QImage other = checker(Qt::blue, Qt::white);
    ASSERT_TRUE(other.save("ship2.bmp"));
    EXPECT_EQ(services.load_picture("ship2.bmp"), key);
    EXPECT_NE(services.pictures().generation(), before);
    EXPECT_EQ(services.pictures().pixmap(key).toImage(), other);
}

TEST(BuiltInPictures, KeysAndSizes) {
    QtServices services;
    struct Case {
        const char* key;
        QSize size;
    } const cases[] = {
        {picture::kPlayer, {16, 16}}, {picture::kEnemy, {16, 16}}, {picture::kGhost, {16, 16}},
        {picture::kBomb, {16, 16}},   {picture::kShell, {7, 7}},   {"builtin:unknown", {16, 16}},
    };
    // An unknown "builtin:" key still yields a 16 × 16 pixmap.
    for (const Case& c : cases)
        EXPECT_EQ(services.pictures().pixmap(c.key).size(), c.size) << c.key;
}

// Answers the next message box from inside its own event loop, after noting
// what it shows.
struct BoxAnswer {
    QMessageBox::StandardButton press;
    QString title, text;
    QStringList buttons;

    void arm() {
        // The zero-delay timer fires on the next pass of an event loop, which here is the modal
        // loop of the box that message_box opens; if the active modal widget is not a QMessageBox,
        // nothing is noted or pressed.
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            box->button(press)->click();
        });
    }
};

TEST(MessageBoxes, SpeakJapaneseAndReturnTheButtonPressed) {
    QtServices services;
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton press;
        MsgResult result;
        QStringList shown;
    } const cases[] = {
        {MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes, {"はい(&Y)", "いいえ(&N)"}},
        {MsgButtons::YesNo, QMessageBox::No, MsgResult::No, {"はい(&Y)", "いいえ(&N)"}},
        {MsgButtons::Ok, QMessageBox::Ok, MsgResult::Ok, {"OK"}},
    };
    for (const Case& c : cases) {
        // The answer must outlive the message_box call, because the timer's lambda writes into it
        // through this.
        BoxAnswer answer{c.press, {}, {}, {}};
        answer.arm();
        EXPECT_EQ(services.message_box("一行目\r\n二行目", "Save", c.buttons, MsgIcon::Question),
                  c.result);
        EXPECT_EQ(answer.title, "Save");
        // The box shows the text with "\r\n" turned into "\n".
        EXPECT_EQ(answer.text, "一行目\n二行目");
        QStringList shown = answer.buttons;
        // Both lists are sorted so that the comparison ignores the order of the buttons.
        shown.sort();
        QStringList expected = c.shown;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

TEST(Pausing, AfterCloseWindowThrowsAtOnce) {
    QtServices services;
    // A zero pause before closing returns normally; after close_window even a 60-second pause
    // throws at once, without waiting.
    services.pause(0);
    services.close_window();
    EXPECT_TRUE(services.closing());
    EXPECT_THROW(services.pause(60000), WindowClosing);
}

TEST(Pausing, TheApplicationQuittingEndsAPauseAndUnwindsTheHandler) {
    QtServices services;
    bool threw = false, finished = false;
    // Everything runs inside exec: the 10 ms quit timer fires during the 60-second pause, which
    // must then throw WindowClosing instead of returning, so finished stays false and exec
    // returns.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(10, qApp, &QCoreApplication::quit);
        try {
            services.pause(60000);
            finished = true;
        } catch (const WindowClosing&) {
            threw = true;
        }
    });
    QApplication::exec();
    EXPECT_TRUE(threw);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(services.closing());
}

}  // namespace
}  // namespace cirrovane::platform
