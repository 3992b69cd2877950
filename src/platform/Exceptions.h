// The run-time library's exception classes: the base `Exception` with its `Message`, and the platform errors
// that the program raises and catches by class.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace quarvo {

class Exception : public std::exception {
public:
    explicit Exception(QString msg) : Message(std::move(msg)) {}
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    ~Exception() override = default;

    QString Message;

    // The message as UTF-8, for code that only knows std::exception.
    const char* what() const noexcept override;

private:
    mutable QByteArray FWhat;
};

// Declares an exception class with the platform's English default text; the message can also be given.
#define QUARVO_DECLARE_EXCEPTION(Name, Base, DefaultText)                                                            \
    class Name : public Base {                                                                                        \
    public:                                                                                                           \
        Name() : Base(QStringLiteral(DefaultText)) {}                                                                 \
        explicit Name(QString msg) : Base(std::move(msg)) {}                                                          \
    };

QUARVO_DECLARE_EXCEPTION(EArgumentException, Exception, "Invalid argument")
QUARVO_DECLARE_EXCEPTION(EArgumentOutOfRangeException, EArgumentException, "Argument out of range")
QUARVO_DECLARE_EXCEPTION(EListError, Exception, "List error")
QUARVO_DECLARE_EXCEPTION(EConvertError, Exception, "Conversion error")
QUARVO_DECLARE_EXCEPTION(EVariantError, Exception, "Variant error")
QUARVO_DECLARE_EXCEPTION(EVariantTypeCastError, EVariantError, "Invalid variant type conversion")
QUARVO_DECLARE_EXCEPTION(EVariantOverflowError, EVariantError, "Variant overflow")
QUARVO_DECLARE_EXCEPTION(EStreamError, Exception, "Stream error")
QUARVO_DECLARE_EXCEPTION(EReadError, EStreamError, "Stream read error")
QUARVO_DECLARE_EXCEPTION(EWriteError, EStreamError, "Stream write error")
QUARVO_DECLARE_EXCEPTION(EFOpenError, EStreamError, "Cannot open file")
QUARVO_DECLARE_EXCEPTION(EFCreateError, EStreamError, "Cannot create file")
QUARVO_DECLARE_EXCEPTION(EMathError, Exception, "Floating point error")
QUARVO_DECLARE_EXCEPTION(EZeroDivide, EMathError, "Floating point division by zero")
QUARVO_DECLARE_EXCEPTION(EInvalidOp, EMathError, "Invalid floating point operation")
QUARVO_DECLARE_EXCEPTION(EOverflow, EMathError, "Floating point overflow")
QUARVO_DECLARE_EXCEPTION(EResNotFound, Exception, "Resource not found")
// The silent exception: it ends an operation, and the error reports drop it without a message.
QUARVO_DECLARE_EXCEPTION(EAbort, Exception, "Operation aborted")

// The platform's list index error: "List index out of bounds (%d)".
EListError ListIndexError(qsizetype Index);
// The platform's duplicate-key error of lists and dictionaries: "Duplicates not allowed".
EListError DuplicatesNotAllowedError();

// Raises EArgumentOutOfRangeException unless 0 <= Index < Count: the range check of the program's lists.
void CheckCollectionIndex(int Index, int Count);

// "TextOf(E)": the message of a program exception, else the UTF-8 text of any other std::exception.
QString ExceptionMessage(const std::exception& E);

} // namespace quarvo
