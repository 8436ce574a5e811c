// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/TagWords.h"

#include <algorithm>
#include <iterator>

namespace tovel {

namespace {

struct TagWord {
    std::string_view tag;
    std::string_view words;
    bool fact;
};

// Sorted by tag, for the search below.
constexpr TagWord kTagWords[] = {
    {"ABBR", "Abbreviation", false},
    {"ADDR", "Address", false},
    {"ADOP", "Adoption", true},
    {"ADR1", "Address line 1", false},
    {"ADR2", "Address line 2", false},
    {"ADR3", "Address line 3", false},
    {"AFN", "Ancestral File number", false},
    {"AGE", "Age", false},
    {"AGNC", "Agency", false},
    {"ALIA", "Also known as", false},
    {"ANCI", "Ancestor interest", false},
    {"ANUL", "Annulment", true},
    {"ASSO", "Associate", false},
    {"AUTH", "Author", false},
    {"BAPL", "LDS baptism", true},
    {"BAPM", "Baptism", true},
    {"BARM", "Bar mitzvah", true},
    {"BASM", "Bat mitzvah", true},
    {"BIRT", "Birth", true},
    {"BLES", "Blessing", true},
    {"BURI", "Burial", true},
    {"CALN", "Call number", false},
    {"CAST", "Caste", true},
    {"CAUS", "Cause", false},
    {"CENS", "Census", true},
    {"CHAN", "Changed", false},
    {"CHIL", "Child", false},
    {"CHR", "Christening", true},
    {"CHRA", "Adult christening", true},
    {"CITY", "City", false},
    {"CONF", "Confirmation", true},
    {"CONL", "LDS confirmation", true},
    {"CREA", "Created", false},
    {"CROP", "Crop", false},
    {"CTRY", "Country", false},
    {"DATA", "Data", false},
    {"DATE", "Date", false},
    {"DDATE", "Date", false},
    {"DEAT", "Death", true},
    {"DESI", "Descendant interest", false},
    {"DIV", "Divorce", true},
    {"DIVF", "Divorce filed", true},
    {"DSCR", "Description", true},
    {"EDUC", "Education", true},
    {"EMAIL", "E-mail", false},
    {"EMIG", "Emigration", true},
    {"ENDL", "LDS endowment", true},
    {"ENGA", "Engagement", true},
    {"EVEN", "Event", true},
    {"EXID", "External ID", false},
    {"FACT", "Fact", true},
    {"FAM", "Family", false},
    {"FAMC", "Parents' family", false},
    {"FAMS", "Own family", false},
    {"FAX", "Fax", false},
    {"FCOM", "First communion", true},
    {"FILE", "File", false},
    {"FONE", "Phonetic", false},
    {"FORM", "Format", false},
    {"GIVN", "Given name", false},
    {"GRAD", "Graduation", true},
    {"HEIGHT", "Height", false},
    {"HUSB", "Husband", false},
    {"IDNO", "Identity number", true},
    {"IMMI", "Immigration", true},
    {"INIL", "LDS initiatory", true},
    {"LANG", "Language", false},
    {"LATI", "Latitude", false},
    {"LEFT", "Left", false},
    {"LONG", "Longitude", false},
    {"MAP", "Map", false},
    {"MARB", "Marriage banns", true},
    {"MARC", "Marriage contract", true},
    {"MARL", "Marriage licence", true},
    {"MARR", "Marriage", true},
    {"MARS", "Marriage settlement", true},
    {"MEDI", "Medium", false},
    {"MIME", "Media type", false},
    {"NAME", "Name", false},
    {"NATI", "Nationality", true},
    {"NATU", "Naturalisation", true},
    {"NCHI", "Number of children", true},
    {"NICK", "Nickname", false},
    {"NMR", "Number of marriages", true},
    {"NO", "Did not happen", false},
    {"NOTE", "Note", false},
    {"NPFX", "Name prefix", false},
    {"NSFX", "Name suffix", false},
    {"OBJE", "Media", false},
    {"OCCU", "Occupation", true},
    {"ORDI", "Ordinance", true},
    {"ORDN", "Ordination", true},
    {"PAGE", "Page", false},
    {"PEDI", "Relationship", false},
    {"PHON", "Phone", false},
    {"PHRASE", "Phrase", false},
    {"PLAC", "Place", false},
    {"POST", "Postal code", false},
    {"PROB", "Probate", true},
    {"PROP", "Property", true},
    {"PUBL", "Publication", false},
    {"QUAY", "Certainty", false},
    {"REFN", "Reference number", false},
    {"RELA", "Relationship", false},
    {"RELI", "Religion", true},
    {"REPO", "Repository", false},
    {"RESI", "Residence", true},
    {"RESN", "Restriction", false},
    {"RETI", "Retirement", true},
    {"RFN", "Record file number", false},
    {"RIN", "Record ID", false},
    {"ROLE", "Role", false},
    {"ROMN", "Romanised", false},
    {"SDATE", "Sort date", false},
    {"SEX", "Sex", false},
    {"SLGC", "LDS sealing to parents", true},
    {"SLGS", "LDS sealing to spouse", true},
    {"SNOTE", "Shared note", false},
    {"SOUR", "Source", false},
    {"SPFX", "Surname prefix", false},
    {"SSN", "Social security number", true},
    {"STAE", "State", false},
    {"STAT", "Status", false},
    {"SUBM", "Submitter", false},
    {"SURN", "Surname", false},
    {"TEMP", "Temple", false},
    {"TEXT", "Text", false},
    {"TIME", "Time", false},
    {"TITL", "Title", true},
    {"TOP", "Top", false},
    {"TRAN", "Also written", false},
    {"TYPE", "Type", false},
    {"UID", "Unique ID", false},
    {"WIDTH", "Width", false},
    {"WIFE", "Wife", false},
    {"WILL", "Will", true},
    {"WWW", "Web page", false},
    {"_AKA", "Also known as", false},
    {"_DATE", "Date", false},
    {"_EMAIL", "E-mail", false},
    {"_FSFTID", "FamilySearch ID", false},
    {"_MARNM", "Married name", false},
    {"_PHOTO", "Photo", false},
    {"_PRIM", "Primary", false},
    {"_UID", "Unique ID", false},
    {"_URL", "Web page", false},
};

const TagWord* findTag(std::string_view tag) {
    const auto it = std::lower_bound(std::begin(kTagWords), std::end(kTagWords), tag,
                                     [](const TagWord& w, std::string_view t) { return w.tag < t; });
    return it != std::end(kTagWords) && it->tag == tag ? it : nullptr;
}

}  // namespace

std::string_view tagWords(std::string_view tag) {
    const TagWord* w = findTag(tag);
    return w ? w->words : std::string_view{};
}

bool isFactTag(std::string_view tag) {
    const TagWord* w = findTag(tag);
    return w && w->fact;
}

}  // namespace tovel
