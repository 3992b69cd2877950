// The grid of the dictionary editor: the table of the dictionary's codes, parameters and type parameters, and the
// grid events that validate the cells, create, retype and delete dictionary objects and write every posted record
// back into the dictionary.
#include "dictionaries/ui/TMeth_EditDictionary.h"

#include "base/QuarvoTexts.h"
#include "core/TTQ_ValidInfo.h"
#include "definitions/TQClass_DictionaryRegistration.h"
#include "dictionaries/TQClass_Dictionary.h"
#include "dictionaries/TQClass_DictionaryCode.h"
#include "dictionaries/TQClass_TableDictionaries.h"
#include "platform/SysUtils.h"
#include "runtime/text/TQClass_LocalizeStrings.h"
#include "runtime/ui/QuarvoMsgDlg.h"
#include "shell/QuarvoValueDialogs.h"
#include "tables/TQClass_FieldDef.h"
#include "tables/TQClass_FieldDefs.h"
#include "tables/TQClass_MesValueExtension.h"
#include "tables/TQClass_Record.h"
#include "tables/TQClass_Table.h"
#include "tables/TQClass_TableDescription.h"
#include "tables/TQClass_TableStructure.h"
#include "ui/grid/QuarvoCxGridModels.h"
#include "ui/grid/TQuarvoCxGrid.h"
#include "ui/grid/TQuarvoCxTableView.h"

#include <QLabel>
#include <QLayout>
#include <QTableView>
#include <QScopeGuard>
#include <QLineEdit>

namespace quarvo {

namespace {

// Shows one dictionary as an editable table and keeps both in step while the user types. BuildGrid
// ties one record to each code, parameter and type parameter through the record's QuarvoTag, and
// RecordObject reads the tag back, its cast telling the three kinds apart. A changed cell is
// validated, then RArid_OnFieldContentChanged creates or swaps the object if field 0 asks for
// another kind, and RArid_OnRecordPost copies the texts into it. The tags own nothing, so the grid
// has to go before the dictionary's objects are refreshed or unloaded.
QString WithoutTrailingBlanks(QString AText) {
    while (AText.endsWith(QLatin1Char(' '))) AText.chop(1);
    return AText;
}

// Trailing blanks, then the apostrophes that protect a trailing blank in the grid.
QString WithoutMark(const QString& AText) {
    // The order matters: with the blanks gone, a closing apostrophe is the last character, and the
    // blank in front of it survives. "km ' " becomes "km '" and then "km ", while "km  " without
    // an apostrophe becomes "km".
    QString text = WithoutTrailingBlanks(AText);
    while (text.endsWith(QLatin1Char('\''))) text.chop(1);
    return text;
}

// Case is ignored, so "$typ5" counts as a type parameter just like "$TYP5".
bool StartsWithNoCase(const QString& AText, const char* APrefix) {
    return AText.startsWith(QLatin1String(APrefix), Qt::CaseInsensitive);
}

// The standard of a long-text field ("CODE_L" + number); -1 for other fields.
int FieldStandard(const TQClass_Table& ATable, int AFieldIndex) {
    const TQClass_FieldDef* field = ATable.TableStructure()->GetFieldDefs()->FieldDef(AFieldIndex);
    if (!field || !field->Field_Name().startsWith(QLatin1String("CODE_L"))) return -1;
    bool ok = false;
    // The prefix has six characters, so "CODE_L7" leaves "7" and gives 7. "CODE_L" alone or
    // "CODE_LX" fails to convert and gives -1.
    const int standard = field->Field_Name().mid(6).toInt(&ok);
    return ok ? standard : -1;
}

} // namespace

// Null means no record, no linked object or an object of another kind, so callers try one type
// after the other to find out what a record is. Without a current dictionary or registration item
// the tag is not read at all, which keeps the handlers off the objects while a dictionary is being
// exchanged.
template <class T>
T* TMeth_EditDictionary::RecordObject(const TQClass_Record* ARecord) const {
    if (!ARecord || !FCurrentDic || !FDicRegItem) return nullptr;
    return dynamic_cast<T*>(static_cast<TObject*>(ARecord->QuarvoTag));
}

// The record gets a plain pointer; the object still belongs to its collection in the dictionary.
// Linking again overwrites the tag without freeing the earlier object, so a change of kind calls
// FreeLinkedObject first.
void TMeth_EditDictionary::LinkRecord(TQClass_Record& ARecord, TObject* AObject) {
    ARecord.QuarvoTag = AObject;
}

void TMeth_EditDictionary::FreeLinkedObject(TQClass_Record& ARecord) {
    auto* linked = dynamic_cast<TQ_Object*>(static_cast<TObject*>(ARecord.QuarvoTag));
    // The tag is cleared before any return and before the object is freed, so the record cannot
    // keep a pointer to a freed object.
    ARecord.QuarvoTag = nullptr;
    if (!linked || !FCurrentDic) return;
    // The object may sit in any of the three collections, and the one that finds it has to free
    // it. An object found in none of them is left alone.
    for (TQ_Quarvo* list : std::initializer_list<TQ_Quarvo*>{FCurrentDic->Codes(), FCurrentDic->Params(),
                                                              FCurrentDic->TypeParams()})
        if (list->IndexOf(linked) >= 0) {
            list->FreeCollectionItem(linked);
            return;
        }
}

// Null covers a missing grid and a missing focus as well as a focused parameter or type parameter,
// so callers need one test.
TQClass_DictionaryCode* TMeth_EditDictionary::FocusedCode() const {
    return FEditGrid ? RecordObject<TQClass_DictionaryCode>(FEditGrid->FocusedQuarvoRecord()) : nullptr;
}

TQClass_DictionaryParam* TMeth_EditDictionary::FocusedParam() const {
    return FEditGrid ? RecordObject<TQClass_DictionaryParam>(FEditGrid->FocusedQuarvoRecord()) : nullptr;
}

TQClass_DictionaryTypeParam* TMeth_EditDictionary::FocusedTypeParam() const {
    return FEditGrid ? RecordObject<TQClass_DictionaryTypeParam>(FEditGrid->FocusedQuarvoRecord()) : nullptr;
}

int TMeth_EditDictionary::GetColumnLanguage(int AFieldIndex) const {
    // The default standard is the answer for columns that belong to no language and for an index
    // out of range; -1 is left if there is no dictionary either.
    int result = FCurrentDic ? FCurrentDic->Description()->DefaultStandard() : -1;
    if (!FGridTable) return result;
    const TQClass_FieldDefs& fields = *FGridTable->TableStructure()->GetFieldDefs();
    if (AFieldIndex < 0 || AFieldIndex >= fields.Count()) return result;
    const QString name = fields.FieldDef(AFieldIndex)->Field_Name();
    if (!name.startsWith(QLatin1String("CODE_L"))) return result;
    // For "CODE_L7" the part after the underscore is "L7", and dropping the letter leaves "7".
    const QString rest = name.mid(name.indexOf(QLatin1Char('_')) + 1).mid(1);
    if (!rest.isEmpty()) result = StrToInt(rest);
    return result;
}

// Returns -1 without a grid. With the focus in field 0, for example, it gives the default
// standard, so the dialogs that ask for it also work from a column without a language.
int TMeth_EditDictionary::CurrentLanguage() const {
    return FEditGrid ? GetColumnLanguage(FEditGrid->FocusedFieldIndex()) : -1;
}

// ---- building

void TMeth_EditDictionary::BuildGrid() {
    if (!FCurrentDic) return;
    FreeGrid();
    FGridTable = CreateRoot<TQClass_Table>();
    Dictionary_BuildTable(*FGridTable, *FCurrentDic, true);
    // The records stand in the order of the codes, the parameters and the type parameters.
    int index = 0;
    // The index runs on across the three calls. With 3 codes and 2 parameters, the codes take
    // records 0 to 2, the parameters 3 and 4, and the type parameters start at 5. The order must
    // match that of Dictionary_BuildTable, or records would be tied to the wrong objects.
    const auto link = [&](TQ_Quarvo& AList) {
        for (int i = 0; i < AList.Count(); ++i) LinkRecord(*FGridTable->GetRecord(index++), AList.At(i));
    };
    link(*FCurrentDic->Codes());
    link(*FCurrentDic->Params());
    link(*FCurrentDic->TypeParams());
    // Inserting and deleting need the right to edit and the right to change codes. With the first
    // alone the grid still takes texts in the language columns, as RArid_OnCanEditCell decides
    // cell by cell.
    const bool recordOperations = CanEditCurrentDictionary() && CanChangeCodes();
    if (!recordOperations) {
        FGridTable->TableStructure()->GetDescription()->SetAllowInsertRecord(false);
        FGridTable->TableStructure()->GetDescription()->SetAllowDeleteRecord(false);
    }

    FEditGrid = new TQuarvoCxGrid(PNGrid);
    FEditGrid->setObjectName(QStringLiteral("EditGrid"));
    PNGrid->layout()->addWidget(FEditGrid);
    FEditGrid->AlignClientMargins(10, 0, 10, 0);
    // The handlers are set before the view is initialized, so events raised during its setup
    // already reach them.
    FEditGrid->QGrid_OnFocusedItemChanged = [this](TObject*, TQClass_Table*, TQClass_Record*, int) {
        RArid_OnFocusedItemChanged();
    };
    FEditGrid->QGrid_OnFocusedRecordChanged = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, int) {
        RArid_OnFocusedRecordChanged(ARecord);
    };
    FEditGrid->QGrid_OnCanEditCell = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, int AField, bool& AAllow) {
        RArid_OnCanEditCell(ARecord, AField, AAllow);
    };
    FEditGrid->QGrid_OnCellValidate = [this](TQuarvoCxTableView*, TQClass_Record* ARecord, int AField,
                                             const QString& AText, TDateTime, TTQ_ValidInfo& AInfo) {
        RArid_OnCellValidate(ARecord, AField, AText, AInfo);
    };
    FEditGrid->QGrid_OnFieldContentChanged = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, int AField,
                                                    TQClass_IDList&, TQClass_IDList&, QString&) {
        RArid_OnFieldContentChanged(ARecord, AField);
    };
    FEditGrid->QGrid_OnRecordPost = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, TQuarvoRecord_PostType) {
        RArid_OnRecordPost(ARecord);
    };
    FEditGrid->QGrid_OnBeforeDeleteRecord = [this](TObject*, TQClass_Table*, TQClass_Record* ARecord, bool& AAllow) {
        RArid_OnBeforeDeleteRecord(ARecord, AAllow);
    };
    FEditGrid->QGrid_OnFilterRecord = [this](TQuarvoCxTableView* AView, TQClass_Record* ARecord, bool& AAllow) {
        RArid_OnFilterRecord(AView, ARecord, AAllow);
    };
    FEditGrid->QGrid_OnUserBtnContent = [this](TQuarvoCxTableView*, TQClass_Record* ARecord, int AField,
                                               QString& AContent) {
        return RArid_OnUserBtnContent(ARecord, AField, AContent);
    };

    TQuarvoCxTableView* view = FEditGrid->QuarvoRootLevelView();
    // Field 2 gets no column, and field 1 gets one if the dictionary uses recoding. With six
    // fields the list is 0, 1, 3, 4, 5, or 0, 3, 4, 5 without recoding. The text filter searches
    // this same list.
    view->FieldList()->AddID(0);
    if (FCurrentDic->Description()->UseRecode()) view->FieldList()->AddID(1);
    for (int field = 3; field < FGridTable->TableStructure()->GetFieldDefs()->Count(); ++field)
        view->FieldList()->AddID(quint32(field));
    view->SetHandleExtMesValComments(true);
    view->Initialize(FGridTable.get(), false);
    view->InitializeColWidths();
    // the long texts get room for a few words
    for (int field = 3; field < FGridTable->TableStructure()->GetFieldDefs()->Count(); ++field) {
        const int column =
            view->ColumnByFieldName(FGridTable->TableStructure()->GetFieldDefs()->FieldDef(field)->Field_Name());
        if (column >= 0) view->MainView()->setColumnWidth(column, 250);
    }
    if (view->GroupByBox()) view->GroupByBox()->hide();
    FEditGrid->UseLocalizeStrings = true;
    FEditGrid->show();
    FEditGrid->BeginDataEdit();
    if (!recordOperations) FEditGrid->WithoutRecordOperation();
}

void TMeth_EditDictionary::FreeGrid() {
    if (FEditGrid) {
        TQuarvoCxGrid* grid = FEditGrid;
        // The member is cleared before the views go, so code that runs during the teardown, such
        // as FocusedCode, finds no grid instead of a half destroyed one.
        FEditGrid = nullptr;
        grid->ReleaseViews();
        delete grid;
    }
    // The table goes last because the view was initialized with a plain pointer to it.
    FGridTable.reset();
}

// Freeing the grid first drops the tags before the refresh works on the codes. Text not yet posted
// is lost here, so the tool bar methods run PostPendingEdit before they get to this point.
void TMeth_EditDictionary::RebuildGrid() {
    FreeGrid();
    try {
        if (FCurrentDic) FCurrentDic->REFRESH_CodesRuntimes();
    } catch (...) {
        // The grid comes back even when the refresh fails, so the editor does not stay empty; the
        // error is then passed on.
        BuildGrid();
        throw;
    }
    BuildGrid();
}

// True means that the caller may go on, which includes having no grid or no right to edit. False
// means that a cell holds an invalid value; AShowMessage decides whether the user is told.
bool TMeth_EditDictionary::PostPendingEdit(bool AShowMessage) {
    if (!CanEditCurrentDictionary() || !FEditGrid) return true;
    if (FEditGrid->HasValidMessage({})) {
        if (AShowMessage) FEditGrid->ShowValidMessage();
        return false;
    }
    // Posting brings the last typed text into the dictionary through RArid_OnRecordPost, before
    // the caller saves or rebuilds.
    FEditGrid->PostDataEdit();
    return true;
}

// ---- events

void TMeth_EditDictionary::RArid_OnFocusedItemChanged() {
    ShowCodeOptions();
}

void TMeth_EditDictionary::RArid_OnFocusedRecordChanged(TQClass_Record* ARecord) {
    const auto* code = RecordObject<TQClass_DictionaryCode>(ARecord);
    // The code as it stood when the record got the focus is the starting point for a rename in the
    // tree. It is empty for parameters, type parameters and records without an object.
    FCodeBefore = code ? code->Code() : QString();
    ShowCodeOptions();
}

void TMeth_EditDictionary::RArid_OnCanEditCell(TQClass_Record* ARecord, int AFieldIndex, bool& AAllow) {
    if (!FCurrentDic || !CanEditCurrentDictionary() || !ARecord) {
        AAllow = false;
        return;
    }
    const bool changeCodes = CanChangeCodes();
    if (RecordObject<TQClass_DictionaryCode>(ARecord)) {
        // Fields 0, 1 and 3 need the right to change codes. The remaining columns stay open to
        // anyone who may edit the dictionary.
        AAllow = AFieldIndex == 0 || AFieldIndex == 1 || AFieldIndex == 3 ? changeCodes : true;
        return;
    }
    // A record without a linked object comes here too, so its field 1 stays closed until an entry
    // in field 0 has created a code.
    if (AFieldIndex == 0 || AFieldIndex == 3)
        AAllow = changeCodes;
    else if (AFieldIndex == 1)
        AAllow = false;
    else {
        // The decision rests on the text in field 0: the language columns are closed for names
        // such as "$TRNUMB1" or "$TYP3" and open for other parameters.
        const QString first = ARecord->GetValue(0);
        AAllow = !StartsWithNoCase(first, "$TRNUMB") && !StartsWithNoCase(first, "$TYP");
    }
}

void TMeth_EditDictionary::RArid_OnCellValidate(TQClass_Record* ARecord, int AFieldIndex, const QString& AText,
                                                 TTQ_ValidInfo& AValidInfo) {
    if (!FCurrentDic) return;
    // Trailing blanks do not count, as they are also cut when the record is posted. In field 1 "A1
    // " therefore passes, while "A 1" is refused.
    const QString text = WithoutTrailingBlanks(AText);
    const auto reject = [&](quint16 AMessage) {
        AValidInfo.IsValid = false;
        AValidInfo.ErrorMessage = GetText(AMessage);
    };
    if (AFieldIndex == 1) {
        if (text.contains(QLatin1Char(' '))) reject(1801);
        return;
    }
    if (AFieldIndex == 3) {
        // Blanks alone count as empty too, and the refusal holds for codes, parameters and type
        // parameters alike.
        if (text.isEmpty()) {
            reject(1769);
            return;
        }
        if (TQClass_DictionaryCode* code = RecordObject<TQClass_DictionaryCode>(ARecord)) {
            code->SetDefaultLong(text);
            FCurrentDic->VALID_IsValidDefaultLong(code, AValidInfo);
        }
        return;
    }
    if (AFieldIndex != 0) return;
    // The start of the text chooses the kind: "$TYP3" is checked as a type parameter, any other
    // text with "$" in front as a parameter, the rest as a code.
    if (!text.startsWith(QLatin1Char('$'))) {
        std::unique_ptr<TQClass_DictionaryCode> temporary;
        TQClass_DictionaryCode* code = RecordObject<TQClass_DictionaryCode>(ARecord);
        // A new record, or a parameter "$X" being overwritten with "A", has no code object yet. A
        // temporary one carries the text through the check and never enters the dictionary.
        if (!code) {
            temporary = CreateRoot<TQClass_DictionaryCode>();
            code = temporary.get();
        }
        const QString before = code->Code();
        code->SetCode(text);
        // The check reads the new code from the object itself, so it is set for that moment and
        // the guard puts the old one back, even if the check raises. The guard is declared after
        // the temporary object and so runs before that is destroyed. The two branches below work
        // the same way.
        const auto restore = qScopeGuard([&] { code->SetCode(before); });
        FCurrentDic->VALID_IsValidCode(code, AValidInfo);
    } else if (StartsWithNoCase(text, "$TYP")) {
        // The prefix has four characters, so "$TYP12" gives 12.
        const quint32 number = quint32(StrToInt(text.mid(4)));
        std::unique_ptr<TQClass_DictionaryTypeParam> temporary;
        TQClass_DictionaryTypeParam* typeParam = RecordObject<TQClass_DictionaryTypeParam>(ARecord);
        if (!typeParam) {
            temporary = CreateRoot<TQClass_DictionaryTypeParam>();
            typeParam = temporary.get();
        }
        const quint32 before = typeParam->TypeID();
        typeParam->SetTypeID(number);
        const auto restore = qScopeGuard([&] { typeParam->SetTypeID(before); });
        FCurrentDic->VALID_IsValidTypeParam(typeParam, AValidInfo);
    } else {
        std::unique_ptr<TQClass_DictionaryParam> temporary;
        TQClass_DictionaryParam* param = RecordObject<TQClass_DictionaryParam>(ARecord);
        if (!param) {
            temporary = CreateRoot<TQClass_DictionaryParam>();
            param = temporary.get();
        }
        const QString before = param->ParamName();
        param->SetParamName(text);
        const auto restore = qScopeGuard([&] { param->SetParamName(before); });
        FCurrentDic->VALID_IsValidParam(param, AValidInfo);
    }
}

void TMeth_EditDictionary::RArid_OnFieldContentChanged(TQClass_Record* ARecord, int AFieldIndex) {
    if (!FCurrentDic || !ARecord) return;
    // Field 0 decides which object the record stands for, so it is handled at once. Changes in
    // other fields just mark the dictionary as changed here and reach the object when the record
    // is posted.
    if (AFieldIndex == 0) {
        const QString text = ARecord->GetValue(0);
        const QString marked = QStringLiteral(" [") + text + QLatin1Char(']');
        if (!text.startsWith(QLatin1Char('$'))) {
            TQClass_DictionaryCode* code = RecordObject<TQClass_DictionaryCode>(ARecord);
            if (!code) {
                FreeLinkedObject(*ARecord);
                code = FCurrentDic->Codes()->AddClassToCollection<TQClass_DictionaryCode>();
                code->SetDefaultLong(GetText(1799) + marked);
                // The default text and the link must both be in place before PostDataEdit.
                // RArid_OnRecordPost finds the object through the link and copies field 3 into it,
                // so an empty field would wipe out the default text just set.
                ARecord->SetValue(3, code->DefaultLong());
                LinkRecord(*ARecord, code);
                FEditGrid->PostDataEdit();
            }
            code->SetCode(WithoutTrailingBlanks(text));
            FCurrentDic->DictionaryTree()->CodeChanged(FCodeBefore, code->Code());
            // Moving the name on keeps later renames right: after A to B, a change to C reports B
            // to C to the tree, not A to C.
            FCodeBefore = code->Code();
        } else if (StartsWithNoCase(text, "$TYP")) {
            const quint32 number = quint32(StrToInt(text.mid(4)));
            TQClass_DictionaryTypeParam* typeParam = RecordObject<TQClass_DictionaryTypeParam>(ARecord);
            if (!typeParam) {
                // If a code is retyped to "$TYP4", its object leaves the dictionary together with
                // its texts per standard, and a fresh type parameter takes its place.
                FreeLinkedObject(*ARecord);
                typeParam = FCurrentDic->TypeParams()->AddClassToCollection<TQClass_DictionaryTypeParam>();
                typeParam->SetTypeName(GetText(8613) + marked);
                ARecord->SetValue(3, typeParam->TypeName());
                LinkRecord(*ARecord, typeParam);
                FEditGrid->PostDataEdit();
            }
            typeParam->SetTypeID(number);
        } else {
            TQClass_DictionaryParam* param = RecordObject<TQClass_DictionaryParam>(ARecord);
            if (!param) {
                FreeLinkedObject(*ARecord);
                param = FCurrentDic->Params()->AddClassToCollection<TQClass_DictionaryParam>();
                param->SetDefaultContent(GetText(8613) + marked);
                ARecord->SetValue(3, param->DefaultContent());
                LinkRecord(*ARecord, param);
                FEditGrid->PostDataEdit();
            }
            param->SetParamName(WithoutTrailingBlanks(text));
        }
    }
    FDicChanged = true;
    ShowCodeOptions();
    SetControlText();
}

void TMeth_EditDictionary::RArid_OnRecordPost(TQClass_Record* ARecord) {
    if (!FCurrentDic || !ARecord || !FGridTable) return;
    const int fieldCount = FGridTable->TableStructure()->GetFieldDefs()->Count();
    if (TQClass_DictionaryCode* code = RecordObject<TQClass_DictionaryCode>(ARecord)) {
        // The whole record is written, not just the changed cells, so the object matches the row
        // after each post.
        code->SetCode(WithoutTrailingBlanks(ARecord->GetValue(0)));
        code->SetCodeDB(WithoutTrailingBlanks(ARecord->GetValue(1)));
        code->SetDefaultLong(WithoutTrailingBlanks(ARecord->GetValue(3)));
        for (int field = 4; field < fieldCount; ++field) {
            const int standard = FieldStandard(*FGridTable, field);
            if (standard < 0) continue;
            const QString text = WithoutTrailingBlanks(ARecord->GetValue(field));
            // An empty cell creates no definition for its standard, but it does clear an existing
            // one; otherwise the deleted text would stay in the dictionary.
            if (!text.isEmpty())
                code->CodeDefs()->LanguageCodeDefNeeded(quint16(standard))->SetLong(text);
            else if (TQClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(quint16(standard)))
                def->SetLong(QString());
        }
    } else if (TQClass_DictionaryTypeParam* typeParam = RecordObject<TQClass_DictionaryTypeParam>(ARecord)) {
        typeParam->SetTypeID(quint32(StrToInt(WithoutTrailingBlanks(ARecord->GetValue(0)).mid(4))));
        typeParam->SetTypeName(WithoutTrailingBlanks(ARecord->GetValue(3)));
    } else if (TQClass_DictionaryParam* param = RecordObject<TQClass_DictionaryParam>(ARecord)) {
        param->SetParamName(WithoutTrailingBlanks(ARecord->GetValue(0)));
        // Parameter texts may end in a wanted blank, so they go through WithoutMark: "No. '" is
        // stored as "No. ", where plain trimming would keep the apostrophe.
        param->SetDefaultContent(WithoutMark(ARecord->GetValue(3)));
        if (!param->IsTRNUMBVar())
            for (int field = 4; field < fieldCount; ++field) {
                const int standard = FieldStandard(*FGridTable, field);
                if (standard < 0) continue;
                const QString text = WithoutMark(ARecord->GetValue(field));
                if (!text.isEmpty())
                    param->ParamDefs()->LanguageParamDefNeeded(quint16(standard))->SetContent(text);
                else if (TQClass_DictionaryParamDef* def = param->ParamDefs()->FindParamDef(quint16(standard)))
                    def->SetContent(QString());
            }
    }
    FDicChanged = true;
    SetControlText();
}

void TMeth_EditDictionary::RArid_OnBeforeDeleteRecord(TQClass_Record* ARecord, bool& AAllow) {
    if (!FCurrentDic || !ARecord) return;
    if (TQClass_DictionaryCode* code = RecordObject<TQClass_DictionaryCode>(ARecord)) {
        // A dictionary keeps at least one code, so the last one cannot be deleted.
        if (FCurrentDic->Codes()->Count() == 1) {
            MsgDlgRes(1796, 1797, TMsgDlgType::mtInformation);
            AAllow = false;
            return;
        }
        // A code that still has a node in the tree is refused, since the node would be left
        // pointing to a code that no longer exists.
        if (FCurrentDic->TREE_GetTreeNodeByCode(code->Code())) {
            MsgDlgRes(5852, 1797, TMsgDlgType::mtInformation);
            AAllow = false;
            return;
        }
        // The object is freed here, ahead of the record, because the record's tag is the way to
        // find it.
        FreeLinkedObject(*ARecord);
        AAllow = true;
    } else if (RecordObject<TQClass_DictionaryParam>(ARecord) || RecordObject<TQClass_DictionaryTypeParam>(ARecord)) {
        FreeLinkedObject(*ARecord);
        AAllow = true;
    }
    // A record without a linked object arrives here with AAllow as the grid passed it in.
    if (!AAllow) return;
    FDicChanged = true;
    SetControlText();
}

void TMeth_EditDictionary::RArid_OnFilterRecord(TQuarvoCxTableView* AView, TQClass_Record* ARecord, bool& AAllow) {
    const QString filter = EDFilter->text();
    if (filter.isEmpty() || !ARecord || !AView) {
        AAllow = true;
        return;
    }
    // A match in any displayed field keeps the record; fields without a column are not searched,
    // so a hit the user cannot see does not count.
    AAllow = ARecord->FieldsContains(filter, *AView->FieldList());
}

void TMeth_EditDictionary::EDFilterChange() {
    if (FEditGrid) FEditGrid->QuarvoRootLevelView()->SortFilterProxy()->RefreshFilter();
}

bool TMeth_EditDictionary::RArid_OnUserBtnContent(TQClass_Record* ARecord, int AFieldIndex, QString& AContent) {
    (void)AFieldIndex;
    // The language comes from the focused column, not from AFieldIndex.
    const int standard = CurrentLanguage();
    if (standard < 0) return false;
    if (TQClass_DictionaryCode* code = RecordObject<TQClass_DictionaryCode>(ARecord)) {
        TQClass_DictionaryCodeDef* def = code->CodeDefs()->FindCodeDef(quint16(standard));
        if (!def) return false;
        // The dialog works on a copy, so cancelling leaves the definition as it was. A language
        // without a definition was turned away above, and none is created here.
        const std::unique_ptr<TQ_Quarvo> copy = def->CreateCopy();
        auto* edited = static_cast<TQClass_DictionaryCodeDef*>(copy.get());
        if (!ExecuteLocalizeStringsDialog(code->Code(), edited->Long_LocalizeStrings(), QPoint(-1, -1))) return false;
        def->Long_LocalizeStrings()->AssignClass(edited->Long_LocalizeStrings());
        AContent = def->Long();
        return true;
    }
    if (TQClass_DictionaryParam* param = RecordObject<TQClass_DictionaryParam>(ARecord)) {
        TQClass_DictionaryParamDef* def = param->ParamDefs()->FindParamDef(quint16(standard));
        if (!def) return false;
        const std::unique_ptr<TQ_Quarvo> copy = def->CreateCopy();
        auto* edited = static_cast<TQClass_DictionaryParamDef*>(copy.get());
        TQClass_LocalizeStrings* texts = edited->Content_LocalizeStrings();
        const auto eachLanguage = [&](const std::function<QString(const QString&)>& AChange) {
            for (int l = int(TResourceLanguage::gstr_automatic); l <= int(TResourceLanguage::gstr_lithuanian); ++l) {
                const auto language = static_cast<TResourceLanguage>(l);
                const QString text = texts->GetString(language);
                if (!text.isEmpty()) texts->SetString(language, AChange(text));
            }
        };
        // An apostrophe is added to texts that end in a blank, so that the blank can be seen and
        // survives: "km " is shown as "km '".
        eachLanguage([](const QString& AText) {
            return AText.endsWith(QLatin1Char(' ')) ? AText + QLatin1Char('\'') : AText;
        });
        if (!ExecuteLocalizeStringsDialog(param->ParamName(), texts, QPoint(-1, -1))) return false;
        // The cell content is taken while the marks are still there, because posting the record
        // cuts trailing blanks. The marks are then removed, so the definition receives the bare
        // text.
        AContent = edited->Content();
        eachLanguage([](const QString& AText) {
            QString text = AText;
            while (text.endsWith(QLatin1Char('\''))) text.chop(1);
            return text;
        });
        def->Content_LocalizeStrings()->AssignClass(texts);
        return true;
    }
    return false;
}

} // namespace quarvo
