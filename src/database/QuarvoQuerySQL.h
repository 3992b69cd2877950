// The bound forms of the conditions of object queries: a condition's operator and value as a term with its value
// bound, a range around a number, the restriction of a query to a project or an object, and the joining of terms
// into groups. The query model decides which conditions take part (definitions/TQClass_QQWhere.h,
// queries/objectqueries/TQClass_QQSingleQuery.h); the texts of the terms are formed here only.
//
// Names. A field of a term is "FIELD" or "TABLE.FIELD", each part a plain name (QDO_SQLTableName); any other raises
// before a statement is built.
//
// Refusals. A condition text that cannot be carried with its values bound (an operator outside the list below, a
// value that is no literal, a value list that does not read) raises EQuarvoError "IERR:QQTEMPLATE " + the text:
// pasting it would let the stored text change what the statement does.
#pragma once

#include "database/QDO_SQLClause.h"

#include <QStringList>

#include <vector>

namespace quarvo {

// The operators of a bound term: "=", "<>", "<", ">", "<=", ">=", "LIKE", "NOT LIKE", "IN", "NOT IN", and
// "IS NULL", "IS NOT NULL", which take no value (letters without regard to case, blanks around them ignored). The
// operator as a term writes it (upper case, single blanks); raises the refusal for any other.
QString QDO_QueryOperator(const QString& AOperator);
// The operator and the value of a condition text: one of the operators above followed by one literal, a text in
// single quotes (an inner quote doubled) or a number (a "." decimal point); "IN" and "NOT IN" followed by a list
// in parentheses, its parts separated by the commas outside quotes, each a quoted text or a number (AValue is then
// a QVariantList). Raises the refusal for anything else, also for an empty text. "IS NULL" and "IS NOT NULL" stand
// alone and give an invalid AValue.
void QDO_SplitQueryCondition(const QString& ACondition, QString& AOperator, QVariant& AValue);
// "(" field " " operator " " marker ")", the value bound; with "IN" / "NOT IN" and a list value
// "(" field " IN (" markers ")" ")", one bound value per list entry. A list value with another operator, an empty
// list and a single value with "IN" raise the refusal. "IS NULL" / "IS NOT NULL" take no value: "(" field " IS NULL)".
TQDO_SQLClause QDO_QueryConditionTerm(const QString& AFieldName, const QString& AOperator, const QVariant& AValue);
// The clause followed by AJoiner and that term, its markers numbered after the clause's values.
TQDO_SQLClause QDO_ClauseWithConditionTerm(const TQDO_SQLClause& AClause, const QString& AJoiner,
                                           const QString& AFieldName, const QString& AOperator, const QVariant& AValue);
// "((" field " >= " marker ") AND (" field " <= " marker "))" with the two bounds bound as numbers.
TQDO_SQLClause QDO_QueryRangeTerm(const QString& AFieldName, double ALow, double AHigh);
// "(" field " = " field ")": two fields of a join, both checked names.
TQDO_SQLClause QDO_QueryFieldsEqualTerm(const QString& AFieldName1, const QString& AFieldName2);
// The clause's text with every marker replaced by the literal the driver forms for its value (QDO_DriverLiteral):
// for the statement texts handed to plug-ins, which cannot take bound values. Without a driver a number is written
// as a number ("." decimal point) and a text in single quotes (inner quotes doubled).
QString QDO_ClauseTextWithLiterals(const TQDO_SQLClause& AClause, const QSqlDriver* ADriver);
// The clause with the owner put before every occurrence (found without regard to case) of each of the table names in
// its text, its values as they are: a bound condition named as the statement's FROM names its tables. A marker is
// never touched. The clause unchanged for an empty owner; the owner is a plain name followed by its point: any other
// raises before the clause is touched.
TQDO_SQLClause QDO_ClauseWithOwner(const TQDO_SQLClause& AClause, const QString& AOwner, const QStringList& ATables);
// The non-empty terms joined by " OR " (AOr) or " AND ", their markers renumbered in order; wrapped in parentheses
// when more than one term takes part. Empty when none does.
TQDO_SQLClause QDO_QueryJoinTerms(const std::vector<TQDO_SQLClause>& ATerms, bool AOr);

// The stored statement of a virtual project query: the project id, the object number and ADisplayField (".FIELD")
// of ATable for the project number. Table and field are checked names.
QString QDO_VirtualProjectQuerySQL(const QString& ATable, const QString& ADisplayField, int AProjectNumber);

} // namespace quarvo
