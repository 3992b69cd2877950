#include "editors/management/Meth_ProjectCreate.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/TQClass_StringList.h"
#include "database/TQDOBASDatabase.h"
#include "database/TQFDQuery.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/tree/TQOMDB_Database.h"
#include "shell/tree/TQOMDB_Project.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_TableStructure.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quarvo {

namespace {

QLabel* BlueLabel(QLabel* ALabel) {
    QPalette Palette = ALabel->palette();
    Palette.setColor(QPalette::WindowText, Qt::blue);
    ALabel->setPalette(Palette);
    return ALabel;
}

} // namespace

QString TMethProjectCreate::ColumnDictionary(const QString& AColumn) {
    const TQClass_TableStructure* Structure = GetSystemStructure(QStringLiteral("PRJMGR_KovraE"));
    const TQClass_FieldDef* Field = Structure ? Structure->GetFieldDefs()->FindFieldDef(AColumn) : nullptr;
    return Field ? Field->Field_Dic() : QString();
}

TMethProjectCreate::TKovraDictionaries TMethProjectCreate::LoadKovraDictionaries(TQClass_Database& ADatabase) {
    ADatabase.DICTIONARY_CheckLoadFDBBDictionaries();
    const TDictionaryLoadOptions Quiet{TDictionaryLoadOption::dilopt_IgnoreException};
    TKovraDictionaries Dictionaries;
    Dictionaries.GeoPos = ADatabase.DICTIONARY_LoadDictionary(ColumnDictionary(QStringLiteral("PRJ_GEOPOS")), Quiet);
    Dictionaries.Contractor =
        ADatabase.DICTIONARY_LoadDictionary(ColumnDictionary(QStringLiteral("PRJ_KXCONT")), Quiet);
    Dictionaries.Client = FindLoadedDictionary(ColumnDictionary(QStringLiteral("PRJ_KXCLNT")));
    Dictionaries.LTP = FindLoadedDictionary(ColumnDictionary(QStringLiteral("PRJ_KXLTP")));
    return Dictionaries;
}

TMethProjectCreate::TMethProjectCreate(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FQuery(std::make_unique<TQFDQuery>()), PageControl(new QTabWidget(this)),
      tab_Standard(new QWidget), tab_Kovra(new QWidget) {
    setObjectName(QStringLiteral("MethProjectCreate"));
    resize(484, 500);
    setWindowTitle(GetText(2313));
    TracingCaption->setText(GetText(2311));
    SetMethodPicture(1);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    tab_Standard->setObjectName(QStringLiteral("tab_Standard"));
    tab_Kovra->setObjectName(QStringLiteral("tab_Kovra"));
    const auto Edit = [this](const char* AName) {
        auto* Line = new QLineEdit(this);
        Line->setObjectName(QLatin1String(AName));
        return Line;
    };
    const auto List = [this](const char* AName) {
        auto* Box = new QComboBox(this);
        Box->setObjectName(QLatin1String(AName));
        Box->setEditable(false);
        return Box;
    };
    auto* Standard = new QVBoxLayout(tab_Standard);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(11148), Standard);
    auto* StandardForm = new QFormLayout;
    Edit_Name = Edit("Edit_Name");
    Edit_Alias = Edit("Edit_Alias");
    Edit_Autor = Edit("Edit_Autor");
    StandardForm->addRow(GetText(2046), Edit_Name);
    StandardForm->addRow(GetTextColon(2047), Edit_Alias);
    StandardForm->addRow(GetTextColon(2048), Edit_Autor);
    Standard->addLayout(StandardForm);
    Standard->addStretch(1);
    auto* KovraForm = new QFormLayout(tab_Kovra);
    Edit_KovraName = Edit("Edit_KovraName");
    Edit_KovraReport = Edit("Edit_KovraReport");
    Edit_KovraTitle = Edit("Edit_KovraTitle");
    Edit_KovraContractor = List("Edit_KovraContractor");
    Edit_KovraClient = List("Edit_KovraClient");
    Edit_KovraLTP = List("Edit_KovraLTP");
    Edit_KovraGeoPos = List("Edit_KovraGeoPos");
    Edit_KovraAutor = Edit("Edit_KovraAutor");
    KovraForm->addRow(BlueLabel(new QLabel(GetTextColon(3361), this)), Edit_KovraName);
    KovraForm->addRow(GetTextColon(3362), Edit_KovraReport);
    KovraForm->addRow(GetTextColon(7742), Edit_KovraTitle);
    KovraForm->addRow(QStringLiteral("Contractor:"), Edit_KovraContractor);
    KovraForm->addRow(GetTextColon(7743), Edit_KovraClient);
    KovraForm->addRow(BlueLabel(new QLabel(QStringLiteral("LTP Standard:"), this)), Edit_KovraLTP);
    KovraForm->addRow(GetTextColon(7744), Edit_KovraGeoPos);
    KovraForm->addRow(BlueLabel(new QLabel(GetTextColon(2048), this)), Edit_KovraAutor);
    PageControl->addTab(tab_Standard, GetText(2044));
    PageControl->addTab(tab_Kovra, GetText(2044));
    Body->addWidget(PageControl, 1);
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652, false,
                  [this] { ButtonOKClick(); });
}

TMethProjectCreate::~TMethProjectCreate() = default;

bool TMethProjectCreate::Kovra() const {
    return FQOMDB_Database && FQOMDB_Database->FDatabase && FQOMDB_Database->FDatabase->HasKOVRAEProjectManager();
}

bool TMethProjectCreate::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    if (auto* Database = dynamic_cast<TQOMDB_Database*>(Node); Database && Database->FDatabase) {
        FQOMDB_Database = Database;
        FMethodMode = TMethProjectEditMode::mpem_Create;
        setWindowTitle(GetTextColon(2324) + QLatin1Char(' ') + Database->FDatabase->DatabaseName());
        SetMethodPicture(1);
        FQuery->Open(Database->FDatabase->PRJMAN_EditBufferStatement(QString()), Database->FDatabase->Connection());
        FQuery->Rows().AppendRecord();
    } else if (auto* Project = dynamic_cast<TQOMDB_Project*>(Node); Project && Project->GetDataBaseKnoten()) {
        SetMethodPicture(104);
        Project->TreeViewUI_ExpandNode(false);
        FQOMDB_Project = Project;
        FQOMDB_Database = Project->GetDataBaseKnoten();
        if (!FQOMDB_Database->FDatabase) return false;
        FMethodMode = TMethProjectEditMode::mpem_Update;
        setWindowTitle(GetText(3295));
        TracingCaption->setText(GetText(3296));
        FQuery->Open(FQOMDB_Database->FDatabase->PRJMAN_EditBufferStatement(Project->ProjectGUID()),
                     FQOMDB_Database->FDatabase->Connection());
        if (FQuery->RecordCount() == 0) FQuery->Rows().AppendRecord();
    } else {
        return false;
    }
    if (Kovra())
        PrepareKovraPage();
    else
        PrepareStandardPage();
    return true;
}

void TMethProjectCreate::PrepareStandardPage() {
    PageControl->removeTab(PageControl->indexOf(tab_Kovra));
    PageControl->setCurrentWidget(tab_Standard);
    FQuery->AddComponentLink(Edit_Name, QStringLiteral("PRJ_NAME"));
    FQuery->AddComponentLink(Edit_Alias, QStringLiteral("PRJ_ALIAS"));
    FQuery->AddComponentLink(Edit_Autor, QStringLiteral("PRJ_USER"));
}

void TMethProjectCreate::PrepareKovraPage() {
    PageControl->removeTab(PageControl->indexOf(tab_Standard));
    PageControl->setCurrentWidget(tab_Kovra);
    const TKovraDictionaries Dictionaries = LoadKovraDictionaries(*FQOMDB_Database->FDatabase);
    FKovra_GeoPosDictionary = Dictionaries.GeoPos;
    FKovra_ContractorDictionary = Dictionaries.Contractor;
    FKovra_ClientDictionary = Dictionaries.Client;
    FKovra_LTPDictionary = Dictionaries.LTP;
    FQuery->AddComponentLink(Edit_KovraName, QStringLiteral("PRJ_NAME"));
    FQuery->AddComponentLink(Edit_KovraReport, QStringLiteral("PRJ_REPORT"));
    FQuery->AddComponentLink(Edit_KovraTitle, QStringLiteral("PRJ_TITLE"));
    FQuery->AddComponentLink(Edit_KovraAutor, QStringLiteral("PRJ_USER"));
    struct TLookup {
        QComboBox* List;
        const char* Column;
        TQClass_Dictionary* Dictionary;
    };
    for (const TLookup& Lookup : {TLookup{Edit_KovraContractor, "PRJ_KXCONT", FKovra_ContractorDictionary},
                                  TLookup{Edit_KovraClient, "PRJ_KXCLNT", FKovra_ClientDictionary},
                                  TLookup{Edit_KovraLTP, "PRJ_KXLTP", FKovra_LTPDictionary},
                                  TLookup{Edit_KovraGeoPos, "PRJ_GEOPOS", FKovra_GeoPosDictionary}}) {
        const bool Filled = Lookup.Dictionary && Lookup.Dictionary->Codes()->Count() > 0;
        Lookup.List->setEnabled(Filled);
        if (Filled) FQuery->AddLookupComponentLink(Lookup.List, QLatin1String(Lookup.Column), Lookup.Dictionary);
    }
    // A contractor once set is not changed here.
    if (FMethodMode == TMethProjectEditMode::mpem_Update && FQOMDB_Project->ProjectParams()) {
        const TQClass_StringList* Values = FQOMDB_Project->ProjectParams()->EnhancedProjectParams();
        if (Values && Values->Count() > 5 && !Values->GetString(5).isEmpty()) Edit_KovraContractor->setEnabled(false);
    }
}

void TMethProjectCreate::SetHelpCtrlClassMode() {
    Edit_Name->setText(GetText(2313));
    Edit_KovraName->setText(GetText(2313));
    Edit_Autor->setText(QStringLiteral("A. Miller"));
    Edit_KovraAutor->setText(QStringLiteral("A. Miller"));
}

void TMethProjectCreate::ButtonOKClick() {
    if (!FQOMDB_Database || !FQOMDB_Database->FDatabase) return;
    ButtonOK->setFocus();
    TQClass_Database& Database = *FQOMDB_Database->FDatabase;
    const bool WithKovra = Kovra();
    const auto Column = [this](const char* AName) { return FQuery->FieldByNameStr(QLatin1String(AName)); };
    const QString GeoPos = WithKovra ? Column("PRJ_GEOPOS") : QString();
    const QString Client = WithKovra ? Column("PRJ_KXCLNT") : QString();
    const QString LTP = WithKovra ? Column("PRJ_KXLTP") : QString();
    const QString Contractor = WithKovra ? Column("PRJ_KXCONT") : QString();
    const QString Name = Column("PRJ_NAME");
    const QString Author = Column("PRJ_USER");
    const QString Alias = Column("PRJ_ALIAS");
    const QString Report = Column("PRJ_REPORT");
    const QString Title = Column("PRJ_TITLE");
    const QString FreeClient = Column("PRJ_CLIENT");
    QString Error;
    if (FMethodMode == TMethProjectEditMode::mpem_Create) {
        if (!FQOMDB_Database->CreateProject(Database.PRJMAN_GeneratePrjID(), Name, Author, Alias, Report, Title,
                                            FreeClient, GeoPos, Client, Contractor, LTP, Error)) {
            MsgDlg(Error, GetText(2006), TMsgDlgType::mtWarning);
            return;
        }
        done(mrOk);
        return;
    }
    TQClass_DatabaseProject* Project = FQOMDB_Project ? FQOMDB_Project->GetProjekt() : nullptr;
    if (!Project) {
        MsgDlg(Error, GetText(3295), TMsgDlgType::mtWarning);
        return;
    }
    const TQClass_ProjectParams& Stored = *Project->ProjectParams();
    bool Changed = Name != Stored.PrjName() || Author != Stored.PrjAuthor() || Alias != Stored.PrjAlias();
    if (WithKovra) {
        const QString Values[] = {Report, Title, FreeClient, GeoPos, Client, Contractor, LTP};
        const TQClass_StringList* StoredValues = Stored.EnhancedProjectParams();
        for (int i = 0; StoredValues && i < 7 && i < StoredValues->Count(); ++i)
            Changed = Changed || Values[i] != StoredValues->GetString(i);
    }
    if (!FQOMDB_Database->ModifyProject(*Project, Name, Author, Alias, Report, Title, FreeClient, GeoPos, Client,
                                        Contractor, LTP, Error)) {
        MsgDlg(Error, GetText(3295), TMsgDlgType::mtWarning);
        return;
    }
    if (Changed && WithKovra &&
        MsgDlgButtonsRes(3359, 3295, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                         TMsgDlgType::mtConfirmation) == mrYes)
        CreateRoot<TQClass_DBData_Object>()->OBJECT_ReplaceKOVRAEGeneralData(Database, *Project->ProjectParams());
    done(mrOk);
}

} // namespace quarvo
