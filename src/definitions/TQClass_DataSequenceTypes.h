// The data-sequence types of an object type: which data sequences (soundings, design profiles, general data) it
// knows, the names under which they are stored (SND names), their display names, parameter descriptions and the
// unit and format of their values. They live per object type in the system library file descriptor +
// "_SNDTYPES.SYS" (class XML, "Quarvo-DSTypesHolder" 1.0) and are held by the object type at run time.
//
// SND names and kinds: a full SND name beginning with "_DPLE:", "_DPBE:" or "_DPHE:" is a design profile (kind 2)
// whose simple name follows these six characters; one beginning with "_GDS:" is general data (kind 3) whose simple
// name follows these five characters; every other name is a sounding (kind 1) and its own simple name. The prefixes
// are compared with regard to case, the names without.
//
// No look-up raises for missing data: a name or GUID without type gives an empty text, false or none.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QString>
#include <memory>

namespace quarvo {

class TQClass_FieldDef;
class TStringList;

// Class 1281, one name under which a data sequence is stored: 1 SNDName, 2 DisplayName, 3 ParDesc, 4 FDBB_ID.
class TQClass_DataSequenceNameObj : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSequenceNameObj, TQ_Quarvo)
public:
    void InitProperties() override;
    // The SND name; text 8119 "Data sequence name" when it is empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 21; }

    QString SNDName() const { return GetPVString(1); }
    void SetSNDName(const QString& Value) { SetPVString(1, Value); }
    QString DisplayName() const { return GetPVString(2); }
    void SetDisplayName(const QString& Value) { SetPVString(2, Value); }
    QString ParDesc() const { return GetPVString(3); }
    void SetParDesc(const QString& Value) { SetPVString(3, Value); }
    // An external identifier of the data sequence.
    QString FDBB_ID() const { return GetPVString(4); }
    void SetFDBB_ID(const QString& Value) { SetPVString(4, Value); }
};

// Class 1282: the owning collection of name objects.
class TQClass_DataSequenceNameObjs : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSequenceNameObjs, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 8701 "Data sequence names".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 9; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Item class TQClass_DataSequenceNameObj, hint 8695; while SystemEdit is on {tcfb_SpecialButtonSet} with Add
    // and Delete, else {tcfb_hidebuttons}.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_DataSequenceNameObj* NameObj(int Index) const;
    // Appends every SND name in lower case (the user's locale).
    void List_AddSNDNAMES(TStringList& AList) const;
    // Appends every non-empty FDBB_ID in lower case.
    void List_AddFDBB_IDS(TStringList& AList) const;
    // Appends every display name with its name object attached.
    void List_AddDisplayNames(TStringList& AList) const;
    // The display name (parameter description) of the first name object whose SND name equals the simple name
    // without regard to case (the user's locale); empty when none.
    QString GetDisplayName(const QString& ASimpleSNDName) const;
    QString GetParDesc(const QString& ASimpleSNDNAME) const;

private:
    const TQClass_DataSequenceNameObj* FindName(const QString& ASimpleSNDName) const;
};

// Class 1283, one type of data sequence: 1 Name, 2 DSTypeGUID, 3 FieldDef (sort id 1), 4 DataSequenceNameObjs
// (sort id 2). After its declaration (and so after every load) the field is a double field with the long name of
// text 1262 "Unit" in all languages and exactly the option "no input validation" (bit 19).
class TQClass_DataSequenceType : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSequenceType, TQ_Quarvo)
public:
    void InitProperties() override;
    void AfterInitProperties() override;
    // Name; text 8697 "Data sequence type" when it is empty.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 205; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString DSTypeGUID() const { return GetPVString(2); }
    void SetDSTypeGUID(const QString& Value) { SetPVString(2, Value); }
    TQClass_FieldDef* FieldDef() const;
    TQClass_DataSequenceNameObjs* DataSequenceNameObjs() const;
};

// Class 1284: the owning collection of data-sequence types. Its sort id inside a holder tells the kind it holds
// (1 soundings, 2 design profiles, 3 general data).
class TQClass_DataSequenceTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_DataSequenceTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 8696 "Data sequence types"; inside a holder of a first-generation object type (IsQ1) by sort id 9321
    // "CPT", 3349 "Design Profiles" or 3350 "General Data"; inside any other holder 3350.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 9; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Item class TQClass_DataSequenceType, hint 8696; the frame options of the name collection.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // Property 1: the SND names of all types (lower case); property 4: their non-empty FDBB_IDs.
    void BuildClassStringPropertyList(int PropertyIdent, TStringList& AStringPropertyList) const override;

    TQClass_DataSequenceType* DataSequenceType(int Index) const;
    // The simple name of a full SND name, and its kind (1, 2 or 3).
    static QString PrepareSNDName(const QString& AFullSNDName);
    static QString PrepareSNDName(const QString& AFullSNDName, int& ASNDType);
    // The first type with a name object whose SND name equals the simple name of the given one (ignoring case).
    TQClass_DataSequenceType* FindSNDName(const QString& ASNDName) const;
    bool HasSNDName(const QString& ASNDName) const { return FindSNDName(ASNDName) != nullptr; }
    // The first type whose DSTypeGUID equals the text exactly.
    TQClass_DataSequenceType* FindTypeGUID(const QString& ATypeGUID) const;
    // The first non-empty display name of the simple name over the types in order.
    QString FindDisplayName(const QString& ASNDName) const;
    QString FindDSTypeGUIDBySNDName(const QString& ASNDName) const;
    // The parameter description of the simple name within the type FindSNDName finds.
    QString FindParDescBySNDName(const QString& ASNDName) const;
    QString GetParDesc(const QString& ASNDName) const { return FindParDescBySNDName(ASNDName); }
    // The text occurs at most once (ignoring case) among the lists of BuildClassStringPropertyList 1 (4).
    bool CheckUniqueSNDName(const QString& AName) const;
    bool CheckUniqueFDBB_ID(const QString& afdbb_id) const;
};

// Class 1285, stream "Quarvo-DSTypesHolder" 1.0: 1 DataSequenceTypesCPT (sort id 1), 2 DataSequenceTypesDP (sort
// id 2), 3 DataSequenceTypesGD (sort id 3). Kinds 0 and 1 both mean the soundings.
class TQClass_DataSequenceTypesHolder : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_DataSequenceTypesHolder, TQ_Quarvo)
public:
    ~TQClass_DataSequenceTypesHolder() override;
    void InitProperties() override;
    // ObjectTypeDesc and SearchCondition emptied.
    void InitRuntime() override;
    // ObjectTypeDesc and SearchCondition copied.
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Text 8696.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 401; }
    // The soundings; for IsQ1 holders also the design profiles and the general data.
    void TreeViewUI_CreateChildNodes() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_DataSequenceTypes* DataSequenceTypesCPT() const;
    TQClass_DataSequenceTypes* DataSequenceTypesDP() const;
    TQClass_DataSequenceTypes* DataSequenceTypesGD() const;
    // The collection of a kind: 0 and 1 the soundings, 2 the design profiles, 3 the general data; none otherwise.
    TQClass_DataSequenceTypes* TypesOfKind(int ASNDType) const;

    // The file of a descriptor: the system library folder, the descriptor and "_SNDTYPES.SYS"; empty for a
    // descriptor that is no plain file name (empty, a folder part, "..").
    static QString FileNameOfDescriptor(const QString& AObjecttypedesc);
    // Reads the holder from the descriptor's file (class XML, the name matched without regard to case) when it
    // exists; a missing file or a descriptor that is no plain file name leaves the holder empty. ObjectTypeDesc is
    // the descriptor in every case. A file that cannot be read raises the class XML reader's error.
    void LoadByObjecttypeDesc(const QString& AObjecttypedesc);
    // Writes the holder to the descriptor's file (replaced whole). A descriptor that is no plain file name writes
    // nothing and raises 1686 naming it.
    void SaveByObjecttypeDesc(const QString& AObjecttypedesc);

    // ObjectTypeDesc is exactly Q1BORLOG, Q1GRPANL, Q1GRGRM, Q1GRACTN or Q1GRANLY.
    bool IsQ1() const;
    int CountTypes() const;
    // Copies of the collection of the kind into ADSTypes; nothing for another kind.
    void GetListBySNDType(int ASNDType, TQClass_DataSequenceTypes* ADSTypes) const;
    bool HasSNDName(const QString& ASNDName, int ASNDType) const;
    QString FindDisplayName(const QString& ASNDName, int ASNDType) const;
    // The collection chosen by the prefix of the full name.
    QString FindDSTypeGUIDBySNDName(const QString& AFullSNDName) const;
    QString FindParDescBySNDName(const QString& AFullSNDName) const;
    // The field of the type with that GUID (ignoring case): soundings, then design profiles, then general data.
    TQClass_FieldDef* FindDataSequenceTypeFieldDef(const QString& ATypeGUID) const;
    // Rebuilds the combined collection; the simple name and the kind.
    QString PrepareSNDName(const QString& AFullSNDName, int& ASndType);
    // Rebuilds the combined collection; for the type with the GUID the unit symbol of its field in the unit system
    // and the display name of the simple name. Both outputs stay untouched when no type matches.
    void PrepareDataSeqInfo(const QString& AUnitSystem, const QString& ATypeGUID, const QString& ASimpleSND,
                            QString& ADName, QString& AUnitSymbol);
    // The unit symbol (format) of the field of the type the full name finds in the collection of its kind.
    QString GetUnitSymbol(const QString& AFullSNDName, const QString& AUnitSystem) const;
    QString GetUnitFmt(const QString& AFullSNDName, const QString& AUnitSystem) const;

    // ---- run-time data (not stored)
    QString ObjectTypeDesc;
    QString SearchCondition;
    // The copies of all types, soundings first; none until PrepareSNDName or PrepareDataSeqInfo built it.
    TQClass_DataSequenceTypes* AllDataSequenceTypes() const { return FAllDataSequenceTypes.get(); }

private:
    void RebuildAllDataSequenceTypes();
    const TQClass_DataSequenceType* FindByFullName(const QString& AFullSNDName) const;

    std::unique_ptr<TQClass_DataSequenceTypes> FAllDataSequenceTypes;
};

} // namespace quarvo
