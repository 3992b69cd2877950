#include "exchange/import/TFunc_MesAutoImport.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "exchange/import/QuarvoImportHelper.h"
#include "exchange/import/TQClass_QMesImport.h"
#include "exchange/import/TQClass_QMesImportLinks.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "runtime/io/QuarvoFiles.h"
#include "runtime/io/TPTO_Protokoll.h"
#include "shell/TQuarvoMethodHandler.h"

#include <QFileInfo>

#include <utility>

namespace quarvo {

namespace {

// The text of the number, a colon, a blank and the date and time; underlined with "=".
void AddStampLine(TPTO_Protokoll& AProtocol, quint16 AText) {
    AProtocol.Add(GetText(AText) + QStringLiteral(": ") + DateTimeToStr(Now()));
    AProtocol.AddUnderline(QLatin1Char('='));
}

void AddExceptionLinesNewestFirst(TPTO_Protokoll& AProtocol, const Exception& E) {
    if (const auto* Q = dynamic_cast<const EQuarvoError*>(&E); Q && Q->Errors().Count() > 0) {
        AProtocol.AddListDown(Q->Errors(), QString());
        return;
    }
    AProtocol.Add(E.Message);
}

// Steps 2 to 5: initialise, read, build and write; the import objects and the dictionary go in every case.
void ImportInto(TPTO_Protokoll& AProtocol, const QString& AParams) {
    const auto Unload = [] {
        if (QuarvoDictionaryRegistration) QuarvoDictionaryRegistration->UnLoadDictionary(ImportMesPointDictionaryDesc);
    };
    try {
        const auto Job = CreateRoot<TQClass_QMesImport>();
        TQClass_QMesImport& Import = *Job;
        TQClass_Database* Database = nullptr;
        try {
            Import.InitializeFromParams(Database, AParams, AProtocol.Lines());
        } catch (...) {
            AProtocol.SetSaveName(Import.ParamsImpRepFile());
            throw;
        }
        AProtocol.SetSaveName(Import.ParamsImpRepFile());
        if (AProtocol.GetCount() <= 2) {
            TQuarvoImportHelper Reader;
            Reader.SetSelectedFile(ToLocalPath(Import.ParamsImportFile()));
            Reader.SetSelectedTable(Import.ParamsImportTable());
            Reader.SetFirstLineHeader(Import.ParamsFirstLineHeader());
            if (Import.DataSource()->ImportFormat() == TQMesImportFormat::qmipfo_ldm)
                Reader.TransformDataSourceLDM(Import.DataSource()->OptionsLDM());
            if (Reader.HasImportData()) {
                Import.BuildDataTypeImportData(Database, Reader.ImportData());
                Import.ExecuteDataTypeImportData(Reader.ImportData());
                for (int i = 0; i < Import.ImportProtocol().Count(); ++i)
                    AProtocol.Add(Import.ImportProtocol().Strings(i));
            } else {
                AProtocol.Add(8931);
            }
        }
    } catch (...) {
        Unload();
        throw;
    }
    Unload();
}

} // namespace

void RunMesAutoImport(const QString& AParams) {
    TPTO_Protokoll Protocol;
    AddStampLine(Protocol, 2367);
    try {
        ImportInto(Protocol, AParams);
    } catch (const Exception& E) {
        AddExceptionLinesNewestFirst(Protocol, E);
    }
    if (Protocol.SaveName.isEmpty()) return;
    Protocol.AddEmptyLine();
    AddStampLine(Protocol, 2941);
    Protocol.SaveName = ToLocalPath(Protocol.SaveName);
    const QString Folder = ExtractFilePath(Protocol.SaveName);
    if (!Folder.isEmpty() && !QFileInfo(Folder).isDir()) ForceFileFolder(Protocol.SaveName);
    Protocol.SaveToFile();
}

void TFunc_MesAutoImport::ExecuteModalOK(bool& TreeFocus) {
    TreeFocus = true;
    const QString Text = std::exchange(Params, QString());
    RunMesAutoImport(Text);
}

void RegisterMesAutoImportClass() {
    RegisterMethodWindowClass(QStringLiteral("TFunc_MesAutoImport"),
                              [](QWidget* AOwner) -> TQuarvoMethodForm* { return new TFunc_MesAutoImport(AOwner); });
}

} // namespace quarvo
