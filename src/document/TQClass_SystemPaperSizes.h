// The installation's user paper sizes: one list in the system-library file PAPERSIZES.SYS, held by one program-wide
// instance that the system-library loader makes at start-up, and the naming of a page size by its paper.
//
// Stored as the class stream with the header "Quarvo-SystemPaperSizes" 1.0 (old stream class number 0): node 1053
// with child 1, the list 1052 of sizes 1051 numbered 0. The file is replaced only when completely written.
//
// FindNameBySize never raises: without a matching size it answers text 2893 "unknown". A damaged file at start-up
// raises its class-stream error and leaves the program with an empty list.
#pragma once

#include "core/QuarvoClassFiles.h"
#include "core/TQ_Quarvo.h"

#include <QPoint>

namespace quarvo {

class TQClass_PaperSizes;

// Class 1053. 1 PaperSizes (child, the user sizes).
class TQClass_SystemPaperSizes : public TQ_Quarvo, public IQuarvoStream {
    QUARVO_CLASS(TQClass_SystemPaperSizes, TQ_Quarvo)
public:
    void InitProperties() override;
    // "Quarvo-SystemPaperSizes" 1.0, old stream class number 0.
    TSTMIdf GetStmIdf(quint16& OldStreamClassID) const override;

    TQClass_PaperSizes* PaperSizes() const;
    // Appends a copy of every size of AList that is marked IsGraphicOnly, in list order, then writes the whole
    // object to PAPERSIZES.SYS in the system-library folder. A write failure passes on; the sizes stay appended.
    void AddGraphicToUser(const TQClass_PaperSizes* AList);
    // The name of the last size (user sizes first, then the built-in ones) that has X by Y millimetres in either
    // orientation; text 2893 "unknown" when none has.
    QString FindNameBySize(double X, double Y) const;
};

// Page sizes A and B (integer width and height each) are equal in single precision within 1e-4 (relative to the
// smaller magnitude, at least 1e-4); with AIgnoreOrientation each is first put upright.
bool SamePaperSize(const QPoint& A, const QPoint& B, bool AIgnoreOrientation);

// PAPERSIZES.SYS in the system-library folder; empty without a folder.
QString SystemPaperSizesFileName();
// The sizes of the file, or an empty list when there is no file; a damaged file raises.
std::unique_ptr<TQClass_SystemPaperSizes> LoadSystemPaperSizes(const QString& AFileName);

// The program's instance, none before the system library is loaded and after it is freed.
inline TQClass_SystemPaperSizes* QuarvoSystemPaperSizes = nullptr;
// Binds the start-up slots slh_LoadSystemPaperSizes and slh_FreeSystemPaperSizes.
void BindSystemLibraryHooks_SystemPaperSizes();

} // namespace quarvo
