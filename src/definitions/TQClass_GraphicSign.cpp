/*
 * Keeps a fill sign as a small tree, a signs object and a colours object under one graphic sign,
 * and converts it from and to flat sign records. SetVectorSign and the Build methods clear the old
 * signs before they write new ones; DrawSign gathers the tree into a flat record again. The query
 * methods judge a fill mainly by its kind and by main sign 1, and brush and vector fills give the
 * same fields a different weight. Children are reached by item number and may be absent, so their
 * pointers are tested before use.
 */
#include "definitions/TQClass_GraphicSign.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Property.h"

#include <algorithm>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SingleSign)
QUARVO_CLASS_IMPL(TQClass_SignColors)
QUARVO_CLASS_IMPL(TQClass_MergedSign)
QUARVO_CLASS_IMPL(TQClass_GraphicSign)
QUARVO_CLASS_IMPL(TQFrame_SimpleVectorSign)

namespace {

// A count of a flat sign record as the four places of the arrays hold it.
int RecordCount(int ACount) {
    // A count of -1 becomes 0 and a count of 7 becomes 4, which keeps the loops of
    // BuildFromDrawSign inside the arrays.
    return std::clamp(ACount, 0, 4);
}

void SetSingleSign(TQClass_SingleSign* ASign, const TSignQ& AValue) {
    // A missing child is passed over, so callers can hand on the result of MainSign or HelpSign
    // untested.
    if (!ASign) return;
    ASign->SetIndex(quint16(AValue.Index));
    ASign->SetIntensity(AValue.Quantity);
}

} // namespace

void TQClass_SingleSign::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyWord16>(1)) SetIndex(0);
    if (InitProperty<TQ_PropertyByte>(2)) SetIntensity(1);
}

void TQClass_SingleSign::AfterLoad() {
    inherited::AfterLoad();
    // Only loaded values are put right here; SetIntensity itself takes any byte. Stored 0 and 6
    // both become 1, while 5 stays.
    if (Intensity() == 0 || Intensity() > 5) SetIntensity(1);
}

void TQClass_SignColors::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetUserDefined(false);
    if (InitProperty<TQ_PropertyInt32>(2)) SetBackColor(0xFFFFFF);
    if (InitProperty<TQ_PropertyInt32>(3)) SetSignColor(0);
    if (InitProperty<TQ_PropertyByte>(4)) SetTransparent(false);
    if (InitProperty<TQ_PropertyByte>(5)) SetPenWidth(0);
}

QString TQClass_SignColors::GetUserClassName() const {
    return GetText(3086);
}

void TQClass_MergedSign::InitProperties() {
    inherited::InitProperties();
    // A brush without a main sign is what IsEmptySign calls empty, so a new merged sign starts as
    // an empty fill.
    if (InitProperty<TQ_PropertyByte>(1)) SetSignType(TQLBT_FillType::FTQL_Brush);
    // The descriptor known at this moment is written. A sign made while DefaultSignTable is still
    // empty does not follow when the table gets its value later.
    if (InitProperty<TQ_PropertyString>(2)) SetSignTab(DefaultSignTable);
    // MainSign and HelpSign rely on these item numbers: 3 to 6 are the main signs, 7 is the help
    // sign.
    for (quint8 i = 3; i <= 7; ++i) InitQuarvoClass(TQClass_SingleSign::Class(), i);
    for (int i = 8; i <= 11; ++i)
        if (InitProperty<TQ_PropertyWord16>(i)) SetPVWord16(i, 0);
}

QString TQClass_MergedSign::GetUserClassName() const {
    return GetText(1172);
}

void TQClass_MergedSign::Clear() {
    for (int i = 1; i <= 4; ++i)
        if (TQClass_SingleSign* sign = MainSign(i)) {
            // Index 0 alone marks the place as unused; the intensity returns to 1 because 0 lies
            // outside its valid range.
            sign->SetIndex(0);
            sign->SetIntensity(1);
        }
    if (TQClass_SingleSign* sign = HelpSign()) {
        sign->SetIndex(0);
        sign->SetIntensity(1);
    }
    for (int i = 1; i <= 4; ++i) SetAddSign(i, 0);
}

TQClass_SingleSign* TQClass_MergedSign::MainSign(int Idx) const {
    // The item number is the index plus 2. Index 4 gives item 6, while 0 or 5 falls back to item 3
    // and so never reaches the help sign in item 7.
    return GetObjectAs<TQClass_SingleSign>(Idx >= 1 && Idx <= 4 ? Idx + 2 : 3);
}

int TQClass_MergedSign::MainSignC() const {
    int count = 0;
    // Counts filled places and not the position of the last one: indexes 12, 0, 7, 0 give 2.
    for (int i = 1; i <= 4; ++i)
        if (const TQClass_SingleSign* sign = MainSign(i); sign && sign->Index() != 0) ++count;
    return count;
}

quint16 TQClass_MergedSign::GetAddSign(int Idx) const {
    // Place 1 lies in item 8 and place 4 in item 11. SetAddSign maps in the same way, so a write
    // and a read with the same index meet; change both together.
    return GetPVWord16(Idx >= 1 && Idx <= 4 ? Idx + 7 : 8);
}

void TQClass_MergedSign::SetAddSign(int Idx, quint16 ASign) {
    SetPVWord16(Idx >= 1 && Idx <= 4 ? Idx + 7 : 8, ASign);
}

int TQClass_MergedSign::AddSignC() const {
    int count = 0;
    for (int i = 1; i <= 4; ++i)
        if (GetAddSign(i) != 0) ++count;
    return count;
}

void TQClass_GraphicSign::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_MergedSign::Class(), 1, 1);
    InitQuarvoClass(TQClass_SignColors::Class(), 2, 2);
}

QString TQClass_GraphicSign::GetUserClassName() const {
    // The first matching owner wins, so a sign inside both 486 and 189 is called a background.
    if (HasAsParent(quint16(486)) || HasAsParent(quint16(246))) return GetText(1009);
    for (quint16 owner : {quint16(189), quint16(768), quint16(757), quint16(762)})
        if (HasAsParent(owner)) return GetText(1561);
    if (HasAsParent(quint16(716)) || HasAsParent(quint16(725))) return GetText(3593);
    return GetText(3085);
}

void TQClass_GraphicSign::SetVectorSign(const QString& SignTab, quint16 SignIdx, quint32 SignCol, quint32 SignBCol,
                                        quint16 SignIdx2) {
    TQClass_MergedSign* defs = SignDefs();
    TQClass_SignColors* colors = Colors();
    // Both children are tested before the first write, so a sign that lacks one of them is left
    // unchanged and not half rewritten.
    if (!defs || !colors) return;
    // Needed because the help sign and the additional signs are not set below; those of an earlier
    // sign would otherwise remain.
    defs->Clear();
    defs->SetSignTab(SignTab);
    defs->SetSignType(TQLBT_FillType::FTQL_Vector);
    // One intensity serves both places. SignIdx 20 with SignIdx2 0 stores 20 and 0 at intensity 1;
    // with SignIdx2 35 it stores 20 and 35 at intensity 3.
    const quint8 intensity = SignIdx2 != 0 ? 3 : 1;
    if (TQClass_SingleSign* sign = defs->MainSign(1)) {
        sign->SetIndex(SignIdx);
        sign->SetIntensity(intensity);
    }
    if (TQClass_SingleSign* sign = defs->MainSign(2)) {
        sign->SetIndex(SignIdx2);
        sign->SetIntensity(intensity);
    }
    // Transparent and PenWidth are not touched and keep their earlier values.
    colors->SetBackColor(SignBCol);
    colors->SetSignColor(SignCol);
    colors->SetUserDefined(true);
}

void TQClass_GraphicSign::BuildFromLegendSign(const QString& SignTab, const TLegendSign& LegendSign) {
    // The sign colour goes before the back colour. Both are 32-bit numbers, so the compiler would
    // accept them swapped.
    SetVectorSign(SignTab, quint16(LegendSign.SignIndex1), quint32(LegendSign.SignColor),
                  quint32(LegendSign.BackColor), quint16(LegendSign.SignIndex2));
}

void TQClass_GraphicSign::BuildFromDrawSign(const TDrawSign& ADrawSign) {
    TQClass_MergedSign* defs = SignDefs();
    TQClass_SignColors* colors = Colors();
    if (!defs || !colors) return;
    // The loops below write only as many places as the record counts. With two main signs in the
    // record, places 3 and 4 are empty only because of this call.
    defs->Clear();
    const int mainCount = RecordCount(ADrawSign.MainSignC);
    for (int i = 1; i <= mainCount; ++i) SetSingleSign(defs->MainSign(i), ADrawSign.MainSign[size_t(i - 1)]);
    SetSingleSign(defs->HelpSign(), ADrawSign.SubSign);
    colors->SetBackColor(quint32(ADrawSign.BackColor));
    colors->SetSignColor(quint32(ADrawSign.SignColor));
    colors->SetTransparent(ADrawSign.Transparent);
    colors->SetUserDefined(true);
    const int addCount = RecordCount(ADrawSign.AddSignC);
    // Places count from 1, the record's array from 0. A value of 0x10005 is stored as 5.
    for (int i = 1; i <= addCount; ++i) defs->SetAddSign(i, quint16(ADrawSign.AddSign[size_t(i - 1)] & 0xFFFF));
}

bool TQClass_GraphicSign::HasSolidHatch() const {
    const TQClass_MergedSign* defs = SignDefs();
    const TQClass_SignColors* colors = Colors();
    // Transparency rules out both kinds. After that a vector fill counts even with main sign 1 at
    // 0, while a brush fill needs an index.
    if (!defs || !colors || colors->Transparent()) return false;
    return defs->SignType() == TQLBT_FillType::FTQL_Vector || MainSignIndex() != 0;
}

bool TQClass_GraphicSign::HasVectorSign() const {
    const TQClass_MergedSign* defs = SignDefs();
    if (!defs) return false;
    // A vector fill without a main sign is not yet refused; it goes on to the help sign, which
    // counts for brush fills as well.
    if (defs->SignType() == TQLBT_FillType::FTQL_Vector && MainSignIndex() != 0) return true;
    const TQClass_SingleSign* help = defs->HelpSign();
    return help && help->Index() != 0;
}

TColor TQClass_GraphicSign::GetMasterColor() const {
    const TQClass_MergedSign* defs = SignDefs();
    const TQClass_SignColors* colors = Colors();
    // Without colours the answer is 0. Without a signs object the fill is treated as a brush and
    // gives its sign colour.
    if (!colors) return 0;
    const bool vector = defs && defs->SignType() == TQLBT_FillType::FTQL_Vector;
    return TColor(vector ? colors->BackColor() : colors->SignColor());
}

TQ_QuarvoClass TQClass_GraphicSign::GetFrameClass(TQ_Quarvo* ReferenzType) const {
    // The first four owners are those that GetUserClassName answers with text 1561; 144 changes
    // the frame but not the name.
    for (quint16 owner : {quint16(189), quint16(768), quint16(757), quint16(762), quint16(144)})
        if (HasAsParent(owner)) return TQFrame_SimpleVectorSign::Class();
    return inherited::GetFrameClass(ReferenzType);
}

void TQClass_GraphicSign::ExecutePasteFromClipboard(TQ_Quarvo* ClipClass, int InsertOption) {
    if (!ClipClass || InsertOption != int(TClipInsertOption::tclpo_PasteClass)) return;
    AssignClass(ClipClass);
    if (GetFrameClass(nullptr) != TQFrame_SimpleVectorSign::Class()) return;
    // The children are fetched after the copy, so the reset reaches the objects that the sign
    // holds then.
    if (TQClass_MergedSign* defs = SignDefs()) defs->SortID = 0;
    if (TQClass_SignColors* colors = Colors()) colors->SortID = 0;
}

bool TQClass_GraphicSign::IsEmptySign() const {
    const TQClass_MergedSign* defs = SignDefs();
    // A missing signs object counts as empty. A vector sign does not, even with main sign 1 at 0.
    return !defs || (defs->SignType() == TQLBT_FillType::FTQL_Brush && MainSignIndex() == 0);
}

quint16 TQClass_GraphicSign::MainSignIndex() const {
    const TQClass_MergedSign* defs = SignDefs();
    const TQClass_SingleSign* sign = defs ? defs->MainSign(1) : nullptr;
    // 0 covers three cases: no signs object, no first main sign, and a first main sign without an
    // index.
    return sign ? sign->Index() : 0;
}

TDrawSign TQClass_GraphicSign::DrawSign() const {
    TDrawSign sign;
    // Parts whose child is missing keep what Reset put there.
    sign.Reset();
    if (const TQClass_MergedSign* defs = SignDefs()) {
        for (int i = 1; i <= 4; ++i)
            if (const TQClass_SingleSign* main = defs->MainSign(i)) sign.MainSign[i - 1] = {main->Index(), main->Intensity()};
        sign.MainSignC = quint8(defs->MainSignC());
        if (const TQClass_SingleSign* help = defs->HelpSign()) sign.SubSign = {help->Index(), help->Intensity()};
        sign.AddSignC = defs->AddSignC();
        for (int i = 1; i <= sign.AddSignC; ++i) sign.AddSign[i - 1] = defs->GetAddSign(i);
    }
    if (const TQClass_SignColors* colors = Colors()) {
        sign.BackColor = TColor(colors->BackColor());
        sign.SignColor = TColor(colors->SignColor());
        sign.Transparent = colors->Transparent();
    }
    return sign;
}

} // namespace quarvo
