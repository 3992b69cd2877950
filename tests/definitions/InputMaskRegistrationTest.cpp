// The input-mask registration: loading mask files on first use, the catalogue and its lists, the choice of the mask
// an editor shows, user rights, and the stored and the older registration file.
#include "base/EQuarvoError.h"
#include "config/TQClass_UserRights.h"
#include "core/TQClass_StringList.h"
#include "core/TQuarvoStream.h"
#include "definitions/InputMaskRegistrationTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "platform/StringList.h"
#include "support/OlderStreamBuilder.h"

#include <QDir>
#include <QFile>

using namespace quarvo;
using namespace quarvo::test;

namespace {

using enum TQuarvoMaskType;
using enum TMaskSelectionOption;

QStringList ErrorLines(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const EQuarvoError& E) {
        QStringList lines;
        for (int i = 0; i < E.Errors().Count(); ++i) lines << E.Errors().Strings(i);
        return lines;
    }
    return {};
}

} // namespace

TEST_F(InputMaskRegistrationTest, LoadedMaskKeepsTheDescriptorOfItsFileAndItsKind) {
    SimpleMask(QStringLiteral("OTHER"), {"NAME"})->SaveQuarvoClassToFile(SyslibFolder + QStringLiteral("LAY1.QBM"));
    TQClass_Mask* mask = Registration->LoadQuarvoMask(QStringLiteral("lay1"));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Descriptor(), QStringLiteral("lay1"));
    EXPECT_EQ(mask->MaskType, qmaskt_LayerData);
    EXPECT_EQ(mask->ParentQuarvo, Registration.get());
    EXPECT_EQ(Registration->LoadQuarvoMask(QStringLiteral("LAY1")), mask);
    EXPECT_EQ(Registration->LoadedInputMasks()->Count(), 1);
    Registration->UnloadQuarvoMask(QStringLiteral("Lay1"));
    EXPECT_EQ(Registration->FindLoadQuarvoMask(QStringLiteral("LAY1")), nullptr);
}

TEST_F(InputMaskRegistrationTest, FailedLoadsLeaveNoMaskBehind) {
    const QString missing = SyslibFolder + QStringLiteral("NOFILE.QBM");
    EXPECT_EQ(ErrorLines([&] { Registration->LoadQuarvoMask(QStringLiteral("NOFILE")); }),
              (QStringList{QStringLiteral("The file %1 does not exist.").arg(missing),
                           QStringLiteral("Unable to open file %1.").arg(missing)}));
    QFile broken(SyslibFolder + QStringLiteral("GEN2.QBM"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray("\x16\x08\x0D\x00Quarvo20-MASK\x06\x00\x01", 20));
    broken.close();
    EXPECT_THROW(Registration->LoadQuarvoMask(QStringLiteral("GEN2")), EQuarvoError);
    EXPECT_EQ(Registration->LoadedInputMasks()->Count(), 0);

    // a descriptor that is not a plain file name reads nothing, although the file exists
    SimpleMask(QStringLiteral("X"), {})->SaveQuarvoClassToFile(FTempFolder.path() + QStringLiteral("/x.QBM"));
    for (const QString& descriptor : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                                      QString()}) {
        SCOPED_TRACE(descriptor);
        const QStringList lines = ErrorLines([&] { Registration->LoadQuarvoMask(descriptor); });
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" does not exist.")));
    }
    EXPECT_EQ(Registration->LoadedInputMasks()->Count(), 0);
    // the answers that never raise
    EXPECT_EQ(Registration->TryLoadGridMask(QStringLiteral("NOLIST")), nullptr);
    Registration->AddToMaskLists(QStringLiteral("BROKEN"), QStringLiteral("GEN2"));
    EXPECT_EQ(Registration->TryLoadGridMask(QStringLiteral("BROKEN")), nullptr);
    EXPECT_EQ(Registration->PrepareSpecificMask(QStringLiteral("QVBORE"), qmaskt_GeneralData, QString(),
                                                {TSpecificMaskOption::smo_MapsModule}),
              nullptr);
}

TEST_F(InputMaskRegistrationTest, GridMaskIsTheFirstOfItsList) {
    WriteMasks();
    TQClass_Mask* grid = Registration->TryLoadGridMask(QStringLiteral("gridt"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Descriptor(), QStringLiteral("GRID1"));
    EXPECT_EQ(Registration->LastUsedMasks[size_t(qmaskt_GridData)], QStringLiteral("GRID1"));
    EXPECT_EQ(Registration->GetCurrentMaskDisplayName(qmaskt_GridData), QStringLiteral("Mask GRID1"));
}

TEST_F(InputMaskRegistrationTest, OfferedMasksOfAKindAndCategory) {
    WriteMasks();
    TStringList entries;
    Registration->GetMaskNames(QStringLiteral("QVBORE"), qmaskt_GeneralData, QString(), entries);
    EXPECT_EQ(entries.Count(), 2);
    EXPECT_EQ(entries.Strings(0), QStringLiteral("General one [GEN1]"));
    EXPECT_EQ(Registration->LoadedInputMasks()->Count(), 0);
    // a category loads every mask of the kind to look at its categories
    Registration->GetMaskNames(QStringLiteral("QVBORE"), qmaskt_GeneralData, QStringLiteral("field"), entries);
    EXPECT_EQ(entries.Count(), 1);
    EXPECT_EQ(entries.Strings(0), QStringLiteral("General two [GEN2]"));
    EXPECT_EQ(Registration->LoadedInputMasks()->Count(), 2);
    EXPECT_EQ(Registration->PrimaryMaskFieldDecimals(QStringLiteral("QVBORE"), QStringLiteral("depth")), 2);
}

TEST_F(InputMaskRegistrationTest, EditorMaskChoice) {
    WriteMasks();
    bool changed = false;
    TQClass_Mask* second = Registration->TryLoadQuarvoMask(qmaskt_GeneralData, QStringLiteral("GEN2"));
    // the primary mask although another was used last
    TQClass_Mask* mask = Registration->LoadQuarvoEditMask(QStringLiteral("QVBORE"), qmaskt_GeneralData,
                                                          {mslop_AutoSelectPrimaryMask}, changed);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Descriptor(), QStringLiteral("GEN1"));
    EXPECT_TRUE(changed);
    EXPECT_EQ(Registration->GetIniMask(QStringLiteral("QVBORE"), qmaskt_GeneralData), QStringLiteral("GEN1"));

    // without options the mask used last is kept, unchanged
    mask = Registration->LoadQuarvoEditMask(QStringLiteral("QVBORE"), qmaskt_GeneralData, {}, changed);
    EXPECT_EQ(mask->Descriptor(), QStringLiteral("GEN1"));
    EXPECT_FALSE(changed);

    // the dialog sees the sorted entries; the same mask picked still counts as a change
    QStringList offered;
    Registration->OnSelectInputMask = [&](TObject*, TStringList& AList, TQuarvoMaskType, const QString&) {
        offered.clear();
        for (int i = 0; i < AList.Count(); ++i) offered << AList.Strings(i);
        return Registration->FindLoadQuarvoMask(QStringLiteral("GEN1"));
    };
    mask = Registration->LoadQuarvoEditMask(QStringLiteral("QVBORE"), qmaskt_GeneralData, {mslop_ShowDialog},
                                            changed);
    EXPECT_EQ(mask->Descriptor(), QStringLiteral("GEN1"));
    EXPECT_TRUE(changed);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("General one [GEN1]"), QStringLiteral("General two [GEN2]")}));
    EXPECT_TRUE(Registration->SelectNewQuarvoEditMask(QStringLiteral("QVBORE"), qmaskt_GeneralData, changed, true));

    // a remembered mask of another descriptor is loaded for it
    Registration->PutIniMask(QStringLiteral("LAYERS"), QStringLiteral("LAY1"), qmaskt_LayerData);
    mask = Registration->LoadQuarvoEditMask(QStringLiteral("LAYERS"), qmaskt_LayerData, {}, changed);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Descriptor(), QStringLiteral("LAY1"));
    EXPECT_EQ(second->Descriptor(), QStringLiteral("GEN2"));
}

TEST_F(InputMaskRegistrationTest, SubLayerChoiceIsRememberedApart) {
    WriteMasks();
    TQClass_Mask* sub = Registration->LoadQuarvoEditMask(QStringLiteral("LAYERS"), qmaskt_SubLayerData, {});
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->Descriptor(), QStringLiteral("SUB1"));
    EXPECT_EQ(Registration->MaskInitRegistry().Values(QStringLiteral("LAYERS_")), QStringLiteral("SUB1"));
    EXPECT_TRUE(Registration->MaskInitRegistry().Values(QStringLiteral("LAYERS")).isEmpty());
    EXPECT_EQ(Registration->GetIniMask(QStringLiteral("LAYERS"), qmaskt_SubLayerData), QStringLiteral("SUB1"));
    // no list, no mask
    EXPECT_EQ(Registration->LoadQuarvoEditMask(QStringLiteral("NONE"), qmaskt_LayerData, {}), nullptr);
}

TEST_F(InputMaskRegistrationTest, MaskListsOfAnObjectType) {
    EXPECT_TRUE(Registration->InputMaskListHasItem(QStringLiteral("QVBORE"), QStringLiteral("gen2")));
    EXPECT_FALSE(Registration->InputMaskListHasItem(QStringLiteral("qvbore"), QStringLiteral("GEN2")));
    Registration->AddToMaskLists(QStringLiteral("NEWTYPE"), QStringLiteral("M1"));
    Registration->AddToMaskLists(QStringLiteral("NEWTYPE"), QStringLiteral("m1"));
    EXPECT_EQ(Registration->FindMaskList(QStringLiteral("newtype"))->MaskDescriptors()->Count(), 1);
    EXPECT_EQ(Registration->FindMaskLink(QStringLiteral("m1")), QStringLiteral("NEWTYPE"));
    Registration->DeleteFromMaskLists(QStringLiteral("NEWTYPE"), QStringLiteral("M1"));
    EXPECT_EQ(Registration->FindMaskList(QStringLiteral("NEWTYPE")), nullptr);
    Registration->DeleteFromMaskLists(QStringLiteral("QVBORE"), QStringLiteral("GEN1"));
    EXPECT_NE(Registration->FindMaskList(QStringLiteral("QVBORE")), nullptr);

    auto copies = CreateRoot<TQClass_InputMaskRegistrationItems>();
    Registration->GetCompareRegistrationItems(QStringLiteral("QVBORE"), copies.get());
    ASSERT_EQ(copies->Count(), 1);
    EXPECT_EQ(copies->Item(0)->Descriptor(), QStringLiteral("GEN2"));
}

TEST_F(InputMaskRegistrationTest, TranslationIdOfMasksComesFromTheirLink) {
    WriteMasks();
    EXPECT_EQ(Registration->FindMaskTranslationID(QStringLiteral("GEN1")), -1);
    QString asked;
    Registration->OnGLOBAL_ObjectTypeDefinitions_MaskTranslationID = [&asked](const QString& ALink) {
        asked = ALink;
        return 22;
    };
    EXPECT_EQ(Registration->FindMaskTranslationID(QStringLiteral("lay1")), 22);
    EXPECT_EQ(asked, QStringLiteral("LAYERS"));
    EXPECT_EQ(Registration->LoadQuarvoMask(QStringLiteral("GEN1"))->GetLanguageID(), 22);
    EXPECT_EQ(asked, QStringLiteral("QVBORE"));
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("GRID1"))->GetLanguageID(), 22);
}

TEST_F(InputMaskRegistrationTest, UserRightsNarrowTheCatalogueAndTheSnapshotRestoresIt) {
    auto rights = CreateRoot<TQClass_UserRights>();
    const auto addRight = [&rights](int ATyp, const QString& ASel, const QString& AVal) {
        auto* right = rights->AddClassToCollection<TQClass_UserRight>();
        right->SetTyp(ATyp);
        right->SetSel(ASel);
        right->SetVal(AVal);
    };
    addRight(4, QStringLiteral("user"), QStringLiteral("gen2=1"));
    addRight(4, QStringLiteral("USER"), QStringLiteral("GEN2=0"));
    addRight(4, QStringLiteral("USER"), QStringLiteral("LAY1=x")); // not a number: ignored
    addRight(4, QStringLiteral("other"), QStringLiteral("SUB1=0"));
    addRight(3, QStringLiteral("USER"), QStringLiteral("GRID1=0"));

    Registration->RemoveRegistrationItemByDescriptor(QStringLiteral("GEN1"));
    Registration->SetUserRights(rights.get(), QStringLiteral("User"));
    // removed in the first pass, the item back from the snapshot in the second, and the name in its list
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("GEN2")), nullptr);
    EXPECT_TRUE(Registration->InputMaskListHasItem(QStringLiteral("QVBORE"), QStringLiteral("GEN2")));
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("GEN1")), nullptr);
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("LAY1")), nullptr);
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("SUB1")), nullptr);
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("GRID1")), nullptr);

    // only the removal
    rights->FreeAll();
    addRight(4, QStringLiteral("USER"), QStringLiteral("lay1=0"));
    Registration->SetUserRights(rights.get(), QStringLiteral("USER"));
    EXPECT_EQ(Registration->GetRegistrationItemByDescriptor(QStringLiteral("LAY1")), nullptr);
    EXPECT_FALSE(Registration->InputMaskListHasItem(QStringLiteral("LAYERS"), QStringLiteral("LAY1")));
    // without selector the snapshot comes back first
    Registration->SetUserRights(nullptr, QString());
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("LAY1")), nullptr);
    EXPECT_NE(Registration->GetRegistrationItemByDescriptor(QStringLiteral("GEN1")), nullptr);
    EXPECT_TRUE(Registration->InputMaskListHasItem(QStringLiteral("LAYERS"), QStringLiteral("LAY1")));
}

TEST_F(InputMaskRegistrationTest, SavedRegistrationReloads) {
    Registration->SaveInputMaskRegistration(SyslibFolder);
    auto back = CreateRoot<TQClass_InputMaskRegistration>();
    back->LoadQuarvoClassFromFile(SyslibFolder + QStringLiteral("MSKREG.SYS"), true);
    EXPECT_TRUE(back->Compare_ClassIdenticalWith(Registration.get()));
    const TQClass_InputMaskRegistrationItem* item = back->GetRegistrationItemByDescriptor(QStringLiteral("GEN1"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsPrimaryMask());
    EXPECT_EQ(item->DisplayNameCLDefault(), QStringLiteral("General one"));
    // the loaded state is the snapshot
    back->RemoveRegistrationItemByDescriptor(QStringLiteral("GEN1"));
    back->RestoreRegistration();
    EXPECT_NE(back->GetRegistrationItemByDescriptor(QStringLiteral("GEN1")), nullptr);
}

TEST_F(InputMaskRegistrationTest, OlderRegistrationConverts) {
    const auto type = [](const char* ADescriptor, const char* AName, qint32 AKind) {
        return OlderBytes().Obj(2073, OlderBytes().Desc9(ADescriptor).Ansi(AName).I32(AKind)).Bytes();
    };
    const QByteArray bytes =
        OlderBytes()
            .Obj(2083, OlderBytes()
                           .RootHeader("Quarvo20-MSKREG", 1, 0)
                           .Coll({type("SUBL", "Sub-layers", 258), type("WELL", "Well", 260),
                                  type("GEN", "General", 11), type("FILT", "Filter", 3)})
                           .Coll({OlderBytes().Obj(2082, OlderBytes().Desc9("BOHR").StrList({"GEN", "WELL"}))}))
            .Bytes();
    TQuarvoStream stream(bytes);
    auto registration = CreateRoot<TQClass_InputMaskRegistration>();
    registration->LoadQuarvoClassFromStream(stream);
    EXPECT_EQ(StreamStringMode, 3);
    struct Case {
        const char* Descriptor;
        TQuarvoMaskType Kind;
        bool Primary;
    };
    for (const Case& c : {Case{"SUBL", qmaskt_SubLayerData, false}, Case{"WELL", qmaskt_GeneralDataWellDesign, true},
                          Case{"GEN", qmaskt_GeneralData, false}, Case{"FILT", qmaskt_FilterData, false}}) {
        SCOPED_TRACE(c.Descriptor);
        const TQClass_InputMaskRegistrationItem* item =
            registration->GetRegistrationItemByDescriptor(QLatin1String(c.Descriptor));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->MaskType(), c.Kind);
        EXPECT_EQ(item->IsPrimaryMask(), c.Primary);
    }
    EXPECT_EQ(registration->GetRegistrationItemByDescriptor(QStringLiteral("WELL"))->DisplayNameCLDefault(),
              QStringLiteral("Well"));
    EXPECT_TRUE(registration->InputMaskListHasItem(QStringLiteral("BOHR"), QStringLiteral("WELL")));
    // the snapshot is taken after the conversion
    registration->MaskLists()->FreeAll();
    registration->RestoreRegistration();
    EXPECT_NE(registration->FindMaskList(QStringLiteral("BOHR")), nullptr);
}

TEST_F(InputMaskRegistrationTest, InputCategoryNarrowsTheChoiceAndTheDialogMayBeAsked) {
    WriteMasks();
    Registration->OnGetInputCategory = [](TObject*, QString& ACategory, QString& AName) {
        ACategory = QStringLiteral("office");
        AName = QStringLiteral("Office work");
    };
    // only GEN2 has the category; it is not primary, so the first offered mask is taken
    TQClass_Mask* mask = Registration->LoadQuarvoEditMask(QStringLiteral("QVBORE"), qmaskt_GeneralData,
                                                          {mslop_AutoSelectPrimaryMask});
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Descriptor(), QStringLiteral("GEN2"));

    // nothing used or remembered for the layers: with mslop_AllowDialog the user chooses, with the category's name
    QString shownName;
    Registration->OnSelectInputMask = [&](TObject*, TStringList&, TQuarvoMaskType, const QString& AName) {
        shownName = AName;
        return Registration->LoadQuarvoMask(QStringLiteral("LAY1"));
    };
    Registration->OnGetInputCategory = nullptr;
    bool changed = false;
    EXPECT_TRUE(Registration->SelectNewQuarvoEditMask(QStringLiteral("LAYERS"), qmaskt_LayerData, changed, false));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(shownName.isEmpty());
    EXPECT_EQ(Registration->GetIniMask(QStringLiteral("LAYERS"), qmaskt_LayerData), QStringLiteral("LAY1"));
    // a dialog that chooses nothing gives none
    Registration->OnSelectInputMask = nullptr;
    EXPECT_FALSE(Registration->SelectNewQuarvoEditMask(QStringLiteral("GRIDT"), qmaskt_GridData, changed, true));
}
