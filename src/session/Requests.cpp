// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/Requests.h"

#include <array>

namespace tovel {

namespace {

// Ties each browser view to its spelled name and the record kind it shows or lists, and builds
// browser requests from these. One table answers the lookups by view and by name, while the list
// and page tests go by the order of the enum. A request for a record's page gets its view from the
// kind.
struct ViewInfo {
    BrowserView view;
    const char* name;
    std::optional<RecordKind> kind;
};

// The size must match the rows: a spare one would hold a null name, which browserViewNamed would
// compare.
constexpr std::array<ViewInfo, 17> kViews = {{
    {BrowserView::AllIndividuals, "ALLINDS", RecordKind::Individual},
    {BrowserView::AllFamilies, "ALLFAMS", RecordKind::Family},
    {BrowserView::AllSources, "ALLSOUR", RecordKind::Source},
    {BrowserView::AllNotes, "ALLNOTS", RecordKind::Note},
    {BrowserView::AllOccupations, "ALLOCCU", RecordKind::Individual},
    {BrowserView::AllBirths, "ALLBIRT", RecordKind::Individual},
    {BrowserView::AllDeaths, "ALLDEAT", RecordKind::Individual},
    {BrowserView::AllMarriages, "ALLMARR", RecordKind::Family},
    {BrowserView::AllPlaces, "ALLPLAC", std::nullopt},
    {BrowserView::AllSurnames, "ALLSURN", std::nullopt},
    {BrowserView::AllEvents, "ALLEVEN", std::nullopt},
    {BrowserView::PlaceEvents, "PLACEEV", std::nullopt},
    {BrowserView::SurnamePeople, "SURNIND", std::nullopt},
    {BrowserView::Individual, "IND", RecordKind::Individual},
    {BrowserView::Family, "FAM", RecordKind::Family},
    {BrowserView::Source, "SOU", RecordKind::Source},
    {BrowserView::Note, "NOT", RecordKind::Note},
}};

// Null for None, which has no row; callers turn that into an empty name or no kind.
const ViewInfo* infoOf(BrowserView view) {
    for (const ViewInfo& v : kViews)
        if (v.view == view) return &v;
    return nullptr;
}

}  // namespace

// Relies on the enum's order: a new list view has to stand between these two.
bool isListView(BrowserView view) { return view >= BrowserView::AllIndividuals && view <= BrowserView::SurnamePeople; }

bool isPageView(BrowserView view) { return view >= BrowserView::Individual && view <= BrowserView::Note; }

std::string_view browserViewName(BrowserView view) {
    const ViewInfo* v = infoOf(view);
    return v ? v->name : "";
}

// Exact, case-sensitive match, so "ind" finds nothing, and neither does the empty name that
// browserViewName gives for None.
std::optional<BrowserView> browserViewNamed(std::string_view name) {
    for (const ViewInfo& v : kViews)
        if (name == v.name) return v.view;
    return std::nullopt;
}

BrowserView pageView(RecordKind kind) {
    switch (kind) {
        case RecordKind::Individual: return BrowserView::Individual;
        case RecordKind::Family: return BrowserView::Family;
        case RecordKind::Source: return BrowserView::Source;
        case RecordKind::Note: return BrowserView::Note;
    }
    return BrowserView::None;
}

// Empty both for a view without a row and for one such as AllPlaces, whose row has no kind.
std::optional<RecordKind> recordKindOf(BrowserView view) {
    const ViewInfo* v = infoOf(view);
    return v ? v->kind : std::nullopt;
}

BrowserRequest BrowserRequest::page(RecordKind kind, int32_t record, std::optional<Opener> opener) {
    return {pageView(kind), record, opener};
}

BrowserRequest BrowserRequest::list(BrowserView view, std::optional<Opener> opener) {
    return {view, std::nullopt, opener};
}

}  // namespace tovel
