// The scenes of the project copy commands, the add-objects window and the windows of stored queries and groups, each
// with sample contents.
#include "ShotScenes.h"

#include "editors/management/Meth_ObjectGroup.h"
#include "editors/management/Meth_ProjectAddObjects.h"
#include "editors/management/Meth_ProjectCopy.h"
#include "editors/management/TDlgShowCopyDiffs.h"
#include "editors/management/TDlgCbxLink.h"
#include "editors/management/TDlg_ShowDataTypeDiffs.h"
#include "editors/management/TQClass_QuarvoObjectTransfer.h"
#include "definitions/TQClass_MeasurementDataTypeParts.h"
#include "base/QuarvoTexts.h"
#include "platform/Format.h"
#include "queries/objectqueries/TQClass_QQQuery.h"
#include "queries/objectqueries/TQClass_QQResult.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/TQuarvoOM.h"
#include "tables/TQClass_CopyGUIDsDiffs.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace quarvo::shots {

namespace {

// T has to be named by the caller, since a lambda argument cannot deduce it through std::function.
// The form is a local with the main window as its parent: it is built and filled before the modal
// run starts, and it is destroyed when the function returns, after the picture has been taken.
// Fill may be left out; the test before the call matters because calling an empty std::function
// throws std::bad_function_call.
template <class T> QImage PictureOfWindow(TShotSession& Session, const std::function<void(T&)>& Fill = {}) {
    T Form(&Session.MainWindow());
    if (Fill) Fill(Form);
    return PictureOfModal([&] { ExecModal(Form); });
}

// The second column is written just when ASecond has text, so a list that uses one column can
// share this helper. The image index is set in either case, and the default -1 goes to the node
// unchanged.
void AddRow(TQuarvoCxTreeList& AList, const QString& AFirst, const QString& ASecond = QString(), int AImage = -1) {
    TQuarvoCxTreeListNode* Row = AList.AddItem();
    Row->SetTexts(0, AFirst);
    if (!ASecond.isEmpty()) Row->SetTexts(1, ASecond);
    Row->SetImageIndex(AImage);
}

} // namespace

// The lambda runs before the window is executed, so the values stand in the controls when it
// opens. If DBCBox was empty until then, Qt makes the first added entry, "Demo", the current one.
QImage ProjectCopyScene(TShotSession& Session) {
    return PictureOfWindow<TMethProjectCopy>(Session, [](TMethProjectCopy& AForm) {
        AForm.DBCBox->addItems({QStringLiteral("Demo"), QStringLiteral("Archive")});
        AForm.EPrjName->setText(QStringLiteral("Copy of Harbour"));
        AForm.EPrjAutor->setText(QStringLiteral("A. Miller"));
        // The height works out at 479, beside a width of 456.
        AForm.resize(456, 615 - 136);
    });
}

QImage ProjectCopyAllScene(TShotSession& Session) {
    return PictureOfWindow<TMethProjectCopyAll>(Session, [](TMethProjectCopyAll& AForm) {
        // The empty braces stand for an empty QString, so AddRow leaves column 1 alone and goes on
        // to set image 25.
        AddRow(*AForm.DBListView, QStringLiteral("Archive"), {}, 25);
        AddRow(*AForm.DBListView, QStringLiteral("Team server"), {}, 25);
    });
}

// Diffs is declared ahead of Dialog and is therefore destroyed after it. Keep that order, because
// the dialog is filled from the collection by reference.
QImage CopyDifferencesScene(TShotSession& Session) {
    auto Diffs = CreateRoot<TQClass_CopyGUIDsDiffs>();
    // AddClassToCollection makes the entry inside Diffs and hands back a plain pointer, which is
    // used just to fill it in and is not freed here. QLatin1String reads one character per byte,
    // so names passed in must stay within Latin-1.
    const auto Add = [&](quint8 AKind, const char* ASource, const char* ATarget) {
        auto* Diff = Diffs->AddClassToCollection<TQClass_CopyGUIDsDiff>();
        Diff->SetTypeObject(AKind);
        Diff->SetSourceName(QLatin1String(ASource));
        Diff->SetDestName(QLatin1String(ATarget));
    };
    Add(0, "Harbour", "Copy of Harbour");
    Add(1, "B 1", "B 1");
    Add(1, "B 2", "B 2");
    TDlgShowCopyDiffs Dialog(&Session.MainWindow());
    // The tree is filled before the modal run, as nothing here can reach it again until ExecModal
    // returns.
    Dialog.FillTV(*Diffs);
    return PictureOfModal([&] { ExecModal(Dialog); });
}

QImage AddObjectsScene(TShotSession& Session) {
    return PictureOfWindow<TMethProjectAddObjects>(Session, [](TMethProjectAddObjects& AForm) {
        // The objects go into the form's transfer object and not into its controls. RefreshState
        // therefore comes last, once both boreholes are listed; a borehole added after it would
        // need another call.
        TQClass_QuarvoObjectTransfer& Transfer = *AForm.FQuarvoObjectTransfer;
        Transfer.ListedObjects().AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B 1"));
        Transfer.ListedObjects().AddLocationObject(QStringLiteral("PRJ001"), 2, QStringLiteral("B 2"));
        AForm.RefreshState();
    });
}

// The options tree of the add-objects window with a SEP1 object and a SEP3 object of two versions listed.
QImage AddObjectsOptionsTreeScene(TShotSession& Session) {
    return PictureOfWindow<TMethProjectAddObjects>(Session, [](TMethProjectAddObjects& AForm) {
        TQClass_QuarvoObjectTransfer& Transfer = *AForm.FQuarvoObjectTransfer;
        // AddLocationObject returns the new entry, which lets ExtendedInfo be set in the same
        // statement. The text is a row of key=value pairs parted by semicolons. The second object
        // below has two keys, ObjectType and VERSION, and the latter lists its two versions, GU
        // and IN, with a comma between them.
        Transfer.ListedObjects().AddLocationObject(QStringLiteral("PRJ001"), 1, QStringLiteral("B 1"))->ExtendedInfo =
            QStringLiteral("ObjectType=SSGSTDV1");
        Transfer.ListedObjects().AddLocationObject(QStringLiteral("PRJ001"), 2, QStringLiteral("B 2"))->ExtendedInfo =
            QStringLiteral("ObjectType=ABDBSEP3;VERSION=GU,IN");
        // Called after both ExtendedInfo texts are in place, so that the refresh can take the
        // object types and versions into account.
        AForm.RefreshState();
    });
}

// The differences of two data types: a missing data type, a missing parameter, a unit and a long name.
QImage DataTypeDifferencesScene(TShotSession&) {
    auto Diffs = CreateRoot<TQClass_MeasurementDataTypeDiffs>();
    // Despite its name, AType2 is no second type: it is the name of the data type concerned, such
    // as "Water samples". AType alone says what kind of difference the entry is. AParameter is
    // empty where the whole data type is missing, as in the first entry.
    const auto Add = [&](TMeasurementDataTypeDiffType AType, const char* AType2, const char* AParameter,
                         const char* ADescription) {
        auto Diff = CreateRoot<TQClass_MeasurementDataTypeDiff>();
        Diff->SetDataTypeDiffType(AType);
        Diff->SetDataTypeName(QLatin1String(AType2));
        Diff->SetSourceParameterName(QLatin1String(AParameter));
        Diff->SetDiffDescription(QLatin1String(ADescription));
        // Insert takes over ownership, and Diff must not be used after the move. All the setters
        // therefore come before it.
        Diffs->Insert(std::move(Diff));
    };
    Add(TMeasurementDataTypeDiffType::measdtdt_DataTypeMissing, "Gauge readings", "", "The data type is missing");
    Add(TMeasurementDataTypeDiffType::measdtdt_ParameterMissing, "Water samples", "pH", "The parameter is missing");
    Add(TMeasurementDataTypeDiffType::measdtdt_ParameterUnitDiff, "Water samples", "EC", "uS/cm <> mS/m");
    Add(TMeasurementDataTypeDiffType::measdtdt_ParameterLongNameDiff, "Water samples", "T", "Temperature <> Water temp.");
    // Options is made with its defaults inside the lambda and lives for the length of the dialog
    // call. Nothing reads it afterwards, so a choice made in the dialog has no effect on the
    // scene.
    return PictureOfModal([&] {
        TAddObjectOptions Options;
        ShowDataTypeDiffsDialog(*Diffs, QStringLiteral("Target"), Options);
    });
}

// The question whether the missing standard conversion file may be downloaded.
QImage ConversionDownloadScene(TShotSession&) {
    // The path is put into text 5498 by Format and serves as wording here; the scene neither
    // creates nor opens a file under it. The dialog's answer is dropped.
    return PictureOfModal([] {
        ExecuteCheckBoxLinkDialog(GetText(6090), GetText(5500),
                                  Format(GetText(5498), {QStringLiteral("/opt/quarvo/CONFIG/ABDBSEP3.CNV")}),
                                  GetText(5499), QStringLiteral("https://example.org/help"), false);
    });
}

QImage ObjectGroupScene(TShotSession& Session) {
    return PictureOfWindow<TMethBuildObjectGroup>(Session, [](TMethBuildObjectGroup& AForm) {
        // The form gets a new query of its own, and this has to happen first: Objects is a
        // reference reached through that query, so replacing FWorkQuery later would leave it
        // dangling.
        AForm.FWorkQuery = CreateRoot<TQClass_QQQuery>();
        TQClass_QQResultObjects& Objects = *AForm.FWorkQuery->QueryResult()->Objects();
        // The counter serves as both the object's number and part of its name: 1 gives "B 1", 2
        // gives "B 2" and 3 gives "B 3", all in project PRJ001.
        for (int i = 1; i <= 3; ++i) Objects.AddLocationObject(QStringLiteral("PRJ001"), i, QStringLiteral("B %1").arg(i));
        AForm.EDGroupName->setText(QStringLiteral("North gate"));
        // Needed after the loop, because the objects were added to the query and not to the list
        // the window shows.
        AForm.RefreshList();
    });
}

// Just the name field is filled. No query of that name is created, so the scene does not depend on
// stored data of its own.
QImage DeleteQueryScene(TShotSession& Session) {
    return PictureOfWindow<TMethDeleteObjectQuery>(
        Session, [](TMethDeleteObjectQuery& AForm) { AForm.QueryName->setText(QStringLiteral("Deep boreholes")); });
}

// Works like the scene for deleting a query, with the form for groups; here too the name is plain
// text in the field.
QImage DeleteGroupScene(TShotSession& Session) {
    return PictureOfWindow<TMethDeleteObjectGroup>(
        Session, [](TMethDeleteObjectGroup& AForm) { AForm.QueryName->setText(QStringLiteral("North gate")); });
}

QImage DuplicateQueryScene(TShotSession& Session) {
    return PictureOfWindow<TMethDuplicateObjectQuery>(Session, [](TMethDuplicateObjectQuery& AForm) {
        AddRow(*AForm.PrjView, QStringLiteral("Harbour"), QStringLiteral("PRJ001"));
        AddRow(*AForm.PrjView, QStringLiteral("Pier"), QStringLiteral("PRJ002"));
        // The node is looked up by position below the root, so both rows must have been added
        // before this line.
        AForm.PrjView->Root()->Items(1)->SetSelected(true);
    });
}

} // namespace quarvo::shots
