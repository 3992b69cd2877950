// The structured ground description of one site object: one borehole per description type of the object's
// ground-description configuration, each with its main layers (only the bottom is stored; the top is the previous
// bottom), their sub-layers (remarks at a depth or over a range inside a layer), the coded description of every
// layer (interbedding and ground types with their property values) and the samples with their own layers, whose
// depths are measured from the sample top. All stored depths are in the basic unit of the object's "DEPTHTO" field.
//
// The configuration is never copied: every look-up goes through the registry of loaded configurations by the
// descriptor of the enclosing table (or of the sample log) and answers none when anything is missing. Nothing here
// raises for missing data: a missing configuration, standard, description type or configured ground type gives
// none, 0, false or an empty text, and the operations that depend on it do nothing (InvalidConfigFile and the
// borehole's validity check report it). Outside a site object the operations that need one do nothing.
#pragma once

#include "core/TQ_Quarvo.h"
#include "dictionaries/grounddescription/TQClass_UGL_Property.h"
#include "queries/layerqueries/SV_QLQResults.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace quarvo {

class IUGLGroundDescriptionObject;
class TQClass_Dictionary;
class TQClass_FieldDef;
class TQClass_Table;
class TQClass_UGL_Conf;
class TQClass_UGL_Conf_DescriptionType;
class TQClass_UGL_Conf_GroundTypes;
class TQClass_UGL_Conf_Standard;
class TQClass_Mask;
class TQClass_UGL_Conf_TransStyleSheet;
class TQClass_UGL_Conf_TransStyleSheets;
class TQClass_FieldDefs;
class TQClass_Record;
class TQClass_TableStructure;
class TXmlNode;
class TQClass_UGL_Borehole;
class TQClass_UGL_Boreholes;
class TQClass_UGL_Description;
class TQClass_UGL_GroundTypes;
class TQClass_UGL_Layer;
class TQClass_UGL_LayerData;
class TQClass_UGL_Layers;
class TQClass_UGL_Sample;
class TQClass_UGL_SampleData;
class TQClass_UGL_Samples;
class TQClass_UGL_SubLayer;
class TQClass_UGL_SubLayers;
class TStringList;

// The class number of the class data of a ground-description table.
inline constexpr quint16 GroundDescriptionClassID = 1270;

// The change message of every edit of the model.
inline constexpr quint16 UGLClassChangeMsg = 296;

// The description type (its data-source macro) whose samples alone get sample descriptions while an AGS
// publication runs; empty otherwise.
inline QString UGL_AGSExportDescriptionType;

// Class 554: 1 GroundTypeID, 2 UGL_Properties, 3 UGL_GroundTypeID (a new GUID text).
class TQClass_UGL_GroundType : public TQ_Quarvo, public IUGLConfiguredGroundType {
    QUARVO_CLASS(TQClass_UGL_GroundType, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // PrepareNeededProperties (GroundTypeID, false) for a chosen ground type.
    void AfterInitProperties() override;
    // FRuntimeClassNameDescription, computed first (CreateClassNameDescriptionRecord without record) unless the
    // ground type is on the layer preview.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 63; }
    quint16 GetClassChangeMsg() const override { return UGLClassChangeMsg; }
    const ClassInfo* GetDisplayCompareFrame() const override { return Class(); }
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    // GroundTypeID as decimal text.
    bool CollectionCompareItemID(QString& ID) const override;
    void TreeViewUI_RefreshNodeName() override;
    // 5865 without configured ground type, else CheckProperties.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    quint16 GroundTypeID() const { return GetPVWord16(1); }
    void SetGroundTypeID(quint16 Value) { SetPVWord16(1, Value); }
    TQClass_UGL_Properties* UGL_Properties() const { return GetObjectAs<TQClass_UGL_Properties>(2); }
    QString UGL_GroundTypeID() const { return GetPVString(3); }
    void SetUGL_GroundTypeID(const QString& Value) { SetPVString(3, Value); }

    // The configured ground types of the standard of the enclosing layer data; none outside one.
    TQClass_UGL_Conf_GroundTypes* UGL_Conf_GroundTypes() const;
    TQClass_UGL_Conf_GroundType* UGL_Conf_GroundType() const override;
    TQClass_UGL_Conf_GroundType* FindConfGroundType(quint16 AGroundTypeID) const;
    void GetActAndNewConfGroundType(quint16 NewGroundTypeID, TQClass_UGL_Conf_GroundType*& ActConfGroundType,
                                    TQClass_UGL_Conf_GroundType*& NewConfGroundType, TStringList* ActGUIDList,
                                    TStringList* NewGUIDList) const;
    // True when a change to NewGroundTypeID would drop a value; LooseNames lists the names (each + CR LF).
    bool CheckLooseProperties(quint16 NewGroundTypeID, QString& LooseNames) const;
    void PrepareNeededProperties(quint16 NewGroundTypeID, bool DeleteNotNeededProperties);
    // The property values of the ground type checked against their fields: the first failure only.
    bool CheckProperties(TTQ_ValidInfo& ValidInfo) const;
    // The enclosing sub-layer's (else layer's) CheckAutoCalcDescription.
    void CheckCalcDescription();
    // The GROUNDTYPE element with the values of the linked properties in link order; nothing without configured
    // ground type.
    void UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC);
    void SetIsOnLayerPreview(bool AValue) { FIsOnLayerPreview = AValue; }
    void BuildGUIDS(bool AClear);

    // The run-time structure of the ground type: "LOCDEPTN" and one text field per linked property, named by its
    // number; none without configured ground type, its configuration or "LOCDEPTN". The caller owns it.
    std::unique_ptr<TQClass_TableStructure> GroundTypeTableStructureNeeded() const;
    // A record of that structure with the depths of the enclosing sub-layer (else the bottom of the layer) and the
    // property values; empty outside both.
    std::unique_ptr<TQClass_Record> CreateRuntimeStructureRecord(const TQClass_TableStructure& TableStructure) const;
    void FromRuntimeStructureRecord(const TQClass_TableStructure& TableStructure, const TQClass_Record& ARecord);
    // False (both none) without structure.
    bool CreateStructureAndRuntimeRecord(std::unique_ptr<TQClass_TableStructure>& TableStructure,
                                         std::unique_ptr<TQClass_Record>& RuntimeRecord) const;
    // FRuntimeClassNameDescription: the name in the data-input language, or inside a site object the ground type's
    // class-name macro on the record (ARecord, else a run-time record).
    void CreateClassNameDescriptionRecord(TQClass_Record* ARecord) const;
    // "U", a tab and GroundTypeID: the class nodes of the ground type in its property dictionaries.
    QString UGLClassData() const;
    // The input mask "$_UGLRT" of the visible properties (with their headers); none without configured ground type.
    std::unique_ptr<TQClass_Mask> InputMaskNeeded(bool AForSubLayer, int LabelWidth) const;

    mutable QString FRuntimeClassNameDescription;
    bool FIsOnLayerPreview = false;
};

// Class 555: the ground types of a description (at least 2 in the editor; order matters).
class TQClass_UGL_GroundTypes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_GroundTypes, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 211; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_GroundType* GroundType(int AIndex) const;
    // The user class names of the ground types joined by " / ".
    QString GetClassNameDescriptions() const;
    void BuildGUIDS(bool AClear);
};

// Class 556: 1 InterbeddedCode ("no"), 2 UGL_GroundTypes.
class TQClass_UGL_Description : public TQ_Quarvo, public ISVQ_LayerQueryResultTarget {
    QUARVO_CLASS(TQClass_UGL_Description, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;

    QString InterbeddedCode() const { return GetPVString(1); }
    void SetInterbeddedCode(const QString& Value) { SetPVString(1, Value); }
    TQClass_UGL_GroundTypes* UGL_GroundTypes() const { return GetObjectAs<TQClass_UGL_GroundTypes>(2); }

    // The code differs from "no" (case-sensitive; an empty code is interbedded).
    bool IsInterbedded() const { return InterbeddedCode() != QLatin1String("no"); }
    // Interbedded: at least 2 ground types; else exactly 1. Nothing while comparison information is attached.
    void CheckGroundTypeCount();
    TQClass_UGL_GroundType* MainGroundType() const;
    // False for an empty code; else the multi-code check with the interbedded dictionary.
    bool HasValidInterbeddedCode() const;
    QString InterbeddedDictionaryName() const;
    // The INTERBEDDING element (code and its plain text) with the GROUNDTYPE elements.
    void UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC);
    // The AGS legend number: QLQ_RESULT before its first "."; empty without ".".
    QString AGSLegendNumber() const;
    // The classes a layer query found for this description's layer record (the record's tag).
    void SetQLQ_ID(const QString& Value) override { QLQ_ID = Value; }
    void SetQLQ_NAME(const QString& Value) override { QLQ_NAME = Value; }
    void SetQLQ_RESULT(const QString& Value) override { QLQ_RESULT = Value; }

    // Classification results of the layer-query engine; not stored.
    QString QLQ_ID;
    QString QLQ_NAME;
    QString QLQ_RESULT;
};

// Class 557: 1 Top, 2 TopDefined, 3 Bottom, 4 BottomDefined, 5 UGL_Description, 6 Description, 7 PlotToGraphic,
// 8 TransparentGraphic, 9 UserDefinedDescription, 10 AtDefined (true), 11 UGL_SubLayerGUID, 12 UGL_SubLayerStreamGUID.
class TQClass_UGL_SubLayer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_SubLayer, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void AfterInitProperties() override;
    // The depth text, then inside a layer data a blank and the layer user class name of the description.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 210; }
    quint16 GetClassChangeMsg() const override { return UGLClassChangeMsg; }
    // Top when AtDefined, else Bottom, as general float text.
    bool CollectionCompareItemID(QString& ID) const override;
    void TreeViewUI_CreateChildNodes() override;
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    double Top() const { return GetPVReal(1); }
    void SetTop(double Value) { SetPVReal(1, Value); }
    bool TopDefined() const { return GetPVBoolean(2); }
    void SetTopDefined(bool Value) { SetPVBoolean(2, Value); }
    double Bottom() const { return GetPVReal(3); }
    void SetBottom(double Value) { SetPVReal(3, Value); }
    bool BottomDefined() const { return GetPVBoolean(4); }
    void SetBottomDefined(bool Value) { SetPVBoolean(4, Value); }
    TQClass_UGL_Description* UGL_Description() const { return GetObjectAs<TQClass_UGL_Description>(5); }
    QString Description() const { return GetPVString(6); }
    void SetDescription(const QString& Value) { SetPVString(6, Value); }
    bool PlotToGraphic() const { return GetPVBoolean(7); }
    void SetPlotToGraphic(bool Value) { SetPVBoolean(7, Value); }
    bool TransparentGraphic() const { return GetPVBoolean(8); }
    void SetTransparentGraphic(bool Value) { SetPVBoolean(8, Value); }
    bool UserDefinedDescription() const { return GetPVBoolean(9); }
    void SetUserDefinedDescription(bool Value) { SetPVBoolean(9, Value); }
    bool AtDefined() const { return GetPVBoolean(10); }
    void SetAtDefined(bool Value) { SetPVBoolean(10, Value); }
    QString UGL_SubLayerGUID() const { return GetPVString(11); }
    void SetUGL_SubLayerGUID(const QString& Value) { SetPVString(11, Value); }
    QString UGL_SubLayerStreamGUID() const { return GetPVString(12); }
    void SetUGL_SubLayerStreamGUID(const QString& Value) { SetPVString(12, Value); }

    TQClass_UGL_Layer* ParentLayer() const;
    TQClass_UGL_Borehole* ParentBorehole() const;
    // Depths that are not stored.
    double TopCalculated() const;
    double BottomCalculated() const;
    double RemarkDepth() const;
    QString DescriptionWithoutLF() const;
    // "at 2.50m", "from 1.00 to 2.00m"; empty outside a borehole.
    QString DepthText() const;
    QString LayerPreviewText() const;
    void BuildGUIDS(bool AClear);
    // The SUBLAYER element: At or From/To with Unit, then the description.
    void UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC);
    // The text generated by the borehole; the flags MustCalcDescription and UserDefinedDescription cleared.
    void GenerateDescription();
    // A user-written text is only marked as due; else GenerateDescription.
    void CheckAutoCalcDescription();

    bool MustCalcDescription = false;
};

// Class 558: the sub-layers of a layer.
class TQClass_UGL_SubLayers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_SubLayers, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 44; }
    quint16 GetClassChangeMsg() const override { return UGLClassChangeMsg; }
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_SubLayer* SubLayer(int AIndex) const;
};

// Class 559: 1 Bottom, 2 UGL_Description, 3 UGL_SubLayers, 4 Description, 5 UserDefinedDescription, 6 GroundUnit,
// 7 UnitSymbol, 8 UGL_LayerGUID, 9 UGL_LayerStreamGUID.
class TQClass_UGL_Layer : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Layer, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // CheckGroundTypeCount; a sample layer frees its sub-layers.
    void AfterInitProperties() override;
    // "to " + BottomDisplayText, then inside a layer data a blank and the layer user class name.
    QString GetUserClassName() const override;
    // 43, 210 for a sample layer.
    int GetImageIndex() const override;
    quint16 GetClassChangeMsg() const override { return UGLClassChangeMsg; }
    void ExecutePasteFromClipboard(TQ_Quarvo* PasteClass, int InsertOption) override;
    // Bottom as general float text.
    bool CollectionCompareItemID(QString& ID) const override;
    void AfterUserAddCollectionItem() override;
    void TreeViewUI_CreateChildNodes() override;
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    double Bottom() const { return GetPVReal(1); }
    void SetBottom(double Value) { SetPVReal(1, Value); }
    TQClass_UGL_Description* UGL_Description() const { return GetObjectAs<TQClass_UGL_Description>(2); }
    TQClass_UGL_SubLayers* UGL_SubLayers() const { return GetObjectAs<TQClass_UGL_SubLayers>(3); }
    QString Description() const { return GetPVString(4); }
    void SetDescription(const QString& Value) { SetPVString(4, Value); }
    bool UserDefinedDescription() const { return GetPVBoolean(5); }
    void SetUserDefinedDescription(bool Value) { SetPVBoolean(5, Value); }
    QString GroundUnit() const { return GetPVString(6); }
    void SetGroundUnit(const QString& Value) { SetPVString(6, Value); }
    QString UnitSymbol() const { return GetPVString(7); }
    void SetUnitSymbol(const QString& Value) { SetPVString(7, Value); }
    QString UGL_LayerGUID() const { return GetPVString(8); }
    void SetUGL_LayerGUID(const QString& Value) { SetPVString(8, Value); }
    QString UGL_LayerStreamGUID() const { return GetPVString(9); }
    void SetUGL_LayerStreamGUID(const QString& Value) { SetPVString(9, Value); }

    TQClass_UGL_LayerData* ParentLayerData() const;
    TQClass_UGL_Borehole* ParentBorehole() const;
    TQClass_UGL_Sample* ParentSample() const;
    bool IsSampleLayer() const { return ParentSample() != nullptr; }
    TQClass_UGL_Layer* GetPreviousLayer() const;
    TQClass_UGL_Layer* GetNextLayer() const;
    // The loaded unit-symbol dictionary when the database setting GroundDescriptionUnitSymbol is on; else none.
    TQClass_Dictionary* GetUnitSymbolDictionary() const;

    // Depths that are not stored.
    double Top() const;
    double TopSampleLayer() const;
    double BottomSampleLayer() const;
    QString BottomDisplayText() const;
    QString TopDisplayText() const;
    QString DescriptionWithoutLF() const;
    QString FullLayerDescription() const;
    QString LayerPreviewText() const;
    // The layer's range, or its part in the given range.
    bool CheckInsertToGraphic(bool AutoRange, double RangeTop, double RangeBottom, double& NewTop,
                              double& NewBottom) const;
    void BuildGUIDS(bool AClear);
    // The MAINLAYER element (inside a sample with absolute and relative depths), the description, the sub-layers.
    void UGLXML(TXmlNode* ParentNode, quint8 TranslateTRC);
    void GenerateDescription();
    void CheckAutoCalcDescription();
    // The next layer's top has moved with this bottom.
    void CheckAutoCalcDescriptionNextLayer();

    bool MustCalcDescription = false;
    bool WasAddedToReport = false;
    bool RuntimeEmptySampleLayer = false;
    quint8 LastFoundedGrammatik = 0;
};

// Class 560: the layers of a layer data.
class TQClass_UGL_Layers : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Layers, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 11; }
    quint16 GetClassChangeMsg() const override { return UGLClassChangeMsg; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_Layer* Layer(int AIndex) const;
};

// Class 561: 1 UGL_Layers (the main layers of a borehole, or the layers of a sample).
class TQClass_UGL_LayerData : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_LayerData, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 3957, inside a sample the sample's user class name.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 28; }
    quint16 GetClassChangeMsg() const override { return UGLClassChangeMsg; }

    TQClass_UGL_Layers* UGL_Layers() const { return GetObjectAs<TQClass_UGL_Layers>(1); }
    int LayerCount() const;
    TQClass_UGL_Layer* Layer(int AIndex) const;

    TQClass_UGL_Conf_Standard* UGL_Conf_Standard() const;
    QString InterbeddedDictionaryName() const;
    QString UnitSymbolDictionaryName() const;
    // The interbedding in plain text and a blank (when interbedded), then the ground types' names joined by " / ".
    QString LayerUserClassName(const TQClass_UGL_Description* ADescription) const;
    // Bottom of the last layer; 0 without layers.
    double MaxDepth() const;
    // The first layer with top < ADepth <= bottom; 0 lies in the first layer whose top is 0.
    TQClass_UGL_Layer* FindMainLayerByDepth(double ADepth) const;
    // One record (top, bottom, AGroundUnit) per layer of that ground unit; true when one was appended.
    bool FindAllLayerByGroundUnitName(const QString& AGroundUnit, TQClass_Table& ADepthTab) const;
    // ALayerTable gets the layer table with the standard properties and one record per main layer (counter 0) and
    // per sub-layer (counter j + 1), tagged with the description; unless AForAGSLegend the AGS legend classes are
    // found first. Nothing outside a borehole or without configuration.
    void CreateQuarvoLayerTable(TQClass_Table& ALayerTable, const QString& ADescriptionTypeDesc, bool AForAGSLegend);
    // The AGS legend classes of the descriptions from the system library's "AGSLEGEND.QLQ"; never raises.
    void AGSLegendClassification();
};

// Class 540: 1 INVID, 2 LayerData (the sample's own layers, depths from the sample top).
class TQClass_UGL_Sample : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Sample, TQ_Quarvo)
public:
    void InitProperties() override;
    // SampleType "-" SampleName " (" top unit " - " length unit ")"; empty outside a borehole.
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 110; }
    quint16 GetClassChangeMsg() const override { return UGLClassChangeMsg; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // SampleTop.
    QVariant GetSortValue() const override;
    void TreeViewUI_CreateChildNodes() override;

    QString INVID() const { return GetPVString(1); }
    void SetINVID(const QString& Value) { SetPVString(1, Value); }
    TQClass_UGL_LayerData* LayerData() const { return GetObjectAs<TQClass_UGL_LayerData>(2); }
    TQClass_UGL_Borehole* ParentBorehole() const;

    // Filled from the object's sample table; absolute depths.
    QString SampleType;
    QString SampleName;
    double SampleTop = 0;
    double SampleBottom = 0;
};

// Class 613: the samples of a borehole.
class TQClass_UGL_Samples : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Samples, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 77; }
    quint16 GetClassChangeMsg() const override { return UGLClassChangeMsg; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    TQClass_UGL_Sample* Sample(int AIndex) const;
    void BuildGUIDS(bool AClear);
    // Every INVID becomes NewPRJID + NewLOCID (four digits) + its own characters 11 to 16.
    void ChangeINVID(const QString& NewPRJID, int NewLOCID);
};

// Class 614: 1 UGL_Samples.
class TQClass_UGL_SampleData : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_SampleData, TQ_Quarvo)
public:
    void InitProperties() override;
    TQClass_UGL_Samples* UGL_Samples() const { return GetObjectAs<TQClass_UGL_Samples>(1); }
    // Over the samples of that INVID (any case): with AtTopOnly the first layer whose absolute top is ADepth, else
    // the first with top <= ADepth < bottom; none when no layer matches.
    TQClass_UGL_Layer* FindLayerByFromDepth(const QString& invid, double ADepth, bool AtTopOnly) const;
    void ResetWasAddedToReportFlag();
};

// Class 539, one borehole: 1 StandardID, 2 LayerData, 3 SampleData, 4 DescriptionTypeMacro.
class TQClass_UGL_Borehole : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Borehole, TQ_Quarvo)
public:
    void InitProperties() override;
    void InitRuntime() override;
    // With a configuration and StandardID 0: the first standard's id, unless description types and a macro exist.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 23; }
    quint16 GetClassChangeMsg() const override { return UGLClassChangeMsg; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    // DescriptionTypeMacro.
    bool CollectionCompareItemID(QString& ID) const override;
    void AfterAddCollectionItem() override;
    void AfterUserDuplicateCollectionItem(TQ_Quarvo* ASourceClass) override;
    void TreeViewUI_CreateChildNodes() override;
    // 5863 without standard.
    bool ClassIsValid(TQ_Quarvo* AClass, TTQ_ValidInfo& ValidInfo) override;

    quint16 StandardID() const { return GetPVWord16(1); }
    void SetStandardID(quint16 Value) { SetPVWord16(1, Value); }
    TQClass_UGL_LayerData* LayerData() const { return GetObjectAs<TQClass_UGL_LayerData>(2); }
    TQClass_UGL_SampleData* SampleData() const { return GetObjectAs<TQClass_UGL_SampleData>(3); }
    QString DescriptionTypeMacro() const { return GetPVString(4); }
    void SetDescriptionTypeMacro(const QString& Value) { SetPVString(4, Value); }
    TQClass_UGL_Samples* Samples() const;

    // Configuration look-ups, afresh on every call.
    QString UGL_Config_Descriptor() const;
    TQClass_UGL_Conf* UGL_Config() const;
    TQClass_UGL_Conf_DescriptionType* UGL_Config_DescriptionType() const;
    TQClass_UGL_Conf_Standard* UGL_Config_Standard() const;
    int UGL_StandardID() const;
    QString SampleGD_Config_Descriptor() const { return FSampleGD_Config_Descriptor; }
    void SetSampleGD_Config_Descriptor(const QString& Value) { FSampleGD_Config_Descriptor = Value; }
    QString DuplicateDescriptionType() const { return FDuplicateDescriptionType; }
    void SetDuplicateDescriptionType(const QString& Value) { FDuplicateDescriptionType = Value; }
    // The site object that holds the ground description; none outside one.
    IUGLGroundDescriptionObject* GroundDescriptionObject() const;

    void RemoveExistingDescriptionTypesFromList(TStringList& AList);
    void ClearAllDescriptionsAfterStandardChange();
    // At least one main layer or at least one sample.
    bool HasLayersOrSamples() const;
    // Replaces the first occurrence of SearchFor in the descriptions ("GEOLDESC") or ground units ("GROUNDUNIT").
    int SearchAndReplace(const QString& FieldName, const QString& SearchFor, const QString& ReplaceWith);
    void BuildGUIDS(bool AClear);
    // Every layer and sub-layer text (of the sample layers too) generated again; user-written ones only with
    // AOverwriteUser.
    void GenerateDescriptionComplete(bool AOverwriteUser);
    // The XML document of a layer or sub-layer (UTF-8, no white space between the elements); empty for anything
    // else.
    QByteArray UGLXMLDocument(TQ_Quarvo* UGLLayer, quint8 TranslateTRC) const;
    // The document of the layer or sub-layer transformed by the sheet; empty for anything else. A failure raises
    // EQuarvoError with a line that names the standard, the set and the sheet.
    QString XSLGenerateDescription(TQ_Quarvo* UGLLayer, const TQClass_UGL_Conf_TransStyleSheet* StyleSheet,
                                   quint8 TranslateTRC) const;
    // The text of the layer or sub-layer generated with the chosen style and stored with the configuration's
    // version; nothing without standard. On failure the old text stays.
    void GenerateDescription(TQ_Quarvo* UGLLayer);
    // The standard's special style whose MacroName equals MacroName in upper case; none without standard.
    TQClass_UGL_Conf_TransStyleSheets* FindSpecialTranslationStyle(const QString& MacroName) const;
    void AddSpecialTranslationStyleFields(TQClass_FieldDefs& FieldDefs) const;
    // Per special style that names a field of Structure: that field of DestRecord := the layer's text in the style.
    void TranslateSpecialStyles(TQ_Quarvo* UGLLayer, const TQClass_TableStructure& Structure,
                                TQClass_Record& DestRecord) const;
    // The full-text macro of the borehole for the translation type (0: the standard's class language).
    QString GetDefaultMacro(int ATranslateTRC) const;
    // Brings the samples in step with the object's sample table: samples that left it are freed, new ones
    // appended, their type, name and depths read, the samples sorted by top; a change marks the table changed.
    void UGL_PrepareSamples();
    // The sample logs "%Q1SMPGD" (first borehole) and "%Q1SMPGD:" + macro of the borehole, made from the
    // structure ADescriptor; nothing outside a site object or without that structure.
    void CreateSampleBorelog_PrepareForGraphic(const QString& ADescriptor, bool AIsFirstBorelog);
    // The sample descriptions "%SMPDESC" in the sample table and the sample logs.
    void CreateSampleDescriptions_PrepareForGraphic(bool AIsFirstBorelog);
    // The sample layers at absolute depths, a gap layer before each one that starts below the depth reached;
    // layers above that depth are left out.
    void AppendSampleLayers(TQClass_UGL_Layers& ALayers) const;
    // Per sample with a record in the table: its layers' texts, each with ".", joined by blanks.
    void WriteSampleDescriptions(const QString& AStructureDescriptor) const;

    // The configuration's layer table without standard properties, with the depth units of "DEPTHTO"; none
    // without configuration. The caller owns it.
    std::unique_ptr<TQClass_TableStructure> CreateLayerTableStructure() const;
    // Positions 4 to 8 of the layer table: top, bottom (2 decimals), description, ground unit, unit symbol.
    void FillOutLayerRecord(const TQClass_UGL_Layer& ALayer, TQClass_Record& ARecord) const;
    // The condition on the main layer at the depth; false without layer or configuration.
    bool CalulateLayerSelection(double BottomDepth, const QString& Expression) const;

    // Depth fields and units. IsSampleDescription selects "SMPLENGTH" (depths from a sample top) over "DEPTHTO".
    const TQClass_FieldDef* DepthFieldDef(bool IsSampleDescription) const;
    QString UnitSystemSymbol(bool IsSampleDescription, int TranslateTRC) const;
    double DepthValueToView(double Value, bool IsSampleDescription) const;
    double DepthValueFromView(double Value, bool IsSampleDescription) const;
    int DepthValueDisplayDecimals(bool IsSampleDescription) const;
    QString DepthValueToViewString(double Value, bool IsSampleDescription) const;
    QString DepthValueToXML(double Value, bool IsSampleDescription) const;
    bool UIUnitSystemSI() const;
    void BaseEdit_SetUnitSystem(const QString& AUnitSystem) { FCurrentUnitSystem = AUnitSystem; }
    // Converts every stored depth into the unit system (once: FCurrentUnitSystem becomes it).
    void UNITS_UnitSystemConvert(const QString& AUnitSystem);

    QString FSampleGD_Config_Descriptor;
    QString FCurrentUnitSystem;
    QString FDuplicateDescriptionType;
    // The unit system the stored depths were converted into by UNITS_UnitSystemConvert; empty for the basic unit.
    QString FDepthsUnitSystem;
};

// Class 1269: the boreholes, at most one per description type of the configuration (1 without them).
class TQClass_UGL_Boreholes : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_Boreholes, TQ_Quarvo)
public:
    void InitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 491; }
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) const override;
    // False without the bridge's duplicate callback or without a standard; else the user picks a free type.
    bool BeforeUserDuplicateCollectionItem(TQ_Quarvo* AItem) override;

    TQClass_UGL_Borehole* Borehole(int AIndex) const;
    bool InvalidConfigFile() const;
    bool HasLayerData() const;
    void GetDescriptionTypesAsList(const QString& Descriptor, TStringList& AList) const;
    void GetDescriptionTypesAsListSamples(TStringList& AList, const QString& AMesKennung) const;
    TQClass_UGL_Borehole* FindByDescriptionTypeMacro(const QString& Macro) const;
    void RemoveExistingDescriptionTypesFromList(TStringList& AList, const TQClass_UGL_Borehole* ABorehole) const;
    QString GetFirstAvailableDescriptionType(const QString& Config_Descriptor) const;
    void BuildGUIDS(bool AClear);
    void GenerateDescriptionComplete(bool AOverwriteUser);
    void UGL_PrepareSamples();
    void ChangeSamplesINVID(const QString& ANewPRJID, int ANewLOCID);
    void BaseEdit_SetUnitSystem(const QString& AUnitSystem);
    void UNITS_UnitSystemConvert(const QString& AUnitSystem);
};

// Class 1270, the class data of a ground-description table: 1 UGL_Boreholes.
class TQClass_UGL_ObjectGroundDescription : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_UGL_ObjectGroundDescription, TQ_Quarvo)
public:
    void InitProperties() override;
    void QObjectClassData_AfterLoad() override;
    void QObjectClassData_PrepareForGraphic(TQ_Quarvo* ADatabase, const QString& AUnitSystem) override;
    // Its own class XML; when that fails, the class XML of a single borehole, appended to the boreholes.
    void LoadFromClassXMLStream(QIODevice& S) override;
    void GetClipboardInfo(TQ_QuarvoClass ClipboardClass, TTG_ClipboardInfo& ClipboardInfo) const override;
    void GUID_GenerateNew() override;

    TQClass_UGL_Boreholes* UGL_Boreholes() const { return GetObjectAs<TQClass_UGL_Boreholes>(1); }
    bool InvalidConfigFile() const;
};

} // namespace quarvo
