// The window "Data checks and calculations" on the demo project's borehole query.
#include "ShotScenes.h"

#include "queries/ui/TMethClassAndCalc.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QComboBox>
#include <QLineEdit>

namespace quarvo::shots {

QImage ClassAndCalcScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    return PictureOfModal(
        [&] {
            // Selecting the borehole query comes first, as the start call does not say which node
            // the window is to work on.
            DemoBoreholes(Window).TreeViewUI_SelectNode();
            Window.QOM_StartMethod(TMethodIdent::CWT_CalcSyn, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        },
        [](QDialog& ADialog) {
            // A cast to a reference throws std::bad_cast when the dialog is of another type, so no
            // null test is needed.
            auto& Form = dynamic_cast<TMethClassAndCalc&>(ADialog);
            Form.SelectMethod(1);
            // findText gives -1 when the field is not offered, and std::max turns that into 0, the
            // first entry; a hit at 4 stays 4. The method is selected beforehand, so the search
            // runs on the fields present after that choice.
            Form.CBFields->setCurrentIndex(std::max(0, Form.CBFields->findText(QStringLiteral("SOILDESC"))));
            Form.EDSearch->setText(QStringLiteral("qx"));
            Form.EdReplace->setText(QStringLiteral("qw"));
        });
}

// The search and replace in general data with the input mask of the drilling rig.
QImage ClassAndCalcGeneralDataScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    return PictureOfModal(
        [&] {
            DemoBoreholes(Window).TreeViewUI_SelectNode();
            Window.QOM_StartMethod(TMethodIdent::CWT_CalcSyn, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
        },
        [](QDialog& ADialog) {
            auto& Form = dynamic_cast<TMethClassAndCalc&>(ADialog);
            // Takes method 2, where the scene above takes method 1. The search and replace texts
            // are left as the window sets them.
            Form.SelectMethod(2);
            // Falls back to the first entry if RIGTYPE is not in the box.
            Form.CBFields->setCurrentIndex(std::max(0, Form.CBFields->findText(QStringLiteral("RIGTYPE"))));
        });
}

} // namespace quarvo::shots
