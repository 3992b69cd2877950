// The search in polygons on a small map: overlapping selected zones merged into one search area, widened by a
// buffer, over four objects; the automatic preview; the condition mode; the stored choices; a line layer that
// needs a buffer; an error inside the search; and the preview's hit markers in pixels.
#include "map/SearchInPolygonSupport.h"
#include "support/QuarvoTest.h"

#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "map/model/ui/TQuarvo_GisViewerWnd.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cmath>

using namespace quarvo;
using namespace quarvo::test;

namespace {

class SearchInPolygonTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        Dialog = std::make_unique<TDlgVYRASearchInPolygon>();
    }
    void TearDown() override {
        Dialog.reset();
        QuarvoUIBridge().UIOnShowException = nullptr;
        QuarvoTest::TearDown();
    }
    static QString Stored(const char* AName) {
        return UserRegReadString(TDlgVYRASearchInPolygon::SettingsSubKey, TDlgVYRASearchInPolygon::SettingsSection,
                                 QLatin1String(AName), QStringLiteral("<missing>"));
    }
    // The kinds of the preview's shapes in their order.
    QList<TGIS_ShapeType> PreviewShapes() const {
        QList<TGIS_ShapeType> kinds;
        Dialog->PreviewLayer()->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
            kinds << AShape.ShapeType();
            return true;
        });
        return kinds;
    }

    TSearchInPolygonMap Fixture;
    std::unique_ptr<TDlgVYRASearchInPolygon> Dialog;
};

TEST_F(SearchInPolygonTest, OverlappingZonesWithABufferFindEachObjectOnceAndExecuteAddsToTheSelection) {
    // P4 is selected before: the search adds to the selection
    Fixture.Objects()->SelectShapeByID(4, true);
    int selectionEvents = 0;
    Fixture.Map->OnMapSelectionChanged = [&] {
        ++selectionEvents;
        // the map's selection event comes back while the search runs and starts nothing
        Dialog->MapSelectionChanged();
    };
    SetupSearchOnZones(*Dialog, Fixture);
    // the preview: the union, its buffer and a marker for P1, P2 and P3; nothing selected yet
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), QStringLiteral("3 Matches"));
    EXPECT_EQ(Dialog->StatusImageIndex(), 364);
    using T = TGIS_ShapeType;
    EXPECT_EQ(PreviewShapes(), QList<T>({T::Polygon, T::Polygon, T::Point, T::Point, T::Point}));
    EXPECT_EQ(Fixture.SelectedObjects(), QStringList({"P4"}));
    EXPECT_EQ(selectionEvents, 0);
    EXPECT_EQ(Dialog->PreviewLayer()->Transparency(), 80);
    EXPECT_EQ(Dialog->LB_MapUnit->text(), QStringLiteral("m"));

    ASSERT_TRUE(Dialog->Btn_Execute->isEnabled());
    Dialog->Btn_Execute->click();
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), QStringLiteral("3 Matches"));
    EXPECT_EQ(Fixture.SelectedObjects(), QStringList({"P1", "P2", "P3", "P4"}));
    EXPECT_EQ(selectionEvents, 1);
    EXPECT_FALSE(Dialog->InSearch());

    // without the buffer P3 lies outside
    Dialog->Check_UseBuffer->setChecked(false);
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), QStringLiteral("2 Matches"));
    EXPECT_EQ(PreviewShapes(), QList<T>({T::Polygon, T::Point, T::Point}));
}

TEST_F(SearchInPolygonTest, WithoutTheAutomaticPreviewOnlyExecuteSearchesAndStoresTheChoices) {
    Dialog->SetupEdits(Fixture.Map.get(), QPoint(0, 0));
    Dialog->show();
    ASSERT_FALSE(Dialog->Check_AutoRefresh->isChecked());
    Dialog->Cbx_QuarvoLayer->setCurrentIndex(Dialog->Cbx_QuarvoLayer->findText(QStringLiteral("Objects")));
    Dialog->Cbx_BaseLayer->setCurrentIndex(Dialog->Cbx_BaseLayer->findText(QStringLiteral("Zones")));
    Dialog->Check_UseBuffer->setChecked(true);
    Dialog->SpinEdit_Buffer->SetIntValue(10);
    Dialog->RB_PolygonCondition->setChecked(true);
    Dialog->RB_PolygonSelected->setChecked(true);
    Dialog->Btn_RefreshCondition->click();
    Dialog->MapSelectionChanged();
    EXPECT_EQ(Dialog->PreviewLayer()->ShapeCount(), 0);
    EXPECT_TRUE(Dialog->LB_ProcessInfo->text().isEmpty());
    EXPECT_EQ(Stored("TopoSearchInput"), QStringLiteral("<missing>"));

    Dialog->Btn_Execute->click();
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), QStringLiteral("3 Matches"));
    EXPECT_EQ(Fixture.SelectedObjects(), QStringList({"P1", "P2", "P3"}));
    EXPECT_EQ(Stored("TopoSearchInput"), QStringLiteral("0"));
    EXPECT_EQ(Stored("TopoSearchAutoRefresh"), QStringLiteral("0"));
}

TEST_F(SearchInPolygonTest, TheConditionModeFindsTheMatchingZonesAndAnEmptyConditionNone) {
    Fixture.Objects()->SelectShapeByID(1, true);
    SetupSearchOnZones(*Dialog, Fixture);
    Dialog->Check_UseBuffer->setChecked(false);
    Dialog->RB_PolygonCondition->setChecked(true);
    EXPECT_TRUE(Dialog->Memo_PolygonCondition->isEnabled());
    struct TCase {
        const char* Condition;
        QString Status;
        int Image;
    };
    const TCase cases[] = {{"NAME = 'Zones 3'", QStringLiteral("1 Matches"), 364},
                           {"", GetText(10150), 420},
                           {"   ", GetText(10150), 420},
                           {"NAME = 'Zones 9'", GetText(10150), 420}};
    for (const TCase& c : cases) {
        Dialog->Memo_PolygonCondition->setPlainText(QLatin1String(c.Condition));
        Dialog->Btn_Execute->click();
        EXPECT_EQ(Dialog->LB_ProcessInfo->text(), c.Status) << c.Condition;
        EXPECT_EQ(Dialog->StatusImageIndex(), c.Image) << c.Condition;
    }
    // no polygon: nothing in the preview, and the selection (P1, and P4 of the first case) stays
    EXPECT_EQ(Dialog->PreviewLayer()->ShapeCount(), 0);
    EXPECT_EQ(Fixture.SelectedObjects(), QStringList({"P1", "P4"}));
}

TEST_F(SearchInPolygonTest, TheChoicesAreStoredAtExecuteAndRestoredAtTheNextSetup) {
    SetupSearchOnZones(*Dialog, Fixture);
    Dialog->RB_PolygonCondition->setChecked(true);
    Dialog->Memo_PolygonCondition->setPlainText(QStringLiteral("NAME = 'Zones 1'"));
    Dialog->SpinEdit_Buffer->SetIntValue(12);
    Dialog->Btn_Execute->click();
    EXPECT_EQ(Stored("TopoSearchLayer1"), QStringLiteral("Zones"));
    EXPECT_EQ(Stored("TopoSearchLayer2"), QStringLiteral("Objects"));
    EXPECT_EQ(Stored("TopoSearchUseBuffer"), QStringLiteral("1"));
    EXPECT_EQ(Stored("TopoSearchAutoRefresh"), QStringLiteral("1"));
    EXPECT_EQ(Stored("TopoSearchBuffer"), QStringLiteral("12"));
    EXPECT_EQ(Stored("TopoSearchInput"), QStringLiteral("1"));

    TDlgVYRASearchInPolygon next;
    next.SetupEdits(Fixture.Map.get(), QPoint(0, 0));
    EXPECT_EQ(next.Cbx_BaseLayer->currentText(), QStringLiteral("Zones"));
    EXPECT_EQ(next.Cbx_QuarvoLayer->currentText(), QStringLiteral("Objects"));
    EXPECT_TRUE(next.RB_PolygonCondition->isChecked());
    EXPECT_TRUE(next.Check_UseBuffer->isChecked());
    EXPECT_TRUE(next.Check_AutoRefresh->isChecked());
    EXPECT_EQ(next.SpinEdit_Buffer->IntValue(), 12);
    EXPECT_TRUE(next.Btn_Execute->isEnabled());

    // a stored name in another case still chooses; one that is gone leaves no choice and Execute disabled
    UserRegWriteString(TDlgVYRASearchInPolygon::SettingsSubKey, TDlgVYRASearchInPolygon::SettingsSection,
                       QStringLiteral("TopoSearchLayer2"), QStringLiteral("OBJECTS"));
    UserRegWriteString(TDlgVYRASearchInPolygon::SettingsSubKey, TDlgVYRASearchInPolygon::SettingsSection,
                       QStringLiteral("TopoSearchLayer1"), QStringLiteral("Lakes"));
    next.SetupEdits(Fixture.Map.get(), QPoint(0, 0));
    EXPECT_EQ(next.Cbx_QuarvoLayer->currentText(), QStringLiteral("Objects"));
    EXPECT_EQ(next.Cbx_BaseLayer->currentIndex(), -1);
    EXPECT_FALSE(next.Btn_Execute->isEnabled());
}

TEST_F(SearchInPolygonTest, ALineLayerEnablesExecuteOnlyWithABufferAboveZero) {
    SetupSearchOnZones(*Dialog, Fixture);
    // the lists: polygon and line layers, not the object layer of points
    QStringList polygonLayers;
    for (int i = 0; i < Dialog->Cbx_BaseLayer->count(); ++i) polygonLayers << Dialog->Cbx_BaseLayer->itemText(i);
    EXPECT_EQ(polygonLayers, QStringList({"Zones", "Roads"}));
    EXPECT_EQ(Dialog->Cbx_QuarvoLayer->count(), 1);

    Dialog->Cbx_BaseLayer->setCurrentIndex(Dialog->Cbx_BaseLayer->findText(QStringLiteral("Roads")));
    Fixture.Map->GetQuarvoLayerVector(QStringLiteral("Roads"))->TatukVectorLayer()->GetShape(1)->SetIsSelected(true);
    struct TCase {
        bool UseBuffer;
        int Buffer;
        bool Enabled;
    };
    for (const TCase& c : {TCase{true, 10, true}, TCase{true, 0, false}, TCase{false, 10, false},
                           TCase{true, -5, false}, TCase{true, 1, true}}) {
        Dialog->Check_UseBuffer->setChecked(c.UseBuffer);
        Dialog->SpinEdit_Buffer->SetIntValue(c.Buffer);
        EXPECT_EQ(Dialog->Btn_Execute->isEnabled(), c.Enabled) << c.UseBuffer << " " << c.Buffer;
    }
    // the buffer around the line is the search area: P1 to P4 lie 125, 180, 100 and 150 units from the line
    struct TReach {
        int Buffer;
        const char* Status;
    };
    for (const TReach& c :
         {TReach{100, "0 Matches"}, TReach{101, "1 Matches"}, TReach{160, "3 Matches"}, TReach{190, "4 Matches"}}) {
        Dialog->SpinEdit_Buffer->SetIntValue(c.Buffer);
        EXPECT_EQ(Dialog->LB_ProcessInfo->text(), QLatin1String(c.Status)) << c.Buffer;
    }
}

TEST_F(SearchInPolygonTest, AnErrorInsideTheSearchReachesTheErrorDialogWithViewersUnlockedAndCursorRestored) {
    QStringList reported;
    QuarvoUIBridge().UIOnShowException = [&](const std::exception& E) { reported << QString::fromUtf8(E.what()); };
    SetupSearchOnZones(*Dialog, Fixture);
    // a scope that the object layer refuses fails the loop over the objects
    Fixture.Objects()->TatukVectorLayer()->SetScope(QStringLiteral("NOSUCHFIELD = 1"));
    Dialog->Btn_Execute->click();
    EXPECT_EQ(reported.size(), 1);
    EXPECT_FALSE(Fixture.Viewer->IsLocked());
    EXPECT_FALSE(Dialog->PreviewViewer()->Viewer()->IsLocked());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(Dialog->InSearch());
    // the next search runs again
    Fixture.Objects()->TatukVectorLayer()->SetScope({});
    Dialog->Btn_Execute->click();
    EXPECT_EQ(Dialog->LB_ProcessInfo->text(), QStringLiteral("3 Matches"));
}

TEST_F(SearchInPolygonTest, EscapeHidesTheDialogThatStaysOnTopAndLivesOn) {
    SetupSearchOnZones(*Dialog, Fixture);
    EXPECT_TRUE(Dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Dialog->GetHelpID(), 10745);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(Dialog->FormKeyDown(&escape));
    EXPECT_FALSE(Dialog->isVisible());
    EXPECT_FALSE(Dialog->testAttribute(Qt::WA_DeleteOnClose));
}

TEST_F(SearchInPolygonTest, EveryHitHasAMarkerWithABlackOutlineAtItsPlaceInThePreview) {
    SetupSearchOnZones(*Dialog, Fixture);
    QApplication::processEvents();
    const QImage picture = Dialog->PreviewViewer()->grab().toImage();
    const IGIS_Viewer& viewer = *Dialog->PreviewViewer()->Viewer();
    for (int i = 0; i < 3; ++i) {
        // The outline of 2 pixels on the circle of 8 pixels covers the band 3 to 5 pixels from the centre: left and
        // right of the centre, the darker of the pixels whose centres lie in that band is black at the layer's 80 %
        // opacity (at most 20 % of the background shows through).
        const QPointF centre = viewer.MapToScreen(SearchObjectPoints[i]);
        const int row = int(std::floor(centre.y()));
        for (const int side : {-1, 1}) {
            int darkest = 255;
            for (int x = int(centre.x()) - 6; x <= int(centre.x()) + 6; ++x) {
                const double distance = (x + 0.5 - centre.x()) * side;
                if (distance < 3 || distance > 5) continue;
                const QColor c = picture.pixelColor(x, row);
                darkest = qMin(darkest, qMax(c.red(), qMax(c.green(), c.blue())));
            }
            EXPECT_LE(darkest, 60) << i << " " << side;
        }
    }
    // the preview shows the search area with a margin: the fitting zoom times 0.8
    const TGIS_Extent area = Dialog->PreviewLayer()->Extent();
    const TGIS_Extent shown = viewer.VisibleExtent();
    EXPECT_NEAR(qMin(shown.Width() / area.Width(), shown.Height() / area.Height()), 1 / 0.8, 1e-9);
    // inside the circle, the marker's fill shows instead
    const QColor fill = picture.pixelColor(viewer.MapToScreen(SearchObjectPoints[0]).toPoint());
    EXPECT_GT(fill.blue(), 120);
}

} // namespace
