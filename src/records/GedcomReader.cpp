// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/GedcomReader.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "files/FileRead.h"
#include "records/Gedzip.h"
#include "records/LoadChecks.h"
#include "records/TextDecoding.h"
#include "records/TextValue.h"

namespace tovel {

std::string loadErrorText(LoadError e) {
    const char* text = "";
    switch (e) {
        case LoadError::InvalidArgument: text = "Invalid procedure call or argument"; break;
        case LoadError::Overflow: text = "Overflow"; break;
        case LoadError::SubscriptOutOfRange: text = "Subscript out of range"; break;
        case LoadError::OutOfStringSpace: text = "Out of string space"; break;
        case LoadError::FileNotFound: text = "File not found"; break;
        case LoadError::PathFileAccess: text = "Path/File access error"; break;
    }
    // A non-negative number is written with a leading blank, so two blanks
    // follow the colon.
    return "Error no:  " + std::to_string(static_cast<int32_t>(e)) + " " + text;
}

namespace {

// Tags are compared on every line: a comparison of a length known here is a
// load or two, where the string view's own comparison calls the library.
template <size_t N>
bool sameText(std::string_view text, const char (&literal)[N]) {
    return text.size() == N - 1 && std::memcmp(text.data(), literal, N - 1) == 0;
}

using sv = std::string_view;

uint32_t fourLetters(sv tag) {
    uint32_t code = 0;
    if (tag.size() == 4) std::memcpy(&code, tag.data(), 4);
    return code;
}

// Cuts count characters from 1-based position start, as the line positions
// are given; a negative count cannot be cut.
std::optional<sv> mid(sv s, int64_t start, int64_t count) {
    if (start < 1 || count < 0) return std::nullopt;
    if (start > static_cast<int64_t>(s.size())) return sv{};
    return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

// 1-based position of ch at or after 1-based start, 0 when none. The "@"s of
// a pointer lie a few characters on, which a plain loop finds before the
// library's search has begun.
int64_t inStr(sv s, int64_t start, char ch) {
    if (start < 1 || start > static_cast<int64_t>(s.size())) return 0;
    const char* p = s.data() + (start - 1);
    const char* const end = s.data() + s.size();
    for (const char* near = std::min(end, p + 16); p < near; ++p)
        if (*p == ch) return p - s.data() + 1;
    if (p == end) return 0;
    const void* hit = std::memchr(p, ch, static_cast<size_t>(end - p));
    return hit ? static_cast<const char*>(hit) - s.data() + 1 : 0;
}

enum class Kind { None, Head, Ind, Fam, Sou, Not, Skip };

// Streams the file in blocks and hands out lines ended by CR LF, CR or LF.
// A UTF-8 byte-order mark at the start is skipped. A file that starts with a
// UTF-16 byte-order mark, or with "0" and a blank each paired with a zero byte,
// is UTF-16 and is handed out as UTF-8, so the rest of the reader sees the
// texts as a UTF-8 file would give them.
class LineSource {
public:
    explicit LineSource(std::FILE* f, bool bytesOnly = false) : f_(f), buf_(kBlock) {
        // A stream read again from a record's place in the middle of the file
        // has no byte-order mark to tell its encoding by.
        if (bytesOnly) encoding_ = Encoding::Bytes;
    }

    // Empty lines are passed over and only counted (see blankLines()): a
    // file padded with millions of them costs a byte test each, not a line.
    void skipEmptyLines() { skipEmpty_ = true; }
    // Empty lines passed over since the line before the one last handed out,
    // or, after the end, since the last line.
    int64_t blankLines() const { return blank_; }

    // False at the end of the file, on a read error (see failed()) or at a
    // line longer than kMaxLineBytes (see tooLong()), which is not handed out.
    bool next(sv& line) {
        carry_.clear();
        atSeen_ = false;
        blank_ = 0;
        for (;;) {
            if (pos_ == len_) {
                if (!fill()) {
                    if (carry_.empty() && !partial_) return false;
                    partial_ = false;
                    // A DOS end-of-file mark after the last line is no text.
                    if (!carry_.empty() && carry_.back() == '\x1A') carry_.pop_back();
                    if (carry_.empty()) return false;
                    line = carry_;
                    return true;
                }
            }
            if (skipLf_) {
                skipLf_ = false;
                if (buf_[pos_] == '\n') {
                    ++pos_;
                    ++offset_;
                    continue;
                }
            }
            if (skipEmpty_ && carry_.empty() && !partial_ && (buf_[pos_] == '\n' || buf_[pos_] == '\r')) {
                skipEmptyRun();
                // The last of a run that fills the block is handed out, so
                // that a file of nothing else still gives its reader a turn
                // (progress, Cancel) once a block.
                if (pos_ == len_ && blank_ > 0) {
                    --blank_;
                    lineStart_ = offset_;
                    line = sv{};
                    return true;
                }
                continue;
            }
            size_t start = pos_;
            if (carry_.empty() && !partial_) lineStart_ = offset_;
            pos_ = lineEnd(start);
            if (pos_ < len_) {
                char end = buf_[pos_];
                sv piece(buf_.data() + start, pos_ - start);
                ++pos_;
                offset_ += pos_ - start;
                if (end == '\r') skipLf_ = true;
                partial_ = false;
                if (carry_.empty()) {
                    line = piece;
                } else {
                    if (carry_.size() + piece.size() > kMaxLineBytes) [[unlikely]]
                        return overlong();
                    carry_.append(piece);
                    line = carry_;
                }
                return true;
            }
            // The line goes on in the next block.
            if (carry_.size() + (pos_ - start) > kMaxLineBytes) [[unlikely]]
                return overlong();
            carry_.append(buf_.data() + start, pos_ - start);
            offset_ += pos_ - start;
            partial_ = true;
        }
    }
    // Bytes of the file read so far, up to the end of the last line handed
    // out. In a UTF-16 file a line's place in its block is scaled to the
    // block's bytes in the file, which is exact enough for a progress bar.
    int64_t offset() const {
        if (encoding_ != Encoding::Utf16Le && encoding_ != Encoding::Utf16Be) return offset_;
        if (len_ == 0) return rawStart_ + rawLen_;
        return rawStart_ + static_cast<int64_t>(pos_) * rawLen_ / static_cast<int64_t>(len_);
    }
    // Where the line last handed out starts, exactly, in the bytes the lines
    // are cut from: the file's own, or in a UTF-16 file its UTF-8 form.
    int64_t lineStart() const { return lineStart_; }
    // Where the lines handed out so far end, in the same bytes.
    int64_t streamOffset() const { return offset_; }
    // The file is read as UTF-16 turned into UTF-8, so its places are not the file's.
    bool converted() const { return encoding_ == Encoding::Utf16Le || encoding_ == Encoding::Utf16Be; }
    bool failed() const { return failed_; }
    bool tooLong() const { return tooLong_; }
    // Whether the line last handed out holds an "@" or a tab.
    bool lineHasAt() const { return atSeen_; }

private:
    // From an empty line on, to the next line with text or the end of the
    // block; a CR at the end leaves its LF to the next block.
    void skipEmptyRun() {
        const size_t from = pos_;
        for (; pos_ < len_; ++pos_) {
            const char c = buf_[pos_];
            if (c == '\n') {
                if (!skipLf_) ++blank_;
                skipLf_ = false;
            } else if (c == '\r') {
                ++blank_;
                skipLf_ = true;
            } else {
                break;
            }
        }
        offset_ += static_cast<int64_t>(pos_ - from);
    }

    // Ends the file here: every later call finds nothing more to read.
    [[gnu::cold, gnu::noinline]] bool overlong() {
        tooLong_ = eof_ = true;
        partial_ = false;
        pos_ = len_ = 0;
        oddByte_.reset();
        highSurrogate_ = 0;
        carry_.clear();
        carry_.shrink_to_fit();
        return false;
    }

    enum class Encoding { Unknown, Bytes, Utf16Le, Utf16Be };
    static constexpr size_t kBlock = 1 << 18;
    // Offset of the next CR or LF at or after from, or len_: one pass for
    // both, sixteen bytes at a time where the processor compares so many.
    // The same pass notes whether the line holds an "@" or a tab, so that the
    // reader looks for "@@" escapes and tabs only in the few lines that can
    // have them.
    size_t lineEnd(size_t from) {
        const char* p = buf_.data() + from;
        const char* const end = buf_.data() + len_;
#ifdef __SSE2__
        const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), at = _mm_set1_epi8('@'),
                      tab = _mm_set1_epi8('\t');
        unsigned ats = 0;
        for (; end - p >= 16; p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const unsigned hits =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf))));
            const unsigned atHits =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, at), _mm_cmpeq_epi8(v, tab))));
            if (hits) {
                const unsigned first = static_cast<unsigned>(__builtin_ctz(hits));
                atSeen_ |= ats != 0 || (atHits & ((1u << first) - 1)) != 0;
                return static_cast<size_t>(p - buf_.data()) + first;
            }
            ats |= atHits;
        }
        atSeen_ |= ats != 0;
#endif
        for (; p < end; ++p) {
            if (*p == '\r' || *p == '\n') break;
            atSeen_ |= *p == '@' || *p == '\t';
        }
        return static_cast<size_t>(p - buf_.data());
    }

    size_t read(char* into, size_t size) {
        if (eof_) return 0;
        size_t n = std::fread(into, 1, size, f_);
        if (n < size) {
            eof_ = true;
            if (std::ferror(f_)) failed_ = true;
        }
        return n;
    }

    // The next block with something in it; false at the end of the file.
    bool fill() {
        for (;;) {
            pos_ = 0;
            if (encoding_ == Encoding::Bytes) {
                len_ = read(buf_.data(), buf_.size());
                return len_ > 0;
            }
            if (encoding_ == Encoding::Unknown) {
                // A file of nothing but a byte-order mark has no line.
                if (!firstBlock()) {
                    if (pos_ < len_) return true;
                    if (len_ == 0) return false;
                    continue;
                }
            } else {
                rawStart_ += rawLen_;
                rawLen_ = static_cast<int64_t>(read(raw_.data(), raw_.size()));
                if (rawLen_ == 0 && !eof_) return false;
                len_ = utf16ToUtf8(reinterpret_cast<const unsigned char*>(raw_.data()), static_cast<size_t>(rawLen_));
            }
            if (pos_ < len_) return true;
            if (eof_ && !oddByte_ && !highSurrogate_) return false;
        }
    }

    // Reads the first block and tells the file's encoding by its first bytes.
    // False when the file is not UTF-16 (the block is then ready as it is).
    // This and the conversion run once a block; out of line, they leave the
    // per-line code small enough for the compiler to inline.
    [[gnu::noinline]] bool firstBlock() {
        len_ = read(buf_.data(), buf_.size());
        auto at = [&](size_t i) { return i < len_ ? static_cast<unsigned char>(buf_[i]) : 0x100u; };
        size_t skip = 0;
        if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
            encoding_ = Encoding::Bytes;
            pos_ = offset_ = 3;
            return false;
        }
        if (at(0) == 0xFF && at(1) == 0xFE) {
            encoding_ = Encoding::Utf16Le;
            skip = 2;
        } else if (at(0) == 0xFE && at(1) == 0xFF) {
            encoding_ = Encoding::Utf16Be;
            skip = 2;
        } else if (at(0) == '0' && at(1) == 0 && at(2) == ' ' && at(3) == 0) {
            encoding_ = Encoding::Utf16Le;
        } else if (at(0) == 0 && at(1) == '0' && at(2) == 0 && at(3) == ' ') {
            encoding_ = Encoding::Utf16Be;
        } else {
            encoding_ = Encoding::Bytes;
            return false;
        }
        // A code unit of two bytes becomes at most three bytes of UTF-8.
        raw_.swap(buf_);
        buf_.assign(kBlock / 2 * 3 + 8, 0);
        rawStart_ = 0;
        rawLen_ = static_cast<int64_t>(len_);
        len_ = utf16ToUtf8(reinterpret_cast<const unsigned char*>(raw_.data()) + skip, len_ - skip);
        return true;
    }

    // Converts the bytes into buf_ and returns the length written. A byte or a
    // leading surrogate at the end of the block waits for the next block; at
    // the end of the file, what is left unpaired becomes U+FFFD.
    [[gnu::noinline]] size_t utf16ToUtf8(const unsigned char* p, size_t n) {
        char* out = buf_.data();
        size_t len = 0;
        // Written straight into the block, which is sized for the worst case.
        auto put = [&](char32_t c) {
            if (c < 0x80) {
                out[len++] = static_cast<char>(c);
            } else if (c < 0x800) {
                out[len++] = static_cast<char>(0xC0 | (c >> 6));
                out[len++] = static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                out[len++] = static_cast<char>(0xE0 | (c >> 12));
                out[len++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out[len++] = static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out[len++] = static_cast<char>(0xF0 | (c >> 18));
                out[len++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                out[len++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out[len++] = static_cast<char>(0x80 | (c & 0x3F));
            }
        };
        auto unit = [&](char32_t u) {
            if (highSurrogate_) {
                char32_t hi = highSurrogate_;
                highSurrogate_ = 0;
                if (u >= 0xDC00 && u <= 0xDFFF) return put(0x10000 + ((hi - 0xD800) << 10) + (u - 0xDC00));
                put(kReplacementCharacter);
            }
            if (u >= 0xD800 && u <= 0xDBFF)
                highSurrogate_ = u;
            else if (u >= 0xDC00 && u <= 0xDFFF)
                put(kReplacementCharacter);
            else
                put(u);
        };
        const bool little = encoding_ == Encoding::Utf16Le;
        size_t i = 0;
        if (oddByte_ && n > 0) {
            unit(little ? *oddByte_ | (p[0] << 8) : (*oddByte_ << 8) | p[0]);
            oddByte_.reset();
            i = 1;
        }
        for (; i + 1 < n; i += 2) {
            const char32_t u = little ? p[i] | (p[i + 1] << 8) : (p[i] << 8) | p[i + 1];
            if (u < 0x80 && !highSurrogate_)
                out[len++] = static_cast<char>(u);
            else
                unit(u);
        }
        if (i < n) oddByte_ = p[i];
        if (eof_) {
            if (highSurrogate_ || oddByte_) put(kReplacementCharacter);
            highSurrogate_ = 0;
            oddByte_.reset();
        }
        return len;
    }

    static constexpr char32_t kReplacementCharacter = 0xFFFD;
    std::FILE* f_;
    std::vector<char> buf_;
    size_t len_ = 0, pos_ = 0;
    int64_t offset_ = 0, lineStart_ = 0;
    std::string carry_;
    bool skipLf_ = false, eof_ = false, failed_ = false, partial_ = false, tooLong_ = false, atSeen_ = false;
    bool skipEmpty_ = false;
    int64_t blank_ = 0;
    Encoding encoding_ = Encoding::Unknown;
    // UTF-16 only: the file's bytes of the current block and where it starts.
    std::vector<char> raw_;
    int64_t rawStart_ = 0, rawLen_ = 0;
    std::optional<unsigned char> oddByte_;
    char32_t highSurrogate_ = 0;
};

// A cross-reference as the load keys it, so that at the end of the load a
// pointer finds its record by the exact text it wrote. Nearly every file
// writes "@", a letter and a number without leading zeros (@I12@): such a
// name is keyed by its letter and number, with no table to look in while the
// file is read (without leading zeros no two names share a key). Any other
// name is given a small id from a hash table. A key of 0 and up is a letter and a number,
// -1 names nothing (@VOID@), -2 and below is an id.
using XrefKey = int32_t;
inline constexpr XrefKey kNoXref = -1;
inline constexpr int kXrefNumberBits = 25;
inline constexpr uint32_t kXrefNumbers = uint32_t{1} << kXrefNumberBits;
static_assert(52 * int64_t{kXrefNumbers} <= INT32_MAX);

class XrefTable {
public:
    XrefKey key(sv xref) {
        if (const XrefKey k = numbered(xref); k >= 0) return k;
        auto it = ids_.find(xref);
        if (it != ids_.end()) return it->second;
        // A deque never moves what it holds, so the key stays valid.
        const std::string& kept = texts_.emplace_back(xref);
        const XrefKey k = -2 - static_cast<XrefKey>(texts_.size() - 1);
        ids_.emplace(sv(kept), k);
        return k;
    }

private:
    static XrefKey numbered(sv xref) {
        if (xref.size() < 4 || xref.size() > 10 || xref.front() != '@' || xref.back() != '@') return kNoXref;
        const char letter = xref[1];
        uint32_t k;
        if (letter >= 'A' && letter <= 'Z')
            k = static_cast<uint32_t>(letter - 'A');
        else if (letter >= 'a' && letter <= 'z')
            k = 26 + static_cast<uint32_t>(letter - 'a');
        else
            return kNoXref;
        if (xref[2] == '0') return kNoXref;
        uint32_t n = 0;
        for (size_t i = 2; i + 1 < xref.size(); ++i) {
            if (!isDigit(xref[i])) return kNoXref;
            n = n * 10 + static_cast<uint32_t>(xref[i] - '0');
        }
        if (n >= kXrefNumbers) return kNoXref;
        return static_cast<XrefKey>((k << kXrefNumberBits) | n);
    }

    std::unordered_map<sv, XrefKey> ids_;
    std::deque<std::string> texts_;
};

// A pointer line waiting for the end of the load: which record and which of
// its fields, and the cross-reference it names (-1: points at nothing).
struct PendingPointer {
    int32_t record;
    int32_t slot;  // FAMS or CHIL slot; 0 for FAMC and HUSB, -1 for WIFE
    XrefKey xref;
};

// How much memory a load may take: what the machine had free as it began,
// besides what this process held then, within the process's own limits. A
// load that goes beyond it stops, rather than have the system end the program.
inline constexpr int64_t kMemoryCheckBytes = int64_t{8} << 20;

int64_t numberIn(const char* path, const char* key) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) return -1;
    char line[256];
    int64_t value = -1;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, keyLength) == 0) {
            value = std::strtoll(line + keyLength, nullptr, 10);
            break;
        }
    std::fclose(f);
    return value;
}

// Resident and virtual size of this process, in bytes.
std::pair<int64_t, int64_t> processSize() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    long long pagesTotal = 0, pagesResident = 0;
    if (f) {
        if (std::fscanf(f, "%lld %lld", &pagesTotal, &pagesResident) != 2) pagesTotal = pagesResident = 0;
        std::fclose(f);
    }
    const int64_t page = ::sysconf(_SC_PAGESIZE);
    return {pagesResident * page, pagesTotal * page};
}

struct MemoryBudget {
    int64_t bytes = INT64_MAX;         // resident memory the process may reach
    int64_t addressSpace = INT64_MAX;  // its virtual size, where a limit is set

    bool exceeded() const {
        const auto [resident, total] = processSize();
        return resident > bytes || total > addressSpace;
    }
};

MemoryBudget memoryBudget() {
    MemoryBudget b;
    const auto [resident, total] = processSize();
    (void)total;
    const int64_t available = numberIn("/proc/meminfo", "MemAvailable:");
    if (available > 0) b.bytes = resident + available * 1024 / 10 * 9;
    // A container's own ceiling, which the machine's figures do not show.
    std::FILE* f = std::fopen("/sys/fs/cgroup/memory.max", "r");
    if (f) {
        long long limit = 0;
        if (std::fscanf(f, "%lld", &limit) == 1 && limit > 0) b.bytes = std::min<int64_t>(b.bytes, limit / 10 * 9);
        std::fclose(f);
    }
    rlimit r{};
    if (::getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY)
        b.addressSpace = static_cast<int64_t>(r.rlim_cur / 10 * 9);
    return b;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

class Reader {
public:
    Reader(RecordStore& s, LoadListener& l) : store(s), listener(l) {}

    // True when the load stopped to be read again whole (see limit()).
    bool run(const std::string& path) {
        store.CurrentFilePath = path;
        begin();
        std::unique_ptr<std::FILE, FileCloser> file;
        const OpenedFile opened = openRegularFile(path, kFifoWriterWaitMs);
        if (opened.status == OpenStatus::Missing) {
            fail(LoadError::FileNotFound);
        } else if (opened.status == OpenStatus::NotRegular) {
            listener.message(LoadMessageKind::Failure, notAFileText(path));
        } else if (opened.status == OpenStatus::NoWriter) {
            listener.message(LoadMessageKind::Failure, noWriterText(path));
        } else if (opened.status != OpenStatus::Opened) {
            fail(LoadError::PathFileAccess);
        } else {
            file.reset(::fdopen(opened.fd, "rb"));
            if (!file) {
                ::close(opened.fd);
                fail(LoadError::PathFileAccess);
            }
        }
        int64_t length = opened.size;
        rereadable_ = !opened.stream;
        if (file && !opened.stream) stampFile(path, opened.fd);
        // A FIFO cannot be looked into and rewound: it is read as text.
        if (file && !opened.stream && isGedzip(path, file.get())) {
            // The archive's gedcom.ged is read as a stream, as a plain file is.
            GedzipOpen zip = openGedzip(path);
            store.loadedFile.archive = true;
            file.reset(zip.file);
            length = zip.length;
            archiveFault_ = zip.readFault;
            if (!zip.file) listener.message(LoadMessageKind::Failure, zip.error);
        }
        if (file) readFile(file.get(), length);
        if (restart_ && !cancelled_) return true;
        end();
        return false;
    }

    bool runOn(std::FILE* file, int64_t length) {
        begin();
        readFile(file, length);
        if (restart_ && !cancelled_ && std::fseek(file, 0, SEEK_SET) == 0) return true;
        end();
        return false;
    }

private:
    void begin() {
        listener.loadBegins();
        store.resetStore();
        store.IndividualCount = store.FamilyCount = store.SourceCount = store.NoteCount = store.OtherRecordCount = 0;
    }

    // The file as it is now, so that a page reading a record again knows
    // whether it still is.
    void stampFile(const std::string& path, int fd) {
        struct stat st {};
        if (::fstat(fd, &st) != 0) return;
        store.loadedFile.path = path;
        store.loadedFile.size = st.st_size;
        store.loadedFile.modifiedNs = int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
    }

    // Empty lines read as level 0 with no word: they open nothing, end no
    // value, and leave the level at 0 for a line whose own level fails.
    void blankLines(int64_t n) {
        lineNumber_ = static_cast<int32_t>(std::min<int64_t>(lineNumber_ + n, INT32_MAX));
        if (n > 0) level = 0;
    }

    // The record just begun starts at the line read; the one before ends there.
    void openSpan(RecordSpan& span) {
        span.offset = lineAt_;
        span.line = lineNumber_;
        openSpan_ = &span;
    }
    void closeSpan(int64_t end) {
        if (!openSpan_) return;
        openSpan_->bytes = static_cast<uint32_t>(std::clamp<int64_t>(end - openSpan_->offset, 0, UINT32_MAX));
        openSpan_ = nullptr;
    }

    void readFile(std::FILE* file, int64_t length) {
        listener.fileLength(length);
        const MemoryBudget budget = memoryBudget();
        reserveFor(length, budget);
        LineSource lines(file);
        lines.skipEmptyLines();
        sv line;
        int64_t nextCheck = kMemoryCheckBytes;
        bool outOfMemory = false;
        try {
            while (!restart_ && !cancelled_) {
                if (!lines.next(line)) {
                    blankLines(lines.blankLines());
                    break;
                }
                if (lines.blankLines() > 0) [[unlikely]]
                    blankLines(lines.blankLines());
                lineHasAt = lines.lineHasAt();
                lineAt_ = lines.lineStart();
                ++lineNumber_;
                readLine(line, lines.offset());
                if (lines.offset() >= nextCheck) [[unlikely]] {
                    nextCheck = lines.offset() + kMemoryCheckBytes;
                    if ((outOfMemory = budget.exceeded())) break;
                    // Records are what the bar counts, but a stretch without
                    // them still moves it and can still be cancelled.
                    listener.progress(lines.offset());
                    cancelled_ = listener.cancelled();
                }
            }
        } catch (const std::bad_alloc&) {
            outOfMemory = true;
        }
        closeSpan(lines.streamOffset());
        store.loadedFile.converted = lines.converted();
        // Stopped to be read again: the pass that follows reports the end.
        // Stopped by the listener: what it asked to stop has nothing to say.
        if (restart_ || cancelled_) return;
        if (outOfMemory) {
            // What is held for the pointers still to be resolved is what the
            // records read need; the rest of the file is not read.
            listener.message(LoadMessageKind::OutOfMemory, outOfMemoryText(lines.offset(), length));
            return;
        }
        if (lines.tooLong()) fail(LoadError::OutOfStringSpace);
        if (lines.failed() && archiveFault_ && !archiveFault_->empty())
            listener.message(LoadMessageKind::Failure, *archiveFault_);
        else if (lines.failed())
            fail(LoadError::PathFileAccess);
        // The trailer was never reached: the file may be whole, the load was not.
        if (lines.tooLong())
            listener.message(LoadMessageKind::Incomplete, stoppedAtLongLineText(lineNumber_ + 1));
        else if (trailer.incomplete(level))
            listener.message(LoadMessageKind::Incomplete, kIncompleteFileText);
        // Said once, after the load: the texts are still shown, perhaps with
        // some letters wrong.
        if (!isKnownCharacterSet(store.CharacterSet))
            listener.message(LoadMessageKind::Failure, "The character set " + store.CharacterSet +
                                                           " is not known: its texts are read as Windows-1252.");
    }

    void end() {
        store.IndividualCount = indCounter;
        store.FamilyCount = famCounter;
        store.SourceCount = souCounter;
        store.NoteCount = notCounter;
        try {
            resolvePointers();
        } catch (const std::bad_alloc&) {
            // A load already stopped for memory: pointers not reached stay unresolved.
        }
        store.CurrentIndividual = 1;
        listener.loadEnded();
    }

    // The records grow in blocks that never move, so only the pointer lists
    // are reserved, from the length: about one pointer line in every hundred
    // bytes of a typical file. The length may be an archive's word for it, or
    // a sparse file's: the guess stays within what a part of the memory there
    // is holds.
    void reserveFor(int64_t bytes, const MemoryBudget& budget) {
        const int64_t fits = budget.bytes / 16 / static_cast<int64_t>(sizeof(PendingPointer));
        const size_t guess = static_cast<size_t>(std::clamp<int64_t>(std::min(bytes / 150 + 16, fits), 16, 1 << 20));
        try {
            indPointers.reserve(guess);
            famPointers.reserve(guess);
        } catch (const std::bad_alloc&) {
            // Only a guess: the lists grow as the file needs.
        }
    }

    std::string outOfMemoryText(int64_t at, int64_t length) const {
        std::string text = "There is not enough memory to read the whole file: the load stopped after " +
                           std::to_string(at) + " of " + std::to_string(std::max(at, length)) + " bytes, with " +
                           std::to_string(indCounter) + " individuals, " + std::to_string(famCounter) + " families, " +
                           std::to_string(souCounter) + " sources and " + std::to_string(notCounter) +
                           " notes read. The records read are shown.";
        return text;
    }

    void fail(LoadError e) { listener.message(LoadMessageKind::Failure, loadErrorText(e)); }

    // A FAMS or CHIL line beyond the slots the limits give a record: left
    // out, with a message that names the record and what was left out.
    [[gnu::cold, gnu::noinline]] void droppedSlot(const char* record, int cap, const char* what, const char* one,
                                                  int32_t held, sv value) {
        dropped_ = true;
        sv name = recordXref_;
        if (name.size() >= 2 && name.front() == '@' && name.back() == '@') name = name.substr(1, name.size() - 2);
        const sv pointed = trimBlanks(value);
        std::string text = std::string(record) + " " + std::string(name) + " has more than " + std::to_string(cap) +
                           " " + what + "; " + one + " " + std::to_string(int64_t{held} + 1);
        text += pointed.empty() ? std::string(" is not shown.") : ", " + std::string(pointed) + ", is not shown.";
        listener.message(LoadMessageKind::Failure, text);
    }

    // A record beyond the kind's limit: false when it is skipped. The first
    // one gives the limit message, and the listener may choose to read the
    // whole file: when nothing has been left out yet the load reads on without
    // limits, otherwise it stops and the file is read again from the start.
    bool beyondLimit(const char* what, int cap, bool& warned) {
        if (!warned) {
            const bool leftOut = dropped_ || store.individualLimitWarned || store.familyLimitWarned ||
                                 store.sourceLimitWarned || store.noteLimitWarned;
            listener.message(LoadMessageKind::Limit, std::string("Maximum no. of ") + what + " (" +
                                                         std::to_string(cap) + ") has been exceeded. Truncating...");
            warned = true;
            if (listener.readWholeFile()) {
                store.wholeFile = true;
                // A FIFO cannot be read again: it reads on whole from here.
                if (!leftOut || !rereadable_) {
                    warned = false;
                    return true;
                }
                restart_ = true;
            }
        }
        kind = Kind::Skip;
        return false;
    }
    bool limited() const { return !store.wholeFile; }
    RecordArena& arena() { return *store.arena; }

    // The number a record shows. A cross-reference written as the kind's
    // letter and a number (@I12@, @F7@, @S3@, @N4@) gives that number as it
    // always has; any other (@P12@, @3I@, @ind00001@) the digits it holds,
    // 0 when it has none. A cut that fails leaves the number at 0.
    RecordNumber recordNumber(Kind k, sv word) {
        const bool patterned = word.size() >= 2 && word[0] == '@' &&
                               ((k == Kind::Ind && word[1] == 'I') || (k == Kind::Fam && word[1] == 'F') ||
                                (k == Kind::Sou && word[1] == 'S' && word.size() >= 3 && isDigit(word[2])) ||
                                (k == Kind::Not && word[1] == 'N'));
        if (!patterned || k == Kind::Not) return digitsToNumber(word);
        if (word.size() < 3) {
            fail(LoadError::InvalidArgument);
            return 0;
        }
        return wholeTextValue64(word.substr(2, word.size() - 3));
    }

    // The number a pointer's text shows: the whole number at its start, by the
    // textValue rule. Only a text that starts with a digit names a record
    // numbered 0.
    static PointerNumber pointerNumber(sv text) {
        const RecordNumber whole = wholeTextValue64(text);
        PointerNumber v = static_cast<PointerNumber>(std::clamp<RecordNumber>(whole, kNoPointer + 1, INT32_MAX));
        bool digitFirst = !text.empty() && isDigit(text[0]);
        if (v == 0 && !digitFirst) v = kNoPointer;
        return v;
    }

    struct Pointer {
        PointerNumber number;
        XrefKey xref;  // kNoXref for @VOID@, which points at nothing
    };

    // A pointer value such as @F12@: the number it shows, and the exact
    // cross-reference it names. Only a number text that starts with a digit
    // can name a record numbered 0.
    std::optional<Pointer> pointer(sv line, int64_t p2) {
        int64_t a = inStr(line, p2 + 1, '@');
        int64_t b = inStr(line, a + 1, '@');
        auto text = mid(line, a + 2, b - a - 1);
        if (!text) {
            fail(LoadError::InvalidArgument);
            return std::nullopt;
        }
        // With no "@" after the tag (a == 0) the cut still succeeds when one
        // stands in the level ("1-@ HUSB x"): a number, but no name to find.
        const sv xref = a >= 1 ? line.substr(static_cast<size_t>(a - 1), static_cast<size_t>(b - a + 1)) : sv{};
        if (xref.empty() || sameText(xref, "@VOID@"))
            return Pointer{xref.empty() ? pointerNumber(*text) : kNoPointer, -1};
        return Pointer{pointerNumber(*text), xrefs.key(xref)};
    }

    // The records of one kind by cross-reference: for a letter and a number
    // a table by number, so that a record and a pointer, in whatever order
    // the file has them, each touch one cell; for any other name a table by
    // its id. A cell is the first record so named, with kRepeated set when
    // more follow; 0 for none.
    class Definitions {
    public:
        // Records are named in the order they come, and their cells are
        // filled only when the file has been read (settle): a file whose
        // records come in any order would otherwise wait on memory at every
        // record.
        void define(XrefKey key, int32_t index) {
            if (static_cast<size_t>(index) >= keyOf_.size()) keyOf_.resize(static_cast<size_t>(index) + 1, kNoXref);
            keyOf_[static_cast<size_t>(index)] = key;
        }
        // The tables, each made once at the size its highest name asks, within
        // the cells left to all tables by number (a name beyond goes to a map,
        // so that a file naming @I99999999@ costs no large table); then the
        // cells, records in file order, with the cell of a record some way
        // ahead asked for early so that the memory's waits overlap.
        void settle(int64_t& cellsLeft) {
            std::array<size_t, 52> wanted{};
            size_t ids = 0;
            for (const XrefKey key : keyOf_) {
                if (key >= 0) {
                    size_t& w = wanted[static_cast<size_t>(key) >> kXrefNumberBits];
                    w = std::max(w, (static_cast<size_t>(key) & (kXrefNumbers - 1)) + 1);
                } else if (key < -1) {
                    ids = std::max(ids, static_cast<size_t>(-1 - key));
                }
            }
            for (size_t k = 0; k < wanted.size(); ++k) {
                const size_t size = static_cast<size_t>(std::clamp<int64_t>(cellsLeft, 0, wanted[k]));
                byNumber_[k].assign(size, 0);
                cellsLeft -= static_cast<int64_t>(size);
            }
            byId_.assign(ids, 0);
            const size_t count = keyOf_.size();
            for (size_t i = 1; i < count; ++i) {
                if (i + kAhead < count) prefetch(keyOf_[i + kAhead]);
                const XrefKey key = keyOf_[i];
                if (key == kNoXref) continue;
                uint32_t& cell = cellFor(key);
                if (cell == 0)
                    cell = static_cast<uint32_t>(i);
                else
                    cell |= kRepeated;
            }
        }
        // Asks for the cell of a key, where there is one, ahead of its use.
        void prefetch(XrefKey key) const {
            if (key < 0) return;
            const size_t n = static_cast<size_t>(key) & (kXrefNumbers - 1);
            const std::vector<uint32_t>& t = byNumber_[static_cast<size_t>(key) >> kXrefNumberBits];
            if (n < t.size()) __builtin_prefetch(t.data() + n, 1);
        }
        static constexpr size_t kAhead = 16;
        // The record a pointer names. Where several records share the name,
        // the lookup by number decides among them, as it always has.
        template <typename Lookup>
        int32_t target(const PendingPointer& p, Lookup lookup) const {
            const uint32_t cell = find(p.xref);
            if (cell & kRepeated) {
                const int32_t found = lookup();
                if (found > 0 && static_cast<size_t>(found) < keyOf_.size() &&
                    keyOf_[static_cast<size_t>(found)] == p.xref)
                    return found;
            }
            return static_cast<int32_t>(cell & ~kRepeated);
        }

    private:
        static constexpr uint32_t kRepeated = uint32_t{1} << 31;

        // A defined key's cell; the tables are made.
        uint32_t& cellFor(XrefKey key) {
            if (key < -1) return byId_[static_cast<size_t>(-2 - key)];
            const size_t n = static_cast<size_t>(key) & (kXrefNumbers - 1);
            std::vector<uint32_t>& t = byNumber_[static_cast<size_t>(key) >> kXrefNumberBits];
            return n < t.size() ? t[n] : beyond_[key];
        }
        uint32_t find(XrefKey key) const {
            if (key == kNoXref) return 0;
            if (key < -1) {
                const size_t id = static_cast<size_t>(-2 - key);
                return id < byId_.size() ? byId_[id] : 0;
            }
            const size_t n = static_cast<size_t>(key) & (kXrefNumbers - 1);
            const std::vector<uint32_t>& t = byNumber_[static_cast<size_t>(key) >> kXrefNumberBits];
            if (n < t.size()) return t[n];
            const auto it = beyond_.find(key);
            return it == beyond_.end() ? 0 : it->second;
        }

        std::array<std::vector<uint32_t>, 52> byNumber_;
        std::unordered_map<XrefKey, uint32_t> beyond_;
        std::vector<uint32_t> byId_;
        std::vector<XrefKey> keyOf_;  // by record index: its key
    };

    // Every pointer to the record whose cross-reference it names exactly; a
    // later FAMC, HUSB or WIFE line replaces an earlier one.
    void resolvePointers() {
        // Room for names numbered well beyond the records there are, so that
        // a file numbering its records sparsely still finds them by table,
        // while one naming @I99999999@ alone costs no large table.
        int64_t cellsLeft = int64_t{16} * (int64_t{indCounter} + famCounter + 4096);
        indDefs.settle(cellsLeft);
        famDefs.settle(cellsLeft);
        for (size_t i = 0; i < indPointers.size(); ++i) {
            if (i + Definitions::kAhead < indPointers.size())
                famDefs.prefetch(indPointers[i + Definitions::kAhead].xref);
            const PendingPointer& p = indPointers[i];
            IndividualRecord& r = store.individuals.at(p.record);
            // The number the line shows is read only where it decides.
            const int32_t index = famDefs.target(p, [&] {
                return store.lookupFam(p.slot == 0 ? r.parentFamilyNumber
                                                   : std::as_const(r.spouseFamilyNumbers)[static_cast<size_t>(p.slot)]);
            });
            if (p.slot == 0)
                r.parentFamilyIndex = index;
            else
                r.spouseFamilyIndexes.put(arena(), static_cast<size_t>(p.slot), index);
        }
        for (size_t i = 0; i < famPointers.size(); ++i) {
            if (i + Definitions::kAhead < famPointers.size())
                indDefs.prefetch(famPointers[i + Definitions::kAhead].xref);
            const PendingPointer& p = famPointers[i];
            FamilyRecord& f = store.families.at(p.record);
            const int32_t index = indDefs.target(p, [&] {
                return store.lookupInd(p.slot == 0  ? f.husbandNumber
                                       : p.slot < 0 ? f.wifeNumber
                                                    : std::as_const(f.childNumbers)[static_cast<size_t>(p.slot)]);
            });
            if (p.slot == 0)
                f.husbandIndex = index;
            else if (p.slot < 0)
                f.wifeIndex = index;
            else
                f.childIndexes.put(arena(), static_cast<size_t>(p.slot), index);
        }
    }

    // A value as the store keeps it. "@@" stands for one "@": anywhere in a
    // value of a 5.5 file, only at the start of one in a GEDCOM 7 file. A tab
    // becomes a blank: no list cell or page line can show one, and the
    // headless output joins its fields with tabs.
    [[gnu::always_inline]] sv stored(sv value) {
        if (!lineHasAt || value.empty()) return value;
        return escapedOrTabbed(value);
    }
    // Kept out of line: few lines hold an "@" or a tab.
    [[gnu::noinline]] sv escapedOrTabbed(sv value) {
        // Most values are short: a plain loop costs less than calling the
        // library, which wins on long ones (notes).
        bool at = false, tab = false;
        if (value.size() < 24) {
            for (char c : value) at |= c == '@', tab |= c == '\t';
        } else {
            at = std::memchr(value.data(), '@', value.size()) != nullptr;
            tab = std::memchr(value.data(), '\t', value.size()) != nullptr;
        }
        if (at) value = unescaped(value);
        if (!tab) return value;
        if (value.data() != unescaped_.data()) unescaped_.assign(value);
        std::replace(unescaped_.begin(), unescaped_.end(), '\t', ' ');
        return unescaped_;
    }
    // The same, trimmed: a tab at either end is trimmed as the blank it becomes.
    sv storedTrimmed(sv value) { return trimBlanks(stored(trimBlanks(value))); }

    sv unescaped(sv value) {
        if (value.size() < 2) return value;
        if (gedcom7) return value.substr(0, 2) == "@@" ? value.substr(1) : value;
        if (value.find("@@") == sv::npos) return value;
        unescaped_.clear();
        for (size_t i = 0; i < value.size(); ++i) {
            unescaped_ += value[i];
            if (value[i] == '@' && i + 1 < value.size() && value[i + 1] == '@') ++i;
        }
        return unescaped_;
    }

    static bool blankOrTab(char c) { return c == ' ' || c == '\t'; }

    // line.find(' ', from) for the few characters of a level or a tag, which
    // a library search costs more to start than to finish.
    static size_t findBlank(sv line, size_t from) {
        const size_t near = std::min(line.size(), from + 8);
        for (size_t i = from; i < near; ++i)
            if (line[i] == ' ') return i;
        return near < line.size() ? line.find(' ', near) : sv::npos;
    }

    // Padded and indented lines ("1   NAME x", "  2 DATE 1850"), which the
    // plain split reads as lines without a word: split again, taking each run
    // of blanks and tabs before the word as one delimiter. p1 and p2 keep
    // their meaning (the word lies strictly between them), so the value is
    // still everything after the blank that ends the word. A line with no word
    // after its level is a blank line. Returns the level's text. Kept out of
    // line: it is rare, and the plain split stays small enough to inline.
    [[gnu::cold, gnu::noinline]] static sv splitPadded(sv line, int64_t& p1, int64_t& p2, sv& word) {
        size_t i = 0;
        while (i < line.size() && blankOrTab(line[i])) ++i;
        size_t levelStart = i;
        while (i < line.size() && !blankOrTab(line[i])) ++i;
        sv levelText = line.substr(levelStart, i - levelStart);
        while (i < line.size() && blankOrTab(line[i])) ++i;
        p1 = static_cast<int64_t>(i);
        size_t f2 = line.find(' ', i);
        p2 = f2 == sv::npos ? static_cast<int64_t>(line.size()) + 1 : static_cast<int64_t>(f2) + 1;
        word = line.substr(i, static_cast<size_t>(p2 - p1 - 1));
        return levelText;
    }

    void readLine(sv line, int64_t offset) {
        int64_t len = static_cast<int64_t>(line.size());
        size_t f1 = findBlank(line, 0);
        int64_t p1 = f1 == sv::npos ? 0 : static_cast<int64_t>(f1) + 1;
        size_t f2 = findBlank(line, static_cast<size_t>(p1));
        int64_t p2 = f2 == sv::npos ? len + 1 : static_cast<int64_t>(f2) + 1;
        sv word = line.substr(static_cast<size_t>(p1), static_cast<size_t>(p2 - p1 - 1));
        std::optional<int32_t> lineLevel;
        // A line with a word has a first character.
        if (!word.empty() && !blankOrTab(line[0])) {
            if (p1 == 2 && line[0] >= '0' && line[0] <= '9')
                lineLevel = line[0] - '0';  // nearly every line: one digit and a blank
            else
                lineLevel = wholeTextValue(line.substr(0, static_cast<size_t>(p1)));
        } else {
            sv levelText = splitPadded(line, p1, p2, word);
            if (levelText.size() == 1 && levelText[0] >= '0' && levelText[0] <= '9')
                lineLevel = levelText[0] - '0';
            else
                lineLevel = wholeTextValue(levelText);
        }
        // Like every failing step: reported, and the line is read with the
        // level that the line before it had.
        if (!lineLevel) fail(LoadError::Overflow);
        sv value = p2 < len ? line.substr(static_cast<size_t>(p2)) : sv{};
        if (lineLevel) level = *lineLevel;

        if (level >= 1 && level <= kContinuedLevels && word.size() == 4 && word[0] == 'C' &&
            (sameText(word, "CONC") || sameText(word, "CONT")))
            continueValue(continued_[static_cast<size_t>(level - 1)], word[3] == 'T', value);
        // A line ends the values of the lines at its level and deeper: a
        // continuation belongs to the line right above it.
        if (level >= 0 && level < kContinuedLevels && (level > 0 || !word.empty())) {
            continued_[2].text = nullptr;
            if (level < 2) continued_[1].text = nullptr;
            if (level < 1) continued_[0].text = nullptr;
        }

        if (level == 0) {
            if (!word.empty() && ++level0Counter % 80 == 0) {
                listener.progress(offset);
                cancelled_ = listener.cancelled();
            }
            trailer.level0(word);
            if (!word.empty()) closeSpan(lineAt_);
            // A blank line, one with no word after its level, opens nothing
            // and leaves the record kind as it was.
            if (!word.empty()) level0(word, value, sv(line.data(), static_cast<size_t>(word.data() - line.data())));
        } else if (level == 1) {
            level1Tag_ = fourLetters(word);
            level1(line, p2, word, value);
        } else if (level == 2) {
            level2(word, value);
        }
    }

    // The tag after a record's cross-reference; value becomes what follows
    // the cross-reference, and tagEnd the tag's end in it (npos at its end).
    static sv recordTag(sv& word, sv& value, size_t& tagEnd) {
        // A padded line ("0   @I2@   INDI") has blanks before its tag.
        size_t tagStart = 0;
        while (tagStart < value.size() && blankOrTab(value[tagStart])) ++tagStart;
        value.remove_prefix(tagStart);
        tagEnd = value.find(' ');
        sv tag = value.substr(0, tagEnd);
        // "0 @I2@INDI", without the blank: the tag follows the closing "@".
        if (const size_t closing = word.find('@', 1); closing != sv::npos && closing + 1 < word.size()) {
            tag = word.substr(closing + 1);
            word = word.substr(0, closing + 1);
            tagEnd = sv::npos;
        }
        return tag;
    }
    static bool keptRecordTag(sv tag) {
        return sameText(tag, "INDI") || sameText(tag, "FAM") || sameText(tag, "SOUR") || sameText(tag, "NOTE") ||
               sameText(tag, "SNOTE");
    }

    // A record is what the tag after its cross-reference says.
    void level0(sv word, sv value, sv levelText) {
        size_t tagEnd = sv::npos;
        sv tag;
        if (word[0] != '@') {
            // A GEDCOM 7 record that nothing points to may have no
            // cross-reference; it shows the number 0. A cross-reference cut
            // off by a tab ("0\t@F1@ FAM") does not make one.
            if ((sameText(word, "INDI") || sameText(word, "FAM") || sameText(word, "SOUR")) &&
                levelText.find('@') == sv::npos) {
                tag = word;
                word = sv{};
            } else {
                // The header; the trailer, and records of no kind we keep,
                // are not ours.
                kind = word.substr(0, 2) == "HE" ? Kind::Head : Kind::Skip;
                return;
            }
        } else {
            const bool closed = word.size() > 1 && word.find('@', 1) != sv::npos;
            tag = recordTag(word, value, tagEnd);
            // A cross-reference may hold blanks ("@N 1@"): its closing "@"
            // then stands in the value. Only a tag that is none of ours is
            // read again so, so that no line read before changes.
            if (!closed && !keptRecordTag(tag)) {
                const size_t closing = value.find('@');
                if (closing != sv::npos) {
                    word = sv(word.data(), static_cast<size_t>(value.data() + closing + 1 - word.data()));
                    value.remove_prefix(closing + 1);
                    tag = recordTag(word, value, tagEnd);
                }
            }
        }
        if (sameText(tag, "INDI")) {
            if (limited() && indCounter >= kMaxIndividuals &&
                !beyondLimit("individuals", kMaxIndividuals, store.individualLimitWarned))
                return;
            kind = Kind::Ind;
            ++indCounter;
            if (limited()) recordXref_.assign(word);
            newRecord();
            IndividualRecord& r = store.individuals.append();
            r.number = recordNumber(kind, word);
            openSpan(r.span);
            if (!word.empty()) indDefs.define(xrefs.key(word), indCounter);
        } else if (sameText(tag, "FAM")) {
            if (limited() && famCounter >= kMaxFamilies &&
                !beyondLimit("families", kMaxFamilies, store.familyLimitWarned))
                return;
            kind = Kind::Fam;
            ++famCounter;
            if (limited()) recordXref_.assign(word);
            newRecord();
            FamilyRecord& f = store.families.append();
            f.number = recordNumber(kind, word);
            openSpan(f.span);
            if (!word.empty()) famDefs.define(xrefs.key(word), famCounter);
        } else if (sameText(tag, "SOUR")) {
            if (limited() && souCounter >= kMaxSources && !beyondLimit("sources", kMaxSources, store.sourceLimitWarned))
                return;
            kind = Kind::Sou;
            ++souCounter;
            SourceRecord& s = store.sources.append();
            s.number = recordNumber(kind, word);
            s.xref.store(arena(), word);
            openSpan(s.span);
        } else if (sameText(tag, "NOTE") || sameText(tag, "SNOTE")) {
            if (limited() && notCounter >= kMaxNotes && !beyondLimit("notes", kMaxNotes, store.noteLimitWarned)) return;
            kind = Kind::Not;
            ++notCounter;
            NoteRecord& note = store.notes.append();
            note.number = recordNumber(kind, word);
            note.xref.store(arena(), word);
            openSpan(note.span);
            // The note's first line, as GEDCOM 5.5.1 and 7 write it.
            if (tagEnd != sv::npos) note.text.store(arena(), stored(value.substr(tagEnd + 1)));
            continues(0, note.text, true);
        } else {
            // Repositories, objects, submitters and tags of no kind we keep:
            // their lines must not land in the record before them. They
            // still make the file a GEDCOM file with records.
            kind = Kind::Skip;
            if (!tag.empty()) ++store.OtherRecordCount;
        }
    }

    // The first NAME is the one kept, and the first birth, death and marriage
    // that give a date or a place: later ones are alternatives. The event
    // kept gives both its date and its place, or leaves one empty; a field
    // is never made up of two events.
    void newRecord() {
        nameTaken = false;
        events = Events{};
    }
    struct EventTrack {
        int32_t seen = 0;  // events of the kind so far in this record
        int32_t kept = 0;  // the event whose date and place are kept, 0 for none yet
    };
    // Whether a DATE or PLAC line under the current event is kept.
    static bool takes(EventTrack& e, sv trimmed) {
        if (e.kept == 0 && !trimmed.empty()) e.kept = e.seen;
        return e.kept == e.seen;
    }

    // The value that CONC and CONT lines at level + 1 continue.
    struct Continued {
        RecordText* text = nullptr;
        bool note = false;  // a note keeps its blanks and its line breaks
        size_t cut = 0;     // blanks trimmed off the end, which a CONC may need
    };
    static constexpr int kContinuedLevels = 3;
    // A note's text is continued as the file writes it.
    void continues(int32_t lineLevel, RecordText& text, bool note) {
        continued_[static_cast<size_t>(lineLevel)] = {&text, note, 0};
    }
    // A one-line value, trimmed, that continuations join with a blank for
    // a CONT and nothing for a CONC (a program that cuts "Farmer and miller"
    // after "Farmer " relies on the blank it left at the end).
    [[gnu::always_inline]] void keepLine(int32_t lineLevel, RecordText& field, sv value) {
        keepTrimmed(lineLevel, field, value, trimBlanks(value));
    }
    [[gnu::always_inline]] void keepTrimmed(int32_t lineLevel, RecordText& field, sv value, sv trimmed) {
        // Blanks after the value, and tabs there that became blanks.
        auto after = [](sv outer, sv inner) {
            return inner.empty() ? 0 : outer.size() - static_cast<size_t>(inner.data() - outer.data()) - inner.size();
        };
        size_t cut = after(value, trimmed);
        const sv whole = stored(trimmed);
        if (whole.data() == trimmed.data()) {
            field.store(arena(), whole);
        } else {
            const sv kept = trimBlanks(whole);
            field.store(arena(), kept);
            cut += after(whole, kept);
        }
        continued_[static_cast<size_t>(lineLevel)] = {&field, false, cut};
    }
    void continueValue(Continued& c, bool newLine, sv value) {
        if (!c.text) return;
        RecordText& text = *c.text;
        const sv piece = stored(value);
        if (c.note) {
            if (newLine) text.append(arena(), "\r\n");
            text.append(arena(), piece);
            return;
        }
        const bool empty = text.empty();
        if (!empty) {
            // The blanks cut off before, given back; more than a few only in
            // a damaged file.
            const size_t blanks = newLine && c.cut == 0 ? 1 : c.cut;
            for (size_t left = blanks; left > 0;) {
                static constexpr sv kBlanks = "                                ";
                const size_t n = std::min(left, kBlanks.size());
                text.append(arena(), kBlanks.substr(0, n));
                left -= n;
            }
        }
        text.append(arena(), empty ? trimBlanks(piece) : piece);
        const size_t end = text.find_last_not_of(" ");
        const size_t keep = end == sv::npos ? 0 : end + 1;
        c.cut = text.size() - keep;
        text.shorten(keep);
    }

    // A NAME's surname without the blanks just inside its slashes
    // ("John / Smith /"), which some programs write and would make a second
    // surname of the same one.
    sv tidyName(sv name) {
        const size_t open = name.find('/');
        if (open == sv::npos) return name;
        const size_t close = name.find('/', open + 1);
        const size_t end = close == sv::npos ? name.size() : close;
        const sv inside = name.substr(open + 1, end - open - 1);
        const sv surname = trimBlanks(inside);
        if (surname.size() == inside.size()) return name;
        name_.assign(name.substr(0, open + 1));
        name_.append(surname);
        name_.append(name.substr(end));
        return name_;
    }

    void level1(sv line, int64_t p2, sv tag, sv value) {
        switch (kind) {
            case Kind::Head:
                if (sameText(tag, "DATE"))
                    store.HeaderDate.assign(storedTrimmed(value));
                else if (sameText(tag, "CHAR"))
                    store.CharacterSet.assign(storedTrimmed(value));
                break;
            case Kind::Ind: {
                IndividualRecord& r = store.individuals.at(indCounter);
                if (sameText(tag, "NAME")) {
                    if (!nameTaken) {
                        keepLine(1, r.name, value);
                        if (const sv tidy = tidyName(r.name); tidy.data() != r.name.data()) r.name.store(arena(), tidy);
                    }
                    nameTaken = nameTaken || !trimBlanks(value).empty();
                } else if (sameText(tag, "BIRT")) {
                    ++events.birth.seen;
                } else if (sameText(tag, "DEAT")) {
                    ++events.death.seen;
                    r.deathRecorded = true;
                } else if (sameText(tag, "SEX"))
                    keepLine(1, r.sex, value);
                else if (sameText(tag, "OCCU"))
                    keepLine(1, r.extras.in(arena()).occupation, value);
                else if (sameText(tag, "FAMS")) {
                    if (limited() && r.spouseFamilyCount >= IndividualRecord::kMaxSpouseFamilies)
                        return droppedSlot("Individual", IndividualRecord::kMaxSpouseFamilies, "families", "family",
                                           r.spouseFamilyCount, value);
                    int k = ++r.spouseFamilyCount;
                    if (auto v = pointer(line, p2)) {
                        r.spouseFamilyNumbers.put(arena(), static_cast<size_t>(k), v->number);
                        indPointers.push_back({indCounter, k, v->xref});
                    }
                } else if (sameText(tag, "FAMC")) {
                    if (auto v = pointer(line, p2)) {
                        r.parentFamilyNumber = v->number;
                        indPointers.push_back({indCounter, 0, v->xref});
                    }
                } else if (sameText(tag, "NOTE") || sameText(tag, "SNOTE")) {
                    RecordText& note = r.extras.in(arena()).note;
                    note.store(arena(), stored(value));
                    continues(1, note, true);
                }
                break;
            }
            case Kind::Fam: {
                FamilyRecord& f = store.families.at(famCounter);
                if (sameText(tag, "HUSB")) {
                    if (auto v = pointer(line, p2)) {
                        f.husbandNumber = v->number;
                        famPointers.push_back({famCounter, 0, v->xref});
                    }
                } else if (sameText(tag, "WIFE")) {
                    if (auto v = pointer(line, p2)) {
                        f.wifeNumber = v->number;
                        famPointers.push_back({famCounter, -1, v->xref});
                    }
                } else if (sameText(tag, "CHIL")) {
                    if (limited() && f.childCount >= FamilyRecord::kMaxChildren)
                        return droppedSlot("Family", FamilyRecord::kMaxChildren, "children", "child", f.childCount,
                                           value);
                    int k = ++f.childCount;
                    if (auto v = pointer(line, p2)) {
                        f.childNumbers.put(arena(), static_cast<size_t>(k), v->number);
                        famPointers.push_back({famCounter, k, v->xref});
                    }
                } else if (sameText(tag, "MARR")) {
                    ++events.marriage.seen;
                } else if (sameText(tag, "DIV")) {
                    f.divorced = true;
                }
                break;
            }
            case Kind::Sou: {
                SourceRecord& s = store.sources.at(souCounter);
                if (sameText(tag, "TITL"))
                    keepLine(1, s.title, value);
                else if (sameText(tag, "AUTH"))
                    keepLine(1, s.author, value);
                else if (sameText(tag, "PUBL"))
                    keepLine(1, s.publication, value);
                else if (sameText(tag, "NOTE") || sameText(tag, "SNOTE")) {
                    s.note.store(arena(), storedTrimmed(value));
                    continues(1, s.note, true);
                }
                break;
            }
            default: break;
        }
    }

    void level2(sv tag, sv value) {
        if (kind == Kind::Head) {
            if (level1Tag_ == fourLetters("GEDC") && sameText(tag, "VERS")) {
                const sv trimmed = trimBlanks(value);
                store.GedcomVersion.assign(storedTrimmed(value));
                gedcom7 = !trimmed.empty() && trimmed[0] == '7';
            }
        } else if (kind == Kind::Ind) {
            IndividualRecord& r = store.individuals.at(indCounter);
            if (level1Tag_ == fourLetters("BIRT"))
                eventField(events.birth, tag, value, r.birthDate, [&]() -> RecordText& { return r.birthPlace; });
            else if (level1Tag_ == fourLetters("DEAT"))
                eventField(events.death, tag, value, r.deathDate,
                           [&]() -> RecordText& { return r.extras.in(arena()).deathPlace; });
        } else if (kind == Kind::Fam) {
            if (level1Tag_ == fourLetters("MARR")) {
                FamilyRecord& f = store.families.at(famCounter);
                eventField(events.marriage, tag, value, f.marriageDate,
                           [&]() -> RecordText& { return f.marriagePlace; });
            }
        }
    }
    // The place is asked for only when there is one: a death place lies in
    // the record's extras, made only for a record that has some.
    template <typename Place>
    [[gnu::always_inline]] void eventField(EventTrack& e, sv tag, sv value, RecordText& date, Place&& place) {
        const bool isDate = sameText(tag, "DATE");
        if (!isDate && !sameText(tag, "PLAC")) return;
        const sv trimmed = trimBlanks(value);
        if (takes(e, trimmed)) keepTrimmed(2, isDate ? date : place(), value, trimmed);
    }

    RecordStore& store;
    LoadListener& listener;
    Kind kind = Kind::None;
    int32_t level = 0;
    // The tag of the last level-1 line, which the lines below it belong to,
    // as its four letters (0 for a tag of any other length): only tags of
    // four are asked after.
    uint32_t level1Tag_ = 0;
    int32_t indCounter = 0, famCounter = 0, souCounter = 0, notCounter = 0;
    int64_t level0Counter = 0;
    bool gedcom7 = false;
    bool lineHasAt = true;
    std::string unescaped_, name_;
    std::array<Continued, kContinuedLevels> continued_{};
    bool nameTaken = false;
    struct Events {
        EventTrack birth, death, marriage;
    };
    Events events;
    XrefTable xrefs;
    Definitions indDefs, famDefs;
    std::vector<PendingPointer> indPointers, famPointers;
    bool dropped_ = false;    // a FAMS or CHIL line beyond its slots was left out
    std::string recordXref_;  // the cross-reference of the record being read, kept under the limits
    bool restart_ = false;    // read the file again, whole
    bool cancelled_ = false;  // the listener stopped the load
    // What a failed read of an archive's gedcom.ged was, said in place of the
    // plain read error.
    std::shared_ptr<const std::string> archiveFault_;
    bool rereadable_ = true;  // a FIFO is read once
    TrailerCheck trailer;
    int64_t lineAt_ = 0;              // where the line being read starts
    int32_t lineNumber_ = 0;          // its number, from 1
    RecordSpan* openSpan_ = nullptr;  // the record whose end is not yet read
};

}  // namespace

void readGedcom(const std::string& path, RecordStore& store, LoadListener& listener) {
    // Each pass has a reader of its own, so the second starts afresh.
    if (Reader(store, listener).run(path)) Reader(store, listener).run(path);
}

void readGedcomFrom(RecordStore& store, LoadListener& listener, std::FILE* file, int64_t length) {
    if (Reader(store, listener).runOn(file, length)) Reader(store, listener).runOn(file, length);
}

}  // namespace tovel

namespace tovel {

bool readLoadedText(const LoadedFile& file, const RecordSpan& span, std::string& text) {
    std::vector<std::string> texts;
    const bool read = readLoadedTexts(file, {span}, texts);
    text = std::move(texts[0]);
    return read;
}

bool readLoadedTexts(const LoadedFile& file, const std::vector<RecordSpan>& spans, std::vector<std::string>& texts) {
    texts.assign(spans.size(), std::string());
    if (file.path.empty() || spans.empty() ||
        !std::all_of(spans.begin(), spans.end(), [](const RecordSpan& s) { return s.known(); }))
        return false;
    std::unique_ptr<std::FILE, FileCloser> f;
    if (file.archive) {
        f.reset(openGedzip(file.path).file);
    } else {
        f.reset(std::fopen(file.path.c_str(), "rb"));
    }
    if (!f) return false;
    if (!file.archive && !file.converted) {
        // The file's own bytes: straight to each record.
        for (size_t i = 0; i < spans.size(); ++i) {
            if (::fseeko(f.get(), spans[i].offset, SEEK_SET) != 0) return false;
            std::string& text = texts[i];
            text.resize(spans[i].bytes);
            const size_t n = std::fread(text.data(), 1, text.size(), f.get());
            text.resize(n);
            if (n != spans[i].bytes) return false;
        }
        return true;
    }
    // An archive's text and a UTF-16 file's UTF-8 form exist only as they are
    // read: through them from the start, as the load went, once for all the
    // records (the same record may be asked for twice).
    std::vector<size_t> order(spans.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return spans[a].offset < spans[b].offset; });
    const auto endOf = [&](size_t i) { return spans[i].offset + int64_t{spans[i].bytes}; };
    int64_t last = 0;
    for (const RecordSpan& s : spans) last = std::max(last, s.offset + int64_t{s.bytes});
    LineSource lines(f.get());
    size_t first = 0;  // in order, the first record not yet read past
    sv line;
    while (lines.next(line)) {
        const int64_t at = lines.lineStart();
        if (at >= last) break;
        while (first < order.size() && endOf(order[first]) <= at) ++first;
        for (size_t k = first; k < order.size() && spans[order[k]].offset <= at; ++k)
            if (at < endOf(order[k])) texts[order[k]].append(line).append(1, '\n');
    }
    return !lines.failed();
}

}  // namespace tovel
