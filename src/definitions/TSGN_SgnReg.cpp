/*
 * Answers calls about sign and symbol libraries whether or not a registry is installed. The free
 * functions test the global registry pointer on every call and hand the call on when it is set;
 * otherwise they give a neutral result, so callers need no null test of their own. The interface
 * members defined here are the fallback a registry inherits when it does not override them. Both
 * paths share one file check, which looks for the library on disk but reads nothing from it.
 */
#include "definitions/TSGN_SgnReg.h"

#include "base/QuarvoRootPath.h"
#include "base/EQuarvoError.h"
#include "platform/Paths.h"
#include "runtime/ui/QuarvoColors.h"

#include <QFileInfo>
#include <QPainter>

namespace quarvo {

namespace {

// Builds the path from the folder, descriptor and extension, so "ABC" with ".SGN" looks for
// ABC.SGN. An empty descriptor skips the look-up and raises 1614, since the folder and extension
// alone would form a misleading path. A folder of the right name fails too, because isFile accepts
// files only.
void CheckLibraryFile(const QString& ADescriptor, const QString& AExtension) {
    const QString file = ADescriptor.isEmpty()
                             ? QString()
                             : ResolveFileCase(QuarvoSyslibFolder() + ADescriptor + AExtension);
    if (file.isEmpty() || !QFileInfo(file).isFile()) throw EQuarvoError::CreateResFmt(1614, {ADescriptor});
}

} // namespace

// The registries of the graphic primitives (TSGN_SgnReg, TSGN_SymReg) build and export; these bases are what a
// registry without that part (a stand-in) answers.
QString LibrarySourceBuildNotAvailable() {
    return QStringLiteral("Building libraries from sources is not available.");
}

int IQuarvoSignRegistry::CreateSignLibFromSource(const TStringList& ALines, const QString& ADescriptor,
                                                 const QString& AStoreFileName, int& AErrorLine) {
    (void)ALines;
    (void)ADescriptor;
    (void)AStoreFileName;
    // Set before the throw so that a caller who catches the error reads 0, meaning no source line
    // is to blame, and not a leftover value.
    AErrorLine = 0;
    throw EQuarvoError::CreateStr(LibrarySourceBuildNotAvailable());
}

int IQuarvoSymbolRegistry::CreateSymbolLibFromSource(const TStringList& ALines, const QString& ADescriptor,
                                                     const QString& AStoreFileName, int& AErrorLine) {
    (void)ALines;
    (void)ADescriptor;
    (void)AStoreFileName;
    AErrorLine = 0;
    throw EQuarvoError::CreateStr(LibrarySourceBuildNotAvailable());
}

void IQuarvoSymbolRegistry::ExportSymbolsToCGM(const QString& ADescriptor, const QString& AFolder) {
    (void)ADescriptor;
    (void)AFolder;
    throw EQuarvoError::CreateStr(QStringLiteral("The export of symbols to CGM files is not available."));
}

void IQuarvoSignRegistry::LoadSignLib(const QString& ASignTable, bool IgnoreException) {
    if (!IgnoreException) CheckLibraryFile(ASignTable, QStringLiteral(".SGN"));
}

void IQuarvoSignRegistry::ShowCodeEditSign(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign, int ASize) const {
    // the neutral answer of a registry without sign libraries; the program's registry of the sign libraries
    // (TSGN_SgnReg) draws the signs
    (void)ASize;
    APainter.fillRect(ARect, TColorToQColor(ASign.BackCol));
}

void IQuarvoSignRegistry::ShowVectorSignPreview(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign,
                                                int AVectorWide) const {
    (void)AVectorWide;
    APainter.fillRect(ARect, TColorToQColor(ASign.BackCol));
}

void IQuarvoSignRegistry::ShowLayerSignPreview(QPainter& APainter, const QRect& ARect, const QString& ASignTable,
                                               const TLayerSign& ASign, const QSize& AWorld) const {
    (void)ASignTable;
    (void)AWorld;
    APainter.fillRect(ARect, TColorToQColor(ASign.CreateMainSign(0).BackColor));
}

void LoadSignLib(const QString& ADescriptor, bool AIgnoreErrors) {
    // Without a registry nothing is loaded; the call then only confirms that the file exists, and
    // with AIgnoreErrors it does nothing at all.
    if (QuarvoSignRegistry)
        QuarvoSignRegistry->LoadSignLib(ADescriptor, AIgnoreErrors);
    else if (!AIgnoreErrors)
        CheckLibraryFile(ADescriptor, QStringLiteral(".SGN"));
}

void IQuarvoSymbolRegistry::LoadSymbolLib(const QString& ASymbolTable, bool IgnoreException) {
    if (!IgnoreException) CheckLibraryFile(ASymbolTable, QStringLiteral(".SYM"));
    // Calls the one-argument overload virtually, so a registry that overrides only that one still
    // loads its library here. The check comes first: a missing file raises before any loading
    // starts, while with IgnoreException the load is still attempted.
    LoadSymbolLib(ASymbolTable);
}

void LoadSymbolLib(const QString& ADescriptor, bool AIgnoreErrors) {
    if (QuarvoSymbolRegistry)
        QuarvoSymbolRegistry->LoadSymbolLib(ADescriptor, AIgnoreErrors);
    else if (!AIgnoreErrors)
        CheckLibraryFile(ADescriptor, QStringLiteral(".SYM"));
}

bool FindSignLib(const QString& ASignTable) {
    return QuarvoSignRegistry && QuarvoSignRegistry->FindSignLib(ASignTable);
}

int GetSignCount(const QString& ASignTable) {
    return QuarvoSignRegistry ? QuarvoSignRegistry->GetSignCount(ASignTable) : 0;
}

int GetSignIndexByNumber(const QString& ASignTable, int ANumber) {
    // Without a registry the answer is -1 and not 0, because 0 is the index of a library's first
    // sign.
    return QuarvoSignRegistry ? QuarvoSignRegistry->GetSignIndexByNumber(ASignTable, ANumber) : -1;
}

int GetSignNumberByIndex(const QString& ASignTable, int AIndex) {
    return QuarvoSignRegistry ? QuarvoSignRegistry->GetSignNumberByIndex(ASignTable, AIndex) : 0;
}

TColor GetColorByIndex(const QString& ASignTable, int AIndex) {
    // The fallback 0 is also the value of black, so the result alone does not tell a missing
    // registry from a black entry.
    return QuarvoSignRegistry ? QuarvoSignRegistry->GetColorByIndex(ASignTable, AIndex) : 0;
}

int GetColorIndexByColor(const QString& ASignTable, TColor AColor) {
    return QuarvoSignRegistry ? QuarvoSignRegistry->GetColorIndexByColor(ASignTable, AColor) : -1;
}

bool GetSignDefaultColors(const QString& ASignTable, int ANumber, TColor& ABackColor, TColor& ASignColor) {
    // Without a registry both colour arguments keep what the caller put in them, so test the
    // result before using them.
    return QuarvoSignRegistry && QuarvoSignRegistry->GetSignDefaultColors(ASignTable, ANumber, ABackColor, ASignColor);
}

void ShowCodeEditSign(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign, int ASize) {
    if (QuarvoSignRegistry) {
        QuarvoSignRegistry->ShowCodeEditSign(APainter, ARect, ASign, ASize);
        return;
    }
    // A temporary base object does the drawing, which keeps the plain fill in one place. This
    // needs the interface to stay instantiable: a pure virtual member added to it would stop this
    // line and the two other previews from compiling.
    IQuarvoSignRegistry().ShowCodeEditSign(APainter, ARect, ASign, ASize);
}

void ShowVectorSignPreview(QPainter& APainter, const QRect& ARect, const TCodeEditSign& ASign, int AVectorWide) {
    if (QuarvoSignRegistry) {
        QuarvoSignRegistry->ShowVectorSignPreview(APainter, ARect, ASign, AVectorWide);
        return;
    }
    IQuarvoSignRegistry().ShowVectorSignPreview(APainter, ARect, ASign, AVectorWide);
}

void ShowLayerSignPreview(QPainter& APainter, const QRect& ARect, const QString& ASignTable, const TLayerSign& ASign,
                          const QSize& AWorld) {
    if (QuarvoSignRegistry) {
        QuarvoSignRegistry->ShowLayerSignPreview(APainter, ARect, ASignTable, ASign, AWorld);
        return;
    }
    IQuarvoSignRegistry().ShowLayerSignPreview(APainter, ARect, ASignTable, ASign, AWorld);
}

} // namespace quarvo
