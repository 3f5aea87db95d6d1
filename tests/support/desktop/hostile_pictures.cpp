/*
 * Builds small files whose headers claim far larger pictures than their bytes hold, and writes
 * five of them under the ship picture names. claiming_bitmap writes a run-length bitmap field by
 * field, blank_png has Qt encode a real image, and icon_hiding_png wraps such a PNG in a one-entry
 * icon directory; write_all puts each file in the folder and throws if one cannot be written.
 */
#include "hostile_pictures.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <fstream>
#include <initializer_list>
#include <stdexcept>

namespace cirrovane::testing {

QByteArray claiming_bitmap(int width, int height, int bits) {
    // 62 bytes of headers, after which the pixels begin; the header records the remaining 120 - 62
    // = 58 bytes as pixel data.
    constexpr quint32 kHeaders = 14 + 40 + 2 * 4;  // file, info, two colours
    constexpr quint32 kSize = 120;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << kSize << quint16{0} << quint16{0} << kHeaders;
    // The compression field is 1 for run-length coding at 8 bits a pixel and 2 for 4 bits, as the
    // bitmap format defines them.
    out << quint32{40} << qint32(width) << qint32(height) << quint16{1} << quint16(bits)
        << quint32(bits == 8 ? 1 : 2) << (kSize - kHeaders) << qint32{2835} << qint32{2835}
        << quint32{2} << quint32{0};
    out << quint32{0x00000000} << quint32{0x00ffffff};
    // Empty lines, then the end of the picture.
    while (bytes.size() < static_cast<qsizetype>(kSize) - 2)
        out << quint8{0} << quint8{0};
    // From 62 bytes, 28 zero pairs bring the file to 118, and this end-of-picture pair brings it
    // to exactly 120.
    out << quint8{0} << quint8{1};
    return bytes;
}

QByteArray blank_png(int width, int height, bool colour) {
    QImage image(width, height, colour ? QImage::Format_RGB32 : QImage::Format_Mono);
    if (colour) {
        image.fill(Qt::white);
    } else {
        image.setColor(0, qRgb(255, 255, 255));
        image.setColor(1, qRgb(0, 0, 0));
        // Index 0 is white, so filling with it leaves every pixel blank.
        image.fill(0);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray icon_hiding_png(int width, int height) {
    const QByteArray png = blank_png(width, height, true);
    constexpr quint32 kDirectory = 6 + 16;  // the header and one entry
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16{0} << quint16{1} << quint16{1};  // an icon of one picture
    out << quint8{16} << quint8{16} << quint8{0} << quint8{0} << quint16{1} << quint16{32}
        << quint32(png.size()) << kDirectory;
    out.writeRawData(png.constData(), static_cast<int>(png.size()));
    return bytes;
}

namespace {

struct Named {
    const char* name;
    QByteArray bytes;
};

void write_all(const std::string& folder, std::initializer_list<Named> pictures) {
    for (const Named& p : pictures) {
        const std::string path = folder + "/" + p.name;
        std::ofstream file(path, std::ios::binary);
        file.write(p.bytes.constData(), p.bytes.size());
        // A file that could not be opened leaves the stream failed, so the flush reports that too,
        // and the exception names the path.
        if (!file.flush()) throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

void write_hostile_pictures(const std::string& folder) {
    write_all(folder, {
                          {"ship2.bmp", claiming_bitmap(5792, 5792)},
                          {"ship3.bmp", blank_png(5792, 5792)},
                          {"ship4.bmp", claiming_bitmap(5792, 5792, 4)},
                          {"ship5.bmp", claiming_bitmap(8000, 4000)},
                          {"ship6.bmp", blank_png(4000, 8000)},
                      });
}

void write_lying_icons(const std::string& folder) {
    const QByteArray icon = icon_hiding_png(5600, 5600);
    write_all(folder, {{"ship2.bmp", icon},
                       {"ship3.bmp", icon},
                       {"ship4.bmp", icon},
                       {"ship5.bmp", icon},
                       {"ship6.bmp", icon}});
}

}  // namespace cirrovane::testing
