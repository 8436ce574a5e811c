// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "records/RecordStore.h"

namespace tovel {

// What a load has to say: a step that failed (one per damaged line, so a
// window may hold many back), a capacity reached (once per kind), a file
// that may have been cut short (once, after the last line), or a load that
// stopped because the machine has no more memory for it (once, the last).
enum class LoadMessageKind { Failure, Limit, Incomplete, OutOfMemory };

// What a load tells the window that shows it. Every notification has a
// default that does nothing, so a caller listens only to what it shows.
class LoadListener {
public:
    virtual ~LoadListener() = default;
    virtual void loadBegins() {}
    virtual void fileLength(int64_t /*bytes*/) {}
    virtual void progress(int64_t /*bytePosition*/) {}
    // A failing step (the text of its "Error no: " box) or a limit message.
    virtual void message(LoadMessageKind /*kind*/, const std::string& /*text*/) {}
    // Asked once a limit message has been given: true reads the whole file
    // instead, without limits, and sets the store's wholeFile for it.
    virtual bool readWholeFile() { return false; }
    // Asked after every progress report: true stops the load there. The
    // records read so far stay in the store, nothing more is said of the
    // file (neither its missing trailer nor a second, whole pass), and
    // loadEnded follows as after any load.
    virtual bool cancelled() { return false; }
    virtual void loadEnded() {}
};

// Failure numbers and texts of the "Error no: " reports; fixed here so that
// every build says the same.
enum class LoadError : int32_t {
    InvalidArgument = 5,  // a value or pointer cannot be cut from the line
    Overflow = 6,         // a number does not fit 32 bits
    SubscriptOutOfRange = 9,
    OutOfStringSpace = 14,  // a line longer than kMaxLineBytes; the load stops there
    FileNotFound = 53,
    PathFileAccess = 75,
};
std::string loadErrorText(LoadError e);

// The longest line the reader takes. Real note lines stay under 1 MB; the
// limit is only there so that an endless line (/dev/zero, a runaway pipe)
// ends the load instead of filling memory.
inline constexpr size_t kMaxLineBytes = size_t{16} << 20;

// Reads the file at path into the store, whole, or within the older limits
// when store.wholeFile is cleared. The store's CurrentFilePath becomes the
// path before the listener hears of the load.
void readGedcom(const std::string& path, RecordStore& store, LoadListener& listener);

// The same load from a file already open for reading (a stream over memory,
// for the fuzz targets), with `length` as the length it reports.
void readGedcomFrom(RecordStore& store, LoadListener& listener, std::FILE* file, int64_t length);

}  // namespace tovel

namespace tovel {

// The bytes of a record as the load saw them, from the file the store was
// loaded from: the file's own bytes, or for an archive or a UTF-16 file those
// of the text made of it. False when the file cannot be read so far.
bool readLoadedText(const LoadedFile& file, const RecordSpan& span, std::string& text);
// The same for several records at one reading of the file (an archive or a
// UTF-16 file is read through once, not once a record): texts[i] is spans[i]'s.
bool readLoadedTexts(const LoadedFile& file, const std::vector<RecordSpan>& spans, std::vector<std::string>& texts);

}  // namespace tovel
