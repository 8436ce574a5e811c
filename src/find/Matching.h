// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tovel {

// Which spellings of a surname count as the same name: none besides its own,
// the Daitch-Mokotoff codes (made for the surnames of Central and Eastern
// Europe), or American Soundex.
enum class SoundsLike { Off, DaitchMokotoff, Soundex };

// How the search's words are compared with a text. Folding makes a letter
// with an accent or a letter form of its own the plain letter or letters it
// is written with in ASCII (é e, ø o, ł l, æ ae, ß ss), and also tries the
// German second form (ü ue, ö oe, ä ae), so "Mueller" finds "Müller".
struct MatchOptions {
    bool matchCase = false;
    bool fold = true;
    SoundsLike sounds = SoundsLike::Off;
};

// ICU's transliteration ("Any-Latin; Latin-ASCII", and "de-ASCII" for the
// second form) asked once per character met, the answers kept. Each folder
// holds its own transliterators; the answers for the characters below
// U+0800 are kept once for the whole process, shared by every thread.
class AccentFolder {
public:
    // Builds what folding needs of ICU (its transliterators, milliseconds
    // of rule data) ahead of the first fold, so that a caller can have it
    // made beside other work; folding builds it itself otherwise.
    static void prepare();

    AccentFolder();
    ~AccentFolder();
    AccentFolder(const AccentFolder&) = delete;
    AccentFolder& operator=(const AccentFolder&) = delete;

    // The folded form of a UTF-8 text into plain, and its second form into
    // german when that differs (then true). Bytes that are not UTF-8 stay.
    bool fold(std::string_view text, std::string& plain, std::string& german);
    std::string fold(std::string_view text);
    // The same of a text whose ASCII letters are lowered already, each other
    // character case folded first (as the casing helper folds) when
    // caseFolded is set. valid is cleared when the text is not UTF-8. The
    // second form is written only when german is given.
    bool foldCased(std::string_view text, bool caseFolded, std::string& plain, std::string* german, bool& valid);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The sounds-like codes of a name given in UTF-8, its letters folded as
// above: every Daitch-Mokotoff code (six digits, sorted, each once; a rule
// with branches gives more than one), or the one Soundex code (a letter and
// three digits). None when the name has no letter.
class SoundCoder {
public:
    std::vector<std::string> codes(std::string_view name, SoundsLike how);
    std::vector<std::string> daitchMokotoff(std::string_view name);
    std::string soundex(std::string_view name);

private:
    AccentFolder folder_;
    std::string letters_;
};

// The surname of a name as stored: the text between its slashes, or its last
// word when it has none.
std::string_view surnameOf(std::string_view name);

// The text side of a search: its words (each as the casing helper's
// comparison form) in every form the options look for them in, and the sound
// codes of those that are names. Bits of the answers are the words, in the
// order given.
class WordForms {
public:
    static constexpr int kMaxWords = 32;

    WordForms(std::vector<std::string> words, const MatchOptions& options);
    WordForms(const WordForms&) = delete;
    WordForms& operator=(const WordForms&) = delete;

    int32_t count() const { return static_cast<int32_t>(words_.size()); }
    uint32_t all() const { return count() >= 32 ? ~0u : (1u << count()) - 1u; }
    bool soundsOn() const { return options_.sounds != SoundsLike::Off && soundWords_ != 0; }

    // The words that occur in a text in comparison form, tried in the order
    // given and given up at the first missing one that no name can make up
    // for when every word must occur (stopEarly). A text known to be ASCII is
    // not folded.
    uint32_t found(std::string_view text, bool ascii, bool stopEarly);
    // The same of a search text as joined, its ASCII letters lowered when
    // case is ignored: its other characters case folded and folded in one
    // pass. False (and nothing found) when the text is not UTF-8.
    bool foundInJoined(std::string_view text, bool stopEarly, uint32_t& mask);
    bool folds() const { return options_.fold; }
    // The words that sound like the name (a surname as stored, read in the
    // character set when it is not UTF-8). Coded once per distinct name.
    uint32_t soundsLike(std::string_view name, std::string_view characterSet = "UTF-8");
    // The words that have sound codes: the only ones a name can add.
    uint32_t soundWords() const { return soundWords_; }

private:
    struct Word {
        std::string plain, german;
        bool mayBeInGerman = false;
        std::vector<std::string> codes;
    };
    static bool holds(std::string_view text, const std::string& w) { return text.find(w) != std::string_view::npos; }
    // The words in a folded text; its second form made from the original
    // text when a word needs it.
    uint32_t look(std::string_view plain, bool germanDiffers, std::string_view original, bool stopEarly,
                  bool caseFolded = false);

    MatchOptions options_;
    std::vector<Word> words_;
    std::vector<size_t> order_;
    uint32_t soundWords_ = 0;
    AccentFolder folder_;
    SoundCoder coder_;
    std::string plain_, german_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view v) const { return std::hash<std::string_view>{}(v); }
    };
    std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> sounds_;
    // By a name's first letter, a to z: the words a name that begins so
    // can sound like (a name's code begins with what its first letters give).
    std::array<uint32_t, 26> byFirstLetter_{};
    std::string lastName_;
    uint32_t lastMask_ = 0;
    bool haveLast_ = false;
};

// The search's matching rules for a text that is not a record, as a list's
// filter box asks: every blank-separated word of the query occurs in the
// text (folded as the options say), or, with sounds-like on, sounds like one
// of the text's words. An empty query matches every text. Texts are UTF-8.
class TextFilter {
public:
    TextFilter(std::string_view query, const MatchOptions& options = {});
    bool matches(std::string_view text);

private:
    std::unique_ptr<WordForms> forms_;
    bool matchCase_;
};
bool textMatches(std::string_view text, std::string_view query, const MatchOptions& options = {});

}  // namespace tovel
