/*
 * Turns text files in the system's ANSI code page into new database objects, driven by a window
 * that collects an object type (ImpDesc) and a file list (FList) whose meaning depends on Choose.
 * PrepareNode must accept a tree node first, since it supplies the database and project that the
 * import writes to. ButtonOKClick looks up the type's filter and passes the list to
 * ImportSEP1Files, or for a catalogue to ImportSEP1Catalogues, which sends every block back
 * through ImportSEP1Files. Both functions work without the window, and ProgressCancelled is read
 * only between files or blocks.
 */
#include "exchange/import/TMethImport_SEP1.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_ProjectParams.h"
#include "core/legacy/LegacyObjectTypes.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DatabaseProject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/CodePages.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_Objects.h"
#include "shell/tree/TQOMDB_Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The endings are the record codes of IsSEPCatalogueRecordLine in lower case, here as a
// semicolon-separated mask list.
const QString SEPMasks = QStringLiteral("*.hy;*.bv;*.se;*.ge;*.ig");
constexpr int ObjectTypeOption1 = 1;
constexpr int ObjectTypeOption2 = 2;

// The lines of a text file in the system's ANSI code page; 1686 when it cannot be opened or read.
TStringList ReadAnsiLines(const QString& AFileName) {
    QFile File(ResolveFileCase(AFileName));
    if (!File.open(QIODevice::ReadOnly)) throw EQuarvoError::CreateResFmt(1686, {AFileName});
    const QByteArray Bytes = File.readAll();
    // readAll has no failure result of its own and simply returns what it got, so the error state
    // is asked; otherwise a partly read file would pass as a short one.
    if (File.error() != QFileDevice::NoError) throw EQuarvoError::CreateResFmt(1686, {AFileName});
    TStringList Lines;
    Lines.SetText(DecodeAnsi(Bytes, SystemAnsiCodePage()));
    return Lines;
}

} // namespace

// The comparison is case-sensitive and indexOf counts from 0, so "0001HY" matches at 4. "HY01HY"
// does not, because the first HY is at 0, while "GE01HY" does match through HY.
bool IsSEPCatalogueRecordLine(const QString& ALine) {
    for (const char* Code : {"HY", "GE", "SE", "IG", "BV"})
        if (ALine.indexOf(QLatin1String(Code)) == 4) return true;
    return false;
}

// HasRecord tells whether Block already holds a record line. Lines A, rec, rec, B, rec give the
// blocks [A, rec, rec] and [B, rec]: B arrives with HasRecord set, so the first block is delivered
// before B is added. Any non-record line ends a block this way, a blank one included.
void CutSEPCatalogue(const TStringList& ALines, const std::function<bool(const TStringList& ABlock)>& ABlock) {
    TStringList Block;
    bool HasRecord = false;
    for (int i = 0; i < ALines.Count(); ++i) {
        const QString& Line = ALines[i];
        if (IsSEPCatalogueRecordLine(Line)) {
            HasRecord = true;
        } else if (HasRecord) {
            HasRecord = false;
            if (!ABlock(Block)) return;
            Block.Clear();
        }
        // Runs for both kinds of line and after the delivery above, so the line that closed a
        // block becomes the first line of the next.
        Block.Add(Line);
    }
    // No further line follows to close the last block, so it is delivered here. Its result is
    // ignored because nothing is left to stop.
    if (HasRecord) ABlock(Block);
}

TMethImport_SEP1::TMethImport_SEP1(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethImport_SEP1"));
    setWindowTitle(GetText(2450)); // "SEP import"
    TracingCaption->setText(GetText(2451));
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(2457));

    GBWhat = new QGroupBox(GetText(2452), this);
    GBWhat->setObjectName(QStringLiteral("GBWhat"));
    auto* What = new QVBoxLayout(GBWhat);
    auto* Buttons = new QHBoxLayout;
    // Builds one choice button. The click handler copies this and AClick, because the parameters
    // of this helper are gone by the time the user clicks.
    const auto NewChoiceButton = [&](const QString& AName, quint16 AText, void (TMethImport_SEP1::*AClick)()) {
        auto* Button = new QPushButton(GetText(AText), GBWhat);
        Button->setObjectName(AName);
        // Qt makes push buttons in a dialog auto-default, which lets Enter press the focused one;
        // that is switched off for the choice buttons.
        Button->setAutoDefault(false);
        Buttons->addWidget(Button);
        connect(Button, &QPushButton::clicked, this, [this, AClick] { GuardedCall([&] { (this->*AClick)(); }); });
        return Button;
    };
    BTFiles = NewChoiceButton(QStringLiteral("BTFiles"), 2189, &TMethImport_SEP1::BTFilesClick);
    BTFolder = NewChoiceButton(QStringLiteral("BTFolder"), 2190, &TMethImport_SEP1::BTFolderClick);
    BTCatalogue = NewChoiceButton(QStringLiteral("BTCatalogue"), 2212, &TMethImport_SEP1::BTCatalogueClick);
    Buttons->addStretch(1);
    What->addLayout(Buttons);
    auto* ChoiceRow = new QHBoxLayout;
    auto* ChoiceCaption = new QLabel(GetTextColon(2453), GBWhat);
    ChoiceCaption->setObjectName(QStringLiteral("LBChoiceCaption"));
    LBChoice = new QLabel(GetText(2454), GBWhat);
    LBChoice->setObjectName(QStringLiteral("LBChoice"));
    ChoiceRow->addWidget(ChoiceCaption);
    ChoiceRow->addWidget(LBChoice, 1);
    What->addLayout(ChoiceRow);
    Body->addWidget(GBWhat);

    GBInto = new QGroupBox(GetText(2455), this);
    GBInto->setObjectName(QStringLiteral("GBInto"));
    DescView = new TQuarvoListView(GBInto);
    DescView->setObjectName(QStringLiteral("DescView"));
    DescView->SetColumnCount(2);
    DescView->setRootIsDecorated(false);
    DescView->setHeaderHidden(true);
    DescView->setColumnWidth(0, 300);
    DescView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DescView->setSelectionMode(QAbstractItemView::SingleSelection);
    DescView->setSortingEnabled(true);
    DescView->sortByColumn(0, Qt::AscendingOrder);
    (new QVBoxLayout(GBInto))->addWidget(DescView);
    Body->addWidget(GBInto, 1);
    connect(DescView, &TQuarvoNodeView::NodeSelectionChanged, this,
            [this] { GuardedCall([&] { DescViewSelectItem(); }); });

    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1688, ButtonClose, QStringLiteral("ButtonClose"), 1659, false,
                  [this] { GuardedCall([&] { ButtonOKClick(); }); });
    resize(520, 480);
    SetControlStatus();
}

// The three fields are overwritten even when the node is refused, so no earlier node's database or
// project stays behind. PrjKnoten may be null in an accepted node; ButtonOKClick then skips the
// tree update.
bool TMethImport_SEP1::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Objects*>(QOMClass());
    Database = Node ? Node->GetDatabase() : nullptr;
    PrjObj = Node ? Node->GetProjekt() : nullptr;
    PrjKnoten = Node ? Node->GetProjektKnoten() : nullptr;
    if (!Database || !PrjObj) return false;
    FillTypeList();
    return true;
}

void TMethImport_SEP1::FillTypeList() {
    // Remembered before the list is cleared, because a selection change reaches
    // DescViewSelectItem, which overwrites ImpDesc.
    const QString Chosen = ImpDesc;
    DescView->Clear();
    if (QuarvoObjectTypeDefinitions)
        QuarvoObjectTypeDefinitions->ListViewUI_GetObjectTypeNames(*DescView->ListViewHandler(), ObjectTypeOption1,
                                                                   ObjectTypeOption2, QString());
    // A type that is no longer listed leaves ImpDesc empty, and SetControlStatus then disables OK
    // until another type is selected.
    ImpDesc.clear();
    if (!Chosen.isEmpty())
        if (TQuarvoTreeNode* Item = DescView->FindItemByDesc(Chosen)) {
            DescView->SetCurrentNode(Item);
            ImpDesc = Chosen;
        }
    SetControlStatus();
}

void TMethImport_SEP1::DescViewSelectItem() {
    ImpDesc = DescView->SelectedDesc();
    SetControlStatus();
}

void TMethImport_SEP1::SetControlStatus() {
    // The constructor creates the button pair after the label and the list, so a non-null ButtonOK
    // means LBChoice exists too. A call that comes earlier during construction does nothing.
    if (!ButtonOK) return;
    LBChoice->setText(ImportChoiceText(Choose, FList, AnDir));
    ButtonOK->setEnabled(Choose != ChooseNothing && !ImpDesc.isEmpty());
}

void TMethImport_SEP1::BTFilesClick() {
    if (!ChooseImportFiles(GetText(2177), AnDir, FList)) return;
    // An accepted dialog with an empty list counts as no choice, so OK cannot start a run without
    // files.
    Choose = FList.Count() > 0 ? ChooseFiles : ChooseNothing;
    SetControlStatus();
}

void TMethImport_SEP1::BTFolderClick() {
    QString Folder;
    if (!SelectFolder(GetText(1658), Folder, QStringLiteral("ImportSEP"))) return;
    ChooseFolderFiles(Folder);
}

// AnDir is set even when no file matches; Choose then falls back to ChooseNothing and any files
// chosen before are gone.
void TMethImport_SEP1::ChooseFolderFiles(const QString& AFolder) {
    AnDir = AFolder;
    FList.Clear();
    FindFilesByMasks(AFolder, SEPMasks, FList, false);
    Choose = FList.Count() > 0 ? ChooseFolder : ChooseNothing;
    SetControlStatus();
}

void TMethImport_SEP1::BTCatalogueClick() {
    QString FileName;
    if (!ExecuteOpenDialog(GetText(2219), FileName, QString())) return;
    // FList is shared by all three choices. Here it holds exactly one name, and Choose is what
    // makes ButtonOKClick treat that file as a catalogue instead of a single object.
    FList.Clear();
    FList.Add(FileName);
    Choose = ChooseCatalogue;
    SetControlStatus();
}

void TMethImport_SEP1::ButtonOKClick() {
    // Repeats the condition of the OK button, and also checks the node's fields, because this
    // public method can be called without the button.
    if (!Database || !PrjObj || Choose == ChooseNothing || ImpDesc.isEmpty()) return;
    RunWithProgress(2450, 100, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        // Looked up by object type before any object is prepared or created. A missing filter
        // registry gives the same error as a type without a filter.
        const TSVO_SEPFltr* Filter = QuarvoImportExportFilters ? QuarvoImportExportFilters->GetFltr(ImpDesc) : nullptr;
        if (!Filter) throw EQuarvoError::CreateResFmt(2246, {ImpDesc});
        Database->OBJECT_PrepareLinkedObjectTypes(ImpDesc, nullptr, PrjObj->DatabaseProject_ProjectID(), {}, nullptr,
                                                  nullptr);
        if (Choose == ChooseCatalogue)
            ImportCatalogue(*Filter);
        else
            ImportFiles(FList, *Filter);
        // Reached after a complete or a cancelled import, as both return normally; an exception
        // from the import leaves the run before this point.
        if (PrjKnoten) {
            PrjKnoten->CheckForNewLTP(ImpDesc);
            PrjKnoten->RefreshOpenQuerys();
        }
    });
    MsgDlgRes(2456, 2450, TMsgDlgType::mtInformation);
    ResetChoice();
}

// ImpDesc and AnDir are kept, so a further import into the same type only needs new files.
void TMethImport_SEP1::ResetChoice() {
    Choose = ChooseNothing;
    FList.Clear();
    SetControlStatus();
}

void TMethImport_SEP1::ImportFiles(const TStringList& AFiles, const TSVO_SEPFltr& AFilter) {
    // The braces fill TSEP1ImportTarget in the order of its fields. Project ID and project GUID
    // are both QString, so swapping them would still compile. PrjObj must not be null here, which
    // ButtonOKClick has checked.
    ImportSEP1Files({Database, PrjObj->DatabaseProject_ProjectID(), PrjObj->ProjectParams()->PrjGUID(), ImpDesc},
                    AFiles, AFilter);
}

void TMethImport_SEP1::ImportCatalogue(const TSVO_SEPFltr& AFilter) {
    ImportSEP1Catalogues({Database, PrjObj->DatabaseProject_ProjectID(), PrjObj->ProjectParams()->PrjGUID(), ImpDesc},
                         FList, AFilter);
}

// ATarget.Database is dereferenced at once and must not be null. One loader serves all files,
// while every file gets its own object.
void ImportSEP1Files(const TSEP1ImportTarget& ATarget, const TStringList& AFiles, const TSVO_SEPFltr& AFilter) {
    TQClass_Database& Db = *ATarget.Database;
    auto Loader = CreateRoot<TQClass_DBData_Object>();
    RunWithProgress(2450, AFiles.Count() + 1, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        for (int i = 0; i < AFiles.Count(); ++i) {
            const QString& FileName = AFiles[i];
            if (QAction) QAction->SetActionTxtInc(FileName);
            // Tested before the file is opened, so a cancel leaves no object half read: a file is
            // either processed to its end or not begun.
            if (ProgressCancelled) break;
            const TStringList Lines = ReadAnsiLines(FileName);
            auto Object = TQClass_QuarvoObject::Database_Create(&Db);
            Object->RUNTIME_InitialisationNewInProject(ATarget.ProjectGUID, ATarget.ProjectID, quint32(-1),
                                                       Db.ObjectTypeDefinitions(), ATarget.ObjectType);
            Object->RUNTIME_PrepareAfterCreate();
            // Any result other than 0 counts as failure. The read comes before OBJECT_Add, so a
            // file that fails here adds no object.
            if (Object->IMPORT_ReadSEP1(Lines, AFilter) != 0) throw EQuarvoError::CreateResFmt(2074, {FileName});
            Loader->OBJECT_Add(nullptr, Db, *Object, ATarget.ProjectID, {},
                               {TFormulaCalculationOption::trecfcopt_ObjectTable,
                                TFormulaCalculationOption::trecfcopt_ObjectEdit,
                                TFormulaCalculationOption::trecfcopt_ObjectIgnoreEventFields},
                               TStringList());
        }
    });
}

void ImportSEP1Catalogues(const TSEP1ImportTarget& ATarget, const TStringList& ACatalogues,
                          const TSVO_SEPFltr& AFilter) {
    // Qt replaces the XXXXXX with a unique part and deletes the file when Temp goes out of scope,
    // also when an exception passes through.
    QTemporaryFile Temp(QDir::tempPath() + QStringLiteral("/QUAXXXXXX.tmp"));
    if (!Temp.open()) throw EQuarvoError::CreateResFmt(1686, {Temp.fileTemplate()});
    // The real name is only known after open has succeeded, which is why the error above names the
    // template.
    const QString TempName = Temp.fileName();
    // The same code page that ReadAnsiLines decodes with, so the text of a block survives the way
    // through the file.
    const int CodePage = SystemAnsiCodePage();
    // A block goes through the temporary file as the only file of an import.
    const auto ImportBlock = [&](const TStringList& ABlock) {
        // The order matters. Without the truncation, a 2000-byte block after a 3000-byte one would
        // keep the last 1000 bytes of the old block. The flush is needed because ReadAnsiLines
        // opens the file by name through a second QFile, which cannot see data still buffered in
        // Temp.
        if (!Temp.resize(0) || !Temp.seek(0) || Temp.write(EncodeAnsi(ABlock.Text(), CodePage)) < 0 || !Temp.flush())
            throw EQuarvoError::CreateResFmt(1686, {TempName});
        TStringList One;
        One.Add(TempName);
        ImportSEP1Files(ATarget, One, AFilter);
    };
    RunWithProgress(2450, 2, {TQDActionOption::qdaOpt_AllowCancel}, [&] {
        for (int f = 0; f < ACatalogues.Count(); ++f) {
            const QString& FileName = ACatalogues[f];
            if (QAction) QAction->SetActionTxtInc(FileName);
            if (ProgressCancelled) break;
            // The catalogue is read completely before its first block is imported. When the
            // callback returns false the cutting ends, and the test at the top of the loop then
            // keeps the next catalogue from starting.
            CutSEPCatalogue(ReadAnsiLines(FileName), [&](const TStringList& ABlock) {
                ImportBlock(ABlock);
                return !ProgressCancelled;
            });
        }
    });
}

// Ties the class name to a factory that creates a new window for the given owner on every call.
void RegisterImportSEP1Window() {
    RegisterMethodWindowClass(QStringLiteral("TMethImport_SEP1"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethImport_SEP1(AOwner); });
}

} // namespace quarvo
