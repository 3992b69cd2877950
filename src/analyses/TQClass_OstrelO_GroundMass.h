// The ground model of the geotechnical analyses: a ground mass (804) is an ordered list of ground units (803, 802)
// from the top down, each with its bottom depth, ground type, ground behaviour and the parameter values its
// behaviour needs, plus the values of the whole model and the analyses it is prepared for. A generator ground mass
// has a coordinates node (1069) that edits its site object's coordinates.
//
// The bottoms are kept in order: writing a bottom shifts every unit below by the same difference, so the thicknesses
// below stay. Only PrepareGroundUnitProperties raises (a kernel configuration without the bottom-depth parameter).
#pragma once

#include "analyses/OstrelAnalysesOwner.h"
#include "core/TQ_Quarvo.h"
#include "tables/TQClass_Table.h"

#include <QString>

#include <memory>

namespace quarvo {

class TQClass_InputPropertiesValues;
class TQClass_InputPropertyValue;
class TQClass_OstrelO_Analyses;
class TQClass_OstrelO_GroundMass;
class TStringList;
class TXmlNode;

// The bottom-depth parameter GMM_ZBOT of the kernel configuration.
inline const QString OstrelBottomDepthGUID = QStringLiteral("{C5B57EBD-231F-436F-B986-F24601D41B18}");
// An older parameter of a ground unit whose value is copied under the two parameters that replaced it.
inline const QString OstrelOldUnitParameterGUID = QStringLiteral("{B22A5679-A6D7-4D86-A067-4DD4B39624E0}");
inline const QString OstrelNewUnitParameterGUID1 = QStringLiteral("{75F7109F-AB9C-4625-A924-AEDF4F0757B2}");
inline const QString OstrelNewUnitParameterGUID2 = QStringLiteral("{13538691-7092-48C7-8AE5-8C74E5C9D5FD}");
// The gap between the bottom ranges of neighbouring units, in the unit of the bottom.
inline constexpr double OstrelBottomGap = 0.1;

// Class 802: 1 Bottom (real), 2 GroundType (a long text of "$GEGTYPE"), 3 GroundBehaviour (a code of "$GEGBEHA"), 4
// InputPropertiesValues, 5 BottomVariant (the kernel input of the bottom). Image 63.
class TQClass_OstrelO_GroundUnit : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_GroundUnit, TQ_Quarvo)
public:
    void InitProperties() override;
    // Older behaviour texts become codes, ground-type codes their long texts, and the older parameter is copied.
    void AfterInitProperties() override;
    // "top to bottom(variation) unit type - behaviour".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 63; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Bottom := Top + 1, every unit below moves down by 1, then PrepareGroundUnitProperties.
    void AfterAddCollectionItem() override;
    // Generators only: 5983, 1845, 4227, 4985 + 5908, 4985 + 4595/4596, 4713 + 5908; the first failure wins.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    double Bottom() const { return GetPVReal(1); }
    // Stores the bottom, sets BottomVariant to it and, with FDoRecalc, moves the next unit by the same difference.
    void SetBottom(double Value);
    QString GroundType() const { return GetPVString(2); }
    void SetGroundType(const QString& Value) { SetPVString(2, Value); }
    QString GroundBehaviour() const { return GetPVString(3); }
    void SetGroundBehaviour(const QString& Value) { SetPVString(3, Value); }
    TQClass_InputPropertiesValues* InputPropertiesValues() const;
    TQClass_InputPropertyValue* BottomVariant() const;

    // The bottom of the previous unit; 0 for the first unit or one outside a list.
    double Top() const;
    QString GroundTypeName() const { return GroundType(); }
    // The default long text of the behaviour code (case kept) in the configuration's dictionary; "?".
    QString GroundBehaviourName() const;
    TQClass_OstrelO_GroundMass* GroundMass() const;
    bool IsGenerator() const;

    // Raises "Property GMM_ZBOT not found!" when the configuration lacks the bottom parameter; the unit is then
    // unchanged.
    void PrepareGroundUnitProperties();
    void PrepareInputBottomDepth();
    // The user changed the bottom input: its smallest value becomes Bottom.
    void BottomValueChange();
    // The names of the behaviours that every analysis of the ground mass allows, ordered by their display order.
    void GetPossibleBehaviours(TStringList& AList) const;
    bool HasPossibleBehaviour() const;
    int VariationCount() const;
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem);
    void OstrelXML(TXmlNode* ParentNode, bool WriteAnalysisResult) const;

    bool FDoRecalc = true;

private:
    TQClass_OstrelO_GroundUnit* Neighbour(int AStep) const;
};

// Class 803: the ground units, index 0 at the top. Text 4986, image 211, at most 99 items.
class TQClass_OstrelO_GroundUnits : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_GroundUnits, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 211; }
    // The base class's information with the operations replaced by the value 16.
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Buttons to add, insert, duplicate and delete for a generator (or without ground mass), none otherwise.
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // The units below the item move up by its thickness.
    void BeforeDeleteCollectionItem(TQ_Quarvo* Item, bool& ItemRemoved) override;

    TQClass_OstrelO_GroundUnit* Unit(int AIndex) const;
    // The product over the units; 1 without units.
    int VariationCount() const;
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem);
};

// Class 1069: the coordinates node of a generator ground mass. Text 2753, image 94; no properties.
class TQClass_OstrelO_Coordinates : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_Coordinates, TQ_Quarvo)
public:
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 94; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
};

// Class 804: 1 Name ("GM#"), 2 GUID (new), 3 Comment, 4 OstrelO_Analyses (807, sort id 1), 5 OstrelO_GroundUnits
// (803, sort id 2), 6 TreeName, 7 GroundModelPropertiesValues, 8 UnitSystemGUID (the built-in default kernel unit
// system), 9 VariationName, 10 FullName, 11 ConfigVersion. Image 210.
class TQClass_OstrelO_GroundMass : public TQ_Quarvo, public IOstrelAnalysesOwner {
    QUARVO_CLASS(TQClass_OstrelO_GroundMass, TQ_Quarvo)
public:
    ~TQClass_OstrelO_GroundMass() override;
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AssignRuntime(TQ_Quarvo* Source) override;
    // Name for a generator, TreeName for a result (Name when that is empty).
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 210; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // Text 4232 for a generator without analyses.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;
    // A generator: the coordinates (with HasCoordinates) and the analyses; every ground mass: the ground units.
    void TreeViewUI_CreateChildNodes() override;
    // Expands the node; a generator without analyses selects the analyses node.
    void AfterInitEditor() override;

    void QObjectClassData_AfterLoad() override;
    void QObjectClassData_AfterCreate(bool CreateCopy) override;
    void QObjectClassData_SetName(const QString& NewName) override { SetName(NewName); }
    QString QObjectClassData_GetVersion() const override { return ConfigVersion(); }
    void QObjectClassData_SetVersion() override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString GUID() const { return GetPVString(2); }
    TQClass_OstrelO_Analyses* OstrelO_Analyses() const;
    TQClass_OstrelO_GroundUnits* OstrelO_GroundUnits() const;
    QString TreeName() const { return GetPVString(6); }
    void SetTreeName(const QString& Value) { SetPVString(6, Value); }
    TQClass_InputPropertiesValues* GroundModelPropertiesValues() const;
    QString UnitSystemGUID() const { return GetPVString(8); }
    void SetUnitSystemGUID(const QString& Value) { SetPVString(8, Value); }
    QString VariationName() const { return GetPVString(9); }
    QString FullName() const { return GetPVString(10); }
    QString ConfigVersion() const { return GetPVString(11); }

    // The owning site object's OBJECTOPT is 1.
    bool IsGenerator() const override;
    // The ground model's values, then every unit's.
    void PrepareProperties() override;
    void PrepareGroundModelProperties();
    void PrepareGroundUnitProperties();
    void SetupUnitSystem();
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem);
    int VariationCount() const;
    // Appends "GroundmassModel" (a result) or "GroundmassModelGenerator" with the values and one element per unit.
    void OstrelXML(TXmlNode* ParentNode, bool UseGroundMassInAnalysisName, bool WriteAnalysisResult) const;
    // LONGNAME, SHORTNAME := Name, RESOBJNAME := TreeName; with HasCoordinates the coordinates of the table.
    void RefreshFieldContentOnSVObject();

    // The owning object's Q1GROOPT has a record and its general data the field LATITUDE.
    bool HasCoordinates = false;
    // A copy of the owning object's Q1GROOPT table (object options and coordinates).
    TQClass_Table* Q1GROOPTTable() const { return FQ1GROOPTTable.get(); }
    TQClass_OstrelO_Coordinates* Coordinates() const { return FCoordinates.get(); }

private:
    std::unique_ptr<TQClass_Table> FQ1GROOPTTable;
    std::unique_ptr<TQClass_OstrelO_Coordinates> FCoordinates;
};

} // namespace quarvo
