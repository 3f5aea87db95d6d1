#include "files/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>
#include <cerrno>
#include <cstring>

namespace cirrovane::desktop {

namespace {

std::string claimed(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels";
}

// The most any decoder may allocate for one picture, in the reader's whole
// megabytes: the battle area's size at four bytes a pixel fits in one. A
// header can lie (an icon's directory names one size and holds a picture of
// another), so the decoding itself is bounded, whatever the format.
constexpr int kMostDecodedMegabytes = 1;
static_assert(kBattleWidth * kBattleHeight * 4 <= kMostDecodedMegabytes * 1024 * 1024);

QLoggingCategory::CategoryFilter g_usual_filter = nullptr;

// The reader would warn of each refused picture at every fleet; the game says
// it once, in its own words.
void without_reader_warnings(QLoggingCategory* category) {
    if (g_usual_filter != nullptr) g_usual_filter(category);
    if (std::strcmp(category->categoryName(), "qt.gui.imageio") == 0)
        category->setEnabled(QtWarningMsg, false);
}

// The reader's limit and its warnings are the whole program's; they are set
// for one picture and put back.
class DecodingLimit {
  public:
    DecodingLimit() : before_(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(kMostDecodedMegabytes);
        g_usual_filter = QLoggingCategory::installFilter(without_reader_warnings);
    }
    DecodingLimit(const DecodingLimit&) = delete;
    DecodingLimit& operator=(const DecodingLimit&) = delete;
    ~DecodingLimit() {
        QLoggingCategory::installFilter(g_usual_filter);
        QImageReader::setAllocationLimit(before_);
    }

  private:
    int before_;
};

}  // namespace

PictureFile read_picture_file(const std::string& path) {
    // Links are followed, as for any picture; only a plain file is opened, so
    // that a pipe or a device of that name is neither read nor blocked on.
    struct stat seen {};
    if (::stat(path.c_str(), &seen) != 0)
        return {{}, errno == ENOENT || errno == ENOTDIR ? "missing" : "unreadable"};
    if (!S_ISREG(seen.st_mode)) return {{}, "not a file"};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {{}, "unreadable"};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {{}, "unreadable"};
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) return {{}, "not a file"};
    if (opened.st_size == 0) return {{}, "empty"};

    // The reader knows the format from the content alone: the device has no
    // name, so a PNG called .bmp is read, and checked, as the PNG it is.
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (!size.isValid()) return {{}, "no picture size in its header"};
    if (size.width() > kBattleWidth || size.height() > kBattleHeight) {
        return {{},
                claimed(size) + ", larger than the " + std::to_string(kBattleWidth) + " x " +
                    std::to_string(kBattleHeight) + " battle area"};
    }
    QImage image;
    {
        const DecodingLimit limit;
        image = reader.read();
    }
    if (image.isNull()) return {{}, "cannot be decoded (broken, or larger than the battle area)"};
    // A decoder that found more than its header said is not trusted either.
    if (image.width() > kBattleWidth || image.height() > kBattleHeight)
        return {{}, claimed(image.size()) + ", larger than its header said"};
    return {std::move(image), {}};
}

}  // namespace cirrovane::desktop
