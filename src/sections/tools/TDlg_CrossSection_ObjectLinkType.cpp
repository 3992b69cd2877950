// The link-type dialog of TDlg_CrossSection_ObjectLinkType.h.
#include "sections/tools/TDlg_CrossSection_ObjectLinkType.h"

#include "base/QuarvoTexts.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quarvo {

namespace {

// The texts joined: 0 is a blank, -1 a blank line.
QString JoinTexts(std::initializer_list<int> AParts) {
    // Parts are appended strictly in list order, so the list itself fixes the wording and the
    // paragraphs.
    QString text;
    for (int part : AParts) {
        // 0 and -1 are taken before the text lookup and so can never be used as text numbers here.
        // {2179, 0, 2184, -1, 2180} gives text 2179, a blank, text 2184, an empty line, then text
        // 2180.
        if (part == 0)
            text += QLatin1Char(' ');
        else if (part == -1)
            text += QStringLiteral("\n\n");
        else
            text += GetText(quint16(part));
    }
    return text;
}

} // namespace

TDlg_CrossSection_ObjectLinkType::TDlg_CrossSection_ObjectLinkType(QWidget* AOwner) : TQuarvoDlgForm(AOwner) {
    setWindowTitle(GetText(2253));
    setModal(true);
    auto* page = new QVBoxLayout(this);
    // The button and label come in as references to pointers, so each call fills two of the
    // dialog's fields. Both radio buttons get the dialog as parent, and Qt makes radio buttons
    // with one parent exclude each other.
    const auto option = [this, page](TQuarvoRadioButton*& AButton, TQuarvoLabel*& ALabel, quint16 ACaption,
                                     const QString& AExplanation) {
        AButton = new TQuarvoRadioButton(this);
        AButton->setText(GetText(ACaption));
        ALabel = new TQuarvoLabel(this);
        ALabel->SetAutoSize(false);
        ALabel->SetWordWrap(true);
        ALabel->SetCaption(AExplanation);
        ALabel->setFixedWidth(460);
        ALabel->setContentsMargins(20, 0, 0, 8);
        page->addWidget(AButton);
        page->addWidget(ALabel);
    };
    option(RBEmbedd, LBEmbedd, 2154, JoinTexts({2179, 0, 2184, -1, 2180, 0, 2181, -1, 2182}));
    option(RBLink, LBLink, 2172, JoinTexts({2183, 0, 2186, -1, 2192, 0, 2193, 0, 2194}));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnOK = new QPushButton(GetText(1651), this);
    BtnCancel = new QPushButton(GetText(1652), this);
    BtnOK->setDefault(true);
    buttons->addWidget(BtnOK);
    buttons->addWidget(BtnCancel);
    page->addLayout(buttons);
    // The result 1 is the one ExecuteObjectLinkTypeDialog takes as consent; every other result
    // counts as cancel there.
    connect(BtnOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TDlg_CrossSection_ObjectLinkType::Setup(bool AAllowEmbedd, bool ALinkToObjects) {
    RBEmbedd->setEnabled(AAllowEmbedd);
    (ALinkToObjects ? RBLink : RBEmbedd)->setChecked(true);
}

bool TDlg_CrossSection_ObjectLinkType::LinkChosen() const {
    return RBLink->isChecked();
}

// TQFRM_Section hands this function to SectionStop and FinishSection as a callback, so its
// parameters must stay as those calls expect, including the unused Sender.
bool ExecuteObjectLinkTypeDialog(TQ_Quarvo* Sender, bool AAllowEmbedd, bool& ALinkToObjects) {
    Q_UNUSED(Sender);
    // Without an active window this is null; the dialog then has no parent and the centring below
    // is skipped.
    QWidget* parent = QApplication::activeWindow();
    TDlg_CrossSection_ObjectLinkType dialog(parent);
    dialog.Setup(AAllowEmbedd, ALinkToObjects);
    if (parent) {
        // The size must be settled before rect() is read. With a parent centred at (500, 400) and
        // a dialog of 480 x 300, whose own centre is (239, 149), the dialog moves to (261, 251).
        dialog.adjustSize();
        dialog.move(parent->frameGeometry().center() - dialog.rect().center());
    }
    if (ExecModal(dialog) != 1) return false;
    ALinkToObjects = dialog.LinkChosen();
    return true;
}

} // namespace quarvo
