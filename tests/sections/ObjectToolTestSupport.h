// What the tests of the two object tools do on their plan views: paint them, drag the mouse over them, read the
// list's selection.
#pragma once

#include "runtime/ui/QuarvoControls.h"
#include "sections/tools/TTool_MapObjects.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace quarvo::test {

// Shows the tool (the layout settled) and paints its plan view; the picture of the paint box.
inline QImage PaintedMap(TTool_MapObjects& ATool) {
    if (!ATool.isVisible()) {
        ATool.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    return ATool.ST1Map->grab().toImage();
}

// The client point of the plan-view position (MapPapX, MapPapY).
inline QPoint MapClient(const TTool_MapObjects& ATool, int AMapPapX, int AMapPapY) {
    return {AMapPapX + TTool_MapObjects::MapMargin - ATool.HorSB->value(),
            AMapPapY + TTool_MapObjects::MapMargin - ATool.VerSB->value()};
}

// Press at AFrom, a move to ATo and the release there, with the left button.
inline void DragOnMap(TTool_MapObjects& ATool, const QPoint& AFrom, const QPoint& ATo,
                      Qt::KeyboardModifiers AModifiers = {}) {
    QWidget* map = ATool.ST1Map;
    QMouseEvent press(QEvent::MouseButtonPress, AFrom, map->mapToGlobal(AFrom), Qt::LeftButton, Qt::LeftButton,
                      AModifiers);
    QCoreApplication::sendEvent(map, &press);
    QMouseEvent move(QEvent::MouseMove, ATo, map->mapToGlobal(ATo), Qt::NoButton, Qt::LeftButton, AModifiers);
    QCoreApplication::sendEvent(map, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, ATo, map->mapToGlobal(ATo), Qt::LeftButton, Qt::NoButton,
                        AModifiers);
    QCoreApplication::sendEvent(map, &release);
}

// The hints of the zoom and "Show all" buttons, as the line tool's map gives them.
inline void ExpectMapButtonHints(const TTool_MapObjects& ATool) {
    const QString wheel = QStringLiteral("\n(Use also the mouse wheel to zoom in or out)");
    EXPECT_EQ(ATool.spd_SpeedZoomIn->toolTip(), QStringLiteral("Zoom in") + wheel);
    EXPECT_EQ(ATool.spd_SpeedZoomOut->toolTip(), QStringLiteral("Zoom out") + wheel);
    EXPECT_EQ(ATool.spd_SpeedPage->toolTip(), QStringLiteral("Show all"));
}

// The captions of the selected list items, in list order.
inline QStringList SelectedNames(const TTool_MapObjects& ATool) {
    QStringList names;
    for (TQuarvoTreeNode* item : ATool.ST1LBLocs->SelectedNodes()) names << item->Texts(0);
    return names;
}

} // namespace quarvo::test
