// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lineage/Partners.h"

namespace tovel {

// What one person is to another, in no language yet: the relationship
// answer finds these and a language's words tell them.
struct Kin {
    enum class Kind {
        Parent,
        Child,
        Sibling,
        Ancestor,    // generations up, two or more
        Descendant,  // generations down, two or more
        Elder,       // uncle or aunt of some degree: a sibling of an ancestor
        Younger,     // nephew or niece of some degree
        Cousin,
        StepParent,
        StepChild,
        ParentInLaw,
        ChildInLaw,
        SiblingInLaw,
        Spouse,
    };
    Kind kind = Kind::Sibling;
    Sex sex = Sex::Unknown;
    // Ancestor, Descendant, Elder, Younger: the generations between the
    // common ancestor and the younger side (two for an uncle).
    int32_t generations = 0;
    // Cousin: its degree (1 first cousins) and how many generations removed.
    int32_t degree = 0;
    int32_t removed = 0;
    bool half = false;
};

// A whole phrase of the answer: the kin itself, or, by marriage, the spouse
// of a blood relative ("the husband of the 1st cousin") or a blood relative
// of the other person's spouse ("the 1st cousin of the wife").
struct KinPhrase {
    enum class Via { None, SpouseOf, OfSpouse };
    Kin kin;
    Via via = Via::None;
    // SpouseOf: the sex of the person who is the spouse; OfSpouse: of the spouse.
    Sex spouseSex = Sex::Unknown;
};

// The words of one language for the relationship answer. Names come in as
// the answer writes them; each language puts them in its own frames.
class RelationshipWords {
public:
    virtual ~RelationshipWords() = default;
    // The phrase as it stands after the verb: "the great grand son",
    // "der Urenkel", "l'arrière-petit-fils".
    virtual std::string phrase(const KinPhrase& p) const = 0;
    // "A is <phrase> of B".
    virtual std::string is(const std::string& a, const std::string& phrase, const std::string& b) const = 0;
    // A further line: "A is also <phrase> of B".
    virtual std::string alsoIs(const std::string& a, const std::string& phrase, const std::string& b) const = 0;
    // "A is B": the two are one person.
    virtual std::string samePerson(const std::string& a, const std::string& b) const = 0;
    // " (through X and Y)" after a line's sentence; partner empty for one ancestor.
    virtual std::string through(const std::string& ancestor, const std::string& partner) const = 0;
    virtual std::string noneFound() const = 0;
    virtual std::string bloodNote() const = 0;
    virtual std::string marriageNote() const = 0;
    // Whether names go into the answer as UTF-8 (decoded from the file's
    // character set) rather than as the stored bytes: the words of a
    // language with accented letters are UTF-8, and a text that mixes them
    // with another encoding reads wrong in every window.
    virtual bool namesAsUtf8() const = 0;
};

// The words for a language code ("en", "de", "fr"); English for any other.
const RelationshipWords& relationshipWords(std::string_view lang);

// The ordinal numeral (1st, 22nd, 111th) and the multiplicative word (once,
// twice, 4 times; empty below zero) of the cousin phrases.
std::string ordinalWord(int32_t n);
std::string timesWord(int32_t n);
// Both by the style's name: "ST" the ordinal, "ONCE" the multiplicative word,
// compared upper-cased; any other style gives the empty text.
std::string numberWord(int32_t n, std::string_view style);

}  // namespace tovel
