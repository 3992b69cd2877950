// What a ground description needs of the site object that holds it. The ground description is class data of one
// of the object's tables and finds the object on its parent chain (ParentSupports); outside a site object there is
// none, and every operation that needs one does nothing.
#pragma once

#include "base/Q3_TC.h"
#include "platform/ClassInfo.h"
#include "queries/layerqueries/TSVQ_LayerQueries.h"

#include <QString>

namespace quarvo {

class TQ_Quarvo;
class TQClass_Record;
class TQClass_Table;
class TQClass_TableStructure;
class TStringList;

class IUGLGroundDescriptionObject {
public:
    QUARVO_INTERFACE(IUGLGroundDescriptionObject, "{8E3A5C71-2D4B-4F96-B0E8-6A1F9C37D254}")

    // The table of the descriptor; none when the object type has no structure for it.
    virtual TQClass_Table* TABLES_FindTable(const QString& ADescriptor) const = 0;
    virtual TQClass_TableStructure* TABLES_FindDataStructure(const QString& ADescriptor) const = 0;
    // The descriptor of the object type's structure of that table kind (9: samples); empty when there is none.
    virtual QString TABLES_FindDataStructureDesc(int ATableType, bool AIgnoreInvisible) const = 0;
    // The class data of that class number of the first table that holds one, with the table's descriptor.
    virtual TQ_Quarvo* TABLES_FindTableClassData(quint16 AClassID, QString& ADescriptor) const = 0;
    // The table, made when missing; none without a structure.
    virtual TQClass_Table* TABLES_TableNeeded(const QString& ADescriptor) = 0;
    // A structure added to the object type's definitions for graphics.
    virtual TQClass_TableStructure* OBJECTTYPECHANGE_AddStructure_PrepareForGraphic(const QString& ATableDesc,
                                                                                   const QString& ADisplayName,
                                                                                   quint16 ATableType,
                                                                                   quint16 ATableLanguage,
                                                                                   quint32 ATableOptions) = 0;
    // The non-empty ids of the records of the table kind, each with its record as object.
    virtual void INVID_PrepareINVIDs(int AINVIDType, const QString& AFrameINVID, const QString& AINVArten,
                                     const QString& AINVArtenField, bool AINVArtenExcl,
                                     const QString& AOptionalSelection, TStringList& AINVIDList) = 0;
    virtual QString TRANSLATE_RecordData(const QString& AMacro, int ALanguage, const QString& AUnitSystem,
                                         TQClass_Record* ARecord, TQClass_TableStructure* AStructure,
                                         TSVO_TransOpts AOptions) = 0;
    virtual TQuarvoObjectLayerQueryInfo SVQ_GetLayerQueryInfo(const QString& LayerTableDesc) = 0;

protected:
    ~IUGLGroundDescriptionObject() = default;
};

} // namespace quarvo
