// The variables of an object type: codes with display names for values that text macros, layouts and reports print
// for an object (a field of the object, a calculated depth, a page number, the system date ...). Part of the list is
// stored with the object type; the run-time variables are added by the program after loading and removed again
// before the list is stored or compared.
//
// No operation raises for missing data: a missing variable gives nil, false or an empty text, and a value that is not
// a number reads as 0.
#pragma once

#include "base/Q3_TC.h"
#include "core/QuarvoCollections.h"
#include "core/TQ_Quarvo.h"

#include <QString>

namespace quarvo {

class TQClass_LocalizeStrings;

// One variable (class 816): 1 Descriptor, 2 the plain display name of older data, 3 VarType (32 bits),
// 4 ObjectTypeVarValue, 5 DisplayName_LocalizeStrings, 6 VarLanguage (16 bits).
//
// Stored form: the kinds 5 to 11 and 14 carry their language in the second byte of VarType (kind 7 with language 2
// is stored as 519). The packed value is split into VarType and VarLanguage when the properties are declared and
// after every write; other kinds are stored unchanged.
class TQClass_ObjectTypeVar : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeVar, TQ_Quarvo)
public:
    // Declares 1 to 6 and splits a packed VarType.
    void InitProperties() override;
    // A plain display name becomes the automatic localised entry while there is no localised name.
    void AfterInitProperties() override;
    // Packs VarLanguage into VarType / splits it again.
    void BeforeTQStore() override;
    void AfterTQStore() override;
    QString GetUserClassName() const override { return DisplayNameCLDefault(); }
    QString GetDescriptor() const override { return Descriptor(); }
    // "Descriptor", "DisplayNameCLDefault", "VarType", "VarValue", "DisplayName_LocalizeStrings", "VarLanguage".
    void GetJSONExportPropertyNames(TStringList& AList) const override;
    // Field 1 of a record (IQuarvoRecord) becomes the display name in the interface language.
    void CollectionItemFromRecord(TQ_Quarvo* SourceRecord) override;
    // The descriptor.
    bool CollectionCompareItemID(QString& ID) const override;
    // The localised names get a node only inside an object-type comparison.
    void TreeViewUI_CreateChildNodes() override;

    QString Descriptor() const { return GetPVString(1); }
    void SetDescriptor(const QString& Value) { SetPVString(1, Value); }
    qint32 VarType() const { return GetPVInt32(3); }
    void SetVarType(qint32 Value) { SetPVInt32(3, Value); }
    QString ObjectTypeVarValue() const { return GetPVString(4); }
    void SetObjectTypeVarValue(const QString& Value) { SetPVString(4, Value); }
    TQClass_LocalizeStrings* DisplayName_LocalizeStrings() const;
    qint16 VarLanguage() const { return GetPVInt16(6); }
    void SetVarLanguage(qint16 Value) { SetPVInt16(6, Value); }

    // The localised display name in the interface language (else the automatic entry) when there is any localised
    // name; otherwise the plain display name.
    QString DisplayNameCLDefault() const;
    // The display name in the data-input / interface language, DisplayNameCLDefault when there is none.
    QString DisplayNameIPLocalized() const;
    QString DisplayNameUILocalized() const;
    // DisplayNameUILocalized + " [%" + descriptor + "]".
    QString ParameterListName() const;
    // Kinds 15, 18, 28, 29, 30.
    bool OverwriteValue() const;
    // Kinds 15, 24, 26, 28.
    bool TranslateMacro() const;
    // Kinds 28, 29, 30.
    bool ObjectChangeCalculation() const;
    // By the value, without regard to case: "$%AUTOCHARID$" cmt_autocharid (1), "$%DBUSERNAME$" cmt_dbusername (2),
    // "$%NOW$" cmt_now (3), "$%CLEAR$" cmt_clear (4), "$%WSUSERNAME$" cmt_WUserName (5), anything else cmt_macro.
    TLocVarCalcMacroType GetCalcMacroType() const;

private:
    void SplitVarType();
};

// The key under which the frame that shows a variable list inside an object-type comparison is registered.
class TQFrame_ObjectTypeVarsCompare : public TQ_Quarvo {
    QUARVO_CLASS(TQFrame_ObjectTypeVarsCompare, TQ_Quarvo)
};

// The variables of an object type (class 817), in stored order.
class TQClass_ObjectTypeVars : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_ObjectTypeVars, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 8782 "Object type parameter".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 64; }
    // A comparison sees only the stored variables.
    void BeforeCompare() override { DeleteRuntimeObjectTypeVars(); }
    void AfterCompare() override { AddRuntimeObjectTypeVars(); }
    // Item class TQClass_ObjectTypeVar.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The variables get nodes only when the direct parent is an object-type comparison.
    void TreeViewUI_CreateChildNodes() override;
    // TQFrame_ObjectTypeVarsCompare when the direct parent is an object-type comparison.
    TQ_QuarvoClass GetFrameClass(TQ_Quarvo* ReferenzType) const override;

    TQClass_ObjectTypeVar* Var(int AIndex) const;
    // Removes every variable of the kind whose value, read as an integer (0 when it is none), is AVarValue.
    void DeleteObjectTypeVar(int AVarType, int AVarValue);
    // Removes the run-time variables, then adds them under every descriptor that is still free; the page-number
    // and date variables replace stored variables of their kinds and values.
    void AddRuntimeObjectTypeVars();
    // Removes the run-time variables; the page-number and date variables stay.
    void DeleteRuntimeObjectTypeVars();
    // The first variable of kind 15 or 24 whose DisplayNameCLDefault equals the field name (without case).
    TQClass_ObjectTypeVar* FindFLDMACROVar(const QString& ADestinationField) const;
    // Among the variables of the kind and language: for the main table the value of the first one whose descriptor
    // is the table descriptor, else of the last one; for other tables only one with the table descriptor counts.
    // False and an empty value when none was taken.
    bool FindDefaultMacro(const QString& ATableDescriptor, bool AIsMainTab, int AVarType, int AVarLanguage,
                          QString& AResultValue) const;

private:
    // Appends a variable when the descriptor is free; AName is a composed name (automatic entry).
    void AddVar(const QString& ADescriptor, int AVarType, int AVarValue, const QString& AName);
    // The same, named in every language by the text number.
    void AddVar(const QString& ADescriptor, int AVarType, int AVarValue, quint16 ANameText);
    bool HasDescriptor(const QString& ADescriptor) const;
};

// One calculated value of a layer, sample or filter (not stored).
class TLTO_CalculatedLocTypeVar : public TObject {
public:
    int ID = 0;
    QString Value;
};

// The calculated depth values of one layer, sample or filter, under the values of the run-time variables of kinds
// 1, 4 and 12, and the ground unit and description of a layer of a ground description. All 24 items exist from the
// start with empty values.
class TLTO_CalculatedLocTypeVars : public TQuarvoObjectCollectionBase<TLTO_CalculatedLocTypeVar> {
public:
    TLTO_CalculatedLocTypeVars();

    // Top (HG), bottom (LG), datum (NN) and inclination factor (Angle); values in fixed notation with "." and the
    // given decimals (general form for a value that is not a number).
    void SetLAYERInfo(double HG, double LG, double NN, double Angle, int Decimals);
    // The ground unit (81, "%LGROUNDUNIT") and the whole description in one line (82, "%LGEOLDESC") of a layer of a
    // ground description; a layer table of another kind has neither.
    void SetLAYERGroundDescription(const QString& AGroundUnit, const QString& ADescription);
    void SetPRBInfo(double HG, double LG, double NN, double Angle, int Decimals);
    void SetFILInfo(double HG, double LG, double NN, double Angle, int Decimals);
    // The value of the first item with the ID; empty when there is none.
    QString GetValue(int AID) const;
    bool HasValue(int AID) const { return !GetValue(AID).isEmpty(); }

    TLTO_CalculatedLocTypeVar* LTLayerMaecht = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerVon = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerBis = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerVonNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerBisNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerVAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerBAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerVAngleNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerBAngleNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvVNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvBNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvVAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvBAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvVAngleNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysInvBAngleNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbVNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbBNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbLen = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbVAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbBAngle = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbVAngleNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTSysAsbBAngleNN = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerGroundUnit = nullptr;
    TLTO_CalculatedLocTypeVar* LTLayerDescription = nullptr;

private:
    TLTO_CalculatedLocTypeVar* NewItem(int AID);
    // Datum − top, datum − bottom, top × factor, bottom × factor, datum − top × factor, datum − bottom × factor.
    static void SetDepthValues(TLTO_CalculatedLocTypeVar* const (&AItems)[6], double HG, double LG, double NN,
                               double Angle, int Decimals);
};

} // namespace quarvo
