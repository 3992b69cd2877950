/*
 * Keeps the data-sequence types of one object type in three collections, one per kind, and answers
 * look-ups by stored name or GUID. The prefix of a full name picks the collection in the holder,
 * and the collection strips the prefix and walks types and their name objects until the first
 * match. LoadByObjecttypeDesc and SaveByObjecttypeDesc tie a holder to one file in the system
 * library folder, and the descriptor set by loading also decides IsQ1, and with it the captions
 * and tree nodes. A combined collection of copies is built only by PrepareSNDName and
 * PrepareDataSeqInfo of the holder and dropped again by a load.
 */
#include "definitions/TQClass_DataSequenceTypes.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/QuarvoCalcRules.h"
#include "tables/TQClass_FieldDef.h"

#include <QFileInfo>

namespace quarvo {

namespace {

// Used for the path and for the message of a refused save, so the error names the file that would
// have been written.
const QString DSTypesFileSuffix = QStringLiteral("_SNDTYPES.SYS");
// Option bit of a field definition: no input validation.
constexpr int NoInputValidationBit = 19;

// Overwrites all four fields, so that nothing the caller left in the record can still offer a
// clipboard class.
void NoClipboard(TTG_ClipboardInfo& ClipboardInfo) {
    ClipboardInfo.ClipboardInfo = {};
    ClipboardInfo.ClassChangeMsg = 0;
    ClipboardInfo.ItemsChangeMsg = 0;
    ClipboardInfo.ItemClassName.clear();
}

// The frame of both collections: adding and deleting only while system editing is allowed.
void SetEditFrameOptions(TCollectionOptions& CollectionOptions) {
    // Asked anew at each call, so a switch of the system editing mode shows the next time the
    // collection options are fetched.
    if (SystemEditAllowed()) {
        CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_SpecialButtonSet};
        CollectionOptions.CollectionFrameButton = {TCollectionFrameButton::tcfbtn_Add,
                                                   TCollectionFrameButton::tcfbtn_Delete};
    } else {
        CollectionOptions.CollectionFrameOption = {TCollectionFrameOption::tcfb_hidebuttons};
    }
    CollectionOptions.MinItemCount = 0;
}

// A name that stays inside the folder it is joined to.
bool IsPlainDescriptor(const QString& AName) {
    // Tested before the name is joined to the folder. Q1GRGRM passes; an empty name, a name with
    // either slash and a name with ".." at any place, such as A..B, are refused. Single dots are
    // allowed.
    return !AName.isEmpty() && !AName.contains(QLatin1Char('/')) && !AName.contains(QLatin1Char('\\')) &&
           !AName.contains(QStringLiteral("..")) && !AName.contains(QChar(0));
}

// The same text without regard to case in the user's locale.
bool SameSNDName(const QString& A, const QString& B) {
    // Both sides are lowered here, so callers may pass stored names in mixed case as well as texts
    // from the lists that are already lower case.
    return AnsiLowerCase(A) == AnsiLowerCase(B);
}

// True unless the text occurs more than once in the list (ignoring case).
bool OccursAtMostOnce(const TStringList& AList, const QString& AText) {
    // One hit is accepted because the entry being checked can itself be in the list. With the list
    // qc, fs, qc the text QC is found twice and gives false; fs gives true. A text that is not yet
    // in the list gives true with no hit, and also with one entry of that name already there, so
    // the check belongs after the entry has been added.
    int found = 0;
    for (int i = 0; i < AList.Count(); ++i)
        if (SameSNDName(AList.Strings(i), AText)) ++found;
    return found <= 1;
}

} // namespace

QUARVO_CLASS_IMPL(TQClass_DataSequenceNameObj)
QUARVO_CLASS_IMPL(TQClass_DataSequenceNameObjs)
QUARVO_CLASS_IMPL(TQClass_DataSequenceType)
QUARVO_CLASS_IMPL(TQClass_DataSequenceTypes)
QUARVO_CLASS_IMPL(TQClass_DataSequenceTypesHolder)

// ---------------------------------------------------------------------------------------------------------------
// Names

void TQClass_DataSequenceNameObj::InitProperties() {
    inherited::InitProperties();
    // The numbers 1 to 4 are the ones the accessors read and write (SNDName, DisplayName, ParDesc,
    // FDBB_ID); a new property needs both a slot here and an accessor with the same number.
    for (int i = 1; i <= 4; ++i) InitProperty<TQ_PropertyString>(i);
}

QString TQClass_DataSequenceNameObj::GetUserClassName() const {
    return TextOrDefault(SNDName(), 8119);
}

void TQClass_DataSequenceNameObjs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DataSequenceNameObj::Class());
}

QString TQClass_DataSequenceNameObjs::GetUserClassName() const {
    return GetText(8701);
}

void TQClass_DataSequenceNameObjs::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

void TQClass_DataSequenceNameObjs::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DataSequenceNameObj::Class();
    CollectionOptions.HintRes = 8695;
    SetEditFrameOptions(CollectionOptions);
}

TQClass_DataSequenceNameObj* TQClass_DataSequenceNameObjs::NameObj(int Index) const {
    // Gives null for an item of another class, which is why the loops below test each result
    // before using it.
    return dynamic_cast<TQClass_DataSequenceNameObj*>(CollectionItemClass(Index));
}

void TQClass_DataSequenceNameObjs::List_AddSNDNAMES(TStringList& AList) const {
    // Empty names are listed too, so two name objects without an SND name count as duplicates of
    // the empty text in CheckUniqueSNDName.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_DataSequenceNameObj* name = NameObj(i)) AList.Add(AnsiLowerCase(name->SNDName()));
}

void TQClass_DataSequenceNameObjs::List_AddFDBB_IDS(TStringList& AList) const {
    // The identifier is optional: because empty ones are left out, many name objects without one
    // do not clash in CheckUniqueFDBB_ID.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_DataSequenceNameObj* name = NameObj(i); name && !name->FDBB_ID().isEmpty())
            AList.Add(AnsiLowerCase(name->FDBB_ID()));
}

void TQClass_DataSequenceNameObjs::List_AddDisplayNames(TStringList& AList) const {
    // The attached objects stay the property of this collection, so the list must not be used for
    // them after the collection is emptied or a name object is deleted. Entries with an empty
    // display name are added as well.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DataSequenceNameObj* name = NameObj(i)) AList.AddObject(name->DisplayName(), name);
}

const TQClass_DataSequenceNameObj* TQClass_DataSequenceNameObjs::FindName(const QString& ASimpleSNDName) const {
    // Expects a simple name, since no prefix is removed here. Among duplicates the earliest one in
    // collection order wins.
    for (int i = 0; i < Count(); ++i)
        if (const TQClass_DataSequenceNameObj* name = NameObj(i); name && SameSNDName(name->SNDName(), ASimpleSNDName))
            return name;
    return nullptr;
}

QString TQClass_DataSequenceNameObjs::GetDisplayName(const QString& ASimpleSNDName) const {
    const TQClass_DataSequenceNameObj* name = FindName(ASimpleSNDName);
    // An empty result means either that the name is missing or that its display name is empty;
    // FindDisplayName of the types goes on to the next type in both cases.
    return name ? name->DisplayName() : QString();
}

QString TQClass_DataSequenceNameObjs::GetParDesc(const QString& ASimpleSNDNAME) const {
    const TQClass_DataSequenceNameObj* name = FindName(ASimpleSNDNAME);
    return name ? name->ParDesc() : QString();
}

// ---------------------------------------------------------------------------------------------------------------
// One type

void TQClass_DataSequenceType::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    // The last two arguments are the property number and the sort id. FieldDef() and
    // DataSequenceNameObjs() fetch by the property number, so 3 and 4 must agree with them.
    InitQuarvoClass(TQClass_FieldDef::Class(), 3, 1);
    InitQuarvoClass(TQClass_DataSequenceNameObjs::Class(), 4, 2);
}

void TQClass_DataSequenceType::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_FieldDef* field = FieldDef();
    if (!field) return;
    // the type letter is set only when it differs, so that the stored decimals and format stay
    if (!field->IsDouble()) field->SetFieldTypeType(TQuarvoFieldType::quarft_Double);
    // Set again each time the properties are set up, so a long name that came with a file does not
    // survive.
    if (TQClass_LocalizeStrings* longNames = field->Field_LongLocalizeStrings()) longNames->SetupFromResource(1262);
    // Assigns the whole option word and does not add to it: 1 shifted by 19 is 524288, and other
    // option bits the field carried are dropped.
    field->SetField_Opt(quint32(1) << NoInputValidationBit);
}

QString TQClass_DataSequenceType::GetUserClassName() const {
    return TextOrDefault(Name(), 8697);
}

void TQClass_DataSequenceType::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

TQClass_FieldDef* TQClass_DataSequenceType::FieldDef() const {
    return GetObjectAs<TQClass_FieldDef>(3);
}

TQClass_DataSequenceNameObjs* TQClass_DataSequenceType::DataSequenceNameObjs() const {
    return GetObjectAs<TQClass_DataSequenceNameObjs>(4);
}

// ---------------------------------------------------------------------------------------------------------------
// The types of one kind

void TQClass_DataSequenceTypes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DataSequenceType::Class());
}

QString TQClass_DataSequenceTypes::GetUserClassName() const {
    // The caption depends on the parent: the cast gives null for a collection outside a holder,
    // and also when there is no parent at all.
    const auto* holder = dynamic_cast<const TQClass_DataSequenceTypesHolder*>(ParentQuarvo);
    if (!holder) return GetText(8696);
    // Outside the Q1 object types the sort id is not looked at, so every collection of such a
    // holder bears the same caption.
    if (!holder->IsQ1()) return GetText(3350);
    switch (SortID) {
    case 1: return GetText(9321);
    case 2: return GetText(3349);
    case 3: return GetText(3350);
    default: return GetText(8696);
    }
}

void TQClass_DataSequenceTypes::GetClipboardInfo(TQ_QuarvoClass, TTG_ClipboardInfo& ClipboardInfo) const {
    NoClipboard(ClipboardInfo);
}

void TQClass_DataSequenceTypes::GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const {
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionClass = TQClass_DataSequenceType::Class();
    CollectionOptions.HintRes = 8696;
    SetEditFrameOptions(CollectionOptions);
}

void TQClass_DataSequenceTypes::BuildClassStringPropertyList(int PropertyIdent,
                                                             TStringList& AStringPropertyList) const {
    // Appends to the list without clearing it, and adds nothing for property numbers other than 1
    // and 4. Only the types of this collection are visited, so the uniqueness checks built on it
    // hold within one kind, and the same name may occur under another kind.
    for (int i = 0; i < Count(); ++i) {
        const TQClass_DataSequenceType* type = DataSequenceType(i);
        const TQClass_DataSequenceNameObjs* names = type ? type->DataSequenceNameObjs() : nullptr;
        if (!names) continue;
        if (PropertyIdent == 1) names->List_AddSNDNAMES(AStringPropertyList);
        if (PropertyIdent == 4) names->List_AddFDBB_IDS(AStringPropertyList);
    }
}

TQClass_DataSequenceType* TQClass_DataSequenceTypes::DataSequenceType(int Index) const {
    return dynamic_cast<TQClass_DataSequenceType*>(CollectionItemClass(Index));
}

QString TQClass_DataSequenceTypes::PrepareSNDName(const QString& AFullSNDName) {
    int kind = 0;
    return PrepareSNDName(AFullSNDName, kind);
}

// Removes one prefix at most and writes the kind in every case. "_DPLE:qc" gives kind 2 and "qc",
// "_GDS:qc" gives kind 3 and "qc", while "_dple:qc" matches no prefix because of its case and
// comes back whole with kind 1.
QString TQClass_DataSequenceTypes::PrepareSNDName(const QString& AFullSNDName, int& ASNDType) {
    for (const char* prefix : {"_DPLE:", "_DPBE:", "_DPHE:"})
        if (AFullSNDName.startsWith(QLatin1String(prefix))) {
            ASNDType = 2;
            // The three prefixes of this kind are all six characters long, so one offset serves
            // them; a prefix of another length would need its own.
            return AFullSNDName.mid(6);
        }
    if (AFullSNDName.startsWith(QLatin1String("_GDS:"))) {
        ASNDType = 3;
        return AFullSNDName.mid(5);
    }
    ASNDType = 1;
    return AFullSNDName;
}

TQClass_DataSequenceType* TQClass_DataSequenceTypes::FindSNDName(const QString& ASNDName) const {
    // The kind of the prefix is dropped here, so the caller must already have chosen the right
    // collection: "_DPLE:qc" asked of the soundings finds a sounding "qc".
    const QString simple = PrepareSNDName(ASNDName);
    for (int i = 0; i < Count(); ++i) {
        TQClass_DataSequenceType* type = DataSequenceType(i);
        const TQClass_DataSequenceNameObjs* names = type ? type->DataSequenceNameObjs() : nullptr;
        // The test of names in the loop condition skips types without a name collection.
        for (int n = 0; names && n < names->Count(); ++n)
            if (const TQClass_DataSequenceNameObj* name = names->NameObj(n);
                name && SameSNDName(name->SNDName(), simple))
                return type;
    }
    return nullptr;
}

TQClass_DataSequenceType* TQClass_DataSequenceTypes::FindTypeGUID(const QString& ATypeGUID) const {
    // An empty text is not treated specially: it finds the first type whose GUID is empty.
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DataSequenceType* type = DataSequenceType(i); type && type->DSTypeGUID() == ATypeGUID)
            return type;
    return nullptr;
}

QString TQClass_DataSequenceTypes::FindDisplayName(const QString& ASNDName) const {
    const QString simple = PrepareSNDName(ASNDName);
    for (int i = 0; i < Count(); ++i) {
        const TQClass_DataSequenceType* type = DataSequenceType(i);
        if (!type || !type->DataSequenceNameObjs()) continue;
        // Unlike FindParDescBySNDName, the search does not end at the first type that knows the
        // name. If the first type holds "qc" with an empty display name and the second holds "qc"
        // with "Cone", the result is "Cone".
        if (QString name = type->DataSequenceNameObjs()->GetDisplayName(simple); !name.isEmpty()) return name;
    }
    return {};
}

QString TQClass_DataSequenceTypes::FindDSTypeGUIDBySNDName(const QString& ASNDName) const {
    const TQClass_DataSequenceType* type = FindSNDName(ASNDName);
    return type ? type->DSTypeGUID() : QString();
}

QString TQClass_DataSequenceTypes::FindParDescBySNDName(const QString& ASNDName) const {
    const TQClass_DataSequenceType* type = FindSNDName(ASNDName);
    // GetParDesc compares simple names only, so the prefix has to be removed here again although
    // FindSNDName has done so for its own search.
    return type && type->DataSequenceNameObjs() ? type->DataSequenceNameObjs()->GetParDesc(PrepareSNDName(ASNDName))
                                                : QString();
}

bool TQClass_DataSequenceTypes::CheckUniqueSNDName(const QString& AName) const {
    TStringList list;
    // The list is built afresh on each call, so the answer reflects the names as they are at that
    // moment.
    BuildClassStringPropertyList(1, list);
    return OccursAtMostOnce(list, AName);
}

bool TQClass_DataSequenceTypes::CheckUniqueFDBB_ID(const QString& afdbb_id) const {
    TStringList list;
    BuildClassStringPropertyList(4, list);
    return OccursAtMostOnce(list, afdbb_id);
}

// ---------------------------------------------------------------------------------------------------------------
// The holder

TQClass_DataSequenceTypesHolder::~TQClass_DataSequenceTypesHolder() = default;

void TQClass_DataSequenceTypesHolder::InitProperties() {
    inherited::InitProperties();
    // The sort ids equal the kinds 1 to 3; GetUserClassName of the collections reads them to
    // choose the caption, so they must stay in step with TypesOfKind.
    InitQuarvoClass(TQClass_DataSequenceTypes::Class(), 1, 1);
    InitQuarvoClass(TQClass_DataSequenceTypes::Class(), 2, 2);
    InitQuarvoClass(TQClass_DataSequenceTypes::Class(), 3, 3);
}

void TQClass_DataSequenceTypesHolder::InitRuntime() {
    inherited::InitRuntime();
    ObjectTypeDesc.clear();
    SearchCondition.clear();
}

void TQClass_DataSequenceTypesHolder::AssignRuntime(TQ_Quarvo* Source) {
    inherited::AssignRuntime(Source);
    // A source of another class, or none, leaves both texts as they are. The combined collection
    // is not copied, since the target builds its own from its own types when needed.
    if (const auto* source = dynamic_cast<const TQClass_DataSequenceTypesHolder*>(Source)) {
        ObjectTypeDesc = source->ObjectTypeDesc;
        SearchCondition = source->SearchCondition;
    }
}

QString TQClass_DataSequenceTypesHolder::GetUserClassName() const {
    return GetText(8696);
}

void TQClass_DataSequenceTypesHolder::TreeViewUI_CreateChildNodes() {
    TreeViewUI_AddChildClass(DataSequenceTypesCPT());
    // IsQ1 reads ObjectTypeDesc, so the descriptor has to be set before the nodes are made; with
    // an empty descriptor only the soundings appear.
    if (!IsQ1()) return;
    TreeViewUI_AddChildClass(DataSequenceTypesDP());
    TreeViewUI_AddChildClass(DataSequenceTypesGD());
}

TSTMIdf TQClass_DataSequenceTypesHolder::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_DSTypesHolder, OldStreamClassID);
}

TQClass_DataSequenceTypes* TQClass_DataSequenceTypesHolder::DataSequenceTypesCPT() const {
    return GetObjectAs<TQClass_DataSequenceTypes>(1);
}

TQClass_DataSequenceTypes* TQClass_DataSequenceTypesHolder::DataSequenceTypesDP() const {
    return GetObjectAs<TQClass_DataSequenceTypes>(2);
}

TQClass_DataSequenceTypes* TQClass_DataSequenceTypesHolder::DataSequenceTypesGD() const {
    return GetObjectAs<TQClass_DataSequenceTypes>(3);
}

TQClass_DataSequenceTypes* TQClass_DataSequenceTypesHolder::TypesOfKind(int ASNDType) const {
    // The null for an unknown kind is tested by the callers, which then answer with false, an
    // empty text or no action.
    switch (ASNDType) {
    case 0:
    case 1: return DataSequenceTypesCPT();
    case 2: return DataSequenceTypesDP();
    case 3: return DataSequenceTypesGD();
    default: return nullptr;
    }
}

QString TQClass_DataSequenceTypesHolder::FileNameOfDescriptor(const QString& AObjecttypedesc) {
    // The empty text is the sign of refusal that loading and saving both test. A plain descriptor
    // such as Q1GRGRM gives the folder followed by Q1GRGRM_SNDTYPES.SYS.
    if (!IsPlainDescriptor(AObjecttypedesc)) return {};
    return SystemLibraryFolder() + AObjecttypedesc + DSTypesFileSuffix;
}

void TQClass_DataSequenceTypesHolder::LoadByObjecttypeDesc(const QString& AObjecttypedesc) {
    // Emptied before the file is looked for, so that types of the previous descriptor cannot
    // remain when the new one has no file.
    for (int kind = 1; kind <= 3; ++kind)
        if (TQClass_DataSequenceTypes* types = TypesOfKind(kind)) types->FreeAll();
    // The combined collection holds copies of the old types and would otherwise outlive them.
    // Pointers taken from AllDataSequenceTypes before are invalid from here on.
    FAllDataSequenceTypes.reset();
    const QString fileName = FileNameOfDescriptor(AObjecttypedesc);
    if (!fileName.isEmpty()) {
        const QString existing = ResolveFileCase(fileName);
        // A folder that happens to bear the name is passed over like a missing file.
        if (QFileInfo(existing).isFile()) LoadFromClassXMLFile(existing);
    }
    // Set after the read, so the descriptor holds whatever the read does to the run-time fields.
    ObjectTypeDesc = AObjecttypedesc;
}

void TQClass_DataSequenceTypesHolder::SaveByObjecttypeDesc(const QString& AObjecttypedesc) {
    const QString fileName = FileNameOfDescriptor(AObjecttypedesc);
    // Loading passes over a refused descriptor, but saving raises, because the caller would
    // otherwise believe the types were stored. ObjectTypeDesc is not changed by a save.
    if (fileName.isEmpty())
        throw EQuarvoError::CreateResFmt(1686, {AObjecttypedesc + DSTypesFileSuffix},
                                         TQuarvoErrorCategorie::EC_IOError);
    // An existing file whose name differs only in case is the one written, so no second file
    // arises beside it where file names are case-sensitive.
    SaveToClassXMLFile(ResolveFileCase(fileName));
}

bool TQClass_DataSequenceTypesHolder::IsQ1() const {
    // The comparison regards case: q1grgrm does not count.
    for (const char* desc : {"Q1BORLOG", "Q1GRPANL", "Q1GRGRM", "Q1GRACTN", "Q1GRANLY"})
        if (ObjectTypeDesc == QLatin1String(desc)) return true;
    return false;
}

int TQClass_DataSequenceTypesHolder::CountTypes() const {
    int count = 0;
    for (int kind = 1; kind <= 3; ++kind)
        if (const TQClass_DataSequenceTypes* types = TypesOfKind(kind)) count += types->Count();
    return count;
}

void TQClass_DataSequenceTypesHolder::GetListBySNDType(int ASNDType, TQClass_DataSequenceTypes* ADSTypes) const {
    const TQClass_DataSequenceTypes* types = TypesOfKind(ASNDType);
    // The copies are appended, so items already in the target stay; a caller who wants only this
    // kind passes an empty collection.
    if (types && ADSTypes) ADSTypes->AddCollectionClassItems(types);
}

bool TQClass_DataSequenceTypesHolder::HasSNDName(const QString& ASNDName, int ASNDType) const {
    const TQClass_DataSequenceTypes* types = TypesOfKind(ASNDType);
    return types && types->HasSNDName(ASNDName);
}

QString TQClass_DataSequenceTypesHolder::FindDisplayName(const QString& ASNDName, int ASNDType) const {
    const TQClass_DataSequenceTypes* types = TypesOfKind(ASNDType);
    return types ? types->FindDisplayName(ASNDName) : QString();
}

QString TQClass_DataSequenceTypesHolder::FindDSTypeGUIDBySNDName(const QString& AFullSNDName) const {
    int kind = 1;
    // Called only for the kind; the simple name is not kept, because the collection strips the
    // prefix itself. "_GDS:qc" leads to the general data and is searched there as "qc".
    TQClass_DataSequenceTypes::PrepareSNDName(AFullSNDName, kind);
    const TQClass_DataSequenceTypes* types = TypesOfKind(kind);
    return types ? types->FindDSTypeGUIDBySNDName(AFullSNDName) : QString();
}

QString TQClass_DataSequenceTypesHolder::FindParDescBySNDName(const QString& AFullSNDName) const {
    int kind = 1;
    TQClass_DataSequenceTypes::PrepareSNDName(AFullSNDName, kind);
    const TQClass_DataSequenceTypes* types = TypesOfKind(kind);
    return types ? types->FindParDescBySNDName(AFullSNDName) : QString();
}

TQClass_FieldDef* TQClass_DataSequenceTypesHolder::FindDataSequenceTypeFieldDef(const QString& ATypeGUID) const {
    for (int kind = 1; kind <= 3; ++kind) {
        const TQClass_DataSequenceTypes* types = TypesOfKind(kind);
        for (int i = 0; types && i < types->Count(); ++i)
            if (const TQClass_DataSequenceType* type = types->DataSequenceType(i);
                type && SameText(type->DSTypeGUID(), ATypeGUID))
                return type->FieldDef();
    }
    return nullptr;
}

void TQClass_DataSequenceTypesHolder::RebuildAllDataSequenceTypes() {
    // A new collection replaces the old one on each call, which picks up types edited since the
    // last call but invalidates pointers into the former one. Since it holds copies, changes made
    // to its items do not reach the three stored collections.
    FAllDataSequenceTypes = CreateRuntimeClass<TQClass_DataSequenceTypes>();
    for (int kind = 1; kind <= 3; ++kind)
        if (const TQClass_DataSequenceTypes* types = TypesOfKind(kind))
            FAllDataSequenceTypes->AddCollectionClassItems(types);
}

QString TQClass_DataSequenceTypesHolder::PrepareSNDName(const QString& AFullSNDName, int& ASndType) {
    // The name is split without the combined collection; the rebuild is a side effect for callers
    // that read AllDataSequenceTypes afterwards.
    RebuildAllDataSequenceTypes();
    return TQClass_DataSequenceTypes::PrepareSNDName(AFullSNDName, ASndType);
}

void TQClass_DataSequenceTypesHolder::PrepareDataSeqInfo(const QString& AUnitSystem, const QString& ATypeGUID,
                                                         const QString& ASimpleSND, QString& ADName,
                                                         QString& AUnitSymbol) {
    RebuildAllDataSequenceTypes();
    // Searches the copies of all kinds at once, so the caller needs no kind; with the same GUID in
    // two kinds the soundings come first.
    const TQClass_DataSequenceType* type = FAllDataSequenceTypes->FindTypeGUID(ATypeGUID);
    if (!type) return;
    // The two outputs are filled independently: a type without a field leaves AUnitSymbol as it
    // was.
    if (const TQClass_FieldDef* field = type->FieldDef())
        AUnitSymbol = field->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem);
    if (const TQClass_DataSequenceNameObjs* names = type->DataSequenceNameObjs())
        ADName = names->GetDisplayName(ASimpleSND);
}

// Common first step of GetUnitSymbol and GetUnitFmt. It works on the stored collections, so
// neither needs the combined collection to have been built.
const TQClass_DataSequenceType* TQClass_DataSequenceTypesHolder::FindByFullName(const QString& AFullSNDName) const {
    int kind = 1;
    TQClass_DataSequenceTypes::PrepareSNDName(AFullSNDName, kind);
    const TQClass_DataSequenceTypes* types = TypesOfKind(kind);
    return types ? types->FindSNDName(AFullSNDName) : nullptr;
}

QString TQClass_DataSequenceTypesHolder::GetUnitSymbol(const QString& AFullSNDName, const QString& AUnitSystem) const {
    const TQClass_DataSequenceType* type = FindByFullName(AFullSNDName);
    return type && type->FieldDef()
               ? type->FieldDef()->GetUnitSymbol(TFieldUnitType::FieldUnitSystemUnit, AUnitSystem)
               : QString();
}

QString TQClass_DataSequenceTypesHolder::GetUnitFmt(const QString& AFullSNDName, const QString& AUnitSystem) const {
    const TQClass_DataSequenceType* type = FindByFullName(AFullSNDName);
    // Both the type and its field are tested, so an unknown name and a type without a field give
    // the same empty format.
    return type && type->FieldDef() ? type->FieldDef()->GetUnitFmt(AUnitSystem) : QString();
}

} // namespace quarvo
