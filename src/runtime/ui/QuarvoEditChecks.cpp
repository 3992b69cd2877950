/*
 * Each check maps one text to an image index and writes AHint only on its invalid branch. On the
 * other branches AHint keeps what the caller passed in, so a reused string still holds an earlier
 * message.
 */
#include "runtime/ui/QuarvoEditChecks.h"

#include "base/QuarvoTexts.h"
#include "runtime/Q3_TCIdentifiers.h"

#include <QFileInfo>

namespace quarvo {

namespace {

constexpr int ValidImage = int(CPR_PropertiesImages::PR_OKHacken);
constexpr int InvalidImage = int(CPR_PropertiesImages::PR_Warning);

// QFileInfo follows links: a link counts as what it points to.
bool FileExists(const QString& AText) {
    const QFileInfo info(AText);
    // exists() is true for folders as well, so isDir() has to rule them out.
    return info.exists() && !info.isDir();
}

} // namespace

void EditCheckFileName(const QString& AText, int& AImageIndex, QString& AHint) {
    if (AText.isEmpty()) {
        AImageIndex = -1;
    } else if (FileExists(AText)) {
        AImageIndex = ValidImage;
    } else {
        AImageIndex = InvalidImage;
        AHint = GetTextFmt(3692, {AText});
    }
}

void EditCheckFileNameNotExists(const QString& AText, int& AImageIndex, QString& AHint) {
    if (AText.isEmpty()) {
        AImageIndex = -1;
    } else if (FileExists(AText)) {
        AImageIndex = InvalidImage;
        AHint = GetTextFmt(10105, {AText});
    } else {
        // An existing folder ends up here too, since FileExists answers false for it.
        AImageIndex = ValidImage;
    }
}

void EditCheckFolderName(const QString& AText, int& AImageIndex, QString& AHint) {
    if (AText.isEmpty()) {
        AImageIndex = -1;
    } else if (QFileInfo(AText).isDir()) {
        AImageIndex = ValidImage;
    } else {
        // Reached by a missing path and by an existing plain file alike; both get the same hint.
        AImageIndex = InvalidImage;
        AHint = GetTextFmt(8212, {AText});
    }
}

void EditCheckNotEmpty(const QString& AText, int& AImageIndex, QString& AHint) {
    // A null QString counts as empty too.
    if (!AText.isEmpty()) {
        AImageIndex = ValidImage;
    } else {
        AImageIndex = InvalidImage;
        AHint = GetText(10382);
    }
}

} // namespace quarvo
