#include "dictionaries/TQClass_Dictionary.h"

#include "core/TTQ_ValidInfo.h"

#include "base/EQuarvoError.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "database/QuarvoMemTable.h"
#include "dictionaries/TDictionaryQueryHelper.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "platform/StringList.h"
#include "runtime/text/TQClass_LocalizeStrings.h"

#include <QSqlField>
#include <QSqlRecord>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DictionaryDescription)
QUARVO_CLASS_IMPL(TQClass_DictionaryCodes)
QUARVO_CLASS_IMPL(TQClass_DictionaryParamDef)
QUARVO_CLASS_IMPL(TQClass_DictionaryParamDefs)
QUARVO_CLASS_IMPL(TQClass_DictionaryParam)
QUARVO_CLASS_IMPL(TQClass_DictionaryParams)
QUARVO_CLASS_IMPL(TQClass_DictionaryTypeParam)
QUARVO_CLASS_IMPL(TQClass_DictionaryTypeParams)
QUARVO_CLASS_IMPL(TQClass_DictionaryTreeNodes)
QUARVO_CLASS_IMPL(TQClass_DictionaryTreeNode)
QUARVO_CLASS_IMPL(TQClass_DictionaryTree)
QUARVO_CLASS_IMPL(TQClass_Dictionary)

// ---------------------------------------------------------------------------------------------------------------
// Description

void TQClass_DictionaryDescription::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitProperty<TQ_PropertyWord16>(4);
    InitProperty<TQ_PropertyString>(5);
}

void TQClass_DictionaryDescription::AfterInitProperties() {
    inherited::AfterInitProperties();
    PrepareDelimiters();
}

void TQClass_DictionaryDescription::SetDelimiters(const QString& Value) {
    SetPVString(5, Value);
    PrepareDelimiters();
}

bool TQClass_DictionaryDescription::IsInMem() const {
    const QString descriptor = Descriptor();
    return descriptor.startsWith(QLatin1String("%IMD"), Qt::CaseInsensitive) ||
           descriptor.compare(QLatin1String("$GEGTYPE"), Qt::CaseInsensitive) == 0 ||
           descriptor.compare(QLatin1String("$GEGBEHA"), Qt::CaseInsensitive) == 0;
}

void TQClass_DictionaryDescription::SetSystemOptions(quint32 ASystemOptions) {
    constexpr quint32 SystemBits = (1u << 3) | (1u << 4) | (1u << 10) | (1u << 11) | (1u << 12);
    SetOptions((Options() & ~SystemBits) | (ASystemOptions & SystemBits));
}

void TQClass_DictionaryDescription::PrepareDelimiters() {
    const QString delimiters = Delimiters();
    Dic_CutChar = QVector<QChar>(delimiters.begin(), delimiters.end());
    Dic_CutMain = QChar();
    Dic_CutDef = QChar();
    if (GetItemOption(3, 8)) {
        if (delimiters.size() > 0) Dic_CutMain = delimiters.at(0);
        if (delimiters.size() > 1) Dic_CutDef = delimiters.at(1);
    } else if (!delimiters.isEmpty()) {
        Dic_CutDef = delimiters.at(0);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Codes

void TQClass_DictionaryCodes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryCode::Class());
}

void TQClass_DictionaryCodes::AfterInitProperties() {
    inherited::AfterInitProperties();
    PrepareRuntimes();
}

TQClass_DictionaryCode* TQClass_DictionaryCodes::Code(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryCode*>(CollectionItemClass(AIndex));
}

void TQClass_DictionaryCodes::PrepareRuntimes() {
    SortUp(false);
    PrepareLongReferences();
    PrepareLanguageList();
}

void TQClass_DictionaryCodes::PrepareLongReferences() {
    FLongReferences.clear();
    FLongReferences.reserve(Count());
    // from the last code to the first: of codes with equal long texts the first in code order is entered last
    for (int i = Count() - 1; i >= 0; --i) {
        TQClass_DictionaryCode* code = Code(i);
        FLongReferences.insert(code->DefaultLong(), code);
    }
}

TQClass_DictionaryCode* TQClass_DictionaryCodes::SEARCH_CodeByDefaultLong(const QString& ADefaultLong) const {
    if (ADefaultLong.isEmpty()) return nullptr;
    return FLongReferences.value(ADefaultLong, nullptr);
}

void TQClass_DictionaryCodes::PrepareLanguageList() {
    Languages.clear();
    for (int i = 0; i < Count(); ++i) {
        const TQClass_DictionaryCodeDefs& defs = *Code(i)->CodeDefs();
        for (int d = 0; d < defs.Count(); ++d)
            if (!Languages.contains(defs.CodeDef(d)->CodeStandard())) Languages << defs.CodeDef(d)->CodeStandard();
    }
}

TQClass_DictionaryCode* TQClass_DictionaryCodes::CODE_Add(const QString& ACode, const QString& ALong,
                                                          const QString& ANorm) {
    auto* code = AddClassToCollection<TQClass_DictionaryCode>();
    code->SetCode(ACode);
    // the default definition, which the new code has made (none without a default standard)
    if (TQClass_DictionaryCodeDef* def = code->CodeDefs()->DefaultCodeDef()) {
        def->SetLong(ALong);
        def->SetNorm(ANorm);
    }
    return code;
}

void TQClass_DictionaryCodes::CODE_DeleteCode(const QString& ACode) {
    TQClass_DictionaryCode* code = FindCode(ACode, false);
    if (!code) return;
    FreeI(code);
    PrepareLanguageList();
}

TQClass_DictionaryCode* TQClass_DictionaryCodes::FindCode(const QString& ACode, bool AIgnoreCase) const {
    const Qt::CaseSensitivity sensitivity = AIgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int lo = 0, hi = Count() - 1, found = -1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = Code(mid)->Code().compare(ACode, sensitivity);
        if (c < 0) {
            lo = mid + 1;
        } else {
            if (c == 0) found = mid;
            hi = mid - 1;
        }
    }
    return found < 0 ? nullptr : Code(found);
}

bool TQClass_DictionaryCodes::HasSyntaxOptionMeasurementPoint() const {
    for (int i = 0; i < Count(); ++i)
        if (Code(i)->SyntaxOptionMeasurementPoint()) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Parameters, code types and the class tree

void TQClass_DictionaryParamDef::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord16>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_LocalizeStrings::Class(), 4);
}

void TQClass_DictionaryParamDef::AfterInitProperties() {
    inherited::AfterInitProperties();
    TQClass_LocalizeStrings* contents = Content_LocalizeStrings();
    if (contents && contents->Count() == 0 && !GetPVString(2).isEmpty()) contents->SetUIString(GetPVString(2));
}

TQClass_LocalizeStrings* TQClass_DictionaryParamDef::Content_LocalizeStrings() const {
    return GetObjectAs<TQClass_LocalizeStrings>(4);
}

QString TQClass_DictionaryParamDef::Content() const {
    const TQClass_LocalizeStrings* contents = Content_LocalizeStrings();
    if (contents && contents->Count() > 0) {
        const QString text = contents->GetUIString(TResourceLanguage::gstr_automatic);
        if (!text.isEmpty()) return text;
    }
    return GetPVString(2);
}

void TQClass_DictionaryParamDef::SetContent(const QString& Value) {
    SetPVString(2, Value);
    if (TQClass_LocalizeStrings* contents = Content_LocalizeStrings()) contents->SetUIString(Value);
}

void TQClass_DictionaryParamDefs::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryParamDef::Class());
}

TQClass_DictionaryParamDef* TQClass_DictionaryParamDefs::ParamDef(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryParamDef*>(CollectionItemClass(AIndex));
}

TQClass_DictionaryParamDef* TQClass_DictionaryParamDefs::FindParamDef(quint16 AStandard) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DictionaryParamDef* def = ParamDef(i); def && def->ParamDefStandard() == AStandard) return def;
    return nullptr;
}

TQClass_DictionaryParamDef* TQClass_DictionaryParamDefs::DefaultParamDef() const {
    const int language = GetLanguageID();
    return language < 0 ? nullptr : FindParamDef(quint16(language));
}

void TQClass_DictionaryParam::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyString>(1);
    InitQuarvoClass(TQClass_DictionaryParamDefs::Class(), 2);
}

QString TQClass_DictionaryParam::DefaultContent() const {
    const TQClass_DictionaryParamDef* def = ParamDefs()->DefaultParamDef();
    return def ? def->Content() : QString();
}

void TQClass_DictionaryParam::SetDefaultContent(const QString& Value) {
    if (TQClass_DictionaryParamDef* def = ParamDefs()->DefaultParamDef()) def->SetContent(Value);
}

bool TQClass_DictionaryParam::IsTRNUMBVar() const {
    return ParamName().startsWith(QLatin1String("$TRNUMB"), Qt::CaseInsensitive);
}

void TQClass_DictionaryParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryParam::Class());
}

TQClass_DictionaryParam* TQClass_DictionaryParams::Param(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryParam*>(CollectionItemClass(AIndex));
}

void TQClass_DictionaryTypeParam::InitProperties() {
    inherited::InitProperties();
    InitProperty<TQ_PropertyWord32>(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyWord32>(3);
    InitQuarvoClass(TQClass_DictionaryCodeTypes::Class(), 4);
}

void TQClass_DictionaryTypeParams::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryTypeParam::Class());
}

TQClass_DictionaryTypeParam* TQClass_DictionaryTypeParams::TypeParam(int AIndex) const {
    return dynamic_cast<TQClass_DictionaryTypeParam*>(CollectionItemClass(AIndex));
}

TQClass_DictionaryTypeParam* TQClass_DictionaryTypeParams::FindParamByID(quint32 ATypeID) const {
    for (int i = 0; i < Count(); ++i)
        if (TQClass_DictionaryTypeParam* param = TypeParam(i); param && param->TypeID() == ATypeID) return param;
    return nullptr;
}

void TQClass_DictionaryTreeNodes::InitProperties() {
    inherited::InitProperties();
    LoadClassCollection(TQClass_DictionaryTreeNode::Class());
}

void TQClass_DictionaryTreeNode::InitProperties() {
    inherited::InitProperties();
    if (InitProperty<TQ_PropertyByte>(1)) SetNodeType(1);
    InitProperty<TQ_PropertyString>(2);
    InitProperty<TQ_PropertyString>(3);
    InitQuarvoClass(TQClass_DictionaryTreeNodes::Class(), 4);
    InitProperty<TQ_PropertyString>(5);
}

void TQClass_DictionaryTree::InitProperties() {
    inherited::InitProperties();
    if (InitQuarvoClass(TQClass_DictionaryTreeNode::Class(), 1)) RootNode()->SetNodeType(0);
}

// ---------------------------------------------------------------------------------------------------------------
// The dictionary

void TQClass_Dictionary::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_DictionaryDescription::Class(), 1);
    InitQuarvoClass(TQClass_DictionaryCodes::Class(), 2);
    InitQuarvoClass(TQClass_DictionaryParams::Class(), 3);
    InitQuarvoClass(TQClass_DictionaryTypeParams::Class(), 4);
    InitQuarvoClass(TQClass_DictionaryTree::Class(), 5);
}

int TQClass_Dictionary::GetLanguageID() const {
    const TQClass_DictionaryDescription* description = Description();
    return description ? description->DefaultStandard() : -1;
}

TSTMIdf TQClass_Dictionary::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_DICSTM, OldStreamClassID);
}

void TQClass_Dictionary::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const quint16 version = S.CheckStream(GetStmIdf(oldStreamClassID));
    if ((version & 0xFF) <= 1) throw EQuarvoError::CreateRes(1631);
    inherited::LoadQuarvoClassFromStream(S);
}

void TQClass_Dictionary::PrepareEmptyDictionary(const QString& ADescriptor, const QString& ADisplayName,
                                                const QString& ADelimiters, quint32 AOptions,
                                                quint16 AClassLanguage) {
    TQClass_DictionaryDescription& description = *Description();
    description.SetDescriptor(ADescriptor);
    description.SetDisplayName(ADisplayName);
    description.SetDefaultStandard(AClassLanguage);
    description.SetOptions(AOptions);
    description.SetDelimiters(ADelimiters);
    Codes()->CODE_Add(QStringLiteral("D"), QStringLiteral("Dummy"), QString());
    Codes()->PrepareLongReferences();
    Codes()->PrepareLanguageList();
    TQClass_DictionaryTreeNode& root = *DictionaryTree()->RootNode();
    root.SetNodeType(0);
    root.SetNodeName(ADisplayName);
}

void TQClass_Dictionary::REFRESH_CodesRuntimes() {
    Codes()->PrepareRuntimes();
}

QString TQClass_Dictionary::TYPES_GetTypeNames(const TQClass_IDList& ATypes) const {
    QString result;
    for (int i = 0; i < ATypes.Count(); ++i) {
        const TQClass_DictionaryTypeParam* param = TypeParams()->FindParamByID(ATypes.GetID(i));
        const QString name = param ? param->TypeName() : QString();
        if (name.isEmpty()) continue;
        if (!result.isEmpty()) result += QLatin1Char(',');
        result += name;
    }
    return result;
}

IQuarvoDictionaryCode* TQClass_Dictionary::FindCodeByCode(const QString& ACode) const {
    return Codes()->FindCode(ACode, true);
}

TDictionaryDescription TQClass_Dictionary::GetDescription() const {
    const TQClass_DictionaryDescription& stored = *Description();
    TDictionaryDescription description;
    description.Descriptor = stored.Descriptor();
    description.DisplayName = stored.DisplayName();
    description.DefaultStandard = stored.DefaultStandard();
    description.IsSEP = stored.IsSEP3();
    description.IsKA = stored.IsKA4();
    description.UniqueCodeInput = stored.UniqueCodeInput();
    description.Dic_CutDef = stored.Dic_CutDef;
    description.TranslateSetting = stored.DefaultStandard();
    return description;
}

TQClass_DictionaryCode* TQClass_Dictionary::SEARCH_SearchCode(const QString& ACode, bool IgnoreCase) const {
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i)
        if (TQClass_DictionaryCode* code = codes.Code(i);
            code && code->Code().compare(ACode, IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
            return code;
    return nullptr;
}

TQClass_DictionaryCode* TQClass_Dictionary::SEARCH_SearchCodeByDefaultNormText(const QString& ANormText) const {
    if (ANormText.isEmpty()) return nullptr;
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i)
        if (TQClass_DictionaryCode* code = codes.Code(i); code && code->DefaultNormText() == ANormText) return code;
    return nullptr;
}

void TQClass_Dictionary::SEARCH_FillQueryHelper(TDictionaryQueryHelper& AQueryHelper) const {
    AQueryHelper.Clear();
    const TDictionaryQueryRestriction& restriction = AQueryHelper.Restriction;
    std::vector<TQClass_DictionaryCode*> candidates;
    if (!restriction.ClassNodes.isEmpty()) {
        TREE_GetCodesForClassData(restriction.ClassNodes, candidates);
    } else {
        const TQClass_DictionaryCodes& codes = *Codes();
        for (int i = 0; i < codes.Count(); ++i)
            if (TQClass_DictionaryCode* code = codes.Code(i);
                code && (restriction.CodeStartsWith.isEmpty() || code->Code().startsWith(restriction.CodeStartsWith)))
                candidates.push_back(code);
    }
    for (TQClass_DictionaryCode* code : candidates) {
        if (!code->CodeHasInputCategory(restriction.InputCategory)) continue;
        AQueryHelper.ShortCodes.AddObject(code->Code(), code);
        QString longText = code->TranslationInputLong();
        int existing = -1;
        if (AQueryHelper.LongCodes.Find(longText, existing))
            longText += QStringLiteral(" [") + code->Code() + QLatin1Char(']');
        AQueryHelper.LongCodes.AddObject(longText, code);
        const QString norm = code->DefaultNormText();
        if (norm.isEmpty()) continue;
        if (AQueryHelper.DINCodes.IndexOf(norm) >= 0)
            AQueryHelper.DuplDinCodes = true;
        else
            AQueryHelper.DINCodes.AddObject(norm, code);
    }
}

void TQClass_Dictionary::GetDictionaryAsTable(const QString& ACodeField, const QString& ADisplayField,
                                              TQuarvoMemTable& ATable) const {
    QSqlRecord fields;
    for (const QString& name : {ACodeField, ADisplayField}) {
        QSqlField field(name, QMetaType(QMetaType::QString));
        field.setLength(255);
        fields.append(field);
    }
    ATable.SetFields(fields);
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) {
        ATable.AppendRecord();
        ATable.SetFieldValue(0, codes.Code(i)->Code());
        ATable.SetFieldValue(1, codes.Code(i)->DefaultLong());
    }
}

QString TQClass_Dictionary::DefaultNormText(const QString& ACode) const {
    const TQClass_DictionaryCode* code = ACode.isEmpty() ? nullptr : Codes()->FindCode(ACode, false);
    return code ? code->DefaultNormText() : QString();
}

bool TQClass_Dictionary::CODEIsMeasurementPointCode(const QString& ACode) const {
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, false);
    return code && code->SyntaxOptionMeasurementPoint();
}

bool TQClass_Dictionary::CODEIsWellDesignPoint(const QString& ACode) const {
    const TQClass_DictionaryCode* code = Codes()->FindCode(ACode, false);
    return code && code->SyntaxOptionWellDesignPoint();
}

void TQClass_Dictionary::GetDefaultLongs(TStringList& AList) const {
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) AList.AddObject(codes.Code(i)->DefaultLong(), codes.Code(i));
}

void TQClass_Dictionary::GetDefaultLongs(TStringList& AList, TDictionaryBuildListOptions ABuildOptions,
                                         const TDictionaryQueryRestriction* ARestriction,
                                         TResourceLanguage AListLanguage) const {
    AList.Clear();
    TStringList working;
    working.SetSorted(true);
    working.SetDuplicates(TDuplicates::dupAccept);
    if (ABuildOptions.Contains(TDictionaryBuildListOption::dicblo_AddEmptyEntry)) working.Add(QString());
    const QString startsWith = ARestriction ? ARestriction->CodeStartsWith : QString();
    const QString category = ARestriction ? ARestriction->InputCategory : QString();
    const TQClass_DictionaryCodes& codes = *Codes();
    for (int i = 0; i < codes.Count(); ++i) {
        TQClass_DictionaryCode* code = codes.Code(i);
        if (!startsWith.isEmpty() && !code->Code().startsWith(startsWith, Qt::CaseInsensitive)) continue;
        if (!code->CodeHasInputCategory(category)) continue;
        QString text = code->DefaultLong();
        if (working.IndexOf(text) >= 0) text += QStringLiteral(" [") + code->Code() + QLatin1Char(']');
        working.AddObject(text, code);
    }
    for (int i = 0; i < working.Count(); ++i) AList.AddObject(working.Strings(i), working.Objects(i));
}

} // namespace quarvo
