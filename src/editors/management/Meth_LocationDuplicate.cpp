/*
 * Copies one object inside its project, with the user choosing which data go along. PrepareNode
 * reads what the object contains and builds one checkable row per kind of data; the check states
 * are the only record of the choice. ExecuteModalOK turns them into three things: table types to
 * skip while loading, layer versions to remove from the loaded copy, and options for writing
 * documents and measurements. It then refreshes the parent query, which invalidates the source
 * node, and looks the copy up by its new ids.
 */
#include "editors/management/Meth_LocationDuplicate.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Messages.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Code 41 of the command message: the object data editor opens on the selected object in general-data editing.
constexpr WPARAM MQ3_StartObjectEditor2 = 41;
// Copy options 4 (documents) and 64 (measurement data); formula options 528 (with 512, the preparation of the
// tables for a duplicate).
constexpr quint64 CopyDocuments = 4;
constexpr quint64 CopyMeasurements = 64;
constexpr quint64 DuplicateFormulaOptions = 528;
// The first layer version, which every layer description has.
const QString FirstLayerVersion = QStringLiteral("ERST");
constexpr int VersionCodeRole = Qt::UserRole + 1;

TLTO_TabSet TabSet(std::initializer_list<int> ATypes) {
    TLTO_TabSet Set;
    for (int Type : ATypes) Set.Include(quint8(Type));
    return Set;
}

} // namespace

TLTO_TabSet DuplicateLayerTypes() {
    return TabSet({2, 19});
}
// Each skip set contains the whole set that offers its option and adds more types: type 18 is
// dropped with the layers but does not cause the option to be offered. The three skip sets share
// no type, so switching one option off leaves the tables of the other two alone.
TLTO_TabSet DuplicateLayerSkipTypes() {
    return TabSet({2, 18, 19});
}
TLTO_TabSet DuplicateWellTypes() {
    return TabSet({3, 4, 5, 6, 26});
}
TLTO_TabSet DuplicateWellSkipTypes() {
    return TabSet({3, 4, 5, 6, 7, 8, 15, 26, 27, 28, 29, 30, 31, 32});
}
TLTO_TabSet DuplicateSoundingTypes() {
    return TabSet({10});
}
TLTO_TabSet DuplicateSoundingSkipTypes() {
    return TabSet({10, 11});
}

TMethLocationDuplicate::TMethLocationDuplicate(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FDBData_Object(CreateRoot<TQClass_DBData_Object>()) {
    setObjectName(QStringLiteral("MethLocationDuplicate"));
    setWindowTitle(GetText(2447));
    TracingCaption->setText(GetText(2447));
    SetMethodPicture(31);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(2981));
    OptionsList = new QTreeView(this);
    OptionsList->setObjectName(QStringLiteral("OptionsList"));
    FOptions = new QStandardItemModel(OptionsList);
    FOptions->setHorizontalHeaderLabels({GetText(6611)});
    OptionsList->setModel(FOptions);
    OptionsList->header()->setSectionResizeMode(QHeaderView::Stretch);
    OptionsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Body->addWidget(OptionsList, 1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652,
                  false);
    if (QuarvoDictionaryRegistration) {
        try {
            FSEP3INTGRPDictionary = QuarvoDictionaryRegistration->LoadStreamDictionary(QStringLiteral("S3INTGRP"));
        } catch (const std::exception&) {
            FSEP3INTGRPDictionary = nullptr;
        }
    }
}

// Defined here because the header only forward-declares TQClass_DBData_Object, and unique_ptr
// needs the complete type to delete it.
TMethLocationDuplicate::~TMethLocationDuplicate() = default;

bool TMethLocationDuplicate::IsSEP3() const {
    return QOMDB_Object && SameText(QOMDB_Object->ObjectTypeDecriptor(), QStringLiteral("ABDBSEP3"));
}

// Removing the rows deletes the old items, so the five node pointers are invalid until all are
// assigned again below. The model owns the new items.
void TMethLocationDuplicate::BuildOptionNodes(bool AMES, bool AADC, bool ALayers, bool AWell, bool ASND) {
    FOptions->removeRows(0, FOptions->rowCount());
    const auto Node = [this](quint16 AText, quint16 ANone, bool AEnabled, int AImage) {
        auto* Item = new QStandardItem(GetText(AEnabled ? AText : ANone));
        Item->setCheckable(true);
        Item->setEnabled(AEnabled);
        // A disabled row is unchecked too, so the later code treats absent data as an option
        // switched off.
        Item->setCheckState(AEnabled ? Qt::Checked : Qt::Unchecked);
        if (PropertyImages && AImage < PropertyImages->size()) Item->setIcon(PropertyImages->at(AImage));
        FOptions->appendRow(Item);
        return Item;
    };
    FOptionNodeMES = Node(7374, 2978, AMES, 229);
    FOptionNodeADC = Node(2968, 2980, AADC, 231);
    FOptionNodeLayers = Node(1158, 10508, ALayers, 232);
    FOptionNodeWell = Node(10507, 10509, AWell, 232);
    FOptionNodeSND = Node(10506, 10510, ASND, 232);
}

void TMethLocationDuplicate::AddLayerVersions() {
    TStringList Versions;
    FDBData_Object->OBJECT_ReadSEP3LayerVersions(*Database, QOMDB_Object->PRJ_ID(), QOMDB_Object->LOC_ID(), Versions,
                                                 QString());
    FOptionNodeLayers->setAutoTristate(true);
    for (int i = 0; i < Versions.Count(); ++i) {
        const QString Code = Versions.Strings(i);
        QString Text = FSEP3INTGRPDictionary ? FSEP3INTGRPDictionary->SEARCH_DefaultLong(Code, false) : QString();
        if (Text.isEmpty()) Text = Code;
        auto* Item = new QStandardItem(Text);
        Item->setData(Code, VersionCodeRole);
        Item->setCheckable(true);
        Item->setCheckState(Qt::Checked);
        // The first version cannot be deselected, and the layer node is locked with it because
        // unchecking that would drop all layers. The other version rows stay selectable.
        if (Code == FirstLayerVersion) {
            Item->setEnabled(false);
            FOptionNodeLayers->setEnabled(false);
        }
        FOptionNodeLayers->appendRow(Item);
    }
    if (Versions.Count() > 0) {
        FOptionNodeLayers->setCheckState(Qt::Checked);
        OptionsList->expand(FOptionNodeLayers->index());
    }
}

bool TMethLocationDuplicate::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Object*>(QOMClass());
    if (!Node || !Node->GetDatabase()) return false;
    QOMDB_Object = Node;
    Database = Node->GetDatabase();
    const QString ProjectID = Node->PRJ_ID();
    const int ObjectID = Node->LOC_ID();
    // Both flags are reset on an error, since the first may already be true when the second lookup
    // throws.
    try {
        HasINV = Database->INFO_LocationHasINV(ProjectID, ObjectID);
        HasADC = Database->INFO_LocationHasADC(ProjectID, ObjectID);
    } catch (const std::exception&) {
        HasINV = false;
        HasADC = false;
    }
    const QString Type = Node->ObjectTypeDecriptor();
    const bool SEP3 = IsSEP3();
    // For an ABDBSEP3 object the layer option is offered without asking the database. Its version
    // rows are added afterwards, as AddLayerVersions appends to the layer node created here.
    BuildOptionNodes(HasINV, HasADC,
                     SEP3 || Database->INFO_LocationHasDataByTabTypes(ProjectID, Type, ObjectID, DuplicateLayerTypes()),
                     Database->INFO_LocationHasDataByTabTypes(ProjectID, Type, ObjectID, DuplicateWellTypes()),
                     Database->INFO_LocationHasDataByTabTypes(ProjectID, Type, ObjectID, DuplicateSoundingTypes()));
    if (SEP3) AddLayerVersions();
    return true;
}

void TMethLocationDuplicate::SetHelpCtrlClassMode() {
    BuildOptionNodes(false, true, true, false, true);
}

// A partly checked layer node is not Unchecked, so its tables are loaded and single versions are
// removed later. With layers and SND off and the well on, the result is types 2, 10, 11, 18 and
// 19. Documents and measurements are not handled here but through the options given to OBJECT_Add.
TLTO_TabSet TMethLocationDuplicate::SkipTabs() const {
    TLTO_TabSet Skip;
    if (FOptionNodeLayers && FOptionNodeLayers->checkState() == Qt::Unchecked) Skip = Skip + DuplicateLayerSkipTypes();
    if (FOptionNodeSND && FOptionNodeSND->checkState() == Qt::Unchecked) Skip = Skip + DuplicateSoundingSkipTypes();
    if (FOptionNodeWell && FOptionNodeWell->checkState() == Qt::Unchecked) Skip = Skip + DuplicateWellSkipTypes();
    return Skip;
}

void TMethLocationDuplicate::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    if (!QOMDB_Object || !Database) return;
    // Copies of the ids are taken now, because the node is gone after the refresh.
    const QString ProjectID = QOMDB_Object->PRJ_ID();
    const int ObjectID = QOMDB_Object->LOC_ID();
    if (!Database->PROJECT_CanAddObjects(ProjectID)) {
        MsgDlgRes(2621, 2447, TMsgDlgType::mtInformation);
        return;
    }
    const TLTO_TabSet Skip = SkipTabs();
    TreeFocus = false;
    auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(QOMDB_Object->ParentQuarvo);
    if (!Query) return;
    Query->TreeViewUI_SelectNode();
    // Selecting the query can fail. With a connected tree that ends the command before anything is
    // written; without a tree connection the copy goes ahead.
    if (!Query->TreeViewUI_NodeIsSelected() && Query->TreeViewUI_HasConnection()) return;
    // The versions to leave out: the unchecked children of a checked or partly checked layer node. Each row keeps
    // its code, so an unchecked version is left out also without the version dictionary.
    TStringList RemovedVersions;
    if (IsSEP3() && FOptionNodeLayers->checkState() != Qt::Unchecked)
        for (int i = 0; i < FOptionNodeLayers->rowCount(); ++i)
            if (const QStandardItem* Child = FOptionNodeLayers->child(i); Child->checkState() == Qt::Unchecked)
                RemovedVersions.Add(Child->data(VersionCodeRole).toString());
    TAddObjectOptions Options;
    if (FOptionNodeADC->checkState() == Qt::Checked) Options = Options + TAddObjectOptions::FromUInt64(CopyDocuments);
    if (FOptionNodeMES->checkState() == Qt::Checked)
        Options = Options + TAddObjectOptions::FromUInt64(CopyMeasurements);
    QString CopyProjectID;
    int CopyObjectID = 0;
    TQOMDB_Object* Found = nullptr;
    RunWithProgress(2447, 2, {}, [&] {
        const std::unique_ptr<TQClass_QuarvoObject> Copy = TQClass_QuarvoObject::Database_Create(Database);
        // Tables in Skip are left out of the load. The rename and the version removal change only
        // this object in memory, so they must come before OBJECT_Add writes it: "B 01" becomes
        // text 2362, a space and "B 01".
        FDBData_Object->OBJECT_LoadData(*Database, *Copy, ProjectID, ObjectID, {}, Skip);
        Copy->GENDATA_SetLongName(GetText(2362) + QLatin1Char(' ') + Copy->GENDATA_GetLongName());
        if (RemovedVersions.Count() > 0) Copy->LAYERS_RemoveVersions(RemovedVersions);
        CopyProjectID =
            FDBData_Object->OBJECT_Add(Database, *Database, *Copy, ProjectID, Options,
                                       TFormulaCalculationOptions::FromUInt64(DuplicateFormulaOptions), TStringList());
        CopyObjectID = int(Copy->ObjectID());
        // The query is marked as not run, so that the refresh reads its objects again and can
        // include the copy.
        if (TQClass_QQQuery* ObjectQuery = Query->GetObjectQuery()) ObjectQuery->Executed = false;
        // The refresh frees the object nodes, the source's among them.
        QOMDB_Object = nullptr;
        Query->Refresh(true, false);
        Found = Query->GetLocationNode(CopyProjectID, CopyObjectID);
    });
    // The copy may lie outside what the query selects. It stays in the database, but there is no
    // node to select and no editor is opened.
    if (!Found) return;
    Found->TreeViewUI_SelectNode();
    // PostMessage only queues the request and does not wait for the editor; the copy is selected
    // first because the command works on the selected object.
    if (ApplicationMainForm) PostMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_StartObjectEditor2, 0);
}

} // namespace quarvo
