#include "document/TQ_LayoutRuntimeObjects.h"

#include "base/NumericHelpers.h"
#include "base/QuarvoStringLists.h"
#include "base/QuarvoTexts.h"
#include "config/QuarvoIniFiles.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQ_Quarvo.h"
#include "core/TQuarvoStream.h"
#include "database/object/TADCPrepareData.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQClass_GraphicPage.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_SignOutLine.h"
#include "primitives/TQL_EditorOptions.h"

#include <QDir>
#include <QFileInfo>

namespace quarvo {

// ---- undo ----

TQLO_BackStep::TQLO_BackStep() : TheStream(std::make_unique<TQuarvoStream>()) {}

TQLO_BackStep::~TQLO_BackStep() = default;

void TQLO_BackStep::StoreDocument(TQ_Quarvo& ADocument) {
    TheStream->open(QIODevice::ReadWrite | QIODevice::Truncate);
    ADocument.SaveQuarvoClassToStream(*TheStream);
}

qint64 TQLO_BackSteps::Memory(bool WithLast) const {
    const int counted = WithLast ? Count() : Count() - 1;
    qint64 bytes = 0;
    for (int i = 0; i < counted; ++i)
        if (const TQLO_BackStep* step = Step(i)) bytes += step->TheStream->size();
    return bytes;
}

void TQLO_BackSteps::Freeze(bool WithLast) {
    const int limit = WithLast ? UndoStepCount : UndoStepCount + 1;
    while (Count() > 0 && Count() >= limit) {
        TheSteps.AtFree(0);
        --ActStep;
    }
    while (Count() > 0 && Memory(true) > UndoStepMemory) {
        TheSteps.AtFree(0);
        --ActStep;
    }
    if (ActStep < 1) ActStep = 1;
}

void TQLO_BackSteps::StoreStep(TQ_Quarvo& ADocument, const QString& AStepName) {
    // the document is written first: a failure leaves the steps as they were
    auto step = std::make_unique<TQLO_BackStep>();
    step->StepName = AStepName;
    step->StoreDocument(ADocument);
    if (ActStep >= 0 && ActStep < Count()) TheSteps.Truncate(ActStep);
    Freeze(true);
    TheSteps.Add(std::move(step));
    ActStep = Count();
}

QString BackStepName(const QString& AName, quint16 AText) {
    return AName + QLatin1Char(' ') + GetText(AText);
}

QString UndoMenuText(const QString& AStepName) {
    return UndoMenuText(AStepName, GetText(1667));
}

QString UndoMenuText(const QString& AStepName, QString ACaption) {
    const qsizetype tab = ACaption.indexOf(QLatin1Char('\t'));
    if (tab >= 0) ACaption.insert(tab, QStringLiteral(": ") + AStepName);
    return ACaption;
}

// ---- page ranges ----

void TFlexPages::Clear() {
    PagePictures.FreeAll();
    PageDepths.FreeAll();
    PageCount = 1;
}

void TFlexPages::AddPictRange(qint32 ABeginPic, qint32 AEndPic) {
    auto range = std::make_unique<TPagePictRange>();
    range->BeginPic = ABeginPic;
    range->EndPic = AEndPic;
    PagePictures.Add(std::move(range));
}

void TFlexPages::AddDepthRange(double ABeginDepth, double AEndDepth) {
    auto range = std::make_unique<TPageDepthRange>();
    range->BeginDepth = ABeginDepth;
    range->EndDepth = AEndDepth;
    PageDepths.Add(std::move(range));
}

const TPagePictRange* TFlexPages::PictRange(qint32 OnPage) const {
    if (OnPage < 1 || OnPage > PagePictures.Count()) return nullptr;
    return static_cast<const TPagePictRange*>(PagePictures.At(OnPage - 1));
}

const TPageDepthRange* TFlexPages::DepthRange(qint32 OnPage) const {
    if (OnPage < 1 || OnPage > PageDepths.Count()) return nullptr;
    return static_cast<const TPageDepthRange*>(PageDepths.At(OnPage - 1));
}

qint32 TFlexPages::BeginPic(qint32 OnPage) const {
    const TPagePictRange* range = PictRange(OnPage);
    return range ? range->BeginPic : 0;
}

qint32 TFlexPages::EndPic(qint32 OnPage) const {
    const TPagePictRange* range = PictRange(OnPage);
    return range ? range->EndPic : 0;
}

double TFlexPages::BeginDepth(qint32 OnPage) const {
    const TPageDepthRange* range = DepthRange(OnPage);
    return range ? range->BeginDepth : 0.0;
}

double TFlexPages::EndDepth(qint32 OnPage) const {
    const TPageDepthRange* range = DepthRange(OnPage);
    return range ? range->EndDepth : 0.0;
}

// ---- the section tool ----

TQO_SectionToolItem* TQO_SectionToolItems::Insert(std::unique_ptr<TQO_SectionToolItem> AItem) {
    TQO_SectionToolItem* item = AItem.get();
    int index = Count();
    while (index > 0 && Item(index - 1)->RightInfo.RightRect.Left > item->RightInfo.RightRect.Left) --index;
    FItems.AtInsert(index, std::move(AItem));
    return item;
}

void TQO_SectionTool::Reset() {
    SectionToolItems.FreeAll();
    ToolStarted = false;
}

void TQO_SectionTool::FillPolyPoints(const TQClass_GraphicPage& GraphicPage, std::vector<TQO_PolyPoint>& PolyPoints) const {
    int mode = SectionToolConnectionBorder;
    if (mode < 1 || mode > 4) mode = 4;
    const auto add = [&](qint32 x, qint32 y) { PolyPoints.push_back({x, y, GraphicPage.GetWX(x), GraphicPage.GetWY(y)}); };
    const int n = SectionToolItems.Count();
    for (int i = 0; i < n; ++i) {
        const TRect& r = SectionToolItems.Item(i)->RightInfo.RightRect;
        const qint32 m = r.Left + (r.Right - r.Left) / 2;
        if (i == 0) {
            switch (mode) {
            case 1: add(r.Right, r.Top); break;
            case 2: add(m, r.Top); break;
            case 3: add(r.Left, r.Top); break;
            default: add(r.Left, r.Top), add(r.Right, r.Top); break;
            }
        } else if (i == n - 1) {
            switch (mode) {
            case 1: add(r.Left, r.Top), add(r.Left, r.Bottom); break;
            case 2: add(m, r.Top), add(m, r.Bottom); break;
            case 3: add(r.Right, r.Top), add(r.Right, r.Bottom); break;
            default: add(r.Left, r.Top), add(r.Right, r.Top), add(r.Right, r.Bottom), add(r.Left, r.Bottom); break;
            }
        } else if (mode == 2 || mode == 3) {
            add(m, r.Top);
        } else {
            add(r.Left, r.Top), add(r.Right, r.Top);
        }
    }
    for (int i = n - 2; i >= 0; --i) {
        const TRect& r = SectionToolItems.Item(i)->RightInfo.RightRect;
        const qint32 m = r.Left + (r.Right - r.Left) / 2;
        if (i > 0) {
            if (mode == 2 || mode == 3)
                add(m, r.Bottom);
            else
                add(r.Right, r.Bottom), add(r.Left, r.Bottom);
            continue;
        }
        switch (mode) {
        case 1: add(r.Right, r.Bottom), add(r.Right, r.Top); break;
        case 2: add(m, r.Bottom), add(m, r.Top); break;
        case 3: add(r.Left, r.Bottom), add(r.Left, r.Top); break;
        default: add(r.Right, r.Bottom), add(r.Left, r.Bottom), add(r.Left, r.Top); break;
        }
    }
}

bool TQO_SectionTool::CheckAutoConnect2() const {
    return SectionToolAutoConnect2 && SectionToolItems.Count() == 2;
}

TDrawSign TQO_SectionToolItem::LayerDrawSign() const {
    TDrawSign draw = LayerSign.CreateMainSign(0);
    LayerSign.AddSubSign(draw);
    return draw;
}

bool TQO_SectionTool::PrepareConnection(TQClass_SignOutLine* ResSign) {
    AutoFillOK = false;
    const int n = SectionToolItems.Count();
    TQClass_GraphicSign* sign = ResSign ? ResSign->Sign() : nullptr;
    if (n < 2 || !sign || !sign->SignDefs()) return false;
    try {
        const TQO_SectionToolItem& first = *SectionToolItems.Item(0);
        const TQO_SectionToolItem& last = *SectionToolItems.Item(n - 1);
        const TDrawSign left = first.LayerDrawSign();
        const TDrawSign right = last.LayerDrawSign();
        TQClass_MergedSign* defs = sign->SignDefs();
        defs->SetSignType(TQLBT_FillType::FTQL_Vector);
        defs->SetSignTab(first.SignTab);
        sign->BuildFromDrawSign(left);
        if (SameText(first.SignTab, last.SignTab)) {
            if (left.EqualWith(right)) {
                AutoFillOK = SectionToolAutoFillSign;
            } else if (left.MainSignC == 1 && right.MainSignC == 1) {
                // a mixed fill of the two main signs
                const TSignQ parts[] = {left.MainSign[0], right.MainSign[0]};
                for (int i = 1; i <= 4; ++i) {
                    TQClass_SingleSign* main = defs->MainSign(i);
                    if (!main) continue;
                    main->SetIndex(i <= 2 ? quint16(parts[i - 1].Index) : 0);
                    if (i <= 2) main->SetIntensity(3);
                }
            }
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// ---- link jumps ----

void TQO_LinkJumpHistory::AddJump(const TQO_LinkJumpItem& AJump) {
    while (Count() > 0 && ActJump < Count() - 1) FItems.AtFree(Count() - 1);
    auto item = std::make_unique<TQO_LinkJumpItem>();
    item->LinkType = AJump.LinkType;
    item->URL = AJump.URL;
    for (int i = 0; i < AJump.RequestParams.Count(); ++i) item->RequestParams.Add(AJump.RequestParams[i]);
    item->Hint = AJump.Hint;
    FItems.Add(std::move(item));
    ActJump = Count() - 1;
}

bool TQO_LinkJumpHistory::CanGoPrev(QString& Hint) const {
    const bool can = ActJump > 0 && ActJump < Count();
    Hint = can ? Item(ActJump - 1)->Hint : QString();
    return can;
}

bool TQO_LinkJumpHistory::CanGoNext(QString& Hint) const {
    const bool can = ActJump >= 0 && ActJump < Count() - 1;
    Hint = can ? Item(ActJump + 1)->Hint : QString();
    return can;
}

TQO_LinkJumpItem* TQO_LinkJumpHistory::GoPrev() {
    QString hint;
    if (!CanGoPrev(hint)) return nullptr;
    return Item(--ActJump);
}

TQO_LinkJumpItem* TQO_LinkJumpHistory::GoNext() {
    QString hint;
    if (!CanGoNext(hint)) return nullptr;
    return Item(++ActJump);
}

void TQO_LinkJumpHistory::Clear() {
    FItems.FreeAll();
    ActJump = -1;
}

// ---- portal requests ----

void TQO_PortalData::InitFromParams(const TExtMemIniFile& Params) {
    DataBase = Params.ReadString(QStringLiteral("Database"), QStringLiteral("Name"), QString());
    UserName = Params.ReadString(QStringLiteral("Database"), QStringLiteral("Username"), QString());
    Password = Params.ReadString(QStringLiteral("Database"), QStringLiteral("Password"), QString());
    Params.CheckSectionParams(QStringLiteral("Objects"), QStringLiteral("ObjectID"), ObjectIDs);
    TStringList queries;
    Params.CheckSectionParams(QStringLiteral("QueryParams"), QStringLiteral("Query"), queries);
    for (int i = 0; i < queries.Count(); ++i) {
        const QString& value = queries[i];
        TStringList parts;
        const QChar separator = value.contains(QLatin1Char('~')) ? QLatin1Char('~') : QLatin1Char('+');
        if (SplitTextByChar(value, separator, parts, false, true) < 1) continue;
        auto query = std::make_unique<TQO_PortalQuery>();
        query->QueryName = parts[0];
        for (int k = 1; k < parts.Count(); ++k) query->QueryParams.Add(parts[k]);
        PortalQueries.Add(std::move(query));
    }
    Params.CheckSectionParams(QStringLiteral("QLConfigs"), QStringLiteral("QLConfig"), QLConfigs);
    Scale = Params.ReadInteger(QStringLiteral("Params"), QStringLiteral("Scale"), 0);
    DocumentName = Params.ReadString(QStringLiteral("DOCUMENT"), QStringLiteral("Name"), QString());
}

void TQO_PortalData::InitFromRequestString(const QString& Request) {
    TExtMemIniFile ini;
    ini.SetStringsFromString(Request);
    InitFromParams(ini);
}

bool TQO_PortalData::ObjectIsSelectedQOMObject(const QString& Request) {
    InitFromRequestString(Request);
    return ObjectIDs.Count() > 0 && SameText(ObjectIDs[0], QStringLiteral("SelectedQOMObject"));
}

void TQO_PortalData::AssignPortalData(const TQO_PortalData& SourceData) {
    DataBase = SourceData.DataBase;
    UserName = SourceData.UserName;
    Password = SourceData.Password;
    PortalQueries.FreeAll();
    for (int i = 0; i < SourceData.QueryCount(); ++i) {
        const TQO_PortalQuery* source = SourceData.Query(i);
        auto query = std::make_unique<TQO_PortalQuery>();
        query->QueryName = source->QueryName;
        query->QueryParams.AddStrings(source->QueryParams);
        PortalQueries.Add(std::move(query));
    }
    ObjectIDs.AddStrings(SourceData.ObjectIDs);
    QLConfigs.AddStrings(SourceData.QLConfigs);
    Scale = SourceData.Scale;
}

// ---- picture logs and documents ----

TADCPictureLogPage::TADCPictureLogPage() : PageImage(std::make_unique<TSJPGImage>()) {}
TADCPictureLogPage::~TADCPictureLogPage() = default;
TADCPictureLogHeader::TADCPictureLogHeader() : HeaderImage(std::make_unique<TSJPGImage>()) {}
TADCPictureLogHeader::~TADCPictureLogHeader() = default;
TADCPictureLogPages::TADCPictureLogPages() = default;
TADCPictureLogPages::~TADCPictureLogPages() = default;

TADCPictureLogPage* TADCPictureLogPages::FindPage(qint32 Page, double BegPage, double EndPage) const {
    for (int i = 0; i < Count(); ++i) {
        TADCPictureLogPage* page = Item(i);
        if (page->Page == Page && CompareFloatNaN(page->BegPage, BegPage, 0) == 0 &&
            CompareFloatNaN(page->EndPage, EndPage, 0) == 0)
            return page;
    }
    return nullptr;
}

TADCPictureLogPage* TADCPictureLogPages::AddPage(qint32 Page, double BegPage, double EndPage) {
    auto page = std::make_unique<TADCPictureLogPage>();
    page->Page = Page;
    page->BegPage = BegPage;
    page->EndPage = EndPage;
    TADCPictureLogPage* added = page.get();
    FItems.Add(std::move(page));
    return added;
}

void TADCPictureLogPages::Clear() {
    FItems.FreeAll();
    Header.reset();
}

TADCGraphicADCs::TADCGraphicADCs() : ADCList(CreateRuntime(TQClass_DocumentItems::Class(), nullptr)) {}

TADCGraphicADCs::~TADCGraphicADCs() = default;

TQClass_DocumentItems* TADCGraphicADCs::Documents() const {
    return static_cast<TQClass_DocumentItems*>(ADCList.get());
}

void TADCGraphicADCs::Clear() {
    ActProblem.clear();
    LastLoadedFile.clear();
    ADCObjectsPRJID.clear();
    ADCObjectsINVID.clear();
    ActProblemMsgID = 0;
    ADCList->FreeAll();
    ForeignADCIDs.Clear();
    PictureLogPages.FreePages();
}

void TADCGraphicADCs::ClearPictureLogPages() {
    PictureLogPages.Clear();
}

namespace {

const TSJPGImage* PreparedPicture(const TQClass_DocumentItem* AItem) {
    return AItem ? dynamic_cast<const TSJPGImage*>(AItem->ADC_PRDATA.get()) : nullptr;
}

} // namespace

void TADCGraphicADCs::KeepImagesOnly() {
    static const char* const pictureTypes[] = {"JPEG", "JPG", "BMP", "PNG", "TIFF", "ICO", "PCX", "TIF"};
    for (int i = ADCList->Count() - 1; i >= 0; --i) {
        const TQClass_DocumentItem* item = Documents()->Item(i);
        bool picture = false;
        for (const char* type : pictureTypes) picture = picture || (item && item->IsFileType(QLatin1String(type)));
        if (!picture) ADCList->AtFree(i);
    }
}

void TADCGraphicADCs::RemoveEmptyPictures() {
    for (int i = ADCList->Count() - 1; i >= 0; --i) {
        const TSJPGImage* picture = PreparedPicture(Documents()->Item(i));
        if (!picture || picture->Image().width() == 0 || picture->Image().height() == 0) ADCList->AtFree(i);
    }
}

void TADCGraphicADCs::RotateImages() {
    for (int i = 0; i < ADCList->Count(); ++i) {
        TQClass_DocumentItem* item = Documents()->Item(i);
        auto* picture = item ? dynamic_cast<TSJPGImage*>(item->ADC_PRDATA.get()) : nullptr;
        if (picture && item->ADC_PicLogInfo && item->ADC_PicLogInfo->Angle != 0)
            picture->RotateImage(item->ADC_PicLogInfo->Angle, nullptr, false);
    }
}

// ---- functions of the graphics window ----

QString GetDefaultLayoutListName() {
    return UserRegReadString(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("LayoutList"),
                             QStringLiteral("Default"), QString());
}

QString CanonicalGraphicFileName(const QString& AFileName) {
    if (AFileName.isEmpty()) return QString();
    return QDir::cleanPath(QFileInfo(ResolveFileCase(AFileName)).absoluteFilePath());
}

bool IsDefaultLayoutList(const QString& FileName) {
    const QString wanted = CanonicalGraphicFileName(FileName);
    return !wanted.isEmpty() && wanted == CanonicalGraphicFileName(GetDefaultLayoutListName());
}

void AddToGraphicHistory(const QString& FileName) {
    if (!QuarvoConfig) return;
    TStringList& history = QuarvoConfig->GraphicHistoryList;
    const QString wanted = CanonicalGraphicFileName(FileName);
    for (int i = 0; i < history.Count(); ++i) {
        if (CanonicalGraphicFileName(history[i]) != wanted) continue;
        history.Move(i, 0);
        return;
    }
    while (history.Count() > 9) history.Delete(9);
    history.Insert(0, FileName);
}

} // namespace quarvo
