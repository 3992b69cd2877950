/*
 * Follows the selected tree node and shows its document in one of two widgets that share a place,
 * one visible at a time. PrepareNode resets the shared state, has the database prepare the node's
 * item and ends in RefreshPreview, which picks the widget; PaintPreview later draws whatever the
 * text viewer does not show. Both read FADCObject and FDocumentMethodActive, so these fields must
 * be right before a refresh. The item belongs to the node, and the pointer has to be dropped as
 * soon as its content is released.
 */
#include "archive/TADCPreview.h"

#include "archive/ArchiveWindowSupport.h"
#include "base/QuarvoTexts.h"
#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "runtime/io/QuarvoRTF.h"
#include "shell/TQuarvoMethodHandler.h"
#include "shell/TQOM_Elementar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The paint box: the window paints it.
class TPreviewPaintBox : public QWidget {
public:
    TPreviewPaintBox(TADCPreview& AOwner, QWidget* AParent) : QWidget(AParent), FOwner(AOwner) {}

protected:
    void paintEvent(QPaintEvent*) override { FOwner.PaintPreview(*this); }

private:
    TADCPreview& FOwner;
};

} // namespace

TADCPreview::TADCPreview(QWidget* AOwner) : TQuarvoMethodForm(AOwner) {
    setObjectName(QStringLiteral("ADCPreview"));
    auto* layout = new QVBoxLayout(this);
    CaptionPanel = new QLabel(this);
    CaptionPanel->setObjectName(QStringLiteral("CaptionPanel"));
    CaptionPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(CaptionPanel);
    PNPaintPreview = new QWidget(this);
    PNPaintPreview->setObjectName(QStringLiteral("PNPaintPreview"));
    auto* paintLayout = new QVBoxLayout(PNPaintPreview);
    paintLayout->setContentsMargins(0, 0, 0, 0);
    ScrollBox = new QScrollArea(PNPaintPreview);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(true);
    PaintBoxPreview = new TPreviewPaintBox(*this, ScrollBox);
    PaintBoxPreview->setObjectName(QStringLiteral("PaintBoxPreview"));
    ScrollBox->setWidget(PaintBoxPreview);
    paintLayout->addWidget(ScrollBox);
    FPreviewRichEdit = new QTextBrowser(PNPaintPreview);
    FPreviewRichEdit->setObjectName(QStringLiteral("FPreviewRichEdit"));
    FPreviewRichEdit->setFrameShape(QFrame::NoFrame);
    FPreviewRichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FPreviewRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FPreviewRichEdit->document()->setDocumentMargin(15);
    FPreviewRichEdit->hide();
    paintLayout->addWidget(FPreviewRichEdit);
    layout->addWidget(PNPaintPreview, 1);
    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("BottomPanel"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    BTExplorerPreview = new QPushButton(bottom);
    BTExplorerPreview->setObjectName(QStringLiteral("BTExplorerPreview"));
    BTExplorerPreview->hide();
    bottomLayout->addWidget(BTExplorerPreview);
    bottomLayout->addStretch(1);
    ButtonOK = new QPushButton(bottom);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setDefault(true);
    bottomLayout->addWidget(ButtonOK);
    layout->addWidget(bottom);
    // The click handlers call public methods, so the same actions can be run without the buttons.
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(BTExplorerPreview, &QPushButton::clicked, this, [this] { BTExplorerPreviewClick(); });
    InitMethodForm();
    CreateHintsAndTags();
    SetControlStatus();
}

TADCPreview::~TADCPreview() {
    // Runs here, while the overrides of this class can still be reached; in a base destructor
    // virtual calls would no longer arrive at them.
    DoneMethodForm();
}

void TADCPreview::CreateHintsAndTags() {
    // ButtonOK is the last of the labelled controls the constructor makes, so once it is set the
    // others used below exist too.
    if (!ButtonOK) return;
    setWindowTitle(GetText(2280));
    CaptionPanel->setText(QStringLiteral("  ") + GetText(2280));
    ButtonOK->setText(GetText(1659));
    BTExplorerPreview->setText(GetText(2890));
}

bool TADCPreview::PrepareNode() {
    // Everything from the former node is dropped before the first check, so each early return
    // leaves a preview that shows nothing of it.
    FDataBase = nullptr;
    FADCObject = nullptr;
    FDocumentMethodActive = false;
    BTExplorerPreview->hide();
    CaptionPanel->setText(QStringLiteral("  ") + GetText(2280));
    TQOM_Elementar* node = QOMClass();
    if (!node || !node->IsDocument()) {
        RefreshPreview();
        return false;
    }
    FDocumentMethodActive = node->ADCOpenInDocumentMethod();
    CaptionPanel->setText(QStringLiteral("  ") + node->GetUserClassName());
    FDataBase = node->GetDatabase();
    if (!FDataBase) {
        RefreshPreview();
        return false;
    }
    // The document method has the content, so it is neither closed nor prepared here; FADCObject
    // stays null and the paint box shows the notice.
    if (FDocumentMethodActive) {
        RefreshPreview();
        return true;
    }
    // Content still loaded for the node is released before its item is fetched and prepared again,
    // so the preview starts from fresh data.
    node->CloseADCData();
    FADCObject = node->GetADCObject();
    if (!FADCObject) {
        RefreshPreview();
        return false;
    }
    try {
        FDataBase->DOCUMENTS_ADCPrepare(*FADCObject, {});
    } catch (...) {
        // Cleared before the refresh, so that a half-prepared item is not drawn; the error then
        // goes on to the caller.
        FADCObject = nullptr;
        RefreshPreview();
        throw;
    }
    BTExplorerPreview->setVisible(FADCObject->DoShowWithExplorer());
    RefreshPreview();
    return true;
}

void TADCPreview::RefreshPreview() {
    // An RTF document whose data was not loaded falls through to the paint box, as does one that a
    // document method has open.
    if (FADCObject && !FDocumentMethodActive && FADCObject->IsRTF() && FADCObject->ADC_DATA) {
        ScrollBox->hide();
        FPreviewRichEdit->show();
        FPreviewRichEdit->document()->clear();
        // Latin-1 turns each byte into one character with the same code, 0xE9 into U+00E9, so no
        // byte of the RTF source is lost before ReadRTF interprets it.
        ReadRTF(QString::fromLatin1(FADCObject->ADC_DATA->Bytes()), *FPreviewRichEdit->document());
        return;
    }
    FPreviewRichEdit->hide();
    ScrollBox->show();
    PaintBoxPreview->update();
}

void TADCPreview::PaintPreview(QWidget& APaintBox) {
    {
        // The inner block ends this painter before DrawPreview gets the widget, because Qt allows
        // one active painter on a widget at a time.
        QPainter painter(&APaintBox);
        painter.fillRect(APaintBox.rect(), Qt::white);
        if (FDocumentMethodActive) {
            painter.setPen(Qt::black);
            painter.drawText(APaintBox.rect(), Qt::TextWordWrap, GetText(2964));
            return;
        }
    }
    if (FADCObject) FADCObject->DrawPreview(APaintBox);
}

void TADCPreview::QOMEvent_RemoveObject() {
    // The content is released first and the pointer cleared before the refresh, which would
    // otherwise read ADC_DATA of a released document.
    if (!FDocumentMethodActive && QOMClass()) QOMClass()->CloseADCData();
    FADCObject = nullptr;
    RefreshPreview();
    TQuarvoMethodForm::QOMEvent_RemoveObject();
}

void TADCPreview::HandleObjDataChange(quint8 SenderType) {
    Q_UNUSED(SenderType);
    // Hands the same node in again, whatever SenderType says, so that a change of its data shows
    // up.
    TreeViewChange(QOMClass());
}

void TADCPreview::DocumentNowLoadedInDocumentMethod() {
    // FADCObject may stay set: the flag outranks it both in RefreshPreview and in PaintPreview.
    FDocumentMethodActive = true;
    RefreshPreview();
}

void TADCPreview::ButtonOKClick() {
    // The window does not close itself; it passes on the request together with its own MIdent,
    // which tells the windows apart.
    PostArchiveMainWindowCode(int(MQ3_TryCloseMethod), int(MIdent));
}

void TADCPreview::BTExplorerPreviewClick() {
    if (FDataBase && FADCObject) FDataBase->DOCUMENTS_DisplayDocument(FADCObject);
}

void RegisterPreviewWindowClass() {
    RegisterMethodWindowClass(QStringLiteral("TADCPreview"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TADCPreview(AOwner); });
}

} // namespace quarvo
