// The database structure update killed while it runs, through the database structure window of the main window.
// Version k of the borehole type QVBORE in the system library has the fields V1 ... Vk in its general data (QVBHEAD)
// and L1 ... Lk in its layers (QVBLAYER); every save brings the database "Site" (two boreholes with layers) from its
// version k to k + 1: the library is raised, the database opened anew and the update of the window run.
//   structure: the update is optional; the database opens, and the window is started at its node.
//   typeupdate: the update is required (the version is marked as an error): the open refuses the database and
//               hands it to the window (main-window code 85), as the forced object-type update does.
// The content is the parity of k. After a kill the database opens with the library of its version, and both tables,
// physical and described in SYS_LOCSTRS, hold the fields of that version and not one of the next.
#include "CrashJobFixture.h"

#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "definitions/TQClass_ObjectTypeVersionOptionSets.h"
#include "admin/commands/TMeth_ObjectTypeUpdatesDB.h"
#include "editors/EditorTestSupport.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

namespace quarvo::crash {

namespace {

const QString Project = QStringLiteral("P00001");
const QString Type = QStringLiteral("QVBORE");
// the version that the fixture starts with (content 0)
constexpr int FirstVersion = 2;

QString VersionText(int AVersion) {
    return QStringLiteral("%1.0.0").arg(AVersion);
}

class TStructureJob final : public TDatabaseJob {
public:
    TStructureJob(const QString& AKind, const QString& AFolder, const QString& AServer, bool AForced)
        : FForced(AForced), FSite(JobDatabase(AKind, AFolder, AServer, QStringLiteral("Site"))), FInstallation(AFolder) {}

    void Prepare() override {
        FInstallation.Make({FSite});
        MakeEmptyDatabase(FSite);
        FInstallation.LoadLibrary();
        RaiseLibrary(FirstVersion);
        auto database = OpenJobDatabase(FSite);
        AddJobProject(*database, Project);
        if (!database->OBJECTTYPE_Register(Type, nullptr, {})) throw TJobCheckFailure("no object type");
        for (int b = 1; b <= 2; ++b)
            AddJobObject(*database, Project, Type, [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B%1").arg(b), true);
                TQClass_Table& layers = *AObject.TABLES_TableNeeded(QStringLiteral("QVBLAYER"));
                for (int i = 0; i < 4; ++i) {
                    TQClass_Record& layer =
                        *layers.TableData()->AppendRecord(layers.TableData()->RecordIDs_GetFreeRecordID(), true);
                    layer.SetValueReal(layers.FindFieldIndex(QStringLiteral("DEPTH")), i + 1.5);
                    layer.SetValue(layers.FindFieldIndex(QStringLiteral("SOILNAME")), ContentText(0, i));
                }
                layers.TableData()->WasUpdateC = true;
            });
        database.reset();
        if (Check() != 0) throw TJobCheckFailure("the fixture is not content 0");
    }
    void BeforeMeasure(int AFirst) override {
        if (Check() == AFirst) Save(1 - AFirst);
    }
    void BeforeSaves() override { FInstallation.Window(); }
    void Save(int AContent) override {
        const int version = StoredVersion() + 1;
        if (version % 2 != AContent) throw TJobCheckFailure("the next version is not of the content");
        TQOMDB_Database& site = FInstallation.DatabaseNode(FSite.Name);
        site.Close();
        RaiseLibrary(version);
        bool ran = false;
        FInstallation.OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* form = dynamic_cast<TMeth_ObjectTypeUpdatesDB*>(&AForm);
            if (!form) return int(mrCancel);
            for (int i = 0; i < form->OTList->Root()->Count(); ++i) form->OTList->Root()->Items(i)->SetChecked(true);
            form->UpdateOKButton();
            ran = form->ButtonOK->isEnabled();
            form->ButtonOK->click();
            form->ButtonCancel->click();
            return form->result();
        };
        // the open hands a database with a required update to the window
        QuarvoUIBridge().UIOnShowObjectTypeVersion = [](TQ_Quarvo*) {};
        StartOn(site, TMethodIdent::CWT_OpenDatabase);
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        if (!FForced) {
            if (!site.DatabaseIsOpen()) throw TJobCheckFailure("the database with an optional update did not open");
            StartOn(site, TMethodIdent::CWT_ObjectTypeUpdatesDB);
        }
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        test::FreeReleasedForms();
        FInstallation.OnWindow = nullptr;
        if (!ran) throw TJobCheckFailure("the structure window did not run the update");
    }
    int Check() override {
        FInstallation.LoadLibrary();
        const int version = StoredVersion();
        RaiseLibrary(version);
        // the database opens with the library of its version
        auto database = OpenJobDatabase(FSite);
        TQDOBASDatabase& connection = database->Connection();
        for (const auto& [table, letter] : {std::pair{QStringLiteral("QVBHEAD"), u'V'}, std::pair{QStringLiteral("QVBLAYER"), u'L'}}) {
            const QString physical = connection.QDO_GetPrefixTabName(QStringLiteral("LOC_") + table);
            for (int k = 1; k <= version + 1; ++k) {
                const QString field = QString(letter) + QString::number(k);
                const bool wanted = k <= version;
                if (connection.QDO_FieldExists(physical, field) != wanted)
                    throw TJobCheckFailure("the table " + table.toStdString() + (wanted ? " lacks " : " has ") +
                                           field.toStdString() + " at version " + std::to_string(version));
            }
            if (const int described = DescribedFields(connection, table, letter); described != version)
                throw TJobCheckFailure("SYS_LOCSTRS describes " + std::to_string(described) + " new fields of " +
                                       table.toStdString() + " at version " + std::to_string(version));
        }
        return version % 2;
    }

private:
    void StartOn(TQOMDB_Database& ANode, TMethodIdent ACommand) {
        ANode.TreeViewUI_SelectNode();
        FInstallation.Window().QOM_StartMethod(ACommand, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr);
    }
    // The system library's borehole type at the version: its fields up to the version, and its version set (an
    // error for a required update).
    void RaiseLibrary(int AVersion) const {
        TQClass_ObjectType* type = QuarvoObjectTypeDefinitions->FindObjectType(Type, false);
        if (!type) throw TJobCheckFailure("the system library has no borehole type");
        for (const auto& [table, letter] : {std::pair{QStringLiteral("QVBHEAD"), u'V'}, std::pair{QStringLiteral("QVBLAYER"), u'L'}}) {
            TQClass_TableStructure* structure = QuarvoObjectTypeDefinitions->FindObjectTypeCoreStructure(Type, table);
            if (!structure) throw TJobCheckFailure("the borehole type has no table " + table.toStdString());
            TQClass_FieldDefs& fields = *structure->GetFieldDefs();
            for (int k = 1; k <= AVersion; ++k) {
                const QString name = QString(letter) + QString::number(k);
                if (!fields.FindFieldDef(name))
                    fields.AddField(name, QStringLiteral("C"), 12, 0)->SetField_Cnt(quint16(fields.Count() + 1));
            }
        }
        TQClass_ObjectTypeVersionOptionSets& sets = *type->ObjectTypeVersionOptionSets();
        sets.FreeAll();
        sets.PrepareVersionStrFromDB(VersionText(AVersion));
        if (!FForced) sets.VersionSet(0)->SetErrorType(TErrorType::et_Warning);
    }
    // The version of the borehole type that the database holds (GEN_VERS of SYS_LOCTYPES).
    int StoredVersion() const {
        TQDOBASDatabase connection(TQDO_DataBaseType::FDC_DataBase, QStringLiteral("VERSION"));
        connection.SetShowQDOCursor(false);
        connection.QDO_Open(FSite.Connection, true);
        if (!FSite.Schema.isEmpty()) connection.DatabaseSettings().SetSchema(FSite.Schema);
        QSqlQuery query(connection.QDO_SqlDatabase());
        query.prepare(QStringLiteral("SELECT GEN_VERS FROM ") +
                      connection.QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_LOCTYPES")) +
                      QStringLiteral(" WHERE GEN_DESC = ?"));
        query.addBindValue(Type);
        if (!query.exec() || !query.next()) throw TJobCheckFailure("no version: " + query.lastError().text().toStdString());
        const QString text = query.value(0).toString().trimmed();
        query.finish();
        connection.QDO_CloseDataBase();
        bool number = false;
        const int version = text.section(u'.', 0, 0).toInt(&number);
        if (!number || text != VersionText(version)) throw TJobCheckFailure("the version " + text.toStdString());
        return version;
    }
    static int DescribedFields(TQDOBASDatabase& AConnection, const QString& ATable, QChar ALetter) {
        QSqlQuery query(AConnection.QDO_SqlDatabase());
        query.prepare(QStringLiteral("SELECT FIELD_NAME FROM ") +
                      AConnection.QDO_GetSchemaPrefixTabName(QStringLiteral("SYS_LOCSTRS")) +
                      QStringLiteral(" WHERE TAB_DESC = ?"));
        query.addBindValue(ATable);
        if (!query.exec()) throw TJobCheckFailure(query.lastError().text().toStdString());
        QStringList names;
        while (query.next()) {
            const QString name = query.value(0).toString().trimmed();
            if (name.size() > 1 && name.front() == ALetter && name.mid(1).toInt() > 0) names << name;
        }
        if (names.size() != QSet<QString>(names.begin(), names.end()).size())
            throw TJobCheckFailure("SYS_LOCSTRS describes a field twice");
        return int(names.size());
    }

    const bool FForced;
    TJobDatabase FSite;
    TJobInstallation FInstallation;
};

} // namespace

std::unique_ptr<TDatabaseJob> NewStructureJob(const QString& AKind, const QString& AFolder, const QString& AServer,
                                              bool AForced) {
    return std::make_unique<TStructureJob>(AKind, AFolder, AServer, AForced);
}

} // namespace quarvo::crash
