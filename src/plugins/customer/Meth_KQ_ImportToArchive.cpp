/*
 * Carries objects of a working database over to an archive database, with ticks in the form for
 * each kind of data. Accepting a node gives SourceDatabase, a click in the list gives
 * DestinationDB, and OK runs a callback over the node's objects. An object that passes the checks
 * is looked up in the target: one match is loaded, changed in memory and saved, no match leads to
 * an addition, and several are reported. On both paths measurement values follow the write of the
 * object itself. FTargetProject and FKeepTarget carry the chosen project from one addition to the
 * next within a run.
 */
#include "plugins/customer/Meth_KQ_ImportToArchive.h"

#include "admin/commands/Dlg_SelectProjectFromDB.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/import/TQClass_MesImportOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/SysUtils.h"
#include "plugins/customer/ArchiveRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr quint16 CaptionText = 9114;
constexpr int MethodImage = 95;
const QString GUIDField = QStringLiteral("QUARVOGUID");

QLabel* NewLabel(QWidget* AParent, const char* AName, const QString& AText) {
    auto* Label = new QLabel(AText, AParent);
    Label->setObjectName(QLatin1String(AName));
    Label->setWordWrap(true);
    return Label;
}

// The tick is set here, before the constructor connects the toggled signal, so no handler runs
// while the form is half built.
template <class T> T* NewBox(QWidget* AParent, const char* AName, bool AChecked) {
    auto* Box = new T(AParent);
    Box->setObjectName(QLatin1String(AName));
    Box->setChecked(AChecked);
    return Box;
}

// Objects of other types are reported and skipped. Of these three, ABDBSEP3 alone also gets layer
// and casing tables in UpdateOrAddArchiveObject; a type added here would take just coordinates,
// general data, measurement values and documents until table copies are written for it there.
bool TakenType(const QString& AType) {
    for (const char* Type : {"ABDBSEP3", "MPQUARVO", "MPGOFWAS"})
        if (SameText(AType, QLatin1String(Type))) return true;
    return false;
}

} // namespace

// The widgets have to exist before CreateHintsAndTags, which fills their empty texts through the
// member pointers. Both closing calls are virtual, but inside a constructor they resolve to this
// class's versions, not to those of a derived class.
TMeth_KQ_ImportToArchive::TMeth_KQ_ImportToArchive(QWidget* AOwner)
    : TArchiveMethodForm(AOwner, QStringLiteral("Meth_KQ_ImportToArchive"), QSize(613, 642), 64) {
    setWindowTitle(GetText(CaptionText));

    GBLOC = new QGroupBox(this);
    GBLOC->setObjectName(QStringLiteral("GBLOC"));
    auto* Parts = new QGridLayout(GBLOC);
    Parts->setVerticalSpacing(2);
    LBLOC1 = NewLabel(GBLOC, "LBLOC1", QString());
    CBx_Coordinates = NewBox<QCheckBox>(GBLOC, "CBx_Coordinates", true);
    CBx_GenData = NewBox<QCheckBox>(GBLOC, "CBx_GenData", true);
    CBx_Layers = NewBox<QCheckBox>(GBLOC, "CBx_Layers", true);
    CBx_Casing = NewBox<QCheckBox>(GBLOC, "CBx_Casing", true);
    LBLOC2 = NewLabel(GBLOC, "LBLOC2", QString());
    Parts->addWidget(LBLOC1, 0, 0, 1, 2);
    Parts->addWidget(CBx_Coordinates, 1, 0);
    Parts->addWidget(CBx_GenData, 1, 1);
    Parts->addWidget(CBx_Layers, 2, 0);
    Parts->addWidget(CBx_Casing, 2, 1);
    Parts->addWidget(LBLOC2, 3, 0, 1, 2);
    AddToBody(GBLOC);

    GBMes = new QGroupBox(this);
    GBMes->setObjectName(QStringLiteral("GBMes"));
    auto* Mes = new QVBoxLayout(GBMes);
    Mes->setSpacing(2);
    CBx_MESImport = NewBox<QCheckBox>(GBMes, "CBx_MESImport", true);
    LBMES1 = NewLabel(GBMes, "LBMES1", QString());
    RBMes_Extend = NewBox<QRadioButton>(GBMes, "RBMes_Extend", true);
    LBMES2 = NewLabel(GBMes, "LBMES2", QString());
    LBMES4 = NewLabel(GBMes, "LBMES4", QString());
    RBMes_Replace = NewBox<QRadioButton>(GBMes, "RBMes_Replace", false);
    LBMES3 = NewLabel(GBMes, "LBMES3", QString());
    RBMes_Ignore = NewBox<QRadioButton>(GBMes, "RBMes_Ignore", false);
    for (QWidget* Control : std::initializer_list<QWidget*>{CBx_MESImport, LBMES1, RBMes_Extend, LBMES2, LBMES4,
                                                            RBMes_Replace, LBMES3, RBMes_Ignore})
        Mes->addWidget(Control);
    // The box was ticked before this connection, so the handler does not run for the initial
    // state; the radio buttons start enabled, which fits a ticked box. Qt does not support
    // exceptions that leave a slot, hence GuardedCall.
    connect(CBx_MESImport, &QCheckBox::toggled, this, [this] { GuardedCall([&] { CBx_MESImportClick(); }); });
    AddToBody(GBMes);

    GBADC = new QGroupBox(this);
    GBADC->setObjectName(QStringLiteral("GBADC"));
    auto* Documents = new QHBoxLayout(GBADC);
    CBADC_SYN = NewBox<QCheckBox>(GBADC, "CBADC_SYN", true);
    CBADC_COP = NewBox<QCheckBox>(GBADC, "CBADC_COP", true);
    Documents->addWidget(CBADC_SYN);
    Documents->addWidget(CBADC_COP);
    AddToBody(GBADC);

    CreateHintsAndTags();
    InitMethodForm();
}

// Sets texts on the controls and no ticks, so another call leaves the user's choices alone. The
// literals stay German whatever GetText returns for the numbered texts.
void TMeth_KQ_ImportToArchive::CreateHintsAndTags() {
    SetFrameTexts(QStringLiteral("Mit dieser Methode werden extern bearbeitete Daten von Objekten in die "
                                 "Archivdatenbank übertragen. Wählen Sie die Archivdatenbank aus und treffen Sie "
                                 "Einstellungen für den Aktualisierungsvorgang."),
                  1659);
    GBLOC->setTitle(GetText(2142));
    LBLOC1->setText(QStringLiteral("Folgende Daten werden für bereits im Archiv vorhandene Objekte aktualisiert:"));
    CBx_Coordinates->setText(GetText(2753));
    CBx_GenData->setText(GetText(2142));
    CBx_Layers->setText(GetText(1158));
    CBx_Casing->setText(GetText(2164));
    LBLOC2->setText(QStringLiteral("(Hinweis: Nicht im Archiv vorhandene Objekte werden dem Archiv hinzugefügt.)"));
    GBMes->setTitle(GetText(2441));
    CBx_MESImport->setText(QStringLiteral("Messwerte aktualisieren"));
    LBMES1->setText(QStringLiteral("Datensätze werden per Datum/Uhrzeit gesucht. Neue Datensätze werden dem Archiv "
                                   "hinzugefügt, bereits vorhandene Datensätze werden wie folgt behandelt:"));
    RBMes_Extend->setText(QStringLiteral("Fehlende Datenfeldinhalte werden mit importierten Daten ergänzt"));
    LBMES2->setText(
        QStringLiteral("Ein Messwert wird nur übernommen, wenn im Archiv noch keine Angabe vorhanden ist."));
    LBMES4->setText(
        QStringLiteral("Folgende Option sollte nur nach vorheriger Prüfung der Importdaten verwendet werden:"));
    RBMes_Replace->setText(QStringLiteral("Messwerte werden im Archiv mit importierten Daten überschrieben"));
    LBMES3->setText(QStringLiteral(
        "Ist der Messwert sowohl in den importierten Daten, als auch im Archiv vorhanden wird der Messwert im Archiv "
        "durch den importierten Wert ersetzt. Ist der importierte Messwert leer, wird ein im Archiv vorhandener "
        "Messwert NICHT gelöscht."));
    RBMes_Ignore->setText(QStringLiteral("Vorhandene Datensätze werden nicht aktualisiert"));
    GBADC->setTitle(GetText(2857));
    CBADC_SYN->setText(QStringLiteral("Vorhandene Dokumente aktualisieren"));
    CBADC_COP->setText(QStringLiteral("Neue Dokumente kopieren"));
}

void TMeth_KQ_ImportToArchive::InitMethodForm() {
    InitFrame(MethodImage);
    DestinationDB = nullptr;
}

bool TMeth_KQ_ImportToArchive::PrepareNode() {
    // SourceDatabase is filled here and the run dereferences it, so a node has to be accepted
    // before OK.
    return AcceptArchiveNode(SourceDatabase);
}

void TMeth_KQ_ImportToArchive::DBListViewClick() {
    DestinationDB = ChosenTarget();
}

// Disabling does not clear the radio buttons, so the earlier choice is back when the box is ticked
// again. With the box off ImportMeasurementsToArchive is not called and the choice has no effect.
void TMeth_KQ_ImportToArchive::CBx_MESImportClick() {
    const bool On = CBx_MESImport->isChecked();
    for (QRadioButton* Choice : {RBMes_Extend, RBMes_Replace, RBMes_Ignore}) Choice->setEnabled(On);
}

// Neither box gives 8, updating alone 24, copying alone 40 and both 56. The values are separate
// bits, so AddObjectToArchive can add 4 and 1 without disturbing them.
int TMeth_KQ_ImportToArchive::GetDocumentCopyOptions() const {
    return 8 + (CBADC_SYN->isChecked() ? 16 : 0) + (CBADC_COP->isChecked() ? 32 : 0);
}

void TMeth_KQ_ImportToArchive::ButtonOKClick() {
    RunIntoTarget(DestinationDB, SourceDatabase, CaptionText, [this](TPTO_Protokoll& Protocol) {
        // These members belong to the form, not to the run: a project kept earlier has to go, as
        // the next run may have another archive as its target.
        FTargetProject.clear();
        FKeepTarget = false;
        ArchiveProtocolHead(Protocol, FTarget->DatabaseName());
        TLTO_TabSet Tables;
        for (const quint8 Type : {1, 2, 3, 4, 5, 6, 7, 8, 16, 18, 19, 31}) Tables.Include(Type);
        ArchiveRunObjects(DBKnoten, *SourceDatabase, *FDBData_Object, Tables, CaptionText, Protocol,
                          [this](TQClass_QuarvoObject& ASource, const QString& AVisName) {
                              UpdateOrAddArchiveObject(ASource, AVisName);
                          });
    });
}

// Each failed check ends the work on this object alone, as the callback returns normally. The ways
// out close with a protocol section, except for a type without a core structure and an addition
// the user cancelled.
void TMeth_KQ_ImportToArchive::UpdateOrAddArchiveObject(TQClass_QuarvoObject& ASource, const QString& AVisName) {
    TPTO_Protokoll& Protocol = *FProtocol;
    const QString Type = ASource.ObjectDescriptor();
    const TQClass_ObjectTypeDefinitions* Definitions = ASource.ObjectTypeDefinitions();
    // The archive is searched in the table of the type's core structure: a descriptor XYZ gives
    // the key table LOC_XYZ. Without definitions or a descriptor there is no table to search, and
    // the object is passed over without a protocol line.
    const QString MainTable = Definitions ? Definitions->FindObjectTypeCoreStructureDescriptor(Type, 1) : QString();
    if (MainTable.isEmpty()) return;
    const QString KeyTable = QStringLiteral("LOC_") + MainTable;
    const QString GUID = ASource.GENDATA_GetFieldContent(GUIDField).trimmed();
    Protocol.Add(GUIDField + QStringLiteral(": ") + GUID + QStringLiteral("  (") + ASource.GENDATA_GetLongName() +
                 QLatin1Char(')'));
    if (!TakenType(Type)) {
        ArchiveAddSection(Protocol, Format(GetText(9311), {ASource.ObjectTypeNameUILocalized()}));
        return;
    }
    const TQClass_ObjectTypeDefinitions* TargetTypes = FTarget->ObjectTypeDefinitions();
    if (!TargetTypes || !TargetTypes->FindObjectType(Type, false)) {
        ArchiveAddSection(Protocol, Format(GetText(8468), {ASource.ObjectTypeNameUILocalized()}));
        return;
    }
    if (GUID.isEmpty()) {
        ArchiveAddSection(Protocol, Format(GetText(9226), {GUIDField}));
        return;
    }
    // The result stays in FQuery. The count decides the way, and Twin below points into that same
    // result, so no other lookup may come in between.
    const int Matches = ArchiveLookup(*FQuery, *FTarget, KeyTable, GUIDField, QVariant(GUID));
    if (Matches == 0) {
        if (AddObjectToArchive(ASource, AVisName, GUID)) ArchiveAddSection(Protocol, Format(GetText(9240), {GUID}));
        return;
    }
    if (Matches > 1) {
        Protocol.Add(Format(GetText(9227), {QString::number(Matches), GUID}));
        ArchiveAddSection(Protocol, GetText(9228));
        return;
    }
    const TQClass_QQResultObject* Twin = FQuery->QueryResult()->Objects()->ResultObject(0);
    const QString TwinProject = Twin->PRJID();
    // From here on the changes go to this object in memory. The archive sees them only at
    // OBJECT_SaveData, so leaving earlier needs no undoing.
    auto Archived = TQClass_QuarvoObject::Database_Create(FTarget);
    FDBData_Object->OBJECT_LoadData(*FTarget, *Archived, TwinProject, Twin->LocationID());
    if (CBx_Coordinates->isChecked()) {
        for (const char* Field : {"XCOORD", "YCOORD"})
            Archived->GENDATA_SetFieldContent(QLatin1String(Field),
                                              ASource.GENDATA_GetFieldContent(QLatin1String(Field)), true);
    }
    // This block has to follow the one for the coordinates, because it puts back whatever X and Y
    // the loaded object holds at this point. With X 100 in the archive and 200 in the source,
    // general data alone ends at 100; with both boxes ticked, 200 was set first and is kept.
    if (CBx_GenData->isChecked()) {
        // the coordinates change only through their own box
        const QString X = Archived->GENDATA_GetFieldContent(QStringLiteral("XCOORD"));
        const QString Y = Archived->GENDATA_GetFieldContent(QStringLiteral("YCOORD"));
        Archived->TABLES_AssignGENDATA(ASource);
        Archived->GENDATA_SetFieldContent(QStringLiteral("XCOORD"), X, true);
        Archived->GENDATA_SetFieldContent(QStringLiteral("YCOORD"), Y, true);
    }
    if (SameText(Type, QLatin1String("ABDBSEP3"))) {
        const auto Copy = [&](const char* ATable) {
            Archived->TABLES_AssignDataByFieldName(ASource, QLatin1String(ATable), QLatin1String(ATable), nullptr);
        };
        if (CBx_Layers->isChecked())
            for (const char* Table : {"S3SCHTIT", "S3SCHDAT"}) Copy(Table);
        if (CBx_Casing->isChecked()) {
            // The check comes before the first casing table is copied. When it fails, ticked
            // coordinates, general data and layers are lost for this object too, since the save is
            // not reached.
            if (!Archived->WELL_CheckFilters(ASource)) {
                // the archived object is discarded unsaved
                ArchiveAddSection(Protocol, GetText(9312) + QLatin1Char(' ') + GetText(9313));
                return;
            }
            for (const char* Table : {"S3ASBFI", "S3ASBRO", "S3ASBBL", "S3ASBSE", "S3ASBSTM", "S3ASBVF"}) Copy(Table);
            // Follows the copy because the casing rows now come from the source; it is given the
            // project and object id of the archived object.
            Archived->INVID_ChangeASBINVID(Archived->ProjectID(), int(Archived->ObjectID()));
        }
    }
    // The copy adds every document of a set the twin lacks whole; without copying new documents only a twin with
    // documents of its own can take updates.
    const bool Documents =
        (CBADC_SYN->isChecked() || CBADC_COP->isChecked()) &&
        SourceDatabase->INFO_LocationHasADC(ASource.ProjectID(), int(ASource.ObjectID())) &&
        (CBADC_COP->isChecked() || FTarget->INFO_LocationHasADC(TwinProject, int(Archived->ObjectID())));
    // Stands ahead of the transaction: preparing may make tables, and some servers commit at once
    // when a table is made, which would break up the unit.
    if (Documents) FTarget->DOCUMENTS_PrepareAdd(QString());
    // The twin's save with its measurement values and documents as one unit of the archive: a failure or an end on
    // the way leaves the archived object as it was, not new general data beside old measurement values or
    // documents.
    FTarget->Connection().QDO_OneTransaction([&] {
        FDBData_Object->OBJECT_SaveData(*FTarget, *Archived, {});
        if (CBx_MESImport->isChecked()) ImportMeasurementsToArchive(ASource, *Archived);
        if (Documents)
            SourceDatabase->DOCUMENTS_CopyADCs(*FTarget, ASource.ProjectID(), TwinProject, int(ASource.ObjectID()),
                                               int(Archived->ObjectID()), GetDocumentCopyOptions());
    });
    ArchiveAddSection(Protocol, GetText(9222));
}

// False comes only from a cancelled dialog, before anything in the archive has been changed. A
// failure leaves as an exception instead.
bool TMeth_KQ_ImportToArchive::AddObjectToArchive(TQClass_QuarvoObject& ASource, const QString& AVisName,
                                                  const QString& AGUID) {
    // Without a kept project the dialog comes up for each object to be added. Once the user keeps
    // one, later additions of the run go there without a question.
    if (FTargetProject.isEmpty() || !FKeepTarget) {
        QString Project;
        bool Keep = false;
        if (!ExecuteSelectProjectDialog(Format(GetText(9241), {AVisName, AGUID}), *FTarget, Project, Keep))
            return false;
        FTargetProject = Project;
        FKeepTarget = Keep;
    }
    const QString Type = ASource.ObjectDescriptor();
    auto Added = TQClass_QuarvoObject::Database_Create(FTarget);
    // PROJECT_Close has to follow on success and on failure alike, so the rest stands in a try
    // block whose handler closes the project and passes the same exception on.
    FTarget->PROJECT_Add(FTargetProject);
    try {
        FTarget->OBJECT_PrepareLinkedObjectTypes(Type, SourceDatabase->ObjectTypeDefinitions(), FTargetProject, {},
                                                 nullptr, nullptr);
        ASource.IMPORT_AssignObjectTypeVersions(*Added, FTarget->ObjectTypeDefinitions(), false);
        Added->LocRegOptions = ASource.LocRegOptions;
        Added->QOMClassName = ASource.GENDATA_GetLongName();
        const bool Documents = CBADC_SYN->isChecked() || CBADC_COP->isChecked();
        // Both document boxes ticked give 56 + 4 + 1 = 61, copying alone 40 + 4 + 1 = 45, and
        // neither 8 + 1 = 9. The same number goes to OBJECT_Add and to the document copy.
        const int Options = GetDocumentCopyOptions() + (Documents ? 4 : 0) + 1;
        TQDOBASDatabase& Connection = FTarget->Connection();
        // the object and its documents in one transaction of the archive: a failure leaves nothing of it
        Connection.QDO_FreeIDWrite(Connection.QDO_GetPrefixTabName(QStringLiteral("LOC_LOCREG")), [&] {
            // Comes before the document copy, which reads the project and object id from Added.
            FDBData_Object->OBJECT_Add(nullptr, *FTarget, *Added, FTargetProject,
                                       TAddObjectOptions::FromUInt64(quint64(Options)),
                                       TFormulaCalculationOptions::FromUInt64(16), TStringList());
            // a new object has no documents to update: they come only when new ones are copied
            if (CBADC_COP->isChecked() && FTarget->DOCUMENTS_CanUse() &&
                SourceDatabase->INFO_LocationHasADC(ASource.ProjectID(), int(ASource.ObjectID())))
                SourceDatabase->DOCUMENTS_CopyADCs(*FTarget, ASource.ProjectID(), Added->ProjectID(),
                                                   int(ASource.ObjectID()), int(Added->ObjectID()), Options);
        });
        // Runs after the write block has returned, so the object is already stored and the import
        // is not part of that transaction.
        if (CBx_MESImport->isChecked()) ImportMeasurementsToArchive(ASource, *Added);
    } catch (...) {
        FTarget->PROJECT_Close(FTargetProject);
        throw;
    }
    FTarget->PROJECT_Close(FTargetProject);
    return true;
}

// For a twin this runs inside the transaction of the update, for a new object after its write. In
// both cases the archived object has been written before.
void TMeth_KQ_ImportToArchive::ImportMeasurementsToArchive(TQClass_QuarvoObject& ASource,
                                                           TQClass_QuarvoObject& AArchived) {
    auto Job = CreateRoot<TQClass_QMesImport>();
    Job->SetImportMode(TQMesImportMode::QMesImportMesData_MesData);
    TQClass_QMesImportOptionsRecords& Records = *Job->Options()->Records();
    // Adding and updating are switched on for all three choices; even Ignore leaves updating on
    // and lets the update type decide what happens to a record that is found. New records are
    // therefore added whichever radio button is set.
    Records.SetAddRecords(true);
    Records.SetUpdateRecords(true);
    Records.SetSearchBy(TQMesImportRecordSearchBy::qmirsb_SmpDate);
    if (RBMes_Extend->isChecked())
        Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Extend);
    else if (RBMes_Replace->isChecked())
        Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Replace);
    else
        Records.SetUpdateType(TQMesImportRecordUpdateType::qmirup_Ignore);
    Job->AddDataToArchive(*SourceDatabase, *FTarget, ASource, AArchived);
}

// The registered name is a plain string that the compiler does not tie to the class, so renaming
// the class leaves it unchanged.
void RegisterKQImportToArchiveClass() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_KQ_ImportToArchive"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_KQ_ImportToArchive(AOwner);
    });
}

} // namespace quarvo
