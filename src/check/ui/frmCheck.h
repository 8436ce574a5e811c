// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <set>
#include <string>

#include "check/FileCheck.h"
#include "session/WindowRouter.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

namespace tovel {

// The file check's window: the summary at the top, then the findings by
// part; a finding's row opens its record's page (Enter or a double click),
// and "Mark checked" quiets it until its record changes.
class frmCheck : public QWidget {
    Q_OBJECT
public:
    // quietPath: the file of the findings marked checked.
    frmCheck(WindowRouter& router, std::string quietPath, QWidget* parent = nullptr);

    // Checks the file afresh by the thresholds given and shows what was found.
    void showFile(const std::string& path, const check::CheckOptions& options, const DateParts& today);

    QTreeWidget* findings() const { return tree_; }
    QLabel* summary() const { return summary_; }
    // Opens the record of the row, as a double click does.
    void openRow(QTreeWidgetItem* item);
    void markChecked();

private:
    void fill();

    WindowRouter& router_;
    std::string quietPath_;
    std::set<std::string> quiet_;
    check::CheckResult result_;
    QLabel* summary_;
    QTreeWidget* tree_;
    QPushButton* mark_;
};

}  // namespace tovel
