// Older measurement definitions: the investigation and data-type definitions (stream "Quarvo20-INVDEF", root
// TIVO_INV), the data-type options (stream "Quarvo20-DTOPTIONS", file DTOPTION.QDO, root TDTO_DTOptions), the method
// lists (stream "Quarvo20-Methoden", root TIVO_Methoden), the comparison lists (stream "Quarvo20-CompListObj", root
// TBWO_CompListObj) and the data selections (TIVO_Selections, also inside older graphics and queries). Read only; the
// current measurement classes convert them. The frame (object encoding, versions, text modes, lists) is
// QL3_SClasses.h. "INVDEF minor", "DTOPTIONS minor" and "CompListObj minor" are the load versions STM_LVLo of those
// records, set by their roots.
//
// A list field is an owned TColl (nil when the file stores none, unless said otherwise); a string list field is an
// owned TStringList. The data types whose descriptor is in the code-page data-type list (CodePageDataTypes) are read
// in StreamStringMode 1.
#pragma once

#include "core/legacy/QL3_SClasses.h"
#include "platform/StringList.h"

namespace quarvo {

// A table field definition. Body: `FldName` text, `FldType` char, `FldUnits1`, `FldUnits2`, `FldCnt` bytes, `FldOpt`
// i32, then `FldLong`, `FldDict`, `FldGroup`, `FldUnit`, `FldFormat`, `FldDefault` as texts.
class TLTO_TblFldEntry : public TSObject {
    QUARVO_CLASS(TLTO_TblFldEntry, TSObject)
public:
    void Load(TSReader& R) override;
    // Copies every field of another TLTO_TblFldEntry; any other source goes to TSObject::Assign (EConvertError).
    void Assign(const TSObject* Source) override;
    QString FldName;
    char FldType = 0;
    quint8 FldUnits1 = 0;
    quint8 FldUnits2 = 0;
    quint8 FldCnt = 0;
    qint32 FldOpt = 0;
    QString FldLong;
    QString FldDict;
    QString FldGroup;
    QString FldUnit;
    QString FldFormat;
    QString FldDefault;
};

// A keyboard shortcut. Body: `Shift`, `Ctrl`, `Alt` bytes, `Letter` text.
class TBAO_ShortCut : public TSObject {
    QUARVO_CLASS(TBAO_ShortCut, TSObject)
public:
    static std::unique_ptr<TBAO_ShortCut> Create(bool AShift, bool ACtrl, bool AAlt, const QString& ALetter);
    void Load(TSReader& R) override;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
    QString Letter;
};

// The generic description of the measurement classes. Body: `IV_Desc` desc4, `IV_Name` text, `IV_Options` i32.
class TIVO_GenericDes : public TSObject {
    QUARVO_CLASS(TIVO_GenericDes, TSObject)
public:
    void Load(TSReader& R) override;
    QString IV_Desc;
    QString IV_Name;
    qint32 IV_Options = 0;
};

// An investigation type. Body: the generic body, `DatTypes` strlist of data-type descriptors.
class TIVO_INVTYP : public TIVO_GenericDes {
    QUARVO_CLASS(TIVO_INVTYP, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TStringList> DatTypes;
};

// A field with an external-table mapping. Body: `OrgName` text, `OrgUnit` text; from INVDEF minor 2 `ExtTabName`
// text, `ExtTabUnit` text, `Properties` uslist, `Param_ID` i32 (below: empty, empty list, 0); `FieldObj` obj.
class TIVO_ExtField : public TSObject {
    QUARVO_CLASS(TIVO_ExtField, TSObject)
public:
    // Empty names and units, empty Properties, Param_ID 0 and a new empty FieldObj.
    static std::unique_ptr<TIVO_ExtField> Create();
    void Load(TSReader& R) override;
    QString OrgName;
    QString OrgUnit;
    QString ExtTabName;
    QString ExtTabField; // not stored
    QString ExtTabUnit;
    std::unique_ptr<TStringList> Properties;
    qint32 Param_ID = 0;
    std::unique_ptr<TLTO_TblFldEntry> FieldObj; // nil when the file stores none (or another class)
};

// A field group of a data type. Body: the generic body, `STF_Tab` desc9, `STF_CNT` i16, then a list obj: from INVDEF
// minor 1 the TIVO_ExtField list `STF_Fields`; at minor 0 a list of TLTO_TblFldEntry, each copied into the FieldObj
// of a new TIVO_ExtField (a none entry is passed over; an entry of another class fails with EConvertError). A stored
// none list gives an empty STF_Fields.
class TIVO_STFGRP : public TIVO_GenericDes {
    QUARVO_CLASS(TIVO_STFGRP, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    QString STF_Tab;
    qint16 STF_CNT = 0;
    std::unique_ptr<TColl> STF_Fields;
};

// A data type. Body: `IV_Desc` desc4; the rest in StreamStringMode 1 when the descriptor is in the code-page
// data-type list: `IV_Name` text, `IV_Options` i32, `STF_GRPS` obj (TColl of TIVO_STFGRP); from INVDEF minor 3
// `ShortCut` obj, below it a new shortcut without keys and with an empty letter.
class TIVO_DATTYP : public TIVO_GenericDes {
    QUARVO_CLASS(TIVO_DATTYP, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> STF_GRPS;
    std::unique_ptr<TBAO_ShortCut> ShortCut;
};

// The investigation definitions, root of "Quarvo20-INVDEF". Body: identifier ansi (dropped), major and minor bytes,
// `INV_InvTypes` obj (TColl of TIVO_INVTYP) in StreamStringMode 2, `INV_DatTypes` obj (TColl of TIVO_DATTYP).
// Between the two, while the code-page data-type list exists, the data types of every investigation type whose
// descriptor begins with "R1" (case-sensitive) are added to it.
class TIVO_INV : public TSObject {
    QUARVO_CLASS(TIVO_INV, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> INV_InvTypes; // a stored none reads as an empty list
    std::unique_ptr<TColl> INV_DatTypes;
};

// One data selector. Body: the generic body, `Filter` uslist, `Fields` uslist, `StartDate`, `EndDate`, `StartTime`,
// `EndTime`, `SmpName` texts.
class TIVO_Selector : public TIVO_GenericDes {
    QUARVO_CLASS(TIVO_Selector, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    // The lines of Filter joined without separator.
    QString GetFilterString() const;
    std::unique_ptr<TStringList> Filter;
    std::unique_ptr<TStringList> Fields;
    QString StartDate;
    QString EndDate;
    QString StartTime;
    QString EndTime;
    QString SmpName;
};

// The selection for a data type. Body: the generic body, `Selectors` obj (TColl of TIVO_Selector).
class TIVO_DatSelection : public TIVO_GenericDes {
    QUARVO_CLASS(TIVO_DatSelection, TIVO_GenericDes)
public:
    void Load(TSReader& R) override;
    bool IsForAllDatTypes() const { return (IV_Options & 1) != 0; }
    std::unique_ptr<TColl> Selectors;
};

// The data selections (TIVO_DatSelection) with their own version. Body: identifier ansi (dropped), major and minor
// bytes of "Quarvo30-Selection", then the TColl body.
class TIVO_Selections : public TColl {
    QUARVO_CLASS(TIVO_Selections, TColl)
public:
    void Load(TSReader& R) override;
};

// One measuring method. Body: `MethodId` i32, `Name`, `Comment`, `DIN`, `EU_Norm`, `ISO_Norm` texts.
class TIVO_Methode : public TSObject {
    QUARVO_CLASS(TIVO_Methode, TSObject)
public:
    void Load(TSReader& R) override;
    qint32 MethodId = 0;
    QString Name;
    QString Comment;
    QString DIN;
    QString EU_Norm;
    QString ISO_Norm;
};

// The methods of one data type. Body: `DatTypDesc` in 8 bytes (a length byte and at most 7 characters in the system
// code page), `DTMethoden` obj (TColl of TIVO_Methode).
class TIVO_DatTypMethoden : public TSObject {
    QUARVO_CLASS(TIVO_DatTypMethoden, TSObject)
public:
    void Load(TSReader& R) override;
    QString DatTypDesc;
    std::unique_ptr<TColl> DTMethoden;
};

// All method lists, root of "Quarvo20-Methoden". Body: identifier ansi (dropped), major and minor bytes, `Methoden`
// obj (TColl of TIVO_DatTypMethoden).
class TIVO_Methoden : public TSObject {
    QUARVO_CLASS(TIVO_Methoden, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> Methoden;
};

// A named field list. Body: `FD_Name` text, `FD_Fields` uslist, `FD_Options` i32, from DTOPTIONS minor 3
// `FD_Standard` bool.
class TDTO_FieldList : public TSObject {
    QUARVO_CLASS(TDTO_FieldList, TSObject)
public:
    void Load(TSReader& R) override;
    QString FD_Name;
    std::unique_ptr<TStringList> FD_Fields;
    qint32 FD_Options = 0;
    bool FD_Standard = false;
};

// A plausibility check. Body: `PL_Name`, `PL_Expression`, `PL_Message` texts, `PL_Options` i32.
class TDTO_Plausibility : public TSObject {
    QUARVO_CLASS(TDTO_Plausibility, TSObject)
public:
    void Load(TSReader& R) override;
    bool Enabled() const { return (PL_Options & 1) != 0; }
    bool IsErrorType() const { return (PL_Options & 8) != 0; }
    bool IsMessageType() const { return !IsErrorType(); }
    QString PL_Name;
    QString PL_Expression;
    QString PL_Message;
    qint32 PL_Options = 0;
};

// A calculation formula. Body: `CF_Name`, `CF_Formula` texts, `CF_Options` i32.
class TDTO_CalcFormula : public TSObject {
    QUARVO_CLASS(TDTO_CalcFormula, TSObject)
public:
    void Load(TSReader& R) override;
    QString CF_Name;
    QString CF_Formula;
    qint32 CF_Options = 0;
};

// A filter. Body: `FL_Name` text, `FL_Expressions` uslist, `FL_Options` i32.
class TDTO_Filter : public TSObject {
    QUARVO_CLASS(TDTO_Filter, TSObject)
public:
    void Load(TSReader& R) override;
    QString FL_Name;
    std::unique_ptr<TStringList> FL_Expressions;
    qint32 FL_Options = 0;
};

// A colour scheme. Body: `CS_Name` text, `CS_Colors` uslist, `CS_Options` i32.
class TDTO_ColorSheme : public TSObject {
    QUARVO_CLASS(TDTO_ColorSheme, TSObject)
public:
    void Load(TSReader& R) override;
    QString CS_Name;
    std::unique_ptr<TStringList> CS_Colors;
    qint32 CS_Options = 0;
};

// The options of one data type. Body: `IV_Desc` desc4; the rest in StreamStringMode 1 when the descriptor is in the
// code-page data-type list: from DTOPTIONS minor 1 `Fields` obj (a stored none gives an empty list; below it an
// empty list), `Filters` obj, `Colors` obj, `Formeln` obj, from minor 2 `Plausibs` obj (below it an empty list).
class TDTO_DatType : public TSObject {
    QUARVO_CLASS(TDTO_DatType, TSObject)
public:
    void Load(TSReader& R) override;
    QString IV_Desc;
    std::unique_ptr<TColl> Fields;   // of TDTO_FieldList
    std::unique_ptr<TColl> Filters;  // of TDTO_Filter
    std::unique_ptr<TColl> Colors;   // of TDTO_ColorSheme
    std::unique_ptr<TColl> Plausibs; // of TDTO_Plausibility
    std::unique_ptr<TColl> Formeln;  // of TDTO_CalcFormula
};

// A named set of data-type options. Body: `SO_Name` text, `SO_DTOptions` obj (TColl of TDTO_DatType), `SO_Options`
// i32.
class TDTO_SetOfOptions : public TSObject {
    QUARVO_CLASS(TDTO_SetOfOptions, TSObject)
public:
    void Load(TSReader& R) override;
    QString SO_Name;
    std::unique_ptr<TColl> SO_DTOptions;
    qint32 SO_Options = 0;
};

// The data-type options, root of "Quarvo20-DTOPTIONS". Body: identifier ansi (dropped), major and minor bytes,
// `SetsOfOptions` obj (TColl of TDTO_SetOfOptions).
class TDTO_DTOptions : public TSObject {
    QUARVO_CLASS(TDTO_DTOptions, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> SetsOfOptions;
};

// An investigation id. Body: `FInvID` s16.
class TSVO_InvID : public TSObject {
    QUARVO_CLASS(TSVO_InvID, TSObject)
public:
    static std::unique_ptr<TSVO_InvID> Create(const QString& AInvID);
    void Load(TSReader& R) override { FInvID = R.ReadString16(); }
    QString GetInvIDAsString() const { return FInvID; }
    QString FInvID;
};

// One comparison value. Body: `Field` obj (TLTO_TblFldEntry), `Value` real48; from CompListObj minor 1 `Faktoren`
// uslist, `Options` i32 (below: empty list, 0); from minor 2 `Formula` text.
class TBWO_CompListEntry : public TSObject {
    QUARVO_CLASS(TBWO_CompListEntry, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TLTO_TblFldEntry> Field;
    double Value = 0;
    std::unique_ptr<TStringList> Faktoren;
    qint32 Options = 0;
    QString Formula;
};

// One comparison list. Body: `ListName` text; from CompListObj minor 1 `Short` text; `Stand` text, `CompListEntry`
// obj (TColl of TBWO_CompListEntry); from minor 1 `Formeln` uslist, `Options` i32 (below: empty list, 0).
class TBWO_CompList : public TSObject {
    QUARVO_CLASS(TBWO_CompList, TSObject)
public:
    void Load(TSReader& R) override;
    QString ListName;
    QString Short;
    QString Stand;
    std::unique_ptr<TColl> CompListEntry;
    std::unique_ptr<TStringList> Formeln;
    qint32 Options = 0;
};

// A group of comparison lists. Body: `GroupName` text; from CompListObj minor 1 `Short` text; `Group` obj (TColl of
// TBWO_CompList); from minor 1 `Formeln` uslist, `Options` i32 (below: empty list, 0).
class TBWO_CompListGroup : public TSObject {
    QUARVO_CLASS(TBWO_CompListGroup, TSObject)
public:
    void Load(TSReader& R) override;
    QString GroupName;
    QString Short;
    std::unique_ptr<TColl> Group;
    std::unique_ptr<TStringList> Formeln;
    qint32 Options = 0;
};

// The comparison groups of one data type. Body: `DatTyp` desc4, `Listen` obj (TColl of TBWO_CompListGroup); from
// CompListObj minor 1 `Options` i32.
class TBWO_DatTypListen : public TSObject {
    QUARVO_CLASS(TBWO_DatTypListen, TSObject)
public:
    void Load(TSReader& R) override;
    QString DatTyp;
    std::unique_ptr<TColl> Listen;
    qint32 Options = 0;
};

// The comparison lists, root of "Quarvo20-CompListObj". Body: identifier ansi (dropped), major and minor bytes,
// `CompObj` obj (TColl of TBWO_DatTypListen).
class TBWO_CompListObj : public TSObject {
    QUARVO_CLASS(TBWO_CompListObj, TSObject)
public:
    void Load(TSReader& R) override;
    std::unique_ptr<TColl> CompObj;
};

// Registers the classes of this unit: 2070, 2100-2109, 2118, 2120-2134, 2150.
void RegisterClasses_LegacyMeasurement();

} // namespace quarvo
