// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/TagWords.h"

#include <algorithm>
#include <iterator>

#include "records/Tr.h"

namespace tovel {

namespace {

// Turns a GEDCOM tag into English words for display and tells whether the tag stands for a fact,
// such as a birth or an occupation, or for a detail, such as a date or a place. Both answers come
// from one constant table: tagWords and isFactTag each pass the tag to findTag, which searches by
// halves and gives the entry or null. Nothing is built or changed at run time, so calls may come
// in any order and from several threads. The search relies on the table staying sorted by tag.
struct TagWord {
    // The search key, compared byte by byte and unique in the table. A new entry goes in by byte
    // order: a shorter tag before a longer one it begins (CHR, then CHRA), and tags with a leading
    // underscore after all those that start with a capital letter (WWW, then _AKA). An entry out
    // of place can hide itself and others from the search.
    std::string_view tag;
    // Not unique, so the words cannot be turned back into a tag: DATE, DDATE and _DATE all read
    // "Date", and PEDI and RELA both read "Relationship".
    std::string_view words;
    // Set by hand for each entry, as neither tag nor words give it away: IDNO and SSN are facts
    // while REFN and AFN are not, and TITL is one though NAME is not. A new entry needs its own
    // decision.
    bool fact;
};

// Sorted by tag, for the search below.
constexpr TagWord kTagWords[] = {
    {"ABBR", TOVEL_TR("Tovel", "Abbreviation"), false},
    {"ADDR", TOVEL_TR("Tovel", "Address"), false},
    {"ADOP", TOVEL_TR("Tovel", "Adoption"), true},
    {"ADR1", TOVEL_TR("Tovel", "Address line 1"), false},
    {"ADR2", TOVEL_TR("Tovel", "Address line 2"), false},
    {"ADR3", TOVEL_TR("Tovel", "Address line 3"), false},
    {"AFN", TOVEL_TR("Tovel", "Ancestral File number"), false},
    {"AGE", TOVEL_TR("Tovel", "Age"), false},
    {"AGNC", TOVEL_TR("Tovel", "Agency"), false},
    {"ALIA", TOVEL_TR("Tovel", "Also known as"), false},
    {"ANCI", TOVEL_TR("Tovel", "Ancestor interest"), false},
    {"ANUL", TOVEL_TR("Tovel", "Annulment"), true},
    {"ASSO", TOVEL_TR("Tovel", "Associate"), false},
    {"AUTH", TOVEL_TR("Tovel", "Author"), false},
    {"BAPL", TOVEL_TR("Tovel", "LDS baptism"), true},
    {"BAPM", TOVEL_TR("Tovel", "Baptism"), true},
    {"BARM", TOVEL_TR("Tovel", "Bar mitzvah"), true},
    {"BASM", TOVEL_TR("Tovel", "Bat mitzvah"), true},
    {"BIRT", TOVEL_TR("Tovel", "Birth"), true},
    {"BLES", TOVEL_TR("Tovel", "Blessing"), true},
    {"BURI", TOVEL_TR("Tovel", "Burial"), true},
    {"CALN", TOVEL_TR("Tovel", "Call number"), false},
    {"CAST", TOVEL_TR("Tovel", "Caste"), true},
    {"CAUS", TOVEL_TR("Tovel", "Cause"), false},
    {"CENS", TOVEL_TR("Tovel", "Census"), true},
    {"CHAN", TOVEL_TR("Tovel", "Changed"), false},
    {"CHIL", TOVEL_TR("Tovel", "Child"), false},
    {"CHR", TOVEL_TR("Tovel", "Christening"), true},
    {"CHRA", TOVEL_TR("Tovel", "Adult christening"), true},
    {"CITY", TOVEL_TR("Tovel", "City"), false},
    {"CONF", TOVEL_TR("Tovel", "Confirmation"), true},
    {"CONL", TOVEL_TR("Tovel", "LDS confirmation"), true},
    {"CREA", TOVEL_TR("Tovel", "Created"), false},
    {"CROP", TOVEL_TR("Tovel", "Crop"), false},
    {"CTRY", TOVEL_TR("Tovel", "Country"), false},
    {"DATA", TOVEL_TR("Tovel", "Data"), false},
    {"DATE", TOVEL_TR("Tovel", "Date"), false},
    {"DDATE", TOVEL_TR("Tovel", "Date"), false},
    {"DEAT", TOVEL_TR("Tovel", "Death"), true},
    {"DESI", TOVEL_TR("Tovel", "Descendant interest"), false},
    {"DIV", TOVEL_TR("Tovel", "Divorce"), true},
    {"DIVF", TOVEL_TR("Tovel", "Divorce filed"), true},
    {"DSCR", TOVEL_TR("Tovel", "Description"), true},
    {"EDUC", TOVEL_TR("Tovel", "Education"), true},
    {"EMAIL", TOVEL_TR("Tovel", "E-mail"), false},
    {"EMIG", TOVEL_TR("Tovel", "Emigration"), true},
    {"ENDL", TOVEL_TR("Tovel", "LDS endowment"), true},
    {"ENGA", TOVEL_TR("Tovel", "Engagement"), true},
    {"EVEN", TOVEL_TR("Tovel", "Event"), true},
    {"EXID", TOVEL_TR("Tovel", "External ID"), false},
    {"FACT", TOVEL_TR("Tovel", "Fact"), true},
    {"FAM", TOVEL_TR("Tovel", "Family"), false},
    {"FAMC", TOVEL_TR("Tovel", "Parents' family"), false},
    {"FAMS", TOVEL_TR("Tovel", "Own family"), false},
    {"FAX", TOVEL_TR("Tovel", "Fax"), false},
    {"FCOM", TOVEL_TR("Tovel", "First communion"), true},
    {"FILE", TOVEL_TR("Tovel", "File"), false},
    {"FONE", TOVEL_TR("Tovel", "Phonetic"), false},
    {"FORM", TOVEL_TR("Tovel", "Format"), false},
    {"GIVN", TOVEL_TR("Tovel", "Given name"), false},
    {"GRAD", TOVEL_TR("Tovel", "Graduation"), true},
    {"HEIGHT", TOVEL_TR("Tovel", "Height"), false},
    {"HUSB", TOVEL_TR("Tovel", "Husband"), false},
    {"IDNO", TOVEL_TR("Tovel", "Identity number"), true},
    {"IMMI", TOVEL_TR("Tovel", "Immigration"), true},
    {"INIL", TOVEL_TR("Tovel", "LDS initiatory"), true},
    {"LANG", TOVEL_TR("Tovel", "Language"), false},
    {"LATI", TOVEL_TR("Tovel", "Latitude"), false},
    {"LEFT", TOVEL_TR("Tovel", "Left"), false},
    {"LONG", TOVEL_TR("Tovel", "Longitude"), false},
    {"MAP", TOVEL_TR("Tovel", "Map"), false},
    {"MARB", TOVEL_TR("Tovel", "Marriage banns"), true},
    {"MARC", TOVEL_TR("Tovel", "Marriage contract"), true},
    {"MARL", TOVEL_TR("Tovel", "Marriage licence"), true},
    {"MARR", TOVEL_TR("Tovel", "Marriage"), true},
    {"MARS", TOVEL_TR("Tovel", "Marriage settlement"), true},
    {"MEDI", TOVEL_TR("Tovel", "Medium"), false},
    {"MIME", TOVEL_TR("Tovel", "Media type"), false},
    {"NAME", TOVEL_TR("Tovel", "Name"), false},
    {"NATI", TOVEL_TR("Tovel", "Nationality"), true},
    {"NATU", TOVEL_TR("Tovel", "Naturalisation"), true},
    {"NCHI", TOVEL_TR("Tovel", "Number of children"), true},
    {"NICK", TOVEL_TR("Tovel", "Nickname"), false},
    {"NMR", TOVEL_TR("Tovel", "Number of marriages"), true},
    {"NO", TOVEL_TR("Tovel", "Did not happen"), false},
    {"NOTE", TOVEL_TR("Tovel", "Note"), false},
    {"NPFX", TOVEL_TR("Tovel", "Name prefix"), false},
    {"NSFX", TOVEL_TR("Tovel", "Name suffix"), false},
    {"OBJE", TOVEL_TR("Tovel", "Media"), false},
    {"OCCU", TOVEL_TR("Tovel", "Occupation"), true},
    {"ORDI", TOVEL_TR("Tovel", "Ordinance"), true},
    {"ORDN", TOVEL_TR("Tovel", "Ordination"), true},
    {"PAGE", TOVEL_TR("Tovel", "Page"), false},
    {"PEDI", TOVEL_TR("Tovel", "Relationship"), false},
    {"PHON", TOVEL_TR("Tovel", "Phone"), false},
    {"PHRASE", TOVEL_TR("Tovel", "Phrase"), false},
    {"PLAC", TOVEL_TR("Tovel", "Place"), false},
    {"POST", TOVEL_TR("Tovel", "Postal code"), false},
    {"PROB", TOVEL_TR("Tovel", "Probate"), true},
    {"PROP", TOVEL_TR("Tovel", "Property"), true},
    {"PUBL", TOVEL_TR("Tovel", "Publication"), false},
    {"QUAY", TOVEL_TR("Tovel", "Certainty"), false},
    {"REFN", TOVEL_TR("Tovel", "Reference number"), false},
    {"RELA", TOVEL_TR("Tovel", "Relationship"), false},
    {"RELI", TOVEL_TR("Tovel", "Religion"), true},
    {"REPO", TOVEL_TR("Tovel", "Repository"), false},
    {"RESI", TOVEL_TR("Tovel", "Residence"), true},
    {"RESN", TOVEL_TR("Tovel", "Restriction"), false},
    {"RETI", TOVEL_TR("Tovel", "Retirement"), true},
    {"RFN", TOVEL_TR("Tovel", "Record file number"), false},
    {"RIN", TOVEL_TR("Tovel", "Record ID"), false},
    {"ROLE", TOVEL_TR("Tovel", "Role"), false},
    {"ROMN", TOVEL_TR("Tovel", "Romanised"), false},
    {"SDATE", TOVEL_TR("Tovel", "Sort date"), false},
    {"SEX", TOVEL_TR("Tovel", "Sex"), false},
    {"SLGC", TOVEL_TR("Tovel", "LDS sealing to parents"), true},
    {"SLGS", TOVEL_TR("Tovel", "LDS sealing to spouse"), true},
    {"SNOTE", TOVEL_TR("Tovel", "Shared note"), false},
    {"SOUR", TOVEL_TR("Tovel", "Source"), false},
    {"SPFX", TOVEL_TR("Tovel", "Surname prefix"), false},
    {"SSN", TOVEL_TR("Tovel", "Social security number"), true},
    {"STAE", TOVEL_TR("Tovel", "State"), false},
    {"STAT", TOVEL_TR("Tovel", "Status"), false},
    {"SUBM", TOVEL_TR("Tovel", "Submitter"), false},
    {"SURN", TOVEL_TR("Tovel", "Surname"), false},
    {"TEMP", TOVEL_TR("Tovel", "Temple"), false},
    {"TEXT", TOVEL_TR("Tovel", "Text"), false},
    {"TIME", TOVEL_TR("Tovel", "Time"), false},
    {"TITL", TOVEL_TR("Tovel", "Title"), true},
    {"TOP", TOVEL_TR("Tovel", "Top"), false},
    {"TRAN", TOVEL_TR("Tovel", "Also written"), false},
    {"TYPE", TOVEL_TR("Tovel", "Type"), false},
    {"UID", TOVEL_TR("Tovel", "Unique ID"), false},
    {"WIDTH", TOVEL_TR("Tovel", "Width"), false},
    {"WIFE", TOVEL_TR("Tovel", "Wife"), false},
    {"WILL", TOVEL_TR("Tovel", "Will"), true},
    {"WWW", TOVEL_TR("Tovel", "Web page"), false},
    {"_AKA", TOVEL_TR("Tovel", "Also known as"), false},
    {"_DATE", TOVEL_TR("Tovel", "Date"), false},
    {"_EMAIL", TOVEL_TR("Tovel", "E-mail"), false},
    {"_FSFTID", TOVEL_TR("Tovel", "FamilySearch ID"), false},
    {"_MARNM", TOVEL_TR("Tovel", "Married name"), false},
    {"_PHOTO", TOVEL_TR("Tovel", "Photo"), false},
    {"_PRIM", TOVEL_TR("Tovel", "Primary"), false},
    {"_UID", TOVEL_TR("Tovel", "Unique ID"), false},
    {"_URL", TOVEL_TR("Tovel", "Web page"), false},
};

// The pointer leads into the constant table, so it stays good for the whole run and nobody frees
// it. Null means the tag is not listed, which callers check before reading a field.
const TagWord* findTag(std::string_view tag) {
    // Finds the first entry whose tag is not less than the one asked for, in about eight
    // comparisons. The comparison takes the entry first and the text second, the order lower_bound
    // calls it in.
    const auto it = std::lower_bound(std::begin(kTagWords), std::end(kTagWords), tag,
                                     [](const TagWord& w, std::string_view t) { return w.tag < t; });
    // The search gives a place even for a tag that is not listed, so the tag itself must be
    // compared: "BIRTH" lands on BLES and is refused. The end is tested first because a tag beyond
    // the last entry has nothing to read there; lower-case "birt" is such a case, as small letters
    // sort after the underscore.
    return it != std::end(kTagWords) && it->tag == tag ? it : nullptr;
}

}  // namespace

// The tag must be given exactly as the table has it, without level number or spaces, since nothing
// is trimmed or changed to capitals here.
std::string_view tagWords(std::string_view tag) {
    const TagWord* w = findTag(tag);
    // An unlisted tag gives an empty view rather than the tag itself, so the caller chooses what
    // to show for it. Otherwise the view points at constant text and may be kept after the call.
    return w ? w->words : std::string_view{};
}

// False has two meanings: DATE is listed but is no fact, while a program's own unlisted tag is
// simply unknown. A caller that must tell them apart can ask tagWords as well.
bool isFactTag(std::string_view tag) {
    const TagWord* w = findTag(tag);
    // The null test comes first, so an unlisted tag ends here as false and the flag is read only
    // from a real entry.
    return w && w->fact;
}

}  // namespace tovel
