// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "session/MessageSink.h"

namespace tovel {

// The system's message boxes as QMessageBox, titled "Tovel" unless a box
// brings its own title.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    // The store's character set, by which texts of the file in a message are
    // decoded; none set: as a text that is not from the file.
    void setCharacterSet(const std::string* characterSet) { characterSet_ = characterSet; }
    void message(const std::string& text) override;
    void titledMessage(const std::string& title, const std::string& text) override;
    void detailedMessage(const std::string& text, const std::string& details) override;
    bool limitMessage(const std::string& text) override;
    bool question(const std::string& text) override;

private:
    QString shown(const std::string& text) const;
    QPointer<QWidget> parent_;
    const std::string* characterSet_ = nullptr;
};

}  // namespace tovel
