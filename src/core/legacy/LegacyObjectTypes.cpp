#include "core/legacy/LegacyObjectTypes.h"

#include "base/QuarvoNumberTexts.h"
#include "platform/ScopedValue.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TLTO_StrEntrys)
QUARVO_CLASS_IMPL(TLTO_LocTypeVar)
QUARVO_CLASS_IMPL(TLTO_LocType)
QUARVO_CLASS_IMPL(TLTO_LocStrs)
QUARVO_CLASS_IMPL(TLTO_LTP)
QUARVO_CLASS_IMPL(TSVO_ListEntry)
QUARVO_CLASS_IMPL(TSVO_Liste)
QUARVO_CLASS_IMPL(TSVO_ListData)
QUARVO_CLASS_IMPL(TSVO_LOCOBJ)
QUARVO_CLASS_IMPL(TSVO_SONFltr)
QUARVO_CLASS_IMPL(TSVO_SONFltrs)
QUARVO_CLASS_IMPL(TADCTreeEntry)
QUARVO_CLASS_IMPL(TADCSortedTreeEntries)
QUARVO_CLASS_IMPL(TADCSortIDTreeEntries)
QUARVO_CLASS_IMPL(TADCDocumentTree)

namespace {

QString ReadModeTwoText(TSReader& R) {
    ScopedValue mode(StreamStringMode, quint8(2));
    return R.ReadString();
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Object types

void TLTO_LocTypeVar::Load(TSReader& R) {
    Descriptor = R.ReadDescriptor();
    DisplayName = ReadModeTwoText(R);
    VarOptions = R.ReadInt32();
    VarValue = R.ReadString();
}

void TLTO_LocType::Load(TSReader& R) {
    Descriptor = R.ReadDescriptor();
    DisplayName = ReadModeTwoText(R);
    LTypeOptions = R.ReadInt32();
    LocTables = R.ReadStrColl();
    LocVars = GetAs<TColl>(R);
}

void TLTO_LocStrs::Load(TSReader& R) {
    Descriptor = R.ReadDescriptor();
    const QByteArray displayName = R.ReadAnsiString();
    LocStrOptions = R.ReadInt32();
    LocStrTyp = R.ReadInt32();
    LocStrTrc = R.ReadByte();
    DisplayName = DecodeLanguageText(displayName, LocStrTrc);
    LocStrInv = R.ReadShortDescriptor();
    ScopedValue mode(StreamStringMode, LanguageStringMode(LocStrTrc));
    LocStrDes = GetAs<TLTO_StrEntrys>(R);
}

void TLTO_LTP::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_LTPDEF, TOlderIdentifierForm::Ansi);
    LTP_LocTypes = GetListOrEmpty(R);
    LTP_LocTabTy = GetListOrEmpty(R);
}

TLTO_LocStrs* TLTO_LTP::LTPTableStrucByType(qint32 ATableKind) const {
    if (!LTP_LocTabTy) return nullptr;
    TLTO_LocStrs* result = nullptr;
    for (TSObject* item : LTP_LocTabTy->Items()) {
        auto* structure = dynamic_cast<TLTO_LocStrs*>(item);
        if (!structure || structure->LocStrTyp != ATableKind) continue;
        if (!result) {
            result = structure;
            if (structure->IsMainTab()) return result;
        } else if (structure->IsMainTab()) {
            result = structure;
        }
    }
    return result;
}

// ---------------------------------------------------------------------------------------------------------------
// Location objects

void TSVO_ListEntry::Load(TSReader& R) {
    Idx = R.ReadInt16();
    HDat = R.ReadString();
}

void TSVO_ListData::Load(TSReader& R) {
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    LocStrOptions = R.ReadInt32();
    LocStrTyp = R.ReadInt32();
    LocStrTrc = R.ReadByte();
    LocStrInv = R.ReadShortDescriptor();
    TabData = GetAs<TColl>(R);
}

void TSVO_LOCOBJ::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_LOCOBJ, TOlderIdentifierForm::Ansi);
    LocOptions = R.ReadWord();
    PrjIDCreate = R.ReadString6();
    LOCID = R.ReadInt16();
    GenLTP = GetAs<TLTO_GenericDes>(R);
    SVLTP = GetAs<TLTO_LTP>(R);
    if (SVLTP && GenLTP && SVLTP->LTP_LocTypes->Count() > 0)
        if (const auto* first = SVLTP->LTP_LocTypes->AtAs<TLTO_LocType>(0)) GenLTP->DisplayName = first->DisplayName;
    quint8 language = 0;
    QString investigation = QStringLiteral("???");
    if (const TLTO_LocStrs* main = SVLTP ? SVLTP->LTPTableStrucByType(1) : nullptr) {
        language = main->LocStrTrc;
        investigation = main->LocStrInv;
    }
    {
        ScopedValue mode(StreamStringMode, LanguageStringMode(language));
        AllTables = GetAs<TColl>(R);
    }
    LoadedINVID = PrjIDCreate + IntToStrZeroPad(LOCID, 4) + investigation + QStringLiteral("000");
    ImperialUnits = (LocOptions & 1) != 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Import filters

QUARVO_CLASS_IMPL(TSVO_SEPEntry)
QUARVO_CLASS_IMPL(TSVO_SEPFltr)
QUARVO_CLASS_IMPL(TSVO_SEPFltrs)

void TSVO_SEPEntry::Load(TSReader& R) {
    LineNr = R.ReadByte();
    FBeg = R.ReadByte();
    FLen = R.ReadByte();
    FDec = R.ReadByte();
    FPos = R.ReadByte();
}

void TSVO_SEPFltr::Load(TSReader& R) {
    HeadDesc = R.ReadDescriptor();
    Entrys = GetAs<TColl>(R);
}

void TSVO_SEPFltrs::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_IXFLTS, TOlderIdentifierForm::Text);
    inherited::Load(R);
}

TSVO_SEPFltr* TSVO_SEPFltrs::GetFltr(const QString& AHeadDesc) const {
    for (TSObject* item : FItems)
        if (auto* filter = dynamic_cast<TSVO_SEPFltr*>(item);
            filter && filter->HeadDesc.compare(AHeadDesc, Qt::CaseInsensitive) == 0)
            return filter;
    return nullptr;
}

void TSVO_SONFltr::Load(TSReader& R) {
    Descriptor = R.ReadDescriptor();
    DisplayName = R.ReadString();
    Options = R.ReadInt32();
    IsUniPlot = R.ReadBoolean();
    ColOffset = R.ReadInt16();
    ColNumb = R.ReadInt16();
    DepthNumb = R.ReadInt16();
    DecChar = R.ReadAnsiChar();
    DefRedukF = R.ReadInt16();
    if (DefRedukF == 0) DefRedukF = 1;
    for (qint16& decimals : DecV) decimals = R.ReadInt16();
    for (QString& name : SeriesName) name = R.ReadString();
}

void TSVO_SONFltrs::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_SONFLT, TOlderIdentifierForm::Ansi);
    inherited::Load(R);
}

// ---------------------------------------------------------------------------------------------------------------
// Document tree

std::unique_ptr<TADCTreeEntry> TADCTreeEntry::Create() {
    return NewOlderObject<TADCTreeEntry>();
}

void TADCTreeEntry::Load(TSReader& R) {
    EntryID = R.ReadUInt32();
    ParentID = R.ReadUInt32();
    SortID = R.ReadUInt32();
    EntryType = TADC_TreeEntryType(R.ReadByte());
    EntryName = R.ReadString();
}

TSortKey TADCSortedTreeEntries::KeyOf(const TSObject* Item) const {
    const auto* entry = dynamic_cast<const TADCTreeEntry*>(Item);
    return qint64(entry ? entry->EntryID : 0);
}

quint32 TADCSortedTreeEntries::GetNextID() const {
    if (Count() == 0) return 1;
    const auto* last = AtAs<TADCTreeEntry>(Count() - 1);
    return (last ? last->EntryID : 0) + 1;
}

std::unique_ptr<TADCSortIDTreeEntries> TADCSortIDTreeEntries::Create(bool AllowDuplicates) {
    auto list = NewOlderObject<TADCSortIDTreeEntries>();
    list->SetAllowDups(AllowDuplicates);
    return list;
}

TSortKey TADCSortIDTreeEntries::KeyOf(const TSObject* Item) const {
    const auto* entry = dynamic_cast<const TADCTreeEntry*>(Item);
    return qint64(entry ? entry->SortID : 0);
}

std::unique_ptr<TADCDocumentTree> TADCDocumentTree::Create() {
    auto tree = NewOlderObject<TADCDocumentTree>();
    tree->TreeEntries = NewOlderObject<TADCSortedTreeEntries>();
    return tree;
}

void TADCDocumentTree::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_ADCSTRUC, TOlderIdentifierForm::Ansi);
    TreeEntries = GetAs<TADCSortedTreeEntries>(R);
    if (!TreeEntries) TreeEntries = NewOlderObject<TADCSortedTreeEntries>();
}

TADCTreeEntry* TADCDocumentTree::GetByEntryID(quint32 AEntryID) const {
    int index = 0;
    if (!TreeEntries->Search(qint64(AEntryID), index)) return nullptr;
    return TreeEntries->AtAs<TADCTreeEntry>(index);
}

void TADCDocumentTree::GetSortedChildEntries(quint32 AParentID, TADCSortIDTreeEntries& AResult) const {
    InsertChildEntries<TADCTreeEntry>(TreeEntries.get(), AParentID, AResult);
}

void RegisterClasses_LegacyObjectTypes() {
    RegisterOlderClass(TSVO_LOCOBJ::Class());
    RegisterOlderClass(TSVO_ListEntry::Class());
    RegisterOlderClass(TSVO_Liste::Class());
    RegisterOlderClass(TSVO_ListData::Class());
    RegisterOlderClass(TSVO_SEPEntry::Class());
    RegisterOlderClass(TSVO_SEPFltr::Class());
    RegisterOlderClass(TSVO_SEPFltrs::Class());
    RegisterOlderClass(TSVO_SONFltr::Class());
    RegisterOlderClass(TSVO_SONFltrs::Class());
    RegisterOlderClass(TLTO_StrEntrys::Class());
    RegisterOlderClass(TLTO_LocType::Class());
    RegisterOlderClass(TLTO_LocStrs::Class());
    RegisterOlderClass(TLTO_LTP::Class());
    RegisterOlderClass(TLTO_LocTypeVar::Class());
    RegisterOlderClass(TADCTreeEntry::Class());
    RegisterOlderClass(TADCSortedTreeEntries::Class());
    RegisterOlderClass(TADCDocumentTree::Class());
}

} // namespace quarvo
