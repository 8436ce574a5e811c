// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "pictures/Pictures.h"

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;

namespace tovel {

// A record's pictures, one at a time: fitted to the window or zoomed, with
// Previous and Next through the others. A picture that cannot be found or
// read says so in its place.
class PictureWindow : public QWidget {
    Q_OBJECT
public:
    explicit PictureWindow(QWidget* parent = nullptr);

    void showPictures(const LoadedFile& loaded, const std::vector<PictureRef>& pictures, size_t current);

    // The picture as read, null when it could not be; the scale shown.
    const QImage& image() const { return image_; }
    double scale() const { return scale_; }
    size_t current() const { return current_; }
    QAction* action(const char* key) const;
    QLabel* picture() const { return label_; }

    // The picture's thumbnail for a page: its crop, scaled into the box.
    static QImage thumbnail(const LoadedFile& loaded, const PictureRef& picture, int box);

protected:
    void resizeEvent(QResizeEvent* e) override;
    // Escape closes, as it does the other windows; the arrows step, + and - zoom.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void load();
    void showAt(double scale);
    void fit();

    LoadedFile loaded_;
    std::vector<PictureRef> pictures_;
    size_t current_ = 0;
    QImage image_;
    double scale_ = 1.0;
    bool fitted_ = true;
    QToolBar* toolbar_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLabel* label_ = nullptr;
};

}  // namespace tovel
