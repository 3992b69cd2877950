// What the tests of the measurement configuration frames share: the default system library loaded into a temporary
// folder, a copy of its measurement description as the opening command makes it, and the properties dialog run
// on that copy with a handler that drives the shown dialog.
#pragma once

#include "core/TQ_Quarvo.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "support/PropertiesDialogRunner.h"
#include "support/SystemLibraryFixture.h"
#include "tables/TQClass_QUnitSystem.h"
#include "tables/UnitCatalogueFixture.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QCoreApplication>
#include <QLabel>

#include <functional>

namespace quarvo::test {

// A small unit catalogue in place of the program's: length (m, cm, mm, in, ft) and mass (kg, g) with English names,
// and a hidden group (s) that the full unit list leaves out.
inline void InstallMeasurementUnitCatalogue() {
    InstallUnitGroups({{"Length",
                        {{"m", "", "Metre"},
                         {"cm", "0.01*m", "Centimetre"},
                         {"mm", "0.001*m", "Millimetre"},
                         {"in", "0.0254*m", "Inch"},
                         {"ft", "0.3048*m", "Foot"}}},
                       {"Mass", {{"kg", "", "Kilogram"}, {"g", "0.001*kg", "Gram"}}},
                       {"Time", {{"s", "", "Second"}}, true}});
}

class MeasurementConfigTest : public SystemLibraryTest {
protected:
    void SetUp() override {
        SystemLibraryTest::SetUp();
        RegisterProgramPropertyFrames();
        LoadSystemLibrary(false);
        InstallMeasurementUnitCatalogue();
        ASSERT_NE(QuarvoMeasurementDescription, nullptr);
        std::unique_ptr<TQ_Quarvo> Copy = QuarvoMeasurementDescription->CreateCopy();
        Description.reset(dynamic_cast<TQClass_MeasurementDescription*>(Copy.release()));
        ASSERT_NE(Description, nullptr);
    }
    void TearDown() override {
        ExecModalHandler = nullptr;
        SystemLibraryTest::TearDown();
    }
    TQClass_MeasurementDataType* DataType(const QString& ADescriptor) const {
        return Description->DATATYPE_ROOT_FindDataType(ADescriptor);
    }
    // The first shown frame of the class in the dialog; none when no such frame is shown.
    template <class F> static F* ShownFrame(TDlg_TGProp& Form) {
        for (TQuarvoCaptionPanel* Panel : Form.ClassEditPanel->FrameHandler()->ActivePropertyFrames())
            if (auto* Frame = dynamic_cast<F*>(TQuarvoFrameHandler::PanelFrame(Panel))) return Frame;
        return nullptr;
    }
    // Runs the properties dialog on the object (a data type of the copy, as the opening command does) with
    // SelectItem selected first (none: the object); Drive acts on the shown dialog, and every other dialog (a
    // message) is recorded as "caption|text" and answered with MessageAnswer.
    bool RunPropertiesDialog(TQ_Quarvo* Object, TQ_Quarvo* SelectItem,
                             const std::function<void(TDlg_TGProp&)>& Drive) {
        ExecModalHandler = PropertiesDialogHandler(Drive, Messages, MessageAnswer);
        return ExecutePropertiesDialog(Object, QString(), SelectItem, QPoint(0, 0),
                                       TEW_PosType::ewpt_TopLeft, {}, 1050, 720, 300, nullptr, QEvent::None);
    }

    std::unique_ptr<TQClass_MeasurementDescription> Description;
    QStringList Messages;
    int MessageAnswer = 1;
};

} // namespace quarvo::test
