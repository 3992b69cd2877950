/*
 * Keeps a list of numbered signs, fills it from a current or an older stream, and answers lookups
 * by index, number and name. The signs sit in property 3; the number map and the two palettes are
 * derived from them. Number lookups go through the map, so a change to the signs must be followed
 * by RebuildTables, or they give stale indexes. Loading picks the reader by the stream's version:
 * the current one fills the properties directly, the older one builds a separate object tree that
 * is converted sign by sign and then released.
 */
#include "primitives/TQClass_SignLib.h"

#include "base/EQuarvoError.h"
#include "core/TQ_Property.h"
#include "core/legacy/LegacySignLibraries.h"
#include "core/legacy/QL3_SClasses.h"
#include "definitions/QuarvoLegacyConversion.h"
#include "platform/ScopedValue.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SignLib)

namespace {

// The points of an older command: two for ellipses, rectangles, lines and circles, the stored count for polygons,
// four for arcs, chords and pies; none for other kinds or a command of an unexpected class.
void AppendLegacyPoints(TQClass_IntPoints2D& APoints, const TSymBase& ACommand) {
    if (const auto* shape = dynamic_cast<const TSymCiRect*>(&ACommand)) {
        APoints.AddPoint(shape->X1, shape->Y1);
        APoints.AddPoint(shape->X2, shape->Y2);
    } else if (const auto* arc = dynamic_cast<const TSymArc*>(&ACommand)) {
        APoints.AddPoint(arc->X1, arc->Y1);
        APoints.AddPoint(arc->X2, arc->Y2);
        APoints.AddPoint(arc->X3, arc->Y3);
        APoints.AddPoint(arc->X4, arc->Y4);
    } else if (const auto* poly = dynamic_cast<const TSymPoly*>(&ACommand)) {
        for (const TPoint& p : poly->PPolP) APoints.AddPoint(qint16(p.X), qint16(p.Y));
    }
}

} // namespace

void AssignLegacyDrawCommands(TQClass_BasicDrawCommands* AList, const TColl* ALegacy) {
    if (!AList) return;
    for (const TSymBase* old : LegacyItemsOf<TSymBase>(ALegacy)) {
        TQClass_BasicDrawCommand* command = AList->AddCommand(old->DrawType);
        if (command && command->Points()) AppendLegacyPoints(*command->Points(), *old);
    }
}

std::unique_ptr<TSObject> ReadOlderLibraryRoot(TQuarvoStream& S) {
    std::unique_ptr<TSObject> root;
    {
        // Reader and string mode live in this inner block: the reader is destroyed first, then the
        // mode goes back, and both have happened before a missing root is reported.
        ScopedValue mode(StreamStringMode, quint8(0));
        TSReader reader(S);
        root = reader.Get();
    }
    if (!root) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    return root;
}

TQClass_SignLib::~TQClass_SignLib() = default;

void TQClass_SignLib::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitQuarvoClass(TQClass_BasicSigns::Class(), 3);
}

void TQClass_SignLib::InitRuntime() {
    inherited::InitRuntime();
    if (!FColors) FColors = CreateRuntime<TQClass_ColorPalette>();
    if (!FUniqueColors) FUniqueColors = CreateRuntime<TQClass_ColorPalette>();
}

void TQClass_SignLib::AfterInitProperties() {
    inherited::AfterInitProperties();
    RebuildTables();
}

void TQClass_SignLib::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    RebuildTables();
}

TSTMIdf TQClass_SignLib::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_SGNLIB, OldStreamClassID);
}

void TQClass_SignLib::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    // the header check leaves the stream at its start
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    // The low byte alone decides: 0x0302 gives 2 and takes the current reader, 0x0301 gives 1 and
    // goes through the conversion below.
    if ((version & 0xFF) > 1) {
        inherited::LoadQuarvoClassFromStream(S);
        RebuildTables();
        return;
    }
    // the older root reads the stream header again as its start
    const std::unique_ptr<TSObject> root = ReadOlderLibraryRoot(S);
    const auto* legacy = dynamic_cast<const TAllSgn*>(root.get());
    // A missing root or one of another class is reported before AssignFromLegacy runs, so the
    // signs held so far are untouched by it.
    if (!legacy) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    AssignFromLegacy(*legacy);
}

void TQClass_SignLib::AssignFromLegacy(const TAllSgn& ALegacy) {
    SetDescriptor(ALegacy.Descriptor);
    SetDisplayName(ALegacy.DisplayName);
    // Without a sign list just the two names change, and the rebuild below leaves the tables
    // empty.
    TQClass_BasicSigns* signs = Signs();
    if (signs) {
        signs->FreeAll();
        for (const TSgnDraw* old : LegacyItemsOf<TSgnDraw>(ALegacy.Signaturen.get())) {
            TQClass_BasicSign* sign = signs->AddSign();
            if (!sign) continue;
            sign->SetSignNumber(quint16(old->SgnNumb));
            sign->SetSignName(old->SgnName);
            sign->SetSignType(old->SgnType);
            sign->SetSignHWide(quint16(old->SgnHWide));
            sign->SetSignVWide(quint16(old->SgnVWide));
            sign->SetBKColor(old->SgnBkCol);
            sign->SetSYColor(old->SgnVwCol);
            if (sign->DrawExt()) sign->DrawExt()->SetRect(old->DrawExt);
            // The sets are prepared before they are filled: AssignLegacyDrawCommands returns
            // quietly on a null list, so a missing set would lose its commands without an error.
            sign->PrepareCommandSets();
            for (int n = 0; n < 3; ++n) {
                AssignLegacyDrawCommands(sign->GetCommands(n, true), old->FullDraw[size_t(n)].get());
                AssignLegacyDrawCommands(sign->GetCommands(n, false), old->EmptyDraw[size_t(n)].get());
            }
        }
    }
    RebuildTables();
}

TQClass_BasicSigns* TQClass_SignLib::Signs() const {
    return GetObjectAs<TQClass_BasicSigns>(3);
}

int TQClass_SignLib::SignCount() const {
    const TQClass_BasicSigns* signs = Signs();
    return signs ? signs->Count() : 0;
}

void TQClass_SignLib::RebuildTables() {
    // Duplicates are tolerated here, so a load or an assignment does not fail over a number met
    // twice.
    CreateNumberIdxTab(false);
    CreateColorTab();
    CreateUniqueColorTab();
}

void TQClass_SignLib::CreateNumberIdxTab(bool WithExc) {
    FNumb2Idx.clear();
    for (int i = 0; i < SignCount(); ++i) {
        const TQClass_BasicSign* sign = GetSignByIndex(i);
        if (!sign) continue;
        const int number = sign->SignNumber();
        // QHash::insert replaces an existing entry, so without this test the last sign of a number
        // would win.
        if (!FNumb2Idx.contains(number)) FNumb2Idx.insert(number, i);
        // Each sign so far should have added one entry. Numbers 5, 7, 5 leave two entries at index
        // 2, where three are due, so 5 is reported; the map then holds just the first two.
        if (WithExc && FNumb2Idx.size() < i + 1) throw EQuarvoError::CreateResFmt(1616, {number});
    }
}

void TQClass_SignLib::CreateColorTab() {
    if (!FColors) return;
    FColors->FreeAll();
    for (int i = 0; i < SignCount(); ++i)
        if (const TQClass_BasicSign* sign = GetSignByIndex(i)) FColors->AddColor(sign->SignName(), sign->BKColor());
}

void TQClass_SignLib::CreateUniqueColorTab() {
    if (!FUniqueColors) return;
    // The old entries must go first, since the search below would otherwise find colours of signs
    // that are gone.
    FUniqueColors->FreeAll();
    for (int i = 0; i < SignCount(); ++i)
        if (const TQClass_BasicSign* sign = GetSignByIndex(i);
            sign && FUniqueColors->GetColorIndexByColor(sign->BKColor()) < 0)
            FUniqueColors->AddColor(sign->SignName(), sign->BKColor());
}

TQClass_BasicSign* TQClass_SignLib::GetSignByIndex(int Index) const {
    const TQClass_BasicSigns* signs = Signs();
    return signs ? signs->Sign(Index) : nullptr;
}

TQClass_BasicSign* TQClass_SignLib::GetSignByNumber(qint16 Number) const {
    const auto it = FNumb2Idx.constFind(int(Number));
    return it == FNumb2Idx.constEnd() ? nullptr : GetSignByIndex(*it);
}

int TQClass_SignLib::GetSignIndexByNumber(qint16 Number) const {
    // 0 is also the index of the first sign, so a caller who must tell a missing number apart uses
    // GetSignByNumber.
    return FNumb2Idx.value(int(Number), 0);
}

int TQClass_SignLib::GetSignNumberByIndex(int Index) const {
    const TQClass_BasicSign* sign = GetSignByIndex(Index);
    return sign ? int(sign->SignNumber()) : -1;
}

QString TQClass_SignLib::GetSignNameByIndex(int Index) const {
    const TQClass_BasicSign* sign = GetSignByIndex(Index);
    return sign ? sign->SignName() : QString();
}

// Scans the list on every call; an empty AName matches the first sign without a name.
int TQClass_SignLib::GetSignIndexByName(const QString& AName) const {
    for (int i = 0; i < SignCount(); ++i)
        if (const TQClass_BasicSign* sign = GetSignByIndex(i);
            sign && sign->SignName().compare(AName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace quarvo
