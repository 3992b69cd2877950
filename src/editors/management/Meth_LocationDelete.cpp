/*
 * Asks for confirmation before one object is deleted and then deletes it, by two routes that share
 * PrepareDelete. On the tree route PrepareNode fills LocObj, project id, object number and
 * database from the node, and ExecuteModalOK later deletes through the parent query. On the dialog
 * route ExecuteDeleteObjectDialog fills the same fields itself except LocObj, runs the window and
 * deletes through the database object. The fields must be set before PrepareDelete, which reads
 * them for the delete check and the two data lines.
 */
#include "editors/management/Meth_LocationDelete.h"

#include "base/QuarvoTexts.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/persistence/TQClass_DBData_Object.h"
#include "platform/Messages.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "runtime/ui/QuarvoImages.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "runtime/ui/TQuarvoUIBridge.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace quarvo {

namespace {

// Code 5 of the command message: every open command window drops the selected tree node.
constexpr WPARAM MQ3_RemoveSelectedObject = 5;
// The pictures of the two lines (the tree's object images with and without the data).
constexpr int ImageMeasurements = 229;
constexpr int ImageDocuments = 231;
constexpr int ImageNone = 232;

} // namespace

// The tests run left to right and the first failure decides: a null item gives false before its
// options are read. Without object type definitions the type's delete locks count as absent, so
// the registry options alone decide.
bool ObjectCanBeDeleted(TQClass_Database& ADatabase, const QString& AProjectID, int AObjectID) {
    const TObjectLOCRegistryItem* Item = ADatabase.OBJECT_LOCRegistryItemNeeded(AProjectID, AObjectID);
    return Item && Item->CanDeleteObject() &&
           !(ADatabase.ObjectTypeDefinitions() &&
             ADatabase.ObjectTypeDefinitions()->ObjectTypeHasNoDeleteRecordFlags(Item->ObjectType()));
}

TMethLocationDelete::TMethLocationDelete(QWidget* AOwner) : TManagementMethodForm(AOwner) {
    setObjectName(QStringLiteral("MethLocationDelete"));
    setWindowTitle(GetText(2331));
    TracingCaption->setText(GetText(2331));
    SetMethodPicture(9);
    LBHelp = AddLabel(QStringLiteral("LBHelp"), GetText(2333));
    LocName = AddNameLabel(QStringLiteral("LocName"), false);
    LBSubs = AddLabel(QStringLiteral("LBSubs"), GetTextColon(2982));
    auto* Lines = new QGridLayout;
    const auto Line = [&](const char* AImage, const char* ALabel, int ARow, QLabel*& AImageOut, QLabel*& ALabelOut) {
        AImageOut = new QLabel(this);
        AImageOut->setObjectName(QLatin1String(AImage));
        AImageOut->setFixedSize(16, 16);
        ALabelOut = new QLabel(this);
        ALabelOut->setObjectName(QLatin1String(ALabel));
        Lines->addWidget(AImageOut, ARow, 0);
        Lines->addWidget(ALabelOut, ARow, 1);
    };
    Line("LIm1", "LL1", 0, LIm1, LL1);
    Line("LIm2", "LL2", 1, LIm2, LL2);
    Lines->setColumnStretch(1, 1);
    Body->addLayout(Lines);
    Body->addStretch(1);
    LB2 = AddLabel(QStringLiteral("LB2"), GetText(2334));
    AddButtonPair(ButtonOK, QStringLiteral("ButtonOK"), 1729, ButtonCancel, QStringLiteral("ButtonCancel"), 1730, true);
}

void TMethLocationDelete::ShowLine(QLabel* AImage, QLabel* ALabel, bool AHas, int AImageIndex, quint16 AHeading,
                                   quint16 AContains, quint16 ANone) {
    // With data, the measurement line takes picture 229 and reads text 2441 followed by text 2977
    // in brackets; without, it takes picture 232 and reads text 2978 alone. If the picture list is
    // missing or too short, the label keeps the picture it had.
    const int Image = AHas ? AImageIndex : ImageNone;
    if (PropertyImages && Image < PropertyImages->size()) AImage->setPixmap(PropertyImages->at(Image).pixmap(16, 16));
    QFont Font = ALabel->font();
    Font.setBold(AHas);
    ALabel->setFont(Font);
    ALabel->setText(AHas ? GetText(AHeading) + QStringLiteral(" (") + GetText(AContains) + QStringLiteral(")")
                         : GetText(ANone));
    ALabel->setEnabled(AHas);
    AImage->setEnabled(AHas);
}

bool TMethLocationDelete::PrepareDelete(const QString& AObjectName) {
    if (!Database) return false;
    LocName->setText(AObjectName);
    if (!ObjectCanBeDeleted(*Database, DProjectID, DObjectID)) {
        MsgDlgRes(2618, 2331, TMsgDlgType::mtInformation);
        return false;
    }
    ShowLine(LIm1, LL1, Database->INFO_LocationHasINV(DProjectID, DObjectID), ImageMeasurements, 2441, 2977, 2978);
    ShowLine(LIm2, LL2, Database->INFO_LocationHasADC(DProjectID, DObjectID), ImageDocuments, 2857, 2979, 2980);
    return true;
}

bool TMethLocationDelete::PrepareNode() {
    auto* Node = dynamic_cast<TQOMDB_Object*>(QOMClass());
    if (!Node) return false;
    LocObj = Node;
    DProjectID = Node->PRJ_ID();
    DObjectID = Node->LOC_ID();
    Database = Node->GetDatabase();
    return PrepareDelete(Node->UserClassName());
}

void TMethLocationDelete::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    // The local pointer stays usable for the deletion after LocObj is cleared further down.
    TQOMDB_Object* Node = LocObj;
    if (!Node) return;
    // SendMessage returns only after the main window has handled the message, so the command
    // windows are told to let go of the object before it is deleted.
    if (ApplicationMainForm) SendMessage(ApplicationMainForm, QuarvoMQ3Message(), MQ3_RemoveSelectedObject, 0);
    auto* Query = dynamic_cast<TQOMDB_ObjectQuery*>(Node->ParentQuarvo);
    if (!Query) return;
    // The selection moves to the parent query and pending events are handled first, so that the
    // tree does not stand on the node while it is removed.
    Query->TreeViewUI_SelectNode();
    QCoreApplication::processEvents();
    LocObj = nullptr;
    RunWithProgress(2331, 2, {}, [&] {
        if (QAction) QAction->SetActionTxt(GetText(2028));
        Query->DeleteLocation(*Node);
    });
}

void TMethLocationDelete::SetHelpCtrlClassMode() {
    LocName->setText(QStringLiteral("B 01"));
    ShowLine(LIm1, LL1, false, ImageMeasurements, 2441, 2977, 2978);
    ShowLine(LIm2, LL2, false, ImageDocuments, 2857, 2979, 2980);
}

bool ExecuteDeleteObjectDialog(TQClass_Database* ADatabase, const QString& AObjectName, const QString& AProjectID,
                               int AObjectID) {
    // The form has no owner, so the unique_ptr frees it on each way out, also when an exception
    // passes.
    const auto Form = std::make_unique<TMethLocationDelete>(nullptr);
    Form->MoveToParentCenter();
    Form->Database = ADatabase;
    Form->DProjectID = AProjectID;
    Form->DObjectID = AObjectID;
    // PrepareDelete is tested first, so a refused object does not open the window. It also returns
    // false for a null database, which is why ADatabase can be dereferenced below.
    if (!Form->PrepareDelete(AObjectName) || ExecModal(*Form) != mrOk) return false;
    CreateRoot<TQClass_DBData_Object>()->OBJECT_Delete(*ADatabase, AProjectID, AObjectID,
                                                       {TPJ_DeleteObjectOption::doopt_CheckRemoveObjectFromGroups});
    return true;
}

} // namespace quarvo
