// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/Gedzip.h"
#include "records/RecordLines.h"
#include "records/RecordStore.h"

namespace tovel {

// The part of a picture a thumbnail shows (GEDCOM 7's CROP), in pixels of
// the picture; a missing side runs to the picture's edge.
struct PictureCrop {
    int32_t top = 0;
    int32_t left = 0;
    std::optional<int32_t> height;
    std::optional<int32_t> width;
};

// The crop as a rectangle inside a picture of the size: clamped to it, the
// whole picture when the crop leaves nothing.
struct PictureRect {
    int32_t x = 0, y = 0, width = 0, height = 0;
};
PictureRect cropRect(const std::optional<PictureCrop>& crop, int32_t width, int32_t height);

// A picture of a record: its file as the file writes it, its title, whether
// the file marks it the primary one, and a crop.
struct PictureRef {
    std::string file;
    std::string title;
    bool primary = false;
    std::optional<PictureCrop> crop;
};

// Whether a file's name is that of a picture Qt's image readers know.
bool isPictureFile(const std::string& file);

// The lines of the media record a pointer names, null when unknown.
using MediaLines = std::function<const std::vector<GedcomLine>*(const std::string& xref)>;

// Every picture of a record in file order, those under its facts included;
// a pointer to a media record gives that record's files.
std::vector<PictureRef> picturesOf(const std::vector<GedcomLine>& lines, const MediaLines& media = {});

// The picture a page shows first: the primary one, else the first; none
// for a record without pictures.
std::optional<PictureRef> firstPicture(const std::vector<PictureRef>& pictures);

// Where a picture's file was found: a path, or an entry of the archive the
// store was read from; neither when it is missing.
struct PictureFound {
    std::string path;
    std::string entry;
    bool found() const { return !path.empty() || !entry.empty(); }
};

// Looks for the file as written, then relative to the folder of the file
// loaded, then by its name alone in that folder, then inside the archive.
PictureFound findPicture(const LoadedFile& loaded, const std::string& file);

// The picture's bytes; false when they cannot be read.
bool readPicture(const LoadedFile& loaded, const PictureFound& found, std::string& bytes);

// findPicture and readPicture for many pictures of one loaded file, its
// archive opened once for them all rather than twice a picture.
class PictureFiles {
public:
    explicit PictureFiles(const LoadedFile& loaded) : loaded_(loaded) {}
    PictureFound find(const std::string& file);
    bool read(const PictureFound& found, std::string& bytes);

private:
    const GedzipEntries& archive();
    const LoadedFile& loaded_;
    std::unique_ptr<GedzipEntries> archive_;
};

}  // namespace tovel
