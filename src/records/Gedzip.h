// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct zip;  // libzip's archive, kept out of this header

namespace tovel {

// GEDCOM 7's GEDZIP: a zip archive with gedcom.ged at its root and the media
// it refers to beside it: gedcom.ged is read as a stream, a picture whole.
struct GedzipOpen {
    std::FILE* file = nullptr;  // gedcom.ged as a stream, unpacked as it is read; null on failure
    int64_t length = 0;         // its unpacked size as the archive gives it, for the progress bar
    std::string error;          // what to tell the user when there is no stream
    // When a read of the stream fails (damaged compressed data, a checksum
    // that does not match at the end), what to tell the user; empty until
    // then. It outlives the stream.
    std::shared_ptr<const std::string> readFault;
};

// True when the bytes start with a zip archive's signature.
bool hasZipSignature(const void* data, size_t size);

// Whether the file just opened is an archive: its name ends in ".gdz", or it
// starts as a zip archive does (whatever its name says). Leaves the file at
// its start.
bool isGedzip(const std::string& path, std::FILE* file);

// Opens gedcom.ged of the archive at the path.
GedzipOpen openGedzip(const std::string& path);

// The same for an archive held in memory, which must outlive the stream.
GedzipOpen openGedzipBuffer(const void* data, size_t size);

// Whether the archive holds a file of the name (a picture beside
// gedcom.ged; a link or a folder is none), and its unpacked bytes; false
// when it cannot be read whole.
bool gedzipHasEntry(const std::string& path, const std::string& entry);
bool readGedzipEntry(const std::string& path, const std::string& entry, std::string& bytes);

// The same for many entries (a chart's pictures): opening an archive reads
// its directory from the end of the file, once here for them all. An archive
// that cannot be opened has no entries.
class GedzipEntries {
public:
    explicit GedzipEntries(const std::string& path);
    ~GedzipEntries();
    GedzipEntries(const GedzipEntries&) = delete;
    GedzipEntries& operator=(const GedzipEntries&) = delete;
    bool has(const std::string& entry) const;
    bool read(const std::string& entry, std::string& bytes) const;

private:
    ::zip* archive_ = nullptr;
};

}  // namespace tovel
