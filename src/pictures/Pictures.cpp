// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/Pictures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "records/Gedzip.h"
#include "records/TextValue.h"

namespace tovel {

namespace {

namespace fs = std::filesystem;

// The lambda takes its character as unsigned char because std::tolower is undefined for negative
// values, which bytes above 127 would be where char is signed.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Only lines one level below the CROP line count. A value that is not a whole number, or is
// negative, is passed over rather than ending the search, so a later line with the same tag can
// still answer.
std::optional<int32_t> cropSide(const std::vector<GedcomLine>& lines, size_t crop, const char* tag) {
    const size_t end = subtreeEnd(lines, crop);
    for (size_t j = crop + 1; j < end; ++j)
        if (lines[j].level == lines[crop].level + 1 && lines[j].tag == tag) {
            const auto n = wholeTextValue(std::string(trimBlanks(lines[j].value)));
            if (n && *n >= 0) return *n;
        }
    return std::nullopt;
}

// The FILE lines of an OBJE structure at i, each a picture, with its title,
// the primary mark and the crop under the OBJE line.
void filesUnder(const std::vector<GedcomLine>& lines, size_t i, const std::vector<GedcomLine>* owner, size_t ownerAt,
                std::vector<PictureRef>& out) {
    // Reads the direct children of the line at `at` into ref. What it finds overwrites what ref
    // held and what it does not find stays, so the order of the scans decides which structure
    // wins.
    const auto scan = [](const std::vector<GedcomLine>& ls, size_t at, PictureRef& ref) {
        const size_t end = subtreeEnd(ls, at);
        for (size_t j = at + 1; j < end; ++j) {
            if (ls[j].level != ls[at].level + 1) continue;
            const std::string v(trimBlanks(ls[j].value));
            if (ls[j].tag == "_PRIM" || ls[j].tag == "_PRIMARY") ref.primary = lowered(v) == "y" || lowered(v) == "yes";
            if (ls[j].tag == "CROP") {
                PictureCrop c;
                c.top = cropSide(ls, j, "TOP").value_or(0);
                c.left = cropSide(ls, j, "LEFT").value_or(0);
                c.height = cropSide(ls, j, "HEIGHT");
                c.width = cropSide(ls, j, "WIDTH");
                // The crop is replaced as a whole, never merged side by side with an earlier one.
                // Absent height and width stay empty, which cropRect takes as reaching to the
                // picture's edge.
                ref.crop = c;
            }
        }
    };
    PictureRef shared;
    if (owner) scan(*owner, ownerAt, shared);
    const size_t end = subtreeEnd(lines, i);
    for (size_t j = i + 1; j < end; ++j) {
        if (lines[j].level != lines[i].level + 1 || lines[j].tag != "FILE") continue;
        PictureRef ref = shared;
        ref.file = std::string(trimBlanks(lines[j].value));
        scan(lines, i, ref);
        // A 5.5.1 title stands beside FILE, a 7.0 one under it.
        for (size_t k = i + 1; k < end; ++k)
            if (lines[k].tag == "TITL" && ref.title.empty()) ref.title = lines[k].value;
        // The owner is scanned a second time because the scan of the media record just above may
        // have overwritten its values: a crop or primary mark on the linking OBJE line beats the
        // media record's own.
        if (owner) scan(*owner, ownerAt, ref);
        if (!ref.file.empty() && isPictureFile(ref.file)) out.push_back(std::move(ref));
    }
}

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

// For a picture 100 wide, left 30 and width 90 give x 30 and a width cut to 70. With left 100
// nothing remains, and the whole picture is returned instead of an empty rectangle.
PictureRect cropRect(const std::optional<PictureCrop>& crop, int32_t width, int32_t height) {
    const PictureRect whole{0, 0, std::max(width, 0), std::max(height, 0)};
    if (!crop || width <= 0 || height <= 0) return whole;
    PictureRect r;
    r.x = std::clamp(crop->left, 0, width);
    r.y = std::clamp(crop->top, 0, height);
    r.width = std::clamp(crop->width.value_or(width - r.x), 0, width - r.x);
    r.height = std::clamp(crop->height.value_or(height - r.y), 0, height - r.y);
    return r.width > 0 && r.height > 0 ? r : whole;
}

bool isPictureFile(const std::string& file) {
    static constexpr const char* kEndings[] = {".jpg", ".jpeg", ".png", ".gif", ".bmp", ".webp", ".tif", ".tiff"};
    const std::string name = lowered(file);
    return std::any_of(std::begin(kEndings), std::end(kEndings), [&](const char* e) {
        const std::string_view ending(e);
        // The name must be longer than the ending, so a bare ".jpg" is no picture.
        return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
    });
}

std::vector<PictureRef> picturesOf(const std::vector<GedcomLine>& lines, const MediaLines& mediaLines) {
    std::vector<PictureRef> out;
    // From the record's own line: a media record's files are its pictures.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].tag != "OBJE") continue;
        // An OBJE without a pointer holds its files itself. One with a pointer is looked up
        // through mediaLines, and its own line goes along as the owner; without a lookup, or when
        // that finds nothing, the link adds no picture.
        if (lines[i].pointer.empty()) {
            filesUnder(lines, i, nullptr, 0, out);
        } else if (mediaLines) {
            const std::vector<GedcomLine>* media = mediaLines(lines[i].pointer);
            if (media && !media->empty()) filesUnder(*media, 0, &lines, i, out);
        }
    }
    return out;
}

std::optional<PictureRef> firstPicture(const std::vector<PictureRef>& pictures) {
    if (pictures.empty()) return std::nullopt;
    const auto primary = std::find_if(pictures.begin(), pictures.end(), [](const PictureRef& p) { return p.primary; });
    return primary != pictures.end() ? *primary : pictures.front();
}

// The PictureFiles made here lasts for one call, so an archive is opened anew each time; one kept
// over many pictures opens it once.
PictureFound findPicture(const LoadedFile& loaded, const std::string& file) { return PictureFiles(loaded).find(file); }

bool readPicture(const LoadedFile& loaded, const PictureFound& found, std::string& bytes) {
    return PictureFiles(loaded).read(found, bytes);
}

const GedzipEntries& PictureFiles::archive() {
    if (!archive_) archive_ = std::make_unique<GedzipEntries>(loaded_.path);
    return *archive_;
}

// The archive entry is tried first, then an absolute path, the path below the loaded file's
// folder, and last the bare file name in that folder. With /data/tree.ged loaded,
// "photos\anna.jpg" can thus be found as /data/photos/anna.jpg or /data/anna.jpg. If nothing
// matches, entry and path both stay empty, which read answers with false.
PictureFound PictureFiles::find(const std::string& file) {
    const LoadedFile& loaded = loaded_;
    PictureFound found;
    if (file.empty()) return found;
    std::string written = file;
    // A file:// address, as GEDCOM 7 may write a path.
    if (written.rfind("file://", 0) == 0) written = written.substr(7);
    std::replace(written.begin(), written.end(), '\\', '/');
    const fs::path asWritten(written);
    const fs::path folder = loaded.path.empty() ? fs::path() : fs::path(loaded.path).parent_path();
    if (loaded.archive) {
        // Inside the archive first: its media stand beside gedcom.ged.
        std::string entry = written;
        while (entry.rfind("./", 0) == 0) entry = entry.substr(2);
        if (archive().has(entry)) {
            found.entry = entry;
            return found;
        }
    }
    if (asWritten.is_absolute() && isRegularFile(asWritten)) {
        found.path = asWritten.string();
    } else if (!folder.empty() && isRegularFile(folder / asWritten)) {
        found.path = (folder / asWritten).string();
    } else if (!folder.empty() && isRegularFile(folder / asWritten.filename())) {
        found.path = (folder / asWritten.filename()).string();
    } else if (loaded.path.empty() && isRegularFile(asWritten)) {
        found.path = asWritten.string();
    }
    return found;
}

// The bytes are cleared first, so a failed lookup or open leaves no earlier picture in them.
bool PictureFiles::read(const PictureFound& found, std::string& bytes) {
    bytes.clear();
    if (!found.entry.empty()) return archive().read(found.entry, bytes);
    if (found.path.empty()) return false;
    std::ifstream in(found.path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace tovel
