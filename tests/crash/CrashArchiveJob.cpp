// The move into the archive of the TARV network killed while it runs, as its command window runs it on the object
// query of a project: the borehole B7 (type ABDBTARV of the fixture library "tarvarchive": DVIDNR 7, archive number
// 7, a position on the sheet 5418) lies in the sheet project TK5418 of "Site" (a SQLite file) or of "Archive" (a
// schema on the PostgreSQL server, or a second SQLite file); both databases have that project, so each save moves it
// to the other side: content 0 is B7 in Site, content 1 B7 in Archive. After a kill, and after what the next move
// settles first, B7 is in exactly one of them with its general data, and neither holds a register row of an object
// it lacks.
// The update by map sheet of the same network killed while it runs: the archived borehole B7 of "Archive" is
// updated from one of its two working copies in "Site" (DVIDNR 7 in the projects WORKAA and WORKAB, of content 0 and
// 1: their name and the notes of their tables TARVST and TARVSD differ by content); a save runs the update on the
// object query of the copy of its content. After a kill the archived borehole is the only one of the archive and
// holds the name and the notes of one content, none of the other.
// The update by agency mode (the network switch NetworkDOLK: mode KUBSA, key T_ID) killed while it runs: the same
// with the agency borehole type KEVBOHR of the fixture library "kubsaarchive", whose name, ANAME and the layers of
// KEVSCHGE differ by content; the window replaces the layers without asking and copies the measurement values and
// the documents (each working copy has one reading and one document of its content). Each update adds the working
// copy's reading and document to the archived borehole once more, and the contents alternate from content 0 without
// any: the archived borehole holds one reading and one document of content 1 more than of content 0 exactly when
// its general data are of content 1, and as many of both otherwise.
// The archive import of the KQ network (the network switch NetworkKQ) killed while it runs: the SEP3 borehole of
// GUID {C7} (type ABDBSEP3 of the fixture library "kqarchive") in the archive project ARC001 is updated from one of
// its two working copies in "Site" (projects WORKAA and WORKAB, of content 0 and 1), with every box of the window
// ticked and the measurement values replaced: name, ANAME and the layers of its one version differ by content, as do
// the value of its one reading (on the same day in both, so that the import of either replaces it) and its one
// document (named by content; the archive's twin starts with the document of content 0). After a kill the archive
// holds the borehole once, with the general data, layers and reading of one content and that content's document
// once; the working copies are as they were.
#include "CrashJobFixture.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "editors/EditorTestSupport.h"
#include "editors/SystemLibraryOverlay.h"
#include "editors/objectdata/QuarvoGaussKrueger.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "plugins/customer/ArchiveMethodForm.h"
#include "plugins/customer/Meth_KQ_ImportToArchive.h"
#include "plugins/customer/Meth_KUBSA_ImportExtData.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>

namespace quarvo::crash {

namespace {

const QString TarvType = QStringLiteral("ABDBTARV");
const QString SheetProject = QStringLiteral("TK5418");

// "DVIDNR/ARNUM/LONGNAME" of every borehole of the database.
QStringList StoredBoreholes(TQClass_Database& ADatabase) {
    TQDOBASDatabase& connection = ADatabase.Connection();
    QSqlQuery query(connection.QDO_SqlDatabase());
    if (!query.exec(QStringLiteral("SELECT PRJ_ID, DVIDNR, ARNUM, LONGNAME FROM ") +
                    connection.QDO_GetSchemaTabName(connection.QDO_GetPrefixTabName(QStringLiteral("LOC_TARVSTM")))))
        throw TJobCheckFailure(query.lastError().text().toStdString());
    QStringList rows;
    while (query.next())
        rows << QStringList{query.value(0).toString().trimmed(), query.value(1).toString().trimmed(),
                            QString::number(query.value(2).toDouble()), query.value(3).toString().trimmed()}
                    .join(QLatin1Char('/'));
    return rows;
}

// The general data of the borehole B7 of the network's type with its position on the sheet 5418.
void SetBorehole(TQClass_QuarvoObject& AObject, const QString& AName) {
    double x = 0, y = 0;
    GaussKruegerFromGeographic(50 + 35.5 / 60.0, 8 + 41.5 / 60.0, GaussKruegerOwnZone, x, y);
    AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), AName, true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("DVIDNR"), QStringLiteral("7"), true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("ARNUM"), QStringLiteral("7"), true);
    AObject.GENDATA_SetFieldContentReal(QStringLiteral("XCOORD"), x, true);
    AObject.GENDATA_SetFieldContentReal(QStringLiteral("YCOORD"), y, true);
}

// The update's content: the name, and the notes of one record of TARVST and two of TARVSD.
QString UpdateName(int AContent) {
    return QStringLiteral("B7 ") + QChar(AContent == 0 ? u'A' : u'B');
}
QStringList UpdateNotes(int AContent) {
    return {QStringLiteral("TARVST:") + ContentText(AContent, 0),
            QStringLiteral("TARVSD:") + ContentText(AContent, 1) + u',' + ContentText(AContent, 2)};
}
void FillUpdateTables(TQClass_QuarvoObject& AObject, int AContent) {
    for (const auto& [table, rows] : {std::pair{QStringLiteral("TARVST"), 1}, std::pair{QStringLiteral("TARVSD"), 2}}) {
        TQClass_Table* found = AObject.TABLES_TableNeeded(table);
        if (!found) throw TJobCheckFailure("the type has no table " + table.toStdString());
        for (int i = 0; i < rows; ++i) {
            TQClass_Record* record = found->AppendObjectRecord();
            record->SetValue(found->FindFieldIndex(QStringLiteral("NOTE")), ContentText(AContent, rows == 1 ? 0 : i + 1));
            if (rows == 2) record->SetValue(found->FindFieldIndex(QStringLiteral("DEPTH")), QString::number(i + 1));
        }
    }
}
// The notes of the tables as "table:note,note", as UpdateNotes gives them.
QStringList StoredNotes(TQClass_QuarvoObject& AObject) {
    QStringList result;
    for (const QString& table : {QStringLiteral("TARVST"), QStringLiteral("TARVSD")}) {
        QStringList values;
        if (const TQClass_Table* found = AObject.TABLES_FindTable(table))
            for (int i = 0; i < found->RecordCount(); ++i)
                values << found->GetRecord(i)->GetValue(found->FindFieldIndex(QStringLiteral("NOTE")));
        result << table + u':' + values.join(u',');
    }
    return result;
}
QString WorkProject(int AContent) {
    return QStringLiteral("WORKA") + QChar(AContent == 0 ? u'A' : u'B');
}

// The agency borehole of the content: name, T_ID 7, ANAME and the depths of its KEVSCHGE layers.
const QString AgencyType = QStringLiteral("KEVBOHR");
const QString AgencyArchiveProject = QStringLiteral("ARC001");
QString AgencyLines(int AContent) {
    return UpdateName(AContent) + QStringLiteral("|7|") + ContentText(AContent, 0) +
           (AContent == 0 ? QStringLiteral("|1,2,3") : QStringLiteral("|4,5"));
}
void SetAgencyBorehole(TQClass_QuarvoObject& AObject, int AContent) {
    AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), UpdateName(AContent), true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("T_ID"), QStringLiteral("7"), true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("ANAME"), ContentText(AContent, 0), true);
    TQClass_Table* layers = AObject.TABLES_TableNeeded(QStringLiteral("KEVSCHGE"));
    if (!layers) throw TJobCheckFailure("the agency type has no layer table");
    for (const int depth : AContent == 0 ? QList<int>{1, 2, 3} : QList<int>{4, 5})
        layers->AppendObjectRecord()->SetValue(QStringLiteral("DEPTH"), QString::number(depth));
}
QString StoredAgencyLines(TQClass_QuarvoObject& AObject) {
    QStringList depths;
    if (const TQClass_Table* layers = AObject.TABLES_FindTable(QStringLiteral("KEVSCHGE")))
        for (int i = 0; i < layers->RecordCount(); ++i)
            depths << QString::number(
                layers->GetRecord(i)->GetValue(layers->FindFieldIndex(QStringLiteral("DEPTH"))).toDouble());
    return QStringList{AObject.GENDATA_GetFieldContent(QStringLiteral("LONGNAME")).trimmed(),
                       QString::number(AObject.GENDATA_GetFieldContent(QStringLiteral("T_ID")).toDouble()),
                       AObject.GENDATA_GetFieldContent(QStringLiteral("ANAME")).trimmed(), depths.join(u',')}
        .join(u'|');
}

// The reading and the document that the working copy of the content carries.
QString AgencyRemark(int AContent) {
    return ContentText(AContent, 3);
}
QString AgencyDocument(int AContent) {
    return QStringLiteral("Doc ") + QChar(AContent == 0 ? u'A' : u'B');
}
void AddAgencyReadingAndDocument(TQClass_Database& ADatabase, const QString& AProject, int ANumber, int AContent) {
    TObjectLOCRegistry row;
    ADatabase.OBJECT_ReadLOCREG(AProject, ANumber, row, QString());
    if (row.INVID.isEmpty()) throw TJobCheckFailure("the working copy has no inventory id");
    // on one day for both contents, so that an import searching by date finds the reading of the other
    AddReading(ADatabase, row.INVID, EncodeDate(2024, 5, 1), 10 + AContent, AgencyRemark(AContent));
    auto set = CreateRoot<TQClass_DocumentsOfObject>();
    set->PRJID = AProject;
    set->INVID = row.INVID;
    set->LinkType = TADC_TreeEntryType::AdcTet_Location;
    AddJobDocument(ADatabase, *set, AgencyDocument(AContent),
                   (AgencyDocument(AContent) + u'|').repeated(20 + AContent).toUtf8(), QStringLiteral("Reports"));
}

// The KQ borehole of the content: name, ANAME and the depths of the layers of its one version.
const QString KQType = QStringLiteral("ABDBSEP3");
const QString KQGUID = QStringLiteral("{C7}");
QString KQLines(int AContent) {
    return UpdateName(AContent) + u'|' + ContentText(AContent, 0) +
           (AContent == 0 ? QStringLiteral("|1.5,4") : QStringLiteral("|2,3,6"));
}
void SetKQBorehole(TQClass_QuarvoObject& AObject, int AContent) {
    using Cat = TCategorieTableType;
    AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), UpdateName(AContent), true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("QUARVOGUID"), KQGUID, true);
    AObject.GENDATA_SetFieldContent(QStringLiteral("ANAME"), ContentText(AContent, 0), true);
    TQClass_Table* titles = AObject.CATTABS_MasterTableNeeded(Cat::CatT_LayerDescription);
    TQClass_Record* title = titles->AppendObjectRecord();
    title->SetValueInt(titles->FindFieldIndex(QStringLiteral("INTV")), 1);
    title->SetValue(titles->FindFieldIndex(QStringLiteral("INTGRUPPE")), QStringLiteral("ERST"));
    TQClass_Table* layers = AObject.TTABS_AddTempTable(Cat::CatT_LayerDescription, 1, QString());
    for (const QString& depth : KQLines(AContent).section(u'|', 2).split(u',')) {
        TQClass_Record* layer = layers->AppendObjectRecord();
        layer->SetValueInt(layers->FindFieldIndex(QStringLiteral("INTV")), 1);
        layer->SetValue(layers->FindFieldIndex(QStringLiteral("DEPTHTO")), depth);
        layer->SetValue(layers->FindFieldIndex(QStringLiteral("INTGRUPPE")), QStringLiteral("ERST"));
    }
    AObject.TTABS_UpdateSummaryTable(Cat::CatT_LayerDescription);
}
QString StoredKQLines(TQClass_QuarvoObject& AObject) {
    QStringList depths;
    if (const TQClass_Table* layers = AObject.TTABS_FindTempTable(TCategorieTableType::CatT_LayerDescription, 1))
        for (int i = 0; i < layers->RecordCount(); ++i)
            depths << QString::number(
                layers->GetRecord(i)->GetValue(layers->FindFieldIndex(QStringLiteral("DEPTHTO"))).toDouble());
    return QStringList{AObject.GENDATA_GetFieldContent(QStringLiteral("LONGNAME")).trimmed(),
                       AObject.GENDATA_GetFieldContent(QStringLiteral("ANAME")).trimmed(), depths.join(u',')}
        .join(u'|');
}

class TArchiveJob final : public TDatabaseJob {
public:
    TArchiveJob(const QString& AKind, const QString& AFolder, const QString& AServer, TArchiveCommand ACommand)
        : FCommand(ACommand), FUpdate(ACommand == TArchiveCommand::SheetUpdate), FSite(JobDatabase(AKind, AFolder, QString(), QStringLiteral("Site"))),
          FArchive(JobDatabase(AKind, AFolder, AServer, QStringLiteral("Archive"))), FInstallation(AFolder) {}

    void Prepare() override {
        if (FCommand == TArchiveCommand::AgencyUpdate || FCommand == TArchiveCommand::KQImport) {
            PrepareTwins();
            return;
        }
        FInstallation.Make({FSite, FArchive}, {test::SystemLibraryOverlayFolder(QStringLiteral("tarvarchive"))});
        MakeEmptyDatabase(FSite);
        MakeEmptyDatabase(FArchive);
        FInstallation.LoadLibrary();
        for (const TJobDatabase* database : {&FSite, &FArchive}) {
            auto opened = OpenJobDatabase(*database);
            AddJobProject(*opened, SheetProject);
            opened->OBJECTTYPE_Register(TarvType, nullptr, {});
            opened->OBJECTTYPE_CheckObjectTypeLOCTables(TarvType);
            if (!FUpdate) {
                if (database == &FSite)
                    AddJobObject(*opened, SheetProject, TarvType,
                                 [&](TQClass_QuarvoObject& AObject) { SetBorehole(AObject, QStringLiteral("B7")); });
                continue;
            }
            if (database == &FArchive) {
                AddJobObject(*opened, SheetProject, TarvType, [&](TQClass_QuarvoObject& AObject) {
                    SetBorehole(AObject, UpdateName(0));
                    FillUpdateTables(AObject, 0);
                });
                continue;
            }
            for (int content = 0; content < 2; ++content) {
                AddJobProject(*opened, WorkProject(content));
                AddJobObject(*opened, WorkProject(content), TarvType, [&](TQClass_QuarvoObject& AObject) {
                    SetBorehole(AObject, UpdateName(content));
                    FillUpdateTables(AObject, content);
                });
            }
        }
        if (Check() != 0) throw TJobCheckFailure("the fixture is not content 0");
    }
    void BeforeMeasure(int AFirst) override {
        if (Check() == AFirst) Save(1 - AFirst);
    }
    void BeforeSaves() override { OpenWindow(); }
    void Save(int AContent) override {
        OpenWindow();
        if (FCommand == TArchiveCommand::AgencyUpdate) {
            // the layers replaced without asking
            const auto replace = [](TArchiveMethodForm& AForm) {
                auto& form = dynamic_cast<TMeth_KUBSA_ImportExtData&>(AForm);
                form.RdB_ActionAutomatic->setChecked(true);
                form.RdB_SVChange->setChecked(true);
                form.CBxMES->setChecked(true);
                form.CBxADC->setChecked(true);
            };
            RunCommand(test::ProjectNode(FInstallation.DatabaseNode(FSite.Name), WorkProject(AContent)),
                       TMethodIdent::CWT_KUBSA_ImportExtData, FArchive.Name, GetText(9222), replace);
            return;
        }
        if (FCommand == TArchiveCommand::KQImport) {
            // every box ticked as the window opens; the measurement values replaced
            const auto replace = [](TArchiveMethodForm& AForm) {
                dynamic_cast<TMeth_KQ_ImportToArchive&>(AForm).RBMes_Replace->setChecked(true);
            };
            RunCommand(test::ProjectNode(FInstallation.DatabaseNode(FSite.Name), WorkProject(AContent)),
                       TMethodIdent::CWT_KQ_ImportToArchive, FArchive.Name, GetText(9222), replace);
            return;
        }
        if (FUpdate) {
            SaveUpdate(AContent);
            return;
        }
        const TJobDatabase& from = AContent == 1 ? FSite : FArchive;
        const TJobDatabase& to = AContent == 1 ? FArchive : FSite;
        TQOMDB_Project& project = test::ProjectNode(FInstallation.DatabaseNode(from.Name), SheetProject);
        project.RefreshOpenQuerys();
        RunCommand(project, TMethodIdent::CWT_TARV_MoveToArchiv, to.Name, QStringLiteral("Übertragung erfolgreich."));
    }
    int Check() override {
        FInstallation.LoadLibrary();
        if (FCommand == TArchiveCommand::AgencyUpdate) return CheckAgency();
        if (FCommand == TArchiveCommand::KQImport) return CheckKQ();
        if (FUpdate) return CheckUpdate();
        auto site = OpenJobDatabase(FSite);
        auto archive = OpenJobDatabase(FArchive);
        // what the next move between the two settles before it begins
        auto objects = CreateRoot<TQClass_DBData_Object>();
        objects->OBJECT_FinishMoves(*site, *archive);
        objects->OBJECT_FinishMoves(*archive, *site);
        const QString expected = QStringLiteral("TK5418/7/7/B7");
        const QStringList inSite = StoredBoreholes(*site);
        const QStringList inArchive = StoredBoreholes(*archive);
        for (const auto& [database, rows] : {std::pair{site.get(), &inSite}, std::pair{archive.get(), &inArchive}})
            if (CountRows(*database, QStringLiteral("LOC_LOCREG")) != rows->size())
                throw TJobCheckFailure(database->DatabaseName().toStdString() +
                                       " holds register rows of no borehole");
        if (inSite.isEmpty() == inArchive.isEmpty())
            throw TJobCheckFailure(inSite.isEmpty() ? "the borehole is lost" : "the borehole is in both databases");
        const QStringList& found = inSite.isEmpty() ? inArchive : inSite;
        if (found != QStringList{expected})
            throw TJobCheckFailure("the borehole is not whole: " + found.join(QStringLiteral("; ")).toStdString());
        return inSite.isEmpty() ? 1 : 0;
    }

private:
    // The main window of the network's installation, once: the commands are offered only there, and the update takes
    // its tables from the switch.
    void OpenWindow() {
        if (FWindowOpen) return;
        FInstallation.Window();
        TQClass_QuarvoConfigSpecialFunctions& switches = *QuarvoConfig->GetConfigSpecialFunctions();
        (FCommand == TArchiveCommand::AgencyUpdate ? switches.NetworkDOLK
         : FCommand == TArchiveCommand::KQImport   ? switches.NetworkKQ
                                                   : switches.NetworkTARV) = true;
        QuarvoMethodHandler->UnRegisterMethodClasses();
        QuarvoMethodHandler->RegisterMethodClasses(&switches);
        for (const TJobDatabase* database : {&FSite, &FArchive})
            FInstallation.DatabaseNode(database->Name).GetDatabase()->OBJECTTYPE_CheckObjectTypeLOCTables(TwinType());
        FWindowOpen = true;
    }
    // The update of the archived borehole from the working copy of the content, through its command window.
    void SaveUpdate(int AContent) {
        RunCommand(test::ProjectNode(FInstallation.DatabaseNode(FSite.Name), WorkProject(AContent)),
                   TMethodIdent::CWT_TARV_ImportExtData, FArchive.Name, QStringLiteral("Übernahme erfolgreich."));
    }
    // The command started on the project's all-objects query, its target chosen and OK pressed; its protocol must
    // hold the line of a finished object.
    void RunCommand(TQOMDB_Project& AProject, TMethodIdent ACommand, const QString& ATarget, const QString& ADone,
                    const std::function<void(TArchiveMethodForm&)>& ABeforeOK = nullptr) {
        QStringList protocol;
        QuarvoUIBridge().UIOnShowProtokoll = [&](const TStringList& ALines, const QString&, const QString&) {
            for (int i = 0; i < ALines.Count(); ++i) protocol << ALines.Strings(i);
        };
        FInstallation.OnWindow = [&](TQuarvoMethodForm& AForm) {
            auto* form = dynamic_cast<TArchiveMethodForm*>(&AForm);
            if (!form) return int(mrCancel);
            form->DBListView->SelectItemByCaption(ATarget);
            form->DBListViewClick();
            if (ABeforeOK) ABeforeOK(*form);
            form->ButtonOK->click();
            return form->result();
        };
        test::ObjectQueryNode(test::ObjectsNode(AProject), QString()).TreeViewUI_SelectNode();
        FInstallation.Window().QOM_StartMethod(ACommand, -1, QPoint(-1, -1), TEW_PosType::ewpt_Ignore, {}, nullptr);
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
        test::FreeReleasedForms();
        FInstallation.OnWindow = nullptr;
        QuarvoUIBridge().UIOnShowProtokoll = nullptr;
        if (!protocol.contains(ADone))
            throw TJobCheckFailure("the command did not run: " + protocol.join(QStringLiteral("; ")).toStdString());
    }
    int CheckUpdate() {
        auto archive = OpenJobDatabase(FArchive);
        const QStringList stored = StoredBoreholes(*archive);
        if (stored.size() != 1 || CountRows(*archive, QStringLiteral("LOC_LOCREG")) != 1)
            throw TJobCheckFailure("the archive holds " + stored.join(QStringLiteral("; ")).toStdString());
        const int content = WhichOf(stored.first(),
                                    [](int AContent) { return QStringLiteral("TK5418/7/7/") + UpdateName(AContent); },
                                    "the archived borehole's general data");
        auto object = TQClass_QuarvoObject::Database_Create(archive.get());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(*archive, *object, SheetProject,
                                                             int(RegisteredObject(*archive)));
        if (const QStringList notes = StoredNotes(*object); notes != UpdateNotes(content))
            throw TJobCheckFailure("the archived borehole's tables are not of its general data's content: " +
                                   notes.join(QStringLiteral("; ")).toStdString());
        return content;
    }
    // The type of the archived borehole and its working copies (the agency's and the KQ import's fixtures).
    QString TwinType() const {
        return FCommand == TArchiveCommand::AgencyUpdate ? AgencyType
               : FCommand == TArchiveCommand::KQImport   ? KQType
                                                         : TarvType;
    }
    // The agency and KQ fixtures: the archived borehole of content 0 and the working copies of both contents, each
    // with its reading and document; the KQ archive's twin also with those of content 0.
    void PrepareTwins() {
        const bool kq = FCommand == TArchiveCommand::KQImport;
        FInstallation.Make({FSite, FArchive}, {test::SystemLibraryOverlayFolder(kq ? QStringLiteral("kqarchive")
                                                                                    : QStringLiteral("kubsaarchive"))});
        MakeEmptyDatabase(FSite);
        MakeEmptyDatabase(FArchive);
        FInstallation.LoadLibrary();
        const auto set = [kq](TQClass_QuarvoObject& AObject, int AContent) {
            if (kq)
                SetKQBorehole(AObject, AContent);
            else
                SetAgencyBorehole(AObject, AContent);
        };
        for (const TJobDatabase* database : {&FSite, &FArchive}) {
            auto opened = OpenJobDatabase(*database);
            for (const QString& type : {TwinType(), JobDocumentType})
                if (!opened->OBJECTTYPE_Register(type, nullptr, {})) throw TJobCheckFailure("no object type");
            opened->OBJECTTYPE_CheckObjectTypeLOCTables(TwinType());
            AddReadingsDataType(*opened, QStringLiteral("BRG"));
            opened->DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
            if (database == &FArchive) {
                AddJobProject(*opened, AgencyArchiveProject);
                const int number = AddJobObject(*opened, AgencyArchiveProject, TwinType(),
                                                [&](TQClass_QuarvoObject& AObject) { set(AObject, 0); });
                if (kq) AddAgencyReadingAndDocument(*opened, AgencyArchiveProject, number, 0);
                continue;
            }
            for (int content = 0; content < 2; ++content) {
                AddJobProject(*opened, WorkProject(content));
                const int number = AddJobObject(*opened, WorkProject(content), TwinType(),
                                                [&](TQClass_QuarvoObject& AObject) { set(AObject, content); });
                AddAgencyReadingAndDocument(*opened, WorkProject(content), number, content);
            }
        }
        if (Check() != 0) throw TJobCheckFailure("the fixture is not content 0");
    }
    // The archive holds the one twin of the GUID with the general data, layers and reading of one content, the
    // document of content 0 once, and that of content 1 once when it is of content 1 (and once or not at all
    // otherwise, as the import adds documents and never removes one); the working copies are as they were.
    int CheckKQ() {
        auto archive = OpenJobDatabase(FArchive);
        if (CountRows(*archive, QStringLiteral("LOC_LOCREG")) != 1 ||
            CountRows(*archive, QStringLiteral("LOC_S3STAMM"), QStringLiteral("QUARVOGUID = ?"), {KQGUID}) != 1)
            throw TJobCheckFailure("the archive does not hold its one borehole once");
        auto object = TQClass_QuarvoObject::Database_Create(archive.get());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(
            *archive, *object, AgencyArchiveProject, int(RegisteredObject(*archive, QStringLiteral("LOC_S3STAMM"))));
        const int content = WhichOf(StoredKQLines(*object), KQLines, "the archived borehole's general data and layers");
        const auto rows = StoredReadingRows(*archive);
        if (rows.size() != 1 || rows.front().second.section(u'|', 1) != AgencyRemark(content))
            throw TJobCheckFailure("the archived borehole of content " + std::to_string(content) +
                                   " holds other readings: " + std::to_string(rows.size()) + ", the first " +
                                   (rows.empty() ? std::string() : rows.front().second.toStdString()));
        const int documents[2] = {
            CountRows(*archive, QStringLiteral("ADC_ADCDATA"), QStringLiteral("ADC_NAME = ?"), {AgencyDocument(0)}),
            CountRows(*archive, QStringLiteral("ADC_ADCDATA"), QStringLiteral("ADC_NAME = ?"), {AgencyDocument(1)})};
        if (documents[0] != 1 || documents[1] > 1 || (content == 1 && documents[1] != 1) ||
            CountRows(*archive, QStringLiteral("ADC_ADCDATA")) != documents[0] + documents[1])
            throw TJobCheckFailure("the archived borehole of content " + std::to_string(content) + " holds " +
                                   std::to_string(documents[0]) + " and " + std::to_string(documents[1]) +
                                   " documents of the contents");
        // the working copies
        auto site = OpenJobDatabase(FSite);
        for (int c = 0; c < 2; ++c) {
            auto copy = TQClass_QuarvoObject::Database_Create(site.get());
            CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(*site, *copy, WorkProject(c), 1);
            if (StoredKQLines(*copy) != KQLines(c))
                throw TJobCheckFailure("a working copy changed: " + StoredKQLines(*copy).toStdString());
        }
        if (StoredReadingRows(*site).size() != 2 || CountRows(*site, QStringLiteral("ADC_ADCDATA")) != 2)
            throw TJobCheckFailure("the working copies' readings or documents changed");
        return content;
    }
    int CheckAgency() {
        auto archive = OpenJobDatabase(FArchive);
        if (CountRows(*archive, QStringLiteral("LOC_LOCREG")) != 1 ||
            CountRows(*archive, QStringLiteral("LOC_KEVTITBA")) != 1)
            throw TJobCheckFailure("the archive does not hold its one borehole");
        auto object = TQClass_QuarvoObject::Database_Create(archive.get());
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(
            *archive, *object, AgencyArchiveProject,
            int(RegisteredObject(*archive, QStringLiteral("LOC_KEVTITBA"))));
        const int content =
            WhichOf(StoredAgencyLines(*object), AgencyLines, "the archived borehole's general data and layers");
        int readings[2] = {0, 0};
        for (const auto& [key, values] : StoredReadingRows(*archive))
            for (int c = 0; c < 2; ++c)
                if (values.section(u'|', 1) == AgencyRemark(c)) ++readings[c];
        const int documents[2] = {
            CountRows(*archive, QStringLiteral("ADC_ADCDATA"), QStringLiteral("ADC_NAME = ?"), {AgencyDocument(0)}),
            CountRows(*archive, QStringLiteral("ADC_ADCDATA"), QStringLiteral("ADC_NAME = ?"), {AgencyDocument(1)})};
        if (readings[1] - readings[0] != content || documents[1] - documents[0] != content)
            throw TJobCheckFailure("the archived borehole of content " + std::to_string(content) + " holds " +
                                   std::to_string(readings[0]) + " and " + std::to_string(readings[1]) +
                                   " readings, " + std::to_string(documents[0]) + " and " +
                                   std::to_string(documents[1]) + " documents of the contents");
        return content;
    }
    // The number of the one object of the database's register.
    static qint64 RegisteredObject(TQClass_Database& ADatabase, const QString& ATable = QStringLiteral("LOC_TARVSTM")) {
        TQDOBASDatabase& connection = ADatabase.Connection();
        QSqlQuery query(connection.QDO_SqlDatabase());
        if (!query.exec(QStringLiteral("SELECT LOCID FROM ") +
                        connection.QDO_GetSchemaTabName(connection.QDO_GetPrefixTabName(ATable))) ||
            !query.next())
            throw TJobCheckFailure("the archive has no borehole");
        return query.value(0).toLongLong();
    }

    const TArchiveCommand FCommand;
    const bool FUpdate;
    bool FWindowOpen = false;
    TJobDatabase FSite;
    TJobDatabase FArchive;
    TJobInstallation FInstallation;
};

} // namespace

std::unique_ptr<TDatabaseJob> NewArchiveJob(const QString& AKind, const QString& AFolder, const QString& AServer,
                                            TArchiveCommand ACommand) {
    return std::make_unique<TArchiveJob>(AKind, AFolder, AServer, ACommand);
}

} // namespace quarvo::crash
