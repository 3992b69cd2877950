#include "pages/layouts/LayoutPageSupport.h"

#include "base/QuarvoTexts.h"
#include "core/TQ_Quarvo.h"
#include "dictionaries/ui/DictionaryFrameSupport.h"
#include "editors/measurement/MeasurementFrameSupport.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/QuarvoViewHandlers.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace quarvo::layoutpages {

TQuarvoSpeedButton* ListButton(QWidget* AParent, const char* AName, quint16 AHint, int AImage) {
    auto* B = NamedWidget<TQuarvoSpeedButton>(AParent, AName);
    B->QuarvoSetup(0, 0, 0, 0, AHint, AImage, {});
    return B;
}

void SetupItemList(TQuarvoListView* AView, bool ASingle) {
    AView->SetColumnCount(1);
    AView->setHeaderHidden(true);
    AView->header()->setStretchLastSection(true);
    AView->setRootIsDecorated(false);
    AView->setSelectionMode(ASingle ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    AView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AView->SetImages(PropertyImages);
}

void RebuildList(bool& AInSetup, TQuarvoListView* AView, TQ_Quarvo* ACollection) {
    dictionaryframes::InSetup(AInSetup, [&] {
        AView->Clear();
        if (ACollection) ACollection->ListViewUI_Build(AView->ListViewHandler());
    });
}

bool AskYesNo(const QString& AText) {
    return MsgDlgButtons(AText, GetText(1732), {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, TMsgDlgBtn::mbNo,
                         TMsgDlgType::mtConfirmation) == mrYes;
}

void LeftTopCaption(TQuarvoCaptionPanel* APanel, const QString& AText) {
    APanel->SetHAlignment(TAlignment::taLeftJustify);
    APanel->SetVAlignment(TAlignment::taLeftJustify);
    APanel->SetHTextOffset(4);
    APanel->SetVTextOffset(4);
    APanel->SetWordWrap(true);
    APanel->SetCaption(AText);
}

TQuarvoLabel* HintPage(QWidget* APage, const QString& AText) {
    auto* Label = NamedWidget<TQuarvoLabel>(APage, "LBHint");
    Label->setWordWrap(true);
    Label->setText(AText);
    auto* Layout = new QVBoxLayout(APage);
    Layout->addWidget(Label);
    Layout->addStretch(1);
    dictionaryframes::FitHeight(APage);
    return Label;
}

} // namespace quarvo::layoutpages
