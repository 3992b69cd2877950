/*
 * Copies the register rows of a list of objects into one table, in the order of the list, with one
 * statement for each block of it. The rows of a block are read into a scratch table, indexed there
 * by project and object, and then handed out object by object. The filter and the row counts both
 * belong to this last pass, so the caller sees positions in its own list and not positions in a
 * block.
 */
#include "database/object/QuarvoRegisterRows.h"

#include "database/QDO_SQLText.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"

#include <QHash>
#include <QMap>

namespace quarvo {

namespace {

// A list of 450 objects is read in blocks of 200, 200 and 50. This bounds the values bound to one
// statement: at most 200 object numbers and as many project ids.
constexpr int RegisterBlockSize = 200;

// "(PRJ_ID = :a AND LOCID IN (:b, :c)) OR (...)": the objects of the block grouped by project, each id bound.
TQDO_SQLClause BlockCondition(const QList<QPair<QString, int>>& ABlock) {
    // A project gets its entry together with its first object, so no IN list is ever empty. An
    // object listed twice in the block is bound once.
    QMap<QString, QList<int>> byProject;
    for (const auto& [project, object] : ABlock)
        if (!byProject[project].contains(object)) byProject[project].append(object);
    TQDO_SQLClause condition;
    bool firstProject = true;
    for (auto it = byProject.cbegin(); it != byProject.cend(); ++it) {
        condition = QDO_ClauseWithValue(condition,
                                        firstProject ? QStringLiteral("((PRJ_ID = %1) AND (LOCID IN (")
                                                     : QStringLiteral(" OR ((PRJ_ID = %1) AND (LOCID IN ("),
                                        it.key());
        for (int i = 0; i < it.value().size(); ++i)
            condition =
                QDO_ClauseWithValue(condition, i == 0 ? QStringLiteral("%1") : QStringLiteral(",%1"), it.value()[i]);
        // Closes the three parentheses that the project's opening text leaves open.
        QDO_SQLTextOf(condition) += QStringLiteral(")))");
        firstProject = false;
    }
    return condition;
}

} // namespace

void OBJECT_ReadREGTableRows(TQClass_Database& ADatabase, const QString& REGTableName, TQClass_Table& DestinationTable,
                             const QList<QPair<QString, int>>& AObjects, QList<int>* ARowsPerObject,
                             const TRegisterRowFilter& AAccept) {
    if (ARowsPerObject) ARowsPerObject->clear();
    TQDOBASDatabase& connection = ADatabase.Connection();
    const QString table = QDO_SQLName(connection.QDO_GetPrefixTabName(REGTableName));
    for (qsizetype first = 0; first < AObjects.size(); first += RegisterBlockSize) {
        const QList<QPair<QString, int>> block = AObjects.mid(first, RegisterBlockSize);
        const TQDO_SQLClause condition = BlockCondition(block);
        // The statement begins with the bound values of the condition and no text; the call below
        // writes the text into it.
        TQDO_SQLClause statement = QDO_SQLText(QString(), condition.Values());
        connection.QDO_CreateSimpleSelect(table, true, QStringLiteral("*"), condition.Text(), QString(),
                                          QDO_SQLTextOf(statement));
        auto rows = CreateRoot<TQClass_Table>();
        connection.ReadTableContent(statement, *rows, {TReadTableContentOption::rtcoo_ExpandStructure});
        // A destination that already has fields keeps them. The values are copied by position
        // further down, so such a structure must have the columns in the order of the rows read.
        if (DestinationTable.TableStructure()->GetFieldDefs()->Count() == 0)
            DestinationTable.TableStructure()->AssignClass(rows->TableStructure());
        const int projectField = rows->FindFieldIndex(QStringLiteral("PRJ_ID"));
        const int objectField = rows->FindFieldIndex(QStringLiteral("LOCID"));
        // Without both key columns no row can be given to an object. The block then counts 0 for
        // each of its objects, which keeps the counts in step with the list.
        if (projectField < 0 || objectField < 0) {
            if (ARowsPerObject)
                for (qsizetype i = 0; i < block.size(); ++i) ARowsPerObject->append(0);
            continue;
        }
        // the rows of each object in the order the statement gave them
        QHash<QPair<QString, int>, QList<int>> rowsOfObject;
        for (int i = 0; i < rows->RecordCount(); ++i) {
            const TQClass_Record& row = *rows->GetRecord(i);
            // The project id is trimmed here and in the lookup below, so padding blanks in the
            // column or the list do not separate a row from its object.
            rowsOfObject[{row.GetValue(projectField).trimmed(), row.GetValueInt(objectField)}].append(i);
        }
        const int fieldCount = rows->TableStructure()->GetFieldDefs()->Count();
        for (qsizetype b = 0; b < block.size(); ++b) {
            const auto& object = block[b];
            const QList<int> found = rowsOfObject.value({object.first.trimmed(), object.second});
            for (qsizetype r = 0; r < found.size(); ++r) {
                const TQClass_Record& source = *rows->GetRecord(found[r]);
                // The filter gets the position in the whole list: entry 3 of the second block is
                // passed as 203.
                if (AAccept && !AAccept(int(first + b), int(r), source)) continue;
                TQClass_Record& target = *DestinationTable.AppendRecord();
                for (int f = 0; f < fieldCount; ++f) target.SetValue(f, source.GetValue(f));
            }
            // Counts the rows found, including those that the filter turned away.
            if (ARowsPerObject) ARowsPerObject->append(int(found.size()));
        }
    }
}

} // namespace quarvo
