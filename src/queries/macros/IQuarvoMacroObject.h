// What the macro parser asks of a site object and of the loaded records of a related data type. The site object and
// the measurement layer implement these; the parser finds them on the objects its events return.
//
// No operation raises for missing data: a missing table gives none, a missing field an empty text, a table type that
// is not loaded false / 0.
#pragma once

#include "base/Q3_TC.h"
#include "platform/ClassInfo.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"

#include <QString>

namespace quarvo {

class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;

class IQuarvoMacroObject {
public:
    QUARVO_INTERFACE(IQuarvoMacroObject, "{7365E24F-A151-4C96-BA14-602E0B02D155}")
    // The object's table of that structure descriptor; none.
    virtual TQClass_Table* MacroFindTable(const QString& ADescriptor) const = 0;
    // The general-data field's text; empty.
    virtual QString MacroGeneralDataFieldContent(const QString& AFieldName) = 0;
    // The text template translated for the general data / for a record of a structure, in the object's own language
    // and the current unit system. AFieldType: the type of the value it produced.
    virtual QString MacroTranslateGeneralData(const QString& AMacro) = 0;
    virtual QString MacroTranslateRecordData(const QString& AMacro, TQClass_Record* ARecord,
                                             TQClass_TableStructure* AStructure, TQuarvoFieldType& AFieldType) = 0;
    virtual quint32 MacroObjectID() const = 0;
    virtual QString MacroProjectID() const = 0;
    // A table of that table type is loaded for the object.
    virtual bool MacroTableTypeLoaded(int ATableType) const = 0;
    virtual double MacroMaxTableDepth(int ATableType) const = 0;
    virtual int MacroTableRecordCount(int ATableType) const = 0;
    // The object's design-profile table for the data sequence, its data loaded on demand; none.
    virtual TQClass_Table* MacroPrepareDesignProfileTable(const QString& ADataSequence) = 0;
    // A message to the object's parser-message handler.
    virtual void MacroFireParserMessage(const QString& AMessage) = 0;
    // The object lies in a database.
    virtual bool MacroInDatabase() const = 0;
    // The value of the entry in the configuration parameters of the object's database connection; empty.
    virtual QString MacroConfigParam(const QString& AName) const = 0;
    // What the layer-query engine needs of the object for its layer table of that descriptor.
    virtual TQuarvoObjectLayerQueryInfo MacroLayerQueryInfo(const QString& ALayerTableDesc) = 0;

protected:
    ~IQuarvoMacroObject() = default;
};

// The loaded records of a related data type.
class IQuarvoMacroDataTypeData {
public:
    QUARVO_INTERFACE(IQuarvoMacroDataTypeData, "{78731523-1D12-45C7-B363-DAC2FE505E42}")
    virtual QString DataTypeDesc() const = 0;
    virtual TQClass_Table* LoadedDataTypeTable() const = 0;

protected:
    ~IQuarvoMacroDataTypeData() = default;
};

} // namespace quarvo
