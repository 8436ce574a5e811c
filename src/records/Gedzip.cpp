#include "records/Gedzip.h"

#include <zip.h>

#include <sys/types.h>
#include <cerrno>
#include <cstring>

namespace tovel {

namespace {

constexpr const char* kEntryName = "gedcom.ged";

struct Stream {
    zip_t* archive;
    zip_file_t* entry;
};

ssize_t readStream(void* cookie, char* into, size_t size) {
    const zip_int64_t n = zip_fread(static_cast<Stream*>(cookie)->entry, into, size);
    if (n < 0) {
        // A damaged entry (a bad checksum, a cut archive) reads as a failing file.
        errno = EIO;
        return -1;
    }
    return static_cast<ssize_t>(n);
}

int closeStream(void* cookie) {
    auto* s = static_cast<Stream*>(cookie);
    zip_fclose(s->entry);
    zip_discard(s->archive);
    delete s;
    return 0;
}

std::string damaged(const std::string& name, const std::string& reason) {
    return name + " is a damaged archive (" + reason + ").";
}

std::string reasonOf(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

// Takes the archive over: it is discarded with the stream, or here on failure.
GedzipOpen openEntry(zip_t* archive, const std::string& name) {
    GedzipOpen out;
    const zip_int64_t index = zip_name_locate(archive, kEntryName, ZIP_FL_NOCASE);
    if (index < 0) {
        zip_discard(archive);
        out.error = name + " holds no gedcom.ged: it is not a GEDZIP file.";
        return out;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE))
        out.length = st.size > static_cast<zip_uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(st.size);
    zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (!entry) {
        out.error = damaged(name, zip_strerror(archive));
        zip_discard(archive);
        return out;
    }
    auto* stream = new Stream{archive, entry};
    cookie_io_functions_t io{};
    io.read = readStream;
    io.close = closeStream;
    out.file = fopencookie(stream, "rb", io);
    if (!out.file) {
        closeStream(stream);
        out.error = damaged(name, std::strerror(errno));
    }
    return out;
}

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
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive) {
        GedzipOpen out;
        out.error = damaged(path, reasonOf(code));
        return out;
    }
    return openEntry(archive, path);
}

GedzipOpen openGedzipBuffer(const void* data, size_t size) {
    GedzipOpen out;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(data, size, 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        if (source) zip_source_free(source);
        out.error = damaged("The archive", zip_error_strerror(&error));
        zip_error_fini(&error);
        return out;
    }
    zip_error_fini(&error);
    return openEntry(archive, "The archive");
}

}  // namespace tovel
