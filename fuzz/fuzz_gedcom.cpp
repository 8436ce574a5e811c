// libFuzzer target: any bytes as a GEDCOM file must load without a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "records/GedcomReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/tovel-fuzz-" + std::to_string(::getpid()) + ".ged";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    tovel::RecordStore store;
    tovel::LoadListener quiet;
    store.CurrentFilePath = path;
    tovel::readGedcom(store, quiet);
    for (int32_t i = 0; i <= store.IndividualCount + 1; ++i) (void)store.ind(i).name.size();
    return 0;
}
