// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Collation.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <memory>
#include <vector>

#include "records/TextDecoding.h"

namespace tovel {

namespace {

struct CollatorClose {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// One collator a thread: ICU's C collator is not to be shared between
// threads that sort at once. Opening the root costs microseconds.
UCollator* rootCollator() {
    thread_local std::unique_ptr<UCollator, CollatorClose> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UCollator, CollatorClose> c(ucol_open("", &status));
        if (U_FAILURE(status)) c.reset();
        return c;
    }();
    return collator.get();
}

// The text as UTF-16, which the collator reads.
void toUtf16(std::string_view text, std::vector<UChar>& out) {
    out.clear();
    if (isValidUtf8(text)) {
        out.resize(text.size() + 1);
        int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, text.data(),
                             static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
        out.resize(U_SUCCESS(status) ? static_cast<size_t>(length) : 0);
        if (U_SUCCESS(status)) return;
    }
    for (char c : text) out.push_back(static_cast<UChar>(static_cast<unsigned char>(c)));
}

}  // namespace

namespace {

// The collation key of text after out's bytes.
void appendCollationKey(std::string_view text, std::string& out) {
    UCollator* collator = rootCollator();
    if (!collator) {
        out.append(text);
        return;
    }
    thread_local std::vector<UChar> wide;
    toUtf16(text, wide);
    const size_t at = out.size();
    out.resize(at + wide.size() * 3 + 16);
    for (;;) {
        const size_t room = out.size() - at;
        const int32_t need = ucol_getSortKey(collator, wide.data(), static_cast<int32_t>(wide.size()),
                                             reinterpret_cast<uint8_t*>(out.data() + at), static_cast<int32_t>(room));
        if (need <= 0) {
            out.resize(at);
            out.append(text);
            return;
        }
        if (static_cast<size_t>(need) <= room) {
            // The key ends in its terminating zero, which orders nothing.
            out.resize(at + static_cast<size_t>(need) - 1);
            return;
        }
        out.resize(at + static_cast<size_t>(need));
    }
}

}  // namespace

std::string collationKey(std::string_view text) {
    std::string key;
    appendCollationKey(text, key);
    return key;
}

std::string nameOrderKey(std::string_view text, NameOrder order) {
    return order == NameOrder::Alphabet ? collationKey(text) : std::string(text);
}

void appendNameOrderKey(std::string_view text, NameOrder order, std::string& out) {
    if (order == NameOrder::Alphabet)
        appendCollationKey(text, out);
    else
        out.append(text);
}

}  // namespace tovel
