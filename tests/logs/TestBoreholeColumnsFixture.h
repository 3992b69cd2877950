// The editor fixture's test borehole type with the tables that the sample and data-sequence columns read laid over
// it: a sample table TBSMPL (table type 9), a data-sequence register TBSNDREG (10, the series kept in its SNDDATA blob)
// and its values TBSNDVAL (11), beside the layers and the well design in versions the type has already.
#pragma once

#include "editors/objectdata/TestBoreholeEditorTest.h"

#include "document/TQClass_Graphic.h"
#include "document/TQClass_LayoutList.h"
#include "document/TQClass_SObjectFrame.h"
#include "document/TQClass_ScaleParams.h"
#include "document/TQ_GraphicBasic.h"
#include "document/TQ_GraphicDocumentParts.h"
#include "logs/DrawLogFixture.h"
#include "logs/TQClass_DrawLog.h"
#include "window/TGRF_MAIN.h"
#include "window/TGRF_Page.h"
#include "window/TQGPaintForm.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

namespace quarvo::test {

// Writes the system library sources with the test borehole type and its added tables into ASources and generates
// the library into ASyslibFolder; answers ASources.
inline QString TestBoreholeWithColumnTables(const QString& ASources, const QString& ASyslibFolder) {
    WriteSystemLibrarySources(ASources, {SystemLibraryOverlayFolder(QStringLiteral("testbore"))});
    QFile file(ASources + QStringLiteral("/objecttypes/TESTBORE.json"));
    if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("no test borehole type"));
    QJsonObject type = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonArray tables = type.value(QStringLiteral("tables")).toArray();
    struct TField {
        const char* Name;
        const char* Type;
        int Length;
        int Decimals;
        int Options;
        const char* Unit;
    };
    const auto table = [&](const char* ADescriptor, int AType, int AOptions, const char* AInvestigation,
                           const char* AName, std::initializer_list<TField> AFields) {
        QJsonArray fields;
        for (const TField& f : AFields)
            fields.append(QJsonObject{{"name", f.Name},
                                      {"type", f.Type},
                                      {"length", f.Length},
                                      {"decimals", f.Decimals},
                                      {"options", f.Options},
                                      {"en", f.Name},
                                      {"de", f.Name},
                                      {"unit", f.Unit}});
        tables.append(QJsonObject{{"descriptor", ADescriptor},
                                  {"type", AType},
                                  {"options", AOptions ? QJsonArray{AOptions} : QJsonArray()},
                                  {"investigationType", AInvestigation},
                                  {"names", QJsonObject{{"en", AName}, {"de", AName}}},
                                  {"fields", fields}});
    };
    table("TBSMPL", 9, 0, "PRB", "Samples",
          {{"LOCID", "N", 4, 0, 1, ""},
           {"RECID", "N", 4, 0, 0, ""},
           {"INVID", "C", 20, 0, 0, ""},
           {"INVZBEG", "N", 20, 4, 0, "m"},
           {"INVZEND", "N", 20, 4, 0, "m"},
           {"INVNAME", "C", 40, 0, 0, ""}});
    table("TBSNDREG", 10, 1, "", "Data sequences",
          {{"LOCID", "N", 4, 0, 1, ""},
           {"RECID", "N", 4, 0, 0, ""},
           {"SNDID", "N", 3, 0, 0, ""},
           {"SNDNAME", "C", 40, 0, 0, ""},
           {"SNDDATA", "B", 0, 0, 0, ""}});
    table("TBSNDVAL", 11, 0, "", "Data-sequence values",
          {{"LOCID", "N", 4, 0, 1, ""},
           {"RECID", "N", 4, 0, 0, ""},
           {"SNDID", "N", 3, 0, 0, ""},
           {"DEPTH", "N", 20, 4, 32, "m"},
           {"SNDVALUE", "C", 20, 0, 0, ""}});
    type.insert(QStringLiteral("tables"), tables);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(type).toJson()) < 0)
        throw Exception(QStringLiteral("cannot write the test borehole type"));
    file.close();
    GenerateSystemLibrary(ASources, ASyslibFolder);
    return ASources;
}

// B1 of the test borehole type in an SQLite project database and the log fixture's layout opened on it in the
// graphics window of the real main window.
class TestBoreholeColumnsTest : public TestBoreholeEditorTest {
protected:
    QString DatabaseSystem() const override { return QStringLiteral("SQLite"); }
    QString SystemLibrarySources() override { return TestBoreholeWithColumnTables(FSources.path(), SyslibFolder); }

    static TQClass_Record* Append(TQClass_Table* ATable) {
        return ATable->TableData()->AppendRecord(ATable->TableData()->RecordIDs_GetFreeRecordID(), true);
    }
    // B1 with the six layers of the log fixture, stored through the site object; AMore adds its other data.
    int AddB1(const std::function<void(TQClass_QuarvoObject&)>& AMore) {
        return WriteNewObject(
            Database(), EditorProjectID, TestBoreholeType,
            [&](TQClass_QuarvoObject& AObject) {
                AObject.GENDATA_SetFieldContent(QStringLiteral("LONGNAME"), QStringLiteral("B1"), true);
                TQClass_Table* layers = AObject.TABLES_TableNeeded(QStringLiteral("IBBOFLD"));
                for (const TB1Layer& layer : B1Layers())
                    Append(layers)->SetValue(QStringLiteral("DEPTH"), QString::number(layer.To, 'f', 2));
                AMore(AObject);
            },
            {TPJO_SaveLOCOption::slo_CalcUpdateFlags, TPJO_SaveLOCOption::slo_History});
    }
    static void Place(TQClass_GraphicElementar& AColumn, int AX, int AWide) {
        AColumn.SetElementPosition(AX, TB1Fixture::LogYPos, AWide, TB1Fixture::LogYWide);
        AColumn.GetBasic()->SetLayer(1);
    }
    // The fixture's layout as a list of one layout: the frame at 1:25, 5 m a page, a narrower log; AColumns adds the
    // columns beside it.
    QString WriteList(const QString& AName, const std::function<void(TQClass_SObjectFrame&)>& AColumns) const {
        const QString path = FTempFolder.path() + QLatin1Char('/') + AName + QStringLiteral(".QLL");
        WriteB1LayoutList(path, AName, 700, AColumns);
        return path;
    }
    // The list opened in the graphics window on the object selected in the tree, its page at zoom to page.
    TQGPaintForm& OpenList(int AObject, const QString& APath) {
        Query(QString()).TreeViewUI_ExpandNode(true);
        TQOMDB_Object* node = Query(QString()).GetLocationNode(EditorProjectID, AObject);
        if (!node) throw Exception(QStringLiteral("no node of the object"));
        Window->resize(1400, 1200);
        StartGraphicsAt(*node);
        auto* graphic = qobject_cast<TGRF_MAIN*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_GrfMain));
        if (!graphic) throw Exception(QStringLiteral("no graphics window: ") + Shown.join(QLatin1Char('\n')));
        graphic->LoadFile(APath, false, true, true);
        QCoreApplication::processEvents();
        TGRF_Page* page = graphic->GetActGRFPage();
        if (!page || !page->GRFWin->IsLayoutListPage()) throw Exception(QStringLiteral("no layout page"));
        FGraphic = page->Graphic();
        page->GRFWin->ZoomToPage();
        page->GRFWin->viewport()->repaint();
        QCoreApplication::processEvents();
        return *page->GRFWin;
    }
    // The first element of the class in the opened layout.
    template <class T> T* Find() const {
        TAllElementsEnumerator all(FGraphic->GraphicObjects());
        while (all.MoveNext())
            if (auto* found = dynamic_cast<T*>(all.GetCurrent())) return found;
        return nullptr;
    }
    static std::string Problem(TQClass_GraphicElementar& AElement) {
        TQL_ProblemInfo problem;
        AElement.GetProblemInfo(problem);
        return QStringLiteral("error %1 problem %2").arg(int(AElement.CalcError)).arg(problem.TheProblem).toStdString();
    }

    TQClass_Graphic* FGraphic = nullptr;
};

} // namespace quarvo::test
