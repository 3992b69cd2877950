/*
 * Keeps the page size in one place, the paper child in centimetres, and derives page units and the
 * older stored fields from it. Reading a page side multiplies the paper's side by 100 and writing
 * divides by 100; properties 1 to 4 are refreshed from the paper just before a store. The paper
 * lists recognise a size by an identifier that ignores orientation, so a sheet lying on its side
 * matches the upright one. A choice list is built by filling in the system sizes first and then
 * merging the graphic's sizes, which are either marked on a match or appended as copies.
 */
#include "document/TQClass_PageParams.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"
#include "core/TTQ_ValidInfo.h"
#include "document/TQuarvoPrinter.h"
#include "platform/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_PaperSize)
QUARVO_CLASS_IMPL(TQClass_PaperSizes)
QUARVO_CLASS_IMPL(TQFrame_QVC_PaperSizes)
QUARVO_CLASS_IMPL(TQFrame_Graphic_PaperSizes)
QUARVO_CLASS_IMPL(TQClass_PageParams)

namespace {

// HasAsParent looks for this number to tell a list below page parameters from one that stands
// elsewhere; the help number and the frame class both depend on it.
constexpr quint16 PageParamsClassNumber = 168;

// Sides in centimetres. Each row of the table is upright, with the width smaller than the height.
struct TSystemPaperSize {
    const char* Name;
    double Width;
    double Height;
};

constexpr TSystemPaperSize SystemPaperSizes[] = {
    {"A0", 84.1, 118.9},     {"A1", 59.4, 84.1},           {"A2", 42, 59.4},
    {"A3", 29.7, 42},        {"A4", 21, 29.7},             {"A5", 14.8, 21},
    {"A6", 10.5, 14.8},      {"A7", 7.4, 10.5},            {"A8", 5.2, 7.4},
    {"A9", 3.7, 5.2},        {"A10", 2.6, 3.7},            {"Extra", 30.48, 47.52},
    {"Tabloid", 27.94, 43.18}, {"Legal", 21.59, 35.56},    {"Legal 13", 21.59, 33.02},
    {"Letter", 21.59, 27.94}, {"Executive", 18.41, 26.67}, {"Statement", 13.97, 21.59},
    {"Commercial #10", 10.48, 24.13}, {"Monarch", 9.84, 19.05}, {"5 x 7 Card", 12.7, 17.78},
    {"4 x 6 Card", 10.16, 15.24},
};

} // namespace

// ---- a paper size ----

void TQClass_PaperSize::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyString>(1)) SetName(GetText(4721));
    if (InitProperty<TQ_PropertyReal>(2)) SetWidth(5);
    if (InitProperty<TQ_PropertyReal>(3)) SetHeight(5);
    if (InitProperty<TQ_PropertyString>(4)) SetPVString(4, QStringLiteral("cm"));
    if (InitProperty<TQ_PropertyByte>(5)) SetIsUserDefined(false);
    InitProperty<TQ_PropertyByte>(6);
    // Runs whether or not the property was just created, unlike the defaults above, so a stored
    // mark is dropped; the methods that merge a graphic's sizes set it again.
    SetIsInGraphic(false);
}

void TQClass_PaperSize::InitRuntime() {
    inherited::InitRuntime();
    IsGraphicOnly = false;
}

void TQClass_PaperSize::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // The flag is no property, so it has to be carried over by hand. A source of another class
    // leaves it as it is.
    if (const auto* source = dynamic_cast<const TQClass_PaperSize*>(Source)) IsGraphicOnly = source->IsGraphicOnly;
}

void TQClass_PaperSize::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(8814);
}

QString TQClass_PaperSize::GetUserClassName() const {
    return Name().isEmpty() ? GetText(1046) : Name();
}

QVariant TQClass_PaperSize::GetSortValue() const {
    return Name().toUpper();
}

bool TQClass_PaperSize::ClassIsValid(TQ_Quarvo*, TTQ_ValidInfo& ValidInfo) {
    // A NaN side is refused as well, because a comparison with NaN is false. A valid size leaves
    // ValidInfo untouched.
    if (Width() > 0 && Height() > 0) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorNumber = 8676;
    ValidInfo.ErrorMessage = GetText(8676);
    return false;
}

QString TQClass_PaperSize::Ident() const {
    // when both sides are equal the smaller one is the height
    const double smaller = Width() < Height() ? Width() : Height();
    // Rounding to thousandths of a centimetre hides tiny differences between floating-point sides:
    // 21.0001 × 1000 gives 21000, the same as 21.
    const double larger = Width() < Height() ? Height() : Width();
    return QString::number(RoundToInt32(smaller * 1000)) + QLatin1Char('+') + QString::number(RoundToInt32(larger * 1000));
}

bool TQClass_PaperSize::SetPageAlign(bool ALandscape) {
    // A square sheet counts as portrait, since IsLandscape needs a width strictly above the
    // height.
    if (ALandscape == IsLandscape()) return false;
    const double width = Width();
    SetWidth(Height());
    SetHeight(width);
    return true;
}

// ---- the paper-size list ----

void TQClass_PaperSizes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_PaperSize::Class());
}

void TQClass_PaperSizes::InitRuntime() {
    inherited::InitRuntime();
    IsQVC = false;
}

QString TQClass_PaperSizes::GetUserClassName() const {
    return GetText(8673);
}

void TQClass_PaperSizes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_PaperSize::Class();
    // Set after the inherited call so that these values win; zero lets a list stay empty.
    CollectionOptions.MinItemCount = 0;
    CollectionOptions.CollectionFrameOption = TCollectionFrameOptions::FromUInt64(8);
}

int TQClass_PaperSizes::GetHelpClassID(TQ_Quarvo*) const {
    return HasAsParent(PageParamsClassNumber) ? 8754 : 8750;
}

TQ_QuarvoClass TQClass_PaperSizes::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    if (!HasAsParent(PageParamsClassNumber)) return inherited::GetFrameClass(ReferenzType);
    // IsQVC is read at the moment of the call, so it must be set before the frame class is asked
    // for.
    return IsQVC ? TQFrame_QVC_PaperSizes::Class() : TQFrame_Graphic_PaperSizes::Class();
}

TQClass_PaperSize* TQClass_PaperSizes::AddPaperSize(const QString& AName, double AWidth, double AHeight) {
    // The new item starts from the defaults of InitProperties, so its unit is "cm" and its flags
    // are off. The list owns it; the returned pointer is for further settings.
    auto* size = AddClassToCollection<TQClass_PaperSize>();
    size->SetName(AName);
    size->SetWidth(AWidth);
    size->SetHeight(AHeight);
    return size;
}

void TQClass_PaperSizes::AddSystemPaperSizes() {
    for (const TSystemPaperSize& size : SystemPaperSizes)
        AddPaperSize(QString::fromLatin1(size.Name), size.Width, size.Height);
}

int TQClass_PaperSizes::GetIndexByIdent(const QString& AIdent) const {
    // Two sides of 1 cm give "1000+1000", which is 9 characters; the smallest built-in size, A10,
    // gives "2600+3700". Shorter text is turned away without a search.
    if (AIdent.size() < 9) return -1;
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_PaperSize* size = PaperSizeAt(i); size && size->Ident() == AIdent) return i;
    return -1;
}

// The exact comparison works for sides written from page units: 2970 / 100.0 rounds to the same
// double as the literal 29.7. A4 lying on its side is not found here, although GetIndexByIdent
// would find it.
TQClass_PaperSize* TQClass_PaperSizes::Find(double AWidth, double AHeight) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_PaperSize* size = PaperSizeAt(i); size && size->Width() == AWidth && size->Height() == AHeight)
            return size;
    return nullptr;
}

bool TQClass_PaperSizes::HasGraphicOnlyPaperSize() const {
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_PaperSize* size = PaperSizeAt(i); size && size->IsGraphicOnly) return true;
    return false;
}

void TQClass_PaperSizes::AddGraphicPaperSizes(const TQClass_PaperSizes* AList) {
    if (!AList) return;
    for (int i = 0; i < AList->Count(); ++i) {
        const TQClass_PaperSize* item = AList->PaperSizeAt(i);
        if (!item) continue;
        // Searched anew for each item, so copies appended earlier in this loop are found too. A
        // graphic's 29.7 × 21 matches an upright A4 through "21000+29700"; the entry found is
        // marked and keeps its own name and orientation.
        const int index = GetIndexByIdent(item->Ident());
        if (index >= 0) {
            PaperSizeAt(index)->SetIsInGraphic(true);
            continue;
        }
        auto* copy = static_cast<TQClass_PaperSize*>(AddClassCopyToCollection(item));
        // The flags go on the copy, so the items of AList stay unchanged.
        copy->IsGraphicOnly = true;
        copy->SetIsInGraphic(true);
    }
}

void TQClass_PaperSizes::AddGraphicPaperSize(TQClass_PaperSize* APaperSize) {
    if (!APaperSize) return;
    const QString ident = APaperSize->Ident();
    if (ident.size() <= 8) return;
    for (int i = 0; i < Count(); ++i) {
        TQClass_PaperSize* item = PaperSizeAt(i);
        if (!item || item->Ident() != ident) continue;
        item->SetIsInGraphic(true);
        // The argument is written to as well: on a match it counts as user-defined exactly when
        // the matching entry is named text 1219.
        APaperSize->SetIsUserDefined(item->Name() == GetText(1219));
        return;
    }
    // Flags and name are set on the argument before it is copied, so the caller's object carries
    // them too.
    APaperSize->IsGraphicOnly = true;
    APaperSize->SetIsUserDefined(true);
    if (APaperSize->Name().isEmpty()) APaperSize->SetName(GetText(4721));
    AddClassCopyToCollection(APaperSize);
}

void TQClass_PaperSizes::PrepareForQVC(const TQClass_PaperSizes* AGraphicList, TQClass_PaperSize* AGraphicPaperSize) {
    // The system sizes must be in the list before the graphic's are merged; otherwise a graphic's
    // A4 could find no match and be appended as graphic-only. Sorting comes last because the
    // merges append at the end.
    AddSystemPaperSizes();
    AddGraphicPaperSizes(AGraphicList);
    AddGraphicPaperSize(AGraphicPaperSize);
    SortUp(false);
}

// ---- the page parameters ----

void TQClass_PageParams::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetPVByte(1, 1);
    if (InitProperty<TQ_PropertyByte>(2)) SetPVBoolean(2, false);
    if (InitProperty<TQ_PropertyInt32>(3)) SetPVInt32(3, 2100);
    if (InitProperty<TQ_PropertyInt32>(4)) SetPVInt32(4, 2970);
    // Must follow properties 3 and 4, whose stored or default values size a newly created paper:
    // 2100 / 100.0 gives 21 cm and 2970 / 100.0 gives 29.7 cm.
    if (InitQuarvoClass(TQClass_PaperSize::Class(), 5)) {
        // an older layout stored only its page size in 3 and 4
        TQClass_PaperSize* paper = PaperSize();
        paper->SetWidth(GetPVInt32(3) / 100.0);
        paper->SetHeight(GetPVInt32(4) / 100.0);
    }
    if (InitProperty<TQ_PropertyByte>(6)) SetAllowQuickConfig(false);
    InitQuarvoClass(TQClass_PaperSizes::Class(), 7);
    if (InitProperty<TQ_PropertyByte>(8)) SetPVBoolean(8, true);
}

void TQClass_PageParams::InitRuntime() {
    inherited::InitRuntime();
    OldPageSizeX = 0;
    OldPageSizeY = 0;
    // The remembered paper is a separate object owned by this pointer, not a numbered child
    // property.
    FOldPaperSize = CreateRuntimeClass(TQClass_PaperSize::Class());
}

void TQClass_PageParams::DoneRuntime() {
    FOldPaperSize.reset();
    inherited::DoneRuntime();
}

void TQClass_PageParams::InitHelp() {
    inherited::InitHelp();
    SetHelpClassID(1895);
}

QString TQClass_PageParams::GetUserClassName() const {
    return GetText(1045);
}

void TQClass_PageParams::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    // Overwrites whatever the caller passed in with a default value, for any class asked about and
    // without consulting the inherited method.
    ClipboardInfo = TTG_ClipboardInfo();
}

void TQClass_PageParams::BeforeTQStore() {
    inherited::BeforeTQStore();
    qint32 code = -1;
    qint32 orientation = 1;
    FindPrinterPaperCode(PageSizeX(), PageSizeY(), code, orientation);
    // The byte cannot hold -1, so 255 stands for "no matching format"; of other codes the low
    // eight bits are kept.
    SetPVByte(1, code == -1 ? 255 : quint8(code & 0xFF));
    SetPVBoolean(2, orientation == 2);
    SetPVInt32(3, PageSizeX());
    SetPVInt32(4, PageSizeY());
}

qint32 TQClass_PageParams::PageSizeX() const {
    const TQClass_PaperSize* paper = PaperSize();
    // Without a paper child the stored side is the answer. Rounding keeps a product just below a
    // whole number from losing a unit.
    return paper ? RoundToInt32(paper->Width() * 100) : GetPVInt32(3);
}

qint32 TQClass_PageParams::PageSizeY() const {
    const TQClass_PaperSize* paper = PaperSize();
    return paper ? RoundToInt32(paper->Height() * 100) : GetPVInt32(4);
}

void TQClass_PageParams::SetPageSizeX(qint32 Value) {
    // Without a paper nothing changes, and property 3 is not written here either; it catches up in
    // BeforeTQStore.
    if (TQClass_PaperSize* paper = PaperSize()) paper->SetWidth(Value / 100.0);
}

void TQClass_PageParams::SetPageSizeY(qint32 Value) {
    if (TQClass_PaperSize* paper = PaperSize()) paper->SetHeight(Value / 100.0);
}

void TQClass_PageParams::SetPageSize(qint32 AX, qint32 AY) {
    SetPageSizeX(AX);
    SetPageSizeY(AY);
}

qint32 TQClass_PageParams::DefaultPageFormat() const {
    qint32 code = -1;
    qint32 orientation = 1;
    FindPrinterPaperCode(PageSizeX(), PageSizeY(), code, orientation);
    return code;
}

void TQClass_PageParams::SetDefaultPageSizes(int AFormatIndex, bool Landscape) {
    // Checked before the table is read, so a bad index leaves the current paper alone.
    if (AFormatIndex < 0 || AFormatIndex > 5) return;
    const TPaperFormatRow& format = PaperFormat(AFormatIndex);
    if (Landscape)
        SetPageSize(format.Height, format.Width);
    else
        SetPageSize(format.Width, format.Height);
}

void TQClass_PageParams::SetOldPaperSize() {
    // Copies the values, so later changes to the paper do not reach the remembered one. Does
    // nothing while either object is missing.
    if (FOldPaperSize && PaperSize()) FOldPaperSize->AssignClass(PaperSize());
}

} // namespace quarvo
