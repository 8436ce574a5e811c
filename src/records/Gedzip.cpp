// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Gedzip.h"

#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/types.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tovel {

namespace {

constexpr const char* kEntryName = "gedcom.ged";

struct ArchiveCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// The methods a zip writer may use, for a message that says which one an
// archive holds when it cannot be read here.
const char* methodName(int32_t method) {
    switch (method) {
        case 1: return "shrink";
        case 2:
        case 3:
        case 4:
        case 5: return "reduce";
        case 6: return "implode";
        case 9: return "deflate64";
        case 10: return "PKWARE DCL implode";
        case 12: return "bzip2";
        case 14: return "LZMA";
        case 18: return "IBM TERSE";
        case 19: return "IBM LZ77";
        case 93: return "Zstandard";
        case 94: return "MP3";
        case 95: return "xz";
        case 96: return "JPEG";
        case 97: return "WavPack";
        case 98: return "PPMd";
        default: return "unknown";
    }
}

// All the memory there is, swap included: a gedcom.ged that unpacks to more
// could not be held as records whatever the reader did.
uint64_t machineMemory() {
    struct sysinfo s {};
    if (::sysinfo(&s) != 0) return UINT64_MAX;
    return (static_cast<uint64_t>(s.totalram) + s.totalswap) * std::max<uint64_t>(s.mem_unit, 1);
}

// What stopped a read of gedcom.ged, said to the user.
std::string readFaultText(const std::string& name, zip_error_t* error) {
    const std::string damaged = name + ": the archive's gedcom.ged is damaged";
    switch (zip_error_code_zip(error)) {
        case ZIP_ER_CRC: return damaged + " (CRC mismatch).";
        case ZIP_ER_ZLIB:
        case ZIP_ER_INCONS:
        case ZIP_ER_EOF: return damaged + " (its compressed data is invalid).";
        case ZIP_ER_READ:
        case ZIP_ER_SEEK: return name + " cannot be read: " + std::strerror(zip_error_code_system(error)) + ".";
        case ZIP_ER_MEMORY: return name + ": there is not enough memory to unpack its gedcom.ged.";
        default: return damaged + " (" + zip_error_strerror(error) + ").";
    }
}

struct Stream {
    Archive archive;
    zip_file_t* entry;
    std::string name;
    std::shared_ptr<std::string> fault;
};

ssize_t readStream(void* cookie, char* into, size_t size) {
    auto* s = static_cast<Stream*>(cookie);
    const zip_int64_t n = zip_fread(s->entry, into, std::min<size_t>(size, size_t{1} << 30));
    if (n < 0) {
        // The checksum is compared once the entry has been read to its end,
        // so this may come after every byte was given.
        if (s->fault->empty()) *s->fault = readFaultText(s->name, zip_file_get_error(s->entry));
        errno = EIO;
        return -1;
    }
    return static_cast<ssize_t>(n);
}

int closeStream(void* cookie) {
    auto* s = static_cast<Stream*>(cookie);
    zip_fclose(s->entry);
    delete s;
    return 0;
}

std::string openFailureText(const std::string& name, zip_error_t* error) {
    switch (zip_error_code_zip(error)) {
        case ZIP_ER_NOZIP: return name + " is not a readable zip archive.";
        case ZIP_ER_MULTIDISK: return name + " is one part of a split archive, which cannot be read.";
        case ZIP_ER_MEMORY: return name + ": there is not enough memory to read the archive.";
        case ZIP_ER_OPEN:
        case ZIP_ER_READ:
        case ZIP_ER_SEEK: return name + " cannot be read: " + std::strerror(zip_error_code_system(error)) + ".";
        default: return name + " is a damaged archive.";
    }
}

// What an entry is as the archive's writer recorded it: a symbolic link's
// data is the path it points to and a folder has none, so neither is read as
// a file's bytes.
enum class EntryType { File, Link, Folder };

EntryType entryType(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return EntryType::File;
    // MS-DOS keeps the folder bit in the low byte, which Unix writers set as well.
    constexpr zip_uint32_t kDosFolder = 0x10;
    if (system == ZIP_OPSYS_UNIX) {
        const mode_t type = (attributes >> 16) & S_IFMT;
        if (type == S_IFLNK) return EntryType::Link;
        if (type == S_IFDIR) return EntryType::Folder;
    }
    if ((system == ZIP_OPSYS_DOS || system == ZIP_OPSYS_UNIX) && (attributes & kDosFolder)) return EntryType::Folder;
    return EntryType::File;
}

// gedcom.ged as written, else in any case: an archive that also holds a
// "GEDCOM.GED" is read from the entry of the exact name, wherever it stands.
zip_int64_t locateGedcom(zip_t* archive) {
    const zip_int64_t exact = zip_name_locate(archive, kEntryName, 0);
    return exact >= 0 ? exact : zip_name_locate(archive, kEntryName, ZIP_FL_NOCASE);
}

GedzipOpen openEntry(Archive archive, const std::string& name) {
    GedzipOpen out;
    const zip_int64_t index = locateGedcom(archive.get());
    if (index < 0) {
        out.error = name + " holds no gedcom.ged: it is not a GEDZIP file.";
        return out;
    }
    switch (entryType(archive.get(), static_cast<zip_uint64_t>(index))) {
        case EntryType::Link:
            out.error = name + " holds its gedcom.ged as a symbolic link, which is not read.";
            return out;
        case EntryType::Folder: out.error = name + " holds gedcom.ged as a folder, not a file."; return out;
        case EntryType::File: break;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &st) != 0) {
        out.error = name + " is a damaged archive.";
        return out;
    }
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
        out.error = name + " holds its gedcom.ged encrypted, which cannot be read.";
        return out;
    }
    if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0)) {
        out.error = name + ": compression method " + std::to_string(st.comp_method) + " (" +
                    methodName(st.comp_method) + ") cannot be read.";
        return out;
    }
    // The size is the archive's word only: the entry is read to the end of
    // its data whatever it says. A size past what the machine holds is refused
    // before anything is unpacked.
    const uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    if (size > machineMemory()) {
        out.error = name + ": its gedcom.ged would unpack to " + std::to_string(size) +
                    " bytes, more than this machine's memory can hold.";
        return out;
    }
    zip_file_t* entry = zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0);
    if (!entry) {
        zip_error_t* e = zip_get_error(archive.get());
        out.error = zip_error_code_zip(e) == ZIP_ER_NOPASSWD
                        ? name + " holds its gedcom.ged encrypted, which cannot be read."
                        : readFaultText(name, e);
        return out;
    }
    out.length = static_cast<int64_t>(std::min<uint64_t>(size, INT64_MAX));
    auto fault = std::make_shared<std::string>();
    out.readFault = fault;
    auto* stream = new Stream{std::move(archive), entry, name, fault};
    cookie_io_functions_t io{};
    io.read = readStream;
    io.close = closeStream;
    out.file = fopencookie(stream, "rb", io);
    if (!out.file) {
        out.error = name + " cannot be read: " + std::strerror(errno) + ".";
        closeStream(stream);
    }
    return out;
}

// Opens the archive from its source, which it owns from then on; frees the
// source itself when it cannot be opened.
GedzipOpen openSource(zip_source_t* source, zip_error_t* error, const std::string& name) {
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, error) : nullptr);
    if (!archive) {
        if (source) zip_source_free(source);
        GedzipOpen out;
        out.error = openFailureText(name, error);
        zip_error_fini(error);
        return out;
    }
    zip_error_fini(error);
    return openEntry(std::move(archive), name);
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
    // A file under 4 bytes leaves part of head unset; passing n makes the signature check reject
    // it before looking at any byte.
    const size_t n = std::fread(head, 1, sizeof head, file);
    std::rewind(file);
    return hasZipSignature(head, n);
}

GedzipOpen openGedzip(const std::string& path) {
    zip_error_t error;
    zip_error_init(&error);
    return openSource(zip_source_file_create(path.c_str(), 0, -1, &error), &error, path);
}

GedzipOpen openGedzipBuffer(const void* data, size_t size) {
    zip_error_t error;
    zip_error_init(&error);
    return openSource(zip_source_buffer_create(data, size, 0, &error), &error, "The archive");
}

namespace {

Archive openArchiveFile(const std::string& path) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_file_create(path.c_str(), 0, -1, &error);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
    if (!archive && source) zip_source_free(source);
    zip_error_fini(&error);
    return archive;
}

}  // namespace

bool gedzipHasEntry(const std::string& path, const std::string& entry) { return GedzipEntries(path).has(entry); }

bool readGedzipEntry(const std::string& path, const std::string& entry, std::string& bytes) {
    return GedzipEntries(path).read(entry, bytes);
}

GedzipEntries::GedzipEntries(const std::string& path) : archive_(openArchiveFile(path).release()) {}

GedzipEntries::~GedzipEntries() {
    if (archive_) zip_discard(archive_);
}

bool GedzipEntries::has(const std::string& entry) const {
    if (!archive_ || entry.empty()) return false;
    const zip_int64_t index = zip_name_locate(archive_, entry.c_str(), 0);
    return index >= 0 && entryType(archive_, static_cast<zip_uint64_t>(index)) == EntryType::File;
}

bool GedzipEntries::read(const std::string& entry, std::string& bytes) const {
    bytes.clear();
    if (!archive_ || entry.empty()) return false;
    const zip_int64_t index = zip_name_locate(archive_, entry.c_str(), 0);
    // A link or a folder of that name is no picture.
    if (index < 0 || entryType(archive_, static_cast<zip_uint64_t>(index)) != EntryType::File) return false;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &st) != 0) return false;
    // A picture's size as the archive gives it, refused past the machine's memory.
    if ((st.valid & ZIP_STAT_SIZE) && st.size > machineMemory()) return false;
    zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!file) return false;
    char buffer[65536];
    zip_int64_t n = 0;
    while ((n = zip_fread(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
    zip_fclose(file);
    return n == 0;
}

}  // namespace tovel
