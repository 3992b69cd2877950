#include "plugins/customer/Meth_TARV_ImportExtData.h"

#include "base/QuarvoDateTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/DateTime.h"
#include "platform/SysUtils.h"
#include "plugins/customer/ArchiveRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Database.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr quint16 CaptionText = 9114;
constexpr int MethodImage = 95;
const QString KeyField = QStringLiteral("DVIDNR");

bool NetworkTARVOn() {
    return QuarvoConfig && QuarvoConfig->GetConfigSpecialFunctions()->NetworkTARV;
}

} // namespace

TMeth_TARV_ImportExtData::TMeth_TARV_ImportExtData(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("Meth_TARV_ImportExtData"));
    setFixedSize(491, 189);
    auto* Layout = new QVBoxLayout(this);
    auto* Header = new QHBoxLayout;
    MethodIcon = new QLabel(this);
    MethodIcon->setObjectName(QStringLiteral("MethodIcon"));
    MethodIcon->setFixedSize(48, 48);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    LBHelp->setWordWrap(true);
    Header->addWidget(MethodIcon, 0, Qt::AlignTop);
    Header->addWidget(LBHelp, 1);
    Layout->addLayout(Header);
    LBDB = new QLabel(this);
    LBDB->setObjectName(QStringLiteral("LBDB"));
    Layout->addWidget(LBDB);
    DBListView = new TQuarvoListView(this);
    DBListView->setObjectName(QStringLiteral("DBListView"));
    DBListView->SetColumnCount(1);
    DBListView->setHeaderHidden(true);
    DBListView->setRootIsDecorated(false);
    DBListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBListView->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(DBListView, &TQuarvoNodeView::NodeClicked, this, [this] { GuardedCall([&] { DBListViewClick(); }); });
    Layout->addWidget(DBListView, 1);
    auto* Buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    Buttons->addStretch(1);
    Buttons->addWidget(ButtonOK);
    Buttons->addWidget(ButtonCancel);
    Layout->addLayout(Buttons);
    CreateHintsAndTags();
    InitMethodForm();
}

TMeth_TARV_ImportExtData::~TMeth_TARV_ImportExtData() {
    DoneMethodForm();
}

void TMeth_TARV_ImportExtData::CreateHintsAndTags() {
    setWindowTitle(GetText(CaptionText));
    LBHelp->setText(GetText(9115));
    LBDB->setText(GetTextColon(9116));
    ButtonOK->setText(GetText(1651));
    ButtonCancel->setText(GetText(1659));
}

void TMeth_TARV_ImportExtData::InitMethodForm() {
    if (MethodImages48 && MethodImage < MethodImages48->size())
        MethodIcon->setPixmap(MethodImages48->at(MethodImage).pixmap(48, 48));
    DestDB = nullptr;
    DBListView->SetImages(PropertyImages);
    ButtonOK->setEnabled(false);
    FDBData_Object = CreateRoot<TQClass_DBData_Object>();
}

void TMeth_TARV_ImportExtData::DoneMethodForm() {
    FDBData_Object.reset();
}

bool TMeth_TARV_ImportExtData::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    DBListView->Clear();
    if (!ArchiveAcceptNode(Node, DBListView->ListViewHandler(), SourceDatabase)) return false;
    DBKnoten = Node;
    return true;
}

void TMeth_TARV_ImportExtData::DBListViewClick() {
    DestDB = DBListView->SelectedObjectClass<TQOMDB_Database>();
    ButtonOK->setEnabled(DestDB != nullptr);
}

void TMeth_TARV_ImportExtData::ButtonOKClick() {
    if (!DestDB || !SourceDatabase) return;
    DestDB->TreeViewUI_ExpandNode(false);
    FTarget = DestDB->GetDatabase();
    if (!FTarget) return;
    TPTO_Protokoll Protocol;
    auto Query = CreateRoot<TQClass_QQQuery>();
    FProtocol = &Protocol;
    FQuery = Query.get();
    Protocol.Add(QStringLiteral("Aktualisierung von Stamm- und Schichtdaten am ") + DateTimeToText(Now()));
    ArchiveAddSection(Protocol, QStringLiteral("Ausgewählte Archivdatenbank: ") + FTarget->DatabaseName());
    TLTO_TabSet Tables;
    for (const quint8 Type : {1, 2, 16, 18, 19}) Tables.Include(Type);
    ArchiveRunObjects(DBKnoten, *SourceDatabase, *FDBData_Object, Tables, CaptionText, Protocol,
                      [this](TQClass_QuarvoObject& ASource, const QString&) { UpdateArchiveObjectByDVIDNR(ASource); });
    FProtocol = nullptr;
    FQuery = nullptr;
    Protocol.Show(GetText(CaptionText), GetText(1653));
}

void TMeth_TARV_ImportExtData::UpdateArchiveObjectByDVIDNR(TQClass_QuarvoObject& ASource) {
    TPTO_Protokoll& Protocol = *FProtocol;
    const QString Number = ASource.GENDATA_GetFieldContent(KeyField).trimmed();
    Protocol.Add(QStringLiteral("DVIDNR: ") + Number + QStringLiteral("  (") + ASource.GENDATA_GetLongName() +
                 QLatin1Char(')'));
    if (Number.isEmpty()) {
        ArchiveAddSection(Protocol, QStringLiteral("Die DVIDNR ist leer!"));
        return;
    }
    const bool TARV = NetworkTARVOn();
    // compared as a number: a key that is none finds nothing
    bool IsNumber = false;
    const double Value = Number.toDouble(&IsNumber);
    const int Matches = IsNumber ? ArchiveLookup(*FQuery, *FTarget,
                                                 TARV ? QStringLiteral("LOC_TARVSTM") : QStringLiteral("LOC_NIFASTM"),
                                                 KeyField, QVariant(Value))
                                 : 0;
    if (Matches == 0) {
        ArchiveAddSection(Protocol,
                          QStringLiteral("Die Bohrung mit der angegebenen DVIDNR konnte nicht gefunden werden!"));
        return;
    }
    if (Matches > 1) {
        Protocol.Add(QStringLiteral("Es wurden ") + QString::number(Matches) +
                     QStringLiteral(" Bohrungen mit der angegebenen ") + KeyField + QStringLiteral(" gefunden!"));
        ArchiveAddSection(Protocol, QStringLiteral("Die Aktualisierung wird daher nicht durchgeführt!"));
        return;
    }
    const TQClass_QQResultObject* Twin = FQuery->QueryResult()->Objects()->ResultObject(0);
    auto Archived = TQClass_QuarvoObject::Database_Create(FTarget);
    FDBData_Object->OBJECT_LoadData(*FTarget, *Archived, Twin->PRJID(), Twin->LocationID());
    Archived->TABLES_AssignGENDATA(ASource);
    // the list held by name: a list made inside the condition would end before the loop reads it
    const QStringList Tables =
        TARV ? QStringList{QStringLiteral("TARVST"), QStringLiteral("TARVSD"), QStringLiteral("TARVVHW")}
             : QStringList{QStringLiteral("NIFAST"), QStringLiteral("NIFASD"), QStringLiteral("NIFAVHW")};
    for (const QString& Table : Tables) Archived->TABLES_AssignDataByFieldName(ASource, Table, Table, nullptr);
    FDBData_Object->OBJECT_SaveData(*FTarget, *Archived, {});
    DestDB->ObjectNameChanged(Archived.get());
    ArchiveAddSection(Protocol, QStringLiteral("Übernahme erfolgreich."));
}

void RegisterTARVImportExtDataClass() {
    RegisterMethodWindowClass(QStringLiteral("TMeth_TARV_ImportExtData"), [](QWidget* AOwner) -> TQuarvoMethodForm* {
        return new TMeth_TARV_ImportExtData(AOwner);
    });
}

} // namespace quarvo
