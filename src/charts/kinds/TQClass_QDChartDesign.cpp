/*
 * Stores the areas, texts and symbols a user adds to a chart, and evaluates in which area each
 * plotted point lies. Both calculations follow the same path: PrepareRegions1000 builds the
 * regions and picks a fallback area, AreaOfPoint looks up each point, and a scope guard frees the
 * regions at the end. CalculateLegend turns the area found into the colour of a series picture,
 * while CalculateDataSequence turns it into a formula result in a new record. Both take the point
 * from fields 0 and 1 of a picture record and its key from field 3.
 */
#include "charts/kinds/TQClass_QDChartDesign.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "definitions/TQClass_Font.h"
#include "definitions/TQClass_GraphicSign.h"
#include "document/TQ_Interfaces.h"
#include "elements/TQClass_QReportCells.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "primitives/TQClass_GraphicSymbol.h"
#include "primitives/TQClass_PolyPoints.h"
#include "primitives/TQClass_SignOutLine.h"
#include "queries/layerqueries/SV_GraphicPics.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/TQAction.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "tables/TQuarvo_FormelTree.h"

#include <QCoreApplication>
#include <QPoint>
#include <QScopeGuard>

#include <map>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_UserPolyLines)
QUARVO_CLASS_IMPL(TQClass_UserText)
QUARVO_CLASS_IMPL(TQClass_UserTexts)
QUARVO_CLASS_IMPL(TQClass_UserSymbol)
QUARVO_CLASS_IMPL(TQClass_UserSymbols)
QUARVO_CLASS_IMPL(TQClass_QDChartDesign)

namespace {

// Shared by the three collections. Each calls its inherited method first, so that the values set
// here are the ones that stand.
void DesignCollectionInfo(TCollectionOptions& CollectionOptions, TQ_QuarvoClass AItemClass) {
    CollectionOptions.CollectionClass = AItemClass;
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(1);
    CollectionOptions.PropsMsg = 201;
    CollectionOptions.HintRes = 3256;
    CollectionOptions.MinItemCount = 0;
}

// An area without outline or sign yields colour 0, which the callers use like any other colour.
TColor AreaColor(const TQClass_UserPolyLine& AArea) {
    const TQClass_SignOutLine* outline = AArea.SignOutLine();
    const TQClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    return sign ? sign->GetMasterColor() : 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Areas

void TQClass_UserPolyLines::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UserPolyLine::Class());
}

QString TQClass_UserPolyLines::GetUserClassName() const {
    return GetText(3457);
}

void TQClass_UserPolyLines::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    DesignCollectionInfo(CollectionOptions, TQClass_UserPolyLine::Class());
}

TQClass_UserPolyLine* TQClass_UserPolyLines::Area(int Index) const {
    return Index >= 0 && Index < Count() ? dynamic_cast<TQClass_UserPolyLine*>(CollectionItemClass(Index)) : nullptr;
}

void TQClass_UserPolyLines::PrepareRegions1000() {
    // Reset on each run, so that a fallback found earlier is not used after the areas have
    // changed.
    NullPoly = nullptr;
    for (int i = 0; i < Count(); ++i) {
        TQClass_UserPolyLine* area = Area(i);
        TQClass_PolyPoints* points = area ? area->PolyPoints() : nullptr;
        if (!points) continue;
        points->CreatePolyRegion1000();
        // The first area whose point list is empty becomes the fallback for points that lie in no
        // region; further empty areas are ignored. An area without a point list object was skipped
        // above and cannot take this role.
        if (!NullPoly && points->Count() == 0) NullPoly = area;
    }
}

void TQClass_UserPolyLines::DeleteRegions1000() {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_UserPolyLine* area = Area(i); area && area->PolyPoints()) area->PolyPoints()->FreePolyRegion1000();
}

// Gives meaningful results only between PrepareRegions1000 and DeleteRegions1000, because it reads
// the regions and the fallback prepared there.
TQClass_UserPolyLine* TQClass_UserPolyLines::AreaOfPoint(double AX, double AY) const {
    // Regions work in whole numbers, so coordinates are taken in thousandths: (0.5, 0.25) becomes
    // (500, 250), and 0.1234 becomes 123. The factor must match the scale of the regions.
    const QPoint point(int(DelphiRound(AX * 1000)), int(DelphiRound(AY * 1000)));
    // The first hit in list order wins, so where areas overlap the earlier one decides.
    for (int i = 0; i < Count(); ++i) {
        TQClass_UserPolyLine* area = Area(i);
        const TQClass_PolyPoints* points = area ? area->PolyPoints() : nullptr;
        if (points && points->PolyRegion1000.contains(point)) return area;
    }
    // Null when no area has an empty point list; callers must test for it.
    return NullPoly;
}

// ---------------------------------------------------------------------------------------------------------------
// Texts

void TQClass_UserText::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetName(QString());
    if (InitProperty<TQ_PropertyReal>(2)) SetRXPos(0);
    if (InitProperty<TQ_PropertyReal>(3)) SetRYPos(0);
    // Written directly and not with SetText, because the translations that SetText works with are
    // created only further down, as child 8.
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QString());
    InitQuarvoClass(TQClass_Font::Class(), 5, 1);
    if (InitProperty<TQ_PropertyByte>(6)) SetAbsoluteCoords(false);
    if (InitProperty<TQ_PropertyByte>(7)) SetClipText(false);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 8, 2);
}

void TQClass_UserText::AfterInitProperties() {
    inherited::AfterInitProperties();
    // Needs both the plain text and the translations object, so it has to wait until
    // InitProperties is done.
    SeedTranslatedPropertyText(*this, 4, Text_LocalizeStrings());
}

void TQClass_UserText::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1682);
    if (TQ_Quarvo* TextFont = Font()) TextFont->SetHelpClassID(4143);
}

void TQClass_UserText::BeforeTQStore() {
    inherited::BeforeTQStore();
    // Texts whose name contains this mark, in any letter case and at any position, are stored
    // without their content.
    if (!Name().contains(QLatin1String("%LEG:"), Qt::CaseInsensitive)) return;
    IQuarvoGraphic* graphic = nullptr;
    // Storing for a back step keeps the content. The graphic is asked only if a parent supports
    // the interface, so the pointer is not used while null; without such a parent the content is
    // cleared.
    if (ParentSupports(graphic) && graphic->InBackStepStore()) return;
    // This empties the live object, not just the stored copy. The translations must go as well, or
    // the content would be stored through them.
    SetPVString(4, QString());
    if (TQClass_LocalizeStrings* strings = Text_LocalizeStrings()) strings->FreeAll();
}

QString TQClass_UserText::GetUserClassName() const {
    return Name().isEmpty() ? GetText(1118) : Name();
}

QString TQClass_UserText::Text() const {
    return TranslatedPropertyText(*this, 4, Text_LocalizeStrings());
}

void TQClass_UserText::SetText(const QString& Value) {
    SetTranslatedPropertyText(*this, 4, Text_LocalizeStrings(), Value);
}

TQClass_Font* TQClass_UserText::Font() const {
    return GetObjectAs<TQClass_Font>(5);
}

TQClass_LocalizeStrings* TQClass_UserText::Text_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(8);
}

void TQClass_UserTexts::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UserText::Class());
}

QString TQClass_UserTexts::GetUserClassName() const {
    return GetText(3463);
}

void TQClass_UserTexts::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    DesignCollectionInfo(CollectionOptions, TQClass_UserText::Class());
}

// ---------------------------------------------------------------------------------------------------------------
// Symbols

void TQClass_UserSymbol::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetName(QString());
    // Each of the four values is tested on its own, so one that is already stored keeps its value
    // while a missing one starts at 0.5.
    for (int ident = 2; ident <= 5; ++ident)
        if (InitProperty<TQ_PropertyReal>(ident)) SetPVReal(ident, 0.5);
    InitQuarvoClass(TQClass_GraphicSymbol::Class(), 6);
    if (InitProperty<TQ_PropertyByte>(7)) SetPVBoolean(7, false);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, false);
}

void TQClass_UserSymbol::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(5782);
    if (TQClass_GraphicSymbol* Definition = Symbol()) {
        Definition->SetHelpClassID(5784);
        if (TQ_Quarvo* FillAndOutline = Definition->SignOutLine()) FillAndOutline->SetHelpClassID(5786);
    }
}

QString TQClass_UserSymbol::GetUserClassName() const {
    return Name().isEmpty() ? GetText(1061) : Name();
}

void TQClass_UserSymbol::TreeViewUI_CreateChildNodes() {
    TQClass_GraphicSymbol* symbol = Symbol();
    if (!symbol) return;
    TreeViewUI_AddChildClass(symbol);
}

TQClass_GraphicSymbol* TQClass_UserSymbol::Symbol() const {
    return GetObjectAs<TQClass_GraphicSymbol>(6);
}

void TQClass_UserSymbols::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_UserSymbol::Class());
}

QString TQClass_UserSymbols::GetUserClassName() const {
    return GetText(2557);
}

void TQClass_UserSymbols::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    DesignCollectionInfo(CollectionOptions, TQClass_UserSymbol::Class());
}

// ---------------------------------------------------------------------------------------------------------------
// Design

void TQClass_QDChartDesign::InitProperties() {
    inherited::InitProperties();
    // A new design draws all three kinds of content; the switches are independent of whether the
    // collections hold anything.
    if (InitProperty<TQ_PropertyByte>(1)) SetDrawPolys(true);
    InitQuarvoClass(TQClass_UserPolyLines::Class(), 2, 1);
    if (InitProperty<TQ_PropertyByte>(3)) SetDrawTexts(true);
    InitQuarvoClass(TQClass_UserTexts::Class(), 4, 2);
    if (InitProperty<TQ_PropertyByte>(5)) SetDrawSymbols(true);
    InitQuarvoClass(TQClass_UserSymbols::Class(), 6, 3);
}

void TQClass_QDChartDesign::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1673);
    // Tolerates a missing part, so one absent collection does not stop the others from getting
    // their help numbers.
    const auto Help = [](TQ_Quarvo* APart, int AID) {
        if (APart) APart->SetHelpClassID(AID);
    };
    Help(UserPolyLines(), 1678);
    Help(UserTexts(), 1679);
    Help(UserSymbols(), 5780);
}

QString TQClass_QDChartDesign::GetUserClassName() const {
    return GetText(3456);
}

TQClass_UserPolyLines* TQClass_QDChartDesign::UserPolyLines() const {
    return GetObjectAs<TQClass_UserPolyLines>(2);
}

TQClass_UserTexts* TQClass_QDChartDesign::UserTexts() const {
    return GetObjectAs<TQClass_UserTexts>(4);
}

TQClass_UserSymbols* TQClass_QDChartDesign::UserSymbols() const {
    return GetObjectAs<TQClass_UserSymbols>(6);
}

void TQClass_QDChartDesign::CalculateLegend(const TQClass_Table& ASeriesPictures, TSVO_DataSeqPics& ADataSeqPictures) {
    TQClass_UserPolyLines* areas = UserPolyLines();
    // Without areas the series pictures keep the colours they have.
    if (!areas || areas->Count() == 0) return;
    areas->PrepareRegions1000();
    // Also frees the regions when a duplicate key raises below or the loop is cancelled.
    const auto freeRegions = qScopeGuard([areas] { areas->DeleteRegions1000(); });
    std::map<double, const TQClass_Record*> byKey;
    for (int i = 0; i < ASeriesPictures.RecordCount(); ++i) {
        const TQClass_Record* record = ASeriesPictures.GetRecord(i);
        // Keys must be unique, since each one stands for a single point. With the keys 10, 20, 10
        // the third record raises, before any picture has been recoloured.
        if (!byKey.emplace(record->GetValueReal(3), record).second) throw DuplicatesNotAllowedError();
    }
    for (int i = 0; i < ADataSeqPictures.Count(); ++i) {
        // The loop holds the series: only events that cannot close the layout run here.
        QCoreApplication::processEvents(SynchronousWaitFlags());
        // Cancelling keeps the colours already assigned and leaves the remaining pictures as they
        // were.
        if (ProgressCancelled) break;
        TSVO_DataSeqPic* picture = ADataSeqPictures.At(i);
        // The key is compared as an exact double, without tolerance, so both sides must hold the
        // identical value.
        const auto found = byKey.find(picture->LG);
        if (found == byKey.end()) continue;
        // A point in no area, with no fallback either, leaves the picture's colour alone.
        if (const TQClass_UserPolyLine* area =
                areas->AreaOfPoint(found->second->GetValueReal(0), found->second->GetValueReal(1)))
            picture->PicColor = qint32(AreaColor(*area));
    }
}

void TQClass_QDChartDesign::CalculateDataSequence(const TQClass_Table& ASeriesPictures, TQClass_Table& ADataTable) {
    TQClass_UserPolyLines* areas = UserPolyLines();
    if (areas) areas->PrepareRegions1000();
    // Missing areas do not end this method, unlike CalculateLegend: the table still gets its rows,
    // so the guard has to test the pointer.
    const auto freeRegions = qScopeGuard([areas] {
        if (areas) areas->DeleteRegions1000();
    });
    const TReplaceFlags replace{TReplaceFlag::rfReplaceAll, TReplaceFlag::rfIgnoreCase};
    for (int i = 0; i < ASeriesPictures.RecordCount(); ++i) {
        const TQClass_Record* picture = ASeriesPictures.GetRecord(i);
        TQClass_Record* record = ADataTable.AppendRecord();
        // The key is set before any of the skips below, so each picture has a row in the result.
        // Without an area or a usable formula the row carries the key alone.
        record->SetValue(3, picture->GetValue(3));
        const TQClass_UserPolyLine* area =
            areas ? areas->AreaOfPoint(picture->GetValueReal(0), picture->GetValueReal(1)) : nullptr;
        if (!area) continue;
        const QString formula = area->Formula();
        const qsizetype equals = formula.indexOf(QLatin1Char('='));
        // Only the part after the first equals sign is calculated: "T = 2*$XVALUE$" gives
        // "2*$XVALUE$". A formula without an equals sign gives an empty expression and is skipped.
        QString expression = equals < 0 ? QString() : Trim(formula.mid(equals + 1));
        if (expression.isEmpty()) continue;
        // The values are inserted as text from fields 4 and 5, not from fields 0 and 1 that
        // located the area. With "3" in field 4, "2*$xvalue$" becomes "2*3" and yields 6.
        expression = StringReplace(expression, QStringLiteral("$XVALUE$"), picture->GetValue(4), replace);
        expression = StringReplace(expression, QStringLiteral("$YVALUE$"), picture->GetValue(5), replace);
        // The colour goes in as a decimal number, so 0x0000FF appears as 255.
        expression =
            StringReplace(expression, QStringLiteral("$RGBCOLOR$"), QString::number(AreaColor(*area)), replace);
        double value = 0;
        // A failed calculation leaves field 4 unset, so it cannot be mistaken for a result of 0.
        if (TryCalculateFormula(expression, value)) record->SetValueReal(4, value, area->Decimals());
    }
    const TQClass_FieldDefs* defs = ADataTable.TableStructure()->GetFieldDefs();
    const TQClass_FieldDef* keyField = defs ? defs->FieldDef(3) : nullptr;
    // Rows were appended in picture order, so one sort at the end brings them into key order. The
    // field type comes from the table's own definition, with N as the substitute if field 3 has
    // none.
    ADataTable.SortBySingleField(3, keyField ? keyField->Field_TypeC() : QLatin1Char('N'));
}

} // namespace quarvo
