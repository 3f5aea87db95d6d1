// A stand-in X server that answers one client only, as a display does that
// goes away just after the program's own check has reached it: the first
// connection gets a server's setup reply and is kept, and every later one is
// refused ("refuse": accepted and closed unanswered) or finds no server at all
// ("vanish": nothing listens any more).
//
// It takes the first free display number from 200 on, on Linux's abstract
// socket, which libxcb tries first and which leaves no file behind; prints
// the number once it listens, then a line for each client that comes:
// "answered", and for a later one whether the first was still connected; and
// ends when killed, or after a minute.
//
// Usage: x11_one_connection refuse|vanish
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The X protocol's connection setup: the client's request, then the server's
// reply in the byte order the client asked for.
class Reply {
  public:
    explicit Reply(bool big_endian) : big_(big_endian) {}
    void byte(std::uint8_t b) { bytes_.push_back(b); }
    void card16(std::uint16_t v) {
        for (int i = 0; i < 2; ++i)
            byte(static_cast<std::uint8_t>(v >> (big_ ? 8 - 8 * i : 8 * i)));
    }
    void card32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            byte(static_cast<std::uint8_t>(v >> (big_ ? 24 - 8 * i : 8 * i)));
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  private:
    bool big_;
    std::vector<std::uint8_t> bytes_;
};

bool read_exactly(int fd, std::uint8_t* to, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::read(fd, to, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        to += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

std::size_t padded(std::size_t n) { return (n + 3) / 4 * 4; }

// Reads the client's setup request and answers that it succeeded, with one
// screen and nothing else: all that a client needs to count as connected.
bool answer(int client) {
    std::uint8_t request[12];
    if (!read_exactly(client, request, sizeof request)) return false;
    const bool big = request[0] == 'B';
    const auto card16 = [big](const std::uint8_t* p) {
        return static_cast<std::size_t>(big ? p[0] << 8 | p[1] : p[1] << 8 | p[0]);
    };
    std::vector<std::uint8_t> authorisation(padded(card16(request + 6)) +
                                            padded(card16(request + 8)));
    if (!read_exactly(client, authorisation.data(), authorisation.size())) return false;

    Reply reply(big);
    reply.byte(1);  // success
    reply.byte(0);
    reply.card16(11);  // protocol 11.0
    reply.card16(0);
    reply.card16((32 + 40) / 4);  // what follows, in four-byte units
    reply.card32(0);              // release
    reply.card32(0x00200000);     // resource ids: base and mask
    reply.card32(0x001fffff);
    reply.card32(0);      // motion buffer
    reply.card16(0);      // vendor's name: none
    reply.card16(65535);  // longest request
    reply.byte(1);        // one screen
    reply.byte(0);        // no pixmap formats
    reply.byte(0);        // image byte order, bitmap bit order
    reply.byte(0);
    reply.byte(32);  // scanline unit and pad
    reply.byte(32);
    reply.byte(8);  // keycodes
    reply.byte(255);
    reply.card32(0);
    // The screen: 640×480 with a root window, and no depths listed.
    reply.card32(0x100);  // root
    reply.card32(0x20);   // default colormap
    reply.card32(0xffffff);
    reply.card32(0);
    reply.card32(0);  // input masks
    reply.card16(640);
    reply.card16(480);
    reply.card16(169);
    reply.card16(127);
    reply.card16(1);  // installed maps
    reply.card16(1);
    reply.card32(0x21);  // root visual
    reply.byte(0);       // backing stores, save unders
    reply.byte(0);
    reply.byte(24);  // root depth
    reply.byte(0);   // depths
    const std::vector<std::uint8_t>& bytes = reply.bytes();
    return ::write(client, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

// Whether a client is still connected: it sends nothing after its setup, so
// anything to read is its leaving.
bool still_there(int client) {
    pollfd left{client, POLLIN, 0};
    if (::poll(&left, 1, 0) <= 0) return true;
    std::uint8_t b = 0;
    return ::recv(client, &b, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 2 ? argv[1] : "";
    if (mode != "refuse" && mode != "vanish") {
        std::fprintf(stderr, "usage: %s refuse|vanish\n", argv[0]);
        return 2;
    }
    int listening = -1;
    int display = 200;
    for (; display < 1000; ++display) {
        listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listening < 0) return 1;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(display);
        std::memcpy(address.sun_path + 1, name.data(), name.size());  // abstract: a 0 first
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
            ::listen(listening, 8) == 0)
            break;
        ::close(listening);
        listening = -1;
    }
    if (listening < 0) {
        std::fprintf(stderr, "no free display number\n");
        return 1;
    }
    std::printf("%d\n", display);
    std::fflush(stdout);

    int first = -1;  // the client answered, kept open until the end
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < end) {
        if (listening < 0) {
            ::sleep(1);
            continue;
        }
        pollfd waiting{listening, POLLIN, 0};
        if (::poll(&waiting, 1, 1000) <= 0) continue;
        const int client = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        if (first >= 0) {
            ::close(client);
            std::printf(still_there(first) ? "refused while the first is connected\n"
                                           : "refused after the first left\n");
            std::fflush(stdout);
            continue;
        }
        if (!answer(client)) {
            ::close(client);
            continue;
        }
        first = client;
        std::printf("answered\n");
        std::fflush(stdout);
        if (mode == "vanish") {
            ::close(listening);
            listening = -1;
        }
    }
    return 0;
}
