/*
 * Keeps two separate lists: the names found in the library folder and the libraries actually
 * loaded. Lookups search only the loaded ones by descriptor and fall back to a neutral answer, so
 * LoadSignLib has to come first. Colour queries go through one of two table getters, which fall
 * back to the global palette. CreateSignRegistry fixes the start order: names, default library,
 * then the choice of the default table, which needs both.
 */
#include "primitives/TSGN_SgnReg.h"

#include "base/EQuarvoError.h"
#include "base/QuarvoTexts.h"
#include "core/QuarvoRegistry.h"
#include "core/TQClass_TranslationTypes.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "definitions/TQClass_GraphicSign.h"
#include "platform/Paths.h"
#include "primitives/QuarvoPalettes.h"
#include "primitives/TQClass_BasicSign.h"
#include "primitives/TQClass_SignLib.h"
#include "runtime/io/QuarvoFiles.h"

#include <QFileInfo>

namespace quarvo {

namespace {

const QString RegSubKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString RegSection = QStringLiteral("UserPalOpt");
const QString RegIdent = QStringLiteral("DefaultSignLIB");

std::unique_ptr<TQClass_SignLib> CreateBuiltInSignLib() {
    auto lib = CreateRuntime<TQClass_SignLib>();
    lib->SetDescriptor(BuiltInSignLibDescriptor);
    lib->SetDisplayName(BuiltInSignLibDescriptor);
    if (TQClass_BasicSign* sign = lib->Signs()->AddSign()) {
        sign->SetSignNumber(0);
        sign->SetSignName(GetText(1617));
        sign->SetSignType(TSgnDrawType::SgnNull);
        sign->SetBKColor(0xFFFFFF);
    }
    lib->CreateNumberIdxTab(false);
    lib->CreateColorTab();
    lib->CreateUniqueColorTab();
    return lib;
}

} // namespace

// LoadSignLib pastes the descriptor into a file path, so it may only be a bare name. Only the text
// is tested, not whether the file exists; an empty string passes, but LoadSignLib returns before
// asking about one.
bool IsPlainLibraryDescriptor(const QString& ADescriptor) {
    return !ADescriptor.contains(QLatin1Char('/')) && !ADescriptor.contains(QLatin1Char('\\')) &&
           !ADescriptor.contains(QLatin1Char(':')) && ADescriptor != QLatin1String(".") &&
           ADescriptor != QLatin1String("..");
}

TSGN_SgnReg::TSGN_SgnReg() {
    FSGN_List.SetSorted(true);
    FSGN_List.SetDuplicates(TDuplicates::dupIgnore);
    FLoadedSignLibs = CreateRuntime(TQ_Quarvo::Class());
    FNoPalette = CreateRuntime<TQClass_ColorPalette>();
    // a created palette holds one "untitled" colour; the stand-in holds none
    FNoPalette->FreeAll();
    // Inserted before anything else, which puts the built-in library at index 0.
    FLoadedSignLibs->Insert(CreateBuiltInSignLib());
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares them.
TSGN_SgnReg::~TSGN_SgnReg() = default;

// ---- the libraries ----

void TSGN_SgnReg::ReadSignList() {
    // Cleared before the folder test, so a missing folder leaves an empty list rather than the old
    // names.
    FSGN_List.Clear();
    const QString folder = SystemLibraryFolder();
    if (folder.isEmpty()) return;
    TStringList files;
    FindFilesByMasks(folder, QStringLiteral("*.SGN"), files, false);
    for (int i = 0; i < files.Count(); ++i) {
        // Only the last suffix is cut: "A.B.SGN" is listed as "A.B".
        const QString name = QFileInfo(files.Strings(i)).completeBaseName();
        // A longer name is merely left out of the list; LoadSignLib does not consult the list and
        // can still load it.
        if (!name.isEmpty() && name.size() <= 8) FSGN_List.Add(name);
    }
}

void TSGN_SgnReg::SGN_List(TStringList& AList) const {
    for (int i = 0; i < FSGN_List.Count(); ++i) AList.Add(FSGN_List.Strings(i));
}

void TSGN_SgnReg::InitializeDefaultSignTable() {
    QString name = UserRegReadString(RegSubKey, RegSection, RegIdent, QString());
    if (name.isEmpty() && GlobalTranslationTypes) name = GlobalTranslationTypes->GetCurrentUILanguageSignTable();
    // An empty or unlisted name ends here. This branch loads nothing: it counts on
    // CreateSignRegistry having loaded the default library already.
    if (FSGN_List.IndexOf(name) < 0) {
        name = DefaultSignLibDescriptor;
    } else {
        try {
            // Exceptions are wanted here: with true a failed load would pass silently and the name
            // of a library that is not loaded would become the default.
            LoadSignLib(name, false);
        } catch (const std::exception&) {
            name = DefaultSignLibDescriptor;
        }
    }
    DefaultSignTable = name;
    // The fallback is stored too, so after a failed name the next start finds "QUARDEF" and no
    // longer asks for the interface language's table.
    UserRegWriteString(RegSubKey, RegSection, RegIdent, DefaultSignTable);
}

void TSGN_SgnReg::LoadSignLib(const QString& ADescriptor, bool IgnoreException) {
    // A loaded library is not read again, even if its file has changed; unload it first to force
    // that.
    if (ADescriptor.isEmpty() || FindSignLibrary(ADescriptor)) return;
    // No separator is added, so the folder string has to end with one.
    const QString fileName = SystemLibraryFolder() + ADescriptor + QStringLiteral(".SGN");
    try {
        if (!IsPlainLibraryDescriptor(ADescriptor)) throw EQuarvoError::CreateResFmt(3692, {fileName});
        auto lib = CreateRuntime<TQClass_SignLib>();
        lib->LoadQuarvoClassFromFile(fileName, true);
        // Set after the read, so the descriptor asked for holds whatever the file brought along;
        // FindSignLibrary matches on it.
        lib->SetDescriptor(ADescriptor);
        // appended only once it was read whole
        FLoadedSignLibs->Insert(std::move(lib));
    } catch (const std::exception& E) {
        if (IgnoreException) return;
        ReRaiseWithMessageRes(E, 2, 1614, {ADescriptor}, TQuarvoErrorCategorie::EC_IOError, -1);
    }
}

void TSGN_SgnReg::UnLoadSignLib(const QString& ADescriptor) {
    // The list of file names stays as it is, so the library can be loaded again later.
    if (TQClass_SignLib* lib = FindSignLibrary(ADescriptor)) FLoadedSignLibs->FreeI(lib);
}

void TSGN_SgnReg::StoreSignLib(const QString& ADescriptor, const QString& AFileName) {
    if (TQClass_SignLib* lib = FindSignLibrary(ADescriptor)) lib->SaveQuarvoClassToFile(AFileName);
}

void TSGN_SgnReg::RefreshSignLib(const QString& ADescriptor, std::unique_ptr<TQClass_SignLib> ASignLib) {
    // The old library goes first because FindSignLibrary returns the first match and would keep
    // finding it. A null ASignLib therefore just unloads, and a replacement moves to the end of
    // the list.
    UnLoadSignLib(ADescriptor);
    if (!ASignLib) return;
    ASignLib->SetDescriptor(ADescriptor);
    FLoadedSignLibs->Insert(std::move(ASignLib));
}

TQClass_SignLib* TSGN_SgnReg::FindSignLibrary(const QString& ADescriptor) const {
    for (TQ_Object* item : FLoadedSignLibs->Items())
        if (auto* lib = dynamic_cast<TQClass_SignLib*>(item);
            lib && lib->Descriptor().compare(ADescriptor, Qt::CaseInsensitive) == 0)
            return lib;
    return nullptr;
}

int TSGN_SgnReg::LoadedSignLibCount() const {
    return FLoadedSignLibs->Count();
}

TQClass_SignLib* TSGN_SgnReg::LoadedSignLib(int AIndex) const {
    return AIndex >= 0 && AIndex < FLoadedSignLibs->Count() ? dynamic_cast<TQClass_SignLib*>(FLoadedSignLibs->At(AIndex))
                                                           : nullptr;
}

// ---- signs ----

int TSGN_SgnReg::GetSignCount(const QString& ASignTable) const {
    const TQClass_SignLib* lib = FindSignLibrary(ASignTable);
    return lib ? lib->SignCount() : 0;
}

QString TSGN_SgnReg::GetSignName(const QString& ASignTable, int AIndex) const {
    const TQClass_SignLib* lib = FindSignLibrary(ASignTable);
    return lib ? lib->GetSignNameByIndex(AIndex) : QString();
}

int TSGN_SgnReg::GetSignIndexByName(const QString& ASignTable, const QString& AName) const {
    const TQClass_SignLib* lib = FindSignLibrary(ASignTable);
    return lib ? lib->GetSignIndexByName(AName) : -1;
}

int TSGN_SgnReg::GetSignIndexByNumber(const QString& ASignTable, int ANumber) const {
    const TQClass_SignLib* lib = FindSignLibrary(ASignTable);
    // The number is narrowed to 16 bits, so keep it within -32768 to 32767; 65537 would look up 1.
    // The fallback 0 is also a valid index: use GetSignByNumber to learn whether a sign exists.
    return lib ? lib->GetSignIndexByNumber(qint16(ANumber)) : 0;
}

TQClass_BasicSign* TSGN_SgnReg::GetSignByNumber(const QString& ASignTable, int ANumber) const {
    const TQClass_SignLib* lib = FindSignLibrary(ASignTable);
    return lib ? lib->GetSignByNumber(qint16(ANumber)) : nullptr;
}

int TSGN_SgnReg::GetSignNumberByIndex(const QString& ASignTable, int AIndex) const {
    const TQClass_SignLib* lib = FindSignLibrary(ASignTable);
    return lib ? lib->GetSignNumberByIndex(AIndex) : -1;
}

TSgnDrawType TSGN_SgnReg::GetSignType(const QString& ASignTable, int AIndex) const {
    const TQClass_SignLib* lib = FindSignLibrary(ASignTable);
    const TQClass_BasicSign* sign = lib ? lib->GetSignByIndex(AIndex) : nullptr;
    return sign ? sign->SignType() : TSgnDrawType::SgnNull;
}

int TSGN_SgnReg::GetSignTypeByNumber(const QString& ASignTable, int ANumber) const {
    // A number the table lacks maps to index 0, so the answer is then the type of the table's
    // first sign.
    return int(GetSignType(ASignTable, GetSignIndexByNumber(ASignTable, ANumber)));
}

bool TSGN_SgnReg::GetSignDefaultColors(const QString& ASignTable, int ANumber, TColor& ABackColor,
                                       TColor& ASignColor) const {
    // Tested first because an unknown number would otherwise yield the colour at index 0. On false
    // both output colours are left untouched.
    if (!GetSignByNumber(ASignTable, ANumber)) return false;
    // The sign's index is used directly as the colour index, so the colour table must keep the
    // order of the signs; sign 0 of the built-in library, at index 0, gets entry 0.
    ABackColor = GetColorByIndex(ASignTable, GetSignIndexByNumber(ASignTable, ANumber));
    ASignColor = 0;
    return true;
}

void TSGN_SgnReg::GetDefaultSignColors(const TQClass_GraphicSign& AGraphicSign, TColor& AOutBackColor,
                                       TColor& AOutSignColor) const {
    // Set before the tests, so the early return already leaves white and black.
    AOutBackColor = 0xFFFFFF;
    AOutSignColor = 0;
    const TQClass_MergedSign* defs = AGraphicSign.SignDefs();
    if (!defs || defs->SignType() != TQLBT_FillType::FTQL_Vector) return;
    // a number the table lacks, and any number of a table not loaded, has index 0
    const QString table = defs->SignTab();
    // Index() of the main sign is used as a sign number, which is first turned into a position in
    // the table.
    AOutBackColor = GetColorByIndex(table, GetSignIndexByNumber(table, defs->MainSign(1)->Index()));
}

// ---- colours ----

TQClass_ColorPalette& TSGN_SgnReg::GlobalColors() const {
    // The choice is made anew on each call; the empty palette lets callers receive a reference
    // even before a global one exists.
    return QuarvoColorPalette ? *QuarvoColorPalette : *FNoPalette;
}

TQClass_ColorPalette& TSGN_SgnReg::GetColorTable(const QString& ASignTable) const {
    const TQClass_SignLib* lib = FindSignLibrary(ASignTable);
    // A loaded library without a colour table of its own also falls back, and an index then counts
    // in the global palette.
    return lib && lib->Colors() ? *lib->Colors() : GlobalColors();
}

int TSGN_SgnReg::GetColorCount(const QString& ASignTable) const {
    return GetColorTable(ASignTable).Count();
}

QString TSGN_SgnReg::GetColorName(const QString& ASignTable, int AIndex) const {
    return GetColorTable(ASignTable).GetColorName(AIndex);
}

int TSGN_SgnReg::GetColorIndexByName(const QString& ASignTable, const QString& AName) const {
    return GetColorTable(ASignTable).GetColorIndexByName(AName);
}

int TSGN_SgnReg::GetColorIndexByColor(const QString& ASignTable, TColor AColor) const {
    return GetColorTable(ASignTable).GetColorIndexByColor(AColor);
}

TColor TSGN_SgnReg::GetColorByIndex(const QString& ASignTable, int AIndex) const {
    return GetColorTable(ASignTable).GetColor(AIndex);
}

// Its indices belong to this table: pass them to GetUniqueColorByIndex, not to GetColorByIndex,
// which reads the other one.
TQClass_ColorPalette& TSGN_SgnReg::GetUniqueColorTable(const QString& ASignTable) const {
    const TQClass_SignLib* lib = FindSignLibrary(ASignTable);
    return lib && lib->UniqueColors() ? *lib->UniqueColors() : GlobalColors();
}

int TSGN_SgnReg::GetUniqueColorCount(const QString& ASignTable) const {
    return GetUniqueColorTable(ASignTable).Count();
}

int TSGN_SgnReg::GetUniqueColorIndexByColor(const QString& ASignTable, TColor AColor) const {
    return GetUniqueColorTable(ASignTable).GetColorIndexByColor(AColor);
}

TColor TSGN_SgnReg::GetUniqueColorByIndex(const QString& ASignTable, int AIndex) const {
    return GetUniqueColorTable(ASignTable).GetColor(AIndex);
}

// ---- the global registry ----

TSGN_SgnReg* SignRegistry() {
    return dynamic_cast<TSGN_SgnReg*>(QuarvoSignRegistry);
}

void CreateSignRegistry() {
    // The old registry is gone before the new one is built, so a failure below does not bring it
    // back.
    FreeSignRegistry();
    auto registry = std::make_unique<TSGN_SgnReg>();
    registry->ReadSignList();
    registry->LoadSignLib(DefaultSignLibDescriptor, false);
    registry->InitializeDefaultSignTable();
    // Published last: if a step above throws, the unique_ptr frees the half-built registry and the
    // global stays null. Until this line SignRegistry() returns none.
    QuarvoSignRegistry = registry.release();
}

void FreeSignRegistry() {
    // Deleting null does nothing, so repeated calls are harmless; resetting the pointer is what
    // makes that hold.
    delete QuarvoSignRegistry;
    QuarvoSignRegistry = nullptr;
}

} // namespace quarvo
