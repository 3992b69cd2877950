// A foundation of the geotechnical analyses (810): its foundation type from the kernel configuration, its parameter
// values, one value set per section, and the analysis types chosen for it; it writes its element of the kernel's
// input file and, for a type drawn as a spudcan, draws a schematic preview. The pre-defined foundations of a
// foundation type are a list of them (813).
//
// No operation raises: without a kernel configuration, or with a type GUID it does not hold, FoundationType is
// none, and the foundation then writes nothing and draws nothing.
#pragma once

#include "analyses/OstrelAnalysesOwner.h"
#include "core/TQ_Quarvo.h"
#include "editors/measurement/OstrelSectionsOwner.h"

#include <QString>

namespace quarvo {

class TQClass_InputPropertiesValues;
class TQClass_InputPropertiesValuesCollection;
class TQClass_OstrelO_Analyses;
class TQClass_Ostrel_FoundationType;
class TXmlNode;

// The older spudcan type, and the analysis its stored foundations get when they have no analyses list.
inline const QString OstrelOldSpudcanGUID = QStringLiteral("{80E96BE2-3C89-42E6-9501-B970EE9F043D}");
// The parameters the spudcan preview reads: the width and height of a section, the plan shape and its ratio.
inline const QString OstrelSectionWidthGUID = QStringLiteral("{F3F3D393-E517-4367-BEBC-F3F18F9978DF}");
inline const QString OstrelSectionHeightGUID = QStringLiteral("{80D273AE-2167-4ADA-A07A-A75FF1E32EF6}");
inline const QString OstrelPlanShapeGUID = QStringLiteral("{4C10E884-2922-4210-9DAC-C9F08CED4BE9}");
inline const QString OstrelPlanRatioGUID = QStringLiteral("{F445865E-E052-42ED-942D-4EA1B95D4DF7}");

// Class 810: 1 Name, 2 GUID (new), 3 InputPropertiesValues, 4 SubInputPropertyValues, 5 FoundationTypeGUID, 6
// Comment, 7 TreeName, 8 OstrelO_Analyses (807), 9 UnitSystemGUID (the built-in default kernel unit system), 10
// IsConfigCustom (byte), 11 VariationName, 12 FullName, 13 ConfigVersion. Image 341.
class TQClass_OstrelO_Foundation : public TQ_Quarvo, public IOstrelAnalysesOwner, public IOstrelSectionsOwner {
    QUARVO_CLASS(TQClass_OstrelO_Foundation, TQ_Quarvo)
public:
    void InitProperties() override;
    // A generator shows Name (text 1042 when empty); a result its TreeName, else Name.
    QString GetUserClassName() const override;
    // 97 for a project foundation offered as a template.
    int GetImageIndex() const override { return IsProjectTemplate ? 97 : 341; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // The Name of the foundation type; empty without one.
    QString ClassBaseEditTitle() const override;
    // A new GUID; inside a foundation type that type's GUID, then PrepareProperties.
    void AfterAddCollectionItem() override;
    // The analyses for a generator, the sections when the type has them.
    void TreeViewUI_CreateChildNodes() override;
    void AfterInitEditor() override;
    bool HasClassEditPreview() const override { return true; }
    // The spudcan preview when the type is drawn as one; the plan shape only with tgcpro_EditPreview.
    void DrawClassEditPreview(QPainter* DrawDC, const TRect& DestinationRectangle,
                              const TTG_ClassPreviewOptions& ClassPreviewOptions) override;

    // As class data of a site object: loading names the object and brings older spudcans and the parameter lists
    // up to date; a new one starts from the configuration's foundation template and becomes a generator.
    void QObjectClassData_AfterLoad() override;
    void QObjectClassData_AfterCreate(bool CreateCopy) override;
    void QObjectClassData_SetName(const QString& NewName) override { SetName(NewName); }
    QString QObjectClassData_GetVersion() const override { return ConfigVersion(); }
    void QObjectClassData_SetVersion() override;

    QString Name() const { return GetPVString(1); }
    void SetName(const QString& Value) { SetPVString(1, Value); }
    QString GUID() const { return GetPVString(2); }
    TQClass_InputPropertiesValues* InputPropertiesValues() const;
    TQClass_InputPropertiesValuesCollection* SubInputPropertyValues() const;
    QString FoundationTypeGUID() const { return GetPVString(5); }
    void SetFoundationTypeGUID(const QString& Value) { SetPVString(5, Value); }
    QString TreeName() const { return GetPVString(7); }
    TQClass_OstrelO_Analyses* OstrelO_Analyses() const;
    QString UnitSystemGUID() const { return GetPVString(9); }
    void SetUnitSystemGUID(const QString& Value) { SetPVString(9, Value); }
    bool IsConfigCustom() const { return GetPVBoolean(10); }
    QString VariationName() const { return GetPVString(11); }
    QString FullName() const { return GetPVString(12); }
    QString ConfigVersion() const { return GetPVString(13); }

    // The type with FoundationTypeGUID over all foundation classes of the kernel configuration; none.
    TQClass_Ostrel_FoundationType* FoundationType() const;
    // A pre-defined foundation (a foundation type on the parent chain) or one whose owning site object's OBJECTOPT
    // is 1.
    bool IsGenerator() const override;
    void PrepareProperties() override;
    // A stored foundation of the older spudcan type without analyses list gets the spudcan analysis and its norms.
    void PrepareOldSpudcans();
    // Appends "Action" (a result) or "ActionGenerator" with the type, the values and one element per section;
    // nothing without a foundation type.
    void OstrelXML(TXmlNode* ParentNode, bool UseActionInAnalysisName, bool WriteAnalysisResult) const;
    // The values' count, times the sections' count when the type has sections.
    int VariationCount() const;
    void SetupUnitSystem();
    void UNITS_GRAPHIC_UnitSystemConvert(const QString& AUnitSystem);
    // LONGNAME and SHORTNAME := the user class name, RESOBJNAME := TreeName of the owning site object.
    void RefreshFieldContentOnSVObject();

    // The sections take the type's SectionsName; empty without a type.
    QString SectionsName() const override;
    bool SectionsEditable() const override { return IsGenerator(); }
    void SectionAdded() override { PrepareProperties(); }

    // True when the stored data had no analyses list and it was made new.
    bool AnalysesAdded = false;
    // Set for project foundations offered as templates; only the image changes.
    bool IsProjectTemplate = false;

private:
    bool TypeHasSections() const;
};

// Class 813: the pre-defined foundations of a foundation type. Text 4354, image 374; the GUID (property 2) is unique.
class TQClass_OstrelO_Foundations : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_OstrelO_Foundations, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 374; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;

    TQClass_OstrelO_Foundation* Foundation(int AIndex) const;
};

} // namespace quarvo
