// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/GedcomReader.h"

namespace tovel::test {

// A GEDCOM file written to a fresh temporary path; removed with the object.
class TempGedcom {
public:
    explicit TempGedcom(const std::string& bytes, const std::string& suffix = ".ged") {
        static int serial = 0;
        path_ = (std::filesystem::temp_directory_path() /
                 ("tovel-test-" + std::to_string(::getpid()) + "-" + std::to_string(++serial) + suffix))
                    .string();
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TempGedcom() { std::filesystem::remove(path_); }
    const std::string& path() const { return path_; }

    // Joins lines with the given line end (CR LF by default) and ends the last.
    static std::string lines(const std::vector<std::string>& ls, const std::string& eol = "\r\n") {
        std::string s;
        for (const auto& l : ls) s += l + eol;
        return s;
    }

private:
    std::string path_;
};

// Records every notification of a load.
struct RecordingListener : LoadListener {
    std::vector<std::string> messages;
    std::vector<std::string> notes;  // what the Incomplete kind said
    std::vector<int64_t> progressReports;
    int64_t length = -1;
    int begins = 0, ends = 0, incomplete = 0;
    void loadBegins() override { ++begins; }
    void fileLength(int64_t b) override { length = b; }
    void progress(int64_t p) override { progressReports.push_back(p); }
    // The note of a file without its trailer is kept apart: most fixtures
    // are cut-down files, and the tests of the trailer read it here.
    void message(LoadMessageKind kind, const std::string& t) override {
        if (kind == LoadMessageKind::Incomplete) {
            ++incomplete;
            notes.push_back(t);
        } else {
            messages.push_back(t);
        }
    }
    void loadEnded() override { ++ends; }
};

inline RecordingListener loadInto(RecordStore& store, const std::string& path) {
    RecordingListener l;
    readGedcom(path, store, l);
    return l;
}

inline RecordingListener loadText(RecordStore& store, const std::string& bytes) {
    TempGedcom f(bytes);
    RecordingListener l = loadInto(store, f.path());
    // The file goes with this call: the store stands as one with no file
    // behind it, whose pages show only what the load kept.
    store.loadedFile.path.clear();
    return l;
}

}  // namespace tovel::test
