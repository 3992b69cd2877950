// Dynamic measurement data: result tables of analyses kept as the class data of a site object (class table of table
// type 37), each with a structure of its own. Graphics and charts address a table and its fields with the prefix
// ">DYM:": the macro "$>DYM:<table>.<field>$" names the field of the result table whose structure descriptor is
// <table>.
//
// No operation raises for missing data: a missing table gives null, a name without "." an empty text.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QLatin1String>
#include <QString>

namespace quarvo {

class TQClass_Table;
class TQClass_Tables;

// The prefix of dynamic field names; found without regard to case.
inline constexpr QLatin1String DynamicFieldPrefix{">DYM:"};

// Class 897: property 1 DynTables, the owned result tables. Stream "Quarvo-DynamicMeasurementData" 1.1.
class TQClass_DynamicMeasurementData : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_DynamicMeasurementData, TQ_Quarvo)
public:
    void InitProperties() override;
    // Text 8875 "Result tables".
    QString GetUserClassName() const override;
    int GetImageIndex() const override { return 71; }
    // One child node per result table, in list order.
    void TreeViewUI_CreateChildNodes() override;
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_Tables* DynTables() const;
    // The result table whose structure descriptor equals the text without regard to case; null when none does.
    TQClass_Table* FindTable(const QString& ADescriptor) const;
    // For each macro of the text ("$...$", whole content) in order: the text after ">DYM:" (the whole macro
    // without the prefix) up to its first "." (empty without ".") names a result table. Null when one of them is
    // missing or the text holds no macro; else the table of the last macro.
    TQClass_Table* FindGraphicMacroTable(const QString& GraphicMacro) const;
    // Every field of the table becomes ">DYM:" + the table's structure descriptor + "." + its name.
    static void PrepareDynFieldNames(TQClass_Table& DataTable);
    // Every field name becomes its text after the first "." (empty when it holds none).
    static void ResetDynFieldNames(TQClass_Table& DataTable);
};

} // namespace quarvo
