// SPDX-License-Identifier: GPL-3.0-or-later
#include "relationship/RelationshipWords.h"

#include <string>

#include "records/Casing.h"

namespace tovel {

namespace {

// A sex of Unknown leaves the switch and takes the neutral word, as does a value outside the enum.
// The words are string literals, so the returned pointer stays valid for the whole run.
const char* bySex(Sex sex, const char* male, const char* female, const char* neutral) {
    switch (sex) {
        case Sex::Male: return male;
        case Sex::Female: return female;
        case Sex::Unknown: break;
    }
    return neutral;
}

// A count of zero or less gives an empty string. The callers rely on it: a grandparent, at two
// generations, asks for zero times "great ".
std::string timesOver(const char* text, int32_t times) {
    std::string s;
    for (int32_t k = 0; k < times; ++k) s += text;
    return s;
}

// ---- English: the answer as it has always read.

class EnglishWords final : public RelationshipWords {
public:
    // toldLines uses these English phrases as keys to decide which lines of blood read the same,
    // whatever language the answer is in. Changing a wording here can therefore change which lines
    // a German or French answer lists. Without a marriage in between, the kin words go out as they
    // are, some with "the" and some bare ("uncle").
    std::string phrase(const KinPhrase& p) const override {
        const std::string kin = kinWords(p.kin);
        switch (p.via) {
            case KinPhrase::Via::None: break;
            // The kin is the spouse's relationship and spouseSex is the sex of the person the
            // sentence is about. A man married to an aunt gives "the husband of the aunt".
            case KinPhrase::Via::SpouseOf: {
                std::string s = "the ";
                s += spouse(p.spouseSex);
                s += " of ";
                return s + withThe(kin);
            }
            // Here it is the other way round: the kin is the person the sentence is about, and
            // spouseSex is the sex of the married person in between, as in "the uncle of the
            // wife".
            case KinPhrase::Via::OfSpouse: return withThe(kin) + " of the " + spouse(p.spouseSex);
        }
        return kin;
    }
    std::string is(const std::string& a, const std::string& phrase, const std::string& b) const override {
        return a + " is " + phrase + " of " + b;
    }
    std::string alsoIs(const std::string& a, const std::string& phrase, const std::string& b) const override {
        return a + " is also " + phrase + " of " + b;
    }
    std::string samePerson(const std::string& a, const std::string& b) const override { return a + " is " + b; }
    // The text starts with a blank because toldLines appends it straight to a finished sentence.
    // An empty partner means that one name is enough: a half line, a partner not known, or a
    // direct line told by the child it runs through.
    std::string through(const std::string& ancestor, const std::string& partner) const override {
        std::string s = " (through " + ancestor;
        if (!partner.empty()) s += " and " + partner;
        return s + ")";
    }
    std::string noneFound() const override { return "No relationship found"; }
    std::string bloodNote() const override { return "(Blood relations only)"; }
    std::string marriageNote() const override { return "(Relationship by marriage)"; }
    // The English words are plain ASCII, so Teller can put the names in as they are stored. The
    // German and French classes answer true, because their own words hold letters beyond ASCII.
    bool namesAsUtf8() const override { return false; }

private:
    static const char* spouse(Sex sex) { return bySex(sex, "husband", "wife", "spouse"); }
    // The rfind from position 0 matches only at the start, so a phrase that already has its
    // article is returned unchanged: "uncle" becomes "the uncle", while "the grand uncle" stays.
    static std::string withThe(const std::string& phrase) {
        return phrase.rfind("the ", 0) == 0 ? phrase : "the " + phrase;
    }
    // "the great grand son"
    static std::string direct(int32_t generations, const char* base) {
        // Two generations are the base, "the grand father", and each one beyond adds a "great ": 4
        // gives "the great great grand father". bloodPhrases sends one generation to Parent and
        // Child instead, so the count here starts at 2.
        return "the " + timesOver("great ", generations - 2) + "grand " + base;
    }
    // "uncle", "the grand niece"
    static std::string collateral(int32_t generations, const char* base) {
        // The count is the younger person's distance from the common ancestor, so an uncle has 2
        // where a grandfather also has 2. That is why the "great " words start one generation
        // later than in direct: 3 gives "the grand uncle" and 5 "the great great grand uncle".
        if (generations == 2) return base;
        return "the " + timesOver("great ", generations - 3) + "grand " + base;
    }
    // Some of these phrases bring "the" and others do not. Both kinWords and withThe look for
    // exactly "the " at the start, so a new phrase must either begin with it or have no article at
    // all.
    static std::string unhalved(const Kin& k) {
        using K = Kin::Kind;
        const Sex s = k.sex;
        switch (k.kind) {
            case K::Parent: return bySex(s, "father", "mother", "parent");
            case K::Child: return bySex(s, "son", "daughter", "child");
            case K::Sibling: return bySex(s, "the brother", "the sister", "the sibling");
            case K::Ancestor: return direct(k.generations, bySex(s, "father", "mother", "parent"));
            case K::Descendant: return direct(k.generations, bySex(s, "son", "daughter", "child"));
            case K::Elder: return collateral(k.generations, bySex(s, "uncle", "aunt", "uncle or aunt"));
            case K::Younger: return collateral(k.generations, bySex(s, "nephew", "niece", "nephew or niece"));
            case K::Cousin: {
                // Distances of 2 and 4 from the common ancestor reach here as degree 1 and removed
                // 2, which gives "1st cousin twice removed". The test for zero is needed because
                // timesWord(0) is "zero times", not an empty string.
                std::string c = ordinalWord(k.degree) + " cousin";
                if (k.removed != 0) c += " " + timesWord(k.removed) + " removed";
                return c;
            }
            case K::StepParent: return bySex(s, "the stepfather", "the stepmother", "the stepparent");
            case K::StepChild: return bySex(s, "the stepson", "the stepdaughter", "the stepchild");
            case K::ParentInLaw: return bySex(s, "the father-in-law", "the mother-in-law", "the parent-in-law");
            case K::ChildInLaw: return bySex(s, "the son-in-law", "the daughter-in-law", "the child-in-law");
            case K::SiblingInLaw: return bySex(s, "the brother-in-law", "the sister-in-law", "the sibling-in-law");
            // spouse returns a char pointer, so one side has to be made a std::string before the
            // two can be joined with +.
            case K::Spouse: return std::string("the ") + spouse(s);
        }
        // Reached only with a kind outside the cases above.
        return "";
    }
    // "the half brother", "half uncle", "half 1st cousin"
    static std::string kinWords(const Kin& k) {
        // "half" has to follow the article, so a leading "the " (4 characters) is cut off and put
        // back in front: "the brother" becomes "the half brother", and "uncle" becomes "half
        // uncle".
        const std::string w = unhalved(k);
        if (!k.half) return w;
        return w.rfind("the ", 0) == 0 ? "the half " + w.substr(4) : "half " + w;
    }
};

// ---- German: every phrase with its article, in the nominative after "ist"
// and in the genitive where another phrase governs it ("der Ehemann der
// Cousine 1. Grades").

struct NounPhrase {
    // Both forms carry their article. The nominative stands after the verb, the genitive after
    // another phrase that governs it; for French the second form holds "de", "du" or "de l'"
    // already, so the callers add only a blank.
    std::string nominative, genitive;
};

// Each case is joined with its own kind, so the pair can still be governed by another phrase: "der
// Onkel oder die Tante" becomes "des Onkels oder der Tante". The joiner brings its own blanks.
NounPhrase eitherPhrase(const NounPhrase& x, const NounPhrase& y, const char* joiner) {
    return {x.nominative + joiner + y.nominative, x.genitive + joiner + y.genitive};
}

// The gender of the noun, which need not follow the sex of the person: a person of unknown sex can
// be a masculine Elternteil or a neuter Kind.
enum class GermanGender { Masculine, Feminine, Neuter };

// One GermanWords noun with its article. The genitive of the masculine and
// neuter nouns here: -es after Kind, Sohn and Mann, -n for the weak Neffe,
// -s for the rest; the feminine ones do not change.
NounPhrase germanNoun(GermanGender g, const std::string& noun, const std::string& before = {},
                      const std::string& after = {}) {
    // The comparison minds capitals, so the callers ask for both "kind" and "Kind": the word
    // stands alone as "Kind" but ends a compound as "Enkelkind". The size is checked first, since
    // a tail longer than the noun would make the start position wrap around.
    const auto endsWith = [&](const char* tail) {
        const std::string t = tail;
        return noun.size() >= t.size() && noun.compare(noun.size() - t.size(), t.size(), t) == 0;
    };
    std::string genitive = noun;
    if (g != GermanGender::Feminine) {
        // Ehemann becomes Ehemannes, Neffe becomes Neffen and Großonkel becomes Großonkels. The
        // feminine nouns must stay out of this, or Nichte would take the -n of Neffe.
        if (endsWith("kind") || endsWith("Kind") || endsWith("sohn") || endsWith("Sohn") || endsWith("mann"))
            genitive += "es";
        else if (endsWith("e"))
            genitive += "n";
        else
            genitive += "s";
    }
    // "der" serves twice, as the masculine nominative and as the feminine genitive, while
    // masculine and neuter share "des".
    const char* nomArticle = g == GermanGender::Masculine ? "der " : g == GermanGender::Feminine ? "die " : "das ";
    const char* genArticle = g == GermanGender::Feminine ? "der " : "des ";
    // An adjective after the definite article: -e in the nominative, -en in the genitive.
    const std::string adjN = before.empty() ? std::string() : before + "e ";
    // before is an adjective without its ending. With "um zwei Generationen versetzt", "Cousin"
    // and " 1. Grades" the nominative is "der um zwei Generationen versetzte Cousin 1. Grades" and
    // the genitive "des um zwei Generationen versetzten Cousins 1. Grades"; after is the same in
    // both.
    const std::string adjG = before.empty() ? std::string() : before + "en ";
    return {nomArticle + adjN + noun + after, genArticle + adjG + genitive + after};
}

// "Ur" once per generation beyond the base word, written out up to three
// times (Urururgroßvater); beyond, the count in brackets: Ur(4)großvater.
std::string urPrefix(int32_t count) {
    // Zero or less means the base word is enough. Only the first "Ur" has a capital, so a count of
    // 3 is "Ur" and two times "ur".
    if (count <= 0) return "";
    if (count <= 3) return "Ur" + timesOver("ur", count - 1);
    return "Ur(" + std::to_string(count) + ")";
}

std::string lowerFirst(const std::string& word) {
    // The GermanWords stems here begin with an ASCII capital or with "Ur".
    std::string w = word;
    // Only a first byte from A to Z is changed, so a letter that UTF-8 writes in several bytes is
    // left whole.
    if (!w.empty() && w[0] >= 'A' && w[0] <= 'Z') w[0] = static_cast<char>(w[0] - 'A' + 'a');
    return w;
}

// A stem after a prefix: "Ur" + "großvater", "Stief" + "vater".
std::string prefixed(const std::string& prefix, const std::string& stem) {
    // Without a prefix the stem keeps its capital, since it then begins the noun itself.
    return prefix.empty() ? stem : prefix + lowerFirst(stem);
}

class GermanWords final : public RelationshipWords {
public:
    // Only one of the two parts goes into the genitive, the one that is governed. An uncle of
    // someone's wife is "der Onkel der Ehefrau": the kin in the nominative, the spouse in the
    // genitive.
    std::string phrase(const KinPhrase& p) const override {
        const NounPhrase kin = words(p.kin);
        switch (p.via) {
            case KinPhrase::Via::None: break;
            case KinPhrase::Via::SpouseOf: return spouse(p.spouseSex).nominative + " " + kin.genitive;
            case KinPhrase::Via::OfSpouse: return kin.nominative + " " + spouse(p.spouseSex).genitive;
        }
        return kin.nominative;
    }
    std::string is(const std::string& a, const std::string& phrase, const std::string& b) const override {
        return a + " ist " + phrase + " von " + b;
    }
    std::string alsoIs(const std::string& a, const std::string& phrase, const std::string& b) const override {
        return a + " ist auch " + phrase + " von " + b;
    }
    std::string samePerson(const std::string& a, const std::string& b) const override { return a + " ist " + b; }
    std::string through(const std::string& ancestor, const std::string& partner) const override {
        std::string s = " (über " + ancestor;
        if (!partner.empty()) s += " und " + partner;
        return s + ")";
    }
    std::string noneFound() const override { return "Keine Verwandtschaft gefunden"; }
    std::string bloodNote() const override { return "(Nur Blutsverwandtschaft)"; }
    std::string marriageNote() const override { return "(Verwandtschaft durch Heirat)"; }
    // Teller then passes the names through displayUtf8, so that they fit the UTF-8 of words such
    // as "Großmutter" and "über".
    bool namesAsUtf8() const override { return true; }

private:
    static NounPhrase spouse(Sex s) {
        if (s == Sex::Male) return germanNoun(GermanGender::Masculine, "Ehemann");
        if (s == Sex::Female) return germanNoun(GermanGender::Feminine, "Ehefrau");
        return germanNoun(GermanGender::Masculine, "Ehepartner");
    }
    // The three nouns of a kind (the neutral one empty when GermanWords has
    // none: then "der Onkel oder die Tante").
    struct Nouns {
        std::string male, female, neutral;
        // Neuter suits Kind, Geschwister and the compounds of Kind; the nouns ending in -teil must
        // pass Masculine themselves.
        GermanGender neutralGender = GermanGender::Neuter;
    };
    // The noun is built from the inside out: stem, generation prefix, "Halb", and last the case
    // endings and article, which germanNoun derives from the finished word. before and after apply
    // to both nouns when the sex is unknown and there is no neutral one.
    static NounPhrase pick(Sex s, const Nouns& n, const std::string& prefix, bool half, const std::string& before = {},
                           const std::string& after = {}) {
        const auto make = [&](GermanGender g, const std::string& stem) {
            // The prefix has to be joined before the half. Onkel becomes Halbonkel, but Großonkel
            // with the prefix "Ur" becomes first Urgroßonkel and then Halb-Urgroßonkel.
            std::string noun = prefixed(prefix, stem);
            // Halbbruder, Halbonkel; a word that already has a prefix keeps it readable: Halb-Großonkel.
            if (half) noun = prefix.empty() && noun.rfind("Groß", 0) != 0 ? prefixed("Halb", noun) : "Halb-" + noun;
            return germanNoun(g, noun, before, after);
        };
        if (s == Sex::Male) return make(GermanGender::Masculine, n.male);
        if (s == Sex::Female) return make(GermanGender::Feminine, n.female);
        if (!n.neutral.empty()) return make(n.neutralGender, n.neutral);
        // Each noun is declined with its own article before they are joined, because the two
        // differ in gender.
        return eitherPhrase(make(GermanGender::Masculine, n.male), make(GermanGender::Feminine, n.female), " oder ");
    }
    // The forms fit after "um", which is how the cousin's phrase uses them. That caller leaves out
    // a count of zero.
    static std::string generationsWord(int32_t n) {
        if (n == 1) return "eine Generation";
        if (n == 2) return "zwei Generationen";
        if (n == 3) return "drei Generationen";
        return std::to_string(n) + " Generationen";
    }
    // The generation counts are the ones bloodPhrases sets, and each base word uses up some of
    // them: Großvater and Enkel stand for 2, Großonkel and Großneffe for 3. Only the rest goes to
    // urPrefix.
    static NounPhrase words(const Kin& k) {
        using K = Kin::Kind;
        const Sex s = k.sex;
        const bool h = k.half;
        switch (k.kind) {
            case K::Parent: return pick(s, {"Vater", "Mutter", "Elternteil", GermanGender::Masculine}, "", h);
            case K::Child: return pick(s, {"Sohn", "Tochter", "Kind"}, "", h);
            case K::Sibling: return pick(s, {"Bruder", "Schwester", "Geschwister"}, "", h);
            case K::Ancestor:
                // Three generations leave a count of 1, which gives Urgroßvater; two leave none,
                // which gives Großvater.
                return pick(s, {"Großvater", "Großmutter", "Großelternteil", GermanGender::Masculine},
                            urPrefix(k.generations - 2), h);
            case K::Descendant: return pick(s, {"Enkel", "Enkelin", "Enkelkind"}, urPrefix(k.generations - 2), h);
            case K::Elder:
                // Two generations need a word of their own, as Onkel has no "Groß" to take off.
                // From there 3 gives Großonkel and 4 gives Urgroßonkel.
                if (k.generations <= 2) return pick(s, {"Onkel", "Tante", ""}, "", h);
                return pick(s, {"Großonkel", "Großtante", ""}, urPrefix(k.generations - 3), h);
            case K::Younger:
                if (k.generations <= 2) return pick(s, {"Neffe", "Nichte", ""}, "", h);
                return pick(s, {"Großneffe", "Großnichte", ""}, urPrefix(k.generations - 3), h);
            case K::Cousin: {
                // The degree follows the noun and brings its own leading blank. The generations
                // removed go in front as an adjective, so "versetzt" is left without an ending for
                // germanNoun to add.
                const std::string degree = " " + std::to_string(k.degree) + ". Grades";
                const std::string removed =
                    k.removed == 0 ? std::string() : "um " + generationsWord(k.removed) + " versetzt";
                return pick(s, {"Cousin", "Cousine", ""}, "", h, removed, degree);
            }
            case K::StepParent:
                return pick(s, {"Stiefvater", "Stiefmutter", "Stiefelternteil", GermanGender::Masculine}, "", h);
            case K::StepChild: return pick(s, {"Stiefsohn", "Stieftochter", "Stiefkind"}, "", h);
            case K::ParentInLaw:
                return pick(s, {"Schwiegervater", "Schwiegermutter", "Schwiegerelternteil", GermanGender::Masculine},
                            "", h);
            case K::ChildInLaw: return pick(s, {"Schwiegersohn", "Schwiegertochter", "Schwiegerkind"}, "", h);
            case K::SiblingInLaw: return pick(s, {"Schwager", "Schwägerin", ""}, "", h);
            case K::Spouse: return spouse(s);
        }
        return {};
    }
};

// ---- French: every phrase with its article (le, la, l'), and its form
// after "de" (du, de la, de l') where another phrase governs it.

bool startsWithVowel(const std::string& word) {
    // Used for the kin nouns and for people's names alike. H and Y count as consonants here, and
    // so does an empty word.
    if (word.empty()) return false;
    const char c = word[0];
    if (c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'A' || c == 'E' || c == 'I' || c == 'O' ||
        c == 'U')
        return true;
    // é, è, ê, É, È, Ê, à, â, À, Â, î, Î, ô, Ô in UTF-8.
    static const char* const accented[] = {"é", "è", "ê", "É", "È", "Ê", "à", "â", "À", "Â", "î", "Î", "ô", "Ô"};
    // These letters take two bytes each in UTF-8, so they are compared as strings at the start of
    // the word; a single char could not hold one.
    for (const char* a : accented)
        if (word.rfind(a, 0) == 0) return true;
    return false;
}

// The vowel is tested before the gender, because the article is elided the same way for both:
// "l'oncle", "de l'oncle". The choice rests on the first letter, so noun must already have its
// prefixes: oncle takes "l'" but demi-oncle takes "le".
NounPhrase frenchNoun(bool feminine, const std::string& noun) {
    if (startsWithVowel(noun)) return {"l'" + noun, "de l'" + noun};
    if (feminine) return {"la " + noun, "de la " + noun};
    return {"le " + noun, "du " + noun};
}

// "arrière-" once per generation beyond the base word, written out up to
// three times; beyond, the count in brackets: arrière(4)-grand-père.
std::string arrierePrefix(int32_t count) {
    // The hyphen is part of the prefix, so the stem can follow directly: a count of 2 before
    // "grand-père" gives "arrière-arrière-grand-père".
    if (count <= 0) return "";
    if (count <= 3) return timesOver("arrière-", count);
    return "arrière(" + std::to_string(count) + ")-";
}

class FrenchWords final : public RelationshipWords {
public:
    // The genitive form already holds its "de", so a blank is enough between the parts: "l'époux
    // de la tante", or "l'oncle de l'épouse" the other way round.
    std::string phrase(const KinPhrase& p) const override {
        const NounPhrase kin = words(p.kin);
        switch (p.via) {
            case KinPhrase::Via::None: break;
            case KinPhrase::Via::SpouseOf: return spouse(p.spouseSex).nominative + " " + kin.genitive;
            case KinPhrase::Via::OfSpouse: return kin.nominative + " " + spouse(p.spouseSex).genitive;
        }
        return kin.nominative;
    }
    std::string is(const std::string& a, const std::string& phrase, const std::string& b) const override {
        // There is no blank before the name here: of brings it together with "de" or "d'".
        return a + " est " + phrase + of(b);
    }
    std::string alsoIs(const std::string& a, const std::string& phrase, const std::string& b) const override {
        return a + " est aussi " + phrase + of(b);
    }
    std::string samePerson(const std::string& a, const std::string& b) const override { return a + " est " + b; }
    std::string through(const std::string& ancestor, const std::string& partner) const override {
        std::string s = " (par " + ancestor;
        if (!partner.empty()) s += " et " + partner;
        return s + ")";
    }
    std::string noneFound() const override { return "Aucune parenté trouvée"; }
    std::string bloodNote() const override { return "(Parenté par le sang uniquement)"; }
    std::string marriageNote() const override { return "(Parenté par alliance)"; }
    // Besides matching the words, UTF-8 names are what startsWithVowel needs to see an accented
    // first letter and write "d'" before it.
    bool namesAsUtf8() const override { return true; }

private:
    // "de Bernard", "d'Anne".
    static std::string of(const std::string& name) { return (startsWithVowel(name) ? " d'" : " de ") + name; }
    static NounPhrase spouse(Sex s) {
        return s == Sex::Male     ? frenchNoun(false, "époux")
               : s == Sex::Female ? frenchNoun(true, "épouse")
                                  : frenchNoun(false, "conjoint");
    }
    // Unlike the German nouns these carry no gender for the neutral word: pick treats it as
    // masculine, which must hold for a word added here.
    struct Nouns {
        std::string male, female, neutral;  // neutral empty: "l'oncle ou la tante"
    };
    static NounPhrase pick(Sex s, const Nouns& n, const std::string& prefix, bool half, const std::string& after = {}) {
        const auto make = [&](bool feminine, const std::string& stem) {
            // "demi-" goes outside the generation prefix, and the article comes last because both
            // can change the first letter: "l'arrière-grand-père" becomes "le
            // demi-arrière-grand-père".
            std::string noun = prefix + stem;
            if (half) noun = "demi-" + noun;
            return frenchNoun(feminine, noun + after);
        };
        if (s == Sex::Male) return make(false, n.male);
        if (s == Sex::Female) return make(true, n.female);
        if (!n.neutral.empty()) return make(false, n.neutral);
        return eitherPhrase(make(false, n.male), make(true, n.female), " ou ");
    }
    static std::string generationsWord(int32_t n) {
        if (n == 1) return "une génération";
        if (n == 2) return "deux générations";
        if (n == 3) return "trois générations";
        return std::to_string(n) + " générations";
    }
    // The counts are used up as in the German words: grand-père and petit-fils stand for 2
    // generations, grand-oncle and petit-neveu for 3, and arrierePrefix gets the rest. So 4
    // generations give "l'arrière-arrière-grand-père" but only "l'arrière-grand-oncle".
    static NounPhrase words(const Kin& k) {
        using K = Kin::Kind;
        const Sex s = k.sex;
        const bool h = k.half;
        switch (k.kind) {
            case K::Parent: return pick(s, {"père", "mère", "parent"}, "", h);
            case K::Child: return pick(s, {"fils", "fille", "enfant"}, "", h);
            case K::Sibling: return pick(s, {"frère", "sœur", ""}, "", h);
            case K::Ancestor:
                return pick(s, {"grand-père", "grand-mère", "grand-parent"}, arrierePrefix(k.generations - 2), h);
            case K::Descendant:
                return pick(s, {"petit-fils", "petite-fille", "petit-enfant"}, arrierePrefix(k.generations - 2), h);
            case K::Elder:
                if (k.generations <= 2) return pick(s, {"oncle", "tante", ""}, "", h);
                return pick(s, {"grand-oncle", "grand-tante", ""}, arrierePrefix(k.generations - 3), h);
            case K::Younger:
                if (k.generations <= 2) return pick(s, {"neveu", "nièce", ""}, "", h);
                return pick(s, {"petit-neveu", "petite-nièce", ""}, arrierePrefix(k.generations - 3), h);
            case K::Cousin: {
                // Goes after the noun, and after the degree if one is written, so it starts with
                // its own blank.
                const std::string removed =
                    k.removed == 0 ? std::string() : " avec " + generationsWord(k.removed) + " d'écart";
                // The first two degrees have names of their own and write no number. From the
                // third on the degree is counted: degree 3 and removed 1 give "le cousin au 3e
                // degré avec une génération d'écart".
                if (k.degree == 1) return pick(s, {"cousin germain", "cousine germaine", ""}, "", h, removed);
                if (k.degree == 2)
                    return pick(s, {"cousin issu de germain", "cousine issue de germain", ""}, "", h, removed);
                const std::string degree = " au " + std::to_string(k.degree) + "e degré";
                return pick(s, {"cousin", "cousine", ""}, "", h, degree + removed);
            }
            // FrenchWords has one word for a stepparent and a parent-in-law
            // (beau-père), and for a stepchild and a child's spouse
            // (belle-fille): the bracket says which is meant.
            case K::StepParent:
                return pick(s,
                            {"beau-père (époux d'un parent)", "belle-mère (épouse d'un parent)",
                             "beau-parent (conjoint d'un parent)"},
                            "", h);
            case K::StepChild:
                return pick(s,
                            {"beau-fils (fils du conjoint)", "belle-fille (fille du conjoint)", "enfant du conjoint"},
                            "", h);
            case K::ParentInLaw:
                return pick(s,
                            {"beau-père (père du conjoint)", "belle-mère (mère du conjoint)",
                             "beau-parent (parent du conjoint)"},
                            "", h);
            case K::ChildInLaw:
                // These words need no bracket but one: gendre is said only of a daughter's
                // husband, while belle-fille could also be a stepdaughter.
                return pick(s, {"gendre", "belle-fille (épouse de l'enfant)", "conjoint de l'enfant"}, "", h);
            case K::SiblingInLaw: return pick(s, {"beau-frère", "belle-sœur", ""}, "", h);
            case K::Spouse: return spouse(s);
        }
        return {};
    }
};

}  // namespace

// The suffix is chosen from the decimal digits: the last one decides, unless the last two make 11,
// 12 or 13. So 21 gives "21st", but 11 and 111 give "11th" and "111th".
std::string ordinalWord(int32_t n) {
    const std::string digits = std::to_string(n);
    const int u = digits.back() - '0';
    int t = 0;
    if (digits.size() >= 2) {
        const char tens = digits[digits.size() - 2];
        // In a negative number of one digit the character before the last is the minus sign, which
        // must not be read as a digit. For -3 t becomes -3, no teen, and the result is "-3rd".
        t = tens == '-' ? -u : (tens - '0') * 10 + u;
    }
    const char* suffix = "th";
    if (t != 11 && t != 12 && t != 13) {
        if (u == 1) suffix = "st";
        if (u == 2) suffix = "nd";
        if (u == 3) suffix = "rd";
    }
    return digits + suffix;
}

// A negative count has no words and gives an empty string. Zero does have words, so a caller that
// wants nothing said for zero must test for it first, as the English cousin phrase does.
std::string timesWord(int32_t n) {
    if (n < 0) return "";
    if (n == 0) return "zero times";
    if (n == 1) return "once";
    if (n == 2) return "twice";
    if (n == 3) return "thrice";
    return std::to_string(n) + " times";
}

// The style is compared in the form upperCase gives it. A style other than the two known ones
// gives an empty string, not the bare number.
std::string numberWord(int32_t n, std::string_view style) {
    const std::string s = upperCase(style);
    if (s == "ST") return ordinalWord(n);
    if (s == "ONCE") return timesWord(n);
    return "";
}

// The three objects are built on the first call and live until the program ends, so a caller may
// keep the reference, as Teller does. The code must match exactly: "DE" or "de-AT" gets English,
// like any unknown code.
const RelationshipWords& relationshipWords(std::string_view lang) {
    static const EnglishWords english;
    static const GermanWords german;
    static const FrenchWords french;
    if (lang == "de") return german;
    if (lang == "fr") return french;
    return english;
}

}  // namespace tovel
