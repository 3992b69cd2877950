/*
 * Adds documents to a set, or replaces one, in two steps of a single dialog. Step 1 fills
 * DocumentItem from a file, a new object or typed text, with FTypeInfo holding what the type
 * settings allow; GoToStep2 then swaps the page for the choice of a description. The OK button
 * drives both: the first click checks and loads, the second lets StoreDocuments write everything
 * as one unit. ExecuteAddDocumentDialog puts the item into the set beforehand and takes it out
 * again unless the dialog ends with OK.
 */
#include "archive/TDlgAddADC.h"
#include "archive/TADCDescriptionEditor.h"
#include "archive/TDLG_ADC_EditAliasNames.h"
#include "archive/TDlgAddADCReg.h"
#include "archive/TQClass_ADC_NewDocument.h"
#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_DatabaseSettingsDocuments.h"
#include "core/TQ_Quarvo.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/TQDODatabase.h"
#include "database/object/DocumentWriteUnit.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "tables/TQClass_Record.h"
#include "platform/DateTime.h"
#include "platform/Format.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "shell/TFRMDLG_NewCollectionItem.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

constexpr int DocumentDescriptionOption = 7;

QLabel* NewLabel(QWidget* AParent, const char* AName, const QString& AText = QString()) {
    auto* label = new QLabel(AText, AParent);
    label->setObjectName(QLatin1String(AName));
    return label;
}

QRadioButton* NewRadio(QWidget* AParent, const char* AName, const QString& AText) {
    auto* button = new QRadioButton(AText, AParent);
    button->setObjectName(QLatin1String(AName));
    return button;
}

QPushButton* NewButton(QWidget* AParent, const char* AName, const QString& AText) {
    auto* button = new QPushButton(AText, AParent);
    button->setObjectName(QLatin1String(AName));
    return button;
}

// The file's bytes as the document's content; an unreadable file raises.
void LoadFileData(TQClass_DocumentItem& AItem, const QString& AFileName) {
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EQuarvoError::CreateStr(file.fileName() + QStringLiteral(": ") + file.errorString());
    AItem.ADC_DATA = std::make_unique<TQuarvoStream>(file.readAll());
    // The size comes from the bytes actually read and replaces the one noted from the file
    // information, which may be out of date by now.
    AItem.SetADC_SIZE(int(AItem.ADC_DATA->Size()));
}

} // namespace

// An old document switches the dialog to replacing, through DoExchange. None of the objects passed
// in is owned here; ADocumentItem already belongs to the set, and the caller decides whether it
// stays.
TDlgAddADC::TDlgAddADC(TQClass_Database& ADatabase, TQClass_DocumentsOfObject& ASet,
                       TQClass_DocumentStructureNode* AFolder, TQClass_DocumentItem& ADocumentItem,
                       TQClass_DocumentItem* AOldDocumentItem, QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), Database(&ADatabase), DocumentsOfObject(&ASet), Folder(AFolder),
      DocumentItem(&ADocumentItem), OldDocumentItem(AOldDocumentItem), DoExchange(AOldDocumentItem != nullptr) {
    setObjectName(QStringLiteral("DlgAddADC"));
    setWindowTitle(GetText(2856));
    resize(560, 440);
    auto* layout = new QVBoxLayout(this);

    GBStep1 = new QGroupBox(GetText(2845) + QStringLiteral(" 1: ") + GetText(2846), this);
    GBStep1->setObjectName(QStringLiteral("GBStep1"));
    auto* grid = new QGridLayout(GBStep1);
    auto* kinds = new QVBoxLayout;
    RBFile = NewRadio(GBStep1, "RBFile", GetText(2523));
    RBGrafik = NewRadio(GBStep1, "RBGrafik", GetText(2959));
    RBLayout = NewRadio(GBStep1, "RBLayout", GetText(5939));
    RBURL = NewRadio(GBStep1, "RBURL", GetText(2919));
    RBADCL = NewRadio(GBStep1, "RBADCL", GetText(2198));
    RBNULL = NewRadio(GBStep1, "RBNULL", GetText(2920));
    RBNew = NewRadio(GBStep1, "RBNew", GetText(1661));
    const std::pair<QRadioButton*, TADCAddType> kindButtons[] = {
        {RBFile, TADCAddType::ad_file}, {RBGrafik, TADCAddType::ad_grafik}, {RBLayout, TADCAddType::ad_layout},
        {RBURL, TADCAddType::ad_url},   {RBADCL, TADCAddType::ad_adcl},     {RBNULL, TADCAddType::ad_null},
        {RBNew, TADCAddType::ad_new}};
    // the kinds and the two storages are separate choices in one group box
    auto* kindGroup = new QButtonGroup(this);
    // Checked before the signals are connected: SetActType touches controls that are made further
    // down, and here they do not exist yet. PrepareDialog makes up for the missed call.
    RBFile->setChecked(true);
    for (const auto& [button, kind] : kindButtons) {
        kinds->addWidget(button);
        kindGroup->addButton(button);
        // Changing from one kind to another fires toggled twice, and only the button that was
        // switched on may set the kind. The copy of kind is needed because the loop variable is
        // gone when the signal arrives.
        connect(button, &QRadioButton::toggled, this, [this, kind = kind](bool AChecked) {
            if (AChecked) GuardedCall([&] { SetActType(kind); });
        });
    }
    kinds->addStretch(1);
    grid->addLayout(kinds, 0, 0, 8, 1);
    Btn_File = NewButton(GBStep1, "Btn_File", QStringLiteral("..."));
    LBSelected = NewLabel(GBStep1, "LBSelected");
    LBName = NewLabel(GBStep1, "LBName", GetTextColon(1087));
    EdName = new QLineEdit(GBStep1);
    EdName->setObjectName(QStringLiteral("EdName"));
    LBADCL = NewLabel(GBStep1, "LBADCL", GetTextColon(2891));
    EDADCL = new QLineEdit(GBStep1);
    EDADCL->setObjectName(QStringLiteral("EDADCL"));
    LBTyp = NewLabel(GBStep1, "LBTyp", GetTextColon(2854));
    LBTypeName = NewLabel(GBStep1, "LBTypeName");
    LBSave = NewLabel(GBStep1, "LBSave", GetTextColon(2863));
    RBDataBase = NewRadio(GBStep1, "RBDataBase", GetText(2864));
    CBZip = new QCheckBox(GetText(2912), GBStep1);
    CBZip->setObjectName(QStringLiteral("CBZip"));
    RBLink = NewRadio(GBStep1, "RBLink", GetText(2865));
    LBLink = NewLabel(GBStep1, "LBLink", GetTextColon(2870));
    LBLinkName = NewLabel(GBStep1, "LBLinkName");
    LBSaveHint = NewLabel(GBStep1, "LBSaveHint");
    LBSaveHint->setWordWrap(true);
    BTPfade = NewButton(GBStep1, "BTPfade", GetText(2871));
    BTPfade->hide();
    auto* storageGroup = new QButtonGroup(this);
    storageGroup->addButton(RBDataBase);
    storageGroup->addButton(RBLink);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(Btn_File);
    fileRow->addWidget(LBSelected, 1);
    grid->addLayout(fileRow, 0, 1, 1, 2);
    grid->addWidget(LBName, 1, 1);
    grid->addWidget(EdName, 1, 2);
    grid->addWidget(LBADCL, 2, 1);
    grid->addWidget(EDADCL, 2, 2);
    grid->addWidget(LBTyp, 3, 1);
    grid->addWidget(LBTypeName, 3, 2);
    grid->addWidget(LBSave, 4, 1, 1, 2);
    grid->addWidget(RBDataBase, 5, 1, 1, 2);
    grid->addWidget(CBZip, 6, 1, 1, 2);
    grid->addWidget(RBLink, 7, 1, 1, 2);
    grid->addWidget(LBLink, 8, 1);
    grid->addWidget(LBLinkName, 8, 2);
    grid->addWidget(BTPfade, 9, 2, Qt::AlignRight);
    grid->addWidget(LBSaveHint, 10, 1, 1, 2);
    layout->addWidget(GBStep1, 1);

    GBStep2 = new QGroupBox(GetText(2845) + QStringLiteral(" 2: ") + GetText(2847), this);
    GBStep2->setObjectName(QStringLiteral("GBStep2"));
    auto* step2 = new QVBoxLayout(GBStep2);
    DescView = new TQuarvoListView(GBStep2);
    DescView->setObjectName(QStringLiteral("DescView"));
    DescView->SetColumnCount(2);
    DescView->setColumnWidth(0, 330);
    DescView->setColumnWidth(1, 85);
    step2->addWidget(DescView);
    BTInstall = NewButton(GBStep2, "BTInstall", GetText(4611) + QStringLiteral("..."));
    step2->addWidget(BTInstall, 0, Qt::AlignRight);
    // Both later groups are built now and stay hidden until GoToStep2 puts them in place of the
    // first.
    GBStep2->hide();
    layout->addWidget(GBStep2, 1);
    GBStep3 = new QGroupBox(GetText(2845) + QStringLiteral(" 3: ") + GetText(2848), this);
    GBStep3->setObjectName(QStringLiteral("GBStep3"));
    auto* step3 = new QVBoxLayout(GBStep3);
    EditPanel = new QWidget(GBStep3);
    EditPanel->setObjectName(QStringLiteral("EditPanel"));
    EditPanel->setMinimumHeight(120);
    step3->addWidget(EditPanel, 1);
    GBStep3->hide();
    layout->addWidget(GBStep3, 2);

    auto* buttons = new QHBoxLayout;
    ButtonOK = NewButton(this, "ButtonOK", GetText(1699));
    ButtonCancel = NewButton(this, "ButtonCancel", GetText(1652));
    ButtonHelp = NewButton(this, "ButtonHelp", GetText(2684));
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    layout->addLayout(buttons);

    EDADCL->hide();
    LBADCL->hide();
    connect(Btn_File, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnFileClick(); }); });
    connect(EdName, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    connect(EDADCL, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    // clicked is fired by the user and not by setChecked, so code that picks a storage itself has
    // to call RBSaveClick afterwards.
    for (QRadioButton* button : {RBDataBase, RBLink})
        connect(button, &QRadioButton::clicked, this, [this] { RBSaveClick(); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([&] { CallHelp(); }); });
    connect(DescView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] {
        QString desc;
        if (DescView->SelectedDesc(desc)) GuardedCall([&] { ChooseDescription(desc); });
    });
    connect(BTInstall, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTInstallClick(); }); });
    connect(BTPfade, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTPfadeClick(); }); });
}

TDlgAddADC::~TDlgAddADC() {
    // the editor shows the document's record: it goes first
    delete EditNote;
    EditNote = nullptr;
}

// In step 2 keys pressed outside the description editor are passed on to it. When the editor or
// one of its children has the focus, the key reaches it the normal way and must not be handled
// twice.
bool TDlgAddADC::FormKeyDown(QKeyEvent* Event) {
    if (TQuarvoDlgForm::FormKeyDown(Event)) return true;
    if (!Step2 || !EditNote || EditNote->hasFocus() || EditNote->isAncestorOf(focusWidget())) return false;
    return EditNote->KeyDown(Event->key(), Event->modifiers());
}

void TDlgAddADC::ChooseDescription(const QString& ADesc) {
    // Choosing the same type again, whatever the case of its letters, keeps the values already
    // entered.
    if (ADesc.compare(ActDesc, Qt::CaseInsensitive) == 0) return;
    // The editor must go before the record is replaced below, since it still works on the old one.
    delete EditNote;
    EditNote = nullptr;
    ActDesc = ADesc;
    DocumentItem->SetADC_DESC(ADesc);
    DocumentItem->ADC_DESCRecord = CreateRoot<TQClass_Record>();
    // When replacing, the old values are carried over if the type stays the same: an old "PLAN"
    // fits a chosen "plan", while "PHOTO" starts with an empty record.
    if (DoExchange && OldDocumentItem->ADC_DESCRecord &&
        OldDocumentItem->ADC_DESC().compare(ADesc, Qt::CaseInsensitive) == 0)
        DocumentItem->ADC_DESCRecord->AssignValues(OldDocumentItem->ADC_DESCRecord.get());
    QString caption;
    EditNote = CreateDescriptionEditor(*Database, ADesc, *DocumentItem->ADC_DESCRecord, *EditPanel, true, caption);
    if (EditNote) EditNote->show();
    // This is the moment step 2 can be finished; GoToStep2 disabled the button until a description
    // type is chosen. A type without an editor is enough.
    ButtonOK->setEnabled(true);
}

void TDlgAddADC::BTInstallClick() {
    ExecuteRegisterDescriptionsDialog(*Database, QString());
    FillDescView();
}

void TDlgAddADC::BTPfadeClick() {
    ExecuteAliasNamesDialog(*Database);
    // The alias names may just have been changed, so the path shown for the link is worked out
    // again. DocumentItem itself keeps the real path.
    const QString file = DocumentItem->ADC_FILE();
    LBLinkName->setText(file.isEmpty() ? QString() : Database->DOCUMENTS_GetAliasFileName(file));
}

// For a file database, a link to a place outside the folder of the database file needs the user's
// consent, with No as the default. Other databases and folders bound to a physical folder pass
// without a question.
bool TDlgAddADC::CheckLinkLocation() {
    const bool physical = Folder && Folder->AddDocumentToPhysicalFolderOnly();
    TQDOBASDatabase* connection = Database->QDODatabase();
    if (!connection || !connection->QDO_IsFileDataBase(QString()) || physical) return true;
    const QString databaseFile = connection->DesktopDBFileName();
    // The closing slash keeps similar names apart: with the database in /data/arch, the link
    // /data/arch/docs/a.pdf starts with "/data/arch/" and passes, but /data/arch2/a.pdf does not.
    // cleanPath resolves ".." beforehand, so /data/arch/../a.pdf is seen as outside.
    const QString folder = QDir::cleanPath(QFileInfo(databaseFile).absolutePath()) + QLatin1Char('/');
    const QString link = QDir::cleanPath(QFileInfo(DocumentItem->ADC_FILE()).absoluteFilePath());
    if (link.startsWith(folder, Qt::CaseInsensitive)) return true;
    return MsgDlgButtons(GetTextFmt(4062, {DocumentItem->ADC_FILE(), databaseFile}) + QStringLiteral("\n\n") +
                             GetText(4063) + QStringLiteral("\n\n") + GetText(4064),
                         GetText(2856), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) == mrYes;
}

void TDlgAddADC::PrepareDialog() {
    const TQClass_DatabaseSettingsDocuments* settings = Database->DOCUMENTS_GetObjectTypeDefs();
    // Without settings for documents nothing is forbidden, so a null pointer enables the three
    // kinds.
    RBURL->setEnabled(!settings || settings->AllowURL());
    RBADCL->setEnabled(!settings || settings->AllowLinks());
    RBNULL->setEnabled(!settings || settings->AllowNULL());
    RBGrafik->setEnabled(false);
    RBLayout->setEnabled(false);
    if (DoExchange) {
        setWindowTitle(GetText(2924));
        // Checking a button runs SetActType through its signal, so the name and file of the old
        // document are filled in after it. An old document of another kind leaves RBFile checked.
        if (OldDocumentItem->IsURL()) RBURL->setChecked(true);
        else if (OldDocumentItem->IsNULL()) RBNULL->setChecked(true);
        else if (OldDocumentItem->IsADCL()) RBADCL->setChecked(true);
        EdName->setText(OldDocumentItem->ADC_NAME());
        EDADCL->setText(OldDocumentItem->ADC_FILE());
    }
    // Such a folder takes existing files and nothing else; with the graphic and layout kinds
    // already disabled, RBFile is the one left.
    if (Folder && Folder->AddDocumentToPhysicalFolderOnly())
        for (QRadioButton* button : {RBURL, RBADCL, RBNULL, RBNew}) button->setEnabled(false);
    // RBFile was checked before its signal was connected, so without this call the page would not
    // be set up for the starting kind.
    SetActType(ActType);
}

void TDlgAddADC::SetActType(TADCAddType AType) {
    ActType = AType;
    // Whatever had been prepared for the former kind is discarded. The empty ADC_TYPE that this
    // leaves makes ShowStep1 treat the document as not chosen yet.
    DocumentItem->ResetDocumentItem();
    FFileTypeName.clear();
    // The list of chosen files belongs to ad_file. Left over in another kind, its length would
    // lead ShowStep1 and ButtonOKClick astray.
    if (AType != TADCAddType::ad_file) {
        AddedFiles.clear();
        AddedFileName.clear();
    }
    ShowStep1();
    const bool link = AType == TADCAddType::ad_adcl;
    Btn_File->setVisible(!link);
    LBSelected->setVisible(!link);
    EDADCL->setVisible(link);
    LBADCL->setVisible(link);
    const bool fileKinds = AType == TADCAddType::ad_file || AType == TADCAddType::ad_new;
    Btn_File->setEnabled(fileKinds);
    LBSelected->setEnabled(fileKinds);
    EdName->setEnabled(true);
    LBName->setEnabled(true);
    // The storage choice has no meaning for kinds without content. The buttons are disabled but
    // may stay checked, so their state must not be read without looking at ActType.
    if (!fileKinds) {
        for (QWidget* widget : {static_cast<QWidget*>(RBDataBase), static_cast<QWidget*>(RBLink),
                                static_cast<QWidget*>(CBZip)})
            widget->setEnabled(false);
        LBTypeName->setText(QLatin1Char('"') +
                            GetText(AType == TADCAddType::ad_url    ? 2919
                                    : AType == TADCAddType::ad_adcl ? 2198
                                                                    : 2920) +
                            QLatin1Char('"'));
    } else {
        LBTypeName->clear();
    }
    // ad_null needs no input at all. For URL and ADCL the NameChanged call below decides, and the
    // file kinds wait until ShowStep1 finds a prepared document.
    ButtonOK->setEnabled(AType == TADCAddType::ad_null);
    NameChanged();
}

void TDlgAddADC::NameChanged() {
    // For a URL the name field is also the address, so one text is enough; an ADCL needs both a
    // name and a target. The other kinds are left as they are.
    if (ActType == TADCAddType::ad_url) ButtonOK->setEnabled(!EdName->text().isEmpty());
    else if (ActType == TADCAddType::ad_adcl) ButtonOK->setEnabled(!EdName->text().isEmpty() && !EDADCL->text().isEmpty());
}

void TDlgAddADC::LookUpTypeSettings(const QString& AType) {
    Database->DOCUMENTS_GetTypeInfo(AType, FTypeInfo);
}

// DocumentItem must already carry the type, because its display name is read from the item at the
// end. After a refusal FFileTypeName is empty.
bool TDlgAddADC::CheckDocumentType(const QString& AType, const QString& ACaption) {
    FFileTypeName.clear();
    // One to eight characters are accepted: "PDF" passes, while a file without suffix or one with
    // the nine letters of "BLUEPRINT" is refused.
    if (AType.isEmpty() || AType.size() > 8) {
        MsgDlg(GetText(2855), ACaption, TMsgDlgType::mtError);
        return false;
    }
    LookUpTypeSettings(AType);
    const TQClass_DatabaseSettingsDocuments* settings = Database->DOCUMENTS_GetObjectTypeDefs();
    // A type is refused when registered types are demanded and its settings allow neither way of
    // storing; one of the two is enough to go on.
    if (settings && settings->RegisteredDocTypesOnly() && !FTypeInfo.CanStoreInDB && !FTypeInfo.CanStoreLink) {
        MsgDlg(GetTextFmt(2908, {AType}) + QLatin1Char('\n') + GetText(2909), ACaption, TMsgDlgType::mtError);
        return false;
    }
    FFileTypeName = DocumentItem->GetDocumentTypeName();
    return true;
}

void TDlgAddADC::SetDocumentFileParams(TQClass_DocumentItem& AItem, const QString& AFileName) const {
    const QFileInfo info(AFileName);
    // From "/in/plan.v2.pdf" the type becomes "PDF" and the name "plan.v2", since suffix takes
    // what follows the last dot and completeBaseName everything before it.
    AItem.SetADC_TYPE(info.suffix().toUpper());
    AItem.SetADC_NAME(info.completeBaseName());
    AItem.SetADC_FILE(AFileName);
    AItem.SetADC_DATETIME(FromQDateTime(info.lastModified()));
    AItem.SetADC_SIZE(int(info.size()));
}

void TDlgAddADC::SetDocumentLinkInfo(TQClass_DocumentItem& AItem) const {
    AItem.SetADCLink_DatabaseName(Database->DatabaseName());
    AItem.SetADCLink_PRJID(DocumentsOfObject->PRJID);
    AItem.SetADCLink_INVID(DocumentsOfObject->INVID);
}

bool TDlgAddADC::PrepareNewADCObj(const QString& AFileName) {
    DocumentItem->ResetDocumentItem();
    const QString type = QFileInfo(AFileName).suffix().toUpper();
    DocumentItem->SetADC_TYPE(type);
    if (!CheckDocumentType(type, AFileName)) {
        // The type was set for the check and has to go again, since a filled ADC_TYPE would make
        // ShowStep1 offer the refused file.
        DocumentItem->ResetDocumentItem();
        return false;
    }
    SetDocumentFileParams(*DocumentItem, AFileName);
    SetDocumentLinkInfo(*DocumentItem);
    const QFileInfo info(AFileName);
    const QStringList sameName =
        info.dir().entryList({info.completeBaseName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    // The pattern also finds the chosen file itself, so more than one hit means companions:
    // "plan.dwg" next to "plan.xyz" gives two. A link is then suggested, because storing would
    // take in the one file without its neighbours.
    if (sameName.size() > 1) {
        MsgDlg(GetText(2205) + QStringLiteral("\n\n") + GetText(2207), GetText(2856), TMsgDlgType::mtInformation);
        FTypeInfo.FavouredLink = true;
    } else if (DocumentItem->ADC_SIZE() > 5242880) {
        MsgDlg(GetTextFmt(2208, {5}), GetText(2856), TMsgDlgType::mtInformation);
        FTypeInfo.FavouredLink = true;
    }
    if (Folder && Folder->AddDocumentToPhysicalFolderOnly()) {
        RBLink->setChecked(true);
        RBDataBase->setEnabled(false);
    } else {
        RBDataBase->setEnabled(FTypeInfo.CanStoreInDB);
        RBLink->setEnabled(FTypeInfo.CanStoreLink);
        (FTypeInfo.FavouredLink ? RBLink : RBDataBase)->setChecked(true);
    }
    // setChecked fires no clicked signal, so the labels and the hint for the chosen storage are
    // brought up to date by hand.
    RBSaveClick();
    CBZip->setEnabled(FTypeInfo.CanStoreInDB && FTypeInfo.ZipOption == TADCZipOption::zo_Userdefined);
    // The box shows what will happen even when the user may not change it: apart from
    // zo_uncompressedOnly, each option starts with compression on.
    CBZip->setChecked(FTypeInfo.ZipOption != TADCZipOption::zo_uncompressedOnly);
    return true;
}

// Prepares a document that has no file yet: its content is produced here and ADC_FILE stays empty.
bool TDlgAddADC::PrepareNewDocument(TQ_Quarvo& AObject) {
    DocumentItem->ResetDocumentItem();
    const QString type = AObject.GetDocumentType().toUpper();
    DocumentItem->SetADC_TYPE(type);
    if (!CheckDocumentType(type, GetText(1661))) {
        DocumentItem->ResetDocumentItem();
        return false;
    }
    DocumentItem->SetADC_NAME(AObject.GetUserClassName());
    DocumentItem->SetADC_DATETIME(Now());
    SetDocumentLinkInfo(*DocumentItem);
    // Nothing exists on disk that could be linked, so the database is the one possible storage and
    // both buttons are locked.
    RBDataBase->setChecked(true);
    RBDataBase->setEnabled(false);
    RBLink->setEnabled(false);
    RBSaveClick();
    CBZip->setEnabled(FTypeInfo.CanStoreInDB && FTypeInfo.ZipOption == TADCZipOption::zo_Userdefined);
    CBZip->setChecked(FTypeInfo.ZipOption != TADCZipOption::zo_uncompressedOnly);
    // a rich text stores its template, every other kind its own stored form
    QByteArray data;
    if (const auto* rtf = dynamic_cast<const TQClass_ADC_NewRTFTemplate*>(&AObject); rtf && rtf->RTFTemplateData()) {
        data = rtf->RTFTemplateData()->Bytes();
    } else {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        AObject.SaveQuarvoClassToStream(buffer);
    }
    DocumentItem->ADC_DATA = std::make_unique<TQuarvoStream>(data);
    // Set from the produced bytes, as there is no file to ask; PrepareData compares this size with
    // the permitted maximum.
    DocumentItem->SetADC_SIZE(int(data.size()));
    FFileTypeName = DocumentItem->GetDocumentTypeName();
    ShowStep1();
    return true;
}

void TDlgAddADC::AddFiles(const QStringList& AFileNames) {
    DocumentItem->ResetDocumentItem();
    // Files add up over several calls. The last one becomes the main document and is checked and
    // prepared now: from a.pdf and b.pdf, b.pdf goes into DocumentItem, and a.pdf waits in the
    // list until StoreDocuments.
    AddedFiles << AFileNames;
    if (AddedFiles.isEmpty()) return;
    AddedFileName = AddedFiles.last();
    PrepareNewADCObj(AddedFileName);
    ShowStep1();
}

void TDlgAddADC::BtnFileClick() {
    if (ActType == TADCAddType::ad_new) {
        auto kinds = CreateRoot<TQClass_ADC_NewDocument>();
        const QPoint corner = Btn_File->mapToGlobal(QPoint(Btn_File->width(), 0));
        // A null result means that no kind was chosen; the page is then refreshed with the
        // document as it was.
        if (std::unique_ptr<TQ_Quarvo> chosen = ExecuteNewCollectionItemInstanceDialogForm(kinds.get(), corner))
            PrepareNewDocument(*chosen);
        ShowStep1();
        return;
    }
    if (ActType != TADCAddType::ad_file) return;
    TStringList names;
    QString fileName;
    const bool physical = Folder && Folder->AddDocumentToPhysicalFolderOnly();
    if (physical) fileName = Folder->PhysicalFolder;
    // Replacing sends 0 and adding sends 1; a physical folder adds 2 to either, so adding there
    // gives 3.
    quint8 options = DoExchange ? 0 : 1;
    if (physical) options |= 2;
    if (!ExecuteOpenFilesDialog(GetText(1689), fileName, QStringLiteral("AddDocuments"), options, &names)) return;
    // The dialog may return its choice in fileName alone, with the list left empty; from here on
    // the list is what counts.
    if (names.Count() == 0) names.Add(fileName);
    QString removed;
    // Runs before AddFiles, so that files dropped from names never reach the document list; the
    // user is told which ones they were.
    if (physical && Folder->RemoveExistingFileLinks(names, removed))
        MsgDlg(GetTextColon(6120) + QStringLiteral("\n\n") + removed, GetText(2856), TMsgDlgType::mtInformation);
    QStringList chosen;
    for (const QString& name : names) chosen << name;
    AddFiles(chosen);
}

void TDlgAddADC::ShowStep1() {
    // An empty type is the sign that nothing is prepared. ResetDocumentItem brings the page back
    // to this state.
    if (DocumentItem->ADC_TYPE().isEmpty()) {
        LBSelected->setText(QLatin1Char('<') + GetText(2454) + QLatin1Char('>'));
        if (ActType == TADCAddType::ad_file || ActType == TADCAddType::ad_new) {
            // in replace mode the old name stays until a file is chosen
            if (!DoExchange) EdName->clear();
            EdName->setEnabled(false);
            LBTypeName->clear();
            ButtonOK->setEnabled(false);
        }
        LBSave->setEnabled(false);
        for (QWidget* widget : {static_cast<QWidget*>(LBSaveHint), static_cast<QWidget*>(LBLink),
                                static_cast<QWidget*>(LBLinkName), static_cast<QWidget*>(BTPfade)})
            widget->hide();
        return;
    }
    if (ActType == TADCAddType::ad_new) {
        LBSelected->setText(FFileTypeName);
        EdName->setText(DocumentItem->ADC_NAME());
        EdName->setEnabled(true);
    } else if (AddedFiles.size() < 2) {
        LBSelected->setText(DocumentItem->ADC_FILE());
        // When replacing, the name taken from the old document is kept even though a file with
        // another name was chosen.
        if (!DoExchange) EdName->setText(DocumentItem->ADC_NAME());
        EdName->setEnabled(true);
    } else {
        // With several files the name field merely shows their number and is locked. ButtonOKClick
        // does not use it as a name in that case.
        const QString chosen = GetTextColon(2189) + QLatin1Char(' ') + QString::number(AddedFiles.size());
        LBSelected->setText(chosen);
        EdName->setText(chosen);
        EdName->setEnabled(false);
    }
    LBTypeName->setText(DocumentItem->ADC_TYPE() + QStringLiteral(" (") + FFileTypeName + QLatin1Char(')'));
    LBSave->setEnabled(true);
    ButtonOK->setEnabled(true);
}

void TDlgAddADC::RBSaveClick() {
    // Compression can be chosen for content that goes into the database, and only where the type
    // leaves the decision to the user.
    CBZip->setEnabled(RBDataBase->isChecked() && FTypeInfo.ZipOption == TADCZipOption::zo_Userdefined);
    const bool link = !RBDataBase->isChecked();
    LBLink->setVisible(link);
    LBLinkName->setVisible(link);
    BTPfade->setVisible(link);
    LBSaveHint->setText(GetText(link ? 2869 : 2868));
    LBSaveHint->show();
    // The alias form is for display at this point; StoreDocuments replaces the real path when it
    // writes the link.
    LBLinkName->setText(Database->DOCUMENTS_GetAliasFileName(DocumentItem->ADC_FILE()));
}

// False keeps the dialog in step 1. A link needs no content, and a new document has already
// brought its own, so just a file has to be loaded here.
bool TDlgAddADC::PrepareData() {
    if (!RBDataBase->isChecked()) return true;
    if (ActType == TADCAddType::ad_file) {
        LoadFileData(*DocumentItem, DocumentItem->ADC_FILE());
    }
    if (CBZip->isChecked() && DocumentItem->ADC_DATA) {
        // A copy is kept because ZipData replaces the content, and the user may still decide
        // against compression.
        const QByteArray original = DocumentItem->ADC_DATA->Bytes();
        const int originalSize = DocumentItem->ZipData();
        const double saving = TQClass_DocumentItem::ZipProzent(originalSize, DocumentItem->ADC_SIZE());
        // A saving of 3 percent brings up the question and one of 5 does not. A negative value
        // means that the content grew, so it has a text of its own and is shown without the sign.
        // New documents are not asked about.
        if (ActType == TADCAddType::ad_file && saving < 5) {
            const QString percent = QString::number(std::abs(saving), 'f', 1);
            const QString question = (saving < 0 ? GetTextFmt(2987, {percent}) : GetTextFmt(2984, {percent})) +
                                     QLatin1Char('\n') + GetText(2986);
            if (MsgDlgButtons(question, GetText(2913), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                              TMsgDlgType::mtConfirmation) != mrYes) {
                // Content, size and the compressed flag have to go back together, or the stored
                // document would be unpacked although it was never packed.
                DocumentItem->ADC_DATA = std::make_unique<TQuarvoStream>(original);
                DocumentItem->SetADC_SIZE(int(original.size()));
                DocumentItem->SetDataCompressed(false);
            }
        }
    }
    const int maximum = Database->DOCUMENTS_MaxDocumentSize(DocumentItem->ADC_TYPE());
    // The maximum is in kilobytes and below 1 means no limit: 2048 allows up to 2097152 bytes,
    // that size included. The size after compression counts. The multiplication is done in 64
    // bits, as 2097152 * 1024 no longer fits an int.
    if (maximum >= 1 && qint64(maximum) * 1024 < DocumentItem->ADC_SIZE()) {
        // The content is dropped because the dialog stays in step 1, where the user can still
        // choose a link or another file.
        DocumentItem->UnLoadData();
        MsgDlg(GetTextFmt(2914, {maximum}) + QStringLiteral("\n\n") + GetText(FTypeInfo.CanStoreLink ? 2866 : 2915) +
                   QStringLiteral("\n\n") + GetText(2867),
               GetText(2856), TMsgDlgType::mtInformation);
        return false;
    }
    return true;
}

void TDlgAddADC::FillDescView() {
    DescView->Clear();
    if (const TQClass_ObjectTypeDefinitions* definitions = Database->ObjectTypeDefinitions())
        definitions->ListViewUI_GetObjectTypeNames(*DescView->ListViewHandler(), DocumentDescriptionOption,
                                                   FTypeInfo.Descriptors);
}

void TDlgAddADC::GoToStep2() {
    FillDescView();
    // without an allowed description type step 2 still opens after the message: its button registers one
    if (DescView->ItemCount() == 0)
        MsgDlg(GetTextFmt(2918, {FTypeInfo.Descriptors}), GetText(2877), TMsgDlgType::mtInformation);
    GBStep1->hide();
    GBStep2->show();
    GBStep3->show();
    // From now on a click on OK stores the documents instead of checking step 1.
    Step2 = true;
    ButtonOK->setText(GetText(1651));
    // Disabled before the preselection below, because selecting an entry runs ChooseDescription,
    // which enables the button again. In the other order a valid choice would end with a dead
    // button.
    ButtonOK->setEnabled(false);
    // Replacing suggests the old description type; otherwise a single entry is selected, since
    // there is nothing to choose from.
    if (DoExchange) DescView->TrySelectItemByDesc(OldDocumentItem->ADC_DESC());
    else if (DescView->ItemCount() == 1) DescView->SetCurrentNode(DescView->TopLevelNode(0));
}

void TDlgAddADC::ButtonOKClick() {
    if (Step2) {
        if (EditNote) {
            // A syntax error keeps the dialog open. PostDataEdit must come before storing, because
            // the record and not the editor is written and copied to the other documents.
            if (!EditNote->CheckSyntax(false)) return;
            EditNote->PostDataEdit();
        }
        // A failed write raises past accept, so the dialog stays open with its input and the user
        // can try again.
        StoreDocuments();
        accept();
        return;
    }
    switch (ActType) {
    case TADCAddType::ad_url:
    case TADCAddType::ad_adcl:
    case TADCAddType::ad_null: {
        // These kinds have nothing prepared; the item is built from the input fields at this
        // click.
        DocumentItem->ResetDocumentItem();
        const QString type = ActType == TADCAddType::ad_url ? QStringLiteral("URL")
                             : ActType == TADCAddType::ad_adcl ? QStringLiteral("ADCL")
                                                               : QStringLiteral("NULL");
        DocumentItem->SetADC_TYPE(type);
        QString name = EdName->text();
        if (ActType == TADCAddType::ad_null && name.isEmpty()) name = GetText(2920);
        DocumentItem->SetADC_NAME(name);
        // A URL is stored twice, as the name and as the file, both from the same field.
        if (ActType == TADCAddType::ad_url) DocumentItem->SetADC_FILE(EdName->text());
        if (ActType == TADCAddType::ad_adcl) DocumentItem->SetADC_FILE(EDADCL->text());
        // CheckDocumentType is not passed on this way, so FTypeInfo is filled here; GoToStep2
        // takes the permitted description types from it.
        LookUpTypeSettings(type);
        SetDocumentLinkInfo(*DocumentItem);
        GoToStep2();
        return;
    }
    default:
        break;
    }
    if (EdName->text().isEmpty()) {
        MsgDlg(GetText(1643), GetText(2856), TMsgDlgType::mtError);
        return;
    }
    // With several files the field holds their number, and the main document keeps the name of its
    // file.
    if (AddedFiles.size() < 2) DocumentItem->SetADC_NAME(EdName->text());
    if (!PrepareData()) return;
    // The place of the link is questioned last and only for linked files; a No leaves the dialog
    // in step 1.
    if (RBDataBase->isChecked() || ActType != TADCAddType::ad_file || CheckLinkLocation()) GoToStep2();
}

void TDlgAddADC::StoreDocuments() {
    // The kind is tested as well because RBDataBase can still be checked, though disabled, for a
    // URL, an ADCL or an empty document.
    const bool inDatabase = RBDataBase->isChecked() &&
                            (ActType == TADCAddType::ad_file || ActType == TADCAddType::ad_new);
    // The real path is remembered because ADC_FILE is changed to its alias form inside the unit;
    // after a failure the next attempt needs the real one again.
    const QString mainFile = DocumentItem->ADC_FILE();
    QStringList others;
    // the other files' documents, freed again when the unit fails
    QList<TQClass_DocumentItem*> added;
    const auto writes = [&] {
        if (!inDatabase && ActType == TADCAddType::ad_file)
            DocumentItem->SetADC_FILE(Database->DOCUMENTS_GetAliasFileName(mainFile));
        Database->DOCUMENTS_AddDocument(*DocumentItem, inDatabase);
        if (ActType == TADCAddType::ad_file && AddedFiles.size() > 1) {
            const bool progress = QAction != nullptr;
            ProgressCancelled = false;
            if (progress) QAction->Start(2856, int(AddedFiles.size()), {TQDActionOption::qdaOpt_AllowCancel});
            try {
                for (const QString& fileName : AddedFiles) {
                    if (progress) QAction->SetActionTxtInc(QFileInfo(fileName).completeBaseName());
                    // Cancelling ends the loop without an error: the main document and the files
                    // written so far stay in the unit and are kept.
                    if (ProgressCancelled) break;
                    // The main document was written above. The list still contains it, so it is
                    // skipped by its path.
                    if (fileName.compare(AddedFileName, Qt::CaseInsensitive) == 0) continue;
                    TQClass_DocumentItem* item = DocumentsOfObject->GetDocumentItems()->AddItem();
                    // Noted before any step that can fail, so that the error path below finds the
                    // item and frees it.
                    added << item;
                    SetDocumentFileParams(*item, fileName);
                    SetDocumentLinkInfo(*item);
                    if (inDatabase) {
                        LoadFileData(*item, fileName);
                        if (CBZip->isChecked()) item->ZipData();
                    } else {
                        item->SetADC_FILE(Database->DOCUMENTS_GetAliasFileName(fileName));
                    }
                    item->SetADC_DESC(DocumentItem->ADC_DESC());
                    if (DocumentItem->ADC_DESCRecord) {
                        // Each document gets a record of its own with the values entered once; a
                        // shared one would tie their descriptions together.
                        item->ADC_DESCRecord = CreateRoot<TQClass_Record>();
                        item->ADC_DESCRecord->AssignValues(DocumentItem->ADC_DESCRecord.get());
                    }
                    Database->DOCUMENTS_AddDocument(*item, inDatabase);
                    // The path served to read the file. Once the content is in the database, the
                    // item no longer refers to a file outside.
                    if (inDatabase) item->SetADC_FILE(QString());
                    // Content is released file by file, so a long list does not pile up in memory.
                    item->UnLoadData();
                    others << QString::number(item->ADC_ID());
                }
            } catch (...) {
                // The progress display has to be stopped on the error path too before the error
                // goes on.
                if (progress) QAction->Stop();
                throw;
            }
            if (progress) QAction->Stop();
        }
        // Deleting the old document belongs to the same unit as adding the new one, so a failure
        // cannot leave the archive without either.
        if (DoExchange) Database->DOCUMENTS_DeleteDocument(*OldDocumentItem);
    };
    try {
        DOCUMENTS_WriteAsOneUnit(*Database, DocumentItem->ADC_DESC(), writes);
    } catch (...) {
        // nothing was written: the main document is as before, the others go
        DocumentItem->SetADC_ID(0);
        DocumentItem->SetADC_FILE(mainFile);
        for (TQClass_DocumentItem* item : added) DocumentsOfObject->GetDocumentItems()->FreeCollectionItem(item);
        throw;
    }
    if (inDatabase) DocumentItem->SetADC_FILE(QString());
    // A folder filled by automatic links now holds a document that the user added, so its source
    // type changes to the mixed one.
    if (Folder && Folder->NodeSourceType == TADC_StructureNodeSourceType::AdcNode_AutoLink)
        Folder->NodeSourceType = TADC_StructureNodeSourceType::AdcNode_UserWithAutoLink;
    // The main document's id comes last: with ids 11 and 12 for the other files and 10 for the
    // main one, the list reads 11, 12, 10.
    AddedDocs = others;
    AddedDocs << QString::number(DocumentItem->ADC_ID());
    DocumentItem->UnLoadData();
}

int ExecuteAddDocumentDialog(TQClass_Database& ADatabase, TQClass_DocumentsOfObject& ASet,
                             TQClass_DocumentStructureNode* AFolder, TQClass_DocumentItem* AOldDocumentItem,
                             QStringList* AAddedDocs) {
    // The item joins the set before the dialog runs, since the dialog works on a member of the
    // set. Each result but mrOk frees it again and returns -1, so the set is left as it was.
    TQClass_DocumentItem* item = ASet.GetDocumentItems()->AddItem();
    int result = mrCancel;
    {
        // The inner block destroys the dialog before the item can be freed: its description editor
        // still works on the item's record.
        TDlgAddADC dialog(ADatabase, ASet, AFolder, *item, AOldDocumentItem);
        dialog.PrepareDialog();
        dialog.MoveToParentCenter();
        result = ExecModal(dialog);
        // Copied while the dialog exists; the list goes with it. A caller that passes null gets
        // just the id of the main document.
        if (result == mrOk && AAddedDocs) *AAddedDocs = dialog.AddedDocs;
    }
    if (result != mrOk) {
        ASet.GetDocumentItems()->FreeCollectionItem(item);
        return -1;
    }
    return item->ADC_ID();
}

} // namespace quarvo
