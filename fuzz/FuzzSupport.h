// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: quiet listeners, a canvas that draws nothing,
// and a load straight from the fuzzer's bytes.

#include <cstdint>
#include <cstdio>
#include <string>

#include "drawing/FixedWidthCanvas.h"
#include "records/GedcomReader.h"
#include "records/Gedzip.h"
#include "session/MessageSink.h"
#include "tree/TreeDrawing.h"

namespace tovel::fuzz {

struct QuietSink : MessageSink {
    void message(const std::string&) override {}
    bool question(const std::string&) override { return true; }
};

using NullCanvas = FixedWidthCanvas;

// Loads the bytes as a file's contents, through a stream over memory; bytes
// that start as a zip archive are read as a GEDZIP file, as a file would be.
inline void loadBytes(RecordStore& store, const uint8_t* data, size_t size) {
    static char empty[1];
    LoadListener quiet;
    store.CurrentFilePath = "fuzz.ged";
    if (hasZipSignature(data, size)) {
        GedzipOpen opened = openGedzipBuffer(data, size);
        if (!opened.file) return;
        readGedcomFrom(store, quiet, opened.file, opened.length);
        std::fclose(opened.file);
        return;
    }
    std::FILE* f = fmemopen(size ? const_cast<uint8_t*>(data) : reinterpret_cast<uint8_t*>(empty), size, "rb");
    if (!f) return;
    readGedcomFrom(store, quiet, f, static_cast<int64_t>(size));
    std::fclose(f);
}

}  // namespace tovel::fuzz
