// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "charts/Chart.h"
#include "charts/ChartPictures.h"
#include "platform/QtCanvas.h"
#include "platform/ui/PrintSeam.h"
#include "platform/ui/WindowHost.h"
#include "relationship/Relationship.h"
#include "session/MessageSink.h"
#include "session/Tovel1.h"
#include "session/WindowRouter.h"

class QAction;
class QComboBox;
class QMenu;
class QSpinBox;

namespace tovel {

class CanvasWidget;
class ZoomingView;

// The chart window: a chart of the person in view (ancestors, hourglass,
// fan, or the relationship between the marked person and them), zoomed,
// scrolled, printed and exported as the tree is. Its controls: Combo1 the
// kind, UpGenerations and DownGenerations the generations, Toolbar1 the bar
// that holds them.
class frmCharts : public QMainWindow {
    Q_OBJECT
public:
    frmCharts(Tovel1& state, MessageSink& sink, WindowRouter* router = nullptr, QWidget* parent = nullptr);
    ~frmCharts() override;

    // The chart of the individual, shown and brought to the front.
    void present(int32_t individual);

    const Chart& chart() const { return chart_; }
    void setKind(ChartKind kind);
    void setGenerations(int32_t up, int32_t down);
    ZoomingView& zoomingView() { return *view_; }
    CanvasWidget* Picture() const;
    QComboBox* Combo1() const { return Combo1_; }
    QMenu* mnuPopup() const { return mnuPopup_; }
    // The widget pixel of a chart point, as zoomed and scrolled.
    QPoint pixelOf(ChartPoint p) const;
    // The box the keyboard is on (Tab, the arrows), 0 for none.
    int32_t keyBox() const { return keyBox_; }

    PrintSeam& printSeam() { return printSeam_; }
    void mnuPrint_Click();
    using ExportChooser = std::function<std::string()>;
    void setExportChooser(ExportChooser chooser) { exportChooser_ = std::move(chooser); }
    void mnuFileExport_Click();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void rebuild();
    void centreOnPerson();
    void buildMenus();
    void buildToolbar();
    void click(int button, int32_t box, QPoint global);
    void focusBox(int32_t box);
    bool keys(QEvent* e);
    CanvasPicture picture() const;

    Tovel1& state_;
    MessageSink& sink_;
    WindowRouter noRouter_;
    WindowRouter& router_;
    ChartKind kind_ = ChartKind::Ancestors;
    ChartOptions options_;
    ChartPictures pictures_;  // looked up at each rebuild, only with the option on
    int32_t person_ = 0;
    Chart chart_;
    ZoomingView* view_ = nullptr;
    std::unique_ptr<QtCanvas> canvas_;
    PrintSeam printSeam_;
    ExportChooser exportChooser_;
    FindRelationshipItem findRel_;
    int32_t keyBox_ = 0;
    int32_t menuPerson_ = 0;
    QComboBox* Combo1_ = nullptr;
    QSpinBox* UpGenerations = nullptr;
    QSpinBox* DownGenerations = nullptr;
    QAction* mnuViewAhnentafel = nullptr;
    QAction* mnuViewFullCircle = nullptr;
    QAction* mnuViewGrandparents = nullptr;
    QAction* mnuViewPictures = nullptr;
    QMenu* mnuPopup_ = nullptr;
    QAction* mnuFindRel = nullptr;
};

class ChartsWindowHost : public WindowHost<frmCharts> {
public:
    ChartsWindowHost(Tovel1& state, MessageSink& sink, WindowRouter* router = nullptr)
        : WindowHost([&state, &sink, router] { return new frmCharts(state, sink, router); }) {}
};

}  // namespace tovel
