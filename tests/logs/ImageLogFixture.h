// B1 of the test borehole type with three generated PNG core pictures stored in the document archive of its SQLite
// project database (folder "Cores" of B1, description type "AD_CORE" with the borehole image fields), and the log
// fixture's layout with an image log (data source ">DOC") beside the layer log.
//
// Each core is 3 m long (0-3, 3-6, 6-9 m) and CoreWidth pixels wide: HeaderRows rows of header strip in HeaderColor,
// then RowsPerMetre rows a metre in the core's colour, with a left stripe of StripeColumns columns in StripeColor.
#pragma once

#include "logs/TestBoreholeColumnsFixture.h"

#include "core/TQuarvoStream.h"
#include "database/object/TQClass_Database.h"
#include "database/object/TQClass_DocumentsOfObject.h"
#include "logs/TQClass_Log.h"
#include "logs/TQClass_LogBoreholeDocuments.h"
#include "tables/TQClass_TableDescription.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <array>
#include <functional>

namespace quarvo::test {

struct TCoreFixture {
    static constexpr int CoreWidth = 100;
    static constexpr int HeaderRows = 20;
    static constexpr int RowsPerMetre = 100;
    static constexpr int TallRows = 2000;
    static constexpr int StripeColumns = 10;
    static inline const std::array<QColor, 3> Colors{QColor(200, 30, 30), QColor(30, 30, 200), QColor(30, 160, 30)};
    static inline const QColor StripeColor{240, 220, 0};
    static inline const QColor HeaderColor{40, 40, 40};

    // The PNG bytes of a core of AMetres metres in AColor.
    static QByteArray Png(const QColor& AColor, int ARowsPerMetre, int AMetres = 3) {
        QImage image(CoreWidth, HeaderRows + AMetres * ARowsPerMetre, QImage::Format_RGB32);
        image.fill(AColor);
        QPainter painter(&image);
        painter.fillRect(0, 0, CoreWidth, HeaderRows, HeaderColor);
        painter.fillRect(0, HeaderRows, StripeColumns, image.height() - HeaderRows, StripeColor);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

// Where the image log stands on the page, right of the 700-wide layer log at X 200.
struct TImageLogLayout {
    static constexpr int ColumnX = 1000;
    static constexpr int ColumnWide = 200;
};

class ImageLogTest : public TestBoreholeColumnsTest {
protected:
    // The description type of the cores: the depth range in fields 2 and 3, then the header and picture rows.
    void AddCoreDescriptionType() {
        TQClass_ObjectTypeDefinitions& definitions = *Database().ObjectTypeDefinitions();
        if (definitions.FindObjectType(QStringLiteral("AD_CORE"), false)) return;
        auto* type = definitions.ObjectTypes()->AddClassToCollection<TQClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("AD_CORE"));
        TQClass_TableStructure* structure = definitions.AddCoreTableStructure(QStringLiteral("ADCORE"));
        structure->GetDescription()->SetTab_Type(33);
        for (const char* field : {"ADC_ID", "NOTE", "DEPTHTOP", "DEPTHBOT", "PIXHEADTOP", "PIXHEADBOT", "PIXTOP"})
            structure->GetFieldDefs()->AddField(QLatin1String(field), QLatin1String(field[0] == 'N' ? "C" : "N"), 10,
                                                field[0] == 'D' ? 2 : 0);
        type->AddCoreTableDescriptor(QStringLiteral("ADCORE"));
    }

    // B1 with its layers and the three cores of ARowsPerMetre rows a metre in its folder "Cores".
    int AddB1WithCores(int ARowsPerMetre = TCoreFixture::RowsPerMetre) {
        QString invid;
        const int b1 = AddB1([&](TQClass_QuarvoObject& AObject) { invid = AObject.INVID_GetLocationINVID(); });
        AddCoreDescriptionType();
        TQClass_Database& database = Database();
        database.DOCUMENTS_CheckOrCreateDatabaseTables(TDDLAction::tddl_CheckOrCreate);
        auto set = CreateRoot<TQClass_DocumentsOfObject>();
        set->PRJID = invid.left(6);
        set->INVID = invid;
        TQClass_DocumentStructure* structure = set->GetDocumentStructure();
        TQClass_DocumentStructureNode* folder =
            structure->AddFolder(*structure->GetRootNode(), QStringLiteral("Cores"));
        for (int i = 0; i < 3; ++i) {
            const QByteArray png = TCoreFixture::Png(TCoreFixture::Colors[size_t(i)], ARowsPerMetre);
            auto item = CreateRoot<TQClass_DocumentItem>();
            item->SetADC_NAME(QStringLiteral("Core %1").arg(i + 1));
            item->SetADC_TYPE(QStringLiteral("PNG"));
            item->SetADC_DESC(QStringLiteral("AD_CORE"));
            item->SetADCLink_PRJID(set->PRJID);
            item->SetADCLink_INVID(set->INVID);
            item->ADC_DATA = std::make_unique<TQuarvoStream>(png);
            item->SetADC_SIZE(int(png.size()));
            item->ADC_DepthInfo = std::make_unique<TADC_DepthInfo>(TADC_DepthInfo{3.0 * i, 3.0 * (i + 1)});
            database.DOCUMENTS_AddDocument(*item, true);
            database.DOCUMENTS_LoadDocumentDescription(*item);
            item->ADC_DESCRecord->SetValueInt(4, 0);
            item->ADC_DESCRecord->SetValueInt(5, TCoreFixture::HeaderRows);
            item->ADC_DESCRecord->SetValueInt(6, TCoreFixture::HeaderRows);
            database.DOCUMENTS_HandleDescription(TExeCmdAction::tecmd_update, *item);
            structure->AddDocument(*folder, item->ADC_ID());
        }
        database.DOCUMENTS_HandleStructure(TExeCmdAction::tecmd_insert, *set);
        return b1;
    }

    // The list with the image log of folder "Cores" beside the layer log; AChange changes its document settings.
    QString WriteImageLogList(const std::function<void(TQClass_LogBoreholeDocuments&)>& AChange) const {
        return WriteList(QStringLiteral("B1 cores"), [&](TQClass_SObjectFrame& AFrame) {
            auto* column = AFrame.GroupObjects()->AddClassToCollection<TQClass_DrawLog>();
            Place(*column, TImageLogLayout::ColumnX, TImageLogLayout::ColumnWide);
            column->GetBasic()->SetElementName(QStringLiteral("Cores"));
            TQClass_LogDataSource* source = column->LogParams()->LogDataSource();
            source->SetDataSource(QStringLiteral(">DOC"));
            source->SetDocumentSource(QStringLiteral("\\\\Documents\\Cores"));
            if (AChange) AChange(*column->LogParams()->LogBoreholeDocuments());
        });
    }

    // The image log of the opened layout.
    TQClass_DrawLog* ImageLogColumn() const {
        TAllElementsEnumerator all(FGraphic->GraphicObjects());
        while (all.MoveNext())
            if (auto* log = dynamic_cast<TQClass_DrawLog*>(all.GetCurrent()); log && log->BuildFromDocuments())
                return log;
        return nullptr;
    }
};

} // namespace quarvo::test
