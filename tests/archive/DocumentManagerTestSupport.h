// The fixture of the document manager's tests: the editor fixture's main window over the SQLite database "Site" with
// the project TST001 and its boreholes, the document-description type QVDOCDSC registered (unless a test asks for
// none), and in BH 1 a red JPEG stored in the database in the folder "Photos", an RTF text stored in the database
// and a PDF linked to a file, both in "Reports".
#pragma once

#include "archive/TADCMan.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "database/object/TQClass_ObjectRegistry.h"
#include "definitions/MaskTestSupport.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_InputMaskRegistration.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "editors/ServerEditorTestSupport.h"
#include "editors/objectdata/TQuarvoMaskEditor.h"
#include "support/CalcFormulaTestSupport.h"
#include "tables/TQClass_Plausibilities.h"
#include "tables/TQClass_TableStructure.h"
#include "platform/DateTime.h"
#include "support/QuarvoTest.h"
#include "runtime/ui/QuarvoControls.h"
#include "runtime/ui/QuarvoNodeTreeModel.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>

namespace quarvo::test {

// What the document manager's tests share, on the database system of the fixture.
template <class Base>
class DocumentManagerFixture : public Base {
protected:
    static constexpr int PhotoWidth = 40;
    static constexpr int PhotoHeight = 20;

    // The documents of BH 1 (see the file comment), with the description type registered first when asked.
    void AddDocuments(bool ARegisterType = true) {
        TQClass_Database& database = this->Database();
        if (ARegisterType) {
            ASSERT_TRUE(database.OBJECTTYPE_Register(QStringLiteral("QVDOCDSC"), nullptr, {}));
        }
        database.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        TObjectLOCRegistry row;
        database.OBJECT_ReadLOCREG(EditorProjectID, 1, row, QString());
        BoreholeKey = row.INVID;
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = EditorProjectID;
        set->INVID = BoreholeKey;
        set->LinkType = TADC_TreeEntryType::AdcTet_Location;
        database.DOCUMENTS_ReadDocumentsOfObject(*set);

        QImage red(PhotoWidth, PhotoHeight, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(red.save(&buffer, "JPG", 100));
        PhotoSize = int(jpeg.size());
        auto photo = NewItem(QStringLiteral("Core box"), QStringLiteral("JPG"));
        photo->ADC_DATA = std::make_unique<TQuarvoStream>(jpeg);
        photo->SetADC_SIZE(PhotoSize);
        database.DOCUMENTS_AddDocumentToFolder(*photo, *set, QStringLiteral("Photos"));
        PhotoID = photo->ADC_ID();

        QFile rtfFile(FixturePath(QStringLiteral("archive/Report.rtf")));
        ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
        auto report = NewItem(QStringLiteral("Report"), QStringLiteral("RTF"));
        report->ADC_DATA = std::make_unique<TQuarvoStream>(rtfFile.readAll());
        report->SetADC_SIZE(int(report->ADC_DATA->Size()));
        database.DOCUMENTS_AddDocumentToFolder(*report, *set, QStringLiteral("Reports"));
        ReportID = report->ADC_ID();

        auto plan = NewItem(QStringLiteral("Plan"), QStringLiteral("PDF"));
        plan->SetADC_FILE(this->FTempFolder.path() + QStringLiteral("/Plan.pdf"));
        database.DOCUMENTS_AddDocument(*plan, false);
        TQClass_DocumentStructure& tree = *set->GetDocumentStructure();
        tree.AddDocument(*tree.FindFolder(QStringLiteral("Reports")), plan->ADC_ID());
        database.DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_update, *set);
    }

    std::unique_ptr<TQClass_DocumentItem> NewItem(const QString& AName, const QString& AType) {
        auto item = CreateRoot<TQClass_DocumentItem>();
        item->SetADC_NAME(AName);
        item->SetADC_TYPE(AType);
        item->SetADC_DESC(QStringLiteral("QVDOCDSC"));
        item->SetADC_DATETIME(EncodeDateTime(2026, 5, 4, 10, 30, 0, 0));
        item->SetADCLink_PRJID(EditorProjectID);
        item->SetADCLink_INVID(BoreholeKey);
        return item;
    }

    // Rules of the description type in the system's definitions: the depth to follows the depth from (+ 1), and
    // the note "bad" fails the record's check with the message "No bad notes"; a mask with these three fields.
    static void AddDescriptionRules() {
        ASSERT_NE(QuarvoInputMaskRegistration, nullptr);
        std::unique_ptr<TQClass_Mask> mask = SimpleMask(QStringLiteral("QVDOCDS"), {QStringLiteral("DOCNOTE")});
        AddMaskEdit(*mask->MaskPages()->Page(0), QStringLiteral("DEPTHTOP"), TVAL_VType::VRealV);
        AddMaskEdit(*mask->MaskPages()->Page(0), QStringLiteral("DEPTHBOT"), TVAL_VType::VRealV);
        QuarvoInputMaskRegistration->LoadedInputMasks()->Insert(std::move(mask));
        ASSERT_NE(QuarvoObjectTypeDefinitions, nullptr);
        TQClass_TableStructure* structure =
            QuarvoObjectTypeDefinitions->FindDefinitionsCoreStructure(QStringLiteral("QVDOCDS"));
        ASSERT_NE(structure, nullptr);
        AddCalcFormula(structure->GetCalcFormulas(), "DEPTHBOT", "$DEPTHTOP$+1");
        auto* rule = structure->GetPlausibilities()->template AddClassToCollection<TQClass_Plausibility>();
        rule->SetName(QStringLiteral("Note [DOCNOTE]"));
        rule->SetFormula(QStringLiteral("$DOCNOTE$ <> 'bad'"));
        rule->SetMessageMacro(QStringLiteral("No bad notes"));
        rule->SetPlausiMode(TPlausiMode::pm_Plausible);
        rule->SetPlausiType(TPlausiType::pt_Error);
        rule->SetPlausiEnabled(true);
    }
    // The text typed into the editor's field and taken, as when the field loses the focus.
    static void TypeInto(TQuarvoMaskEditor& AEditor, const QString& AField, const QString& AText) {
        ASSERT_NE(AEditor.InputMask(), nullptr);
        TQClass_MaskItem_Edit* item = AEditor.InputMask()->FindItem_Edit(AField);
        ASSERT_NE(item, nullptr) << AField.toStdString();
        auto* edit = qobject_cast<QLineEdit*>(item->EditComponent);
        ASSERT_NE(edit, nullptr) << AField.toStdString();
        edit->setText(AText);
        AEditor.CommitField(*item, false);
    }

    // The set of BH 1 as the database holds it now.
    std::unique_ptr<TQClass_DocumentsOfObject> StoredBoreholeSet() {
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = EditorProjectID;
        set->INVID = BoreholeKey;
        set->LinkType = TADC_TreeEntryType::AdcTet_Location;
        this->Database().DOCUMENTS_ReadDocumentsOfObject(*set);
        return set;
    }

    // Starts the document manager at the node; AInspect gets the shown window (nested dialogs go to AOther, which
    // answers mrOk when it is empty). The window is closed with its close button afterwards.
    // With AByMainWindowCode the main window's code 30 starts it at the selected node.
    void RunManager(TQOM_Elementar& ANode, const std::function<void(TADCMan&)>& AInspect,
                    const std::function<int(QDialog&)>& AOther = {}, bool AByMainWindowCode = false) {
        bool opened = false;
        ExecModalHandler = [&](QDialog& ADialog) {
            if (auto* manager = qobject_cast<TADCMan*>(&ADialog)) {
                opened = true;
                manager->show();
                QCoreApplication::processEvents();
                AInspect(*manager);
                manager->ButtonEnd->click();
                QCoreApplication::processEvents();
                return mrCancel;
            }
            this->Shown << DialogText(ADialog);
            return AOther ? AOther(ADialog) : mrOk;
        };
        if (AByMainWindowCode) {
            ANode.TreeViewUI_SelectNode();
            PostMessage(this->Window.get(), QuarvoMQ3Message(), 30, 0);
            for (int i = 0; i < 5 && !opened; ++i) QCoreApplication::processEvents();
        } else {
            this->StartAt(ANode, TMethodIdent::CWT_ADCManager);
        }
        EXPECT_TRUE(opened) << this->Shown.join(QLatin1Char('\n')).toStdString();
    }

    // The first node of the manager's tree with that caption; none when there is none.
    static TQuarvoTreeNode* FindNode(const TADCMan& AManager, const QString& ACaption) {
        TQuarvoTreeNode* found = nullptr;
        AManager.DocTreeView->NodeModel()->ForEach([&](TQuarvoTreeNode* ANode) {
            if (!found && ANode->Texts(0) == ACaption) found = ANode;
        });
        return found;
    }
    static QStringList Captions(const TQuarvoTreeNode* ANode) {
        QStringList captions;
        for (int i = 0; ANode && i < ANode->Count(); ++i) captions << ANode->Items(i)->Texts(0);
        return captions;
    }
    static void Select(TADCMan& AManager, const QString& ACaption) {
        TQuarvoTreeNode* node = FindNode(AManager, ACaption);
        ASSERT_NE(node, nullptr) << ACaption.toStdString();
        AManager.DocTreeView->SetCurrentNode(node);
        QCoreApplication::processEvents();
    }

    // DEPTHBOT of the description type's record (which finds its fields by position only)
    static constexpr int DepthToField = 3;

    QString BoreholeKey;
    int PhotoID = 0;
    int PhotoSize = 0;
    int ReportID = 0;
};

} // namespace quarvo::test
