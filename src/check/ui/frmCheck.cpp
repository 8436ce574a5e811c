// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ui/frmCheck.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Translate.h"
#include "records/TextDecoding.h"

namespace tovel {

namespace {

// Runs a file check, shows its findings as a tree under a plain-text summary, and lets findings be
// quieted. Data goes one way: the check's result and the set of quiet keys are kept whole, and the
// tree is rebuilt from both whenever either changes. Each finding's row carries its index into the
// kept result, so opening or marking a row leads back to the full finding. That holds only while
// the rows and the result change together, so a new result must be followed by a refill.
constexpr int kFindingRole = Qt::UserRole;
// Held by the rows under a summary finding, with the person's place among the individuals. Such a
// row has no finding index and a part's row has neither value, which is how the handlers tell the
// three sorts of row apart.
constexpr int kMemberRole = Qt::UserRole + 1;

// The finding's bytes are still in the file's own character set, while fromStdString reads UTF-8,
// so the decoding has to come first.
QString shownText(const std::string& bytes, const std::string& characterSet) {
    return QString::fromStdString(displayUtf8(bytes, characterSet));
}

// The findings the check builds around a tag, a cross-reference or a number,
// as their translations see them: the English of each is the check's own.
const char* const kFindingTemplates[] = {
    QT_TR_NOOP("the tag %1 is not a GEDCOM %2 tag"),
    QT_TR_NOOP("the tag %1 does not belong to GEDCOM %2"),
    QT_TR_NOOP("the tag %1 has no place in an individual"),
    QT_TR_NOOP("the tag %1 has no place in a family"),
    QT_TR_NOOP("not a date: %1"),
    QT_TR_NOOP("a SEX other than M, F, U or X: %1"),
    QT_TR_NOOP("not an age: %1"),
    QT_TR_NOOP("the event %1 says nothing: no date, place or other line"),
    QT_TR_NOOP("the level jumps from %1 to %2"),
    QT_TR_NOOP("the cross-reference %1 is also that of the record at line %2"),
    QT_TR_NOOP("the extension tag %1, on 1 line"),
    QT_TR_NOOP("the extension tag %1, on %2 lines"),
    QT_TR_NOOP("the pointer %1 names no record"),
    QT_TR_NOOP("the pointer %1 names a %2 record, not a %3"),
    QT_TR_NOOP("the child %1 does not name this family as its parents' (FAMC)"),
    QT_TR_NOOP("the partner %1 does not name this family as a spouse's (FAMS)"),
    QT_TR_NOOP("the family %1 does not name this person as a child (CHIL)"),
    QT_TR_NOOP("the family %1 does not name this person as a partner (HUSB or WIFE)"),
    QT_TR_NOOP("the file holds %1 separate trees (people linked to one another); their sizes: %2"),
    QT_TR_NOOP("died at %1 years or more (over %2)"),
    QT_TR_NOOP("%1 families as a partner (over %2)"),
    QT_TR_NOOP("married at %1 years or more (over %2)"),
    QT_TR_NOOP("married at 1 year or less (under %1)"),
    QT_TR_NOOP("married at %1 years or less (under %2)"),
    QT_TR_NOOP("lived on more than 1 year after the last partner's death"),
    QT_TR_NOOP("lived on more than %1 years after the last partner's death"),
    QT_TR_NOOP("the partners were born 1 year or more apart (over %1)"),
    QT_TR_NOOP("the partners were born %1 years or more apart (over %2)"),
    QT_TR_NOOP("%1 children (over %2)"),
    QT_TR_NOOP("born after the mother's death"),
    QT_TR_NOOP("born after the father's death"),
    QT_TR_NOOP("born before the mother"),
    QT_TR_NOOP("born before the father"),
    QT_TR_NOOP("the mother was %1 years or more at this birth (over %2)"),
    QT_TR_NOOP("the father was %1 years or more at this birth (over %2)"),
    QT_TR_NOOP("the mother was 1 year or less at this birth (under %1)"),
    QT_TR_NOOP("the mother was %1 years or less at this birth (under %2)"),
    QT_TR_NOOP("the father was 1 year or less at this birth (under %1)"),
    QT_TR_NOOP("the father was %1 years or less at this birth (under %2)"),
    QT_TR_NOOP("born 1 year or more after the child before (over %1)"),
    QT_TR_NOOP("born %1 years or more after the child before (over %2)"),
    QT_TR_NOOP("the children were born over %1 years or more (over %2)"),
    QT_TR_NOOP("1 person with no death, born more than %1 years ago"),
    QT_TR_NOOP("%1 people with no death, born more than %2 years ago"),
    QT_TR_NOOP("GEDCOM %1, character set not declared, %2 lines"),
    QT_TR_NOOP("GEDCOM %1, character set %2, %3 lines"),
    QT_TR_NOOP("The file %1 cannot be read."),
};

// The report's head in the chosen language: the file's line, then the
// counts of each part under column headings as wide as their words.
QString summaryOf(const check::CheckResult& result, const std::string& reportHead) {
    // An unreadable file gets its reason alone, with no table of counts.
    if (result.unreadable) return translatedMessage(QString::fromStdString(result.why), kFindingTemplates);
    // With no line break in the report, find gives npos and the whole text is taken.
    const QString first = QString::fromStdString(reportHead.substr(0, reportHead.find('\n')));
    QString out = translatedMessage(first, kFindingTemplates) + "\n\n";
    const QString headings[] = {tx("Errors"), tx("Warnings"), tx("Notes")};
    // English: "Errors" in 8, "Warnings" in 10, "Notes" in 8, as the report has them.
    const int minimum[] = {8, 10, 8};
    int widths[3];
    // Grows to the longest translated part name plus one space. In English "Chronology" needs 10 +
    // 1 = 11, so 12 stands.
    int partWidth = 12;
    for (int p = 0; p < check::kPartCount; ++p)
        partWidth = std::max(partWidth, static_cast<int>(tx(check::partName(static_cast<check::Part>(p))).size()) + 1);
    // Blank corner above the part names, so that the headings start where the counts do.
    out += QString(partWidth, ' ');
    for (int c = 0; c < 3; ++c) {
        // Two spaces at least stay before each heading. "Errors" gives 6 + 2 = 8, "Notes" gives 7
        // and is raised to 8, and a translated heading of 11 letters widens its column to 13.
        widths[c] = std::max(minimum[c], static_cast<int>(headings[c].size()) + 2);
        out += QStringLiteral("%1").arg(headings[c], widths[c]);
    }
    for (int p = 0; p < check::kPartCount; ++p) {
        // A negative width pads on the right, so names stand to the left; the counts below use the
        // heading's positive width and end under its last letter.
        out += '\n' + QStringLiteral("%1").arg(tx(check::partName(static_cast<check::Part>(p))), -partWidth);
        for (int c = 0; c < 3; ++c) out += QStringLiteral("%1").arg(result.counts[p][c], widths[c]);
    }
    return out;
}

}  // namespace

// The router is kept by reference and must outlive the window. The widgets belong to their Qt
// parent, so nothing here is deleted by hand.
frmCheck::frmCheck(WindowRouter& router, std::string quietPath, QWidget* parent)
    : QWidget(parent, Qt::Window), router_(router), quietPath_(std::move(quietPath)) {
    setObjectName("frmCheck");
    setWindowTitle(tx("File check"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName("Summary");
    // Keeps the label from taking words of the file for rich text, which would also fold the runs
    // of spaces that line up the table.
    summary_->setTextFormat(Qt::PlainText);
    // The table is aligned with spaces, which needs letters of one width.
    summary_->setFont(QFont("Monospace"));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("Findings");
    tree_->setHeaderLabels({tx("Severity"), tx("Line"), tx("Record"), tx("Finding"), tx("Text")});
    tree_->setRootIsDecorated(true);
    // Lets the tree measure one row for all, which matters with thousands of findings; every row
    // must then stay equally high.
    tree_->setUniformRowHeights(true);
    mark_ = new QPushButton(tx("Mark checked"), this);
    mark_->setObjectName("MarkChecked");
    layout->addWidget(summary_);
    layout->addWidget(tree_, 1);
    layout->addWidget(mark_, 0, Qt::AlignRight);
    connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { openRow(item); });
    connect(mark_, &QPushButton::clicked, this, &frmCheck::markChecked);
    resize(1000, 600);
}

// The quiet list is read again each time, so marks saved since the last check count. Both members
// must be set before fill, which reads them together.
void frmCheck::showFile(const std::string& path, const check::CheckOptions& options, const DateParts& today) {
    quiet_ = check::readQuietKeys(quietPath_);
    result_ = check::checkFile(path, options, today);
    fill();
}

void frmCheck::fill() {
    // Works on a copy: dropping quiet findings from result_ itself would shift the indices the
    // rows hold.
    check::CheckResult shown = result_;
    check::dropQuiet(shown, quiet_);
    const std::string text = check::checkText(shown);
    // The summary is the report's head: its first lines, up to the first part.
    summary_->setText(summaryOf(shown, text));
    tree_->clear();
    std::array<QTreeWidgetItem*, check::kPartCount> parts{};
    // A part's row stands at its enum value, so a finding's part picks its parent directly. A part
    // without findings still gets a row, with "0 findings".
    for (int p = 0; p < check::kPartCount; ++p) {
        const int n = shown.counts[p][0] + shown.counts[p][1] + shown.counts[p][2];
        parts[static_cast<size_t>(p)] =
            new QTreeWidgetItem(tree_, {tx(check::partName(static_cast<check::Part>(p))), QString(), QString(),
                                        n == 1 ? tx("1 finding") : tx("%1 findings").arg(n)});
    }
    // The findings shown are those of the whole result that are not quiet, in its order.
    for (size_t i = 0; i < result_.findings.size(); ++i) {
        const check::Finding& f = result_.findings[i];
        // The same key test as dropQuiet's, so the rows agree with the counts. Findings that share
        // a key vanish together.
        if (quiet_.count(f.key) != 0) continue;
        auto* item =
            new QTreeWidgetItem(parts[static_cast<size_t>(f.part)],
                                {tx(check::severityName(f.severity)), f.line > 0 ? QString::number(f.line) : QString(),
                                 QString::fromStdString(f.xref),
                                 translatedMessage(shownText(f.message, shown.characterSet), kFindingTemplates),
                                 shownText(f.text, shown.characterSet)});
        // The index is into result_, not into the filtered copy: with finding 0 quiet, the first
        // row shown holds 1.
        item->setData(0, kFindingRole, static_cast<int>(i));
        for (int32_t member : f.members) {
            auto* row = new QTreeWidgetItem(item, {QString(), QString(), tx("individual %1").arg(member)});
            row->setData(0, kMemberRole, member);
        }
    }
    // Only the parts are opened; the people under a summary finding stay folded until asked for.
    for (QTreeWidgetItem* part : parts) part->setExpanded(true);
    tree_->header()->resizeSections(QHeaderView::ResizeToContents);
}

void frmCheck::openRow(QTreeWidgetItem* item) {
    if (!item) return;
    const QVariant member = item->data(0, kMemberRole);
    if (member.isValid()) {
        router_.showBrowser(BrowserRequest::page(RecordKind::Individual, member.toInt()));
        return;
    }
    const QVariant index = item->data(0, kFindingRole);
    if (!index.isValid()) return;
    const check::Finding& f = result_.findings[static_cast<size_t>(index.toInt())];
    // A record of 0 has no page to show, so the row does nothing.
    if (f.record > 0) router_.showBrowser(BrowserRequest::page(f.kind, f.record));
}

// Works on the current row; a part's row or a person's row carries no finding index and is passed
// over.
void frmCheck::markChecked() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item) return;
    const QVariant index = item->data(0, kFindingRole);
    if (!index.isValid()) return;
    quiet_.insert(result_.findings[static_cast<size_t>(index.toInt())].key);
    (void)check::writeQuietKeys(quietPath_, quiet_);
    // Filters the kept result again without rereading the file. The rebuild deletes the row behind
    // item, so item must not be used after this.
    fill();
}

}  // namespace tovel
