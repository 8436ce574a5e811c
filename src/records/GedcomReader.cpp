#include "records/GedcomReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "records/LoadChecks.h"
#include "records/TextValue.h"
#include "session/FileRead.h"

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

using sv = std::string_view;

// Cuts count characters from 1-based position start, as the line positions
// are given; a negative count cannot be cut.
std::optional<sv> mid(sv s, int64_t start, int64_t count) {
    if (start < 1 || count < 0) return std::nullopt;
    if (start > static_cast<int64_t>(s.size())) return sv{};
    return s.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count));
}

// 1-based position of ch at or after 1-based start, 0 when none.
int64_t inStr(sv s, int64_t start, char ch) {
    if (start < 1 || start > static_cast<int64_t>(s.size())) return 0;
    size_t p = s.find(ch, static_cast<size_t>(start - 1));
    return p == sv::npos ? 0 : static_cast<int64_t>(p) + 1;
}

enum class Kind { None, Head, Ind, Fam, Sou, Not, Skip };

// Streams the file in blocks and hands out lines ended by CR LF, CR or LF.
// A UTF-8 byte-order mark at the start is skipped. A file that starts with a
// UTF-16 byte-order mark, or with "0" and a blank each paired with a zero byte,
// is UTF-16 and is handed out as UTF-8, so the rest of the reader sees the
// texts as a UTF-8 file would give them.
class LineSource {
public:
    explicit LineSource(std::FILE* f) : f_(f), buf_(kBlock) {}

    // False at the end of the file, on a read error (see failed()) or at a
    // line longer than kMaxLineBytes (see tooLong()), which is not handed out.
    bool next(sv& line) {
        carry_.clear();
        for (;;) {
            if (pos_ == len_) {
                if (!fill()) {
                    if (carry_.empty() && !partial_) return false;
                    partial_ = false;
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
            size_t start = pos_;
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
    bool failed() const { return failed_; }
    bool tooLong() const { return tooLong_; }

private:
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
    size_t lineEnd(size_t from) const {
        const char* p = buf_.data() + from;
        const char* const end = buf_.data() + len_;
#ifdef __SSE2__
        const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
        for (; end - p >= 16; p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
            if (hits)
                return static_cast<size_t>(p - buf_.data()) +
                       static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
        }
#endif
        for (; p < end; ++p)
            if (*p == '\r' || *p == '\n') break;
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
    int64_t offset_ = 0;
    std::string carry_;
    bool skipLf_ = false, eof_ = false, failed_ = false, partial_ = false, tooLong_ = false;
    Encoding encoding_ = Encoding::Unknown;
    // UTF-16 only: the file's bytes of the current block and where it starts.
    std::vector<char> raw_;
    int64_t rawStart_ = 0, rawLen_ = 0;
    std::optional<unsigned char> oddByte_;
    char32_t highSurrogate_ = 0;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

class Reader {
public:
    Reader(RecordStore& s, LoadListener& l) : store(s), listener(l) {}

    void run() {
        begin();
        std::unique_ptr<std::FILE, FileCloser> file;
        const std::string& path = store.CurrentFilePath;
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
        if (file) readFile(file.get(), opened.size);
        end();
    }

    void runOn(std::FILE* file, int64_t length) {
        begin();
        readFile(file, length);
        end();
    }

private:
    void begin() {
        listener.loadBegins();
        store.resetStore();
        store.IndividualCount = store.FamilyCount = store.SourceCount = store.NoteCount = 0;
    }

    void readFile(std::FILE* file, int64_t length) {
        listener.fileLength(length);
        reserveFor(length);
        LineSource lines(file);
        sv line;
        while (lines.next(line)) readLine(line, lines.offset());
        if (lines.tooLong()) fail(LoadError::OutOfStringSpace);
        if (lines.failed()) fail(LoadError::PathFileAccess);
        if (trailer.incomplete(level)) listener.message(LoadMessageKind::Incomplete, kIncompleteFileText);
    }

    void end() {
        store.IndividualCount = indCounter;
        store.FamilyCount = famCounter;
        store.SourceCount = souCounter;
        store.NoteCount = notCounter;
        store.resolvePointers();
        store.CurrentIndividual = 1;
        listener.loadEnded();
    }

    // Growing the collections record by record would move every record many
    // times over; a typical record takes a few hundred bytes of file.
    void reserveFor(int64_t bytes) {
        auto guess = [bytes](int64_t perRecord, int cap) {
            return static_cast<size_t>(std::min<int64_t>(bytes / perRecord + 16, cap + 1));
        };
        store.individuals.reserve(guess(200, kMaxIndividuals));
        store.families.reserve(guess(600, kMaxFamilies));
    }

    void fail(LoadError e) { listener.message(LoadMessageKind::Failure, loadErrorText(e)); }

    void limit(const char* what, int cap, bool& warned) {
        if (!warned) {
            listener.message(LoadMessageKind::Limit, std::string("Maximum no. of ") + what + " (" +
                                                         std::to_string(cap) + ") has been exceeded. Truncating...");
            warned = true;
        }
        kind = Kind::Skip;
    }

    // The record number from the text between the two-letter opener and the
    // closing "@". A failing cut leaves the new record's number at 0.
    void recordNumber(sv line, int64_t p1, int64_t p2, int32_t& number) {
        auto text = mid(line, p1 + 3, p2 - p1 - 4);
        if (!text) return fail(LoadError::InvalidArgument);
        auto v = wholeTextValue(*text);
        // kNoPointer is reserved for "no pointer"; no record may carry it.
        if (!v || *v == kNoPointer) return fail(LoadError::Overflow);
        number = *v;
    }

    // The number of a pointer value such as @F12@. Only a number text that
    // starts with a digit can name a record numbered 0.
    std::optional<int32_t> pointer(sv line, int64_t p2) {
        int64_t a = inStr(line, p2 + 1, '@');
        int64_t b = inStr(line, a + 1, '@');
        auto text = mid(line, a + 2, b - a - 1);
        if (!text) {
            fail(LoadError::InvalidArgument);
            return std::nullopt;
        }
        auto v = wholeTextValue(*text);
        if (!v || *v == kNoPointer) {
            fail(LoadError::Overflow);
            return std::nullopt;
        }
        bool digitFirst = !text->empty() && (*text)[0] >= '0' && (*text)[0] <= '9';
        if (*v == 0 && !digitFirst) return kNoPointer;
        return *v;
    }

    // The digits of a note's cross-reference form a number of 32 bits.
    static bool noteNumberFits(sv word) {
        int64_t n = 0;
        for (char c : word) {
            if (c < '0' || c > '9') continue;
            n = n * 10 + (c - '0');
            if (n > INT32_MAX) return false;
        }
        return true;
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

        if (level == 0) {
            if (++level0Counter % 80 == 0) listener.progress(offset);
            trailer.level0(word);
            // A blank line, one with no word after its level, opens nothing
            // and leaves the record kind as it was.
            if (!word.empty()) level0(line, p1, p2);
        } else if (level == 1) {
            level1Tag.assign(word);
            level1(line, p2, word, value);
        } else if (level == 2) {
            level2Tag.assign(word);
            level2(word, value);
        }
    }

    void level0(sv line, int64_t p1, int64_t p2) {
        sv two = line.substr(static_cast<size_t>(p1), 2);
        if (two == "HE") {
            kind = Kind::Head;
        } else if (two == "@I") {
            if (indCounter >= kMaxIndividuals)
                return limit("individuals", kMaxIndividuals, store.individualLimitWarned);
            kind = Kind::Ind;
            ++indCounter;
            recordNumber(line, p1, p2, store.individuals.append().number);
        } else if (two == "@F") {
            if (famCounter >= kMaxFamilies) return limit("families", kMaxFamilies, store.familyLimitWarned);
            kind = Kind::Fam;
            ++famCounter;
            recordNumber(line, p1, p2, store.families.append().number);
        } else if (two == "@S") {
            size_t at = static_cast<size_t>(p1) + 2;
            if (at >= line.size() || line[at] < '0' || line[at] > '9') {
                kind = Kind::Skip;
                return;
            }
            if (souCounter >= kMaxSources) return limit("sources", kMaxSources, store.sourceLimitWarned);
            kind = Kind::Sou;
            ++souCounter;
            recordNumber(line, p1, p2, store.sources.append().number);
        } else if (two == "@N") {
            if (notCounter >= kMaxNotes) return limit("notes", kMaxNotes, store.noteLimitWarned);
            kind = Kind::Not;
            ++notCounter;
            sv word = line.substr(static_cast<size_t>(p1), static_cast<size_t>(p2 - p1 - 1));
            NoteRecord& note = store.notes.append();
            if (noteNumberFits(word))
                note.number = digitsToNumber(std::string(word));
            else
                fail(LoadError::Overflow);
        } else {
            // Repositories, objects, submitters, the trailer, and records whose
            // cross-reference starts with another letter: their lines are not
            // ours and must not land in the record before them.
            kind = Kind::Skip;
        }
    }

    void level1(sv line, int64_t p2, sv tag, sv value) {
        sv trimmed = trimBlanks(value);
        switch (kind) {
            case Kind::Head:
                if (tag == "DATE")
                    store.HeaderDate.assign(trimmed);
                else if (tag == "CHAR")
                    store.CharacterSet.assign(trimmed);
                break;
            case Kind::Ind: {
                IndividualRecord& r = store.individuals.at(indCounter);
                if (tag == "NAME")
                    r.name.assign(trimmed);
                else if (tag == "SEX")
                    r.sex.assign(trimmed);
                else if (tag == "OCCU")
                    r.occupation.assign(trimmed);
                else if (tag == "FAMS") {
                    if (r.spouseFamilyCount >= IndividualRecord::kMaxSpouseFamilies)
                        return fail(LoadError::SubscriptOutOfRange);
                    int k = ++r.spouseFamilyCount;
                    if (auto v = pointer(line, p2)) r.spouseFamilyNumbers[k] = *v;
                } else if (tag == "FAMC") {
                    if (auto v = pointer(line, p2)) r.parentFamilyNumber = *v;
                } else if (tag == "NOTE") {
                    r.note.assign(value);
                }
                break;
            }
            case Kind::Fam: {
                FamilyRecord& f = store.families.at(famCounter);
                if (tag == "HUSB") {
                    if (auto v = pointer(line, p2)) f.husbandNumber = *v;
                } else if (tag == "WIFE") {
                    if (auto v = pointer(line, p2)) f.wifeNumber = *v;
                } else if (tag == "CHIL") {
                    if (f.childCount >= FamilyRecord::kMaxChildren) return fail(LoadError::SubscriptOutOfRange);
                    int k = ++f.childCount;
                    if (auto v = pointer(line, p2)) f.childNumbers[k] = *v;
                } else if (tag == "DIV") {
                    f.divorced = true;
                }
                break;
            }
            case Kind::Sou: {
                SourceRecord& s = store.sources.at(souCounter);
                if (tag == "TITL")
                    s.title.assign(trimmed);
                else if (tag == "AUTH")
                    s.author.assign(trimmed);
                else if (tag == "PUBL")
                    s.publication.assign(trimmed);
                else if (tag == "NOTE")
                    s.note.assign(trimmed);
                break;
            }
            case Kind::Not: {
                NoteRecord& n = store.notes.at(notCounter);
                if (tag == "CONC")
                    n.text.append(value);
                else if (tag == "CONT") {
                    n.text.append("\r\n");
                    n.text.append(value);
                }
                break;
            }
            default: break;
        }
    }

    void level2(sv tag, sv value) {
        sv trimmed = trimBlanks(value);
        if (kind == Kind::Head) {
            if (level1Tag == "GEDC" && tag == "VERS") store.GedcomVersion.assign(trimmed);
        } else if (kind == Kind::Ind) {
            IndividualRecord& r = store.individuals.at(indCounter);
            if (level1Tag == "BIRT") {
                if (tag == "DATE")
                    r.birthDate.assign(trimmed);
                else if (tag == "PLAC")
                    r.birthPlace.assign(trimmed);
            } else if (level1Tag == "DEAT") {
                if (tag == "DATE")
                    r.deathDate.assign(trimmed);
                else if (tag == "PLAC")
                    r.deathPlace.assign(trimmed);
            } else if (tag == "CONT") {
                r.note.append("\r\n");
                r.note.append(value);
            } else if (tag == "CONC") {
                r.note.append(value);
            }
        } else if (kind == Kind::Fam) {
            if (level1Tag == "MARR") {
                FamilyRecord& f = store.families.at(famCounter);
                if (tag == "DATE")
                    f.marriageDate.assign(trimmed);
                else if (tag == "PLAC")
                    f.marriagePlace.assign(trimmed);
            }
        }
    }

    RecordStore& store;
    LoadListener& listener;
    Kind kind = Kind::None;
    int32_t level = 0;
    std::string level1Tag, level2Tag;
    int32_t indCounter = 0, famCounter = 0, souCounter = 0, notCounter = 0;
    int64_t level0Counter = 0;
    TrailerCheck trailer;
};

}  // namespace

void readGedcom(RecordStore& store, LoadListener& listener) { Reader(store, listener).run(); }

void readGedcomFrom(RecordStore& store, LoadListener& listener, std::FILE* file, int64_t length) {
    Reader(store, listener).runOn(file, length);
}

}  // namespace tovel
