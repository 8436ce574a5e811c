// SPDX-License-Identifier: GPL-3.0-or-later
// The lists and pages the browser builds, as tovel-cli prints them.
#include <gtest/gtest.h>

#include <tuple>

#include "BrowserTestSupport.h"
#include "pictures/Pictures.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// Builds one view and returns it as text. A new browser each time means no history from earlier
// views, and calling gridLoad directly leaves the loaded flag and the opener out of it. The caller
// sets the current indexes in the state beforehand. No window is passed, so the grid also has to
// load without one to notify.
std::string view(Tovel1& state, const std::string& request) {
    RecordingSink sink;
    Browser b(state, sink);
    state.BrowserRequest = viewNamed(request);
    b.gridLoad();
    return render(b);
}

TEST(BrowserLists, EveryKindOnASmallFamily) {
    struct Case {
        const char* kind;
        const char* expected;
    } cases[] = {
        {"ALLINDS",
         "All individuals\nNumber\tIndividual\t\n1\tSMITH, John William\t\n2\tJONES, Mary\t\n3\tSMITH, Ann Eliza\t\n"},
        // F5 has no husband: the empty record's name is "?".
        {"ALLFAMS", "All families\nNumber\tFamily\t\n1\tSMITH, John & JONES, Mary\t\n2\t? & JONES, Mary\t\n"},
        {"ALLSOUR", "All sources\nNumber\tSource\t\n1\tParish register\t\n"},
        {"ALLNOTS", "All notes\nNumber\tNotes\t\n1\tFirst\r\nSecond\t\n"},
        {"ALLOCCU", "All occupations\nNumber\tOccupation\t\n1\tFarmer\t\n2\t\t\n3\t\t\n"},
        {"ALLBIRT",
         "All births and places\nNumber\tBirth and place\t\n1\t10 MAR 1850  York\t\n2\tABT 1850  \t\n3\t  \t\n"},
        {"ALLDEAT", "All deaths and places\nNumber\tDeaths\t\n1\t9 MAR 1890  Leeds\t\n2\t  \t\n3\t  \t\n"},
        {"ALLMARR", "All marriages and places\nNumber\tMarriage and place\t\n1\t1875  York\t\n2\t  \t\n"},
    };
    // One state serves every case, since building a list changes nothing in the records; just the
    // request differs from case to case.
    Tovel1 state;
    loadFamily(state);
    for (const auto& c : cases) EXPECT_EQ(view(state, c.kind), c.expected) << c.kind;
}

// tovel-cli writes a large list's cells straight into its text: the same
// bytes as the cells, after what the text already holds, in every list, name
// style and position, for names in and beyond ASCII, and outside the rows.
TEST(BrowserLists, CellsWrittenInPlaceAreTheCells) {
    Tovel1 state;
    loadFamily(state);
    state.store.individuals.at(2).name = "Märta Ann /lindqvist/ Jr.";
    state.store.individuals.at(3).name = "  /müller /";
    RecordingSink sink;
    Browser b(state, sink);
    for (const char* kind : {"ALLINDS", "ALLFAMS", "ALLBIRT", "ALLDEAT", "ALLMARR", "ALLOCCU", "ALLEVEN", "ALLPLAC",
                             "ALLSURN", "ALLSOUR", "ALLNOTS"}) {
        for (const int32_t style : {0, 1, 2, 3, 4, 5, 6}) {
            for (const int32_t posn : {0, 1}) {
                state.settings.SurnameStyle = style;
                state.settings.SurnamePosn = posn;
                state.BrowserRequest = viewNamed(kind);
                b.gridLoad();
                for (int32_t r = -1; r <= b.rowCount(); ++r) {
                    for (int32_t c = -1; c <= kGridColumnCount; ++c) {
                        std::string out = "x";
                        b.appendCell(out, r, c);
                        EXPECT_EQ(out, "x" + b.cell(r, c)) << kind << " " << style << posn << " " << r << " " << c;
                    }
                }
            }
        }
    }
}

TEST(BrowserLists, EmptyStoreGivesTheHeaderOnly) {
    Tovel1 state;
    EXPECT_EQ(view(state, "ALLINDS"), "All individuals\nNumber\tIndividual\t\n");
    EXPECT_EQ(view(state, "ALLMARR"), "All marriages and places\nNumber\tMarriage and place\t\n");
}

TEST(BrowserLists, UnknownRequestLeavesTheGrid) {
    Tovel1 state;
    loadFamily(state);
    RecordingSink sink;
    RecordingWindow window;
    Browser b(state, sink, &window);
    state.BrowserRequest = BrowserView::AllSources;
    b.gridLoad();
    for (const char* other : {"", "ALL", "ind", "ALLINDSX", "*IND0001"}) {
        state.BrowserRequest = viewNamed(other);
        b.gridLoad();
    }
    EXPECT_EQ(render(b), "All sources\nNumber\tSource\t\n1\tParish register\t\n");
    EXPECT_EQ(entryText(b.currentEntry()), "*ALLSOUR");
    EXPECT_TRUE(b.backList().empty());
    EXPECT_EQ(window.loads, 1);
}

// A list holds its kind and count, and makes a row when asked: from the
// store as it is then, by the same rule row by row and cell by cell.
TEST(BrowserLists, RowsAreMadeWhenAskedFor) {
    Tovel1 state;
    loadFamily(state);
    RecordingSink sink;
    Browser b(state, sink);
    state.BrowserRequest = BrowserView::AllFamilies;
    b.gridLoad();
    EXPECT_TRUE(b.showsList());
    ASSERT_EQ(b.rowCount(), 3);
    EXPECT_EQ(b.row(0), (GridRow{"Number", "Family", "", "", "", "", "", "", "Married", ""}));
    EXPECT_EQ(b.row(1), (GridRow{"1", "SMITH, John & JONES, Mary", "", "", "", "", "", "", "1875", ""}));
    for (int32_t r = 0; r < b.rowCount(); ++r)
        for (int32_t c = 0; c < 3; ++c) EXPECT_EQ(b.cell(r, c), b.row(r)[static_cast<size_t>(c)]) << r << " " << c;
    // Outside the rows and the three columns there is nothing.
    EXPECT_EQ(b.row(3), GridRow{});
    EXPECT_EQ(b.row(-1), GridRow{});
    EXPECT_EQ(b.cell(1, 3), "");
    EXPECT_EQ(b.cell(1, -1), "");

    state.store.individuals.at(1).name = "Jack /Smith/";
    EXPECT_EQ(b.cell(1, 1), "SMITH, Jack & JONES, Mary");

    // A page holds its rows; the list is gone.
    state.store.CurrentSource = 1;
    state.BrowserRequest = BrowserView::Source;
    b.gridLoad();
    EXPECT_FALSE(b.showsList());
    EXPECT_EQ(b.rowCount(), 6);
    EXPECT_EQ(b.row(2), (GridRow{"Title", "Parish register", ""}));
    EXPECT_EQ(b.row(6), GridRow{});
}

TEST(BrowserPages, IndividualFamilySourceNote) {
    struct Case {
        const char* kind;
        int32_t value;
        const char* expected;
    } cases[] = {
        // Every row kind: an unresolved FAMS shows nothing, the FAMC the parent family.
        {"IND", 1,
         "SMITH, J. W. (1)\nItem\tDetails\t\nNo.\t 1\t\nName\tSMITH, John William\t\nSex\tM\t\nOcc\tFarmer\t\n"
         "Birth date\t10 MAR 1850\t\nBirth place\tYork\t\nDeath date\t9 MAR 1890\t\nFams 1\t 1\t\nFams 2\t\t\n"
         "Famc\t 2\t\nAge \t 39 at death\t\nNote \tBorn at sea\t\n"
         // The death's place, which the rows above lack.
         "Death place\tLeeds\t\n"},
        {"IND", 2,
         "JONES, M. (2)\nItem\tDetails\t\nNo.\t 2\t\nName\tJONES, Mary\t\nSex\tF\t\nOcc\t\t\nBirth date\tABT 1850\t\n"
         "Birth place\t\t\nDeath date\t\t\nAge \tabout 174 if alive\t\nNote \t@N12@\t\n"},
        // Outside the store: the empty record, still a full page.
        {"IND", 0,
         "? (0)\nItem\tDetails\t\nNo.\t 0\t\nName\t?\t\nSex\t\t\nOcc\t\t\nBirth date\t\t\nBirth place\t\t\n"
         "Death date\t\t\nAge \tCannot calculate\t\n"},
        {"FAM", 1,
         "Family (1)\nItem\tDetails\t\nNo.\t1\t\nHusband\tSMITH, John William\t1\nWife\tJONES, Mary\t2\n"
         "Child 1\tAnn Eliza\t3\nMarr. date\t1875\t\nMarr. place\tYork\t\nDivorce?\tNo\t\n"},
        {"FAM", 2,
         "Family (2)\nItem\tDetails\t\nNo.\t2\t\nHusband\t?\t0\nWife\tJONES, Mary\t2\nMarr. date\t\t\n"
         "Marr. place\t\t\nDivorce?\tYes\t\n"},
        {"SOU", 1,
         "Source (S7)\nItem\tDetails\t\nNo.\tS7\t\nTitle\tParish register\t\nAuthor\tClerk\t\nPubl\t1900\t\n"
         "Note\tKept at York\t\n"},
        {"NOT", 1, "Note 1\nItem\tDetails\t\nNo.\tN12\t\nNote\tFirst\r\nSecond\t\n"},
        {"NOT", 2, "Note 2\nItem\tDetails\t\nNo.\tN0\t\nNote\t\t\n"},
    };
    Tovel1 state;
    loadFamily(state);
    for (const auto& c : cases) {
        RecordStore& s = state.store;
        std::string k = c.kind;
        (k == "IND"   ? s.CurrentIndividual
         : k == "FAM" ? s.CurrentFamily
         : k == "SOU" ? s.CurrentSource
                      : s.CurrentNote) = c.value;
        EXPECT_EQ(view(state, c.kind), c.expected) << c.kind << " " << c.value;
    }
}

TEST(BrowserPages, FamilyRowsOfAnIndividual) {
    Tovel1 state;
    RecordStore& s = state.store;
    IndividualRecord& ten = s.addIndividual(1);
    for (int k = 1; k <= 10; ++k) s.addFamily(k * 10);
    ten.spouseFamilyCount = 10;
    for (int k = 1; k <= 10; ++k) ten.spouseFamilyNumbers[static_cast<size_t>(k)] = k * 10;
    // A FAMC naming family 0 counts as a parent family even though none is found.
    ten.parentFamilyNumber = 0;
    s.addIndividual(2);  // no FAMS, no FAMC, no note
    s.resolvePointers();
    s.CurrentIndividual = 1;
    RecordingSink sink;
    Browser b(state, sink);
    state.BrowserRequest = BrowserView::Individual;
    b.gridLoad();
    ASSERT_EQ(b.rowCount(), 20);
    EXPECT_EQ(b.cell(17, 0), "Fams 10");
    EXPECT_EQ(b.cell(17, 1), " 10");
    EXPECT_EQ(b.cell(18, 0), "Famc");
    EXPECT_EQ(b.cell(18, 1), " 0");
    s.CurrentIndividual = 2;
    b.gridLoad();
    EXPECT_EQ(b.rowCount(), 9);
    EXPECT_EQ(b.row(b.rowCount() - 1)[0], "Age ");
}

TEST(BrowserPages, AgeRow) {
    struct Case {
        const char* birth;
        const char* death;
        const char* expected;
        bool deathRecorded = false;
    } cases[] = {
        {"10 MAR 1850", "10 MAR 1890", " 40 at death"},
        {"1 JAN 1990", "", " 34 now"},
        {"1850", "", " 174 if alive"},
        {"1 JAN 1900", "1 JAN 1850", "-50 at death"},
        {"", "1900", "Cannot calculate"},
        {"1 JAN 1850", "(unknown)", "Cannot calculate"},
        // Qualified dates give their year, and the age says it is approximate.
        {"ABT 1850", "", "about 174 if alive"},
        {"1 JAN 1850", "ABT 1900", "about 50 at death"},
        {"@#DJULIAN@ 24 APR 1827", "INT 1900 (the census)", "about 73 at death"},
        // Before or after a day bounds the age on one side, a range on both.
        {"AFT 1850", "1925", "under 75 at death"},
        {"BEF 1850", "1925", "over 74 at death"},
        {"10 MAR 1850", "BEF 1925", "under 75 at death"},
        {"10 MAR 1850", "AFT 9 MAR 1925", "over 74 at death"},
        {"BEF 15 JUN 1850", "1 JAN 1925", "over 73 at death"},
        {"AFT JUN 1850", "1 JAN 1925", "under 75 at death"},
        {"AFT 1990", "", "under 34 now"},
        {"BEF 1850", "", "over 173 if alive"},
        {"BET 1840 AND 1850", "15 JUNE 1900", "between 49 and 60 at death"},
        {"BET 10 MAR 1850 AND 12 MAR 1850", "1 JUN 1925", " 75 at death"},
        {"BET 1850 AND 1855", "BET 1900 AND 1901", "between 44 and 51 at death"},
        {"1 JAN 1900", "BEF 1850", "under -50 at death"},
        // Bounded on neither side: about the years written.
        {"BEF 1850", "BEF 1925", "about 75 at death"},
        {"AFT 1850", "FROM 1920 TO 1925", "under 70 at death"},
        // A death recorded without a date: no age to today.
        {"1 JAN 1990", "", "deceased", true},
        {"", "", "Cannot calculate", true},
        {"1 JAN 1850", "1 MAR 1900", " 50 at death", true},
    };
    for (const auto& c : cases) {
        Tovel1 state;
        state.todayOverride = DateParts{1, 7, 2024};
        IndividualRecord& r = state.store.addIndividual(1);
        r.birthDate = c.birth;
        r.deathDate = c.death;
        r.deathRecorded = c.deathRecorded;
        state.store.CurrentIndividual = 1;
        RecordingSink sink;
        Browser b(state, sink);
        b.gridLoadInd();
        EXPECT_EQ(b.row(b.rowCount() - 1)[1], c.expected) << c.birth << " / " << c.death;
    }
}

TEST(BrowserSize, OneHeightShowsTheWholeGrid) {
    // gridTop 340, grid height 6000.
    EXPECT_EQ(browserHeight(340, 6000), 340 + 380 + 6000);
}

// A pointer may stand anywhere in the text and needs the closing @. Six digits are accepted and
// seven are not. The result -1 means that there is no pointer, whereas 0 comes from text in the
// form of a pointer without a readable number, such as "@NX@", so callers have to keep the two
// apart.
TEST(BrowserNotes, PointerRule) {
    struct Case {
        const char* note;
        int32_t number;
    } cases[] = {
        {"@N12@", 12}, {"see @N5@ here", 5}, {"@N123456@", 123456}, {"@N1234567@", -1},
        {"@I12@", -1}, {"@N12", -1},         {"Born at sea", -1},   {"", -1},
        {"@@N1@", -1}, {"@NX@", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(notePointerNumber(c.note), c.number) << c.note;
}

}  // namespace

namespace {

// The texts of one column, rows 1 on.
std::vector<std::string> columnOf(const Browser& b, GridColumn column) {
    std::vector<std::string> texts;
    for (int32_t r = 1; r < b.rowCount(); ++r) texts.push_back(b.cell(r, column));
    return texts;
}

}  // namespace

// Sorting and filtering rearrange row numbers, not rows: each row still
// opens its own record, a second click sorts the other way round, the
// number column gives the list's own order again, and the filter matches as
// the search does (case ignored) on the shown cells.
TEST(BrowserLists, SortAndFilter) {
    Tovel1 state;
    loadInto(state.store, TOVEL_FIXTURES "/readerlists.ged");
    RecordingSink sink;
    Browser b(state, sink);
    state.BrowserRequest = BrowserView::AllBirths;
    b.gridLoad();
    const int32_t name = gridColumnIndex(GridColumn::Name), date = gridColumnIndex(GridColumn::Date);
    b.sortByColumn(name);
    EXPECT_EQ(columnOf(b, GridColumn::Label),
              (std::vector<std::string>{"1", "4", "2", "3"}));  // Łaskowa beside Laskowski
    EXPECT_EQ(b.link(1)->record, 1);
    b.sortByColumn(date);  // by the dates' meaning: about 1840, 1850, 1851; no date last
    EXPECT_EQ(columnOf(b, GridColumn::Label), (std::vector<std::string>{"2", "1", "3", "4"}));
    b.sortByColumn(date);
    EXPECT_EQ(columnOf(b, GridColumn::Label), (std::vector<std::string>{"4", "3", "1", "2"}));
    b.setFilter("devon");
    EXPECT_EQ(columnOf(b, GridColumn::Label), (std::vector<std::string>{"3", "2"}));
    b.setFilter("devon ed");  // typed on: fewer rows
    EXPECT_EQ(columnOf(b, GridColumn::Label), (std::vector<std::string>{"2"}));
    b.setFilter("");
    b.sortByColumn(gridColumnIndex(GridColumn::Label));
    EXPECT_EQ(columnOf(b, GridColumn::Label), (std::vector<std::string>{"1", "2", "3", "4"}));
    b.setFilter("nowhere");
    EXPECT_EQ(b.rowCount(), 1);
    EXPECT_EQ(b.link(1), std::nullopt);
    // A load starts afresh.
    b.gridLoad();
    EXPECT_EQ(b.rowCount(), 5);
    EXPECT_EQ(b.filter(), "");
}

// A text column's order is made in parts and kept between clicks: in any
// number of parts, and clicked again either way round or after the order
// setting changed, it is the plain stable sort of the keys. The names share
// their first eight key bytes and more, and many are the same.
TEST(BrowserLists, TextSortInPartsIsTheStableSort) {
    std::string ged = "0 HEAD\n1 CHAR UTF-8\n";
    const char* names[] = {"Aleksander /Kowalski/",
                           "Aleksandra /Kowalska/",
                           "Aleksander /Kowalski/",
                           "\xc3\x89lise /Martin/",
                           "Eduard /Martin/",
                           "Elise /Martin/",
                           "/Martin/",
                           "Zo\xc3\xab /Abel/",
                           "Aleksander /Kowalskis/",
                           "bad \xe9 /Latin/",
                           "",
                           "Eduard /Martin/"};
    const int count = 60;
    for (int i = 1; i <= count; ++i)
        ged += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME " + names[i * 7 % std::size(names)] + "\n";
    ged += "0 TRLR\n";
    TempGedcom file(ged);
    for (int32_t least : {Tuning{}.leastPerPart, 1, 3, 7}) {
        Tovel1 state;
        loadInto(state.store, file.path());
        state.store.tuning.leastPerPart = least;
        RecordingSink sink;
        Browser b(state, sink);
        b.receive(BrowserRequest::list(BrowserView::AllIndividuals, Opener::MainWindow));
        b.Form_Activate();
        const int32_t text = gridColumnIndex(GridColumn::Text);
        const std::vector<std::string> cells = columnOf(b, GridColumn::Text);
        const auto expected = [&](bool down) {
            std::vector<std::pair<std::string, std::string>> keyed;
            for (const std::string& cell : cells)
                keyed.emplace_back(nameOrderKey(cell, nameOrder(state.settings)), cell);
            std::stable_sort(keyed.begin(), keyed.end(), [down](const auto& x, const auto& y) {
                return down ? y.first < x.first : x.first < y.first;
            });
            std::vector<std::string> texts;
            for (const auto& k : keyed) texts.push_back(k.second);
            return texts;
        };
        for (bool bytes : {false, true}) {
            state.settings.ByteNameOrder = bytes;
            for (bool down : {false, true, false}) {
                b.sortByColumn(text);
                ASSERT_EQ(b.sortDescending(), down);
                EXPECT_EQ(columnOf(b, GridColumn::Text), expected(down)) << least << bytes << down;
            }
            b.sortByColumn(text);  // down, so that the next setting starts up
        }
    }
}

// A place's row lists the events that name it; Back returns to the places.
TEST(BrowserLists, PlaceOpensItsEvents) {
    Tovel1 state;
    loadInto(state.store, TOVEL_FIXTURES "/readerlists.ged");
    RecordingSink sink;
    Browser b(state, sink);
    b.receive(BrowserRequest::list(BrowserView::AllPlaces, Opener::MainWindow));
    b.Form_Activate();
    ASSERT_EQ(b.cell(1, GridColumn::Text), "Devon");
    b.Grid1_Click(1);
    EXPECT_EQ(b.caption(), "Events at Devon");
    EXPECT_EQ(columnOf(b, GridColumn::Text), (std::vector<std::string>{"Birth", "Birth", "Marriage"}));
    b.Grid1_Click(3);
    EXPECT_EQ(state.BrowserRequest, BrowserView::Family);
    b.moveBackForward(BrowserButton::Back);
    EXPECT_EQ(b.caption(), "Events at Devon");
    b.moveBackForward(BrowserButton::Back);
    EXPECT_EQ(b.caption(), "All places");

    b.receive(BrowserRequest::list(BrowserView::AllSurnames, Opener::MainWindow));
    b.Form_Activate();
    b.Grid1_Click(2);
    EXPECT_EQ(b.caption(), "Individuals named Laskowski");
    EXPECT_EQ(columnOf(b, GridColumn::Label), (std::vector<std::string>{"2", "4"}));
}
// A record's pictures: which lines are pictures, the primary one, the crop, and where a file is found.
namespace pictures_test {

TEST(Pictures, CropRectangles) {
    const struct {
        std::optional<PictureCrop> crop;
        PictureRect want;
    } cases[] = {
        {std::nullopt, {0, 0, 40, 30}},
        {PictureCrop{4, 8, 20, 20}, {8, 4, 20, 20}},
        // A missing side runs to the edge; one past it is cut there.
        {PictureCrop{10, 30, std::nullopt, 99}, {30, 10, 10, 20}},
        // A crop outside the picture leaves nothing: the whole picture.
        {PictureCrop{30, 0, 5, 5}, {0, 0, 40, 30}},
    };
    for (const auto& c : cases) {
        const PictureRect r = cropRect(c.crop, 40, 30);
        EXPECT_EQ(std::tie(r.x, r.y, r.width, r.height), std::tie(c.want.x, c.want.y, c.want.width, c.want.height));
    }
}

TEST(Pictures, PrimaryFirstAndMediaRecords) {
    const std::vector<GedcomLine> media = parseRecordLines("0 @O1@ OBJE\n1 FILE shared.PNG\n2 TITL Shared\n", 1, true);
    const std::vector<GedcomLine> lines = parseRecordLines(
        "0 @I1@ INDI\n1 OBJE @O1@\n2 CROP\n3 TOP 2\n1 OBJE\n2 FILE notes.pdf\n1 BURI\n2 OBJE\n3 FILE grave.jpg\n"
        "3 _PRIM Y\n1 OBJE @O9@\n",
        1, false);
    const auto pictures = picturesOf(lines, [&](const std::string& xref) { return xref == "@O1@" ? &media : nullptr; });
    ASSERT_EQ(pictures.size(), 2u);  // the PDF is no picture, @O9@ no record
    EXPECT_EQ(pictures[0].file, "shared.PNG");
    EXPECT_EQ(pictures[0].title, "Shared");
    ASSERT_TRUE(pictures[0].crop);
    EXPECT_EQ(pictures[0].crop->top, 2);
    EXPECT_EQ(firstPicture(pictures)->file, "grave.jpg");
    EXPECT_FALSE(firstPicture({}));
}

TEST(Pictures, FoundAsWrittenBesideTheFileByNameOrInTheArchive) {
    const std::string dir = TOVEL_FIXTURES;
    LoadedFile ged;
    ged.path = dir + "/media.ged";
    const struct {
        std::string file;
        std::string path;
    } cases[] = {
        {"media/ada-young.png", dir + "/media/ada-young.png"},
        {dir + "/media/ada-young.png", dir + "/media/ada-young.png"},
        {"C:\\Photos\\media\\ada-young.png", ""},
        {"elsewhere/media.ged", dir + "/media.ged"},  // by its name in the folder
        {"missing.jpg", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(findPicture(ged, c.file).path, c.path) << c.file;

    LoadedFile archive;
    archive.path = dir + "/media.gdz";
    archive.archive = true;
    const PictureFound inside = findPicture(archive, "./media/ada-portrait.png");
    EXPECT_EQ(inside.entry, "media/ada-portrait.png");
    std::string bytes;
    ASSERT_TRUE(readPicture(archive, inside, bytes));
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_FALSE(readPicture(archive, PictureFound{"", "media/none.png"}, bytes));
}

}  // namespace pictures_test
