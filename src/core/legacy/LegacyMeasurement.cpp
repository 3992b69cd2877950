#include "core/legacy/LegacyMeasurement.h"

#include "platform/CodePages.h"
#include "platform/ScopedValue.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TLTO_TblFldEntry)
QUARVO_CLASS_IMPL(TBAO_ShortCut)
QUARVO_CLASS_IMPL(TIVO_GenericDes)
QUARVO_CLASS_IMPL(TIVO_INVTYP)
QUARVO_CLASS_IMPL(TIVO_ExtField)
QUARVO_CLASS_IMPL(TIVO_STFGRP)
QUARVO_CLASS_IMPL(TIVO_DATTYP)
QUARVO_CLASS_IMPL(TIVO_INV)
QUARVO_CLASS_IMPL(TIVO_Selector)
QUARVO_CLASS_IMPL(TIVO_DatSelection)
QUARVO_CLASS_IMPL(TIVO_Selections)
QUARVO_CLASS_IMPL(TIVO_Methode)
QUARVO_CLASS_IMPL(TIVO_DatTypMethoden)
QUARVO_CLASS_IMPL(TIVO_Methoden)
QUARVO_CLASS_IMPL(TDTO_FieldList)
QUARVO_CLASS_IMPL(TDTO_Plausibility)
QUARVO_CLASS_IMPL(TDTO_CalcFormula)
QUARVO_CLASS_IMPL(TDTO_Filter)
QUARVO_CLASS_IMPL(TDTO_ColorSheme)
QUARVO_CLASS_IMPL(TDTO_DatType)
QUARVO_CLASS_IMPL(TDTO_SetOfOptions)
QUARVO_CLASS_IMPL(TDTO_DTOptions)
QUARVO_CLASS_IMPL(TSVO_InvID)
QUARVO_CLASS_IMPL(TBWO_CompListEntry)
QUARVO_CLASS_IMPL(TBWO_CompList)
QUARVO_CLASS_IMPL(TBWO_CompListGroup)
QUARVO_CLASS_IMPL(TBWO_DatTypListen)
QUARVO_CLASS_IMPL(TBWO_CompListObj)

namespace {

quint8 InvdefMinor() {
    return LoadedMinor(TStreamIdentifier::stmid_INVDEF);
}

quint8 DtoptionsMinor() {
    return LoadedMinor(TStreamIdentifier::stmid_DTOPTIONS);
}

quint8 CompListMinor() {
    return LoadedMinor(TStreamIdentifier::stmid_CompListObj);
}

// The mode for the rest of a data type: 1 when its descriptor is in the code-page data-type list, else the mode
// found.
quint8 DataTypeStringMode(const QString& ADescriptor) {
    return CodePageDataTypes && CodePageDataTypes->IndexOf(ADescriptor) >= 0 ? quint8(1) : StreamStringMode;
}

// The formula list and the options of comparison lists and groups: from CompListObj minor 1, else empty and 0.
void ReadFormulasAndOptions(TSReader& R, quint8 AMinor, std::unique_ptr<TStringList>& AFormeln, qint32& AOptions) {
    if (AMinor > 0) {
        AFormeln = R.ReadUSStrColl();
        AOptions = R.ReadInt32();
    } else {
        AFormeln = std::make_unique<TStringList>();
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Field entries, shortcuts, descriptions

void TLTO_TblFldEntry::Load(TSReader& R) {
    FldName = R.ReadString();
    FldType = R.ReadAnsiChar();
    FldUnits1 = R.ReadByte();
    FldUnits2 = R.ReadByte();
    FldCnt = R.ReadByte();
    FldOpt = R.ReadInt32();
    FldLong = R.ReadString();
    FldDict = R.ReadString();
    FldGroup = R.ReadString();
    FldUnit = R.ReadString();
    FldFormat = R.ReadString();
    FldDefault = R.ReadString();
}

void TLTO_TblFldEntry::Assign(const TSObject* Source) {
    const auto* source = dynamic_cast<const TLTO_TblFldEntry*>(Source);
    if (!source) {
        inherited::Assign(Source);
        return;
    }
    FldName = source->FldName;
    FldType = source->FldType;
    FldUnits1 = source->FldUnits1;
    FldUnits2 = source->FldUnits2;
    FldCnt = source->FldCnt;
    FldOpt = source->FldOpt;
    FldLong = source->FldLong;
    FldDict = source->FldDict;
    FldGroup = source->FldGroup;
    FldUnit = source->FldUnit;
    FldFormat = source->FldFormat;
    FldDefault = source->FldDefault;
}

std::unique_ptr<TBAO_ShortCut> TBAO_ShortCut::Create(bool AShift, bool ACtrl, bool AAlt, const QString& ALetter) {
    auto shortCut = NewOlderObject<TBAO_ShortCut>();
    shortCut->Shift = AShift;
    shortCut->Ctrl = ACtrl;
    shortCut->Alt = AAlt;
    shortCut->Letter = ALetter;
    return shortCut;
}

void TBAO_ShortCut::Load(TSReader& R) {
    Shift = R.ReadBoolean();
    Ctrl = R.ReadBoolean();
    Alt = R.ReadBoolean();
    Letter = R.ReadString();
}

void TIVO_GenericDes::Load(TSReader& R) {
    IV_Desc = R.ReadShortDescriptor();
    IV_Name = R.ReadString();
    IV_Options = R.ReadInt32();
}

void TIVO_INVTYP::Load(TSReader& R) {
    inherited::Load(R);
    DatTypes = R.ReadStrColl();
}

// ---------------------------------------------------------------------------------------------------------------
// Investigation definitions

std::unique_ptr<TIVO_ExtField> TIVO_ExtField::Create() {
    auto field = NewOlderObject<TIVO_ExtField>();
    field->Properties = std::make_unique<TStringList>();
    field->FieldObj = NewOlderObject<TLTO_TblFldEntry>();
    return field;
}

void TIVO_ExtField::Load(TSReader& R) {
    OrgName = R.ReadString();
    OrgUnit = R.ReadString();
    if (InvdefMinor() > 1) {
        ExtTabName = R.ReadString();
        ExtTabUnit = R.ReadString();
        Properties = R.ReadUSStrColl();
        Param_ID = R.ReadInt32();
    } else {
        Properties = std::make_unique<TStringList>();
    }
    FieldObj = GetAs<TLTO_TblFldEntry>(R);
}

void TIVO_STFGRP::Load(TSReader& R) {
    inherited::Load(R);
    STF_Tab = R.ReadDescriptor();
    STF_CNT = R.ReadInt16();
    std::unique_ptr<TColl> stored = GetListOrEmpty(R);
    if (InvdefMinor() > 0) {
        STF_Fields = std::move(stored);
        return;
    }
    // the plain field entries of the first format become extended fields
    STF_Fields = NewOlderObject<TColl>();
    for (TSObject* item : stored->Items()) {
        if (!item) continue;
        std::unique_ptr<TSObject> field = TIVO_ExtField::Create();
        static_cast<TIVO_ExtField*>(field.get())->FieldObj->Assign(item);
        STF_Fields->Insert(field);
    }
}

void TIVO_DATTYP::Load(TSReader& R) {
    IV_Desc = R.ReadShortDescriptor();
    ScopedValue mode(StreamStringMode, DataTypeStringMode(IV_Desc));
    IV_Name = R.ReadString();
    IV_Options = R.ReadInt32();
    STF_GRPS = GetAs<TColl>(R);
    if (InvdefMinor() > 2)
        ShortCut = GetAs<TBAO_ShortCut>(R);
    else
        ShortCut = TBAO_ShortCut::Create(false, false, false, QString());
}

void TIVO_INV::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_INVDEF, TOlderIdentifierForm::Ansi);
    {
        ScopedValue mode(StreamStringMode, quint8(2));
        INV_InvTypes = GetListOrEmpty(R);
    }
    if (CodePageDataTypes)
        for (TSObject* item : INV_InvTypes->Items()) {
            const auto* type = dynamic_cast<const TIVO_INVTYP*>(item);
            if (!type || !type->IV_Desc.startsWith(QLatin1String("R1")) || !type->DatTypes) continue;
            for (const QString& dataType : *type->DatTypes) CodePageDataTypes->Add(dataType);
        }
    INV_DatTypes = GetAs<TColl>(R);
}

// ---------------------------------------------------------------------------------------------------------------
// Selections and methods

void TIVO_Selector::Load(TSReader& R) {
    inherited::Load(R);
    Filter = R.ReadUSStrColl();
    Fields = R.ReadUSStrColl();
    StartDate = R.ReadString();
    EndDate = R.ReadString();
    StartTime = R.ReadString();
    EndTime = R.ReadString();
    SmpName = R.ReadString();
}

QString TIVO_Selector::GetFilterString() const {
    QString text;
    if (Filter)
        for (const QString& line : *Filter) text += line;
    return text;
}

void TIVO_DatSelection::Load(TSReader& R) {
    inherited::Load(R);
    Selectors = GetAs<TColl>(R);
}

void TIVO_Selections::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_Selection, TOlderIdentifierForm::Ansi);
    inherited::Load(R);
}

void TIVO_Methode::Load(TSReader& R) {
    MethodId = R.ReadInt32();
    Name = R.ReadString();
    Comment = R.ReadString();
    DIN = R.ReadString();
    EU_Norm = R.ReadString();
    ISO_Norm = R.ReadString();
}

void TIVO_DatTypMethoden::Load(TSReader& R) {
    const QByteArray field = R.ReadBytes(8);
    DatTypDesc = DecodeAnsi(field.mid(1, std::min<int>(quint8(field[0]), 7)), SystemAnsiCodePage());
    DTMethoden = GetAs<TColl>(R);
}

void TIVO_Methoden::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_Methoden, TOlderIdentifierForm::Ansi);
    Methoden = GetAs<TColl>(R);
}

// ---------------------------------------------------------------------------------------------------------------
// Data-type options

void TDTO_FieldList::Load(TSReader& R) {
    FD_Name = R.ReadString();
    FD_Fields = R.ReadUSStrColl();
    FD_Options = R.ReadInt32();
    FD_Standard = DtoptionsMinor() > 2 ? R.ReadBoolean() : false;
}

void TDTO_Plausibility::Load(TSReader& R) {
    PL_Name = R.ReadString();
    PL_Expression = R.ReadString();
    PL_Message = R.ReadString();
    PL_Options = R.ReadInt32();
}

void TDTO_CalcFormula::Load(TSReader& R) {
    CF_Name = R.ReadString();
    CF_Formula = R.ReadString();
    CF_Options = R.ReadInt32();
}

void TDTO_Filter::Load(TSReader& R) {
    FL_Name = R.ReadString();
    FL_Expressions = R.ReadUSStrColl();
    FL_Options = R.ReadInt32();
}

void TDTO_ColorSheme::Load(TSReader& R) {
    CS_Name = R.ReadString();
    CS_Colors = R.ReadUSStrColl();
    CS_Options = R.ReadInt32();
}

void TDTO_DatType::Load(TSReader& R) {
    IV_Desc = R.ReadShortDescriptor();
    ScopedValue mode(StreamStringMode, DataTypeStringMode(IV_Desc));
    const quint8 minor = DtoptionsMinor();
    Fields = minor > 0 ? GetListOrEmpty(R) : NewOlderObject<TColl>();
    Filters = GetAs<TColl>(R);
    Colors = GetAs<TColl>(R);
    Formeln = GetAs<TColl>(R);
    Plausibs = minor > 1 ? GetAs<TColl>(R) : NewOlderObject<TColl>();
}

void TDTO_SetOfOptions::Load(TSReader& R) {
    SO_Name = R.ReadString();
    SO_DTOptions = GetAs<TColl>(R);
    SO_Options = R.ReadInt32();
}

void TDTO_DTOptions::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_DTOPTIONS, TOlderIdentifierForm::Ansi);
    SetsOfOptions = GetAs<TColl>(R);
}

std::unique_ptr<TSVO_InvID> TSVO_InvID::Create(const QString& AInvID) {
    auto id = NewOlderObject<TSVO_InvID>();
    id->FInvID = AInvID;
    return id;
}

// ---------------------------------------------------------------------------------------------------------------
// Comparison lists

void TBWO_CompListEntry::Load(TSReader& R) {
    Field = GetAs<TLTO_TblFldEntry>(R);
    Value = R.ReadReal();
    const quint8 minor = CompListMinor();
    if (minor > 0) {
        Faktoren = R.ReadUSStrColl();
        Options = R.ReadInt32();
    } else {
        Faktoren = std::make_unique<TStringList>();
    }
    if (minor > 1) Formula = R.ReadString();
}

void TBWO_CompList::Load(TSReader& R) {
    const quint8 minor = CompListMinor();
    ListName = R.ReadString();
    if (minor > 0) Short = R.ReadString();
    Stand = R.ReadString();
    CompListEntry = GetAs<TColl>(R);
    ReadFormulasAndOptions(R, minor, Formeln, Options);
}

void TBWO_CompListGroup::Load(TSReader& R) {
    const quint8 minor = CompListMinor();
    GroupName = R.ReadString();
    if (minor > 0) Short = R.ReadString();
    Group = GetAs<TColl>(R);
    ReadFormulasAndOptions(R, minor, Formeln, Options);
}

void TBWO_DatTypListen::Load(TSReader& R) {
    DatTyp = R.ReadShortDescriptor();
    Listen = GetAs<TColl>(R);
    if (CompListMinor() > 0) Options = R.ReadInt32();
}

void TBWO_CompListObj::Load(TSReader& R) {
    ReadOlderFileVersion(R, TStreamIdentifier::stmid_CompListObj, TOlderIdentifierForm::Ansi);
    CompObj = GetAs<TColl>(R);
}

void RegisterClasses_LegacyMeasurement() {
    RegisterOlderClass(TLTO_TblFldEntry::Class());
    RegisterOlderClass(TIVO_GenericDes::Class());
    RegisterOlderClass(TIVO_STFGRP::Class());
    RegisterOlderClass(TIVO_DATTYP::Class());
    RegisterOlderClass(TIVO_INVTYP::Class());
    RegisterOlderClass(TIVO_INV::Class());
    RegisterOlderClass(TBWO_CompListEntry::Class());
    RegisterOlderClass(TBWO_CompList::Class());
    RegisterOlderClass(TBWO_CompListGroup::Class());
    RegisterOlderClass(TBWO_DatTypListen::Class());
    RegisterOlderClass(TBWO_CompListObj::Class());
    RegisterOlderClass(TIVO_ExtField::Class());
    RegisterOlderClass(TDTO_Filter::Class());
    RegisterOlderClass(TDTO_ColorSheme::Class());
    RegisterOlderClass(TDTO_CalcFormula::Class());
    RegisterOlderClass(TDTO_DatType::Class());
    RegisterOlderClass(TDTO_SetOfOptions::Class());
    RegisterOlderClass(TDTO_DTOptions::Class());
    RegisterOlderClass(TDTO_FieldList::Class());
    RegisterOlderClass(TIVO_Methode::Class());
    RegisterOlderClass(TIVO_DatTypMethoden::Class());
    RegisterOlderClass(TIVO_Methoden::Class());
    RegisterOlderClass(TIVO_Selector::Class());
    RegisterOlderClass(TIVO_DatSelection::Class());
    RegisterOlderClass(TIVO_Selections::Class());
    RegisterOlderClass(TSVO_InvID::Class());
    RegisterOlderClass(TDTO_Plausibility::Class());
    RegisterOlderClass(TBAO_ShortCut::Class());
}

} // namespace quarvo
