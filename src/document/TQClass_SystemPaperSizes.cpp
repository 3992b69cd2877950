/*
 * Keeps the user's paper sizes in one program-wide object, adds to them, writes them to their file
 * and finds the name that fits a page size. The load hook installs an empty object first and then
 * the one read from the file; the free hook removes it. Lookups merge the user sizes with the
 * built-in ones in a temporary list, so the stored list holds just what was loaded or added.
 */
#include "document/TQClass_SystemPaperSizes.h"

#include "base/QuarvoTexts.h"
#include "definitions/QuarvoSystemLibrary.h"
#include "document/TQClass_PageParams.h"
#include "platform/Paths.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace quarvo {

QUARVO_CLASS_IMPL(TQClass_SystemPaperSizes)

namespace {

// Equal when the difference is at most Epsilon, or Epsilon times the smaller magnitude when that is larger.
template <class T>
bool SameWithin(T A, T B, T Epsilon) {
    // The relative part takes over for magnitudes above 1. With Epsilon 1e-4, 20000 and 20001
    // count as equal (tolerance 2), while 2100 and 2101 do not (tolerance 0.21).
    const T tolerance = std::max(Epsilon, T(std::min(std::fabs(A), std::fabs(B)) * Epsilon));
    return std::fabs(A - B) <= tolerance;
}

} // namespace

void TQClass_SystemPaperSizes::InitProperties() {
    inherited::InitProperties();
    InitQuarvoClass(TQClass_PaperSizes::Class(), 1);
}

TSTMIdf TQClass_SystemPaperSizes::GetStmIdf(quint16& OldStreamClassID) const {
    return StreamIdentifierRecord(TStreamIdentifier::stmid_SystemPaperSizes, OldStreamClassID);
}

TQClass_PaperSizes* TQClass_SystemPaperSizes::PaperSizes() const {
    return GetObjectAs<TQClass_PaperSizes>(1);
}

void TQClass_SystemPaperSizes::AddGraphicToUser(const TQClass_PaperSizes* AList) {
    TQClass_PaperSizes* sizes = PaperSizes();
    if (sizes && AList)
        for (int i = 0; i < AList->Count(); ++i) {
            const TQClass_PaperSize* size = AList->PaperSizeAt(i);
            if (!size || !size->IsGraphicOnly) continue;
            // The copy takes over name, width, height and the user-defined mark; IsGraphicOnly is
            // not set on it here.
            TQClass_PaperSize* added = sizes->AddPaperSize(size->Name(), size->Width(), size->Height());
            added->SetIsUserDefined(size->IsUserDefined());
        }
    // The write happens even when nothing was appended.
    SaveQuarvoClassToFile(SystemPaperSizesFileName());
}

QString TQClass_SystemPaperSizes::FindNameBySize(double X, double Y) const {
    QString name = GetText(2893);
    auto sizes = CreateRuntime<TQClass_PaperSizes>();
    // Working on a copy keeps the built-in sizes out of the list that AddGraphicToUser saves.
    if (const TQClass_PaperSizes* user = PaperSizes()) sizes->AssignClass(user);
    sizes->AddSystemPaperSizes();
    for (int i = 0; i < sizes->Count(); ++i) {
        const TQClass_PaperSize* size = sizes->PaperSizeAt(i);
        if (!size) continue;
        // Stored sizes are ten times smaller in number than the millimetres asked for: a width of
        // 21 is compared as 210. The tolerance of 1e-12 absorbs the rounding of this product and
        // no real difference in size.
        const double w = size->Width() * 10;
        const double h = size->Height() * 10;
        // the last match wins, so a built-in name wins over a user name of the same size
        if ((SameWithin(X, w, 1e-12) && SameWithin(Y, h, 1e-12)) || (SameWithin(X, h, 1e-12) && SameWithin(Y, w, 1e-12)))
            name = size->Name();
    }
    return name;
}

bool SamePaperSize(const QPoint& A, const QPoint& B, bool AIgnoreOrientation) {
    QPoint a = A;
    QPoint b = B;
    if (AIgnoreOrientation) {
        // Swapping puts the shorter side first, so 297 by 210 and 210 by 297 both compare as 210
        // by 297.
        if (a.x() > a.y()) a = a.transposed();
        if (b.x() > b.y()) b = b.transposed();
    }
    return SameWithin(float(a.x()), float(b.x()), 1e-4f) && SameWithin(float(a.y()), float(b.y()), 1e-4f);
}

QString SystemPaperSizesFileName() {
    const QString folder = SystemLibraryFolder();
    // The name is joined without a separator, so the folder has to end with one.
    return folder.isEmpty() ? QString() : folder + QStringLiteral("PAPERSIZES.SYS");
}

std::unique_ptr<TQClass_SystemPaperSizes> LoadSystemPaperSizes(const QString& AFileName) {
    auto sizes = CreateRoot<TQClass_SystemPaperSizes>();
    if (!AFileName.isEmpty() && QFileInfo(ResolveFileCase(AFileName)).isFile())
        sizes->LoadQuarvoClassFromFile(ResolveFileCase(AFileName), true);
    return sizes;
}

namespace {

void ReplaceSystemPaperSizes(std::unique_ptr<TQClass_SystemPaperSizes> ANew) {
    // Pointers taken earlier from QuarvoSystemPaperSizes dangle after this call. Passing null
    // frees the instance and leaves the global null.
    delete QuarvoSystemPaperSizes;
    QuarvoSystemPaperSizes = ANew.release();
}

} // namespace

void BindSystemLibraryHooks_SystemPaperSizes() {
    using enum TSystemLibraryHook;
    TSystemLibraryHooks& hooks = SystemLibraryHooks();
    hooks[slh_LoadSystemPaperSizes] = [] {
        // the program starts with an empty list when the file is damaged; the error passes on to the loader
        ReplaceSystemPaperSizes(CreateRoot<TQClass_SystemPaperSizes>());
        // The file is read before the replacement is called, so an error raised while reading
        // leaves the empty list in place.
        ReplaceSystemPaperSizes(LoadSystemPaperSizes(SystemPaperSizesFileName()));
    };
    hooks[slh_FreeSystemPaperSizes] = [] { ReplaceSystemPaperSizes(nullptr); };
}

} // namespace quarvo
