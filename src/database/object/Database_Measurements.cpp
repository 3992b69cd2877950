// The measurement system tables of TQClass_Database: the measurement description read from SYS_INVTYPES,
// SYS_INVTABS, SYS_DATTYPES, SYS_STFGRP, SYS_MESSTRS and SYS_DATRELAT, and written back table by table.
#include "database/object/TQClass_Database.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoLanguages.h"
#include "base/QuarvoTexts.h"
#include "core/TQClass_StringList.h"
#include "database/QDO_SQLClause.h"
#include "database/TQDOBASDatabase.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>

namespace quarvo {

namespace {

// The structure type of the measurement tables of a data type.
constexpr int MeasurementTableType = 17;

// Folds case so that a hash lookup matches descriptors that differ only in upper and lower case.
// The code filling a hash and the code reading it must both go through this, or rows are silently
// not found.
QString Key(const QString& AText) {
    return AText.toUpper();
}

// A display name read from a system table: the automatic entry and the entry of the interface language.
void SetDisplayName(TQClass_LocalizeStrings& ANames, const QString& AName) {
    ANames.SetString(TResourceLanguage::gstr_automatic, AName);
    ANames.SetString(CurrentUILanguage, AName);
}

// The rows of SYS_DATRELAT, found by the data type and the parent relation.
struct TRelationRows {
    // Borrowed, not owned: the table has to outlive the walk, because the lists below hold only
    // row numbers into it.
    const TQClass_Table* Table = nullptr;
    QHash<QString, QList<int>> Children; // Key(DAT_TYPE) + "/" + PARENTID -> rows in read order

    // Builds the key for both filling and lookup. The data type is folded to upper case, the
    // parent is only trimmed and then compared as text: "abc" and " 3 " give "ABC/3".
    static QString ChildKey(const QString& ADataType, const QString& AParentID) {
        return Key(ADataType) + QLatin1Char('/') + Trim(AParentID);
    }
};

// Hangs the children of one relation row below the object that row stands for, then recurses.
// ADataType or AGroup is set, never both: below a data type only rows of kind 2 count and open a
// group, below a group only rows of kind 3 count and bring in a data type, so the levels
// alternate. A row of another kind is skipped together with everything below it.
void WalkRelation(const TRelationRows& ARows, const QString& ARoot, const TQClass_Record& ARow,
                  TQClass_MeasurementDataType* ADataType, TQClass_MeasurementDataTypeGroup* AGroup,
                  TQClass_MeasurementDescription& ADescription) {
    // The RELATIONID of this row is the PARENTID of its children. A row without children yields an
    // empty list, which ends the recursion. ARoot stays the same at all depths, since the relation
    // numbers are looked up per root data type.
    const QList<int> children =
        ARows.Children.value(TRelationRows::ChildKey(ARoot, ARow.GetValue(QStringLiteral("RELATIONID"))));
    for (int row : children) {
        const TQClass_Record& child = *ARows.Table->GetRecord(row);
        const int kind = StrToIntDef(Trim(child.GetValue(QStringLiteral("RELAT_TYP"))), 0);
        // An unreadable RELAT_TYP becomes 0, which fits neither branch.
        if (kind == 2 && ADataType) {
            auto* group = ADataType->MeasurementDataTypeGroups()->AddClassToCollection<TQClass_MeasurementDataTypeGroup>();
            group->SetGUID(child.GetValue(QStringLiteral("QUARVOGUID")));
            group->SetName(child.GetValue(QStringLiteral("RELAT_NAME")));
            // The new group becomes the parent of the next level, so the data type argument is
            // null from here on.
            WalkRelation(ARows, ARoot, child, nullptr, group, ADescription);
        } else if (kind == 3 && AGroup) {
            // The data type is not created here. It was loaded into the top-level list before and
            // is moved from there into the group, so only data types that are still at the top
            // level can be found.
            TQClass_MeasurementDataTypes& roots = *ADescription.DataTypes();
            TQClass_MeasurementDataType* sub = nullptr;
            for (int i = 0; i < roots.Count() && !sub; ++i)
                if (SameText(roots.DataType(i)->Descriptor(), child.GetValue(QStringLiteral("RELAT_NAME"))))
                    sub = roots.DataType(i);
            // A name without a top-level data type drops this relation and its subtree, and the
            // siblings after it are still handled.
            if (!sub) continue;
            AGroup->MeasurementDataTypes()->MoveCollectionItemFrom(&roots, sub);
            // The pointer is used again after the move, which relies on the move handing over the
            // same object instead of a copy.
            WalkRelation(ARows, ARoot, child, sub, nullptr, ADescription);
        }
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Loading

void TQClass_Database::MEASUREMENTS_LoadSystemData() {
    // A load starts from nothing: the dictionaries' object types, the old description and the
    // measurement table structures are dropped before the first row is read. The reset releases
    // the old description before the new one is constructed, so the two never exist side by side.
    FDatDictObjectTypes->Clear();
    FMeasurementDescription.reset();
    FMeasurementDescription = CreateRuntime<TQClass_MeasurementDescription>(this);
    TQClass_TableStructures& structures = *DatabaseStructures();
    // Runs from the end because entries are deleted on the way: a removal then shifts only
    // positions that were already visited.
    for (int i = structures.Count() - 1; i >= 0; --i) {
        const TQClass_TableStructure* structure = structures.Structure(i);
        if (structure && structure->GetDescription() &&
            structure->GetDescription()->Tab_Type() == MeasurementTableType)
            structures.DeleteTableStructure(structure->GetStructureDescriptor());
    }

    TQDOBASDatabase& connection = Connection();
    // The relation table is optional, unlike the other five. If its structure is not known yet but
    // the table exists in the database, the structure is checked first, because the read below
    // needs a structure of that name. Without the table the data types stay a flat list.
    bool withRelations = structures.HasTable(QStringLiteral("DATRELAT"));
    if (!withRelations && TABLE_Exists(connection.QDO_GetPrefixTabName(QStringLiteral("SYS_DATRELAT")))) {
        STRUCTURE_CheckSystemTable(QStringLiteral("SYS_"), QStringLiteral("DATRELAT"), TDDLAction::tddl_Check, {},
                                   QString());
        withRelations = true;
    }

    try {
        // The tables are read whole, each into a table of the database's structure of that name; the temporary
        // tables are freed on every path.
        auto read = [&](const QString& ADescriptor, const QString& AOrder) {
            // For "INVTYPES" and "INV_TYPE" this selects all columns of the prefixed SYS_INVTYPES
            // ordered by INV_TYPE. A missing structure throws, which ends the whole load, so a
            // table must not be requested unless it is expected to exist.
            auto table = CreateRoot<TQClass_Table>();
            if (!TABLE_SetStructureFromDatabaseStructure(ADescriptor, *table))
                throw EQuarvoError::CreateStr(QStringLiteral("IERR:QDBNOSTRUCTURE ") + ADescriptor);
            connection.ReadTableContent(QStringLiteral("SELECT * FROM ") +
                                            connection.QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_") + ADescriptor) +
                                            QStringLiteral(" ORDER BY ") + AOrder,
                                        *table, {});
            return table;
        };
        // The sort orders carry meaning: the row lists built below keep the read order, so GRP_CNT
        // decides the order of the groups, FIELD_CNT that of the parameters and SORTID that of
        // sibling relations.
        const auto invTypes = read(QStringLiteral("INVTYPES"), QStringLiteral("INV_TYPE"));
        const auto invTabs = read(QStringLiteral("INVTABS"), QStringLiteral("INV_TYPE"));
        const auto datTypes = read(QStringLiteral("DATTYPES"), QStringLiteral("DAT_TYPE"));
        const auto groups = read(QStringLiteral("STFGRP"), QStringLiteral("DAT_TYPE,TAB_DESC,GRP_CNT"));
        const auto params = read(QStringLiteral("MESSTRS"), QStringLiteral("FIELD_GRP,FIELD_CNT"));
        std::unique_ptr<TQClass_Table> relations;
        if (withRelations) relations = read(QStringLiteral("DATRELAT"), QStringLiteral("DAT_TYPE,SORTID"));

        TQClass_MeasurementDescription& description = *FMeasurementDescription;

        // The fields that are read row by row, found once per table (-1, an empty value, for a field it lacks).
        const int invTabsInvType = invTabs->FindFieldIndex(QStringLiteral("INV_TYPE"));
        const int invTabsDatType = invTabs->FindFieldIndex(QStringLiteral("DAT_TYPE"));
        const int groupsDatType = groups->FindFieldIndex(QStringLiteral("DAT_TYPE"));
        const int groupsFieldGrp = groups->FindFieldIndex(QStringLiteral("FIELD_GRP"));
        const int groupsGrpName = groups->FindFieldIndex(QStringLiteral("GRP_NAME"));
        const int groupsGrpOpt = groups->FindFieldIndex(QStringLiteral("GRP_OPT"));
        const int paramsTabDesc = params->FindFieldIndex(QStringLiteral("TAB_DESC"));
        const int paramsFieldGrp = params->FindFieldIndex(QStringLiteral("FIELD_GRP"));

        // Rows of the reference tables by their key, in read order.
        QHash<QString, QList<int>> invTabRows;
        // Grouping the rows by key once avoids a scan of the whole reference table for each
        // investigation type, data type or group.
        for (int row = 0; row < invTabs->RecordCount(); ++row)
            invTabRows[Key(invTabs->GetRecord(row)->GetValue(invTabsInvType))] << row;
        QHash<QString, QList<int>> groupRows;
        for (int row = 0; row < groups->RecordCount(); ++row)
            groupRows[Key(groups->GetRecord(row)->GetValue(groupsDatType))] << row;
        QHash<QString, QList<int>> paramRows; // Key(data type) + "/" + Key(FIELD_GRP)
        // Sized by the number of groups because a key stands for one group of one data type, not
        // for one parameter.
        paramRows.reserve(groups->RecordCount());
        for (int row = 0; row < params->RecordCount(); ++row) {
            const TQClass_Record& record = *params->GetRecord(row);
            // TAB_DESC begins with the data type descriptor in its first three characters,
            // followed by the parameter number. "ABC00012" in group "G1" is filed under "ABC/G1".
            // The lookup further down uses the whole descriptor, so a longer one would find no
            // parameters.
            paramRows[Key(record.GetValue(paramsTabDesc).left(3)) + QLatin1Char('/') +
                      Key(record.GetValue(paramsFieldGrp))]
                << row;
        }

        for (int row = 0; row < invTypes->RecordCount(); ++row) {
            const TQClass_Record& record = *invTypes->GetRecord(row);
            auto* invType = description.InvTypes()->AddClassToCollection<TQClass_MeasurementInvType>();
            invType->SetDescriptor(record.GetValue(QStringLiteral("INV_TYPE")));
            invType->DisplayName_LocalizeStrings()->SetupNew(record.GetValue(QStringLiteral("INV_NAME")));
            // Parsed with 64 bits and then narrowed, so that option sets using the highest bit
            // survive: "2147483648" is too large for a signed 32-bit number but fits a quint32.
            // Empty or unreadable text gives no options.
            invType->SetOptions(quint32(StrToInt64Def(Trim(record.GetValue(QStringLiteral("INV_OPT"))), 0)));
            for (int tab : invTabRows.value(Key(invType->Descriptor()))) {
                const QString dataType = invTabs->GetRecord(tab)->GetValue(invTabsDatType);
                // A reference without a data type is treated as damaged data: it stops the load
                // with the investigation type in the message instead of being skipped.
                if (Trim(dataType).isEmpty())
                    throw EQuarvoError::CreateStr(GetTextFmt(1886, {invType->Descriptor()}));
                invType->DataTypes()->AddString(dataType);
            }
        }

        for (int row = 0; row < datTypes->RecordCount(); ++row) {
            const TQClass_Record& record = *datTypes->GetRecord(row);
            auto* dataType = description.DataTypes()->AddClassToCollection<TQClass_MeasurementDataType>();
            // Set first, since the group and parameter lookups below take their key from this
            // descriptor.
            dataType->SetDescriptor(record.GetValue(QStringLiteral("DAT_TYPE")));
            SetDisplayName(*dataType->DisplayName_LocalizeStrings(), record.GetValue(QStringLiteral("DAT_NAME")));
            dataType->SetOptions(quint32(StrToInt64Def(Trim(record.GetValue(QStringLiteral("DAT_OPT"))), 0)));
            for (int g : groupRows.value(Key(dataType->Descriptor()))) {
                const TQClass_Record& groupRecord = *groups->GetRecord(g);
                const QString groupDesc = groupRecord.GetValue(groupsFieldGrp);
                // The same rule as for the investigation types: a group row without a descriptor
                // ends the load, here with the data type in the message.
                if (Trim(groupDesc).isEmpty())
                    throw EQuarvoError::CreateStr(GetTextFmt(1886, {dataType->Descriptor()}));
                auto* group =
                    dataType->MeasurementParameterGroups()->AddClassToCollection<TQClass_MeasurementParameterGroup>();
                group->SetDescriptor(groupDesc);
                SetDisplayName(*group->DisplayName_LocalizeStrings(), groupRecord.GetValue(groupsGrpName));
                group->SetMeasurementGroupOptions(quint32(StrToInt64Def(Trim(groupRecord.GetValue(groupsGrpOpt)), 0)));
                // Has to be put together exactly like the key used when paramRows was filled. A
                // group without parameters gets an empty list and stays in the description.
                for (int p : paramRows.value(Key(dataType->Descriptor()) + QLatin1Char('/') + Key(groupDesc))) {
                    const TQClass_Record& paramRecord = *params->GetRecord(p);
                    auto* param = group->ParamDefs()->AddClassToCollection<TQClass_FieldDef>();
                    param->SetFromRecord(paramRecord);
                    // Characters 4 to 8 of TAB_DESC hold the parameter number, so "ABC00012" gives
                    // 12. Text that is too short or not a number gives 0. It is set after
                    // SetFromRecord so that this value is the one that remains.
                    param->SetParam_ID(quint32(StrToIntDef(paramRecord.GetValue(paramsTabDesc).mid(3, 5), 0)));
                }
            }
        }

        // Runs while the data types still form one flat list. The relations below move some of
        // them into groups.
        description.DESCRIPTION_COMPLEX_CheckBasicDataTypeDefs();

        if (relations) {
            TRelationRows rows;
            rows.Table = relations.get();
            QList<int> roots;
            for (int row = 0; row < relations->RecordCount(); ++row) {
                const TQClass_Record& record = *relations->GetRecord(row);
                const QString parent = Trim(record.GetValue(QStringLiteral("PARENTID")));
                // Each row is filed under its parent, root rows included, so the walk can find
                // children wherever they stand in the read order.
                rows.Children[TRelationRows::ChildKey(record.GetValue(QStringLiteral("DAT_TYPE")), parent)] << row;
                // A root has a parent that reads as the number 0. An empty or unreadable parent
                // gives -1 and is therefore not a root, and such a row is not walked from here.
                if (StrToIntDef(parent, -1) == 0) roots << row;
            }
            // Starts only after all rows are indexed, because a child may be read before or after
            // its parent.
            for (int row : roots) {
                const TQClass_Record& record = *relations->GetRecord(row);
                const QString root = record.GetValue(QStringLiteral("DAT_TYPE"));
                TQClass_MeasurementDataType* dataType = description.DATATYPE_COMPLEX_FindDataType(root);
                // A root whose data type is unknown is left out with its subtree. The walk starts
                // with a data type and no group, so the first level below a root accepts only rows
                // of kind 2.
                if (dataType) WalkRelation(rows, root, record, dataType, nullptr, description);
            }
        }

        // Comes after the nesting, so it works on the finished tree. The dictionaries are loaded
        // last, when the data types and their parameters are in place.
        description.DESCRIPTION_AddSystemDataTypeParameters(ObjectTypeDefinitions());
        DICTIONARY_LoadDataTypesDictionaries();
    } catch (const std::exception& E) {
        // Errors from reading, from the checks above and from the relations all leave through this
        // one place, with the category of a data structure error. What runs before the try block
        // is not covered and passes its exceptions on unchanged.
        ReRaiseWithMessageRes(E, 1, 6864, {}, TQuarvoErrorCategorie::EC_DataStructureError, -1);
    }
}

// Keeps the positions of two MESREG fields so that they need not be searched by name each time.
// They are valid only for the structure they were taken from, so this must run again when that
// structure changes. Both are -1 when the structure does not exist.
void TQClass_Database::MEASUREMENTS_UpdateMESREGFieldIndexes() {
    const TQClass_TableStructure* structure = DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESREG"));
    FMESREGField_PARSMPID = structure ? structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("PARSMPID")) : -1;
    FMESREGField_QUARVOGUID = structure ? structure->GetFieldDefs()->FindFieldIndex(QStringLiteral("QUARVOGUID")) : -1;
}

// ---------------------------------------------------------------------------------------------------------------
// Writing

void TQClass_Database::MEASUREMENTS_INVTYPESTABS(TExeCmdAction CmdAction, const QString& DataTypeDescriptor) {
    // Brings both tables in line with the description. Investigation types are compared row by
    // row, while the references to data types are deleted and inserted in bulk. DataTypeDescriptor
    // matters only for the references, and an update ignores it. If either table has no structure,
    // neither is written.
    TQClass_MeasurementInvTypes& invTypes = *MeasurementDescription()->InvTypes();
    invTypes.CheckRelations();
    TQClass_TableStructures& structures = *DatabaseStructures();
    if (!structures.HasTable(QStringLiteral("INVTYPES")) || !structures.HasTable(QStringLiteral("INVTABS"))) return;

    TQDOBASDatabase& connection = Connection();
    const QString invTypesTable = connection.QDO_GetPrefixTabName(QStringLiteral("SYS_INVTYPES"));
    // Starts as the list of all types in the table and is worked off in the loop: what is left at
    // the end exists in the table but not in the description. With A, B, C stored and B, D
    // described, an update changes B, inserts D and deletes A and C.
    TStringList stored;
    connection.ReadFieldValues(invTypesTable, QStringLiteral("INV_TYPE"), {}, false, stored);

    auto rows = CreateRoot<TQClass_Table>();
    TABLE_SetStructureFromDatabaseStructure(QStringLiteral("INVTYPES"), *rows);
    const TQClass_FieldDefs& fields = *rows->TableStructure()->GetFieldDefs();
    TQDO_DF_ExecuteCommandSet set;
    for (int i = 0; i < invTypes.Count(); ++i) {
        const TQClass_MeasurementInvType& invType = *invTypes.InvType(i);
        int index = -1;
        for (int s = 0; s < stored.Count() && index < 0; ++s)
            if (SameText(stored[s], invType.Descriptor())) index = s;
        const bool present = index >= 0;
        // Must happen before the two skips below. Otherwise a type that is described but not
        // written in this call would stay in the list and be deleted as a leftover.
        if (present) stored.Delete(index);
        // Deleting concerns one data type, so the rows of the described investigation types stay
        // as they are, and only the references to that data type go further down.
        if (CmdAction == TExeCmdAction::tecmd_delete) continue;
        // An insert adds missing types but does not overwrite a row that is already there.
        if (CmdAction == TExeCmdAction::tecmd_insert && present) continue;
        TQClass_Record& record = *rows->AppendRecord();
        record.SetValue(QStringLiteral("INV_TYPE"), invType.Descriptor());
        record.SetValue(QStringLiteral("INV_NAME"), invType.DisplayNameCLDefault());
        record.SetValue(QStringLiteral("INV_OPT"), QString::number(invType.Options()));
        // The action follows what the table holds, not what the caller asked for: an update still
        // inserts a type that has no row yet. Commands are only collected here and executed
        // together after the leftovers are added.
        connection.IDCMD_RecordActionCommand(present ? TExeCmdAction::tecmd_update : TExeCmdAction::tecmd_insert,
                                             &record, set, invTypesTable, QStringLiteral("INV_TYPE"), fields, -1,
                                             false);
    }
    // The table keeps no investigation type that the description lacks.
    for (const QString& descriptor : stored) {
        // Only the key is filled, as the delete finds its row by INV_TYPE.
        TQClass_Record& record = *rows->AppendRecord();
        record.SetValue(QStringLiteral("INV_TYPE"), descriptor);
        connection.IDCMD_RecordActionCommand(TExeCmdAction::tecmd_delete, &record, set, invTypesTable,
                                             QStringLiteral("INV_TYPE"), fields, -1, false);
    }
    if (set.CommandSet.Count() > 0) connection.QDO_ExecuteCommandSet(set);

    const QString invTabsTable = connection.QDO_GetPrefixTabName(QStringLiteral("SYS_INVTABS"));
    if (CmdAction == TExeCmdAction::tecmd_delete) {
        connection.DeleteTableData(invTabsTable,
                                   QDO_ClauseWithValue({}, QStringLiteral("DAT_TYPE = %1"), DataTypeDescriptor));
        return;
    }
    // An update empties the whole table and writes every pair again, which also removes references
    // that no longer exist. An insert leaves the existing rows in place.
    if (CmdAction == TExeCmdAction::tecmd_update) connection.DeleteTableData(invTabsTable, {});
    auto pairs = CreateRoot<TQClass_Table>();
    TABLE_SetStructureFromDatabaseStructure(QStringLiteral("INVTABS"), *pairs);
    // An insert with a descriptor adds only the pairs of that data type, one with an empty
    // descriptor adds the pairs of all data types.
    const bool all = CmdAction == TExeCmdAction::tecmd_update || DataTypeDescriptor.isEmpty();
    for (int i = 0; i < invTypes.Count(); ++i) {
        const TQClass_MeasurementInvType& invType = *invTypes.InvType(i);
        const TQClass_StringList& dataTypes = *invType.DataTypes();
        for (int d = 0; d < dataTypes.Count(); ++d) {
            // Compared exactly, including case, unlike the search for stored types above.
            if (!all && dataTypes.GetString(d) != DataTypeDescriptor) continue;
            TQClass_Record& record = *pairs->AppendRecord();
            record.SetValue(QStringLiteral("INV_TYPE"), invType.Descriptor());
            record.SetValue(QStringLiteral("DAT_TYPE"), dataTypes.GetString(d));
        }
    }
    if (pairs->RecordCount() > 0) connection.InsertTableData(invTabsTable, *pairs, true);
}

// Handles the single row of one data type. Its groups and parameters are not touched here, they
// are written by the methods for SYS_STFGRP and SYS_MESSTRS.
void TQClass_Database::MEASUREMENTS_DATTYPES(TExeCmdAction CmdAction, const TQClass_MeasurementDataType& DataType) {
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("SYS_DATTYPES"));
    if (CmdAction == TExeCmdAction::tecmd_delete) {
        connection.DeleteTableData(table,
                                   QDO_ClauseWithValue({}, QStringLiteral("DAT_TYPE = %1"), DataType.Descriptor()));
        return;
    }
    auto rows = CreateRoot<TQClass_Table>();
    if (!TABLE_SetStructureFromDatabaseStructure(QStringLiteral("DATTYPES"), *rows)) return;
    TQClass_Record& record = *rows->AppendRecord();
    record.SetValue(QStringLiteral("DAT_TYPE"), DataType.Descriptor());
    record.SetValue(QStringLiteral("DAT_NAME"), DataType.DisplayNameCLDefault());
    record.SetValue(QStringLiteral("DAT_OPT"), QString::number(DataType.Options()));
    // The row is addressed by DAT_TYPE, so an update relies on the descriptor still being the one
    // stored.
    connection.IDCMD_RecordActionExecute(CmdAction, record, table, QStringLiteral("DAT_TYPE"),
                                         *rows->TableStructure()->GetFieldDefs(), -1, false);
}

// An update is a delete followed by a full insert, so groups that were removed or reordered leave
// no old rows behind. For a data type without groups the delete is all that happens.
void TQClass_Database::MEASUREMENTS_STFGRP(TExeCmdAction CmdAction, const TQClass_MeasurementDataType& DataType) {
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("SYS_STFGRP"));
    if (CmdAction == TExeCmdAction::tecmd_update || CmdAction == TExeCmdAction::tecmd_delete)
        connection.DeleteTableData(table,
                                   QDO_ClauseWithValue({}, QStringLiteral("DAT_TYPE = %1"), DataType.Descriptor()));
    if (CmdAction != TExeCmdAction::tecmd_insert && CmdAction != TExeCmdAction::tecmd_update) return;
    const TQClass_MeasurementParameterGroups& groups = *DataType.MeasurementParameterGroups();
    auto rows = CreateRoot<TQClass_Table>();
    if (groups.Count() == 0 || !TABLE_SetStructureFromDatabaseStructure(QStringLiteral("STFGRP"), *rows)) return;
    for (int g = 0; g < groups.Count(); ++g) {
        const TQClass_MeasurementParameterGroup& group = *groups.Group(g);
        TQClass_Record& record = *rows->AppendRecord();
        record.SetValue(QStringLiteral("DAT_TYPE"), DataType.Descriptor());
        record.SetValue(QStringLiteral("FIELD_GRP"), group.Descriptor());
        record.SetValue(QStringLiteral("GRP_NAME"), group.DisplayNameCLDefault());
        // The position counted from 1: the first group gets 1, the second 2. Loading sorts by this
        // column, which restores the order of the groups.
        record.SetValue(QStringLiteral("GRP_CNT"), QString::number(g + 1));
        record.SetValue(QStringLiteral("GRP_OPT"), QString::number(group.MeasurementGroupOptions()));
        // The same text for all groups of a data type, for example "ABCTAB01" for "ABC". It
        // therefore does not disturb the sort by GRP_CNT when the rows are read back.
        record.SetValue(QStringLiteral("TAB_DESC"), DataType.Descriptor() + QStringLiteral("TAB01"));
    }
    connection.InsertTableData(table, *rows, true);
}

// As with the groups, an update removes all parameter rows of the data type and inserts the
// current ones again. The rows carry no column with the bare descriptor, it is only the beginning
// of TAB_DESC, hence the pattern in the delete.
void TQClass_Database::MEASUREMENTS_MESSTRS(TExeCmdAction CmdAction, const TQClass_MeasurementDataType& DataType) {
    TQDOBASDatabase& connection = Connection();
    const QString table = connection.QDO_GetPrefixTabName(QStringLiteral("SYS_MESSTRS"));
    if (CmdAction == TExeCmdAction::tecmd_update || CmdAction == TExeCmdAction::tecmd_delete) {
        // The parameters of exactly this data type: its descriptor matches itself only, so that "_" or "%" in a
        // descriptor never reaches the rows of another data type. Firebird types a parameter after the column it
        // meets, and an escaped pattern can be longer than TAB_DESC: there the pattern carries its own length.
        const QString marker = connection.ProviderType() == TQDO_ProviderType::ProviderType_Firebird
                                   ? QStringLiteral("CAST(%1 AS VARCHAR(64))")
                                   : QStringLiteral("%1");
        // The descriptor is escaped first and the closing "%" is added afterwards, so only that
        // one acts as a wildcard. For "A_1" the underscore is matched literally, and "AB1"
        // followed by a number is not hit.
        connection.DeleteTableData(
            table, QDO_ClauseWithValue({}, QStringLiteral("TAB_DESC LIKE ") + marker + QStringLiteral(" ESCAPE '") +
                                               QChar(QDO_LikeEscape) + QLatin1Char('\''),
                                       QDO_EscapeLike(DataType.Descriptor()) + QLatin1Char('%')));
    }
    if (CmdAction != TExeCmdAction::tecmd_insert && CmdAction != TExeCmdAction::tecmd_update) return;
    auto params = CreateRoot<TQClass_FieldDefs>();
    DataType.FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(TDataTypeFieldListType::dtfltp_ParametersOnly, *params);
    const TQClass_TableStructure* structure = DatabaseStructures()->TableStructureByDescriptor(QStringLiteral("MESSTRS"));
    // Without parameters the method ends here, after the delete of an update and before the time
    // stamp check.
    if (params->Count() == 0 || !structure) return;
    TQDO_DF_ExecuteCommandSet set;
    // One insert command serves all parameters: it is created without a record, and each parameter
    // then appends its own row to it.
    TQDO_DF_ExecuteCommand* command =
        connection.IDCMD_RecordActionCommand(TExeCmdAction::tecmd_insert, nullptr, set, table,
                                             QStringLiteral("TAB_DESC"), *structure->GetFieldDefs(), -1, false);
    // The descriptor is passed along because the parameter's row needs it for TAB_DESC, from which
    // loading takes both the data type and the number.
    for (int i = 0; i < params->Count(); ++i) params->FieldDef(i)->GetDFRecord(DataType.Descriptor(), *command->AppendRecord());
    connection.QDO_ExecuteCommandSet(set);
    MEASUREMENTS_CheckTimeStampVersion(DataType);
}

// Raises the matter of the database version only for data types that use a time stamp or have a
// parameter for one. For others the stored version is not touched.
void TQClass_Database::MEASUREMENTS_CheckTimeStampVersion(const TQClass_MeasurementDataType& DataType) {
    if (DataType.INFO_UseTimeStamp() || DataType.INFO_HasTimeStampParameter()) SYSINFO_WriteDBVersion(4);
}

namespace {

// The dictionary of the first primary sign field of the object type's sample table (type 9), loaded; none without
// table, field or dictionary.
const TQClass_Dictionary* SampleTypesDictionary(TQClass_Database& ADatabase, const QString& AObjectTypeDesc) {
    // Follows a chain in which each link may be missing: sample structure, first primary sign
    // field, dictionary name, loaded dictionary. Callers must expect null and do not free the
    // result.
    const TQClass_TableStructure* samples =
        ADatabase.ObjectTypeDefinitions()->FindObjectTypeDataStructure(AObjectTypeDesc, 9, false, -1);
    if (!samples) return nullptr;
    const TQClass_FieldDefs& fields = *samples->GetFieldDefs();
    const int sign = fields.GetFirstPrimarySignField();
    const QString dictionary = sign >= 0 ? fields.GetFieldDictionaryDesc(sign) : QString();
    if (dictionary.isEmpty()) return nullptr;
    // a dictionary that cannot be loaded leaves the sample types out
    return ADatabase.DICTIONARY_LoadDictionary(dictionary, {TDictionaryLoadOption::dilopt_IgnoreException});
}

} // namespace

// Appends to the list that is passed in and does not clear it, so entries already there stay in
// front.
void TQClass_Database::MEASUREMENTS_GetInvTypes(const QString& ObjectTypeDesc,
                                                TQClass_MESEditInvTypes& MESEditInvTypes) {
    TStringList invTypes;
    // Both settings are made before the list is filled, so that types the object type names more
    // than once end up as one entry, in sorted order.
    invTypes.SetSorted(true);
    invTypes.SetDuplicates(TDuplicates::dupIgnore);
    ObjectTypeDefinitions()->GetObjectTypeInvTypes(ObjectTypeDesc, invTypes);
    const TQClass_MeasurementDescription& description = *MeasurementDescription();
    const auto addEntry = [&](const QString& ADescriptor, const QString& AName, TMesPointRegType ARegType) {
        auto* entry = MESEditInvTypes.AddClassToCollection<TQClass_MESEditInvType>();
        entry->SetInvTypeDesc(ADescriptor);
        entry->SetInvTypeName(AName);
        entry->SetInvTypeRegType(ARegType);
        return entry;
    };
    for (const QString& descriptor : invTypes) {
        const QString name = description.GetInvTypeName(descriptor);
        // A descriptor without a name in the description is left out entirely, including its
        // sample types.
        if (name.isEmpty()) continue;
        const TMesPointRegType regType = description.GetRegType(descriptor);
        // The general entry comes first and carries no sample type. With code types named at 1 and
        // 3, a type registered as mprt_PrbReg gives three entries: the general one, then numbers 1
        // and 3.
        addEntry(descriptor, name, regType);
        if (regType != TMesPointRegType::mprt_PrbReg) continue;
        // One more entry for each named code type (1 to 20) of the sample dictionary.
        const TQClass_Dictionary* samples = SampleTypesDictionary(*this, ObjectTypeDesc);
        // The null check sits in the loop condition, so without a dictionary only the general
        // entry remains. Gaps in the numbering are skipped, not taken as the end.
        for (quint32 number = 1; samples && number <= 20; ++number) {
            const QString sampleType = samples->TYPES_GetCodeTypeName(number);
            if (sampleType.isEmpty()) continue;
            TQClass_MESEditInvType* entry = addEntry(descriptor, name, regType);
            entry->SetSampleTypeName(sampleType);
            // The code type number itself is stored, not a running count, so it keeps pointing to
            // the same dictionary entry when there are gaps.
            entry->SetSampleTypeNumber(qint32(number));
        }
    }
}

} // namespace quarvo
