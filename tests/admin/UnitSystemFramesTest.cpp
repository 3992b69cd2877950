// The pages of the unit-systems editor, opened through its command on the system tree of the main window over a
// fresh copy of the program's own system library: what a predefined and a user-defined unit system show, the creator's
// mark, the name per interface language and the update of the unit-conversion definitions. Then the page of a
// value-transform pair of the XML templates in the generic properties dialog.
#include "admin/frames/TQFRM_UnitSystems.h"
#include "admin/frames/TQFRM_XML_TransformNode.h"

#include "base/QuarvoTexts.h"
#include "config/TQClass_QuarvoConfig.h"
#include "core/TQuarvoStream.h"
#include "definitions/TQClass_MeasurementDataType.h"
#include "definitions/TQClass_MeasurementDescription.h"
#include "definitions/TQClass_UnitSystems.h"
#include "editors/management/SystemTreeTestSupport.h"
#include "exchange/publications/TQClass_XML_KeyLists.h"
#include "platform/Messages.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "shell/QuarvoPropertyFrameRegistration.h"
#include "shell/TDlg_TGProp.h"
#include "tables/TQClass_QUnitSystem.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/frames/TQuarvoClassEditPanel.h"
#include "ui/frames/TQuarvoFrameHandler.h"

#include <QFile>
#include <QTest>

using namespace quarvo;
using namespace quarvo::test;

namespace {

const QString UserGUID = QStringLiteral("{5C1B2A4E-7F3D-4E21-9A6B-0D8C3E2F1A77}");

template <class T> T* ShownPage(TQuarvoFrameHandler& AHandler, TQ_Quarvo* AObject) {
    AHandler.DoTVSelectNodeByObject(AObject);
    QCoreApplication::processEvents();
    for (const TQuarvoCaptionPanel* Panel : AHandler.ActivePropertyFrames())
        if (auto* Page = dynamic_cast<T*>(TQuarvoFrameHandler::PanelFrame(Panel))) return Page;
    return nullptr;
}

void TypeInto(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
}

QByteArray FileBytes(const QString& AFile) {
    QFile File(AFile);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class UnitSystemFramesTest : public SystemTreeCommandTest {
protected:
    void SetUp() override {
        SystemTreeCommandTest::SetUp();
        RegisterProgramPropertyFrames();
        QuarvoConfig->GetConfigSystem()->SystemEdit = true;
        const TExecModalHandler Base = ExecModalHandler;
        ExecModalHandler = [this, Base](QDialog& ADialog) -> int {
            if (auto* Form = qobject_cast<TDlg_TGProp*>(&ADialog)) {
                Form->show();
                QCoreApplication::processEvents();
                const int Result = OnProperties ? OnProperties(*Form) : int(mrCancel);
                Form->hide();
                return Result;
            }
            return Base(ADialog);
        };
        // a user-defined unit system named only in German
        ASSERT_NE(QuarvoUnitSystemsHolder, nullptr);
        auto* User = QuarvoUnitSystemsHolder->UnitSystems()->AddClassToCollection<TQClass_UnitSystem>();
        User->SetGUID(UserGUID);
        User->Name()->SetString(TResourceLanguage::gstr_german, QStringLiteral("Baustelle Nord"));
        User->SetCreatedBy(QStringLiteral("tester"));
    }
    // Opens the editor; the page handler is run inside the dialog, which is then confirmed with OK.
    void Edit(const std::function<void(TDlg_TGProp&, TQuarvoFrameHandler&, TQClass_UnitSystems&)>& AOnPages) {
        OnProperties = [&](TDlg_TGProp& AForm) {
            auto* Systems = dynamic_cast<TQClass_UnitSystems*>(AForm.WorkParams);
            if (!Systems) {
                ADD_FAILURE() << "no unit systems in the dialog";
                return int(mrCancel);
            }
            AOnPages(AForm, *AForm.ClassEditPanel->FrameHandler(), *Systems);
            AForm.ButtonOK->click();
            return AForm.result();
        };
        StartOn(*Window->SystemRoot(), TMethodIdent::CWT_UnitSystemsConfig);
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    }

    std::function<int(TDlg_TGProp&)> OnProperties;
};

} // namespace

// A predefined unit system shows nothing to edit and no warning; the user-defined one, which nothing maps, shows the
// warning until a data type maps it; "quarvo" as creator is marked for it only; showing its German-only name makes no
// English entry, typing does (trimmed), and OK stores what was typed.
TEST_F(UnitSystemFramesTest, PredefinedAndUserDefinedUnitSystemsThroughTheEditor) {
    Edit([&](TDlg_TGProp&, TQuarvoFrameHandler& AHandler, TQClass_UnitSystems& ASystems) {
        ASSERT_GE(ASystems.Count(), 4);
        ASSERT_NE(ShownPage<TQFRM_Unitsystems>(AHandler, &ASystems), nullptr);

        auto* Metric = ShownPage<TQfrm_UnitSystem>(AHandler, ASystems.UnitSystem(1));
        ASSERT_NE(Metric, nullptr);
        EXPECT_TRUE(Metric->pan_Warning->isHidden());
        EXPECT_TRUE(Metric->tbx_Name->isReadOnly());
        EXPECT_FALSE(Metric->tbx_Name->isEnabled());
        EXPECT_FALSE(Metric->tbx_CreatedBy->isEnabled());
        const int PredefinedHeight = Metric->FramePanel->height();
        QString Hint;
        int Image = -1;
        Metric->tbx_CreatedByRefreshValidationImage(QStringLiteral("quarvo"), Image, Hint);
        EXPECT_EQ(Image, 364);
        EXPECT_TRUE(Hint.isEmpty());

        TQClass_UnitSystem* User = ASystems.FindUnitSystem(UserGUID);
        ASSERT_NE(User, nullptr);
        auto* Page = ShownPage<TQfrm_UnitSystem>(AHandler, User);
        ASSERT_NE(Page, nullptr);
        EXPECT_FALSE(Page->pan_Warning->isHidden());
        EXPECT_GT(Page->FramePanel->height(), PredefinedHeight) << "the warning adds its height";
        EXPECT_EQ(Page->lbl_Warning->text(), GetText(8716) + QLatin1Char(' ') + GetText(8717));
        EXPECT_FALSE(Page->tbx_Name->isReadOnly());
        EXPECT_TRUE(Page->tbx_Name->isEnabled());
        EXPECT_TRUE(Page->tbx_CreatedBy->isEnabled());
        EXPECT_EQ(Page->tbx_Name->text(), QStringLiteral("Baustelle Nord"));
        EXPECT_TRUE(User->Name()->GetString(TResourceLanguage::gstr_english).isEmpty());
        EXPECT_EQ(Page->tbx_CreatedBy->Notify()->ImageIndex(), 364);

        // the creator's mark
        struct Case {
            const char* Text;
            int Image;
            QString Hint;
        };
        for (const Case& C : {Case{"  ", 93, GetText(7993)}, Case{" QuarVo ", 93, GetText(8715)},
                              Case{"Site office", 364, QString()}}) {
            SCOPED_TRACE(C.Text);
            Page->tbx_CreatedBy->setText(QString::fromUtf8(C.Text));
            EXPECT_EQ(Page->tbx_CreatedBy->Notify()->ImageIndex(), C.Image);
            EXPECT_EQ(Page->tbx_CreatedBy->Notify()->ValidationImage()->toolTip(), C.Hint);
            EXPECT_EQ(User->CreatedBy(), QString::fromUtf8(C.Text));
        }

        TypeInto(Page->tbx_Name, QStringLiteral(" North site  "));
        EXPECT_EQ(User->Name()->GetString(TResourceLanguage::gstr_english), QStringLiteral("North site"));
        EXPECT_EQ(User->Name()->GetString(TResourceLanguage::gstr_german), QStringLiteral("Baustelle Nord"));
        const auto* Node = static_cast<const TQuarvoTreeNode*>(User->TreeViewUI_TreeNode());
        ASSERT_NE(Node, nullptr);
        EXPECT_EQ(Node->Texts(0), QStringLiteral("North site"));

        // the name button edits every language in the translations dialog; the caption follows what it kept
        const TExecModalHandler Outer = ExecModalHandler;
        QString Title;
        ExecModalHandler = [&](QDialog& ADialog) {
            Title = ADialog.windowTitle();
            User->Name()->SetUIString(QStringLiteral("North field"));
            return int(mrOk);
        };
        Page->tbx_Name->PickButtonClick();
        ExecModalHandler = Outer;
        EXPECT_EQ(Title, GetText(1880));
        EXPECT_EQ(Node->Texts(0), QStringLiteral("North field"));
        TypeInto(Page->tbx_Name, QStringLiteral("North site"));

        // a data type maps it: the warning is gone the next time the page is shown
        ASSERT_NE(QuarvoMeasurementDescription, nullptr);
        const TQClass_MeasurementDataTypes* Types = QuarvoMeasurementDescription->DataTypes();
        for (int i = 0; Types && i < Types->Count(); ++i)
            Types->DataType(i)->COMPLEX_CopyUnitSystem(QString(UnitSystemGUID_Metric), UserGUID);
        ASSERT_TRUE(User->IsMapped());
        ShownPage<TQfrm_UnitSystem>(AHandler, ASystems.UnitSystem(1));
        Page = ShownPage<TQfrm_UnitSystem>(AHandler, User);
        ASSERT_NE(Page, nullptr);
        EXPECT_TRUE(Page->pan_Warning->isHidden());
        EXPECT_EQ(Page->FramePanel->height(), PredefinedHeight);
    });
    auto Stored = CreateRoot<TQClass_UnitSystemsHolder>();
    Stored->LoadQuarvoClassFromFile(Syslib + QString(UnitSystemsFileName), true);
    const TQClass_UnitSystem* Saved = Stored->UnitSystems()->FindUnitSystem(UserGUID);
    ASSERT_NE(Saved, nullptr);
    EXPECT_EQ(Saved->CreatedBy(), QStringLiteral("Site office"));
    EXPECT_EQ(Saved->Name()->GetString(TResourceLanguage::gstr_english), QStringLiteral("North site"));
}

// Pressing the update button twice with a newer version served: success once, then up to date, and the file is
// written only the first time; a failed download reports its error and changes nothing.
TEST_F(UnitSystemFramesTest, TheUpdateButtonTakesOverANewerVersionOnce) {
    ASSERT_NE(QuarvoUnitSystem, nullptr);
    auto Newer = QuarvoUnitSystem->CreateCopy<TQClass_QUnitSystem>();
    Newer->SetVersion(QuarvoUnitSystem->Version() + 1);
    TQuarvoStream Served;
    Newer->SaveQuarvoClassToStream(Served);
    const QByteArray NewerBytes = Served.Bytes();
    int Downloads = 0;
    bool Offline = false;
    UnitConversionFileURL = QStringLiteral("https://update.example.invalid/quarvo/ZOVURODAVADORADODEVU.ZUD");
    UnitConversionDownloadHandler = [&](const QString&, QIODevice& AStream) -> bool {
        ++Downloads;
        if (Offline) throw Exception(QStringLiteral("The update server cannot be reached."));
        AStream.write(NewerBytes);
        return true;
    };
    const QString File = TQClass_QUnitSystem::ConversionFileName();
    ASSERT_FALSE(File.isEmpty());
    QFile::remove(File);
    Edit([&](TDlg_TGProp&, TQuarvoFrameHandler& AHandler, TQClass_UnitSystems& ASystems) {
        auto* Page = ShownPage<TQFRM_Unitsystems>(AHandler, &ASystems);
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(Page->Btn_DownloadUnits->text(), GetText(8780));
        Messages.clear();
        Page->Btn_DownloadUnits->click();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages[0].contains(GetText(5644))) << Messages[0].toStdString();
        EXPECT_EQ(FileBytes(File), NewerBytes);
        EXPECT_EQ(QuarvoUnitSystem->Version(), Newer->Version());
        // a second write would replace this mark
        {
            QFile Mark(File);
            ASSERT_TRUE(Mark.open(QIODevice::WriteOnly));
            Mark.write("installed");
        }
        Page->Btn_DownloadUnits->click();
        ASSERT_EQ(Messages.size(), 2);
        EXPECT_TRUE(Messages[1].contains(GetText(8781))) << Messages[1].toStdString();
        EXPECT_EQ(FileBytes(File), QByteArray("installed"));

        Offline = true;
        Page->Btn_DownloadUnits->click();
        EXPECT_EQ(Messages.size(), 2);
        EXPECT_EQ(Errors, QStringList{QStringLiteral("The update server cannot be reached.")});
        Errors.clear();
        EXPECT_EQ(QuarvoUnitSystem->Version(), Newer->Version());
        EXPECT_EQ(FileBytes(File), QByteArray("installed"));
    });
    EXPECT_EQ(Downloads, 3);
}

namespace {

// The change codes posted while the properties dialog runs.
class ChangeRecorder : public QObject {
public:
    std::vector<int> Kinds;
    bool event(QEvent* E) override {
        if (E->type() != QEvent::User + 77) return QObject::event(E);
        const auto* M = static_cast<QuarvoMessageEvent*>(E);
        if (M->WParam == QFH_PropertyChanged) Kinds.push_back(int(M->LParam));
        return true;
    }
};

} // namespace

// The keys are taken as typed, blanks included; each edit refreshes the caption and reports change 320; a pair with
// both keys empty is "untitled".
TEST_F(UnitSystemFramesTest, TheValueTransformPairPageWritesTheKeysAsTyped) {
    auto Pairs = CreateRoot<TQClass_XML_TransformNodes>();
    Pairs->AddTransformNode(QString(), QString());
    TQClass_XML_TransformNode* Pair = Pairs->Node(0);
    ChangeRecorder Recorder;
    OnProperties = [&](TDlg_TGProp& AForm) {
        auto* Work = dynamic_cast<TQClass_XML_TransformNodes*>(AForm.WorkParams);
        if (!Work) return int(mrCancel);
        TQ_Quarvo* Node = Work->Node(0);
        auto* Page = ShownPage<TQFRM_XML_TransformNode>(*AForm.ClassEditPanel->FrameHandler(), Node);
        if (!Page) {
            ADD_FAILURE() << "no pair page";
            return int(mrCancel);
        }
        const auto Caption = [&] { return static_cast<const TQuarvoTreeNode*>(Node->TreeViewUI_TreeNode())->Texts(0); };
        EXPECT_EQ(Caption(), GetText(1042));
        EXPECT_EQ(Page->LB_SourceKey->text(), GetText(5720) + QLatin1Char(':'));
        EXPECT_EQ(Page->LB_DestKey->text(), GetText(5719) + QLatin1Char(':'));
        QCoreApplication::processEvents();
        Recorder.Kinds.clear();
        TypeInto(Page->Edit_SourceKey, QStringLiteral("Sand "));
        TypeInto(Page->Edit_DestKey, QStringLiteral(" S"));
        QCoreApplication::processEvents();
        EXPECT_EQ(Caption(), QStringLiteral("Sand  -->  S"));
        EXPECT_FALSE(Recorder.Kinds.empty());
        EXPECT_TRUE(std::all_of(Recorder.Kinds.begin(), Recorder.Kinds.end(), [](int K) { return K == 320; }));
        AForm.ButtonOK->click();
        return AForm.result();
    };
    ASSERT_TRUE(ExecutePropertiesDialog(Pairs.get(), QString(), nullptr, QPoint(-1, -1), TEW_PosType::ewpt_Center, {},
                                        600, 400, 250, &Recorder, QEvent::Type(QEvent::User + 77)));
    EXPECT_EQ(Pair->SourceKey(), QStringLiteral("Sand "));
    EXPECT_EQ(Pair->DestKey(), QStringLiteral(" S"));
    EXPECT_EQ(Pairs->TryTransform(QStringLiteral("Sand ")), QStringLiteral(" S"));
    EXPECT_TRUE(Pairs->TryTransform(QStringLiteral("Sand")).isEmpty());
}
