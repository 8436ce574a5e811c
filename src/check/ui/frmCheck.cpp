// SPDX-License-Identifier: GPL-3.0-or-later
#include "check/ui/frmCheck.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/Translate.h"
#include "records/TextDecoding.h"

namespace tovel {

namespace {

constexpr int kFindingRole = Qt::UserRole;
constexpr int kMemberRole = Qt::UserRole + 1;

QString shownText(const std::string& bytes, const std::string& characterSet) {
    return QString::fromStdString(displayUtf8(bytes, characterSet));
}

}  // namespace

frmCheck::frmCheck(WindowRouter& router, std::string quietPath, QWidget* parent)
    : QWidget(parent, Qt::Window), router_(router), quietPath_(std::move(quietPath)) {
    setObjectName("frmCheck");
    setWindowTitle(tx("File check"));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    summary_->setObjectName("Summary");
    summary_->setTextFormat(Qt::PlainText);
    summary_->setFont(QFont("Monospace"));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName("Findings");
    tree_->setHeaderLabels({"Severity", "Line", "Record", "Finding", "Text"});
    tree_->setRootIsDecorated(true);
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

void frmCheck::showFile(const std::string& path, const check::CheckOptions& options, const DateParts& today) {
    quiet_ = check::readQuietKeys(quietPath_);
    result_ = check::checkFile(path, options, today);
    fill();
}

void frmCheck::fill() {
    check::CheckResult shown = result_;
    check::dropQuiet(shown, quiet_);
    const std::string text = check::checkText(shown);
    // The summary is the report's head: its first lines, up to the first part.
    summary_->setText(QString::fromStdString(text.substr(0, text.find("\n\nStructure"))));
    tree_->clear();
    std::array<QTreeWidgetItem*, check::kPartCount> parts{};
    for (int p = 0; p < check::kPartCount; ++p) {
        const int n = shown.counts[p][0] + shown.counts[p][1] + shown.counts[p][2];
        parts[static_cast<size_t>(p)] =
            new QTreeWidgetItem(tree_, {QString::fromUtf8(check::partName(static_cast<check::Part>(p))), QString(),
                                        QString(), QString::number(n) + (n == 1 ? " finding" : " findings")});
    }
    // The findings shown are those of the whole result that are not quiet, in its order.
    for (size_t i = 0; i < result_.findings.size(); ++i) {
        const check::Finding& f = result_.findings[i];
        if (quiet_.count(f.key) != 0) continue;
        auto* item =
            new QTreeWidgetItem(parts[static_cast<size_t>(f.part)],
                                {QString::fromUtf8(check::severityName(f.severity)),
                                 f.line > 0 ? QString::number(f.line) : QString(), QString::fromStdString(f.xref),
                                 shownText(f.message, shown.characterSet), shownText(f.text, shown.characterSet)});
        item->setData(0, kFindingRole, static_cast<int>(i));
        for (int32_t member : f.members) {
            auto* row = new QTreeWidgetItem(item, {QString(), QString(), "individual " + QString::number(member)});
            row->setData(0, kMemberRole, member);
        }
    }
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
    if (f.record > 0) router_.showBrowser(BrowserRequest::page(f.kind, f.record));
}

void frmCheck::markChecked() {
    QTreeWidgetItem* item = tree_->currentItem();
    if (!item) return;
    const QVariant index = item->data(0, kFindingRole);
    if (!index.isValid()) return;
    quiet_.insert(result_.findings[static_cast<size_t>(index.toInt())].key);
    (void)check::writeQuietKeys(quietPath_, quiet_);
    fill();
}

}  // namespace tovel
