// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/ui/PictureWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace tovel {

namespace {

// Reads a record's pictures and shows one at a time in a scrollable label, and makes cropped
// thumbnails without needing a window. showPictures keeps copies of its arguments and calls load,
// which decodes the current picture and passes on to fit. Fitting, zooming and resizing all end in
// showAt, which sets the scale and draws the pixmap. The decoded picture stays in image_ at full
// size, so each zoom step scales the original and not an already scaled copy. A null image stands
// for a failed read, and the drawing methods return early on it.
QImage readImage(const LoadedFile& loaded, const PictureRef& picture, QString* problem) {
    const PictureFound found = findPicture(loaded, picture.file);
    std::string bytes;
    if (!found.found()) {
        if (problem) *problem = tx("The file %1 was not found.").arg(QString::fromStdString(picture.file));
        return {};
    }
    QImage image;
    if (!readPicture(loaded, found, bytes) ||
        !image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) {
        if (problem)
            *problem = tx("The file %1 cannot be read as a picture.").arg(QString::fromStdString(picture.file));
        return {};
    }
    return image;
}

}  // namespace

PictureWindow::PictureWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("frmPicture");
    // Closing only hides the window, so it can be filled by showPictures and shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName("Toolbar1");
    const auto add = [this](const char* key, const QString& text, auto slot) {
        QAction* a = toolbar_->addAction(text);
        // action() finds a button by this object name, so load() and keyPressEvent() depend on
        // these exact keys.
        a->setObjectName(QString::fromLatin1(key));
        connect(a, &QAction::triggered, this, slot);
    };
    add("Previous", tx("Previous"), [this] {
        if (current_ > 0) --current_;
        load();
    });
    add("Next", tx("Next"), [this] {
        // Adding on the left avoids size() - 1, which would wrap round to a huge number for an
        // empty list.
        if (current_ + 1 < pictures_.size()) ++current_;
        load();
    });
    add("Fit", tx("Fit"), [this] { fit(); });
    add("Actual", QStringLiteral("100 %"), [this] { showAt(1.0); });
    add("ZoomIn", tx("Zoom in"), [this] { showAt(scale_ * 1.25); });
    add("ZoomOut", tx("Zoom out"), [this] { showAt(scale_ / 1.25); });
    layout->addWidget(toolbar_);
    area_ = new QScrollArea(this);
    area_->setAlignment(Qt::AlignCenter);
    area_->setBackgroundRole(QPalette::Dark);
    label_ = new QLabel(area_);
    label_->setObjectName("picture1");
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    area_->setWidget(label_);
    // The label has to keep the size showAt gives it; a resizable widget would be sized by the
    // scroll area instead.
    area_->setWidgetResizable(false);
    layout->addWidget(area_);
    resize(560, 480);
}

QAction* PictureWindow::action(const char* key) const {
    return toolbar_->findChild<QAction*>(QString::fromLatin1(key));
}

void PictureWindow::showPictures(const LoadedFile& loaded, const std::vector<PictureRef>& pictures, size_t current) {
    loaded_ = loaded;
    pictures_ = pictures;
    // An index past the end becomes the last picture: 7 of 3 pictures gives 2. An empty list gives
    // 0.
    current_ = std::min(current, pictures_.empty() ? size_t{0} : pictures_.size() - 1);
    load();
}

void PictureWindow::load() {
    image_ = QImage();
    if (pictures_.empty()) return;
    const PictureRef& p = pictures_[current_];
    QString problem;
    image_ = readImage(loaded_, p, &problem);
    const QString name = QString::fromStdString(p.title.empty() ? p.file : p.title);
    setWindowTitle(tx("%1 (%2 of %3) - Tovel").arg(name).arg(current_ + 1).arg(pictures_.size()));
    action("Previous")->setEnabled(current_ > 0);
    action("Next")->setEnabled(current_ + 1 < pictures_.size());
    for (const char* key : {"Fit", "Actual", "ZoomIn", "ZoomOut"}) action(key)->setEnabled(!image_.isNull());
    if (image_.isNull()) {
        label_->setPixmap(QPixmap());
        label_->setText(problem);
        // The message wraps at the label's width, so the label takes the whole visible area.
        label_->resize(area_->viewport()->size());
        return;
    }
    label_->setText(QString());
    fit();
}

void PictureWindow::showAt(double scale) {
    if (image_.isNull()) return;
    // A chosen zoom stops resizeEvent from refitting. fit() also comes through here, so it must
    // set the flag again after its call.
    fitted_ = false;
    scale_ = std::clamp(scale, 1.0 / 64, 64.0);
    // A very thin picture could round to nothing: 1000 x 1 at 1/64 gives 16 x 0, raised here to 16
    // x 1.
    const QSize size = (QSizeF(image_.size()) * scale_).toSize().expandedTo(QSize(1, 1));
    // Scaled to device pixels: 400 logical pixels at a ratio of 2 need 800, and the ratio set
    // below makes them take up 400 again. Enlarging uses the fast way, which keeps pixel edges
    // hard.
    QPixmap pixmap = QPixmap::fromImage(image_.scaled(size * devicePixelRatioF(), Qt::KeepAspectRatio,
                                                      scale_ < 1 ? Qt::SmoothTransformation : Qt::FastTransformation));
    pixmap.setDevicePixelRatio(devicePixelRatioF());
    label_->setPixmap(pixmap);
    // At least as large as the viewport, so that a small picture is centred; a larger one makes
    // the area scroll.
    label_->resize(size.expandedTo(area_->viewport()->size()));
}

void PictureWindow::fit() {
    if (image_.isNull()) return;
    const QSize room = area_->viewport()->size();
    const double sx = static_cast<double>(room.width()) / std::max(image_.width(), 1);
    const double sy = static_cast<double>(room.height()) / std::max(image_.height(), 1);
    // The smaller ratio lets both sides fit: 1120 x 480 in a room of 560 x 480 gives 0.5 and 1.0,
    // so 0.5. Small pictures are enlarged the same way.
    showAt(std::min(sx, sy));
    fitted_ = true;
}

void PictureWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (fitted_) fit();
}

void PictureWindow::keyPressEvent(QKeyEvent* e) {
    const char* key = nullptr;
    switch (e->key()) {
        case Qt::Key_Escape: close(); return;
        case Qt::Key_Left:
        case Qt::Key_PageUp: key = "Previous"; break;
        case Qt::Key_Right:
        case Qt::Key_PageDown: key = "Next"; break;
        case Qt::Key_Plus:
        case Qt::Key_Equal: key = "ZoomIn"; break;
        case Qt::Key_Minus: key = "ZoomOut"; break;
        default: return QWidget::keyPressEvent(e);
    }
    // Keys go through the toolbar's actions and so obey the same limits: Left does nothing on the
    // first picture.
    if (QAction* a = action(key); a && a->isEnabled()) a->trigger();
}

// Crops before scaling, so the box is filled by the crop alone: a crop of 200 x 100 in a box of 50
// gives 50 x 25. An unreadable picture gives a null image.
QImage PictureWindow::thumbnail(const LoadedFile& loaded, const PictureRef& picture, int box) {
    const QImage image = readImage(loaded, picture, nullptr);
    if (image.isNull()) return {};
    const PictureRect r = cropRect(picture.crop, image.width(), image.height());
    return image.copy(r.x, r.y, r.width, r.height).scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace tovel
