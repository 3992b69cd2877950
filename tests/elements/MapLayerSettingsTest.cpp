// The map-layer settings of object queries: click methods by layer kind, export options, and the overlays of the
// mini layouts.
#include "core/TQ_ClassRegistry.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"

#include <QPainter>

namespace quarvo::test {
namespace {

// Stand-ins for the map's query layer and cross-section layer, which come with the map module.
class TTestMapQueryLayer : public TQ_Quarvo {
    QUARVO_CLASS(TTestMapQueryLayer, TQ_Quarvo)
};
class TTestMapCrossSectionLayer : public TQ_Quarvo {
    QUARVO_CLASS(TTestMapCrossSectionLayer, TQ_Quarvo)
};
QUARVO_CLASS_IMPL(TTestMapQueryLayer)
QUARVO_CLASS_IMPL(TTestMapCrossSectionLayer)

class MapLayerSettingsTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        // The number is looked up before it is registered because SetUp runs ahead of each test: a
        // class already found under 686 or 814 keeps its number.
        if (!QuarvoClassRegistry().GetQuarvoClass(686)) RegisterQuarvoClass(TTestMapQueryLayer::Class(), 686);
        if (!QuarvoClassRegistry().GetQuarvoClass(814)) RegisterQuarvoClass(TTestMapCrossSectionLayer::Class(), 814);
    }

    // The names come back in list order, so comparing the result with a QStringList checks the
    // count and the order of the methods as well as their names.
    static QStringList MethodNames(const TQClass_VYRA_LayerConfig& AConfig) {
        QStringList names;
        const TQClass_VYRA_SingleObjectMethods* methods = AConfig.SingleObjectMethods();
        for (int i = 0; i < methods->Count(); ++i) names << methods->Method(i)->GetUserClassName();
        return names;
    }

    // Only INVID is filled in; the picture members stay as the constructor leaves them until a
    // test sets them. The caller owns the overlay and hands it on to the mini layout.
    static std::unique_ptr<TVYRAOverlayObject> Overlay(const QString& AINVID) {
        auto overlay = std::make_unique<TVYRAOverlayObject>();
        overlay->INVID = AINVID;
        return overlay;
    }
};

// The same settings class is added under two kinds of layer, and its list of click methods has to
// differ: five under the query layer, one under the cross-section layer.
TEST_F(MapLayerSettingsTest, MethodsFollowTheLayerKind) {
    auto queryLayer = CreateRoot<TTestMapQueryLayer>();
    // The collection returns a base pointer. The unchecked cast is right only because the class
    // asked for in the call is the class cast to, so the two must be changed together.
    auto* underQuery =
        static_cast<TQClass_VYRA_LayerConfig*>(queryLayer->AddClassToCollection(TQClass_VYRA_LayerConfig::Class()));
    EXPECT_EQ(MethodNames(*underQuery), QStringList({"Portal links", "Data management", "Edit graphic",
                                                     "Measurement data", "Document management"}));
    // Method(0) is the entry named "Portal links" in the list above; the four numbers below belong
    // to that method, not to the layer.
    const TQClass_VYRA_ObjectMethod* first = underQuery->SingleObjectMethods()->Method(0);
    EXPECT_EQ(first->MethodID(), 18);
    EXPECT_EQ(first->SmallMethodIcon(), 269);
    EXPECT_EQ(first->Tag(), 1095);
    EXPECT_EQ(first->CursorID(), 3431);

    // the map's own cross-section layer where the map registers it, else the stand-in
    const std::unique_ptr<TQ_Quarvo> sectionLayer = CreateQuarvoClassByGUID(814);
    auto* underSection =
        static_cast<TQClass_VYRA_LayerConfig*>(sectionLayer->AddClassToCollection(TQClass_VYRA_LayerConfig::Class()));
    EXPECT_EQ(MethodNames(*underSection), QStringList({"Edit graphic"}));

    // A method number without a definition must not fail: it gives an empty name and the cursor
    // number -1.
    auto unknown = CreateRoot<TQClass_VYRA_ObjectMethod>();
    unknown->SetMethodID(77);
    EXPECT_EQ(unknown->GetUserClassName(), QString());
    EXPECT_EQ(unknown->CursorID(), -1);

    // These settings have no layer above them, so the values below are the plain defaults of the
    // class and its export options.
    auto config = CreateRoot<TQClass_VYRA_LayerConfig>();
    EXPECT_EQ(config->GetUserClassName(), QStringLiteral("Options"));
    EXPECT_EQ(config->ExportOptions()->ExportType(), TVYRALayerExportOption::leo_UseMapSystem);
    EXPECT_EQ(config->ExportOptions()->DefaultEPSG(), 4326);
    EXPECT_EQ(config->ExportOptions()->GetUserClassName(), QStringLiteral("Export options"));

    // A class of the map settings must not turn up among the names that a frame registration could
    // not resolve. With no unresolved registration at all the loop has nothing to check and the
    // test passes.
    for (const TUnresolvedFrameRegistration& pair : UnresolvedPropertyFrameRegistrations())
        for (const char* name : {"TQClass_VYRA_LayerConfig", "TQClass_VYRA_ObjectMethod",
                                 "TQClass_VYRA_SingleObjectMethods", "TQClass_VYRA_LayerExportOptions"})
            EXPECT_FALSE(pair.MissingNames.contains(QLatin1String(name))) << name;
}

TEST_F(MapLayerSettingsTest, LayerSettingsStoreWithoutTheirMiniLayouts) {
    auto config = CreateRoot<TQClass_VYRA_LayerConfig>();
    config->SetLayerConfigString(QStringLiteral("Transparency=50"));
    config->ExportOptions()->SetDefaultEPSG(31468);
    // One method is freed so that the list differs from a freshly filled one. The count of four
    // after loading then shows that the stored list was taken over.
    config->SingleObjectMethods()->FreeCollectionItem(config->SingleObjectMethods()->At(0));
    TQClass_VYRA_MiniLayout* mini = config->MiniLayouts()->AddMiniLayout();
    // The name has two dots on purpose: the folder goes and the rest is cut at the first dot, so
    // "/layouts/well.head.qlo" shows as "well" and not as "well.head". The second mini layout gets
    // no file name and shows as "untitled".
    mini->SetFileName(QStringLiteral("/layouts/well.head.qlo"));
    config->MiniLayouts()->AddMiniLayout();
    EXPECT_EQ(mini->GetUserClassName(), QStringLiteral("well"));
    EXPECT_EQ(config->MiniLayouts()->MiniLayout(1)->GetUserClassName(), QStringLiteral("untitled"));

    TQuarvoStream stream;
    config->SaveQuarvoClassToStream(stream);
    // Writing leaves the position behind the stored data, so it goes back to the start before the
    // same stream is read.
    stream.SetPosition(0);
    auto loaded = CreateRoot<TQClass_VYRA_LayerConfig>();
    loaded->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(loaded->LayerConfigString(), QStringLiteral("Transparency=50"));
    EXPECT_EQ(loaded->ExportOptions()->DefaultEPSG(), 31468);
    // a loaded list of methods is not filled again
    EXPECT_EQ(loaded->SingleObjectMethods()->Count(), 4);
    // Two mini layouts were added before saving, so zero here means that the stream leaves them
    // out, not that there were none.
    EXPECT_EQ(loaded->MiniLayouts()->Count(), 0);

    // an object query makes its layer settings by class number
    auto query = CreateRoot<TQClass_QQQuery>();
    // The cast gives null both for a missing object and for one of another class, so this one
    // check covers both.
    EXPECT_NE(dynamic_cast<TQClass_VYRA_LayerConfig*>(query->VYRA_LayerConfig()), nullptr);
}

TEST_F(MapLayerSettingsTest, MiniLayoutDefaultsAndOverlays) {
    auto mini = CreateRoot<TQClass_VYRA_MiniLayout>();
    EXPECT_EQ(mini->PlacementCorner(), TPlacementCorner::pc_TopLeft);
    EXPECT_EQ(mini->OffsetX(), 30);
    EXPECT_EQ(mini->OffsetY(), 0);
    EXPECT_FALSE(mini->DrawOutLine());
    EXPECT_EQ(mini->Alpha(), 255);
    EXPECT_EQ(mini->OverlapValue(), 70);
    EXPECT_TRUE(mini->Active());
    EXPECT_TRUE(mini->RemoveWhite());
    // The outline object exists although DrawOutLine is off by default.
    EXPECT_NE(mini->OutLine(), nullptr);
    EXPECT_EQ(mini->LayoutSizeX_CMM(), 0);

    mini->AddOverlayObject(Overlay(QStringLiteral("B")));
    mini->AddOverlayObject(Overlay(QStringLiteral("C")));
    // The lookup ignores case: "c" finds the overlay added as "C", the second one, at index 1.
    EXPECT_EQ(mini->GetOverlayObjectByID(QStringLiteral("c")), mini->OverlayObject(1));

    QStringList removed;
    QStringList created;
    // The handler reads INVID from the overlay it is given, so the remove event has to come while
    // that overlay still exists.
    const TVYRAOverlayEvent onRemove = [&](const QString&, TVYRAOverlayObject* O) { removed << O->INVID; };
    const TVYRAOverlayEvent onCreate = [&](const QString&, TVYRAOverlayObject* O) { created << O->INVID; };
    // "b" is written in lower case to show that a request matches the overlay "B" whatever the
    // case.
    const std::vector<TVYRAOverlayRequest> request{{QStringLiteral("A"), nullptr}, {QStringLiteral("b"), nullptr}};

    // inactive, or nothing requested: nothing changes
    mini->SetActive(false);
    mini->ProcessOverlays(QStringLiteral("db"), request, onCreate, onRemove);
    mini->SetActive(true);
    mini->ProcessOverlays(QStringLiteral("db"), {}, onCreate, onRemove);
    // Checked once for both calls above: B and C are still there, so neither the inactive state
    // nor the empty request cleared the list.
    EXPECT_EQ(mini->OverlayCount(), 2);

    // in print preview nothing is removed
    mini->SetInPrintPreview(true);
    mini->ProcessOverlays(QStringLiteral("db"), request, onCreate, onRemove);
    EXPECT_EQ(mini->OverlayCount(), 2);
    EXPECT_TRUE(removed.isEmpty());
    mini->SetInPrintPreview(false);

    // A and B against B and C: C goes with the remove event, B stays, A gets no picture and no overlay
    mini->ProcessOverlays(QStringLiteral("db"), request, onCreate, onRemove);
    EXPECT_EQ(removed, QStringList({"C"}));
    EXPECT_TRUE(created.isEmpty());
    // An assertion, because the lines below read overlay 0 and would go on with a bad index if the
    // list were empty.
    ASSERT_EQ(mini->OverlayCount(), 1);
    // The overlay that stays is the old object with its own spelling "B", although the request
    // said "b".
    EXPECT_EQ(mini->OverlayObject(0)->INVID, QStringLiteral("B"));
    EXPECT_EQ(mini->GetOverlayObjectByID(QStringLiteral("A")), nullptr);

    // a picture, its semi-transparent copy, and the DPI rule
    TVYRAOverlayObject* b = mini->OverlayObject(0);
    // The format has an alpha channel and the fill is opaque red, so any transparency found later
    // comes from the mini layout's Alpha.
    b->Png = std::make_unique<QImage>(4, 4, QImage::Format_ARGB32);
    b->Png->fill(QColor(200, 0, 0));
    mini->SetAlpha(128);
    mini->RefreshAllAlphaImages();
    ASSERT_NE(b->Image, nullptr);
    // Opaque 255 scaled by 128/255 gives 128; the tolerance of one leaves room for rounding in the
    // pixel arithmetic.
    EXPECT_NEAR(QColor::fromRgba(b->Image->pixel(1, 1)).alpha(), 128, 1);
    mini->SetDPI(0);
    EXPECT_NE(b->Png, nullptr);
    // A DPI of 0 left the picture in place, while 96 drops both the picture and its
    // semi-transparent copy. The overlay itself stays, which is why b can still be read here, but
    // not once the cache is cleared below.
    mini->SetDPI(96);
    EXPECT_EQ(b->Png, nullptr);
    EXPECT_EQ(b->Image, nullptr);
    mini->ClearOverlayCache();
    EXPECT_EQ(mini->OverlayCount(), 0);
}

} // namespace
} // namespace quarvo::test
