// SPDX-License-Identifier: GPL-3.0-or-later
// Sources, notes, repositories and media as records: every line, who points at them, their lists; pictures named on a
// person's page, a missing one said so; sort dates ordering facts; the same in a GEDZIP.
#include <gtest/gtest.h>

#include "RunCli.h"

using tovel::test::runCli;

namespace media_pages {

const std::string kDir = TOVEL_FIXTURES "/";

std::string from(const std::string& page, const std::string& first) {
    const size_t at = page.find(first);
    return at == std::string::npos ? "(no " + first + ")" : page.substr(at);
}

TEST(CliMediaPages, RecordsAndWhoPointsAtThem) {
    const struct {
        std::vector<std::string> args;
        std::string first;  // where the compared part begins; empty: the whole output
        std::string out;
    } cases[] = {
        // The first rows as before; a title, author and publication they show already are not repeated.
        {{"page", kDir + "media.ged", "SOU", "1"},
         "",
         "Source (S1)\nItem\tDetails\t\nNo.\tS1\t\nTitle\tParish registers of Plymouth\t\nAuthor\tChurch of England\t\n"
         "Publ\tPlymouth, 1900\t\nNote\t@N1@\t\nText\tBaptised the twelfth\r\nof March.\t\nData\t\t\n"
         "  Event\tBIRT, MARR\t\n    Date\tFROM 1800 TO 1950\t\nRepository\tDevon Record Office\t\n"
         "  Name\tDevon Record Office\t\n  Address\tGreat Moor House\t\n  Call number\t123/4\t\n"
         "Media\tPortrait of Ada\t\nNote\tKept by the family.\t\nCited by\t\t\n"
         "Person 1\tLANE, Ada (Birth), page Folio 7\t\nPerson 1\tLANE, Ada, page p. 12\t\n"
         "Family 1\tLANE, Ben & LANE, Ada (Marriage), page Register 3\t\n"},
        {{"page", kDir + "media.ged", "SOU", "2"}, "Cited by", "Cited by\t\t\nPerson 2\tLANE, Ben (Death)\t\n"},
        {{"page", kDir + "media.ged", "NOT", "1"},
         "Referred",
         "Referred to by\t\t\nPerson 1\tLANE, Ada\t\nFamily 1\tLANE, Ben & LANE, Ada\t\n"
         "Source 1\tParish registers of Plymouth\t\n"},
        {{"list", kDir + "media.ged", "ALLREPO"},
         "",
         "All repositories\nNumber\tRepository\t\n1\tDevon Record Office\t\n"},
        {{"list", kDir + "media.ged", "ALLOBJE"}, "", "All media\nNumber\tMedia\t\n1\tPortrait of Ada\t\n"},
        {{"page", kDir + "media.ged", "REP", "1"},
         "",
         "Repository (1)\nItem\tDetails\t\nNo.\t@R1@\t\nName\tDevon Record Office\t\nName\tDevon Record Office\t\n"
         "Address\tGreat Moor House\t\n  City\tExeter\t\nPhone\t01392 384253\t\nReferred to by\t\t\n"
         "Source 1\tParish registers of Plymouth\t\n"},
        {{"page", kDir + "media.ged", "OBJ", "1"},
         "File",
         "File\tmedia/ada-portrait.png\t\n  Format\tpng\t\nTitle\tPortrait of Ada\t\nReferred to by\t\t\n"
         "Person 1\tLANE, Ada\t\nSource 1\tParish registers of Plymouth\t\n"},
        // Beyond the records there is an empty page, as for the other kinds.
        {{"page", kDir + "media.ged", "OBJ", "7"}, "", "Media (7)\nItem\tDetails\t\nNo.\t\t\nTitle\t\t\n"},
        // The primary picture is the person's; a missing file is a row that says so.
        {{"page", kDir + "media.ged", "IND", "1"},
         "Media\tPortrait",
         "Media\tPortrait of Ada\t\nMedia\t\t\n  File\tmedia/ada-young.png\t\n    Format\tpng\t\n"
         "  Title\tAda at ten\t\n  Primary\tY\t\nMedia\t\t\n  File\tmissing.jpg (file not found)\t\n"
         "Source\tParish registers of Plymouth\t\n  Page\tp. 12\t\nPicture\tmedia/ada-young.png\t\n"},
        // GEDCOM 7 in a GEDZIP: the sort date puts the birth first, the pictures are the archive's, the first one
        // pointed at is the person's.
        {{"page", kDir + "media.gdz", "IND", "1"},
         "Birth\t",
         "Birth\t12 MAR 1881\t\n  Sort date\t12 MAR 1881\t\nResidence\t1920\t\n  Sort date\t1 JAN 1920\t\n"
         "Media\tmedia/ada-portrait.png\t\n  Crop\t\t\n    Top\t4\t\n    Left\t8\t\n    Height\t20\t\n"
         "    Width\t20\t\nMedia\tAda at ten\t\nSource\tCensus of 1921\t\n  Page\tEntry 4\t\n"
         "Picture\tmedia/ada-portrait.png\t\n"},
        {{"page", kDir + "media.gdz", "NOT", "1"}, "Referred", "Referred to by\t\t\nPerson 1\tLANE, Ada\t\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(c.first.empty() ? r.out : from(r.out, c.first), c.out) << c.args[0] << " " << c.args[2];
        EXPECT_EQ(r.err, "");
    }
}

TEST(CliMediaPages, JsonLinksNameTheNewPages) {
    const auto r = runCli({"page", kDir + "media.ged", "SOU", "1", "--json"});
    EXPECT_NE(r.out.find("\"label\":\"Repository\",\"text\":\"Devon Record Office\",\"link\":{\"page\":\"REP\","
                         "\"record\":1}"),
              std::string::npos);
    EXPECT_NE(r.out.find("\"label\":\"Media\",\"text\":\"Portrait of Ada\",\"link\":{\"page\":\"OBJ\",\"record\":1}"),
              std::string::npos);
    const auto list = runCli({"list", kDir + "media.ged", "ALLOBJE", "--json"});
    EXPECT_NE(list.out.find("{\"row\":1,\"label\":\"1\",\"text\":\"Portrait of Ada\",\"link\":{\"page\":\"OBJ\","
                            "\"record\":1}}"),
              std::string::npos);
}

}  // namespace media_pages
