// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tree/RecordingCanvas.h"
#include "BytesRead.h"
#include "TempGedcom.h"
#include "charts/Chart.h"
#include "charts/ChartDrawing.h"
#include "charts/ChartPictures.h"
#include "pictures/Pictures.h"
#include "records/RecordLines.h"
#include "session/Tovel1.h"

namespace {

using namespace tovel;

// Writes the pictures down too: where, how many bytes, and the crop.
struct PictureCanvas : test::RecordingCanvas {
    void drawImage(double x1, double y1, double x2, double y2, const std::string& bytes,
                   const PictureCrop* crop) override {
        std::string op = "image " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " +
                         std::to_string(bytes.size()) + " bytes";
        if (crop) op += " crop " + num(crop->top) + "," + num(crop->left) + "," + num(crop->height.value_or(-1));
        ops.push_back(op);
    }
};

// Cal (1) has only a missing file; his father Ben (2) a media record's
// picture, cropped where he points at it; his mother Ada (3) two pictures,
// the second primary.
struct ChartPictureCase {
    const char* file;
    ChartKind kind;
    int32_t person;
    bool option;
    std::vector<std::string> boxFiles;  // the last field of each box's line
    size_t images;
};

TEST(ChartPictures, OnlyWithTheOptionAndOnlyForPeopleWithAPicture) {
    const ChartPictureCase cases[] = {
        {"chartmedia.ged", ChartKind::Ancestors, 1, true, {"-", "media/ada-portrait.png", "media/ada-young.png"}, 2},
        {"chartmedia.ged", ChartKind::Ancestors, 1, false, {"-", "-", "-"}, 0},
        {"chartmedia.ged",
         ChartKind::Hourglass,
         2,
         true,
         {"media/ada-portrait.png", "media/ada-young.png", "-", "-"},
         2},
        // The fan has no room for them.
        {"chartmedia.ged", ChartKind::Fan, 1, true, {"-", "-", "-"}, 0},
        // Out of the archive, through a pointer to a media record.
        {"media.gdz", ChartKind::Ancestors, 1, true, {"media/ada-portrait.png"}, 1},
    };
    for (const ChartPictureCase& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + chartKindName(c.kind) + (c.option ? " on" : " off"));
        Tovel1 state;
        test::loadInto(state.store, std::string(TOVEL_FIXTURES "/") + c.file);
        ChartOptions options;
        options.pictures = c.option;
        const Chart chart = buildChart(state.store, c.kind, c.person, options);
        const ChartPictures pictures = findChartPictures(chart, state.store);
        std::vector<std::string> files;
        for (const std::string& line : chartLinesWithPictures(chart, state.store, pictures))
            if (line[0] == 'B' || line[0] == 'P') files.push_back(line.substr(line.rfind('\t') + 1));
        EXPECT_EQ(files, c.boxFiles);
        PictureCanvas canvas;
        paintChart(canvas, chart, state, &pictures);
        const std::string images = canvas.with("image");
        EXPECT_EQ(static_cast<size_t>(std::count(images.begin(), images.end(), '\n')), c.images) << images;
        // Without pictures the drawing is the one the chart always had.
        if (!c.images) {
            PictureCanvas plain;
            paintChart(plain, chart, state);
            EXPECT_EQ(canvas.ops, plain.ops);
        }
    }
}

TEST(ChartPictures, TheThumbnailStandsLeftOfTheWordsWithItsCrop) {
    Tovel1 state;
    test::loadInto(state.store, TOVEL_FIXTURES "/chartmedia.ged");
    ChartOptions options;
    options.pictures = true;
    const Chart chart = buildChart(state.store, ChartKind::Ancestors, 1, options);
    const ChartPictures pictures = findChartPictures(chart, state.store);
    PictureCanvas canvas;
    paintChart(canvas, chart, state, &pictures);
    const ChartBox& ben = chart.box(2);
    const std::string at = RecordingCanvas::num(ben.x + 2) + " " + RecordingCanvas::num(ben.y + 2) + " " +
                           RecordingCanvas::num(ben.x + 2 + ben.h - 4) + " " + RecordingCanvas::num(ben.y + ben.h - 2);
    EXPECT_NE(canvas.with("image " + at + " 111 bytes crop 2,2,10"), "") << canvas.with("image");
    // The name and years start after the picture, not over it.
    EXPECT_NE(canvas.with("text " + RecordingCanvas::num(ben.x + ben.h) + " " + RecordingCanvas::num(ben.y + 2) +
                          " LANE, Ben"),
              "")
        << canvas.with("text");
    EXPECT_EQ(pictures.of(1), nullptr);  // a missing file draws nothing
}

// Five generations of ancestors, each with a picture in the archive (one
// through a media record), among enough other people that a pass over the
// file outweighs the pictures' own bytes.
std::string deepChartText() {
    std::string s = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n";
    for (int n = 1; n <= 31; ++n) {
        const std::string id = std::to_string(n);
        s += "0 @I" + id + "@ INDI\n1 NAME Person" + id + " /Deep/\n";
        if (n == 3)
            s += "1 OBJE @M1@\n";
        else
            s += "1 OBJE\n2 FILE media/p.png\n2 FORM png\n";
        if (n <= 15) s += "1 FAMC @F" + id + "@\n";
    }
    for (int n = 1; n <= 15; ++n)
        s += "0 @F" + std::to_string(n) + "@ FAM\n1 HUSB @I" + std::to_string(2 * n) + "@\n1 WIFE @I" +
             std::to_string(2 * n + 1) + "@\n";
    s += "0 @M1@ OBJE\n1 FILE media/p.png\n2 FORM png\n";
    for (int i = 100; i < 3000; ++i)
        s += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Other" + std::to_string(i) + " /Filler/\n";
    return s + "0 TRLR\n";
}

TEST(ChartPictures, ReadsAllThePeopleFromAnArchiveAtOnePass) {
    if (test::bytesRead() < 0) GTEST_SKIP() << "no /proc/self/io to count the bytes read";
    const std::string text = deepChartText();
    test::TempGedcom file(std::string(), ".gdz");
    test::writeStoredArchive(file.path(), {{"gedcom.ged", text}, {"media/p.png", "not much of a picture"}});
    Tovel1 state;
    test::loadInto(state.store, file.path());
    const RecordStore& s = state.store;
    ASSERT_EQ(s.IndividualCount, 31 + 2900);

    // One pass, to measure the others by.
    int64_t before = test::bytesRead();
    ASSERT_EQ(readRecordLines(s, s.ind(1).span).status, RecordLinesStatus::Read);
    const int64_t pass = test::bytesRead() - before;
    ASSERT_GT(pass, static_cast<int64_t>(text.size()) / 2);

    ChartOptions options;
    options.up = 5;
    options.pictures = true;
    const Chart chart = buildChart(s, ChartKind::Ancestors, 1, options);
    before = test::bytesRead();
    const ChartPictures pictures = findChartPictures(chart, s);
    const int64_t read = test::bytesRead() - before;
    // The people's lines at one pass, the media record's at one more.
    EXPECT_LT(read, 2 * pass + pass / 2) << read << " bytes against " << pass << " a pass";
    EXPECT_EQ(pictures.byPerson.size(), 31u);
    const ChartPicture* third = pictures.of(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->bytes, "not much of a picture");
}

}  // namespace
