// The scenes of the compare dialogs and views: the compare-classes dialog in its help form (two demo formula
// collections with sample differences), the compare-properties dialog on the changed formula of such a pair, and
// the record view on a record pair with one value of each kind.
#include "ShotScenes.h"

#include "core/TQClass_QuarvoCompareResult.h"
#include "core/TQ_ClassRegistry.h"
#include "exchange/compare/TDlg_CompareClasses.h"
#include "exchange/compare/TQClass_QuarvoCompareElement.h"
#include "platform/Exceptions.h"
#include "shell/TQuarvoOM.h"

#include <QDialog>
#include <QVBoxLayout>
#include <QWidget>

#include <tuple>

namespace quarvo::shots {

QImage CompareClassesDialogScene(TShotSession& Session) {
    Session.MainWindow();
    // The first callback opens the dialog and the second works on it while it is open, before the
    // picture is taken.
    return PictureOfModal(
        [] {
            // Both collections are passed as null, so the content comes from the help mode set in
            // the second callback.
            ShowCompareClassesDialog(nullptr, nullptr, QStringLiteral("Formulas"), QString(), QString(),
                                     QStringLiteral("Target"), QStringLiteral("Source"), -1,
                                     TClassCompareDisplay::ccmpstd_All, false);
        },
        [](QDialog& ADialog) {
            // The cast to a reference throws std::bad_cast if some other dialog is open, so a
            // wrong window cannot end up in the picture.
            auto& Dialog = dynamic_cast<TDlg_CompareClasses&>(ADialog);
            // The help mode has to come before RunComparison, because the dialog was opened
            // without collections to compare.
            Dialog.SetHelpCtrlClassMode();
            Dialog.RunComparison();
        });
}

QImage ComparePropertiesDialogScene(TShotSession& Session) {
    Session.MainWindow();
    // This dialog is never shown; it runs the comparison and holds the result. Changed points into
    // that result, so Help has to live until the second dialog has been pictured.
    TDlg_CompareClasses Help;
    Help.SetHelpCtrlClassMode();
    Help.RunComparison();
    TQ_Quarvo* Changed = nullptr;
    Help.LeftResult->ProcessClass(TQ_Quarvo::Class(), [&](TQ_Quarvo* AObject) {
        // Each match overwrites the one before, so the last changed object visited is used.
        // Without a match the pointer stays null and the check below throws.
        if (AObject->Compare_GetCompareState() == TClassCompareState::ccmpst_SameClassPropsDifferent) Changed = AObject;
    });
    if (!Changed) throw Exception(QStringLiteral("no changed formula"));
    return PictureOfModal([Changed] {
        // The counterpart comes from the compare info of the changed object, so only one side of
        // the pair has to be searched for.
        ShowComparePropertiesDialog(Changed, Changed->Compare_CompareInfo()->FCompareResultClass,
                                    QStringLiteral("Target"),
                                    {TComparePropertiesDlgOption::CmpPropDlg_AllowSynchronize});
    });
}

QImage CompareRecordViewScene(TShotSession& Session) {
    // Declared before Record and therefore destroyed after it, together with the view that Host
    // owns as its parent.
    QWidget Host(&Session.MainWindow(), Qt::Window);
    auto Record = CreateRoot<TQClass_QuarvoCompareElementRecord>();
    Record->SetCompareStates(TClassCompareState::ccmpst_SameClassPropsDifferent,
                             TClassCompareState::ccmpst_SameClassPropsDifferent);
    using enum TClassCompareState;
    // Each tuple holds the name, the states of destination and source, and then their values in
    // the same order. "Colour" is new in the destination and missing in the source; "Remark" is
    // the reverse.
    for (const auto& [Name, Dest, Source, DestValue, SourceValue] :
         {std::tuple{"Depth [m]", ccmpst_SameClass, ccmpst_SameClass, "1.20", "1.20"},
          std::tuple{"Soil type", ccmpst_SameClassPropsDifferent, ccmpst_SameClassPropsDifferent, "Sand", "Gravel"},
          std::tuple{"Colour", ccmpst_NewClass, ccmpst_MissingClass, "brown", ""},
          std::tuple{"Remark", ccmpst_MissingClass, ccmpst_NewClass, "", "wet"}}) {
        auto* Value = Record->AddChildElement<TQClass_QuarvoCompareElementRecordValue>();
        Value->SetFieldLong(QLatin1String(Name));
        Value->SetCompareStates(Dest, Source);
        Value->SetDestValue(QLatin1String(DestValue));
        Value->SetSourceValue(QLatin1String(SourceValue));
    }
    auto* View = new TQuarvoCompareRecordView(&Host);
    View->SetHeaderCaption(QStringLiteral("B1: layer 2"));
    auto* Layout = new QVBoxLayout(&Host);
    Layout->addWidget(View);
    View->InitClassConnection(Record.get());
    Host.resize(520, 260);
    Host.show();
    const QImage Image = Picture(Host);
    // The view outlives Record, which is destroyed first on return, so the connection is cut here
    // while the record still exists.
    View->ClearClassConnection();
    return Image;
}

} // namespace quarvo::shots
