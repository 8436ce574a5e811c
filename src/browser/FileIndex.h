// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/RecordLines.h"
#include "records/RecordStore.h"
#include "session/RecordKinds.h"

namespace tovel {

// A record the load does not keep (a repository, a media object): its lines,
// few and read once, and the words a list shows for it.
struct OtherRecord {
    std::string xref;
    std::string title;  // a repository's NAME; a media object's TITL, else its FILE
    std::vector<GedcomLine> lines;
};

// A record whose lines point at another: the person, family or source, the
// fact the pointer stands under (empty for one on the record's own level)
// and a citation's PAGE.
struct Backlink {
    RecordKind kind = RecordKind::Individual;
    int32_t record = 0;
    std::string fact;
    std::string page;
};

// What a page needs of the index: the records the load passes by, always;
// with pointers, who points at what (every record's, or, with onlyAt, only
// those at the one cross-reference a single page shows).
struct IndexNeed {
    bool pointers = true;
    std::string onlyAt;
};

// Who points at what, and the records the load passes by. Made from one pass
// over the file when a page first needs it, so the load pays nothing for it.
struct FileIndex {
    std::vector<OtherRecord> repositories;
    std::vector<OtherRecord> media;
    // By the cross-reference pointed at, as written (@S1@).
    std::unordered_map<std::string, std::vector<Backlink>> pointedAt;
    bool read = false;  // false: the file could not be read again
    IndexNeed built;    // what was read: a page needing more reads again

    bool serves(const IndexNeed& need) const {
        return !need.pointers || (built.pointers && (built.onlyAt.empty() || built.onlyAt == need.onlyAt));
    }

    const std::vector<Backlink>& backlinks(const std::string& xref) const;
    // The repository or media record with the cross-reference: 1-based, 0 for none.
    int32_t repository(const std::string& xref) const;
    int32_t mediaRecord(const std::string& xref) const;
};

FileIndex buildFileIndex(const RecordStore& store, const IndexNeed& need = {});

}  // namespace tovel
