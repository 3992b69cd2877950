// What the tests of the map's property frames share: a fixture whose frames post their change codes to a recorder
// through a frame handler, and the answer of the coordinate-system dialog that chooses one code.
#pragma once

#include "map/ui/TQuarvoCRSDialog.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"
#include "shell/TDlg_TGProp.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "support/QuarvoTest.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQ3PropertyFrame.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <memory>

namespace quarvo::test {

// Records the change codes that the frames post through their handler.
class TChangeRecorder : public QWidget {
public:
    QList<LPARAM> Codes;
    bool event(QEvent* E) override {
        if (E->type() == QClassPropertyChangeMessage()) {
            const auto* M = static_cast<QuarvoMessageEvent*>(E);
            if (M->WParam == QFH_PropertyChanged) Codes << M->LParam;
            return true;
        }
        return QWidget::event(E);
    }
};

class MapFrameTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        RegisterProgramPropertyFrames();
        Handler.SetMsgHandler(&Recorder);
        Handler.SetMsgIdent(QClassPropertyChangeMessage());
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        QuarvoTest::TearDown();
    }
    // The frame bound to the object under the recording handler.
    template <class F> std::unique_ptr<F> Handled(TQ_Quarvo* AObject) {
        auto frame = std::make_unique<F>(nullptr);
        frame->SetPropertyClassObject(AObject, &Handler);
        frame->SetupEdits();
        return frame;
    }
    // The codes posted so far, once the posted events are delivered.
    QList<LPARAM> PostedCodes() {
        QCoreApplication::processEvents();
        return Recorder.Codes;
    }
    // Forgets the codes posted so far, delivered or not.
    void ClearCodes() {
        QCoreApplication::processEvents();
        Recorder.Codes.clear();
    }

    // Opens the properties dialog on the root, selects the node of ASelect (expanding its parents), lets Drive act
    // on the frame then shown first (null when it is no F) and closes the dialog with OK.
    template <class F> void InDialog(TQ_Quarvo* ARoot, TQ_Quarvo* ASelect, const std::function<void(F*)>& Drive) {
        bool driven = false;
        ExecModalHandler = [&](QDialog& D) {
            auto* form = qobject_cast<TDlg_TGProp*>(&D);
            if (!form) return int(mrCancel);
            form->show();
            QCoreApplication::processEvents();
            if (ASelect) {
                QList<TQ_Quarvo*> parents;
                for (TQ_Quarvo* parent = ASelect->ParentQuarvo; parent; parent = parent->ParentQuarvo)
                    parents.prepend(parent);
                for (TQ_Quarvo* parent : parents) parent->TreeViewUI_ExpandNode(false);
                ASelect->TreeViewUI_SelectNode();
                QCoreApplication::processEvents();
            }
            const auto panels = form->ClassEditPanel->FrameHandler()->ActivePropertyFrames();
            Drive(panels.empty() ? nullptr : dynamic_cast<F*>(TQuarvoFrameHandler::PanelFrame(panels[0])));
            driven = true;
            return int(mrOk);
        };
        EXPECT_TRUE(ExecutePropertiesDialog(ARoot, QString(), nullptr, QPoint(0, 0), TEW_PosType::ewpt_Center, {}, -1,
                                            0, 0, nullptr, QEvent::None));
        EXPECT_TRUE(driven);
    }
    // The caption of the object's node in the shown tree.
    static QString NodeCaption(const TQ_Quarvo* AObject) {
        const auto* node = static_cast<const TQuarvoTreeNode*>(AObject->TreeViewUI_TreeNode());
        return node ? node->Texts(0) : QStringLiteral("<no node>");
    }

    TChangeRecorder Recorder;
    TQuarvoFrameHandler Handler;
};

// Answers the coordinate-system dialog by choosing the code through the search, with the code it opened with in
// AOpened; any other dialog is cancelled.
inline TExecModalHandler ChooseCRSCode(int ACode, int& AOpened) {
    return [ACode, &AOpened](QDialog& ADialog) {
        auto* dialog = qobject_cast<TQuarvoCRSDialog*>(&ADialog);
        if (!dialog) return int(mrCancel);
        AOpened = dialog->EPSGCode;
        dialog->Edit_Search->setText(QString::number(ACode));
        if (!dialog->SelectCode(ACode)) return int(mrCancel);
        dialog->ButtonOK->click();
        return dialog->result();
    };
}

} // namespace quarvo::test
