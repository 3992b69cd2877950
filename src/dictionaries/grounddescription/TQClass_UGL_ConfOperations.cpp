// The file form of TQClass_UGL_Conf and what it derives: dictionary lists, the layer table, field and style names,
// description types and their checks.
#include "dictionaries/grounddescription/TQClass_UGL_Conf.h"

#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoStreams.h"
#include "core/TQuarvoStream.h"
#include "core/TTQ_ValidInfo.h"
#include "platform/ScopedValue.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

namespace {

constexpr quint16 DescriptionTypesClass = 1268;

// German to Lithuanian: every language of the interface (the automatic entry is left alone).
void SetAllLanguages(TQClass_LocalizeStrings& ANames, const QString& AText) {
    for (int l = int(TResourceLanguage::gstr_german); l <= int(TResourceLanguage::gstr_lithuanian); ++l)
        ANames.SetString(TResourceLanguage(l), AText);
}

QString FourDigits(int AValue) {
    return QStringLiteral("%1").arg(AValue, 4, 10, QLatin1Char('0'));
}

template <class F>
void ForEachDescriptionType(const TQClass_UGL_Conf& AConf, F AFunction) {
    for (int s = 0; s < AConf.StandardCount(); ++s) {
        const TQClass_UGL_Conf_Standard* standard = AConf.Standard(s);
        const TQClass_UGL_Conf_DescriptionTypes* types = standard ? standard->UGL_Conf_DescriptionTypes() : nullptr;
        for (int i = 0; types && i < types->Count(); ++i)
            if (TQClass_UGL_Conf_DescriptionType* type = types->DescriptionType(i)) AFunction(*type);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Stream

TSTMIdf TQClass_UGL_Conf::GetStmIdf(quint16& OldStreamClassID) const {
    if (WithOutStreamVersion) {
        WithOutStreamVersion = false;
        OldStreamClassID = 0;
        return TSTMIdf();
    }
    return StreamIdentifierRecord(TStreamIdentifier::stmid_UGLCONFIG, OldStreamClassID);
}

void TQClass_UGL_Conf::LoadQuarvoClassFromStream(TQuarvoStream& S) {
    quint16 oldStreamClassID = 0;
    const TSTMIdf idf = StreamIdentifierRecord(TStreamIdentifier::stmid_UGLCONFIG, oldStreamClassID);
    const qint64 start = S.Position();
    if (S.HasCorrectHeader(idf)) {
        WithOutStreamVersion = false;
        S.CheckStream(idf);
        S.SetPosition(start);
        inherited::LoadQuarvoClassFromStream(S);
        return;
    }
    S.SetPosition(start);
    WithOutStreamVersion = true;
    try {
        ScopedValue mode(StreamStringMode, quint8(0));
        inherited::LoadQuarvoClassFromStream(S);
    } catch (...) {
        WithOutStreamVersion = false;
        throw;
    }
    WithOutStreamVersion = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Checks

bool TQClass_UGL_Conf::ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) {
    const auto* type = dynamic_cast<const TQClass_UGL_Conf_DescriptionType*>(AClass);
    if (!type) return inherited::ClassIsValid(AClass, ValidInfo);
    const TQ_Quarvo* ownCollection = type->GetParentClass(DescriptionTypesClass);
    bool nameTwice = false;
    bool macroTwice = false;
    ForEachDescriptionType(*this, [&](const TQClass_UGL_Conf_DescriptionType& AOther) {
        if (&AOther == type) return;
        if (AOther.ParentQuarvo == ownCollection &&
            SameText(AOther.DescriptionTypeName(), type->DescriptionTypeName()))
            nameTwice = true;
        if (SameText(AOther.DescriptionTypeDataSourceMacro(), type->DescriptionTypeDataSourceMacro()))
            macroTwice = true;
    });
    if (!nameTwice && !macroTwice) return true;
    ValidInfo.IsValid = false;
    ValidInfo.ErrorMessage = GetText(nameTwice ? 5619 : 5628);
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Dictionaries, layer table and field names

void TQClass_UGL_Conf::GetDictionaryList(TStringList& AList, QList<int>* AUGLLanguages) const {
    for (int s = 0; s < StandardCount(); ++s) {
        const TQClass_UGL_Conf_Standard* standard = Standard(s);
        if (!standard) continue;
        if (AUGLLanguages && !AUGLLanguages->contains(standard->ClassLanguage()))
            AUGLLanguages->append(standard->ClassLanguage());
        if (!standard->InterbeddedDictionary().isEmpty()) AList.Add(standard->InterbeddedDictionary());
        if (!standard->UnitSymbolDictionary().isEmpty()) AList.Add(standard->UnitSymbolDictionary());
        const TQClass_UGL_Conf_Properties* properties = standard->UGL_Conf_Properties();
        for (int p = 0; properties && p < properties->Count(); ++p)
            if (const TQClass_UGL_Conf_Property* property = properties->Property(p);
                property && !property->Dictionary().isEmpty())
                AList.Add(property->Dictionary());
    }
}

std::unique_ptr<TQClass_TableStructure>
TQClass_UGL_Conf::CreateLayerTableStructure(bool AddStandardProperties,
                                            const TQClass_FieldDef* DepthUnitFieldDef) const {
    const TQClass_TableStructure* system = GetSystemStructure(QStringLiteral("LOCDEPTN"));
    if (!system) return nullptr;
    auto structure = CreateRuntime<TQClass_TableStructure>();
    structure->AssignClass(system);
    TQClass_TableDescription& description = *structure->GetDescription();
    description.SetTab_Desc(ConfDescriptor);
    if (TQClass_LocalizeStrings* names = description.DisplayName_LocalizeStrings())
        SetAllLanguages(*names, ConfDescriptor);
    description.SetTab_Opt(1280);
    description.SetTab_Type(2);
    TQClass_FieldDefs& fields = *structure->GetFieldDefs();
    if (DepthUnitFieldDef)
        for (const char* name : {"DEPTHFROM", "DEPTHTO"})
            if (TQClass_FieldDef* field = fields.FindFieldDef(QLatin1String(name)))
                field->AssignSystemUnitDefs(*DepthUnitFieldDef);
    for (const char* name : {"GEOLDESC", "GROUNDUNIT", "UNITSYMBOL"})
        fields.AddTextFieldDef(QLatin1String(name), 254, QLatin1String(name));
    const TQClass_UGL_Conf_Standard* first = StandardCount() > 0 ? Standard(0) : nullptr;
    description.SetTab_Language(quint16(first ? first->ClassLanguage() : 9));
    if (AddStandardProperties)
        for (int s = 0; s < StandardCount(); ++s)
            if (const TQClass_UGL_Conf_Standard* standard = Standard(s)) standard->AddPropertiesToFieldDefs(fields);
    return structure;
}

QString TQClass_UGL_Conf::GetDictionaryDescriptor(const QString& FieldName) const {
    const auto structure = CreateLayerTableStructure(true, nullptr);
    const TQClass_FieldDef* field = structure ? structure->GetFieldDefs()->FindFieldDef(FieldName) : nullptr;
    return field ? field->Field_Dic() : QString();
}

void TQClass_UGL_Conf::GetVUVVarNames(TStringList& AList, const QString& APrefix) const {
    const auto structure = CreateLayerTableStructure(true, nullptr);
    if (!structure) return;
    structure->GetFieldDefs()->GetFieldNamesExt(AList, {TLTO_BuildFieldListOption::lbtvo_DictionaryFieldsOnly},
                                                APrefix, 2, -1);
}

void TQClass_UGL_Conf::AddSpecialTranslationStyleFields(TQClass_FieldDefs& AFieldDefs) const {
    for (int s = 0; s < StandardCount(); ++s)
        if (const TQClass_UGL_Conf_Standard* standard = Standard(s))
            standard->AddSpecialTranslationStyleFields(AFieldDefs);
}

void TQClass_UGL_Conf::AddSpecialTranslationStyleFieldNames(TStringList& AList) const {
    for (int s = 0; s < StandardCount(); ++s)
        if (const TQClass_UGL_Conf_Standard* standard = Standard(s))
            standard->AddSpecialTranslationStyleFieldNames(AList);
}

// ---------------------------------------------------------------------------------------------------------------
// Description types

bool TQClass_UGL_Conf::HasDescriptionTypes() const {
    return CountDescriptionTypes() > 0;
}

int TQClass_UGL_Conf::CountDescriptionTypes() const {
    int count = 0;
    ForEachDescriptionType(*this, [&](const TQClass_UGL_Conf_DescriptionType&) { ++count; });
    return count;
}

TQClass_UGL_Conf_DescriptionType* TQClass_UGL_Conf::FindDescriptionType(const QString& AMacro) const {
    TQClass_UGL_Conf_DescriptionType* found = nullptr;
    ForEachDescriptionType(*this, [&](TQClass_UGL_Conf_DescriptionType& AType) {
        if (!found && AType.DescriptionTypeDataSourceMacro() == AMacro) found = &AType;
    });
    return found;
}

void TQClass_UGL_Conf::GetDescriptionTypeList(TStringList& AList) const {
    AList.Clear();
    ForEachDescriptionType(*this,
                           [&](const TQClass_UGL_Conf_DescriptionType& AType) {
                               AList.Add(AType.DescriptionTypeDataSourceMacro());
                           });
}

void TQClass_UGL_Conf::AddDescriptionTypesNames(TStringList& AList, bool AWithDescriptor) const {
    ForEachDescriptionType(*this, [&](TQClass_UGL_Conf_DescriptionType& AType) {
        QString name = AType.DescriptionTypeFullName();
        if (AWithDescriptor)
            name += QStringLiteral(" [") + ConfDescriptor + QLatin1Char(':') + AType.DescriptionTypeDataSourceMacro() +
                    QLatin1Char(']');
        AList.AddObject(name, &AType);
    });
}

// ---------------------------------------------------------------------------------------------------------------
// The standard's fields and style names

void TQClass_UGL_Conf_Standard::AddPropertiesToFieldDefs(TQClass_FieldDefs& AFieldDefs) const {
    const TQClass_UGL_Conf_Properties* properties = UGL_Conf_Properties();
    for (int p = 0; properties && p < properties->Count(); ++p) {
        const TQClass_UGL_Conf_Property* property = properties->Property(p);
        if (!property) continue;
        const QString name =
            QStringLiteral("UGL_") + FourDigits(StandardID()) + QLatin1Char('_') + FourDigits(property->PropertyID());
        const QString longName = Name() + QStringLiteral(" - ") + property->Name();
        TQClass_FieldDef* field = AFieldDefs.AddTextFieldDef(name, 254, longName);
        if (!field) continue;
        if (TQClass_LocalizeStrings* names = field->Field_LongLocalizeStrings()) SetAllLanguages(*names, longName);
        if (!property->Dictionary().isEmpty()) {
            field->SetField_Dic(property->Dictionary());
            field->SetField_Opt(4);
        } else {
            field->SetField_Opt(0);
        }
    }
}

void TQClass_UGL_Conf_Standard::AddSpecialTranslationStyleFields(TQClass_FieldDefs& AFieldDefs) const {
    const TQClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    for (int i = 0; sets && i < sets->Count(); ++i) {
        const TQClass_UGL_Conf_TransStyleSheets* set = sets->Sheets(i);
        if (!set || AFieldDefs.FindFieldDef(set->MacroName())) continue;
        if (TQClass_FieldDef* field = AFieldDefs.AddTextFieldDef(set->MacroName(), 254, set->Name()))
            field->SetField_Grp(QStringLiteral("%UGLStyleSheet"));
    }
}

void TQClass_UGL_Conf_Standard::AddSpecialTranslationStyleFieldNames(TStringList& AList) const {
    const TQClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    for (int i = 0; sets && i < sets->Count(); ++i)
        if (const TQClass_UGL_Conf_TransStyleSheets* set = sets->Sheets(i))
            AList.Add(QStringLiteral("-}   ") + set->Name() + QStringLiteral(" [") + set->MacroName() +
                      QLatin1Char(']'));
}

void TQClass_UGL_Conf_Standard::GetTranslationStyleNames(TStringList& AList) const {
    AList.Add(GetText(7766) + QStringLiteral(" [$GEOLDESC$]"));
    const TQClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    for (int i = 0; sets && i < sets->Count(); ++i)
        if (const TQClass_UGL_Conf_TransStyleSheets* set = sets->Sheets(i))
            AList.Add(set->Name() + QStringLiteral(" [") + set->MacroName() + QLatin1Char(']'));
}

QString TQClass_UGL_Conf_Standard::GetStyleSheetErrorDescription(
    const TQClass_UGL_Conf_TransStyleSheet* ATransStyleSheet) const {
    const QString crlf = QStringLiteral("\r\n");
    QString text = crlf + crlf + GetText(3946) + QStringLiteral(": ") + Name() + crlf;
    const auto* set =
        ATransStyleSheet ? dynamic_cast<const TQClass_UGL_Conf_TransStyleSheets*>(ATransStyleSheet->ParentQuarvo)
                         : nullptr;
    if (set)
        text += QStringLiteral("Stylesheet: ") + set->Name() + QStringLiteral(" (") + set->MacroName() +
                QLatin1Char(')') + crlf;
    return text;
}

} // namespace quarvo
