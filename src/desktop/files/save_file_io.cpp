#include "files/save_file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <string>

namespace cirrovane::desktop {

namespace {

QString path_of(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

SaveFileText read_save_file(std::string_view name, std::size_t most) {
    const QString path = path_of(name);
    const QFileInfo info(path);
    if (!info.exists()) return {FileProblem::NotFound, {}};
    // A folder or a pipe of that name is no save file, and reading a pipe could
    // block the window.
    if (!info.isFile()) return {FileProblem::NotAFile, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {FileProblem::Unreadable, {}};

    // Read at most one byte past the limit: enough to tell that the file is too
    // large without reading all of a huge one.
    std::string bytes;
    const std::size_t limit = most + 1;
    char buffer[4096];
    while (bytes.size() < limit) {
        const auto want = static_cast<qint64>(std::min(sizeof buffer, limit - bytes.size()));
        const qint64 got = file.read(buffer, want);
        if (got < 0) return {FileProblem::Unreadable, {}};
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    if (bytes.size() > most) return {FileProblem::TooLarge, {}};
    return {FileProblem::None, std::move(bytes)};
}

FileProblem write_save_file(std::string_view name, std::string_view bytes) {
    // The new bytes go to a file beside the old one, which they replace in one
    // step on commit; on any failure the old file is left as it was.
    QSaveFile file(path_of(name));
    if (!file.open(QIODevice::WriteOnly)) return FileProblem::WriteFailed;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        file.cancelWriting();
        return FileProblem::WriteFailed;
    }
    return file.commit() ? FileProblem::None : FileProblem::WriteFailed;
}

}  // namespace cirrovane::desktop
