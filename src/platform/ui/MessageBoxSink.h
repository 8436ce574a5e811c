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
    void message(const std::string& text) override;
    void titledMessage(const std::string& title, const std::string& text) override;
    bool question(const std::string& text) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace tovel
