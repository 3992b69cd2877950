// The layer preview of the graphic document: a small page with a background rectangle and one single-object frame
// holding one log column, which the object data editor draws one ground-description layer at a time into the rows
// of its layer grid.
#include "document/TQClass_Graphic.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoRootPath.h"
#include "document/TQClass_GraphicGroup.h"
#include "document/TQClass_MultiSelectedObjects.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicEditing.h"
#include "document/TQ_GraphicElementar.h"
#include "editors/objectdata/QuarvoLayerPreview.h"
#include "objects/cache/TQClass_QuarvoObjectsCache.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_QUnitSystem.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace quarvo {

namespace {

constexpr quint16 LogColumnClassNumber = 178;

TQL_OType KindOf(const TQClass_GraphicElementar* AElement) {
    return TQClass_MultiSelectedObjects::KindOf(AElement);
}

// The first top-level single-object frame of the document; none.
TQClass_SObjectFrame* FirstSingleFrame(const TQClass_Graphic& AGraphic) {
    const TQClass_GraphicObjects* elements = AGraphic.GraphicObjects();
    for (int i = 0; elements && i < elements->Count(); ++i)
        if (auto* frame = dynamic_cast<TQClass_SObjectFrame*>(elements->ElementAt(i))) return frame;
    return nullptr;
}

// The frame's first log column; none.
TQClass_GraphicElementar* FirstLogColumn(TQClass_SObjectFrame* AFrame) {
    return AFrame ? AFrame->FIND_ElementByIdent(TQL_OType::QLOT_DrawLog, QString()) : nullptr;
}

// The log template of the layer preview as last read, with the bytes of its file. Every preview of the editor reads
// the file, and parses it only when it holds other bytes than those read last. Never freed: it lives as long as the
// program.
struct TKeptLayerPreviewTemplate {
    QString Path;
    QByteArray Bytes;
    std::unique_ptr<TQClass_Graphic> Graphic;
};

TKeptLayerPreviewTemplate& KeptLayerPreviewTemplate() {
    static auto* kept = new TKeptLayerPreviewTemplate;
    return *kept;
}

// The template of the file; raises as reading the document would when the file is missing or unreadable.
const TQClass_Graphic& LayerPreviewTemplate(const QString& AFileName) {
    TKeptLayerPreviewTemplate& kept = KeptLayerPreviewTemplate();
    const QString path = ResolveFileCase(AFileName);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        kept = {};
        throw EQuarvoError::CreateResFmt(3692, {AFileName});
    }
    QByteArray bytes = file.readAll();
    if (kept.Graphic && kept.Path == path && kept.Bytes == bytes) return *kept.Graphic;
    kept = {};
    auto graphic = CreateRoot<TQClass_Graphic>();
    graphic->LoadFromFileContent(AFileName, bytes, nullptr);
    kept = {path, std::move(bytes), std::move(graphic)};
    return *kept.Graphic;
}

} // namespace

TQClass_GraphicElementar* TQClass_Graphic::LayerPreviewTemplateColumn(const TQClass_Graphic& ATemplate,
                                                                      const QString& ADrawTableDescriptor) {
    TQClass_SObjectFrame* frame = FirstSingleFrame(ATemplate);
    if (!frame) return nullptr;
    for (TQClass_GraphicElementar* child : frame->Children()) {
        const TQClass_GraphicBasic* basic = child ? child->GetBasic() : nullptr;
        if (basic && KindOf(child) == TQL_OType::QLOT_DrawLog && SameText(basic->ElementName(), ADrawTableDescriptor))
            return child;
    }
    return nullptr;
}

QString TQClass_Graphic::LayerPreviewTemplateFileName() {
    return IncludeTrailingPathDelimiter(QuarvoSyslibFolder()) + QStringLiteral("LAYERPREVIEW") + QStringLiteral(".QLO");
}

void TQClass_Graphic::LayerPreview_Prepare() {
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!elements) return;
    for (TQClass_GraphicElementar* element : graphic_editing::TopLevel(elements)) Q4_ForgetElement(element);
    elements->FreeAll();
    SetNewPage(LayerPreviewPageWidth, LayerPreviewPageHeight);
    const quint8 layer = LAYER_ActLayer();
    // the background, one step off pure white so that the grid can draw it transparent
    if (TQClass_GraphicElementar* background =
            OBJECTS_AddRectangle(elements, 0, -5, LayerPreviewPageWidth, 206, layer, nullptr)) {
        background->GetBasic()->SetAnchorType(TGraphicAnchorType::at_Center);
        if (TQClass_SignOutLine* fill = background->GetSignOutLine()) {
            fill->SetSolidSingleColor(LayerPreviewBackgroundColor);
            if (TQClass_Line* outline = fill->OutLine()) outline->SetStyle(0);
        }
    }
    auto* frame =
        dynamic_cast<TQClass_GraphicElementar*>(elements->AddClassToCollection(TQClass_SObjectFrame::Class()));
    if (frame) {
        frame->AfterInsert(LayerPreviewPageWidth, LayerPreviewPageWidth, 0, layer);
        frame->GetBasic()->SetAnchorType(TGraphicAnchorType::at_Center);
        TQClass_GraphicObjects* children = TQClass_GraphicObjects::GroupObjectsOf(frame);
        auto* column =
            children ? dynamic_cast<TQClass_GraphicElementar*>(children->AddClassToCollection(LogColumnClassNumber))
                     : nullptr;
        if (column) {
            column->AfterInsert(LayerPreviewPageWidth, LayerPreviewPageWidth, 0, layer);
            column->GetBasic()->SetXPos(LayerPreviewColumnX);
            column->GetBasic()->SetYPos(0);
            column->GetBasic()->SetAnchorType(TGraphicAnchorType::at_Center);
        }
    }
    CalcAllDraw();
}

void TQClass_Graphic::LayerPreview_Init(TQClass_QuarvoObject* QuarvoObject, const QString& DrawTableDescriptor,
                                        int TranslationID) {
    // the template lends its column's settings; without a readable template the column keeps its own
    TQClass_GraphicElementar* templateColumn = nullptr;
    try {
        templateColumn = LayerPreviewTemplateColumn(LayerPreviewTemplate(LayerPreviewTemplateFileName()),
                                                    DrawTableDescriptor);
    } catch (const std::exception&) {
        templateColumn = nullptr;
    }
    TQClass_SObjectFrame* frame = FirstSingleFrame(*this);
    if (!frame) return;
    if (TQClass_SObjectFrameParams* params = frame->FrameParams())
        if (TQClass_ScaleParams* scale = params->ScaleParams()) {
            scale->SetAutoScale(false);
            scale->SetScale(100);
        }
    if (TQClass_GraphicElementar* column = FirstLogColumn(frame))
        column->LayerPreview_Init(QuarvoObject ? QuarvoObject->ObjectDescriptor() : QString(), DrawTableDescriptor,
                                  TranslationID, templateColumn);
    TQClass_QuarvoObjectsCache* cache = frame->QuarvoObjectsCache();
    if (cache) cache->ClearCache();
    if (QuarvoObject && cache) {
        try {
            std::unique_ptr<TQClass_QuarvoObject> runtime = TQClass_QuarvoObject::Graphic_Create(this);
            runtime->RUNTIME_Initialisation(QuarvoObject->Params() ? QuarvoObject->Params()->ProjectID() : QString(),
                                            QuarvoObject->ObjectID(), QuarvoObject->QuarvoObjectDefinitions(),
                                            QuarvoObject->ObjectDescriptor());
            cache->AddRuntimeFrameQuarvoObject(std::move(runtime));
            if (TQClass_SObjectFrameParams* params = frame->FrameParams())
                params->SetConnectionType(TQL_SFrameConType::QLSCon_Data);
            frame->DATA_ConnectToDrawElements();
        } catch (const std::exception&) {
            // the preview then draws an empty column
            cache->ClearCache();
        }
    }
    CalcAllDraw();
}

QString TQClass_Graphic::LayerPreview_GetMacro(int TranslationID) {
    TQClass_GraphicElementar* column = FirstLogColumn(FirstSingleFrame(*this));
    return column ? column->LayerPreview_GetMacro(TranslationID) : QString();
}

void TQClass_Graphic::LayerPreview_Change(TQClass_QuarvoObject* QuarvoObject, const QString& DataTableDescriptor,
                                          const QString& DrawTableDescriptor, TQ_Quarvo* UGL_Layers, int RecordIndex,
                                          int TranslationID) {
    if (TQClass_GraphicUnitSystems* units = GraphicUnitSystems())
        units->SetDefaultUnitSystem(GetQuarvoCurrentUnitSystem());
    TQClass_SObjectFrame* frame = FirstSingleFrame(*this);
    if (!frame) return;
    // the busy window stays quiet for every row; a token held by someone else is left alone
    QString quietToken;
    TQAction::ProgressOwnerLock(true, quietToken);
    const auto giveBack = qScopeGuard([&quietToken] { TQAction::ProgressOwnerLock(false, quietToken); });
    const TQClass_QuarvoObjectsCache* cache = frame->QuarvoObjectsCache();
    const TQClass_LoadedQuarvoObject* entry = cache && cache->QuarvoObjects() && cache->QuarvoObjects()->Count() > 0
                                                  ? cache->QuarvoObjects()->Entry(0)
                                                  : nullptr;
    TQClass_QuarvoObject* preview = entry ? entry->LoadedObject : nullptr;
    try {
        if (TQClass_GraphicElementar* column = FirstLogColumn(frame); preview && column && QuarvoObject) {
            // the column's texts in the standard of the preview (its macro is not needed here)
            column->LayerPreview_GetMacro(TranslationID);
            // the layer is drawn over the page height less 0.2 mm: 2 m at 1:100 for the prepared page
            const double layerHeight = (GetPageSizeY() - 2) / 100.0;
            preview->LAYERS_LayerPreview_Change(*QuarvoObject, DataTableDescriptor, DrawTableDescriptor, UGL_Layers,
                                                RecordIndex, layerHeight);
            frame->CALC_CreateAllPictures();
        }
    } catch (...) {
        // the drawings are recalculated also when the layer could not be taken
        CalcAllDraw();
        throw;
    }
    CalcAllDraw();
}

// ---- the preview document of the object data editor's layer grid ----

namespace {

class TGraphicLayerPreview final : public TLayerPreviewGraphic {
public:
    TGraphicLayerPreview() : FGraphic(CreateRoot<TQClass_Graphic>()) { FGraphic->SetIsLayout(true); }
    void LayerPreview_Prepare() override { FGraphic->LayerPreview_Prepare(); }
    void LayerPreview_Init(TQClass_QuarvoObject* AObject, const QString& ADrawTableDescriptor, int ALanguage) override {
        FGraphic->LayerPreview_Init(AObject, ADrawTableDescriptor, ALanguage);
    }
    QString LayerPreview_GetMacro(int ALanguage) override { return FGraphic->LayerPreview_GetMacro(ALanguage); }
    void SetPageHeight(int AHeight) override {
        if (AHeight != FGraphic->GetPageSizeY()) FGraphic->SetNewPage(FGraphic->GetPageSizeX(), AHeight);
    }
    void LayerPreview_Change(TQClass_QuarvoObject* AObject, const QString& ADataTableDescriptor,
                             const QString& ADrawTableDescriptor, TQ_Quarvo* ALayerCollection, int ARecordIndex,
                             int ALanguage, const QString&) override {
        FGraphic->LayerPreview_Change(AObject, ADataTableDescriptor, ADrawTableDescriptor, ALayerCollection,
                                      ARecordIndex, ALanguage);
    }
    QImage CreateBitmap(int AMaxSize) override { return FGraphic->CreateBitmap(AMaxSize); }

private:
    std::unique_ptr<TQClass_Graphic> FGraphic;
};

} // namespace

std::unique_ptr<TLayerPreviewGraphic> CreateGraphicLayerPreview() {
    return std::make_unique<TGraphicLayerPreview>();
}

} // namespace quarvo
