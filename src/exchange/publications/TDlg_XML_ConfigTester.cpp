/*
 * Lets the user edit an XML document template and shows beside it the XML which that template
 * yields for one object. The editor panel is bound to the caller's template and reports changes as
 * messages to event(), which restarts a timer; when it fires, RefreshPreview transforms a copy of
 * the template and shows the result. One of the two SetupEdits must be called first: one offers
 * the objects of a query result for choice, the other fixes a single object. Template, database
 * and objects are held as plain pointers and must stay alive as long as the dialog uses them.
 */
#include "exchange/publications/TDlg_XML_ConfigTester.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "exchange/publications/XMLExportFrameParts.h"
#include "exchange/publications/TQClass_XML_Document.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "objects/site/TQClass_QuarvoObject.h"
#include "platform/Messages.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoGuardedCall.h"
#include "runtime/ui/QuarvoImages.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <vector>

namespace quarvo {

using namespace publicationframes;


TDlg_XML_ConfigTester::TDlg_XML_ConfigTester(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), MethodIcon(Named(new QLabel(this), "MethodIcon")),
      TracingLabel(CaptionLabel(this, "TracingLabel", GetText(8295))),
      TracingCaption(CaptionLabel(this, "TracingCaption", GetText(8296))),
      LB_ConnectObject(CaptionLabel(this, "LB_ConnectObject", GetText(2353))),
      Cbx_ObjectNames(Named(new TQuarvoCBDropDownList(this), "Cbx_ObjectNames")),
      LB_Configuration(CaptionLabel(this, "LB_Configuration", WithColon(3981))),
      ClassEditor(Named(new TQuarvoClassEditPanel(this), "ClassEditor")),
      LB_Preview(CaptionLabel(this, "LB_Preview", WithColon(7976))),
      Preview(Named(new QPlainTextEdit(this), "Preview")),
      ButtonOK(Named(new QPushButton(GetText(1651), this), "ButtonOK")),
      ButtonCancel(Named(new QPushButton(GetText(1652), this), "ButtonCancel")),
      ButtonHelp(Named(new QPushButton(GetText(2684), this), "ButtonHelp")),
      RefreshTimer(Named(new QTimer(this), "RefreshTimer")) {
    setObjectName(QStringLiteral("TDlg_XML_ConfigTester"));
    setMinimumSize(300, 300);
    resize(900, 600);
    // The icon is set only if the image list is loaded and has an entry 82; otherwise the label
    // stays empty.
    if (GLOBAL_Images && 82 < GLOBAL_Images->VIL_PropertyImages_Classic.size())
        MethodIcon->setPixmap(GLOBAL_Images->VIL_PropertyImages_Classic[82].pixmap(16, 16));
    QFont bold = TracingLabel->font();
    bold.setBold(true);
    TracingLabel->setFont(bold);
    TracingCaption->setWordWrap(true);
    Preview->setReadOnly(true);
    Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    ButtonOK->setDefault(true);
    RefreshTimer->setInterval(500);
    // Single shot: one run of changes leads to one refresh, and the timer rests until event()
    // starts it again.
    RefreshTimer->setSingleShot(true);

    auto* header = new QHBoxLayout;
    header->addWidget(MethodIcon);
    auto* texts = new QVBoxLayout;
    texts->addWidget(TracingLabel);
    texts->addWidget(TracingCaption);
    header->addLayout(texts, 1);
    auto* objectRow = new QHBoxLayout;
    objectRow->addWidget(LB_ConnectObject);
    objectRow->addWidget(Cbx_ObjectNames, 1);
    auto* editor = new QVBoxLayout;
    editor->addWidget(LB_Configuration);
    editor->addWidget(ClassEditor, 1);
    auto* preview = new QVBoxLayout;
    preview->addWidget(LB_Preview);
    preview->addWidget(Preview, 1);
    auto* middle = new QHBoxLayout;
    middle->addLayout(editor, 3);
    middle->addLayout(preview, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    buttons->addWidget(ButtonHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(objectRow);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    // The handlers that do work run inside GuardedCall, so an exception rethrown by
    // RefreshTimerTimer reaches that wrapper first.
    connect(Cbx_ObjectNames, &QComboBox::currentIndexChanged, this,
            [this] { GuardedCall([this] { Cbx_ObjectNamesChange(); }); });
    connect(RefreshTimer, &QTimer::timeout, this, [this] { GuardedCall([this] { RefreshTimerTimer(); }); });
    connect(ButtonOK, &QPushButton::clicked, this, [this] { GuardedCall([this] { ButtonOKClick(); }); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { GuardedCall([this] { ButtonHelpClick(); }); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The timer is stopped and the panel let go of the template before the child controls are
// destroyed. FPreviewFile still holds a name only if the last refresh broke off between creating
// the file and deleting it.
TDlg_XML_ConfigTester::~TDlg_XML_ConfigTester() {
    RefreshTimer->stop();
    ClassEditor->ClearClassConnection();
    if (!FPreviewFile.isEmpty()) TryDeleteFile(FPreviewFile);
}

void TDlg_XML_ConfigTester::Prepare(TQClass_XML_Document& ATemplate, TQClass_Database* ADatabase) {
    FTemplate = &ATemplate;
    FDatabase = ADatabase;
    // Centres the dialog on the parent's window: with that centre at (800, 500) and a size of 900
    // x 600, rect().center() is (449, 299) and the dialog moves to (351, 201).
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    setWindowTitle(ATemplate.GetUserClassName());
    ButtonHelp->setVisible(ATemplate.HelpClassID() > 0);
    // Names this dialog and the message type that event() waits for; this is done before the
    // template is connected to the panel.
    ClassEditor->InitLink(this, QClassPropertyChangeMessage(), true);
    ClassEditor->InitClassConnection(&ATemplate);
}

void TDlg_XML_ConfigTester::SetupEdits(TQClass_XML_Document& ATemplate, TQClass_QQQuery& AQuery,
                                       TQClass_Database* ADatabase) {
    FQueryMode = true;
    Prepare(ATemplate, ADatabase);
    std::vector<TQClass_QQResultObject*>& listed = FListedObjects;
    // Adding the first item to an empty combo box changes its current index. Without the blocker
    // that would start a refresh while the list is still being filled; the first preview is
    // therefore requested explicitly below.
    const QSignalBlocker blocker(Cbx_ObjectNames);
    Cbx_ObjectNames->clear();
    listed.clear();
    if (const TQClass_QQResult* result = AQuery.QueryResult())
        for (int i = 0; i < result->Objects()->Count(); ++i)
            if (TQClass_QQResultObject* object = result->Objects()->ResultObject(i)) {
                // Row i of the combo box must match FListedObjects[i], so both grow together and
                // null objects are left out of both: A, null, B gives rows 0 and 1 for A and B.
                listed.push_back(object);
                Cbx_ObjectNames->addItem(object->VisName());
            }
    if (!listed.empty()) {
        Cbx_ObjectNames->setCurrentIndex(0);
        RefreshPreview();
    }
}

void TDlg_XML_ConfigTester::SetupEdits(TQClass_XML_Document& ATemplate, TQClass_QQResultObject& AObject,
                                       TQClass_Database* ADatabase) {
    FQueryMode = false;
    // Must be set before RefreshPreview, which gets its object from ChosenObject. The choice and
    // the captions are hidden here, while editor and preview stay visible.
    FConnectedObject = &AObject;
    Prepare(ATemplate, ADatabase);
    LB_ConnectObject->setVisible(false);
    Cbx_ObjectNames->setVisible(false);
    LB_Configuration->setVisible(false);
    LB_Preview->setVisible(false);
    RefreshPreview();
}

TQClass_QQResultObject* TDlg_XML_ConfigTester::ChosenObject() const {
    if (!FQueryMode) return FConnectedObject;
    const std::vector<TQClass_QQResultObject*>& listed = FListedObjects;
    const int index = Cbx_ObjectNames->currentIndex();
    // The index is -1 while the combo box is empty, which gives null and so no preview.
    return index >= 0 && index < int(listed.size()) ? listed[size_t(index)] : nullptr;
}

bool TDlg_XML_ConfigTester::event(QEvent* AEvent) {
    if (AEvent->type() == QClassPropertyChangeMessage()) {
        const auto* message = static_cast<const QuarvoMessageEvent*>(AEvent);
        // a template page changed a value: the preview follows 500 ms after the last change
        if (message->WParam == 100 && message->LParam == 320) {
            // Stopping and starting begins the interval anew: changes at 0, 300 and 600 ms lead to
            // a single refresh at about 1100 ms.
            RefreshTimer->stop();
            RefreshTimer->start();
        }
        // Messages of this type end here, even those whose parameters start no refresh.
        return true;
    }
    return TQuarvoDlgForm::event(AEvent);
}

// Choosing another object refreshes at once instead of waiting for the interval.
void TDlg_XML_ConfigTester::Cbx_ObjectNamesChange() {
    RefreshTimerTimer();
}

void TDlg_XML_ConfigTester::RefreshTimerTimer() {
    Preview->setEnabled(false);
    try {
        RefreshPreview();
    } catch (...) {
        // The preview must be enabled again on failure too, or it would stay grey; the exception
        // is then passed on.
        RefreshTimer->stop();
        Preview->setEnabled(true);
        throw;
    }
    // Drops a run still pending from an earlier change, which matters when the call comes from the
    // combo box: the preview just built already contains that change.
    RefreshTimer->stop();
    Preview->setEnabled(true);
}

void TDlg_XML_ConfigTester::RefreshPreview() {
    TQClass_QQResultObject* object = ChosenObject();
    // If anything is missing, or the object does not belong to a query, the previous preview text
    // stays as it is.
    if (!FTemplate || !object || !FDatabase || !object->GetParentClass<TQClass_QQQuery>()) return;
    FTemplate->PrepareDocument(true, FDatabase);
    // The loaded site and the transformation go into a copy, so the template being edited does not
    // take on the data of the previewed object.
    std::unique_ptr<TQ_Quarvo> copied = FTemplate->CreateRootClassCopy();
    auto& copy = static_cast<TQClass_XML_Document&>(*copied);
    auto site = TQClass_QuarvoObject::Database_Create(FDatabase);
    auto loader = CreateRoot<TQClass_DBData_Object>();
    loader->OBJECT_LoadData(*FDatabase, *site, object->PRJID(), object->LocationID(), copy.TabsetToLoad, {});
    // The site is filled before this line, because the move hands it over to the copy and leaves
    // the local pointer empty.
    copy.SetLocObj(std::move(site));
    copy.RunTransformation();
    FPreviewFile = ChangeFileExtOnDisk(CreateTempFileName(), QStringLiteral(".xml"));
    copy.SaveToXMLFile(FPreviewFile);
    // Frees the copy along with the site data; the reference copy must not be used from here on.
    copied.reset();
    // the preview shows the file, which goes as soon as it has been read
    QFile file(FPreviewFile);
    // If the file cannot be opened, the preview becomes empty instead of keeping the old text.
    Preview->setPlainText(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
    file.close();
    TryDeleteFile(FPreviewFile);
    // An empty name tells the destructor that no file is left to delete.
    FPreviewFile.clear();
    ++FPreviewCount;
}

// Invalid input shows its message and keeps the dialog open; without a frame handler there is
// nothing to check. GetStateIndexes runs only on the accepted path, before the dialog closes.
void TDlg_XML_ConfigTester::ButtonOKClick() {
    TQuarvoFrameHandler* handler = ClassEditor->FrameHandler();
    if (handler && !handler->CheckValid()) {
        handler->ShowValidMsg(true);
        return;
    }
    ClassEditor->GetStateIndexes();
    accept();
}

void TDlg_XML_ConfigTester::ButtonHelpClick() {
    CallHelp();
}

// The help topic follows the panel's frame handler; -1 stands for no handler.
int TDlg_XML_ConfigTester::GetHelpID() {
    const TQuarvoFrameHandler* handler = ClassEditor->FrameHandler();
    return handler ? handler->GetHelpID() : -1;
}

} // namespace quarvo
