// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's list choice: guards, the value taken from Text1, the request.
#include "browser/ListChoice.h"

#include <gtest/gtest.h>

#include "BrowserTestSupport.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// The Guards test compares the whole question with this text, so a change of wording in the
// program has to be made here too.
constexpr const char* kQuestion = "This may take some time. Do you wish to continue?";

TEST(text1Number, NumbersOutsideTheIndividualsAreTheEmptyRecord) {
    struct {
        const char* text;
        int32_t n;
    } cases[] = {
        {"12", 12}, {" 7", 7}, {"7 (Ann)", 7},   {"2.5", 2},   {"3.5", 4},        {"abc", 0},
        {"", 0},    {"-3", 0}, {"40000", 40000}, {"40001", 0}, {"2147483648", 0}, {"1e300", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(text1Number(c.text), c.n) << c.text;
}

TEST(ListChoice, RequestsAndCurrentValues) {
    struct Case {
        int position;
        const char* request;
        // A pointer to member, so that one loop can check which of the four current values a
        // position sets.
        int32_t RecordStore::*current;  // nullptr: none is taken from Text1
    } cases[] = {
        {0, "ALLINDS", &RecordStore::CurrentIndividual},
        {1, "ALLFAMS", &RecordStore::CurrentFamily},
        {2, "IND", &RecordStore::CurrentIndividual},
        {3, "FAM", &RecordStore::CurrentFamily},
        {4, "ALLNOTS", &RecordStore::CurrentNote},
        {5, "ALLSOUR", &RecordStore::CurrentSource},
        {6, "ALLOCCU", nullptr},
        {7, "ALLBIRT", nullptr},
        {8, "ALLDEAT", nullptr},
        {9, "ALLMARR", nullptr},
    };
    for (const auto& c : cases) {
        Tovel1 state;
        loadFamily(state);
        // 99 marks a value as untouched; the text holds 1, so a field that was set cannot be
        // mistaken for one left alone.
        state.store.CurrentIndividual = state.store.CurrentFamily = state.store.CurrentNote =
            state.store.CurrentSource = 99;
        // Set beforehand to show who clears it: chooseList leaves it true and Browser::receive
        // makes it false.
        state.BrowserLoaded = true;
        RecordingSink sink;
        // A number within the file opens its record.
        const auto request = chooseList(c.position, " 1 (bapt.)", state, sink);
        // Must hold before the request is dereferenced below.
        ASSERT_TRUE(request) << c.position;
        // The request goes with the call; the browser takes it as it arrives.
        EXPECT_TRUE(state.BrowserLoaded);
        Browser(state, sink).receive(*request);
        EXPECT_EQ(browserViewName(state.BrowserRequest), c.request);
        EXPECT_EQ(state.BrowserOpener, Opener::MainWindow);
        EXPECT_FALSE(state.BrowserLoaded);
        // At most one field may have become 1. For positions 6 to 9 `current` is null, matches no
        // field, and all four must still be 99.
        for (auto field : {&RecordStore::CurrentIndividual, &RecordStore::CurrentFamily, &RecordStore::CurrentNote,
                           &RecordStore::CurrentSource})
            EXPECT_EQ(state.store.*field, field == c.current ? 1 : 99) << c.position;
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_TRUE(sink.questions.empty());
    }
}

// The text is "7" throughout. The question comes above 10000 records and not at 10000, and
// position 1 goes by families: 10001 individuals with 10000 families ask nothing. For a single
// record the number may equal the count, so 7 of 7 opens while 7 of 6 gives a message.
TEST(ListChoice, Guards) {
    struct Case {
        int position;
        int individuals, families;
        bool answer;
        bool opens;
        const char* question;
        const char* message;
    } cases[] = {
        {0, 10001, 0, false, false, kQuestion, ""},
        {0, 10001, 0, true, true, kQuestion, ""},
        {0, 10000, 0, false, true, "", ""},
        {1, 0, 10001, false, false, kQuestion, ""},
        {1, 10001, 10000, false, true, "", ""},
        {4, 1, 1, true, false, "", "No notes."},
        {5, 1, 1, true, false, "", "No sources."},
        // A number beyond the file would show an empty record.
        {2, 6, 9, true, false, "", "There is no individual 7: the file holds 6."},
        {3, 9, 6, true, false, "", "There is no family 7: the file holds 6."},
        {2, 7, 0, true, true, "", ""},
        {-1, 1, 1, true, false, "", ""},
        {10, 1, 1, true, true, "", ""},  // all places
        {13, 1, 1, true, false, "", ""},
    };
    for (const auto& c : cases) {
        Tovel1 state;
        // Only the counts are set and no records are loaded, so the guards have to decide from the
        // counts.
        state.store.IndividualCount = c.individuals;
        state.store.FamilyCount = c.families;
        state.BrowserRequest = BrowserView::AllMarriages;  // a request from before
        state.store.CurrentIndividual = state.store.CurrentFamily = 5;
        RecordingSink sink;
        // The reply the sink gives if a question is asked; rows without a question must come out
        // right whatever it is.
        sink.answer = c.answer;
        EXPECT_EQ(chooseList(c.position, "7", state, sink).has_value(), c.opens) << c.position;
        // An empty string in the table means that nothing was asked, or below, nothing was said.
        // Comparing the whole list also catches a question asked twice.
        EXPECT_EQ(sink.questions,
                  std::string(c.question).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.question});
        EXPECT_EQ(sink.messages,
                  std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        // A refused choice must leave the earlier request and the current records as they were, or
        // the browser would later show something the user never opened.
        if (!c.opens) {
            EXPECT_EQ(state.BrowserRequest, BrowserView::AllMarriages) << c.position;
            EXPECT_EQ(state.store.CurrentIndividual, 5);
            EXPECT_EQ(state.store.CurrentFamily, 5);
        }
    }
}

}  // namespace
