/*
 * Reads older dictionary files and dictionary registrations into object trees and answers look-ups
 * on them. ReadOlderFile fetches the root object, whose Load records the stream version first and
 * then loads the nested objects. Those nested loads ask for the recorded minor version, so the
 * root must have read its header before them. Fields carry no names in the stream, so the order of
 * the read calls is the format itself. Text decoding follows the shared StreamStringMode, which
 * ScopedValue sets for a stretch of reading and then puts back.
 */
#include "core/legacy/LegacyDictionaries.h"

#include "base/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "platform/ScopedValue.h"
#include "platform/SysUtils.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TWBO_CItem)
QUARVO_CLASS_IMPL(TWBO_LItem)
QUARVO_CLASS_IMPL(TWBO_CodeC)
QUARVO_CLASS_IMPL(TWBO_LongC)
QUARVO_CLASS_IMPL(TWBO_LongIdx)
QUARVO_CLASS_IMPL(TWBO_SignDef)
QUARVO_CLASS_IMPL(TWBO_CodeDIN)
QUARVO_CLASS_IMPL(TWBO_DINTAB)
QUARVO_CLASS_IMPL(TWBO_DicPar)
QUARVO_CLASS_IMPL(TWBO_TreeClassEntry)
QUARVO_CLASS_IMPL(TWBO_TreeClassEntries)
QUARVO_CLASS_IMPL(TWBO_TreeEntry)
QUARVO_CLASS_IMPL(TWBO_SortedTreeEntries)
QUARVO_CLASS_IMPL(TWBO_SortIDTreeEntries)
QUARVO_CLASS_IMPL(TWBO_TreeEntries)
QUARVO_CLASS_IMPL(TWBO_DIC)
QUARVO_CLASS_IMPL(TWBO_DicType)
QUARVO_CLASS_IMPL(TWBO_DicReg)

namespace {

// This is the value recorded for the whole stream, not something kept in the object being loaded.
// TWBO_DIC::Load sets it through ReadOlderFileVersion before the first nested object asks for it.
quint8 DictionaryMinor() {
    return LoadedMinor(TStreamIdentifier::stmid_DICSTM);
}

// A text read in the string mode of a language.
QString ReadLanguageText(TSReader& R, int ALanguage) {
    // The mode covers this one text and then falls back to that of the enclosing load. In a
    // dictionary with Dic_DefTrc 22, a text of language 1 is read in mode 0 and the text after it
    // in mode 1 again.
    ScopedValue mode(StreamStringMode, LanguageStringMode(ALanguage));
    return R.ReadString();
}

std::unique_ptr<TStringList> NewStringList() {
    return std::make_unique<TStringList>();
}

// The key of an item of class T through its member, a default key for entries of another class.
template <class T, class TKey, class TMember> TSortKey KeyOfMember(const TSObject* Item, TMember T::*AMember) {
    // The cast yields null for an entry of another class, which then gets an empty text or 0 as
    // its key and sorts among the entries that really have that key. Converting to TKey first
    // widens small integers, so a qint16 and a quint32 member both become qint64 keys without
    // losing their value.
    const auto* item = dynamic_cast<const T*>(Item);
    return item ? TSortKey(TKey(item->*AMember)) : TSortKey(TKey());
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Codes and long texts

void TWBO_CItem::Load(TSReader& R) {
    Code_Inp = R.ReadString();
    Code_Db = R.ReadString();
    Code_Opt = R.ReadInt32();
    LongIdx = R.ReadInt16();
}

void TWBO_LItem::Load(TSReader& R) {
    Code_Txt = R.ReadString();
    KurzIdx = R.ReadInt16();
}

TSortKey TWBO_CodeC::KeyOf(const TSObject* Item) const {
    return KeyOfMember<TWBO_CItem, QString>(Item, &TWBO_CItem::Code_Inp);
}

TSortKey TWBO_LongC::KeyOf(const TSObject* Item) const {
    return KeyOfMember<TWBO_LItem, QString>(Item, &TWBO_LItem::Code_Txt);
}

TSortKey TWBO_LongIdx::KeyOf(const TSObject* Item) const {
    // Widening keeps the sign, so a KurzIdx of -1 sorts before 0.
    return KeyOfMember<TWBO_LItem, qint64>(Item, &TWBO_LItem::KurzIdx);
}

// ---------------------------------------------------------------------------------------------------------------
// Sign definitions and norm codes

std::unique_ptr<TWBO_SignDef> TWBO_SignDef::Create(quint8 ATrcDrv, qint32 AOpt1, qint32 AOpt2, qint32 AOpt3,
                                                   const QString& ADinKurz, qint16 ASignNr1, qint16 ASignNr2,
                                                   quint32 ASignC, quint32 ABackC, quint8 ARelWide, quint8 ARelStart) {
    auto sign = NewOlderObject<TWBO_SignDef>();
    // LineC, RelFormel and Quanti have no parameter here and keep the initial values of the
    // structure.
    TWBO_SignDefR& d = sign->TheSignDef;
    d.TrcDrv = ATrcDrv;
    d.Opt1 = AOpt1;
    d.Opt2 = AOpt2;
    d.Opt3 = AOpt3;
    d.DinKurz = ADinKurz;
    d.SignNr1 = ASignNr1;
    d.SignNr2 = ASignNr2;
    d.SignC = ASignC;
    d.BackC = ABackC;
    d.RelWide = ARelWide;
    d.RelStart = ARelStart;
    return sign;
}

void TWBO_SignDef::Load(TSReader& R) {
    TWBO_SignDefR& d = TheSignDef;
    d.TrcDrv = R.ReadByte();
    d.Opt1 = R.ReadInt32();
    d.Opt2 = R.ReadInt32();
    d.Opt3 = R.ReadInt32();
    // TrcDrv has to be read before this text because it picks the text's mode. RelFormel further
    // down does not depend on it and is read in the mode of the surrounding load.
    d.DinKurz = ReadLanguageText(R, d.TrcDrv);
    d.SignNr1 = R.ReadInt16();
    d.SignNr2 = R.ReadInt16();
    d.SignC = R.ReadUInt32();
    d.BackC = R.ReadUInt32();
    // With minor 0 or 1 these three fields have no bytes in the stream, and reading them would eat
    // into the next object. The substitute width of 100 is one that IsEmpty accepts, so an
    // otherwise blank older definition still counts as empty.
    if (DictionaryMinor() > 1) {
        d.LineC = R.ReadUInt32();
        d.RelWide = R.ReadByte();
        d.RelFormel = R.ReadString();
    } else {
        d.LineC = 0;
        d.RelWide = 100;
        d.RelFormel.clear();
    }
    d.RelStart = 0;
}

bool TWBO_SignDef::IsEmpty() const {
    const TWBO_SignDefR& d = TheSignDef;
    // TrcDrv, LineC, Quanti and RelStart play no part in the answer. BackC starts at 0 in a new
    // structure, so a definition counts as empty only after BackC has been set to 16777215.
    return d.DinKurz.isEmpty() && d.RelFormel.isEmpty() && d.SignNr1 == 0 && d.SignNr2 == 0 && d.SignC == 0 &&
           d.Opt1 == 0 && d.Opt2 == 0 && d.Opt3 == 0 && d.BackC == 16777215 && (d.RelWide == 100 || d.RelWide == 0);
}

std::unique_ptr<TWBO_CodeDIN> TWBO_CodeDIN::Create(const QString& ASignCode, std::unique_ptr<TColl> ASignDefs) {
    auto code = NewOlderObject<TWBO_CodeDIN>();
    code->SignCode = ASignCode;
    code->SignDefs = std::move(ASignDefs);
    code->S3Types = NewStringList();
    code->S3Transitions = NewStringList();
    code->S3Attributes = NewStringList();
    return code;
}

void TWBO_CodeDIN::Load(TSReader& R) {
    SignCode = R.ReadString();
    SignDefs = GetAs<TColl>(R);
    // The lists are created before the early returns below, so a load that ends at minor 0 or at
    // tag 0 still leaves three usable, empty lists.
    S3Types = NewStringList();
    S3Transitions = NewStringList();
    S3Attributes = NewStringList();
    if (DictionaryMinor() == 0) return;
    const quint16 tag = R.ReadWord();
    if (tag == 0) return;
    // The length of the data behind an unknown tag is not known, so it cannot be skipped and the
    // load has to stop here.
    if (tag != 50) throw EQuarvoError::CreateResFmt(3208, {QString::number(tag)});
    // The count comes from the file and is checked before the loop starts. The product is formed
    // in 64 bits because 4294967295 * 6 = 25769803770 would not fit into 32.
    const quint32 count = R.ReadUInt32();
    // every list takes at least its tag and its count
    R.CheckBytesLeft(qint64(count) * 6);
    TStringList* const targets[] = {S3Types.get(), S3Transitions.get(), S3Attributes.get()};
    for (quint32 i = 0; i < count; ++i) {
        // Lists from the fourth on must still be read, or the next object would start in the
        // middle of them. With a count of 5, lists 0 to 2 are added to the targets and lists 3 and
        // 4 only move the reader forward.
        std::unique_ptr<TStringList> list = R.ReadUSStrColl();
        if (i < 3) targets[i]->AddStrings(*list);
    }
}

TWBO_SignDef* TWBO_CodeDIN::ReturnSignDef(quint8 ALanguage) const {
    // SignDefs is null when the stream held no usable list. The pointer returned below still
    // belongs to SignDefs and is valid only as long as the entry stays there.
    if (!SignDefs) return nullptr;
    for (TSObject* item : SignDefs->Items())
        if (auto* sign = dynamic_cast<TWBO_SignDef*>(item); sign && sign->TheSignDef.TrcDrv == ALanguage) return sign;
    return nullptr;
}

TSortKey TWBO_DINTAB::KeyOf(const TSObject* Item) const {
    return KeyOfMember<TWBO_CodeDIN, QString>(Item, &TWBO_CodeDIN::SignCode);
}

bool TWBO_DINTAB::SearchCode(const QString& ACode, int& AIndex, int ANumber) const {
    if (ACode.isEmpty()) return false;
    // For code "AB" and number 3 the search tries "AB3" and then "AB". AIndex comes from the last
    // search made and is left untouched for an empty code.
    if (ANumber != 0 && Search(ACode + QString::number(ANumber), AIndex)) return true;
    return Search(ACode, AIndex);
}

void TWBO_DicPar::Load(TSReader& R) {
    ParamName = R.ReadString();
    ParamTrc = R.ReadByte();
    ParamTxt = ReadLanguageText(R, ParamTrc);
    // With minor 0 no norm-code object follows in the stream, so one is built and ParamDIN is set.
    // From minor 1 on ParamDIN can be null, and users have to test it.
    if (DictionaryMinor() != 0)
        ParamDIN = GetAs<TWBO_CodeDIN>(R);
    else
        ParamDIN = TWBO_CodeDIN::Create(ParamName, NewOlderObject<TColl>());
}

bool TWBO_DicPar::IsTYP() const {
    return SameText(ParamName.left(4), QStringLiteral("$TYP"));
}

int TWBO_DicPar::GetTypeNumber() const {
    // "$typ12" gives 12, while "$TYP" and "$TYPab" both give 0. A result of 0 therefore does not
    // tell whether the parameter is a type parameter at all.
    return IsTYP() ? StrToIntDef(ParamName.mid(4), 0) : 0;
}

// ---------------------------------------------------------------------------------------------------------------
// The tree of classes and codes

void TWBO_TreeClassEntry::Load(TSReader& R) {
    TreeClassName = R.ReadString();
    TreeClassOpt = R.ReadWord();
    TreeClassData = R.ReadString();
}

std::unique_ptr<TWBO_TreeClassEntries> TWBO_TreeClassEntries::Create() {
    auto entries = NewOlderObject<TWBO_TreeClassEntries>();
    entries->TreeClassEntries = NewOlderObject<TColl>();
    return entries;
}

void TWBO_TreeEntry::Load(TSReader& R) {
    EntryID = R.ReadUInt32();
    ParentID = R.ReadUInt32();
    SortID = R.ReadUInt32();
    EntryType = TWBO_TreeEntryType(R.ReadByte());
    EntryIdx = R.ReadWord();
    AbsoluteIdx = R.ReadUInt32();
}

TSortKey TWBO_SortedTreeEntries::KeyOf(const TSObject* Item) const {
    // EntryID is unsigned and the key is a signed 64-bit number, so an id of 3000000000 stays
    // positive and sorts after 1.
    return KeyOfMember<TWBO_TreeEntry, qint64>(Item, &TWBO_TreeEntry::EntryID);
}

std::unique_ptr<TWBO_SortIDTreeEntries> TWBO_SortIDTreeEntries::Create(bool AllowDuplicates) {
    auto list = NewOlderObject<TWBO_SortIDTreeEntries>();
    list->SetAllowDups(AllowDuplicates);
    return list;
}

TSortKey TWBO_SortIDTreeEntries::KeyOf(const TSObject* Item) const {
    return KeyOfMember<TWBO_TreeEntry, qint64>(Item, &TWBO_TreeEntry::SortID);
}

std::unique_ptr<TWBO_TreeEntries> TWBO_TreeEntries::Create() {
    auto tree = NewOlderObject<TWBO_TreeEntries>();
    tree->TreeEntries = NewOlderObject<TWBO_SortedTreeEntries>();
    return tree;
}

void TWBO_TreeEntries::Load(TSReader& R) {
    TreeEntries = GetAs<TWBO_SortedTreeEntries>(R);
    // GetByEntryID uses TreeEntries without a null test, so both Load and Create must leave a list
    // here.
    if (!TreeEntries) TreeEntries = NewOlderObject<TWBO_SortedTreeEntries>();
}

TWBO_TreeEntry* TWBO_TreeEntries::GetByEntryID(quint32 AEntryID) const {
    int index = 0;
    // The id is widened to qint64 to match the keys that TWBO_SortedTreeEntries::KeyOf builds.
    return TreeEntries->Search(qint64(AEntryID), index) ? TreeEntries->AtAs<TWBO_TreeEntry>(index) : nullptr;
}

void TWBO_TreeEntries::GetSortedChildEntries(quint32 AParentID, TWBO_SortIDTreeEntries& AResult) const {
    // AResult receives pointers to entries of this tree and must not be used after the tree is
    // gone.
    InsertChildEntries<TWBO_TreeEntry>(TreeEntries.get(), AParentID, AResult);
}

// ---------------------------------------------------------------------------------------------------------------
// The dictionary and its registration

void TWBO_DIC::Load(TSReader& R) {
    // This has to come first because it records the minor version that the nested loads and the
    // test near the end rely on.
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_DICSTM, TOlderIdentifierForm::Ansi);
    Descriptor = R.ReadDescriptor();
    // The name is kept as raw bytes for now, since the language that decides its code page follows
    // two fields later.
    const QByteArray displayName = R.ReadAnsiString();
    DicOptions = R.ReadInt32();
    Dic_DefTrc = R.ReadInt16();
    DisplayName = DecodeLanguageText(displayName, Dic_DefTrc);
    Dic_Char = R.ReadString16();

    // This mode holds until the function ends, so every nested object below inherits it unless it
    // sets its own.
    ScopedValue mode(StreamStringMode, LanguageStringMode(Dic_DefTrc));
    CodeTab = GetAs<TWBO_CodeC>(R);
    LongTab = GetAs<TWBO_LongC>(R);
    for (int n = 1; n <= int(LngTabs.size()); ++n) {
        // The inner mode lasts for one table. With Dic_DefTrc 22, CodeTab is read in mode 1, table
        // 1 in mode 0, table 22 in mode 1, and Dic_Params in mode 1 again.
        ScopedValue tableMode(StreamStringMode, LanguageStringMode(n));
        LngTabs[size_t(n - 1)] = R.Get();
    }
    Dic_Params = GetAs<TColl>(R);
    Dic_DinTab = GetAs<TWBO_DINTAB>(R);
    Din_Params = GetAs<TColl>(R);
    ExtIntCode = R.ReadStrColl();
    if (DictionaryMinor() > 1) {
        Dic_Tree = GetAs<TWBO_TreeEntries>(R);
        Dic_TCE = GetAs<TWBO_TreeClassEntries>(R);
    }
    // After a load Dic_Tree and Dic_TCE are set whatever the version, while the other tables can
    // stay null and are tested by the look-ups.
    if (!Dic_Tree) Dic_Tree = TWBO_TreeEntries::Create();
    if (!Dic_TCE) Dic_TCE = TWBO_TreeClassEntries::Create();
}

TSObject* TWBO_DIC::LngTab(int ANumber) const {
    // The range test must come before the conversion, because number 0 would turn into a huge
    // unsigned index.
    return ANumber >= 1 && ANumber <= int(LngTabs.size()) ? LngTabs[size_t(ANumber - 1)].get() : nullptr;
}

TWBO_CodeDIN* TWBO_DIC::CODE_GetSignDefs(const QString& ACode) const {
    if (!Dic_DinTab || ACode.isEmpty()) return nullptr;
    int index = 0;
    // Only the exact code is sought here, without the numbered form that SearchCode tries first.
    // The entry found stays owned by Dic_DinTab.
    return Dic_DinTab->Search(ACode, index) ? Dic_DinTab->AtAs<TWBO_CodeDIN>(index) : nullptr;
}

TWBO_DicPar* TWBO_DIC::FindSysVarOfLanguage(const TColl* AParams, const QString& AName, int ALanguage) const {
    // The scan follows the stored order, so the first of several equal parameters wins. ParamTrc
    // is a byte, so a language outside 0 to 255 matches nothing.
    if (!AParams) return nullptr;
    for (TSObject* item : AParams->Items())
        if (auto* param = dynamic_cast<TWBO_DicPar*>(item);
            param && param->ParamTrc == ALanguage && SameText(param->ParamName, AName))
            return param;
    return nullptr;
}

TWBO_DicPar* TWBO_DIC::FindSysVar(TWBO_VarTab ATable, const QString& AName, int ALanguage) const {
    const TColl* params = ATable == TWBO_VarTab::DicVarTab ? Dic_Params.get() : Din_Params.get();
    // A language given explicitly is final: when it has no such parameter, no other language is
    // tried.
    if (ALanguage != 0) return FindSysVarOfLanguage(params, AName, ALanguage);
    // The mask brings the 16-bit default language into the byte range of ParamTrc, so 278 (0x0116)
    // becomes 22.
    if (TWBO_DicPar* param = FindSysVarOfLanguage(params, AName, Dic_DefTrc & 0xFF)) return param;
    return FindSysVarOfLanguage(params, AName, 0);
}

QString TWBO_DIC::FindSysVarText(TWBO_VarTab ATable, const QString& AName, int ALanguage) const {
    const TWBO_DicPar* param = FindSysVar(ATable, AName, ALanguage);
    return param ? param->ParamTxt : QString();
}

int TWBO_DIC::GetNormTypeOfType(const QString& AType) const {
    if (AType.isEmpty()) return 0;
    // Type "5" looks up "$TYP5", and a text of "2" gives 2. A default language other than 0 is
    // passed as an explicit one, so FindSysVar does not go on to language 0.
    return StrToIntDef(FindSysVarText(TWBO_VarTab::DinVarTab, QStringLiteral("$TYP") + AType, Dic_DefTrc & 0xFF), 0);
}

void TWBO_DicType::Load(TSReader& R) {
    Descriptor = R.ReadDescriptor();
    const QByteArray displayName = R.ReadAnsiString();
    DicOptions = R.ReadInt32();
    Dic_DefLng = R.ReadByte();
    DisplayName = DecodeLanguageText(displayName, Dic_DefLng);
    Dic_Char = R.ReadString16();
    // Entries of the registration follow the DICREG version, not the DICSTM version that
    // DictionaryMinor returns. The version steps add up: minor 1 brings four fields and minor 2
    // one more behind them.
    const quint8 minor = LoadedMinor(TStreamIdentifier::stmid_DICREG);
    if (minor > 0) {
        Dic_ExtWB = R.ReadBoolean();
        Dic_ExtTab = R.ReadString();
        Dic_ExtTabCode = R.ReadString();
        Dic_ExtTabLong = R.ReadString();
    }
    if (minor > 1) Dic_ExtTabNorm = R.ReadString();
}

void TWBO_DicReg::Load(TSReader& R) {
    // The version must be recorded before the list is read, because each TWBO_DicType in it asks
    // for the minor.
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_DICREG, TOlderIdentifierForm::Ansi);
    WBO_DicTypes = GetAs<TColl>(R);
}

namespace {

template <class T> std::unique_ptr<T> ReadOlderFile(TQuarvoStream& S) {
    S.SetPosition(0);
    std::unique_ptr<T> root;
    {
        // The block ends the text mode before the root is tested, and the mode is also put back
        // when reading throws.
        ScopedValue mode(StreamStringMode, quint8(0));
        TSReader reader(S);
        root = GetAs<T>(reader);
    }
    // GetAs leaves null both for a stored none and for a root of another class, so the two cases
    // raise the same error.
    if (!root) throw EQuarvoError::CreateRes(1631, TQuarvoErrorCategorie::EC_IOError);
    return root;
}

} // namespace

std::unique_ptr<TWBO_DIC> ReadOlderDictionaryFile(TQuarvoStream& S) {
    return ReadOlderFile<TWBO_DIC>(S);
}

std::unique_ptr<TWBO_DicReg> ReadOlderRegistrationFile(TQuarvoStream& S) {
    return ReadOlderFile<TWBO_DicReg>(S);
}

// TWBO_SortIDTreeEntries is left out because it exists only at run time and is not stored.
void RegisterClasses_LegacyDictionaries() {
    RegisterOlderClass(TWBO_CItem::Class());
    RegisterOlderClass(TWBO_LItem::Class());
    RegisterOlderClass(TWBO_CodeC::Class());
    RegisterOlderClass(TWBO_LongC::Class());
    RegisterOlderClass(TWBO_LongIdx::Class());
    RegisterOlderClass(TWBO_DicPar::Class());
    RegisterOlderClass(TWBO_SignDef::Class());
    RegisterOlderClass(TWBO_CodeDIN::Class());
    RegisterOlderClass(TWBO_DINTAB::Class());
    RegisterOlderClass(TWBO_DIC::Class());
    RegisterOlderClass(TWBO_DicType::Class());
    RegisterOlderClass(TWBO_DicReg::Class());
    RegisterOlderClass(TWBO_TreeClassEntry::Class());
    RegisterOlderClass(TWBO_TreeClassEntries::Class());
    RegisterOlderClass(TWBO_TreeEntry::Class());
    RegisterOlderClass(TWBO_SortedTreeEntries::Class());
    RegisterOlderClass(TWBO_TreeEntries::Class());
}

} // namespace quarvo
