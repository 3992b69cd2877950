// The document's operations on its cross-sections together: whether a construction runs, finishing it, importing
// layer boundaries into polylines, and the print frame that an automation request places over a stretch of the
// cross-section. The sections themselves answer through IQuarvoSection.
#include "document/TQClass_Graphic.h"

#include "config/QuarvoIniFiles.h"
#include "core/TQ_ClassRegistry.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "document/TQ_GraphicElementar.h"
#include "primitives/TQClass_Line.h"
#include "primitives/TQClass_SignOutLine.h"

#include <QLocale>

namespace quarvo {

namespace {

// The class to build is found by this number in the registry. SECTION_LoadLayers returns 0 when no
// class is registered under it.
constexpr quint16 PolyLineClassNumber = 115;
// Names both the layer and the rectangle, and with " Top" and " Bottom" added also the two
// limiting lines. COM_OpenGraphicFile finds the frame again by this name, so a change would leave
// frames in existing documents unrecognised.
const QString PrintFrameName = QStringLiteral("system print frame");

// The C locale reads "12.5" alike under each user setting. A missing or unreadable number gives 0,
// which the caller cannot tell from a real 0.
double ReadReal(const TCustomIniFile& AParams, const QString& AIdent) {
    bool ok = false;
    const double value = QLocale::c().toDouble(AParams.ReadString(QStringLiteral("Method"), AIdent, QString()), &ok);
    return ok ? value : 0;
}

} // namespace

IQuarvoSection* TQClass_Graphic::SECTION_Master() const {
    return dynamic_cast<IQuarvoSection*>(GetObject(8));
}

// Items that are no section are left out, so positions in the result need not match those in the
// list. The pointers are borrowed from the document's list.
std::vector<IQuarvoSection*> TQClass_Graphic::SECTION_SubSections() const {
    std::vector<IQuarvoSection*> sections;
    if (const auto* list = GetObjectAs<TQ_Quarvo>(13))
        for (int i = 0; i < list->Count(); ++i)
            if (auto* section = dynamic_cast<IQuarvoSection*>(list->At(i))) sections.push_back(section);
    return sections;
}

bool TQClass_Graphic::SECTION_Running() const {
    if (IQuarvoSection* master = SECTION_Master(); master && master->SECTION_WorkStarted()) return true;
    for (IQuarvoSection* section : SECTION_SubSections())
        if (section->SECTION_WorkStarted()) return true;
    return false;
}

bool TQClass_Graphic::SECTION_MustShowFinishDialog() const {
    if (IQuarvoSection* master = SECTION_Master(); master && master->MustShowFinishSectionDialog()) return true;
    for (IQuarvoSection* section : SECTION_SubSections())
        if (section->MustShowFinishSectionDialog()) return true;
    return false;
}

// The master goes first, and a section that has nothing to finish is passed over. The first
// refusal ends the method: when the second of three refuses, the first stays finished and the
// third is not asked.
bool TQClass_Graphic::SECTION_Finish(const TSectionFinishDialog& ASectionFinishDialog) {
    std::vector<IQuarvoSection*> sections;
    if (IQuarvoSection* master = SECTION_Master()) sections.push_back(master);
    for (IQuarvoSection* section : SECTION_SubSections()) sections.push_back(section);
    for (IQuarvoSection* section : sections)
        if (section->MustShowFinishSectionDialog() && !section->FinishSection(ASectionFinishDialog)) return false;
    return true;
}

int TQClass_Graphic::SECTION_LoadLayers(const QString& LayerData, TQClass_SectionLayerInfos* SectionLayerInfos) {
    IQuarvoSection* master = SECTION_Master();
    TQClass_GraphicObjects* elements = GraphicObjects();
    if (!master || !elements || !master->HasSectionPoints() || !GetQuarvoClass(PolyLineClassNumber)) return 0;
    TExtMemIniFile data;
    data.SetStringsFromString(LayerData);
    TStringList sections;
    data.ReadSections(sections);
    int count = 0;
    // the polylines already built stay in the list when a later section raises
    const auto renumber = qScopeGuard([elements] { elements->SetSortIDsByOrder(); });
    for (int i = 0; i < sections.Count(); ++i) {
        const QString name = sections[i];
        if (!name.startsWith(QLatin1String("LAYER_"))) continue;
        TStringList lines;
        data.ReadSectionValues(name, lines);
        // A section with a single value line or none builds no polyline.
        if (lines.Count() <= 1) continue;
        auto polyline = std::unique_ptr<TQ_Quarvo>(CreateRuntimeClass(GetQuarvoClass(PolyLineClassNumber)));
        auto* element = dynamic_cast<TQClass_GraphicElementar*>(polyline.get());
        if (!element) continue;
        if (TQClass_GraphicBasic* basic = element->GetBasic()) basic->SetLayer(LAYER_ActLayer());
        element->AddStyle(TQClass_GraphicBasic::StyleFixed);
        // On failure the polyline still belongs to the unique_ptr and is freed here, so it neither
        // enters the document nor counts.
        if (!master->LoadTin(lines, *element)) continue;
        // Comes after LoadTin, as the extent depends on the loaded points.
        element->SetExtention();
        element->ParentQuarvo = elements;
        // The list owns the polyline from here on, and element stays usable as a plain pointer to
        // it.
        elements->Insert(std::move(polyline));
        ++count;
        // The index also counts sections that are skipped: with HEAD, LAYER_A and LAYER_B, LAYER_A
        // takes entry 1, not 0.
        if (!SectionLayerInfos) continue;
        // one entry per section of the text, by its position among all sections
        auto* info = dynamic_cast<TQClass_SectionLayerInfo*>(SectionLayerInfos->At(i));
        if (!info) continue;
        element->GetBasic()->SetElementName(info->SectionLayername());
        if (TQClass_SignOutLine* signOutLine = element->GetSignOutLine(); signOutLine && info->SignOutLine())
            signOutLine->AssignClass(info->SignOutLine());
    }
    return count;
}

// Answers the ZoomCrossSection method, its name compared without regard to case; another name
// gives null and changes nothing. The returned frame belongs to the document.
TQClass_GraphicElementar* TQClass_Graphic::COM_OpenGraphicFile(const TExtMemIniFile& Params) {
    const QString method = QStringLiteral("Method");
    if (Params.ReadString(method, QStringLiteral("Name"), QString())
            .compare(QLatin1String("ZoomCrossSection"), Qt::CaseInsensitive) != 0)
        return nullptr;
    TQClass_GraphicObjects* elements = GraphicObjects();
    TQClass_GraphicLayers* layers = GraphicLayers();
    if (!elements || !layers) return nullptr;
    layers->LayerNeeded(PrintFrameName, true, true);
    IQuarvoSection* master = SECTION_Master();
    int left = 0;
    // When the point cannot be placed on the paper, the frame starts at the left edge of the page;
    // the right side below falls back to the page width. The value is set again because the failed
    // call may have written to it.
    if (!master ||
        !master->CalculatePaperX(ReadReal(Params, QStringLiteral("X1")), ReadReal(Params, QStringLiteral("Y1")), left))
        left = 0;
    int right = 0;
    if (!master ||
        !master->CalculatePaperX(ReadReal(Params, QStringLiteral("X2")), ReadReal(Params, QStringLiteral("Y2")), right))
        right = GetPageSizeX();
    PrintFrameResolution = Params.ReadInteger(method, QStringLiteral("Resolution"), 1000);
    const TQClass_GraphicElementar* topLine =
        elements->FindByName(TQL_OType::QLOT_DrawLine, PrintFrameName + QStringLiteral(" Top"));
    const TQClass_GraphicElementar* bottomLine =
        elements->FindByName(TQL_OType::QLOT_DrawLine, PrintFrameName + QStringLiteral(" Bottom"));
    const int top = topLine ? topLine->GetBasic()->YPos() : 0;
    // With lines at 200 and 1700 the frame starts at 200 and is 1500 high. Without them it covers
    // the page from top to bottom.
    const int height = (bottomLine ? bottomLine->GetBasic()->YPos() : GetPageSizeY()) - top;
    TQClass_GraphicElementar* frame = elements->FindByName(TQL_OType::QLOT_DrawRectangle, PrintFrameName);
    // A repeated request moves the frame that is there and keeps its look, so no second one is
    // added. In both branches the last two values are width and height, not the right and bottom
    // edges.
    if (frame) {
        frame->SetElementRectangle(TRect{left, top, right - left, height});
    } else {
        frame = OBJECTS_AddRectangle(elements, left, top, right - left, height, LAYER_ActLayer(), nullptr);
        if (!frame) return nullptr;
        frame->RemoveStyle(TQClass_GraphicBasic::StyleFixed);
        if (TQClass_SignOutLine* signOutLine = frame->GetSignOutLine()) {
            signOutLine->OutLine()->SetColor(255);
            signOutLine->OutLine()->SetWidthHMM(100);
        }
        // The name is what lets the next request find this rectangle.
        frame->GetBasic()->SetElementName(PrintFrameName);
    }
    // Flag and pointer are set before the change is announced, so that Q4_SelectionChangedToOne
    // finds the new selection in place.
    frame->SetSelectionFlag(true);
    Q4_SelectedElement = frame;
    Q4_SelectionChangedToOne();
    return frame;
}

} // namespace quarvo
