// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Gedzip.h"

#include <unzip.h>

#include <sys/types.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tovel {

namespace {

constexpr const char* kEntryName = "gedcom.ged";
constexpr int kIgnoreCase = 2;

// An archive held in memory, read through the library's file functions.
struct Memory {
    const unsigned char* data;
    uint64_t size;
    uint64_t pos = 0;
};

voidpf ZCALLBACK memOpen(voidpf opaque, const void*, int) { return opaque; }
uLong ZCALLBACK memRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* m = static_cast<Memory*>(stream);
    const uint64_t n = std::min<uint64_t>(size, m->size - m->pos);
    std::memcpy(buf, m->data + m->pos, n);
    m->pos += n;
    return static_cast<uLong>(n);
}
uLong ZCALLBACK memWrite(voidpf, voidpf, const void*, uLong) { return 0; }
ZPOS64_T ZCALLBACK memTell(voidpf, voidpf stream) { return static_cast<Memory*>(stream)->pos; }
long ZCALLBACK memSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* m = static_cast<Memory*>(stream);
    uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET ? 0 : origin == ZLIB_FILEFUNC_SEEK_CUR ? m->pos : m->size;
    if (offset > m->size - std::min(base, m->size) || base > m->size) return -1;
    m->pos = base + offset;
    return 0;
}
int ZCALLBACK memClose(voidpf, voidpf) { return 0; }
int ZCALLBACK memError(voidpf, voidpf) { return 0; }

struct Stream {
    unzFile archive;
    Memory* memory;  // null for an archive on disk
};

ssize_t readStream(void* cookie, char* into, size_t size) {
    const unsigned chunk = static_cast<unsigned>(std::min<size_t>(size, 1u << 30));
    const int n = unzReadCurrentFile(static_cast<Stream*>(cookie)->archive, into, chunk);
    if (n < 0) {
        // A damaged entry (a cut archive, bad compressed data) reads as a
        // failing file.
        errno = EIO;
        return -1;
    }
    return n;
}

int closeStream(void* cookie) {
    auto* s = static_cast<Stream*>(cookie);
    unzCloseCurrentFile(s->archive);
    unzClose(s->archive);
    delete s->memory;
    delete s;
    return 0;
}

// Takes the archive over: it is closed with the stream, or here on failure.
GedzipOpen openEntry(unzFile archive, Memory* memory, const std::string& name) {
    GedzipOpen out;
    auto fail = [&](std::string text) {
        unzClose(archive);
        delete memory;
        out.error = std::move(text);
        return out;
    };
    if (unzLocateFile(archive, kEntryName, kIgnoreCase) != UNZ_OK)
        return fail(name + " holds no gedcom.ged: it is not a GEDZIP file.");
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return fail(name + " is a damaged archive.");
    if (info.flag & 1) return fail(name + " holds its gedcom.ged encrypted, which cannot be read.");
    if (unzOpenCurrentFile(archive) != UNZ_OK) return fail(name + " is a damaged archive.");
    out.length = info.uncompressed_size > static_cast<ZPOS64_T>(INT64_MAX)
                     ? INT64_MAX
                     : static_cast<int64_t>(info.uncompressed_size);
    auto* stream = new Stream{archive, memory};
    cookie_io_functions_t io{};
    io.read = readStream;
    io.close = closeStream;
    out.file = fopencookie(stream, "rb", io);
    if (!out.file) {
        closeStream(stream);
        out.error = name + " cannot be read: " + std::strerror(errno) + ".";
    }
    return out;
}

std::string notAnArchive(const std::string& name) { return name + " is not a readable zip archive."; }

}  // namespace

bool hasZipSignature(const void* data, size_t size) {
    const auto* b = static_cast<const unsigned char*>(data);
    // A local file header, or the end record of an empty archive.
    return size >= 4 && b[0] == 'P' && b[1] == 'K' && ((b[2] == 3 && b[3] == 4) || (b[2] == 5 && b[3] == 6));
}

bool isGedzip(const std::string& path, std::FILE* file) {
    if (path.size() >= 4) {
        std::string ending = path.substr(path.size() - 4);
        for (char& c : ending) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (ending == ".gdz") return true;
    }
    unsigned char head[4];
    const size_t n = std::fread(head, 1, sizeof head, file);
    std::rewind(file);
    return hasZipSignature(head, n);
}

GedzipOpen openGedzip(const std::string& path) {
    unzFile archive = unzOpen64(path.c_str());
    if (!archive) {
        GedzipOpen out;
        out.error = notAnArchive(path);
        return out;
    }
    return openEntry(archive, nullptr, path);
}

GedzipOpen openGedzipBuffer(const void* data, size_t size) {
    auto* memory = new Memory{static_cast<const unsigned char*>(data), size};
    zlib_filefunc64_def io{};
    io.zopen64_file = memOpen;
    io.zread_file = memRead;
    io.zwrite_file = memWrite;
    io.ztell64_file = memTell;
    io.zseek64_file = memSeek;
    io.zclose_file = memClose;
    io.zerror_file = memError;
    io.opaque = memory;
    unzFile archive = unzOpen2_64("memory", &io);
    if (!archive) {
        delete memory;
        GedzipOpen out;
        out.error = notAnArchive("The archive");
        return out;
    }
    return openEntry(archive, memory, "The archive");
}

}  // namespace tovel
