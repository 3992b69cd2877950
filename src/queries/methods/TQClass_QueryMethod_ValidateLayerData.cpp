#include "queries/methods/TQClass_QueryMethod_ValidateLayerData.h"

#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "queries/methods/QueryMethodRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

int TQClass_QueryMethod_ValidateLayerData::Execute(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery,
                                                   TQClass_QQQuery& ADestination, TStringList* AErrorLog) {
    int Result = 0;
    RunQueryMethod(ADatabase, AQuery, 1635, QueryMethodTabSet({1, 2, 18, 19}),
                   [&](const TQClass_QQResultObject& Item, TQClass_QuarvoObject& Object, TQClass_DBData_Object&) {
                       const TQClass_ObjectTypeDefinitions* Definitions = Object.QuarvoObjectDefinitions();
                       if (!Definitions) return;
                       const QString Type = Object.ObjectDescriptor();
                       bool Failed = false;
                       QStringList Layers;
                       for (TQClass_TableStructure* Structure : Definitions->ObjectTypeDataStructures(Type, 2))
                           if (Structure) Layers << Structure->StructureDescriptor();
                       for (const QString& Descriptor : Layers)
                           if (const TQClass_Table* Table = Object.TABLES_FindTable(Descriptor))
                               Failed = Object.LAYERS_CheckSyntax(Table, AErrorLog) != -1 || Failed;
                       int Versioned = 0;
                       for (TQClass_TableStructure* Structure : Definitions->ObjectTypeDataStructures(Type, 19))
                           if (Structure) ++Versioned;
                       for (int v = 0; v < Versioned; ++v)
                           for (TQClass_Table* Table :
                                Object.CATTABS_CategorieTables(TCategorieTableType::CatT_LayerDescription))
                               Failed = Object.LAYERS_CheckSyntax(Table, AErrorLog) != -1 || Failed;
                       if (!Failed) return;
                       AQuery.AddResultObject(*ADestination.QueryResult(), Item);
                       ++Result;
                   });
    return Result;
}

} // namespace quarvo
