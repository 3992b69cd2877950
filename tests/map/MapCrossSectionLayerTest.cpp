// Stored cross-sections on a map, on SQLite: section graphics of the archive become lines with their document's id
// and name, unchanged documents come from the buffer of their reference, and the coordinate system, missing
// documents and sections without a line are reported.
#include "database/object/DatabaseObjectTestSupport.h"
#include "map/MapSectionSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "document/TQClass_Graphic.h"
#include "elements/TQClass_VYRA_LayerConfig.h"
#include "map/kernel/IGIS_Viewer.h"
#include "map/kernel/TGIS_LayerVector.h"
#include "map/kernel/TGIS_ParamsList.h"
#include "map/layers/TQClass_VYRA_LayerCrossSection.h"
#include "map/layers/TQClass_VYRA_Layers.h"
#include "map/model/TQClass_VYRA_Map.h"
#include "platform/DateTime.h"
#include "platform/ScopedValue.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "sections/TQClass_Section.h"
#include "sections/TQClass_SectionParams.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quarvo;

namespace {

using TLine = test::TSectionLine;
using test::SectionGraphic;

class MapCrossSectionLayerTest : public DatabaseObjectTestBase {
protected:
    void SetUp() override {
        DatabaseObjectTestBase::SetUp();
        if (SetUpStopped()) return;
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        Map = CreateRoot<TQClass_VYRA_Map>();
        Map->CurrentDB = Database.get();
        Map->MapSettings()->SetEPSGCode(25832);
    }

    int AddSection(const QString& AName, const QByteArray& AContent) {
        return test::AddSectionDocument(*Database, AName, AContent);
    }

    TQClass_VYRA_LayerCrossSection* LayerOf(const QList<int>& AIDs) {
        const auto items = CreateRoot<TQClass_DocumentItems>();
        Database->DOCUMENTS_ReadDocumentItems(AIDs, *items);
        return Map->PrepareCrossSectionFromMultiDoc(*items);
    }

    // A layer of the documents built as a stored one is, kept also when it fails.
    TQClass_VYRA_LayerCrossSection* BuiltLayerOf(const QList<int>& AIDs) {
        const auto items = CreateRoot<TQClass_DocumentItems>();
        Database->DOCUMENTS_ReadDocumentItems(AIDs, *items);
        auto* layer = Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerCrossSection>();
        for (int i = 0; i < items->Count(); ++i) layer->AddDocReference(*items->Item(i));
        layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
        return layer;
    }

    // "id name" of each line, in order.
    static QStringList Lines(const TQClass_VYRA_LayerCrossSection& ALayer) {
        QStringList lines;
        ALayer.TatukVectorLayer()->Loop(nullptr, {}, [&](TGIS_Shape& AShape) {
            lines << AShape.GetField(QStringLiteral("ADC_ID")).toString() + QLatin1Char(' ') +
                         AShape.GetField(QStringLiteral("Name")).toString();
            return true;
        });
        return lines;
    }

    std::unique_ptr<TQClass_VYRA_Map> Map;
};

const TLine Line1 = {{500000, 5540000}, {500100, 5540050}};
const TLine Line2 = {{500000, 5540200}, {500200, 5540200}, {500300, 5540250}};

TEST_P(MapCrossSectionLayerTest, StoredSectionsBecomeLinesAndUnchangedOnesComeFromTheBuffer) {
    const int single = AddSection(QStringLiteral("Section 1"), SectionGraphic({Line1}, 25832));
    const QByteArray three = SectionGraphic({Line2, Line1, Line2}, 25832);
    const int master = AddSection(QStringLiteral("Section 2"), three);
    TQClass_VYRA_LayerCrossSection* layer = LayerOf({single, master});
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->ErrorStack().isEmpty()) << layer->ErrorText().toStdString();
    EXPECT_EQ(layer->DisplayName(), GetText(4310));
    const QString one = QString::number(single) + QStringLiteral(" Section 1");
    const QString two = QString::number(master) + QStringLiteral(" Section 2");
    EXPECT_EQ(Lines(*layer), QStringList({one, two, two, two}));
    EXPECT_EQ(layer->TatukLayer()->EPSG(), 25832);
    EXPECT_EQ(layer->LoadedDocumentCount(), 2);
    // a new layer brings no hot-link commands of its own
    EXPECT_EQ(layer->LayerType(), TVYRALayerType::lt_QuarvoQGF);
    EXPECT_EQ(layer->SingleObjectMethods()->Count(), 0);
    EXPECT_EQ(layer->CurrentHotlinkMethodID, -1);

    // unchanged: nothing is loaded; one saved again: only that one
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_EQ(layer->LoadedDocumentCount(), 2);
    EXPECT_EQ(Lines(*layer), QStringList({one, two, two, two}));
    const auto item = Database->DOCUMENTS_ReadDocumentItem(master);
    ASSERT_TRUE(Database->DOCUMENTS_UpdateDocumentData(*item, SectionGraphic({Line2}, 25832), EncodeDate(2026, 3, 5)));
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_EQ(layer->LoadedDocumentCount(), 3);
    EXPECT_EQ(Lines(*layer), QStringList({one, two}));

    // either line of a document selects its id once
    ASSERT_TRUE(Database->DOCUMENTS_UpdateDocumentData(*item, three, EncodeDate(2026, 3, 6)));
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    // (the click's selection step: the flag, then the layer told)
    for (qint64 uid : {2, 3}) {
        const std::unique_ptr<TGIS_Shape> shape = layer->TatukVectorLayer()->GetShape(uid);
        shape->SetIsSelected(true);
        layer->ShapeSelectionChanged(shape.get());
    }
    EXPECT_EQ(layer->SelectedObjectIDs().Text(), QString::number(master) + QStringLiteral("\r\n"));

    // the web map's copy leaves out the document ids; the layer shown keeps them
    QTemporaryDir folder;
    const QString json = folder.filePath(QStringLiteral("sections.json"));
    layer->WEBMAP_LayerToJSON(json);
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("Section 2"));
    EXPECT_FALSE(text.contains("ADC_ID"));
    EXPECT_GE(layer->TatukVectorLayer()->FindField(QStringLiteral("ADC_ID")), 0);

    // the references and their buffers are stored with the map
    TQuarvoStream stream;
    Map->SaveQuarvoClassToStream(stream);
    stream.SetPosition(0);
    auto reread = CreateRoot<TQClass_VYRA_Map>();
    reread->LoadQuarvoClassFromStream(stream);
    reread->CurrentDB = Database.get();
    auto* stored = dynamic_cast<TQClass_VYRA_LayerCrossSection*>(reread->GetLayer(0));
    ASSERT_NE(stored, nullptr);
    stored->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_EQ(stored->LoadedDocumentCount(), 0);
    EXPECT_EQ(Lines(*stored), QStringList({one, two, two, two}));

    // a copy of the documents moves the references to the new ids
    const auto changes = CreateRoot<TQClass_DocumentLinksChangeInfo>();
    changes->ADCIDMap()->AddString(QString::number(master) + QStringLiteral("=777"));
    reread->ChangeInternalDocumentLinks(changes.get());
    EXPECT_EQ(stored->CrossSectionRefs()->Ref(0)->ADCID(), quint32(single));
    EXPECT_EQ(stored->CrossSectionRefs()->Ref(1)->ADCID(), 777u);
}

TEST_P(MapCrossSectionLayerTest, OtherSystemsMissingDocumentsAndSectionsWithoutALineAreReported) {
    // a section in Gauss-Krüger zone 3 on a map in UTM: refused when read and again from the buffer
    const int other =
        AddSection(QStringLiteral("GK"), SectionGraphic({{{3480000, 5500000}, {3480100, 5500000}}}, 31467));
    const auto items = CreateRoot<TQClass_DocumentItems>();
    Database->DOCUMENTS_ReadDocumentItems({other}, *items);
    // added to the map, the failing layer is shown in a protocol and dropped
    QStringList protocol;
    const ScopedValue<TUIOnShowProtokoll> show(
        QuarvoUIBridge().UIOnShowProtokoll,
        [&](const TStringList& ALines, const QString& ACaption, const QString& AComment) {
            protocol << ACaption << AComment << ALines.Text().trimmed();
        });
    EXPECT_EQ(Map->PrepareCrossSectionFromDoc(*items->Item(0)), nullptr);
    EXPECT_EQ(Map->LayerCount(), 0);
    EXPECT_EQ(protocol, QStringList({GetText(7471), GetText(4846), GetText(10326)}));
    TQClass_VYRA_LayerCrossSection* layer = BuiltLayerOf({other});
    EXPECT_EQ(layer->ErrorStack(), QStringList({GetText(10326)}));
    layer->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_EQ(layer->LoadedDocumentCount(), 1);
    EXPECT_EQ(layer->ErrorStack(), QStringList({GetText(10326)}));
    EXPECT_TRUE(Lines(*layer).isEmpty());

    // a one-point section: 3747 for a layer of one document, a map message for several
    const int point = AddSection(QStringLiteral("Point"), SectionGraphic({{{500000, 5540000}}}, 25832));
    EXPECT_EQ(BuiltLayerOf({point})->ErrorStack(), QStringList({GetText(3747)}));
    QStringList messages;
    Map->OnMapMessage = [&](const QString& AMessage) { messages << AMessage; };
    const int good = AddSection(QStringLiteral("Good"), SectionGraphic({Line1}, 25832));
    TQClass_VYRA_LayerCrossSection* several = LayerOf({point, good});
    EXPECT_TRUE(several->ErrorStack().isEmpty());
    EXPECT_EQ(messages, QStringList({QStringLiteral("Point: ") + GetText(3747)}));

    // a document that is gone: the next one is still shown
    TQClass_VYRA_LayerCrossSection* missing =
        Map->VYRA_Layers()->AddClassToCollection<TQClass_VYRA_LayerCrossSection>();
    missing->CrossSectionRefs()->AddClassToCollection<TQClass_CrossSectionRef>()->SetADCID(999999);
    missing->CrossSectionRefs()->AddClassToCollection<TQClass_CrossSectionRef>()->SetADCID(quint32(good));
    missing->BuildLayer(TVYRA_LoadMode::UseCompleteLoading);
    EXPECT_EQ(Lines(*missing).size(), 1);
    EXPECT_TRUE(missing->ErrorText().contains(GetTextFmt(2132, {999999}))) << missing->ErrorText().toStdString();
}

TEST_P(MapCrossSectionLayerTest, TheLinesAreDrawnOnTheMap) {
    const int id = AddSection(QStringLiteral("Section 1"), SectionGraphic({Line1}, 25832));
    auto viewer = std::make_shared<TGIS_ViewerBmp>();
    viewer->SetSize(QSize(200, 200));
    Map->RenderMap(viewer, nullptr, TVYRA_LoadMode::UseCompleteLoading);
    TQClass_VYRA_LayerCrossSection* layer = LayerOf({id});
    ASSERT_EQ(viewer->Items(), 1);
    const QColor red(200, 20, 40);
    layer->TatukLayer()->Params().SetColorValue(QLatin1String(TGIS_ParamsList::LineColor), red);
    layer->TatukLayer()->Params().SetIntValue(QLatin1String(TGIS_ParamsList::LineWidth), 4);
    viewer->SetVisibleExtent({499950, 5539925, 500150, 5540125});
    const QImage picture = viewer->Bitmap();
    EXPECT_EQ(QColor(picture.pixel(viewer->MapToScreen({500050, 5540025}).toPoint())), red);
    EXPECT_EQ(QColor(picture.pixel(viewer->MapToScreen({500050, 5540100}).toPoint())), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Databases, MapCrossSectionLayerTest, ::testing::Values("SQLite"),
                         [](const ::testing::TestParamInfo<const char*>& Info) { return std::string(Info.param); });

} // namespace
