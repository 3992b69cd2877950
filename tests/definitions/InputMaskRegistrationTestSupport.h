// A registration of a few masks with a temporary system library folder, for the tests of the input-mask registration.
#pragma once

#include "core/TQClass_StringList.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "support/QuarvoTest.h"
#include "support/SystemLibraryFixture.h"

#include <QTemporaryDir>

namespace quarvo::test {

// Items GEN1 (general data, primary), GEN2 (general data, category "field"), LAY1 (layer data), SUB1 (sub-layer
// data), GRID1 (grid data); lists QVBORE: GEN1, GEN2; LAYERS: LAY1, SUB1; GRIDT: GRID1. The system library folder
// is an empty temporary folder; WriteMasks writes the five mask files.
class InputMaskRegistrationTest : public QuarvoTest {
protected:
    void SetUp() override {
        QuarvoTest::SetUp();
        ASSERT_TRUE(FTempFolder.isValid());
        SyslibFolder = FTempFolder.path() + QStringLiteral("/SYSLIB/");
        ASSERT_TRUE(QDir().mkpath(SyslibFolder));
        UseSystemLibraryFolder(SyslibFolder);
        Registration = CreateRoot<TQClass_InputMaskRegistration>();
        AddItem(QStringLiteral("GEN1"), QStringLiteral("General one"), TQuarvoMaskType::qmaskt_GeneralData, true);
        AddItem(QStringLiteral("GEN2"), QStringLiteral("General two"), TQuarvoMaskType::qmaskt_GeneralData, false);
        AddItem(QStringLiteral("LAY1"), QStringLiteral("Layers"), TQuarvoMaskType::qmaskt_LayerData, false);
        AddItem(QStringLiteral("SUB1"), QStringLiteral("Sub-layers"), TQuarvoMaskType::qmaskt_SubLayerData, false);
        AddItem(QStringLiteral("GRID1"), QStringLiteral("Grid"), TQuarvoMaskType::qmaskt_GridData, false);
        for (const char* mask : {"GEN1", "GEN2"}) Registration->AddToMaskLists(QStringLiteral("QVBORE"), mask);
        for (const char* mask : {"LAY1", "SUB1"}) Registration->AddToMaskLists(QStringLiteral("LAYERS"), mask);
        Registration->AddToMaskLists(QStringLiteral("GRIDT"), QStringLiteral("GRID1"));
        Registration->SaveRegistration();
    }

    void AddItem(const QString& ADescriptor, const QString& AName, TQuarvoMaskType AType, bool APrimary) {
        auto* item = Registration->RegistrationItems()->AddClassToCollection<TQClass_InputMaskRegistrationItem>();
        item->SetDescriptor(ADescriptor);
        item->DisplayName_LocalizeStrings()->SetupNew(AName);
        item->SetMaskType(AType);
        item->SetIsPrimaryMask(APrimary);
    }

    // The five mask files; GEN1 has the input field DEPTH with two decimals, GEN2 the category "field".
    void WriteMasks() const {
        auto general = SimpleMask(QStringLiteral("GEN1"), {"NAME"});
        TQClass_MaskItem_Edit* depth =
            AddMaskEdit(*general->MaskPages()->Page(0), QStringLiteral("DEPTH"), TVAL_VType::VRealV);
        depth->EditValidFloat()->SetMaxDecimals(2);
        general->SaveQuarvoClassToFile(SyslibFolder + QStringLiteral("GEN1.QBM"));
        SimpleMask(QStringLiteral("GEN2"), {"NAME"}, QStringLiteral("Field,Office"))
            ->SaveQuarvoClassToFile(SyslibFolder + QStringLiteral("GEN2.QBM"));
        for (const char* descriptor : {"LAY1", "SUB1", "GRID1"})
            SimpleMask(QLatin1String(descriptor), {"DEPTH"})
                ->SaveQuarvoClassToFile(SyslibFolder + QLatin1String(descriptor) + QStringLiteral(".QBM"));
    }

    QTemporaryDir FTempFolder;
    QString SyslibFolder;
    std::unique_ptr<TQClass_InputMaskRegistration> Registration;
};

} // namespace quarvo::test
