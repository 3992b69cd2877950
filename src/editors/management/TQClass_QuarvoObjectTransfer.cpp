#include "editors/management/TQClass_QuarvoObjectTransfer.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "database/TQDOBASDatabase.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "editors/management/ManagementForm.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Format.h"
#include "platform/LeastForm.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQOM_Elementar.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "shell/tree/TQOMDB_Project.h"
#include "ui/controls/QuarvoCxTreeList.h"

namespace quarvo {

namespace {

QString ObjectKey(const QString& AProjectID, int AObjectID) {
    return AProjectID + QStringLiteral("%1").arg(AObjectID, 4, 10, QLatin1Char('0'));
}

} // namespace

TQClass_QuarvoObjectTransfer::TQClass_QuarvoObjectTransfer()
    : FObjects(CreateRoot<TQClass_QQQuery>()), FProtocol(std::make_unique<TPTO_Protokoll>()) {
    FObjects->SetQueryExecuteType(TQQ_QueryExecuteType::qqqet_group);
    FObjects->SetQueryResultType(TQQ_QueryResultType::qqqrt_loc);
}

TQClass_QuarvoObjectTransfer::~TQClass_QuarvoObjectTransfer() = default;

quint16 TQClass_QuarvoObjectTransfer::OptionsWord() const {
    quint16 Word = OptionCopyMeasurements ? 448 : 0;
    if (OptionCopyDocuments) Word += 4;
    return Word;
}

QString TQClass_QuarvoObjectTransfer::DestinationProjectID() const {
    return DestinationProjectNode ? DestinationProjectNode->PRJ_ID() : QString();
}

QString TQClass_QuarvoObjectTransfer::GetVersionLong(const QString& ACode) const {
    QString Text;
    if (QuarvoDictionaryRegistration) {
        try {
            if (TQClass_Dictionary* Versions = QuarvoDictionaryRegistration->LoadStreamDictionary(QStringLiteral("S3INTGRP")))
                Text = Versions->SEARCH_DefaultLong(ACode, false);
        } catch (const std::exception&) {
            // without the dictionary the code stands for itself
        }
    }
    return Text.isEmpty() ? ACode : Text;
}

void TQClass_QuarvoObjectTransfer::InitializeSettingsConversionType() {
    QUARVO_LEAST_FORM("objects are copied; moving and converting them come with the transfer window");
}

void TQClass_QuarvoObjectTransfer::LanguageChanged() {
    if (FNodeMES) FNodeMES->SetTexts(0, GetText(2441));
    if (FNodeADC) FNodeADC->SetTexts(0, GetText(2857));
}

// ---- the listed objects

TQClass_QQResultObjects& TQClass_QuarvoObjectTransfer::ListedObjects() const {
    return *FObjects->QueryResult()->Objects();
}

void TQClass_QuarvoObjectTransfer::SetGUIDList() {
    FDestinationGUIDs.clear();
    if (!DestinationDatabase) return;
    QHash<QString, quint8> GUIDs;
    DestinationDatabase->OBJECT_GetHeadTabGUIDs(GUIDs);
    for (auto It = GUIDs.cbegin(); It != GUIDs.cend(); ++It) FDestinationGUIDs.insert(It.key().toUpper());
}

bool TQClass_QuarvoObjectTransfer::CanAddToDestinationProject(const TQOMDB_Object* ANode) const {
    if (!ANode || !DestinationProjectNode || !ANode->GetDatabase()) return false;
    TQClass_Database* Database = ANode->GetDatabase();
    // an object of the destination project itself is there already
    if (Database == DestinationDatabase && ANode->PRJ_ID() == DestinationProjectID()) return false;
    if (SourceDatabase && Database != SourceDatabase) return false;
    return !ListedObjects().FindLocationObject(ANode->PRJ_ID(), ANode->LOC_ID());
}

bool TQClass_QuarvoObjectTransfer::AddObject(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID,
                                            const QString& AName) {
    if (&ADatabase == DestinationDatabase && AProjectID == DestinationProjectID()) return false;
    if (ListedObjects().FindLocationObject(AProjectID, AObjectID)) return false;
    // an object of another database whose GUID the destination holds is listed as present
    if (&ADatabase != DestinationDatabase) {
        auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
        CreateRoot<TQClass_DBData_Object>()->OBJECT_LoadData(ADatabase, *Object, AProjectID, AObjectID);
        const QString GUID = Object->GENDATA_GetFieldContent(QStringLiteral("QUARVOGUID")).toUpper();
        if (!GUID.isEmpty() && FDestinationGUIDs.contains(GUID)) FPresent.insert(ObjectKey(AProjectID, AObjectID));
    }
    // the legend's pictures: measurement values and documents of the object
    const bool Values = ADatabase.INFO_LocationHasINV(AProjectID, AObjectID);
    const bool Documents = ADatabase.INFO_LocationHasADC(AProjectID, AObjectID);
    FImages.insert(ObjectKey(AProjectID, AObjectID), Values ? (Documents ? 230 : 229) : (Documents ? 231 : 232));
    ListedObjects().AddLocationObject(AProjectID, AObjectID, AName);
    SourceDatabase = &ADatabase;
    return true;
}

bool TQClass_QuarvoObjectTransfer::AddQOMClass(TQOM_Elementar* ANode) {
    if (!ANode || !ANode->GetDatabase()) return false;
    TQClass_Database& Database = *ANode->GetDatabase();
    if (SourceDatabase && &Database != SourceDatabase && ListedObjects().Count() > 0) {
        MsgDlgRes(5161, 2393, TMsgDlgType::mtInformation);
        return false;
    }
    if (auto* Object = dynamic_cast<TQOMDB_Object*>(ANode))
        return AddObject(Database, Object->PRJ_ID(), Object->LOC_ID(), Object->UserClassName());
    auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(ANode);
    if (!Query) return false;
    Query->TreeViewUI_ExpandNode(false);
    TQClass_QQQuery* Found = Query->ObjectQueryNeeded();
    if (!Found || !Found->IsExecuted()) return false;
    bool Added = false;
    const TQClass_QQResultObjects& Result = *Found->QueryResult()->Objects();
    for (int i = 0; i < Result.Count(); ++i) {
        const TQClass_QQResultObject& Item = *Result.ResultObject(i);
        if (Item.ObjectType() == TQQResultObjectType::tmofot_mespoint) continue;
        int Number = 0;
        try {
            Number = Item.LocationID();
        } catch (const std::exception&) {
            continue;
        }
        // an object that cannot be added is passed over
        try {
            Added = AddObject(Database, Item.PRJID(), Number, Item.VisName()) || Added;
        } catch (const std::exception&) {
        }
    }
    return Added;
}

void TQClass_QuarvoObjectTransfer::RemoveObjects(const QList<int>& AIndexes) {
    QList<int> Sorted = AIndexes;
    std::sort(Sorted.begin(), Sorted.end(), std::greater<int>());
    TQClass_QQResultObjects& Listed = ListedObjects();
    for (int Index : Sorted) {
        if (Index < 0 || Index >= Listed.Count()) continue;
        FPresent.remove(Listed.ResultObject(Index)->SVObjectID());
        FImages.remove(Listed.ResultObject(Index)->SVObjectID());
        Listed.AtFree(Index);
    }
    if (Listed.Count() == 0) {
        SourceDatabase = nullptr;
        FPresent.clear();
        FImages.clear();
    }
}

int TQClass_QuarvoObjectTransfer::ListedImage(int AIndex) const {
    const TQClass_QQResultObject* Item = ListedObjects().ResultObject(AIndex);
    if (!Item) return -1;
    if (FPresent.contains(Item->SVObjectID())) return TransferObjectExistsImage;
    return FImages.value(Item->SVObjectID(), 232);
}

bool TQClass_QuarvoObjectTransfer::CanStartTransfer() const {
    return SourceDatabase && ListedObjects().Count() > 0 && FPresent.isEmpty();
}

// ---- options tree

void TQClass_QuarvoObjectTransfer::BuildOptionsTree(TQuarvoCxTreeList& ATree, int AMode) {
    Q_UNUSED(AMode);
    FOptionsTree = &ATree;
    ATree.Clear();
    ATree.AddColumn(1545);
    ATree.setHeaderHidden(true);
    ATree.Root()->SetCheckGroup(true);
    FNodeMES = ATree.AddCheckItem(nullptr, 2441, -1, OptionCopyMeasurements);
    FNodeADC = ATree.AddCheckItem(nullptr, 2857, -1, OptionCopyDocuments);
    QObject::connect(&ATree, &TQuarvoCxTreeList::NodeCheckChanged, &ATree, [this](TQuarvoCxTreeListNode* ANode) {
        if (ANode == FNodeMES) OptionCopyMeasurements = ANode->Checked();
        if (ANode == FNodeADC) OptionCopyDocuments = ANode->Checked();
    });
}

void TQClass_QuarvoObjectTransfer::SetOptionsState() {
    // documents only where the destination keeps them
    const bool Documents = !DestinationDatabase || DestinationDatabase->DOCUMENTS_CanUse();
    if (FNodeADC) {
        FNodeADC->SetEnabled(Documents);
        if (!Documents) FNodeADC->SetChecked(false);
    }
    if (!Documents) OptionCopyDocuments = false;
}

// ---- the run

bool TQClass_QuarvoObjectTransfer::PrepareTransfer() {
    if (!CanStartTransfer() || !DestinationDatabase) return false;
    FProtocol->Clear();
    FSourceObjectTypes.Clear();
    TQClass_QQResultObjects& Listed = ListedObjects();
    TStringList Types;
    Types.SetSorted(true);
    Types.SetDuplicates(TDuplicates::dupIgnore);
    for (int i = 0; i < Listed.Count(); ++i) {
        const TQClass_QQResultObject& Item = *Listed.ResultObject(i);
        try {
            Types.Add(SourceDatabase->OBJECT_GetObjectTypeDesc(Item.PRJID(), Item.LocationID()));
        } catch (const std::exception&) {
        }
    }
    FSourceObjectTypes = Types;
    if (!OptionCopyMeasurements || SourceDatabase == DestinationDatabase) return true;
    quint16 Word = OptionsWord();
    if (!ConfirmDataTypeDiffs(*SourceDatabase, *DestinationDatabase, FSourceObjectTypes, Word)) return false;
    TQDOBASDatabase& Connection = DestinationDatabase->Connection();
    // the extension changes tables: in a transaction where the server takes them back with it
    const bool Own = !Connection.QDO_InTransaction() && Connection.QDO_TransactionalDDL();
    if (Own) Connection.QDO_BeginTransaction();
    try {
        DestinationDatabase->MEASUREMENTS_ExtendObjectsDataTypes(FSourceObjectTypes, *SourceDatabase,
                                                                 TAddObjectOptions::FromUInt64(Word));
    } catch (const std::exception& E) {
        if (Own) Connection.QDO_RollbackTransaction();
        ReRaiseWithMessageRes(E, 2, 10579, {}, TQuarvoErrorCategorie::EC_QDO_Error, -1);
    }
    if (Own) Connection.QDO_CommitTransaction();
    return true;
}

void TQClass_QuarvoObjectTransfer::TransferObjects() {
    if (!SourceDatabase || !DestinationDatabase) return;
    const QString Destination = DestinationProjectID();
    TAddObjectOptions Options = TAddObjectOptions::FromUInt64(OptionsWord());
    if (SourceDatabase == DestinationDatabase) Options.Exclude(TAddObjectOption::MeasurementOption_AddMissingDataTypes);
    TFormulaCalculationOptions Formulas{TFormulaCalculationOption::trecfcopt_ObjectTable};
    if (SourceDatabase == DestinationDatabase) Formulas.Include(TFormulaCalculationOption::trecfcopt_ObjectNewGUIDs);
    auto Writer = CreateRoot<TQClass_DBData_Object>();
    TQClass_QQResultObjects& Listed = ListedObjects();
    const TQClass_ObjectTypeDefinitions& Known = *DestinationDatabase->ObjectTypeDefinitions();
    RunWithProgress(2393, Listed.Count(), {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        for (int i = 0; i < Listed.Count() && !ProgressCancelled; ++i) {
            const TQClass_QQResultObject& Item = *Listed.ResultObject(i);
            if (QAction) QAction->SetActionTxtInc(Item.VisName());
            auto Object = TQClass_QuarvoObject::Database_Create(SourceDatabase);
            Writer->OBJECT_LoadData(*SourceDatabase, *Object, Item.PRJID(), Item.LocationID());
            const QString Type = Object->ObjectDescriptor();
            // a type that the destination's definitions lack is not written
            if (SourceDatabase != DestinationDatabase && !Known.FindObjectType(Type, false) &&
                !SourceDatabase->ObjectTypeDefinitions()->FindObjectType(Type, false)) {
                FProtocol->Add(Format(GetText(1612), {Type}));
                continue;
            }
            DestinationDatabase->OBJECT_PrepareLinkedObjectTypes(Type, SourceDatabase->ObjectTypeDefinitions(),
                                                                 Destination, {}, nullptr, nullptr);
            Writer->OBJECT_Add(SourceDatabase, *DestinationDatabase, *Object, Destination, Options, Formulas,
                               FSourceObjectTypes);
        }
    });
}

// ---- data types

bool ConfirmDataTypeDiffs(TQClass_Database& ASource, TQClass_Database& ADestination, const TStringList& AObjectTypes,
                          quint16& AOptionsWord) {
    if (&ASource == &ADestination) return true;
    const TQClass_MeasurementDescription* Source = ASource.MeasurementDescription();
    const TQClass_MeasurementDescription* Destination = ADestination.MeasurementDescription();
    if (!Source || !Destination) return true;
    TStringList DataTypes;
    Source->DATATYPE_ROOT_ObjectTypesDataTypes(*ASource.ObjectTypeDefinitions(), AObjectTypes, DataTypes);
    if (DataTypes.Count() == 0) return true;
    auto Diffs = CreateRoot<TQClass_MeasurementDataTypeDiffs>();
    Destination->CalculateDataTypeDiffs(*Source, DataTypes, *Diffs);
    if (Diffs->Count() == 0) return true;
    QStringList Lines;
    for (int i = 0; i < Diffs->Count(); ++i) {
        const TQClass_MeasurementDataTypeDiff& Diff = *Diffs->Diff(i);
        Lines << Diff.DataTypeName() + QStringLiteral(": ") + Diff.SourceParameterName() + QStringLiteral(" ") +
                     Diff.DiffDescription();
    }
    QUARVO_LEAST_FORM("the differences are listed in a question until the difference dialog chooses the options");
    return MsgDlgButtons(Lines.join(QLatin1Char('\n')), GetText(4681), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
                         TMsgDlgBtn::mbYes, TMsgDlgType::mtConfirmation) == mrYes;
}

} // namespace quarvo
