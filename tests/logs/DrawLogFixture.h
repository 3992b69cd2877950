// The borehole B1 of the depth-column tests and an A4 layout that shows it: one single-object frame at 1:25 without
// automatic scale and with a user break of 5 m (page 1 from 0 to 5 m, page 2 from 5 to 10 m), holding a log column.
//
// B1 is of the object type "Q1BORLOG" (its alternations and mixed rock are drawn as interbeddings) with six layers
// 0.00-1.20, 1.20-3.50, 3.50-3.73, 3.73-6.00, 6.00-8.40, 8.40-9.00 and the samples 1.00-1.50 and 4.00-4.20. The
// picture lists that the drawing tests hand to the log (TB1Pictures) carry what the adapter would give for the
// layer descriptions: the alternation 60/40 of layer 3, the mixed rock 30/70 of layer 5, consistency entries on layer
// 2 and the well filter 2.00-3.00.
#pragma once

#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "document/TQClass_Graphic.h"
#include "document/TQClass_GraphicPage.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_LayoutRuntimeObjects.h"
#include "graphics/TQuarvoDC.h"
#include "graphics/TWO_System.h"
#include "logs/TQClass_DrawLog.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogLayers.h"
#include "logs/TQClass_LogText.h"
#include "objects/SiteObjectFixture.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "primitives/QuarvoGrfExport.h"
#include "primitives/TQL_EditorOptions.h"
#include "primitives/TSGN_SgnReg.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace quarvo::test {

struct TB1Layer {
    double From;
    double To;
};

// The six layers of B1.
inline const std::vector<TB1Layer>& B1Layers() {
    static const std::vector<TB1Layer> layers{{0.00, 1.20}, {1.20, 3.50}, {3.50, 3.73},
                                              {3.73, 6.00}, {6.00, 8.40}, {8.40, 9.00}};
    return layers;
}

// The back colour of layer i (from 0) in the picture lists of the drawing tests.
inline TColor B1LayerColor(int ALayer) {
    static const TColor colors[] = {0x60C0FF, 0x40A040, 0xC08040, 0x8080FF, 0xA0A0A0, 0x20E0E0};
    return colors[ALayer % 6];
}

// A layer sign of one main sign: no hatch, the back colour only.
inline TLayerSign PlainLayerSign(TColor ABackColor) {
    TLayerSign sign;
    sign.Reset();
    sign.MergeSignAndBackColor(ABackColor);
    return sign;
}

// The picture lists of B1 as the adapter would give them.
struct TB1Pictures {
    static std::unique_ptr<TSVO_LayerPics> Layers() {
        auto pictures = std::make_unique<TSVO_LayerPics>();
        pictures->BreakProz = TQClass_DrawLog::LayerBreakPercent;
        const auto& layers = B1Layers();
        for (int i = 0; i < int(layers.size()); ++i) {
            auto picture = std::make_unique<TSVO_LayerPic>(layers[i].From, layers[i].To);
            picture->FillSign = PlainLayerSign(B1LayerColor(i));
            pictures->Add(std::move(picture));
        }
        const auto component = [](TSVO_LayerPic& ALayer, int AShare, int AOrder, TColor AColor) {
            auto part = std::make_unique<TSVO_ComponentPic>();
            part->HG = ALayer.HG;
            part->LG = ALayer.LG;
            part->Anteil = AShare;
            part->Folge = AOrder;
            part->FillSign = PlainLayerSign(AColor);
            ALayer.SubPicsNeeded().Insert(std::move(part));
        };
        TSVO_LayerPic& alternation = *pictures->At(2);
        alternation.DrawType = TSVO_LayerDrawType::svoldt_interbedding;
        component(alternation, 60, 1, 0x0000C0);
        component(alternation, 40, 2, 0x00C0C0);
        TSVO_LayerPic& mixed = *pictures->At(4);
        mixed.DrawType = TSVO_LayerDrawType::svoldt_merge;
        component(mixed, 30, 1, 0xC000C0);
        component(mixed, 70, 2, 0x00C000);
        pictures->At(1)->Konsistenz[0].DrawType = 1;
        pictures->At(1)->Konsistenz[0].SymbolNr = 3;
        return pictures;
    }
    static std::unique_ptr<TSVO_WellPics> Filters() {
        TDrawSign sign;
        sign.Reset();
        sign.MainSign[0] = {0, 1};
        sign.MainSignC = 1;
        sign.BackColor = 0x404040;
        auto filters = std::make_unique<TSVO_WellPics>();
        filters->Insert(std::make_unique<TSVO_WellPic>(0, 2.00, 3.00, 0, 0, 0, sign, 0, 0, 1, 0));
        return filters;
    }
    static std::unique_ptr<TSVO_LayerTexts> Texts(int ACount) {
        auto texts = std::make_unique<TSVO_LayerTexts>();
        for (int i = 0; i < ACount; ++i) texts->Add(std::make_unique<TSVO_LayerText>(0, nullptr));
        return texts;
    }
};

// A log column whose pictures come from the test in place of the graphics adapter.
class TFixedPictureLog : public TQClass_DrawLog {
    QUARVO_CLASS(TFixedPictureLog, TQClass_DrawLog)
public:
    std::function<std::unique_ptr<TSVO_LayerPics>()> MakeLayers = [] { return TB1Pictures::Layers(); };
    std::function<std::unique_ptr<TSVO_WellPics>()> MakeFilters = [] { return TB1Pictures::Filters(); };
    std::function<std::unique_ptr<TSVO_LayerTexts>(int)> MakeTexts;
    std::function<std::unique_ptr<TSVO_ComponentPics>()> MakeComponents;
    // the depth-related component texts
    std::function<std::unique_ptr<TSVO_SubLayerTexts>()> MakeSubTexts;

    void CreateElementPictures() override {
        ClearElementPictures();
        FLayerPics = MakeLayers ? MakeLayers() : nullptr;
        FWellPics = MakeFilters ? MakeFilters() : nullptr;
        if (MakeTexts && FLayerPics) FLayerTexts = MakeTexts(FLayerPics->Count());
        if (MakeComponents) FComponentPics = MakeComponents();
        if (MakeSubTexts) FSubLayerTexts = MakeSubTexts();
        CorrectBasePY(nullptr);
    }
};

inline QUARVO_CLASS_IMPL(TFixedPictureLog)

    // B1 and the layout that shows it.
    class TB1Fixture {
public:
    static constexpr const char* ObjectType = "Q1BORLOG";
    // The frame and the log column on the A4 page.
    static constexpr TRect FrameBounds{100, 100, 1900, 2800};
    static constexpr int LogXPos = 200;
    static constexpr int LogYPos = 200;
    static constexpr int LogXWide = 1400;
    static constexpr int LogYWide = 2200;

    // B1 of another object type when one is given.
    explicit TB1Fixture(const char* AObjectType = ObjectType) : FObjectType(QLatin1String(AObjectType)) {
        if (!QuarvoSystemStructures) CreateSystemStructures();
        TQClass_ObjectType* type = FBuilder.ObjectType(FObjectType);
        Table(type, "GENMAIN", 1, "LOCHEAD", 1u << 0,
              {{"SHORTNAME", "C", 20, 0}, {"LONGNAME", "C", 40, 0}, {"ZCOORDB", "N", 20, 4}});
        Table(type, "LAYERS", 2, "LOCDEPTN", 1u << 8, {{"PETRO", "C", 40, 0}});
        Table(type, "SAMPLES", 9, "LOCPRBS", 0, {{"SMPKIND", "C", 10, 0}});
        FBuilder.Definitions->AddRuntimeObjectTypeVars();
    }

    TQClass_ObjectTypeDefinitions& Definitions() const { return *FBuilder.Definitions; }

    // B1 with its layers and samples; without layers when AWithLayers is false; with another object number of
    // project P00001 when one is given.
    std::unique_ptr<TQClass_QuarvoObject> NewB1(bool AWithLayers = true, int ANumber = 1) const {
        auto object = TQClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QStringLiteral("P00001"), ANumber, &Definitions(), FObjectType);
        TQClass_Table* general = object->TABLES_TableNeeded(QStringLiteral("GENMAIN"));
        AddRecord(general, {{"SHORTNAME", QStringLiteral("B1")}});
        TQClass_Table* layers = object->TABLES_TableNeeded(QStringLiteral("LAYERS"));
        if (AWithLayers) {
            int id = 0;
            for (const TB1Layer& layer : B1Layers())
                AddRecord(layers, {{"LAYERID", QString::number(++id)},
                                   {"LAYERCNTR", QStringLiteral("0")},
                                   {"DEPTHFROM", QString::number(layer.From, 'f', 2)},
                                   {"DEPTHTO", QString::number(layer.To, 'f', 2)}});
        }
        TQClass_Table* samples = object->TABLES_TableNeeded(QStringLiteral("SAMPLES"));
        AddRecord(samples, {{"INVZBEG", QStringLiteral("1.00")}, {"INVZEND", QStringLiteral("1.50")}});
        AddRecord(samples, {{"INVZBEG", QStringLiteral("4.00")}, {"INVZEND", QStringLiteral("4.20")}});
        return object;
    }

    static TQClass_Record* AddRecord(TQClass_Table* ATable,
                                     std::initializer_list<std::pair<const char*, QString>> AValues) {
        return SiteObjectFixture::AddRecord(ATable, AValues);
    }

private:
    struct TField {
        const char* Name;
        const char* Type;
        int Length;
        int Decimals;
    };
    void Table(TQClass_ObjectType* AType, const char* ADescriptor, int ATableType, const char* ASystem,
               quint32 AOptions, std::initializer_list<TField> AFields) {
        TQClass_TableStructure* structure = FBuilder.Table(AType, QLatin1String(ADescriptor), ATableType, AOptions);
        if (const TQClass_TableStructure* system = GetSystemStructure(QLatin1String(ASystem)))
            structure->GetFieldDefs()->AddCollectionClassItems(system->GetFieldDefs());
        for (const TField& field : AFields)
            DefinitionsBuilder::Field(structure, QLatin1String(field.Name), field.Type, field.Length, field.Decimals);
    }

    QString FObjectType;
    DefinitionsBuilder FBuilder;
};

// The frame of the fixture's layout (or another object frame): its bounds, at 1:25 with a user break of 5 m a page.
inline void PlaceB1Frame(TQClass_GraphicElementar& AFrame) {
    AFrame.SetElementPosition(TB1Fixture::FrameBounds);
    AFrame.GetBasic()->SetLayer(1);
    TQClass_ScaleParams* scale = AFrame.INFO_GetScaleParams();
    scale->SetScale(25);
    scale->SetAutoScale(false);
    scale->SetUserBreak(true);
    scale->SetUserBreakBy(5);
}

// The A4 layout with one frame at 1:25 (user break 5 m) and its log column of class T.
template <class T = TQClass_DrawLog> class TB1Layout {
public:
    explicit TB1Layout(const TB1Fixture& AFixture, bool AWithObject = true, bool AWithLayers = true)
        : Layout(CreateRoot<TQClass_Graphic>()) {
        // the program's sign registry with its built-in library only (the reset of global state frees it)
        if (!SignRegistry()) QuarvoSignRegistry = new TSGN_SgnReg;
        Layout->SetIsLayout(true);
        auto frame = CreateRuntime<TQClass_SObjectFrame>(Layout->GraphicObjects());
        Frame = frame.get();
        Layout->GraphicObjects()->Insert(std::move(frame));
        PlaceB1Frame(*Frame);
        if (AWithObject) {
            Frame->FrameParams()->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
            Frame->QuarvoObjectsCache()->AddObjectFrameEmbeddedQuarvoObject(AFixture.NewB1(AWithLayers));
        }
        auto log = CreateRuntime<T>(Frame->GroupObjects());
        Log = log.get();
        Frame->GroupObjects()->Insert(std::move(log));
        Log->SetElementPosition(TB1Fixture::LogXPos, TB1Fixture::LogYPos, TB1Fixture::LogXWide, TB1Fixture::LogYWide);
        Log->GetBasic()->SetLayer(1);
    }

    TQClass_ScaleParams& Scale() const { return *Frame->INFO_GetScaleParams(); }

    // The pictures, then the frame's calculation (the log becomes its master).
    void Calculate() {
        Frame->CALC_CreateAllPictures();
        QImage canvas(8, 8, QImage::Format_RGB32);
        QPainter painter(&canvas);
        TQuarvoDC dc(&painter);
        Frame->CalcDraw(&dc);
    }

    void SetPage(int APage) { Layout->GraphicPage()->PageInformation.CurrentPage = APage; }

    // Page APage at one page unit per pixel: the white page, then the frame's elements.
    QImage DrawPage(int APage, TQL_DrawOptions AOptions = DefaultOptions()) {
        return DrawElement(*Log, APage, AOptions);
    }
    // The same with one element of the frame only.
    QImage DrawElement(TQClass_GraphicElementar& AElement, int APage, TQL_DrawOptions AOptions = DefaultOptions()) {
        SetPage(APage);
        QImage image(2100, 2970, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
        AElement.DrawToDevice(&dc, nullptr, &world, AOptions);
        return image;
    }

    // The active page of one element of the frame drawn into an export model, as for a DXF file.
    std::unique_ptr<TQClass_GrfExpGroup> ExportElement(TQClass_GraphicElementar& AElement) {
        auto model = CreateRoot<TQClass_GrfExpGroup>();
        QImage image(8, 8, QImage::Format_RGB32);
        QPainter painter(&image);
        TQuarvoDC dc(&painter);
        TWO_SystemEx world(0, 2970, 2100, 0, 0, 2970, 2100, 0);
        TQL_DrawOptions options = DefaultOptions();
        options.OutDest = TQL_DestType::QLDT_DXF;
        AElement.DrawToDevice(&dc, model.get(), &world, options);
        return model;
    }

    static TQL_DrawOptions DefaultOptions() {
        TQL_DrawOptions options;
        InitDrawOptions(1, options);
        options.ClipRect = {0, 0, 2100, 2970};
        return options;
    }

    std::unique_ptr<TQClass_Graphic> Layout;
    TQClass_SObjectFrame* Frame = nullptr;
    T* Log = nullptr;
};

// The fixture's layout stored as a list of one layout in APath, for opening in the graphics window: the frame at 1:25,
// 5 m a page, the log ALogWide wide; AColumns adds the columns beside it.
inline void WriteB1LayoutList(const QString& APath, const QString& ADescription, int ALogWide,
                              const std::function<void(TQClass_SObjectFrame&)>& AColumns = {}) {
    auto layout = CreateRoot<TQClass_Graphic>();
    layout->SetIsLayout(true);
    layout->SetDescription(ADescription);
    layout->SetLListID(1);
    auto* frame = layout->GraphicObjects()->AddClassToCollection<TQClass_SObjectFrame>();
    PlaceB1Frame(*frame);
    auto* log = frame->GroupObjects()->AddClassToCollection<TQClass_DrawLog>();
    log->SetElementPosition(TB1Fixture::LogXPos, TB1Fixture::LogYPos, ALogWide, TB1Fixture::LogYWide);
    log->GetBasic()->SetLayer(1);
    if (AColumns) AColumns(*frame);
    auto list = CreateRoot<TQClass_LayoutList>();
    list->AtInsertLayout(0, std::move(layout));
    list->SaveQuarvoClassToFile(APath);
}

} // namespace quarvo::test
