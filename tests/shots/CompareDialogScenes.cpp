// The scenes of the compare dialogs: the compare-classes dialog in its help form (two demo formula collections
// with sample differences) and the compare-properties dialog on the changed formula of such a pair.
#include "ShotScenes.h"

#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQ_ClassRegistry.h"
#include "exchange/compare/TDlg_CompareClasses.h"
#include "platform/Exceptions.h"
#include "shell/TQuarvoOM.h"

#include <QDialog>

namespace quarvo::shots {

QImage CompareClassesDialogScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal(
        [] {
            ShowCompareClassesDialog(nullptr, nullptr, QStringLiteral("Formulas"), QString(), QString(),
                                     QStringLiteral("Target"), QStringLiteral("Source"), -1,
                                     TClassCompareDisplay::ccmpstd_All, false);
        },
        [](QDialog& ADialog) {
            auto& Dialog = dynamic_cast<TDlg_CompareClasses&>(ADialog);
            Dialog.SetHelpCtrlClassMode();
            Dialog.RunComparison();
        });
}

QImage ComparePropertiesDialogScene(TShotSession& Session) {
    Session.MainWindow();
    TDlg_CompareClasses Help;
    Help.SetHelpCtrlClassMode();
    Help.RunComparison();
    TQ_Quarvo* Changed = nullptr;
    Help.LeftResult->ProcessClass(TQ_Quarvo::Class(), [&](TQ_Quarvo* AObject) {
        if (AObject->Compare_GetCompareState() == TClassCompareState::ccmpst_SameClassPropsDifferent) Changed = AObject;
    });
    if (!Changed) throw Exception(QStringLiteral("no changed formula"));
    return PictureOfModal([Changed] {
        ShowComparePropertiesDialog(Changed, Changed->Compare_CompareInfo()->FCompareResultClass,
                                    QStringLiteral("Target"),
                                    {TComparePropertiesDlgOption::CmpPropDlg_AllowSynchronize});
    });
}

} // namespace quarvo::shots
