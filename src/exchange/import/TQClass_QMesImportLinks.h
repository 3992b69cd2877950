// The two link tables of a measurement-data import job. The measuring-point link maps the values of one column of
// the import table (the link column) to measuring points, given as codes of the in-memory dictionary "%IMDIMD";
// the parameter link maps columns of the import table to destination fields (parameters and sample fields of a
// data type, or general-data fields of an object type) with a factor and the units of both sides. Both keep their
// links as the records of a table child (LinkItems) so that a data grid can show and edit them, and both know
// their candidates at run time (DataSourceItems, the measuring points, DataObjectTypeFields), which a caller
// rebuilds after loading a configuration.
//
// No operation raises for missing candidates: a missing column, field, unit or dictionary makes a link invalid,
// leaves a field empty or gives an empty text, false or no conversion; a factor text that is no number is dropped.
#pragma once

#include "core/TQ_Quarvo.h"
#include "platform/StringList.h"
#include "tables/TQClass_FieldDefs.h"

#include <QString>

#include <memory>

namespace quarvo {

class TAffineConstant;
class TQClass_Dictionary;
class TQClass_FieldDef;
class TQClass_MeasurementDataType;
class TQClass_ObjectTypeDefinitions;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;

// The in-memory dictionary of the measuring points that may be linked.
inline const QString ImportMesPointDictionaryDesc = QStringLiteral("%IMDIMD");

// A factor as the parameter link stores it: general notation, 12 significant digits, "." as decimal point.
QString LinkFactorText(double AValue);

// Class 1156: 1 LinkField (the link column), child 2 LinkItems (0 "$%MESPOINTLINK" the measuring point's code,
// 1 "$%MESPOINTLINKSOURCE" a value of the link column; a record may also hold the object-type descriptor of its
// measuring point at index 2), 3 GenDataField ("LONGNAME"). Text 6509, image 250.
class TQClass_QMesImportMesPointLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportMesPointLink, TQ_Quarvo)
public:
    ~TQClass_QMesImportMesPointLink() override;

    void InitProperties() override;
    void InitRuntime() override;
    // LinkItems gets its two fields anew; stored records keep their values.
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 250; }

    QString LinkField() const { return GetPVString(1); }
    void SetLinkField(const QString& Value) { SetPVString(1, Value); }
    TQClass_Table* LinkItems() const;
    QString GenDataField() const { return GetPVString(3); }
    void SetGenDataField(const QString& Value) { SetPVString(3, Value); }

    // The values of the link column: sorted, without duplicates, compared without regard to case.
    TStringList& DataSourceItems() { return FDataSourceItems; }
    const TStringList& DataSourceItems() const { return FDataSourceItems; }
    // The codes given to SetupMesPoints.
    const TStringList& INVIDs() const { return FINVIDs; }

    // Lines code TAB long text (TAB normalised text): INVIDs and the dictionary "%IMDIMD" are made anew from them,
    // then SetupColumnWidths. An empty list changes nothing.
    void SetupMesPoints(const TStringList& MesPointNames);
    // With the dictionary loaded and a longest long text of L > 0 characters: the display widths L and 75 - L, or
    // 37 and 37 when 75 - L is below 37.
    void SetupColumnWidths();
    // DataSourceItems := the trimmed non-empty values of the link column; empty when the table lacks it.
    void SetupDataSourceItems(const TQClass_Table* ImportData);
    void AddLink(const QString& MesPointQuarvo, const QString& MesPointDataSource);
    // Replaces every link by the name=value lines (the measuring point left of "=" with QuarvoLeft, else right; one
    // pair of single quotes around the value removed); a pair with an empty side is skipped. The text before the
    // first "=" of the first line.
    QString ImportLinks(const TStringList& Links, bool QuarvoLeft);
    // Deletes every invalid link (all of them without the dictionary); whether one was deleted.
    bool DeleteInvalid();
    // The dictionary is loaded, field 0 is one of its codes and field 1 one of DataSourceItems.
    bool IsValidLink(const TQClass_Record* GRecord) const;
    // Field 0 equals the code exactly.
    bool HasMesPointQuarvo(const QString& MesPointQuarvo) const;
    // Field 1 equals the value without regard to case.
    bool HasMesPointDataSource(const QString& MesPointDataSource) const;
    // The code linked to the trimmed value (without regard to case) when the dictionary holds it; else empty.
    QString GetINVID(const QString& MesPointDataSource) const;
    // Links each code not linked yet to the first free value equal to its code or else its long text (without
    // regard to case); whether a link was added. False without the dictionary.
    bool AutoLink();
    // LinkField := ALinkField; the linked values join DataSourceItems and the linked codes (each its own long text)
    // become the measuring points.
    void PrepareAddedLinks(const QString& ALinkField);

    // The link record of the measuring point (field 0 exactly); none when there is none.
    TQClass_Record* FindMesPointRecord(const QString& MesPointQuarvo) const;

private:
    static TQClass_Dictionary* MesPointDictionary();

    TStringList FDataSourceItems;
    TStringList FINVIDs;
};

// Class 1157: 1 DataObjectTypeDesc (the data type or object type), child 2 LinkItems with the fields of the
// built-in structure "MESIMPORTPARAMETERLINK": 0 long name, 1 field name, 2 column, 3 unit of the field, 4 factor
// (text, "." as decimal point), 5 unit of the column. Text 8888, image 132.
class TQClass_QMesImportParameterLink : public TQ_Quarvo {
    QUARVO_CLASS(TQClass_QMesImportParameterLink, TQ_Quarvo)
public:
    ~TQClass_QMesImportParameterLink() override;

    void InitProperties() override;
    void InitRuntime() override;
    // LinkItems gets the fields of the built-in structure anew (none when it is missing).
    void AfterInitProperties() override;
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 132; }

    QString DataObjectTypeDesc() const { return GetPVString(1); }
    void SetDataObjectTypeDesc(const QString& Value) { SetPVString(1, Value); }
    TQClass_Table* LinkItems() const;

    // The column names of the import table, compared without regard to case; an entry's object may be the column's
    // field definition (not owned), whose unit is the column's unit.
    TStringList& DataSourceItems() { return FDataSourceItems; }
    const TStringList& DataSourceItems() const { return FDataSourceItems; }
    // The destination fields that may be linked.
    TQClass_FieldDefs* DataObjectTypeFields() const { return FDataObjectTypeFields.get(); }

    // The user parameters of the data type ("SMPNAME", "SMPDATE", "SMPTIME" and the parameters), with
    // AddExtMesParamFields followed by the extension fields of its value table; none: the list is emptied.
    void SetupDataTypeFields(const TQClass_MeasurementDataType* DataType, bool AddExtMesParamFields);
    // Copies of the sample fields (but INVID, PRJ_ID, LOCID, RECID) whose "#" + name SupportedSmpFields holds,
    // each renamed "#" + name.
    void AddSampleTableFields(const TQClass_TableStructure* SampleTableStructure, const TStringList& SupportedSmpFields);
    // Copies of the object type's general-data fields but QUARVOGUID; then CheckLinks and CheckDataSourceUnits.
    void SetupObjectTypeFields(const TQClass_ObjectTypeDefinitions* AObjectTypeDefinitions,
                               const QString& AObjectTypeDesc);

    // Field 1 (HasDatabaseParameter) or field 2 (HasParameterDataSource) of a link equals the text without regard
    // to case.
    bool HasDatabaseParameter(const QString& AParameter) const;
    bool HasParameterDataSource(const QString& ParameterDataSource) const;
    // The destination of the first link of the column; the column of the first link of the destination.
    QString GetDatabaseFieldName(const QString& ParameterDataSource) const;
    QString GetDataSourceFieldName(const QString& ADatabaseParameter) const;
    // The destination of the column's first link, and the conversion of its numeric values: the unit system's
    // when the units convert (none when it changes nothing), else a factor other than 1. Without a link: empty and
    // AConverter unchanged.
    QString GetDatabaseFieldInfo(const QString& ParameterDataSource, std::unique_ptr<TAffineConstant>& AConverter) const;

    // The unit check of every link: field 5 from the column, field 4 from a conversion of the units.
    void CheckDataSourceUnits();
    // Whether the current unit system converts field 5 into field 3; the conversion then goes to the caller.
    bool ParameterUCSConvertable(const TQClass_Record* ARecord, std::unique_ptr<TAffineConstant>& AffineConstant) const;
    bool ParameterUCSConvertable(const TQClass_Record* ARecord) const;

    // A link to the field: its long name, name, the column, its unit and (numeric fields only) the factor, "1" when
    // empty; then the unit check.
    void AddLink(const TQClass_FieldDef* DataTypeField, const QString& ParameterDataSource, const QString& Factor);
    // A link by names: fields 0 and 1 the destination, 2 the column, 4 the factor as given; then the unit check.
    void AddLink(const QString& ParameterDestination, const QString& ParameterDataSource, const QString& Factor);
    // Long names and units of the links whose field is among DataObjectTypeFields are refreshed.
    void CheckLinks();
    // Replaces every link by the lines destination=column or destination=factor*column.
    void ImportLinks(const TStringList& Links);
    // Field 1 is among DataObjectTypeFields and field 2 among DataSourceItems.
    bool IsValidLink(const TQClass_Record* GRecord) const;
    // Links each field not linked yet to the first free column equal to its name, its "#"-prefixed form or its
    // long name (without regard to case), factor "1"; whether a link was added.
    bool AutoLink();
    // Deletes every invalid link; whether one was deleted.
    bool DeleteInvalid();
    // DataObjectTypeDesc and the fields of the data type, and one link per field to the column of its own name.
    void PrepareDataTypeLinks(const TQClass_MeasurementDataType* DataType);

private:
    void CheckUnits(TQClass_Record& ARecord) const;

    TStringList FDataSourceItems;
    std::unique_ptr<TQClass_FieldDefs> FDataObjectTypeFields;
};

} // namespace quarvo
