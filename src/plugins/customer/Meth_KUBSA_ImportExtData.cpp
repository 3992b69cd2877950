/*
 * Updates objects that an archive database already holds with data from a working database;
 * objects without a match are reported, not added. The mode, taken from the configuration when the
 * form is built, decides the key field, the key table, how the key is compared and which data is
 * copied. For each object of the node the single archived match is loaded, changed in memory by
 * the method for the mode, and saved with measurements and documents in one transaction. FAsk and
 * FExchange are set at the start of a run and steer questions and replacement.
 */
#include "plugins/customer/Meth_KUBSA_ImportExtData.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "objects/measurements/TQClass_DBData_Measurements.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Exceptions.h"
#include "platform/SysUtils.h"
#include "plugins/customer/ArchiveRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableData.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr quint16 CaptionText = 9114;
constexpr int MethodImage = 95;
// positions of the version name and number in the layer-description tables
constexpr int TitleVersionNameField = 11;
// The name stands at 11 in S3SCHTIT and at 18 in S3SCHDAT, the number at 2 in both. A change in
// the field order of either table has to be followed here.
constexpr int LayerVersionNameField = 18;
constexpr int VersionNumberField = 2;

QLabel* NewLabel(QWidget* AParent, const char* AName) {
    auto* Label = new QLabel(AParent);
    Label->setObjectName(QLatin1String(AName));
    Label->setWordWrap(true);
    return Label;
}

template <class T> T* NewControl(QWidget* AParent, const char* AName) {
    auto* Control = new T(AParent);
    Control->setObjectName(QLatin1String(AName));
    return Control;
}

void CopyTables(TQClass_QuarvoObject& AArchived, const TQClass_QuarvoObject& ASource,
                std::initializer_list<const char*> ATables) {
    for (const char* Table : ATables)
        AArchived.TABLES_AssignDataByFieldName(ASource, QLatin1String(Table), QLatin1String(Table), nullptr);
}

// A record appended to the table with a free record id of its own and the source record's values (past the object
// and record id), the version name and number at their positions; counted as changed.
void AppendVersionRecord(TQClass_Table& ATable, const TQClass_Record& ASource, int ANameField, const QString& AName,
                         int ANumber) {
    TQClass_TableData& Data = *ATable.TableData();
    TQClass_Record* Record = Data.AppendRecord(Data.RecordIDs_GetFreeRecordID(), true);
    Record->AddValue(ANameField, AName);
    Record->AddValue(VersionNumberField, QString::number(ANumber));
    TRecordValueEnumerator Values(&ASource);
    while (Values.MoveNext()) {
        const TRecordValueItem Value = Values.Current();
        // Positions 0 and 1 belong to the new record, and the version name and number are already
        // set, so the source must not overwrite them. For a title record, with the name at 11,
        // source values at 0, 1, 2, 3 and 11 lead to a copy of the one at 3 alone.
        if (Value.FieldIndex < 2 || Value.FieldIndex == ANameField || Value.FieldIndex == VersionNumberField) continue;
        Record->AddValue(Value.FieldIndex, Value.Value, Value.ValueExt);
    }
    Data.WasUpdateC = true;
}

// The records of the object's table (made when missing); 0 for a table its type does not have.
int RecordsOf(TQClass_QuarvoObject& AObject, const char* ATable) {
    const TQClass_Table* Table = AObject.TABLES_TableNeeded(QLatin1String(ATable));
    return Table ? Table->RecordCount() : 0;
}

} // namespace

// Later tests overrule earlier ones: with NetworkMIRT and NetworkWESKB both on the result is
// midWESK. No switch set, or no switches object, gives midKUBSA.
TModeImport ImportModeOfSwitches(const TQClass_QuarvoConfigSpecialFunctions* ASwitches) {
    TModeImport Mode = TModeImport::midKUBSA;
    if (!ASwitches) return Mode;
    if (ASwitches->NetworkDOLK) Mode = TModeImport::midKUBSA;
    if (ASwitches->NetworkMIRT) Mode = TModeImport::midMIRT;
    if (ASwitches->NetworkWESKB) Mode = TModeImport::midWESK;
    return Mode;
}

// Field and table belong together. A new mode needs a case here, in ImportModeKeyTable and in the
// switch of UpdateArchiveObjectByMode, and a text key also a change in ImportModeKeyIsText.
QString ImportModeKeyField(TModeImport AMode) {
    switch (AMode) {
    case TModeImport::midKUBSA:
        return QStringLiteral("T_ID");
    case TModeImport::midMIRT:
        return QStringLiteral("SHORTNAME");
    case TModeImport::midWESK:
        return QStringLiteral("GA_IDENT");
    }
    return {};
}

QString ImportModeKeyTable(TModeImport AMode) {
    switch (AMode) {
    case TModeImport::midKUBSA:
        return QStringLiteral("LOC_KEVTITBA");
    case TModeImport::midMIRT:
        return QStringLiteral("LOC_S3STAMM");
    case TModeImport::midWESK:
        return QStringLiteral("LOC_PUS2STAM");
    }
    return {};
}

// Decides whether the key is searched as it stands or first turned into a number; midMIRT is the
// one mode with a text key.
bool ImportModeKeyIsText(TModeImport AMode) {
    return AMode == TModeImport::midMIRT;
}

// Adds a version beside the existing ones instead of replacing them: the first title record of the
// source and its layer records go in under one shared name and number. The change is in memory
// until the caller saves AArchived.
void AppendLayerDescriptionVersion(const TQClass_QuarvoObject& ASource, TQClass_QuarvoObject& AArchived) {
    const TQClass_Table* SourceTitles = ASource.TABLES_FindTable(QStringLiteral("S3SCHTIT"));
    // the first title record of the source is needed: without one the list's index error, as any list raises it
    if (!SourceTitles || SourceTitles->RecordCount() == 0) throw ListIndexError(0);
    TQClass_Table* Titles = AArchived.TABLES_TableNeeded(QStringLiteral("S3SCHTIT"));
    TQClass_Table* Layers = AArchived.TABLES_TableNeeded(QStringLiteral("S3SCHDAT"));
    // an archived type without the layer-description tables takes nothing, as a copy by field name would
    if (!Titles || !Layers) return;
    // Counted before the new title is appended, since name and number derive from the titles
    // already there. None gives ERST with number 0, one gives SV02 with number 1, and nine give
    // SV010 with number 9, as the 0 after SV is fixed text.
    const int Existing = Titles->RecordCount();
    const QString Name = Existing == 0 ? QStringLiteral("ERST") : QStringLiteral("SV0") + QString::number(Existing + 1);
    const int Number = Existing;
    AppendVersionRecord(*Titles, *SourceTitles->GetRecord(0), TitleVersionNameField, Name, Number);
    // A source without the layer table still adds its title, as a version with no layers.
    if (const TQClass_Table* SourceLayers = ASource.TABLES_FindTable(QStringLiteral("S3SCHDAT"))) {
        for (int i = 0; i < SourceLayers->RecordCount(); ++i) {
            // every appended record has a record id of its own
            AppendVersionRecord(*Layers, *SourceLayers->GetRecord(i), LayerVersionNameField, Name, Number);
        }
    }
    Layers->TableData()->WasUpdateC = true;
}

TMeth_KUBSA_ImportExtData::TMeth_KUBSA_ImportExtData(QWidget* AOwner)
    : TArchiveMethodForm(AOwner, QStringLiteral("Meth_KUBSA_ImportExtData"), QSize(501, 424)) {
    setWindowTitle(GetText(CaptionText));
    // Has to be set before CreateHintsAndTags, which chooses presets and visible controls by it.
    // Without a configuration the mode is midKUBSA.
    FMode = ImportModeOfSwitches(QuarvoConfig ? QuarvoConfig->GetConfigSpecialFunctions() : nullptr);

    GBx_Options = NewControl<QGroupBox>(this, "GBx_Options");
    auto* Options = new QVBoxLayout(GBx_Options);
    Options->setSpacing(2);
    Lab_SVExists = NewLabel(GBx_Options, "Lab_SVExists");
    RdB_ActionAsk = NewControl<QRadioButton>(GBx_Options, "RdB_ActionAsk");
    RdB_ActionAutomatic = NewControl<QRadioButton>(GBx_Options, "RdB_ActionAutomatic");
    // The two pairs of radio buttons must not exclude each other. This pair gets a group of its
    // own; the other has Pan_ActionAutomatic as parent, where Qt makes sibling radio buttons
    // exclusive.
    auto* Action = new QButtonGroup(GBx_Options);
    Action->addButton(RdB_ActionAsk);
    Action->addButton(RdB_ActionAutomatic);
    Pan_ActionAutomatic = NewControl<QWidget>(GBx_Options, "Pan_ActionAutomatic");
    auto* Panel = new QVBoxLayout(Pan_ActionAutomatic);
    Panel->setContentsMargins(20, 0, 0, 0);
    RdB_SVChange = NewControl<QRadioButton>(Pan_ActionAutomatic, "RdB_SVChange");
    RdB_SVAppend = NewControl<QRadioButton>(Pan_ActionAutomatic, "RdB_SVAppend");
    Panel->addWidget(RdB_SVChange);
    Panel->addWidget(RdB_SVAppend);
    CBxMES = NewControl<QCheckBox>(GBx_Options, "CBxMES");
    CBxADC = NewControl<QCheckBox>(GBx_Options, "CBxADC");
    for (QWidget* Control : std::initializer_list<QWidget*>{Lab_SVExists, RdB_ActionAsk, RdB_ActionAutomatic,
                                                            Pan_ActionAutomatic, CBxMES, CBxADC})
        Options->addWidget(Control);
    AddToBody(GBx_Options);

    CreateHintsAndTags();
    InitMethodForm();
}

// Besides the texts this sets the starting ticks, so another call would throw away what the user
// has chosen. It relies on FMode and on the controls being there already.
void TMeth_KUBSA_ImportExtData::CreateHintsAndTags() {
    SetFrameTexts(GetText(9115), 1659);
    GBx_Options->setTitle(GetText(1545));
    Lab_SVExists->setText(GetText(9229));
    RdB_ActionAsk->setText(GetText(9230));
    RdB_ActionAutomatic->setText(GetText(9231));
    RdB_SVChange->setText(GetText(9232));
    RdB_SVAppend->setText(GetText(9233));
    CBxMES->setText(GetText(7374));
    CBxADC->setText(GetText(2968));
    RdB_ActionAutomatic->setChecked(true);
    CBxMES->setChecked(false);
    CBxADC->setChecked(false);
    CBxADC->setEnabled(false);
    // For midKUBSA replacing is preset and the append choice hidden, as UpdateKUBSA has no way to
    // append. The other modes start with appending.
    const bool KUBSA = FMode == TModeImport::midKUBSA;
    (KUBSA ? RdB_SVChange : RdB_SVAppend)->setChecked(true);
    RdB_SVAppend->setVisible(!KUBSA);
    // In midMIRT the box is hidden, disabled and left unticked, so UpdateArchiveObjectByMode
    // copies no documents in that mode.
    CBxADC->setVisible(FMode != TModeImport::midMIRT);
    CBxADC->setEnabled(FMode != TModeImport::midMIRT);
}

void TMeth_KUBSA_ImportExtData::InitMethodForm() {
    InitFrame(MethodImage);
    m_DestDB = nullptr;
}

bool TMeth_KUBSA_ImportExtData::PrepareNode() {
    return AcceptArchiveNode(m_SrcDatabase);
}

void TMeth_KUBSA_ImportExtData::DBListViewClick() {
    // The node is kept rather than its database alone, because ObjectNameChanged is called on it
    // after each update.
    m_DestDB = ChosenTarget();
}

void TMeth_KUBSA_ImportExtData::ButtonOKClick() {
    RunIntoTarget(m_DestDB, m_SrcDatabase, CaptionText, [this](TPTO_Protokoll& Protocol) {
        // Read once, so all objects of the run follow the same choice. UpdateMIRT uses both
        // values, UpdateKUBSA just FAsk. The boxes for measurements and documents are read again
        // for each object.
        FAsk = RdB_ActionAsk->isChecked();
        FExchange = RdB_SVChange->isChecked();
        ArchiveProtocolHead(Protocol, FTarget->DatabaseName());
        TLTO_TabSet Tables;
        for (const quint8 Type : {1, 2, 16, 18, 19}) Tables.Include(Type);
        if (FMode == TModeImport::midWESK)
            for (const quint8 Type : {6, 8}) Tables.Include(Type);
        const QString KeyField = ImportModeKeyField(FMode);
        ArchiveRunObjects(
            DBKnoten, *m_SrcDatabase, *FDBData_Object, Tables, CaptionText, Protocol,
            [&](TQClass_QuarvoObject& ASource, const QString&) { UpdateArchiveObjectByMode(ASource, KeyField); });
    });
}

void TMeth_KUBSA_ImportExtData::UpdateArchiveObjectByMode(TQClass_QuarvoObject& ASource, const QString& AKeyField) {
    TPTO_Protokoll& Protocol = *FProtocol;
    const QString Key = ASource.GENDATA_GetFieldContent(AKeyField).trimmed();
    Protocol.Add(AKeyField + QStringLiteral(": ") + Key + QStringLiteral("  (") + ASource.GENDATA_GetLongName() +
                 QLatin1Char(')'));
    if (Key.isEmpty()) {
        ArchiveAddSection(Protocol, Format(GetText(9226), {AKeyField}));
        return;
    }
    // a numeric key that is no number finds nothing
    bool IsNumber = false;
    const double Number = Key.toDouble(&IsNumber);
    const QVariant Value = ImportModeKeyIsText(FMode) ? QVariant(Key) : IsNumber ? QVariant(Number) : QVariant();
    const int Matches = ArchiveLookup(*FQuery, *FTarget, ImportModeKeyTable(FMode), AKeyField, Value);
    if (Matches == 0) {
        ArchiveAddSection(Protocol, Format(GetText(9225), {Key}));
        return;
    }
    if (Matches > 1) {
        Protocol.Add(Format(GetText(9227), {QString::number(Matches), Key}));
        ArchiveAddSection(Protocol, GetText(9228));
        return;
    }
    const TQClass_QQResultObject* Twin = FQuery->QueryResult()->Objects()->ResultObject(0);
    const QString TwinProject = Twin->PRJID();
    auto Archived = TQClass_QuarvoObject::Database_Create(FTarget);
    FDBData_Object->OBJECT_LoadData(*FTarget, *Archived, TwinProject, Twin->LocationID());
    // The three methods change only the loaded object; nothing is written before the transaction
    // below. A refused filter check can therefore return without undoing anything.
    switch (FMode) {
    case TModeImport::midKUBSA:
        UpdateKUBSA(ASource, *Archived, Key);
        break;
    case TModeImport::midMIRT:
        UpdateMIRT(ASource, *Archived, Key);
        break;
    case TModeImport::midWESK:
        if (!UpdateWESK(ASource, *Archived)) {
            // the archived object is discarded unsaved
            ArchiveAddSection(Protocol, GetText(9312) + QLatin1Char(' ') + GetText(9313));
            return;
        }
        break;
    }
    const bool Measurements = CBxMES->isChecked();
    const bool Documents =
        CBxADC->isChecked() && m_SrcDatabase->INFO_LocationHasADC(ASource.ProjectID(), int(ASource.ObjectID()));
    // The tables that the copies may make come before the unit: some servers commit DDL at once.
    const auto Copier = CreateRoot<TQClass_DBData_Measurements>();
    // Names the same source object as the copy inside the transaction, which relies on what is
    // prepared here, so the two calls have to stay in step.
    if (Measurements)
        Copier->COMPLEX_PrepareCopyObjectMeasurements(*m_SrcDatabase, *FTarget, ASource.ObjectDescriptor(),
                                                      ASource.ProjectID(), int(ASource.ObjectID()), TStringList(), {});
    if (Documents) FTarget->DOCUMENTS_PrepareAdd(QString());
    // The twin's save with its measurement values and documents as one unit of the archive: a failure or an end on
    // the way leaves the archived borehole as it was, not new general data beside old measurements or documents.
    FTarget->Connection().QDO_OneTransaction([&] {
        FDBData_Object->OBJECT_SaveData(*FTarget, *Archived, {});
        if (Measurements) {
            if (QAction) QAction->SetActionTxtInc(GetText(2441));
            Copier->COMPLEX_CopyObjectMeasurements(*m_SrcDatabase, *FTarget, ASource.ObjectDescriptor(),
                                                   ASource.ProjectID(), Archived->ProjectID(),
                                                   int(ASource.ObjectID()), int(Archived->ObjectID()), TStringList(),
                                                   {});
        }
        if (Documents)
            m_SrcDatabase->DOCUMENTS_CopyADCs(*FTarget, ASource.ProjectID(), TwinProject, int(ASource.ObjectID()),
                                              int(Archived->ObjectID()), 0);
    });
    // Follows the transaction, so an exception from there keeps the node from being told of a name
    // that was not stored.
    m_DestDB->ObjectNameChanged(Archived.get());
    ArchiveAddSection(Protocol, GetText(9222));
}

void TMeth_KUBSA_ImportExtData::UpdateKUBSA(TQClass_QuarvoObject& ASource, TQClass_QuarvoObject& AArchived,
                                            const QString& AKey) {
    // General data is taken over in any case and the question below concerns the three tables
    // alone. After a No the object is still saved, with new general data and the archive's own
    // table contents.
    AArchived.TABLES_AssignGENDATA(ASource);
    bool Exchange = true;
    // The count is evaluated before FAsk, so a missing KEVSCHGE is made in the archived object
    // even when no question is due. Without records there is nothing to replace and Exchange stays
    // true; once asked, any answer but Yes leaves the tables alone.
    if (RecordsOf(AArchived, "KEVSCHGE") > 0 && FAsk)
        Exchange = MsgDlgButtonsResFmt(9223, {AArchived.GENDATA_GetLongName(), AKey}, CaptionText,
                                       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                       TMsgDlgType::mtConfirmation) == mrYes;
    if (Exchange) CopyTables(AArchived, ASource, {"KEVSCHGE", "KEVSCHS3", "KEVGRWS3"});
}

void TMeth_KUBSA_ImportExtData::UpdateMIRT(TQClass_QuarvoObject& ASource, TQClass_QuarvoObject& AArchived,
                                           const QString& AKey) {
    // Unlike in UpdateKUBSA, not exchanging means appending: a No adds a version beside the old
    // ones. When no question is asked, because FAsk is off or the archive has no layers yet, the
    // radio choice in FExchange decides.
    bool Exchange = FExchange;
    if (RecordsOf(AArchived, "S3SCHDAT") > 0 && FAsk)
        Exchange = MsgDlgButtonsResFmt(9224, {AArchived.GENDATA_GetLongName(), AKey}, CaptionText,
                                       {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                                       TMsgDlgType::mtConfirmation) == mrYes;
    if (Exchange)
        CopyTables(AArchived, ASource, {"S3SCHTIT", "S3SCHDAT"});
    else
        AppendLayerDescriptionVersion(ASource, AArchived);
}

// On false the five fields and the first two tables of AArchived are already changed, so the
// caller has to drop the object and must not save it.
bool TMeth_KUBSA_ImportExtData::UpdateWESK(TQClass_QuarvoObject& ASource, TQClass_QuarvoObject& AArchived) {
    for (const char* Field : {"XCOORD", "YCOORD", "ZCOORDB", "ZCOORDE", "LONGNAME"})
        AArchived.GENDATA_SetFieldContent(QLatin1String(Field), ASource.GENDATA_GetFieldContent(QLatin1String(Field)),
                                          true);
    CopyTables(AArchived, ASource, {"PUS2SVST", "PUS2SVDA"});
    if (!AArchived.WELL_CheckFilters(ASource)) return false;
    CopyTables(AArchived, ASource, {"PUS2FILT", "PUS2ROHR"});
    // Comes after PUS2FILT and PUS2ROHR are copied, as their rows now stem from the source, and is
    // given the ids of the archived object.
    AArchived.INVID_ChangeASBINVID(AArchived.ProjectID(), int(AArchived.ObjectID()));
    CopyTables(AArchived, ASource, {"PUS2GRDW"});
    return true;
}

void RegisterKUBSAImportExtDataClass() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_KUBSA_ImportExtData"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_KUBSA_ImportExtData(AOwner);
    });
}

} // namespace quarvo
