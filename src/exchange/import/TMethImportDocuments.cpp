/*
 * Imports files as documents at the objects or measuring points of a query, and holds the window
 * that gathers the settings. The window turns its three pages into a TDocumentImportJob;
 * ImportDocumentsOfQuery walks the query's result objects, finds the files belonging to each one
 * and hands them singly to ImportOneDocument, which stores the document and places it in the
 * object's document tree. The outcome comes back as protocol lines. PrepareNode has to accept a
 * query node before OK can do anything, since it sets the database, the query and the object or
 * measuring-point mode that the other methods rely on.
 */
#include "exchange/import/TMethImportDocuments.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoNumberTexts.h"
#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/QuarvoRegistry.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_ObjectType.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "exchange/import/TQClass_DocImportDepths.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"
#include "queries/methods/QueryMethodRun.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFileDialogs.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TQuarvoHTTP.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"
#include "runtime/ui/TQAction.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlgShowProtokoll.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "ui/controls/QuarvoEditControls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// Used twice: to narrow the descriptions offered for depth imports with several files per object,
// and to narrow the dialog that registers lacking descriptions. CommaList splits it, so the commas
// are separators and must stay.
const QString CorePhotoDescriptors = QStringLiteral("AD_DEPTH,ED_DEPTH,DOC_DEPT");
// Key, section and value name under which the last file type is kept for the user. SetFileType
// writes it and the constructor reads it, so both must go on using the same three names.
const QString RegistryKey = QStringLiteral("Folders");
const QString RegistrySection = QStringLiteral("Recent");
const QString RegistryValue = QStringLiteral("ImportDocumentsFileType");
// The table whose fields PrepareNode lists for the mapping and the one ImportDocumentsOfQuery
// loads for each object. The two must agree, otherwise a chosen field would not be among the
// loaded data and its key would be missing.
constexpr int GeneralDataTable = 1;
constexpr int FirstListedField = 2;

// Runs AOnEnter (queued, guarded) when the user enters the watched edit by mouse or keyboard; the focus that comes
// back when a dialog closes or the window is activated again runs nothing.
class TEnterByUserFilter : public QObject {
public:
    // The edit is the parent of the filter and deletes it, so callers create one with new and keep
    // no pointer.
    TEnterByUserFilter(QWidget* AEdit, std::function<void()> AOnEnter) : QObject(AEdit), FOnEnter(std::move(AOnEnter)) {
        AEdit->installEventFilter(this);
    }
    // Returns false on each path, so the edit still handles its own focus event. The callback is
    // queued because it may open a modal dialog, which must not start in the middle of focus
    // handling; with the filter as context a pending call is dropped when the edit is destroyed.
    bool eventFilter(QObject*, QEvent* AEvent) override {
        if (AEvent->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason Reason = static_cast<QFocusEvent*>(AEvent)->reason();
        // Focus by click, Tab or Shift+Tab counts as entering. Other reasons, such as the window
        // becoming active again after the dialog opened here has closed, would otherwise open that
        // dialog again at once.
        if (Reason == Qt::MouseFocusReason || Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason)
            QMetaObject::invokeMethod(this, [this] { GuardedCall(FOnEnter); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> FOnEnter;
};

// Builds the read-only list of name and descriptor shared by the field list, the description list
// and the registration dialog. Single selection matters, because the window reads one descriptor
// through SelectedDesc. The parent owns the view.
TQuarvoListView* NewList(QWidget* AParent, const QString& AName, quint16 AFirst, quint16 ASecond) {
    auto* View = new TQuarvoListView(AParent);
    View->setObjectName(AName);
    View->SetColumnCount(2);
    View->SetHeaderTexts({GetText(AFirst), GetText(ASecond)});
    View->setRootIsDecorated(false);
    View->setColumnWidth(0, 220);
    View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    View->setSelectionMode(QAbstractItemView::SingleSelection);
    return View;
}

// Trims the parts and drops blank ones: "AD_DEPTH, ,ED_DEPTH" gives two entries. An empty text
// gives an empty list, which DocumentDescriptions takes as no restriction, not as nothing allowed.
QStringList CommaList(const QString& AText) {
    QStringList Result;
    for (const QString& Part : AText.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!Part.trimmed().isEmpty()) Result << Part.trimmed();
    return Result;
}

// The document descriptions (object types of kind 7) of the definitions, restricted to the list unless it is empty.
QList<const TQClass_ObjectType*> DocumentDescriptions(const TQClass_ObjectTypeDefinitions* ADefinitions,
                                                      const QStringList& ARestriction) {
    // The result holds borrowed pointers into the definitions, so it must not outlive them. Null
    // definitions give an empty list, and descriptors are compared without regard to case.
    QList<const TQClass_ObjectType*> Result;
    if (!ADefinitions) return Result;
    const TQClass_ObjectTypes& Types = *ADefinitions->ObjectTypes();
    for (int i = 0; i < Types.Count(); ++i) {
        const TQClass_ObjectType* Type = Types.ObjectType(i);
        if (!Type || !Type->IsDocumentDescription()) continue;
        if (!ARestriction.isEmpty() && !ARestriction.contains(Type->Descriptor(), Qt::CaseInsensitive)) continue;
        Result << Type;
    }
    return Result;
}

QString ProtocolLine(const QString& AInvID, const QString& AName, const QString& AText) {
    return AInvID + QStringLiteral(":--  ") + AName + QStringLiteral("  ----") + AText;
}

// A decimal with comma or point; none for anything else.
std::optional<double> DepthValue(const QString& AText) {
    // "12,5" and "12.5" both give 12.5. An empty text gives no value, so a file name without a
    // depth leaves that depth unset instead of 0; "1.234,5" becomes "1.234.5" and gives none
    // either, as thousands separators are not understood.
    bool Ok = false;
    const double Value = QString(AText).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&Ok);
    return Ok ? std::optional<double>(Value) : std::nullopt;
}

// Totals of one run for the head of the protocol. Imported leaves out the replacements, which
// Finish adds for the total. Kept counts documents that existed while overwriting was off,
// TooLarge those above the size limit. Objects without a file get a protocol line but no counter.
struct TRunCounters {
    int Imported = 0;
    int Replaced = 0;
    int Kept = 0;
    int TooLarge = 0;
};

// One document of one object stored and placed; the counters and the lines as the run keeps them.
void ImportOneDocument(TQClass_Database& ADatabase, TQClass_DocumentsOfObject& ASet, const TDocumentImportJob& AJob,
                       const QString& AFile, const TQClass_DocImportDepth* AMatch, const QString& AInvID,
                       const QString& AVisName, TRunCounters& ACounters, QStringList& ALines) {
    // Without a name in the job the document is called after the file, so B12_3.jpg becomes
    // "B12_3". With a rule match the job's name is passed to the match as a pattern to be filled
    // in; without one it is taken literally, so every object gets a document of the same name.
    QString Name;
    if (AJob.DocumentName.isEmpty())
        Name = ChangeFileExt(ExtractFileName(AFile), QString());
    else
        Name = AMatch ? AMatch->GetDocumentName(AJob.DocumentName) : AJob.DocumentName;
    QString Folder = AJob.FolderPath;
    // The separator is added only when it is lacking, so both "Photos" and "Photos\" lead to the
    // lookup of "Photos\B12" for a document named B12.
    if (!Folder.endsWith(QLatin1Char('\\'))) Folder += QLatin1Char('\\');
    TQClass_DocumentItem* Existing = ASet.FindDocumentFullPath(Folder + Name);
    // Decided before a new item is made, so a kept document costs neither reading the file nor a
    // change to the set.
    if (Existing && !(AJob.Options & DocImportOption_Overwrite)) {
        ALines << ProtocolLine(AInvID, AVisName, GetTextFmt(3539, {Name}));
        ++ACounters.Kept;
        return;
    }
    const bool StoreInDB = AJob.Options & DocImportOption_StoreInDB;
    TQClass_DocumentItem& Item = *ASet.GetDocumentItems()->AddItem();
    // The item already belongs to the set, so each exit before it is stored in the database has to
    // take it out again. After Drop the reference Item is dangling and must not be used.
    const auto Drop = [&] { ASet.GetDocumentItems()->FreeCollectionItem(&Item); };
    Item.SetADC_TYPE(AJob.Extension);
    // A document stored in the database gets no file name; a linked one keeps the path in the
    // alias form that the database returns for it.
    Item.SetADC_FILE(StoreInDB ? QString() : ADatabase.DOCUMENTS_GetAliasFileName(AFile));
    Item.SetADC_NAME(Name);
    Item.SetADC_DATETIME(GetFileDateTime(AFile));
    Item.SetADCLink_DatabaseName(ADatabase.DatabaseName());
    Item.SetADCLink_PRJID(ASet.PRJID);
    Item.SetADCLink_INVID(AInvID);
    Item.SetADC_DESC(AJob.Description);
    // Depths come from the parts DEPTHFROM and DEPTHTO that the rule found in the file name.
    // Without a match, as in the mode with one file per object, there is nothing to take them from
    // and the item stays without depth information.
    if ((AJob.Options & DocImportOption_Depth) && AMatch) {
        auto Depth = std::make_unique<TADC_DepthInfo>();
        Depth->DepthTop = DepthValue(AMatch->Params().value(QStringLiteral("DEPTHFROM")));
        Depth->DepthBottom = DepthValue(AMatch->Params().value(QStringLiteral("DEPTHTO")));
        Item.ADC_DepthInfo = std::move(Depth);
    }
    // The content is read and checked before the old document is deleted further down. A file that
    // can't be opened or is too large therefore leaves the existing document untouched.
    if (StoreInDB) {
        QFile File(AFile);
        if (!File.open(QIODevice::ReadOnly)) {
            Drop();
            throw EQuarvoError::CreateResFmt(1686, {AFile});
        }
        const QByteArray Content = File.readAll();
        Item.ADC_DATA = std::make_unique<TQuarvoStream>(Content);
        Item.SetADC_SIZE(int(Content.size()));
        if (AJob.Options & DocImportOption_Zip) Item.ZipData();
        // The limit is compared after the optional zipping, and 0 means no limit. A file above it
        // is reported and skipped, and the run goes on with the next one, unlike a file that can't
        // be opened, whose exception ends the run.
        if (AJob.MaxSize > 0 && Item.ADC_SIZE() > AJob.MaxSize) {
            ALines << ProtocolLine(AInvID, AVisName, GetTextFmt(8329, {FormatByteSize(AJob.MaxSize)}));
            ++ACounters.TooLarge;
            Drop();
            return;
        }
    }
    TQClass_DocumentStructure& Tree = *ASet.GetDocumentStructure();
    TQClass_DocumentStructureNode* OldNode = nullptr;
    if (Existing) {
        // The tree node must be looked up while the old item still exists, because its ID is
        // needed for the search. Only the node is kept; the item is deleted from the database
        // first and then from the set, and the pointer is cleared so that it can't be used again.
        OldNode = Tree.FindDocument(Existing->ADC_ID());
        ADatabase.DOCUMENTS_DeleteDocument(*Existing);
        ASet.GetDocumentItems()->FreeCollectionItem(Existing);
        Existing = nullptr;
    }
    try {
        ADatabase.DOCUMENTS_AddDocument(Item, StoreInDB);
    } catch (...) {
        // The failed item must not stay in the set as if it had been stored. The exception passes
        // on and ends the whole run; the caller still writes the protocol of what was done until
        // then.
        Drop();
        throw;
    }
    Item.UnLoadData();
    bool Placed = true;
    if (OldNode) {
        // the replacement keeps the place of the document it replaced
        OldNode->SetDocumentID(Item.ADC_ID());
    } else if (TQClass_DocumentStructureNode* Target =
                   Tree.AddPath(AJob.FolderPath, TADC_TreeEntryType::AdcTet_Unknown, nullptr,
                                TADC_StructureNodeSourceType::AdcNode_User)) {
        // A new document is hung below the node of the job's folder, which AddPath returns. This
        // can only follow DOCUMENTS_AddDocument, as the tree refers to the document by its ID.
        Tree.AddDocument(*Target, Item.ADC_ID());
    } else {
        Placed = false;
    }
    ADatabase.DOCUMENTS_InitializeDocumentStructure(ASet);
    // A set without a stored tree needs an insert, one with a tree an update. The flag is read
    // here and cleared only afterwards; clearing it earlier would send an update for a tree that
    // has no record yet.
    ADatabase.DOCUMENTS_HandleStructure(Tree.NewDocTree ? TExeCmdAction::tecmd_insert : TExeCmdAction::tecmd_update,
                                        ASet);
    Tree.NewDocTree = false;
    if (!Placed) return;
    QString Line = AInvID + QStringLiteral(":--  ") + AVisName + QLatin1Char('(') + Name + QStringLiteral(")  ----") +
                   GetText(1043);
    // The line for a replaced document is the normal success line with one more text at its end,
    // so both kinds begin alike in the protocol.
    if (OldNode) {
        Line += QLatin1Char(' ') + GetText(8326);
        ++ACounters.Replaced;
    } else {
        ++ACounters.Imported;
    }
    ALines << Line;
}

} // namespace

// Goes through the result objects of an executed query, builds a key for each one, finds its files
// by that key and imports them one by one. AProtocol receives its lines at the end, on success,
// cancellation and error alike. The first exception stops the run, and nothing here takes back the
// documents imported before it.
void ImportDocumentsOfQuery(TQClass_Database& ADatabase, const TQClass_QQQuery& AQuery, bool AIsTargetObject,
                            const TDocumentImportJob& AJob, TStringList& AProtocol) {
    TRunCounters Counters;
    QStringList Lines;
    // Writes the totals above the collected lines, so it can run only when the loop has ended.
    // Counters at zero are left out, and the blank line appears only below at least one total.
    // With 5 new and 2 replaced documents the first total is 7 and the second 2, since
    // replacements are part of the first.
    const auto Finish = [&] {
        QStringList Head;
        const auto Count = [&](quint16 AText, int AValue) {
            if (AValue > 0) Head << GetTextColon(AText) + QLatin1Char(' ') + QString::number(AValue);
        };
        Count(8337, Counters.Imported + Counters.Replaced);
        Count(8338, Counters.Replaced);
        Count(8339, Counters.Kept);
        Count(8340, Counters.TooLarge);
        if (!Head.isEmpty()) Head << QString();
        for (const QString& Line : Head + Lines) AProtocol.Add(Line);
    };
    const TQClass_QQResultObjects& Objects = *AQuery.QueryResult()->Objects();
    const bool Multiple = AJob.Options & DocImportOption_MultipleFiles;
    auto Matches = CreateRoot<TQClass_DocImportDepths>();
    try {
        RunWithQueryProgress(8324, Objects.Count() + 1, [&] {
            ADatabase.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
            // The rule is applied once to the complete file list. Each object then picks its own
            // matches by key, which avoids evaluating every file name again for every object.
            if (Multiple) Matches->ProcessExpression(AJob.Files, AJob.Rule);
            auto Loader = CreateRoot<TQClass_DBData_Object>();
            for (int i = 0; i < Objects.Count(); ++i) {
                const TQClass_QQResultObject& Result = *Objects.ResultObject(i);
                if (QAction)
                    QAction->SetActionTxtInc(QString::number(i + 1) + QStringLiteral(" / ") +
                                             QString::number(Objects.Count()));
                // Cancelling takes effect between two objects: the files of the current object are
                // finished first. Documents already imported stay, and the protocol lists them.
                if (ProgressCancelled) break;
                QString InvID, Key;
                if (AIsTargetObject) {
                    // In object mode the object itself is loaded, because the key may come from
                    // one of its data fields. Only the general-data table is requested, which
                    // keeps the load small but means that a mapping field from another table would
                    // not be there.
                    auto Object = TQClass_QuarvoObject::Database_Create(&ADatabase);
                    Loader->OBJECT_LoadData(ADatabase, *Object, Result.PRJID(), Result.LocationID(),
                                            QueryMethodTabSet({GeneralDataTable}), {}, TObjectLoadOptions(), QString());
                    InvID = Object->INVID_GetLocationINVID();
                    // The key is what ties files to the object. Without a mapping field it is the
                    // display name; with one it is the field's content, such as a borehole number
                    // that also occurs in the file names.
                    Key = AJob.MappingField.isEmpty() ? Result.VisName()
                                                      : Object->GENDATA_GetFieldContent(AJob.MappingField);
                } else {
                    // Measuring points need no load: the query result already carries their ID and
                    // name, and a mapping field does not apply to them.
                    InvID = Result.INVID();
                    Key = Result.VisName();
                }
                // An empty key can't identify a file; in single-file mode it would look for a file
                // named just ".jpg". Such objects are passed over without a protocol line.
                if (Key.isEmpty()) continue;
                // the object's files: rule matches, or the one file named after the key
                QList<std::pair<QString, const TQClass_DocImportDepth*>> Files;
                auto Own = CreateRoot<TQClass_DocImportDepths>();
                if (Multiple) {
                    if (Matches->Count() == 0) continue;
                    // Own receives the matches of this object, and Files below keeps plain
                    // pointers into it. Own must therefore live until the object's import loop is
                    // done, which its place in the loop body ensures.
                    Matches->GetCollectionByObjectName(Key, *Own);
                    for (int k = 0; k < Own->Count(); ++k) Files.append({Own->Depth(k)->FileName(), Own->Depth(k)});
                } else {
                    // Key "B12" and extension "jpg" look for "B12.jpg", compared without regard to
                    // case and without the folder. The first hit wins, so when the name occurs in
                    // several subfolders the order of AJob.Files decides.
                    const QString Wanted = Key + QLatin1Char('.') + AJob.Extension;
                    for (int k = 0; k < AJob.Files.Count(); ++k)
                        if (SameText(ExtractFileName(AJob.Files[k]), Wanted)) {
                            Files.append({AJob.Files[k], nullptr});
                            break;
                        }
                }
                // An object without a file is normal and no error: the missing key is noted and
                // the run continues.
                if (Files.isEmpty()) {
                    Lines << ProtocolLine(InvID, Result.VisName(), GetTextFmt(2956, {Key}));
                    continue;
                }
                for (const auto& [File, Match] : Files) {
                    // The document set is read afresh for each file, not once per object. A
                    // document stored for the previous file is thus found when two files lead to
                    // the same name, and is kept or replaced according to the overwrite option.
                    auto Set = CreateRoot<TQClass_DocumentsOfObject>();
                    // The link type must suit the ID set below: in object mode it is the location
                    // ID of the loaded object, otherwise the ID of the measuring point.
                    Set->LinkType =
                        AIsTargetObject ? TADC_TreeEntryType::AdcTet_Location : TADC_TreeEntryType::AdcTet_InvId;
                    Set->PRJID = Result.PRJID();
                    Set->INVID = InvID;
                    ADatabase.DOCUMENTS_ReadDocumentsOfObject(*Set);
                    ADatabase.DOCUMENTS_InitializeDocumentStructure(*Set);
                    ImportOneDocument(ADatabase, *Set, AJob, File, Match, InvID, Result.VisName(), Counters, Lines);
                }
            }
        });
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

// ---- the window

TMethImportDocuments::TMethImportDocuments(QWidget* AOwner)
    : TManagementMethodForm(AOwner), FAddInfo(std::make_unique<TADCAddObjectInfo>()),
      FRegExStandards(CreateRoot<TQClass_DocumentImportRegExStandards>()) {
    setObjectName(QStringLiteral("MethImportDocuments"));
    // While set, the handler of the file-type edit does nothing. The constructor, SetFileType and
    // SetHelpCtrlClassMode set it around their own changes to the text and clear it again at once.
    FInCreate = true;
    setWindowTitle(GetText(8324));
    TracingCaption->setText(GetText(8324));
    SetMethodPicture(132);
    AddLabel(QStringLiteral("LBHelp"), GetText(8320));

    auto* Row = new QHBoxLayout;
    auto* Side = new QVBoxLayout;
    // The button IDs 0 to 2 are also the page indexes that ShowPage passes to the stack. The pages
    // must therefore be added in the order files, mapping, documents; a page inserted between them
    // shifts the IDs and the help texts.
    PageButtons = new QButtonGroup(this);
    const quint16 PageTexts[3] = {8740, 10454, 8741};
    for (int i = 0; i < 3; ++i) {
        auto* Button = new QPushButton(GetText(PageTexts[i]), this);
        Button->setObjectName(QStringLiteral("BtnPage%1").arg(i + 1));
        Button->setCheckable(true);
        Button->setAutoDefault(false);
        PageButtons->addButton(Button, i);
        Side->addWidget(Button);
    }
    Side->addStretch(1);
    Row->addLayout(Side);
    auto* Right = new QVBoxLayout;
    LBStep = new QLabel(this);
    LBStep->setObjectName(QStringLiteral("LBStep"));
    LBStepHelp = new QLabel(this);
    LBStepHelp->setObjectName(QStringLiteral("LBStepHelp"));
    Right->addWidget(LBStep);
    Right->addWidget(LBStepHelp);
    Pages = new QStackedWidget(this);
    Right->addWidget(Pages, 1);
    Row->addLayout(Right, 1);
    Body->addLayout(Row, 1);
    connect(PageButtons, &QButtonGroup::idClicked, this, [this](int APage) { ShowPage(APage); });

    // Files
    auto* Files = new QWidget(Pages);
    auto* FilesLayout = new QGridLayout(Files);
    auto* GBFiles = new QGroupBox(GetText(2189), Files);
    auto* GBFilesLayout = new QGridLayout(GBFiles);
    btn_Folder = new QPushButton(GetText(1658), GBFiles);
    btn_Folder->setObjectName(QStringLiteral("btn_Folder"));
    btn_Folder->setAutoDefault(false);
    lbl_Chose = new QLabel(GetText(2491), GBFiles);
    lbl_Chose->setObjectName(QStringLiteral("lbl_Chose"));
    lbl_FileCount = new QLabel(GBFiles);
    lbl_FileCount->setObjectName(QStringLiteral("lbl_FileCount"));
    cbx_SubFolders = new QCheckBox(GetText(8319), GBFiles);
    cbx_SubFolders->setObjectName(QStringLiteral("cbx_SubFolders"));
    GBFilesLayout->addWidget(btn_Folder, 0, 0);
    GBFilesLayout->addWidget(lbl_Chose, 0, 1);
    GBFilesLayout->addWidget(cbx_SubFolders, 1, 0, 1, 2);
    GBFilesLayout->addWidget(lbl_FileCount, 2, 0, 1, 2);
    FilesLayout->addWidget(GBFiles, 0, 0, 1, 2);
    FilesLayout->addWidget(new QLabel(GetText(3859), Files), 1, 0);
    tbx_FileType = new TQuarvoButtonEdit(Files);
    tbx_FileType->setObjectName(QStringLiteral("tbx_FileType"));
    tbx_FileType->setMaxLength(20);
    tbx_FileType->SetButtonGlyph(TQuarvoButtonEditGlyph::btglyph_3Dots);
    // Entering the edit opens the same dialog as its button, so the type is normally entered
    // there; text typed straight into the edit is handled by the connection below.
    new TEnterByUserFilter(tbx_FileType, [this] { FileTypeButtonClick(); });
    FilesLayout->addWidget(tbx_FileType, 1, 1);
    lbl_FileTypeError = new QLabel(GetText(8328), Files);
    lbl_FileTypeError->setObjectName(QStringLiteral("lbl_FileTypeError"));
    lbl_FileTypeError->setWordWrap(true);
    lbl_FileTypeError->setStyleSheet(QStringLiteral("color: red"));
    lbl_FileTypeError->hide();
    FilesLayout->addWidget(lbl_FileTypeError, 2, 0, 1, 2);
    FilesLayout->setRowStretch(3, 1);
    Pages->addWidget(Files);
    connect(btn_Folder, &QPushButton::clicked, this, [this] { GuardedCall([&] { BTFolderClick(); }); });
    connect(cbx_SubFolders, &QCheckBox::toggled, this, [this] { GuardedCall([&] { FindFiles(); }); });
    // Qt emits textEdited for the user's typing and not for setText, so filling the edit by
    // program starts no file search.
    connect(tbx_FileType, &QLineEdit::textEdited, this, [this](const QString& AText) {
        if (!FInCreate) GuardedCall([&] { SetFileType(AText); });
    });
    connect(tbx_FileType, &TQuarvoButtonEdit::ButtonClick, this, [this] { GuardedCall([&] { FileTypeButtonClick(); }); });

    // Mapping
    auto* Mapping = new QWidget(Pages);
    auto* MappingLayout = new QGridLayout(Mapping);
    cbx_MultipleFiles = new QCheckBox(GetText(8738), Mapping);
    cbx_MultipleFiles->setObjectName(QStringLiteral("cbx_MultipleFiles"));
    cbx_depth = new QCheckBox(GetText(5554), Mapping);
    cbx_depth->setObjectName(QStringLiteral("cbx_depth"));
    MappingLayout->addWidget(cbx_MultipleFiles, 0, 0, 1, 4);
    MappingLayout->addWidget(cbx_depth, 1, 0, 1, 4);
    MappingLayout->addWidget(new QLabel(GetTextColon(8960), Mapping), 2, 0);
    ddl_RegExStandards = new QComboBox(Mapping);
    ddl_RegExStandards->setObjectName(QStringLiteral("ddl_RegExStandards"));
    MappingLayout->addWidget(ddl_RegExStandards, 2, 1);
    Btn_Info = new QPushButton(QStringLiteral("..."), Mapping);
    Btn_Info->setObjectName(QStringLiteral("Btn_Info"));
    Btn_Info->setToolTip(GetText(5578));
    Btn_SetDefaultRegEx = new QPushButton(GetText(5586), Mapping);
    Btn_SetDefaultRegEx->setObjectName(QStringLiteral("Btn_SetDefaultRegEx"));
    Btn_SetDefaultRegEx->setToolTip(GetText(5587));
    for (QPushButton* Button : {Btn_Info, Btn_SetDefaultRegEx}) Button->setAutoDefault(false);
    MappingLayout->addWidget(Btn_Info, 2, 2);
    MappingLayout->addWidget(Btn_SetDefaultRegEx, 2, 3);
    lbl_MappingHelp = new QLabel(GetText(8736), Mapping);
    lbl_MappingHelp->setObjectName(QStringLiteral("lbl_MappingHelp"));
    lbl_MappingHelp->setWordWrap(true);
    MappingLayout->addWidget(lbl_MappingHelp, 3, 0, 1, 4);
    cbx_UserDefinedFields = new QCheckBox(GetText(1219), Mapping);
    cbx_UserDefinedFields->setObjectName(QStringLiteral("cbx_UserDefinedFields"));
    MappingLayout->addWidget(cbx_UserDefinedFields, 4, 0, 1, 4);
    DestFieldsGroup = new QGroupBox(GetText(2142), Mapping);
    DestFields = NewList(DestFieldsGroup, QStringLiteral("DestFields"), 6301, 6947);
    // the fields stand in the order of the definitions; a click on a column header sorts them by that column
    DestFields->header()->setSectionsClickable(true);
    (new QVBoxLayout(DestFieldsGroup))->addWidget(DestFields);
    MappingLayout->addWidget(DestFieldsGroup, 5, 0, 1, 4);
    MappingLayout->setRowStretch(5, 1);
    Pages->addWidget(Mapping);
    // Both boxes use clicked and not toggled: changing them by program must neither reload the
    // rules nor ask the user about downloading the rule file.
    connect(cbx_MultipleFiles, &QCheckBox::clicked, this, [this] { GuardedCall([&] { MultipleFilesClick(); }); });
    connect(cbx_depth, &QCheckBox::clicked, this, [this] { GuardedCall([&] { DepthClick(); }); });
    connect(ddl_RegExStandards, &QComboBox::currentIndexChanged, this, [this] { SetControlStatus(); });
    connect(Btn_Info, &QPushButton::clicked, this, [this] { GuardedCall([&] { BtnInfoClick(); }); });
    connect(Btn_SetDefaultRegEx, &QPushButton::clicked, this,
            [this] { GuardedCall([&] { BtnSetDefaultRegExClick(); }); });
    // Here toggled is right, as PrepareNode sets this box by program and the OK button depends on
    // it too.
    connect(cbx_UserDefinedFields, &QCheckBox::toggled, this, [this] { SetControlStatus(); });
    connect(DestFields, &TQuarvoNodeView::NodeSelectionChanged, this, [this] { SetControlStatus(); });
    connect(DestFields->header(), &QHeaderView::sectionClicked, this, [this](int AColumn) {
        GuardedCall([&] {
            // The order is ascending at each click; a second click on the same column does not
            // reverse it.
            DestFields->NodeModel()->SortChildren(nullptr, [AColumn](const TQuarvoTreeNode* A, const TQuarvoTreeNode* B) {
                return AnsiCompareText(A->Texts(AColumn), B->Texts(AColumn)) < 0;
            });
        });
    });

    // Documents
    auto* Documents = new QWidget(Pages);
    auto* DocumentsLayout = new QGridLayout(Documents);
    auto* DescGroup = new QGroupBox(GetText(2847), Documents);
    auto* DescLayout = new QVBoxLayout(DescGroup);
    DescView = NewList(DescGroup, QStringLiteral("DescView"), 2877, 6947);
    DescLayout->addWidget(DescView);
    RegisterPanel = new QWidget(DescGroup);
    auto* RegisterLayout = new QHBoxLayout(RegisterPanel);
    lbl_RegisterDocDescr = new QLabel(RegisterPanel);
    lbl_RegisterDocDescr->setObjectName(QStringLiteral("lbl_RegisterDocDescr"));
    lbl_RegisterDocDescr->setWordWrap(true);
    btn_RegisterDocDescr = new QPushButton(GetText(2114), RegisterPanel);
    btn_RegisterDocDescr->setObjectName(QStringLiteral("btn_RegisterDocDescr"));
    btn_RegisterDocDescr->setAutoDefault(false);
    RegisterLayout->addWidget(lbl_RegisterDocDescr, 1);
    RegisterLayout->addWidget(btn_RegisterDocDescr);
    DescLayout->addWidget(RegisterPanel);
    DocumentsLayout->addWidget(DescGroup, 0, 0, 1, 2);
    auto* SaveGroup = new QGroupBox(GetText(8743), Documents);
    auto* SaveLayout = new QVBoxLayout(SaveGroup);
    rbt_SaveAsFile = new QRadioButton(GetText(3847), SaveGroup);
    rbt_SaveAsFile->setObjectName(QStringLiteral("rbt_SaveAsFile"));
    rbt_SaveAsFile->setChecked(true);
    rbt_SaveAsLink = new QRadioButton(GetText(5487), SaveGroup);
    rbt_SaveAsLink->setObjectName(QStringLiteral("rbt_SaveAsLink"));
    cbx_Zip = new QCheckBox(GetText(2912), SaveGroup);
    cbx_Zip->setObjectName(QStringLiteral("cbx_Zip"));
    cbx_Overwrite = new QCheckBox(GetText(8325), SaveGroup);
    cbx_Overwrite->setObjectName(QStringLiteral("cbx_Overwrite"));
    for (QWidget* Control : std::initializer_list<QWidget*>{rbt_SaveAsFile, rbt_SaveAsLink, cbx_Zip, cbx_Overwrite})
        SaveLayout->addWidget(Control);
    DocumentsLayout->addWidget(SaveGroup, 1, 0, 1, 2);
    DocumentsLayout->addWidget(new QLabel(GetText(3823), Documents), 2, 0);
    tbx_DocName = new QLineEdit(GetText(2891), Documents);
    tbx_DocName->setObjectName(QStringLiteral("tbx_DocName"));
    DocumentsLayout->addWidget(tbx_DocName, 2, 1);
    DocumentsLayout->addWidget(new QLabel(GetText(8744), Documents), 3, 0);
    tbx_Path = new QLineEdit(Documents);
    tbx_Path->setObjectName(QStringLiteral("tbx_Path"));
    tbx_Path->setToolTip(GetText(8750));
    DocumentsLayout->addWidget(tbx_Path, 3, 1);
    DocumentsLayout->setRowStretch(0, 1);
    Pages->addWidget(Documents);
    connect(DescView, &TQuarvoNodeView::NodeSelectionChanged, this, [this] { SetControlStatus(); });
    connect(btn_RegisterDocDescr, &QPushButton::clicked, this, [this] { GuardedCall([&] { RegisterDocDescrClick(); }); });
    for (QRadioButton* Button : {rbt_SaveAsFile, rbt_SaveAsLink})
        connect(Button, &QRadioButton::toggled, this, [this] { SetControlStatus(); });
    connect(tbx_Path, &QLineEdit::textChanged, this, [this] { SetControlStatus(); });

    // SetControlStatus returns early until this has created the OK button, so the buttons have to
    // exist before the constructor's last call to it.
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1651, ButtonCancel, QStringLiteral("ButtonCancel"), 1652,
                  false, [this] { GuardedCall([&] { ButtonOKClick(); }); });
    ButtonHelp->setText(GetText(3005));
    // Only the text is restored. What the type allows is asked of the database, which is unknown
    // until PrepareNode runs, so EvaluateFileType is called there and not here.
    tbx_FileType->setText(UserRegReadString(RegistryKey, RegistrySection, RegistryValue, QString()));
    FInCreate = false;
    ShowPage(0);
    resize(640, 560);
    SetControlStatus();
}

TMethImportDocuments::~TMethImportDocuments() = default;

QString TMethImportDocuments::RegExConfigFileName() {
    // The file name is appended directly, so the folder has to end with its separator. Without a
    // configuration the bare name remains, which is relative to the current directory.
    const QString Folder =
        QuarvoConfig && QuarvoConfig->GetConfigSystem() ? QuarvoConfig->GetConfigSystem()->ConfigFolder() : QString();
    return Folder + QStringLiteral("CoreRegEx.cfg");
}

void TMethImportDocuments::ShowPage(int APage) {
    static const char* const Suffix[3] = {" 1:", " 2:", " 3:"};
    static const quint16 Help[3] = {8747, 8748, 8749};
    Pages->setCurrentIndex(APage);
    // Keeps the buttons in step when the page is changed by program, as at the end of the
    // constructor. Checking a button this way emits no idClicked, so ShowPage does not call
    // itself.
    if (QAbstractButton* Button = PageButtons->button(APage)) Button->setChecked(true);
    LBStep->setText(GetText(2845) + QLatin1String(Suffix[APage]));
    LBStepHelp->setText(QString::number(APage + 1) + QStringLiteral(". ") + GetText(Help[APage]));
}

void TMethImportDocuments::SetHelpCtrlClassMode() {
    FInCreate = true;
    tbx_FileType->setText(QStringLiteral("jpg"));
    FInCreate = false;
}

// Accepts only a query node with a database; in object mode the query's object type must also
// offer at least one general-data field, or a message is shown. FCurrentQuery is cleared first and
// set only after these checks, so after a refusal ButtonOKClick finds no query and returns.
bool TMethImportDocuments::PrepareNode() {
    TQOM_Elementar* Node = QOMClass();
    FCurrentDatabase = Node ? Node->GetDatabase() : nullptr;
    FCurrentQuery = nullptr;
    if (!FCurrentDatabase) return false;
    auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(Node);
    if (!Query) return false;
    // Measuring-point queries are recognised by their class; any other object query counts as one
    // of objects. The flag decides the key source, the link type, the texts and whether depths are
    // offered.
    FIsTargetObject = !dynamic_cast<TQOMDB_MesQuery*>(Node);
    if (FIsTargetObject) {
        DestFields->Clear();
        if (const TQClass_ObjectTypeDefinitions* Definitions = FCurrentDatabase->ObjectTypeDefinitions()) {
            TLTO_TabSet Tables;
            Tables.Include(GeneralDataTable);
            // the general-data fields of the query's own object type
            Definitions->ListViewUI_GetFieldNamesExt(*DestFields->ListViewHandler(), Query->QueryObjectDescriptor(),
                                                     Tables, {}, FirstListedField);
        }
        if (DestFields->ItemCount() == 0) {
            MsgDlgRes(8327, 2330, TMsgDlgType::mtInformation);
            return false;
        }
    }
    FCurrentQuery = Query;
    // objects and measuring points
    cbx_UserDefinedFields->setChecked(FIsTargetObject);
    // Objects start with the field mapping switched on, so a field has to be chosen or the box
    // cleared before OK. For measuring points the box is off and locked, and they are matched by
    // name.
    cbx_UserDefinedFields->setEnabled(FIsTargetObject);
    cbx_MultipleFiles->setText(GetText(FIsTargetObject ? 8738 : 8732));
    DestFieldsGroup->setVisible(FIsTargetObject);
    lbl_MappingHelp->setText(GetText(FIsTargetObject ? 8736 : 8746));
    SetMethodPicture(FIsTargetObject ? 132 : 157);
    EvaluateFileType();
    SetControlStatus();
    return true;
}

// Asks the database what it knows about the file type and fits the description list, the zip box
// and the registration panel to the answer. It has to run again whenever the type, the depth or
// multiple-files box, or the registered descriptions change. Without a type or a database it
// changes nothing.
void TMethImportDocuments::EvaluateFileType() {
    const QString Extension = tbx_FileType->text().trimmed();
    if (Extension.isEmpty() || !FCurrentDatabase) return;
    DescView->Clear();
    *FAddInfo = TADCAddObjectInfo();
    FCurrentDatabase->DOCUMENTS_GetTypeInfo(Extension, *FAddInfo);
    lbl_RegisterDocDescr->setText(GetTextFmt(2918, {FAddInfo->Descriptors}));
    lbl_FileTypeError->setVisible(!FAddInfo->CanStoreInDB);
    // A type the database can't store shows the red error text and hides both list and
    // registration. The list was emptied above, so no description is selected and OK stays
    // disabled.
    if (!FAddInfo->CanStoreInDB) {
        RegisterPanel->hide();
        DescView->hide();
        return;
    }
    // For types that are stored compressed only, the box is ticked here and SetControlStatus keeps
    // it disabled. For user-defined compression it starts unticked but can be changed; for other
    // types it stays unticked and disabled.
    cbx_Zip->setChecked(FAddInfo->ZipOption == TADCZipOption::zo_compressedOnly);
    const bool CorePhotos = cbx_MultipleFiles->isChecked() && cbx_depth->isChecked();
    // Core photos need both boxes; then the fixed depth descriptions replace those named for the
    // file type. If the type names no descriptor, the list is empty and every document description
    // of the database is offered.
    const QStringList Restriction = CommaList(CorePhotos ? CorePhotoDescriptors : FAddInfo->Descriptors);
    for (const TQClass_ObjectType* Type :
         DocumentDescriptions(FCurrentDatabase->ObjectTypeDefinitions(), Restriction))
        DescView->AddDescItem(Type->GetUserClassName(), Type->Descriptor(), nullptr);
    DescView->setVisible(DescView->ItemCount() > 0);
    // The list and the registration panel exclude each other: if the database has no suitable
    // description, the user is offered to register one instead of seeing an empty list.
    RegisterPanel->setVisible(DescView->ItemCount() == 0);
    // A single candidate is selected at once, since OK requires a selected description and there
    // is nothing to choose.
    if (DescView->ItemCount() == 1) DescView->SetCurrentNode(DescView->Item(0));
}

void TMethImportDocuments::FindFiles() {
    const QString Extension = tbx_FileType->text().trimmed();
    if (Extension.isEmpty() || FSourceDir.isEmpty()) return;
    TStringList Found;
    FindFilesByMasks(FSourceDir, QStringLiteral("*.") + Extension, Found, cbx_SubFolders->isChecked());
    QStringList Paths;
    for (int i = 0; i < Found.Count(); ++i) Paths << Found[i];
    // A fixed order makes the import repeatable: in single-file mode the first file with the
    // wanted name is used. Of D:\a\B12.jpg and D:\b\B12.jpg it is always the one in D:\a.
    Paths.sort();
    Paths.removeDuplicates();
    FFileList.Clear();
    for (const QString& Path : Paths) FFileList.Add(Path);
    lbl_FileCount->setText(GetTextFmt(8345, {QString::number(FFileList.Count())}));
    SetControlStatus();
}

void TMethImportDocuments::SetFileType(const QString& AExtension) {
    // When called for typed text the edit already holds it, and setting it again would move the
    // cursor to the end while the user is typing. Only a text coming from elsewhere, such as the
    // dialog, is written into the edit.
    if (tbx_FileType->text() != AExtension) {
        FInCreate = true;
        tbx_FileType->setText(AExtension);
        FInCreate = false;
    }
    // The type is evaluated first and the files searched next, as both read the extension from the
    // edit; the final SetControlStatus then sees the new descriptions and the new file list
    // together.
    EvaluateFileType();
    FindFiles();
    UserRegWriteString(RegistryKey, RegistrySection, RegistryValue, AExtension);
    SetControlStatus();
}

void TMethImportDocuments::FileTypeButtonClick() {
    QString Extension = tbx_FileType->text();
    // The dialog gets the length limit of the edit, so a text accepted there is not cut off when
    // it is put into the edit. Cancelling leaves type, list and stored value alone.
    if (ExecuteStringDialog(Extension, GetText(4400), false, tbx_FileType->mapToGlobal(QPoint(0, 0)),
                            tbx_FileType->maxLength()))
        SetFileType(Extension);
}

void TMethImportDocuments::SetSourceFolder(const QString& AFolder) {
    FSourceDir = AFolder;
    lbl_Chose->setText(AFolder.isEmpty() ? GetText(2491) : AFolder);
    FindFiles();
    SetControlStatus();
}

void TMethImportDocuments::BTFolderClick() {
    // The dialog starts from the present folder, and cancelling keeps that folder and its files.
    QString Folder = FSourceDir;
    if (!SelectFolder(GetText(1658), Folder, QStringLiteral("ImportDocuments"))) return;
    SetSourceFolder(Folder);
}

// Loads the rules that suit the two boxes and fills the combo box. The depth rules are taken only
// for objects with depth switched on, the standard rules otherwise. FRegExStandardTypes is
// remembered because BtnSetDefaultRegExClick reloads with the same filter.
void TMethImportDocuments::LoadRules(bool AOfferDownload) {
    FRegExStandardTypes = TDIRSTypes();
    if (cbx_MultipleFiles->isChecked())
        FRegExStandardTypes.Include(cbx_depth->isChecked() && FIsTargetObject ? TDIRSType::dirs_Depth
                                                                              : TDIRSType::dirs_standard);
    const QString FileName = RegExConfigFileName();
    // The question comes only when several files per object were just switched on and the rule
    // file is lacking. If the user declines, the rule list stays empty, and OK stays disabled in
    // this mode because no rule can be selected.
    if (AOfferDownload && cbx_MultipleFiles->isChecked() && !QFile::exists(FileName) &&
        MsgDlgButtonsResFmt(5560, {FileName}, 5559, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbYes,
                            TMsgDlgType::mtConfirmation) == mrYes) {
        if (!QuarvoHTTP) throw EQuarvoError::CreateRes(3015);
        const QString Server = QuarvoConfig && QuarvoConfig->GetConfigSystem()
                                   ? QuarvoConfig->GetConfigSystem()->UpdateServer
                                   : QString();
        // The download goes to the very path that is checked next, so a file fetched just now is
        // loaded in the same call.
        QuarvoHTTP->GetFile(5562, Server + QStringLiteral("/quarvo/CoreRegEx.cfg"), FileName);
    }
    // This invalidates rule pointers obtained earlier from SelectedRule; they must be fetched anew
    // after each reload and not be stored.
    FRegExStandards->Clear();
    if (QFile::exists(FileName)) FRegExStandards->LoadConfigFile(FileName, FRegExStandardTypes, true);
    FillRuleList();
}

void TMethImportDocuments::FillRuleList() {
    ddl_RegExStandards->clear();
    int Default = -1;
    for (int i = 0; i < FRegExStandards->Count(); ++i) {
        const TQClass_DocumentImportRegExStandard* Rule = FRegExStandards->Standard(i);
        ddl_RegExStandards->addItem(Rule->GetUserClassName());
        if (Default < 0 && Rule->IsDefault()) Default = i;
    }
    // Qt selects the first item added to an empty combo box by itself. Setting the index
    // explicitly picks the first rule marked as default, or with -1 takes that selection back, so
    // that a rule is never used without being a default or the user's choice.
    ddl_RegExStandards->setCurrentIndex(Default);
    SetControlStatus();
}

const TQClass_DocumentImportRegExStandard* TMethImportDocuments::SelectedRule() const {
    const int Index = ddl_RegExStandards->currentIndex();
    // The bounds check matters while the rules are reloaded: the combo box and the rule list are
    // changed one after the other, and signals of the combo box can arrive when their counts
    // differ.
    return Index >= 0 && Index < FRegExStandards->Count() ? FRegExStandards->Standard(Index) : nullptr;
}

void TMethImportDocuments::MultipleFilesClick() {
    // Offers the download, whereas DepthClick does not, so switching the depth on and off doesn't
    // repeat the question. EvaluateFileType follows because this box also takes part in choosing
    // the core-photo descriptions.
    LoadRules(true);
    EvaluateFileType();
    SetControlStatus();
}

void TMethImportDocuments::DepthClick() {
    LoadRules(false);
    EvaluateFileType();
    SetControlStatus();
}

void TMethImportDocuments::RegisterDocDescrClick() {
    if (!FCurrentDatabase) return;
    // only core photos narrow the offer; otherwise every description the database lacks is offered
    ShowRegisterDocumentTypesDialog(*FCurrentDatabase, cbx_depth->isChecked() ? &CorePhotoDescriptors : nullptr);
    // Reads the descriptions again even after a cancelled dialog, so that newly registered ones
    // appear and the registration panel gives way to the list.
    EvaluateFileType();
    SetControlStatus();
}

void TMethImportDocuments::BtnInfoClick() {
    if (FFileList.Count() == 0) {
        MsgDlgRes(5582, 3876, TMsgDlgType::mtInformation);
        return;
    }
    auto Matches = CreateRoot<TQClass_DocImportDepths>();
    // Runs the chosen rule over the found files exactly as the import does and shows the matches,
    // so the user can see which names and depths it reads before anything is stored. The result is
    // thrown away afterwards.
    Matches->ProcessExpression(FFileList, SelectedRule());
    ExecutePropertiesDialog(Matches.get(), GetText(7976), nullptr, mapToGlobal(QPoint(0, 0)),
                            TEW_PosType::ewpt_TopLeft, {TPropertyEditOption::trpop_EditWithoutBackup}, 730, 480, 300,
                            nullptr, QEvent::None);
}

void TMethImportDocuments::BtnSetDefaultRegExClick() {
    auto All = CreateRoot<TQClass_DocumentImportRegExStandards>();
    const QString FileName = RegExConfigFileName();
    // Loaded into a collection of its own with an empty type set instead of the window's filter,
    // because the whole collection is written back below. Saving the filtered FRegExStandards
    // would lose the rules of the other type.
    All->LoadConfigFile(FileName, TDIRSTypes(), true);
    if (!ExecutePropertiesDialog(All.get(), GetText(5586), nullptr, GetCenterPos(), TEW_PosType::ewpt_Center, {},
                                 650, 450, 300, nullptr, QEvent::None))
        return;
    All->SaveQuarvoClassToFile(FileName);
    // The window's rules are read again from the saved file, so a changed default is selected at
    // once by FillRuleList.
    FRegExStandards->Clear();
    FRegExStandards->LoadConfigFile(FileName, FRegExStandardTypes, true);
    FillRuleList();
}

// Derives the enabled state of the controls from their present values and keeps no state itself,
// so it may be called as often as needed and by any handler. A new condition for starting the
// import belongs here.
void TMethImportDocuments::SetControlStatus() {
    if (!ButtonOK) return;
    const bool Multiple = cbx_MultipleFiles->isChecked();
    cbx_depth->setEnabled(FIsTargetObject && Multiple);
    Btn_Info->setEnabled(Multiple);
    Btn_SetDefaultRegEx->setEnabled(Multiple);
    ddl_RegExStandards->setEnabled(Multiple);
    const bool FieldOK = !cbx_UserDefinedFields->isChecked() || !DestFields->SelectedDesc().isEmpty();
    // OK needs a target folder, at least one file, a selected description, a mapping field if
    // mapping by field is on, and a rule if several files per object are on. ButtonOKClick relies
    // on this and does not check these values again, apart from the description.
    ButtonOK->setEnabled(!tbx_Path->text().isEmpty() && FieldOK && FFileList.Count() > 0 &&
                         !DescView->SelectedDesc().isEmpty() && (!Multiple || SelectedRule()));
    cbx_Overwrite->setEnabled(FAddInfo->EditDocument);
    // Zipping applies only to content stored in the database, so choosing a link disables the box;
    // ButtonOKClick likewise reads it only when the content is stored.
    cbx_Zip->setEnabled(FAddInfo->ZipOption == TADCZipOption::zo_Userdefined && rbt_SaveAsFile->isChecked());
    DestFields->setEnabled(cbx_UserDefinedFields->isChecked());
}

void TMethImportDocuments::ButtonOKClick() {
    if (!FCurrentDatabase || !FCurrentQuery) return;
    const QString Description = DescView->SelectedDesc();
    const TQClass_ObjectTypeDefinitions* Definitions = FCurrentDatabase->ObjectTypeDefinitions();
    // The description is looked up once more in the database's definitions before any document is
    // written, as each imported document refers to it.
    if (!Definitions || !Definitions->FindObjectType(Description, false)) throw EQuarvoError::CreateRes(2849);
    TDocumentImportJob Job;
    if (rbt_SaveAsFile->isChecked()) {
        Job.Options |= DocImportOption_StoreInDB;
        if (cbx_Zip->isChecked()) Job.Options |= DocImportOption_Zip;
    }
    if (cbx_Overwrite->isChecked()) Job.Options |= DocImportOption_Overwrite;
    // The depth box can still be ticked although it is disabled, after several files per object
    // was switched off. It is therefore read only inside this branch.
    if (cbx_MultipleFiles->isChecked()) {
        Job.Options |= DocImportOption_MultipleFiles;
        if (cbx_depth->isChecked()) Job.Options |= DocImportOption_Depth;
    }
    Job.DocumentName = tbx_DocName->text();
    Job.Extension = tbx_FileType->text().trimmed();
    Job.MappingField = cbx_UserDefinedFields->isChecked() ? DestFields->SelectedDesc() : QString();
    Job.FolderPath = tbx_Path->text();
    Job.Description = Description;
    Job.Files.Assign(FFileList);
    // The limit is given in units of 1024 bytes: 5120 becomes 5242880 bytes. The value is widened
    // before the multiplication so that large limits don't overflow, and 0 stays 0, which the
    // import takes as no limit.
    Job.MaxSize = qint64(FAddInfo->MaxDBSize) * 1024;
    // The rule stays the property of FRegExStandards and is only borrowed by the job, so the rules
    // must not be reloaded while the import runs.
    Job.Rule = SelectedRule();
    TStringList Protocol;
    const auto Show = [&] { ShowProtokoll(Protocol, GetText(6634), GetTextColon(6634)); };
    try {
        TQClass_QQQuery* Query = FCurrentQuery->ExecutedObjectQueryNeeded();
        // The query may have to be executed first, and that can be cancelled. Without a complete
        // result nothing is imported.
        if (Query && Query->IsExecuted() && !ProgressCancelled)
            ImportDocumentsOfQuery(*FCurrentDatabase, *Query, FIsTargetObject, Job, Protocol);
    } catch (...) {
        // After an error the user first sees what was imported until then, and the error itself
        // follows through the guarded call of the button. The window stays open, since the refresh
        // and done are reached only on success.
        Show();
        throw;
    }
    Show();
    FCurrentQuery->Refresh(false, true);
    done(mrOk);
}

// ---- registering document descriptions

bool ShowRegisterDocumentTypesDialog(TQClass_Database& ADatabase, const QString* ADescriptors) {
    // A null pointer means no restriction. The list offers descriptions of the program-wide
    // definitions that the database doesn't have yet; a database without definitions gets the full
    // offer.
    const QStringList Restriction = ADescriptors ? CommaList(*ADescriptors) : QStringList();
    const TQClass_ObjectTypeDefinitions* Registered = ADatabase.ObjectTypeDefinitions();
    QDialog Dialog(GetModalOrMainForm());
    Dialog.setObjectName(QStringLiteral("DlgRegisterDocumentTypes"));
    Dialog.setWindowTitle(GetText(2114));
    auto* Layout = new QVBoxLayout(&Dialog);
    auto* List = NewList(&Dialog, QStringLiteral("DescView"), 2877, 6947);
    List->SetCheckboxes(true);
    Layout->addWidget(List);
    for (const TQClass_ObjectType* Type : DocumentDescriptions(QuarvoObjectTypeDefinitions, Restriction))
        if (!Registered || !Registered->FindObjectType(Type->Descriptor(), false))
            List->AddDescItem(Type->GetUserClassName(), Type->Descriptor(), nullptr);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Dialog);
    Buttons->button(QDialogButtonBox::Ok)->setText(GetText(1651));
    Buttons->button(QDialogButtonBox::Cancel)->setText(GetText(1652));
    QObject::connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    QObject::connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    Layout->addWidget(Buttons);
    Dialog.resize(480, 360);
    // Nothing is registered before the dialog is accepted, so cancelling leaves the database
    // unchanged.
    if (ExecModal(Dialog) != QDialog::Accepted) return false;
    bool Any = false;
    for (int i = 0; i < List->ItemCount(); ++i) {
        TQuarvoTreeNode* Item = List->Item(i);
        if (Item->CheckState() != Qt::Checked) continue;
        ADatabase.OBJECT_PrepareLinkedObjectTypes(TQuarvoListView::SubItem(Item, 0), nullptr, QString(), {}, nullptr, nullptr);
        Any = true;
    }
    // True only if at least one description was ticked and registered; accepting without a tick
    // gives false, just like cancelling.
    return Any;
}

void RegisterImportDocumentsWindow() {
    // Stores a factory under the class name, so the window is built only when it is asked for by
    // that name. This has to run before the first such request, and the name must match the one
    // used there.
    RegisterMethodWindowClass(QStringLiteral("TMethImportDocuments"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TMethImportDocuments(AOwner); });
}

} // namespace quarvo
