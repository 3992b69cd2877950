/*
 * Keeps a list of result tables as one property of a site object and turns names into tables of
 * that list. InitProperties ties property 1 to the list class, DynTables reads it back, and the
 * tree view and FindTable both walk the list through that accessor. A graphic macro is cut down to
 * a table descriptor and then handed to FindTable. The two field-name methods rewrite names in
 * place and form a pair: prepare first, reset afterwards.
 */
#include "objects/site/TQClass_DynamicMeasurementData.h"

#include "base/QuarvoTexts.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "runtime/text/QuarvoMacros.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_DynamicMeasurementData)

void TQClass_DynamicMeasurementData::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_Tables::Class(), 1);
}

QString TQClass_DynamicMeasurementData::GetUserClassName() const {
    return GetText(8875);
}

void TQClass_DynamicMeasurementData::TreeViewUI_CreateChildNodes() {
    const TQClass_Tables* tables = DynTables();
    // The null test sits in the loop condition, so an unset list simply gives no nodes.
    for (int i = 0; tables && i < tables->Count(); ++i)
        if (TQClass_Table* table = tables->Table(i)) TreeViewUI_AddChildClass(table);
}

TSTMIdf TQClass_DynamicMeasurementData::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_DynamicMeasurementData, OldStreamClassID);
}

TQClass_Tables* TQClass_DynamicMeasurementData::DynTables() const {
    return GetObjectAs<TQClass_Tables>(1);
}

TQClass_Table* TQClass_DynamicMeasurementData::FindTable(const QString& ADescriptor) const {
    const TQClass_Tables* tables = DynTables();
    for (int i = 0; tables && i < tables->Count(); ++i)
        if (TQClass_Table* table = tables->Table(i); table && SameText(table->StructureDescriptor(), ADescriptor))
            return table;
    return nullptr;
}

TQClass_Table* TQClass_DynamicMeasurementData::FindGraphicMacroTable(const QString& GraphicMacro) const {
    TStringList macros;
    ExtractMacros(GraphicMacro, macros, nullptr, false, false, true);
    TQClass_Table* table = nullptr;
    for (int i = 0; i < macros.Count(); ++i) {
        QString name = macros[i];
        const qsizetype prefix = name.indexOf(DynamicFieldPrefix, 0, Qt::CaseInsensitive);
        // For ">DYM:RES1.DEPTH" the prefix is found at 0, the name becomes "RES1.DEPTH", and the
        // cut at its first dot leaves "RES1" for FindTable.
        if (prefix >= 0) name = name.mid(prefix + DynamicFieldPrefix.size());
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        table = FindTable(dot >= 0 ? name.left(dot) : QString());
        // One unresolved macro fails the whole text, even when earlier ones were found.
        if (!table) return nullptr;
    }
    return table;
}

void TQClass_DynamicMeasurementData::PrepareDynFieldNames(TQClass_Table& DataTable) {
    TQClass_FieldDefs* fields = DataTable.TableStructure()->GetFieldDefs();
    const QString prefix = DynamicFieldPrefix + DataTable.StructureDescriptor() + QLatin1Char('.');
    for (int f = 0; f < fields->Count(); ++f)
        if (TQClass_FieldDef* field = fields->FieldDef(f)) field->SetField_Name(prefix + field->Field_Name());
}

void TQClass_DynamicMeasurementData::ResetDynFieldNames(TQClass_Table& DataTable) {
    TQClass_FieldDefs* fields = DataTable.TableStructure()->GetFieldDefs();
    for (int f = 0; f < fields->Count(); ++f) {
        TQClass_FieldDef* field = fields->FieldDef(f);
        if (!field) continue;
        const QString name = field->Field_Name();
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        // ">DYM:RES1.DEPTH" becomes "DEPTH" again. Run this on prepared tables only: a plain
        // "DEPTH" has no dot and would be emptied.
        field->SetField_Name(dot >= 0 ? name.mid(dot + 1) : QString());
    }
}

} // namespace quarvo
