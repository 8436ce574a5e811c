#pragma once
// What the fuzz targets share: quiet listeners, a canvas that draws nothing,
// and a load straight from the fuzzer's bytes.

#include <cstdint>
#include <cstdio>
#include <string>

#include "drawing/FixedWidthCanvas.h"
#include "records/GedcomReader.h"
#include "session/MessageSink.h"
#include "tree/TreeDrawing.h"

namespace tovel::fuzz {

struct QuietSink : MessageSink {
    void message(const std::string&) override {}
    bool question(const std::string&) override { return true; }
};

using NullCanvas = FixedWidthCanvas;

// Loads the bytes as a file's contents, through a stream over memory.
inline void loadBytes(RecordStore& store, const uint8_t* data, size_t size) {
    static char empty[1];
    std::FILE* f = fmemopen(size ? const_cast<uint8_t*>(data) : reinterpret_cast<uint8_t*>(empty), size, "rb");
    if (!f) return;
    LoadListener quiet;
    store.CurrentFilePath = "fuzz.ged";
    readGedcomFrom(store, quiet, f, static_cast<int64_t>(size));
    std::fclose(f);
}

}  // namespace tovel::fuzz
