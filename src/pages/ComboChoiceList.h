// An editable drop-down of a page as a graphic element fills it (the element's IQuarvoChoiceList), and its lines.
#pragma once

#include "document/TQ_GraphicElementar.h"

#include <QComboBox>
#include <QStringList>

namespace quarvo {

class TComboChoiceList : public IQuarvoChoiceList {
public:
    explicit TComboChoiceList(QComboBox* ABox) : FBox(ABox) {}
    void SetChoiceLines(const QStringList& ALines) override {
        FBox->clear();
        FBox->addItems(ALines);
    }
    void SetChoiceIndex(int AIndex) override {
        FBox->setCurrentIndex(AIndex);
        // an editable list keeps the text of its last line otherwise
        if (AIndex < 0) FBox->setEditText(QString());
    }

private:
    QComboBox* FBox;
};

// The lines of the drop-down, in their order.
inline QStringList ComboLines(const QComboBox* ABox) {
    QStringList Lines;
    for (int i = 0; i < ABox->count(); ++i) Lines << ABox->itemText(i);
    return Lines;
}

} // namespace quarvo
