// The scenes of the data-sequence kind of the object data editor: the kind itself, the sounding import, the import
// filter editor, the calculation dialog, the base line, the layer-query preview, and the editor's input-language and
// layer-description style choices.
#include "ShotScenes.h"

#include "config/TQClass_DataseqCalculations.h"
#include "config/TQClass_QuarvoConfig.h"
#include "database/object/TQClass_Database.h"
#include "definitions/TQClass_ObjectTypeDefinitions.h"
#include "objects/site/TQClass_QuarvoEditObject.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_SystemStructures.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableStructure.h"
#include "definitions/TQClass_DataSeqImportFilter.h"
#include "definitions/TQClass_DataSeqImportFiltersDefs.h"
#include "editors/objectdata/TBAS_EDITOR.h"
#include "editors/objectdata/TDLGSVQ.h"
#include "editors/objectdata/TDlgDSCalc.h"
#include "editors/objectdata/TDlgDizeBL.h"
#include "editors/objectdata/TDlgSelIInv.h"
#include "platform/StringList.h"
#include "editors/objectdata/TDlgImpFilt.h"
#include "editors/objectdata/TDlgImpSon.h"
#include "runtime/ui/QuarvoExecModal.h"
#include "shell/QuarvoSelectDialogs.h"
#include "shell/TGRF_Language.h"
#include "shell/TQuarvoMethods.h"
#include "shell/TQuarvoOM.h"
#include "shell/tree/TQOMDB_Object.h"
#include "shell/tree/TQOMDB_ObjectQuery.h"
#include "ui/controls/QuarvoEditControls.h"
#include "ui/controls/QuarvoCxTreeList.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace quarvo::shots {

namespace {

// The program's filters for the scenes: the user format and two of their own, when none are loaded.
void SceneFilters() {
    // release() hands the object over to the global pointer, so it outlives this function and a
    // later call finds it there.
    if (!QuarvoDataSeqImportFilters) QuarvoDataSeqImportFilters = CreateRoot<TQClass_DataSeqImportFiltersDefs>().release();
    TQClass_DataSeqImportFilters* filters = QuarvoDataSeqImportFilters->Filters();
    const auto add = [&](const char* ADescriptor, const char* AName, int AColumns) {
        // A descriptor that is already there is left as it is: repeated calls add no duplicates,
        // and loaded filters keep their names and series counts.
        if (QuarvoDataSeqImportFilters->GetFilterByDescriptor(QLatin1String(ADescriptor))) return;
        auto* filter = filters->AddClassToCollection<TQClass_DataSeqImportFilter>();
        filter->SetDescriptor(QLatin1String(ADescriptor));
        filter->SetDisplayName(QLatin1String(AName));
        filter->SetSeriesCount(AColumns);
    };
    // SoundingImportScene chooses this descriptor, so the two have to stay the same.
    add("SONDUSER", "User format", 2);
    add("SFLT0001", "Cone penetration, three columns", 3);
    add("SFLT0002", "Dynamic probing", 1);
}

} // namespace

// The dialog reads a real file, so a small sounding is written first: a heading line and five rows
// of depth, qc and fs.
QImage SoundingImportScene(TShotSession& Session) {
    Session.MainWindow();
    SceneFilters();
    // The name is fixed, and opening for writing empties a file left by an earlier run.
    const QString file = QDir::tempPath() + QStringLiteral("/CPT-07.txt");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly)) throw std::runtime_error("no sample file");
    out.write("Depth qc fs\n0.10 1.25 0.011\n0.20 1.61 0.014\n0.30 2.02 0.019\n0.40 2.48 0.022\n0.50 3.10 0.027\n");
    // Closed before the dialog gets the path, so that all rows are on disk when it reads them.
    out.close();
    TDlgImpSon dialog;
    // The filter's descriptor and the sequence name are in place before FillFilters runs, and the
    // file follows last.
    dialog.DlgFltDesc = QStringLiteral("SONDUSER");
    dialog.SetDataSequenceName(QStringLiteral("qc"));
    dialog.FillFilters();
    dialog.SetImportFile(file);
    return PictureOfModal([&] { ExecModal(dialog); });
}

// Edits a filter that exists only in this function; the program's own list of filters is not
// touched.
QImage ImportFilterScene(TShotSession& Session) {
    Session.MainWindow();
    auto filter = CreateRoot<TQClass_DataSeqImportFilter>();
    filter->SetDescriptor(QStringLiteral("SFLT0003"));
    filter->SetDisplayName(QStringLiteral("Cone penetration, three columns"));
    // The count comes before the names, whose indices run from 0 to 2.
    filter->SetSeriesCount(3);
    filter->SetSeriesName(0, QStringLiteral("qc"));
    filter->SetSeriesName(1, QStringLiteral("fs"));
    filter->SetSeriesName(2, QStringLiteral("u2"));
    return PictureOfModal([&] { ExecuteImportFilterDialog(*filter); });
}

// The dialog gets its templates from the program's configuration and not as an argument, so the
// scene swaps in a list with one layout and one formula and puts the former list back afterwards.
QImage DataseqCalculationScene(TShotSession& Session) {
    Session.MainWindow();
    auto templates = CreateRoot<TQClass_DataseqCalculations>();
    auto* layout = templates->AddClassToCollection<TQClass_DataseqCalculation>();
    layout->SetName(QStringLiteral("/data/layouts/Cone resistance.QLO"));
    layout->SetCalculationType(TDataseqCalculationType::tdsct_layout);
    auto* formula = templates->AddClassToCollection<TQClass_DataseqCalculation>();
    // Divides the sequence fs by the sequence qc and multiplies by 100: 0.011 and 1.25 give 0.88.
    formula->SetName(QStringLiteral("$RF[2]$=$>DS:fs$/$>DS:qc$*100"));
    formula->SetCalculationType(TDataseqCalculationType::tdsct_formula);
    // Moving the list out keeps it alive in this function while the configuration owns the
    // templates.
    std::unique_ptr<TQClass_DataseqCalculations> saved = std::move(QuarvoConfig->DataseqCalculations);
    QuarvoConfig->DataseqCalculations = std::move(templates);
    double baseLine = 0.5;
    // May point into the templates, which are destroyed when the former list returns; it must not
    // be used after that.
    TQClass_DataseqCalculation* chosen = nullptr;
    QImage image;
    try {
        image = PictureOfModal([&] { ExecuteDataseqCalculationDialog(true, baseLine, chosen); });
    } catch (...) {
        // The former list has to come back on a failure too, or later scenes would see the two
        // templates.
        QuarvoConfig->DataseqCalculations = std::move(saved);
        throw;
    }
    QuarvoConfig->DataseqCalculations = std::move(saved);
    return image;
}

} // namespace quarvo::shots

namespace quarvo::shots {

// Prepares the type's structures, opens the editor on the first borehole, fills the sequences
// through the editor's own object and only then switches to their kind. The order matters, as each
// step relies on the one before.
QImage EditorDataSequencesScene(TShotSession& Session) {
    TQuarvoOM& Window = Session.MainWindow();
    TQOMDB_ObjectQuery& Boreholes = DemoBoreholes(Window);
    // The demo boreholes have no data sequences: the scene gives their type a register and a values table (as the
    // system structures define them) and the first borehole three soundings in memory.
    TQClass_ObjectTypeDefinitions* Definitions = Boreholes.GetDatabase()->ObjectTypeDefinitions();
    // Each tuple holds the structure's type number, the descriptor it gets under QVBORE, and the
    // name of the system structure that supplies its fields.
    for (const auto& [type, descriptor, system] :
         {std::tuple{10, "QVBSNDRG", "SNDREG"}, std::tuple{11, "QVBSNDVL", "SNDDATA"}}) {
        // A structure that exists already is kept, so running the scene again in the same session
        // adds nothing twice.
        if (Definitions->FindObjectTypeDataStructure(QStringLiteral("QVBORE"), quint16(type), false, -1)) continue;
        TQClass_TableStructure* structure = Definitions->AddStructure_PrepareForGraphic(
            QStringLiteral("QVBORE"), QLatin1String(descriptor), QLatin1String(descriptor), quint16(type), 0, 0);
        const TQClass_TableStructure* fields = GetSystemStructure(QLatin1String(system));
        if (!structure || !fields) throw std::runtime_error("no data-sequence structures");
        // Emptied before copying, so that the structure ends up with the system's fields alone and
        // the field numbers used below fit.
        structure->GetFieldDefs()->FreeAll();
        structure->GetFieldDefs()->AddCollectionClassItems(fields->GetFieldDefs());
    }
    TQOMDB_Object* First = Boreholes.GetLocationNode(QStringLiteral("DEMO01"), 1);
    if (!First) throw std::runtime_error("no first borehole");
    PreselectGeneralDataMask(QStringLiteral("QVBORE"));
    // The start call names no object, so the borehole has to be the selected node by then.
    First->TreeViewUI_SelectNode();
    Window.QOM_StartMethod(TMethodIdent::CWT_BASEditor, -1, QPoint(0, 0), TEW_PosType::ewpt_TopLeft, {}, nullptr);
    Settle();
    auto* Editor = qobject_cast<TBAS_EDITOR*>(QuarvoMethods->FindMethodForm(TMethodIdent::CWT_BASEditor));
    // An open window is not enough: the sequences are written into the object that the editor
    // holds.
    if (!Editor || !Editor->QuarvoObject()) throw std::runtime_error("the editor did not open");
    TQClass_QuarvoEditObject& Object = *Editor->QuarvoObject();
    // Set before the first sequence is created, because the soundings exist only in memory and
    // have no counterpart in the database.
    Object.DataSeqDataLoaded = true;
    // The second value scales a common straight line, so the three curves differ in size but not
    // in shape.
    for (const auto& [name, scale] : {std::pair{"qc", 1.2}, std::pair{"fs", 0.015}, std::pair{"u2", 0.05}}) {
        TQClass_Table* Sequence = Object.DATASEQ_CreateNew(QLatin1String(name));
        if (!Sequence) throw std::runtime_error("no data sequence");
        for (int i = 1; i <= 12; ++i) {
            TQClass_Record* Record = Sequence->AppendRecord();
            // Field 3 takes the depth, from 0.20 to 2.40 in steps of 0.2. Field 4 takes the value,
            // which for qc grows from 1.2 * 1.35 = 1.620 to 1.2 * 5.2 = 6.240.
            Record->SetValue(3, QString::number(i * 0.2, 'f', 2));
            Record->SetValue(4, QString::number(scale * (1 + i * 0.35), 'f', 3));
        }
    }
    // Comes after the filling, so that the page is built from the finished sequences.
    Editor->ChangeEditorType(TObjectEditorType::DataSeq_Editor);
    Settle();
    // Asks for the kind that is ready, not the one requested, so a switch that did not complete is
    // not photographed.
    if (Editor->ReadyEditorType() != TObjectEditorType::DataSeq_Editor) throw std::runtime_error("no data-sequence kind");
    const QImage Image = Picture(Window);
    // The picture is already taken; closing the editor keeps it out of the scenes that follow.
    QuarvoMethods->CloseQuarvoMethod(TMethodIdent::CWT_BASEditor);
    Settle();
    return Image;
}

} // namespace quarvo::shots

namespace quarvo::shots {

// The value is a local start value, and whatever the dialog makes of it is dropped with the scene.
QImage DizeBaseLineScene(TShotSession& Session) {
    Session.MainWindow();
    double baseLine = 0.5;
    return PictureOfModal([&] { ExecuteDizeBaseLineDialog(baseLine, QPoint(400, 300)); });
}

QImage LayerQueryPreviewScene(TShotSession& Session) {
    Session.MainWindow();
    // A newly created empty object is enough here; no database is opened for it.
    std::unique_ptr<TQClass_QuarvoObject> object = TQClass_QuarvoObject::Empty_Create();
    int index = 0;
    return PictureOfModal([&] { ExecuteLayerQueryPreview(*object, QStringLiteral("QVBLAYER"), index, -1); });
}

QImage MeasuringPointChoiceScene(TShotSession& Session) {
    Session.MainWindow();
    // Each line is a label followed by the point's identifier in square brackets. The results, id
    // and name, are not evaluated.
    TStringList points;
    for (const char* line : {"GWM 1 upper filter [DEMO010001FIL001]", "GWM 1 lower filter [DEMO010001FIL002]"})
        points.Add(QLatin1String(line));
    QString id;
    QString name;
    return PictureOfModal([&] { SelectMeasuringPointDialog(points, QStringLiteral("Filter"), id, name); });
}

QImage InputLanguageScene(TShotSession& Session) {
    Session.MainWindow();
    return PictureOfModal([&] { ExecuteDataInputLanguageDialog(QPoint(200, 150), true, QStringLiteral("QVBORE")); });
}

QImage StyleChoiceScene(TShotSession& Session) {
    Session.MainWindow();
    TStringList styles;
    for (const char* line : {"Standard description [$GEOLDESC$]", "Short description [SHORTDESC]",
                             "Description for the log [LOGDESC]"})
        styles.Add(QLatin1String(line));
    // Preset to the key in brackets of the second entry, so the dialog starts with a style that
    // the list contains.
    QString style = QStringLiteral("SHORTDESC");
    return PictureOfModal([&] { ExecuteSelectDescDialog(styles, 4672, style); });
}

} // namespace quarvo::shots
