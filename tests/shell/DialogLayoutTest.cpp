// The resizable dialogs: a larger window keeps the buttons at their bottom right corner and gives all it gains to
// the content, a smaller one takes it from the content.
#include "runtime/ui/QuarvoControls.h"
#include "shell/QuarvoShellDialogs.h"
#include "shell/QuarvoValueDialogs.h"
#include "shell/TDlg_TGProp.h"
#include "shell/TQFRM_DLG_EditMakro.h"
#include "support/QuarvoTest.h"
#include "ui/frames/TQuarvoClassEditPanel.h"

#include <QCoreApplication>

#include <memory>

using namespace quarvo;

namespace {

struct LaidOutDialog {
    std::unique_ptr<QDialog> Dialog;
    QWidget* CornerButton = nullptr;
    QWidget* Content = nullptr;
};

struct DialogCase {
    const char* Name;
    LaidOutDialog (*Make)();
};

template <class T, auto Button, auto Content> LaidOutDialog Make() {
    auto D = std::make_unique<T>();
    QWidget* B = (*D).*Button;
    QWidget* C = (*D).*Content;
    return {std::move(D), B, C};
}

const DialogCase Cases[] = {
    {"properties", &Make<TDlg_TGProp, &TDlg_TGProp::ButtonCancel, &TDlg_TGProp::ClassEditPanel>},
    {"options", &Make<TDlgOptions, &TDlgOptions::ButtonOK, &TDlgOptions::PanelOptions>},
    {"multilingual text",
     &Make<TDlgEditLocalizeStrings, &TDlgEditLocalizeStrings::BtCancel, &TDlgEditLocalizeStrings::pan_Localize>},
    {"macro", &Make<TQFRM_DLG_EditMakro, &TQFRM_DLG_EditMakro::ButtonCancel, &TQFRM_DLG_EditMakro::PNWork>},
};

// The distance of the widget's bottom right corner from the dialog's.
QPoint FromCorner(const QDialog& Dialog, const QWidget& Widget) {
    const QRect R(Widget.mapTo(&Dialog, QPoint(0, 0)), Widget.size());
    return QPoint(Dialog.width() - R.right(), Dialog.height() - R.bottom());
}

} // namespace

TEST_F(QuarvoTest, ResizedDialogsKeepTheirButtonsInTheCornerAndResizeTheirContent) {
    for (const DialogCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        LaidOutDialog L = C.Make();
        QDialog& D = *L.Dialog;
        D.show();
        QCoreApplication::sendPostedEvents();
        const QPoint Corner = FromCorner(D, *L.CornerButton);
        const QSize ButtonSize = L.CornerButton->size();
        const QSize ContentSize = L.Content->size();
        for (const QSize Change : {QSize(120, 80), QSize(-20, -10)}) {
            const QSize Before = L.Content->size();
            const QSize Old = D.size();
            D.resize(Old + Change);
            QCoreApplication::sendPostedEvents();
            const QSize Gained = D.size() - Old;   // a minimum size may refuse part of it
            EXPECT_EQ(FromCorner(D, *L.CornerButton), Corner);
            EXPECT_EQ(L.CornerButton->size(), ButtonSize);
            EXPECT_EQ(L.Content->size(), Before + Gained);
        }
        EXPECT_NE(L.Content->size(), ContentSize);
        D.hide();
    }
}
