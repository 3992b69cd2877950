/*
 * Shows the stored preview picture beside a freshly made one and lets the user decide which of
 * them the document keeps. ExecuteMakeThumbDlg does the work around the dialog: it remembers
 * ThumbBitmap, has the document create a new one for display, and then either stores that or puts
 * the remembered one back. The dialog class holds just the controls and does not touch the
 * document.
 */
#include "window/Dlg_GRF_MakeThumb.h"

#include "base/QuarvoTexts.h"
#include "document/TQClass_Graphic.h"
#include "runtime/ui/QuarvoExecModal.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace quarvo {

TDlg_GRF_MakeThumb::TDlg_GRF_MakeThumb(QWidget* AOwner)
    : TQuarvoDlgForm(AOwner), GBOld(new QGroupBox(this)), GBNew(new QGroupBox(this)), ImOld(new QLabel(GBOld)),
      ImNew(new QLabel(GBNew)), LBHint(new QLabel(GBOld)), BTOk(new QPushButton(this)),
      BTCancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("Dlg_GRF_MakeThumb"));
    setWindowTitle(GetText(3581));
    resize(536, 284);
    GBOld->setObjectName(QStringLiteral("GBOld"));
    GBOld->setTitle(GetText(3602));
    GBOld->setGeometry(8, 8, 256, 228);
    GBNew->setObjectName(QStringLiteral("GBNew"));
    GBNew->setTitle(GetText(3603));
    GBNew->setGeometry(272, 8, 256, 228);
    for (QLabel* image : {ImOld, ImNew}) {
        image->setGeometry(8, 20, ImageWidth, ImageHeight);
        image->setAlignment(Qt::AlignCenter);
    }
    ImOld->setObjectName(QStringLiteral("ImOld"));
    ImNew->setObjectName(QStringLiteral("ImNew"));
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setText(GetText(3578));
    LBHint->setWordWrap(true);
    LBHint->setAlignment(Qt::AlignCenter);
    // The hint covers the same rectangle as ImOld in the same group, so one of the two must stay
    // hidden.
    LBHint->setGeometry(8, 20, ImageWidth, ImageHeight);
    LBHint->hide();
    BTOk->setObjectName(QStringLiteral("BTOk"));
    BTOk->setText(GetText(1750));
    BTOk->setDefault(true);
    BTOk->setGeometry(368, 248, 76, 26);
    BTCancel->setObjectName(QStringLiteral("BTCancel"));
    BTCancel->setText(GetText(1652));
    BTCancel->setGeometry(452, 248, 76, 26);
    connect(BTOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(BTCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TDlg_GRF_MakeThumb::ShowImage(QLabel& AImage, const QImage& APicture) {
    if (APicture.isNull()) {
        AImage.clear();
        return;
    }
    // The picture keeps its proportions: 480 by 200 becomes 240 by 100, and the label's alignment
    // centres it.
    AImage.setPixmap(
        QPixmap::fromImage(APicture.scaled(ImageWidth, ImageHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool ExecuteMakeThumbDlg(TQClass_Graphic& AGraphic, const QPoint& APos) {
    TDlg_GRF_MakeThumb dialog;
    dialog.MoveToPosition(APos, TEW_PosType::ewpt_Center);
    if (AGraphic.QView_HasStoredThumbNeeded()) {
        TDlg_GRF_MakeThumb::ShowImage(*dialog.ImOld, AGraphic.QView_ThumbNeeded());
    } else {
        dialog.ImOld->hide();
        dialog.LBHint->show();
    }
    // This copy must be taken before QView_CreateThumb, which puts the new picture into
    // ThumbBitmap.
    const QImage kept = AGraphic.ThumbBitmap;
    AGraphic.QView_CreateThumb();
    TDlg_GRF_MakeThumb::ShowImage(*dialog.ImNew, AGraphic.ThumbBitmap);
    if (ExecModal(dialog) == mrOk) {
        AGraphic.QView_MakeStoredThumb();
        return true;
    }
    // The trial picture is cleared first; a document that had no picture before therefore ends
    // without one.
    AGraphic.QView_ClearThumb();
    if (!kept.isNull()) AGraphic.ThumbBitmap = kept;
    return false;
}

} // namespace quarvo
