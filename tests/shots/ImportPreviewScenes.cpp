// The scenes of the import file and the export database: the preview panel over a delimited text file, the format
// options of a by-column layout and the selection dialog of the database file.
#include "ShotScenes.h"

#include "core/TQClass_StringList.h"
#include "core/TQ_Quarvo.h"
#include "exchange/import/QuarvoImportFilePreview.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TDlg_QuarvoImport_DataSourceOptions.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/publications/TFrmSelectAccessDB.h"
#include "platform/Exceptions.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_QMesImportRecordInfo.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace quarvo::shots {

// Builds a small input for each scene and turns the window over it into an image; none of the
// scenes uses the session. The preview scene owns and shows its dialog itself and pictures it
// directly. The other two pass PictureOfModal a call that runs the dialog, with the data it works
// on held by the scene or by that call.
QImage ImportFilePreviewScene(TShotSession&) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("levels.csv"));
    QFile text(file);
    if (!text.open(QIODevice::WriteOnly)) throw Exception(QStringLiteral("The text file could not be written."));
    // The file is opened without text mode, so the CRLF line ends reach the disk unchanged on
    // every platform. The header and four rows give two wells with two dates each.
    text.write("Well;Date;Level [m];Temperature [°C]\r\nBR 1;01.02.2024;2.55;9.8\r\nBR 1;01.03.2024;2.41;9.6\r\n"
               "BR 2;01.02.2024;4.10;10.1\r\nBR 2;01.03.2024;3.98;10.0\r\n");
    text.close();
    QDialog owner;
    owner.resize(640, 360);
    // The dialog owns the preview and the layout. It is declared after the folder, so it is
    // destroyed before the temporary file is removed.
    auto* preview = new TQuarvoImportFilePreview(&owner);
    auto* column = new QVBoxLayout(&owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(preview);
    preview->SetFormatOptionsVisible(true);
    preview->SetImportFile(file);
    preview->SetImportTable(QStringLiteral(";"));
    // Without a grid the scene fails here instead of delivering a picture of an empty panel.
    if (!preview->TableGrid) throw Exception(QStringLiteral("The preview shows no rows."));
    owner.show();
    return Picture(owner);
}

QImage ImportFormatOptionsScene(TShotSession&) {
    const auto source = CreateRoot<TQClass_QMesImportDataSource>();
    source->SetImportFormat(TQMesImportFormat::qmipfo_ldm);
    source->OptionsLDM()->GroupFields()->AddString(QStringLiteral("Well"));
    source->OptionsLDM()->GroupFields()->AddString(QStringLiteral("Date"));
    source->OptionsLDM()->SetParameterField(QStringLiteral("Parameter"));
    source->OptionsLDM()->SetValueField(QStringLiteral("Value"));
    const auto fields = CreateRoot<TQClass_FieldDefs>();
    // Four of these names are the ones chosen in the options above; Comment stays unassigned.
    for (const char* name : {"Well", "Date", "Parameter", "Value", "Comment"})
        fields->AddTextFieldDef(QString::fromLatin1(name), 50, QString());
    return PictureOfModal(
        [&] { ExecuteDataSourceOptionsDialog(source.get(), fields.get(), TQuarvoImportFileType::qift_txt); });
}

QImage SelectDatabaseFileScene(TShotSession&) {
    return PictureOfModal([] {
        QString text = QStringLiteral("/home/ann/exports/levels.sqlite|LEVELS");
        SelectAccessDB(7648, true, text);
    });
}

} // namespace quarvo::shots
