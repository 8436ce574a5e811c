// SPDX-License-Identifier: GPL-3.0-or-later
// Every line of a record on its page: the facts in words after the first rows, what they carry under them, the
// rest raw under "Other data in the file"; GEDCOM 5.5.1 and 7; and --json for scripts.
#include <gtest/gtest.h>

#include "RunCli.h"

using tovel::test::runCli;

namespace page_facts {

const std::string kDir = TOVEL_FIXTURES "/";

std::string tail(const std::string& page, const std::string& from) {
    const size_t at = page.find(from);
    return at == std::string::npos ? "(no " + from + ")" : page.substr(at);
}

TEST(CliPageFacts, EveryLineOfPersonAndFamilyShown) {
    const struct {
        std::vector<std::string> args;
        std::string firstNew;  // the first row after the page's first ones
        std::string out;
    } cases[] = {
        {{"page", kDir + "facts.ged", "IND", "1"},
         "Death place",
         "Death place\tPlymouth, Devon\t\nAlso known as\tBELL, Annie\t\n  Type\taka\t\nBirth (alternative)\t1851\t\n"
         "Death\t12 MAR 1881, Plymouth, Devon\t\n  Cause\tFever\t\n  Age\t30y\t\n  Source\tParish register\t\n"
         "    Page\tp. 12\t\n    Certainty\t2\t\n  Note\tBuried the same\r\nweek\t\nBurial\tSt Mary\t\n  Media\t\t\n"
         "    File\tgrave.jpg (file not found)\t\n    Title\tThe grave\t\nEvent: Voyage\tSailed, "
         "1870\t\nResidence\t\t\n"
         "  Address\t3 High St\t\n    City\tLeeds\t\nAssociate\tBELL, Tom\t\n  Relationship\tGodfather\t\n"
         "FamilySearch ID\t77\t\nUnique ID\tABC123\t\nParents' family\tFamily 1\t\n  Relationship\tadopted\t\n"
         "Changed\t1 JAN 2000 12:00\t\nOther data in the file\t\t\n1 _MILT\tNavy\t\n  2 DATE\t1868\t\n"
         "  2 _SHIP\tHood\t\nPicture\tgrave.jpg (file not found)\t\n"},
        // The kept marriage is the first rows'; the child's tie comes from the child's own FAMC.
        {{"page", kDir + "facts.ged", "FAM", "1"},
         "Engagement",
         "Engagement\t1848\t\n  Source\tParish register\t\nChild 1 relationship\tadopted\t\n"
         "Other data in the file\t\t\n1 _STAT\tNever married\t\n"},
        // PHRASE beside its value, TRAN as another spelling, a place's lines under a row of the place.
        {{"page", kDir + "facts7.ged", "IND", "1", "--utf8"},
         "Name\tPETROV, Ivan\t\n  Also",
         "Name\tPETROV, Ivan\t\n  Also written\t\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD /\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80"
         "\xD0\xBE\xD0\xB2/\t\n    Language\tru\t\nSex\tU (not recorded)\t\n"
         "Birth\t1900 (turn of the century), Moskva\t\n  Sort date\t1 JAN 1900\t\n  Place\tMoskva\t\n"
         "    Also written\tMoscow\t\n      Language\ten\t\nExternal ID: http://example.org\t123\t\n"},
    };
    for (const auto& c : cases) {
        const auto r = runCli(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(tail(r.out, c.firstNew), c.out) << c.args[1] << " " << c.args[3];
    }
}

TEST(CliPageFacts, JsonRowsWithLinks) {
    const auto r = runCli({"page", kDir + "facts.ged", "FAM", "1", "--json"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n', r.out.find("\"row\":3"))),
              "{\"caption\":\"Family (1)\"}\n{\"row\":0,\"label\":\"Item\",\"text\":\"Details\",\"link\":null}\n"
              "{\"row\":1,\"label\":\"No.\",\"text\":\"1\",\"link\":null}\n"
              "{\"row\":2,\"label\":\"Husband\",\"text\":\"BELL, Tom\",\"link\":{\"page\":\"IND\",\"record\":2}}\n"
              "{\"row\":3,\"label\":\"Wife\",\"text\":\"?\",\"link\":{\"page\":\"IND\",\"record\":0}}");
    // A citation links to its source's page.
    EXPECT_NE(
        r.out.find(",\"label\":\"  Source\",\"text\":\"Parish register\",\"link\":{\"page\":\"SOU\",\"record\":1}}"),
        std::string::npos);
    const auto n = runCli({"page", kDir + "facts.ged", "IND", "1", "--json"});
    EXPECT_NE(n.out.find("\"text\":\"Buried the same\\u000d\\u000aweek\""), std::string::npos);
}

}  // namespace page_facts
